// The per-frame steps of the entities on the game's virtual clock: 30
// characters walking their paths under their AI over a decor of 50,000
// collision triangles, 20 objects pushed against walls and each other, and
// the animation of 30 characters of 60 animated bones changing state and
// blending. Times are per frame; the counters give them per entity.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/db_records.h"
#include "engine/core/hierarchy.h"
#include "engine/core/mesh.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/shell/frame_loop.h"
#include "game/state/interface_moteur.h"
#include "game/world/collision.h"
#include "game/world/decor.h"
#include "game/world/recherche_chemin.h"
#include "platform/host/random.h"
#include "platform/host/time_source.h"

using namespace Vezaziz;
using V3 = CT3DVector<float>;

namespace {

constexpr double kFrame = 1.0 / 60.0;
const char* const kDecor = "BEN";

int Code(const std::string& command) { return CInterfaceMoteur::GetCodeCommande(command); }

// The frame's time per entity, and the lines of collision steps that did
// not settle.
void Counters(benchmark::State& state, const char* name, int count)
{
    // Google Benchmark turns the second counter into seconds per entity per frame: the rate gives
    // count × iterations / time, and the invert flag flips it. With 30 characters and a frame of
    // 600 µs, it reads 20 µs.
    state.counters[name] = count;
    state.counters[std::string("per_") + name] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Shared by CountLines and the benchmarks. World's constructor zeroes it, so the value read at the
// end belongs to that one World, its set-up included.
int gMaxLoopLines = 0;
void CountLines(const char* line)
{
    // The comparison adds 1 or 0 for each call, however often the phrase occurs in the text.
    // Nothing is passed on to the earlier handler, so the console's lines stop here while a World
    // lives.
    gMaxLoopLines += std::string(line).find("Maximum de boucle") != std::string::npos;
}

// Types built here: characters of three frames that walk by their
// reference plate, or of 60 animated bones; objects of one box.
class BenchTypes : public CTypeSource {
public:
    // Installing itself returns the source that was there before, which the destructor puts back.
    explicit BenchTypes(const CTypeMesh* box) : iBox(box), iPrevious(SetTypeSource(this)) {}
    ~BenchTypes() override { SetTypeSource(iPrevious); }

    // Chooses by kind first, then by name: an object gets the box, "marcheur" the walker, and any
    // other name the 60 bones. Elements must be complete before Animate is called, since it makes
    // one entry for each element present.
    bool Build(CType& type) override
    {
        CStateAutomata& automata = type.GetCStateAutomata();
        CMeshElementSet& elements = type.GetElementSet();
        const std::string name = type.GetName();
        // Returns the stored node, so that edges can be added to it directly. Edges name their
        // target state, which may be inserted later, as "stop" is after "pause".
        const auto state = [&](const std::string& s, int length) -> CStateAutomata::NodeType& {
            AnimationState data;
            data.length = length;
            return automata.Insert(s, data).first->second;
        };
        // Returns the frame of the element as stored in the set, not of the temporary, so that the
        // next element can hang from it.
        const auto element = [&](C3DFrame& parent, const std::string& n, const CTypeMesh* mesh, const V3& at) {
            elements.PushBack(CTElement<CTypeMesh>(mesh, parent, n, C3DRotation(), at, C3DScale(1.0f), 0));
            return &elements.Back().Frame();
        };
        if (type.GetKind() == CType::objet) {
            state("pause", 1).Insert(0, "stop");
            state("stop", 0);
            element(elements.Frame(), "caisse", iBox, V3());
        } else if (name == "marcheur") {
            // On 0 the pause repeats itself, and only the "Marcher" code leads out of it. The walk
            // goes on while that code is given and falls back to the pause on 0.
            state("pause", 1).Insert(0, "pause");
            automata.Find("pause")->second.Insert(Code("Marcher"), "Marcher");
            CStateAutomata::NodeType& walk = state("Marcher", 10);
            walk.Insert(Code("Marcher"), "Marcher");
            walk.Insert(0, "pause");
            for (const char* n : {"lhMbassin", "_repere_", "lhDmain"})
                element(elements.Frame(), n, nullptr, V3());
            // Only the reference plate moves: -40 along z over 10 frames, or 4 units a frame. The
            // other two elements get null animations.
            Animate(type, "Marcher", {"_repere_"}, 10, V3(0, 0, -40), 0.0f);
            Animate(type, "pause", {"_repere_"}, 1, V3(), 0.0f);
        } else {
            // 60 bones in a chain under the pelvis, two states that swing
            // them back and forth, handing over every 8 frames.
            state("pause", 8).Insert(0, "balance");
            state("balance", 8).Insert(0, "pause");
            std::vector<std::string> bones{"lhMbassin"};
            C3DFrame* parent = element(elements.Frame(), "lhMbassin", nullptr, V3());
            // The returned frame is dropped on purpose: parent still points at the pelvis, so the
            // first bone hangs from the pelvis and not from the plate.
            element(*parent, "_repere_", nullptr, V3());
            for (int b = 0; b < 60; ++b) {
                bones.push_back("os" + std::to_string(b));
                // Each bone becomes the parent of the next, so turns add up along the chain.
                // Unturned, the last bone lies 60 × 5 = 300 units from the pelvis.
                parent = element(*parent, bones.back(), nullptr, V3(0, -5, 0));
            }
            element(*parent, "lhDmain", nullptr, V3());
            // 61 names are animated, the pelvis and the 60 bones, out of 63 elements. Both states
            // start unturned and end turned by 0.4, one each way, so the pose differs at every
            // handover.
            Animate(type, "pause", bones, 8, V3(), 0.4f);
            Animate(type, "balance", bones, 8, V3(), -0.4f);
        }
        type.SetInitialState("pause");
        type.SetScript(true);
        return true;
    }

private:
    // Each named element is moved by displacement, or turned by angle
    // about x, over each cycle of length frames.
    static void Animate(CType& type, const std::string& state, const std::vector<std::string>& names, int length,
                        const V3& displacement, float angle)
    {
        CAnimationDatabase& database = type.GetmapAnimDatabase()[state];
        for (const std::string& n : names) {
            CAnimation a;
            a.Name(n);
            // Keys count frames from 1, so the closing key is at length + 1: for a length of 10
            // they stand at 1 and 11, a span of exactly 10 frames.
            a.TranslationDatabase().emplace_back(1.0f, CTranslationKey{V3()});
            a.TranslationDatabase().emplace_back(static_cast<float>(length + 1), CTranslationKey{displacement});
            // Without an angle no rotation key is made at all, as for both of the walker's states.
            if (angle != 0.0f) {
                a.RotationDatabase().emplace_back(1.0f, CRotationKey{CQuaternion()});
                a.RotationDatabase().emplace_back(static_cast<float>(length + 1),
                                                  CRotationKey{CQuaternion(V3(1, 0, 0), angle)});
            }
            database.Insert(n, a);
        }
        // The set matches the elements by position, so an element without an animation still needs
        // its null entry: the walker's set is null, animation, null. Pointers into the database
        // are taken only after the last insertion into it.
        CAnimationPointerSet& set = type.GetmapAnimSet()[state];
        for (auto e = type.GetElementSet().Begin(); e != type.GetElementSet().End(); ++e) {
            const auto found = database.Find(e->Name());
            set.PushBack(found == database.End() ? nullptr : &found->second);
        }
    }

    // Not owned: the mesh must outlive this source and the types that use it.
    const CTypeMesh* iBox;
    CTypeSource* iPrevious;
};

// A flat floor of 158 by 158 cells of two triangles (49,928 faces), 40
// units a cell, and a wall across it at x = 300, facing -x.
CDBDatabase Decor()
{
    CDBDatabase db;
    CDBMesh floor;
    floor.name = "col_sol";
    // Indexes are 16-bit, which limits the grid: 159 × 159 = 25,281 vertices fit, and n could not
    // go beyond 255, where the last index is 65,535.
    constexpr int n = 158;
    constexpr float cell = 40.0f, half = n * cell / 2.0f;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j)
            floor.vertices.emplace_back(-half + j * cell, 0.0f, -half + i * cell);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // Vertices run along x first, then z, so one row down adds n + 1. The first cell gives
            // the triangles 0, 1, 160 and 0, 160, 159, whose winding faces -y, the upward side
            // here.
            const auto v = [&](int a, int b) { return static_cast<std::uint16_t>(a * (n + 1) + b); };
            for (std::uint16_t index : {v(i, j), v(i, j + 1), v(i + 1, j + 1), v(i, j), v(i + 1, j + 1), v(i + 1, j)})
                floor.faceVertexIndexes.push_back(index);
        }
    // The counts are fields of their own beside the vectors and have to be set once the vectors
    // are full.
    floor.vertexNumber = static_cast<std::uint32_t>(floor.vertices.size());
    floor.faceNumber = static_cast<std::uint32_t>(floor.faceVertexIndexes.size() / 3);
    floor.faceVertexIndexNumber = static_cast<std::uint32_t>(floor.faceVertexIndexes.size());
    db.meshes[floor.name] = floor;
    CDBInstance instance;
    instance.name = instance.mesh = "col_sol";
    db.instances[instance.name] = instance;
    CDBMesh wall;
    wall.name = "col_mur";
    // Up is -y, so the wall rises from 0 to -400. Its winding follows the same rule as the
    // floor's; swapping two corners of a triangle would turn it to face +x.
    wall.vertices = {V3(300, 0, -half), V3(300, -400, -half), V3(300, -400, half), V3(300, 0, half)};
    wall.faceVertexIndexes = {0, 1, 2, 0, 2, 3};
    wall.vertexNumber = 4;
    wall.faceNumber = 2;
    wall.faceVertexIndexNumber = 6;
    db.meshes[wall.name] = wall;
    instance.name = instance.mesh = "col_mur";
    db.instances[instance.name] = instance;
    return db;
}

// The world of one benchmark: the decor's collision meshes, a ring of
// waypoints, and the virtual clock.
class World {
public:
    World()
    {
        // The handler goes in before the rest of the set-up, so lines printed while the decor is
        // built are counted too.
        iPrevious = ConsoleCallbackFunction(CountLines);
        gMaxLoopLines = 0;
        // A fixed seed gives each run the same random sequence.
        host::Srand(1);
        CDBMesh box;
        box.name = "caisse";
        for (const float x : {-15.0f, 15.0f})
            for (const float y : {-15.0f, 15.0f})
                for (const float z : {-15.0f, 15.0f})
                    box.vertices.emplace_back(x, y, z);
        box.vertexNumber = 8;
        // The half-sizes of 15 agree with the corners at ±15 above; change both together.
        box.box = COBBox(V3(), V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1), 15, 15, 15);
        BuildMesh(box, iBox, CMesh::display);
        iTypes = std::make_unique<BenchTypes>(&iBox);
        ConstruitMeshCollision(kDecor, Decor());
        std::snprintf(prefixeDecor, sizeof prefixeDecor, "%s", kDecor);
        // Twelve points 30 degrees apart on a circle of radius 1500, well inside the floor's
        // half-width of 3160. Points 0, 1, 2, 10 and 11 lie beyond the wall at x = 300, so some
        // routes lead across it.
        for (int i = 0; i < 12; ++i) {
            const float a = static_cast<float>(i) * 3.14159265f / 6.0f;
            RechercheChemin.AjoutePointPassage(Waypoint(i), V3(1500 * std::cos(a), 0, 1500 * std::sin(a)), 60, 1);
        }
        // Links are added once all the points exist. Each point leads to its two neighbours and
        // the one opposite: 0 goes to 1, 11 and 6. Adding 11 steps back by one without a negative
        // remainder. Every link also gets its reverse from the other end.
        for (int i = 0; i < 12; ++i)
            for (int j : {(i + 1) % 12, (i + 11) % 12, (i + 6) % 12})
                RechercheChemin.AjouteDestination(Waypoint(i), Waypoint(j), 1);
    }
    ~World()
    {
        // Entities go first, while the clock, the types and the box are still alive: members are
        // destroyed only after this body.
        while (liste_perso != nullptr)
            liste_perso->Supprime(&liste_perso);
        while (liste_objet != nullptr)
            liste_objet->Supprime(&liste_objet);
        RechercheChemin.ErasePath();
        ClearMeshCollision();
        prefixeDecor[0] = '\0';
        ConsoleCallbackFunction(iPrevious);
    }

    // Starting at 10 keeps every number at two digits, from pp_10ben to pp_21ben.
    static std::string Waypoint(int i) { return "pp_" + std::to_string(10 + i) + "ben"; }

    CPerso& NewPerso(int i, const char* type, const V3& at)
    {
        // The constructor enters the character in the list, which owns it from then on; the new
        // one is then read back as the list's head.
        new CPerso(&liste_perso, &liste_type, ("p_" + std::to_string(i)).c_str(), type, true);
        return Enter(*liste_perso, at);
    }
    CObjet& NewObjet(int i, const V3& at)
    {
        new CObjet(&liste_objet, &liste_type, ("x_" + std::to_string(i)).c_str(), "caisse", true, true);
        return Enter(*liste_objet, at);
    }

    void Tick() { iClock.Advance(kFrame); }

private:
    template <class Entity>
    Entity& Enter(Entity& e, const V3& at)
    {
        C3DFrame frame;
        frame.Translation(C3DFrame::World(), at);
        e.Place(frame);
        e.SetNameDecor(kDecor);
        e.SetActif(true);
        e.SetPresent(true);
        return e;
    }

    // The clock must be declared before the scope that installs it, so that it is built first and
    // destroyed last.
    host::VirtualTimeSource iClock;
    host::ScopedTimeSource iInstalled{iClock};
    CTypeMesh iBox;
    std::unique_ptr<BenchTypes> iTypes;
    ConsoleHandler iPrevious;
};

void Walk(CPerso& perso, int target)
{
    std::string name = World::Waypoint(target);
    V3 dest = RechercheChemin.GetRealNodePosition(name);
    perso.VaLaBas(dest, 60.0f, name, false, "Marcher", -1.0f, "", true, false, false);
}

void BM_CharactersWalking(benchmark::State& state)
{
    World world;
    std::vector<CPerso*> persos;
    for (int i = 0; i < 30; ++i) {
        // 0.2094 is about 2π / 30, so the 30 characters start 12 degrees apart on a circle inside
        // the waypoints.
        const float a = static_cast<float>(i) * 0.2094f;
        persos.push_back(&world.NewPerso(i, "marcheur", V3(1200 * std::cos(a), 0, 1200 * std::sin(a))));
    }
    // The player walks on its AI like the others.
    for (std::size_t i = 0; i < persos.size(); ++i)
        Walk(*persos[i], static_cast<int>(i * 5 % 12));
    // Later targets are handed out in turn to whoever has arrived, so that the characters keep
    // walking however many iterations run.
    int next = 0;
    for (auto _ : state) {
        world.Tick();
        GerePerso();
        for (CPerso* p : persos)
            if (!p->IsEnDeplacement())
                Walk(*p, next++ % 12);
    }
    Counters(state, "characters", 30);
    // A total over all the iterations, not a figure per frame.
    state.counters["max_loop_lines"] = gMaxLoopLines;
}
BENCHMARK(BM_CharactersWalking)->Unit(benchmark::kMicrosecond);

void BM_ObjectsPushed(benchmark::State& state)
{
    World world;
    std::vector<CObjet*> objets;
    // Resting on the floor in a staggered row across the wall's way, a
    // little apart, out of the background.
    for (int i = 0; i < 20; ++i) {
        // The boxes are 30 wide and 31 apart along z, which leaves gaps of 1. At y = -15 their
        // undersides touch the floor at 0. Unhindered, a box from x = 220 meets the wall when its
        // centre reaches 285, on the 33rd frame.
        CObjet& o = world.NewObjet(i, V3(200.0f + static_cast<float>(i % 2) * 20.0f, -15.0f,
                                         static_cast<float>(i) * 31.0f));
        o.SetFlagFixe(false);
        objets.push_back(&o);
    }
    for (auto _ : state) {
        world.Tick();
        // Pushed on towards the wall, which soon stops them, along the
        // floor.
        for (CObjet* o : objets) {
            // The move is made first, unchecked; CollisionObjet then works from the new position.
            o->GetPivotPrincipal()->Translate(C3DFrame::World(), V3(2.0f, 0.0f, 0.5f));
            o->CollisionObjet();
        }
    }
    Counters(state, "objects", 20);
    state.counters["max_loop_lines"] = gMaxLoopLines;
}
BENCHMARK(BM_ObjectsPushed)->Unit(benchmark::kMicrosecond);

void BM_BonesPlayedAndBlended(benchmark::State& state)
{
    World world;
    std::vector<CPerso*> persos;
    for (int i = 0; i < 30; ++i) {
        // Build has no case for "danseur", so it falls to the last branch, the 60 bones.
        CPerso& p = world.NewPerso(i, "danseur", V3(static_cast<float>(i) * 100.0f, 0.0f, 0.0f));
        p.SetCollision(0);
        persos.push_back(&p);
    }
    for (auto _ : state) {
        world.Tick();
        for (CPerso* p : persos)
            p->Bouge(0);
    }
    Counters(state, "characters", 30);
}
BENCHMARK(BM_BonesPlayedAndBlended)->Unit(benchmark::kMicrosecond);

} // namespace
