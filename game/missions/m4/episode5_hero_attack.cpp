// Sequence 5: the hero's attack of the current position. He takes the
// weapon chosen for it in hand and strikes; once he has, its light and
// its sound at Poseidon's side; then both have to be done before the
// answer.
#include <ostream>

#include "engine/core/console.h"
#include "game/entities/script_actions.h"
#include "game/missions/m4/episode5.h"
#include "game/missions/m4/episode5_weapons.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_inventory.h"

namespace m4e5 {

bool GereAttaqueRazadori(int no_attaque_courante)
{
    CInterfaceMoteur& I = InterfaceMoteur;
    const int a = AttaqueChoisie(I, no_attaque_courante);
    const Arme* arme = ArmeNumero(a);
    switch (I.etat_hero) {
    case 0:
        if (!HerosAuRepos())
            return true;
        if (arme != nullptr) {
            GoPersoObjetEtat(razadori, arme->etat, true);
            MetEnMain(razadori, arme->objet, "");
            Ordonne(razadori, arme->commande, arme->fois);
        }
        Effet("mao", razadori, "mainD");
        Vezaziz::console << " razadori attaque avec " << a << std::endl;
        I.etat_hero = 1;
        return true;
    case 1:
        if (PossedePersoObjetCommande(razadori))
            return true;
        I.etat_hero = 2;
        if (arme != nullptr) {
            Effet(arme->eclair, "t_attaque_her");
            Bruit(arme->impact);
        }
        return true;
    case 2:
        if (PossedePersoObjetCommande(razadori) || PossedePersoObjetCommande(poseidon))
            return true;
        I.etat_hero = 0;
        return false;
    default:
        return true;
    }
}

void sequence5_CON()
{
    if (!GereAttaqueRazadori(Interf->no_attaque_courante))
        Interf->sequence = 6;
}

} // namespace m4e5
