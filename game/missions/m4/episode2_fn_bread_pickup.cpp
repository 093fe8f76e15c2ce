// The hero crouches to pick a flat bread up from the ground: he puts away
// what he holds, hands back the bread he already carries (it goes back to
// its place) and takes the new one into his hand.
#include <string>

#include "game/entities/script_actions.h"
#include "game/missions/m4/episode2_functions.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_pickup.h"

namespace m4e2 {

namespace {

bool Commande(const std::string& perso, const std::string& commande, const std::string& calback = "",
              const std::string& p1 = "", const std::string& p2 = "", const std::string& p3 = "")
{
    return SendPersoObjetCommande(perso, commande, 1, false, calback, p1, p2, p3);
}

void SeBaisseEtRend(const std::string& perso, const std::string& pain)
{
    Commande(perso, "Se baisser");
    Commande(perso, "Donner", "ReplaceOrigine", pain);
}

} // namespace

bool PrendrePainAccroupi(const std::string& perso, const std::string& obj, const std::string& affiche)
{
    if (GetPersoAnim(perso) != "pause" || PossedeObjet(perso, obj))
        return false;
    const std::string tenu = AObjetMain(perso);
    if (!tenu.empty()) {
        if (tenu.compare(0, 5, "x_pai") == 0) {
            if (PossedeObjet(perso, "x_pai2"))
                SeBaisseEtRend(perso, "x_pai2");
            else if (PossedeObjet(perso, "x_pai"))
                SeBaisseEtRend(perso, "x_pai");
        } else {
            Commande(perso, "Ranger trousse", "EnleveEnMain", perso);
            Commande(perso, "Se baisser");
        }
    } else if (PossedeObjet(perso, "x_pai2")) {
        PrendreObjetInventaire(razadori, "x_pai2");
        SeBaisseEtRend(perso, "x_pai2");
    } else if (PossedeObjet(perso, "x_pai")) {
        PrendreObjetInventaire(razadori, "x_pai");
        SeBaisseEtRend(perso, "x_pai");
    } else {
        Commande(perso, "Se baisser");
    }
    return Commande(perso, "Donner", "MetEnMain", perso, obj, affiche);
}

} // namespace m4e2
