// Episode 4's frame, set-up and chapter menu: the mission's entry runs it
// for episode 4 (and starts it for episode 0), unknown sequences do
// nothing, the set-up by the story keeps the cast and goes on to the
// meadow, a direct entry builds the cast and opens the menu once, and the
// menu's two chapters.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "tests/game/missions/m4/asp_world.h"

namespace {

using namespace asp_test;

// Two steps of the entry are needed. The first only turns episode 0 into episode 4 and puts the
// sequence back from 7 to 0, with the decor still CON; the second runs the set-up, which loads ASP
// and moves on to sequence 1.
TEST(AspDispatch, TheMissionsEntryRunsEpisodeFourAndStartsItFromEpisodeZero)
{
    Asphodeles monde;
    CIM& I = InterfaceMoteur;
    I.mission = 4;
    I.episode = 0;
    I.sequence = 7;
    I.missionComplete = 41;
    monde.Scenario().Step(EntryMission4);
    EXPECT_EQ(I.episode, 4);
    EXPECT_EQ(I.sequence, 0);
    EXPECT_EQ(I.decors, "CON") << "nothing else in the first frame";
    monde.Scenario().Step(EntryMission4);
    EXPECT_EQ(I.sequence, 1);
    EXPECT_EQ(I.decors, "ASP");
}

TEST(AspDispatch, ASequenceTheEpisodeDoesNotHaveDoesNothing)
{
    // Sequences 0, 1 and 123 are left out because the episode has them: the set-up, the meadow and
    // the chapter menu. The values tried lie around those, up to 255, the largest a std::uint8_t
    // holds.
    for (const std::uint8_t sequence : {2, 3, 122, 124, 255}) {
        SCOPED_TRACE(+sequence);
        Asphodeles monde;
        CIM& I = InterfaceMoteur;
        I.mission = 4;
        I.episode = 4;
        I.sequence = sequence;
        I.etat_charon = 1;
        I.etat_libation = 4;
        const std::string avant = HistoireDesAsphodeles();
        monde.Pas(3);
        EXPECT_EQ(HistoireDesAsphodeles(), avant);
    }
}

TEST(AspSetUp, TheStoryFromTheJudgementKeepsTheCastAndGoesOnToTheMeadow)
{
    Asphodeles monde;
    CIM& I = InterfaceMoteur;
    RemoveObjetInventaire(razadori, "x_recette_libation");
    // Left-over values from an earlier visit: the set-up must bring both back to 0, or the meadow
    // would start in the middle of a Charon scene.
    I.etat_charon = 7;
    I.her_se_protege = 1;
    // The hero and a soul are both moved off their places, to tell the two rules apart: the set-up
    // returns him to (0, -1500) but leaves her at (100, 200).
    Asphodeles::Mets(razadori, 500.0f, 500.0f);
    Asphodeles::Mets(amemorte42, 100.0f, 200.0f);
    monde.MiseEnPlace();
    EXPECT_EQ(I.decors, "ASP");
    EXPECT_EQ(I.sequence, 1);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(I.missionComplete, 41);
    EXPECT_EQ(I.etat_charon, 0);
    EXPECT_EQ(I.her_se_protege, 0);
    EXPECT_TRUE(PossedeObjet(razadori, "x_recette_libation")) << "given on every entry";
    EXPECT_TRUE(AuSol(razadori, 0.0f, -1500.0f)) << "back at his place";
    EXPECT_TRUE(AuSol(amemorte42, 100.0f, 200.0f)) << "the cast is left where it is";
    EXPECT_EQ(GetPJ(), razadori);
}

TEST(AspSetUp, ADirectEntryBuildsTheCastAndOpensTheMenuOnce)
{
    // With the argument 1 the set-up ends in sequence 123, the menu; the default world of the test
    // above ends in sequence 1.
    Asphodeles monde(1);
    CIM& I = InterfaceMoteur;
    monde.MiseEnPlace();
    EXPECT_EQ(I.sequence, 123);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(I.missionComplete, 41);
    for (const std::string* nom : {&amemorte40, &amemorte41, &amemorte42, &amemorte43, &tiresias, &cristal4})
        EXPECT_TRUE(Existe(*nom)) << *nom;
    EXPECT_TRUE(AuSol(amemorte40, -800.0f, -700.0f)) << "placed by the meadow";
    monde.Pas();
    EXPECT_EQ(Lignes(monde.Messages(), "choix M4"), 1u);
    // The event goes from 0 to 1 in the step that opens the list, and the sequence stays at 123
    // until a chapter is chosen.
    EXPECT_EQ(I.evenement, 1);
    EXPECT_TRUE(IsModeSujet());
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{1, 2}));
    monde.Pas(3);
    EXPECT_EQ(I.sequence, 123) << "nothing chosen yet";
    // A second entry through the story starts the meadow.
    I.sequence = 0;
    // Sequence 0 runs the set-up again in the same world. This time it ends in 1 and not 123, so
    // the menu is not offered twice.
    monde.Pas();
    EXPECT_EQ(I.sequence, 1);
}

TEST(AspChapterMenu, TheFirstChapterStartsTheMeadow)
{
    Asphodeles monde(1);
    CIM& I = InterfaceMoteur;
    monde.MiseEnPlace();
    monde.Pas();
    QuitModeSujet();
    // A choice is played by hand: the list is closed and the chosen subject switched off. The last
    // argument is the chapter, 1 here and 2 in the next test; the following step reads it.
    SetSujetOff(100, 100, 4, 4, 1);
    monde.Pas();
    EXPECT_EQ(I.sequence, 1);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(I.etat_libation, 0);
    EXPECT_EQ(Lignes(monde.Messages(), "sequence 1"), 1u);
}

TEST(AspChapterMenu, TiresiasArrivalLaysTheFourOfferingsAndGivesTheBlood)
{
    Asphodeles monde(1);
    CIM& I = InterfaceMoteur;
    monde.MiseEnPlace();
    monde.Pas();
    QuitModeSujet();
    SetSujetOff(100, 100, 4, 4, 2);
    monde.Pas();
    EXPECT_EQ(I.sequence, 1);
    // State 10 is past the four offerings, which count from 1 to 4 when played, so this chapter
    // has to lay the objects and fill the members itself.
    EXPECT_EQ(I.etat_libation, 10);
    EXPECT_EQ(Lignes(monde.Messages(), "tiresias arrive"), 1u);
    EXPECT_TRUE(AuSol(razadori, 250.0f, 700.0f));
    EXPECT_TRUE(PossedeObjet(razadori, outre_sang));
    struct Offrande {
        const std::string& objet;
        const std::string& membre;
        float x, z;
    };
    // Each row ties an object to the state member that must name it and to its place on the
    // ground. Both strings are held by reference, so the loop reads the live members and not
    // copies.
    const Offrande offrandes[] = {
        {pot_miel, I.offrande_miel, -80, 500},
        {eau, I.offrande_eau, -50, 570},
        {farine, I.offrande_farine, 50, 570},
        {outre_vin, I.offrande_vin, 80, 500},
    };
    for (const Offrande& o : offrandes) {
        EXPECT_EQ(o.membre, o.objet);
        EXPECT_TRUE(IsActive(o.objet)) << o.objet;
        EXPECT_TRUE(AuSol(o.objet, o.x, o.z));
    }
    // The blood is recorded as an offering too, although the skin is still in the hero's inventory
    // and not on the ground.
    EXPECT_EQ(I.offrande_sang, outre_sang);
}

// The journal's press is read and dropped; the footsteps splash in the
// ford, and only there.
TEST(AspFrame, TheJournalDoesNothingAndTheFordSplashes)
{
    Asphodeles monde;
    CIM& I = InterfaceMoteur;
    monde.DansLePre();
    const std::string avant = HistoireDesAsphodeles();
    monde.Appuie(CIM::journal);
    EXPECT_EQ(HistoireDesAsphodeles(), avant);

    // The flag follows the hero's position both ways: 1 at x -1550, still 1 on a second step
    // there, 0 at x -1000, and 1 again at (-1600, 100).
    Asphodeles::Mets(razadori, -1550.0f, 0.0f);
    monde.Pas();
    EXPECT_EQ(I.bruitpasrazadori, 1);
    monde.Pas();
    EXPECT_EQ(I.bruitpasrazadori, 1);
    Asphodeles::Mets(razadori, -1000.0f, 0.0f);
    monde.Pas();
    EXPECT_EQ(I.bruitpasrazadori, 0);
    Asphodeles::Mets(razadori, -1600.0f, 100.0f);
    monde.Pas();
    EXPECT_EQ(I.bruitpasrazadori, 1);
}

// The meadow's music comes back after strictly more than forty seconds of
// silence on the game channel.
TEST(AspFrame, TheMusicComesBackAfterFortySecondsOfSilence)
{
    Asphodeles monde;
    CIM& I = InterfaceMoteur;
    monde.DansLePre();
    monde.Pas();
    // The first silent step stores a time above zero. It must then stay exactly the same, since
    // the silence is measured from it, and it drops to 0 when the music starts.
    const float arme = I.time_musique_game;
    EXPECT_GT(arme, 0.0f);
    // At sixty steps a second this is 2398 steps, just under forty seconds. The loop below allows
    // four more, so the music has to start between steps 2399 and 2402.
    monde.Pas(40 * 60 - 2);
    EXPECT_EQ(I.time_musique_game, arme) << "still silent, not forty seconds yet";
    bool joue = false;
    // The loop stops at the first step that reads 0, so a later step cannot hide the start.
    for (int n = 0; n < 4 && !joue; ++n) {
        monde.Pas();
        joue = I.time_musique_game == 0.0f;
    }
    EXPECT_TRUE(joue) << "the music started";
}

} // namespace
