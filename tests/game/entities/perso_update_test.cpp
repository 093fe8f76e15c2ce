/*
 * Steps a small world frame by frame and checks how a character's queued actions drive its
 * automaton. SendPersoObjetCommande puts an action in the queue, Run calls Bouge on p_hex for a
 * number of frames, and the tests then look at the queue, the current state, the position and the
 * flag that a finished action toggles. Some tests first alter the states of the type, through
 * Type(), to get animations with known results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/state/interface_moteur.h"
#include "tests/game/entities/motion_support.h"
#include "tests/support/scenario_harness.h"

using namespace Vezaziz;
using motiontest::Code;
using motiontest::V3;

namespace {

// Both characters share the type hex. They stand far apart, and p_bob serves as the target of a
// callback.
constexpr const char* kWorld = R"(
decor PAG
perso p_hex hex PAG 0 0 0
perso p_bob hex PAG 500 0 -500
)";

// The character's steps without collisions, so that nothing but the
// automaton moves it.
class PersoUpdate : public ::testing::Test {
protected:
    PersoUpdate() : hex(world.Perso("p_hex"))
    {
        hex.SetCollision(0);
        world.Perso("p_bob").SetCollision(0);
    }

    // Frames of hex's step with the code; the flag's toggles counted.
    void Run(int frames, int code = 0)
    {
        // The flag is looked at after every frame because its value alone hides pairs of toggles:
        // two of them bring it back to where it began.
        world.Step(
            [&](CInterfaceMoteur*) {
                hex.Bouge(code);
                flag.Look();
            },
            frames);
    }

    // Valid only while p_hex is bound, since it dereferences the type pointer.
    CType& Type() { return *hex.GetType(); }

    // Must stay declared before hex, which the constructor binds to a character of this world.
    test::Scenario world{kWorld};
    CPerso& hex;
    motiontest::Flag flag;
};

TEST_F(PersoUpdate, RepeatedActionRunsItsCallbackAndTogglesItsFlagEachTime)
{
    // The callback queues "Action" on bob: the second run adds to it.
    ASSERT_TRUE(SendPersoObjetCommande("p_hex", "Marcher", 2, false, "SendPersoObjetCommande", "p_bob", "Action", "",
                                       "", "", &flag.value));
    Run(60);
    EXPECT_EQ(flag.toggles, 2);
    // Two runs take the flag from false to true and back to false.
    EXPECT_FALSE(flag.value);
    EXPECT_TRUE(hex.liste_action.empty());
    const std::vector<SBufAction>& bob = world.Perso("p_bob").liste_action;
    // Run calls Bouge on p_hex alone, so p_bob does not work off what the callbacks gave him. Both
    // requests are in one entry with a count of 2.
    ASSERT_EQ(bob.size(), 1u);
    EXPECT_EQ(bob.front().next_event, Code("Action"));
    EXPECT_EQ(bob.front().nb_event, 2);
    EXPECT_EQ(hex.GetCurrentAnim(), "pause");
}

// The action in progress carries the count its queue entry has left.
TEST_F(PersoUpdate, TheActionInProgressCarriesTheRepetitionsLeft)
{
    ASSERT_TRUE(SendPersoObjetCommande("p_hex", "Marcher", 3, false, "", "", "", "", "", "", &flag.value));
    // One frame at a time, to stop right after the first run ends; the limit keeps a broken
    // automaton from looping forever.
    for (int frame = 0; frame < 120 && flag.toggles == 0; ++frame)
        Run(1);
    ASSERT_EQ(flag.toggles, 1);
    ASSERT_EQ(hex.liste_action.size(), 1u);
    // Three repetitions less the finished one leave 2, in the queue entry and in the action in
    // progress alike.
    EXPECT_EQ(hex.liste_action.front().nb_event, 2);
    EXPECT_EQ(hex.current_action.nb_event, 2);
    for (int frame = 0; frame < 240 && !hex.liste_action.empty(); ++frame)
        Run(1);
    EXPECT_EQ(flag.toggles, 3);
    EXPECT_EQ(hex.current_action.nb_event, 0);
}

TEST_F(PersoUpdate, RefusedActionWaitsWhileTheStateCanMoveOnAndIsDroppedWhenItCannot)
{
    // "Reculer" only leaves "pause"; "Marcher" moves on to "pause" by its
    // default edge, so the second action waits there.
    SendPersoObjetCommande("p_hex", "Marcher", 1, false);
    SendPersoObjetCommande("p_hex", "Reculer", 1, false, "", "", "", "", "", "", &flag.value);
    Run(60);
    // The refused action was kept until "pause" was reached and then ran to its end, toggling its
    // flag once.
    EXPECT_EQ(flag.toggles, 1);
    EXPECT_TRUE(hex.liste_action.empty());
    EXPECT_FALSE(world.Messages().HasLine(" le perso p_hex ne peut effectuer la commande mémorisée donc cette "
                                          "commande est retirée de la liste"));

    // A command no state has: "pause" loops on itself by its default edge.
    SendPersoObjetCommande("p_hex", "Sauter", 1, false, "", "", "", "", "", "", &flag.value);
    Run(10);
    EXPECT_TRUE(hex.liste_action.empty());
    // Still 1 from before: a dropped action does not toggle its flag.
    EXPECT_EQ(flag.toggles, 1);
    EXPECT_TRUE(world.Messages().HasLine(" le perso p_hex ne peut effectuer la commande mémorisée donc cette "
                                         "commande est retirée de la liste"));
}

// A count of 0 means no limit. The entry stays in the queue however often it has run.
TEST_F(PersoUpdate, ActionOfNoRepetitionCountRepeatsUntilTheQueueIsEmptied)
{
    SendPersoObjetCommande("p_hex", "Marcher", 0, false, "", "", "", "", "", "", &flag.value);
    Run(120);
    EXPECT_GT(flag.toggles, 10);
    ASSERT_EQ(hex.liste_action.size(), 1u);
    VidePersoObjetCommande("p_hex");
    const int before = flag.toggles;
    Run(30);
    // A run already in progress may still finish after the queue is emptied, which allows for one
    // more toggle.
    EXPECT_LE(flag.toggles, before + 1);
    EXPECT_EQ(hex.GetCurrentAnim(), "pause");
}

TEST_F(PersoUpdate, SpeedVariationScalesTheFrameRate)
{
    // The variation is a percentage added to 30 animation frames a second: 50 gives 45, and -50
    // gives 15.
    for (const auto& [variation, expected] : {std::pair{50, 45.0}, std::pair{-50, 15.0}, std::pair{0, 30.0}}) {
        motiontest::State(Type(), "pause", 1000).data.speedVariation = static_cast<std::int16_t>(variation);
        hex.ResetTime();
        Run(1);  // a fresh clock does not advance the animation
        EXPECT_EQ(hex.GetLastFrame(), 0.0);
        Run(6);
        // Six steps at 60 a second last a tenth of a second, so the clock reaches 4.5, 1.5 and 3
        // animation frames.
        EXPECT_NEAR(hex.GetLastFrame(), expected * 6.0 / 60.0, 1e-6) << variation;
    }
}

TEST_F(PersoUpdate, BreakableStateChangesInTheSameFrame)
{
    motiontest::State(Type(), "pause", 1000).data.breakable = true;
    Run(3);
    EXPECT_EQ(hex.GetCurrentAnim(), "pause");
    // The code goes straight to Bouge, without the queue, and one frame must be enough for the
    // change.
    Run(1, Code("Marcher"));
    EXPECT_EQ(hex.GetCurrentAnim(), "Marcher");
}

TEST_F(PersoUpdate, ActionSlidesToItsTargetDuringItsAnimation)
{
    motiontest::Still(Type(), "Marcher", 30);
    motiontest::Still(Type(), "pause");
    SendPersoObjetCommande("p_hex", "Marcher", 1, false, "", "", "", "", "", "", nullptr, "", CQuaternion(0, 0, 0, 0),
                           "", V3(90.0f, 0.0f, 0.0f));
    // Long enough for the queued action to have become the current state, which the next line
    // makes sure of.
    Run(8);
    ASSERT_EQ(hex.GetCurrentAnim(), "Marcher");
    Run(30);
    // The wide bounds only show that the character is under way, neither still at 0 nor already at
    // 90.
    const V3 halfway = hex.GetPivotRepere()->Translation(C3DFrame::World());
    EXPECT_GT(halfway[0], 20.0f);
    EXPECT_LT(halfway[0], 80.0f);
    Run(40);
    // Now the principal pivot is read: the move must have ended up in the character's own
    // position, not just in the reference frame.
    const V3 end = hex.GetPivotPrincipal()->Translation(C3DFrame::World());
    EXPECT_NEAR(end[0], 90.0f, 1e-3f);
    EXPECT_NEAR(end[2], 0.0f, 1e-3f);
    EXPECT_EQ(hex.GetCurrentAnim(), "pause");
}

TEST_F(PersoUpdate, ActionTurnsProgressivelyToTheGivenOrientation)
{
    motiontest::Still(Type(), "Tourner à gauche", 30);
    motiontest::Still(Type(), "pause");
    const CQuaternion target = Unit(CQuaternion(V3(0.0f, -1.0f, 0.0f), 1.5f));
    SendPersoObjetCommande("p_hex", "Tourner à gauche", 1, false, "", "", "", "", "", "", nullptr,
                           "Orientation_definit", target);
    Run(25);
    ASSERT_EQ(hex.GetCurrentAnim(), "Tourner à gauche");
    const CQuaternion during = hex.GetPivotRepere()->Rotation(C3DFrame::World());
    // A quaternion and its negative are the same rotation, so the absolute value is compared. Near
    // 1 means aligned; below 0.999 the turn is still going on.
    EXPECT_GT(std::fabs(DotProduct(during, target)), 0.0f);
    EXPECT_LT(std::fabs(DotProduct(during, target)), 0.999f);
    Run(60);
    const CQuaternion end = hex.GetPivotRepere()->Rotation(C3DFrame::World());
    EXPECT_NEAR(std::fabs(DotProduct(end, target)), 1.0f, 1e-4f);
}

TEST_F(PersoUpdate, WithoutFallStatesAFallingCharacterSinks)
{
    hex.SetCollision(15);
    Run(2);  // the first collision step finds no ground
    const float before = hex.GetPivotPrincipal()->Translation(C3DFrame::World())[1];
    Run(4);
    const float after = hex.GetPivotPrincipal()->Translation(C3DFrame::World())[1];
    // Sinking increases y in this world: four frames add 60, which is 15 a frame.
    EXPECT_FLOAT_EQ(after - before, 60.0f);
}

// The state's animation holds the hand at x; the reference plate stays.
void HandAt(CType& type, const std::string& state, float x)
{
    motiontest::Still(type, state, 10);
    CAnimation hand;
    hand.Name("lhDmain");
    hand.Length(11);
    // Two keys with the same value, at the first and last frame, hold the hand still throughout.
    for (const float t : {1.0f, 11.0f})
        hand.TranslationDatabase().emplace_back(t, CTranslationKey{V3(x, 0.0f, 0.0f)});
    // The set stores a pointer, so it has to point at the entry in the type's database; the local
    // hand is gone when this function returns.
    const CAnimation* played = &type.GetmapAnimDatabase()[state].Insert("lhDmain", hand).first->second;
    CAnimationPointerSet& set = type.GetmapAnimSet()[state];
    // The animation set runs parallel to the type's elements: slot i is what the i-th element
    // plays.
    int i = 0;
    for (auto e = type.GetElementSet().Begin(); e != type.GetElementSet().End(); ++e, ++i)
        if (e->Name() == "lhDmain")
            set[static_cast<std::size_t>(i)] = played;
}

// A change of state takes the new state's pose at once: the old pose is
// not blended in.
TEST_F(PersoUpdate, ANewStateTakesItsPoseAtOnce)
{
    HandAt(Type(), "Marcher", 10.0f);
    HandAt(Type(), "pause", 0.0f);
    SendPersoObjetCommande("p_hex", "Marcher", 1, false);
    // Measured from the principal pivot, so that the character's own movement does not count.
    const auto handX = [&] { return hex.GetFrameName("lhDmain")->Translation(*hex.GetPivotPrincipal())[0]; };
    int frames = 0;
    // Leaves the loop on the first frame of the new state, where a blended pose would still lie
    // between 0 and 10. The counter runs on into the second loop, which ends at 120 in total.
    while (frames++ < 60 && hex.GetCurrentAnim() != "Marcher")
        Run(1);
    EXPECT_NEAR(handX(), 10.0f, 1e-3f);
    while (frames++ < 120 && hex.GetCurrentAnim() == "Marcher")
        Run(1);
    ASSERT_EQ(hex.GetCurrentAnim(), "pause");
    EXPECT_NEAR(handX(), 0.0f, 1e-3f);
}

TEST_F(PersoUpdate, PausedCharacterDoesNotAnimate)
{
    Run(3);
    hex.pause = true;
    const double t = hex.GetLastFrame();
    SendPersoObjetCommande("p_hex", "Marcher", 1, false, "", "", "", "", "", "", &flag.value);
    Run(30);
    // Bouge was still called during the pause, yet the clock stood still and the action stayed in
    // the queue, not started.
    EXPECT_EQ(hex.GetLastFrame(), t);
    EXPECT_EQ(flag.toggles, 0);
    EXPECT_EQ(hex.liste_action.size(), 1u);
}

} // namespace
