#include "media/text/vtd_font.h"

#include "media/text/line_breaker.h"
#include "platform/host/font_registry.h"
#include "platform/host/gdi_dc.h"
#include "platform/host/gdi_font.h"
#include "platform/host/gdi_text.h"

VTDFont::~VTDFont() = default;

HFONT VTDFont::Create()
{
    return CreateFontA(fi.nHeight, fi.nWidth, fi.nEscapement, fi.nOrientation, fi.fnWeight, fi.fdwItalic,
                       fi.fdwUnderline, fi.fdwStrikeOut, fi.fdwCharSet, fi.fdwOutputPrecision, fi.fdwClipPrecision,
                       fi.fdwQuality, fi.fdwPitchAndFamily, fi.lpszFace.c_str());
}

HGDIOBJ VTDFont::Use(HDC dc, HFONT font)
{
    HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICA m{};
    if (GetTextMetricsA(dc, &m)) {
        breakchar = static_cast<char>(m.tmBreakChar);
        graphset = m.tmCharSet;
        defaultheight = m.tmHeight;
    }
    VTDSpecificLineBreaker kind = specificlb;
    if (kind == VTD_AutomaticLB) {
        switch (graphset) {
        case SHIFTJIS_CHARSET: kind = VTD_JapaneseLB; break;
        case HANGUL_CHARSET: kind = VTD_KoreanLB; break;
        case GB2312_CHARSET: kind = VTD_ChineseSimplifiedLB; break;
        case CHINESEBIG5_CHARSET: kind = VTD_ChineseTraditionalLB; break;
        default: kind = VTD_LatinLB; break;
        }
    }
    linebreaker.reset();
    switch (kind) {
    case VTD_JapaneseLB: linebreaker = std::make_unique<VTDJapaneseLineBreaker>(this); break;
    case VTD_ChineseSimplifiedLB: linebreaker = std::make_unique<VTDChineseSimplifiedLineBreaker>(this); break;
    case VTD_ChineseTraditionalLB: linebreaker = std::make_unique<VTDChineseTraditionalLineBreaker>(this); break;
    case VTD_KoreanLB: linebreaker = std::make_unique<VTDKoreanLineBreaker>(this); break;
    default: linebreaker = std::make_unique<VTDDefaultLineBreaker>(this); break;
    }
    return previous;
}

bool VTDFont::AddFont(const char* file, bool registerFont, const char* valueName)
{
    if (!file || (registerFont && !valueName))
        return false;
    return AddFontResourceA(file) > 0;
}

bool VTDFont::RemoveFont(const char* file, const char*)
{
    return file && RemoveFontResourceA(file);
}
