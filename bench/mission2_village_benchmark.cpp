// The level code of the lotus-eaters' village, one frame at a time: the
// whole pass of sequence 1 (music, the hero's list, footsteps, the fall,
// the machine, the temple woman, the lotus-eaters' walks and chores, the
// commands) on the demo world: the village "LOR" from the archives the
// build made beside the programs, its triggers and waypoint graph, the
// episode's own set-up making its cast from the data's character and
// object types with their automata, and the decor putting each where it
// belongs. A pass is a frame of play: the clock moves on by a 60th of a
// second before each.
// Reported: the mean time of a pass and, as counters, the slowest pass seen
// (worst_ms), the slowest after the first second of play
// (worst_after_1s_ms), the 99.9th percentile (p999_ms) and how many passes
// took more than a millisecond (over_1ms): on a busy machine a pass now and
// then waits for the processor. A MessageError in the set-up or a pass
// ends the benchmark in an error.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/db_file.h"
#include "engine/core/frame.h"
#include "engine/core/quaternion.h"
#include "game/common/archives.h"
#include "game/common/dialogue.h"
#include "game/common/shell_globals.h"
#include "game/entities/effects.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_positions.h"
#include "game/entities/type.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/decor_change.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_music.h"
#include "game/scenario/tracking.h"
#include "game/state/interface_moteur.h"
#include "game/world/decor.h"
#include "game/world/recherche_chemin.h"
#include "game/world/trigger.h"
#include "media/bigfile/bigfile_manager.h"
#include "platform/host/random.h"
#include "platform/host/time_source.h"
#include "tests/support/demo_decor.h"

namespace {

using Vezaziz::C3DFrame;
using V3 = Vezaziz::CT3DVector<float>;

// Counts the MessageError lines of the console while it lives, and passes
// every line on as before.
class ErrorCount {
public:
    ErrorCount() : iPrevious(Vezaziz::ConsoleCallbackFunction(Handler))
    {
        gCount = 0;
        gPrevious = iPrevious != nullptr ? iPrevious : Vezaziz::__Console;
    }
    ~ErrorCount() { Vezaziz::ConsoleCallbackFunction(iPrevious); }
    ErrorCount(const ErrorCount&) = delete;
    ErrorCount& operator=(const ErrorCount&) = delete;

    static int Count() { return gCount; }

private:
    static void Handler(const char* text)
    {
        // The console hands over whole lines, or a long one's first piece.
        if (std::strncmp(text, "MessageError:", 13) == 0)
            ++gCount;
        gPrevious(text);
    }

    static inline int gCount = 0;
    static inline Vezaziz::ConsoleHandler gPrevious = Vezaziz::__Console;
    Vezaziz::ConsoleHandler iPrevious;
};

V3 At(const C3DFrame* f) { return f->Translation(C3DFrame::World()); }

class Village {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    Village()
    {
        host::Srand(1);
        // No movie plays without a display: the set-up's opening
        // cinematic is asked for and not found.
        std::snprintf(iFilms, sizeof iFilms, "%s", Path_Cinematique);
        std::snprintf(Path_Cinematique, sizeof Path_Cinematique, "%s", "SansFilm\\");
        // The world of a game that left mission 1 on the village's beach:
        // the decor current, its cast not yet made.
        liste_decor = {"LOR"};
        std::snprintf(prefixeDecor, sizeof prefixeDecor, "%s", "LOR");
        InterfaceMoteur.decors = "LOR";
        decorLoaded = true;
        iLoaded = test::LoadDemoDecor("LOR", iScene);
        if (!iLoaded)
            return;
        test::BuildDemoTriggers(iScene, "LOR");
        for (CBigFileManager* m : {&bfDivers, &bfDialogues})
            if (m->IsOpen())
                m->Close();
        OpenBigFile(bfDivers, "Divers.bf");
        OpenBigFile(bfDialogues, "Dialogue.bf");
        InitialiseDialogue("dialogue.txt", &pCDialogue);
        SetDialogueClass(pCDialogue);

        // Mission 1 hands the hero over with his sword, and the object its
        // story keeps out of sight.
        NouveauPerso(razadori, "hex", true);
        NouvelObjet(epee, "x_epe", true, false, true, false, false, false);
        NouvelObjet("x_petri", "x_glt", true, false, true, false, false, false);
        CPerso* heros = Perso(razadori);
        heros->SetNameDecor("LOR");
        heros->SetActif(true);
        heros->SetPresent(true);
        AddObjetInventaire(razadori, epee, "");

        CIM().mission = 2;
        CIM().episode = 1;
        CIM().sequence = 0;
        CIM().missionComplete = 12;
        CIM().Mode(CInterfaceMoteur::kModeJeu);
        EntryMission2Episode1(&CIM());
        // The decor read again now that its cast is made, as entering it
        // reads it: each takes its place.
        free_decor();
        iLoaded = Load_Mesh_Decor();
        decorLoaded = true;
        CIM().SetActiveR();
    }
    ~Village()
    {
        SetDialogueClass(nullptr);
        FreeDialogue(&pCDialogue);
        CEffets::DeleteAll();
        while (liste_perso != nullptr)
            liste_perso->Supprime(&liste_perso);
        while (liste_objet != nullptr)
            liste_objet->Supprime(&liste_objet);
        free_decor();
        while (liste_trigger != nullptr)
            liste_trigger->Supprime(liste_trigger);
        RechercheChemin.ErasePath();
        // The characters are gone: their types may go.
        while (liste_type != nullptr)
            liste_type->Supprime(&liste_type);
        for (CBigFileManager* m : {&bfDivers, &bfDialogues, &bfObjets3D, &bfAutomate})
            if (m->IsOpen())
                m->Close();
        liste_decor.clear();
        prefixeDecor[0] = '\0';
        name_entite_tracker.clear();
        entite_track = &track_defaut;
        FreeMusique();
        CIM().Init();
        CIM().CodingCommande();
        std::snprintf(Path_Cinematique, sizeof Path_Cinematique, "%s", iFilms);
    }
    Village(const Village&) = delete;
    Village& operator=(const Village&) = delete;

    // False when the demo data is not there to be loaded.
    bool Loaded() const { return iLoaded; }

    static CInterfaceMoteur& CIM() { return InterfaceMoteur; }
    static CPerso* Perso(const std::string& nom)
    {
        return liste_perso != nullptr ? liste_perso->GetPersoName(nom.c_str()) : nullptr;
    }

    // The hero stands there, facing `yaw` degrees from +z towards +x.
    static void Heros(const V3& at, float yaw = 0.0f)
    {
        C3DFrame f;
        f.Translation(C3DFrame::World(), at);
        f.Rotation(C3DFrame::World(), Vezaziz::CQuaternion(V3(0.0f, 1.0f, 0.0f), yaw * 3.14159265f / 180.0f));
        Perso(razadori)->Place(f);
    }

    // One frame of play.
    void Frame()
    {
        ++iFrame;
        iClock.SetSeconds(iFrame * kFrameSeconds);
    }

private:
    host::VirtualTimeSource iClock;
    host::ScopedTimeSource iClockInstalled{iClock};
    test::ArchiveTypes iTypes;
    Vezaziz::CDBDatabase iScene;
    bool iLoaded = false;
    int iFrame = 0;
    char iFilms[kPathSize];
};

// One pass of sequence 1 per iteration, the hero put where `place` puts
// him; `place` says false when the village has no such spot.
template <typename Place>
void Passes(benchmark::State& state, Place place)
{
    const ErrorCount errors;
    Village village;
    if (!village.Loaded()) {
        state.SkipWithError("the demo data's village LOR cannot be loaded: build the demo data");
        return;
    }
    if (!place()) {
        state.SkipWithError("the village has no place for the hero there");
        return;
    }
    std::vector<double> durees;
    for (auto _ : state) {
        village.Frame();
        const auto debut = std::chrono::steady_clock::now();
        EntryMission2Episode1(&Village::CIM());
        const std::chrono::duration<double, std::milli> duree = std::chrono::steady_clock::now() - debut;
        durees.push_back(duree.count());
        Village::CIM().SetActiveR();
    }
    if (ErrorCount::Count() != 0) {
        state.SkipWithError("a MessageError showed");
        return;
    }
    if (durees.empty())
        return;
    state.counters["worst_ms"] = *std::max_element(durees.begin(), durees.end());
    // The first second of play starts the walks and reads the effects.
    const auto ensuite = durees.begin() + std::min<std::ptrdiff_t>(60, static_cast<std::ptrdiff_t>(durees.size()));
    state.counters["worst_after_1s_ms"] = ensuite != durees.end() ? *std::max_element(ensuite, durees.end()) : 0.0;
    state.counters["over_1ms"] = static_cast<double>(std::count_if(durees.begin(), durees.end(), [](double d) { return d > 1.0; }));
    std::sort(durees.begin(), durees.end());
    state.counters["p999_ms"] = durees[durees.size() * 999 / 1000];
}

// Away from everyone, on the paths west of the square.
void BM_VillagePassHeroAlone(benchmark::State& state)
{
    Passes(state, [] {
        if (!RechercheChemin.IsNodeExist("pp_36lor"))
            return false;
        Village::Heros(RechercheChemin.GetRealNodePosition("pp_36lor"));
        return true;
    });
}
BENCHMARK(BM_VillagePassHeroAlone)->Unit(benchmark::kMicrosecond);

// Facing the first lotus-eater from a few steps off: the encounters, the
// distances and the facing tests all run.
void BM_VillagePassHeroByTheLotusEaters(benchmark::State& state)
{
    Passes(state, [] {
        const CPerso* l1s = Village::Perso(lotophageH1_sale);
        if (l1s == nullptr)
            return false;
        Village::Heros(At(l1s->GetPivotRepere()) - V3(150.0f, 0.0f, 0.0f), 90.0f);
        return true;
    });
}
BENCHMARK(BM_VillagePassHeroByTheLotusEaters)->Unit(benchmark::kMicrosecond);

// In the salt water off the beach: footsteps and the sources.
void BM_VillagePassHeroInTheSaltWater(benchmark::State& state)
{
    Passes(state, [] {
        const CTrigger* eau = liste_trigger != nullptr ? liste_trigger->GetTriggerName("t_eausal\xe9") : nullptr;
        if (eau == nullptr)
            return false;
        Village::Heros(At(&eau->frame));
        return DansTrigger("t_eausal\xe9", razadori);
    });
}
BENCHMARK(BM_VillagePassHeroInTheSaltWater)->Unit(benchmark::kMicrosecond);

} // namespace
