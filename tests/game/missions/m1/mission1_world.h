// The world that mission 1's tests run on: the scenario harness with the
// decors of episode 1 and the triggers its code switches, and a data
// folder holding an effect script for every effect the set-up makes.
#pragma once

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/common/archives.h"
#include "game/entities/effects.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/scenario/script_inventory.h"
#include "game/state/interface_moteur.h"
#include "game/state/story_variable_lists.h"
#include "media/bigfile/bigfile_base.h"
#include "platform/host/data_path.h"
#include "tests/game/missions/game_state_block.h"
#include "tests/support/fixtures.h"
#include "tests/support/scenario_harness.h"

namespace mission1_test {

inline const char* const kEffets[] = {
    "fir",           "feu",           "lum",           "tlp2",           "tlp1_mik",
    "tlp2_mik",      "tlp1_gai",      "tlp2_gai",      "anc",            "eau2",
    "eau3",          "eva",           "evapet",        "eff_tete_gor",   "eff_tete_gor2",
    "eff_tete_gor4", "eff_tete_gor6", "eff_tete_gor8", "eff_tete_gor10", "eff_tete_gor12",
};

inline std::string Description(const std::string& extra = "", const std::string& decors = "CMI CM2 CM3 QGN ALE PDC")
{
    return "decor " + decors + R"(
states assis closed
trigger t_qgncm201 CMI -50 -100 900 50 0 1000
trigger t_qgncm301 CMI 900 -100 -50 1000 0 50
trigger t_qgncmi01 CMI -1000 -100 -50 -900 0 50
)" + extra;
}

class World {
public:
    // The first decor is the current one.
    explicit World(const std::string& extra = "", const std::string& decors = "CMI CM2 CM3 QGN ALE PDC");
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    test::Scenario& Scenario() { return *iScenario; }

private:
    test::TempDir iData;
    std::filesystem::path iOldRoot;
    std::unique_ptr<test::Scenario> iScenario;
};

inline World::World(const std::string& extra, const std::string& decors) : iOldRoot(host::DataRoot())
{
    host::SetDataRoot(iData.path());
    bfDivers.Initialize(VORNBF_VERSION);
    bfDivers.LookDiskFirst(1);
    std::filesystem::create_directories(iData / "Scripts");
    for (const char* effet : kEffets)
        test::WriteFile(iData / "Scripts" / (std::string(effet) + ".eff"), std::string(effet) + " = OBJET\n");
    // The fades that story start-up loads; episode 2 opens with one.
    for (const char* fondu : {"fondu_in_blanc", "fondu_out_blanc", "fondu_in_noir", "fondu_out_noir"})
        test::WriteFile(iData / "Scripts" / (std::string(fondu) + ".eff"), std::string(fondu) + " = OBJET\n");
    iScenario = std::make_unique<test::Scenario>(Description(extra, decors));
}

inline World::~World()
{
    CEffets::DeleteAll();
    iScenario.reset();
    host::SetDataRoot(iOldRoot);
}

inline std::vector<std::string> Inventaire(const std::string& perso)
{
    std::vector<std::string> noms;
    if (std::vector<CObjet*>* sac = GetInventairePerso(perso))
        for (CObjet* objet : *sac)
            noms.emplace_back(objet->GetName());
    return noms;
}

inline int NombrePersos()
{
    int n = 0;
    for (CPerso* p = liste_perso != nullptr ? liste_perso->GetFirst() : nullptr; p != nullptr; p = p->GetNext())
        ++n;
    return n;
}

inline int NombreObjets()
{
    int n = 0;
    for (CObjet* o = liste_objet != nullptr ? liste_objet->GetFirst() : nullptr; o != nullptr; o = o->GetNext())
        ++n;
    return n;
}

using missions_test::Bloc;
using missions_test::Charge;

// The story position and every variable of episode 1 but the game clock,
// one "name = value" line each: a variable the block forgets shows here
// after a load, where the block's bytes alone would not.
inline std::string HistoireEpisode1()
{
    const CInterfaceMoteur& I = InterfaceMoteur;
    std::ostringstream s;
    s << "position " << +I.mission << "." << +I.episode << "." << +I.sequence << "." << +I.evenement << " decor "
      << I.decors << "\n";
#define MISSION1_TEST_VARIABLE(genre, type, nom, initiale) missions_test::Valeur(s, #nom, I.nom);
    SCENARIO_VARIABLES_M1E1(MISSION1_TEST_VARIABLE)
#undef MISSION1_TEST_VARIABLE
    return s.str();
}

// Saved and loaded into a new game-state block: the story is back with the
// same variables and the same block.
inline void SauveEtCharge()
{
    const std::string histoire = HistoireEpisode1(), bloc = Bloc();
    InterfaceMoteur.Init();
    ASSERT_TRUE(Charge(bloc));
    EXPECT_EQ(HistoireEpisode1(), histoire);
    EXPECT_EQ(Bloc(), bloc);
}

} // namespace mission1_test
