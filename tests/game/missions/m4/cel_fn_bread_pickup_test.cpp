// The hero crouches for a bread on the ground: what he holds goes away,
// the bread he carries goes back to its place, the new one into his hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/missions/m4/cel_fn_world.h"

namespace {

using namespace cel_fn_test;
using m4e2::PrendrePainAccroupi;

// Checks the gesture that PrendrePainAccroupi queues in a single call. The hero's hand and bag are
// set up first, then his queue is compared as text, entry by entry, since the order of the entries
// is the order of the gesture. A refused call returns false and leaves the queue empty.
struct Geste {
    const char* tenu;                // in his hand
    std::vector<const char*> sac;    // also in his inventory
    const char* obj;
    Strings file;
};

class Pickup : public ::testing::TestWithParam<Geste> {};

TEST_P(Pickup, TheWholeGestureQueued)
{
    const Geste& g = GetParam();
    Champs champs;
    Champs::Mets("p_hex", 0, 0);
    // The bag is filled before the hand, so the object held is the last one set.
    for (const char* objet : g.sac)
        AddObjetInventaire("p_hex", objet, "");
    if (*g.tenu != '\0')
        Champs::Tient(g.tenu);
    Champs::Anim("p_hex", "pause");
    EXPECT_TRUE(PrendrePainAccroupi("p_hex", g.obj, "affiche"));
    EXPECT_EQ(File("p_hex"), g.file);
}

// The closing entry for "x_pai"; its last word is the third argument of the call.
const std::string kPrend = "Donner 1 MetEnMain p_hex x_pai affiche";

// An object that is no bread is put away before he crouches, while a bread in hand goes back to
// its place once he is down. With both breads in the bag and empty hands he takes out "x_pai2" and
// gives back that one alone.
INSTANTIATE_TEST_SUITE_P(
    Hands, Pickup,
    ::testing::Values(
        Geste{"", {}, "x_pai", {"Se baisser 1", kPrend}},
        Geste{"x_epee", {}, "x_pai", {"Ranger trousse 1 EnleveEnMain p_hex", "Se baisser 1", kPrend}},
        Geste{"x_pai2", {}, "x_pai", {"Se baisser 1", "Donner 1 ReplaceOrigine x_pai2", kPrend}},
        Geste{"x_pai", {}, "x_pai2", {"Se baisser 1", "Donner 1 ReplaceOrigine x_pai",
                                     "Donner 1 MetEnMain p_hex x_pai2 affiche"}},
        // The twin is given back before the first.
        Geste{"x_pai", {"x_pai2"}, "x_paix", {"Se baisser 1", "Donner 1 ReplaceOrigine x_pai2",
                                              "Donner 1 MetEnMain p_hex x_paix affiche"}},
        // A name like the breads' with neither bread owned: no crouching.
        Geste{"x_paix", {}, "x_pai", {kPrend}},
        Geste{"", {"x_pai2"}, "x_pai", {"Prendre trousse 1 MetEnMain p_hex x_pai2", "Se baisser 1",
                                        "Donner 1 ReplaceOrigine x_pai2", kPrend}},
        Geste{"", {"x_pai", "x_pai2"}, "x_paix", {"Prendre trousse 1 MetEnMain p_hex x_pai2", "Se baisser 1",
                                                  "Donner 1 ReplaceOrigine x_pai2",
                                                  "Donner 1 MetEnMain p_hex x_paix affiche"}},
        Geste{"", {"x_vvv"}, "x_pai2", {"Se baisser 1", "Donner 1 MetEnMain p_hex x_pai2 affiche"}}));

TEST(Pickup, NothingForAHeroBusyOrAlreadyCarryingThatBread)
{
    Champs champs;
    Champs::Mets("p_hex", 0, 0);
    Champs::Anim("p_hex", "Marcher");
    EXPECT_FALSE(PrendrePainAccroupi("p_hex", "x_pai", "affiche"));
    EXPECT_TRUE(File("p_hex").empty());
    // Standing still again, so the second refusal can come only from the bread he already owns.
    Champs::Anim("p_hex", "pause");
    AddObjetInventaire("p_hex", "x_pai", "");
    EXPECT_FALSE(PrendrePainAccroupi("p_hex", "x_pai", "affiche"));
    EXPECT_TRUE(File("p_hex").empty());
}

TEST(Pickup, TheDisplayWordIsPassedOn)
{
    Champs champs;
    Champs::Mets("p_hex", 0, 0);
    Champs::Anim("p_hex", "pause");
    EXPECT_TRUE(PrendrePainAccroupi("p_hex", "x_pai2", ""));
    EXPECT_EQ(File("p_hex"), (Strings{"Se baisser 1", "Donner 1 MetEnMain p_hex x_pai2"}));
}

} // namespace
