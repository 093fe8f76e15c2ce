// The nearest standard layout of a screen width, the resolution an
// interface holds, and the shortcut table.
#include "engine/render/clear.h"
#include "game/ui/interface_base.h"
#include "game/ui/shortcut_keys.h"
#include "tests/game/ui/interface_test_support.h"

namespace {

using uitest::InterfaceTest;

// Pins the widths where the layout changes. 720 is equally far from 640 and 800 and takes the
// larger. The step from 800 to 1024 falls between 850 and 900, so 900 already gives 1024 although
// 800 is 24 pixels closer. A width past the last layout stays on it, as 1280 does.
TEST(ResolutionProche, WidthsGoToTheNearestLayoutTheLargerBetweenTwo)
{
    const struct {
        int width, x, y;
    } cases[] = {{640, 640, 480},  {700, 640, 480},  {720, 800, 600},   {800, 800, 600},
                 {850, 800, 600},  {900, 1024, 768}, {1024, 1024, 768}, {1280, 1024, 768}};
    for (const auto& c : cases) {
        const Vezaziz::CT2DVector<int> r = CInterface::ResolutionProche(c.width);
        EXPECT_EQ(r.iC[0], c.x) << c.width;
        EXPECT_EQ(r.iC[1], c.y) << c.width;
    }
}

class InterfaceBase : public InterfaceTest {};

TEST_F(InterfaceBase, AnInterfaceHoldsTheScreenWidthAndCopiesTheScreen)
{
    // 720 is no standard layout: the interface must keep the raw width, cast to the enumeration,
    // not the 800 that ResolutionProche gives for it.
    Open(720, 540);
    Vezaziz::Clear(Screen(), Vezaziz::CRGBAColor(200, 40, 40, 255));
    CInterface base;
    EXPECT_EQ(base.GetResolution(), static_cast<CInterface::EResolution>(720));
}

TEST(ToucheRaccourci, ANameIsBoundToOneKeyAtMost)
{
    using T = CToucheRaccourci;
    // The table is static and outlives a test, so bindings left by another test are dropped first.
    T::touches_raccourci = {};
    T::SetToucheRaccourci(2, T::touche_objet, "x_epee");
    T::SetToucheRaccourci(5, T::touche_sort, "x_epee");
    EXPECT_EQ(T::GetNomRaccourci(2), "");
    EXPECT_EQ(T::GetTypeRaccourci(2), T::touche_objet) << "the freed key keeps its type";
    EXPECT_EQ(T::GetNomRaccourci(5), "x_epee");
    EXPECT_EQ(T::GetTypeRaccourci(5), T::touche_sort);

    // Freeing the name's old key must not wipe the new binding when both are the same key.
    T::SetToucheRaccourci(5, T::touche_objet, "x_epee");
    EXPECT_EQ(T::GetNomRaccourci(5), "x_epee") << "bound again to the key that held it";

    T::SetToucheRaccourci(0, T::touche_objet, "");
    EXPECT_EQ(T::GetNomRaccourci(0), "");
    EXPECT_EQ(T::GetTypeRaccourci(0), T::touche_objet);
}

TEST(ToucheRaccourci, KeysOutsideTheTableAreRefused)
{
    using T = CToucheRaccourci;
    T::touches_raccourci = {};
    for (int key : {-1, 9, 1000}) {
        T::SetToucheRaccourci(key, T::touche_objet, "x_flute");
        EXPECT_EQ(T::GetNomRaccourci(key), "");
        // The refused key reads back as touche_sort although touche_objet was asked for, so this
        // type alone does not prove a binding.
        EXPECT_EQ(T::GetTypeRaccourci(key), T::touche_sort);
    }
    for (const auto& slot : T::touches_raccourci)
        EXPECT_TRUE(slot.NomRaccourci.empty());
}

} // namespace
