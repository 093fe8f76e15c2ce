// The meeting with Ulysse: the set-up by the progress code, the meeting and
// its answer lists, the drink that ends the game, Ulysse turned hostile,
// his pursuit and the catch, the sword fight, and the gorgon's head shown
// in free play and while he pursues.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <string>
#include <vector>

#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/missions/m2/episode3.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "tests/game/missions/m2/trials_world.h"

namespace {

using namespace mission2_test;
using Strings = std::vector<std::string>;

Strings Trie(Strings v)
{
    std::sort(v.begin(), v.end());
    return v;
}

// The room "SLU" set up, the hero at his start.
class Salle {
public:
    explicit Salle(std::int32_t missionComplete = 22, bool sacVide = false) : iEpreuves(missionComplete)
    {
        iEpreuves.Pas();
        if (sacVide)
            VideInventaire(razadori);
        InterfaceMoteur.sequence = 4;
        InterfaceMoteur.evenement = 0;
        iEpreuves.Pas();
    }
    Epreuves& E() { return iEpreuves; }
    World& W() { return iEpreuves.Monde(); }
    void Appuie(int commande)
    {
        iEpreuves.Scenario().HoldCommande(commande, iEpreuves.Scenario().Frame());
        iEpreuves.Pas();
    }
    // Ulysse at (x, z), facing the hero.
    void Ulysse(float x, float z)
    {
        CPerso& u = iEpreuves.Scenario().Perso(ulysse);
        C3DFrame at;
        at.Translation(C3DFrame::World(), V3(x, 0.0f, z));
        at.Rotation(C3DFrame::World(), u.GetPivotPrincipal()->Rotation(C3DFrame::World()));
        u.Place(at);
        OrientePersoEntite(ulysse, razadori, 0, true);
    }
    // Ulysse hostile, as the first answer list leaves him.
    void Hostile()
    {
        // The list opened as the meeting dialogue ends.
        InterfaceMoteur.evenement = 9;
        iEpreuves.Pas();
        EXPECT_TRUE(IsModeSujet());
        Epreuves::Choisit(2, 3, 4, 1, 2);
        iEpreuves.Pas();
        EXPECT_EQ(InterfaceMoteur.ulysse_a_parle, 2);
    }

private:
    Epreuves iEpreuves;
};

TEST(Ulysse, TheSetUpByTheProgressCode)
{
    struct Case {
        std::int32_t missionComplete;
        Strings sac;  // from an empty bag
    };
    const Case kCases[] = {
        {22, {}},
        {12, {"x_epee", "x_go4"}},
        // A story started at the episode: the hero made by its set-up is
        // not made again.
        {0, {"x_epee", "x_go4"}},
    };
    for (const Case& c : kCases) {
        Salle s(c.missionComplete, true);
        CIM& I = InterfaceMoteur;
        EXPECT_EQ(I.evenement, 1) << c.missionComplete;
        EXPECT_EQ(I.decors, "SLU");
        EXPECT_EQ(I.missionComplete, 22);
        EXPECT_EQ(Trie(Inventaire(razadori)), c.sac) << c.missionComplete;
        EXPECT_EQ(GetPersoAnim(ulysse), "pause mur");
        EXPECT_TRUE(IsPresentActif(ulysse));
        EXPECT_TRUE(IsPresentActif("x_boire"));
        for (uint8_t n : {2, 3, 4})
            EXPECT_TRUE(IsSujetOn(2, 3, 4, 1, n)) << int(n);
        for (uint8_t n : {5, 6})
            EXPECT_TRUE(IsSujetOff(2, 3, 4, 1, n)) << int(n);
    }
}

TEST(Ulysse, TheMeetingAndItsFirstList)
{
    Salle s;
    CIM& I = InterfaceMoteur;
    s.W().Mets(0.0f, 500.0f);
    s.E().Pas();
    EXPECT_EQ(I.evenement, 9);
    EXPECT_TRUE(PossedePersoObjetCommande(ulysse, "Se lever"));
    EXPECT_TRUE(IsDialoguePlay(2, 3, 4, 1, 1));
    World::FinDuDialogue();
    s.E().Pas();
    EXPECT_EQ(I.evenement, 2);
    EXPECT_TRUE(IsModeSujet());
    // Closed without an answer: free play, and the list again in front of
    // him.
    QuitModeSujet();
    s.E().Pas();
    EXPECT_EQ(I.evenement, 1);
    s.W().Mets(0.0f, 880.0f, ulysse);
    s.E().Pas();
    s.Appuie(CIM::action);
    EXPECT_EQ(I.evenement, 2);
    EXPECT_TRUE(IsModeSujet());
}

TEST(Ulysse, TheAnswersTurnHimHostileOrLeadToTheSecondList)
{
    struct Case {
        std::vector<uint8_t> choix;
        std::int32_t parle;
        uint8_t evenement;
    };
    const Case kCases[] = {
        {{2}, 2, 1},
        {{3}, 2, 1},
        {{4, 5}, 2, 1},
        {{4, 6}, 0, 5},
    };
    for (const Case& c : kCases) {
        Salle s;
        CIM& I = InterfaceMoteur;
        I.evenement = 9;
        s.E().Pas();
        ASSERT_EQ(I.evenement, 2);
        for (uint8_t k : c.choix) {
            Epreuves::Choisit(2, 3, 4, 1, k);
            s.E().Pas();
            if (I.evenement == 3) {
                s.E().Pas();
                EXPECT_EQ(I.evenement, 4);
                EXPECT_TRUE(IsModeSujet());
            }
        }
        EXPECT_EQ(I.ulysse_a_parle, c.parle) << int(c.choix.back());
        EXPECT_EQ(I.evenement, c.evenement) << int(c.choix.back());
        if (c.parle == 2) {
            EXPECT_EQ(std::string(IsPerso(ulysse)->GetType()->GetName()), "hex");
            EXPECT_EQ(AObjetMain(ulysse), "x_epe_uly");
            EXPECT_GT(I.time_ulysse, 0.0f);
            // Hostile, he starts no meeting again.
            s.W().Mets(0.0f, 500.0f);
            s.E().Pas();
            EXPECT_NE(I.evenement, 9);
        }
    }
}

TEST(Ulysse, TheDrinkEndsTheGame)
{
    Salle s;
    CIM& I = InterfaceMoteur;
    // As the second list opens.
    SetSujetOn(2, 3, 4, 1, 5);
    I.evenement = 4;
    Epreuves::Choisit(2, 3, 4, 1, 6);
    s.W().Frame();
    EXPECT_EQ(I.evenement, 5);
    s.W().Frame();
    EXPECT_EQ(I.evenement, 6);
    EXPECT_TRUE(GetIa(razadori));
    // He walks to the cup.
    s.W().Mets(800.0f, 900.0f);
    ASSERT_TRUE(s.W().Jusqua([&] { return I.evenement == 8; }))
        << +I.evenement << " " << GetPersoAnim(razadori) << " " << IsEnDeplacement(razadori);
    EXPECT_EQ(AObjetMain(razadori), "x_boire");
    ASSERT_TRUE(s.W().Jusqua([&] { return I.evenement == 10; }));
    EXPECT_EQ(I.GameOver, 0);
    World::FinDesFondus();
    s.W().Frame();
    EXPECT_EQ(I.GameOver, 1);
    EXPECT_EQ(I.evenement, 11);
}

TEST(Ulysse, FourSecondsAfterTurningHostileHePursuesAndCatchesWithin100)
{
    for (const auto& [d, pris] : {std::pair<float, bool>{100.0f, false}, {99.0f, true}}) {
        Salle s;
        CIM& I = InterfaceMoteur;
        s.Hostile();
        s.E().Pas(60 * 4 - 2);
        EXPECT_EQ(I.evenement, 1);
        s.E().Pas(3);
        EXPECT_EQ(I.evenement, 30);
        EXPECT_EQ(GetEntitePoursuivie(ulysse), razadori);
        s.W().Mets(0.0f, 0.0f);
        s.Ulysse(0.0f, d);
        ASSERT_EQ(Distance(razadori, ulysse), d);
        s.E().Pas();
        EXPECT_EQ(I.evenement, pris ? 31 : 30) << d;
        if (!pris)
            continue;
        EXPECT_TRUE(GetIa(razadori));
        s.E().Pas();
        EXPECT_EQ(I.evenement, 32);
        EXPECT_TRUE(PossedePersoObjetCommande(razadori, "Meurt fleche"));
        ASSERT_TRUE(s.W().Jusqua([&] { return I.GameOver != 0; }));
    }
}

TEST(Ulysse, TheHeadShownInFreePlay)
{
    struct Case {
        const char* quoi;
        bool hostile;
        float d;
        std::int32_t parle;
        bool petrifie;  // the gesture reaches its cycle and he turns to stone
    };
    const Case kCases[] = {
        {"peaceful, in reach: hostile at once, and petrified", false, 250.0f, 2, true},
        {"peaceful, at 300: the gesture only", false, 300.0f, 0, false},
        {"hostile, in reach", true, 250.0f, 2, true},
        // Out of reach the gesture is played alone, and once hostile it
        // petrifies him all the same when it reaches its cycle.
        {"hostile, at 300", true, 300.0f, 2, true},
    };
    for (const Case& c : kCases) {
        Salle s;
        CIM& I = InterfaceMoteur;
        if (c.hostile)
            s.Hostile();
        MetEnMain(razadori, "x_go4", "");
        s.W().Mets(0.0f, 0.0f);
        s.Ulysse(0.0f, c.d);
        OrientePersoEntite(razadori, ulysse, 0, true);
        s.E().Pas();
        s.Appuie(CIM::utiliser);
        EXPECT_EQ(I.ulysse_a_parle, c.parle) << c.quoi;
        EXPECT_TRUE(PossedePersoObjetCommande(razadori, "Montre tete")) << c.quoi;
        // The gesture played out on the game's loop, well within the four
        // seconds before a pursuit.
        s.W().Jusqua([&] { return I.evenement >= 19 || FileDe(razadori).empty(); }, 60);
        EXPECT_EQ(I.evenement >= 19, c.petrifie) << c.quoi << " " << int(I.evenement);
    }
}

// The game clock is not kept in a saved game: loaded, it may stand far
// behind the time he turned hostile.
TEST(Ulysse, AfterALoadThePursuitIsTimedFromTheLoad)
{
    Salle s;
    CIM& I = InterfaceMoteur;
    s.Hostile();
    I.time_ulysse += 1000.0f;
    s.E().Pas(60 * 4 + 2);
    EXPECT_EQ(I.evenement, 30);
}

TEST(Ulysse, TheSwordFightIsLostOnceAndForAll)
{
    Salle s;
    CIM& I = InterfaceMoteur;
    s.Hostile();
    MetEnMain(razadori, epee, "");
    s.W().Mets(0.0f, 0.0f);
    s.Ulysse(0.0f, 120.0f);
    OrientePersoEntite(razadori, ulysse, 0, true);
    s.Appuie(CIM::utiliser);
    EXPECT_EQ(I.evenement, 33);
    ASSERT_TRUE(s.W().Jusqua([&] { return I.GameOver != 0; }));
    // Ulysse's every "Defaut" that ends would have flipped it back.
    for (int i = 0; i < 120; ++i) {
        s.W().Frame();
        ASSERT_EQ(I.GameOver, 1) << i;
    }
    EXPECT_EQ(I.etat_hero, 100) << "the game-over sequence runs";
}

TEST(Ulysse, TheHeadShownWhilePursuedPetrifiesHim)
{
    Salle s;
    CIM& I = InterfaceMoteur;
    s.Hostile();
    MetEnMain(razadori, "x_go4", "");
    s.E().Pas(60 * 4 + 2);
    ASSERT_EQ(I.evenement, 30);
    s.W().Mets(0.0f, 0.0f, ulysse);
    // Out of his sight range: the gesture alone, and the pursuit goes on.
    s.Ulysse(0.0f, 300.0f);
    s.Appuie(CIM::utiliser);
    EXPECT_EQ(I.evenement, 30);
    EXPECT_TRUE(PossedePersoObjetCommande(razadori, "Montre tete"));
    VidePersoObjetCommande(razadori);
    s.E().Pas();
    // In reach: he stops, and free play would send him off again at once.
    s.Ulysse(0.0f, 250.0f);
    s.Appuie(CIM::utiliser);
    EXPECT_EQ(I.evenement, 34);
    EXPECT_EQ(GetEntitePoursuivie(ulysse), razadori) << "the target is kept";
    EXPECT_FALSE(IsEnDeplacement(ulysse));
    ASSERT_TRUE(s.W().Jusqua([&] { return I.evenement == 20 || I.evenement == 30; }));
    EXPECT_EQ(I.evenement, 20);
}

TEST(Ulysse, WithNoWayUpToTheStatueTheEndGoesOn)
{
    Salle s;
    CIM& I = InterfaceMoteur;
    s.Hostile();
    // Every way through the room's middle closed.
    SetCoutPointPassage("pp_02slu", FLT_MAX);
    I.evenement = 20;
    s.E().Pas();
    EXPECT_EQ(I.evenement, 22);
    s.E().Pas(60 * 3 + 2);
    EXPECT_EQ(I.evenement, 23);
}

} // namespace
