/*
 * Lays out and draws a text in three stages. The text is split into paragraphs, each copied and
 * ended by the font's nul character; each paragraph is cut into lines made of portions, a new
 * portion starting after every tab; then the lines are aligned and drawn. The records of a draw
 * live in paragraphs and lines, which are emptied before the draw returns. No font is selected
 * here: measuring and drawing use the one already in the device context, so it must agree with
 * what Font() describes.
 */
#include "media/text/text_manager.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <unordered_map>

#include "media/text/line_breaker.h"
#include "platform/host/code_page.h"
#include "platform/host/gdi_dc.h"
#include "platform/host/gdi_text.h"
#include "platform/host/message_box.h"

int VTDRuler::GetNearestTab(int x) const
{
    if (tabnumber <= 0 || !tabpositions)
        return x + tablen;
    // The first entry greater than x wins, so the positions must ascend. An x exactly on a stop
    // moves on to the next one.
    for (int i = 0; i < tabnumber; ++i)
        if (tabpositions[i] > x)
            return tabpositions[i];
    return x + tablen;
}

bool VTDFormatInfos::Add(int x, int y, int width, int height, const char* source)
{
    // Right and bottom are exclusive. Entries are only appended, so an object passed to a second
    // draw goes on numbering after the lines of the first.
    infos.push_back(std::make_unique<VTDLineFormatInfo>(VTDLineFormatInfo{{x, y, x + width, y + height}, source}));
    return true;
}

bool VTDFormatInfos::GetRect(unsigned line, RECT* rect) const
{
    if (!rect || line >= infos.size())
        return false;
    *rect = infos[line]->position;
    return true;
}

bool VTDFormatInfos::GetSrcPointer(unsigned line, const char** source) const
{
    if (!source || line >= infos.size())
        return false;
    *source = infos[line]->srcpointer;
    return true;
}

// Widths of pieces of a paragraph. Each step of the layout measures the
// portion from its start through one more character; with the cache the
// piece grows by that character's advance instead of being measured again
// whole, which gives the same width since text extents add up character by
// character.
struct CTextManager::Measure {
    HDC dc;
    UINT codePage;
    bool cache;
    int height = 0;
    std::array<int, 256> byteAdvance;
    std::unordered_map<unsigned, int> wideAdvance;
    std::unordered_map<unsigned, int> overhang;
    const char* runStart = nullptr;
    const char* runEnd = nullptr;
    int runWidth = 0;

    Measure(HDC d, UINT cp, bool useCache) : dc(d), codePage(cp), cache(useCache) { byteAdvance.fill(-1); }

    static unsigned CodeAt(UINT cp, const char* p, const char* end)
    {
        const auto lead = static_cast<BYTE>(*p);
        if (end - p >= 2 && IsDBCSLeadByteEx(cp, lead))
            return (static_cast<unsigned>(lead) << 8) | static_cast<BYTE>(p[1]);
        return lead;
    }

    bool Advance(const char* p, int bytes, int& advance)
    {
        const unsigned code = bytes == 2 ? (static_cast<unsigned>(static_cast<BYTE>(p[0])) << 8) | static_cast<BYTE>(p[1])
                                         : static_cast<BYTE>(p[0]);
        // An advance of -1 marks a character not measured yet. Single bytes use the array;
        // double-byte characters, whose codes are 256 or more, use the map.
        int* slot = code < 256 ? &byteAdvance[code] : &wideAdvance.try_emplace(code, -1).first->second;
        if (*slot < 0) {
            SIZE size{};
            if (!GetTextExtentPoint32A(dc, p, bytes, &size))
                return false;
            *slot = size.cx;
            height = size.cy;
        }
        advance = *slot;
        return true;
    }

    int Overhang(const char* start, const char* end)
    {
        const char* last = CharPrevExA(static_cast<WORD>(codePage), start, end, 0);
        const unsigned code = CodeAt(codePage, last, end);
        // The ink of a character with a negative C width reaches past its advance. A font that
        // gives no ABC widths leaves 0 here, and that answer is kept too, so each character is
        // asked for once.
        auto [it, inserted] = overhang.try_emplace(code, 0);
        if (inserted) {
            ABC abc{};
            if (GetCharABCWidthsA(dc, code, code, &abc) && abc.abcC < 0)
                it->second = -abc.abcC;
        }
        return it->second;
    }

    // The width and height of [start, end); 0 when the measure fails.
    int Piece(const char* start, const char* end, int& width, int& h)
    {
        const std::ptrdiff_t length = end - start;
        // The result is 0 on success, VTD_ERR_CAP when the ends are reversed and VTD_ERR_LINESIZE
        // when GDI cannot measure.
        if (length < 0)
            return VTD_ERR_CAP;
        if (length == 0) {
            width = h = 0;
            return 0;
        }
        int core = 0;
        if (!cache) {
            SIZE size{};
            if (!GetTextExtentPoint32A(dc, start, static_cast<int>(length), &size))
                return VTD_ERR_LINESIZE;
            core = size.cx;
            height = size.cy;
        } else {
            const char* from = start;
            // A piece that extends the last one is continued from its end: after [0, 5), asking
            // for [0, 6) adds one advance. A shorter piece, as after a break, is summed again from
            // its start. The start pointer identifies the piece because all paragraph copies stay
            // allocated while this object lives.
            if (start == runStart && end >= runEnd) {
                from = runEnd;
                core = runWidth;
            }
            while (from < end) {
                const int bytes = (end - from >= 2 && IsDBCSLeadByteEx(codePage, static_cast<BYTE>(*from))) ? 2 : 1;
                int advance = 0;
                if (!Advance(from, bytes, advance))
                    return VTD_ERR_LINESIZE;
                core += advance;
                from += bytes;
            }
            runStart = start;
            runEnd = end;
            runWidth = core;
        }
        // The overhang belongs to the last character only, so it is added to the result and kept
        // out of runWidth; otherwise it would pile up as the piece grows.
        width = core + Overhang(start, end);
        h = height;
        return 0;
    }
};

bool CTextManager::Initialize(int v)
{
    // A version mismatch only shows a warning; the manager is set up all the same.
    if (v != VORNTD_VERSION) {
        char message[256];
        std::snprintf(message, sizeof message,
                      "VORNTD.H reports to be at version %d\nand LIBRARY indicates version %d.\nCheck out for updated "
                      "library\nat technical direction offices.\n",
                      v, VORNTD_VERSION);
        MessageBoxA(nullptr, message, "WARNING...", MB_OK);
    }
    version = "Vorn Text Library Version 2.01.00";
    return true;
}

const char* CTextManager::GetErrorString(int code, int)
{
    const char* message = "Undefined error.";
    switch (code) {
    case VTD_ERR_NOTEXT: message = "No text is defined to be displayed."; break;
    case VTD_ERR_HLINE: message = "Problem with hline adding. Contact DT"; break;
    case VTD_ERR_CAP: message = "Problem with cap computing. Contact DT."; break;
    case VTD_ERR_LINESIZE: message = "Problem with line size computaing. Contact DT."; break;
    default: break;
    }
    // The result points into a member buffer that the next call overwrites.
    std::snprintf(errorText, sizeof errorText, "VornText Manager Error %4d\t%s", code, message);
    return errorText;
}

bool CTextManager::SaveGDIInfos()
{
    // There is one set of saved values, so a second save before the restore replaces the first.
    savemapmode = GetMapMode(hdc);
    savealign = static_cast<int>(GetTextAlign(hdc));
    savefc = GetTextColor(hdc);
    savebc = GetBkColor(hdc);
    savebkmode = GetBkMode(hdc);
    return true;
}

bool CTextManager::RestoreGDIInfos()
{
    SetMapMode(hdc, savemapmode);
    SetTextAlign(hdc, static_cast<UINT>(savealign));
    SetTextColor(hdc, savefc);
    SetBkColor(hdc, savebc);
    SetBkMode(hdc, savebkmode);
    return true;
}

bool CTextManager::PrepareGDI()
{
    // Draw relies on both settings: one unit is one pixel with y growing downwards, and the point
    // given to TextOutA is the top left corner of the text.
    SetMapMode(hdc, MM_TEXT);
    SetTextAlign(hdc, TA_LEFT | TA_TOP);
    return true;
}

bool CTextManager::IsInPage(int x, int y, int width, int height) const
{
    const VTDMargins& m = page.margins;
    return x >= page.area.left + m.lmargin && x + width - 1 <= page.area.right - m.rmargin &&
           y >= page.area.top + m.tmargin && y + height - 1 <= page.area.bottom - m.bmargin;
}

bool CTextManager::DrawTextA(HDC dc, VTDFormatInfos* infos)
{
    SetError(0);
    hdc = dc;
    return DrawTextA(infos);
}

bool CTextManager::DrawTextA(VTDFormatInfos* infos)
{
    SetError(0);
    if (savegdi)
        SaveGDIInfos();
    PrepareGDI();
    const bool ok = Run(infos);
    // Done after a failure as well: Run numbers its lines from 0 and AddPortion extends existing
    // ones, so leftovers would mix with the next draw.
    paragraphs.clear();
    lines.clear();
    if (savegdi)
        RestoreGDIInfos();
    return ok;
}

bool CTextManager::Run(VTDFormatInfos* infos)
{
    if (!SplitParagraphs())
        return false;
    // Drawing needs a breaker; one made here serves a font never selected.
    std::unique_ptr<VTDLineBreaker> standIn;
    if (!font.LineBreaker())
        standIn = std::make_unique<VTDDefaultLineBreaker>(&font);
    VTDLineBreaker* breaker = font.LineBreaker() ? font.LineBreaker() : standIn.get();
    // One Measure serves all paragraphs, so a character's advance is looked up once per draw when
    // the cache is on. It steps characters by the breaker's code page, as the layout does.
    Measure measure(hdc, breaker->CodePage(), measurecache);
    int lineNumber = 0;
    for (const VTDParagraph& paragraph : paragraphs) {
        if (!BreakParagraph(paragraph, measure, *breaker, lineNumber))
            return false;
    }
    AlignHorizontally();
    AlignVertically();
    Draw(infos);
    return true;
}

bool CTextManager::SplitParagraphs()
{
    paragraphs.clear();
    if (!text.text || text.textlen <= 0) {
        SetError(VTD_ERR_NOTEXT);
        return false;
    }
    const UINT cp = host::CodePageOfCharset(font.GraphicSet());
    const char* p = text.text;
    const char* end = text.text + text.textlen;
    const char* paragraphStart = p;
    for (;;) {
        // The text ends at textlen or at the nul character, whichever comes first. A separator at
        // the very end gives one more, empty paragraph: "a", separator, end makes two.
        const bool atEnd = p >= end || *p == font.NulChar();
        if (atEnd || *p == font.CRLFChar()) {
            VTDParagraph paragraph{paragraphStart, std::vector<char>(paragraphStart, p)};
            paragraph.line.push_back(font.NulChar());
            paragraphs.push_back(std::move(paragraph));
            if (atEnd)
                return true;
            paragraphStart = ++p;
            continue;
        }
        // A double-byte character is stepped over whole, so its second byte is not mistaken for a
        // separator. A lead byte followed by zero counts as one byte, which keeps the zero visible
        // to the test above.
        const bool wide = end - p >= 2 && IsDBCSLeadByteEx(cp, static_cast<BYTE>(*p)) && p[1] != '\0';
        p += wide ? 2 : 1;
    }
}

bool CTextManager::AddPortion(int lineNumber, const VTDParagraph& paragraph, const char* start, int length, int x,
                              int right, int height, int spaces, bool endParagraph)
{
    if (length < 0) {
        SetError(VTD_ERR_HLINE, length);
        return false;
    }
    while (static_cast<int>(lines.size()) <= lineNumber)
        lines.push_back(std::make_unique<VTDLine>());
    VTDLine& line = *lines[static_cast<std::size_t>(lineNumber)];
    auto portion = std::make_unique<VTDHAdjustedLine>();
    portion->hpos = x;
    portion->linewidth = right - x;
    portion->line.assign(start, static_cast<std::size_t>(length));
    // Measure reports height 0 for an empty piece; the default height keeps an empty line from
    // collapsing.
    portion->lineheight = length == 0 ? font.DefaultHeight() : height;
    portion->fc = text.fcolor;
    portion->bc = text.bcolor;
    portion->xpar = text.bxpar;
    // Portions adjoin, each reaching to where the next one starts, so the sum is the width of the
    // line including the gaps made by tabs.
    line.width += portion->linewidth;
    line.spaces += spaces;
    line.maxheight = std::max(line.maxheight, portion->lineheight);
    // The copy holds the same bytes as the source, so an offset in one is valid in the other.
    line.lineptr = paragraph.srcptr + (start - paragraph.line.data());
    line.endparagraph = endParagraph;
    line.portions.push_back(std::move(portion));
    return true;
}

bool CTextManager::BreakParagraph(const VTDParagraph& paragraph, Measure& measure, VTDLineBreaker& breaker,
                                  int& lineNumber)
{
    // The character functions and BreakLine take char*; the copy is not written to here.
    char* const base = const_cast<char*>(paragraph.line.data());
    const char nul = font.NulChar();
    const char blank = font.BreakChar();
    const char tab = font.TabChar();
    const WORD cp = static_cast<WORD>(breaker.CodePage());
    const int x0 = page.area.left + page.margins.lmargin;
    const int limit = page.area.right - page.margins.rmargin;

    char* lineStart = base;
    // The current portion starts at pstart and is drawn from px. It is the first of its line
    // exactly while pstart equals lineStart.
    char* pstart = base;
    int px = x0;
    int spaces = 0;
    char* p = base;
    int width = 0, height = 0;
    const auto measured = [&](const char* from, const char* to) {
        if (int error = measure.Piece(from, to, width, height)) {
            SetError(error, static_cast<int>(to - from));
            return false;
        }
        return true;
    };
    const auto add = [&](const char* from, const char* to, int right, int count, bool last) {
        return AddPortion(lineNumber, paragraph, from, static_cast<int>(to - from), px, right, height, count, last);
    };
    // A break that leaves only the paragraph's end still starts a line: the
    // end makes it an empty last line of the paragraph.
    const auto newLine = [&](char* start) {
        pstart = p = start;
        spaces = 0;
        ++lineNumber;
        lineStart = start;
        px = x0;
    };

    for (;;) {
        char* lastMeasured = p;
        int right = 0;
        if (*p == nul) {
            // The terminator closes the paragraph with a last portion, possibly empty, so an empty
            // paragraph still takes one line.
            if (!measured(pstart, p) || !add(pstart, p, px + width, spaces, true))
                return false;
            ++lineNumber;
            return true;
        }
        if (*p == tab) {
            if (!measured(pstart, p))
                return false;
            // The portion before the tab is stretched to the tab stop, but not past the right
            // limit. A tab that lands on the limit counts as an overflow below.
            const int next = std::min(page.ruler.GetNearestTab(px + width), limit);
            if (!add(pstart, p, next, spaces, false))
                return false;
            pstart = p + 1;
            px = next;
            spaces = 0;
            right = next;
            ++p;
        } else if (*p == blank) {
            // A run of blanks is taken in one step and measured with the portion. lastMeasured
            // ends up on the run's last blank.
            while (*p == blank) {
                ++spaces;
                lastMeasured = p++;
            }
            if (!measured(pstart, p))
                return false;
            right = px + width;
        } else {
            p = CharNextExA(cp, p, 0);
            if (!measured(pstart, p))
                return false;
            right = px + width;
        }
        // Reaching the limit exactly already counts as full.
        if (right < limit)
            continue;

        int dropped = 0, skip = 0;
        // The search goes back to the start of the paragraph, not of the portion, so the result
        // may lie in text that has already been added.
        char* b = breaker.BreakLine(base, p, &dropped, &skip);
        char* afterSkip = b;
        // The nul test keeps the skip from running past the end of the paragraph.
        for (int k = 0; k < skip && *afterSkip != nul; ++k)
            afterSkip = CharNextExA(cp, afterSkip, 0);
        // The break lies inside the current portion, which is measured again because it now ends
        // at b. Blanks lost at the break must not be stretched: "one two three" broken before
        // "three" has 2 blanks, drops 1 and leaves 1 for justifying.
        if (b > pstart) {
            if (!measured(pstart, b) || !add(pstart, b, px + width, spaces - dropped, false))
                return false;
            newLine(afterSkip);
        } else if (pstart == lineStart) {
            // Without cutting, the word goes on growing past the limit, and each further step asks
            // for a break again until one is found or the paragraph ends.
            if (!cutwordtoolong)
                continue;
            // A character wider than the line still takes a line of its own.
            char* cut = lastMeasured > pstart ? lastMeasured : p;
            // Counted afresh, since spaces may include blanks that lie after the cut.
            int count = 0;
            for (const char* q = pstart; q < cut; ++q)
                count += *q == blank;
            if (!measured(pstart, cut) || !add(pstart, cut, px + width, count, false))
                return false;
            newLine(cut);
        } else {
            // The portion after a tab moves to the next line whole. Restarting
            // after the break position would lose the portion's first
            // character (a tab at the paragraph's start), or take blanks and
            // the tab again and break there for ever (blanks before the tab).
            newLine(pstart);
        }
    }
}

void CTextManager::AlignHorizontally()
{
    const int available = (page.area.right - page.margins.rmargin) - (page.area.left + page.margins.lmargin);
    for (auto& line : lines) {
        line->hextra = 0;
        // With 200 pixels available and a line of 150, right alignment shifts by 50, centring by
        // 25, and justifying leaves 50 to spread over the blanks. A line wider than the page gives
        // negative values.
        switch (format.hformat) {
        case VTD_right: line->hoffset = available - line->width; break;
        case VTD_hcenter: line->hoffset = (available - line->width) / 2; break;
        case VTD_hjustify:
            line->hoffset = 0;
            // The last line of a paragraph keeps its natural width.
            if (!line->endparagraph)
                line->hextra = available - line->width;
            break;
        default: line->hoffset = 0; break;
        }
    }
}

void CTextManager::AlignVertically()
{
    const int n = static_cast<int>(lines.size());
    int sum = 0, sumScaled = 0;
    for (const auto& line : lines) {
        sum += line->maxheight;
        // Draw steps by these truncated heights, so their sum can fall short of the scaled total.
        // Three lines of 15 at 110 percent give 16 each, 48 in all, against 45 * 110 / 100 = 49;
        // the remainder of 1 goes to the first line.
        sumScaled += line->maxheight * format.lhpercent / 100;
    }
    const int total = sum * format.lhpercent / 100;
    const int remainder = total - sumScaled;
    const int space = page.area.bottom - (page.margins.bmargin + page.margins.tmargin + page.area.top + total);
    for (auto& line : lines) {
        line->vextra = 0;
        line->vextramodulo = remainder;
        switch (format.vformat) {
        case VTD_bottom: line->voffset = space; break;
        case VTD_vcenter: line->voffset = space / 2; break;
        case VTD_vjustify:
            line->voffset = 0;
            // A single line has no gap to widen, and n - 1 would be a division by zero. For 4
            // lines and 20 spare pixels each gap gets 6, and the other 2 are handed out one by one
            // in Draw.
            if (n > 1) {
                line->vextra = space / (n - 1);
                line->vextramodulo = space % (n - 1) + remainder;
            }
            break;
        default: line->voffset = 0; break;
        }
    }
}

void CTextManager::Draw(VTDFormatInfos* infos)
{
    if (lines.empty())
        return;
    // The vertical offset and the leftover pixels are the same in every line, so the first line's
    // values serve for all.
    int y = page.area.top + page.margins.tmargin + lines.front()->voffset;
    int counter = lines.front()->vextramodulo;
    const int bottom = page.area.bottom - page.margins.bmargin;
    for (const auto& line : lines) {
        bool first = true;
        for (const auto& portion : line->portions) {
            const int x = line->hoffset + portion->hpos;
            // With cutlinetoohigh a portion must fit completely above the bottom; without it,
            // starting above the bottom is enough.
            bool inside = cutlinetoohigh ? y + portion->lineheight <= bottom : y < bottom;
            if (inside && clipoutofpage)
                inside = IsInPage(x, y, line->width + line->hextra, line->maxheight);
            if (!inside)
                continue;
            if (displayon) {
                // GDI adds the extra width at the break characters it draws, so a line without
                // blanks has nothing to stretch.
                if (line->spaces > 0)
                    SetTextJustification(hdc, line->hextra, line->spaces);
                SetTextColor(hdc, portion->fc);
                SetBkColor(hdc, portion->bc);
                SetBkMode(hdc, portion->xpar ? TRANSPARENT : OPAQUE);
                TextOutA(hdc, x, y, portion->line.data(), static_cast<int>(portion->line.size()));
            }
            // One rectangle is recorded per line, at its first portion that passes the tests, even
            // when displayon is off; a layout can thus be obtained without drawing. Lines left out
            // get no entry, so an index here need not equal the line number.
            if (first && infos)
                infos->Add(x, y, line->width + line->hextra, line->maxheight, line->lineptr);
            first = false;
        }
        // The justification stays in the device context until cleared and would stretch later
        // text.
        if (displayon)
            SetTextJustification(hdc, 0, 0);
        y += line->vextra + line->maxheight * format.lhpercent / 100;
        // Spreads the leftover pixels over the first lines, one each.
        if (counter > 0) {
            ++y;
            --counter;
        }
    }
}
