// Charon's boat at the landing of the Elysian Fields: the flute played
// anywhere, the call at the landing, the boat brought in and the
// destinations offered, the list closed and opened again with the action
// command, the boat gone once the landing's cameras are left, the two
// ways out, and the arrival by boat from episodes 3 and 4.
#include <gtest/gtest.h>

#include <string>

#include "game/common/shell_globals.h"
#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_fades.h"
#include "tests/game/missions/m4/cel_world.h"

namespace {

using namespace cel_test;

// Plays the boat scene in a running world and follows it through etat_charon, which the script
// moves on as the frames pass. A call goes 11, 110, then 12 with the destinations listed; closing
// the list gives 4, from which the action command starts again at 11, and a choice gives 13 until
// its fade is over. The next episode then starts at 1, and the arrival runs 1, 2, 3 and 4. The
// tests share the global InterfaceMoteur through I, and those that need an open list start with
// Appel.
class CharonBoat : public ::testing::Test {
protected:
    void SetUp() override
    {
        iChamps.DansLesChamps();
        // A fatal failure in SetUp keeps the test body from running, so the tests start from
        // sequence 1.
        ASSERT_EQ(I.sequence, 1);
    }
    // The callers wrap this in ASSERT_TRUE, so a state not reached within the limit stops the test
    // at that wait.
    bool Jusqua(const std::function<bool()>& condition, int limite = 600) { return iChamps.Jusqua(condition, limite); }
    // The inventory command stands for the commands the tune takes away and later gives back.
    bool Commandes() const { return I.GetCommandeValide(CIM::inventaire) != 0; }
    // The flute played at the landing, and the boat in until Charon
    // offers his destinations.
    void Appel()
    {
        // The place and the flute in hand both come before the press: the same press away from the
        // landing leaves etat_charon at 0.
        Elysee::Mets(razadori, 3000.0f, -3000.0f);
        Elysee::Tient(flute);
        iChamps.Appuie(CIM::utiliser);
        ASSERT_EQ(I.etat_charon, 11);
        ASSERT_TRUE(Jusqua([&] { return I.etat_charon == 12; }));
    }

    Elysee iChamps{41};
    CIM& I = InterfaceMoteur;
};

TEST_F(CharonBoat, TheFluteAwayFromTheLandingPlaysAndCallsNobody)
{
    Elysee::Tient(flute);
    iChamps.Appuie(CIM::utiliser);
    EXPECT_EQ(I.CommandeInventaireInvalidatedByFlute, 1);
    EXPECT_FALSE(Commandes());
    EXPECT_EQ(FileDesChamps(razadori), Strings{"Jouer flute 1"});
    EXPECT_EQ(I.etat_charon, 0);
    EXPECT_FALSE(GetIa(razadori));
    // The attempt is logged wherever he plays, the call itself only at the landing, so the two
    // counts tell the cases apart.
    EXPECT_EQ(Lignes(iChamps.Messages(), "razadori appelle charon tentative cel"), 1u);
    EXPECT_EQ(Lignes(iChamps.Messages(), "razadori appelle charon cel"), 0u);
    // The flag goes 1, 2, 0. Stopping at 2 shows that the commands are still withheld there; a
    // wait for 0 alone would pass over that stage.
    ASSERT_TRUE(Jusqua([&] { return I.CommandeInventaireInvalidatedByFlute == 2; }));
    EXPECT_FALSE(Commandes());
    ASSERT_TRUE(Jusqua([&] { return I.CommandeInventaireInvalidatedByFlute == 0; }));
    EXPECT_TRUE(Commandes());
    EXPECT_EQ(GetPersoAnim(razadori), "pause");
    EXPECT_FALSE(IsActive(charon));
}

TEST_F(CharonBoat, ATuneDroppedBeforeItStartsGivesTheCommandsBack)
{
    Elysee::Tient(flute);
    iChamps.Appuie(CIM::utiliser);
    ASSERT_FALSE(Commandes());
    // With the queue emptied the tune cannot run its course, and one frame is enough to bring the
    // flag from 1 back to 0.
    VidePersoObjetCommande(razadori);
    iChamps.Pas();
    EXPECT_EQ(I.CommandeInventaireInvalidatedByFlute, 0);
    EXPECT_TRUE(Commandes());
}

TEST_F(CharonBoat, TheFluteAtTheLandingBringsTheBoatAndTheDestinations)
{
    Elysee::Mets(razadori, 3000.0f, -3000.0f);
    Elysee::Tient(flute);
    // Called, and the boat brought in within the same frame.
    iChamps.Appuie(CIM::utiliser);
    EXPECT_EQ(I.etat_charon, 11);
    EXPECT_TRUE(GetIa(razadori));
    EXPECT_EQ(Lignes(iChamps.Messages(), "razadori appelle charon cel"), 1u);
    // The literal is cut after \xe9 because a hex escape takes every hex digit that follows, and
    // the next letter, e, is one.
    EXPECT_EQ(Lignes(iChamps.Messages(), "arriv\xe9" "e de charon dans le decor CEL"), 1u);
    EXPECT_TRUE(IsActive(charon));
    EXPECT_TRUE(IsActive(barque));
    EXPECT_EQ(GetNumCamera(), 19);
    EXPECT_EQ(IsPerso(charon)->entite_pere, barque);
    EXPECT_EQ(IsPerso(charon)->frame_attache, "p_charon");
    EXPECT_TRUE(DansTrigger("t_cel_barque_charon", barque));
    EXPECT_EQ(IsPerso(razadori)->IsCollision(), 0);

    iChamps.Pas();
    // 11 lasts a single frame. During 110 the tracker is on Charon, and it is back on the hero
    // once 12 is reached.
    EXPECT_EQ(I.etat_charon, 110);
    EXPECT_EQ(name_entite_tracker, charon);

    ASSERT_TRUE(Jusqua([&] { return I.etat_charon == 12; }));
    EXPECT_EQ(GetPersoAnim(charon), "pause");
    EXPECT_EQ(name_entite_tracker, razadori);
    EXPECT_TRUE(IsModeSujet());
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(Vers(razadori, charon));
    // The commands the tune took are back once the hero stands.
    ASSERT_TRUE(Jusqua([&] { return Commandes(); }, 30));
    EXPECT_EQ(I.etat_charon, 12);
}

TEST_F(CharonBoat, ClosingTheListGivesControlBackAndActionReopensItWithoutANewArrival)
{
    Appel();
    // This closes the list without a choice; the script sees it on the next frame and goes from 12
    // to 4.
    QuitModeSujet();
    iChamps.Pas();
    EXPECT_EQ(I.etat_charon, 4);
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_NE(IsPerso(razadori)->IsCollision(), 0);

    iChamps.Appuie(CIM::action);
    EXPECT_EQ(I.etat_charon, 11);
    EXPECT_TRUE(GetIa(razadori));
    EXPECT_EQ(Lignes(iChamps.Messages(), "arriv\xe9" "e de charon dans le decor CEL"), 1u) << "only the first time";
    ASSERT_TRUE(Jusqua([&] { return I.etat_charon == 12; }));
    EXPECT_TRUE(IsModeSujet());
}

TEST_F(CharonBoat, TheBoatGoesOnceTheLandingsCamerasAreLeftAndTheFluteBringsItBack)
{
    Appel();
    QuitModeSujet();
    iChamps.Pas();
    ASSERT_EQ(I.etat_charon, 4);
    GoCamera(15);
    // Three frames, so that a boat removed a little late would be noticed too.
    iChamps.Pas(3);
    EXPECT_EQ(I.etat_charon, 4) << "camera 15 still shows the landing";
    GoCamera(16);
    iChamps.Pas();
    EXPECT_EQ(I.etat_charon, 0);
    EXPECT_FALSE(IsActive(charon));
    EXPECT_FALSE(IsActive(barque));
    // The action command calls nobody without the boat.
    iChamps.Appuie(CIM::action);
    EXPECT_EQ(I.etat_charon, 0);
    // The hero still stands at the landing with the flute in hand since Appel, so the use command
    // alone calls the boat again.
    iChamps.Appuie(CIM::utiliser);
    EXPECT_EQ(I.etat_charon, 11);
    EXPECT_TRUE(IsActive(charon));
}

// A choice and where it must lead: the subject picked and the value of pose_cristal going in, the
// decor and episode expected coming out.
struct Depart {
    std::uint8_t sujet;
    std::int32_t pose_cristal;
    const char* decor;
    std::uint8_t episode;
};

// CharonBoat already derives from Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class CharonDeparture : public CharonBoat, public ::testing::WithParamInterface<Depart> {};

TEST_P(CharonDeparture, TheChoiceFadesOutToTheNextEpisode)
{
    const Depart& d = GetParam();
    I.pose_cristal = d.pose_cristal;
    Appel();
    Elysee::Choisit(16, d.sujet);
    iChamps.Pas();
    EXPECT_EQ(I.etat_charon, 13);
    EXPECT_TRUE(bfadein);
    iChamps.Pas(3);
    EXPECT_EQ(I.etat_charon, 13) << "waits for the fade";
    EXPECT_EQ(I.episode, 2);
    // The fade is ended by hand. The frame after it changes decor, episode and sequence together.
    Elysee::FinDesFondus();
    iChamps.Pas();
    EXPECT_EQ(I.decors, d.decor);
    EXPECT_EQ(I.episode, d.episode);
    EXPECT_EQ(I.sequence, 1);
    EXPECT_EQ(I.etat_charon, 1) << "the next episode shows the arrival by boat";
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_TRUE(bfadeout);
}

// pose_cristal matters for subject 2 alone: 149 still gives "ASP" and 150 gives "AS2", while
// subject 1 gives "TAR" at 0 and at 150.
INSTANTIATE_TEST_SUITE_P(Destinations, CharonDeparture,
                         ::testing::Values(Depart{1, 0, "TAR", 3}, Depart{1, 150, "TAR", 3}, Depart{2, 0, "ASP", 4},
                                           Depart{2, 149, "ASP", 4}, Depart{2, 150, "AS2", 4}));

TEST_F(CharonBoat, AChoiceSavedDuringItsFadeLeavesAfterTheLoad)
{
    Appel();
    Elysee::Choisit(16, 2);
    iChamps.Pas();
    ASSERT_EQ(I.etat_charon, 13);
    // A saved game keeps no fade running.
    const std::string bloc = Bloc();
    // The running game's fade is cleared before the load, so the restored 13 finds nothing to wait
    // for and one frame is enough to leave.
    Elysee::FinDesFondus();
    bfadein = false;
    ASSERT_TRUE(Charge(bloc));
    iChamps.Pas();
    EXPECT_EQ(I.episode, 4);
    EXPECT_EQ(I.decors, "ASP");
}

TEST_F(CharonBoat, TheArrivalByBoatLandsTheHero)
{
    I.etat_charon = 1;
    // A value other than 0, so that the reset checked below can be seen.
    I.time_musique_game = 12.0f;
    iChamps.Pas();
    EXPECT_EQ(I.etat_charon, 2);
    EXPECT_EQ(Lignes(iChamps.Messages(), "arriv\xe9" "e en barque cel"), 1u);
    EXPECT_EQ(I.time_musique_game, 0.0f);
    EXPECT_EQ(GetNumCamera(), 19);
    EXPECT_TRUE(GetIa(razadori));
    EXPECT_EQ(IsPerso(razadori)->entite_pere, barque);
    EXPECT_EQ(IsPerso(charon)->entite_pere, barque);
    EXPECT_EQ(name_entite_tracker, charon);

    // At 3 the hero is detached from the boat; control comes back at 4, the same state as after a
    // closed list, with Charon still there.
    ASSERT_TRUE(Jusqua([&] { return I.etat_charon == 3; }));
    EXPECT_TRUE(IsPerso(razadori)->entite_pere.empty());
    EXPECT_EQ(name_entite_tracker, razadori);
    ASSERT_TRUE(Jusqua([&] { return I.etat_charon == 4; }));
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_NE(IsPerso(razadori)->IsCollision(), 0);
    EXPECT_TRUE(IsActive(charon));
}

} // namespace
