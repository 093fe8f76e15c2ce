// A spell, as guided shots know it: its name and its number. The game
// registers none; the registry is where shots look their spell up.
#pragma once

#include <string>

#include "game/entities/vector_class.h"

class CSort : public CVectorClass<CSort> {
public:
    CSort(std::string nom, int numero) : strNom(std::move(nom)), iNumero(numero) {}

    std::string strNom;
    int iNumero;
};
