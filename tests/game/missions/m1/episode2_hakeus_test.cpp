/*
 * Drives the scene with Hakeus through EntryMission1 and follows it by the stage number in
 * InterfaceMoteur.comportement_hakeus. Three things move the stage on: the action command, the end
 * of a dialogue, and an animation reached by Hakeus or the hero. The fixture supplies a step for
 * these, and animations are set by hand rather than played through. Stages must be met in order,
 * so a test that starts in the middle writes the stage and the dialogue number itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/missions/m1/mission1.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_place.h"
#include "game/state/interface_moteur.h"
#include "tests/game/missions/m1/episode2_world.h"

namespace {

using CIM = CInterfaceMoteur;
using V3 = Vezaziz::CT3DVector<float>;

// The hero faces Hakeus 200 units away; the cup's place and the diamond lie
// between them.
constexpr const char* kMah = R"(
perso p_hex hex MAH 0 0 0 yaw 180
perso p_kop kop MAH 0 0 9000 yaw 180 inactive
perso p_hak hak MAH 0 0 -200
objet x_coh o_coh MAH 3000 0 0
objet x_can o_can MAH 3000 0 100
objet x_dia x_dia MAH 0 0 -80 inactive
objet x_epee x_epe MAH 0 0 0
objet x_poh o_poh MAH 8000 0 -100
objet x_poh2 o_poh2 MON -8000 0 -100
trigger "t_can table" MAH 2950 -100 -1050 3050 0 -950
trigger t_coh_poz-her MAH -50 -100 -150 50 0 -50
trigger t_transport_camera1 MON 1950 -100 -50 2050 0 50
trigger t_transport_camera2 MON -2050 -100 1950 -1950 0 2050
trigger t_petales MON -50 -100 4950 50 0 5050
)";

// Sets the story counters but not the decor, which LeavingTheDecorFreezesTheScene changes by
// itself.
void DansMah()
{
    InterfaceMoteur.mission = 1;
    InterfaceMoteur.episode = 2;
    InterfaceMoteur.sequence = 2;
    InterfaceMoteur.evenement = 0;
}

// Gives the queued command codes in order, so comparing with a whole list also catches extra or
// swapped commands. The character must exist, as the pointer is used unchecked.
std::vector<int> Commandes(const std::string& perso)
{
    std::vector<int> codes;
    for (const SBufAction& action : IsPerso(perso)->liste_action)
        codes.push_back(action.next_event);
    return codes;
}

// The queue stores commands as numbers, so expected names are translated before comparing.
int Code(const char* commande) { return CIM::GetCodeCommande(commande); }

// iWorld is a member with an initializer, so it is built before the constructor body runs and
// DansMah writes its counters after it.
class Hakeus : public ::testing::Test {
protected:
    Hakeus() { DansMah(); }

    test::Scenario& Scenario() { return iWorld.Scenario(); }
    int32_t Etape() const { return InterfaceMoteur.comportement_hakeus; }
    void Pas() { Scenario().Step(EntryMission1); }
    // The command is set for the current frame and then that frame is played; the other order
    // would miss the press.
    void Action()
    {
        Scenario().HoldCommande(CIM::action, Scenario().Frame());
        Pas();
    }
    // Sets the animation directly and plays one frame, so that the scene sees it without waiting
    // for the queue to lead there.
    void Anim(const std::string& perso, const char* anim)
    {
        Scenario().Perso(perso).SetCurrentAnim(anim);
        Pas();
    }

    episode2_test::World iWorld{kMah, "MAH MON TME"};
};

TEST_F(Hakeus, TheSceneRunsFromTheTalkToTheDiamondInHand)
{
    std::vector<int32_t> trace;
    // The stages are compared in one go at the end of the test. Each call must match one entry of
    // that list, so a new call needs a new entry at the same place.
    const auto note = [&] { trace.push_back(Etape()); };
    Action();
    EXPECT_TRUE(IsModeDialogue());
    // The next dialogue number is 2 while the talk runs and 3 once it has ended; the later tests
    // start from 3 to be past the talk.
    EXPECT_EQ(GetNumNextDialogue(1, 2, 2, 1), 2);
    note();
    Pas();
    note();
    episode2_test::FinDuDialogue();
    Pas();
    note();
    EXPECT_EQ(Commandes(hakeus), std::vector<int>{Code("Se lever")});
    EXPECT_EQ(GetNumNextDialogue(1, 2, 2, 1), 3);

    Anim(hakeus, "prepare potion");
    note();
    EXPECT_TRUE(DansTrigger("t_can table", "x_can"));
    Anim(hakeus, "boire potion");
    note();
    EXPECT_EQ(Scenario().Objet("x_coh").entite_pere, hakeus);
    EXPECT_EQ(Scenario().Objet("x_coh").frame_attache, "mainG");
    Anim(hakeus, "reprend canne");
    note();
    EXPECT_TRUE(DansTrigger("t_coh_poz-her", "x_coh"));
    Anim(hakeus, "s'assoire");
    note();
    EXPECT_EQ(Scenario().Objet("x_can").entite_pere, hakeus);
    EXPECT_EQ(Scenario().Objet("x_can").frame_attache, "mainD");

    // The sword goes back in its sheath before the cup is taken.
    AddObjetInventaire(razadori, epee, "");
    MetEnMain(razadori, epee, "");
    Action();
    note();
    EXPECT_EQ(Commandes(razadori), (std::vector<int>{Code("Rentrer epee"), Code("Prendre potion Hakeus")}));
    EXPECT_EQ(IsPerso(razadori)->liste_action.front().calback, "EnleveEnMain");
    EXPECT_EQ(IsPerso(razadori)->liste_action.front().param1, razadori);
    // Does by hand what the queued sheathing would have led to: the queue is emptied and the sword
    // leaves his hand, which must be free for the cup.
    IsPerso(razadori)->liste_action.clear();
    EnleveEnMain(razadori);

    Anim(razadori, "boire potion hakeus");
    note();
    EXPECT_EQ(AObjetMain(razadori), "x_coh");
    EXPECT_EQ(Commandes(razadori), std::vector<int>{Code("Boire potion hakeus fin")});
    Anim(razadori, "prendre diamant hakeus 2");
    note();
    // The same hero animation serves twice. At stage 7 it puts the cup back and leads to 8; at
    // stage 16 it puts the diamond in his hand and leads to 17.
    EXPECT_TRUE(DansTrigger("t_coh_poz-her", "x_coh"));
    EXPECT_FALSE(IsActive("x_dia"));
    // The vision plays and, back from it, the dying words start at once
    // with the diamond.
    Anim(razadori, "pause");
    note();
    EXPECT_TRUE(IsModeDialogue());
    EXPECT_TRUE(IsActive("x_dia"));
    EXPECT_EQ(Scenario().Perso(hakeus).GetCurrentAnim(), "parle en agonisant");
    Pas();
    note();
    episode2_test::FinDuDialogue();
    Pas();
    // The end of the first dying words opens another dialogue in the same frame, so a second
    // FinDuDialogue is needed to reach stage 15.
    note();
    EXPECT_TRUE(IsModeDialogue());
    episode2_test::FinDuDialogue();
    Pas();
    note();
    EXPECT_EQ(Commandes(hakeus), (std::vector<int>{Code("Se lever"), Code("Agoniser")}));

    Action();
    note();
    // Looks at the last command alone, since the test has not emptied the queue after the potion.
    EXPECT_EQ(Commandes(razadori).back(), Code("Prendre diamant Hakeus"));
    Anim(razadori, "prendre diamant hakeus 2");
    note();
    EXPECT_EQ(AObjetMain(razadori), "x_dia");
    // Stage 9 is missing because no other dialogue was running when the vision ended; the scene
    // then goes from 8 to 10 in one frame.
    EXPECT_EQ(trace, (std::vector<int32_t>{0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 10, 11, 15, 16, 17}));
}

// The talk needs Hakeus within 260 units and 30 degrees of the hero's
// facing, and happens once.
TEST(Mission1Episode2Hakeus, TheTalkNeedsHakeusCloseAndInFront)
{
    // The hero is at the origin facing -z. The third place is 250 units away, near enough, but 150
    // to the side over 200 ahead is about 37 degrees, too far off his facing.
    const struct {
        V3 hakeus;
        bool parle;
    } cas[] = {{V3(0, 0, -250), true}, {V3(0, 0, -280), false}, {V3(150, 0, -200), false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.hakeus[0] << " " << c.hakeus[2]);
        episode2_test::World world(kMah, "MAH MON TME");
        DansMah();
        world.Scenario().Perso(hakeus).GetPivotPrincipal()->Translation(Vezaziz::C3DFrame::World(), c.hakeus);
        world.Scenario().HoldCommande(CIM::action, world.Scenario().Frame());
        world.Scenario().Step(EntryMission1);
        EXPECT_EQ(IsModeDialogue(), c.parle);
        if (!c.parle)
            continue;
        // One frame is played between the end of the talk and the second press, so that the end is
        // taken in first.
        episode2_test::FinDuDialogue();
        world.Scenario().Step(EntryMission1);
        world.Scenario().HoldCommande(CIM::action, world.Scenario().Frame());
        world.Scenario().Step(EntryMission1);
        EXPECT_FALSE(IsModeDialogue()) << "once a game";
    }
}

// The cup waits for Hakeus to sit again, the diamond for the agony.
TEST_F(Hakeus, TheCupAndTheDiamondWaitTheirTurn)
{
    // With the talk already past and both objects in place, the stage is the one thing left to
    // hold the hero back.
    SetNumDialogue(1, 2, 2, 1, 3);
    Place("t_coh_poz-her", "x_coh");
    Active("x_dia");
    // The cup is taken at stage 5 and the diamond at 15, so 4 and 14 are one too early and 6 one
    // too late for the cup.
    for (const int32_t etape : {1, 4, 6, 14}) {
        SCOPED_TRACE(etape);
        InterfaceMoteur.comportement_hakeus = etape;
        Action();
        EXPECT_EQ(Etape(), etape);
        EXPECT_TRUE(Commandes(razadori).empty());
    }
}

// Back from the vision while another dialogue still runs: the dying words
// wait for its end.
TEST_F(Hakeus, TheDyingWordsWaitForARunningDialogue)
{
    SetNumDialogue(1, 2, 2, 1, 3);
    InterfaceMoteur.comportement_hakeus = 8;
    // Another dialogue is opened first, so the return from the vision at stage 8 finds the
    // dialogue mode taken and stops at 9.
    ASSERT_TRUE(AfficheDialogue(1, 1, 7, 3, 1, false));
    Anim(razadori, "pause");
    EXPECT_EQ(Etape(), 9);
    EXPECT_FALSE(IsActive("x_dia"));
    episode2_test::FinDuDialogue();
    Pas();
    EXPECT_EQ(Etape(), 10);
    EXPECT_TRUE(IsActive("x_dia"));
}

// Elsewhere the scene stands still, even if the animation comes and goes.
TEST_F(Hakeus, LeavingTheDecorFreezesTheScene)
{
    InterfaceMoteur.comportement_hakeus = 1;
    InterfaceMoteur.decors = "MON";
    Anim(hakeus, "prepare potion");
    EXPECT_EQ(Etape(), 1);
    // The animation that would have led to stage 2 is gone before the decor comes back, so the
    // scene must not catch up on it.
    Anim(hakeus, "pause");
    InterfaceMoteur.decors = "MAH";
    Pas();
    EXPECT_EQ(Etape(), 1);
}

} // namespace
