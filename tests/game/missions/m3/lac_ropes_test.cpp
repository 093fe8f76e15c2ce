// The rope puzzle of the second episode: which ropes an action request
// cuts, the falls in either order (the good phial on the shelf broken by
// the falling sack, or on the floor, whole only on the cushion, which is
// looked at twice), the broken phial's way to the lost game, the upstairs
// door the pig cannot push with Merops by it, and the phial given to
// Circee.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_inventory.h"
#include "game/world/game_camera.h"
#include "tests/game/missions/m3/lac_world.h"

namespace {

using namespace lac_test;

// Walks the pig through the rope puzzle by placing it and the props at chosen points, pressing a
// key and stepping frames until the scenario's own code reacts. The fixture brings the scene to
// sequence 3. The tests then read progress from the shared InterfaceMoteur fields, the command
// queues, the object animations and the console lines. Cuts go through Coupe, or through
// CordeDevant and a key press where a test must look between the cut and the landing. Tests that
// loop over cases keep one Lac, so each case first resets what it depends on.
class Ropes : public ::testing::Test {
protected:
    Ropes()
    {
        // The order matters: the transformation replaces the hero made by the set-up and leaves
        // sequence at 2, so 3 is written after it. The lines are cleared last, so that counts
        // leave out the set-up's messages.
        iLac.MiseEnPlace();
        m3e2::transformation_cochon();
        I.sequence = 3;
        iLac.Frame();
        iLac.Messages().ClearLines();
    }
    // This member hides the free function of the same name, hence the qualified call. The count
    // runs from the last ClearLines, not from the last frame.
    std::size_t Lignes(const std::string& ligne) { return mission3_test::Lignes(iLac.Messages(), ligne); }
    static void PlaceObjet(const std::string& objet, float x, float z)
    {
        IsObjet(objet)->GetPivotPrincipal()->Translation(C3DFrame::World(), V3(x, 0.0f, z));
    }
    // The pig at (3000, 3000) facing north, the rope that far ahead of it,
    // that many degrees aside.
    static void CordeDevant(const std::string& corde, float distance = 80.0f, float degres = 0.0f)
    {
        // The pig is turned while the rope lies straight ahead, then the rope alone is moved, so
        // the heading stays north. For 80 and 25 degrees the rope ends near (3033.8, 3072.5).
        Lac::Mets(razadoriCochon, 3000.0f, 3000.0f);
        PlaceObjet(corde, 3000.0f, 3100.0f);
        OrientePersoEntite(razadoriCochon, corde, 0, true);
        const float a = degres * 3.14159265f / 180.0f;
        PlaceObjet(corde, 3000.0f + distance * std::sin(a), 3000.0f + distance * std::cos(a));
    }
    // The rope cut, and whatever it held fallen.
    void Coupe(const std::string& corde)
    {
        // The cut is over when the pig's queue is empty; the further frames let the fall play out.
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        CordeDevant(corde);
        iLac.Appuie(CIM::action);
        ASSERT_TRUE(iLac.Jusqua([&] { return FileDe(razadoriCochon).empty(); }, 30));
        iLac.Frame(12);
    }
    // Whether the command is in the entity's queue.
    static bool Queue(const std::string& ent, const char* commande)
    {
        // The trailing space closes the number, so that code 1 does not match a queued 12. Only
        // the start of each entry is compared.
        const std::string code = "?" + std::to_string(CIM::GetCodeCommande(commande)) + " ";
        for (const std::string& f : FileDe(ent))
            if (f.rfind(code, 0) == 0)
                return true;
        return false;
    }
    static void CoussinSousLEtagere() { Place("t_target_chute", coussin_circee); }

    Lac iLac;
    CIM& I = InterfaceMoteur;
};

TEST_F(Ropes, AnActionRequestCutsTheRopeJustInFrontOnce)
{
    struct Cas {
        const char* cas;
        float distance, degres;
        bool dejaCoupee;
        bool coupe;
    };
    // The cases bracket the limits: between 25 and 35 degrees for the angle, between 80 and 120
    // for the distance.
    const Cas kCas[] = {
        {"in front, near", 80, 0, false, true},       {"25 degrees aside", 80, 25, false, true},
        {"35 degrees aside", 80, 35, false, false},   {"farther than 100", 120, 0, false, false},
        {"already cut", 80, 0, true, false},
    };
    for (const Cas& c : kCas) {
        VidePersoObjetCommande(razadoriCochon);
        // The flag outlasts a cut, so each case writes it anew. In the last case it stays 1 while
        // nothing is queued, which tells a refused cut from a new one.
        I.M3E2_cordeRacinesCouped = c.dejaCoupee;
        CordeDevant(corde_racine, c.distance, c.degres);
        iLac.Appuie(CIM::action);
        EXPECT_EQ(Queue(razadoriCochon, "Couper Corde"), c.coupe) << c.cas;
        EXPECT_EQ(I.M3E2_cordeRacinesCouped, c.coupe || c.dejaCoupee ? 1 : 0) << c.cas;
    }
}

TEST_F(Ropes, OneRequestCutsOneRopeTheSacksFirst)
{
    CordeDevant(corde_sac);
    // The root's rope is the nearer of the two, 70 against 80, so a choice by distance would cut
    // it instead of the sack's.
    PlaceObjet(corde_racine, 3000.0f, 3070.0f);
    iLac.Appuie(CIM::action);
    EXPECT_EQ(I.M3E2_cordeSacCouped, 1);
    EXPECT_EQ(I.M3E2_cordeRacinesCouped, 0);
    EXPECT_EQ(FileDe(razadoriCochon).size(), 1u);
}

TEST_F(Ropes, ThePhialCutFirstLandsOnTheShelfAndTheSackBreaksItWhateverTheCushion)
{
    // The cushion is in place from the start, to show that it does not save a phial knocked off
    // the shelf.
    CoussinSousLEtagere();
    Coupe(corde_fiole1);
    EXPECT_EQ(GetObjetAnim(potion_susp_circee), "sur etagere");
    EXPECT_EQ(GetNumCamera(), 8) << "back on the pig";
    EXPECT_EQ(I.etat_hero, 0);
    // The roots still hang: they stay up when the shelf goes.
    Coupe(corde_sac);
    EXPECT_EQ(I.M3E2_etagere_tombed, 1);
    EXPECT_EQ(GetObjetAnim(racines_susp_circee), "start");
    // The literal is split because a hex escape takes every hex digit after it: unsplit, the e
    // would join \xe9.
    EXPECT_EQ(Lignes("potion_susp_circee: fiole cass\xe9" "e elle tombe de l'etag\xe8re!!!"), 1u);
    // The losing scene starts at 10 and may already have moved on during the frames that Coupe
    // adds, so the exact step is not fixed here.
    EXPECT_GE(I.etat_hero, 10);
    EXPECT_EQ(I.M3E2_potion1SurCoussin, 0);
}

TEST_F(Ropes, TheBrokenPhialLeadsToCirceesDeathAndTheLostGame)
{
    // With the sack cut first the shelf is already down, so the phial falls to the floor, where no
    // cushion has been put.
    Coupe(corde_sac);
    Coupe(corde_fiole1);
    ASSERT_EQ(I.M3E2_potion1_is_broken, 1);
    EXPECT_EQ(Lignes("GAME OVER fiole cass\xe9" "e"), 1u);
    ASSERT_TRUE(iLac.Jusqua([&] { return I.etat_hero == 11; }, 30)) << HistoireDuLac();
    EXPECT_TRUE(IsActive(potion_susp_circee_cassee));
    EXPECT_FALSE(IsActive(potion_susp_circee));
    // The broken phial is another object: it must take over the whole one's place and animation,
    // or the swap would show.
    EXPECT_TRUE(AuSol(potion_susp_circee_cassee, Sol(potion_susp_circee).first, Sol(potion_susp_circee).second));
    EXPECT_EQ(GetObjetAnim(potion_susp_circee_cassee), GetObjetAnim(potion_susp_circee));
    ASSERT_TRUE(iLac.Jusqua([&] { return I.etat_hero == 12; }, 30));
    EXPECT_EQ(GetNumCamera(), 16);
    EXPECT_EQ(name_entite_tracker, circee);
    ASSERT_TRUE(iLac.Jusqua([&] { return I.etat_hero == 13; }, 60));
    EXPECT_EQ(GetNumCamera(), 8);
    EXPECT_TRUE(IsPerso(razadoriCochon)->IsEnDeplacement()) << "running to her";
    iLac.Frame(5);
    EXPECT_EQ(I.GameOver, 0) << "not before it is by her";
    // Stopping the pig ends its run without waiting for the distance to be covered; the next frame
    // then sets GameOver.
    StopPerso(razadoriCochon);
    iLac.Frame();
    EXPECT_EQ(I.GameOver, 1);
    EXPECT_EQ(I.nomCinematiqueGameOver, "noCine");
    ASSERT_TRUE(iLac.Jusqua([&] { return I.Mode() == CIM::kModeMenu; }, 400));
}

TEST_F(Ropes, OnTheFloorThePhialSurvivesOnlyOnTheCushionLookedAtTwice)
{
    struct Cas {
        const char* cas;
        // The look at the cut decides the soft sound and the console line, the look at the landing
        // decides whether the phial survives. The last two cases make them disagree: a cushion
        // taken away meanwhile gives the soft sound and a broken phial.
        bool sousACoupe, sousALArrivee;
        bool sonDouxAttendu, entiere;
    };
    for (const Cas& c : {Cas{"on the cushion", true, true, true, true}, Cas{"no cushion", false, false, false, false},
                         Cas{"the cushion taken away meanwhile", true, false, true, false},
                         Cas{"the cushion put there meanwhile", false, true, false, true}}) {
        // The shelf is marked as fallen so that the phial goes to the floor. The other resets undo
        // the previous case, including the sound replacement, which would otherwise pass for this
        // case's own.
        I.M3E2_etagere_tombed = 1;
        I.M3E2_cordePotionCouped = 0;
        I.M3E2_potion1SurCoussin = I.M3E2_potion1_is_broken = 0;
        I.etat_hero = 0;
        GoPersoObjetEtat(potion_susp_circee, "start", true);
        IsObjet(potion_susp_circee)->GetMapPasBruitages().clear();
        iLac.Messages().ClearLines();
        if (c.sousACoupe)
            CoussinSousLEtagere();
        else
            PlaceObjet(coussin_circee, 2500.0f, 2500.0f);
        CordeDevant(corde_fiole1);
        iLac.Appuie(CIM::action);
        // The cushion may be moved only once the first look is done, which the cleared JustCouped
        // flag shows.
        ASSERT_TRUE(iLac.Jusqua([&] { return I.M3E2_cordePotionJustCouped == 0 && FileDe(razadoriCochon).empty(); }, 30));
        const auto& sons = IsObjet(potion_susp_circee)->GetMapPasBruitages();
        // The count comes first because at() throws when the key is absent, as it may be without a
        // cushion.
        EXPECT_EQ(sons.count("M32_break_fiole") != 0 && sons.at("M32_break_fiole") == "M32_chute_sur_coussin",
                  c.sonDouxAttendu)
            << c.cas;
        EXPECT_EQ(Lignes("potion_susp_circee: fiole non cass\xe9" "e sur coussin !!!"), c.sonDouxAttendu ? 1u : 0u)
            << c.cas;
        if (c.sousALArrivee)
            CoussinSousLEtagere();
        else
            PlaceObjet(coussin_circee, 2500.0f, 2500.0f);
        ASSERT_TRUE(iLac.Jusqua([&] { return I.M3E2_potion1SurCoussin || I.M3E2_potion1_is_broken; }, 30)) << c.cas;
        EXPECT_EQ(I.M3E2_potion1SurCoussin, c.entiere ? 1 : 0) << c.cas;
        EXPECT_EQ(I.etat_hero, c.entiere ? 0 : 10) << c.cas;
        EXPECT_EQ(GetNumCamera(), 8) << c.cas;
    }
}

TEST_F(Ropes, ThePigPushesTheUpstairsDoorOnlyWithMeropsAway)
{
    // The first number only selects the case and labels failures: 1100 puts Merops at (-210,
    // 1000), 1400 at (-500, 3000). The case that opens the door comes last, because the closing
    // check below needs it open.
    for (const auto& [meropsZ, pousse] : {std::pair<float, bool>{1100.0f, false}, {1400.0f, true}}) {
        VidePersoObjetCommande(porte_etage);
        I.M3E2_porte_etage_opened = 0;
        Active(merops);
        Lac::Mets(merops, -500.0f + 290.0f * (meropsZ < 1200.0f ? 1.0f : 0.0f), meropsZ < 1200.0f ? 1000.0f : 3000.0f);
        Lac::Mets(razadoriCochon, -500.0f, 1200.0f);
        iLac.Frame(2);
        EXPECT_EQ(I.M3E2_porte_etage_opened, pousse ? 1 : 0) << meropsZ;
        EXPECT_EQ(Lignes("porte ouvre"), pousse ? 1u : 0u) << meropsZ;
    }
    Lac::Mets(razadoriCochon, -500.0f, 800.0f);
    iLac.Frame(2);
    EXPECT_EQ(I.M3E2_porte_etage_opened, 0);
    EXPECT_EQ(Lignes("porte ferme"), 1u);
}

TEST_F(Ropes, ThePhialIsGivenFromThePigsMouthCloseAndBeforeCircee)
{
    struct Cas {
        const char* cas;
        float distance, degres;
        bool enGueule, cassee;
        bool donnee;
    };
    const Cas kCas[] = {
        {"in the mouth, close, before her", 150, 0, true, false, true},
        {"50 degrees aside", 150, 50, true, false, true},
        {"85 degrees aside", 150, 85, true, false, false},
        {"at 200", 200, 0, true, false, false},
        {"broken", 150, 0, true, true, false},
        {"not in the mouth", 150, 0, false, false, false},
    };
    // Fallen, she is a large body.
    IsPerso(circee)->SetRadius(100.0f);
    for (const Cas& c : kCas) {
        // A successful gift moves the sequence to 4, so it goes back to 3 before each case.
        I.sequence = 3;
        I.M3E2_potion1_is_broken = c.cassee;
        I.M3E2_ObjEnGueule = c.enGueule ? potion_susp_circee : "";
        VidePersoObjetCommande(circee);
        VidePersoObjetCommande(razadoriCochon);
        // The name in M3E2_ObjEnGueule and the object actually held are separate states; a carried
        // phial needs both.
        if (c.enGueule)
            MetEnMain(razadoriCochon, potion_susp_circee, "");
        Lac::Mets(razadoriCochon, 3000.0f, 3000.0f);
        Lac::Mets(circee, 3000.0f, 3500.0f);
        // As with the ropes, the heading is fixed on Circee straight ahead before she is moved
        // aside. At 150 and 85 degrees she ends near (3149.4, 3013.1), almost beside the pig.
        OrientePersoEntite(razadoriCochon, circee, 0, true);
        const float a = c.degres * 3.14159265f / 180.0f;
        Lac::Mets(circee, 3000.0f + c.distance * std::sin(a), 3000.0f + c.distance * std::cos(a));
        iLac.Appuie(CIM::utiliser);
        EXPECT_EQ(I.sequence, c.donnee ? 4 : 3) << c.cas;
        EXPECT_EQ(Queue(circee, "Prendre potion"), c.donnee) << c.cas;
        if (c.donnee) {
            EXPECT_EQ(I.M3E2_ObjEnGueule, "") << c.cas;
            // What she ends up holding is the transformation potion, not the hanging phial that
            // the pig carried.
            EXPECT_EQ(AObjetMain(circee), potion_transform_cochon) << c.cas;
            EXPECT_FALSE(PossedeObjet(razadoriCochon, potion_susp_circee)) << c.cas;
        }
    }
}

} // namespace
