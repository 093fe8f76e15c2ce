// The mission's range function, bound to the positions (4, 1, 1) to
// (4, 5, 1): the recipe read page by page away from Charon, the trident
// shown in each decor, the light of a showing that has ended, and always
// true.
#include <gtest/gtest.h>

#include <string>

#include "game/entities/effects.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "tests/game/missions/m4/sty_world.h"

namespace {

using namespace sty_test;

// Calls the range function directly inside a scenario frame, so that each test can read its answer
// as well as its effects on the hero's queue and on I.effetTrident.
class Range : public ::testing::Test {
protected:
    void SetUp() override
    {
        iStyx.SurLaRive();
        ASSERT_EQ(I.sequence, 1);
        // A gesture left in the queue would keep the recipe from being read and would show up in
        // the exact comparisons with FileDuStyx.
        VidePersoObjetCommande(razadori);
    }
    // One frame of the range function alone, the use command pressed
    // afresh; its answer.
    bool Utilise()
    {
        // Starts false, so an expected true also proves that the callback ran.
        bool reponse = false;
        iStyx.Scenario().Press(CIM::utiliser, [&](CIM* Interf) { reponse = fonctionPlages_M4E1S1_M4E5S1(Interf); });
        return reponse;
    }

    Styx iStyx{32};
    CIM& I = InterfaceMoteur;
};

TEST_F(Range, IsBoundToTheMissionsPositionsAfterTheDeathRow)
{
    // Takes the last row of the table: a row added after this one makes the test fail.
    const FonctionPlages& rangee = tableFonctionPlages.back();
    EXPECT_EQ(rangee.fonctionPlages, &fonctionPlages_M4E1S1_M4E5S1);
    EXPECT_EQ((std::array<int, 6>{rangee.missionDep, rangee.episodeDep, rangee.sequenceDep, rangee.missionFin,
                                  rangee.episodeFin, rangee.sequenceFin}),
              (std::array<int, 6>{4, 1, 1, 4, 5, 1}));
    EXPECT_NE(tableFonctionPlages.front().fonctionPlages, nullptr);
}

TEST_F(Range, TheRecipeReadsOnePageAUseThenFromTheFirstAgain)
{
    MetEnMain(razadori, "x_recette_libation", "");
    // Five uses for three pages, to go past the last page and see the second round advance too.
    for (std::uint8_t page : {1, 2, 3, 1, 2}) {
        EXPECT_TRUE(Utilise());
        EXPECT_EQ(FileDuStyx(razadori), Strings{"Lire 1"}) << +page;
        for (std::uint8_t p = 1; p <= 3; ++p) {
            // After page 2, pages 1 and 2 count as played and 3 does not. After page 3 none does,
            // so the fourth use finds page 1 unread again.
            EXPECT_EQ(IsDialoguePlay(4, 2, 1, 17, p), p <= page && page != 3) << "page " << +page << ", " << +p;
        }
        Styx::FinDuDialogue();
        // The reading gesture must go, since a queued gesture blocks the next page.
        VidePersoObjetCommande(razadori);
    }
}

TEST_F(Range, TheRecipeIsNotReadNearCharonNorWhileTheHeroIsBusy)
{
    MetEnMain(razadori, "x_recette_libation", "");
    Styx::Mets(razadori, 0.0f, 2300.0f);
    // The answer is true even when no page is read, so it says nothing about whether the use had
    // an effect.
    EXPECT_TRUE(Utilise());
    EXPECT_FALSE(IsDialoguePlay(4, 2, 1, 17, 1)) << "Charon 200 away";
    // Far from Charon again, which leaves the queued gesture as the one obstacle.
    Styx::Mets(razadori, 0.0f, -2000.0f);
    SendPersoObjetCommande(razadori, "Defaut", 1, false);
    EXPECT_TRUE(Utilise());
    EXPECT_FALSE(IsDialoguePlay(4, 2, 1, 17, 1)) << "a gesture queued";
    VidePersoObjetCommande(razadori);
    EXPECT_TRUE(Utilise());
    EXPECT_TRUE(IsDialoguePlay(4, 2, 1, 17, 1));
}

struct Montre {
    const char* decor;
    int camera;       // 0: none made current
    bool amePres;     // a soul of the Elysian Fields within 600
    bool dialogue;    // a dialogue is on
    const char* file; // the hero's queue afterwards
};

class RangeTrident : public Range, public ::testing::WithParamInterface<Montre> {};

TEST_P(RangeTrident, IsShownToTheSoulsOfTheStyxAndOfTheFields)
{
    const Montre& m = GetParam();
    MetEnMain(razadori, trident, "");
    if (m.camera != 0)
        GoCamera(m.camera);
    // With the hero at his origin, y -2000, the soul is 500 away in the first case and 4000 in the
    // second.
    Styx::Mets(amemorte40, 0.0f, m.amePres ? -1500.0f : 2000.0f);
    if (m.dialogue) {
        ASSERT_TRUE(AfficheDialogueNB(4, 1, 1, 1, 1));
    }
    I.decors = m.decor;
    EXPECT_TRUE(Utilise());
    // An empty text in the row means an empty queue, not a queue holding an empty entry.
    EXPECT_EQ(FileDuStyx(razadori), std::string(m.file).empty() ? Strings{} : Strings{m.file});
    // Still 0 just after the use, even for a flagged showing: the flag rises later, while the
    // gesture plays.
    EXPECT_EQ(I.effetTrident, 0);
}

INSTANTIATE_TEST_SUITE_P(
    ByDecor, RangeTrident,
    ::testing::Values(Montre{"STY", 3, false, false, "Montre 1 [flag]"}, Montre{"STY", 4, false, false, "Montre 1 [flag]"},
                      Montre{"STY", 1, false, false, "Montre 1"}, Montre{"STY", 3, false, true, "Montre 1"},
                      Montre{"CEL", 0, true, false, "Montre 1 [flag]"}, Montre{"CEL", 0, false, false, "Montre 1"},
                      Montre{"CEL", 0, true, true, "Montre 1"}, Montre{"TAR", 0, true, false, "Montre 1"},
                      Montre{"ENF", 0, true, false, ""}, Montre{"ASP", 3, true, false, ""},
                      Montre{"AS2", 3, true, false, ""}));

TEST_F(Range, TheLightOfAShowingThatEndedComesWithTheNextUse)
{
    MetEnMain(razadori, trident, "");
    GoCamera(3);
    EXPECT_TRUE(Utilise());
    ASSERT_EQ(FileDuStyx(razadori), Strings{"Montre 1 [flag]"});
    ASSERT_TRUE(iStyx.Jusqua([&] { return I.effetTrident != 0; }, 60));
    CEffets* lueur = CEffets::GetEffectName("lem1");
    ASSERT_NE(lueur, nullptr);
    EXPECT_FALSE(lueur->IsActif());
    // Not by itself: only when the use command comes again.
    iStyx.Frame(3);
    EXPECT_FALSE(lueur->IsActif());
    VidePersoObjetCommande(razadori);
    // Under camera 1 a showing carries no flag, so the second use cannot raise effetTrident again;
    // the 0 below comes from the light being lit.
    GoCamera(1);
    EXPECT_TRUE(Utilise());
    EXPECT_EQ(I.effetTrident, 0);
    EXPECT_TRUE(lueur->IsActif());
}

TEST_F(Range, WithoutTheUseCommandNothingHappens)
{
    MetEnMain(razadori, trident, "");
    GoCamera(3);
    // A light is pending and camera 3 would allow a flagged showing, so the absent use command
    // alone explains that nothing changes.
    I.effetTrident = 1;
    bool reponse = false;
    iStyx.Scenario().Step([&](CIM* Interf) { reponse = fonctionPlages_M4E1S1_M4E5S1(Interf); });
    EXPECT_TRUE(reponse);
    EXPECT_EQ(FileDuStyx(razadori), Strings{});
    EXPECT_EQ(I.effetTrident, 1);
}

} // namespace
