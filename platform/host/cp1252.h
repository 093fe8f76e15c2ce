// Code page 1252, the game's 8-bit text, as Unicode.
#pragma once

#include <cstdint>

namespace host {

// The character of a byte; the five bytes the code page leaves undefined
// keep their own value, as Windows maps them.
char32_t Cp1252ToUnicode(std::uint8_t byte);

} // namespace host
