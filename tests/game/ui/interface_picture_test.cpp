// Pictures of the interface over the demo decor "CMI" through the software
// path, against their reviewed goldens, bit for bit: a line of dialogue on
// its plate, and the open inventory with the 3-D bag.
#include <cstdlib>

#include "game/common/dialogue.h"
#include "game/ui/interface_dispatcher.h"
#include "game/ui/interface_jeu.h"
#include "game/ui/inventaire3d.h"
#include "game/ui/inventory_screen.h"
#include "tests/game/ui/interface_test_support.h"

namespace {

using namespace uitest;

// Draws whole frames over a loaded decor and compares the screen's bytes with a stored picture.
// The virtual clock is set by hand before the frames, so animation reaches the same point on every
// run. Whatever a test leaves open or in the global lists is undone by TearDown, also when an
// assertion ends the test early.
class Picture : public InterfaceTest {
protected:
    void SetUp() override
    {
        Open();
        ASSERT_TRUE(DemoDisplay::LoadDecor("CMI"));
        iMessages.ClearLines();
        StartInterfaceJeu();
    }
    void TearDown() override
    {
        // The null checks matter: closing an inventory that is not open raises an error box, which
        // the recorder would count as a failure.
        if (CInterfaceInventaire::pInterface != nullptr)
            EndModeInventaire();
        if (CInterfaceJeu::pInterface != nullptr)
            EndInterfaceJeu();
        // The tests keep the dialogue in a local owner that is gone by now, so the global pointer
        // must not survive.
        pClassDialogue = nullptr;
        while (liste_perso != nullptr)
            liste_perso->Supprime(&liste_perso);
        while (liste_objet != nullptr)
            liste_objet->Supprime(&liste_objet);
        InterfaceTest::TearDown();
    }
    // The screen against tests/fixtures/ui/<name>; MERIDANE_UPDATE_GOLDEN
    // writes it instead.
    static void ExpectGolden(const std::string& name)
    {
        const std::string picture = DemoDisplay::ScreenTga();
        const auto golden = test::FixturePath("ui/" + name);
        // The variable only has to exist; even an empty value rewrites the golden. The skip
        // returns from this helper alone, so the calling test runs on to its own clean-up.
        if (std::getenv("MERIDANE_UPDATE_GOLDEN")) {
            test::WriteFile(golden, picture);
            GTEST_SKIP() << "wrote " << golden;
        }
        const std::vector<std::uint8_t> expected = test::ReadFile(golden);
        // Compared as one condition, so a mismatch prints the file name and not two binary
        // pictures.
        EXPECT_TRUE(std::string(expected.begin(), expected.end()) == picture) << name << " differs";
    }
};

TEST_F(Picture, ALineOfDialogueOnItsPlate)
{
    auto texts = CDialogue::FromText("[1.1.1.1.1]\r\n[1.p_kop] Le camp dort encore. Si tu veux passer la porte "
                                     "sans que le garde te voie, c'est maintenant ou jamais.\r\n",
                                     "dialogue.txt");
    pClassDialogue = texts.get();
    HeroWith({});
    ASSERT_TRUE(texts->PlayReplique(1, 1, 1, 1, 1, 1));
    At(0.02);
    DemoDisplay::Frame();
    At(0.04);
    DemoDisplay::Frame();
    // Modes are bit flags. This makes sure the line is still being played when the picture is
    // taken.
    ASSERT_NE(InterfaceMoteur.Mode() & CInterfaceMoteur::kModeDialogue, 0);
    ExpectGolden("plate_640x480.tga");
}

TEST_F(Picture, TheOpenInventoryWithItsBag)
{
    // Must exist before the objects are drawn, as it supplies their types. 120 gives 6 rings of 10
    // sides, 2 triangles each.
    RingTypes types(120);
    HeroWith({"x_epe", "o_cai", "x_bou", "o_mar", "x_flu", "x_epe", "x_ret", "o_sea", "x_des"});
    At(0.02);
    DemoDisplay::Frame();
    DemoDisplay::Frame();
    InterfaceMoteur.Mode(CInterfaceMoteur::kModeInventaire);
    StartModeInventaire();
    // The objects have turned for a second.
    At(1.0);
    DemoDisplay::Frame();
    At(1.02);
    DemoDisplay::Frame();
    ASSERT_NE(CInterfaceInventaire::pInterface, nullptr);
    // Nine objects make eight kinds, as x_epe comes twice. In rows of three the middle cell (1, 1)
    // holds the fifth kind, x_flu.
    EXPECT_STREQ(CInterfaceInventaire::pInterface->Inventaire3D()->GetSelectedObjetType(), "x_flu");
    ExpectGolden("inventory_640x480.tga");
    // Closed here, while the local type source that owns the ring meshes is still alive.
    EndModeInventaire();
}

} // namespace
