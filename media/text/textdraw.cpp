/*
 * Draws text in a rectangle with word wrap, tabs and alignment. Txt_Init must succeed first;
 * Txt_Draw then checks its input, sets up the device context and gathers the metrics in a Pass.
 * RunPass does the layout one line at a time, and the same code serves a silent run that finds the
 * height for vertical alignment and the run that draws, so both break the lines alike. Pointers to
 * the second line and to the text that did not fit go back through the caller's parameters.
 */
#include "media/text/textdraw.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/host/gdi_dc.h"
#include "platform/host/gdi_text.h"

namespace {

// Set by a successful Txt_Init and not cleared again here; measuring and drawing refuse to work
// before that.
bool gInitialised = false;

// A line is also ended after this many tokens; the rest continues on the next line.
constexpr int kMaxTokens = 256;

enum class Token { word, blank, tab, lineEnd };

// Points into the caller's text, so the text must stay in place while a line is laid out.
struct Item {
    Token kind;
    const char* start;
    int length;  // bytes of the text it covers
    int width;
};

struct Pass {
    HDC dc;
    // bottomLimit is the largest y at which a line may still start, so that its whole height fits.
    int left, right, top, bottomLimit;
    int lineHeight;
    int blankWidth;
    int tabWidth;
    int gap;  // added between lines when they spread over the rectangle
    const TXT_PARAMS* params;
    int flags;
};

int Extent(HDC dc, const char* text, int length)
{
    // A failed measure counts as width 0.
    SIZE size{};
    return GetTextExtentPoint32A(dc, text, length, &size) ? size.cx : 0;
}

// The next token at p (before end).
Item NextToken(const Pass& pass, const char* p, const char* end)
{
    // Blanks come one at a time so that they can be counted, squeezed and stretched singly.
    if (*p == ' ')
        return {Token::blank, p, 1, pass.blankWidth};
    if (*p == '\t')
        return {Token::tab, p, 1, 0};
    if (*p == '\r' || *p == '\n') {
        // A CR LF (or LF CR) pair is one line end.
        const bool pair = p + 1 < end && (p[1] == '\r' || p[1] == '\n') && p[1] != p[0];
        return {Token::lineEnd, p, pair ? 2 : 1, 0};
    }
    const char* q = p;
    while (q < end && *q != ' ' && *q != '\t' && *q != '\r' && *q != '\n') {
        // A word ends after a hyphen, which stays with it: "well-known" gives "well-" and "known",
        // and a line may break between them.
        ++q;
        if (q[-1] == '-')
            break;
    }
    const int length = static_cast<int>(q - p);
    return {Token::word, p, length, Extent(pass.dc, p, length)};
}

int NextTabStop(const Pass& pass, int x)
{
    // The caller's stops are relative to the left margin and must ascend. Past the last one x is
    // returned, which gives the tab no width.
    const int relative = x - pass.left;
    const TXT_PARAMS* p = pass.params;
    if (p && p->nTabPositions > 0 && p->lpnTabStopPositions) {
        for (int i = 0; i < p->nTabPositions; ++i)
            if (p->lpnTabStopPositions[i] > relative)
                return pass.left + p->lpnTabStopPositions[i];
        return x;
    }
    // With left 10 and tabWidth 32, an x of 50 is 40 from the margin, so the next stop is 2 * 32
    // from it, at 74. An x already on a stop moves to the following one.
    return pass.left + (relative / pass.tabWidth + 1) * pass.tabWidth;
}

// Lays out (and, with draw, draws) from p; returns the bottom reached.
int RunPass(const Pass& pass, const char* text, const char* end, int y, bool draw, const char** secondLine,
            const char** nextPage, int* error)
{
    const int lineWidth = pass.right - pass.left;
    const char* p = text;
    int lines = 0;
    while (p < end && y <= pass.bottomLimit) {
        // One leading blank of each line is skipped.
        if (*p == ' ')
            ++p;
        std::vector<Item> items;
        int width = 0, blanks = 0;
        bool endedByLineEnd = false;
        const char* lineEnd = p;
        while (lineEnd < end && static_cast<int>(items.size()) < kMaxTokens) {
            Item item = NextToken(pass, lineEnd, end);
            if (item.kind == Token::lineEnd) {
                lineEnd += item.length;
                endedByLineEnd = true;
                break;
            }
            // The width of a tab depends on where it starts, so it is known only here.
            if (item.kind == Token::tab)
                item.width = NextTabStop(pass, pass.left + width) - (pass.left + width);
            // A word may exceed the line by a quarter of a blank for each blank before it, which
            // the drawing below wins back by narrowing the blanks. The first item is always taken,
            // or a word wider than the line would never be passed.
            const int tolerance = (blanks + (item.kind == Token::blank)) * pass.blankWidth / 4;
            if (item.kind == Token::word && !items.empty() && width + item.width > lineWidth + tolerance)
                break;
            items.push_back(item);
            width += item.width;
            blanks += item.kind == Token::blank;
            lineEnd += item.length;
        }
        // A trailing blank is dropped.
        while (!items.empty() && items.back().kind == Token::blank) {
            // lineEnd stays behind the dropped blanks, so they do not open the next line either.
            width -= items.back().width;
            --blanks;
            items.pop_back();
        }
        if (draw) {
            // For a blank of 8, four blanks and a line of 100, a width of 107 is accepted; the
            // blanks shrink to 6 and the line takes 99. A squeezed line starts at the left
            // whatever the alignment. Justifying spares the last line and lines closed by a line
            // end, and a remainder of the division stays at the right.
            const int free = lineWidth - width;
            int x = pass.left;
            int extraPerBlank = 0;
            int blankWidth = pass.blankWidth;
            if (free < 0 && blanks > 0)
                blankWidth = pass.blankWidth * 3 / 4;
            else if (pass.flags & TXT_RIGHT)
                x += free;
            else if (pass.flags & TXT_HCENTER)
                x += free / 2;
            else if ((pass.flags & TXT_JUSTIFY) && blanks > 0 && !endedByLineEnd && lineEnd < end)
                extraPerBlank = free / blanks;
            for (const Item& item : items) {
                if (item.kind == Token::word) {
                    if (!TextOutA(pass.dc, x, y, item.start, item.length)) {
                        *error = TXT_ERR_TEXTOUT;
                        return y;
                    }
                    x += item.width;
                } else if (item.kind == Token::blank) {
                    x += blankWidth + extraPerBlank;
                } else {
                    if (pass.params && pass.params->bShowTabs)
                        TextOutA(pass.dc, x, y, "|", 1);
                    x += item.width;
                }
            }
        }
        // Null tells the caller that the first line took all the text.
        if (++lines == 1 && secondLine)
            *secondLine = lineEnd < end ? lineEnd : nullptr;
        p = lineEnd;
        y += pass.lineHeight + pass.gap;
    }
    // When no line fits at all, this is the start of the text.
    if (nextPage)
        *nextPage = p < end ? p : nullptr;
    return y;
}

} // namespace

int Txt_Init(int version)
{
    if (version != TXT_VERSION)
        return TXT_ERR_VERSION;
    gInitialised = true;
    return TXT_OK;
}

int Txt_GetFontHeight(HDC dc, const TXT_PARAMS* params, int* height)
{
    if (!gInitialised)
        return TXT_ERR_NOTINIT;
    if (!dc)
        return TXT_ERR_NULLDC;
    if (!height)
        return TXT_ERR_NULLTEXT;
    HGDIOBJ previous = nullptr;
    if (params && params->hFont && !(previous = SelectObject(dc, params->hFont)))
        return TXT_ERR_FONT;
    SIZE size{};
    // The result is kept until the old font is back, so a failed measure also leaves the caller's
    // font selected.
    const bool measured = GetTextExtentPoint32A(dc, " ", 1, &size);
    if (previous)
        SelectObject(dc, previous);
    if (!measured)
        return TXT_ERR_MEASURE;
    // A percentage of 0 stands for 100.
    const unsigned percent = params && params->uiLineHeightPercent ? params->uiLineHeightPercent : 100;
    *height = static_cast<int>(static_cast<long long>(size.cy) * percent / 100);
    return TXT_OK;
}

int Txt_Draw(HDC dc, const char* text, int length, const RECT* rect, int flags, TXT_PARAMS* params)
{
    if (!gInitialised)
        return TXT_ERR_NOTINIT;
    if (!dc)
        return TXT_ERR_NULLDC;
    if (!text)
        return TXT_ERR_NULLTEXT;
    // A positive length limits the search for the terminator, so such a text need not have one.
    // Otherwise the text must end with a zero byte.
    const char* end = length > 0 ? text + length : text + std::strlen(text);
    if (length > 0)
        end = std::find(text, end, '\0');
    // Blanks just before the end do not count.
    while (end > text && end[-1] == ' ')
        --end;
    if (end == text)
        return TXT_ERR_EMPTYTEXT;

    const RECT area = rect ? *rect : RECT{0, 0, GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES)};
    const int savedMapMode = SetMapMode(dc, MM_TEXT);
    if (savedMapMode == 0)
        return TXT_ERR_MAPMODE;
    int error = TXT_OK;
    HGDIOBJ previousFont = nullptr;
    // Every return from here on goes through this, which puts back the font and the mapping mode.
    // The colours and the background mode stay as set below.
    const auto finish = [&](int result) {
        if (previousFont)
            SelectObject(dc, previousFont);
        SetMapMode(dc, savedMapMode);
        return result;
    };

    const COLORREF fore = params ? params->crForeColor : RGB(255, 255, 255);
    if (SetTextColor(dc, fore) == CLR_INVALID)
        return finish(TXT_ERR_TEXTCOLOR);
    if (SetBkMode(dc, !params || params->bBackModeTransparent ? TRANSPARENT : OPAQUE) == 0)
        return finish(TXT_ERR_BKMODE);
    if (params && SetBkColor(dc, params->crBackColor) == CLR_INVALID)
        return finish(TXT_ERR_BKCOLOR);
    if (params && params->hFont && !(previousFont = SelectObject(dc, params->hFont)))
        return finish(TXT_ERR_FONT);

    Pass pass{};
    pass.dc = dc;
    pass.params = params;
    pass.flags = flags;
    SIZE blank{};
    if (!GetTextExtentPoint32A(dc, " ", 1, &blank))
        return finish(TXT_ERR_MEASURE);
    pass.blankWidth = blank.cx;
    std::string all;
    for (int c = 32; c < 256; ++c)
        all.push_back(static_cast<char>(c));
    // The mean width of the 224 characters from 32 to 255. A total of 1792 gives 8, and four such
    // widths make a tab of 32. The lower bounds of 1 keep NextTabStop from dividing by zero.
    const int average = std::max(1, Extent(dc, all.data(), static_cast<int>(all.size())) / 224);
    const int tabLength = params && params->iTabLength > 0 ? params->iTabLength : 4;
    pass.tabWidth = std::max(1, tabLength * average);
    pass.left = area.left + (params ? params->iLeftMargin : 0);
    pass.right = area.right - (params ? params->iRightMargin : 0);
    if (pass.right - pass.left < 0)
        return finish(TXT_ERR_NARROW);
    const unsigned percent = params && params->uiLineHeightPercent ? params->uiLineHeightPercent : 100;
    // At least 1, because RunPass must move down with each line and the spreading below divides by
    // it.
    pass.lineHeight = std::max(1, static_cast<int>(static_cast<long long>(blank.cy) * percent / 100));
    const int bottomMargin = params ? params->iBottomMargin : 0;
    pass.bottomLimit = area.bottom - bottomMargin - pass.lineHeight;
    pass.top = area.top + (params ? params->iTopMargin : 0);

    int y = pass.top;
    if (flags & (TXT_BOTTOM | TXT_VCENTER | TXT_VSPREAD)) {
        // The gap is still 0 here, so the used height is the number of lines that fit times the
        // line height.
        const int used = RunPass(pass, text, end, pass.top, false, nullptr, nullptr, &error) - pass.top;
        if (flags & TXT_BOTTOM) {
            y = area.bottom - bottomMargin - used;
        } else if (flags & TXT_VCENTER) {
            y = (area.top + area.bottom) / 2 - used / 2;
        } else {
            // Three lines of 20 in a height of 100 leave 40, so each of the two gaps gets 20 and
            // the last line starts at 80.
            const int lines = used / pass.lineHeight;
            const int space = area.bottom - bottomMargin - pass.top - used;
            pass.gap = lines > 1 && space > 0 ? space / (lines - 1) : 0;
        }
        // Centring ignores the margins and can push lines below the limit. In a height of 100 with
        // a bottom margin of 40 and lines of 20, three lines fit; centred they start at 20, so the
        // limit rises from 40 to 60 to keep the third.
        if (!(flags & TXT_VSPREAD) || (flags & (TXT_BOTTOM | TXT_VCENTER)))
            pass.bottomLimit = std::max(pass.bottomLimit, y + used - pass.lineHeight);
    }
    const char* second = nullptr;
    const char* next = nullptr;
    const int bottom = RunPass(pass, text, end, y, true, &second, &next, &error);
    // Written even when drawing failed, with whatever was reached by then.
    if (params) {
        params->lp2ndLine = second;
        params->lpNextPage = next;
    }
    if (error != TXT_OK)
        return finish(error);
    // The height runs from the top of the rectangle, so it includes the space above the text as
    // well as the bottom margin.
    return finish((flags & TXT_GETHEIGHT) ? bottom - area.top + bottomMargin : TXT_OK);
}

int Txt_GetErrorString(int code, char* text)
{
    static const char* const kMessages[17] = {
        "The request completed successfully.", "Wrong TxtDraw library version.", "You must call Txt_Init() first.",
        ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "Unknown ErrorCode parameter",
        "szOutStr parameter must not be NULL.",
    };
    if (!text)
        return TXT_ERR_NULLBUFFER;
    // A code outside the table gets the message for an unknown code and returns that error, though
    // the text is still written. The buffer must hold 64 bytes.
    int result = TXT_OK;
    if (code < 0 || code > 16) {
        result = TXT_ERR_UNKNOWN;
        code = TXT_ERR_UNKNOWN;
    }
    std::snprintf(text, 64, "TextDraw Error : %s", kMessages[code]);
    return result;
}
