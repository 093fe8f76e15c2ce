// The libation at the offering place "t_offrande_akheron" of "ASP": honey,
// wine, water and flour laid down in that order, each by any pot of its
// substance the hero holds; six lines of incantation; the four souls come
// running and the hero may pour the blood. The state moves on as soon as
// the hero is sent to lay an offering: the incantation waits for his
// queue to empty. The blood and what follows are Tiresias'.
#include <array>
#include <cstdint>
#include <string>

#include "game/entities/script_orientation.h"
#include "game/missions/m4/episode4.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"

namespace m4e4 {

namespace {

struct Offrande {
    std::int32_t etat;
    std::array<const std::string*, 3> objets;
    std::string CInterfaceMoteur::* membre;
    const char* lieu;
    std::int32_t suivant;
};

const std::array<Offrande, 5>& Offrandes()
{
    static const std::array<Offrande, 5> offrandes = {{
        {0, {&pot_miel, &pot_miel43, nullptr}, &CInterfaceMoteur::offrande_miel, "t_offrandemiel", 1},
        {1, {&outre_vin, &pot_vin43, nullptr}, &CInterfaceMoteur::offrande_vin, "t_offrandevin", 2},
        {2, {&eau, &pot_eau431, &pot_eau432}, &CInterfaceMoteur::offrande_eau, "t_offrandeeau", 3},
        {3, {&farine, &pot_farine43, nullptr}, &CInterfaceMoteur::offrande_farine, "t_offrandefarine", 4},
        {21, {&outre_sang, nullptr, nullptr}, &CInterfaceMoteur::offrande_sang, "t_offrandesang", 22},
    }};
    return offrandes;
}

// A line of the incantation, the hero's gesture begun again with it.
void Incantation(std::uint8_t ligne)
{
    AfficheDialogue(4, 4, 1, 2, ligne, true);
    VidePersoObjetCommande(razadori);
    Envoie(razadori, "Incantation", 1, true);
}

// The souls run up to the four places about the offerings, facing the
// hero; the first is the camera's.
void LesAmesAccourent()
{
    RunIa(razadori);
    Track(amemorte40);
    const std::array<std::pair<const std::string*, const char*>, 4> places = {{
        {&amemorte40, "t_ameapproche_01"},
        {&amemorte41, "t_ameapproche_02"},
        {&amemorte42, "t_ameapproche_03"},
        {&amemorte43, "t_ameapproche_04"},
    }};
    for (const auto& [ame, place] : places)
        VaPretEntite(*ame, place, false, "Courir", 10.0f, 10.0f, razadori, true, false, false);
}

} // namespace

void DeposeOffrande(CInterfaceMoteur* I)
{
    if (!I->GetCommandeR(CInterfaceMoteur::utiliser) || !IsDevant(razadori, "t_offrande_akheron", 60.0f, 0.0f, ""))
        return;
    for (const Offrande& o : Offrandes()) {
        if (o.etat != I->etat_libation)
            continue;
        for (const std::string* objet : o.objets)
            if (objet != nullptr && IsObjetMain(razadori, *objet)) {
                I->*o.membre = *objet;
                EnvoieRappel(razadori, "Prendre debout", "PoseObjetLieu", razadori, *objet, o.lieu);
                I->etat_libation = o.suivant;
                return;
            }
        return;
    }
}

void EtatsDeLaLibation(CInterfaceMoteur* I)
{
    std::int32_t& etat = I->etat_libation;
    switch (etat) {
    case 0:
    case 1:
    case 2:
    case 3:
        DeplacementAmesAleatoire();
        break;
    case 4:
        if (!PossedePersoObjetCommande(razadori)) {
            RunIa(razadori);
            Incantation(1);
            etat = 5;
        }
        break;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        if (!IsModeDialogue()) {
            Incantation(static_cast<std::uint8_t>(etat - 3));
            ++etat;
        }
        break;
    case 10:
        if (!IsModeDialogue()) {
            LesAmesAccourent();
            etat = 20;
        }
        break;
    case 20:
        if (!IsEnDeplacement(amemorte40)) {
            StopIa(razadori);
            GoCamera(2);
            UnLock();
            Track(razadori);
            etat = 21;
        }
        break;
    case 21:
        break;
    default:
        EtatsDeTiresias(I);
        break;
    }
}

} // namespace m4e4
