// The world that episode 2's tests run on: the scenario harness with the
// decors "MON", "MAH" and "TME", a data folder holding the fades and the
// two effects of the door of the winds, and the dialogues and chapter
// subjects the episode plays.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "game/entities/effects.h"
#include "game/scenario/interface_moteur.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_fades.h"
#include "game/ui/dialogue.h"
#include "game/ui/interface_dispatcher.h"
#include "game/world/archives.h"
#include "media/bigfile/bigfile_base.h"
#include "platform/host/data_path.h"
#include "tests/support/fixtures.h"
#include "tests/support/scenario_harness.h"

namespace episode2_test {

inline const char* const kEffets[] = {"fondu_in_noir",        "fondu_out_noir",     "fondu_in_blanc",
                                      "fondu_out_blanc",      "porte_des_vents_fort", "porte_des_vents_fin"};

inline const char* const kDialogues = "[1.1.7.3.1]\r\n[1.p_kop] Voici la montagne.\r\n"
                                      "[1.2.2.1.1]\r\n[1.p_hak] Je t'attendais.\r\n"
                                      "[1.2.2.4.1]\r\n[1.p_hak] Ma route finit ici.\r\n"
                                      "[1.2.2.5.1]\r\n[1.p_hak] Le vent du nord...\r\n"
                                      "[100.100.1.2.1]\r\n[0.P_AON] Koppeas\r\n"
                                      "[100.100.1.2.2]\r\n[0.P_AON] Mosaique\r\n"
                                      "[100.100.1.2.3]\r\n[0.P_AON] Table\r\n";

// The automaton states the episode sets by name.
inline const char* const kEtats = "states closed \"tombe stop\" \"parle en agonisant\"\n";

class World {
public:
    // The first decor is the current one.
    explicit World(const std::string& description, const std::string& decors = "MON MAH TME");
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    test::Scenario& Scenario() { return *iScenario; }

private:
    test::TempDir iData;
    std::filesystem::path iOldRoot;
    std::unique_ptr<test::Scenario> iScenario;
    std::unique_ptr<CDialogue> iDialogues;
};

inline World::World(const std::string& description, const std::string& decors) : iOldRoot(host::DataRoot())
{
    host::SetDataRoot(iData.path());
    bfDivers.Initialize(VORNBF_VERSION);
    bfDivers.LookDiskFirst(1);
    std::filesystem::create_directories(iData / "Scripts");
    for (const char* effet : kEffets)
        test::WriteFile(iData / "Scripts" / (std::string(effet) + ".eff"), std::string(effet) + " = OBJET\n");
    iScenario = std::make_unique<test::Scenario>("decor " + decors + "\n" + kEtats + description);
    gcouleur = 0;
    Idfadein = Idfadeout = 0;
    bfadein = bfadeout = false;
    iDialogues = CDialogue::FromText(kDialogues, "dialogue.txt");
    pClassDialogue = iDialogues.get();
}

inline World::~World()
{
    QuitModeDialogue();
    pClassDialogue = nullptr;
    iDialogues.reset();
    CEffets::DeleteAll();
    iScenario.reset();
    bfadein = bfadeout = false;
    host::SetDataRoot(iOldRoot);
}

// The last fade-in comes to its end.
inline void FinDuFondu() { CEffets::GetEffectName("fondu_in_noir")->Stop(Idfadein); }

} // namespace episode2_test
