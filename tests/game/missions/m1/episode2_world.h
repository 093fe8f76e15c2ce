// The world that episode 2's tests run on: the scenario harness with the
// decors "MON", "MAH" and "TME", a data folder holding the fades and the
// two effects of the door of the winds, and the dialogues and chapter
// subjects the episode plays.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "game/common/archives.h"
#include "game/common/dialogue.h"
#include "game/entities/effects.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_fades.h"
#include "game/state/interface_moteur.h"
#include "game/ui/interface_dispatcher.h"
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

// "MON": the arrival's places, the two transport triggers, the petals
// around "t_petales" and the two doors, all apart from each other. The
// places alone are the world the set-up builds its objects in.
inline const char* const kMonLieux = R"(
perso p_hex hex MON 0 0 0 yaw 180 origine
perso p_kop kop MON 100 0 0 yaw 180 origine
trigger t_her_mon MON 450 -100 450 550 0 550
trigger t_kop_mon MON 550 -100 450 650 0 550
trigger t_track_mon MON -50 -100 -50 50 0 50
trigger t_sortie MON -2050 -100 -50 -1950 0 50
waypoint pp_02mon 500 0 1500
camera c_01 1 0 -200 400
camera c_02 2 0 -200 -400
trigger t_transport_camera1 MON 1950 -100 -50 2050 0 50
trigger t_transport_arrivee2 MON 2950 -100 2950 3050 0 3050
trigger t_transport_camera2 MON -2050 -100 1950 -1950 0 2050
trigger t_transport_arrivee1 MON -50 -100 -3050 50 0 -2950
trigger t_petales MON -50 -100 4950 50 0 5050
)";

inline const std::string kMon = std::string(kMonLieux) + R"(
objet x_pet petale_main MON 0 0 5000
objet x_pet2 petale2 MON 100 0 5000 inactive
objet x_pet3 petale3 MON -100 0 5000 inactive
objet x_groupepet01 petale1 MON 0 -300 5000 inactive
objet x_groupepet02 petale2 MON 0 -300 5000 inactive
objet x_groupepet03 petale1 MON 0 -300 5000 inactive
objet x_groupepet04 petale2 MON 0 -300 5000 inactive
objet x_groupepet05 petale1 MON 0 -300 5000 inactive
objet x_groupepet06 petale2 MON 0 -300 5000 inactive
objet x_poh o_poh MON 8000 0 -100
objet x_poh2 o_poh2 MON -8000 0 -100
)";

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

// The dialogue playing ends, as the frame's overlay would end it.
inline void FinDuDialogue()
{
    QuitModeDialogue();
    pClassDialogue->GetCurrentRepliqueOfDialogue();
}

} // namespace episode2_test
