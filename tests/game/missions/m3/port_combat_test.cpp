// The fights in the port, the episode's range function: the hero's blows
// with his sword, the deaths they bring, the roof guard's run down the
// ladder to kill the hero, and the guard and merchants turning to him.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/entities/script_orientation.h"
#include "game/missions/m3/mission3.h"
#include "game/scenario/dispatch.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/shared_episode_functions.h"
#include "tests/game/missions/m3/hoist_world.h"

namespace {

using namespace hoist_test;
using Strings = std::vector<std::string>;

// A queue entry as text. Both blows are the same command played once; "[flag]" marks the one that
// sets a story variable when it ends, because somebody was in front.
const std::string kCoupVide = "Combattre 1";
const std::string kCoupPorte = "Combattre 1 [flag]";

// Sets up the port with the hero armed and Boros outside. After that the tests mostly run the
// range function alone, so a change in the story comes from it or from the test itself.
class PortCombat : public ::testing::Test {
protected:
    PortCombat()
    {
        iPort.EnExploration();
        // EnExploration leaves Boros inactive in his tent, and the fights need him present as a
        // target.
        Active(boros);
        Port::Mets(boros, 1500.0f, 0.0f);
        // The hoist's rope is carried to the slaves' work place, away from the merchants, Boros
        // and the roof guard.
        Place("t_esc1", "x_mcl");
        MetEnMain(razadori, epee, "");
    }

    // Frames of the range function alone, the first with the use command
    // pressed when asked.
    void Frame(int n = 1, bool utiliser = false)
    {
        test::Scenario& s = iPort.Scenario();
        if (utiliser)
            s.HoldCommande(CIM::utiliser, s.Frame());
        // The function must return true in each of these frames, including those where it finds
        // nothing to do.
        s.Step([](CIM* Interf) { EXPECT_TRUE(fonctionPlages_M3E1S1_M3E1S5(Interf)); }, n);
    }
    void Frappe()
    {
        Frame(1, true);
        // The key is let go, so that the next press is a new one.
        iPort.Scenario().Step();
    }

    // The hero 100 before the entity, facing it.
    static void Devant(const std::string& cible)
    {
        // The position is read at the moment of the call, so move the target first. For merchant 2
        // at (-600, 1000) the hero lands at (-600, 900).
        const V3 p = Position(cible).first;
        Port::Mets(razadori, p[0], p[2] - 100.0f, cible);
    }

    // The fight's story variables, to see that nothing moved.
    static std::string Etats()
    {
        const CIM& I = InterfaceMoteur;
        // In order: merchants 1, 2 and 3, Boros, the landed blow, GameOver. "26 0 0 70 0 0" thus
        // means merchant 1's chain at 26 and Boros at 70. to_string prints the byte-sized ones as
        // numbers.
        return std::to_string(I.etat_marchand1) + " " + std::to_string(I.etat_marchand2) + " " +
               std::to_string(I.etat_marchand3) + " " + std::to_string(I.etat_boros) + " " +
               std::to_string(I.bool_hero_tape) + " " + std::to_string(I.GameOver);
    }

    // Must be declared before iPort, whose initialiser calls Monde() on it.
    Palan iPalan;
    Port& iPort = iPalan.Monde();
    CIM& I = InterfaceMoteur;
};

TEST_F(PortCombat, TheRangeTableCallsItThroughTheEpisode)
{
    // The row is looked up by its function, so its place in the table does not matter.
    const auto row = std::find_if(tableFonctionPlages.begin(), tableFonctionPlages.end(), [](const FonctionPlages& r) {
        return r.fonctionPlages == &fonctionPlages_M3E1S1_M3E1S5;
    });
    ASSERT_NE(row, tableFonctionPlages.end());
    EXPECT_EQ((std::vector<int>{row->missionDep, row->episodeDep, row->sequenceDep, row->missionFin, row->episodeFin,
                                row->sequenceFin}),
              (std::vector<int>{3, 1, 1, 3, 1, 5}));
}

TEST_F(PortCombat, OutsideThePortNothingHappens)
{
    LoadDecor("LES", &I);
    Port::Mets(razadori, 0.0f, 0.0f);
    // A landed blow, a dead merchant with his chain at 26 and a press of the use command: in the
    // port each of these would have an effect.
    I.bool_hero_tape = 1;
    I.etat_marchand1 = 26;
    GoPersoObjetEtat(marchand1, "pause meurt", false);
    Frappe();
    EXPECT_TRUE(Actions(razadori).empty());
    // The fifth number is still 1: even the landed blow is left unjudged.
    EXPECT_EQ(Etats(), "26 0 0 0 1 0");
    EXPECT_NE(name_entite_tracker, garde_toit_port);
}

TEST_F(PortCombat, TheBlowTakesTheFirstOneInFront)
{
    struct Cas {
        const std::string& cible;
        Strings heros;
        Strings garde;
        // The variable that the blow's completion flag sets: GameOver when he strikes at the roof
        // guard, bool_hero_tape for the others.
        std::uint8_t CIM::*drapeau;
    };
    const Cas kCas[] = {
        {garde_toit_port,
         {"Combattre 1 SendPersoObjetCommande p_hex Fin combattre at6 > p_gtp [flag]"},
         {"Attaquer 1 > p_hex"},
         &CIM::GameOver},
        {marchand1, {kCoupPorte}, {}, &CIM::bool_hero_tape},
        {marchand2, {kCoupPorte}, {}, &CIM::bool_hero_tape},
        {marchand3, {kCoupPorte}, {}, &CIM::bool_hero_tape},
        {boros, {kCoupPorte}, {}, &CIM::bool_hero_tape},
    };
    for (const Cas& c : kCas) {
        // The previous row's blow is still queued, and a busy hero does not strike.
        VidePersoObjetCommande(razadori);
        VidePersoObjetCommande(garde_toit_port);
        Devant(c.cible);
        Frappe();
        EXPECT_EQ(Actions(razadori), c.heros) << c.cible;
        EXPECT_EQ(Actions(garde_toit_port), c.garde) << c.cible;
        ASSERT_FALSE(IsPerso(razadori)->liste_action.empty());
        // The text says "[flag]" for the guard and the merchants alike; this check tells which
        // variable it leads to.
        EXPECT_EQ(IsPerso(razadori)->liste_action.front().bascule, Bascule(I.*c.drapeau)) << c.cible;
        EXPECT_EQ(Etats(), "0 0 0 0 0 0") << "nothing is judged before the blow ends";
    }
    VidePersoObjetCommande(razadori);
    VidePersoObjetCommande(garde_toit_port);
}

TEST_F(PortCombat, ABlowIntoTheVoidButNotAtTheHoistsRope)
{
    Port::Mets(razadori, 0.0f, -500.0f);
    Frappe();
    EXPECT_EQ(Actions(razadori), Strings{kCoupVide});
    VidePersoObjetCommande(razadori);
    // In front of the rope the press gives nothing at all, not even the blow into the void.
    Devant("x_mcl");
    Frappe();
    EXPECT_TRUE(Actions(razadori).empty());
}

TEST_F(PortCombat, TheRoofGuardWinsOverAMerchantBesideHim)
{
    const V3 g = Position(garde_toit_port).first;
    Port::Mets(marchand1, g[0] + 30.0f, g[2]);
    Devant(garde_toit_port);
    // The merchant has to count as in front too, or the guard would win merely by being the only
    // one there.
    ASSERT_TRUE(IsDevant(razadori, marchand1, 60.0f, 0.0f));
    Frappe();
    // A blow at the merchant would have left the guard's queue empty.
    EXPECT_EQ(Actions(garde_toit_port), Strings{"Attaquer 1 > p_hex"});
}

TEST_F(PortCombat, NoBlowWhileBusyOrWithoutTheSword)
{
    Devant(marchand2);
    // Any queued command makes the hero busy. The press is then dropped: the queue stays as it
    // was.
    SendPersoObjetCommande(razadori, "Defaut", 1, false);
    Frappe();
    EXPECT_EQ(Actions(razadori), Strings{"Defaut 1"});
    VidePersoObjetCommande(razadori);
    EnleveEnMain(razadori);
    Frappe();
    EXPECT_TRUE(Actions(razadori).empty());
    MetEnMain(razadori, epee, "");
    Frame();
    EXPECT_TRUE(Actions(razadori).empty()) << "no use command";
}

TEST_F(PortCombat, AStrikingBlowKillsTheLowestNumberedInFront)
{
    struct Cas {
        // The hero faces the first of these; the others are put 40 to that one's side. An empty
        // list leaves him alone.
        std::vector<const std::string*> devant;
        std::uint8_t sequence;
        // Points at the victim's global name, or is null when nobody dies.
        const std::string* mort;
        const char* etats;
        bool ia;
    };
    // Merchants 2 and 3 stand side by side at merchant 2's stall.
    const Cas kCas[] = {
        {{&marchand1}, 1, &marchand1, "26 0 0 0 0 0", true},
        {{&marchand3}, 1, &marchand3, "0 0 26 0 0 0", true},
        {{&marchand3, &marchand2}, 1, &marchand2, "0 26 0 0 0 0", true},
        {{&boros}, 1, &boros, "26 0 0 70 0 0", true},
        // Leaving the port for good, nobody sees Boros fall.
        {{&boros}, 5, &boros, "0 0 0 70 0 0", false},
        // He stepped out of reach before the blow ended.
        {{}, 1, nullptr, "0 0 0 0 0 0", false},
    };
    for (const Cas& c : kCas) {
        // Rows share one world, so states, AI, queues and places are all put back before the next
        // one is laid out.
        I.etat_marchand1 = I.etat_marchand2 = I.etat_marchand3 = I.etat_boros = 0;
        StopIa(razadori);
        for (const std::string* m : {&marchand1, &marchand2, &marchand3, &boros})
            VidePersoObjetCommande(*m);
        Port::Mets(marchand1, -1000.0f, 1000.0f);
        Port::Mets(marchand2, -600.0f, 1000.0f);
        Port::Mets(marchand3, 1000.0f, 1000.0f);
        Port::Mets(boros, 1500.0f, 0.0f);
        // Far from the four others, so that a row with an empty list has nobody within reach.
        Port::Mets(razadori, 0.0f, -2000.0f);
        if (!c.devant.empty()) {
            // For the row {merchant 3, merchant 2}: merchant 3 is at (1000, 1000), merchant 2 goes
            // to (1040, 1000) and the hero to (1000, 900). He faces merchant 3, yet merchant 2
            // dies, because the lower number wins.
            const V3 p = Position(*c.devant.front()).first;
            for (std::size_t i = 1; i < c.devant.size(); ++i)
                Port::Mets(*c.devant[i], p[0] + 40.0f, p[2]);
            Devant(*c.devant.front());
        }
        // Boros' death also sets merchant 1's chain to 26 in sequence 1, but not in sequence 5.
        I.sequence = c.sequence;
        // What the blow's completion flag does when the blow ends. The function must clear it
        // again, even with nobody in reach.
        I.bool_hero_tape = 1;
        Frame();
        EXPECT_EQ(Etats(), c.etats) << (c.mort != nullptr ? *c.mort : "nobody");
        EXPECT_EQ(GetIa(razadori), c.ia) << (c.mort != nullptr ? *c.mort : "nobody");
        for (const std::string* m : {&marchand1, &marchand2, &marchand3, &boros}) {
            // A merchant near the hero may be turning to him besides.
            Strings morts;
            for (const std::string& a : Actions(*m))
                if (a.rfind("Tourner", 0) != 0)
                    morts.push_back(a);
            // Compares addresses, which works because both pointers lead to the same global names.
            const Strings attendu = m != c.mort ? Strings{} : Strings{m == &boros ? "Mort 1" : "Meurt 1"};
            EXPECT_EQ(morts, attendu) << *m;
        }
    }
    I.sequence = 1;
}

// ---- The roof guard's run ----

TEST_F(PortCombat, AMerchantsDeathBringsTheRoofGuardDownToKillTheHero)
{
    I.etat_marchand1 = 26;
    Frame(2);
    EXPECT_EQ(I.etat_marchand1, 26) << "until merchant 1 lies dead";
    GoPersoObjetEtat(marchand1, "pause meurt", false);
    // Forgets the walks logged so far, so that the next look at them shows just the one ordered in
    // this frame.
    iPort.Messages().ClearLines();
    Frame();
    EXPECT_EQ(I.etat_marchand1, 27);
    EXPECT_EQ(name_entite_tracker, garde_toit_port);
    EXPECT_EQ(Marches(iPort.Messages()), Strings{"p_gtp t_haut_echelle Courir 40 1 0"});
    EXPECT_LT(Distance(razadori, "t_attente_garde1"), 1.0f);

    // 27: strictly nearer than 300 to the ladder's top.
    const V3 h = Position("t_haut_echelle").first;
    Port::Mets(garde_toit_port, h[0], h[2] - 300.0f);
    // Makes sure the limit is met exactly: at 300 the chain must wait, at 299 it goes on.
    ASSERT_FLOAT_EQ(Distance(garde_toit_port, "t_haut_echelle"), 300.0f);
    Frame();
    EXPECT_EQ(I.etat_marchand1, 27);
    Port::Mets(garde_toit_port, h[0], h[2] - 299.0f);
    Frame();
    EXPECT_EQ(I.etat_marchand1, 28);

    // 28: under the fade he comes back beside the hero and runs at him.
    Frame(2);
    EXPECT_EQ(I.etat_marchand1, 28) << "the fade runs";
    Port::FinDesFondus();
    iPort.Messages().ClearLines();
    Frame();
    EXPECT_EQ(I.etat_marchand1, 29);
    EXPECT_EQ(Marches(iPort.Messages()), Strings{"p_gtp p_hex Courir 100 1 1"});

    // 29 to 33: he stops, strikes, the hero falls, the game is lost.
    StopPerso(garde_toit_port);
    Frame();
    EXPECT_EQ(I.etat_marchand1, 30);
    EXPECT_FALSE(Actions(razadori).empty()) << "the hero turns to the guard";
    Frame();
    EXPECT_EQ(I.etat_marchand1, 30) << "until he sees him";
    // His turn is played (a little aside: a turn right about does not
    // start).
    VidePersoObjetCommande(razadori);
    const V3 h2 = Position(razadori).first;
    Port::Mets(razadori, h2[0] + 20.0f, h2[2], garde_toit_port);
    Frame();
    EXPECT_EQ(I.etat_marchand1, 31);
    // The last entry, since a turn may be queued ahead of the strike.
    EXPECT_EQ(Actions(garde_toit_port).back(), "Attaquer 1");
    Frame();
    EXPECT_EQ(I.etat_marchand1, 31) << "while the guard strikes";
    // An emptied queue is how the chain knows that a move has ended; the hero's fall is ended the
    // same way below.
    VidePersoObjetCommande(garde_toit_port);
    Frame();
    EXPECT_EQ(I.etat_marchand1, 32);
    EXPECT_EQ(Actions(razadori).back(), "Meurt fleche 1");
    Frame();
    EXPECT_EQ(I.GameOver, 0) << "while the hero falls";
    VidePersoObjetCommande(razadori);
    Frame();
    EXPECT_EQ(I.etat_marchand1, 33);
    EXPECT_EQ(I.GameOver, 1);
}

TEST_F(PortCombat, TheGuardComesBackToTheStallOfTheOneKilled)
{
    struct Cas {
        // The chain that is running. Merchant 1's also serves Boros, so the state of the dead
        // tells the two apart: "pause meurt" for the merchant, "mort debout2" for Boros.
        int32_t CIM::*etat;
        const char* mort;  // the dead one's state, or "" for nobody dead any more
        const std::string* qui;
        const char* arrivee;  // where the guard comes back, "" for where he is
        int camera;
    };
    const Cas kCas[] = {
        {&CIM::etat_marchand1, "pause meurt", &marchand1, "t_garde_hex1", 17},
        {&CIM::etat_marchand1, "mort debout2", &boros, "t_garde_hex4", 17},
        {&CIM::etat_marchand1, "", &boros, "", 17},
        {&CIM::etat_marchand2, "pause meurt", &marchand2, "t_garde_hex2", 17},
        {&CIM::etat_marchand3, "pause meurt", &marchand3, "t_garde_hex3", 3},
    };
    for (const Cas& c : kCas) {
        I.etat_marchand1 = I.etat_marchand2 = I.etat_marchand3 = 0;
        // Everybody stands up again, or the guard could be sent to the victim of an earlier row.
        for (const std::string* m : {&marchand1, &marchand2, &marchand3, &boros})
            GoPersoObjetEtat(*m, "pause", false);
        if (*c.mort != '\0')
            GoPersoObjetEtat(*c.qui, c.mort, false);
        // Starting from 17 makes the last row's camera 3 the step's own doing.
        GoCamera(17);
        UnLock();
        // Away from the arrival places, so that both being moved and being left at z 3000 can be
        // told.
        Port::Mets(garde_toit_port, 0.0f, 3000.0f);
        // Enters the chain at the fade's step; with no fade left running, one frame is enough to
        // reach 29.
        I.*c.etat = 28;
        Port::FinDesFondus();
        Frame();
        EXPECT_EQ(I.*c.etat, 29) << c.arrivee;
        if (*c.arrivee != '\0') {
            EXPECT_LT(Distance(garde_toit_port, c.arrivee), 1.0f) << c.arrivee;
        } else {
            EXPECT_FLOAT_EQ(Position(garde_toit_port).first[2], 3000.0f) << "nobody lies dead: he stays";
        }
        EXPECT_EQ(GetNumCamera(), c.camera) << c.arrivee;
        StopPerso(garde_toit_port);
        UnLock();
    }
}

TEST_F(PortCombat, OneChainStepAFrameAndAWaitingChainLetsTheNextOneGo)
{
    GoPersoObjetEtat(marchand1, "pause meurt", false);
    GoPersoObjetEtat(marchand2, "pause meurt", false);
    // Both chains are ready to step at once, but merchant 1's comes first and uses up the frame.
    I.etat_marchand1 = 26;
    I.etat_marchand2 = 26;
    Frame();
    EXPECT_EQ(I.etat_marchand1, 27);
    EXPECT_EQ(I.etat_marchand2, 26) << "one step a frame";
    // Chain 1 waits: the guard is far from the ladder's top.
    Port::Mets(garde_toit_port, 0.0f, 3000.0f);
    // The guard is more than 4200 from the ladder's top, and chain 1 needs him nearer than 300. A
    // chain that merely waits does not use the frame, so chain 2 steps.
    Frame();
    EXPECT_EQ(I.etat_marchand1, 27);
    EXPECT_EQ(I.etat_marchand2, 27);
    StopPerso(garde_toit_port);
}

TEST_F(PortCombat, TheGuardAndMerchants2And3TurnToAHeroNearThem)
{
    struct Cas {
        const std::string& qui;
        bool epee;
        bool dialogue;
        bool tourne;
    };
    // The guard turns to a hero with the sword in hand and not to one without it. Merchants 2 and
    // 3 turn to an unarmed hero, merchant 1 does not turn, and a dialogue on screen holds merchant
    // 2 back.
    const Cas kCas[] = {
        {garde_toit_port, true, false, true}, {garde_toit_port, false, false, false},
        {marchand1, true, false, false},      {marchand2, false, false, true},
        {marchand3, false, false, true},      {marchand2, false, true, false},
    };
    for (const Cas& c : kCas) {
        VidePersoObjetCommande(c.qui);
        GoPersoObjetEtat(c.qui, "pause", false);
        const V3 p = Position(c.qui).first;
        // Beside him, out of his sight line.
        Port::Mets(razadori, p[0] + 150.0f, p[2] + 10.0f);
        // "t_esc1" is far to the west, at x -2000, while the hero stands 150 to the east, so the
        // character starts with his back to him.
        OrientePersoEntite(c.qui, "t_esc1", 0, true);
        EnleveEnMain(razadori);
        if (c.epee)
            MetEnMain(razadori, epee, "");
        if (c.dialogue) {
            ASSERT_TRUE(AfficheDialogue(3, 1, 1, 16, 1, false));
        }
        // He must not face the hero yet, or the check below would pass without any turn.
        ASSERT_FALSE(ISOriente2D(c.qui, razadori, 30.0f)) << c.qui << " " << c.epee << " " << c.dialogue;
        Frame();
        // Either a turn is queued or he already faces the hero within 30 degrees; both count.
        const bool tourne = !Actions(c.qui).empty() || ISOriente2D(c.qui, razadori, 30.0f);
        EXPECT_EQ(tourne, c.tourne) << c.qui << " " << c.epee << " " << c.dialogue;
        // A dialogue left open would keep the next row's character from turning.
        hoist_test::FinDuDialogue();
        VidePersoObjetCommande(c.qui);
    }
}

} // namespace
