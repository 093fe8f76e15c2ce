#include <gtest/gtest.h>
#include <cstdio>
#include <memory>
#include <string>
#include "game/entities/script_orientation.h"
#include "game/entities/script_turning.h"

#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/missions/m1/mission1.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"
#include "tests/game/missions/m1/walkthrough_world.h"

namespace {

using namespace walkthrough;

using mission1_test::SauveEtCharge;

class Mission1Walkthrough : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!iMonde.Ouvre())
            GTEST_SKIP() << "the demo data is not built";
    }
    Monde iMonde;
};

// A dialogue the code plays and the data lacks is a wait for its end that
// never comes, or a subject never offered.
TEST_F(Mission1Walkthrough, TheDemoLinesHoldEveryDialogueTheEpisodePlays)
{
    for (const Ligne& l : kDialogues) {
        unsigned a[5] = {};
        ASSERT_EQ(std::sscanf(l.adresse, "%u.%u.%u.%u.%u", &a[0], &a[1], &a[2], &a[3], &a[4]), 5) << l.adresse;
        const auto n = [&](int i) { return static_cast<uint8_t>(a[i]); };
        EXPECT_NE(iMonde.Dialogues().Replique(n(0), n(1), n(2), n(3), n(4), 1), nullptr) << l.adresse;
    }
}

#define ETAPE(condition) ASSERT_TRUE(m.Jusqua([&] { return (condition); })) << #condition << "\n" << Etat()

// The disguise is put on in the headquarters only, and the market's door
// to them must take a hero who stands against its leaf: otherwise the way
// out waits for a disguise that never comes.
TEST_F(Mission1Walkthrough, TheDisguiseAndItsDoorAreWithinTheHerosReach)
{
    Monde& m = iMonde;
    CIM& I = InterfaceMoteur;
    ETAPE(I.sequence == 1 && I.episode == 1);
    ASSERT_TRUE(LoadDecor("QGN", &I));
    m.Frame();
    for (const char* objet : {"x_cas2", "x_paq"})
        EXPECT_EQ(m.Scenario().Objet(objet).GetNameDecor(), "QGN") << objet;
    Active("x_cas2");
    EXPECT_TRUE(m.DevantObjet("x_cas2"));

    ASSERT_TRUE(LoadDecor("CM2", &I));
    m.Frame();
    // Pushed back by the porch to where he can stand.
    m.Mets(-815.0f, -2500.0f);
    ETAPE(I.decors == "QGN");
}

// Walking out past the beach soldier after the load is set down, the hero
// is sent back where he came from: into the camp, not onto the beach,
// whence every way back in passes the soldier again.
TEST_F(Mission1Walkthrough, SentBackByTheBeachSoldierTheHeroIsInTheCamp)
{
    Monde& m = iMonde;
    CIM& I = InterfaceMoteur;
    ETAPE(I.sequence == 1 && I.episode == 1);
    I.dans_camp = 3;
    I.porte_sac = 0;
    m.Mets(0.0f, 1100.0f);
    ETAPE(I.etat_hero == 20);
    m.SansDialogue();
    ETAPE(I.etat_hero == 0);
    const V3 at = m.Scenario().Perso(razadori).GetPivotPrincipal()->Translation(Vezaziz::C3DFrame::World());
    EXPECT_LT(at[2], 1000.0f) << "the hero stands outside the north rampart";
    EXPECT_LT(std::fabs(at[0]), 1200.0f);
}

// Who is put on a trigger, or comes through a door, stands on the ground:
// one left mid-volume hangs in his fall (Nathos, searched at his post, would
// never search the hero; Koppeas's and the hero's precise walks to such a
// place would never end), and one left lying cannot walk on.
TEST_F(Mission1Walkthrough, WhoIsPlacedOnATriggerOrComesThroughADoorStandsOnTheGround)
{
    Monde& m = iMonde;
    CIM& I = InterfaceMoteur;
    ETAPE(I.sequence == 1 && I.episode == 1);
    struct Cas {
        const char* decor;
        const char* lieu;
        const std::string& perso;
    };
    for (const Cas& c : {Cas{"QGN", "t_nat_lpa", nathos}, Cas{"PDC", "t_her_seau", razadori},
                         Cas{"PDC", "t_lance_pierre", razadori}, Cas{"CM2", "t_cm2pdc02", razadori},
                         Cas{"QGN", "t_qgncm201", razadori}}) {
        ASSERT_TRUE(LoadDecor(c.decor, &I)) << c.decor;
        m.Frame();
        if (c.perso != razadori)
            GoPersoObjetEtat(c.perso, "pause", true);
        ASSERT_TRUE(Place(c.lieu, c.perso)) << c.lieu;
        m.Frame(60);
        CPerso* p = IsPerso(c.perso);
        ASSERT_NE(p, nullptr);
        const std::string anim = GetPersoAnim(c.perso);
        EXPECT_TRUE(anim.find("tomber") == std::string::npos && anim != "reception") << c.lieu << ": " << anim;
        // He walks along his body's +z, which lies level when he stands.
        const V3 avant =
            Vezaziz::Transform(p->GetPivotPrincipal()->Rotation(Vezaziz::C3DFrame::World()), V3(0.0f, 0.0f, 1.0f));
        EXPECT_LT(std::fabs(avant[1]), 0.1f) << c.lieu;
    }
}

// Episode 1 from the beach to sequence 6 in the market yard, the prison's
// guard knocked out and Koppeas let out, saving and loading on the way.
void HorsDeLaPrison(Monde& m)
{
    CIM& I = InterfaceMoteur;
    ETAPE(I.sequence == 1 && I.episode == 1);
    EXPECT_EQ(I.decors, "CMI");
    // The decors of the camp's place load with the camp, and each places
    // the hero when he has no decor yet: he is put where the camp's own
    // decor has him, on the beach.
    m.Mets(0.0f, 3800.0f);
    m.Marchent();
    m.Frame();

    // Into the headquarters by the camp's side door.
    m.Mets(-1240.0f, -600.0f);
    ETAPE(I.decors == "QGN");
    // The aide leads the hero to Merops, by the waypoint pp_06qgn.
    ETAPE(I.etat_aide_nathos == 7);

    // Nathos woken, and the seal shown to him.
    ASSERT_TRUE(m.Devant(nathos)) << Etat();
    m.Appuie(CIM::action);
    ETAPE(I.etat_nathos == 2);
    ASSERT_TRUE(m.Choisit(2, 4, 1)) << Etat();
    m.Quitte();

    // Out to the camp far enough: Nathos is back at his desk for the pass.
    m.Mets(-4400.0f, 0.0f);
    ETAPE(I.decors == "CMI");
    m.Mets(0.0f, 1700.0f);
    ETAPE(I.etat_nathos == 10 && I.etat_aide_nathos == 8);
    SauveEtCharge();
    EXPECT_EQ(I.sequence, 1);
    m.Mets(-1240.0f, -600.0f);
    ETAPE(I.decors == "QGN");
    ETAPE(I.etat_aide_nathos == 10);

    // The pass.
    ASSERT_TRUE(m.Devant(nathos)) << Etat();
    ETAPE(I.etat_nathos == 11);
    ASSERT_TRUE(m.SansDialogue()) << Etat();
    ASSERT_TRUE(m.Devant(nathos)) << Etat();
    m.Appuie(CIM::action);
    ASSERT_TRUE(m.Choisit(2, 6, 4)) << Etat();
    ETAPE(I.etat_nathos == 12);
    EXPECT_TRUE(IsSujetOff(1, 1, 2, 6, 4));
    ETAPE(I.etat_nathos == 13);
    m.Mets(-4750.0f, 0.0f);
    ETAPE(I.sequence == 3);
    EXPECT_EQ(I.etat_nathos, 15);
    EXPECT_TRUE(PossedeObjet(razadori, "x_lpa"));

    // Sequence 3: through the camp's east yard, where the guard opens the
    // market's gate once he has seen the pass.
    m.Mets(-4400.0f, 0.0f);
    ETAPE(I.decors == "CM3");
    m.Mets(3150.0f, -2400.0f, garde_ne);
    ETAPE(GetNumNextDialogue(1, 1, 1, 18) != 1);
    m.SansDialogue();
    m.Appuie(CIM::action);
    ASSERT_TRUE(m.Choisit(1, 18, 2)) << Etat();
    ETAPE(I.etat_garde_ne == 14);
    m.Quitte();
    m.Mets(3635.0f, -2000.0f);
    ETAPE(I.decors == "ALE");

    // The blacksmith sends for Mikis, who comes to the hero.
    ASSERT_TRUE(m.Devant(forgeron)) << Etat();
    ASSERT_TRUE(m.Choisit(3, 8, 4)) << Etat();
    m.Quitte();
    EXPECT_TRUE(IsSujetOff(1, 1, 3, 8, 4));
    ASSERT_TRUE(m.Devant(forgeron)) << Etat();
    ETAPE(I.arrive_mikis == 3);
    // The first talk plays his dialogue, the next offers the subject.
    for (int essai = 0; essai < 4 && (I.Mode() & CIM::kModeSujet) == 0; ++essai) {
        ASSERT_TRUE(m.SansDialogue()) << Etat();
        ASSERT_TRUE(m.Devant(mikis)) << Etat();
        m.Appuie(CIM::action);
        m.Frame(5);
    }
    ASSERT_TRUE(m.Choisit(3, 10, 2)) << Etat();
    m.Quitte();
    ETAPE(I.etat_mikis == 5);
    SauveEtCharge();
    EXPECT_EQ(I.sequence, 3);
    EXPECT_EQ(I.etat_garde_ne, 14);
    EXPECT_EQ(GetPersoAnim(mikis), "mort2");

    // Knocked out in the ruins, the hero wakes with the trident.
    m.Mets(6850.0f, -900.0f);
    ETAPE(I.etat_mikis == 9);
    EXPECT_TRUE(PossedeObjet(razadori, trident));
    ETAPE(I.etat_mikis == 10);
    Place(mikis, razadori);
    ETAPE(I.sequence == 5 && I.etat_mikis == 12);

    // Sequence 5: back in the headquarters, Nathos finds the trident on
    // the hero, who is overpowered and wakes in the prison.
    m.Mets(3565.0f, -2000.0f);
    ETAPE(I.decors == "CM3");
    m.Mets(1160.0f, -2000.0f);
    ETAPE(I.decors == "QGN");
    SauveEtCharge();
    EXPECT_EQ(I.sequence, 5);
    m.Mets(-5050.0f, 250.0f);
    ETAPE(I.etat_soldat_plage == 5);
    ASSERT_TRUE(m.Choisit(5, 1, 7)) << Etat();
    m.Quitte();
    // The fight ends in a fade-in, which runs its course.
    ETAPE(I.etat_soldat_plage == 9 && bfadein);
    CEffets::GetEffectName("fondu_in_noir")->Stop(Idfadein);
    ETAPE(I.sequence == 6);
    EXPECT_EQ(I.decors, "PDC");
    EXPECT_EQ(AObjetMain(razadori), "x_men");
    EXPECT_FALSE(PossedeObjet(razadori, trident));

    // Sequence 6: the hook, the bucket, the handcuffs cut, Koppeas freed.
    const auto AuCrochet = [&] {
        GoPersoObjetEtat(razadori, "pause menottes", true);
        m.Mets(-5330.0f, -2830.0f, "t_pdccm201");
        m.Appuie(CIM::action);
    };
    AuCrochet();
    ETAPE(I.etat_hero == 2);
    ETAPE(!PossedePersoObjetCommande(razadori));
    GoPersoObjetEtat(razadori, "jette seau", true);
    ETAPE(I.etat_hero == 10);
    AuCrochet();
    ETAPE(I.etat_hero == 14);
    // He comes to the bucket's place and stops there by himself.
    ETAPE(Distance("t_her_seau", koppeas) < 150.0f && !IsEnDeplacement(koppeas));
    GoPersoObjetEtat(koppeas, "pause menottes", true);
    // Standing, he stays put once the pose has taken (he would slide on
    // through the cell's door with a reference plate left mid-stride).
    m.Frame(3);
    const V3 arret = IsPerso(koppeas)->GetPivotRepere()->Translation(Vezaziz::C3DFrame::World());
    m.Frame(10);
    EXPECT_LT((IsPerso(koppeas)->GetPivotRepere()->Translation(Vezaziz::C3DFrame::World()) - arret).Length(), 1.0f)
        << Etat();
    ETAPE(I.etat_hero == 20);
    EXPECT_EQ(I.porte_sac, 0);

    // Saved and loaded here, the story goes on from the same variables.
    SauveEtCharge();
    EXPECT_EQ(I.sequence, 6);
    EXPECT_EQ(I.etat_mikis, 12);
    EXPECT_EQ(I.etat_hero, 20);

    // Koppeas's five talks, then out by the hole in the roof.
    for (uint8_t d = 1; d <= 5; ++d) {
        ASSERT_TRUE(m.SansDialogue()) << Etat();
        ASSERT_TRUE(m.Devant(koppeas)) << Etat();
        m.Appuie(CIM::action);
        EXPECT_TRUE(IsDialoguePlay(1, 1, 6, 1, d)) << int(d) << "\n" << Etat();
    }
    ASSERT_TRUE(m.SansDialogue()) << Etat();
    m.Mets(-5600.0f, -2870.0f);
    m.Appuie(CIM::action);
    ETAPE(I.etat_hero == 21);
    EXPECT_EQ(I.etat_kopeas, 10);
    ETAPE(I.etat_hero == 22);
    EXPECT_EQ(I.decors, "CM2");

    // On the prison's roof: the stone, thrown from the edge at the guard.
    ASSERT_TRUE(DansCamera(11)) << Etat();
    ASSERT_TRUE(m.DevantObjet(pierre_toit)) << Etat();
    m.Appuie(CIM::action);
    ETAPE(AObjetMain(razadori) == pierre_toit);
    m.Mets(780.0f, -2700.0f, "", -276.0f);
    m.Appuie(CIM::utiliser);
    ETAPE(I.etat_hero == 31);
    // By hand where the AI would walk him to the throwing place, in the
    // pose of the stone held.
    StopPerso(razadori);
    m.Mets(760.0f, -2860.0f, garde_pc, -276.0f);
    GoPersoObjetEtat(razadori, "pause pot", true);
    ETAPE(I.etat_hero == 33);
    m.FinDesFondus();
    ETAPE(I.etat_hero == 34);
    EXPECT_FALSE(PossedePersoObjetCommande(garde_pc));
    // The harness's pose of the stone held has no way back to his own.
    GoPersoObjetEtat(razadori, "pause", true);

    // Down by the prison's door, Koppeas let out.
    ASSERT_TRUE(m.DevantObjet("x_popcm2")) << Etat();
    m.Appuie(CIM::action);
    ETAPE(I.etat_kopeas == 11);
    ETAPE(IsPerso(koppeas)->GetNameDecor() == "CM2");
    SauveEtCharge();
    EXPECT_EQ(I.etat_hero, 34);
}

TEST_F(Mission1Walkthrough, FromTheBeachToEpisode2)
{
    Monde& m = iMonde;
    CIM& I = InterfaceMoteur;
    ASSERT_NO_FATAL_FAILURE(HorsDeLaPrison(m));

    // The disguise is in the headquarters.
    m.Mets(-700.0f, -2500.0f, "x_pqgcm2");
    m.Appuie(CIM::action);
    m.Frame(30);
    m.Mets(-770.0f, -2500.0f);
    ETAPE(I.decors == "QGN");
    ASSERT_TRUE(m.DevantObjet("x_cas2")) << Etat();
    m.Appuie(CIM::action);
    ETAPE(I.razadori_deguise == 1);
    m.FinDesFondus();
    ETAPE(I.razadori_deguise == 2);
    EXPECT_FALSE(IsActive("x_paq"));
    m.Mets(-4400.0f, 0.0f);
    ETAPE(I.decors == "CM2");

    // Disguised, to the gate with Koppeas: the guard lets them out.
    m.Mets(-100.0f, -2600.0f, garde_ne);
    ETAPE(I.etat_kopeas == 12);
    // The AI walks the two before the gate, where they stop by themselves.
    ETAPE(DansTrigger("t_cm2_sortie_kop", koppeas) && !IsEnDeplacement(koppeas) && !IsEnDeplacement(razadori));
    ASSERT_TRUE(m.Choisit(7, 2, 2)) << Etat();
    // The list closes after the choice (the harness has no list of its own
    // to do it).
    m.Quitte();
    ETAPE(I.etat_kopeas == 14);
    EXPECT_TRUE(PossedePersoObjetCommande("x_pnecm2", "Action") || GetObjetAnim("x_pnecm2") != "closed");
    ETAPE(I.episode == 2);
    EXPECT_EQ(I.etat_kopeas, 15);
    EXPECT_EQ(I.mission, 1);
    EXPECT_EQ(I.sequence, 0);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(I.missionComplete, 11);
}

// Near the gate's guard without the disguise, the hero is caught: the beach
// soldier runs at Koppeas, the hero wakes in the cell and the game ends.
TEST_F(Mission1Walkthrough, UndisguisedAtTheGateTheFugitivesAreCaught)
{
    Monde& m = iMonde;
    CIM& I = InterfaceMoteur;
    ASSERT_NO_FATAL_FAILURE(HorsDeLaPrison(m));
    m.Mets(-100.0f, -2600.0f, garde_ne);
    ETAPE(I.etat_garde_ne == 20);
    EXPECT_TRUE(IsActive(soldat_plage));
    ETAPE(I.etat_garde_ne == 21);
    EXPECT_TRUE(IsDialoguePlay(1, 1, 7, 4, 1));
    ETAPE(I.etat_garde_ne == 22);
    ETAPE(I.etat_garde_ne == 23);
    m.FinDesFondus();
    ETAPE(I.etat_garde_ne == 24);
    EXPECT_EQ(I.decors, "PDC");
    EXPECT_EQ(AObjetMain(razadori), "x_men");
    EXPECT_FALSE(IsActive(koppeas));
    m.FinDesFondus();
    ETAPE(I.etat_garde_ne == 25);
    EXPECT_EQ(I.GameOver, 1);
    EXPECT_EQ(I.nomCinematiqueGameOver, "noCine");
}

} // namespace
