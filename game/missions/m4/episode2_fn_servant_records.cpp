// The four vineyard servants, their home places and their records.
#include <array>
#include <string>

#include "game/missions/m4/episode2_fn_servants.h"
#include "game/scenario/entity_names.h"
#include "game/state/interface_moteur.h"

namespace m4e2::servants {

namespace {

// Indexed by servant number, so the order must match Numero, Nom and FicheDe.
const std::array<std::string, 4> kMaisons = {"t_etang_ame39", "t_falaise_ame39", "t_cedre_ame39", "t_pain_ame39"};

} // namespace

// Callers use the result as an index or a record number, so -1 has to be tested first: Nom and
// Maison would still return a servant's entry for it, and FicheDe would return null pointers.
int Numero(const std::string& perso)
{
    if (perso == serviteur1_etang)
        return 0;
    if (perso == serviteur2_falaise)
        return 1;
    if (perso == serviteur3_cedre)
        return 2;
    if (perso == serviteur4_elysee)
        return 3;
    return -1;
}

// Any number outside 0 to 2 gives the fourth servant, -1 included.
const std::string& Nom(int numero)
{
    switch (numero) {
    case 0:
        return serviteur1_etang;
    case 1:
        return serviteur2_falaise;
    case 2:
        return serviteur3_cedre;
    default:
        return serviteur4_elysee;
    }
}

// The mask keeps the index within the table: 4 gives entry 0 and -1 gives entry 3.
const std::string& Maison(int numero) { return kMaisons[static_cast<std::size_t>(numero & 3)]; }

// Used on a destination, this tells a servant walking home for its chore from one walking among
// the vines.
bool EstUneMaison(const std::string& lieu)
{
    for (const std::string& maison : kMaisons)
        if (lieu == maison)
            return true;
    return false;
}

// The pointers lead straight into the game state, so a write through them takes effect at once,
// unlike a change to a Copie, which waits for the end of the routine.
Fiche FicheDe(CInterfaceMoteur* I, int numero)
{
    switch (numero) {
    case 0:
        return {&I->etat_serviteur1_etang, &I->destination_serviteur1_etang, &I->serviteur1_etang_raccompagne,
                &I->anti_psychotage_serviteur1_etang};
    case 1:
        return {&I->etat_serviteur2_falaise, &I->destination_serviteur2_falaise, &I->serviteur2_falaise_raccompagne,
                &I->anti_psychotage_serviteur2_falaise};
    case 2:
        return {&I->etat_serviteur3_cedre, &I->destination_serviteur3_cedre, &I->serviteur3_cedre_raccompagne,
                &I->anti_psychotage_serviteur3_cedre};
    case 3:
        return {&I->etat_serviteur4_elysee, &I->destination_serviteur4_elysee, &I->serviteur4_elysee_raccompagne,
                &I->anti_psychotage_serviteur4_elysee};
    default:
        return {};
    }
}

// For 2 the result is 0, 1, 3. The bound on k matters for a number outside 0 to 3, where four
// candidates would otherwise be written into three places.
std::array<int, 3> Autres(int numero)
{
    std::array<int, 3> autres{};
    std::size_t k = 0;
    for (int n = 0; n < 4; ++n)
        if (n != numero && k < autres.size())
            autres[k++] = n;
    return autres;
}

} // namespace m4e2::servants
