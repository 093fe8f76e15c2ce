// The text library's font: a GDI font description, the characters that
// break, tab and end text, and the line breaker of the font last selected.
#pragma once

#include <memory>
#include <string>

#include "platform/host/gdi_types.h"

class VTDLineBreaker;

enum VTDSpecificLineBreaker {
    VTD_AutomaticLB = 0,
    VTD_LatinLB = 1,
    VTD_JapaneseLB = 2,
    VTD_ChineseSimplifiedLB = 3,
    VTD_ChineseTraditionalLB = 4,
    VTD_KoreanLB = 5,
    VTD_SpecificLineBreakernumber = 6,
};

// The arguments of GDI's font creation, in its order.
struct tagFONTINFO {
    int nHeight = 12;
    int nWidth = 9;
    int nEscapement = 0;
    int nOrientation = 0;
    int fnWeight = 400;
    DWORD fdwItalic = 0;
    DWORD fdwUnderline = 0;
    DWORD fdwStrikeOut = 0;
    DWORD fdwCharSet = 1;
    DWORD fdwOutputPrecision = 0;
    DWORD fdwClipPrecision = 0;
    DWORD fdwQuality = 4;
    DWORD fdwPitchAndFamily = 2;
    std::string lpszFace = "Arial";
};

class VTDFont {
public:
    VTDFont() = default;
    explicit VTDFont(const tagFONTINFO& info) : fi(info) {}
    ~VTDFont();
    VTDFont(const VTDFont&) = delete;
    VTDFont& operator=(const VTDFont&) = delete;

    // A GDI font of the description (null when none can be made).
    HFONT Create();
    // Selects the font into dc, reads the break character, character set
    // and height it has there, and makes the line breaker for them.
    HGDIOBJ Use(HDC dc, HFONT font);
    // Makes a font file known to this process only; register and the value
    // name (the system font list) have no effect beyond the checks.
    bool AddFont(const char* file, bool registerFont, const char* valueName);
    bool RemoveFont(const char* file, const char* valueName);

    int& Height() { return fi.nHeight; }
    int& Width() { return fi.nWidth; }
    int& Escapement() { return fi.nEscapement; }
    int& Orientation() { return fi.nOrientation; }
    int& Weight() { return fi.fnWeight; }
    DWORD& Italic() { return fi.fdwItalic; }
    DWORD& Underline() { return fi.fdwUnderline; }
    DWORD& StrikeOut() { return fi.fdwStrikeOut; }
    DWORD& CharSet() { return fi.fdwCharSet; }
    DWORD& OutputPrecision() { return fi.fdwOutputPrecision; }
    DWORD& ClipperPrecision() { return fi.fdwClipPrecision; }
    DWORD& Quality() { return fi.fdwQuality; }
    DWORD& PitchAndFamily() { return fi.fdwPitchAndFamily; }
    std::string& Face() { return fi.lpszFace; }
    char& BreakChar() { return breakchar; }
    char& TabChar() { return tabchar; }
    char& NulChar() { return nulchar; }
    char& CRLFChar() { return crlfchar; }
    BYTE GraphicSet() const { return graphset; }
    int DefaultHeight() const { return defaultheight; }
    VTDLineBreaker* LineBreaker() const { return linebreaker.get(); }
    VTDSpecificLineBreaker& SpecificLineBreaker() { return specificlb; }

private:
    tagFONTINFO fi;
    char breakchar = ' ';
    char tabchar = '\t';
    char nulchar = '\0';
    char crlfchar = '\n';
    BYTE graphset = 0;
    int defaultheight = 0;
    std::unique_ptr<VTDLineBreaker> linebreaker;
    VTDSpecificLineBreaker specificlb = VTD_AutomaticLB;
};
