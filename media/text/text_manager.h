// The text manager: lays out multi-line text in a page rectangle with
// margins, tab stops and language-specific line breaking, aligns it and
// draws it with TextOutA on a device context, optionally reporting the
// rectangle of every line drawn.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "media/text/line_breaker.h"
#include "media/text/vtd_font.h"
#include "platform/host/gdi_types.h"
#include "platform/host/win32_window.h"

// Initialize compares the caller's number with this one and warns when they differ.
inline constexpr int VORNTD_VERSION = 20100;

// Codes kept by SetError for GetLastError; 0 means that the last draw met no error.
enum : int {
    VTD_ERR_NOTEXT = -7425,
    VTD_ERR_HLINE = -7430,
    VTD_ERR_CAP = -7440,
    VTD_ERR_LINESIZE = -7450,
};

// The alignment code treats a value without a case of its own as left, and for VFormat as top.
enum HFormat { VTD_left = 0, VTD_right = 1, VTD_hcenter = 2, VTD_hjustify = 3, VTD_hformatnumber = 4 };
enum VFormat { VTD_top = 0, VTD_bottom = 1, VTD_vcenter = 2, VTD_vjustify = 3, VTD_vformatnumber = 4 };

// Distances inwards from the edges of the page area, in pixels because drawing uses MM_TEXT.
struct VTDMargins {
    std::int32_t lmargin = 0;
    std::int32_t rmargin = 0;
    std::int32_t tmargin = 0;
    std::int32_t bmargin = 0;
};

struct VTDRuler {
    int tabnumber = 0;
    const int* tabpositions = nullptr;  // absolute x positions, not owned
    // Distance a tab advances when there is no list of stops or x is at or past its last one.
    int tablen = 40;

    // The first stop after x, else x + tablen.
    int GetNearestTab(int x) const;
};

struct VTDPage {
    RECT area = {0, 0, 0, 0};
    VTDMargins margins;
    VTDRuler ruler;
};

// Both text and textlen must be set: a length of 0 counts as no text, even with a valid pointer.
// The characters must outlive the draw, and also the use of source pointers taken from
// VTDFormatInfos.
struct VTDText {
    int textlen = 0;
    const char* text = "";  // the caller's, not owned
    COLORREF fcolor = 0xFFFFFF;
    // Painted behind the text only when bxpar is false.
    COLORREF bcolor = 0;
    bool bxpar = true;
};

struct VTDFormat {
    // Line height in percent of the tallest portion of the line; 200 gives double spacing.
    int lhpercent = 100;
    HFormat hformat = VTD_left;
    VFormat vformat = VTD_top;
};

struct VTDLineFormatInfo {
    RECT position;
    const char* srcpointer;
};

class VTDFormatInfos {
public:
    bool Add(int x, int y, int width, int height, const char* source);
    bool GetRect(unsigned line, RECT* rect) const;
    bool GetSrcPointer(unsigned line, const char** source) const;
    unsigned GetLineNumber() const { return static_cast<unsigned>(infos.size()); }

private:
    std::vector<std::unique_ptr<VTDLineFormatInfo>> infos;
};

// Layout records of one draw.
struct VTDParagraph {
    // Start of the paragraph in the caller's text, used to turn positions in the copy back into
    // source pointers.
    const char* srcptr;
    std::vector<char> line;  // the paragraph, ended by nulchar
};

// A stretch of a line without tabs. hpos is a page position before the line's hoffset is added,
// and linewidth runs to the next tab stop when a tab follows.
struct VTDHAdjustedLine {
    int hpos = 0;
    int lineheight = 0;
    int linewidth = 0;
    std::string line;
    COLORREF fc = 0;
    COLORREF bc = 0;
    bool xpar = true;
};

// AddPortion accumulates width, spaces and maxheight over the portions; the two align steps then
// fill the offsets and extras, which Draw reads. spaces leaves out blanks lost at the break, since
// hextra is shared among the counted ones only.
struct VTDLine {
    int width = 0;
    int hoffset = 0;
    int voffset = 0;
    int spaces = 0;
    int hextra = 0;
    int vextra = 0;
    int vextramodulo = 0;
    int maxheight = 0;
    const char* lineptr = nullptr;
    // Set by the portion added last; such a line is not justified.
    bool endparagraph = false;
    std::vector<std::unique_ptr<VTDHAdjustedLine>> portions;
};

// Callers set font, page, text, format and switches through the reference accessors and then call
// DrawTextA. The layout records and the error state are members, so one object can serve only one
// draw at a time.
class CTextManager {
public:
    CTextManager() = default;
    ~CTextManager() = default;
    CTextManager(const CTextManager&) = delete;
    CTextManager& operator=(const CTextManager&) = delete;

    bool Initialize(int version);
    bool Uninitialize() { return true; }

    bool DrawTextA(HDC dc, VTDFormatInfos* infos);
    bool DrawTextA(VTDFormatInfos* infos);

    bool SaveGDIInfos();
    bool RestoreGDIInfos();
    bool PrepareGDI();
    bool IsInPage(int x, int y, int width, int height) const;

    int GetLastError() const { return lasterrorcode; }
    int GetLastErrorSubCode() const { return suberrorcode; }
    const char* GetErrorString(int code, int subcode);
    const char* GetLastErrorString() { return GetErrorString(lasterrorcode, suberrorcode); }
    const char* GetVersion() const { return version.c_str(); }

    VTDFont& Font() { return font; }
    VTDPage& Page() { return page; }
    VTDText& Text() { return text; }
    VTDFormat& Format() { return format; }
    bool& SaveGDIParameters() { return savegdi; }
    // Lets a word wider than the page be cut between characters; otherwise it runs past the right
    // limit.
    bool& CutWordTooLong() { return cutwordtoolong; }
    bool& CutLineTooHigh() { return cutlinetoohigh; }
    bool& DisplayOn() { return displayon; }
    bool& ClipOutOfPage() { return clipoutofpage; }
    // Measures each character once per draw instead of the whole portion at
    // every step: the same layout in linear time. On by default.
    bool& MeasureCache() { return measurecache; }

private:
    struct Measure;

    void SetError(int code, int subcode = 0)
    {
        lasterrorcode = code;
        suberrorcode = subcode;
    }
    bool SplitParagraphs();
    bool BreakParagraph(const VTDParagraph& paragraph, Measure& measure, VTDLineBreaker& breaker, int& lineNumber);
    bool AddPortion(int lineNumber, const VTDParagraph& paragraph, const char* start, int length, int x, int right,
                    int height, int spaces, bool endParagraph);
    void AlignHorizontally();
    void AlignVertically();
    void Draw(VTDFormatInfos* infos);
    bool Run(VTDFormatInfos* infos);

    std::string version;
    int lasterrorcode = 0;
    int suberrorcode = 0;
    VTDFont font;
    VTDPage page;
    VTDText text;
    VTDFormat format;
    bool savegdi = true;
    bool cutwordtoolong = false;
    bool cutlinetoohigh = false;
    bool clipoutofpage = false;
    bool displayon = true;
    bool measurecache = true;
    // Kept from the last draw that was given a context, for the overload without one; it is not
    // deleted here.
    HDC hdc = nullptr;
    int savealign = 0;
    int savemapmode = 0;
    COLORREF savefc = 0;
    COLORREF savebc = 0;
    int savebkmode = 0;
    // Both lists are filled and emptied within one draw; portions hold their own copies of the
    // characters.
    std::vector<VTDParagraph> paragraphs;
    std::vector<std::unique_ptr<VTDLine>> lines;
    char errorText[160] = "";
};
