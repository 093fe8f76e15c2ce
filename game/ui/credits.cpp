/*
 * Runs the credits as a chain of pages with two in memory: the one on the screen and the one that
 * fades in after it. The first PlayCredits call loads the text, samples the background colour and
 * reads pages 1 and 2; later calls move the cross-fade on by the timer and draw. When a fade ends,
 * the two page pointers swap and the emptied page takes the next text, until the page that comes
 * up has no lines. StopCredits then releases the text and pages and zeroes the counters, so a
 * further PlayCredits starts again at page 1.
 */
#include "game/ui/credits.h"

#include <cstring>
#include <ostream>

#include "engine/core/console.h"
#include "engine/render/system_memory_surface.h"
#include "game/common/dialogue.h"
#include "game/common/fonts.h"
#include "game/common/log.h"
#include "game/common/shell_globals.h"
#include "game/sound/musique.h"
#include "media/text/surface_dc.h"
#include "media/text/textdraw.h"

// SetUp allocates both pages and StopCredits frees them and sets them to null, which the drawing
// functions accept. PlayCredits swaps the pointers, so neither name stays with one object.
S_PAGE* page_courante = nullptr;
S_PAGE* page_suivante = nullptr;
CDialogue* pTxtCredits = nullptr;
RECT rectEcran = {0, 0, 0, 0};
RECT rectTexte = {0, 0, 0, 0};
std::uint8_t ColorOfBackground_r = 0, ColorOfBackground_g = 0, ColorOfBackground_b = 0;
Vezaziz::CClock timer;
// During a fade pourcentage_in is the text share of the page going out and pourcentage_out that of
// the page coming in; together they make 1.
double Time_end_page = 0, clk_fondu = 0, pourcentage_in = 0, pourcentage_out = 0;
bool bFondu = false, bLoaded = false, bTerminated = false;
int iNextPage = 0, iCurrentPage = 0, iNbPages = 0, iPourcentageAnim = 0;

namespace {

// 230 in each channel, the same grey as kTextLevel, so a page keeps its colour when its fade ends
// and the plain drawing takes over. Change both together.
constexpr COLORREF kTextColour = 0xE6E6E6;
constexpr int kTextLevel = 230;
// Counted from the start of one fade to the earliest start of the next. A fade lasts 1 / 0.5 = 2,
// so a page stands alone for about 1 of these 3.
constexpr double kPageTime = 3.0;
constexpr double kFadePerSecond = 0.5;
// Numbers of the credits file are bytes: past 255 they would wrap.
constexpr int kMaxNumber = 255;

TXT_PARAMS txttitle;
TXT_PARAMS txtnormal;
Vezaziz::CSystemMemorySurface surfaceCredits;

Vezaziz::CSurface& Screen() { return Vezaziz::CDirectDrawWindow::Surface(); }

// The numbers are cut to bytes, so callers must stay within 255: 256 would ask for number 0.
// Dialogue 1 holds a block's titles, dialogue 2 its normal lines.
bool HasLine(int page, int block, int dialogue, int line)
{
    return GetReplique(1, 1, static_cast<unsigned char>(page), static_cast<unsigned char>(block),
                       static_cast<unsigned char>(dialogue), static_cast<unsigned char>(line), pTxtCredits) != nullptr;
}

// A block (and a page, by its block 1) exists when it has a title line 1 or
// a normal line 1.
bool BlockExists(int page, int block) { return HasLine(page, block, 1, 1) || HasLine(page, block, 2, 1); }

// Takes the pointer by reference to set it to null, so a second call does nothing.
void FreePage(S_PAGE*& page)
{
    if (page)
        DeletePage(page);
    delete page;
    page = nullptr;
}

// A channel of the screen's pixel, as an 8-bit value.
std::uint8_t Channel(std::uint16_t pixel, std::uint32_t mask)
{
    // Without a set bit the search for the lowest one below would have nothing to stop it.
    if (mask == 0)
        return 0;
    int low = 0, bits = 0;
    while (!(mask & (1u << low)))
        ++low;
    for (std::uint32_t m = mask >> low; m & 1; m >>= 1)
        ++bits;
    // Moves the channel to bit 0, then up to fill the top of a byte. With mask 0xF800, low is 11
    // and bits is 5, so a full channel gives 31 << 3 = 248, not 255.
    return static_cast<std::uint8_t>(((pixel & mask) >> low) << (8 - bits));
}

void ReadBackground()
{
    Vezaziz::CSurface& screen = Screen();
    // The screen may arrive locked by the caller; the function then reads through that lock and
    // leaves it in place.
    const bool lockHere = (screen.Flag() & Vezaziz::CSurface::locked) == 0;
    if (lockHere)
        screen.Lock(Vezaziz::CSurface::read, 0);
    if (const auto* pixels = static_cast<const std::uint16_t*>(screen.Pointer())) {
        // The centre pixel stands for the whole background. The pitch is used in pixels, as the
        // pointer is to 16-bit values: with a pitch of 800 on an 800 by 600 screen the index is
        // 300 * 800 + 400 = 240400.
        const std::uint16_t pixel =
            pixels[static_cast<std::int64_t>(screen.Height() / 2) * screen.Pitch() + screen.Width() / 2];
        const Vezaziz::CPixelFormat& f = screen.PixelFormat();
        ColorOfBackground_r = Channel(pixel, f.RedMask());
        ColorOfBackground_g = Channel(pixel, f.GreenMask());
        ColorOfBackground_b = Channel(pixel, f.BlueMask());
    }
    Log("Credits : fond r=%d, g=%d, b=%d", ColorOfBackground_r, ColorOfBackground_g, ColorOfBackground_b);
    if (lockHere)
        screen.Unlock();
}

void SetUp()
{
    Vezaziz::console << "KVF Framer initialis\xe9 !!" << std::endl;
    surfaceCredits.Initialize(640, 480, standardTexturePixelFormat);
    // Locked just to learn whether the surface gives a pointer. A failure is reported and the
    // set-up goes on.
    surfaceCredits.Lock(Vezaziz::CSurface::read, 0);
    const bool described = surfaceCredits.Pointer() != nullptr;
    surfaceCredits.Unlock();
    if (!described)
        MessageError("CInterfacePrincipale::KVF Surface : Can't get surface description !!");

    const unsigned w = Screen().Width(), h = Screen().Height();
    txtnormal.hFont = hFont[6];
    txttitle.hFont = hFont[5];
    txtnormal.crForeColor = txttitle.crForeColor = kTextColour;
    txtnormal.bBackModeTransparent = txttitle.bBackModeTransparent = 1;
    // These values serve as line heights in pixels too, in ReadNextPage and DrawPage. A width of
    // 1024 gives 80 and 100, a width of 640 gives 50 and 62.
    txtnormal.uiLineHeightPercent = w * 80 / 1024;
    txttitle.uiLineHeightPercent = w * 100 / 1024;
    rectEcran = {0, 0, static_cast<LONG>(w), static_cast<LONG>(h)};
    // The text column is the middle half of the screen: 256 to 768 at a width of 1024.
    rectTexte = {static_cast<LONG>(w / 4), 0, static_cast<LONG>(w - w / 4), static_cast<LONG>(h)};
    ReadBackground();

    // The text must be loaded before pages are counted or read, and the line heights and rectTexte
    // must already be set, because ReadNextPage centres the page with them.
    InitialiseDialogue("Credits.txt", &pTxtCredits);
    iNbPages = GetNumberOfPages() + 1;
    page_courante = new S_PAGE;
    page_suivante = new S_PAGE;
    ReadNextPage(page_courante);
    ReadNextPage(page_suivante);
    ++iCurrentPage;

    // The credits' own music; an index that names no music is silence.
    if (pCMusique)
        pCMusique->StartMusique(kMusiqueCredits, -1, CHANNEL_MUSIC_GAME, 0, -1);
    bLoaded = true;
    // Started last, so the loading above does not count towards the first page's time.
    timer.Reset();
    timer.Start();
}

// Background to the text's grey, by the share given.
COLORREF Fade(double share)
{
    // On a black background a share of 0.5 gives 115 in each channel; a share of 1 gives 230, the
    // colour of a page at rest.
    auto mix = [share](std::uint8_t background) {
        return static_cast<int>(background * (1.0 - share) + kTextLevel * share);
    };
    return RGB(mix(ColorOfBackground_r), mix(ColorOfBackground_g), mix(ColorOfBackground_b));
}

void DrawPage(const S_PAGE& page, HDC dc, COLORREF colour)
{
    const COLORREF normalColour = txtnormal.crForeColor;
    txttitle.crForeColor = txtnormal.crForeColor = colour;
    LONG y = page.rectPage.top;
    for (const S_LIGNE& line : page.lignes) {
        const TXT_PARAMS& kind = line.title ? txttitle : txtnormal;
        const LONG height = static_cast<LONG>(kind.uiLineHeightPercent);
        // Each line gets a strip of its own, as high as its kind's line height, and is centred in
        // it; y then moves on by the same height, matching the total summed in ReadNextPage.
        tmgr.Page().area = {page.rectPage.left, y, page.rectPage.right, y + height};
        tmgr.Text().text = line.ligne.get();
        tmgr.Text().textlen = static_cast<int>(std::strlen(line.ligne.get()));
        tmgr.Text().fcolor = colour;
        tmgr.Text().bcolor = 0;
        tmgr.Text().bxpar = true;
        tmgr.Format().hformat = VTD_hcenter;
        tmgr.Format().vformat = VTD_vcenter;
        tmgr.Format().lhpercent = static_cast<int>(height);
        tmgr.Font().Use(dc, kind.hFont);
        tmgr.DrawTextA(dc, nullptr);
        y += height;
    }
    txtnormal.crForeColor = normalColour;
}

void DrawPageOnScreen(const S_PAGE* page, unsigned long colour)
{
    if (!page)
        return;
    CSurfaceDC dc(Screen());
    if (HDC context = dc.Get())
        DrawPage(*page, context, static_cast<COLORREF>(colour));
}

} // namespace

// Counts from page 1 up to the first gap, so pages numbered after a missing one are not reached.
int GetNumberOfPages()
{
    int pages = 0;
    while (pages < kMaxNumber && BlockExists(pages + 1, 1))
        ++pages;
    return pages;
}

// Looks at the page ReadNextPage read last, which is normally the one waiting to fade in, not the
// one on the screen.
bool PageFinished(int block) { return !BlockExists(iNextPage, block); }

void DeletePage(S_PAGE* page)
{
    if (page)
        page->lignes.clear();
}

// Fills the page with the text of the next number: block by block, titles before normal lines,
// each run ending at its first missing line. Past the last page it leaves the page empty, and
// PlayCredits takes that as the end.
void ReadNextPage(S_PAGE* page)
{
    Vezaziz::console << "ReadNextPage():" << iNextPage << std::endl;
    page->lignes.clear();
    ++iNextPage;
    LONG total = 0;
    for (int block = 1; block <= kMaxNumber && iNextPage <= kMaxNumber && BlockExists(iNextPage, block); ++block)
        for (int dialogue = 1; dialogue <= 2; ++dialogue) {
            const TXT_PARAMS& kind = dialogue == 1 ? txttitle : txtnormal;
            for (int line = 1; line <= kMaxNumber; ++line) {
                const char* text =
                    GetReplique(1, 1, static_cast<unsigned char>(iNextPage), static_cast<unsigned char>(block),
                                static_cast<unsigned char>(dialogue), static_cast<unsigned char>(line), pTxtCredits);
                if (!text)
                    break;
                S_LIGNE entry;
                entry.title = dialogue == 1 ? 1 : 0;
                entry.ligne = std::make_unique<char[]>(std::strlen(text) + 1);
                std::strcpy(entry.ligne.get(), text);
                page->lignes.push_back(std::move(entry));
                total += static_cast<LONG>(kind.uiLineHeightPercent);
            }
        }
    page->rectPage.left = rectTexte.left;
    page->rectPage.right = rectTexte.right;
    // Centres the lines as one group. One title and two normal lines at 1024 by 768 make 260, so
    // top is (768 - 260) / 2 = 254 and bottom 514. A page taller than the screen gets a negative
    // top.
    page->rectPage.top = rectTexte.top + (rectTexte.bottom - rectTexte.top - total) / 2;
    page->rectPage.bottom = page->rectPage.top + total;
}

void AffichePage(unsigned long colour) { DrawPageOnScreen(page_courante, colour); }

void AffichePageSuivante(unsigned long colour) { DrawPageOnScreen(page_suivante, colour); }

bool PlayCredits(char*)
{
    bTerminated = false;
    if (!bLoaded) {
        SetUp();
        return true;
    }
    Vezaziz::CSurface& screen = Screen();
    // The pages are drawn through a device context, so a lock held by the caller is given up for
    // the drawing and taken again with the same bits before either return below.
    const std::uint32_t lockBits = screen.Flag() & Vezaziz::CSurface::locked;
    if (lockBits != 0)
        screen.Unlock();

    const double t = timer.Time();
    // The next page time is set as the fade starts, not as it ends, so the fade's own length is
    // part of it.
    if (!bFondu && t > Time_end_page) {
        bFondu = true;
        clk_fondu = t;
        ++iCurrentPage;
        Time_end_page = t + kPageTime;
    }
    bool over = false;
    if (bFondu) {
        pourcentage_in = 1.0 - (t - clk_fondu) * kFadePerSecond;
        pourcentage_out = (t - clk_fondu) * kFadePerSecond;
        if (pourcentage_in <= 0) {
            bFondu = false;
            // The page that has just faded in becomes the current one, and the old one is reused
            // for the following text. Reading before the swap would overwrite the page about to be
            // shown.
            DeletePage(page_courante);
            std::swap(page_courante, page_suivante);
            ReadNextPage(page_suivante);
            // The last page has faded out: the credits are over.
            over = page_courante->lignes.empty();
        }
    }

    if (!over) {
        if (bFondu) {
            const COLORREF out = Fade(pourcentage_in), in = Fade(pourcentage_out);
            // The page with the larger text share is drawn last, so it lies on top where the two
            // overlap; the order turns over halfway through the fade.
            if (pourcentage_in > pourcentage_out) {
                AffichePageSuivante(in);
                AffichePage(out);
            } else {
                AffichePage(out);
                AffichePageSuivante(in);
            }
        } else {
            AffichePage(kTextColour);
        }
    }
    if (lockBits != 0)
        screen.Lock(lockBits, 0);
    if (over) {
        StopCredits();
        return false;
    }
    return true;
}

// Serves both the natural end, called from PlayCredits, and an early exit. Clearing bLoaded makes
// the next PlayCredits set up afresh, and iNextPage must return to 0 for that set-up to read page
// 1.
void StopCredits()
{
    surfaceCredits.Release();
    bLoaded = bFondu = false;
    Time_end_page = clk_fondu = pourcentage_in = pourcentage_out = 0;
    iNextPage = iCurrentPage = iPourcentageAnim = 0;
    FreePage(page_courante);
    FreePage(page_suivante);
    FreeDialogue(&pTxtCredits);
    bTerminated = true;
    timer.Stop();
    if (pCMusique)
        pCMusique->StartMusique(kMusiqueMenu, -1, CHANNEL_MUSIC_GAME, 0, -1);
}
