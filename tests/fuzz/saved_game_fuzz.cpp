// Saved games of any bytes loaded over a small running world (triggers,
// characters and objects): a file that
// fails leaves that world exactly as it was (it saves to the same bytes);
// one that loads is replaced by the world's own save again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/frame.h"
#include "game/entities/effects.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/state/interface_moteur.h"
#include "game/ui/saved_game.h"
#include "game/world/trigger.h"
#include "platform/host/data_path.h"
#include "platform/host/time_source.h"

namespace {

std::vector<char> Contents(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The world and its own save, made once, on a clock that stands still so
// that two saves of one game are the same bytes.
struct SMonde {
    host::VirtualTimeSource horloge;
    host::ScopedTimeSource installee{horloge};
    std::filesystem::path dossier;
    std::vector<char> sauvegarde;

    SMonde()
    {
        setenv("MERIDANE_HEADLESS", "1", 0);
        Vezaziz::ConsoleCallbackFunction([](const char*) {});
        char modele[] = "/tmp/saved_game_fuzz.XXXXXX";
        dossier = mkdtemp(modele);
        std::filesystem::create_directory(dossier / "Save");
        host::SetDataRoot(dossier);
        const Vezaziz::C3DFrame& world = Vezaziz::C3DFrame::World();
        for (const char* name : {"t_cour", "t_pagfor01", "t_loin"})
            new CTrigger(liste_trigger, name, {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 10}}, world, 0, world);
        liste_trigger->SetActif(true);
        // Characters and objects of no known type: never bound.
        for (const char* name : {"p_hex", "p_mikis"})
            new CPerso(&liste_perso, &liste_type, name, "fuzz", true);
        for (const char* name : {"x_epee", "x_bourse"})
            new CObjet(&liste_objet, &liste_type, name, "fuzz", true, true);
        InterfaceMoteur.mission = 1;
        InterfaceMoteur.sequence = 2;
        if (!savegame("Save\\monde.sav"))
            std::abort();
        sauvegarde = Contents(dossier / "Save" / "monde.sav");
    }
    ~SMonde()
    {
        // Each load starts the screen fades afresh.
        CEffets::DeleteAll();
        std::filesystem::remove_all(dossier);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static SMonde monde;
    if (size > 1 << 20)
        return 0;
    {
        std::ofstream out(monde.dossier / "Save" / "essai.sav", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    if (loadgame("Save\\essai.sav")) {
        if (!loadgame("Save\\monde.sav"))
            __builtin_trap();
    }
    InterfaceMoteur.flagDecors = 0;
    if (!savegame("Save\\apres.sav") || Contents(monde.dossier / "Save" / "apres.sav") != monde.sauvegarde)
        __builtin_trap();
    return 0;
}
