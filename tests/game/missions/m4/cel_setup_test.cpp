// The Elysian Fields' set-up, by how the story reached it (from episode 1,
// from a chapter menu), the chapter menu's entries, the frame's sequences
// and the mission's entry for episode 2.
#include <gtest/gtest.h>

#include <string>

#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/ui/interface3d.h"
#include "tests/game/missions/m4/cel_world.h"

namespace {

using namespace cel_test;

// Each test builds its own Elysee, lets it run the set-up, then reads the result back from the one
// global InterfaceMoteur and the scene's lists. Built with 41 it plays straight away; built with 1
// it stops at the chapter menu. Most tests call MiseEnPlace before the frames they check, while
// the last leaves the set-up to Frame. Persos walks the linked cast list and gives 0 when there is
// no list.
std::size_t Persos()
{
    std::size_t n = 0;
    for (CPerso* p = liste_perso != nullptr ? liste_perso->GetFirst() : nullptr; p != nullptr; p = p->GetNext())
        ++n;
    return n;
}

TEST(Mission4Episode2Setup, FromEpisodeOneLoadsTheFieldsAndPlays)
{
    Elysee champs(41);
    CIM& I = InterfaceMoteur;
    // Dirty values on purpose: fields already at zero would pass the checks below even if the
    // set-up forgot to clear them.
    I.etat_charon = 7;
    I.her_se_protege = 1;
    I.evenement = 9;
    // 600 steps take the clock past 9 seconds, so a reading under 0.1 after the set-up can only
    // come from a restart.
    champs.Scenario().Step({}, 600);
    ASSERT_GT(I.time_game.Time(), 9.0);
    IsPerso(razadori)->passageDecor = true;
    const std::size_t persos = Persos();
    champs.MiseEnPlace();

    EXPECT_LT(I.time_game.Time(), 0.1) << "the episode's time starts at its set-up";
    EXPECT_EQ(I.decors, "CEL");
    EXPECT_EQ(I.sequence, 1);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(I.missionComplete, 41);
    EXPECT_EQ(I.etat_charon, 0);
    EXPECT_EQ(I.her_se_protege, 0);
    EXPECT_EQ(Persos(), persos) << "the cast was made by episode 1";
    EXPECT_EQ(liste_perso->GetFirst()->GetName(), razadori);
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_EQ(name_entite_tracker, razadori);
    EXPECT_TRUE(AuSol(razadori, 0, -2000));
    EXPECT_FALSE(IsPerso(razadori)->passageDecor);
    // The second cast block: the oven's first loaf in the oven.
    EXPECT_TRUE(DansTrigger("t_pain_dans_four", "x_pa2f"));
}

TEST(Mission4Episode2Setup, ADirectEntryMakesTheCastAndOpensTheChapterMenu)
{
    Elysee champs(1);
    CIM& I = InterfaceMoteur;
    ASSERT_EQ(IsPerso(fille_pain), nullptr);
    champs.MiseEnPlace();
    // Sequence 123 waits on the chapter menu; a choice takes it to 1.
    EXPECT_EQ(I.sequence, 123);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(I.missionComplete, 41) << "the marker the story would have set";
    EXPECT_NE(IsPerso(fille_pain), nullptr);
    EXPECT_EQ(I.decors, "CEL");

    champs.Pas();
    EXPECT_EQ(I.evenement, 1);
    EXPECT_TRUE(IsModeSujet());
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // The literal is cut in two because a hex escape swallows the hex digits after it: the "e" of
    // "es" would join \xe9.
    EXPECT_EQ(Lignes(champs.Messages(), "choix M4 E2 champs \xe9lys\xe9" "es"), 1u);
    // Nothing while the list is open, nor once it is closed with no choice.
    champs.Pas(3);
    EXPECT_EQ(I.sequence, 123);
    // Closing the list switches no subject off, and the choice is read from the subjects, so
    // sequence 123 goes on waiting.
    QuitModeSujet();
    champs.Pas(3);
    EXPECT_EQ(I.sequence, 123);
    EXPECT_EQ(I.evenement, 1);
}

struct Chapitre {
    std::vector<std::uint8_t> eteints;  // the menu's subjects off
    const char* lieu;                   // where the hero is put, "" none
    bool ligne;                         // "sequence 1" written
};

class Mission4Episode2ChapterMenu : public ::testing::TestWithParam<Chapitre> {};

// The order of switching off does not count: with {6, 4, 5} the hero lands at entry 4's pp_46cel,
// and {3, 2} gives entry 2's p_fil.
TEST_P(Mission4Episode2ChapterMenu, TheLowestEntryOffWins)
{
    const Chapitre& c = GetParam();
    Elysee champs(1);
    CIM& I = InterfaceMoteur;
    champs.MiseEnPlace();
    champs.Pas();
    ASSERT_TRUE(IsModeSujet());
    QuitModeSujet();
    for (std::uint8_t n : c.eteints)
        SetSujetOff(100, 100, 4, 2, n);
    // Mets the hero away from every place an entry names.
    Elysee::Mets(razadori, 1500.0f, -2500.0f);
    champs.Pas();
    EXPECT_EQ(I.sequence, 1);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(Lignes(champs.Messages(), "sequence 1"), c.ligne ? 1u : 0u);
    // An entry with no place must leave the hero exactly where the test put him.
    if (*c.lieu != 0) {
        EXPECT_LT(Distance(c.lieu, razadori), 1.0f) << c.lieu;
    } else {
        EXPECT_TRUE(AuSol(razadori, 1500.0f, -2500.0f));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, Mission4Episode2ChapterMenu,
    ::testing::Values(Chapitre{{1}, "", true}, Chapitre{{2}, "p_fil", false}, Chapitre{{3}, "pp_15cel", false},
                      Chapitre{{4}, "pp_46cel", false}, Chapitre{{5}, "pp_55cel", false},
                      Chapitre{{6}, "t_cel_flute_charon", false}, Chapitre{{6, 4, 5}, "pp_46cel", false},
                      Chapitre{{3, 2}, "p_fil", false}));

TEST(Mission4Episode2Frame, ASequenceItDoesNotHaveDoesNothing)
{
    Elysee champs(41);
    champs.MiseEnPlace();
    CIM& I = InterfaceMoteur;
    for (std::uint8_t sequence : {2, 3, 50, 122, 124, 255}) {
        I.sequence = sequence;
        I.evenement = 2;
        // Taken after sequence and evenement are set, so a difference can only come from the three
        // frames. The values include both neighbours of 1 and 123 that are not handled, and 255,
        // the top of the byte.
        const std::string avant = HistoireDesChamps();
        champs.Pas(3);
        // The unary plus promotes the byte to int, so a failure prints a number and not a
        // character.
        EXPECT_EQ(HistoireDesChamps(), avant) << +sequence;
    }
}

TEST(Mission4Episode2Frame, TheMissionsEntryRunsEpisodeTwo)
{
    Elysee champs(41);
    CIM& I = InterfaceMoteur;
    I.mission = 4;
    I.episode = 2;
    // With sequence and evenement at 0 and no MiseEnPlace call, a single Frame has to do the whole
    // set-up and reach sequence 1.
    I.sequence = 0;
    I.evenement = 0;
    champs.Frame();
    EXPECT_EQ(I.decors, "CEL");
    EXPECT_EQ(I.sequence, 1);
    champs.Frame(5);
    EXPECT_FALSE(Interface3D_IsStartRequested());
    EXPECT_EQ(Lignes(champs.Messages(), "L'\xe9pisode 2 de la mission 4 n'est pas disponible : fin de la partie"),
              0u);
}

} // namespace
