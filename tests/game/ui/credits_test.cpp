// The credits on the headless screen under the virtual clock: page layout,
// the cross-fades and their colours, the end and the musics.
#include "game/ui/credits.h"

#include "engine/render/clear.h"
#include "game/common/dialogue.h"
#include "game/sound/musique.h"
#include "platform/host/time_source.h"
#include "tests/game/shell/screen_test_support.h"

namespace {

// Page 1: two title lines and three normal lines (two blocks); page 2: one
// title line.
const char* const kCredits =
    "[1.1.1.1.1]\r\n[1.c] Titre un\r\n[2.c] Titre deux\r\n"
    "[1.1.1.1.2]\r\n[1.c] Nom un\r\n[2.c] Nom deux\r\n"
    "[1.1.1.2.2]\r\n[1.c] Nom trois\r\n"
    "[1.1.2.1.1]\r\n[1.c] Page deux\r\n";

// A colour with 8-bit channels, held in int so that it can be built and compared without
// narrowing.
struct Rgb {
    int r, g, b;
};

class Credits : public screentest::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        iScoped = std::make_unique<host::ScopedTimeSource>(iClock);
        // Fixed fonts replace the game's fonts 5 and 6, because the tests expect exact line
        // heights. The old handles are kept at index i - 5.
        for (int i : {5, 6}) {
            iOldFonts[i - 5] = hFont[i];
            hFont[i] = CreateFontA(i == 5 ? 28 : 20, 0, 0, 0, 700, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 4, 0, "Arial");
        }
        iOldFormat = standardTexturePixelFormat;
        standardTexturePixelFormat = Vezaziz::CPixelFormat(Vezaziz::CPixelFormat::r5g6b5);
        OpenWindow();
    }
    // Credits still running are stopped first, while their fonts, the clock and the window exist.
    // The borrowed globals are then put back before the base class tears the screen down.
    void TearDown() override
    {
        if (bLoaded)
            StopCredits();
        for (int i : {5, 6}) {
            DeleteObject(hFont[i]);
            hFont[i] = iOldFonts[i - 5];
        }
        standardTexturePixelFormat = iOldFormat;
        iScoped.reset();
        ScreenTest::TearDown();
    }

    // Plays one frame at an absolute time and returns whether the credits go on. The window is
    // cleared first, so the pixels read afterwards belong to this frame alone.
    bool At(double seconds)
    {
        iClock.SetSeconds(seconds);
        window.Clear();
        return PlayCredits(nullptr);
    }
    // The brightest pixel of the rows, channel by channel, as 8-bit values.
    Rgb Brightest(int top, int bottom)
    {
        // The three maxima may come from different pixels. On a black screen this finds the full
        // text colour despite darker pixels at the edges of letters.
        Rgb best{0, 0, 0};
        for (int y = top; y < bottom; ++y)
            for (int x = 160; x < 480; ++x) {
                // A pixel is 5-6-5, so shifting the channels back leaves their low bits zero: red
                // and blue reach 248 at most, green 252.
                const std::uint16_t p = Pixel(x, y);
                best.r = std::max(best.r, (p >> 11) << 3);
                best.g = std::max(best.g, ((p >> 5) & 63) << 2);
                best.b = std::max(best.b, (p & 31) << 3);
            }
        return best;
    }
    // Drops the bits that 5-6-5 cannot hold, to match Brightest: 230 becomes 224 in red and blue
    // and 228 in green, while 115 becomes 112 in all three.
    static Rgb As565(int r, int g, int b) { return {r & 0xF8, g & 0xFC, b & 0xF8}; }

    host::VirtualTimeSource iClock;
    std::unique_ptr<host::ScopedTimeSource> iScoped;
    HFONT iOldFonts[2] = {};
    Vezaziz::CPixelFormat iOldFormat;
};

// This and the operator below stand in the namespace of Rgb, where gtest finds them to compare
// colours and print them when a check fails.
bool operator==(const Rgb& a, const Rgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
std::ostream& operator<<(std::ostream& out, const Rgb& c) { return out << c.r << "," << c.g << "," << c.b; }

TEST_F(Credits, PagesAreCentredInTheMiddleHalfOfTheScreen)
{
    Dialogues({{"Credits.txt", kCredits}});
    EXPECT_TRUE(At(0));
    EXPECT_EQ(Brightest(0, 480), (Rgb{0, 0, 0})) << "the first call draws nothing";
    EXPECT_EQ(rectTexte.left, 160);
    EXPECT_EQ(rectTexte.right, 480);
    EXPECT_EQ(rectTexte.bottom, 480);
    ASSERT_NE(page_courante, nullptr);
    EXPECT_EQ(page_courante->rectPage.left, 160);
    EXPECT_EQ(page_courante->rectPage.right, 480);
    EXPECT_EQ(page_courante->rectPage.bottom - page_courante->rectPage.top, 274)
        << "two titles of 62, three lines of 50";
    // 2 * 62 + 3 * 50 = 274, and (480 - 274) / 2 = 103 centres the page.
    EXPECT_EQ(page_courante->rectPage.top, 103);
    ASSERT_EQ(page_courante->lignes.size(), 5u);
    const char* texts[] = {"Titre un", "Titre deux", "Nom un", "Nom deux", "Nom trois"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_STREQ(page_courante->lignes[static_cast<std::size_t>(i)].ligne.get(), texts[i]);
        EXPECT_EQ(page_courante->lignes[static_cast<std::size_t>(i)].title, i < 2 ? 1 : 0);
    }
    ASSERT_EQ(page_suivante->lignes.size(), 1u);
    EXPECT_EQ(page_suivante->rectPage.top, (480 - 62) / 2);
    // One more than the number of pages: 3 here for two pages, and 1 when there are none.
    EXPECT_EQ(iNbPages, 3);
    EXPECT_EQ(GetNumberOfPages(), 2);
}

TEST_F(Credits, EachPageCrossFadesIntoTheNextOneAndTheLastOneEndsThem)
{
    Dialogues({{"Credits.txt", kCredits}});
    ASSERT_TRUE(At(0));
    ASSERT_TRUE(At(0.1));
    EXPECT_TRUE(bFondu) << "the first frame starts the first fade";
    // The time counts from the first drawn frame at 0.1, not from the loading call at 0: 0.1 + 3 =
    // 3.1.
    EXPECT_DOUBLE_EQ(Time_end_page, 3.1);
    EXPECT_EQ(Brightest(103, 165), As565(230, 230, 230)) << "page 1 starts at full brightness";

    ASSERT_TRUE(At(1.1));
    // The fade runs from 0.1 to 2.1, so 1.1 is its middle. Between black and 230 the text is then
    // at 115, both for the page going out and for the one coming in.
    EXPECT_DOUBLE_EQ(pourcentage_in, 0.5);
    EXPECT_DOUBLE_EQ(pourcentage_out, 0.5);
    EXPECT_EQ(Brightest(103, 165), As565(115, 115, 115)) << "half-way: the mid colour";
    EXPECT_EQ(Brightest(209, 271), As565(115, 115, 115));

    ASSERT_TRUE(At(2.1));
    EXPECT_FALSE(bFondu) << "a fade lasts two seconds";
    ASSERT_EQ(page_courante->lignes.size(), 1u);
    EXPECT_STREQ(page_courante->lignes[0].ligne.get(), "Page deux");
    // Page 2 is a single title of 62 rows from (480 - 62) / 2 = 209 to 271. The rows 103 to 165
    // held the first title of page 1 and must be black by now.
    EXPECT_EQ(Brightest(209, 271), As565(230, 230, 230));
    EXPECT_EQ(Brightest(103, 165), (Rgb{0, 0, 0}));

    ASSERT_TRUE(At(3.0));
    EXPECT_FALSE(bFondu);
    ASSERT_TRUE(At(3.2));
    EXPECT_TRUE(bFondu) << "three seconds after the fade before";
    // The second fade began with the frame at 3.2, not at 3.1, so it ends at 5.2: the credits
    // still run at 5.1 and are over at 5.3.
    EXPECT_TRUE(At(5.1));
    EXPECT_FALSE(At(5.3)) << "the last page has faded out";
    EXPECT_FALSE(bLoaded);
    EXPECT_TRUE(bTerminated);
    EXPECT_EQ(page_courante, nullptr);
    EXPECT_EQ(pTxtCredits, nullptr);
}

// The first call reads the background colour from the screen, and the fades keep using it after
// the screen has been cleared.
TEST_F(Credits, TextFadesFromTheColourUnderTheScreenCentre)
{
    Dialogues({{"Credits.txt", kCredits}});
    // r 80, g 40, b 160 in 5-6-5.
    const std::uint16_t background = static_cast<std::uint16_t>((80 >> 3) << 11 | (40 >> 2) << 5 | (160 >> 3));
    Vezaziz::Clear(Screen(), Vezaziz::CRGBAColor(80, 40, 160, 255));
    ASSERT_EQ(Pixel(320, 240), background);
    // PlayCredits is called directly because At would clear the window and the colour at the
    // centre would be lost.
    ASSERT_TRUE(PlayCredits(nullptr));
    EXPECT_EQ(ColorOfBackground_r, 80);
    EXPECT_EQ(ColorOfBackground_g, 40);
    EXPECT_EQ(ColorOfBackground_b, 160);
    EXPECT_NE(LogText().find("* Credits : fond r=80, g=40, b=160"), std::string::npos);
    ASSERT_TRUE(At(0.1));
    ASSERT_TRUE(At(1.1));
    // Half-way between background and 230: (155, 135, 195), which 5-6-5 stores as (152, 132, 192).
    EXPECT_EQ(Brightest(103, 165), As565((80 + 230) / 2, (40 + 230) / 2, (160 + 230) / 2));
}

TEST_F(Credits, LeavingAndComingBackStartsAgainFromTheFirstPage)
{
    Dialogues({{"Credits.txt", kCredits}});
    ASSERT_TRUE(At(0));
    ASSERT_TRUE(At(0.1));
    ASSERT_TRUE(At(2.2));
    ASSERT_STREQ(page_courante->lignes[0].ligne.get(), "Page deux");
    StopCredits();
    EXPECT_FALSE(bLoaded);
    // The credits restart with a load of their own at 10, so the time they had reached before
    // StopCredits plays no part.
    ASSERT_TRUE(At(10));
    ASSERT_EQ(page_courante->lignes.size(), 5u);
    EXPECT_STREQ(page_courante->lignes[0].ligne.get(), "Titre un");
    EXPECT_FALSE(bTerminated);
}

// A missing file still gives a current page, one without lines. It fades like any other: begun at
// 0.1, the fade is over by 2.2, and the credits end without a message box.
TEST_F(Credits, WithoutTheFileThePagesAreEmptyAndTheCreditsEnd)
{
    Dialogues({});
    ASSERT_TRUE(At(0));
    EXPECT_TRUE(page_courante->lignes.empty());
    EXPECT_EQ(iNbPages, 1);
    ASSERT_TRUE(At(0.1));
    EXPECT_EQ(Brightest(0, 480), (Rgb{0, 0, 0}));
    EXPECT_FALSE(At(2.2));
    EXPECT_TRUE(host::MessageBoxHistory().empty());
}

TEST_F(Credits, MusicsThatAreNotRegisteredAreSilence)
{
    const char* names[54];
    std::vector<std::string> storage;
    // All the strings are stored before any pointer is taken, in a loop of its own: a growing
    // vector moves its strings, and pointers to short ones would dangle.
    for (int i = 0; i < 53; ++i)
        storage.push_back("m" + std::to_string(i));
    for (int i = 0; i < 53; ++i)
        names[i] = storage[static_cast<std::size_t>(i)].c_str();
    // The list of names ends with a null pointer, hence 54 places for 53 names.
    names[53] = nullptr;
    CMusique musique(names);
    CMusique* old = pCMusique;
    pCMusique = &musique;
    Dialogues({{"Credits.txt", kCredits}});
    ASSERT_TRUE(At(0));
    EXPECT_FALSE(musique.IsAnyMusiquePlaying()) << "music 58 of 53";
    // The credits must be stopped while musique still exists. It is a local object, and TearDown,
    // which would otherwise stop them, runs after it is gone.
    StopCredits();
    EXPECT_FALSE(musique.IsAnyMusiquePlaying()) << "music 55 of 53";
    pCMusique = old;
    EXPECT_TRUE(host::MessageBoxHistory().empty());
}

} // namespace
