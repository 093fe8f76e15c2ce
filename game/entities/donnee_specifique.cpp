/*
 * Stores and restores the same six fields through the record helpers; the record carries no field
 * names, so the reading order must match the writing order exactly.
 */
#include "game/entities/donnee_specifique.h"

#include "game/entities/record_io.h"

using namespace record;

bool CDonneeSpecifique::save(std::FILE* file) const
{
    return WriteBool(file, bHandicapCorpsSpectral) && WriteBool(file, passageDecor) &&
           WriteI32(file, passagePorte) && WriteString(file, porte1) && WriteString(file, porte2) &&
           WriteString(file, decorArrivee);
}

// The first failed read ends the chain, and the fields after it keep their values.
bool CDonneeSpecifique::load(std::FILE* file)
{
    return ReadBool(file, bHandicapCorpsSpectral) && ReadBool(file, passageDecor) && ReadI32(file, passagePorte) &&
           ReadString(file, porte1) && ReadString(file, porte2) && ReadString(file, decorArrivee);
}
