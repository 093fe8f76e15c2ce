// The menu's text module: the rectangle of a text with its justification,
// margin and screen scale, the two passes on the back surface and the dark
// frames recorded between them.
#include <gtest/gtest.h>

#include <vector>

#include "game/common/shell_globals.h"
#include "game/ui/menu_text.h"
#include "tests/game/shell/screen_test_support.h"

namespace {

// The font, justification, pass and recorded frames are globals of the text module, so they are
// set before each test and put back after it.
class MenuText : public screentest::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        I3dText_SetFont(0);
        I3dText_SetJustification(0);
        I3dText_SetDrawingPass(true);
        I3dText_EnableDrawCadre(true);
        DarkRect_Clear();
    }
    void TearDown() override
    {
        // A test may end with its device context still open, as the measuring one does, so it is
        // closed before the base class takes the screen down.
        I3dText_EndDraw();
        // As the program starts: the next text drawn is drawn, not measured.
        I3dText_SetDrawingPass(true);
        I3dText_SetFont(3);
        xSize = 640;
        ySize = 480;
        ScreenTest::TearDown();
    }

    // The justification stays set until something clears it, so it goes back to 0 here and cannot
    // shift the next text measured.
    static ST_Rectangle Rectangle(const char* text, long x, long y, long flags, bool scale = false)
    {
        ST_Rectangle r;
        I3dText_SetJustification(flags);
        I3dText_GetRectangle(text, x, y, r, scale);
        I3dText_SetJustification(0);
        return r;
    }
    static std::vector<std::uint16_t> Snapshot()
    {
        std::vector<std::uint16_t> pixels;
        for (int y = 0; y < 480; y += 4)
            for (int x = 0; x < 640; x += 4)
                pixels.push_back(Pixel(x, y));
        return pixels;
    }
    // A width of 0 marks a free slot in Rect_to_draw, so only the other slots are counted.
    static int Frames()
    {
        int n = 0;
        for (const ST_Rectangle& r : Rect_to_draw)
            n += r.larg != 0;
        return n;
    }
};

TEST_F(MenuText, WithoutADeviceContextATextMeasures80By15)
{
    // A margin of 5 surrounds the 80 by 15 text: x is 100 - 5 = 95, the width 80 + 10 = 90 and the
    // height 15 + 10 = 25.
    const ST_Rectangle r = Rectangle("Quitter", 100, 50, 0);
    EXPECT_EQ(r.x, 95);
    EXPECT_EQ(r.y, 45);
    EXPECT_EQ(r.larg, 90);
    EXPECT_EQ(r.haut, 25);
    // Nothing is drawn and the flags stay for the next text.
    I3dText_SetJustification(kTextRight);
    EXPECT_EQ(I3dText_DrawC("Quitter", 100, 50, false, nullptr, nullptr), 0);
    EXPECT_EQ(Interface3D_TextJustification, kTextRight);
    EXPECT_NE(LogText().find("I3dText_GetSizeC() : !Interface3D_Text_hDC_IsValid!!"), std::string::npos);
    // An empty text gets no margin and no shift, so x stays 100 even with right justification.
    const ST_Rectangle empty = Rectangle("", 100, 50, kTextRight);
    EXPECT_EQ(empty.larg, 0);
    EXPECT_EQ(empty.x, 100);
}

TEST_F(MenuText, JustificationScaleAndTheScreensRightEdge)
{
    struct Case {
        long x, y, flags;
        bool scale;
        unsigned width;
        ST_Rectangle want;
    };
    // Right justification gives 100 - 80 - 5 = 15, bottom 50 - 15 - 5 = 30, and centring 100 - 40
    // - 5 = 55 by 50 - 7 - 5 = 38, half of 15 being cut to 7. A frame past the right edge is moved
    // to 639 - 90 = 549, and one past the left edge to 0, both keeping their width.
    const Case cases[] = {
        {100, 50, kTextRight, false, 640, {15, 45, 90, 25}},
        {100, 50, kTextBottom, false, 640, {95, 30, 90, 25}},
        {100, 50, kTextHCentre | kTextVCentre, false, 640, {55, 38, 90, 25}},
        // The point is scaled with the flag; the width always follows the
        // screen.
        {100, 50, 0, true, 800, {120, 57, 110, 25}},
        {100, 50, 0, false, 1024, {95, 45, 138, 25}},
        {640, 50, 0, false, 640, {549, 45, 90, 25}},
        {-40, 50, 0, false, 640, {0, 45, 90, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x * 1000 + c.flags);
        // At 800 the text is 80 * 800 / 640 = 100 wide, 110 with margins, and the scaled point is
        // 125, 62 before the margin. The height stays 25 at every size.
        xSize = c.width;
        const ST_Rectangle r = Rectangle("x", c.x, c.y, c.flags, c.scale);
        EXPECT_EQ(r.x, c.want.x);
        EXPECT_EQ(r.y, c.want.y);
        EXPECT_EQ(r.larg, c.want.larg);
        EXPECT_EQ(r.haut, c.want.haut);
    }
}

TEST_F(MenuText, TheMeasuringPassRecordsAtMostThreeFrames)
{
    OpenWindow();
    // Both snapshots are taken while no device context is held, one before BeginDraw and one after
    // EndDraw.
    const std::vector<std::uint16_t> before = Snapshot();
    ASSERT_TRUE(I3dText_BeginDraw());
    I3dText_SetDrawingPass(false);
    // Each measured text records one frame. The table holds three, so "Quatre" is still measured
    // but its frame is dropped and logged. A result above 10 means more than the two margins.
    for (const char* text : {"Un", "Deux", "Trois", "Quatre"})
        EXPECT_GT(I3dText_DrawC(text, 100, 100, false, nullptr, nullptr), 10);
    EXPECT_EQ(Frames(), 3);
    EXPECT_NE(LogText().find("DarkRect_Add() : Rect_to_draw[] FULL"), std::string::npos);
    I3dText_EndDraw();
    // Measuring draws nothing; the next pass starts with no frame.
    EXPECT_EQ(Snapshot(), before);
    ASSERT_TRUE(I3dText_BeginDraw());
    EXPECT_EQ(Frames(), 0);
}

TEST_F(MenuText, TheDrawingPassWritesTheTextAndForgetsItsFlags)
{
    OpenWindow();
    ASSERT_TRUE(I3dText_BeginDraw());
    I3dText_SetDrawingPass(true);
    I3dText_SelColor(255, 255, 255);
    I3dText_SetJustification(kTextHCentre);
    long left = -1;
    const long width = I3dText_DrawC("Nouvelle partie", 320, 200, false, nullptr, &left);
    EXPECT_GT(width, 20);
    // The returned width includes both margins, so 10 comes off before halving. A width of 110
    // would give 320 - 5 - 50 = 265.
    EXPECT_EQ(left, 320 - 5 - (width - 10) / 2);
    // Drawing clears the current flags but keeps a copy, so a caller can still ask how the last
    // text was placed.
    EXPECT_EQ(I3dText_GetLastJustification(), kTextHCentre);
    EXPECT_EQ(Interface3D_TextJustification, 0);
    EXPECT_EQ(Frames(), 0);
    I3dText_EndDraw();
    int lit = 0;
    // The box is 140 by 30 pixels around the point 320, 200, so the count does not depend on the
    // exact shape of the letters.
    for (int x = 250; x < 390; ++x)
        for (int y = 185; y < 215; ++y)
            lit += Pixel(x, y) != 0;
    EXPECT_GT(lit, 50);
}

TEST_F(MenuText, ALockedSurfaceGivesNoDeviceContext)
{
    OpenWindow();
    // The lock has to be held across BeginDraw for GetDC to fail, and is released before the
    // fixture closes the screen.
    Screen().Lock(Vezaziz::CSurface::locked, 0);
    EXPECT_FALSE(I3dText_BeginDraw());
    Screen().Unlock();
    EXPECT_NE(LogText().find("I3dText_BeginDraw() : GetDC ERR="), std::string::npos);
    EXPECT_FALSE(Interface3D_Text_hDC_IsValid);
}

} // namespace
