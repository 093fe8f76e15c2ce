// The hero of the demo data drawn in the decor CMI through the game's own
// frame: the skinned figure stands on the sand of the yard before the
// camera, lit, over the decor's panorama. The picture is kept as a golden;
// with MERIDANE_GOLDEN_OUT=DIR the test writes what it drew there.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "game/entities/objet.h"
#include "game/entities/script_existence.h"
#include "game/scenario/decor_change.h"
#include "game/scenario/script_inventory.h"
#include "platform/host/data_path.h"
#include "tests/game/shell/render_scene.h"
#include "tests/support/message_recorder.h"

namespace {

using namespace rendertest;

class DemoHero : public ::testing::Test, protected FrameWorld {
protected:
    // The display on the software path at 320 by 240 and the demo data as
    // the game finds it; false when something is missing.
    bool Start()
    {
        Started(host::DataRoot());
        host::SetDataRoot(test::ProgramPath("meridane").parent_path());
        host::ClearMessageBoxHistory();
        host::ResetWindows();
        host::ResetInput();
        host::ResetDirectDrawHost();
        host::SetBackend(std::make_unique<host::HeadlessWindowBackend>(true, 1280, 1024));
        host::SelectDeviceKind(host::DeviceKind::none);
        fullScreen = false;
        globalSound = false;
        xSize = 320;
        ySize = 240;
        UpdateViewport();
        UpdatePanoramaViewport();
        showType = 0;
        InitsDisplay();
        KVF6_Init_All_16(int(xPanoramaSize), int(yPanoramaSize));
        for (CBigFileManager* m : {&bfDivers, &bfObjets3D, &bfAutomate, &bfWarpZbuf})
            if (m->IsOpen())
                m->Close();
        OpenBigFile(bfDivers, "Divers.bf");
        OpenBigFile(bfObjets3D, "Objets3D.bf");
        OpenBigFile(bfAutomate, "Automate.bf");
        OpenBigFile(bfWarpZbuf, "WarpZbuf.bf");
        InterfaceMoteur.Decors("");
        InterfaceMoteur.Mode(CInterfaceMoteur::kModeJeu);
        CPerso* hero = new CPerso(&liste_perso, &liste_type, "p_hex", "hex", true);
        if (!Load_decor("CMI"))
            return false;
        // In the middle of the yard, past the red tent, before the first camera.
        hero->SetNameDecor("CMI");
        hero->SetActif(true);
        hero->SetPresent(true);
        C3DFrame place;
        place.Translation(C3DFrame::World(), V3(-150.0f, 0.0f, -50.0f));
        hero->Place(place);
        cam_select->GetFirst()->SetFixe(1);
        zone_current = -1;
        gere_tracking(1);
        return hero->GetType() != nullptr && pCamera_courante == &cam_select->Cam_moteur;
    }
    void TearDown() override
    {
        Stop();
        // The hero's type came from the archives: nothing is left on it.
        while (liste_type != nullptr)
            liste_type->Supprime(&liste_type);
    }
};

TEST_F(DemoHero, TheHeroStandsInTheYardOfCMI)
{
    test::MessageRecorder messages;
    ASSERT_TRUE(Start());
    DrawScene();
    // No in-game interface is started here; the frame says so, and nothing else.
    for (const std::string& m : messages.Take())
        EXPECT_EQ(m, "CInterfaceJeu::DrawInterfaceJeu: Aucune interface cr\xE9\xE9" "e !");
    const Screen shot = ReadScreen();
    if (const char* out = std::getenv("MERIDANE_GOLDEN_OUT"))
        std::ofstream(std::string(out) + "/demo_hero_cmi.tga", std::ios::binary) << ScreenTga();
    // The camera follows the hero: the blue tunic shows in the middle of the
    // yard, where the panorama holds only sand.
    int tunic = 0;
    for (unsigned y = 100; y < 120; ++y)
        for (unsigned x = 145; x < 180; ++x) {
            int c[3];
            Channels(shot.At(x, y), c);
            tunic += c[2] > c[0] + 30;
        }
    EXPECT_GT(tunic, 6);
    EXPECT_TRUE(WithinTolerance(shot, ReadTga(test::ReadFile(test::FixturePath("contentkit/demo_hero_cmi.tga")))));
}

// Drawn, the sword sits in the hero's right hand and points ahead of him,
// level, out of his body: not up his arm, not lying across him.
TEST_F(DemoHero, TheHeroHoldsTheSwordAheadInHisHand)
{
    test::MessageRecorder messages;
    ASSERT_TRUE(Start());
    new CObjet(&liste_objet, &liste_type, "x_epee", "x_epe", false, true);
    ASSERT_TRUE(MetEnMain("p_hex", "x_epee", ""));
    CPerso& hero = *IsPerso("p_hex");
    const C3DFrame& sword = *IsObjet("x_epee")->GetPivotPrincipal();
    DrawScene();
    messages.Take();
    const Screen shot = ReadScreen();
    if (const char* out = std::getenv("MERIDANE_GOLDEN_OUT"))
        std::ofstream(std::string(out) + "/demo_hero_sword.tga", std::ios::binary) << ScreenTga();
    const C3DFrame& world = C3DFrame::World();
    EXPECT_LT((sword.Translation(world) - hero.GetFrameName("mainD")->Translation(world)).Length(), 1.0f);
    // The sword's point is its model's up (-y); the hero faces his pivot's -z.
    const V3 point = Transform(sword.Rotation(world), V3(0, -1, 0));
    const V3 facing = Transform(hero.GetPivotAction()->Rotation(world), V3(0, 0, -1));
    EXPECT_GT(DotProduct(point, facing), 0.95f) << point[0] << " " << point[1] << " " << point[2];
    EXPECT_LT(std::fabs(facing[1]), 0.05f);
    EXPECT_TRUE(WithinTolerance(shot, ReadTga(test::ReadFile(test::FixturePath("contentkit/demo_hero_sword.tga")))));
    EnleveEnMain("p_hex");
    while (liste_objet != nullptr)
        liste_objet->Supprime(&liste_objet);
}

} // namespace
