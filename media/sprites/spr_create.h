// Sprite creation: a 16-bit picture in the display's format (the library's
// descriptor, 5-5-5 when the library was not set up) becomes a one-sprite
// bank body: cropped to its visible part when it has alpha, then run-length
// coded. The colours are stored as 5-5-5, as the bank's flags say, so the
// loader converts them for a 5-6-5 display.
//
// Each returns the bytes written (the sprite + 12), or 0: nothing visible,
// a crop below 2 by 2, or an output of capacity bytes too small. A pitch of
// 0 is the width; the alpha map has the picture's pitch.
#pragma once

#include <cstddef>
#include <cstdint>

int Spr_CreatBlock(const void* picture, void* output, int width, int height, int pitch, std::size_t capacity);
int Spr_CreatAlpha(const void* picture, void* output, int width, int height, int pitch, std::size_t capacity);
int Spr_CreatSpr(const void* picture, const void* alphaMap, void* output, int width, int height, int pitch,
                 std::size_t capacity);

namespace spr {

// The error byte of the last creation: 1 when the crop was too small.
extern std::uint8_t err;

} // namespace spr
