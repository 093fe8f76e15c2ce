// The zone editor's tools: angles and centres of directions, the zones
// drawn through the current camera, the text list and picture names.
#include "game/ui/zone_tools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/render/camera.h"
#include "engine/render/clear.h"
#include "engine/render/system_memory_surface.h"
#include "game/common/shell_globals.h"
#include "game/world/game_camera.h"

namespace {

using Vezaziz::CT3DVector;

constexpr float kPi = 3.14159265f;

TEST(ZoneTools, AnglesOfADirection)
{
    // Alpha is the angle in the horizontal plane from +x toward +z, and beta the height above that
    // plane. For (3, 5, 4) the horizontal length is 5, equal to the height, so beta is a quarter
    // of pi. Straight up has no horizontal direction, and alpha is then 0.
    const struct {
        CT3DVector<float> v;
        float alpha, beta;
    } cases[] = {{{1, 0, 0}, 0, 0},
                 {{0, 0, 1}, kPi / 2, 0},
                 {{-1, 0, 0}, kPi, 0},
                 {{0, 1, 0}, 0, kPi / 2},
                 {{1, -1, 0}, 0, -kPi / 4},
                 {{3, 5, 4}, std::atan2(4.0f, 3.0f), kPi / 4}};
    for (const auto& c : cases) {
        // Neither angle can come out as 9, so an output left unwritten fails the check.
        float alpha = 9, beta = 9;
        C3DVector_to_angles(c.v, &alpha, &beta);
        EXPECT_NEAR(alpha, c.alpha, 1e-5f);
        EXPECT_NEAR(beta, c.beta, 1e-5f);
    }
}

TEST(ZoneTools, TheCentreIsTheSumOfTheCorners)
{
    ST_zone3d zone;
    // The corners form a linked list and are declared last first, because each needs the address
    // of the next.
    ST_pts c{0, 0, 2}, b{0, 1, 1, &c}, a{1, 0, 1, &b};
    zone.points = &a;
    // The sum is not divided by the number of corners: z gives 1 + 1 + 2 = 4. Without a zone the
    // result is the zero vector.
    const CT3DVector<float> centre = calc_centre_zone(&zone);
    EXPECT_EQ(centre.iC[0], 1);
    EXPECT_EQ(centre.iC[1], 1);
    EXPECT_EQ(centre.iC[2], 4);
    EXPECT_EQ(calc_centre_zone(nullptr).SquareLength(), 0);
}

TEST(ZoneTools, TheTextListTakes64LinesShorterThan255Characters)
{
    // The list is global and shared by the tests, so it is emptied before use and again at the
    // end.
    clr_txt3D_info();
    add_txt3D_info("zone %d : %s", 12, "porte");
    EXPECT_EQ(txt_info[0], "zone 12 : porte");
    // At 255 characters the line is refused and takes no place, so the one of 254 goes into slot
    // 1.
    add_txt3D_info("%s", std::string(255, 'x').c_str());
    EXPECT_TRUE(txt_info[1].empty());
    add_txt3D_info("%s", std::string(254, 'x').c_str());
    EXPECT_EQ(txt_info[1].size(), 254u);
    // Slots 0 and 1 are taken, so these 62 lines fill the list to its end.
    for (int i = 2; i < 64; ++i)
        add_txt3D_info("line %d", i);
    EXPECT_EQ(txt_info[63], "line 63");
    // The 65th line is dropped, and it must not overwrite an earlier one either.
    add_txt3D_info("line 64");
    for (const std::string& line : txt_info)
        EXPECT_NE(line, "line 64");
    clr_txt3D_info();
    for (const std::string& line : txt_info)
        EXPECT_TRUE(line.empty());
}

TEST(ZoneTools, TheTextListIsDrawnLineByLineToTheFirstEmptyOne)
{
    Vezaziz::CSystemMemorySurface surface(320, 240, Vezaziz::CPixelFormat(Vezaziz::CPixelFormat::a8r8g8b8));
    // Collects the rows that hold at least one pure white pixel. The mask removes the alpha byte,
    // so only the colour counts.
    const auto inkedRows = [&] {
        std::set<int> rows;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
                if ((*reinterpret_cast<const std::uint32_t*>(surface.Row(y) + 4 * x) & 0xFFFFFF) == 0xFFFFFF)
                    rows.insert(y);
        return rows;
    };
    clr_txt3D_info();
    add_txt3D_info("first");
    add_txt3D_info("second");
    // Written straight into the array to leave slot 2 empty, which adding lines in turn cannot do.
    // Drawing has to stop at that gap.
    txt_info[3] = "after the gap";
    aff_txt3D_info(surface);
    const std::set<int> rows = inkedRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_GE(*rows.begin(), 5);
    EXPECT_LT(*rows.rbegin(), 45);  // two lines, 20 apart, and not the fourth
    // The row 20 below the top of the first line must be inked as well, which shows that the
    // second line was drawn.
    EXPECT_TRUE(rows.count(*rows.begin() + 20));
    clr_txt3D_info();
}

TEST(ZoneTools, PictureNamesOfPanoramaMovies)
{
    // The inserted text goes before the last four characters of the name: "wint0001" becomes
    // "wint", "in", "0001". A name with only three characters before its extension gives an empty
    // result.
    EXPECT_EQ(t3d_kvf_to_tga("DivHD\\wint0001.kvf", "in"), "DivHD\\wintin0001.tga");
    EXPECT_EQ(t3d_kvf_to_tga("0001.kvf", "in"), "in0001.tga");
    EXPECT_EQ(t3d_kvf_to_tga("001.kvf", "in"), "");
}

// A camera at the given place looking along +z over a 320 by 240 screen.
class ZoneDrawing : public ::testing::Test {
protected:
    // The drawing code reads the camera and screen size from globals, so they are set here.
    // Swapping with savedWidth and savedHeight, which start at 320 and 240, installs the test's
    // size and keeps the old one in a single step.
    ZoneDrawing() : surface(320, 240, Vezaziz::CPixelFormat(Vezaziz::CPixelFormat::a8r8g8b8))
    {
        camera.FieldOfView(1.2f, 320, 240, 4, 3);
        camera.Viewport(Vezaziz::CViewport(0, 0, 319, 239));
        camera.Center(Vezaziz::CT2DVector<float>(160, 120));
        camera.Front(0.01f);
        camera.Back(1000);
        std::swap(pCamera_courante, savedCamera);
        pCamera_courante = &camera;
        std::swap(xSize, savedWidth);
        std::swap(ySize, savedHeight);
        // A square of directions in front of the camera, turning so that
        // (0, 0, 1) is inside it.
        d = {0.2f, 0.2f, 1};
        c = {0.2f, -0.2f, 1, &d};
        b = {-0.2f, -0.2f, 1, &c};
        a = {-0.2f, 0.2f, 1, &b};
        zone.numero = 7;
        zone.points = &a;
        savedCurrent = current_zone;
        current_zone = nullptr;
    }
    // The camera is a member and dies with the fixture, so the global pointer must be set back
    // before that.
    ~ZoneDrawing() override
    {
        pCamera_courante = savedCamera;
        xSize = savedWidth;
        ySize = savedHeight;
        current_zone = savedCurrent;
    }
    // Returns the distinct colours on the surface without their alpha. Black is the background and
    // is left out, so an empty set means that nothing was drawn.
    std::set<std::uint32_t> Colours() const
    {
        std::set<std::uint32_t> colours;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
                if (const std::uint32_t v = *reinterpret_cast<const std::uint32_t*>(surface.Row(y) + 4 * x) & 0xFFFFFF)
                    colours.insert(v);
        return colours;
    }

    Vezaziz::CSystemMemorySurface surface;
    Vezaziz::CCamera camera;
    Vezaziz::CCamera* savedCamera = nullptr;
    std::uint32_t savedWidth = 320, savedHeight = 240;
    ST_zone3d* savedCurrent = nullptr;
    ST_zone3d zone;
    ST_pts a, b, c, d;
};

// Written as 0xRRGGBB, the form in which Colours() returns them.
constexpr std::uint32_t kOther = 0xFF5A28, kOtherConcave = 0x00FFFF, kCurrent = 0xFFC832, kCurrentConcave = 0xFFFFFF,
                        kCentre = 0xFFC864, kRed = 0xFF0000;

TEST_F(ZoneDrawing, OutlinesTakeTheColoursOfTheirZoneAndShape)
{
    // The shape is asked of the code itself, so the test checks that the colour agrees with
    // is_concave and not which way this square is judged.
    const bool concave = is_concave(&zone) != 0;
    draw_zones_edit(&zone, surface, 0, nullptr);
    EXPECT_EQ(Colours(), (std::set<std::uint32_t>{concave ? kOtherConcave : kOther}));

    // Without clearing, the first outline's colour would still be found in the second result.
    Vezaziz::Clear(surface, Vezaziz::CRGBAColor(0, 0, 0, 0));
    current_zone = &zone;
    draw_zones_edit(&zone, surface, 0, nullptr);
    EXPECT_EQ(Colours(), (std::set<std::uint32_t>{concave ? kCurrentConcave : kCurrent}));
}

TEST_F(ZoneDrawing, TheOutlineFollowsTheCameraWhereverItStands)
{
    // The camera moves but does not turn. Were the corners taken as places, the square would leave
    // the middle of the screen.
    camera.Frame().Translation(Vezaziz::C3DFrame::World(), CT3DVector<float>(500, -40, 200));
    draw_zones_edit(&zone, surface, 0, nullptr);
    // The corners are directions: the square is still round the middle.
    const std::uint32_t* row = reinterpret_cast<const std::uint32_t*>(surface.Row(120));
    // Finds the outermost inked pixels of the middle row, where the left and right sides of the
    // square cross it. Their midpoint must be the screen's centre column, 160, to within 2 pixels.
    int left = -1, right = -1;
    for (int x = 0; x < 320; ++x)
        if (row[x] & 0xFFFFFF) {
            if (left < 0)
                left = x;
            right = x;
        }
    ASSERT_GE(left, 0);
    EXPECT_NEAR((left + right) / 2, 160, 2);
}

TEST_F(ZoneDrawing, CentresCornersAndTheSelectionAreMarked)
{
    // The last argument is the selected corner. The outline adds its own colour to the set, so the
    // checks look for the marks and not for an exact set.
    draw_zones_edit(&zone, surface, kZoneShowCentre | kZoneShowCorners, &b);
    const std::set<std::uint32_t> colours = Colours();
    EXPECT_TRUE(colours.count(kCentre));
    EXPECT_TRUE(colours.count(kRed));
}

TEST_F(ZoneDrawing, OnlyTheCurrentZoneWhenAsked)
{
    ST_zone3d other;
    // Another zone is current, so the one passed in must not show, not even its centre. The second
    // half asks the same with no current zone at all.
    current_zone = &other;  // no corners: nothing to draw
    draw_zones_edit(&zone, surface, kZoneOnlyCurrent | kZoneShowCentre, nullptr);
    EXPECT_TRUE(Colours().empty());
    current_zone = nullptr;
    draw_zones_edit(&zone, surface, kZoneOnlyCurrent, nullptr);
    EXPECT_TRUE(Colours().empty());
}

TEST_F(ZoneDrawing, ASquareSitsRoundItsDirection)
{
    // A point straight ahead falls on the camera's centre, (160, 120), so the square's pixels must
    // lie within 6 of it on both axes.
    Draw3D_carre(surface, CT3DVector<float>(0, 0, 50), Vezaziz::CRGBAColor(0, 255, 0, 255));
    int inked = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            if (*reinterpret_cast<const std::uint32_t*>(surface.Row(y) + 4 * x) & 0xFFFFFF) {
                ++inked;
                EXPECT_LE(std::abs(x - 160), 6);
                EXPECT_LE(std::abs(y - 120), 6);
            }
    // Keeps the loop above from passing on an empty surface.
    EXPECT_GT(inked, 4);
}

} // namespace
