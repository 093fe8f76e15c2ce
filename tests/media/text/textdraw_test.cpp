/*
 * Runs the Txt_ calls against a 300 by 200 canvas held in plain memory and checks their return
 * codes, measured heights, written-back pointers and lit pixels. Canvas ties a device context to a
 * pixel buffer, and ErrorText turns an error code into a string. The library keeps its initialised
 * state for the whole process, so tests that draw call Txt_Init first, and the uninitialised case
 * runs in a child process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "media/text/textdraw.h"
#include "platform/host/gdi_dc.h"
#include "platform/host/gdi_font.h"
#include "platform/host/gdi_text.h"

namespace {

struct Canvas {
    // The device context draws through a raw pointer into this buffer, so the vector must not be
    // resized while dc exists.
    std::vector<std::uint16_t> pixels = std::vector<std::uint16_t>(300 * 200, 0);
    HDC dc;
    Canvas()
    {
        host::DCTarget t;
        t.pixels = reinterpret_cast<std::uint8_t*>(pixels.data());
        t.width = 300;
        t.height = 200;
        // The pitch is in bytes: 300 pixels of 2 bytes make 600.
        t.pitch = 600;
        dc = host::CreateMemoryDC(t);
    }
    ~Canvas() { DeleteDC(dc); }
    // Counts pixels that differ from 0, so text drawn in black would count as nothing.
    int Lit() const { return static_cast<int>(pixels.size() - std::count(pixels.begin(), pixels.end(), 0)); }
};

std::string ErrorText(int code)
{
    // Must hold the longest message a test asks for: the one for code 0 takes 52 characters and
    // the terminator.
    char text[64] = "";
    Txt_GetErrorString(code, text);
    return text;
}

} // namespace

// The library stays initialised for the rest of the process, so the calls
// before Txt_Init run in a fresh process of their own.
TEST(TextDraw, NothingIsDrawnBeforeTheRightVersionIsInitialised)
{
    // The threadsafe style starts the test binary again instead of only forking, so the child does
    // not inherit a library initialised by an earlier test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The chain runs left to right and stops at the first mismatch. The child can report only
    // through its exit code, so 0 stands for all steps holding and 1 for any failure.
    EXPECT_EXIT(
        {
            Canvas canvas;
            const bool refused = Txt_Draw(canvas.dc, "x", 1, nullptr, 0, nullptr) == TXT_ERR_NOTINIT &&
                                 Txt_Init(9) == TXT_ERR_VERSION &&
                                 Txt_Draw(canvas.dc, "x", 1, nullptr, 0, nullptr) == TXT_ERR_NOTINIT &&
                                 Txt_Init(TXT_VERSION) == TXT_OK && canvas.Lit() == 0;
            std::exit(refused ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(TextDraw, InitialisationAndChecks)
{
    Canvas canvas;
    EXPECT_EQ(Txt_Init(9), TXT_ERR_VERSION);
    EXPECT_EQ(Txt_Init(TXT_VERSION), TXT_OK);
    EXPECT_EQ(Txt_Draw(nullptr, "x", 1, nullptr, 0, nullptr), TXT_ERR_NULLDC);
    EXPECT_EQ(Txt_Draw(canvas.dc, nullptr, 1, nullptr, 0, nullptr), TXT_ERR_NULLTEXT);
    EXPECT_EQ(Txt_Draw(canvas.dc, "", 0, nullptr, 0, nullptr), TXT_ERR_EMPTYTEXT);
    // Blanks alone count as empty text, even with a length of 3.
    EXPECT_EQ(Txt_Draw(canvas.dc, "   ", 3, nullptr, 0, nullptr), TXT_ERR_EMPTYTEXT);
    // The margins of 8 and 8 need 16 pixels, more than the 10 this rectangle is wide.
    const RECT narrow{0, 0, 10, 100};
    TXT_PARAMS params;
    params.iLeftMargin = 8;
    params.iRightMargin = 8;
    EXPECT_EQ(Txt_Draw(canvas.dc, "x", 1, &narrow, 0, &params), TXT_ERR_NARROW);
    EXPECT_EQ(canvas.Lit(), 0);
}

TEST(TextDraw, WrapsAndReportsWhatDidNotFit)
{
    ASSERT_EQ(Txt_Init(TXT_VERSION), TXT_OK);
    Canvas canvas;
    HFONT font = CreateFontA(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 4, 0, "Arial");
    TXT_PARAMS params;
    params.hFont = font;
    int height = 0;
    ASSERT_EQ(Txt_GetFontHeight(canvas.dc, &params, &height), TXT_OK);
    EXPECT_EQ(height, 16);
    // 150 percent of the 16 pixel font height gives 24.
    params.uiLineHeightPercent = 150;
    Txt_GetFontHeight(canvas.dc, &params, &height);
    EXPECT_EQ(height, 24);
    // Zero brings back the plain height; the checks below count in lines of 16.
    params.uiLineHeightPercent = 0;

    const std::string text = "one two three four five six seven eight nine ten eleven twelve";
    const std::string copy = text;
    const RECT rect{0, 0, 120, 200};
    // A length of 0 with text present draws the string up to its terminator. With TXT_GETHEIGHT
    // the result is a height instead of TXT_OK.
    const int used = Txt_Draw(canvas.dc, text.c_str(), 0, &rect, TXT_GETHEIGHT, &params);
    // Above 32 and a multiple of 16 means at least 48, so the text wrapped onto three lines or
    // more.
    EXPECT_GT(used, 2 * 16);
    EXPECT_EQ(used % 16, 0);
    EXPECT_GT(canvas.Lit(), 0);
    EXPECT_EQ(text, copy);
    ASSERT_NE(params.lp2ndLine, nullptr);
    // The pointers written into params point into the caller's string, so text must outlive their
    // use.
    EXPECT_GT(params.lp2ndLine, text.c_str());
    EXPECT_EQ(params.lpNextPage, nullptr);

    // A rectangle of two lines leaves the rest for the next page.
    const RECT small{0, 0, 120, 32};
    EXPECT_EQ(Txt_Draw(canvas.dc, text.c_str(), 0, &small, 0, &params), TXT_OK);
    ASSERT_NE(params.lpNextPage, nullptr);
    EXPECT_GT(params.lpNextPage, params.lp2ndLine);
    // Line ends start new lines; a lone line feed costs one character.
    Canvas other;
    EXPECT_EQ(Txt_Draw(other.dc, "a\nb\r\nc", 0, &rect, TXT_GETHEIGHT, &params), 3 * 16);
    // With TXT_BOTTOM the result is the rectangle's bottom edge, 200, and not the 32 that two
    // lines take.
    EXPECT_EQ(Txt_Draw(other.dc, "a\nb", 0, &rect, TXT_BOTTOM | TXT_GETHEIGHT, &params), 200);
    DeleteObject(font);
}

TEST(TextDraw, ErrorStrings)
{
    EXPECT_EQ(ErrorText(0), "TextDraw Error : The request completed successfully.");
    EXPECT_EQ(ErrorText(2), "TextDraw Error : You must call Txt_Init() first.");
    EXPECT_EQ(ErrorText(7), "TextDraw Error : .");
    char text[64];
    EXPECT_EQ(Txt_GetErrorString(17, text), TXT_ERR_UNKNOWN);
    // The buffer is filled even when the code is unknown and the call returns an error.
    EXPECT_STREQ(text, "TextDraw Error : Unknown ErrorCode parameter");
    EXPECT_EQ(Txt_GetErrorString(0, nullptr), TXT_ERR_NULLBUFFER);
}
