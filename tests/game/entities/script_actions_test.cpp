/*
 * Exercises the script functions that queue, clear and query actions on characters and objects,
 * and those that switch their animation state. Each test builds its own Scenario from kWorld,
 * calls the functions by entity name, then reads the results straight from the entity:
 * liste_action for what waits, current_action for what is being played. The tests that need an
 * action in progress copy the head of the queue into current_action by hand. Return values and
 * message texts are checked beside the state, since a call can return false and still have changed
 * the queue.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "engine/core/frame.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/state/interface_moteur.h"
#include "tests/support/scenario_harness.h"

namespace {

using V3 = Vezaziz::CT3DVector<float>;
using Vezaziz::CQuaternion;

// The box of t_porte runs from 250 to 350 in x and is symmetrical in y and z, so its centre is
// (300, 0, 0). x_rangee is declared absent and has a null type, which makes it the unbound entity
// of the state tests.
constexpr const char* kWorld = R"(
decor PAG
trigger t_porte PAG 250 -50 -50 350 50 50
perso p_hex hex PAG 0 0 0
perso p_garde garde PAG 100 0 0
objet x_coffre coffre PAG 100 0 -200
objet x_rangee coffre PAG 0 0 0 absent
)";

const V3 kAucune(FLT_MAX, FLT_MAX, FLT_MAX);

TEST(SendPersoObjetCommande, FillsTheQueuedAction)
{
    test::Scenario world(kWorld);
    bool fait = false;
    const CQuaternion fin(0.0f, 1.0f, 0.0f, 0.0f);
    EXPECT_TRUE(SendPersoObjetCommande("p_hex", "Marcher", 3, false, "MetEnMain", "p_hex", "x_coffre", "3", "4", "5",
                                       &fait, "p_garde", fin));
    const auto& liste = world.Perso("p_hex").liste_action;
    // ASSERT rather than EXPECT: with an empty queue the test must stop here, before liste[0] is
    // read.
    ASSERT_EQ(liste.size(), 1u);
    const SBufAction& a = liste[0];
    EXPECT_EQ(a.next_event, CInterfaceMoteur::GetCodeCommande("Marcher"));
    EXPECT_EQ(a.nb_event, 3);
    EXPECT_EQ(a.calback, "MetEnMain");
    // Joined in order, the five parameters show at once that none was lost or swapped: "p_hex" +
    // "x_coffre" + "3" + "4" + "5".
    EXPECT_EQ(a.param1 + a.param2 + a.param3 + a.param4 + a.param5, "p_hexx_coffre345");
    // The action keeps the caller's address and not a copy of the flag, so the bool has to outlive
    // the queued action.
    EXPECT_EQ(a.bascule, &fait);
    EXPECT_EQ(a.orient, "p_garde");
    EXPECT_TRUE(a.orientation_final == fin);
    // An orientation, whether by entity or by quaternion, does not count as a slide; only a target
    // entity or position sets deplacement.
    EXPECT_FALSE(a.deplacement);
    EXPECT_TRUE(world.Messages().HasLine("p_hex memorise action (liste vide) : Marcher avec calback: MetEnMain"));
}

TEST(SendPersoObjetCommande, TurningToItselfIsNoTurn)
{
    test::Scenario world(kWorld);
    SendPersoObjetCommande("p_hex", "Marcher", 1, false, "", "", "", "", "", "", nullptr, "p_hex");
    // The entity's own name is dropped and stored as an empty orient.
    EXPECT_EQ(world.Perso("p_hex").liste_action.at(0).orient, "");
}

TEST(SendPersoObjetCommande, SlidesToAnEntityOrAPoint)
{
    test::Scenario world(kWorld);
    // The three sends use different commands, so each is appended instead of being taken for a
    // repeat of the last.
    SendPersoObjetCommande("p_hex", "Marcher", 1, false, "", "", "", "", "", "", nullptr, "", CQuaternion(0, 0, 0, 0),
                           "t_porte");
    // Only one component given is a target all the same.
    SendPersoObjetCommande("p_hex", "Courir", 1, false, "", "", "", "", "", "", nullptr, "", CQuaternion(0, 0, 0, 0),
                           "", V3(5.0f, FLT_MAX, FLT_MAX));
    SendPersoObjetCommande("p_hex", "Reculer", 1, false, "", "", "", "", "", "", nullptr, "", CQuaternion(0, 0, 0, 0),
                           "x_coffre");
    const auto& liste = world.Perso("p_hex").liste_action;
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_TRUE(liste[0].deplacement);
    // A trigger gives the centre of its box: (250 + 350) / 2 = 300 in x, 0 in y and z.
    EXPECT_TRUE(liste[0].pos_final == V3(300.0f, 0.0f, 0.0f));
    EXPECT_TRUE(liste[1].deplacement);
    // Components that were not given stay at FLT_MAX in pos_final, so code reading it must test
    // each one before using it.
    EXPECT_TRUE(liste[1].pos_final == V3(5.0f, FLT_MAX, FLT_MAX));
    EXPECT_TRUE(liste[2].deplacement);
    EXPECT_TRUE(liste[2].pos_final == V3(100.0f, 0.0f, -200.0f));
}

// Repetitions, final orientation and slide target do not make an action
// different from the last one queued.
TEST(SendPersoObjetCommande, AnEqualActionAddsToTheLastOrNothing)
{
    test::Scenario world(kWorld);
    // A reference to the live queue, so the later sends show through it.
    const auto& liste = world.Perso("p_garde").liste_action;
    SendPersoObjetCommande("p_garde", "Marcher", 2, false, "Active", "x_coffre");
    SendPersoObjetCommande("p_garde", "Marcher", 5, false, "Active", "x_coffre", "", "", "", "", nullptr, "",
                           CQuaternion(1, 0, 0, 0), "", V3(1.0f, 2.0f, 3.0f));
    ASSERT_EQ(liste.size(), 1u);
    // With the fourth argument false the repeat is dropped whole: the count stays 2 and the 5 is
    // lost.
    EXPECT_EQ(liste[0].nb_event, 2);
    SendPersoObjetCommande("p_garde", "Marcher", 5, true, "Active", "x_coffre");
    ASSERT_EQ(liste.size(), 1u);
    // With it true the repetitions add up on the queued action: 2 + 5 = 7.
    EXPECT_EQ(liste[0].nb_event, 7);
    EXPECT_TRUE(world.Messages().HasLine("p_garde memorise action (cumul): Marcher avec calback: Active"));
    // Another parameter is another action.
    SendPersoObjetCommande("p_garde", "Marcher", 1, true, "Active", "x_cle");
    // x_cle is not in this world, yet the action is queued: the parameter is not required to name
    // an existing entity.
    EXPECT_EQ(liste.size(), 2u);
    EXPECT_TRUE(world.Messages().HasLine("p_garde memorise action  : Marcher avec calback: Active"));
}

TEST(VidePersoObjetCommande, EmptiesTheQueueAndTheActionInProgress)
{
    test::Scenario world(kWorld);
    CPerso& hex = world.Perso("p_hex");
    bool fait = false;
    SendPersoObjetCommande("p_hex", "Marcher", 1, false, "Active", "x_coffre", "", "", "", "", &fait, "p_garde");
    hex.current_action = hex.liste_action[0];
    // Set by hand because the send had no slide target; otherwise the last check would pass
    // without any reset.
    hex.current_action.deplacement = true;
    EXPECT_TRUE(VidePersoObjetCommande("p_hex"));
    EXPECT_TRUE(hex.liste_action.empty());
    const SBufAction& c = hex.current_action;
    EXPECT_EQ(c.next_event, 0);
    EXPECT_EQ(c.nb_event, 0);
    EXPECT_EQ(c.calback + c.param1 + c.orient, "");
    EXPECT_EQ(c.bascule, nullptr);
    EXPECT_FALSE(c.deplacement);
}

TEST(VidePersoObjetCommande, OfOneCommandKeepsTheActionBeingPlayed)
{
    test::Scenario world(kWorld);
    CPerso& hex = world.Perso("p_hex");
    // Equal commands are kept apart by another one, and only the last queued action is compared,
    // so all five stay separate.
    for (const char* commande : {"Marcher", "Courir", "Marcher", "Reculer", "Marcher"})
        SendPersoObjetCommande("p_hex", commande, 1, false);
    // Nothing in progress: every "Marcher" goes.
    EXPECT_TRUE(VidePersoObjetCommande("p_hex", "Marcher"));
    ASSERT_EQ(hex.liste_action.size(), 2u);
    EXPECT_EQ(hex.liste_action[0].next_event, CInterfaceMoteur::GetCodeCommande("Courir"));

    // Clears both the queue and the action in progress, so the second half starts afresh.
    VidePersoObjetCommande("p_hex");
    for (const char* commande : {"Marcher", "Courir", "Marcher"})
        SendPersoObjetCommande("p_hex", commande, 1, false);
    // Marks the head as being played. The "Marcher" at index 0 must then survive, while the one at
    // index 2 goes, leaving "Marcher", "Courir".
    hex.current_action = hex.liste_action[0];
    EXPECT_TRUE(VidePersoObjetCommande("p_hex", "Marcher"));
    ASSERT_EQ(hex.liste_action.size(), 2u);
    EXPECT_EQ(hex.liste_action[0].next_event, CInterfaceMoteur::GetCodeCommande("Marcher"));
    EXPECT_EQ(hex.liste_action[1].next_event, CInterfaceMoteur::GetCodeCommande("Courir"));
    VidePersoObjetCommande("p_nul", "Marcher");
    EXPECT_TRUE(world.Messages().HasLine("VidePersoObjetCommande( p_nul, Marcher) : l'entit\xe9 n'est pas valide..."));
}

TEST(PossedePersoObjetCommande, LooksThroughTheQueue)
{
    test::Scenario world(kWorld);
    // Without a command name the question is whether anything is queued at all.
    EXPECT_FALSE(PossedePersoObjetCommande("p_hex"));
    SendPersoObjetCommande("p_hex", "Marcher", 1, false);
    EXPECT_TRUE(PossedePersoObjetCommande("p_hex"));
    EXPECT_TRUE(PossedePersoObjetCommande("p_hex", "Marcher"));
    EXPECT_FALSE(PossedePersoObjetCommande("p_hex", "Courir"));
    // A queue of one has no next command.
    EXPECT_FALSE(IsPersoObjetNextCommande("p_hex", "Marcher"));
    SendPersoObjetCommande("p_hex", "Courir", 1, false);
    // The next command is the second in the queue, index 1; the head does not count.
    EXPECT_TRUE(IsPersoObjetNextCommande("p_hex", "Courir"));
    EXPECT_FALSE(IsPersoObjetNextCommande("p_hex", "Marcher"));
}

TEST(GoPersoObjetEtat, AnUnboundEntityTakesTheNameOnly)
{
    test::Scenario world(kWorld);
    CObjet& rangee = world.Objet("x_rangee");
    ASSERT_EQ(rangee.GetType(), nullptr);
    // Turned off first so that the check below proves the call turns it on again.
    rangee.SetIa(false);
    EXPECT_TRUE(GoPersoObjetEtat("x_rangee", "ouvert", true));
    EXPECT_EQ(rangee.GetCurrentAnim(), "ouvert");
    // Asking to play gives -1, for a bound entity as for an unbound one.
    EXPECT_EQ(rangee.GetLastFrame(), -1.0);
    EXPECT_TRUE(rangee.IsIa());
    // Without playing, the update step is told to show the last frame.
    EXPECT_TRUE(GoPersoObjetEtat("x_rangee", "ferme", false));
    EXPECT_EQ(rangee.GetLastFrame(), -2.0);
}

TEST(GoPersoObjetEtat, ABoundEntityGoesToTheState)
{
    test::Scenario world(kWorld);
    CObjet& coffre = world.Objet("x_coffre");
    ASSERT_NE(coffre.GetType(), nullptr);
    EXPECT_TRUE(GoPersoObjetEtat("x_coffre", "Marcher", true));
    EXPECT_EQ(coffre.GetCurrentAnim(), "Marcher");
    EXPECT_EQ(coffre.GetCurrentState()->first, "Marcher");
    EXPECT_EQ(coffre.GetLastFrame(), -1.0);
    // Without playing: past the state's last frame.
    EXPECT_TRUE(GoPersoObjetEtat("x_coffre", "pause", false));
    EXPECT_EQ(coffre.GetLastFrame(), 2.0);
    EXPECT_FALSE(GoPersoObjetEtat("x_coffre", "envol", true));
    world.Messages().Expect("GoPersoObjetEtat( x_coffre , envol ) : l'objet ne possede pas l'etat envol ...");
    // A refused state leaves the previous one in place.
    EXPECT_EQ(coffre.GetCurrentAnim(), "pause");

    EXPECT_TRUE(GoPersoObjetEtat("p_garde", "Courir", false));
    EXPECT_EQ(world.Perso("p_garde").GetCurrentState()->first, "Courir");
    EXPECT_FALSE(GoPersoObjetEtat("p_garde", "envol", true));
    world.Messages().Expect("GoPersoObjetEtat( p_garde , envol ) : le perso ne possede pas l'etat envol ...");
}

TEST(IsEntitePossedeEtat, AsksTheAutomaton)
{
    test::Scenario world(kWorld);
    EXPECT_TRUE(IsEntitePossedeEtat("x_coffre", "pause"));
    EXPECT_FALSE(IsEntitePossedeEtat("x_coffre", "envol"));
    EXPECT_TRUE(IsEntitePossedeEtat("p_hex", "Marcher"));
    // Unbound: a console line.
    EXPECT_FALSE(IsEntitePossedeEtat("x_rangee", "pause"));
    // The literal is cut after \xe9 because a hex escape takes every hex digit that follows, and
    // the next letter, e, is one.
    EXPECT_TRUE(world.Messages().HasLine("IsEntitePossedeEtat( x_rangee , pause ) : l'entit\xe9 n'est pas charg\xe9"
                                         "e..."));
}

// An object whose type has no automaton script keeps the action but says
// it will not play it.
TEST(SendPersoObjetCommande, ToAnObjectWithoutScript)
{
    test::Scenario world(kWorld);
    CObjet& coffre = world.Objet("x_coffre");
    EXPECT_TRUE(SendPersoObjetCommande("x_coffre", "Marcher", 1, false));
    coffre.GetType()->SetScript(false);
    EXPECT_FALSE(SendPersoObjetCommande("x_coffre", "Courir", 2, false));
    world.Messages().Expect("SendPersoObjetCommande( x_coffre , Courir , 2 ) : l'objet n'a pas de script ...");
    // False here does not mean that nothing was queued: the second action is in the list all the
    // same.
    EXPECT_EQ(coffre.liste_action.size(), 2u);
    EXPECT_FALSE(IsEntitePossedeEtat("x_coffre", "pause"));
    world.Messages().Expect("IsEntitePossedeEtat( x_coffre , pause ) : l'entit\xe9 n'a pas de script ...");
    EXPECT_FALSE(GoPersoObjetEtat("x_coffre", "pause", true));
    world.Messages().Expect("GoPersoObjetEtat( x_coffre , pause ) : l'objet n'a pas de script ...");
    // The flag belongs to the type, not to this one object, so it is put back. A failed EXPECT
    // does not leave the test, so this line is still reached.
    coffre.GetType()->SetScript(true);
}

} // namespace
