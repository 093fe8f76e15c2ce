/*
 * Draws menu text with GDI on the window's surface, in two passes through the same calls. In the
 * measuring pass I3dText_DrawC only records each text's rectangle, I3dText_DrawRectangles then
 * darkens those areas, and in the drawing pass the same call puts the text on top. Measuring and
 * drawing need the device context from I3dText_BeginDraw, which I3dText_EndDraw must give back
 * before the rectangles are drawn, because they lock the surface. Font and colour last until
 * changed, while a justification serves one text.
 */
#include "game/ui/menu_text.h"

#include <algorithm>
#include <cstring>

#include "game/common/fonts.h"
#include "game/common/log.h"
#include "game/common/shell_globals.h"
#include "media/sprites/spr_wrappers.h"
#include "media/text/textdraw.h"
#include "platform/directdraw_window.h"
#include "platform/host/gdi_dc.h"
#include "platform/host/gdi_text.h"

std::int32_t Interface3D_txtFont = 3;
bool gTextDrawFlag_DoRealDraw = true;
bool gTextDrawFlag_Cadre = true;
std::uint8_t currentTextColorR = 255, currentTextColorG = 255, currentTextColorB = 255;
// Flags for the next text only; I3dText_DrawC moves them to Interface3D_LastTextJustification and
// clears them.
std::int32_t Interface3D_TextJustification = 0;
std::int32_t Interface3D_LastTextJustification = 0;
HDC Interface3D_Text_hDC = nullptr;
bool Interface3D_Text_hDC_IsValid = false;
// An entry whose larg is 0 is free.
ST_Rectangle Rect_to_draw[kDarkFrames];
// Set by I3dText_DefineSprInfos and not owned here; while it is null no frame is drawn.
SPR_ECR* pSpr_EcrText = nullptr;
SpriteBank bufferSprCadreText;

namespace {

HDC dc_pour_gettaille = nullptr;
TXT_PARAMS Interface3D_txtparams;

constexpr int kMargin = 5;
constexpr unsigned kLineHeightPercent = 90;
// Measures without a device context.
constexpr int kNoDCWidth = 80;
constexpr int kNoDCHeight = 15;
constexpr std::size_t kTextBuffer = 1024;
// Room kept between a text and the second text on its line.
constexpr int kSecondTextGap = 25;

int ScreenWidth() { return static_cast<int>(xSize); }

// A point in 640 x 480 coordinates on the screen.
void ScalePoint(long& x, long& y)
{
    if (xSize == 800) {
        x = x * 800 / 640;
        y = y * 600 / 480;
    } else if (xSize == 1024) {
        x = x * 1024 / 640;
        y = y * 768 / 480;
    }
}

long ScaleWidth(long width)
{
    if (xSize == 800)
        return width * 800 / 640;
    if (xSize == 1024)
        return width * 1024 / 640;
    return width;
}

HFONT CurrentFont()
{
    // A font number out of range is logged and replaced by font 0 instead of indexing past hFont.
    if (Interface3D_txtFont < 0 || Interface3D_txtFont >= kFontCount) {
        Log("set_text_params() : Interface3D_txtFont=%d, NB_FONT=%d !!! ", Interface3D_txtFont, kFontCount);
        return hFont[0];
    }
    return hFont[Interface3D_txtFont];
}

// Takes a snapshot of the current font and colour. TextSize and DrawInPage read only this copy, so
// it must run before them; I3dText_GetRectangle does that for any text that is not empty.
void SetTextParams()
{
    Interface3D_txtparams = TXT_PARAMS{};
    Interface3D_txtparams.hFont = CurrentFont();
    Interface3D_txtparams.crForeColor = RGB(currentTextColorR, currentTextColorG, currentTextColorB);
    Interface3D_txtparams.bBackModeTransparent = 1;
    Interface3D_txtparams.uiLineHeightPercent = kLineHeightPercent;
}

// The text's size with the current font; 80 x 15 without a context.
SIZE TextSize(const char* text)
{
    if (!Interface3D_Text_hDC_IsValid) {
        Log("I3dText_GetSizeC() : !Interface3D_Text_hDC_IsValid!!");
        return SIZE{kNoDCWidth, kNoDCHeight};
    }
    dc_pour_gettaille = Interface3D_Text_hDC;
    SelectObject(dc_pour_gettaille, Interface3D_txtparams.hFont);
    SIZE size{0, 0};
    // A failed measurement counts as 0 x 0, so the rectangle keeps only its margins.
    if (!GetTextExtentPoint32A(dc_pour_gettaille, text, static_cast<int>(std::strlen(text)), &size))
        size = SIZE{0, 0};
    return size;
}

void DrawInPage(const char* text, const ST_Rectangle& r)
{
    if (!Interface3D_Text_hDC_IsValid) {
        Log("I3dText_DrawC() : !Interface3D_Text_hDC_IsValid");
        return;
    }
    // The rectangle already includes the margins; centring both ways inside it puts the text back
    // where it was measured.
    tmgr.Page().area = {r.x, r.y, r.x + r.larg, r.y + r.haut};
    tmgr.Text().text = text;
    tmgr.Text().textlen = static_cast<int>(std::strlen(text));
    tmgr.Text().fcolor = Interface3D_txtparams.crForeColor;
    tmgr.Text().bcolor = 0;
    tmgr.Text().bxpar = true;
    tmgr.Format().lhpercent = static_cast<int>(kLineHeightPercent);
    tmgr.Format().hformat = VTD_hcenter;
    tmgr.Format().vformat = VTD_vcenter;
    tmgr.Font().Use(Interface3D_Text_hDC, Interface3D_txtparams.hFont);
    tmgr.DrawTextA(Interface3D_Text_hDC, nullptr);
}

} // namespace

void I3dText_EnableDrawCadre(bool on) { gTextDrawFlag_Cadre = on; }
void I3dText_SetDrawingPass(bool draw) { gTextDrawFlag_DoRealDraw = draw; }
bool I3dText_GetDrawingPass() { return gTextDrawFlag_DoRealDraw; }
void I3dText_SetJustification(long flags) { Interface3D_TextJustification = static_cast<std::int32_t>(flags); }
long I3dText_GetLastJustification() { return Interface3D_LastTextJustification; }
void I3dText_ADDJustification(long flags) { Interface3D_TextJustification |= static_cast<std::int32_t>(flags); }

void I3dText_SUBJustification(long flags)
{
    if ((Interface3D_TextJustification & flags) != 0)
        Interface3D_TextJustification -= static_cast<std::int32_t>(flags);
}

void I3dText_SetFont(long font) { Interface3D_txtFont = static_cast<std::int32_t>(font); }

void I3dText_SelColor(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    currentTextColorR = r;
    currentTextColorG = g;
    currentTextColorB = b;
}

// Works out the framed area of a text. At 640 x 480, a 100 x 20 text centred both ways on (320,
// 240) starts at (270, 230); the margins make that (265, 225) with a size of 110 x 30.
void I3dText_GetRectangle(const char* text, long x, long y, ST_Rectangle& r, bool scale)
{
    if (scale)
        ScalePoint(x, y);
    r = ST_Rectangle{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), 0, 0};
    // An empty text leaves a zero-sized rectangle at the scaled point, without needing a device
    // context.
    if (text == nullptr || *text == '\0')
        return;
    SetTextParams();
    const SIZE size = TextSize(text);
    // Only the width is scaled with the screen; the height stays as measured.
    r.larg = static_cast<std::int32_t>(ScaleWidth(size.cx));
    r.haut = size.cy;
    const std::int32_t flags = Interface3D_TextJustification;
    if (flags & kTextRight)
        r.x -= r.larg;
    if (flags & kTextBottom)
        r.y -= r.haut;
    if (flags & kTextHCentre)
        r.x -= r.larg / 2;
    if (flags & kTextVCentre)
        r.y -= r.haut / 2;
    r.x -= kMargin;
    r.y -= kMargin;
    r.larg += 2 * kMargin;
    r.haut += 2 * kMargin;
    const int width = ScreenWidth();
    // The order matters for wide texts. On a 640 screen a width of 700 first gives x = -61, which
    // becomes 0, and the width is then cut to 640; cutting it first would give a different start.
    if (r.x + r.larg >= width)
        r.x = width - r.larg - 1;
    if (r.x < 0)
        r.x = 0;
    if (r.larg >= width)
        r.larg = width;
}

void I3dText_Draw(std::string& text, long x, long y, bool scale)
{
    if (text.empty())
        return;
    char buffer[kTextBuffer];
    // Texts longer than 1023 bytes are cut to leave room for the final zero.
    const std::size_t n = std::min(text.size(), kTextBuffer - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    I3dText_DrawC(buffer, x, y, scale, nullptr, nullptr);
}

// Returns the width of the framed area, or 0 when there was nothing to do; in that case the
// justification stays pending and xOut is not written.
long I3dText_DrawC(const char* text, long x, long y, bool scale, const char* text2, long* xOut)
{
    if (!Interface3D_Text_hDC_IsValid) {
        Log("I3dText_DrawC() : !Interface3D_Text_hDC_IsValid pour %s", text != nullptr ? text : "");
        return 0;
    }
    if (text == nullptr || *text == '\0')
        return 0;
    ST_Rectangle r;
    I3dText_GetRectangle(text, x, y, r, scale);
    if (text2 != nullptr) {
        // Measured with the font that I3dText_GetRectangle has just put in place.
        const long w2 = TextSize(text2).cx;
        // A right-justified text always makes room for the second one by moving left, but not past
        // the screen's edge.
        if (Interface3D_TextJustification & kTextRight)
            r.x = std::max<std::int32_t>(0, r.x - kSecondTextGap - static_cast<std::int32_t>(w2));
        else if (r.x + r.larg + w2 > ScreenWidth())
            r.x = ScreenWidth() - r.larg - static_cast<std::int32_t>(w2) - kSecondTextGap;
    }
    // Both passes reach this point with the same computation, so the dark frame lies exactly under
    // the text when the caller repeats its calls unchanged.
    if (gTextDrawFlag_DoRealDraw)
        DrawInPage(text, r);
    else if (gTextDrawFlag_Cadre)
        DarkRect_Add(r);
    // Saved before it is cleared, so the caller can still ask which justification was used.
    Interface3D_LastTextJustification = Interface3D_TextJustification;
    Interface3D_TextJustification = 0;
    if (xOut != nullptr)
        *xOut = r.x;
    return r.larg;
}

// Drops frames left from an earlier pass. On failure the context stays marked invalid, and the
// drawing calls then log and return.
bool I3dText_BeginDraw()
{
    DarkRect_Clear();
    Vezaziz::CDirectDrawSurface& back = Vezaziz::CDirectDrawWindow::Surface();
    HDC dc = nullptr;
    const HRESULT hr = back.iSurface != nullptr ? back.iSurface->GetDC(&dc) : DDERR_INVALIDOBJECT;
    if (FAILED(hr) || dc == nullptr) {
        Log("I3dText_BeginDraw() : GetDC ERR=%X", static_cast<unsigned>(hr));
        debug_log_Last_System_Error(static_cast<long>(hr));
        return false;
    }
    Interface3D_Text_hDC = dc;
    Interface3D_Text_hDC_IsValid = true;
    return true;
}

void I3dText_EndDraw()
{
    // The flag keeps a second call from releasing the context twice.
    if (Interface3D_Text_hDC_IsValid) {
        Vezaziz::CDirectDrawSurface& back = Vezaziz::CDirectDrawWindow::Surface();
        if (back.iSurface != nullptr)
            back.iSurface->ReleaseDC(Interface3D_Text_hDC);
    }
    Interface3D_Text_hDC = nullptr;
    Interface3D_Text_hDC_IsValid = false;
}

void I3dText_DrawRectangles()
{
    Vezaziz::CDirectDrawSurface& back = Vezaziz::CDirectDrawWindow::Surface();
    for (ST_Rectangle& frame : Rect_to_draw) {
        if (frame.larg == 0)
            continue;
        // Locks only when the caller has not, and unlocks only its own lock.
        const bool lockedHere = (back.Flag() & Vezaziz::CSurface::locked) == 0;
        if (lockedHere)
            back.Lock(Vezaziz::CSurface::locked, 0);
        if (pSpr_EcrText != nullptr && !bufferSprCadreText.empty() && back.Pointer() != nullptr) {
            // Set again for each frame, since the surface's memory pointer holds only while it is
            // locked.
            pSpr_EcrText->Buf_Ecr = back.Pointer();
            pSpr_EcrText->Pitch = static_cast<int>(back.BytePitch());
            pSpr_EcrText->ClipH = 0;
            // The bottom and right clips cut the sprite to the text's rectangle or the surface,
            // whichever ends first, so one sprite serves frames of different sizes.
            pSpr_EcrText->ClipB = std::min<int>(frame.y + frame.haut, static_cast<int>(back.Height()));
            pSpr_EcrText->ClipG = 0;
            pSpr_EcrText->ClipD = std::min<int>(frame.x + frame.larg, static_cast<int>(back.Width()));
            Spr_AffTrs50(bufferSprCadreText.data(), pSpr_EcrText, frame.x, frame.y, 0);
        }
        if (lockedHere)
            back.Unlock();
        // Emptying the entry frees it and keeps the same area from being darkened again by another
        // call.
        frame = ST_Rectangle{};
    }
}

void DarkRect_Clear()
{
    for (ST_Rectangle& frame : Rect_to_draw)
        frame = ST_Rectangle{};
}

void DarkRect_Add(const ST_Rectangle& r)
{
    for (ST_Rectangle& frame : Rect_to_draw) {
        if (frame.larg == 0) {
            frame = r;
            return;
        }
    }
    // With no free entry the frame is dropped; the text itself is still drawn in the other pass.
    Log("DarkRect_Add() : Rect_to_draw[] FULL");
}

void I3dText_DefineSprInfos(SPR_ECR* target) { pSpr_EcrText = target; }

void I3dText_LoadSprites()
{
    // The result is not checked: an empty buffer just makes I3dText_DrawRectangles skip the
    // sprite.
    Interface3D_LoadSprBank("cadre_texte.spr", bufferSprCadreText);
    Log("I3dText_LoadSprites():bufferSprCadreText=%p", static_cast<void*>(bufferSprCadreText.data()));
}

void I3dText_ClearOnce()
{
    // clear() alone would keep the allocation; shrink_to_fit asks for it to be given back.
    bufferSprCadreText.clear();
    bufferSprCadreText.shrink_to_fit();
    dc_pour_gettaille = nullptr;
}

void debug_log_Last_System_Error(long code)
{
    if (code != 0)
        Log("debug_log_Last_System_Error() : code %lX", static_cast<unsigned long>(code));
}
