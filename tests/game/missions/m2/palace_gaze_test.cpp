// The gorgon's gaze and arrows against the hero: the gaze that turns him
// to stone or that he is spared, her gaze turned against her by the shield,
// the arrow trap and the arrow that reaches him, each death going through
// sequence 10 to the end of the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_control.h"
#include "tests/game/missions/m2/palace_world.h"

namespace {

using namespace mission2_test;
using Strings = std::vector<std::string>;

// The gorgon faces the hero from 800 units away while he stands at the origin without his shield,
// so a test changes just the pose, the direction or the arrow it is about.
class Regard : public ::testing::Test {
protected:
    Regard()
    {
        // Palais leaves the episode at event 0, so this pass comes first: what that event sets up
        // would otherwise run after the values given below.
        iWorld.Pas();
        GoCamera(4);
        I.track_gor = 5;
        RemoveObjetInventaire(razadori, "x_bca");
        iPalais.Perso(razadori, 0.0f, 0.0f);
        iPalais.Perso(gorgone, 0.0f, 800.0f, razadori);
        Vide(gorgone);
        Vide(razadori);
        I.destination_gor = "p_gor";
        // The attack decision would queue her next move: kept out here.
        I.gai_est_mort = 10;
    }
    // Frames until the game ends, after the death's sequence.
    void JusquALaFin()
    {
        EXPECT_EQ(I.sequence, 10);
        iWorld.Pas();
        EXPECT_EQ(I.sequence, 13);
        EXPECT_TRUE(iWorld.Jusqua([&] { return I.GameOver != 0; }, 300));
    }

    Palais iPalais;
    World& iWorld = iPalais.Monde();
    CIM& I = InterfaceMoteur;
};

TEST_F(Regard, HerGazeTurnsTheHeroToStoneUnlessHisShieldIsUpOrHeLooksAway)
{
    struct Cas {
        const char* anim;  // the hero's
        bool regarde;
        std::uint8_t sequence;
        std::int32_t attaque;
    };
    // The fatal row stays last: the loop never puts the sequence back to 5, and JusquALaFin goes
    // on from the 10 that this row leaves.
    const Cas cas[] = {
        {"pause", false, 5, 0},
        {"protege bouclier", true, 5, 1},
        {"pause", true, 10, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.anim) + (c.regarde ? " looks" : ""));
        iPalais.Perso(gorgone, 0.0f, 800.0f, razadori);
        // Column 12 is at (-2000, -1000) and she is at (0, 800), so a hero at the origin who turns
        // to the column has her behind him.
        OrientePersoEntite(razadori, c.regarde ? gorgone : "t_colonne12", 0, true);
        GoPersoObjetEtat(razadori, c.anim, true);
        GoPersoObjetEtat(gorgone, "petrifier", true);
        // The shield row leaves 1 here, and the last row expects 0.
        I.gorgonne_attaque = 0;
        iWorld.Pas();
        EXPECT_EQ(I.sequence, c.sequence);
        EXPECT_EQ(I.gorgonne_attaque, c.attaque);
    }
    // GetIa true means that the script holds him: the death takes the hero from the player.
    EXPECT_TRUE(GetIa(razadori));
    JusquALaFin();
}

TEST_F(Regard, AimedAtTheShieldOnItsStandHerGazePetrifiesHerself)
{
    // The shield stands 200 units beyond her, on the far side from the hero, so the queued gaze
    // has to carry its own direction, read from orient below.
    Palais::Objet("x_bca", 0.0f, 1000.0f);
    Active("x_bca");
    I.destination_gor = "x_bca";
    GoPersoObjetEtat(gorgone, "pause", true);
    iWorld.Pas();
    EXPECT_TRUE(I.gor_se_petrifie);
    EXPECT_TRUE(PossedePersoObjetCommande(gorgone, "Petrifier"));
    EXPECT_EQ(IsPerso(gorgone)->liste_action.back().orient, "x_bca");
    iWorld.Pas();
    EXPECT_EQ(FileDe(gorgone).size(), 1u) << "once per approach";

    Vide(gorgone);
    // Sets by hand the state that the Petrifier move goes through. The same state kills a hero who
    // looks at her in the test above; here gor_se_petrifie is already up and the gaze falls back
    // on her.
    GoPersoObjetEtat(gorgone, "petrifier", true);
    iWorld.Pas();
    ASSERT_EQ(FileDe(gorgone).size(), 1u);
    const SBufAction& se = IsPerso(gorgone)->liste_action.front();
    EXPECT_EQ(se.nb_event, 4);
    EXPECT_EQ(se.calback, "RestoreMap");
    EXPECT_EQ(se.param1, gorgone);
    EXPECT_EQ(I.destination_gor, "p_gor");
    EXPECT_EQ(I.sequence, 5) << "the hero looking at her is spared";
    iWorld.Pas(3);
    EXPECT_EQ(FileDe(gorgone).size(), 1u) << "her petrification is queued once";
}

TEST_F(Regard, TheArrowTrapKillsTheHeroOutOfHerSightAndOtherwiseOnlyStopsHim)
{
    // The centre of the trap t_mort_fleche, with her 1000 units away and turned towards him: he is
    // in the trap and in her sight.
    iPalais.Perso(razadori, -2500.0f, 2500.0f, "t_colonne01");
    iPalais.Perso(gorgone, -2500.0f, 1500.0f, razadori);
    ASSERT_TRUE(IsVisible(gorgone, razadori));
    Envoie(razadori, "Defaut", 5);
    iWorld.Pas();
    EXPECT_EQ(I.sequence, 5);
    EXPECT_TRUE(FileDe(razadori).empty()) << "stopped";
    EXPECT_FALSE(GetIa(razadori)) << "a hero who survives the trap keeps his control";
    RunIa(razadori);
    iWorld.Pas();
    EXPECT_TRUE(GetIa(razadori)) << "a scripted series of his goes on";
    // Clears the flag set by hand, so that the true read further down comes from the death itself.
    StopIa(razadori);

    OrientePersoEntite(gorgone, "t_colonne12", 0, true);
    ASSERT_FALSE(IsVisible(gorgone, razadori));
    iWorld.Pas();
    EXPECT_EQ(I.sequence, 10);
    EXPECT_TRUE(GetIa(razadori));
    ASSERT_EQ(IsPerso(razadori)->liste_action.size(), 1u);
    const SBufAction& mort = IsPerso(razadori)->liste_action.front();
    EXPECT_EQ(mort.next_event, CIM::GetCodeCommande("Meurt fleche"));
    EXPECT_EQ(mort.calback, "Attache");
    EXPECT_EQ(mort.param1, "x_fle1");
    EXPECT_EQ(mort.param3, "ventre");
    EXPECT_TRUE(IsActive("x_fle1"));
    JusquALaFin();
}

TEST_F(Regard, AnArrowThatReachesTheHeroKillsHimUnlessHisShieldIsUp)
{
    // The fixture took the shield away. He holds it in both rounds, so the pose alone decides
    // between the impact and the death.
    AddObjetInventaire(razadori, "x_bca", "");
    MetEnMain(razadori, "x_bca", "");
    for (const bool bouclier : {true, false}) {
        SCOPED_TRACE(bouclier);
        OrientePersoEntite(razadori, gorgone, 0, true);
        GoPersoObjetEtat(razadori, bouclier ? "protege bouclier" : "pause", true);
        // Copied before the pass, which moves on to the next arrow: starting from x_fle1, the
        // first round leaves x_fle2 and the second x_fle3.
        const std::string fleche = I.nom_fleche, plantee = I.nom_flechet;
        Active(fleche);
        Palais::Objet(fleche, 0.0f, 30.0f);
        I.fleche_vol = true;
        iWorld.Pas();
        EXPECT_FALSE(I.fleche_vol);
        EXPECT_TRUE(IsActive(plantee));
        EXPECT_FALSE(IsActive(fleche));
        EXPECT_EQ(I.nom_fleche, "x_fle" + std::to_string(bouclier ? 2 : 3)) << "the next arrow";
        if (bouclier) {
            EXPECT_EQ(I.sequence, 5);
            EXPECT_TRUE(PossedePersoObjetCommande(razadori, "Impact"));
            EXPECT_EQ(I.gorgonne_attaque, 0);
            EXPECT_NE(&IsObjet(plantee)->GetPivotPrincipal()->Parent(), &C3DFrame::World()) << "in the shield";
        } else {
            EXPECT_TRUE(PossedePersoObjetCommande(razadori, "Meurt fleche"));
        }
    }
    JusquALaFin();
}

TEST_F(Regard, TheTenArrowsAreUsedInTurn)
{
    // The number and the two names describe the same arrow, so they are set together. After 10 the
    // count goes back to 1.
    I.num_fleche = 10;
    I.nom_fleche = "x_fle10";
    I.nom_flechet = "x_flt10";
    Active("x_flt1");
    // Stands for an arrow planted in an earlier turn: when its number comes up again it must be
    // detached and hidden.
    Attache("x_flt1", "x_bca", "", true);
    Active("x_fle10");
    GoPersoObjetEtat("x_fle10", "tir stop", true);
    Palais::Objet("x_fle10", 0.0f, 900.0f);
    I.fleche_vol = true;
    iWorld.Pas();
    EXPECT_FALSE(I.fleche_vol);
    EXPECT_EQ(I.num_fleche, 1);
    EXPECT_EQ(I.nom_fleche, "x_fle1");
    EXPECT_EQ(I.nom_flechet, "x_flt1");
    EXPECT_FALSE(IsActive("x_flt1"));
    EXPECT_EQ(&IsObjet("x_flt1")->GetPivotPrincipal()->Parent(), &C3DFrame::World()) << "released";
}

} // namespace
