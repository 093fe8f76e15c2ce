// The pots, the sack and the seeds in "MAK": what the action and use
// commands take up, cover and put in, by what the hero holds and faces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/entities/script_existence.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "tests/game/missions/m2/islands_world.h"

namespace {

using namespace mission2_test;
using Strings = std::vector<std::string>;

struct Prise {
    const char* nom;
    const char* enMain;   // what the hero holds ("" for nothing)
    const char* devant;   // what he faces
    int commande;
    Strings file;         // the hero's queue after the press
};

void PrintTo(const Prise& p, std::ostream* os) { *os << p.nom; }

class PotsAndSack : public ::testing::TestWithParam<Prise> {
protected:
    PotsAndSack()
    {
        iIle.MiseEnPlace();
        Vide(razadori);
        LoadDecor("MAK", &I);
        I.etat_kopeas = 56;
        I.etat_cyclope = 0;
        Desactive("x_epo2");
        iIle.Monde().Scenario().Messages().ClearLines();
    }
    Ile iIle{21};
    CIM& I = InterfaceMoteur;
};

TEST_P(PotsAndSack, ThePress)
{
    const Prise& p = GetParam();
    const std::string tenu = p.enMain;
    if (!tenu.empty()) {
        AddObjetInventaire(razadori, tenu, "");
        MetEnMain(razadori, tenu, "");
    }
    // The pot and the sack side by side, the one faced right before him.
    const std::string devant = p.devant;
    iIle.Mets(razadori, devant == "x_sac" ? 800.0f : 500.0f, 950.0f, devant);
    iIle.Monde().Scenario().HoldCommande(p.commande, iIle.Monde().Scenario().Frame());
    iIle.Monde().Scenario().Step(EntryMission2Episode2);
    EXPECT_EQ(FileDeLIle(razadori), p.file);
    for (const std::string& m : iIle.Monde().Scenario().Messages().Take())
        EXPECT_EQ(m, "CInterfaceJeu::RamasseObjet: Aucune interface cr\xe9\xe9" "e !");
}

INSTANTIATE_TEST_SUITE_P(
    Presses, PotsAndSack,
    ::testing::Values(
        Prise{"SackTaken", "", "x_sac", CIM::action, {"Prendre sol 1 MetEnMain p_hex x_sac affiche"}},
        Prise{"NoSackWithThePotInHand", "x_epo", "x_sac", CIM::action, {}},
        Prise{"PotTaken", "", "x_epo", CIM::action, {"Prendre pot sol 1 MetEnMain p_hex x_epo"}},
        Prise{"PotTakenAfterTheSword", "x_epee", "x_epo", CIM::action,
              {"Rentrer epee 1 EnleveEnMain p_hex", "Prendre pot sol 1 MetEnMain p_hex x_epo"}},
        Prise{"NoPotWithTheSackInHand", "x_sac", "x_epo", CIM::action, {}},
        Prise{"PotCovered", "x_sac", "x_epo", CIM::utiliser, {"Prendre debout 1 [flag]"}},
        Prise{"PotSetDown", "x_epo", "x_sac", CIM::utiliser, {"Pose pot 1 RemoveObjetInventaire p_hex x_epo [flag]"}}),
    [](const ::testing::TestParamInfo<Prise>& info) { return std::string(info.param.nom); });

// The seeds: into the covered pot when the hero faces it; else he only
// throws, and keeps them; eating them is offered again.
TEST(LotusSeeds, IntoTheCoveredPotOnlyWhenItIsFaced)
{
    Ile ile(21);
    ile.MiseEnPlace();
    Vide(razadori);
    CIM& I = InterfaceMoteur;
    LoadDecor("MAK", &I);
    MetEnMain(razadori, "x_glt", "");
    ile.Mets(razadori, 0.0f, 0.0f);
    const auto Offre = [&] {
        ile.Monde().Frame();
        ile.Monde().Appuie(CIM::utiliser);
        ASSERT_TRUE(IsModeSujet());
        QuitModeSujet();
        SetSujetOff(2, 1, 1, 24, 4);
        ile.Monde().Frame();
    };
    Offre();
    EXPECT_EQ(FileDeLIle(razadori).front(), "Lancer 1");
    EXPECT_TRUE(PossedeObjet(razadori, "x_glt"));
    EXPECT_FALSE(I.bool_graines_lotus);
    EXPECT_TRUE(IsSujetOn(2, 1, 1, 24, 4)) << "offered again";
    Vide(razadori);
    ile.Mets(razadori, 500.0f, 950.0f, "x_epo2");
    Offre();
    EXPECT_TRUE(I.bool_graines_lotus);
    EXPECT_FALSE(PossedeObjet(razadori, "x_glt"));
    EXPECT_EQ(FileDeLIle(razadori), Strings{"Prendre debout 1 Attache x_glt x_epo2 _graines"});
    EXPECT_EQ(I.GameOver, 0);
}

} // namespace
