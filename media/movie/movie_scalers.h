// Enlarge a 640 x 480 picture of 16-bit pixels to 800 x 600 (4 -> 5) or
// 1024 x 768 (5 -> 8), each colour channel interpolated on its own with
// truncation: rows first into a band of work rows, then the output rows of
// the band mixed from them. The destination pitch is in pixels.
#pragma once

#include <cstdint>

void Scale15_800(const std::uint16_t* source, std::uint16_t* destination, int pitch);
void Scale16_800(const std::uint16_t* source, std::uint16_t* destination, int pitch);
void Scale15_1024(const std::uint16_t* source, std::uint16_t* destination, int pitch);
void Scale16_1024(const std::uint16_t* source, std::uint16_t* destination, int pitch);
