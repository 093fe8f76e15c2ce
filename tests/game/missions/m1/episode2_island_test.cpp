/*
 * Tests two functions directly, Episode2ReleasePetal and Episode2Island, without the rest of the
 * mission. The first asks for the petal to be let go; the second, run once a frame, raises the
 * island, opens the door of the winds for the diamond and works the door of Eole by the statuette
 * on the table. They talk to the action queue through flags in InterfaceMoteur, which a finished
 * action raises and Episode2Island clears. The tests raise those flags by hand and then read the
 * queues, the effects and the recorded console lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/frame.h"
#include "game/entities/effects.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_names.h"
#include "game/entities/script_positions.h"
#include "game/missions/m1/episode2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"
#include "game/state/interface_moteur.h"
#include "tests/game/missions/m1/mission1_world.h"

namespace {

using CIM = CInterfaceMoteur;
using V3 = Vezaziz::CT3DVector<float>;

// The west side of the temple with the petal's stone and the island (not
// risen), the middle zone of the door of the winds, the table and the door
// of Eole. The hero stands near the stone holding the petal.
std::string Ile()
{
    // The hero at z -600 is 300 units from the stone x_dr1 at z -300, within reach for letting the
    // petal go. The island, its collision and the six statuettes start inactive, so a test can see
    // them appear.
    std::string t = R"(
states Repos opened "opened stand" closed start "ferme doucement"
camera c_03 3 400 -380 800
camera c_04 4 -300 -420 900
camera c_05 5 -500 -380 -1200
perso p_hex hex TME -1200 0 -600
objet x_epee x_epe TME 0 0 9000
objet x_dia x_dia TME 0 0 9100
objet x_pet petale_main TME 0 0 9200 inactive
objet x_dr1 dr1_sol TME -1200 0 -300
objet x_ile ile_eole TME -1250 0 -700 inactive
objet x_col_ile x_col_ile TME -1250 0 -700 inactive
objet x_sv1 x_sv1 TME -1250 -60 -780 inactive
objet x_sv2 x_sv2 TME -1180 -60 -740 inactive
objet x_sv3 x_sv3 TME -1180 -60 -660 inactive
objet x_sv4 x_sv4 TME -1250 -60 -620 inactive
objet x_sv5 x_sv5 TME -1320 -60 -660 inactive
objet x_sv6 x_sv6 TME -1320 -60 -740 inactive
objet x_col_porte_vents x_col_porte_vents TME 0 0 600
objet x_peo porte_eole TME -120 0 1900
objet x_colpeo porte_eole_obj_factif TME 0 0 1900
trigger t_porte_vents_milieu TME -90 -220 380 90 0 540
trigger t_place_her_eole TME -40 -200 1720 40 0 1800
trigger t_placement_tablevent TME 1230 -70 1180 1270 -60 1220
)";
    for (int i = 1; i <= 6; ++i) {
        // The first trigger is t_fx1, the others t_fx02 to t_fx06. They stand in a row 100 units
        // apart: the first spans x -210 to -170, the sixth 290 to 330.
        const std::string n = i == 1 ? "1" : "0" + std::to_string(i);
        t += "trigger t_fx" + n + " TME " + std::to_string(-310 + 100 * i) + " -300 590 " +
             std::to_string(-270 + 100 * i) + " 0 630\n";
    }
    // Twelve pieces in a line, x_mo1 at z 500 to x_mo12 at z 1600.
    for (int n = 1; n <= 12; ++n)
        t += "objet x_mo" + std::to_string(n) + " x_mo" + std::to_string(n) + " TME 0 -120 " +
             std::to_string(400 + 100 * n) + "\n";
    return t;
}

// Every command sent to an entity, in order, as the action queue writes
// them on the console.
std::vector<std::string> Envoyes(const test::MessageRecorder& messages, const std::string& ent)
{
    std::vector<std::string> commandes;
    // The words after the name keep longer names out: x_mo1 does not pick up the lines of x_mo10.
    const std::string debut = ent + " memorise action";
    for (const std::string& line : messages.Lines()) {
        // A find from the end limited to position 0 is a test for "starts with".
        if (line.rfind(debut, 0) != 0)
            continue;
        // Takes the text after the first colon and space that follow the prefix. A second colon,
        // as in "S'envoler avec calback: Desactive", stays in the result, so the callback name can
        // be checked too.
        const std::size_t de = line.find(": ", debut.size()) + 2;
        commandes.push_back(line.substr(de));
    }
    return commandes;
}

// An effect of one object that glows until it is stopped.
void EffetQuiDure(const std::string& nom)
{
    // The two script files must be written before the effect is first asked for by name; the
    // fixture does so in its constructor, once the world exists.
    const std::filesystem::path scripts = host::DataRoot() / "Scripts";
    test::WriteFile(scripts / (nom + ".eff"), nom + " = OBJET\n eff x_" + nom + " " + nom + "\n");
    // The endless loop keeps an instance running until it is stopped, so a test can tell a stopped
    // instance from one that has merely run out.
    test::WriteFile(scripts / (nom + ".ses"),
                    "TRANSPARENCY :: eclat { Type = additive VariationType = LINEAR NbKeys = 2 Degree0 = 0, 0, 0 "
                    "Degree60 = 0, 0, 0 }\nmain :: _repere_ { loop ( ) { eclat ( 30 ) ; } ; }\n");
}

// Where the running instances of the effect stand.
std::vector<V3> Lueurs(const char* nom)
{
    // These effects have a single object, so the size of the list is also the number of running
    // instances.
    std::vector<V3> ou;
    for (CObjet* objet : CEffets::GetEffectName(nom)->GetObjetsEffet())
        ou.push_back(WorldPosition(*objet->GetPivotPrincipal()));
    return ou;
}

// The engine turns names into codes and not back, so the code is looked for among the names given.
// A command outside that list comes out as "?" and fails the comparison.
std::string Commande(const SBufAction& a, const std::vector<const char*>& noms)
{
    for (const char* c : noms)
        if (CIM::GetCodeCommande(c) == a.next_event)
            return c;
    return "?";
}

// Base of the tests here: the hero near the stone, the story at episode 2, sequence 2, and
// etat_hero at 1, from which the petal scene goes through 2, 3, 10 and 11 to 12.
class Island : public ::testing::Test {
protected:
    Island() : iWorld(Ile(), "TME MON")
    {
        for (const char* effet : {"mao", "porte_des_vents_fort", "porte_des_vents_fin"})
            EffetQuiDure(effet);
        InterfaceMoteur.mission = 1;
        InterfaceMoteur.episode = 2;
        InterfaceMoteur.sequence = 2;
        InterfaceMoteur.etat_hero = 1;
        InterfaceMoteur.time_game.Start();
        GoCamera(5);
        // Comes last, so that lines written while setting up do not count as commands sent by the
        // code under test.
        Scenario().Messages().ClearLines();
    }
    test::Scenario& Scenario() { return iWorld.Scenario(); }
    test::MessageRecorder& Messages() { return Scenario().Messages(); }
    // Plays frames with Episode2Island as the sole mission code, so nothing else in the mission
    // can move the state on.
    void Frame(int frames = 1) { Scenario().Step([](CIM* Interf) { mission1::Episode2Island(Interf); }, frames); }
    // Puts the object in the inventory first and then in the hand.
    void Holds(const std::string& objet)
    {
        AddObjetInventaire(razadori, objet, "");
        MetEnMain(razadori, objet, "");
    }

    mission1_test::World iWorld;
};

TEST_F(Island, ThePetalIsLetGoOnlyNearItsStoneBeforeTheIslandRises)
{
    Holds("x_pet");
    // With the stone at z -300 the first two places are 500 and 600 units away, so exactly 500 is
    // already too far. The last two are near enough, but the island has risen or the release has
    // already been asked for.
    const struct {
        V3 at;
        bool ileLevee;
        bool dejaDemande;
    } refus[] = {{V3(-1200, 0, -800), false, false},
                 {V3(-1200, 0, -900), false, false},
                 {V3(-1200, 0, -600), true, false},
                 {V3(-1200, 0, -600), false, true}};
    for (const auto& c : refus) {
        SCOPED_TRACE(c.at[2]);
        InterfaceMoteur.bool_envole_petale = c.dejaDemande;
        c.ileLevee ? Active("x_ile") : Desactive("x_ile");
        // Place takes an offset from the stone, so the stone's position is subtracted: z -800
        // becomes -500.
        Place("x_dr1", razadori, "", c.at - Position("x_dr1").first);
        mission1::Episode2ReleasePetal(&InterfaceMoteur);
        EXPECT_EQ(InterfaceMoteur.bool_envole_petale, c.dejaDemande);
        EXPECT_NE(GetEntitePoursuivie(razadori), "x_dr1");
    }
    InterfaceMoteur.bool_envole_petale = false;
    Desactive("x_ile");
    // One unit under the limit, with the island down and nothing asked yet, the release is
    // accepted.
    Place("x_dr1", razadori, "", V3(0, 0, -499));
    mission1::Episode2ReleasePetal(&InterfaceMoteur);
    EXPECT_TRUE(InterfaceMoteur.bool_envole_petale);
    EXPECT_EQ(GetEntitePoursuivie(razadori), "x_dr1");
}

TEST_F(Island, ThePetalFliesTheFrameAfterTheHeroStoopsAndTheCameraTurnsUntilTheIslandRises)
{
    Holds("x_pet");
    mission1::Episode2ReleasePetal(&InterfaceMoteur);
    ASSERT_TRUE(InterfaceMoteur.bool_envole_petale);
    // The harness walks nobody: he has reached the stone.
    StopPerso(razadori);
    Frame();
    EXPECT_EQ(InterfaceMoteur.etat_hero, 2);
    // After his turn toward the stone.
    const std::vector<SBufAction>& file = IsPerso(razadori)->liste_action;
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(Commande(file.back(), {"Prendre debout"}), "Prendre debout");
    EXPECT_EQ(file.back().calback, "");
    EXPECT_EQ(file.back().param5, "x_dr1");

    // The petal changes hands in this frame: it leaves the inventory, becomes an object in the
    // world and gets its flight command, whose callback takes it away at the end. The request flag
    // is cleared with it, so the flight is not sent again.
    Frame();
    EXPECT_EQ(InterfaceMoteur.etat_hero, 3);
    EXPECT_FALSE(PossedeObjet(razadori, "x_pet"));
    EXPECT_TRUE(IsActive("x_pet"));
    EXPECT_EQ(Envoyes(Messages(), "x_pet"), std::vector<std::string>{"S'envoler avec calback: Desactive"});
    EXPECT_FALSE(InterfaceMoteur.bool_envole_petale);
    EXPECT_TRUE(InterfaceMoteur.bool_rotation_camera);
    EXPECT_TRUE(GetIa(razadori));

    // Counted in frames: 60 degrees by a 600th of a half-turn.
    int frames = 0;
    // A step is pi/600 and the turn ends once the angle is past pi/3, which takes 200 steps, or
    // 201 if rounding leaves the sum just short. The limit of 1000 keeps a camera that never
    // arrives from hanging the test.
    while (InterfaceMoteur.etat_hero == 3 && frames < 1000) {
        // Checked before each frame, so the island cannot appear while the camera is still
        // turning.
        EXPECT_FALSE(IsActive("x_ile"));
        Frame();
        ++frames;
    }
    EXPECT_GE(frames, 200);
    EXPECT_LE(frames, 201);
    EXPECT_EQ(InterfaceMoteur.etat_hero, 10);
    EXPECT_GT(InterfaceMoteur.rotCamera, 3.1415927f / 3.0f);
    EXPECT_FALSE(InterfaceMoteur.bool_rotation_camera);
    for (const char* ent : {"x_ile", "x_sv1", "x_sv2", "x_sv3", "x_sv4", "x_sv5", "x_sv6", "x_col_ile"})
        EXPECT_TRUE(IsActive(ent)) << ent;
    EXPECT_FALSE(IsActive("x_pet"));

    // Six seconds on the hero, five on the statuettes, then the player.
    const double leve = Scenario().Seconds();
    while (InterfaceMoteur.etat_hero == 10)
        Frame();
    // The state can change only on a frame, so the measured wait is allowed a small margin.
    EXPECT_NEAR(Scenario().Seconds() - leve, 6.0, 0.05);
    EXPECT_EQ(InterfaceMoteur.etat_hero, 11);
    EXPECT_TRUE(GetIa(razadori));
    const double statues = Scenario().Seconds();
    while (InterfaceMoteur.etat_hero == 11)
        Frame();
    EXPECT_NEAR(Scenario().Seconds() - statues, 5.0, 0.05);
    EXPECT_EQ(InterfaceMoteur.etat_hero, 12);
    EXPECT_FALSE(GetIa(razadori));
    // State 12 is the end of the scene: 600 further frames must not move it.
    Frame(600);
    EXPECT_EQ(InterfaceMoteur.etat_hero, 12);
}

// The base constructor has already written the effect scripts when this one runs, so the effect
// can be found and started. The door is at 1, complete but closed; 0 means not complete and 2
// open.
class Diamond : public Island {
protected:
    Diamond()
    {
        AddObjetInventaire(razadori, "x_dia", "");
        Place("t_porte_vents_milieu", razadori);
        InterfaceMoteur.ouverture_porte_vents = 1;
        CEffets* fort = CEffets::GetEffectName("porte_des_vents_fort");
        // All six instances start on the same trigger, as these tests ask whether they run and not
        // where. Their numbers go into the fields Episode2Island uses to stop them.
        for (int32_t* fx : {&InterfaceMoteur.no_fx1, &InterfaceMoteur.no_fx2, &InterfaceMoteur.no_fx3,
                            &InterfaceMoteur.no_fx4, &InterfaceMoteur.no_fx5, &InterfaceMoteur.no_fx6})
            *fx = fort->Start("t_fx1", "", false);
    }
    static bool Souffle(int32_t fx) { return CEffets::GetEffectName("porte_des_vents_fort")->IsActif(fx); }
};

TEST_F(Diamond, ShowingTheDiamondInTheMiddleOpensTheDoorOfTheWinds)
{
    Frame();
    EXPECT_EQ(InterfaceMoteur.ouverture_porte_vents, 2);
    EXPECT_FALSE(IsActive("x_col_porte_vents"));
    EXPECT_TRUE(GetIa(razadori));
    const std::vector<SBufAction>& file = IsPerso(razadori)->liste_action;
    // The diamond into his hand, a turn toward the door of Eole, then he
    // shows it.
    ASSERT_EQ(file.size(), 3u);
    EXPECT_EQ(Commande(file[0], {"Prendre trousse"}), "Prendre trousse");
    EXPECT_EQ(file[0].param2, "x_dia");
    EXPECT_EQ(Commande(file[2], {"Montre"}), "Montre");
    EXPECT_EQ(file[2].calback, "StopIa");
    EXPECT_EQ(file[2].param1, razadori);
    // The queue keeps the address of the flag to raise, so the addresses are compared; the cast
    // gives the field's address the type of the queue's pointer.
    EXPECT_EQ(file[2].bascule, reinterpret_cast<bool*>(&InterfaceMoteur.bool_effet_diamant));
    for (int32_t fx : {InterfaceMoteur.no_fx1, InterfaceMoteur.no_fx6})
        EXPECT_FALSE(Souffle(fx));
    // Six closing gusts take the place of the six strong ones, and the empty list below covers the
    // four instances not looked at one by one.
    EXPECT_EQ(Lueurs("porte_des_vents_fin").size(), 6u);
    EXPECT_TRUE(Lueurs("porte_des_vents_fort").empty());
    // Once.
    VidePersoObjetCommande(razadori);
    Frame();
    EXPECT_TRUE(IsPerso(razadori)->liste_action.empty());
}

TEST_F(Diamond, TheDiamondWaitsForTheHeroIdleInTheMiddleWithTheSixPieces)
{
    // Each entry breaks a single condition of the fixture, so a failure points to the one that is
    // not looked at.
    const std::vector<std::pair<const char*, void (*)()>> empeche = {
        {"door not complete", [] { InterfaceMoteur.ouverture_porte_vents = 0; }},
        {"no diamond", [] { RemoveObjetInventaire(razadori, "x_dia"); }},
        {"outside the zone", [] { Place("t_place_her_eole", razadori); }},
        {"busy", [] { SendPersoObjetCommande(razadori, "Marcher", 1, false); }},
        {"not idle", [] { GoPersoObjetEtat(razadori, "closed", false); }},
    };
    for (const auto& [pourquoi, faire] : empeche) {
        SCOPED_TRACE(pourquoi);
        faire();
        Frame();
        // Compared with 2 and not with 1, because the first entry sets the door to 0.
        EXPECT_NE(InterfaceMoteur.ouverture_porte_vents, 2);
        EXPECT_TRUE(IsActive("x_col_porte_vents"));
        EXPECT_TRUE(Souffle(InterfaceMoteur.no_fx1));
        // Put back as the fixture had it.
        InterfaceMoteur.ouverture_porte_vents = 1;
        AddObjetInventaire(razadori, "x_dia", "");
        Place("t_porte_vents_milieu", razadori);
        VidePersoObjetCommande(razadori);
        GoPersoObjetEtat(razadori, "pause", false);
    }
}

TEST_F(Diamond, WhenShownThePiecesShineAndThoseFarAwayGo)
{
    Place("t_porte_vents_milieu", razadori);
    AddObjetInventaire(razadori, "x_mo1", "");
    AddObjetInventaire(razadori, "x_mo4", "");
    // The two pieces lie one unit on either side of the limit of 600 from the hero: x_mo2 at 599
    // stays, x_mo3 at 601 goes.
    Place(razadori, "x_mo2", "", V3(0.0f, 0.0f, 599.0f));
    Place(razadori, "x_mo3", "", V3(0.0f, 0.0f, 601.0f));
    // Stands for the end of the showing, which raises this flag through the queue; the door is
    // already at 2 by then.
    InterfaceMoteur.bool_effet_diamant = true;
    InterfaceMoteur.ouverture_porte_vents = 2;
    Frame();
    EXPECT_FALSE(InterfaceMoteur.bool_effet_diamant);
    EXPECT_FALSE(PossedeObjet(razadori, "x_mo1"));
    EXPECT_FALSE(PossedeObjet(razadori, "x_mo4"));
    EXPECT_TRUE(IsActive("x_mo2"));
    EXPECT_FALSE(IsActive("x_mo3"));
    // On the diamond and on the pieces left in the temple.
    EXPECT_EQ(Lueurs("mao").size(), 11u);
}

// The end of a placing on the table works the door of Eole by the
// statuette now on it, and gives the one before back to the hero.
TEST_F(Island, TheStatuetteOnTheTableOpensOrClosesTheDoorOfEole)
{
    // x_sv6 opens a closed door. x_sv2 and x_sv5 shut an open one at once; x_sv1, x_sv3, x_sv4 and
    // an empty table shut it gently. Both "opened" and "opened stand" count as open, and a door
    // already as wanted is sent nothing.
    const struct {
        const char* statue;
        const char* porte;  // the door's state before
        const char* envoi;  // what it is sent, "" for nothing
    } cas[] = {
        {"x_sv6", "closed", "Ouvre avec calback: "},
        {"x_sv6", "opened", ""},
        {"x_sv6", "opened stand", ""},
        {"x_sv2", "opened", "Ferme avec calback: "},
        {"x_sv5", "opened stand", "Ferme avec calback: "},
        {"x_sv2", "closed", ""},
        {"x_sv1", "opened", "Ferme doucement avec calback: SendPersoObjetCommande"},
        {"x_sv3", "opened stand", "Ferme doucement avec calback: SendPersoObjetCommande"},
        {"x_sv4", "opened", "Ferme doucement avec calback: SendPersoObjetCommande"},
        {"", "opened", "Ferme doucement avec calback: SendPersoObjetCommande"},
        {"x_sv1", "closed", ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.statue) + " " + c.porte);
        // One world serves all the rows, so the door's queue and state are reset for each.
        VidePersoObjetCommande("x_peo");
        GoPersoObjetEtat("x_peo", c.porte, false);
        ASSERT_EQ(GetObjetAnim("x_peo"), c.porte);
        // Cleared after the door is set up and before the frame, so that what is read below was
        // sent by this frame.
        Messages().ClearLines();
        InterfaceMoteur.statue_sur_table_vents = c.statue;
        InterfaceMoteur.bool_fin_place_statue = true;
        Frame();
        EXPECT_FALSE(InterfaceMoteur.bool_fin_place_statue);
        const std::vector<std::string> envoyes = Envoyes(Messages(), "x_peo");
        // A row with an empty envoi expects an empty list, so a needless command fails as well.
        EXPECT_EQ(envoyes, *c.envoi ? std::vector<std::string>{c.envoi} : std::vector<std::string>{});
    }
}

TEST_F(Island, TheStatuetteTakenOffTheTableGoesBackToTheHerosHand)
{
    for (const char* statue : {"x_sv3", "x_sv6"})
        Active(statue);
    InterfaceMoteur.statue_sur_table_vents = "x_sv6";
    // The origin field names the statuette that was on the table before. It is emptied once that
    // one is back in his hand, so he is not given it twice.
    InterfaceMoteur.statue_sur_table_vents_origin = "x_sv3";
    InterfaceMoteur.bool_fin_place_statue = true;
    Frame();
    EXPECT_EQ(AObjetMain(razadori), "x_sv3");
    EXPECT_TRUE(Messages().HasLine("razadori recupere la statue = x_sv3"));
    EXPECT_EQ(InterfaceMoteur.statue_sur_table_vents_origin, "");
}

TEST_F(Island, AGentleClosingRunsTheDoorsMovingCollisionOnce)
{
    // Turned off first, so that finding it on after the frame shows the closing did it.
    StopCollision("x_colpeo");
    InterfaceMoteur.bool_fermeture_porte_eole = true;
    Frame();
    EXPECT_FALSE(InterfaceMoteur.bool_fermeture_porte_eole);
    EXPECT_NE(IsObjet("x_colpeo")->IsCollision(), 0);
    ASSERT_EQ(Envoyes(Messages(), "x_colpeo"), std::vector<std::string>{"Gogogo avec calback: "});
    const CObjet& col = *IsObjet("x_colpeo");
    const bool* flag = reinterpret_cast<bool*>(&InterfaceMoteur.bool_fermeture_porte_eole_factice);
    // The command may have started already or still wait in the queue, so the flag's address is
    // looked for in both places.
    EXPECT_TRUE(col.current_action.bascule == flag ||
                (!col.liste_action.empty() && col.liste_action.back().bascule == flag));

    // Raised by hand as the moving collision would at its end; the frame then turns the collision
    // off and puts the object back on "start", ready for another closing.
    InterfaceMoteur.bool_fermeture_porte_eole_factice = true;
    Frame();
    EXPECT_FALSE(InterfaceMoteur.bool_fermeture_porte_eole_factice);
    EXPECT_EQ(IsObjet("x_colpeo")->IsCollision(), 0);
    EXPECT_EQ(GetObjetAnim("x_colpeo"), "start");
}

TEST_F(Island, AFittingThatEndsIsHeard)
{
    // Nothing else is asked here than that the flag is cleared, so that one fitting is not taken
    // for a new one on the next frame.
    InterfaceMoteur.bool_fin_place_mosaique = true;
    Frame();
    EXPECT_FALSE(InterfaceMoteur.bool_fin_place_mosaique);
}

} // namespace
