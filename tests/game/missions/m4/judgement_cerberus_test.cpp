// Sequence 2 on the far bank: the boat going back with Charon, Cerberus'
// guard over the hero's way along the corridor to the judges' door (his
// standing still, his steps towards and away from the door, the refuge),
// and the charge, which the door or the refuge can still escape until the
// hero recoils, and which then ends with him devoured.
#include <gtest/gtest.h>

#include <string>

#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_place.h"
#include "tests/game/missions/m4/judgement_world.h"

namespace {

using namespace judgement_test;

class FarBank : public ::testing::Test {
protected:
    FarBank()
    {
        iMonde.SurLaRive();
        iMonde.Messages().ClearLines();
    }
    // Narrowed to float because the story keeps its times as float, so the two can be compared
    // directly.
    static float Maintenant() { return static_cast<float>(InterfaceMoteur.time_game.Time()); }
    // Frames of the episode's code with the command held.
    void Tient(int commande, int n = 1)
    {
        // The hold starts at the current frame and lasts as many frames as are then run.
        iMonde.Scenario().HoldCommande(commande, iMonde.Scenario().Frame(), n);
        iMonde.Pas(n);
    }

    Monde iMonde;
    CIM& I = InterfaceMoteur;
};

TEST_F(FarBank, TheBoatGoesBackWithCharonAndBothAreGone)
{
    Active("x_bch");
    Active(charon);
    I.etat_amekopeas = 200;
    GoPersoObjetEtat("x_bch", "ramene perche - pause", false);
    iMonde.Pas();
    EXPECT_EQ(I.etat_amekopeas, 201);
    EXPECT_EQ(File("x_bch"), Strings{"Pousse perche 2"});
    EXPECT_EQ(File(charon), Strings{"Pousse perche 2"});
    // Not while Charon still pushes, nor while the boat glides.
    iMonde.Pas();
    EXPECT_EQ(I.etat_amekopeas, 201);
    // The two conditions are lifted one at a time: first Charon's queue is emptied with the boat
    // still in its push, then the boat comes to rest. Only with both met does 201 become 202.
    VidePersoObjetCommande(charon);
    GoPersoObjetEtat("x_bch", "pousse perche", false);
    iMonde.Pas();
    EXPECT_EQ(I.etat_amekopeas, 201);
    GoPersoObjetEtat("x_bch", "ramene perche - pause", false);
    iMonde.Pas();
    EXPECT_EQ(I.etat_amekopeas, 202);
    EXPECT_FALSE(IsActive("x_bch"));
    EXPECT_FALSE(IsActive(charon));
    EXPECT_EQ(GetObjetAnim("x_bch"), "start");
}

TEST_F(FarBank, StandingStillDrawsTheGrowlAfter30SecondsAndTheChargeAfter40)
{
    iMonde.Pas();
    const float debut = I.time_static;
    EXPECT_FLOAT_EQ(debut, Maintenant());
    // At 60 frames a second this brings the wait to 30 seconds but not past it, so the growl comes
    // one frame later.
    iMonde.Pas(30 * 60);
    EXPECT_EQ(I.cer_previent1, 0);
    iMonde.Pas();
    EXPECT_EQ(I.cer_previent1, 1);
    EXPECT_EQ(I.cerbere_grogne, 1);
    EXPECT_FLOAT_EQ(I.time_grogne, Maintenant());
    EXPECT_EQ(File(cerbere), Strings{"Grogne 1 > p_hex [flag]"});
    // The charge is due about ten seconds after the growl. The bound of 660 frames, eleven
    // seconds, ends the loop if it never comes.
    for (int i = 0; i < 11 * 60 && I.etat_cerbere == 0; ++i)
        iMonde.Pas();
    EXPECT_EQ(I.etat_cerbere, 1);
    EXPECT_GT(Maintenant() - debut, 40.0f);
    // The margin of 0.05 seconds is three frames. The start of the wait must still be the first
    // frame's, as the growl does not restart it.
    EXPECT_LT(Maintenant() - debut, 40.05f);
    EXPECT_FLOAT_EQ(I.time_static, debut);
}

TEST_F(FarBank, OnceWarnedTenSecondsStandingStillAreEnough)
{
    // The warning is set by hand as if just growled, which skips the first thirty seconds. 600
    // frames reach the ten seconds without passing them, and the next two go past.
    I.cer_previent1 = 1;
    I.time_grogne = Maintenant();
    iMonde.Pas(10 * 60);
    EXPECT_EQ(I.etat_cerbere, 0);
    iMonde.Pas(2);
    EXPECT_EQ(I.etat_cerbere, 1);
    EXPECT_TRUE(File(cerbere).empty()) << "no second growl";
}

TEST_F(FarBank, TheHerosStepsUnderCerberusEye)
{
    // What one step brings: nothing, a growl queued, etat_cerbere going to 1, or the earlier
    // warning wiped.
    enum Suite { rien, grogne, charge, efface };
    struct Cas {
        const char* cas;
        float x, z;         // where the hero stands
        bool faceALaPorte;  // else he faces away from it
        int commande;       // marcher forwards, reculer backwards
        bool averti;        // the warning growled 4 seconds ago
        bool grogne;        // a growl under way
        Suite suite;
    };
    // What counts is the way the hero moves, not the way he faces: backwards with his back to the
    // door is a step towards it. Off the corridor, at x = -400, even a step towards the door
    // starts the charge.
    const Cas kCas[] = {
        {"forwards to the door in the corridor", 0, 500, true, CIM::marcher, false, false, rien},
        {"backwards to the door in the corridor", 0, 500, false, CIM::reculer, false, false, rien},
        {"towards the door after the warning", 0, 500, true, CIM::marcher, true, false, efface},
        {"backwards away in the corridor", 0, 500, true, CIM::reculer, false, false, grogne},
        {"forwards away in the corridor", 0, 500, false, CIM::marcher, false, false, grogne},
        {"away again after the warning", 0, 500, false, CIM::marcher, true, false, charge},
        {"away while the growl plays", 0, 500, false, CIM::marcher, true, true, rien},
        {"towards the door off the corridor", -400, 500, true, CIM::marcher, false, false, charge},
        {"away off the corridor", -400, 500, false, CIM::marcher, false, false, charge},
    };
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.cas);
        // The cases share one world, so the guard's state and queue are reset or a charge would
        // carry over into the next.
        I.etat_cerbere = 0;
        I.time_static = 0.0f;
        I.cer_previent1 = c.averti;
        // Four seconds is past the three-second grace that follows a warning, so a step away may
        // charge at once.
        I.time_grogne = c.averti ? Maintenant() - 4.0f : 0.0f;
        I.cerbere_grogne = c.grogne;
        VidePersoObjetCommande(cerbere);
        Monde::Mets(razadori, c.x, c.z, c.faceALaPorte ? "t_stysaj01" : "t_her_cer");
        // Off the corridor this second placement replaces the facing given just above.
        if (!c.faceALaPorte && c.x != 0.0f)
            Monde::Mets(razadori, c.x, c.z, "t_bouffe_pas_her02");
        Tient(c.commande);
        // A step never starts the standing-still clock.
        EXPECT_EQ(I.time_static, 0.0f);
        EXPECT_EQ(I.etat_cerbere, c.suite == charge ? 1 : 0);
        EXPECT_EQ(Commandes(cerbere), c.suite == grogne ? Strings{"Grogne"} : Strings{});
        if (c.suite == efface) {
            EXPECT_EQ(I.cer_previent1, 0);
            EXPECT_EQ(I.time_grogne, 0.0f);
        }
    }
}

TEST_F(FarBank, TheGrowlsEndClearsItsFlagAndAStepAwayThreeSecondsOnCharges)
{
    Monde::Mets(razadori, 0.0f, 500.0f, "t_her_cer");
    Tient(CIM::marcher);
    ASSERT_EQ(I.cerbere_grogne, 1);
    // The growl plays out on the frame loop.
    ASSERT_TRUE(iMonde.Jusqua([&] { return I.cerbere_grogne == 0; }, 60));
    EXPECT_EQ(I.etat_cerbere, 0);
    // Within three seconds of it a step away is let pass.
    Tient(CIM::marcher);
    EXPECT_EQ(I.etat_cerbere, 0);
    // Three more seconds end the grace, yet stay short of the ten seconds of standing still that
    // would charge on their own.
    iMonde.Pas(3 * 60);
    Tient(CIM::marcher);
    EXPECT_EQ(I.etat_cerbere, 1);
}

TEST_F(FarBank, TheRefugeStopsCerberusButLeavingItMakesHimCharge)
{
    // Cerberus is sent running first, so that the refuge has a pursuit to stop.
    VaPretEntite(cerbere, razadori, true, "Courir", 150.0f, 200.0f, razadori, true, false, false);
    Monde::Mets(razadori, -600.0f, 0.0f);
    iMonde.Pas();
    EXPECT_EQ(I.her_ressort, 1);
    EXPECT_FALSE(IsPerso(cerbere)->IsPoursuite());
    // Inside, he may stand as long as he likes.
    iMonde.Pas(60 * 60);
    // A full minute, well past the 40 seconds that bring the charge outside.
    EXPECT_EQ(I.etat_cerbere, 0);
    // A step out, even standing still.
    Monde::Mets(razadori, 0.0f, 0.0f);
    iMonde.Pas();
    EXPECT_EQ(I.etat_cerbere, 1);
    EXPECT_EQ(I.cerbere_grogne, 1);
}

TEST_F(FarBank, TheDoorLeadsIntoTheJudgesHall)
{
    // Standing at the door is enough: one frame loads the hall, moves the hero to its entrance
    // position and starts sequence 3.
    Monde::Mets(razadori, 0.0f, 1000.0f);
    iMonde.Pas();
    EXPECT_EQ(I.decors, "SAJ");
    EXPECT_EQ(I.sequence, 3);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_TRUE(AuSol(razadori, 0.0f, -1000.0f));
    EXPECT_EQ(name_entite_tracker, razadori);
    EXPECT_EQ(I.etat_cerbere, 0);
}

TEST_F(FarBank, TheCharge)
{
    struct Cas {
        const char* cas;
        std::int32_t etat;
        float x, z;            // the hero; Cerberus stands at (600, 600)
        const char* anim;      // Cerberus'
        std::int32_t apres;
        Strings heros, cerbere;  // their queues
        bool poursuit;         // Cerberus is sent running at him
        std::uint8_t sequence;
    };
    // Each row is one frame's change of etat_cerbere. From (600, 600) the hero at (500, 500) is
    // about 141 away, inside the 200 limit, and at (0, 0) about 849. State 3 leads to 4 when far
    // and to 6 when near; a run that ends far off goes back to 3, and 7 is the end of the game.
    const Cas kCas[] = {
        {"far: he runs at the hero", 1, 0, 0, "pause", 2, {}, {}, true, 2},
        {"near: no run", 1, 500, 500, "pause", 2, {}, {}, false, 2},
        {"within 200: the hero recoils", 2, 500, 500, "pause", 3, {"Reculer peur 2 > p_cer"}, {}, false, 2},
        {"far, at the door", 2, 0, 1000, "pause", 2, {}, {}, false, 3},
        {"far, in the refuge", 2, -600, 0, "pause", 0, {}, {}, false, 2},
        {"far, elsewhere", 2, 0, 0, "pause", 2, {}, {}, false, 2},
        {"both at rest, far: he runs", 3, 0, 0, "pause", 4, {}, {"Courir 1 > p_hex"}, false, 2},
        {"both at rest, near: he attacks", 3, 500, 500, "pause", 6, {"Meurt fleche 1"}, {"Attaque 1 > p_hex"},
         false, 2},
        {"his run over, near", 4, 500, 500, "fin courir", 6, {"Meurt fleche 1"}, {"Attaque 1 > p_hex"}, false, 2},
        {"his run over, far", 4, 0, 0, "fin courir", 3, {}, {}, true, 2},
        {"still running", 4, 500, 500, "courir", 4, {}, {}, false, 2},
        {"devouring", 6, 500, 500, "devore cycle", 7, {}, {"Defaut 1"}, false, 2},
        {"not yet", 6, 500, 500, "attaque", 6, {}, {}, false, 2},
    };
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.cas);
        // The world is set up again for each case, since the door case leaves the bank for the
        // judges' hall.
        iMonde.SurLaRive();
        I.sequence = 2;
        I.etat_cerbere = c.etat;
        I.her_ressort = 0;
        I.GameOver = 0;
        VidePersoObjetCommande(razadori);
        VidePersoObjetCommande(cerbere);
        StopPoursuite(cerbere, true);
        // The recoil takes the hero from the player, so control is given back before the next
        // case.
        StopIa(razadori);
        // Face to face: neither has to turn first.
        Monde::Mets(razadori, c.x, c.z, "pp_02sty");
        Monde::Mets(cerbere, 600.0f, 600.0f, razadori);
        // States 3, 4 and 6 wait on Cerberus' animation, so it is forced here to the one the case
        // needs.
        GoPersoObjetEtat(cerbere, c.anim, false);
        GoPersoObjetEtat(razadori, "pause", false);
        iMonde.Pas();
        EXPECT_EQ(I.etat_cerbere, c.apres);
        EXPECT_EQ(File(razadori), c.heros);
        EXPECT_EQ(File(cerbere), c.cerbere);
        // From state 3 the run is only queued and he is not yet moving, so such a case expects
        // "Courir" in his queue but no pursuit.
        EXPECT_EQ(IsEnDeplacement(cerbere), c.poursuit);
        EXPECT_EQ(I.sequence, c.sequence);
        EXPECT_EQ(I.GameOver, c.apres == 7 ? 1 : 0);
        // State 3 is also reached from 4, when a run ends far away; only the way in from 2 is the
        // recoil.
        if (c.apres == 3 && c.etat == 2) {
            EXPECT_TRUE(GetIa(razadori)) << "out of the player's hands";
        }
        if (c.apres == 0) {
            EXPECT_EQ(I.her_ressort, 1);
        }
    }
}

TEST_F(FarBank, ARecoilEndsInDeathOnTheFrameLoop)
{
    // The two stand 100 apart, inside the 200 limit, so state 2 goes straight to the recoil.
    Monde::Mets(cerbere, 0.0f, 300.0f);
    Monde::Mets(razadori, 0.0f, 200.0f, cerbere);
    I.etat_cerbere = 2;
    // The whole frame loop is needed, as the later states wait for animations to play out; 300
    // frames allow five seconds.
    ASSERT_TRUE(iMonde.Jusqua([&] { return I.GameOver == 1; }, 300)) << HistoireDuJugement();
    EXPECT_EQ(I.etat_cerbere, 7);
    EXPECT_EQ(GetPersoAnim(razadori), "meurt fleche");
    EXPECT_TRUE(GetIa(razadori)) << "the player had no hand in it";
}

} // namespace
