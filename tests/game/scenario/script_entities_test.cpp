/*
 * Checks that creating and deleting characters and objects leaves the rest of the world
 * consistent. Deleting a character frees what it carried and, if the camera tracked it, hands the
 * tracking on; deleting an object takes it out of its carrier's hand and bag. The tracked entity
 * is held in two globals, name_entite_tracker and entite_track, which have to change together.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/frame.h"
#include "game/common/shell_globals.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/tracking.h"
#include "tests/support/scenario_harness.h"

namespace {

constexpr const char* kWorld = R"(
decor PAG
perso p_hex hex PAG 0 0 0
perso p_garde garde PAG 200 0 0
objet x_cle cle PAG 0 0 -100
objet x_bourse bourse PAG 0 0 -100
)";

TEST(NouveauPerso, IsAbsentAndInactiveAtTheEnd)
{
    test::Scenario world(kWorld);
    EXPECT_TRUE(NouveauPerso("p_chien", "chien", true));
    CPerso& chien = world.Perso("p_chien");
    EXPECT_FALSE(chien.IsPresent());
    EXPECT_FALSE(chien.IsActif());
    EXPECT_EQ(chien.GetNext(), nullptr);
    // The second argument does not give the new character a type: GetType is still null after
    // creation.
    EXPECT_EQ(chien.GetType(), nullptr);
}

TEST(NouvelObjet, TakesItsFlags)
{
    test::Scenario world(kWorld);
    EXPECT_TRUE(NouvelObjet("x_plaque", "plaque", true, true, false, true, true, true));
    CObjet& plaque = world.Objet("x_plaque");
    EXPECT_TRUE(plaque.IsCollisionAdjacent());
    EXPECT_FALSE(plaque.IsAffichable());
    EXPECT_TRUE(plaque.IsObjetEcran());
    EXPECT_TRUE(plaque.no_fixe);
    EXPECT_TRUE(plaque.recalage_fin_anim);
    EXPECT_FALSE(plaque.GetMeshCollision());
    // A screen object never collides.
    EXPECT_EQ(plaque.IsCollision(), 0);
    // Each flag is the reverse of the first call's. This object is not a screen object, so it
    // starts with the four collision bits set, 1 + 2 + 4 + 8 = 15.
    EXPECT_TRUE(NouvelObjet("x_pierre", "pierre", false, false, true, false, false, false));
    EXPECT_EQ(world.Objet("x_pierre").IsCollision(), 15);
}

TEST(SupprimePerso, EmptiesItsInventoryFirst)
{
    test::Scenario world(kWorld);
    // One object is held and the other only carried, so the deletion has to clear both the hand
    // and the bag.
    MetEnMain("p_garde", "x_cle", "");
    AddObjetInventaire("p_garde", "x_bourse", "");
    EXPECT_TRUE(SupprimePerso("p_garde"));
    EXPECT_EQ(IsPerso("p_garde"), nullptr);
    for (const char* name : {"x_cle", "x_bourse"}) {
        EXPECT_FALSE(world.Objet(name).IsDans_inventaire()) << name;
        EXPECT_EQ(*world.Objet(name).GetPorteur(), nullptr) << name;
        EXPECT_FALSE(world.Objet(name).IsDans_main()) << name;
    }
}

// The camera goes on following someone: the first character, else the
// first object, else nothing.
TEST(SupprimePerso, OfTheTrackedCharacterMovesTheCamera)
{
    test::Scenario world(kWorld);
    name_entite_tracker = "p_garde";
    EXPECT_TRUE(SupprimePerso("p_garde"));
    world.Messages().Expect("SupprimePerso(p_garde) : attention vous supprim\xe9 le perso tracker par la camera ...");
    EXPECT_EQ(name_entite_tracker, "p_hex");
    EXPECT_EQ(entite_track, world.Perso("p_hex").GetPivotAction());

    // p_hex is tracked since the step before and is the last character, so the choice falls to the
    // objects.
    EXPECT_TRUE(SupprimePerso("p_hex"));
    world.Messages().Expect("SupprimePerso(p_hex) : attention vous supprim\xe9 le perso tracker par la camera ...");
    const CObjet* premier = liste_objet->GetFirst();
    EXPECT_EQ(name_entite_tracker, premier->GetName());
    EXPECT_EQ(entite_track, premier->GetPivotAction());

    // No character is left by now, so a new one is needed to delete while no object exists either.
    ASSERT_TRUE(NouveauPerso("p_chien", "chien", true));
    name_entite_tracker = "p_chien";
    // The global is read again on each pass: it has to become null once the last object is gone,
    // or the loop would not end.
    while (liste_objet != nullptr)
        SupprimeObjet(liste_objet->GetName());
    EXPECT_TRUE(SupprimePerso("p_chien"));
    world.Messages().Expect("SupprimePerso(p_chien) : attention vous supprim\xe9 le perso tracker par la camera ...");
    EXPECT_EQ(name_entite_tracker, "");
    EXPECT_EQ(entite_track, &track_defaut);
}

TEST(SupprimeObjet, TakesItOutOfItsInventory)
{
    test::Scenario world(kWorld);
    MetEnMain("p_garde", "x_cle", "");
    EXPECT_TRUE(SupprimeObjet("x_cle"));
    EXPECT_EQ(IsObjet("x_cle"), nullptr);
    EXPECT_TRUE(world.Perso("p_garde").GetInventaire().empty());
    EXPECT_EQ(world.Perso("p_garde").GetObjEnMain(), nullptr);
    EXPECT_FALSE(SupprimeObjet("x_cle"));
}

} // namespace
