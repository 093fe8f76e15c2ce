#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/missions/m1/episode2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_place.h"
#include "game/state/interface_moteur.h"
#include "tests/game/missions/m1/mission1_world.h"

namespace {

using CIM = CInterfaceMoteur;
using V3 = Vezaziz::CT3DVector<float>;

// The temple as the demo data lays it out: the pillars' passages, the door
// of the winds with its zones, the fresco's pieces on the east wall, the
// island (not risen) with its statuettes, the table of the winds, the door
// of Eole. The hero starts at the gate, facing north (+z).
std::string Temple(bool coude = false)
{
    std::string t = R"(
states Repos "opened stand" opened closed start
camera c_03 3 400 -380 800
perso p_hex hex TME 0 0 -1800
objet x_epee x_epe TME 0 0 9000
objet x_dia x_dia TME 0 0 9100
objet x_pet petale_main TME 0 0 9200
trigger t_porte_vents_milieu TME -90 -220 380 90 0 540
trigger t_porte_vents_mil_droite TME 90 -220 380 190 0 540
trigger t_porte_vents_droite TME 190 -220 380 320 0 540
trigger t_porte_vents_mil_gauche TME -190 -220 380 -90 0 540
trigger t_porte_vents_gauche TME -320 -220 380 -190 0 540
trigger t_oriente_porte_vents_milieu TME -20 -140 560 20 -100 590
trigger t_oriente_porte_vents_droite TME 230 -140 560 270 -100 590
trigger t_oriente_porte_vents_gauche TME -270 -140 560 -230 -100 590
trigger t_portevents1 TME -20 -340 560 20 -300 580
trigger t_portevents02 TME 130 -250 560 170 -210 580
trigger t_portevents03 TME 230 -80 560 270 -40 580
trigger t_portevents04 TME -20 -20 555 20 0 575
trigger t_portevents05 TME -270 -80 560 -230 -40 580
trigger t_portevents06 TME -170 -250 560 -130 -210 580
trigger t_placement_tablevent TME 1230 -70 1180 1270 -60 1220
trigger t_passe_porte_eole TME -120 -260 1880 120 0 1960
trigger t_place_her_eole TME -40 -200 1720 40 0 1800
trigger t_oriente_emporte_her TME -40 -200 2400 40 0 2480
objet x_col_porte_vents x_col_porte_vents TME 0 0 600
objet x_dr1 dr1_sol TME -1200 0 -300
objet x_ile ile_eole TME -1250 0 -700 inactive
objet x_col_ile x_col_ile TME -1250 0 -700 inactive
objet x_sv1 x_sv1 TME -1250 -60 -780 inactive
objet x_sv2 x_sv2 TME -1180 -60 -740 inactive
objet x_sv3 x_sv3 TME -1180 -60 -660 inactive
objet x_sv4 x_sv4 TME -1250 -60 -620 inactive
objet x_sv5 x_sv5 TME -1320 -60 -660 inactive
objet x_sv6 x_sv6 TME -1320 -60 -740 inactive
objet x_peo porte_eole TME -120 0 1900
objet x_colpeo porte_eole_obj_factif TME 0 0 1900
)";
    // The pillars: each entry's north face, each exit's south face.
    for (int i = 1; i <= 6; ++i) {
        const int x = i <= 3 ? -700 : 700;
        const int z = -1400 + 600 * ((i - 1) % 3);
        const std::string n = "0" + std::to_string(i);
        t += "trigger t_pilierentree" + n + " TME " + std::to_string(x - 80) + " -200 " + std::to_string(z + 70) +
             " " + std::to_string(x + 80) + " 0 " + std::to_string(z + 130) + "\n";
        // Bent: the second exit hangs where the third entry sends him.
        const int z0 = coude && i == 2 ? -360 : z - 160;
        const std::string y = coude && i == 2 ? " -400 " : " -200 ";
        const std::string y1 = coude && i == 2 ? " -210 " : " 0 ";
        t += "trigger t_piliersortie" + n + " TME " + std::to_string(x - 80) + y + std::to_string(z0) + " " +
             std::to_string(x + 80) + y1 + std::to_string(z0 + 60) + "\n";
    }
    // The fresco's pieces, far apart so that the hero faces one at a time.
    for (int n = 1; n <= 12; ++n)
        t += "objet x_mo" + std::to_string(n) + " x_mo" + std::to_string(n) + " TME 1650 -60 " +
             std::to_string(-6000 + 400 * n) + "\n";
    return t;
}

// Puts the character there, turned by yaw degrees as the harness turns them
// (0 faces +z, 90 faces +x).
void Pose(const std::string& perso, const V3& at, float yaw)
{
    Vezaziz::C3DFrame frame;
    frame.Translation(Vezaziz::C3DFrame::World(), at);
    frame.Rotation(Vezaziz::C3DFrame::World(), Vezaziz::CQuaternion(V3(0.0f, 1.0f, 0.0f), yaw * 3.1415927f / 180.0f));
    IsPerso(perso)->Place(frame);
}

void PoseObjet(const std::string& objet, const V3& at)
{
    Vezaziz::C3DFrame frame;
    frame.Translation(Vezaziz::C3DFrame::World(), at);
    IsObjet(objet)->Place(frame);
}

// Activated as the island's rise activates them. The harness's types have
// no meshes to measure, so the radius is given again.
void Allume(const char* objet)
{
    Active(objet);
    IsObjet(objet)->SetRadius(20.0f);
}

V3 Ou(const std::string& ent) { return Position(ent).first; }

// The hero's queue as "command callback p1 p2"; commands by their labels.
std::vector<std::string> FileHeros()
{
    static const char* const kCommandes[] = {"Prendre debout",        "Prendre mosaique haut", "Prendre mosaique bas",
                                             "Déposer qc très haut", "Déposer qc haut",       "Déposer qc bas",
                                             "Prendre sol",           "Rentrer epee",          "Ranger trousse",
                                             "Prendre trousse",       "Montre"};
    std::vector<std::string> file;
    for (const SBufAction& a : IsPerso(razadori)->liste_action) {
        std::string nom = "?";
        for (const char* c : kCommandes)
            if (CIM::GetCodeCommande(c) == a.next_event)
                nom = c;
        file.push_back(nom + " " + a.calback + " " + a.param1 + " " + a.param2);
    }
    return file;
}

float Ecart(const V3& a, const V3& b) { return (a - b).Length(); }

class TempleTest : public ::testing::Test {
protected:
    explicit TempleTest(bool coude = false) : iWorld(Temple(coude), "TME MON")
    {
        for (const char* effet : {"mao", "porte_des_vents_fort", "porte_des_vents_fin"})
            test::WriteFile(host::DataRoot() / "Scripts" / (std::string(effet) + ".eff"),
                            std::string(effet) + " = OBJET\n");
        for (const char* flottant : {"x_dr3", "x_dr3 02", "x_dr5", "x_dr5 02"}) {
            NouvelObjet(flottant, "dr3_int", true, false, true, false, false, false);
            Active(flottant);
        }
        InterfaceMoteur.mission = 1;
        InterfaceMoteur.episode = 2;
        InterfaceMoteur.sequence = 2;
        // The first music has played.
        InterfaceMoteur.etat_hero = 1;
        Scenario().Messages().ClearLines();
    }
    test::Scenario& Scenario() { return iWorld.Scenario(); }
    void Frame(int frames = 1) { Scenario().Step([](CIM* Interf) { mission1::Episode2Temple(Interf); }, frames); }
    // A new press: the key is let go for a frame after the last one.
    void Press(int row)
    {
        if (iPressee)
            Frame();
        Scenario().HoldCommande(row, Scenario().Frame());
        Frame();
        iPressee = true;
    }
    void Holds(const std::string& objet)
    {
        AddObjetInventaire(razadori, objet, "");
        MetEnMain(razadori, objet, "");
    }

    mission1_test::World iWorld;
    bool iPressee = false;
};

TEST_F(TempleTest, ThePillarsLetTheHeroThroughBothWays)
{
    // Along the trigger's own -z, which is up: he drops onto the other side.
    const V3 decalage(0.0f, -150.0f, 0.0f);
    for (int i = 1; i <= 6; ++i) {
        const std::string n = "0" + std::to_string(i);
        SCOPED_TRACE(n);
        Pose(razadori, Ou("t_pilierentree" + n), 0.0f);
        Frame();
        EXPECT_LT(Ecart(Ou(razadori), Ou("t_piliersortie" + n) + decalage), 1.0f);
        Pose(razadori, Ou("t_piliersortie" + n), 180.0f);
        Frame();
        EXPECT_LT(Ecart(Ou(razadori), Ou("t_pilierentree" + n) + decalage), 1.0f);
        Frame();
        EXPECT_LT(Ecart(Ou(razadori), Ou("t_pilierentree" + n) + decalage), 1.0f) << "he stays where he came out";
    }
}

class BentPillars : public TempleTest {
protected:
    BentPillars() : TempleTest(true) {}
};

TEST_F(BentPillars, APassageEndingInAnExitIsTakenOnInTheSameFrame)
{
    Pose(razadori, Ou("t_pilierentree03"), 0.0f);
    ASSERT_FALSE(DansTrigger("t_piliersortie02", razadori));
    Frame();
    EXPECT_LT(Ecart(Ou(razadori), Ou("t_pilierentree02") + V3(0.0f, -150.0f, 0.0f)), 1.0f);
}

TEST_F(TempleTest, EachFrescoPieceIsTakenItsOwnWayAndFollowedIntoTheBag)
{
    const char* const prise[] = {"Prendre debout",        "Prendre mosaique bas", "Prendre mosaique haut",
                                 "Prendre debout",        "Prendre debout",       "Prendre debout",
                                 "Prendre debout",        "Prendre debout",       "Prendre debout",
                                 "Prendre mosaique haut", "Prendre mosaique bas", "Prendre debout"};
    for (int n = 1; n <= 12; ++n) {
        const std::string piece = "x_mo" + std::to_string(n);
        SCOPED_TRACE(piece);
        VidePersoObjetCommande(razadori);
        Pose(razadori, Ou(piece) + V3(-80.0f, 60.0f, 0.0f), 90.0f);
        Press(CIM::action);
        EXPECT_EQ(FileHeros(), std::vector<std::string>{std::string(prise[n - 1]) + " MetEnMain p_hex " + piece});
        // Sent for a piece he did not have, the tracker waits for it.
        EXPECT_EQ(InterfaceMoteur.prendrepose_mosaique_fresque, 50 + n);
        Frame();
        EXPECT_EQ(InterfaceMoteur.prendrepose_mosaique_fresque, 50 + n);
        AddObjetInventaire(razadori, piece, "");
        Scenario().Messages().ClearLines();
        Frame();
        EXPECT_TRUE(Scenario().Messages().HasLine("on prend la mosaique no: " + std::to_string(n)));
        EXPECT_EQ(InterfaceMoteur.prendrepose_mosaique_fresque, 0);
    }
}

TEST_F(TempleTest, ThePieceHeAlreadyHasIsFollowedOutOfTheBag)
{
    AddObjetInventaire(razadori, "x_mo2", "");
    InterfaceMoteur.prendrepose_mosaique_fresque = 2;
    Frame();
    EXPECT_EQ(InterfaceMoteur.prendrepose_mosaique_fresque, 32);
    Frame();
    EXPECT_EQ(InterfaceMoteur.prendrepose_mosaique_fresque, 32);
    RemoveObjetInventaire(razadori, "x_mo2");
    Frame();
    EXPECT_TRUE(Scenario().Messages().HasLine("on repose la mosaique no: 2"));
    EXPECT_EQ(InterfaceMoteur.prendrepose_mosaique_fresque, 0);
    // 30 is never reached and waits for nothing.
    InterfaceMoteur.prendrepose_mosaique_fresque = 30;
    Frame(3);
    EXPECT_EQ(InterfaceMoteur.prendrepose_mosaique_fresque, 30);
}

TEST_F(TempleTest, NoFrescoPieceIsTakenNearTheDoor)
{
    // A piece within reach of a hero standing in the middle zone.
    PoseObjet("x_mo5", Ou("t_porte_vents_milieu") + V3(0.0f, 50.0f, 100.0f));
    Pose(razadori, Ou("t_porte_vents_milieu"), 0.0f);
    ASSERT_TRUE(IsDevant(razadori, "x_mo5", 60.0f, 0.0f));
    Press(CIM::action);
    EXPECT_TRUE(FileHeros().empty());
    EXPECT_EQ(InterfaceMoteur.prendrepose_mosaique_fresque, 0);
}

struct Zone {
    const char* zone;
    int socle;  // the socket taken back from, + 1
};

TEST_F(TempleTest, ActionInAZoneFacingTheDoorTakesBackItsWrongPiece)
{
    const Zone zones[] = {{"t_porte_vents_milieu", 4},
                          {"t_porte_vents_mil_droite", 2},
                          {"t_porte_vents_droite", 3},
                          {"t_porte_vents_gauche", 5},
                          {"t_porte_vents_mil_gauche", 6}};
    for (const Zone& z : zones) {
        SCOPED_TRACE(z.zone);
        const struct {
            float yaw;
            bool porteFermee;
            bool prend;
        } cas[] = {{0.0f, true, true}, {180.0f, true, false}, {0.0f, false, false}};
        for (const auto& c : cas) {
            InterfaceMoteur.porte_vents = {"x_mo2", "x_mo3", "x_mo6", "x_mo8", "x_mo10", "x_mo12"};
            InterfaceMoteur.trigger_porte_vents = 0;
            VidePersoObjetCommande(razadori);
            if (c.porteFermee)
                Active("x_col_porte_vents");
            else
                Desactive("x_col_porte_vents");
            Pose(razadori, Ou(z.zone), c.yaw);
            Press(CIM::action);
            EXPECT_EQ(InterfaceMoteur.trigger_porte_vents, c.prend ? z.socle : 0) << c.yaw << " " << c.porteFermee;
            EXPECT_EQ(FileHeros().size(), c.prend ? 1u : 0u);
        }
    }
}

TEST_F(TempleTest, UtiliserWithAPieceInAZoneFitsIt)
{
    const struct {
        const char* zone;
        float yaw;
        int socle;  // -1: not fitted
        const char* commande;
    } cas[] = {
        {"t_porte_vents_milieu", 0.0f, 3, "Prendre sol Place t_portevents04 x_mo1"},
        {"t_porte_vents_milieu", -70.0f, 3, "Prendre sol Place t_portevents04 x_mo1"},
        {"t_porte_vents_milieu", 180.0f, -1, ""},
        {"t_porte_vents_mil_droite", 0.0f, 1, "Déposer qc haut Place t_portevents02 x_mo1"},
        {"t_porte_vents_droite", 0.0f, 2, "Déposer qc bas Place t_portevents03 x_mo1"},
        {"t_porte_vents_gauche", 0.0f, 4, "Déposer qc bas Place t_portevents05 x_mo1"},
        {"t_porte_vents_mil_gauche", 0.0f, 5, "Déposer qc haut Place t_portevents06 x_mo1"},
    };
    Holds("x_mo1");
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.yaw));
        InterfaceMoteur.porte_vents = {};
        VidePersoObjetCommande(razadori);
        Pose(razadori, Ou(c.zone), c.yaw);
        Scenario().Messages().ClearLines();
        Press(CIM::utiliser);
        if (c.socle < 0) {
            EXPECT_TRUE(FileHeros().empty());
            EXPECT_EQ(InterfaceMoteur.porte_vents, CVariablesScenario::CChaines6{});
        } else {
            EXPECT_EQ(FileHeros(), std::vector<std::string>{c.commande});
            EXPECT_EQ(InterfaceMoteur.porte_vents[c.socle], "x_mo1");
        }
        EXPECT_TRUE(Scenario().Messages().HasLine("prendrepose_mosaique_fresque = 0"));
    }
    // Without a piece in hand nothing is fitted.
    EnleveEnMain(razadori);
    VidePersoObjetCommande(razadori);
    InterfaceMoteur.porte_vents = {};
    Pose(razadori, Ou("t_porte_vents_milieu"), 0.0f);
    Press(CIM::utiliser);
    EXPECT_TRUE(FileHeros().empty());
}

// The island, risen, gives its statuettes in a fixed order, one a request.
TEST_F(TempleTest, TheIslandGivesItsStatuettesInItsOrder)
{
    for (const char* ent : {"x_ile", "x_sv1", "x_sv2", "x_sv3", "x_sv4", "x_sv5", "x_sv6"})
        Allume(ent);
    // x_sv4 has fallen far from the island.
    PoseObjet("x_sv4", Ou("x_ile") + V3(0.0f, 0.0f, 800.0f));
    const char* const suite[] = {"Prendre debout MetEnMain p_hex x_sv2", "Prendre debout MetEnMain p_hex x_sv6",
                                 "Prendre debout MetEnMain p_hex x_sv3",
                                 "Prendre mosaique haut MetEnMain p_hex x_sv1",
                                 "Prendre mosaique bas MetEnMain p_hex x_sv5"};
    for (const char* attendu : suite) {
        VidePersoObjetCommande(razadori);
        InterfaceMoteur.bool_test_dialogue_ile = true;
        Frame();
        ASSERT_EQ(FileHeros(), std::vector<std::string>{attendu});
        EXPECT_FALSE(InterfaceMoteur.bool_test_dialogue_ile);
        AddObjetInventaire(razadori, IsPerso(razadori)->liste_action.front().param2, "");
    }
    // Nothing left on the island: the request stays.
    VidePersoObjetCommande(razadori);
    InterfaceMoteur.bool_test_dialogue_ile = true;
    Frame(2);
    EXPECT_TRUE(FileHeros().empty());
    EXPECT_TRUE(InterfaceMoteur.bool_test_dialogue_ile);
}

TEST_F(TempleTest, ActionInFrontOfTheIslandAsksForAStatuetteOnceItHasRisen)
{
    // The island stands at -1250, -700.
    Pose(razadori, V3(-1250.0f, 0.0f, -800.0f), 0.0f);
    Press(CIM::action);
    EXPECT_FALSE(InterfaceMoteur.bool_test_dialogue_ile) << "not risen yet";
    EXPECT_TRUE(FileHeros().empty());
    for (const char* ent : {"x_ile", "x_sv1", "x_sv2", "x_sv3", "x_sv4", "x_sv5", "x_sv6"})
        Allume(ent);
    // Asked and given in the same frame.
    Press(CIM::action);
    EXPECT_EQ(FileHeros(), std::vector<std::string>{"Prendre debout MetEnMain p_hex x_sv2"});
    EXPECT_FALSE(InterfaceMoteur.bool_test_dialogue_ile);

    // No statuette while a dialogue plays; the request waits.
    VidePersoObjetCommande(razadori);
    InterfaceMoteur.bool_test_dialogue_ile = true;
    InterfaceMoteur.mode |= CIM::kModeDialogue;
    Frame(3);
    EXPECT_TRUE(InterfaceMoteur.bool_test_dialogue_ile);
    EXPECT_TRUE(FileHeros().empty());
    InterfaceMoteur.mode &= ~CIM::kModeDialogue;
    Frame();
    EXPECT_EQ(FileHeros(), std::vector<std::string>{"Prendre debout MetEnMain p_hex x_sv2"});
    EXPECT_FALSE(InterfaceMoteur.bool_test_dialogue_ile);
}

TEST_F(TempleTest, TheHeroTakesEveryStatuetteInFrontOfHimFromTheTable)
{
    for (const char* statue : {"x_sv1", "x_sv3", "x_sv5"})
        Allume(statue);
    PoseObjet("x_sv1", Ou("t_placement_tablevent") + V3(0.0f, 60.0f, 0.0f));
    PoseObjet("x_sv3", Ou("t_placement_tablevent") + V3(20.0f, 60.0f, 0.0f));
    InterfaceMoteur.statue_sur_table_vents = "x_sv1";
    Pose(razadori, Ou("t_placement_tablevent") + V3(0.0f, 65.0f, -80.0f), 0.0f);
    ASSERT_FALSE(IsDevant(razadori, "x_sv5", 60.0f, 0.0f));
    Press(CIM::action);
    EXPECT_EQ(FileHeros(), (std::vector<std::string>{"Prendre debout MetEnMain p_hex x_sv1",
                                                      "Prendre debout MetEnMain p_hex x_sv3"}));
    EXPECT_EQ(InterfaceMoteur.statue_sur_table_vents, "");
    for (const char* flottant : {"x_dr3", "x_dr3 02", "x_dr5", "x_dr5 02"}) {
        int repos = 0;
        for (const std::string& line : Scenario().Messages().Lines())
            repos += line.rfind(std::string(flottant) + " memorise action", 0) == 0 &&
                     line.find(": Repos avec") != std::string::npos;
        EXPECT_EQ(repos, 1) << flottant;
    }
    // Busy, he takes nothing more.
    Press(CIM::action);
    EXPECT_EQ(FileHeros().size(), 2u);
}

TEST_F(TempleTest, UtiliserAtTheTableSetsTheHeldStatuette)
{
    Pose(razadori, Ou("t_placement_tablevent") + V3(0.0f, 65.0f, -80.0f), 0.0f);
    Holds("x_sv4");
    InterfaceMoteur.statue_sur_table_vents = "x_sv6";
    Press(CIM::utiliser);
    EXPECT_EQ(FileHeros(), std::vector<std::string>{"Prendre debout Place t_placement_tablevent x_sv4"});
    EXPECT_EQ(InterfaceMoteur.statue_sur_table_vents, "x_sv4");
    EXPECT_EQ(InterfaceMoteur.statue_sur_table_vents_origin, "x_sv6");
    // Busy, or facing away, he sets nothing.
    Press(CIM::utiliser);
    EXPECT_EQ(FileHeros().size(), 1u);
    VidePersoObjetCommande(razadori);
    Pose(razadori, Ou("t_placement_tablevent") + V3(0.0f, 65.0f, -80.0f), 180.0f);
    Press(CIM::utiliser);
    EXPECT_TRUE(FileHeros().empty());
}

TEST_F(TempleTest, TheFirstFrameInTheTemplePlaysItsMusicOnce)
{
    InterfaceMoteur.etat_hero = 0;
    Frame();
    EXPECT_EQ(InterfaceMoteur.etat_hero, 1);
    Frame();
    EXPECT_EQ(InterfaceMoteur.etat_hero, 1);
}

} // namespace
