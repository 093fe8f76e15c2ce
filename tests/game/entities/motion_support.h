// What the tests of the update steps, collisions and path following share:
// floors and walls of collision meshes built in code, and animations
// added to the types the test factory builds (a state that moves the
// reference plate, extra states and edges).
#pragma once

#include <string>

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

inline void Edge(CType& type, const std::string& from, const std::string& command, const std::string& to)
{
    State(type, from, type.GetCStateAutomata().Find(from) != type.GetCStateAutomata().End()
                          ? type.GetCStateAutomata().Find(from)->second.data.length
                          : 1)
        .Insert(command.empty() ? 0 : Code(command), to);
}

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
