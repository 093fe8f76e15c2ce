// The trident room: the set-up of the episode, the strike rotation, the
// triggers riding with their tridents, the lever, the clock and the door,
// the hits, the way out, and the episode's chapter menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m2/episode3.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_zup.h"
#include "platform/host/data_path.h"
#include "tests/game/missions/m2/trials_world.h"

namespace {

using namespace mission2_test;
using Strings = std::vector<std::string>;

// Takes its own copy, so the caller's list keeps its order; used where the order of the inventory
// is of no interest.
Strings Trie(Strings v)
{
    std::sort(v.begin(), v.end());
    return v;
}

// The tridents with "Sort" queued, by number.
std::vector<int> QuiSortent()
{
    // Filled in rising order, so the result can be compared directly with the lists written in the
    // tests.
    std::vector<int> n;
    for (int t = 1; t <= 5; ++t)
        if (PossedePersoObjetCommande(get_trident(t), "Sort"))
            n.push_back(t);
    return n;
}

// Pas runs the episode's code alone and does not play the queues, so a "Sort" from an earlier
// strike would stay and be counted again. The tests empty the queues between two strikes for that
// reason.
void VideLesTridents()
{
    for (int t = 1; t <= 5; ++t)
        VidePersoObjetCommande(get_trident(t));
}

// Reads the whole log in one go. A log that cannot be opened gives an empty string, so the
// searches in it fail rather than pass.
std::string Journal()
{
    std::ifstream in(host::DataRoot() / "Meridane.log", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Starts each test in the trident room just built: one pass runs the episode's set-up, and the
// messages are then cleared so that HasLine finds nothing from before the test. Pas drives the
// episode's code alone, while iWorld.Frame and Jusqua are used where queued moves have to play to
// their end.
class Tridents : public ::testing::Test {
protected:
    Tridents()
    {
        iEpreuves.Pas();
        iWorld.Scenario().Messages().ClearLines();
    }

    // Has to be declared before iWorld, whose initialiser calls it: members are built in the order
    // of their declaration.
    Epreuves iEpreuves;
    World& iWorld = iEpreuves.Monde();
    CIM& I = InterfaceMoteur;
};

TEST_F(Tridents, TheSetUpBuildsTheRoomAndStartsTheFirstTrial)
{
    EXPECT_EQ(I.sequence, 1);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(I.decors, "EP1");
    EXPECT_EQ(I.HeureTrident, 1);
    EXPECT_EQ(I.intervale_sortie, 4.0f);
    // The rotation starts at step 3, so the first strike is that of tridents 2, 4 and 5.
    EXPECT_EQ(I.next_trident, 3);
    EXPECT_EQ(I.missionComplete, 22);
    // What the hero carries comes from the episodes before.
    EXPECT_EQ(Trie(Inventaire(razadori)), (Strings{"x_epee", "x_go4"}));
    for (int t = 1; t <= 5; ++t) {
        EXPECT_TRUE(IsPresentActif(get_trident(t))) << t;
        // The blades do not block the hero; a hit comes from standing in a trident's trigger.
        EXPECT_EQ(IsObjet(get_trident(t))->IsCollision(), 0) << t;
    }
    EXPECT_EQ(I.dPos1, V3(-800.0f, 0.0f, 0.0f));
    EXPECT_EQ(I.dPos5, V3(800.0f, 0.0f, 0.0f));
    EXPECT_EQ(GetObjetAnim(TridentBig1), "start");
    EXPECT_EQ(GetObjetAnim(PorteTridentEntree), "opened");
    for (const std::string* o : {&PorteTridentSortie, &PorteTridentEntree, &Horloge})
        EXPECT_TRUE(IsActive(*o)) << *o;
    EXPECT_EQ(name_entite_tracker, razadori);
    EXPECT_FALSE(GetIa(razadori));
}

TEST(TridentsSetUp, ByTheProgressCodeTheHeroIsMadeOrTheMenuOpens)
{
    // A story started at the episode makes the hero with the head only.
    {
        // Epreuves hands over a hero with sword and head, so all three are removed to leave what a
        // story started here would find. The set-up must make them again, the sword as an object
        // that he does not carry.
        Epreuves e(0);
        SupprimePerso(razadori);
        SupprimeObjet(epee);
        SupprimeObjet("x_go4");
        e.Pas();
        EXPECT_TRUE(IsPresentActif(razadori));
        EXPECT_EQ(Inventaire(razadori), (Strings{"x_go4"}));
        EXPECT_NE(IsObjet(epee), nullptr);
        EXPECT_EQ(InterfaceMoteur.sequence, 1);
    }
    // From an earlier chapter menu: this episode's menu, and its second
    // subject goes straight to the tile floor.
    {
        // Code 1 takes two passes: the first turns it into 22 and goes to sequence 123, the second
        // opens the list.
        Epreuves e(1);
        e.Pas();
        CIM& I = InterfaceMoteur;
        EXPECT_EQ(I.missionComplete, 22);
        EXPECT_EQ(I.sequence, 123);
        e.Pas();
        EXPECT_TRUE(e.Scenario().Messages().HasLine("choix M2"));
        EXPECT_TRUE(IsModeSujet());
        EXPECT_EQ(I.evenement, 1);
        e.Pas(3);
        EXPECT_EQ(I.evenement, 1) << "nothing while the list is open";
        // Closing the list without a choice is not an answer: the episode goes on waiting in
        // sequence 123.
        QuitModeSujet();
        e.Pas(3);
        EXPECT_EQ(I.sequence, 123) << "no subject taken";
        EXPECT_EQ(I.evenement, 1);
        Epreuves::Choisit(100, 100, 2, 3, 2);
        e.Pas();
        EXPECT_EQ(I.sequence, 3);
        EXPECT_EQ(I.evenement, 0);
    }
    // Each subject its trial.
    for (const auto& [sujet, sequence] : {std::pair<uint8_t, uint8_t>{1, 1}, {3, 4}}) {
        Epreuves e(1);
        // Two passes to have the list open before the choice, as above. Subjects 1, 2 and 3 lead
        // to sequences 1, 3 and 4; there is no sequence 2.
        e.Pas(2);
        Epreuves::Choisit(100, 100, 2, 3, sujet);
        e.Pas();
        EXPECT_EQ(InterfaceMoteur.sequence, sequence) << int(sujet);
    }
}

TEST_F(Tridents, ASequenceOutsideTheEpisodesTableLeavesItIdle)
{
    // The values lie beside those in use (1, 3, 4 and 123), with 255 as the largest a uint8_t
    // holds. The 7 in evenement is a mark that a set-up or a step would overwrite.
    for (const uint8_t sequence : {2, 5, 122, 124, 255}) {
        I.sequence = sequence;
        I.evenement = 7;
        iEpreuves.Pas(3);
        EXPECT_EQ(I.sequence, sequence);
        EXPECT_EQ(I.evenement, 7);
        EXPECT_EQ(I.missionComplete, 22);
    }
}

TEST_F(Tridents, TheRotationStrikesByItsTable)
{
    // One step of the rotation: the value of next_trident before, the tridents told to strike, the
    // value after, and the name returned, which is that of the trident numbered by the new value.
    // From 1, tridents 3, 4 and 5 strike, the value becomes 2 and "x_trg02" comes back.
    struct Case {
        int32_t avant;
        std::vector<int> sortent;
        int32_t apres;
        const char* rendu;
    };
    const Case kCases[] = {
        {1, {3, 4, 5}, 2, "x_trg02"},    {2, {2, 3, 5}, 3, "x_trg03"}, {3, {2, 4, 5}, 4, "x_trg04"},
        {4, {2, 3, 4}, 1, "x_trg01"},    {5, {1, 2, 3, 4, 5}, 1, "x_trg01"},
        // Outside the rotation nothing strikes and the state stays.
        {0, {}, 0, "x_trg05"},           {6, {}, 6, "x_trg05"},
    };
    for (const Case& c : kCases) {
        VideLesTridents();
        I.next_trident = c.avant;
        EXPECT_EQ(choose_trident(), c.rendu) << c.avant;
        EXPECT_EQ(QuiSortent(), c.sortent) << c.avant;
        EXPECT_EQ(I.next_trident, c.apres) << c.avant;
    }
    // Any number tried outside 1 to 5 falls to trident 5, which explains the name returned for the
    // states 0 and 6 above.
    for (const auto& [n, nom] : {std::pair<int, const char*>{0, "x_trg05"}, {1, "x_trg01"}, {4, "x_trg04"},
                                 {5, "x_trg05"}, {7, "x_trg05"}})
        EXPECT_EQ(get_trident(n), nom) << n;
}

TEST_F(Tridents, FromTheSetUpTheRoomRunsItsFourStepCycleOnTheClock)
{
    // Steps 3, 4, 1, 2 and 3 again, from the value the set-up leaves. Step 5, where all five
    // strike, is not part of the cycle.
    const std::vector<std::vector<int>> kCycle = {{2, 4, 5}, {2, 3, 4}, {3, 4, 5}, {2, 3, 5}, {2, 4, 5}};
    iEpreuves.Objet("x_trg01", -800.0f, 0.0f);
    // Far from every trigger of the room, so that no hit disturbs the count.
    iWorld.Mets(-2000.0f, -1500.0f);
    int pas = 0;
    // The bound of 1380 frames ends the loop if the rotation stands still; the count checked after
    // it then tells how far it got.
    for (int frame = 0; frame < 60 * 23 && pas < static_cast<int>(kCycle.size()); ++frame) {
        iEpreuves.Pas();
        if (!QuiSortent().empty()) {
            EXPECT_EQ(QuiSortent(), kCycle[static_cast<std::size_t>(pas)]) << pas;
            // One step each four seconds of the game clock.
            EXPECT_NEAR(I.last_time_sortie, 4.0f * static_cast<float>(pas + 1), 0.05f) << pas;
            // Without this the same strike would be seen again in the next frame and taken for the
            // following step.
            VideLesTridents();
            ++pas;
        }
    }
    EXPECT_EQ(pas, 5);
}

TEST_F(Tridents, ATriggerRidesWithItsTridentAndComesBackWithIt)
{
    CTrigger& t = iWorld.Scenario().Trigger("t_trid03");
    const V3 origine = t.GetFrame().Translation(C3DFrame::World());
    EXPECT_EQ(origine, V3(0.0f, 0.0f, 0.0f));
    iWorld.Mets(-2000.0f, -1500.0f);
    // The blade out, 300 along z: its trigger is there, every frame alike.
    Epreuves::Objet(TridentBig3, 0.0f, 300.0f);
    // Three passes with the blade still: a shift added to the trigger's last place, and not to its
    // origin, would give 600 and 900 in the second and third.
    for (int i = 0; i < 3; ++i) {
        iEpreuves.Pas();
        EXPECT_EQ(t.GetFrame().Translation(C3DFrame::World()), V3(0.0f, 0.0f, 300.0f)) << i;
    }
    // No pass runs between these moves, so the trigger stays at z 300 and covers z 200 to 400: the
    // hero is inside at 300 and outside at 0, the blade's place at rest.
    iWorld.Mets(0.0f, 300.0f);
    EXPECT_TRUE(DansTrigger("t_trid03", razadori));
    iWorld.Mets(0.0f, 0.0f);
    EXPECT_FALSE(DansTrigger("t_trid03", razadori));
    // Back at rest.
    iWorld.Mets(-2000.0f, -1500.0f);
    Epreuves::Objet(TridentBig3, 0.0f, 0.0f);
    iEpreuves.Pas();
    EXPECT_EQ(t.GetFrame().Translation(C3DFrame::World()), origine);
}

TEST_F(Tridents, AMissingTriggerOrTridentIsNamedInTheLog)
{
    // One call lacks the trigger and the other the object, so both halves of the message are seen
    // in each state. Neither call stops the game, and the second returns a default V3.
    Place_TriggerObjet("t_trid09", TridentBig1, V3());
    EXPECT_EQ(GetDepl_TriggerObjet("t_trid01", "x_trg09"), V3());
    const std::string journal = Journal();
    EXPECT_NE(journal.find("Place_TriggerObjet() : trigger t_trid09 absent, objet x_trg01 trouve"), std::string::npos)
        << journal;
    EXPECT_NE(journal.find("GetDepl_TriggerObjet() : trigger t_trid01 trouve, objet x_trg09 absent"),
              std::string::npos)
        << journal;
}

TEST_F(Tridents, TheFlagstoneClosesTheEntryAndTheExitAreaGivesTheViewBack)
{
    iWorld.Mets(0.0f, -1200.0f);
    iEpreuves.Pas();
    EXPECT_TRUE(I.dialDocHorlogeDone);
    EXPECT_EQ(FileDe(PorteTridentEntree), (Strings{"Action 1"}));
    EXPECT_EQ(GetNumCamera(), 2);
    EXPECT_EQ(name_entite_tracker, "t_trou3");
    // The hero is still on the flagstone and the door's queue has not been played, so a second
    // order would show as a second "Action 1".
    iEpreuves.Pas();
    EXPECT_EQ(FileDe(PorteTridentEntree), (Strings{"Action 1"})) << "once";

    // Inside both exit triggers: not yet.
    iWorld.Mets(0.0f, 600.0f);
    iEpreuves.Pas();
    EXPECT_FALSE(I.near_sortie_trident);
    // At z 600 the hero is in both areas, t_face_trid05 (400 to 1600) and t_face_trid04 (350 to
    // 850); at z 1100 he is in the first alone, and that gives the view back.
    iWorld.Mets(0.0f, 1100.0f);
    iEpreuves.Pas();
    EXPECT_TRUE(I.near_sortie_trident);
    EXPECT_EQ(GetNumCamera(), 3);
    EXPECT_EQ(name_entite_tracker, razadori);
}

TEST_F(Tridents, TheLeverTurnsTheClockStopsTheRotationAndOpensTheDoor)
{
    // Away from the clock the press is dropped.
    iWorld.Mets(0.0f, 500.0f, Horloge);
    iWorld.Scenario().HoldCommande(CIM::action, iWorld.Scenario().Frame());
    iEpreuves.Pas();
    EXPECT_TRUE(FileDe(razadori).empty());
    EXPECT_FALSE(IsActionRequested());

    iWorld.Mets(0.0f, 900.0f, Horloge);
    iEpreuves.Pas();
    iWorld.Appuie(CIM::action);
    EXPECT_EQ(I.LevierToActivate, 2);
    // The turn is counted some frames after the press: HeureTrident goes from 1 to 0 and the
    // interval from 4 to 5 seconds.
    ASSERT_TRUE(iWorld.Jusqua([&] { return I.HeureTrident == 0; }));
    EXPECT_EQ(I.intervale_sortie, 5.0f);
    EXPECT_EQ(I.LevierToActivate, 0);
    EXPECT_FALSE(I.PorteTrident_Ouverte) << "the clock turns first";
    // The rotation has stopped before the door opens.
    VideLesTridents();
    // Makes a strike long overdue, far beyond the interval of 5 seconds, so a rotation still
    // running would strike in the very next frame.
    I.last_time_sortie = -100.0f;
    iWorld.Frame();
    EXPECT_TRUE(QuiSortent().empty());
    ASSERT_TRUE(iWorld.Jusqua([&] { return I.PorteTrident_Ouverte != 0; }));
    EXPECT_EQ(IsObjet(Horloge)->entite_pere, PorteTridentSortie) << "the clock hangs on the door";
    EXPECT_TRUE(iWorld.Jusqua([] { return GetObjetAnim(PorteTridentSortie) == "ouverte"; }));

    // A second pull with the door open queues nothing.
    iWorld.Mets(0.0f, 900.0f, Horloge);
    // The hero's earlier moves have to be over first, or the empty queue checked after the press
    // would prove nothing.
    ASSERT_TRUE(iWorld.Jusqua([] { return FileDe(razadori).empty(); }));
    iWorld.Appuie(CIM::action);
    EXPECT_TRUE(FileDe(razadori).empty());

    // Behind the clock: the tile floor is next.
    iWorld.Mets(0.0f, 1400.0f);
    iWorld.Frame();
    EXPECT_EQ(I.sequence, 3);
    EXPECT_TRUE(iWorld.Scenario().Messages().HasLine("******* Fin tridents ********"));
}

TEST_F(Tridents, EachPullOfTheLeverIsCountedOnce)
{
    // A clock that wants two turns.
    I.HeureTrident = 2;
    iWorld.Mets(0.0f, 900.0f, Horloge);
    // Each pull takes one turn off and adds a second to the interval: 2 turns and 4 seconds become
    // 1 and 5, then 0 and 6.
    for (const auto& [reste, intervalle] : {std::pair<int32_t, float>{1, 5.0f}, {0, 6.0f}}) {
        iWorld.Frame();
        iWorld.Appuie(CIM::action);
        ASSERT_TRUE(iWorld.Jusqua([&] { return I.LevierToActivate == 0; })) << reste;
        // Thirty more frames would bring out a pull counted again on later frames.
        iWorld.Frame(30);
        EXPECT_EQ(I.HeureTrident, reste);
        EXPECT_EQ(I.intervale_sortie, intervalle);
        // The next pull waits until both the hero and the clock have finished their moves.
        ASSERT_TRUE(iWorld.Jusqua([] { return FileDe(razadori).empty() && FileDe(Horloge).empty(); }));
    }
    ASSERT_TRUE(iWorld.Jusqua([&] { return I.PorteTrident_Ouverte != 0; }));
}

TEST(TridentsHits, AHeroPiercedLosesTheGameAndNeverLeaves)
{
    struct Case {
        float x, z;
    };
    // The fixed trap, then the five tridents at rest, some struck off centre: 80 along z is still
    // inside a trigger that reaches 100 each way.
    const Case kPieges[] = {{2000, 0}, {-800, 0}, {-400, 50}, {0, -50}, {400, 0}, {800, 80}};
    for (const Case& c : kPieges) {
        Epreuves e;
        World& w = e.Monde();
        e.Pas();
        CIM& I = InterfaceMoteur;
        w.Mets(c.x, c.z);
        w.Frame();
        EXPECT_TRUE(I.RazadoriGrosBobo) << c.x;
        EXPECT_TRUE(GetIa(razadori)) << c.x;
        EXPECT_EQ(FileDe(razadori), (Strings{"?" + std::to_string(CIM::GetCodeCommande("Meurt fleche")) + " 1 [flag]"}))
            << c.x;
        // The hit is noted at once, but the game is lost later, so the test has to wait for it.
        ASSERT_TRUE(w.Jusqua([&] { return I.GameOver != 0; })) << c.x;
        EXPECT_TRUE(w.Scenario().Messages().HasLine("GAME OVER"));
        // The game-wide sequence takes over.
        w.Frame();
        EXPECT_EQ(I.etat_hero, 100) << c.x;
    }
}

TEST_F(Tridents, AHitBehindTheOpenDoorKeepsTheHeroInTheRoom)
{
    // Door and hit are set by hand. With the door open, this place behind the clock would lead to
    // sequence 3; the hit alone must hold the hero back, and over several passes.
    I.PorteTrident_Ouverte = 1;
    I.RazadoriGrosBobo = 1;
    iWorld.Mets(0.0f, 1400.0f);
    iEpreuves.Pas(3);
    EXPECT_EQ(I.sequence, 1);
}

} // namespace
