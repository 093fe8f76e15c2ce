#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/db_file.h"
#include "engine/core/exception.h"
#include "game/common/shell_globals.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/scenario/portes.h"
#include "game/scenario/tracking.h"
#include "game/state/interface_moteur.h"
#include "game/world/camera_zone.h"
#include "game/world/collision.h"
#include "game/scenario/decor_change.h"
#include "game/world/decor.h"
#include "game/world/game_camera.h"
#include "game/world/game_light.h"
#include "game/world/lieux.h"
#include "game/world/map_ombre.h"
#include "game/world/panorama_container.h"
#include "game/world/recherche_chemin.h"
#include "game/world/trigger.h"
#include "game/world/zb2_stream.h"
#include "media/kvf6/kvf6.h"
#include "tests/game/world/world_test_support.h"

using namespace Vezaziz;
using worldtest::Box;
using worldtest::ConsoleCapture;
using worldtest::Instance;

namespace {

using V3 = CT3DVector<float>;
constexpr int kSide = 16;

CDBCamera Camera(const std::string& name, const V3& at)
{
    CDBCamera c;
    c.name = name;
    c.translation = at;
    return c;
}

CDBLight Light(const std::string& name, std::uint32_t flag)
{
    CDBLight l;
    l.name = name;
    l.flag = flag;
    l.diffuseColor = CRGBAColor(200, 100, 50, 255);
    l.constantAttenuationValue = 1.0f;
    l.quadraticAttenuationValue = 0.5f;
    l.power = 1.0f;
    return l;
}

// Two decors of the place "Village" (AAA and BBB, joined by plain doors),
// one of the place "Forest", and a decor of the village without a
// database.
CDBDatabase DecorAAA()
{
    CDBDatabase db;
    db.cameras["C01"] = Camera("C01", V3(0, -50, -200));
    db.cameras["C02"] = Camera("C02", V3(300, -50, -200));
    db.cameras["c07"] = Camera("c07", V3(0, -50, 400));
    db.cameras["C1"] = Camera("C1", V3());
    db.cameras["C001"] = Camera("C001", V3());
    db.lights["L01"] = Light("L01", CDBLight::point | CDBLight::quadraticAttenuation);
    db.lights["L1"] = Light("L1", CDBLight::ambient);
    db.meshes["zone1"] = Box("zone1", V3(-100, -100, -100), V3(100, 100, 100));
    db.meshes["zone2"] = Box("zone2", V3(-50, -100, -100), V3(50, 100, 100));
    db.meshes["door"] = Box("door", V3(-10, -50, -10), V3(10, 50, 10));
    db.meshes["COL_AAA"] = worldtest::Quad("COL_AAA", V3(-500, 0, -500), V3(500, 0, -500), V3(500, 0, 500), V3(-500, 0, 500));
    db.instances["Z01"] = Instance("Z01", "zone1", V3(0, 0, 0));
    db.instances["Z02b"] = Instance("Z02b", "zone2", V3(300, 0, 0));
    db.instances["Z1"] = Instance("Z1", "zone1", V3(0, 0, 0));
    db.instances["P_Hero"] = Instance("P_Hero", "", V3(1, 2, 3));
    db.instances["O_Lamp"] = Instance("O_Lamp", "", V3(5, 0, 0));
    db.instances["X_Lamp"] = Instance("X_Lamp", "", V3(6, 0, 0));
    db.instances["S_AAABBB01"] = Instance("S_AAABBB01", "door", V3(150, 0, 0));
    db.instances["S_AAACCC01"] = Instance("S_AAACCC01", "door", V3(-150, 0, 0));
    db.instances["S_AAADDD01"] = Instance("S_AAADDD01", "door", V3(0, 0, -150));
    db.instances["arrival"] = Instance("arrival", "", V3(0, 0, 20), "S_AAACCC01");
    db.instances["T_Well"] = Instance("T_Well", "door", V3(0, 0, 80));
    db.instances["PP_01"] = Instance("PP_01", "door", V3(0, 0, 0), "", "PP_02");
    db.instances["PP_02"] = Instance("PP_02", "door", V3(100, 0, 0), "", "PP_01");
    db.instances["Col_ground"] = Instance("Col_ground", "COL_AAA", V3(0, 10, 0));
    return db;
}

CDBDatabase DecorBBB()
{
    CDBDatabase db;
    db.cameras["C01"] = Camera("C01", V3(600, -50, -200));
    db.lights["L02"] = Light("L02", CDBLight::spot);
    db.meshes["door"] = Box("door", V3(-10, -50, -10), V3(10, 50, 10));
    db.meshes["COL_BBB"] = worldtest::Quad("COL_BBB", V3(0, 0, 0), V3(1, 0, 0), V3(1, 0, 1), V3(0, 0, 1));
    db.instances["S_BBBAAA01"] = Instance("S_BBBAAA01", "door", V3(170, 0, 0));
    db.instances["P_Guard"] = Instance("P_Guard", "", V3(600, 0, 0));
    db.instances["PP_01"] = Instance("PP_01", "door", V3(600, 0, 0));
    db.instances["Col_b"] = Instance("Col_b", "COL_BBB", V3());
    return db;
}

CDBDatabase DecorCCC()
{
    CDBDatabase db;
    db.cameras["C01"] = Camera("C01", V3());
    db.instances["S_CCCAAA01"] = Instance("S_CCCAAA01", "", V3());
    return db;
}

class Decors : public ::testing::Test {
protected:
    void SetUp() override
    {
        data.Create("Lieux\\lieux.txt") << "[Village]\r\nSquare, aaa, sand\r\nInn,BBB,wood\r\nRoad,DDD,earth\r\n"
                                           "[Forest]\r\nGlade,CCC,grass\r\n";
        Write("AAA", DecorAAA());
        Write("BBB", DecorBBB());
        Write("CCC", DecorCCC());
        pCLieux = new CLieux("lieux.txt");
        InterfaceMoteur.Decors("");
        InterfaceMoteur.Lieux("");
        // The panorama faces, at the test's size.
        savedX = xPanoramaSize;
        savedY = yPanoramaSize;
        xPanoramaSize = yPanoramaSize = kSide;
        KVF6_Init_All_16(kSide, kSide);
        for (unsigned f = 0; f < 6; ++f) {
            panoramaZBufferSurfaces[f].Initialize(kSide, kSide, CPixelFormat(CPixelFormat::z32));
            panoramaSurfaces[f].SystemMemorySurface().Initialize(kSide, kSide, CPixelFormat(CPixelFormat::r5g6b5));
            panoramaZBuffer[f] = &panoramaZBufferSurfaces[f];
            panorama[f] = &panoramaSurfaces[f].SystemMemorySurface();
            hzBuffer[f].Initialize(8);
            hzBuffer[f].AspectRatio(kSide, kSide);
        }
        WritePanorama("wAAA01", V3(0, -50, -200));
        new CPerso(&liste_perso, &liste_type, "p_hero", "hero", true);
        new CPerso(&liste_perso, &liste_type, "p_guard", "guard", true);
        new CObjet(&liste_objet, &liste_type, "x_lamp", "lamp", false, true);
        hero = liste_perso->GetPersoName("p_hero");
    }

    void TearDown() override
    {
        free_decor();
        worldtest::ClearTriggers();
        RechercheChemin.ErasePath();
        while (liste_perso != nullptr)
            liste_perso->Supprime(&liste_perso);
        while (liste_objet != nullptr)
            liste_objet->Supprime(&liste_objet);
        delete pCLieux;
        pCLieux = nullptr;
        liste_decor.clear();
        prefixeDecor[0] = '\0';
        InterfaceMoteur.Decors("");
        zone_current = -1;
        entite_track = nullptr;
        name_entite_tracker.clear();
        xPanoramaSize = savedX;
        yPanoramaSize = savedY;
        for (unsigned f = 0; f < 6; ++f) {
            panorama[f] = nullptr;
            panoramaZBuffer[f] = nullptr;
        }
    }

    void Write(const std::string& code, const CDBDatabase& db)
    {
        std::ofstream out = data.Create("Mesh_col\\col_" + code + ".db");
        Save(out, db);
    }

    void WritePanorama(const std::string& name, const V3& at)
    {
        std::array<SPanoramaFaceSource, 6> faces;
        for (unsigned f = 0; f < 6; ++f) {
            faces[f].width = faces[f].height = kSide;
            faces[f].picture.assign(kSide * kSide, kvf6::Rgb8{std::uint8_t(40 * f), 100, 200});
            faces[f].depth.assign(kSide * kSide, 0.25f);
        }
        SPanoramaWriteOptions options;
        options.shootingCamera = at;
        std::string error;
        const std::vector<std::uint8_t> bytes = WritePanoramaContainer(faces, options, error);
        data.Create("WarpZbuf\\" + name + ".kvf").write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    static std::vector<std::string> Names(CTrigger* list)
    {
        std::vector<std::string> names;
        for (CTrigger* t = list != nullptr ? list->GetFirst() : nullptr; t != nullptr; t = t->next)
            names.push_back(t->NomTrigger);
        return names;
    }

    static std::vector<std::string> Cameras()
    {
        std::vector<std::string> names;
        for (CGCamera* c = cam_select != nullptr ? cam_select->GetFirst() : nullptr; c != nullptr; c = c->next)
            names.push_back(std::string(c->GetName()) + "=" + std::to_string(c->GetNum()));
        return names;
    }

    static void Move(CPerso* p, const V3& at) { p->GetPivotAction()->Translation(C3DFrame::World(), at); }

    worldtest::DataFolder data;
    CPerso* hero = nullptr;
    std::uint32_t savedX = 0, savedY = 0;
};

} // namespace

TEST_F(Decors, ADecorLoadsWithItsPlace)
{
    ConsoleCapture console;
    ASSERT_TRUE(Load_decor("aaa"));
    EXPECT_STREQ(prefixeDecor, "AAA");
    EXPECT_TRUE(decorLoaded);
    EXPECT_EQ(InterfaceMoteur.Decors(), "AAA");
    EXPECT_EQ(InterfaceMoteur.Lieux(), "Village");
    EXPECT_EQ(InterfaceMoteur.flagDecors, 1);
    EXPECT_EQ(zone_current, -1);
    for (const char* line : {"parse lieux ", "ParseLieu: ErasePath ", "parse lieux ok", "load mesh décor ",
                             "load mesh décor ok ", "Loading MapOmbre\\lum_AAA.tga", "load map ombre ok "})
        EXPECT_EQ(console.Has(line), std::string(line) != "Loading MapOmbre\\lum_AAA.tga") << line;
    EXPECT_TRUE(console.Has("ParseLieu: Le db du décors Road prefixe decor DDD n'existe pas"));
    EXPECT_TRUE(console.Has("Load_Mesh_Decor(DDD): la destination de cette porte n'existe pas... "));

    // Cameras: C01, C02, c07; not C1 nor C001. The first is selected.
    EXPECT_EQ(Cameras(), (std::vector<std::string>{"c01=1", "c02=2", "c07=7"}));
    EXPECT_STREQ(cam_select->GetName(), "c01");
    EXPECT_EQ(pCamera_courante->Frame().Translation(C3DFrame::World()), V3(0, -50, -200));

    // Lights: L01 numbered and casting shadows; L1 counts as ambient.
    ASSERT_NE(listLight, nullptr);
    CGLight* l01 = listLight->GetFirst();
    EXPECT_STREQ(l01->GetName(), "L01");
    EXPECT_EQ(l01->GetNum(), 1);
    EXPECT_TRUE(l01->IsOmbre());
    EXPECT_STREQ(l01->next->GetName(), "L1");
    EXPECT_EQ(l01->next->GetNum(), 0);
    EXPECT_FALSE(l01->next->IsOmbre());
    EXPECT_EQ(l01->next->next, nullptr);
    EXPECT_FALSE(console.Has("Attention pas de lumiére ambiente"));
    // The quadratic attenuation logged is ten times the one kept.
    EXPECT_TRUE(console.Has("Light L01 ConstAtt:1 LinearAtt:0 QuadAtt:0.5"));
    EXPECT_FLOAT_EQ(l01->light.iQuadraticAttenuation, 0.05f);

    // Zones Z01 and Z02b; Z1 is none.
    ASSERT_NE(zone_select, nullptr);
    CZoneCam* z = zone_select->GetFirst();
    EXPECT_STREQ(z->GetName(), "Z01");
    EXPECT_EQ(z->GetNum(), 1);
    EXPECT_STREQ(z->next->GetName(), "Z02b");
    EXPECT_EQ(z->next->GetNum(), 2);
    EXPECT_EQ(z->next->next, nullptr);

    // Triggers of both decors of the place, present by the plain door.
    EXPECT_EQ(Names(liste_trigger).size(), 5u);
    for (const char* name : {"t_aaabbb01", "t_aaaccc01", "t_aaaddd01", "t_well", "t_bbbaaa01"}) {
        CTrigger* t = liste_trigger->GetTriggerName(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_TRUE(t->IsPresent()) << name;
        EXPECT_TRUE(t->IsActif()) << name;
    }
    EXPECT_EQ(liste_trigger->GetTriggerName("t_aaabbb01")->IsPorte(), 1);
    EXPECT_EQ(liste_trigger->GetTriggerName("t_aaaccc01")->IsPorte(), 2);
    EXPECT_EQ(liste_trigger->GetTriggerName("t_cccaaa01"), nullptr);
    // The neighbour without a database is listed all the same.
    EXPECT_EQ(liste_decor, (std::vector<std::string>{"AAA", "BBB", "DDD"}));

    // Waypoints of the place, connected both ways.
    for (const char* node : {"pp_01aaa", "pp_02aaa", "pp_01bbb"})
        EXPECT_TRUE(RechercheChemin.IsNodeExist(node)) << node;
    EXPECT_TRUE(RechercheChemin.FindPath("pp_02aaa", "pp_01aaa"));

    // Collision meshes of the decor and its neighbour; the shadow map.
    EXPECT_EQ(theCollDecorDatabase.count("AAA"), 1u);
    EXPECT_EQ(theCollDecorDatabase.count("BBB"), 1u);
    EXPECT_EQ(theCollDecorDatabase["AAA"].elementSetMeshCollision.Size(), 1u);

    // Entities: the hero placed here (turned, at its instance), present;
    // the guard of the neighbour present too; the lamp named by both O_ and
    // X_ instances.
    EXPECT_EQ(hero->GetNameDecor(), "AAA");
    EXPECT_TRUE(hero->IsPresent());
    EXPECT_TRUE(hero->PossedeOrigine());
    EXPECT_EQ(hero->GetOldPos().Translation(C3DFrame::World()), V3(1, 2, 3));
    CPerso* guard = liste_perso->GetPersoName("p_guard");
    EXPECT_EQ(guard->GetNameDecor(), "BBB");
    EXPECT_TRUE(guard->IsPresent());
    EXPECT_FALSE(guard->PossedeOrigine());
    CObjet* lamp = liste_objet->GetObjetName("x_lamp");
    EXPECT_EQ(lamp->GetNameDecor(), "AAA");
    EXPECT_TRUE(lamp->IsPresent());
    EXPECT_EQ(lamp->GetOrigine().Translation(C3DFrame::World()), V3(6, 0, 0));
}

// A plain door names its destination by characters 5 to 7 of its key, as
// far as the key reaches: a shorter key names a shorter code, or none.
TEST_F(Decors, APlainDoorOfAShortKeyLoadsTheCodeItHolds)
{
    CDBDatabase db = DecorAAA();
    db.instances["S_AAAB"] = Instance("S_AAAB", "door", V3(0, 0, 150));
    db.instances["S_AAAB1"] = Instance("S_AAAB1", "door", V3(0, 0, 200));
    db.instances["S_AA"] = Instance("S_AA", "door", V3(0, 0, 250));
    Write("AAA", db);
    ConsoleCapture console;
    ASSERT_TRUE(Load_decor("AAA"));
    for (const char* name : {"t_aaab", "t_aaab1", "t_aa"}) {
        CTrigger* t = liste_trigger->GetTriggerName(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(t->IsPorte(), 1) << name;
        EXPECT_TRUE(t->IsPresent()) << name;
    }
    EXPECT_TRUE(console.Has("Load_Mesh_Decor(B): la destination de cette porte n'existe pas... "));
    EXPECT_TRUE(console.Has("Load_Mesh_Decor(B1): la destination de cette porte n'existe pas... "));
    EXPECT_TRUE(console.Has("Load_Mesh_Decor(): la destination de cette porte n'existe pas... "));
    // Keys in order: S_AA, S_AAAB, S_AAAB1, S_AAABBB01, ...
    EXPECT_EQ(liste_decor, (std::vector<std::string>{"AAA", "", "B", "B1", "BBB", "DDD"}));
}

TEST_F(Decors, TheCurrentDecorIsNotLoadedAgain)
{
    ASSERT_TRUE(Load_decor("AAA"));
    ConsoleCapture console;
    EXPECT_TRUE(Load_decor("aaa"));
    EXPECT_TRUE(console.lines.empty());
    // Not even once released: a caller empties the game state's decor first.
    free_decor();
    EXPECT_FALSE(decorLoaded);
    EXPECT_EQ(cam_select, nullptr);
    EXPECT_EQ(pCamera_courante, &Camera_Deplacement);
    EXPECT_EQ(mapOmbre, 0);
    EXPECT_TRUE(Load_decor("AAA"));
    EXPECT_FALSE(decorLoaded);
    InterfaceMoteur.Decors("");
    EXPECT_TRUE(Load_decor("AAA"));
    EXPECT_TRUE(decorLoaded);
    EXPECT_EQ(Cameras().size(), 3u);
}

TEST_F(Decors, AFailedLoadBringsThePreviousDecorBack)
{
    ASSERT_TRUE(Load_decor("BBB"));
    EXPECT_FALSE(Load_decor("ZZZ"));
    EXPECT_STREQ(prefixeDecor, "BBB");
    EXPECT_TRUE(decorLoaded);
    EXPECT_EQ(Cameras(), std::vector<std::string>{"c01=1"});
    EXPECT_EQ(InterfaceMoteur.Decors(), "BBB");
    // BBB's only light is numbered: an ambient light is made up.
    ASSERT_NE(listLight, nullptr);
    CGLight* ambient = listLight->GetFirst()->next;
    ASSERT_NE(ambient, nullptr);
    EXPECT_STREQ(ambient->GetName(), "Ambient");
    EXPECT_EQ(ambient->light.iFlag, CLight::ambient);
    EXPECT_FLOAT_EQ(ambient->light.iAmbient.iC[0], 128.0f / 255.0f);
    EXPECT_TRUE(ambient->IsActif());
}

TEST_F(Decors, AFailedFirstLoadLeavesNothingLoaded)
{
    ConsoleCapture console;
    EXPECT_FALSE(Load_decor("zzz"));
    EXPECT_FALSE(decorLoaded);
    EXPECT_STREQ(prefixeDecor, "ZZZ");
    EXPECT_EQ(InterfaceMoteur.Decors(), "ZZZ");
    EXPECT_EQ(liste_decor, std::vector<std::string>{"ZZZ"});
    EXPECT_EQ(cam_select, nullptr);
    // A code longer than the decor code holds is refused.
    EXPECT_FALSE(Load_decor("ABCDEFGHIJKLMNOP"));
    EXPECT_TRUE(console.Has("Load_decor(ABCDEFGHIJKLMNOP): code de décor trop long"));
    EXPECT_STREQ(prefixeDecor, "ZZZ");
}

// The plain door: the player keeps its position and is in the decor it
// walked into at once, whether or not it is still in the door a frame later.
// The current decor's database cut short or damaged: the decor loads from
// what holds or is refused, by its result or by the engine's exception,
// which ends the frame with the game's message; either way freeing the
// decor leaves no camera, light or zone of it.
TEST_F(Decors, ACutOrDamagedSceneDatabaseLoadsOrIsRefusedAndFreesWhole)
{
    std::ostringstream saved;
    Save(saved, DecorAAA());
    const std::string bytes = saved.str();
    std::vector<std::pair<std::string, std::string>> damages;
    for (std::size_t k = 0; k < 16; ++k) {
        const std::size_t at = bytes.size() * k / 16;
        std::string broken = bytes;
        broken[at] = static_cast<char>(broken[at] ^ 0x5A);
        damages.emplace_back("cut at " + std::to_string(at), bytes.substr(0, at));
        damages.emplace_back("damaged at " + std::to_string(at), broken);
    }
    for (const auto& [what, damaged] : damages) {
        data.Create("Mesh_col\\col_AAA.db").write(damaged.data(), static_cast<std::streamsize>(damaged.size()));
        InterfaceMoteur.Decors("");
        ConsoleCapture console;
        try {
            Load_decor("AAA");
        } catch (const CException&) {
        }
        free_decor();
        EXPECT_EQ(cam_select, nullptr) << what;
        EXPECT_EQ(listLight, nullptr) << what;
        EXPECT_EQ(zone_select, nullptr) << what;
        EXPECT_EQ(pCamera_courante, &Camera_Deplacement) << what;
    }
}

TEST_F(Decors, APlainDoorKeepsThePositionAndChangesTheDecor)
{
    ASSERT_TRUE(Load_decor("AAA"));
    ASSERT_EQ(liste_perso->GetFirst(), hero);
    Move(hero, V3(150, 0, 0));  // inside t_aaabbb01 only
    const V3 before = hero->GetOldPos().Translation(C3DFrame::World());
    GestionPortes();
    EXPECT_STREQ(prefixeDecor, "BBB");
    EXPECT_TRUE(hero->passageDecor);
    EXPECT_EQ(hero->GetOldPos().Translation(C3DFrame::World()), before);
    EXPECT_EQ(hero->GetNameDecor(), "BBB");
    // Still in AAA's door the next frame: that door no longer sees it.
    ConsoleCapture console;
    GestionPortes();
    EXPECT_FALSE(console.Has("load mesh décor"));
    EXPECT_STREQ(prefixeDecor, "BBB");
    EXPECT_EQ(hero->GetNameDecor(), "BBB");
    // Back through BBB's door.
    Move(hero, V3(170, 0, 0));
    GestionPortes();
    EXPECT_STREQ(prefixeDecor, "AAA");
    EXPECT_EQ(hero->GetNameDecor(), "AAA");
}

// Out of the door a frame after passing it, the player is seen by the
// doors of the decor it entered.
TEST_F(Decors, APlayerOutOfTheDoorAtOnceUsesTheDoorsOfItsNewDecor)
{
    ASSERT_TRUE(Load_decor("AAA"));
    Move(hero, V3(150, 0, 0));
    GestionPortes();
    ASSERT_STREQ(prefixeDecor, "BBB");
    Move(hero, V3(175, 0, 0));  // in BBB's door back to AAA
    GestionPortes();
    EXPECT_STREQ(prefixeDecor, "AAA");
    EXPECT_EQ(hero->GetNameDecor(), "AAA");
}

TEST_F(Decors, DoorsWithoutADestination)
{
    ASSERT_TRUE(Load_decor("AAA"));
    // The teleport door's arrival, t_cccaaa01, belongs to another place.
    CTrigger* teleport = liste_trigger->GetTriggerName("t_aaaccc01");
    ConsoleCapture console;
    EXPECT_TRUE(ChangeDecor("t_aaaccc01"));
    EXPECT_TRUE(console.Has("ChangeDecor(t_aaaccc01): il n'existe pas de porte d'arrivée dans le décor d'arrivé donc le "
                            "perso se trouve au world... "));
    EXPECT_FALSE(teleport->IsActif());
    EXPECT_STREQ(prefixeDecor, "AAA");
    // Walking into it again does nothing.
    Move(hero, V3(-150, 0, 0));
    console.lines.clear();
    GestionPortes();
    EXPECT_TRUE(console.lines.empty());

    // A plain door to a decor without a database: AAA comes back, the
    // player keeps its decor name, the door goes off.
    CTrigger* nowhere = liste_trigger->GetTriggerName("t_aaaddd01");
    EXPECT_FALSE(ChangeDecor("t_aaaddd01"));
    EXPECT_TRUE(console.Has("ChangeDecor(t_aaaddd01): la destination de cette porte n'existe pas... "));
    EXPECT_STREQ(prefixeDecor, "AAA");
    EXPECT_TRUE(decorLoaded);
    EXPECT_EQ(hero->GetNameDecor(), "AAA");
    EXPECT_FALSE(nowhere->IsActif());
    EXPECT_FALSE(ChangeDecor("t_short"));
}

TEST_F(Decors, TrackingSelectsZonesCamerasAndPanoramas)
{
    ASSERT_TRUE(Load_decor("AAA"));
    entite_track = hero->GetPivotAction();
    name_entite_tracker = "p_hero";
    Move(hero, V3(1, 2, 3));
    refreshWarp = false;
    gere_tracking(0);
    EXPECT_EQ(zone_current, 1);
    EXPECT_EQ(InterfaceMoteur.NumCamera(), 1);
    EXPECT_TRUE(refreshWarp);
    EXPECT_EQ(pCamera_courante, &cam_select->Cam_moteur);
    EXPECT_EQ(cam_select->GetNum(), 1);
    // The container's shooting point.
    EXPECT_EQ(pCamera_courante->Frame().Translation(C3DFrame::World()), V3(0, -50, -200));
    EXPECT_EQ(static_cast<const std::uint32_t*>(panoramaZBufferSurfaces[0].Pointer())[5],
              Float16Int32(Float32Int16(0.25f)));

    // Into zone 2: camera 2, whose panorama is missing.
    refreshWarp = false;
    Move(hero, V3(300, 0, 0));
    {
        ConsoleCapture console;
        gere_tracking(0);
        EXPECT_TRUE(console.Has("Generating Zbuffer : wAAA02"));
    }
    EXPECT_EQ(zone_current, 2);
    EXPECT_EQ(cam_select->GetNum(), 2);
    EXPECT_TRUE(refreshWarp);

    // A deactivated camera: its zone does not count, the camera stays.
    cam_select->GetCamNum(1)->SetActive(0);
    Move(hero, V3(0, 0, 0));
    gere_tracking(0);
    EXPECT_EQ(cam_select->GetNum(), 2);
    EXPECT_EQ(zone_current, -1);
    cam_select->GetCamNum(1)->SetActive(1);
    // A lock freezes the choice.
    Camera_Lock = 1;
    gere_tracking(0);
    EXPECT_EQ(cam_select->GetNum(), 2);
    Camera_Lock = 0;
    gere_tracking(0);
    EXPECT_EQ(cam_select->GetNum(), 1);

    // Out of every zone, a forced choice takes the first camera.
    Move(hero, V3(0, 0, 5000));
    zone_current = -1;
    cam_select = cam_select->GetCamNum(7);
    pCamera_courante = &cam_select->Cam_moteur;
    gere_tracking(1);
    EXPECT_EQ(cam_select->GetNum(), 1);
    EXPECT_EQ(zone_current, 1);
}

TEST_F(Decors, TheCameraTurnsTowardTheTrackedEntity)
{
    ASSERT_TRUE(Load_decor("AAA"));
    entite_track = hero->GetPivotAction();
    name_entite_tracker = "p_hero";
    Move(hero, V3(1, 2, 3));
    gere_tracking(0);
    // Straight after a switch the camera faces it.
    const CCamera& cam = cam_select->Cam_moteur;
    auto facing = [&cam, this] {
        const V3 d = Convert(cam.Frame(), C3DFrame::World(), hero->GetPivotAction()->Translation(C3DFrame::World()));
        return d.iC[2] / std::sqrt(d.SquareLength());
    };
    EXPECT_NEAR(facing(), 1.0f, 1e-4f);
    Move(hero, V3(80, 2, 3));
    const float off = facing();
    EXPECT_LT(off, 0.999f);
    // It follows a little every frame (the delay starts at 0).
    RetardTracking = 0.5f;
    gere_tracking(0);
    EXPECT_GT(facing(), off);
    trackprecision = 1;
    gere_tracking(0);
    trackprecision = 0;
    EXPECT_NEAR(facing(), 1.0f, 1e-4f);
    // A fixed camera keeps its orientation.
    cam_select->SetFixe(1);
    const CQuaternion kept = cam.Frame().Rotation(C3DFrame::World());
    Move(hero, V3(-80, 2, 3));
    gere_tracking(0);
    EXPECT_EQ(cam.Frame().Rotation(C3DFrame::World()), kept);
}

TEST_F(Decors, WorldtoolDescribesTheDecorAndItsRoutes)
{
    const std::string tool = test::ProgramPath("worldtool").string() + " --data " + data.Root().string();
    // Standard output alone: the game's log goes to the error stream.
    const auto run = [&tool](const std::string& arguments) { return test::Run("(" + tool + arguments + " 2>/dev/null)"); };
    const test::RunResult describe = run(" describe aaa");
    ASSERT_EQ(describe.exitCode, 0) << describe.out;
    for (const char* line : {"decor AAA, place \"Village\", ground \"sand\"", "active decors: AAA BBB DDD",
                             "cameras (3):", "  c07 number 7 at (0, -50, 400)", "zones (2):",
                             "  Z02b camera 2, 6 planes, at (300, 0, 0)", "lights (2):", "triggers (4):",
                             "  t_aaabbb01 door to bbb, present, active, 6 planes, at (150, 0, 0)",
                             "  t_aaaccc01 teleport door, arrival at (-150, 0, 20)",
                             "waypoints (2 of 3 in the place):", "  pp_01aaa at (0, 0, 0) radius",
                             "  AAA: 1 meshes of 2 faces, 1 placed", "shadow map: none"})
        EXPECT_NE(describe.out.find(line), std::string::npos) << line << "\n" << describe.out;

    const test::RunResult path = run(" path AAA pp_01aaa pp_02aaa");
    EXPECT_EQ(path.exitCode, 0) << path.out;
    EXPECT_EQ(path.out, "pp_01aaa at (0, 0, 0)\npp_02aaa at (100, 0, 0)\n2 waypoints, cost 100\n");
    const test::RunResult none = run(" path AAA pp_01aaa pp_01bbb");
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.out, "no route from pp_01aaa to pp_01bbb\n");
    EXPECT_EQ(run(" describe ZZZ").exitCode, 1);
    EXPECT_EQ(run("").exitCode, 2);
}

TEST_F(Decors, PushedObjectsGoThroughDoors)
{
    ASSERT_TRUE(Load_decor("AAA"));
    CObjet* lamp = liste_objet->GetObjetName("x_lamp");
    lamp->SetActifNoAutomatic(true);
    lamp->GetPivotAction()->Translation(C3DFrame::World(), V3(150, 0, 0));
    // Not pushed: it stays.
    GestionPortes();
    EXPECT_EQ(lamp->GetNameDecor(), "AAA");
    *lamp->GetPousseur() = liste_perso->GetPersoName("p_guard");
    GestionPortes();
    EXPECT_EQ(lamp->GetNameDecor(), "BBB");
    EXPECT_TRUE(lamp->IsPresent());
    EXPECT_STREQ(prefixeDecor, "AAA");
    // Into a decor that is not loaded: absent.
    liste_decor = {"AAA"};
    lamp->SetNameDecor("AAA");
    GestionPortes();
    EXPECT_EQ(lamp->GetNameDecor(), "BBB");
    EXPECT_FALSE(lamp->IsPresent());
    // A teleport door without its arrival door: a console line, the object
    // stays.
    lamp->SetNameDecor("AAA");
    lamp->SetPresentNoAutomatic(true);
    lamp->GetPivotAction()->Translation(C3DFrame::World(), V3(-150, 0, 0));
    ConsoleCapture console;
    GestionPortes();
    EXPECT_TRUE(console.Has("GestionPortes(): l'objet poussé : x_lamp est entré dans la porte téléport t_aaaccc01 dont "
                            "la destination n'existe pas : parser le fichier de décor de dest"));
    EXPECT_EQ(lamp->GetNameDecor(), "AAA");
    *lamp->GetPousseur() = nullptr;
}
