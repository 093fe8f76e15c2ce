// The episode's script functions: the slaves' walk between their two places
// and the object swaps of the pick-up animations.
#include <ostream>
#include <string>

#include "engine/core/console.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/missions/m3/mission3.h"
#include "game/scenario/callbacks.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"

namespace {

struct Esclave {
    const std::string& nom;
    const char* travail;
    const char* repos;
};

const Esclave kEsclaves[] = {
    {esclave1_port, "t_esc1", "t_esc12"},
    {esclave2_port, "t_esc2", "t_esc22"},
    {esclave3_port, "t_esc3", "t_esc32"},
};

// One slave inside his trigger of that side is enough: the places are the
// only state the walk keeps.
bool UnDans(const char* Esclave::*cote)
{
    for (const Esclave& e : kEsclaves)
        if (DansTrigger(e.*cote, e.nom))
            return true;
    return false;
}

void TousVers(const char* Esclave::*cote)
{
    for (const Esclave& e : kEsclaves)
        VaPretEntite(e.nom, e.*cote, false, "Marcher", 0.0f, -1.0f, "", true, true, false);
}

bool PosePrendre(const char* commande, const std::string& perso, const std::string& obj, const std::string& obj2)
{
    if (obj.empty())
        return SendPersoObjetCommande(perso, commande, 1, false, "MetEnMain", perso, obj2);
    return SendPersoObjetCommande(perso, commande, 1, false, "PoseMetEnMainObjet", perso, obj, obj2, obj2);
}

// No level code queues the swap; the animations' end reaches it by name.
const bool lie = EnregistreCalback("PoseMetEnMainObjet", [](const std::string& p1, const std::string& p2,
                                                            const std::string& p3, const std::string& p4,
                                                            const std::string&) { PoseMetEnMainObjet(p1, p2, p3, p4); });

} // namespace

void DeplacementDesEsclaves()
{
    if (UnDans(&Esclave::repos))
        TousVers(&Esclave::travail);
    else if (UnDans(&Esclave::travail))
        TousVers(&Esclave::repos);
}

bool PoseMetEnMainObjet(const std::string& perso, const std::string& objet1, const std::string& objet2,
                        std::string lieu)
{
    RemoveObjetInventaire(perso, objet1);
    Dettache(objet1);
    if (!lieu.empty()) {
        Place(lieu, objet1);
        Vezaziz::console << "place PoseMetEnMainObjet" << std::endl;
    }
    Active(objet1);
    // The hand is always the hero's: the swap is his gesture.
    MetEnMain(razadori, objet2, "");
    return true;
}

bool PosePrendreSol(const std::string& perso, const std::string& obj, const std::string& obj2)
{
    return PosePrendre("Prendre sol", perso, obj, obj2);
}

bool PosePrendreDebout(const std::string& perso, const std::string& obj, const std::string& obj2)
{
    return PosePrendre("Prendre debout", perso, obj, obj2);
}
