// The episode's script functions: what the hero can still hand Charon,
// whether the player moves him forwards or backwards (Cerberus watches
// that), and four souls that turn to him as he passes. The running
// switches the episode uses are shared with mission 2
// (game/scenario/shared_episode_functions.h).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/entities/objet.h"
#include "game/entities/script_positions.h"
#include "game/missions/m4/episode1.h"
#include "game/missions/m4/episode1_styx.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"

namespace m4e1 {

namespace {

bool Actif(const CInterfaceMoteur* I, int row) { return I->configKey[row].active != 0; }

// The walking and running transitions: the hero still goes forwards while
// one plays, keys released or not.
const std::array<const char*, 16> kEnAvant = {
    "pause - d\xe9" "but marche pied gauche",
    "marche pied gauche - marche pied droit",
    "marche pied droit - marche pied gauche",
    "marche pied droit - pause",
    "marche pied gauche - pause",
    "pause - d\xe9" "but marche pied droit",
    "marche pied gauche - course pied droit",
    "course pied droit - course pied gauche",
    "course pied gauche - course pied droit",
    "course pied droit - pause",
    "course pied gauche - pause",
    "course pied droit - marche pied gauche",
    "course pied gauche - marche pied droit",
    "marche pied droit - course pied gauche",
    "pause - d\xe9" "but course pied gauche",
    "pause - d\xe9" "but course pied droit",
};

} // namespace

int NombrePossedeObjet(const std::string& perso)
{
    const std::vector<CObjet*>* sac = GetInventairePerso(perso);
    if (sac == nullptr)
        return 0;
    int n = 0;
    for (const CObjet* objet : *sac) {
        const std::string nom = objet->GetName();
        // Charon takes neither the trident nor the recipe.
        if (nom.compare(0, 5, "x_tri") != 0 && nom != "x_recette_libation")
            ++n;
    }
    return n;
}

bool RazadoriAvance(CInterfaceMoteur* Interf)
{
    for (int row : {CInterfaceMoteur::marcher, CInterfaceMoteur::avancer_tourner_gauche,
                    CInterfaceMoteur::avancer_tourner_droite, CInterfaceMoteur::courire,
                    CInterfaceMoteur::courire_tourner_gauche, CInterfaceMoteur::courire_tourner_droite})
        if (Actif(Interf, row))
            return true;
    const std::string anim = GetPersoAnim(razadori);
    for (const char* transition : kEnAvant)
        if (anim == transition)
            return true;
    return false;
}

bool RazadoriRecule(CInterfaceMoteur* Interf)
{
    return Actif(Interf, CInterfaceMoteur::reculer) || GetPersoAnim(razadori) == "pause - recul";
}

void AmesSeRetournent(CInterfaceMoteur* Interf, const std::string& perso)
{
    std::int32_t* etat = perso == amemorte10   ? &Interf->etat_amemorte10
                         : perso == amemorte11 ? &Interf->etat_amemorte11
                         : perso == amemorte12 ? &Interf->etat_amemorte12
                         : perso == amemorte13 ? &Interf->etat_amemorte13
                                               : nullptr;
    if (etat == nullptr)
        return;
    const bool pres = Distance(razadori, perso) < 200.0f;
    switch (*etat) {
    case 0:
        if (pres) {
            styx::Tourne(perso, razadori);
            *etat = 1;
        }
        break;
    case 1:
        if (pres)
            styx::Tourne(perso, razadori);
        else
            *etat = 2;
        break;
    default:
        break;
    }
}

} // namespace m4e1
