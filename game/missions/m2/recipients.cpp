// The recipients between the ground, the machine's holder and the hero's
// hand. Unlike the library's pick-ups these do not wait for the character
// to be idle, and the recipient ends linked to the hand and shown there.
#include <string>

#include "game/missions/m2/episode1.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/shared_episode_functions.h"
#include "game/entities/script_existence.h"

namespace {

bool Prend(const std::string& perso, const std::string& obj, const char* commande)
{
    if (PossedeObjet(perso, obj))
        return false;
    const std::string tenu = AObjetMain(perso);
    if (!tenu.empty())
        SendPersoObjetCommande(perso, tenu == epee ? "Rentrer epee" : "Ranger trousse", 1, false, "EnleveEnMain", perso);
    return SendPersoObjetCommande(perso, commande, 1, false, "MetEnMain", perso, obj, "", "", "", nullptr, obj);
}

} // namespace

bool PrendrePotSol(const std::string& perso, const std::string& obj) { return Prend(perso, obj, "Prendre pot sol"); }

bool PrendrePotMachine(const std::string& perso, const std::string& obj) { return Prend(perso, obj, "Prendre pot mtl"); }

void PosePotParterre(CInterfaceMoteur*)
{
    if (GetPersoAnim(razadori) != "pose pot - pause")
        return;
    const std::string obj = AObjetMain(razadori);
    if (obj.empty())
        return;
    RemoveObjetInventaire(razadori, obj);
    Active(obj);
    RunCollision(obj);
    PoseAuSolPJ(obj);
}
