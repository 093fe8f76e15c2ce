// The wandering lotus-eater's next errand: idle a while and walk to the
// well, gather by the well and walk home, or idle. The walk is the
// callback of the commands, so it starts once they have played.
//
// The number comes from the game's one generator (see town_walk.cpp).
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m2/episode1.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "platform/host/random.h"

namespace {

void PuisVa(const char* commande, int n, const char* lieu)
{
    SendPersoObjetCommande(lotophage_neutre, commande, n, false, "VaPretEntite", "p_ppf", lieu);
}

} // namespace

void PuitMaisonOuCueillette(CInterfaceMoteur*)
{
    const int r = host::Rand() % 100;
    if (r >= 66) {
        mission2::File(lotophage_neutre, "Defaut", 5);
    } else if (r >= 33 && Distance(lotophage_neutre, "t_puit_ppf05") < 200.0f) {
        OrientePersoEntite("p_ppf", "x_lotobj", 20, false);
        PuisVa("Cueillir", 2, "t_maison_ppf05");
    } else {
        PuisVa("Defaut", 5, "t_puit_ppf05");
    }
}
