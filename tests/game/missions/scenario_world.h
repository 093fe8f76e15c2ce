// What every episode's world on the scenario harness sets up around its
// scenario and takes down after it: the effects that play until the test
// ends, the scenario with the world's own automata, the scene databases,
// the panorama's depth buffers, the dialogues, and the game's globals a
// test may leave set (subject and dialogue modes, the fades, the chapter
// menu). A world derives from it, describes its places and cast, and keeps
// its own steps.
#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/db_file.h"
#include "game/common/dialogue.h"
#include "game/common/shell_globals.h"
#include "game/entities/effects.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/type.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_fades.h"
#include "game/state/interface_moteur.h"
#include "tests/game/world/world_test_support.h"
#include "tests/support/fixtures.h"
#include "tests/support/scenario_harness.h"

namespace missions_test {

class ScenarioWorld {
public:
    ScenarioWorld(const ScenarioWorld&) = delete;
    ScenarioWorld& operator=(const ScenarioWorld&) = delete;

    test::Scenario& Scenario() { return *iScenario; }
    test::MessageRecorder& Messages() { return iScenario->Messages(); }

    // Frames of the game's loop: objects, characters and effects move,
    // then the game's scenario pass.
    void Frame(int n = 1) { iScenario->StepGame(n); }
    bool Jusqua(const std::function<bool()>& condition, int limite = 600)
    {
        return iScenario->StepGameUntil(condition, limite);
    }
    // The command pressed afresh for one frame of the game's loop.
    void Presse(int commande)
    {
        iScenario->HoldCommande(commande, iScenario->Frame());
        iScenario->StepGame();
    }

protected:
    ScenarioWorld() = default;
    ~ScenarioWorld()
    {
        if (IsModeSujet())
            QuitModeSujet();
        if (IsModeDialogue())
            QuitModeDialogue();
        pClassDialogue = nullptr;
        iDialogues.reset();
        CEffets::DeleteAll();
        iAutomates.reset();
        iScenario.reset();
        for (unsigned f = 0; f < 6; ++f)
            panoramaZBuffer[f] = nullptr;
        bfadein = bfadeout = false;
        Idfadein = Idfadeout = 0;
        menuMission = 0;
    }

    // Effects that play until the test ends: each a veil fading on its
    // object "x_NAME".
    void Effets(std::initializer_list<const char*> noms) { Effets(std::vector<const char*>(noms)); }
    template <class Noms>
    void Effets(const Noms& noms)
    {
        for (const char* effet : noms) {
            test::WriteFile(iData.Path("Scripts\\" + std::string(effet) + ".eff"),
                            std::string(effet) + " = OBJET\n voile x_" + effet + " " + effet + "\n");
            test::WriteFile(iData.Path("Scripts\\" + std::string(effet) + ".ses"),
                            "MAPPING :: fondu { NumberOfTextures = 1 SizeX = 1 SizeY = 1 SizeTextureX = 1 "
                            "SizeTextureY = 1 Duree = 8 }\nmain :: _repere_ { loop ( ) { fondu ( 30 ) ; } ; }");
        }
    }

    // The scenario of the description, with the world's automata in place:
    // the characters (and, with objets, the objects) the description made
    // take them up again.
    template <class Automates>
    void Construit(const std::string& description, std::uint32_t seed = 1, bool objets = false)
    {
        iScenario = std::make_unique<test::Scenario>(description, seed);
        iAutomates = std::make_unique<Automates>();
        for (CPerso* p = liste_perso != nullptr ? liste_perso->GetFirst() : nullptr; p != nullptr; p = p->GetNext())
            if (p->GetType() != nullptr) {
                p->DeLoad_Automate();
                p->Load_Automate();
            }
        if (objets)
            for (CObjet* o = liste_objet != nullptr ? liste_objet->GetFirst() : nullptr; o != nullptr; o = o->GetNext())
                if (o->GetType() != nullptr) {
                    o->DeLoad_Automate();
                    o->Load_Automate();
                }
    }

    // The decor's scene database, as the game's LoadDecor reads it.
    void EcritScene(const std::string& decor, const Vezaziz::CDBDatabase& db)
    {
        std::ofstream out = iData.Create("Mesh_col\\col_" + decor + ".db");
        Vezaziz::Save(out, db);
    }

    // No fade running, the panorama's depth buffers, the dialogues of the
    // text, and the game in play.
    void EnJeu(const std::string& dialogues)
    {
        Idfadein = Idfadeout = 0;
        bfadein = bfadeout = false;
        for (unsigned f = 0; f < 6; ++f) {
            panoramaZBufferSurfaces[f].Initialize(16, 16, Vezaziz::CPixelFormat(Vezaziz::CPixelFormat::z32));
            panoramaZBuffer[f] = &panoramaZBufferSurfaces[f];
            hzBuffer[f].Initialize(8);
            hzBuffer[f].AspectRatio(16, 16);
        }
        iDialogues = CDialogue::FromText(dialogues, "dialogue.txt");
        pClassDialogue = iDialogues.get();
        InterfaceMoteur.Mode(CInterfaceMoteur::kModeJeu);
    }

    // A new game's story and clock.
    static void NouvelleHistoire()
    {
        InterfaceMoteur.InitVariables();
        InterfaceMoteur.time_game = Vezaziz::CClock();
        InterfaceMoteur.time_game.Start();
    }

    worldtest::DataFolder iData;
    std::unique_ptr<test::Scenario> iScenario;

private:
    std::unique_ptr<CTypeSource> iAutomates;
    std::unique_ptr<CDialogue> iDialogues;
};

} // namespace missions_test
