// Poseidon's defence: three different weapons out of the first four, one
// an attack position, drawn once a duel. The trident, weapon 5, is never
// among them. How an attack fares against it.
#include <ostream>

#include "engine/core/console.h"
#include "game/missions/m4/episode5.h"
#include "platform/host/random.h"

namespace m4e5 {

namespace {

int TirageDUneArme() { return host::Rand() % 5 + 1; }

} // namespace

void DetermineChoixDefensePoseidon()
{
    CInterfaceMoteur& I = InterfaceMoteur;
    // Each draw is kept before it is tested: a refused one is written over
    // by the next.
    do
        I.defense1_poseidon = TirageDUneArme();
    while (I.defense1_poseidon == 5);
    do
        I.defense2_poseidon = TirageDUneArme();
    while (I.defense2_poseidon == 5 || I.defense2_poseidon == I.defense1_poseidon);
    do
        I.defense3_poseidon = TirageDUneArme();
    while (I.defense3_poseidon == 5 || I.defense3_poseidon == I.defense1_poseidon ||
           I.defense3_poseidon == I.defense2_poseidon);
    Vezaziz::console << "code defense: " << I.defense1_poseidon << ";" << I.defense2_poseidon << ";"
                     << I.defense3_poseidon << std::endl;
}

int AttaqueChoisie(const CInterfaceMoteur& I, int no_attaque_courante)
{
    switch (no_attaque_courante) {
    case 1:
        return I.attaque1_razadori;
    case 2:
        return I.attaque2_razadori;
    case 3:
        return I.attaque3_razadori;
    default:
        return 0;
    }
}

int TypeAttaquePoseidon(const CInterfaceMoteur& I, int no_attaque_courante)
{
    const int defenses[] = {I.defense1_poseidon, I.defense2_poseidon, I.defense3_poseidon};
    const int arme = AttaqueChoisie(I, no_attaque_courante);
    for (int n = 1; n <= 3; ++n)
        if (n == no_attaque_courante && arme == defenses[n - 1])
            return 0;
    for (int n = 1; n <= 3; ++n)
        if (n != no_attaque_courante && arme == defenses[n - 1])
            return arme;
    return 5;
}

} // namespace m4e5
