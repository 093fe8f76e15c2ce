#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/common/dialogue.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/missions/m1/mission1.h"
#include "game/missions/m1/mission1_common.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_game.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_pickup.h"
#include "game/state/interface_moteur.h"
#include "game/ui/interface_dispatcher.h"
#include "tests/game/missions/m1/mission1_world.h"

namespace {

using CIM = CInterfaceMoteur;

bool EnFile(const std::string& perso, const std::string& commande)
{
    const CPerso* p = IsPerso(perso);
    const int code = CIM::GetCodeCommande(commande);
    if (p == nullptr)
        return false;
    for (const SBufAction& action : p->liste_action)
        if (action.next_event == code)
            return true;
    return false;
}

bool BasculeDe(const std::string& perso, const std::string& commande, const void* flag)
{
    const CPerso* p = IsPerso(perso);
    for (const SBufAction& action : p->liste_action)
        if (action.next_event == CIM::GetCodeCommande(commande))
            return action.bascule == flag;
    return false;
}

// The hero at distance d from garde_pc along x; garde_ne far away.
std::string Monde(float d, const std::string& decor = "CMI")
{
    return "perso p_hex hex " + decor + " " + std::to_string(d) + " 0 0 yaw -90\n"
        "perso p_gpc gpc " + decor + " 0 0 0 yaw 90\n"
        "perso p_gne gne " + decor + " 0 0 5000\n"
        "objet x_epee x_epe " + decor + " 0 0 9000\n";
}

class GateGuards : public ::testing::Test {
protected:
    void Start(float d, int32_t etat, const std::string& decor = "CMI")
    {
        iWorld = std::make_unique<mission1_test::World>(Monde(d, decor), decor + " CMI");
        InterfaceMoteur.mission = 1;
        InterfaceMoteur.episode = 1;
        InterfaceMoteur.sequence = 1;
        InterfaceMoteur.etat_garde_pc = etat;
        StopIa(razadori);
    }
    void Frame() { iWorld->Scenario().Step([](CIM* Interf) { fonctionPlages_M1E1S1_M1E1S3(Interf); }); }
    test::Scenario& Scenario() { return iWorld->Scenario(); }
    ~GateGuards() override { iWorld.reset(); }

    std::unique_ptr<mission1_test::World> iWorld;
};

struct Cas {
    float distance;
    int32_t etat;
    bool epee;
    int32_t etatApres;
    bool interpelle;
    bool tue;
};

TEST_F(GateGuards, GuardPcRulesAtTheirBoundaries)
{
    const Cas cas[] = {
        // P1: a first approach, or the sword in hand after being let through.
        {449.0f, 0, false, 1, true, false},
        {451.0f, 0, false, 0, false, false},
        {300.0f, 2, false, 2, false, false},
        {300.0f, 2, true, 1, true, false},
        // P2: too close while on guard.
        {149.0f, 1, false, 1, false, true},
        // Between 150 and 180 nothing happens.
        {150.0f, 1, false, 1, false, false},
        {160.0f, 1, false, 1, false, false},
        {180.0f, 1, false, 1, false, false},
        // P5: walking away with the subject still on resets the guard.
        {600.0f, 1, false, 1, false, false},
        {601.0f, 1, false, 0, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "distance " << c.distance << " etat " << c.etat << " epee " << c.epee);
        Start(c.distance, c.etat);
        if (c.epee) {
            AddObjetInventaire(razadori, epee, "");
            MetEnMain(razadori, epee, "");
        }
        Frame();
        EXPECT_EQ(InterfaceMoteur.etat_garde_pc, c.etatApres);
        EXPECT_EQ(Scenario().Messages().HasLine("le garde interpelle razadori"), c.interpelle);
        EXPECT_EQ(EnFile(garde_pc, "Garde"), c.interpelle);
        EXPECT_EQ(Scenario().Messages().HasLine("game over trop pres du garde_pc "), c.tue);
        EXPECT_EQ(EnFile(razadori, "Meurt fleche"), c.tue);
        EXPECT_EQ(GetIa(razadori), c.tue);
        EXPECT_EQ(EnFile(garde_pc, "Garde fin"), c.distance > 600.0f && c.etat == 1);
        iWorld.reset();
    }
}

// The guards' lines and subjects, for the rules that open them.
class Repliques {
public:
    Repliques()
        : iTextes(CDialogue::FromText("[1.1.1.29.1]\r\n[1.p_gpc] Halte.\r\n"
                                      "[1.1.1.29.2]\r\n[0.P_AON] Le laissez-passer\r\n[1.p_hex] J'ai un ordre.\r\n"
                                      "[1.1.1.29.3]\r\n[0.P_AON] Le camp\r\n[1.p_hex] Quel camp ?\r\n"
                                      "[1.1.1.18.1]\r\n[1.p_gne] On ne passe pas.\r\n"
                                      "[1.1.1.18.2]\r\n[0.P_AON] Le marche\r\n[1.p_hex] Le marche ?\r\n",
                                      "dialogue.txt"))
    {
        pClassDialogue = iTextes.get();
    }
    ~Repliques()
    {
        QuitModeSujet();
        QuitModeDialogue();
        pClassDialogue = nullptr;
    }
    Repliques(const Repliques&) = delete;
    Repliques& operator=(const Repliques&) = delete;

private:
    std::unique_ptr<CDialogue> iTextes;
};

bool SujetsOuverts() { return (InterfaceMoteur.Mode() & CIM::kModeSujet) != 0; }

// One frame of the range function with the Action key pressed.
void FrameAction(test::Scenario& scenario)
{
    scenario.HoldCommande(CIM::action, scenario.Frame());
    scenario.Step([](CIM* Interf) { fonctionPlages_M1E1S1_M1E1S3(Interf); });
}

// On guard, garde_pc offers his subjects to the hero who presses Action
// from beyond 180 and within 450 units, whichever way the two face; a hero
// the AI drives gets none.
TEST_F(GateGuards, GuardPcOffersHisSubjectsFrom180To450)
{
    struct Cas {
        float distance;
        bool ia;
        bool sujets;
    } const cas[] = {
        {180.0f, false, false}, {181.0f, false, true}, {449.0f, false, true},
        {450.0f, false, false}, {300.0f, true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "distance " << c.distance << " ia " << c.ia);
        {
            // The guard turns his back: the face-to-face rule stays out.
            iWorld = std::make_unique<mission1_test::World>(
                "perso p_hex hex CMI " + std::to_string(c.distance) + " 0 0 yaw -90\n"
                "perso p_gpc gpc CMI 0 0 0 yaw -90\nperso p_gne gne CMI 0 0 5000\n", "CMI");
            const Repliques repliques;
            InterfaceMoteur.sequence = 1;
            InterfaceMoteur.etat_garde_pc = 1;
            if (c.ia)
                RunIa(razadori);
            else
                StopIa(razadori);
            ASSERT_FALSE(IsDevant(garde_pc, razadori, 60, 0));
            FrameAction(Scenario());
            EXPECT_EQ(SujetsOuverts(), c.sujets);
            EXPECT_EQ(InterfaceMoteur.etat_garde_pc, 1);
        }
        iWorld.reset();
    }
}

// Face to face within the two sizes and 100, Action shows the guard's
// subjects even when he has let the hero through; a step further, or with
// the guard's back turned, it does not.
TEST_F(GateGuards, GuardPcFaceToFaceOffersHisSubjectsWithinReach)
{
    struct Cas {
        float ecart;  // from the reach of the two
        float yawGarde;
        bool sujets;
    } const cas[] = {
        {-1.0f, 90.0f, true}, {1.0f, 90.0f, false}, {-1.0f, -90.0f, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "ecart " << c.ecart << " yaw " << c.yawGarde);
        {
            const auto monde = [&](float d) {
                return "perso p_hex hex CMI " + std::to_string(d) + " 0 0 yaw -90\nperso p_gpc gpc CMI 0 0 0 yaw " +
                       std::to_string(c.yawGarde) + "\nperso p_gne gne CMI 0 0 5000\n";
            };
            iWorld = std::make_unique<mission1_test::World>(monde(1000.0f), "CMI");
            const float portee = Taille(razadori) + Taille(garde_pc) + 100.0f;
            iWorld.reset();
            iWorld = std::make_unique<mission1_test::World>(monde(portee + c.ecart), "CMI");
            const Repliques repliques;
            InterfaceMoteur.sequence = 1;
            // Let through: the challenge and the on-guard rules stay out.
            InterfaceMoteur.etat_garde_pc = 2;
            StopIa(razadori);
            ASSERT_LT(portee, 180.0f);
            FrameAction(Scenario());
            EXPECT_EQ(SujetsOuverts(), c.sujets);
            EXPECT_FALSE(EnFile(razadori, "Meurt fleche"));
        }
        iWorld.reset();
    }
}

// garde_ne challenges a hero within 450 units while his next line is the
// first, and not from 450 on.
TEST_F(GateGuards, GuardNeChallengesWithin450)
{
    for (const auto& [d, interpelle] : {std::pair{449.0f, true}, {450.0f, false}}) {
        SCOPED_TRACE(d);
        {
            iWorld = std::make_unique<mission1_test::World>(
                "perso p_hex hex CMI 0 0 " + std::to_string(d) + "\nperso p_gpc gpc CMI 5000 0 0\n"
                "perso p_gne gne CMI 0 0 0\n", "CMI");
            const Repliques repliques;
            InterfaceMoteur.sequence = 1;
            StopIa(razadori);
            ASSERT_EQ(GetNumNextDialogue(1, 1, 1, 18), 1);
            Frame();
            EXPECT_EQ(EnFile(garde_ne, "Garde"), interpelle);
            EXPECT_EQ(EnFile(razadori, "Defaut"), interpelle);
            EXPECT_EQ(GetNumNextDialogue(1, 1, 1, 18) != 1, interpelle);
            // The challenge is no shot.
            EXPECT_FALSE(GetIa(razadori));
        }
        iWorld.reset();
    }
}

// Words already on screen hold his challenge back until they end: tried
// under them every frame, it queued the hero's stance every frame.
TEST_F(GateGuards, GuardNeWaitsForTheWordsOnScreenBeforeHisChallenge)
{
    iWorld = std::make_unique<mission1_test::World>(
        "perso p_hex hex CMI 0 0 300\nperso p_gpc gpc CMI 5000 0 0\nperso p_gne gne CMI 0 0 0\n", "CMI");
    const Repliques repliques;
    InterfaceMoteur.sequence = 1;
    StopIa(razadori);
    ASSERT_TRUE(AfficheDialogueNB(1, 1, 1, 29, 1));
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_FALSE(EnFile(garde_ne, "Garde"));
    EXPECT_FALSE(EnFile(razadori, "Defaut"));
    EXPECT_EQ(GetNumNextDialogue(1, 1, 1, 18), 1);
    // The words end; the overlay's next look leaves dialogue mode.
    QuitModeDialogue();
    pClassDialogue->GetCurrentRepliqueOfDialogue();
    ASSERT_FALSE(IsModeDialogue());
    Frame();
    EXPECT_TRUE(EnFile(garde_ne, "Garde"));
    EXPECT_TRUE(EnFile(razadori, "Defaut"));
    EXPECT_NE(GetNumNextDialogue(1, 1, 1, 18), 1);
    iWorld.reset();
}

// Once garde_ne has spoken, in "CM3" Action from 170 up to 450 units opens
// his subject; nearer he shoots, further or in "CMI" there is no list.
TEST_F(GateGuards, GuardNeOffersTheMarketFrom170To450InCM3Only)
{
    struct Cas {
        const char* decor;
        float distance;
        bool sujets;
        bool tue;
    } const cas[] = {
        {"CM3", 169.0f, false, true}, {"CM3", 170.0f, true, false}, {"CM3", 449.0f, true, false},
        {"CM3", 450.0f, false, false}, {"CMI", 300.0f, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.decor << " distance " << c.distance);
        {
            const std::string decor = c.decor;
            iWorld = std::make_unique<mission1_test::World>(
                "perso p_hex hex " + decor + " 0 0 " + std::to_string(c.distance) + "\nperso p_gpc gpc " + decor +
                " 5000 0 0\nperso p_gne gne " + decor + " 0 0 0\n", decor + (decor == "CMI" ? "" : " CMI"));
            const Repliques repliques;
            InterfaceMoteur.sequence = 1;
            StopIa(razadori);
            SetNumDialogue(1, 1, 1, 18, 2);
            FrameAction(Scenario());
            EXPECT_EQ(SujetsOuverts(), c.sujets);
            EXPECT_EQ(GetIa(razadori), c.tue);
            EXPECT_EQ(Scenario().Messages().HasLine("game over trop pres du garde ne "), c.tue);
        }
        iWorld.reset();
    }
}

TEST_F(GateGuards, OutsideTheCampDecorsNothingHappensAndTheAnswerIsTrue)
{
    Start(100.0f, 1, "QGN");
    EXPECT_TRUE(fonctionPlages_M1E1S1_M1E1S3(&InterfaceMoteur));
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_FALSE(EnFile(razadori, "Meurt fleche"));
}

TEST_F(GateGuards, GuardNeKillsWithin170AndOnlyTurnsFrom170)
{
    for (const auto& [d, tue] : {std::pair{169.0f, true}, {170.0f, false}, {449.0f, false}}) {
        SCOPED_TRACE(d);
        iWorld = std::make_unique<mission1_test::World>(
            "perso p_hex hex CMI 0 0 " + std::to_string(d) + "\nperso p_gpc gpc CMI 5000 0 0\n"
            "perso p_gne gne CMI 0 0 0\n");
        InterfaceMoteur.sequence = 1;
        StopIa(razadori);
        Frame();
        EXPECT_EQ(Scenario().Messages().HasLine("game over trop pres du garde ne "), tue);
        EXPECT_EQ(EnFile(garde_ne, "Attaquer"), tue);
        EXPECT_EQ(GetIa(razadori), tue);
        iWorld.reset();
    }
}

TEST_F(GateGuards, GuardNeGoesBackOnGuardBeyond600)
{
    for (const auto& [d, retour] : {std::pair{600.0f, false}, {601.0f, true}}) {
        SCOPED_TRACE(d);
        iWorld = std::make_unique<mission1_test::World>(
            "perso p_hex hex CMI 0 0 " + std::to_string(d) + "\nperso p_gpc gpc CMI 5000 0 0\n"
            "perso p_gne gne CMI 0 0 0\n");
        Frame();
        EXPECT_EQ(EnFile(garde_ne, "Garde fin"), retour);
        iWorld.reset();
    }
}

TEST_F(GateGuards, ASwingAtNobodyOnlyQueuesTheStrike)
{
    Start(2000.0f, 0);
    AddObjetInventaire(razadori, epee, "");
    MetEnMain(razadori, epee, "");
    Scenario().HoldCommande(CIM::utiliser, Scenario().Frame());
    Frame();
    EXPECT_TRUE(BasculeDe(razadori, "Combattre", &InterfaceMoteur.bool_hero_tape));
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_FALSE(Scenario().Messages().HasLine(mission1::kLigneGameOver));
}

TEST_F(GateGuards, ASwingAtGuardPcStartsAFightThatEndsTheGame)
{
    Start(100.0f, 2);
    // In front of the hero, who faces him: the guard challenges first
    // (the sword is drawn), then the swing.
    AddObjetInventaire(razadori, epee, "");
    MetEnMain(razadori, epee, "");
    InterfaceMoteur.etat_garde_pc = 1;
    RunIa(razadori);
    Scenario().HoldCommande(CIM::utiliser, Scenario().Frame());
    Frame();
    EXPECT_TRUE(EnFile(garde_pc, "Attaque"));
    EXPECT_TRUE(EnFile(razadori, "Combattre"));
    EXPECT_TRUE(Scenario().Messages().HasLine(mission1::kLigneGameOver));
}

TEST_F(GateGuards, ASecondFatalActionDoesNotCarryTheGameOverFlag)
{
    // The game is over already: a new arrow must not toggle it back.
    Start(100.0f, 1);
    InterfaceMoteur.GameOver = 1;
    Frame();
    ASSERT_TRUE(EnFile(razadori, "Meurt fleche"));
    EXPECT_TRUE(BasculeDe(razadori, "Meurt fleche", nullptr));
    EXPECT_EQ(InterfaceMoteur.GameOver, 1);

    // Two arrows queued while it is not over: only the first carries it.
    iWorld.reset();
    Start(100.0f, 1);
    Frame();
    EXPECT_TRUE(BasculeDe(razadori, "Meurt fleche", &InterfaceMoteur.GameOver));
    EXPECT_EQ(mission1::BasculeGameOver(&InterfaceMoteur), nullptr);
}

} // namespace
