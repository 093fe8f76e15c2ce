/*
 * Exercises hanging entities on one another and freeing them again, through Attache, Dettache and
 * SupprimePerso. A link is stored at both ends, as entite_pere on the hung entity and as a name in
 * the carrier's liste_entite_link, and the pivot follows the carrier's frame. The tests therefore
 * check the names, the lists and the world positions, often after moving the carrier by 30 to see
 * whether the rider comes along. Each test loads its own copy of the same small world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_entities.h"
#include "tests/support/scenario_harness.h"

namespace {

using V3 = Vezaziz::CT3DVector<float>;
using Vezaziz::C3DFrame;

constexpr const char* kWorld = R"(
decor PAG
perso p_hex hex PAG 0 0 0
perso p_cheval cheval PAG 200 0 0
objet x_lanterne lanterne PAG 50 0 0
objet x_charrette charrette PAG 400 0 0
)";

// Measured against the world frame, so the value stays comparable when the entity changes carrier.
V3 WorldPos(const C3DFrame* frame) { return frame->Translation(C3DFrame::World()); }
// Compares by distance, since going through parent frames can leave small rounding errors.
bool Near(const V3& a, const V3& b) { return (a - b).Length() < 1e-3f; }

// Without replace the entity stays where it stands, then follows its
// carrier.
TEST(Attache, HangsWhereItStands)
{
    test::Scenario world(kWorld);
    EXPECT_TRUE(Attache("x_lanterne", "p_hex", "lhDmain", false));
    CObjet& lanterne = world.Objet("x_lanterne");
    EXPECT_EQ(lanterne.entite_pere, "p_hex");
    EXPECT_EQ(lanterne.frame_attache, "lhDmain");
    EXPECT_FALSE(lanterne.replace);
    EXPECT_EQ(world.Perso("p_hex").liste_entite_link, std::vector<std::string>{"x_lanterne"});
    EXPECT_TRUE(Near(WorldPos(lanterne.GetPivotPrincipal()), V3(50.0f, 0.0f, 0.0f)));
    world.Perso("p_hex").GetPivotPrincipal()->Translate(C3DFrame::World(), V3(0.0f, 0.0f, 30.0f));
    // Only z has changed, from 0 to 30, so the offset of 50 along x was kept when hanging.
    EXPECT_TRUE(Near(WorldPos(lanterne.GetPivotPrincipal()), V3(50.0f, 0.0f, 30.0f)));
}

TEST(Attache, WithReplaceSnapsOntoTheFrame)
{
    test::Scenario world(kWorld);
    // p_hex stands at the origin, so this offset from its pivot is also the world position
    // expected below. It differs from the lantern's start at x = 50, which makes the snap visible.
    world.Perso("p_hex").GetFrameName("lhDmain")->Translation(*world.Perso("p_hex").GetPivotPrincipal(),
                                                              V3(10.0f, -20.0f, 5.0f));
    EXPECT_TRUE(Attache("x_lanterne", "p_hex", "lhDmain", true));
    EXPECT_TRUE(Near(WorldPos(world.Objet("x_lanterne").GetPivotPrincipal()), V3(10.0f, -20.0f, 5.0f)));
}

// A frame the carrier lacks: the pivot carries, the name is kept.
TEST(Attache, OnAMissingFrameHangsOnThePivot)
{
    test::Scenario world(kWorld);
    EXPECT_TRUE(Attache("x_lanterne", "p_cheval", "selle", false));
    EXPECT_EQ(world.Objet("x_lanterne").frame_attache, "selle");
    world.Perso("p_cheval").GetPivotPrincipal()->Translate(C3DFrame::World(), V3(0.0f, 0.0f, 30.0f));
    EXPECT_TRUE(Near(WorldPos(world.Objet("x_lanterne").GetPivotPrincipal()), V3(50.0f, 0.0f, 30.0f)));
}

TEST(Attache, AgainMovesTheEntityToItsNewCarrier)
{
    test::Scenario world(kWorld);
    Attache("x_lanterne", "p_hex", "", false);
    // Hanging twice on the same carrier must not list the name twice.
    Attache("x_lanterne", "p_hex", "", false);
    EXPECT_EQ(world.Perso("p_hex").liste_entite_link, std::vector<std::string>{"x_lanterne"});
    Attache("p_cheval", "p_hex", "", false);
    // The order is part of the check: p_cheval comes before x_lanterne although it was hung later.
    EXPECT_EQ(world.Perso("p_hex").liste_entite_link, (std::vector<std::string>{"p_cheval", "x_lanterne"}));
    Attache("x_lanterne", "x_charrette", "", false);
    // Moving to the cart also removes the name from the old carrier's list, so an entity has one
    // carrier at a time.
    EXPECT_EQ(world.Perso("p_hex").liste_entite_link, std::vector<std::string>{"p_cheval"});
    EXPECT_EQ(world.Objet("x_charrette").liste_entite_link, std::vector<std::string>{"x_lanterne"});
    EXPECT_EQ(world.Objet("x_lanterne").entite_pere, "x_charrette");
}

// A fixed object hung on a character moves with it; on an object it is
// fixed exactly when the carrier is.
TEST(Attache, FixedFlags)
{
    test::Scenario world(kWorld);
    CObjet& lanterne = world.Objet("x_lanterne");
    lanterne.SetFlagFixe(true);
    Attache("x_lanterne", "p_hex", "", false);
    EXPECT_FALSE(lanterne.IsFlagFixe());
    world.Objet("x_charrette").SetFlagFixe(true);
    Attache("x_lanterne", "x_charrette", "", false);
    EXPECT_TRUE(lanterne.IsFlagFixe());
    // Free again, an object with an automaton script is movable.
    EXPECT_TRUE(Dettache("x_lanterne"));
    // The flag set to true at the start of the test is not brought back by detaching.
    EXPECT_FALSE(lanterne.IsFlagFixe());
}

TEST(Dettache, LeavesTheEntityInTheWorldWhereItIs)
{
    test::Scenario world(kWorld);
    // Detaching an entity that hangs on nothing succeeds as well.
    EXPECT_TRUE(Dettache("x_lanterne"));
    Attache("x_lanterne", "p_hex", "", false);
    world.Perso("p_hex").GetPivotPrincipal()->Translate(C3DFrame::World(), V3(0.0f, 0.0f, 30.0f));
    EXPECT_TRUE(Dettache("x_lanterne"));
    EXPECT_EQ(world.Objet("x_lanterne").entite_pere, "");
    EXPECT_TRUE(world.Perso("p_hex").liste_entite_link.empty());
    // The carrier is now at z = 60 while the lantern must stay at 30, the height it had when it
    // was freed.
    world.Perso("p_hex").GetPivotPrincipal()->Translate(C3DFrame::World(), V3(0.0f, 0.0f, 30.0f));
    EXPECT_TRUE(Near(WorldPos(world.Objet("x_lanterne").GetPivotPrincipal()), V3(50.0f, 0.0f, 30.0f)));
}

// Hanging an entity on itself, directly or through its riders, is refused.
TEST(Attache, RefusesALoop)
{
    test::Scenario world(kWorld);
    EXPECT_FALSE(Attache("p_hex", "p_hex", "", false));
    world.Messages().Expect(
        "Attache(p_hex,p_hex,) : l'entit\xe9 destination pend d\xe9j\xe0 \xe0 l'entit\xe9 a attacher...");
    ASSERT_TRUE(Attache("x_lanterne", "p_hex", "", false));
    ASSERT_TRUE(Attache("p_hex", "p_cheval", "", false));
    // The chain is x_lanterne on p_hex on p_cheval. Hanging p_cheval on x_lanterne would close it
    // into a ring, though the two are not linked directly.
    EXPECT_FALSE(Attache("p_cheval", "x_lanterne", "", false));
    world.Messages().Expect(
        "Attache(p_cheval,x_lanterne,) : l'entit\xe9 destination pend d\xe9j\xe0 \xe0 l'entit\xe9 a attacher...");
    // A refusal leaves both ends as they were.
    EXPECT_EQ(world.Perso("p_cheval").entite_pere, "");
    EXPECT_EQ(world.Objet("x_lanterne").liste_entite_link.size(), 0u);
}

// Deleting a carrier frees what hangs on it, even a name of nothing.
TEST(SupprimePerso, DetachesEverythingThatHangsOnIt)
{
    test::Scenario world(kWorld);
    Attache("x_lanterne", "p_cheval", "", false);
    Attache("p_hex", "p_cheval", "", false);
    // A stale name is added by hand. Deletion must report it and still free the two real riders.
    world.Perso("p_cheval").liste_entite_link.push_back("x_fantome");
    EXPECT_TRUE(SupprimePerso("p_cheval"));
    world.Messages().Expect("Dettache(x_fantome) : l'entit\xe9 a dettacher n'est pas valide...");
    EXPECT_EQ(world.Objet("x_lanterne").entite_pere, "");
    EXPECT_EQ(world.Perso("p_hex").entite_pere, "");
    EXPECT_TRUE(Near(WorldPos(world.Objet("x_lanterne").GetPivotPrincipal()), V3(50.0f, 0.0f, 0.0f)));
}

} // namespace
