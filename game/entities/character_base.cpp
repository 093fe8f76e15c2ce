/*
 * Writes and reads back the door passage and the spectral-body flag as one run of six fields with
 * no tags, so save and load must keep the same order.
 */
#include "game/entities/character_base.h"

#include "game/common/saved_game_io.h"

bool CDonneeSpecifique::save(std::FILE* file) const
{
    return SaveBool(bHandicapCorpsSpectral, file) && SaveBool(passageDecor, file) && SaveVar(passagePorte, file) &&
           SaveString(porte1, file) && SaveString(porte2, file) && SaveString(decorArrivee, file);
}

// Stops at the first field that fails, so earlier fields may already be replaced.
bool CDonneeSpecifique::load(std::FILE* file)
{
    return LoadBool(bHandicapCorpsSpectral, file) && LoadBool(passageDecor, file) && LoadVar(passagePorte, file) &&
           LoadStringA(porte1, file) && LoadStringA(porte2, file) && LoadStringA(decorArrivee, file);
}
