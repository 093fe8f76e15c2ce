// The gorgon's choice of attack, the palace waypoint nearest the hero and
// her stroll to a column drawn at random.
//
// The stroll's draw comes from the game's one generator, seeded at
// start-up, as the village's walks do: reseeding it by the calendar second
// would make the game's other draws repeat within that second.
#include <cfloat>
#include <cstdio>

#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_movement.h"
#include "game/state/interface_moteur.h"
#include "platform/host/random.h"

namespace {

void Attaque(const char* commande)
{
    SendPersoObjetCommande(gorgone, commande, 1, false, "", "", "", "", "", "", nullptr, razadori);
}

} // namespace

void Choisi_Tactique(CInterfaceMoteur* Interf)
{
    const float d = Distance(gorgone, razadori);
    if (!IsActive(Interf->nom_fleche)) {
        if (d > 600.0f || !ISOriente2D(razadori, gorgone, 45.0f, "")) {
            if (Interf->evite_psycho_gor == 0 || Interf->evite_psycho_gor == 1)
                Interf->evite_psycho_gor = 2;
            Attaque("Tire");
            return;
        }
        Attaque("Petrifier");
        return;
    }
    if (Interf->fleche_vol && !(d > 600.0f))
        Attaque("Petrifier");
}

void PlusProchePoint(CInterfaceMoteur* Interf)
{
    std::string proche;
    float plusProche = FLT_MAX;
    for (int n = 1; n <= 76; ++n) {
        if (n == 8)
            continue;
        char nom[32];
        std::snprintf(nom, sizeof nom, "pp_%02dpag", n);
        const float d = Existe(nom) ? Distance(razadori, nom) : FLT_MAX;
        if (proche.empty() || d < plusProche) {
            proche = nom;
            plusProche = d;
        }
    }
    Interf->pp_pag = proche;
}

std::string ColonneDuTirage(int tirage)
{
    char nom[32];
    std::snprintf(nom, sizeof nom, "t_colonne%02d", tirage % 22 + 1);
    return nom;
}

void SePrommeneDansSonPalais()
{
    const std::string colonne = ColonneDuTirage(host::Rand());
    VaPretEntite(gorgone, colonne, false, "Marcher", 200.0f, 200.0f, colonne, false, false, false);
}
