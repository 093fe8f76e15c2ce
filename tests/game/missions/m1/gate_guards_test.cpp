#include <gtest/gtest.h>

#include <string>

#include "game/entities/perso.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_game.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_pickup.h"
#include "game/missions/m1/mission1.h"
#include "game/missions/m1/mission1_common.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/interface_moteur.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_existence.h"
#include "game/scenario/script_inventory.h"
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
