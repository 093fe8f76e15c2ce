// Reading the fields of an effect definition: names without regard to
// case, numbers from a field's list, and the number written after a field
// name's keyword ("Degree10", "SequenceBegin2").
#pragma once

#include <climits>
#include <string>
#include <string_view>

#include "game/entities/effects_script.h"
#include "platform/host/data_path.h"

inline bool NomChampEst(const Champ& champ, std::string_view nom) { return host::EqualsNoCase(champ.Nom_Champ, nom); }

// The field's name begins with the keyword; numero takes the decimal
// number after it (0 when there is none).
inline bool NomChampCommence(const Champ& champ, std::string_view debut, int& numero)
{
    if (champ.Nom_Champ.size() < debut.size() ||
        !host::EqualsNoCase(std::string_view(champ.Nom_Champ).substr(0, debut.size()), debut))
        return false;
    long long n = 0;
    for (std::size_t i = debut.size(); i < champ.Nom_Champ.size(); ++i) {
        const char c = champ.Nom_Champ[i];
        if (c < '0' || c > '9')
            break;
        n = n * 10 + (c - '0');
        if (n > INT_MAX)
            n = INT_MAX;
    }
    numero = static_cast<int>(n);
    return true;
}

// The i-th number of the field; false when the field has no such number.
inline bool NombreChamp(const Champ& champ, std::size_t i, int& valeur)
{
    if (champ.texte || i >= champ.valeur_champ.size())
        return false;
    valeur = champ.valeur_champ[i];
    return true;
}

// A colour written as three numbers 0..255, as fractions.
inline bool CouleurChamp(const Champ& champ, float couleur[3])
{
    for (std::size_t c = 0; c < 3; ++c) {
        int v = 0;
        if (!NombreChamp(champ, c, v))
            return false;
        couleur[c] = static_cast<float>(v) * 0.003921569f;
    }
    return true;
}
