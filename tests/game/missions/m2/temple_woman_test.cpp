// Sequence 1, step 13: the temple woman's rounds, her turning back from the
// hero, and her leading him up to the story spot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"
#include "game/scenario/tracking.h"
#include "game/world/recherche_chemin.h"
#include "tests/game/missions/m2/mission2_world.h"

namespace {

using namespace mission2_test;
using Strings = std::vector<std::string>;

const std::string kLfs2 = "p_lfs2";

class Temple : public ::testing::Test {
protected:
    Temple()
    {
        iWorld.MiseEnPlace();
        World::FinDesFondus();
        iWorld.Pas();
        // The hero away from her; her rounds from their start.
        iWorld.Mets(-1500.0f, 1500.0f);
        StopPerso(kLfs2);
        Vide(kLfs2);
        I.etat_lfs2 = 0;
    }
    static void Elle(float x, float z)
    {
        CPerso& p = *IsPerso(kLfs2);
        C3DFrame at;
        at.Translation(C3DFrame::World(), V3(x, 0.0f, z));
        at.Rotation(C3DFrame::World(), p.GetPivotPrincipal()->Rotation(C3DFrame::World()));
        p.Place(at);
    }
    static std::string Vers() { return IsPerso(kLfs2)->GetEntitePoursuivie(); }
    // The hero 100 before her, the two facing each other.
    void FaceAFace()
    {
        const V3 p = Position(kLfs2).first;
        iWorld.Mets(p[0] + 100.0f, p[2], kLfs2);
        OrientePersoEntite(kLfs2, razadori, 0, true);
    }
    void Presse(int commande)
    {
        iWorld.Pas();
        iWorld.Scenario().HoldCommande(commande, iWorld.Scenario().Frame());
        iWorld.Pas();
    }

    World iWorld;
    CIM& I = InterfaceMoteur;
};

TEST_F(Temple, SheWalksDownAndUpAndPausesAtEachEnd)
{
    iWorld.Pas();
    EXPECT_EQ(I.etat_lfs2, 1);
    EXPECT_TRUE(IsEnDeplacement(kLfs2));
    EXPECT_EQ(Vers(), "t_bas_temple_lor");
    iWorld.Pas(3);
    EXPECT_EQ(I.etat_lfs2, 1) << "on her way";
    StopPerso(kLfs2);
    iWorld.Pas();
    EXPECT_EQ(I.etat_lfs2, 2);
    EXPECT_EQ(FileDe(kLfs2), Strings{"Defaut 3"});
    iWorld.Pas();
    EXPECT_EQ(I.etat_lfs2, 2) << "while she pauses";
    Vide(kLfs2);
    iWorld.Pas();
    EXPECT_EQ(I.etat_lfs2, 3);
    EXPECT_EQ(Vers(), "t_haut_temple_lor");
    StopPerso(kLfs2);
    iWorld.Pas();
    EXPECT_EQ(I.etat_lfs2, 0);
    EXPECT_EQ(FileDe(kLfs2).back(), "Defaut 3");
}

// Coming near her outside the hall, seen: she turns back at once.
TEST_F(Temple, SheTurnsBackFromTheHeroOutsideTheHall)
{
    iWorld.Pas();
    ASSERT_EQ(I.etat_lfs2, 1);
    Elle(0.0f, 3300.0f);
    FaceAFace();
    ASSERT_TRUE(IsVisible(kLfs2, razadori));
    iWorld.Pas();
    EXPECT_EQ(I.etat_lfs2, 31);
    EXPECT_EQ(Vers(), "t_haut_temple_lor");
    StopPerso(kLfs2);
    iWorld.Mets(-1500.0f, 1500.0f);
    iWorld.Pas();
    EXPECT_EQ(I.etat_lfs2, 0);
}

// In the hall she faces him; facing her, his action makes her lead him up
// with the camera on her, and he is his own again when she arrives.
TEST_F(Temple, InTheHallSheLeadsHimToTheStorySpot)
{
    Elle(0.0f, 3800.0f);
    FaceAFace();
    iWorld.Pas();
    EXPECT_EQ(I.etat_lfs2, 4);
    EXPECT_FALSE(IsEnDeplacement(kLfs2));
    iWorld.Pas(10);
    EXPECT_EQ(I.etat_lfs2, 4) << "she waits for him";
    Presse(CIM::action);
    EXPECT_EQ(I.etat_lfs2, 5);
    EXPECT_TRUE(GetIa(razadori));
    EXPECT_EQ(name_entite_tracker, kLfs2);
    EXPECT_EQ(Vers(), "t_haut_temple_lor");
    iWorld.Pas(5);
    EXPECT_EQ(I.etat_lfs2, 5) << "on her way";
    StopPerso(kLfs2);
    iWorld.Pas();
    EXPECT_EQ(I.etat_lfs2, 6);
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_EQ(name_entite_tracker, razadori);
    EXPECT_EQ(FileDe(kLfs2), Strings{"Defaut 5"});
    Vide(kLfs2);
    iWorld.Pas();
    EXPECT_EQ(I.etat_lfs2, 7);
    EXPECT_EQ(Vers(), "t_bas_temple_lor");
    // Out of the hall on her way down: her rounds again.
    Elle(0.0f, 3500.0f);
    iWorld.Mets(-1500.0f, 1500.0f);
    iWorld.Pas();
    EXPECT_EQ(I.etat_lfs2, 1);
}

// No path up the temple: she goes nowhere, and the hero is not held for
// good waiting for her arrival.
TEST_F(Temple, WithNoPathUpTheHeroIsGivenBackHisControl)
{
    Elle(0.0f, 3800.0f);
    FaceAFace();
    iWorld.Pas();
    ASSERT_EQ(I.etat_lfs2, 4);
    // A waypoint of its own beside her, joined to nothing.
    RechercheChemin.AjoutePointPassage("pp_50lor", V3(0.0f, 0.0f, 3790.0f), 30.0f, 1.0f);
    Presse(CIM::action);
    ASSERT_TRUE(GetIa(razadori));
    EXPECT_FALSE(IsEnDeplacement(kLfs2));
    iWorld.Pas(2);
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_EQ(name_entite_tracker, razadori);
    EXPECT_EQ(I.etat_lfs2, 6);
}

TEST_F(Temple, AtTheFootOfTheTempleSheFacesHimWhateverSheDoes)
{
    iWorld.Pas();
    ASSERT_EQ(I.etat_lfs2, 1);
    Elle(0.0f, 2700.0f);
    FaceAFace();
    I.etat_lfs2 = 6;
    iWorld.Pas();
    EXPECT_EQ(I.etat_lfs2, 14);
    EXPECT_FALSE(IsEnDeplacement(kLfs2));
    iWorld.Pas(3);
    EXPECT_EQ(I.etat_lfs2, 14);
    iWorld.Mets(-1500.0f, 1500.0f);
    iWorld.Pas();
    EXPECT_EQ(I.etat_lfs2, 3);
    EXPECT_EQ(Vers(), "t_haut_temple_lor");
}

TEST_F(Temple, TheVisitIsNotInterruptedInTheHallAndTheDeadWomanIsLeftAlone)
{
    Elle(0.0f, 3800.0f);
    FaceAFace();
    for (const int etat : {5, 6, 7}) {
        I.etat_lfs2 = etat;
        Vide(kLfs2);
        StopPerso(kLfs2);
        iWorld.Pas();
        EXPECT_NE(I.etat_lfs2, 4) << etat;
    }
    I.lfs2_mort = true;
    I.etat_lfs2 = 0;
    iWorld.Pas(3);
    EXPECT_EQ(I.etat_lfs2, 0);
    EXPECT_FALSE(IsEnDeplacement(kLfs2));
}

} // namespace
