// Sequence 20: the developers' chapter menu of the episode, opened when
// mission 1's own menu started it; each of its seven choices lands at its
// starting point.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "tests/game/missions/m2/forest_world.h"

namespace {

using namespace mission2_test;
using Strings = std::vector<std::string>;

// Returns a sorted copy, so comparisons ignore the order in which things entered the bag; lists
// compared with it must be in alphabetical order too.
Strings Sac()
{
    Strings sac = Inventaire(razadori);
    std::sort(sac.begin(), sac.end());
    return sac;
}

class Menu : public ::testing::Test {
protected:
    Menu()
    {
        // Set before MiseEnPlace, since sequence 20 is expected right after set-up, before any
        // step has run.
        menuMission = 1;  // "-menu"
        iWorld.MiseEnPlace(1);
        iForet = std::make_unique<Foret>(iWorld);
        World::FinDesFondus();
    }
    ~Menu() override { iForet.reset(); }

    // Declared before iForet, which is built on it: members are destroyed in reverse order, so the
    // world outlives the forest.
    World iWorld{kForet};
    std::unique_ptr<Foret> iForet;
    CIM& I = InterfaceMoteur;
};

TEST_F(Menu, TheMenuOpensOnceAndWaitsForAChoice)
{
    ASSERT_EQ(I.sequence, 20);
    EXPECT_EQ(I.missionComplete, 12);
    iWorld.Scenario().Messages().Take();
    iWorld.Pas();
    EXPECT_EQ(I.evenement, 1);
    EXPECT_TRUE(IsModeSujet());
    iWorld.Pas(5);
    EXPECT_EQ(I.sequence, 20) << "while the list shows";
    // Closes the list without marking a subject, so the following steps find no choice to act on.
    QuitModeSujet();
    iWorld.Pas(5);
    EXPECT_EQ(I.sequence, 20) << "no choice made";
    EXPECT_FALSE(IsModeSujet()) << "shown once";
}

TEST(Mission2ChapterMenu, EachChoiceLandsAtItsStart)
{
    struct Cas {
        std::uint8_t choix;
        int sequence;
        const char* decor;
        Strings sac;
        const char* enMain;
        bool inventaire;  // the inventory command stays available
    };
    // Each sac is written in alphabetical order to match Sac(). In these rows the inventory
    // command is off exactly when enMain names an object.
    const Cas cas[] = {
        {1, 1, "LOR", {"x_epee"}, "", true},
        {2, 1, "LOR", {"x_epee", "x_glt", "x_potp"}, "x_potp", false},
        {3, 2, "LOI", {"x_glt"}, "", true},
        {4, 4, "FO4", {"x_epee", "x_glt"}, "", true},
        {5, 5, "PAG", {"x_bca", "x_epee", "x_glt"}, "x_bca", false},
        {6, 5, "PAG", {"x_bca", "x_glt"}, "x_bca", false},
        {7, 5, "PAG", {"x_bca", "x_epee", "x_glt"}, "x_bca", false},
    };
    CIM& I = InterfaceMoteur;
    for (const Cas& c : cas) {
        // std::to_string promotes the uint8_t to int, so the trace shows the digit and not a
        // control character.
        SCOPED_TRACE("choice " + std::to_string(c.choix));
        World world(kForet);
        // Mission 1 leaves the hero his sword.
        AddObjetInventaire(razadori, epee, "");
        menuMission = 1;
        world.MiseEnPlace(1);
        Foret foret(world);
        World::FinDesFondus();
        world.Pas();
        ASSERT_TRUE(IsModeSujet());
        QuitModeSujet();
        // The lowest choice made wins.
        SetSujetOff(100, 100, 2, 1, c.choix);
        // Marks 7 as well, so a lower choice has a rival: with 2 and 7 both off, the step must
        // give sequence 1 with the pot in hand, not sequence 5.
        if (c.choix < 7)
            SetSujetOff(100, 100, 2, 1, 7);
        world.Pas();
        EXPECT_EQ(I.sequence, c.sequence);
        EXPECT_EQ(I.evenement, 0);
        EXPECT_EQ(I.decors, c.decor);
        Strings sac = Sac();
        EXPECT_EQ(sac, c.sac);
        EXPECT_EQ(AObjetMain(razadori), c.enMain);
        EXPECT_EQ(I.configKey[CIM::inventaire].valide != 0, c.inventaire);
        // Choices 5 and 7 have otherwise identical rows; this value alone tells them apart.
        EXPECT_EQ(I.gai_est_mort, c.choix == 7 ? 10 : 0);
        if (c.choix == 2) {
            EXPECT_EQ(I.pot_plein, 3);
            EXPECT_EQ(GetPersoAnim(razadori), "pause pot");
        }
        if (c.choix == 3) {
            EXPECT_TRUE(I.viens_de_LOR);
            EXPECT_TRUE(I.razadori_epee) << "the sword stays in the village";
            EXPECT_EQ(IsPerso(razadori)->GetNameDecor(), "LOI");
            EXPECT_EQ(IsObjet("x_pot")->GetNameDecor(), "LOI");
            // The std::string makes this compare the text rather than two pointers.
            EXPECT_EQ(IsPerso(lotophageH1_sale)->GetTypeName(), std::string("l2p"));
        }
        if (c.sequence == 5) {
            EXPECT_TRUE(DansTrigger("t_hex_pag", razadori));
            EXPECT_EQ(GetPersoAnim(razadori), "pause bca");
            // Each crate must lie in the trigger of its own number: "01" pairs x_cai01pag with
            // t_cai01pag.
            for (const char* n : {"01", "02", "03", "04", "05", "06"})
                EXPECT_TRUE(DansTrigger(std::string("t_cai") + n + "pag", std::string("x_cai") + n + "pag")) << n;
        }
        // The subjects are still marked off here, so further steps must not act on them again and
        // move the sequence.
        world.Pas(3);
        EXPECT_EQ(I.sequence, c.sequence) << "the choice holds";
    }
}

} // namespace
