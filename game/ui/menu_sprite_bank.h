// The menu's sprite banks ("mouse.spr", "cadre_texte.spr"), read from
// "BankSpr\" of the general archive into a buffer of the file's size.
#pragma once

#include <cstdint>
#include <vector>

using SpriteBank = std::vector<std::uint8_t>;

// Loads "BankSpr\" + name into bank; a bank that is not found is logged
// ("Interface3D_LoadSprBank(%s) : FILE NOT FOUND !") and left as it was;
// one the sprite library refuses is emptied.
// True when the sprite library took the bank.
bool Interface3D_LoadSprBank(const char* name, SpriteBank& bank);
