#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/db_file.h"
#include "engine/core/frame.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/missions/m1/episode2.h"
#include "game/missions/m1/mission1.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/dispatch.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"
#include "game/state/interface_moteur.h"
#include "game/ui/interface3d.h"
#include "game/world/collision.h"
#include "media/bigfile/bigfile_manager.h"
#include "platform/host/data_path.h"
#include "tests/game/missions/m1/episode2_world.h"
#include "tests/game/missions/m1/mission1_world.h"
#include "tests/support/fixtures.h"

namespace {

using CIM = CInterfaceMoteur;
using V3 = Vezaziz::CT3DVector<float>;

// The inner hall of the temple: the door of Eole, where the hero is put
// when he passes it and the point the wind carries him to. He stands just
// south of the door. The gorgon's stone ("x_petri") is made by episode 1
// and waits for mission 2.
const char* const kPorteEole = R"(
states "course pied droit - marche pied gauche"
camera c_04 4 -300 -420 900
perso p_hex hex TME 0 0 1600
objet x_epee x_epe TME 0 0 9000
objet x_dia x_dia TME 0 0 9100
objet x_mo1 x_mo1 TME 0 0 9200
objet x_peo porte_eole TME -120 0 1900
objet x_petri x_glt TME 0 0 9300
trigger t_passe_porte_eole TME -120 -260 1880 120 0 1960
trigger t_place_her_eole TME -40 -200 1720 40 0 1800
trigger t_oriente_emporte_her TME -40 -200 2400 40 0 2480
)";

// The hero's queue as "command count callback p1 p2 p3 [> facing] [flag]".
std::string Texte(const SBufAction& a)
{
    static const char* const kCommandes[] = {"Marcher",         "Rentrer epee",    "Prendre trousse",
                                             "Ranger trousse",  "Emporter avant",  "Emporter droite",
                                             "Emporter gauche"};
    std::string nom = "?";
    for (const char* c : kCommandes)
        if (CIM::GetCodeCommande(c) == a.next_event)
            nom = c;
    std::string t = nom + " " + std::to_string(a.nb_event);
    for (const std::string* p : {&a.calback, &a.param1, &a.param2, &a.param3})
        if (!p->empty())
            t += " " + *p;
    if (!a.orient.empty())
        t += " > " + a.orient;
    if (a.bascule == reinterpret_cast<bool*>(&InterfaceMoteur.bool_vent_emporte_her))
        t += " [emporte]";
    return t;
}

std::vector<std::string> FileHeros()
{
    std::vector<std::string> file;
    for (const SBufAction& a : IsPerso(razadori)->liste_action)
        file.push_back(Texte(a));
    return file;
}

class DoorOfEole : public ::testing::Test {
protected:
    DoorOfEole() : iWorld(kPorteEole, "TME")
    {
        InterfaceMoteur.mission = 1;
        InterfaceMoteur.episode = 2;
        InterfaceMoteur.sequence = 2;
        InterfaceMoteur.mode = CIM::kModeJeu;
        StopIa(razadori);
    }
    test::Scenario& Scenario() { return iWorld.Scenario(); }
    void Frame(int frames = 1)
    {
        Scenario().Step([](CIM* Interf) { mission1::Episode2PassDoorOfEole(Interf); }, frames);
    }
    void IntoTheDoor() { Place("t_passe_porte_eole", razadori); }
    void Holds(const std::string& objet)
    {
        AddObjetInventaire(razadori, objet, "");
        MetEnMain(razadori, objet, "");
    }

    mission1_test::World iWorld;
};

TEST_F(DoorOfEole, TheStatuetteOnTheTableDecidesTheWayOut)
{
    const struct {
        const char* statue;
        const char* main;
        std::vector<std::string> file;
        int sequence;
    } cas[] = {
        {"x_sv1", "x_dia", {"Marcher 1"}, 3},
        {"x_sv1", "x_epee",
         {"Marcher 3", "Rentrer epee 1 EnleveEnMain p_hex", "Prendre trousse 1 MetEnMain p_hex x_dia", "Marcher 1"}, 3},
        {"x_sv1", "x_mo1", {"Marcher 3", "Ranger trousse 1 MetEnMain p_hex x_dia affiche", "Marcher 1"}, 3},
        // The two walks are one entry: only its count grows.
        {"x_sv1", "", {"Marcher 4"}, 3},
        {"x_sv6", "", {"Marcher 1 > t_oriente_emporte_her", "Emporter avant 1 [emporte]"}, 3},
        {"x_sv3", "x_epee", {"Marcher 1 > t_oriente_emporte_her", "Emporter droite 1 [emporte]"}, 3},
        {"x_sv4", "", {"Marcher 1 > t_oriente_emporte_her", "Emporter gauche 1 [emporte]"}, 3},
        {"", "x_dia", {"Marcher 1 > t_oriente_emporte_her", "Emporter gauche 1 [emporte]"}, 3},
        // The door holds: he stays in play on this side.
        {"x_sv2", "", {}, 2},
        {"x_sv5", "x_dia", {}, 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.statue) + " " + c.main);
        InterfaceMoteur.sequence = 2;
        InterfaceMoteur.bool_cinematique_envole_razadori = false;
        VidePersoObjetCommande(razadori);
        StopIa(razadori);
        EnleveEnMain(razadori);
        if (*c.main != '\0')
            Holds(c.main);
        InterfaceMoteur.statue_sur_table_vents = c.statue;
        IntoTheDoor();
        Frame();
        EXPECT_EQ(FileHeros(), c.file);
        EXPECT_EQ(InterfaceMoteur.sequence, c.sequence);
        EXPECT_EQ(InterfaceMoteur.bool_cinematique_envole_razadori, std::string(c.statue) == "x_sv1");
        // Put back on this side of the door, seen by its camera.
        EXPECT_TRUE(DansTrigger("t_place_her_eole", razadori));
        EXPECT_FALSE(DansTrigger("t_passe_porte_eole", razadori));
        EXPECT_TRUE(DansCamera(4));
        EXPECT_EQ(GetIa(razadori), c.sequence == 3) << "who drives the hero";
    }
}

TEST_F(DoorOfEole, NothingHappensOutsideTheDoor)
{
    InterfaceMoteur.statue_sur_table_vents = "x_sv1";
    Frame(5);
    EXPECT_TRUE(FileHeros().empty());
    EXPECT_EQ(InterfaceMoteur.sequence, 2);
    EXPECT_FALSE(GetIa(razadori));
}

TEST_F(DoorOfEole, ARunPressedAsHeEntersMakesHimRun)
{
    InterfaceMoteur.statue_sur_table_vents = "x_sv1";
    for (const int commande : {CIM::courire, CIM::courire_tourner_gauche, CIM::courire_tourner_droite}) {
        SCOPED_TRACE(commande);
        InterfaceMoteur.sequence = 2;
        GoPersoObjetEtat(razadori, "pause", false);
        IntoTheDoor();
        Scenario().HoldCommande(commande, Scenario().Frame());
        Frame();
        EXPECT_EQ(GetPersoAnim(razadori), "course pied droit - marche pied gauche");
        Frame();
    }
    // Without a run, he walks.
    InterfaceMoteur.sequence = 2;
    GoPersoObjetEtat(razadori, "pause", false);
    IntoTheDoor();
    Frame();
    EXPECT_EQ(GetPersoAnim(razadori), "pause");
}

TEST_F(DoorOfEole, TheWalkOutEndsWhenTheHeroAndTheDoorHaveNothingLeftToDo)
{
    InterfaceMoteur.sequence = 3;
    InterfaceMoteur.bool_cinematique_envole_razadori = true;
    Lock();
    SendPersoObjetCommande(razadori, "Marcher", 1, false);
    IsObjet("x_peo")->liste_action.push_back(SBufAction{});
    const auto pas = [&] { Scenario().Step([](CIM* Interf) { mission1::Episode2Leaving(Interf); }); };
    pas();
    EXPECT_EQ(InterfaceMoteur.sequence, 3);
    VidePersoObjetCommande(razadori);
    pas();
    EXPECT_EQ(InterfaceMoteur.sequence, 3) << "the door still moves";
    IsObjet("x_peo")->liste_action.clear();
    pas();
    EXPECT_EQ(InterfaceMoteur.sequence, 4);
    EXPECT_FALSE(InterfaceMoteur.bool_cinematique_envole_razadori);
    EXPECT_EQ(InterfaceMoteur.GameOver, 0);
}

TEST_F(DoorOfEole, CarriedOffByTheWindTheGameIsOver)
{
    InterfaceMoteur.sequence = 3;
    const auto pas = [&] { Scenario().Step([](CIM* Interf) { mission1::Episode2Leaving(Interf); }); };
    pas();
    EXPECT_EQ(InterfaceMoteur.GameOver, 0);
    EXPECT_TRUE(IsActive(razadori));
    InterfaceMoteur.bool_vent_emporte_her = true;
    pas();
    EXPECT_EQ(InterfaceMoteur.GameOver, 1);
    EXPECT_FALSE(IsActive(razadori));
    EXPECT_FALSE(InterfaceMoteur.bool_vent_emporte_her);
    EXPECT_EQ(InterfaceMoteur.sequence, 3);
}

// The next pass runs mission 2's set-up: the story goes on into the
// lotus-eaters' village with the hero and his sword.
void InMission2(test::Scenario& scenario)
{
    ASSERT_EQ(tableEntryMission[1], &EntryMission2);
    scenario.StepScenario();
    // The village's decor and its triggers are not in this world.
    scenario.Messages().Expect("Place(t_histoire_lotus,p_kr1): l'entit\xe9" "e destination n'existe pas...");
    EXPECT_FALSE(scenario.Messages().HasLine("La mission 2 n'est pas disponible : fin de la partie"));
    EXPECT_FALSE(Interface3D_IsStartRequested());
    EXPECT_EQ(InterfaceMoteur.mission, 2);
    EXPECT_EQ(InterfaceMoteur.episode, 1);
    EXPECT_EQ(InterfaceMoteur.sequence, 1);
    EXPECT_EQ(InterfaceMoteur.missionComplete, 12);
    EXPECT_EQ(mission1_test::Inventaire(razadori), std::vector<std::string>{"x_epee"});
    EXPECT_NE(IsPerso(lotophageH1_sale), nullptr);
}

TEST_F(DoorOfEole, TheHandOverGoesToMission2WithTheSwordOnly)
{
    for (const char* objet : {"x_dia", "x_mo1"})
        AddObjetInventaire(razadori, objet, "");
    Holds("x_dia");
    InterfaceMoteur.sequence = 4;
    Scenario().Step([](CIM* Interf) { mission1::Episode2End(Interf); });
    EXPECT_EQ(InterfaceMoteur.mission, 2);
    EXPECT_EQ(InterfaceMoteur.episode, 1);
    EXPECT_EQ(InterfaceMoteur.sequence, 0);
    EXPECT_EQ(InterfaceMoteur.evenement, 0);
    EXPECT_EQ(InterfaceMoteur.missionComplete, 12);
    EXPECT_EQ(mission1_test::Inventaire(razadori), std::vector<std::string>{"x_epee"});
    EXPECT_EQ(AObjetMain(razadori), "");
    InMission2(Scenario());
}

// The same through the episode's frame: sequence 3 ends the walk-out, 4
// hands over, and the next pass is mission 2's.
TEST_F(DoorOfEole, TheWalkOutReachesMission2ThroughTheEpisodesFrame)
{
    InterfaceMoteur.sequence = 3;
    InterfaceMoteur.bool_cinematique_envole_razadori = true;
    Scenario().Step(EntryMission1);
    EXPECT_EQ(InterfaceMoteur.sequence, 4);
    Scenario().Step(EntryMission1);
    EXPECT_EQ(InterfaceMoteur.mission, 2);
    EXPECT_EQ(InterfaceMoteur.missionComplete, 12);
    EXPECT_EQ(mission1_test::Inventaire(razadori), std::vector<std::string>{"x_epee"});
    InMission2(Scenario());
}

// Whether the hero can walk into the door of Eole while it is shut: in the
// demo data nothing of the decor stands between where he is put back and
// the door's trigger (below), and after the set-up neither the door's
// moving collision nor the door itself meets the decor or objects; only
// its leaf still meets characters, a flat face 20 units beyond the near
// face of the trigger. With a statuette that keeps the door shut the level
// code must then not leave him in a sequence with nothing to wait for.
TEST(DoorOfEoleAfterTheSetUp, OnlyTheLeafStillMeetsCharacters)
{
    episode2_test::World world("");
    InterfaceMoteur.mission = 1;
    InterfaceMoteur.episode = 2;
    InterfaceMoteur.sequence = 0;
    InterfaceMoteur.evenement = 0;
    world.Scenario().Step(EntryMission1, 2);
    ASSERT_EQ(InterfaceMoteur.sequence, 1);
    EXPECT_EQ(world.Scenario().Objet("x_colpeo").IsCollision(), 0);
    EXPECT_EQ(world.Scenario().Objet("x_peo").IsCollision(), 2);
}

TEST(DoorOfEoleInTheDemoData, TheDoorsTriggerIsReachedThroughTheShutDoor)
{
    const std::filesystem::path old = host::DataRoot();
    host::SetDataRoot(test::ProgramPath("meridane").parent_path());
    CBigFileManager archive(16);
    archive.Initialize(VORNBF_VERSION);
    ASSERT_EQ(archive.Open("BigFile\\Objets3D.bf"), 1);
    int handle = -1;
    ASSERT_TRUE(archive.OpenFile("Mesh_col\\col_TME.db", &handle, CBF_BINARY));
    std::string bytes(archive.FileLength(handle), '\0');
    unsigned lus = 0;
    ASSERT_TRUE(archive.ReadFile(handle, bytes.data(), unsigned(bytes.size()), &lus));
    archive.CloseFile(handle);
    host::SetDataRoot(old);
    Vezaziz::CDBDatabase db;
    Vezaziz::Load(bytes.data(), bytes.size(), db);

    const auto centre = [&](const char* nom) {
        const Vezaziz::CDBInstance& i = db.instances.at(nom);
        V3 lo(1e30f, 1e30f, 1e30f), hi(-1e30f, -1e30f, -1e30f);
        // The mesh lies in the instance's own frame, turned as it is.
        for (const V3& local : db.meshes.at(i.mesh).vertices) {
            const V3 v = Vezaziz::Transform(i.rotation, local);
            for (int k = 0; k < 3; ++k) {
                lo.iC[k] = std::min(lo.iC[k], v.iC[k] + i.translation.iC[k]);
                hi.iC[k] = std::max(hi.iC[k], v.iC[k] + i.translation.iC[k]);
            }
        }
        return V3((lo[0] + hi[0]) / 2, hi[1], (lo[2] + hi[2]) / 2);
    };
    const V3 place = centre("T_place_her_eole");
    const V3 passe = centre("T_passe_porte_eole");
    // The shut leaf holds the hero's action point 25 units before it, which
    // must then be in the trigger; put back, his action point, 140 units
    // before his feet, must be out of it, or he is put back again and again.
    const float feuille = db.instances.at("X_PEO").translation[2];
    const auto proche = [&](const char* nom) {
        const Vezaziz::CDBInstance& i = db.instances.at(nom);
        float z = 1e30f;
        for (const V3& local : db.meshes.at(i.mesh).vertices)
            z = std::min(z, Vezaziz::Transform(i.rotation, local)[2] + i.translation[2]);
        return z;
    };
    EXPECT_LT(proche("T_passe_porte_eole"), feuille - 25.0f);
    EXPECT_LT(place[2] + 140.0f, proche("T_passe_porte_eole"));

    ConstruitMeshCollision("TME", db);
    const CCollisionElementSet& decor = theCollDecorDatabase.at("TME").elementSetMeshCollision;
    // At the knees, the waist and the head.
    for (const float hauteur : {-40.0f, -100.0f, -160.0f}) {
        Vezaziz::C3DFrame de, vers;
        de.Translation(Vezaziz::C3DFrame::World(), place + V3(0.0f, hauteur, 0.0f));
        vers.Translation(Vezaziz::C3DFrame::World(), passe + V3(0.0f, hauteur, 0.0f));
        EXPECT_TRUE(CheckVisibility(de, vers, decor)) << hauteur;
    }
    // The wall beside the door is solid: the test sees walls.
    Vezaziz::C3DFrame de, mur;
    de.Translation(Vezaziz::C3DFrame::World(), place + V3(-600.0f, -100.0f, 0.0f));
    mur.Translation(Vezaziz::C3DFrame::World(), passe + V3(-600.0f, -100.0f, 0.0f));
    EXPECT_FALSE(CheckVisibility(de, mur, decor));
    ClearMeshCollision();
}

} // namespace
