// The episode's chapter menu: the list opened once, the choice read from
// the lowest subject found off once no list is open, and what each of the
// six chapters puts in place.
#include <gtest/gtest.h>

#include <string>

#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "tests/game/missions/m4/sty_world.h"

namespace {

using namespace sty_test;

// The set-up from a chapter menu of mission 1, then the menu opened.
void MenuOuvert(Styx& styx)
{
    styx.MiseEnPlace();
    ASSERT_EQ(InterfaceMoteur.sequence, 123);
    styx.Pas();
}

TEST(Mission4Episode1Menu, OpensItsListOnceAndWaitsForAChoice)
{
    Styx styx(1);
    CIM& I = InterfaceMoteur;
    MenuOuvert(styx);
    EXPECT_TRUE(styx.Messages().HasLine("choix M4"));
    EXPECT_EQ(I.evenement, 1);
    EXPECT_TRUE(IsModeSujet());
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{1, 2, 3, 4, 5, 6}));

    // Open, or closed without a choice: nothing.
    styx.Pas(3);
    QuitModeSujet();
    styx.Pas(3);
    EXPECT_EQ(I.sequence, 123);
    EXPECT_EQ(I.evenement, 1);
    EXPECT_EQ(Lignes(styx.Messages(), "choix M4"), 1u);

    // A subject off while a list is open waits for it to close; then the
    // lowest one off wins.
    SetSujetOff(100, 100, 4, 1, 5);
    SetSujetOff(100, 100, 4, 1, 2);
    AfficheListeSujet(false, false, false, false);
    ASSERT_TRUE(IsModeSujet());
    styx.Pas();
    EXPECT_EQ(I.sequence, 123);
    QuitModeSujet();
    styx.Pas();
    EXPECT_EQ(I.sequence, 1);
    EXPECT_EQ(I.her_tue_kop, 1) << "chapter 2";
}

struct Chapitre {
    std::uint8_t n;
    std::uint8_t sequence, evenement;
    const char* decor;
    const char* ou;  // the trigger the hero stands in, or "" at his origin
    std::uint8_t her_tue_kop, bon_choix_marchand;
    std::int32_t meurtres, etat_charon, etat_amekopeas;
    bool passage;  // the flute given, the sword and the gem taken
};

class Mission4Episode1Chapters : public ::testing::TestWithParam<Chapitre> {};

TEST_P(Mission4Episode1Chapters, PutsTheStoryAtTheChapter)
{
    const Chapitre& c = GetParam();
    Styx styx(1);
    CIM& I = InterfaceMoteur;
    MenuOuvert(styx);
    I.accueil = 4;
    QuitModeSujet();
    SetSujetOff(100, 100, 4, 1, c.n);
    // The hero strays from his origin first.
    Styx::Mets(razadori, 500.0f, 500.0f);
    styx.Pas();

    EXPECT_EQ(I.sequence, c.sequence);
    EXPECT_EQ(I.evenement, c.evenement);
    EXPECT_EQ(I.decors, c.decor);
    EXPECT_EQ(I.her_tue_kop, c.her_tue_kop);
    EXPECT_EQ(I.bon_choix_marchand, c.bon_choix_marchand);
    EXPECT_EQ(I.meurtres_gratuits, c.meurtres);
    EXPECT_EQ(I.etat_charon, c.etat_charon);
    EXPECT_EQ(I.etat_amekopeas, c.etat_amekopeas);
    EXPECT_EQ(I.accueil, c.sequence == 1 ? 0 : 4);
    if (std::string(c.ou).empty()) {
        EXPECT_TRUE(c.sequence == 3 ? AuSol(razadori, 0, 0) : AuSol(razadori, 0, -2000));
    } else {
        EXPECT_TRUE(DansTrigger(c.ou, razadori));
    }
    EXPECT_EQ(PossedeObjet(razadori, flute), c.passage);
    EXPECT_EQ(PossedeObjet(razadori, epee), !c.passage);
    EXPECT_EQ(PossedeObjet(razadori, "x_pprcircee"), !c.passage);
    EXPECT_TRUE(PossedeObjet(razadori, trident));
    EXPECT_EQ(IsActive(charon), c.sequence != 3);
    if (c.sequence == 3) {
        EXPECT_EQ(name_entite_tracker, razadori);
    }

    // After the crossing: the bank's souls gone, the boat moored and poling
    // with Charon.
    const bool traversee = c.sequence == 2;
    for (int n = 1; n <= 13; ++n) {
        EXPECT_EQ(IsActive(NomDeLAme(n)), !traversee) << n;
    }
    EXPECT_EQ(IsActive(amekopeas), !traversee);
    EXPECT_EQ(DansTrigger("t_bch_sty", barque), traversee);
    EXPECT_EQ(FileDuStyx(barque), traversee ? Strings{"Pousse perche 1"} : Strings{});
    EXPECT_EQ(FileDuStyx(charon), traversee ? Strings{"Pousse perche 1"} : Strings{});
}

INSTANTIATE_TEST_SUITE_P(
    SixChapters, Mission4Episode1Chapters,
    ::testing::Values(Chapitre{1, 1, 1, "STY", "", 0, 1, 0, 1, 0, false},
                      Chapitre{2, 1, 1, "STY", "", 1, 1, 0, 1, 0, false},
                      Chapitre{3, 2, 1, "STY", "t_her_cer", 0, 1, 0, 10, 200, true},
                      Chapitre{4, 3, 0, "SAJ", "", 0, 1, 0, 1, 0, true},
                      Chapitre{5, 3, 0, "SAJ", "", 0, 0, 0, 1, 0, true},
                      Chapitre{6, 3, 0, "SAJ", "", 0, 0, 3, 1, 0, true}));

TEST(Mission4Episode1Menu, TheCrossingsChapterAddsToTheBoatsPolingRatherThanQueueingItTwice)
{
    Styx styx(1);
    MenuOuvert(styx);
    QuitModeSujet();
    SendPersoObjetCommande(barque, "Pousse perche", 1, false);
    SetSujetOff(100, 100, 4, 1, 3);
    styx.Pas();
    EXPECT_EQ(FileDuStyx(barque), Strings{"Pousse perche 2"});
}

} // namespace
