// What the tests of the update steps, collisions and path following share:
// floors and walls of collision meshes built in code, and animations
// added to the types the test factory builds (a state that moves the
// reference plate, extra states and edges).
#pragma once

#include <string>
#include <vector>

#include "engine/core/db_records.h"
#include "engine/core/hierarchy.h"
#include "game/entities/type.h"
#include "game/state/interface_moteur.h"
#include "game/world/collision.h"
#include "tests/game/world/world_test_support.h"

namespace motiontest {

using V3 = Vezaziz::CT3DVector<float>;

inline int Code(const std::string& command) { return CInterfaceMoteur::GetCodeCommande(command); }

// An action's flag, and how often it has turned over when looked at once
// a frame.
struct Flag {
    void Look()
    {
        if (value != seen) {
            ++toggles;
            seen = value;
        }
    }
    bool value = false;
    bool seen = false;
    int toggles = 0;
};

// The state, made when the type has none, of that length in frames.
inline CStateAutomata::NodeType& State(CType& type, const std::string& name, int length = 1)
{
    AnimationState data;
    data.length = length;
    CStateAutomata::NodeType& node = type.GetCStateAutomata().Insert(name, data).first->second;
    node.data.length = length;
    return node;
}

// The length of the type's state, or `absent` when it has none.
inline int LengthOf(CType& type, const std::string& state, int absent)
{
    const auto found = type.GetCStateAutomata().Find(state);
    return found != type.GetCStateAutomata().End() ? found->second.data.length : absent;
}

inline void Edge(CType& type, const std::string& from, const std::string& command, const std::string& to)
{
    State(type, from, LengthOf(type, from, 1)).Insert(command.empty() ? 0 : Code(command), to);
}

// The edge of that command (default for "") from a state goes to `to`,
// in place of any other.
inline void Lien(CType& type, const std::string& from, const std::string& commande, const std::string& to,
                 int longueur = 1)
{
    State(type, to, LengthOf(type, to, longueur));
    CStateAutomata::NodeType& node = State(type, from, LengthOf(type, from, 1));
    const int code = commande.empty() ? 0 : Code(commande);
    node.Erase(code);
    node.Insert(code, to);
}

// A command from a state goes through the given states (each of that many
// frames; the first plays the action) and rests in the last.
inline void Geste(CType& type, const std::string& from, const std::string& commande,
                  const std::vector<std::string>& suite, int longueur = 3)
{
    for (const std::string& etat : suite)
        State(type, etat, longueur);
    Lien(type, from, commande, suite.front());
    for (std::size_t i = 1; i < suite.size(); ++i)
        Lien(type, suite[i - 1], "", suite[i]);
}

inline void Repos(CType& type, const std::string& etat) { Lien(type, etat, "", etat); }

// The state's animation carries the reference plate "_repere_" by
// displacement over each cycle of length frames; the track is stored under
// the name given.
inline void Moves(CType& type, const std::string& state, int length, const V3& displacement,
                  const std::string& track = "_repere_")
{
    State(type, state, length);
    Vezaziz::CAnimation animation;
    animation.Name(track);
    animation.Length(static_cast<std::uint32_t>(length + 1));
    animation.TranslationDatabase().emplace_back(1.0f, Vezaziz::CTranslationKey{V3()});
    animation.TranslationDatabase().emplace_back(static_cast<float>(length + 1),
                                                 Vezaziz::CTranslationKey{displacement});
    Vezaziz::CAnimationDatabase& database = type.GetmapAnimDatabase()[state];
    database.Clear();
    const Vezaziz::CAnimation* played = &database.Insert(track, animation).first->second;
    Vezaziz::CAnimationPointerSet& set = type.GetmapAnimSet()[state];
    set.Clear();
    for (auto e = type.GetElementSet().Begin(); e != type.GetElementSet().End(); ++e)
        set.PushBack(e->Name() == "_repere_" ? played : nullptr);
}

// The state holds the reference plate where it is, as every state of a
// real model's automaton animates it.
inline void Still(CType& type, const std::string& state, int length = 1) { Moves(type, state, length, V3()); }

// A square floor of collision mesh at height y (y grows downward), facing
// up, half as wide as half, in the decor's collision data.
inline Vezaziz::CDBDatabase FloorDatabase(float y, float half)
{
    Vezaziz::CDBDatabase db;
    db.meshes["col_sol"] =
        worldtest::Quad("col_sol", V3(-half, 0, -half), V3(half, 0, -half), V3(half, 0, half), V3(-half, 0, half));
    db.instances["col_sol"] = worldtest::Instance("col_sol", "col_sol", V3(0, y, 0));
    return db;
}

inline void BuildFloor(const std::string& decor, float y = 0.0f, float half = 5000.0f)
{
    ConstruitMeshCollision(decor.c_str(), FloorDatabase(y, half));
}

// A wall across x = x0 from z = -half to half, 400 high, facing -x.
inline void BuildWallX(Vezaziz::CDBDatabase& db, const std::string& name, float x0, float half = 1000.0f)
{
    db.meshes[name] = worldtest::Quad(name, V3(0, 0, -half), V3(0, -400, -half), V3(0, -400, half), V3(0, 0, half));
    db.instances[name] = worldtest::Instance(name, name, V3(x0, 0, 0));
}

} // namespace motiontest
