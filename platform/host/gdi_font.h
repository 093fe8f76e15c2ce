// GDI fonts over FreeType: CreateFontA picks a face (font_registry.h) and
// sizes it as GDI does (a positive height is the cell height, ascent plus
// descent; a negative one the em height; a width scales the average
// character width), and the font keeps each glyph it renders.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/host/freetype_face.h"
#include "platform/host/gdi_types.h"

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                  DWORD strikeOut, DWORD charSet, DWORD outputPrecision, DWORD clipPrecision, DWORD quality,
                  DWORD pitchAndFamily, LPCSTR face);
// FALSE for a handle that is not a live object.
BOOL DeleteObject(HGDIOBJ object);

namespace host {

struct Glyph {
    int advance = 0;
    int abcA = 0;
    int abcB = 0;
    int abcC = 0;
    int left = 0;  // bitmap origin from the pen, y up from the baseline
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;  // width x height, 0 to 255
};

class CGdiFont {
public:
    struct Description {
        int height = 0;
        int width = 0;
        int weight = FW_NORMAL;
        bool italic = false;
        bool underline = false;
        bool strikeOut = false;
        BYTE charSet = DEFAULT_CHARSET;
        DWORD quality = 0;
        DWORD pitchAndFamily = 0;
        std::string face;
    };

    // Null when no face can stand for the description.
    static std::unique_ptr<CGdiFont> Create(const Description& description);

    const TEXTMETRICA& Metrics() const { return iMetrics; }
    UINT CodePage() const { return iCodePage; }
    const Description& Describe() const { return iDescription; }
    const Glyph& GlyphOf(char32_t character);
    // The glyph of a code-page character (a byte, or lead << 8 | trail).
    const Glyph& GlyphOfCode(unsigned code);
    int UnderlineOffset() const { return iUnderline; }   // below the baseline
    int StrikeOutOffset() const { return iStrikeOut; }   // above the baseline
    int LineThickness() const { return iThickness; }

private:
    CGdiFont() = default;
    Glyph Render(char32_t character);

    Description iDescription;
    FacePtr iFace;
    bool iSynthBold = false;
    bool iSynthItalic = false;
    bool iMono = false;
    UINT iCodePage = 1252;
    TEXTMETRICA iMetrics{};
    int iUnderline = 1;
    int iStrikeOut = 3;
    int iThickness = 1;
    std::unique_ptr<Glyph> iByteGlyphs[256];
    std::unordered_map<char32_t, Glyph> iGlyphs;
};

// The font of a handle, or null.
CGdiFont* FontOf(HGDIOBJ object);
// The font a device context has before any is selected.
HFONT DefaultFont();

} // namespace host
