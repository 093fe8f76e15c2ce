// The dialogue file's reader over a 2 MB story, the dialogue block of such
// a story, and the save and load of a world of 100 triggers, 300 objects
// and 60 characters (the decor's loading stubbed: the world has none)
// through the game's own entry points.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/console.h"
#include "engine/core/frame.h"
#include "game/common/dialogue.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/state/interface_moteur.h"
#include "game/ui/saved_game.h"
#include "game/world/trigger.h"
#include "platform/host/data_path.h"

namespace {

// Four missions of five episodes of ten sequences of ten events, each with
// three dialogues of six lines and a subject: about 2 MB.
std::string Histoire()
{
    std::string text;
    char line[160];
    for (int m = 1; m <= 4; ++m)
        for (int e = 1; e <= 5; ++e)
            for (int s = 1; s <= 10; ++s)
                for (int v = 1; v <= 10; ++v)
                    for (int d = 1; d <= 3; ++d) {
                        std::snprintf(line, sizeof line, "[%d.%d.%d.%d.%d]\r\n[0.P_AON] Parler de %d\r\n", m, e, s, v,
                                      d, d);
                        text += line;
                        for (int r = 1; r <= 6; ++r) {
                            std::snprintf(line, sizeof line, "[%d.p_hero] R\xe9plique %d du dialogue, assez longue.\r\n",
                                          r, r);
                            text += line;
                        }
                    }
    return text;
}

const std::string& Texte()
{
    static const std::string text = Histoire();
    return text;
}

void Quiet() { Vezaziz::ConsoleCallbackFunction([](const char*) {}); }

void BM_ReadDialogueFile(benchmark::State& state)
{
    Quiet();
    for (auto _ : state) {
        auto d = CDialogue::FromText(Texte(), "dialogue.txt");
        benchmark::DoNotOptimize(d->pMission.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Texte().size()));
}
BENCHMARK(BM_ReadDialogueFile)->Unit(benchmark::kMillisecond);

void BM_DialogueBlock(benchmark::State& state)
{
    Quiet();
    auto d = CDialogue::FromText(Texte(), "dialogue.txt");
    for (auto _ : state) {
        char* data = nullptr;
        std::size_t size = 0;
        std::FILE* out = open_memstream(&data, &size);
        d->SaveDialogue(out);
        std::fclose(out);
        std::FILE* in = fmemopen(data, size, "rb");
        benchmark::DoNotOptimize(d->LoadDialogue(in));
        std::fclose(in);
        std::free(data);
    }
}
BENCHMARK(BM_DialogueBlock)->Unit(benchmark::kMillisecond);

// A data folder with its save folder, 100 triggers, 300 objects and 60
// characters (of no known type: binding is the entities' cost, not the
// file's).
class CMonde {
public:
    CMonde()
    {
        Quiet();
        char modele[] = "/tmp/saved_game_bench.XXXXXX";
        iDossier = mkdtemp(modele);
        std::filesystem::create_directory(iDossier / "Save");
        host::SetDataRoot(iDossier);
        const Vezaziz::C3DFrame& world = Vezaziz::C3DFrame::World();
        for (int i = 0; i < 100; ++i) {
            const std::string name = "t_trigger" + std::to_string(i);
            new CTrigger(liste_trigger, name.c_str(),
                         {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 10}, {10, 10, 10}, {10, 10, 0}}, world, 0, world);
            liste_trigger->SetActif(i % 3 != 0);
            liste_trigger->SetPresent(i % 2 == 0);
        }
        for (int i = 0; i < 300; ++i)
            new CObjet(&liste_objet, &liste_type, ("x_objet" + std::to_string(i)).c_str(), "banc", true, true);
        for (int i = 0; i < 60; ++i)
            new CPerso(&liste_perso, &liste_type, ("p_perso" + std::to_string(i)).c_str(), "banc", true);
    }
    ~CMonde()
    {
        while (liste_objet)
            liste_objet->Supprime(&liste_objet);
        while (liste_perso)
            liste_perso->Supprime(&liste_perso);
        while (liste_trigger)
            liste_trigger->Supprime(liste_trigger);
        std::filesystem::remove_all(iDossier);
    }

private:
    std::filesystem::path iDossier;
};

void BM_SaveGame(benchmark::State& state)
{
    CMonde monde;
    for (auto _ : state)
        if (!savegame("Save\\SaveGame00.sav"))
            state.SkipWithError("the save failed");
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

void BM_LoadGame(benchmark::State& state)
{
    CMonde monde;
    if (!savegame("Save\\SaveGame00.sav"))
        state.SkipWithError("no save");
    for (auto _ : state)
        if (!loadgame("Save\\SaveGame00.sav"))
            state.SkipWithError("the load failed");
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

} // namespace
