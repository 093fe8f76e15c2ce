// The tile floor's trial: the three statues' turns by the table of their
// values (talking, the follow-up dialogues, right and wrong answers, the
// descents and the exit), the set-up entered again, and the press that
// talks to a statue no longer answering in the same breath.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/shell_globals.h"
#include "game/entities/script_actions.h"
#include "game/missions/m2/episode3.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "tests/game/missions/m2/trials_world.h"

namespace {

using namespace mission2_test;
using mission2::NomDalle;

// A place on the ground as the tests hand it to Mets and Objet, x first and then z; the height is
// left out because both take the ground plane alone. The tests set the hero on one of these places
// and run a pass of the episode's code, so a place has to agree with the layout in trials_world.h.
struct Lieu2 {
    float x, z;
};
// Each talking place stands in front of its statue, at z 1500, and short of the camera trigger
// t_track_stN, which covers z 1380 to 1420.
constexpr Lieu2 kPresSt1 = {-1000, 1250};
constexpr Lieu2 kPresSt2 = {0, 1350};
constexpr Lieu2 kPresSt3 = {1000, 1250};
// Tile places follow PlaceDalle: for tile 34, (33 % 6) = 3 gives x -750 + 900 = 150 and 33 / 6 = 5
// gives z -750 + 1500 = 750. A change of the grid there has to be carried over here by hand.
constexpr Lieu2 kSurD34 = {150, 750};
constexpr Lieu2 kSurD29 = {450, 450};
constexpr Lieu2 kSurD20 = {-450, 150};
constexpr Lieu2 kSurD01 = {-750, -750};
constexpr Lieu2 kSortie = {0, 2500};
constexpr Lieu2 kLoin = {0, -1500};  // on no tile

// The tile floor set up and running.
class Plancher {
public:
    // Two passes are needed: the first runs the episode's set-up, which leaves sequence 1, the
    // trident room. Forcing sequence 3 skips that room, and the second pass, finding evenement
    // still 0, builds the tile floor and moves evenement to 1. The check is an EXPECT because
    // gtest's ASSERT macros cannot be used in a constructor.
    Plancher()
    {
        iEpreuves.Pas();
        InterfaceMoteur.sequence = 3;
        iEpreuves.Pas();
        EXPECT_EQ(InterfaceMoteur.evenement, 1);
    }
    Epreuves& E() { return iEpreuves; }

private:
    Epreuves iEpreuves;
};

TEST(TileTrial, TheStatuesTurnsByTheirValues)
{
    struct Case {
        const char* quoi;
        // Value of etat_statues before the pass. A whole trial runs 0, 4, 5, 3, 10, 50 for the
        // first statue, then 52, 51, 60, 100 for the second and 101, 102, 150 for the third.
        int32_t avant;
        Lieu2 heros;
        bool action;
        bool dalleSousLeHeros;  // tile 1 laid where the hero stands
        bool marche;            // the hero walks
        bool dialogue;          // a dialogue on screen
        const char* descend;    // the statue whose descent is under way
        int32_t apres;
        bool perdu;
        const char* suivi;      // what the camera follows after, or null
    };
    const Case kCases[] = {
        {"talk to the first statue", 0, kPresSt1, true, false, false, false, nullptr, 4, false, "t_track_st1"},
        // The press that talks is no answer: the question is not asked yet.
        {"talk on a tile by the first statue", 0, kPresSt1, true, true, false, false, nullptr, 4, false, nullptr},
        {"spoken to, talk and a wrong tile", 3, kPresSt1, true, true, false, false, nullptr, 4, true, nullptr},
        {"a tile before the talk", 0, kSurD01, true, false, false, false, nullptr, 0, false, nullptr},
        {"the right tile once spoken to", 3, kSurD34, true, false, false, false, nullptr, 10, false, "x_st1"},
        // A dialogue takes the commands away.
        {"the right tile while it speaks", 5, kSurD34, true, false, false, true, nullptr, 5, false, nullptr},
        {"the right tile between its dialogues", 4, kSurD34, true, false, false, false, nullptr, 10, false, "x_st1"},
        {"the right tile walking", 3, kSurD34, true, false, true, false, nullptr, 3, false, nullptr},
        {"a wrong tile", 3, kSurD01, true, false, false, false, nullptr, 3, true, nullptr},
        {"a tile while it descends", 10, kSurD01, true, false, false, false, "x_st1", 10, false, nullptr},
        {"its descent goes on", 10, kLoin, false, false, false, false, "x_st1", 10, false, nullptr},
        {"its descent is over", 10, kLoin, false, false, false, false, nullptr, 50, false, "p_hex"},
        {"its second dialogue", 4, kLoin, false, false, false, false, nullptr, 5, false, nullptr},
        {"its third dialogue", 5, kLoin, false, false, false, false, nullptr, 3, false, nullptr},
        {"the follow-up waits for the dialogue", 4, kLoin, false, false, false, true, nullptr, 4, false, nullptr},
        {"talk to the second statue", 50, kPresSt2, true, false, false, false, nullptr, 52, false, "t_track_st2"},
        {"talk on a tile by the second statue", 50, kPresSt2, true, true, false, false, nullptr, 52, false, nullptr},
        {"talk to the second statue again", 51, kPresSt2, true, false, false, false, nullptr, 52, false, nullptr},
        {"its second dialogue", 52, kLoin, false, false, false, false, nullptr, 51, false, nullptr},
        {"the second's right tile", 51, kSurD29, true, false, false, false, nullptr, 60, false, "x_st2"},
        {"the second's tile before it is spoken to", 50, kSurD29, true, false, false, false, nullptr, 50, false,
         nullptr},
        {"the first's tile in the second's turn", 51, kSurD34, true, false, false, false, nullptr, 51, true, nullptr},
        {"the second down", 60, kLoin, false, false, false, false, nullptr, 100, false, "p_hex"},
        {"talk to the third statue", 100, kPresSt3, true, false, false, false, nullptr, 101, false, "t_track_st3"},
        {"talk on a tile by the third statue", 100, kPresSt3, true, true, false, false, nullptr, 101, false, nullptr},
        {"the third's right tile", 101, kSurD20, true, false, false, false, nullptr, 102, false, "x_st3"},
        // Spoken to while it descends, it would forget the descent.
        {"talk to the third while it descends", 102, kPresSt3, true, false, false, false, "x_st3", 102, false,
         nullptr},
        {"the third down", 102, kPresSt3, false, false, false, false, nullptr, 150, false, "p_hex"},
        {"a tile with the three down", 150, kSurD01, true, false, false, false, nullptr, 150, false, nullptr},
        {"the exit before the third is down", 102, kSortie, false, false, false, false, "x_st3", 102, false,
         nullptr},
    };
    // A new floor is built for each row, because the pass may change the statues' value, GameOver,
    // the camera and the command queues.
    for (const Case& c : kCases) {
        Plancher p;
        Epreuves& e = p.E();
        CIM& I = InterfaceMoteur;
        // Writing the value directly starts the row in mid-trial without playing the turns before
        // it. It brings no descent with it, so a row that needs one queues it below.
        I.etat_statues = c.avant;
        e.Monde().Mets(c.heros.x, c.heros.z);
        // Tile 1 answers no statue, so a talking press that also counted as an answer would show
        // up as a lost game. Objet uses the current decor, which is why the floor has to be set up
        // first.
        if (c.dalleSousLeHeros)
            Epreuves::Objet(NomDalle(1), c.heros.x, c.heros.z);
        if (c.marche)
            GoPersoObjetEtat(razadori, "Marcher", true);
        // If the dialogue did not start, the row would test the opposite case, so a failure here
        // ends the test.
        if (c.dialogue) {
            ASSERT_TRUE(AfficheDialogue(2, 3, 3, 1, 2, true));
        }
        // The queued command stands for a descent still under way. With value 10 and "Descend"
        // queued on x_st1 the value stays 10; with the queue empty the same pass takes it to 50.
        if (c.descend != nullptr)
            SendPersoObjetCommande(c.descend, "Descend", 1, true);
        if (c.action)
            e.Scenario().HoldCommande(CIM::action, e.Scenario().Frame());
        // A single pass, so that each step of a chain such as 4, 5, 3 is seen alone and not run
        // through to its end.
        e.Pas();
        EXPECT_EQ(I.etat_statues, c.apres) << c.quoi;
        EXPECT_EQ(I.GameOver, c.perdu ? 1 : 0) << c.quoi;
        EXPECT_EQ(I.sequence, 3) << c.quoi;
        // A null row leaves the camera unchecked; it does not claim that the camera stayed where
        // it was.
        if (c.suivi != nullptr) {
            EXPECT_EQ(name_entite_tracker, c.suivi) << c.quoi;
        }
        // All three statues are checked, so a descent ordered on the wrong one fails too. In a row
        // ending at 10, x_st1 must have "Descend" queued and the other two must not.
        for (const mission2::Statue& s : mission2::kStatues) {
            // The std::string makes this a comparison of characters; two const char* would be
            // compared by address.
            const bool descend = c.apres == s.descend || (c.descend != nullptr && c.descend == std::string(s.nom));
            EXPECT_EQ(PossedePersoObjetCommande(s.nom, "Descend"), descend) << c.quoi << " " << s.nom;
        }
    }
}

TEST(TileTrial, TheFirstStatuesDialoguesFollowOneAnother)
{
    Plancher p;
    Epreuves& e = p.E();
    CIM& I = InterfaceMoteur;
    e.Monde().Mets(kPresSt1.x, kPresSt1.z);
    e.Scenario().HoldCommande(CIM::action, e.Scenario().Frame());
    e.Pas();
    // At the top of the rounds the value is 4, 5 and then 3, with dialogues 1, 2 and 3 on screen.
    // Ending the third starts nothing more, which leaves 3, the value at which the statue takes an
    // answer.
    for (uint8_t d : {1, 2, 3}) {
        EXPECT_TRUE(IsDialoguePlay(2, 3, 3, 1, d)) << int(d);
        World::FinDuDialogue();
        e.Pas();
    }
    EXPECT_EQ(I.etat_statues, 3);
}

TEST(TileTrial, WithTheThreeDownTheExitLeadsToUlysse)
{
    Plancher p;
    CIM& I = InterfaceMoteur;
    I.etat_statues = 150;
    p.E().Monde().Mets(kSortie.x, kSortie.z);
    p.E().Pas();
    EXPECT_EQ(I.sequence, 4);
    // Back at 0, evenement lets the next trial run its own set-up.
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(I.episode, 3);
}

TEST(TileTrial, EnteredAgainTheTurnsGoOnWithoutADoubleOfAnything)
{
    Plancher p;
    CIM& I = InterfaceMoteur;
    I.etat_statues = 51;
    // With evenement at 0 the next pass goes through the floor's set-up a second time, while 51
    // says that the second statue has already spoken.
    I.evenement = 0;
    p.E().Pas();
    EXPECT_EQ(I.evenement, 1);
    EXPECT_EQ(I.etat_statues, 51);
    EXPECT_EQ(I.etat_hero, 0);
    // No object is made twice (the recorder fails on the error it would
    // raise) and each is there.
    for (int n = 1; n <= 36; ++n)
        EXPECT_TRUE(IsPresentActif(NomDalle(n))) << n;
}

} // namespace
