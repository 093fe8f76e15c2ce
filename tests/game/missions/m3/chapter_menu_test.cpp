// The developers' chapter menu of episode 1: the order in which the
// choices are looked at, and what each chapter puts in place.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "tests/game/missions/m3/port_world.h"

namespace {

using namespace mission3_test;
using Strings = std::vector<std::string>;

// Each test starts one frame in: SetUp lays the port out, checks that the story stands at sequence
// 123, and runs the frame that opens the list. A sequence still at 123 later means that no chapter
// was taken.
class ChapterMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        iPort.MiseEnPlace();
        ASSERT_EQ(I.sequence, 123);
        iPort.Pas();
    }
    // Closes the list first, because a choice is not taken while it is on screen, then switches
    // off the given subjects, which is how the menu sees a choice. No frame runs here: the
    // caller's next Pas() finds them all off together, so their order in the braces plays no part.
    static void Choisit(std::initializer_list<std::uint8_t> sujets)
    {
        if (IsModeSujet())
            QuitModeSujet();
        for (std::uint8_t k : sujets)
            SetSujetOff(100, 100, 3, 2, k);
    }

    Port iPort{1};
    CIM& I = InterfaceMoteur;
};

TEST_F(ChapterMenu, ShowsTheListAndWaitsWhileItIsOpen)
{
    EXPECT_TRUE(iPort.Messages().HasLine("choix M3"));
    EXPECT_EQ(I.evenement, 1);
    EXPECT_TRUE(IsModeSujet());
    // A subject off while the list is still on screen is not taken.
    SetSujetOff(100, 100, 3, 2, 1);
    iPort.Pas(3);
    EXPECT_EQ(I.sequence, 123);
    // Nothing chosen: it waits.
    QuitModeSujet();
    // Subject 1 is still off from the first half; left so, it would count as a choice now that the
    // list is closed.
    SetSujetOn(100, 100, 3, 2, 1);
    iPort.Pas(3);
    EXPECT_EQ(I.sequence, 123);
    EXPECT_EQ(I.evenement, 1);
}

// With 5, 6 and 7 all off, sequence 4, event 2 is chapter 6's result; chapter 5 would give
// sequence 5, and 7 sequence 1.
TEST_F(ChapterMenu, SixIsLookedAtBeforeFive)
{
    Choisit({5, 6, 7});
    iPort.Pas();
    EXPECT_EQ(I.sequence, 4);
    EXPECT_EQ(I.evenement, 2);
}

TEST_F(ChapterMenu, TheLowestOfTheOthersWins)
{
    // Given out of order on purpose: 2 must win over 3 (sequence 3, "GEO") and 7 (sequence 1,
    // "POR").
    Choisit({3, 2, 7});
    iPort.Pas();
    EXPECT_EQ(I.sequence, 2);
    EXPECT_EQ(I.decors, "LES");
}

// One choice k and the state expected one frame after it. The flags are compared for equality, so
// a false is checked too: videInventaire false means the hero must still carry something.
struct Chapitre {
    std::uint8_t k;
    std::uint8_t sequence, evenement;
    const char* decor;
    std::int32_t accueil, etatBoros;
    const char* modele;       // the hero's model afterwards
    bool videInventaire;      // his sword and stones are gone
    bool marchandsAuxEtals;   // the merchants stand at their stalls
    bool habitsEtCorne;       // the clothes and the horn are switched on
    const char* placeHeros;   // where the hero stands, or null
};

class ChapterChoice : public ::testing::TestWithParam<Chapitre> {};

TEST_P(ChapterChoice, PutsTheChapterInPlace)
{
    const Chapitre& c = GetParam();
    Port port(1);
    port.MiseEnPlace();
    port.Pas();
    CIM& I = InterfaceMoteur;
    // The merchants somewhere else, to see who puts them back.
    for (const std::string* m : {&marchand1, &marchand2, &marchand3})
        Port::Mets(*m, 4000.0f, 4000.0f);
    // The frame above has just opened the list, so it is closed here without asking whether it is
    // open.
    QuitModeSujet();
    SetSujetOff(100, 100, 3, 2, c.k);
    port.Pas();

    EXPECT_EQ(I.sequence, c.sequence);
    EXPECT_EQ(I.evenement, c.evenement);
    EXPECT_EQ(I.decors, c.decor);
    EXPECT_EQ(I.accueil, c.accueil);
    EXPECT_EQ(I.etat_boros, c.etatBoros);
    EXPECT_EQ(I.missionComplete, 23);
    EXPECT_STREQ(IsPerso(razadori)->GetTypeName(), c.modele);
    EXPECT_EQ(Inventaire(razadori).empty(), c.videInventaire);
    // The stalls are the port's, whatever decor the chapter opens.
    for (const auto& [m, x, z] : {std::tuple<const std::string*, float, float>{&marchand1, -1000, 1000},
                                  {&marchand2, -600, 1000}, {&marchand3, 1000, 1000}}) {
        const V3 at = IsPerso(*m)->GetPivotPrincipal()->Translation(C3DFrame::World());
        // Height is left out. Where the flag is false, each merchant must still be off his stall:
        // the first, left at x 4000, is 5000 from his -1000.
        EXPECT_EQ(std::abs(at[0] - x) < 10.0f && std::abs(at[2] - z) < 10.0f, c.marchandsAuxEtals) << *m;
    }
    EXPECT_EQ(IsActive(habits_razadori), c.habitsEtCorne);
    EXPECT_EQ(IsActive(corne), c.habitsEtCorne);
    if (c.placeHeros != nullptr) {
        EXPECT_LT(Distance(c.placeHeros, razadori), 10.0f) << c.placeHeros;
    }
}

// Chapters 1 and 7 open the same sequence and event; accueil 8 and the merchants back at their
// stalls tell them apart. Chapters 4 and 6 share sequence 4 and differ by event.
INSTANTIATE_TEST_SUITE_P(
    ByChoice, ChapterChoice,
    ::testing::Values(Chapitre{1, 1, 1, "POR", 0, 0, "hex", false, false, false, nullptr},
                      Chapitre{2, 2, 1, "LES", 0, 0, "hee", true, true, true, nullptr},
                      Chapitre{3, 3, 1, "GEO", 0, 0, "hee", true, true, true, "t_geoles01"},
                      Chapitre{4, 4, 1, "GEO", 0, 0, "hee", true, true, true, "t_her_trone"},
                      Chapitre{5, 5, 1, "POR", 0, 20, "hee", true, true, true, "t_retour_vide_ordure"},
                      Chapitre{6, 4, 2, "GEO", 0, 20, "hee", true, true, true, "t_her_cuisine"},
                      Chapitre{7, 1, 1, "POR", 8, 0, "hex", false, true, false, nullptr}));

TEST(ChapterChoiceSeven, OpensThePortAfterTheWelcome)
{
    Port port(1);
    port.MiseEnPlace();
    port.Pas();
    QuitModeSujet();
    SetSujetOff(100, 100, 3, 2, 7);
    port.Scenario().Step({}, 120);
    port.Pas();
    CIM& I = InterfaceMoteur;
    EXPECT_EQ(I.accueil, 8);
    EXPECT_FALSE(IsActive(boros));
    // Boros is placed although he is switched off.
    EXPECT_LT(Distance("t_bor", boros), 10.0f);
    EXPECT_EQ(name_entite_tracker, razadori);
    EXPECT_NEAR(I.time_esclaves, I.time_game.Time(), 0.1);
    for (const auto& [esclave, place] : {std::pair<const std::string*, const char*>{&esclave1_port, "t_esc12"},
                                         {&esclave2_port, "t_esc22"}, {&esclave3_port, "t_esc32"}})
        EXPECT_LT(Distance(place, *esclave), 10.0f) << place;
}

} // namespace
