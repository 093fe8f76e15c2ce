// The bank-file callbacks over an archive: the user value given to
// Spr_FileFonction is the CBigFileManager to read from (the general archive
// in the game).
#pragma once

#include <cstdint>

std::intptr_t BigFileSpriteOpen(const char* name, std::intptr_t manager);
std::uint32_t BigFileSpriteRead(std::intptr_t stream, void* buffer, std::uint32_t length, std::intptr_t manager);
void BigFileSpriteClose(std::intptr_t stream, std::intptr_t manager);
