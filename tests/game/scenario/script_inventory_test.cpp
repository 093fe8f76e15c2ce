/*
 * Follows objects as they move between the ground, a character's bag and its hand. The same fact
 * is kept on both sides: the character has its inventory and held object, the object has its
 * carrier and its in-bag, in-hand and active states, and the tests check that the two sides agree
 * after each change. A held object is also in the bag, so MetEnMain adds before it holds, and
 * removal has to clear the hand too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/archives.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/scenario/script_inventory.h"
#include "game/state/interface_moteur.h"
#include "tests/support/scenario_harness.h"

namespace {

// PAG is the only loaded decor, so p_loin in FOR is an absent character. The objects stand away
// from the characters, which makes a change of place visible.
constexpr const char* kWorld = R"(
decor PAG
perso p_hex hex PAG 0 0 0
perso p_garde garde PAG 200 0 0
perso p_loin garde FOR 0 0 0
objet x_cle cle PAG 0 0 -100
objet x_bourse bourse PAG 0 0 -100
objet x_torche torche PAG 0 0 -100
)";

// Gives the names in bag order, so index 0 is the object added last.
std::vector<std::string> Sac(CPerso& perso)
{
    std::vector<std::string> noms;
    for (CObjet* objet : perso.GetInventaire())
        noms.emplace_back(objet->GetName());
    return noms;
}

TEST(AddObjetInventaire, TheNewestFirstInactiveInTheCarriersDecor)
{
    test::Scenario world(kWorld);
    EXPECT_TRUE(AddObjetInventaire("p_garde", "x_cle", ""));
    EXPECT_TRUE(AddObjetInventaire("p_garde", "x_bourse", ""));
    EXPECT_EQ(Sac(world.Perso("p_garde")), (std::vector<std::string>{"x_bourse", "x_cle"}));
    CObjet& cle = world.Objet("x_cle");
    EXPECT_TRUE(cle.IsDans_inventaire());
    // GetPorteur returns a pointer to the carrier pointer, hence the star; with no carrier the
    // inner pointer is null.
    EXPECT_EQ(*cle.GetPorteur(), &world.Perso("p_garde"));
    EXPECT_FALSE(cle.IsActif());
    EXPECT_TRUE(cle.IsPresent());
    EXPECT_TRUE(PossedeObjet("p_garde", "x_cle"));
    // The same address is expected, so the caller gets the character's own inventory and not a
    // copy.
    EXPECT_EQ(GetInventairePerso("p_garde"), &world.Perso("p_garde").GetInventaire());
    // An absent carrier makes its objects absent.
    EXPECT_TRUE(AddObjetInventaire("p_loin", "x_torche", ""));
    EXPECT_FALSE(world.Objet("x_torche").IsPresent());
    EXPECT_EQ(world.Objet("x_torche").GetNameDecor(), "FOR");
}

TEST(AddObjetInventaire, TakesTheObjectFromItsFormerCarrier)
{
    test::Scenario world(kWorld);
    // x_cle starts in the hand, not just in the bag, so that taking it over must empty the former
    // carrier's hand as well.
    MetEnMain("p_garde", "x_cle", "");
    AddObjetInventaire("p_garde", "x_bourse", "");
    EXPECT_TRUE(AddObjetInventaire("p_hex", "x_cle", ""));
    EXPECT_EQ(Sac(world.Perso("p_garde")), std::vector<std::string>{"x_bourse"});
    EXPECT_EQ(world.Perso("p_garde").GetObjEnMain(), nullptr);
    EXPECT_EQ(Sac(world.Perso("p_hex")), std::vector<std::string>{"x_cle"});
    EXPECT_FALSE(world.Objet("x_cle").IsDans_main());
    // Owned already: nothing changes.
    EXPECT_TRUE(AddObjetInventaire("p_hex", "x_cle", ""));
    EXPECT_EQ(Sac(world.Perso("p_hex")), std::vector<std::string>{"x_cle"});
}

TEST(RemoveObjetInventaire, EmptiesTheHandFirst)
{
    test::Scenario world(kWorld);
    MetEnMain("p_garde", "x_cle", "");
    AddObjetInventaire("p_garde", "x_bourse", "");
    // Not in that inventory: nothing happens.
    EXPECT_TRUE(RemoveObjetInventaire("p_hex", "x_cle"));
    EXPECT_TRUE(world.Objet("x_cle").IsDans_inventaire());
    EXPECT_TRUE(RemoveObjetInventaire("p_garde", "x_cle"));
    EXPECT_EQ(Sac(world.Perso("p_garde")), std::vector<std::string>{"x_bourse"});
    EXPECT_EQ(world.Perso("p_garde").GetObjEnMain(), nullptr);
    CObjet& cle = world.Objet("x_cle");
    EXPECT_FALSE(cle.IsDans_inventaire());
    EXPECT_FALSE(cle.IsDans_main());
    EXPECT_EQ(*cle.GetPorteur(), nullptr);
}

TEST(MetEnMain, AddsThenHoldsAndPutsTheFormerBack)
{
    test::Scenario world(kWorld);
    EXPECT_TRUE(MetEnMain("p_garde", "x_cle", ""));
    CPerso& garde = world.Perso("p_garde");
    EXPECT_EQ(garde.GetObjEnMain(), &world.Objet("x_cle"));
    EXPECT_TRUE(world.Objet("x_cle").IsActif());
    EXPECT_TRUE(IsObjetMain("p_garde", "x_cle"));
    EXPECT_EQ(AObjetMain("p_garde"), "x_cle");
    // x_torche goes to the front of the bag and x_cle stays behind it: changing the held object
    // makes the former one inactive but does not drop it.
    EXPECT_TRUE(MetEnMain("p_garde", "x_torche", ""));
    EXPECT_EQ(AObjetMain("p_garde"), "x_torche");
    EXPECT_EQ(Sac(garde), (std::vector<std::string>{"x_torche", "x_cle"}));
    EXPECT_FALSE(world.Objet("x_cle").IsActif());
    EXPECT_FALSE(world.Objet("x_cle").IsDans_main());
    // The held object hangs on the hand.
    garde.GetPivotPrincipal()->Translate(Vezaziz::C3DFrame::World(), Vezaziz::CT3DVector<float>(0.0f, 0.0f, 50.0f));
    // The body was moved by 50 after the torch was taken. Equal world positions afterwards show
    // that the torch follows the hand instead of having been placed there once.
    const auto main = garde.GetPivotMain()->Translation(Vezaziz::C3DFrame::World());
    const auto torche = world.Objet("x_torche").GetPivotPrincipal()->Translation(Vezaziz::C3DFrame::World());
    EXPECT_LT((main - torche).Length(), 1e-3f);
}

// Held by an absent character: the object counts as held; the text is
// prepared but not shown.
TEST(MetEnMain, ByAnAbsentCharacter)
{
    test::Scenario world(kWorld);
    // False does not mean that nothing was done here: the hand and the object have both changed,
    // as the checks below show. The reason is left in the global tmpbuf.
    EXPECT_FALSE(MetEnMain("p_loin", "x_cle", ""));
    EXPECT_STREQ(tmpbuf, "MetEnMain(x_cle,p_loin) : Perso non present actif");
    EXPECT_EQ(AObjetMain("p_loin"), "x_cle");
    EXPECT_TRUE(world.Objet("x_cle").IsDans_main());
}

TEST(EnleveEnMain, PutsTheObjectBackInTheInventory)
{
    test::Scenario world(kWorld);
    // An empty hand counts as success.
    EXPECT_TRUE(EnleveEnMain("p_garde"));
    MetEnMain("p_garde", "x_cle", "");
    EXPECT_TRUE(EnleveEnMain("p_garde"));
    EXPECT_EQ(AObjetMain("p_garde"), "");
    EXPECT_TRUE(PossedeObjet("p_garde", "x_cle"));
    EXPECT_FALSE(world.Objet("x_cle").IsActif());
    EXPECT_FALSE(IsObjetMain("p_garde", "x_cle"));
}

TEST(VideInventaire, EmptiesTheHandAndLeavesTheObjectsWhereTheyAre)
{
    test::Scenario world(kWorld);
    MetEnMain("p_garde", "x_cle", "");
    AddObjetInventaire("p_garde", "x_bourse", "");
    // Unlike PoseObjetLieu, emptying the bag leaves the objects inactive, even the one that was
    // held and therefore active.
    EXPECT_TRUE(VideInventaire("p_garde"));
    EXPECT_TRUE(world.Perso("p_garde").GetInventaire().empty());
    EXPECT_EQ(world.Perso("p_garde").GetObjEnMain(), nullptr);
    for (const char* name : {"x_cle", "x_bourse"}) {
        EXPECT_FALSE(world.Objet(name).IsDans_inventaire()) << name;
        EXPECT_FALSE(world.Objet(name).IsActif()) << name;
        EXPECT_EQ(*world.Objet(name).GetPorteur(), nullptr) << name;
    }
}

TEST(PoseObjetLieu, PutsTheObjectDownActive)
{
    test::Scenario world(kWorld);
    MetEnMain("p_garde", "x_cle", "");
    // The place is given by an entity's name, here another character, and the object lands on that
    // entity's main pivot.
    EXPECT_TRUE(PoseObjetLieu("p_garde", "x_cle", "p_hex"));
    CObjet& cle = world.Objet("x_cle");
    EXPECT_FALSE(cle.IsDans_inventaire());
    EXPECT_TRUE(cle.IsActif());
    const auto hex = world.Perso("p_hex").GetPivotPrincipal()->Translation(Vezaziz::C3DFrame::World());
    EXPECT_LT((cle.GetPivotPrincipal()->Translation(Vezaziz::C3DFrame::World()) - hex).Length(), 1e-3f);
    // Without a place, where it stands.
    AddObjetInventaire("p_garde", "x_bourse", "");
    EXPECT_TRUE(PoseObjetLieu("p_garde", "x_bourse", ""));
    EXPECT_FALSE(world.Objet("x_bourse").IsDans_inventaire());
    EXPECT_TRUE(world.Objet("x_bourse").IsActif());
}

// Another character than the player: one pick-up action, the second equal
// one adds nothing.
TEST(PrendreObjet, QueuesThePickUp)
{
    test::Scenario world(kWorld);
    EXPECT_TRUE(PrendreObjet("p_garde", "x_cle"));
    const auto& liste = world.Perso("p_garde").liste_action;
    ASSERT_FALSE(liste.empty());
    // The pick-up is last in the queue, so the turn is done before it.
    const SBufAction& prise = liste.back();
    EXPECT_EQ(prise.next_event, CInterfaceMoteur::GetCodeCommande("Utiliser"));
    EXPECT_EQ(prise.calback, "MetEnMain");
    // These are the arguments for the MetEnMain callback, in its own order: the character, then
    // the object.
    EXPECT_EQ(prise.param1 + "," + prise.param2, "p_garde,x_cle");
    EXPECT_EQ(liste.size(), 2u); // the turn towards the object, then the pick-up
    MetEnMain("p_garde", "x_cle", "");
    // Once the character holds the object there is nothing to pick up, and the call returns false.
    EXPECT_FALSE(PrendreObjet("p_garde", "x_cle"));
}

} // namespace
