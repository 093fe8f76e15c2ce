// The level code of the gorgon's palace, one frame at a time: the whole
// pass of sequence 5 (the opening steps, the commands, the hall's camera,
// the arrow trap, the gorgon's rest, gaze, bow, attack decision and
// hearing, the exit, the stones) on the test harness's palace: its hall
// with the stands, columns, rest places, scales and exit, the episode's
// own set-up making its cast. A pass is a frame of play: the clock moves on
// by a 60th of a second before each, the characters and objects move
// between passes, and only the pass is timed.
// Reported, as counters: the mean time of a pass (mean_ms), the slowest pass
// (worst_ms), the 99.9th percentile (p999_ms), the passes over a
// millisecond (over_1ms) and the names looked up along the entity lists in
// a pass (lookups: characters, objects and triggers named by the calls).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/world/trigger.h"
#include "tests/game/missions/m2/palace_world.h"

// Each name looked up along a list is counted: the program is linked with
// these three in front of the lists' searches.
namespace {
long gLookups = 0;
} // namespace

extern "C" {
CPerso* __real__ZN6CPerso12GetPersoNameEPKc(CPerso* self, const char* name);
CObjet* __real__ZN6CObjet12GetObjetNameEPKc(CObjet* self, const char* name);
CTrigger* __real__ZN8CTrigger14GetTriggerNameEPKc(CTrigger* self, const char* name);

CPerso* __wrap__ZN6CPerso12GetPersoNameEPKc(CPerso* self, const char* name)
{
    ++gLookups;
    return __real__ZN6CPerso12GetPersoNameEPKc(self, name);
}
CObjet* __wrap__ZN6CObjet12GetObjetNameEPKc(CObjet* self, const char* name)
{
    ++gLookups;
    return __real__ZN6CObjet12GetObjetNameEPKc(self, name);
}
CTrigger* __wrap__ZN8CTrigger14GetTriggerNameEPKc(CTrigger* self, const char* name)
{
    ++gLookups;
    return __real__ZN8CTrigger14GetTriggerNameEPKc(self, name);
}
}

namespace {

using namespace mission2_test;

template <typename Place>
void Passes(benchmark::State& state, Place place)
{
    Palais palais;
    World& world = palais.Monde();
    world.Pas();
    place(palais);
    std::vector<double> durees;
    long lookups = 0;
    for (auto _ : state) {
        world.Scenario().Step([&](CIM* I) {
            GereObjet();
            GerePerso();
            const long avant = gLookups;
            const auto debut = std::chrono::steady_clock::now();
            EntryMission2Episode1(I);
            const std::chrono::duration<double, std::milli> duree = std::chrono::steady_clock::now() - debut;
            durees.push_back(duree.count());
            lookups += gLookups - avant;
        });
    }
    if (durees.empty())
        return;
    double somme = 0.0;
    for (const double d : durees)
        somme += d;
    state.counters["mean_ms"] = somme / static_cast<double>(durees.size());
    state.counters["lookups"] = static_cast<double>(lookups) / static_cast<double>(durees.size());
    state.counters["worst_ms"] = *std::max_element(durees.begin(), durees.end());
    state.counters["over_1ms"] =
        static_cast<double>(std::count_if(durees.begin(), durees.end(), [](double d) { return d > 1.0; }));
    std::sort(durees.begin(), durees.end());
    state.counters["p999_ms"] = durees[durees.size() * 999 / 1000];
}

// In the hall with the gorgon at rest facing away: every hall step runs
// its tests.
void BM_PalacePassInTheHall(benchmark::State& state)
{
    Passes(state, [](Palais& p) {
        GoCamera(4);
        InterfaceMoteur.track_gor = 5;
        // The hall's steps test, the decision takes no action.
        InterfaceMoteur.gai_est_mort = 10;
        p.Perso(razadori, -1500.0f, -1500.0f, "t_colonne12");
        p.Perso(gorgone, 1200.0f, 1500.0f, "t_bouclier06");
    });
}
BENCHMARK(BM_PalacePassInTheHall)->Unit(benchmark::kMicrosecond);

// Outside the hall: the owl and the frozen fight.
void BM_PalacePassOutside(benchmark::State& state)
{
    Passes(state, [](Palais&) {});
}
BENCHMARK(BM_PalacePassOutside)->Unit(benchmark::kMicrosecond);

} // namespace
