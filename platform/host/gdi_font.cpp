/*
 * Creates fonts from GDI descriptions and turns characters into coverage bitmaps. CreateFontA
 * fills a Description, Create opens and sizes a face and works out the metrics, and Keep files the
 * font under a number that serves as its handle. Drawing code goes back from handle to font with
 * FontOf and asks for glyphs, which are rendered on first use and then kept with the font. A
 * deleted font takes its glyphs with it, so references to them must not be held past DeleteObject.
 */
#include "platform/host/gdi_font.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <freetype/ftoutln.h>
#include <freetype/ftsynth.h>
#include <freetype/tttables.h>

#include "platform/host/code_page.h"
#include "platform/host/font_registry.h"

namespace host {
namespace {

std::map<std::uintptr_t, std::unique_ptr<CGdiFont>>& Objects()
{
    static std::map<std::uintptr_t, std::unique_ptr<CGdiFont>> objects;
    return objects;
}

// Handles are numbers that are never reused, so a stale one finds nothing.
HGDIOBJ Keep(std::unique_ptr<CGdiFont> font)
{
    static std::uintptr_t next = 0x10000;
    next += 0x10;
    Objects()[next] = std::move(font);
    return reinterpret_cast<HGDIOBJ>(next);
}

// From 1/64 pixel units to the nearest pixel: 96, which is 1.5, gives 2, and 95 gives 1.
int Round26(FT_Pos v) { return static_cast<int>((v + 32) >> 6); }

// Whether the glyph's outline fits a box eight cells wide: a damaged font
// can draw a glyph of thousands of pixels a side at any size, and each
// character it stands for would keep such a bitmap.
bool SaneOutline(FT_GlyphSlot slot, const FT_Size_Metrics& size)
{
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE)
        return true;
    FT_BBox box;
    FT_Outline_Get_CBox(&slot->outline, &box);
    const FT_Pos cell = std::max<FT_Pos>(size.x_ppem, size.y_ppem);
    // In 1/64 pixel units like the box. At 16 pixels per em the limit is 144 pixels, or 9216
    // units.
    const FT_Pos limit = (8 * cell + 16) * 64;
    return box.xMax - box.xMin <= limit && box.yMax - box.yMin <= limit;
}

} // namespace

std::unique_ptr<CGdiFont> CGdiFont::Create(const Description& d)
{
    const std::optional<FontChoice> choice = FindFont(d.face.empty() ? "Arial" : d.face, d.weight, d.italic);
    if (!choice)
        return nullptr;
    std::unique_ptr<CGdiFont> font(new CGdiFont);
    font->iFace = OpenFace(choice->path, choice->index);
    if (!font->iFace)
        return nullptr;
    font->iDescription = d;
    // Bold and italic are imitated only where the chosen face does not already have them.
    font->iSynthBold = d.weight >= 600 && !choice->bold;
    font->iSynthItalic = d.italic && !choice->italic;
    font->iMono = d.quality == NONANTIALIASED_QUALITY;
    font->iCodePage = CodePageOfCharset(d.charSet);
    FT_Face face = font->iFace.get();

    // Design ascent and descent as GDI takes them (the OS/2 Windows
    // metrics), and the average width.
    const double upem = face->units_per_EM > 0 ? face->units_per_EM : 2048;
    double ascent = face->ascender;
    // FreeType gives the descender as a negative number below the baseline; here descent is
    // positive.
    double descent = -face->descender;
    double average = upem / 2;
    if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
        // Both zero means the table carries no usable values, and the face's own ascender and
        // descender stay.
        if (os2->usWinAscent + os2->usWinDescent > 0) {
            ascent = os2->usWinAscent;
            descent = os2->usWinDescent;
        }
        if (os2->xAvgCharWidth > 0)
            average = os2->xAvgCharWidth;
    }
    if (ascent + descent <= 0)
        ascent = upem, descent = 0;
    const int cell = std::clamp(d.height == 0 ? 16 : std::abs(d.height), 1, 2048);
    // A damaged font's tiny ascent or average width would make an em of
    // thousands of pixels out of a small cell: the em stays within four cells.
    const int across = d.width > 0 ? std::clamp(d.width, 1, 2048) : cell;
    // For a face of 2048 units with ascent 1854 and descent 434, height 20 gives 20 * 2048 / 2288,
    // about 17.9 pixels per em, and the cell comes out 16 + 4 = 20. Height -20 gives an em of 20
    // and a cell of 22.
    const double ppem = std::min(d.height < 0 ? cell : cell * upem / (ascent + descent), 4.0 * cell);
    // A requested width stretches only the horizontal size, so that the average character gets
    // that width; without one both sizes are equal.
    const double xppem = std::min(d.width > 0 ? across * upem / average : ppem, 4.0 * std::max(cell, across));
    // At 72 dots per inch a point is a pixel, so the sizes can be passed as pixels in 1/64 units.
    // Render sets no size itself and depends on this one.
    FT_Set_Char_Size(face, static_cast<FT_F26Dot6>(std::lround(xppem * 64)), static_cast<FT_F26Dot6>(std::lround(ppem * 64)),
                     72, 72);

    TEXTMETRICA& m = font->iMetrics;
    m.tmAscent = static_cast<LONG>(std::lround(ascent * ppem / upem));
    m.tmDescent = static_cast<LONG>(std::lround(descent * ppem / upem));
    m.tmHeight = m.tmAscent + m.tmDescent;
    // The part of the cell beyond the em, 20 - 18 = 2 in the example above.
    m.tmInternalLeading = std::max<LONG>(0, m.tmHeight - static_cast<LONG>(std::lround(ppem)));
    m.tmAveCharWidth = static_cast<LONG>(std::lround(average * xppem / upem));
    m.tmMaxCharWidth = static_cast<LONG>(std::lround(face->max_advance_width * xppem / upem));
    m.tmWeight = d.weight == 0 ? FW_NORMAL : d.weight;
    m.tmDigitizedAspectX = m.tmDigitizedAspectY = 96;
    m.tmFirstChar = 32;
    m.tmLastChar = 255;
    m.tmDefaultChar = 31;
    m.tmBreakChar = 32;
    m.tmItalic = d.italic ? 1 : 0;
    m.tmUnderlined = d.underline ? 1 : 0;
    m.tmStruckOut = d.strikeOut ? 1 : 0;
    m.tmPitchAndFamily = static_cast<BYTE>(d.pitchAndFamily);
    // The default set is the system's, Western here.
    m.tmCharSet = d.charSet == DEFAULT_CHARSET ? ANSI_CHARSET : d.charSet;

    const double scale = ppem / upem;
    font->iThickness = std::max(1, static_cast<int>(std::lround(face->underline_thickness * scale)));
    // The position is negative below the baseline, hence the sign change. At least one pixel keeps
    // the line off the baseline at small sizes.
    font->iUnderline = std::max(1, static_cast<int>(std::lround(-face->underline_position * scale)));
    font->iStrikeOut = std::max(1, static_cast<int>(std::lround(m.tmAscent * 0.3)));
    return font;
}

Glyph CGdiFont::Render(char32_t character)
{
    Glyph g;
    FT_Face face = iFace.get();
    const FT_UInt index = FT_Get_Char_Index(face, character);
    // Control characters the face does not map take no room.
    if (index == 0 && character < 0x20)
        return g;
    // Embedded bitmaps are skipped, so the face's outlines are what gets emboldened and slanted. A
    // glyph that fails to load comes back empty with no advance.
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0)
        return g;
    FT_GlyphSlot slot = face->glyph;
    // Must come before the advance is read, because emboldening also widens it.
    if (iSynthBold)
        FT_GlyphSlot_Embolden(slot);
    if (iSynthItalic)
        FT_GlyphSlot_Oblique(slot);
    g.advance = Round26(slot->advance.x);
    // When the outline is too large or rendering fails, the glyph keeps its advance but has no
    // bitmap, so the text around it stays in place.
    if (SaneOutline(slot, face->size->metrics) &&
        FT_Render_Glyph(slot, iMono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) == 0) {
        const FT_Bitmap& b = slot->bitmap;
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.width = static_cast<int>(b.width);
        g.height = static_cast<int>(b.rows);
        g.coverage.resize(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height));
        for (int y = 0; y < g.height; ++y) {
            // The pitch can differ from the width because of padding, so each row is found through
            // it and packed tightly into coverage.
            const unsigned char* row = b.buffer + static_cast<std::ptrdiff_t>(y) * b.pitch;
            for (int x = 0; x < g.width; ++x) {
                std::uint8_t v;
                // One bit per pixel, highest bit first: x 10 is bit 0x20 of byte 1.
                if (b.pixel_mode == FT_PIXEL_MODE_MONO)
                    v = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
                else
                    v = row[x];
                g.coverage[static_cast<std::size_t>(y * g.width + x)] = v;
            }
        }
    }
    g.abcA = g.left;
    g.abcB = g.width;
    // The three widths add up to the advance. Left 1, width 9 and advance 9 give -1, a glyph that
    // reaches into the next one's space.
    g.abcC = g.advance - g.left - g.width;
    return g;
}

const Glyph& CGdiFont::GlyphOf(char32_t character)
{
    auto it = iGlyphs.find(character);
    if (it == iGlyphs.end())
        it = iGlyphs.emplace(character, Render(character)).first;
    return it->second;
}

const Glyph& CGdiFont::GlyphOfCode(unsigned code)
{
    if (code < 256) {
        // Single bytes get their own slot holding a copy of the glyph, which saves decoding and
        // hashing on each later use.
        std::unique_ptr<Glyph>& slot = iByteGlyphs[code];
        if (!slot)
            slot = std::make_unique<Glyph>(GlyphOf(DecodeCharacter(iCodePage, code)));
        return *slot;
    }
    return GlyphOf(DecodeCharacter(iCodePage, code));
}

CGdiFont* FontOf(HGDIOBJ object)
{
    auto it = Objects().find(reinterpret_cast<std::uintptr_t>(object));
    return it == Objects().end() ? nullptr : it->second.get();
}

HFONT DefaultFont()
{
    // Made on the first call and kept. If creation fails the null is kept as well, so callers have
    // to allow for no font at all.
    static HFONT font = CreateFontA(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "System");
    return font;
}

} // namespace host

HFONT CreateFontA(int height, int width, int, int, int weight, DWORD italic, DWORD underline, DWORD strikeOut,
                  DWORD charSet, DWORD, DWORD, DWORD quality, DWORD pitchAndFamily, LPCSTR face)
{
    host::CGdiFont::Description d;
    d.height = height;
    d.width = width;
    d.weight = weight == 0 ? FW_NORMAL : weight;
    d.italic = italic != 0;
    d.underline = underline != 0;
    d.strikeOut = strikeOut != 0;
    d.charSet = static_cast<BYTE>(charSet);
    d.quality = quality;
    d.pitchAndFamily = pitchAndFamily;
    d.face = face ? face : "";
    std::unique_ptr<host::CGdiFont> font = host::CGdiFont::Create(d);
    // A null handle is the only sign of failure. Escapement, orientation and the precision
    // arguments have no effect.
    return font ? host::Keep(std::move(font)) : nullptr;
}

BOOL DeleteObject(HGDIOBJ object)
{
    // The default font is shared by contexts without a font of their own, so deleting it reports
    // success and does nothing.
    if (object == host::DefaultFont())
        return TRUE;
    return host::Objects().erase(reinterpret_cast<std::uintptr_t>(object)) ? TRUE : FALSE;
}
