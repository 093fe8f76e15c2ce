// A saved game's blocks as the file holds them, read without the world:
// where each block lies, what it counts, and the first block that is not
// whole. The loader checks a file so before it tears the world down; the
// save tool describes files with it.
//
// Blocks whose records only their owners can read (the state, sort,
// binding and link records of characters and objects, the effect records)
// are taken to end at their marker; the music block that follows the
// effects tells where theirs is.
#pragma once

#include <cstdint>
#include <vector>

struct SBlocLu {
    int numero = 0;        // 1 to 14, in file order
    const char* nom = "";
    long debut = 0;        // offset of the block's first byte
    long fin = 0;          // offset after its marker
    long elements = -1;    // triggers, objects, characters, cameras, effects or musics playing; -1 for none
};

inline constexpr float kVersionSauvegarde = 0.2f;
inline constexpr int kNombreBlocs = 14;
// The blocks' names, in file order.
extern const char* const kNomsBlocs[kNombreBlocs];

struct SDescriptionSauvegarde {
    bool versionLue = false;
    float version = 0.0f;
    std::vector<SBlocLu> blocs;  // the blocks found whole, in order
    int blocEnErreur = 0;        // 0 when all fourteen are whole, else the first that is not
    long positionErreur = 0;     // where that block starts
    bool BonneVersion() const { return versionLue && version == kVersionSauvegarde; }
    bool Complet() const { return BonneVersion() && blocEnErreur == 0; }
};

// The file's bytes, version first. A file whose version is not the one
// written reads no further.
SDescriptionSauvegarde DecritSauvegarde(const std::vector<char>& octets);
