// The hero's recipients and seeds in sequences 2 and 3: his own list in
// the other village (not in the conversation), eating the seeds only with
// them in hand, and the swaps of the recipient in hand when a filling or a
// drinking ends, the full one's water left as it is.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/entities/objet.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "tests/game/missions/m2/loi_world.h"

namespace {

using namespace mission2_test;
using Strings = std::vector<std::string>;

class Pots : public AutreVillage {
protected:
    static void EnMain(const char* objet)
    {
        AddObjetInventaire(razadori, objet, "");
        MetEnMain(razadori, objet, "");
    }
};

// Chosen without the seeds, eating waits, the list off, until he holds
// them; the other village's pass still runs in that frame.
TEST_F(Pots, HeEatsTheSeedsOnlyWithThemInHand)
{
    World::Choisit(2);
    iWorld.Pas(3);
    EXPECT_TRUE(IsSujetOff(2, 1, 1, 24, 2)) << "still chosen";
    EXPECT_TRUE(FileDe(razadori).empty());
    EnMain("x_glt");
    I.type_tissus = 1;
    iWorld.Pas();
    ASSERT_FALSE(FileDe(razadori).empty());
    EXPECT_EQ(FileDe(razadori).front(), "Manger graines 1 [flag]");
    for (std::uint8_t k = 1; k <= 4; ++k)
        EXPECT_TRUE(IsSujetOn(2, 1, 1, 24, k)) << +k;
    EXPECT_EQ(I.type_tissus, 0) << "the other village's pass ran";
}

// With the seeds in hand, away from the machine, he puts them away; the
// rest of that frame is skipped.
TEST_F(Pots, PuttingTheSeedsAwayEndsTheFrame)
{
    EnMain("x_glt");
    I.type_tissus = 1;
    World::Choisit(4);
    iWorld.Pas();
    EXPECT_EQ(FileDe(razadori), (Strings{"Prendre debout 1 EnleveEnMain p_hex x_glt"}));
    EXPECT_EQ(I.type_tissus, 1) << "no pick-up in that frame";
}

// In the conversation the list is not served: a subject chosen stays off.
TEST_F(Pots, TheConversationDoesNotServeHisList)
{
    I.sequence = 3;
    I.evenement = 1;
    AfficheListeSujet(false, false, false, false);
    EnMain("x_potp");
    I.pot_plein = 2;
    World::Choisit(1);
    AddSujet(2, 1, 3, 1, 3);
    AfficheListeSujet(true, false, false, true);
    iWorld.Pas();
    EXPECT_TRUE(IsSujetOff(2, 1, 1, 24, 1));
    EXPECT_TRUE(FileDe(razadori).empty());
}

// The end of a filling or a drinking swaps the recipient in hand, in both
// sequences, once per toggle; the full recipient's water is not dyed.
TEST_F(Pots, TheRecipientInHandIsSwapped)
{
    const struct {
        int sequence;
        const char* tenu;
        bool remplit;
        const char* apres;
    } cas[] = {{2, "x_pot", true, "x_potp"}, {3, "x_ucp", true, "x_ucpp"}, {2, "x_stcp", false, "x_stc"},
               {3, "x_ucp2p", false, "x_ucp2"}, {2, "x_tis", true, "x_tis"}, {3, "x_tis", false, "x_tis"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.tenu) + " in " + std::to_string(c.sequence));
        VideInventaire(razadori);
        I.sequence = static_cast<std::uint8_t>(c.sequence);
        I.evenement = c.sequence == 3 ? 1 : 0;
        if (c.sequence == 3 && !IsModeSujet()) {
            AddSujet(2, 1, 3, 1, 3);
            AfficheListeSujet(true, false, false, true);
        }
        EnMain(c.tenu);
        I.pot_plein = I.coupe_pleine = 3;
        (c.remplit ? I.razadori_remplit : I.razadori_boit) = true;
        iWorld.Pas();
        EXPECT_EQ(AObjetMain(razadori), c.apres);
        EXPECT_FALSE(I.razadori_remplit);
        EXPECT_FALSE(I.razadori_boit);
        EXPECT_TRUE(iWorld.Scenario().Objet(c.apres).nom_map.empty()) << "the water as it is";
    }
}

} // namespace
