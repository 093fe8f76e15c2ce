// The font of the debug text: 256 glyphs of 16 one-byte rows (the FNT
// layout, 4096 bytes; bit 7 of a row is its leftmost pixel), with the
// character advance and the number of rows drawn. It holds the built-in
// font from start-up until Font installs another.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Vezaziz {

inline constexpr std::size_t kFontBytes = 4096;

extern const std::array<std::uint8_t, kFontBytes> kBuiltinFont;
// The installed font.
extern std::array<std::uint8_t, kFontBytes> fontTable;
// Advance in pixels (10 at start-up) and rows drawn (16 at start-up).
extern int sizeFontX;
extern int sizeFontY;

// Reads a font file (a data name) into a 4096-byte buffer. A short file
// fills the rest with its last byte; a file that does not open, or is
// empty, leaves the buffer untouched.
void LoadFNT(std::string fileName, unsigned char* font);

// Installs a font: its 4096 bytes, the advance and the rows drawn (at most
// 16, so that a glyph never reads its neighbour's rows).
void Font(const unsigned char* font, int sizeX, int sizeY);

} // namespace Vezaziz
