// The vineyard servants, the episode's side: a new chore when two servants
// are free for it, the escort flag of the servant who stops the hero in
// front of the vineyard (and takes charge of him outside it), then the
// four routines and the four watches; and the servants' and the vineyard's
// cases of the action command. A servant from state 20 up is busy with the
// hero: no chore starts and no flag changes then.
#include <array>
#include <cstdint>
#include <string>

#include "game/entities/script_positions.h"
#include "game/missions/m4/episode2.h"
#include "game/missions/m4/episode2_functions.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_pickup.h"

namespace m4e2 {

namespace {

constexpr std::int32_t kOccupeDuHeros = 20;
constexpr std::int32_t kPretPourCorvee = 5;
constexpr std::int32_t kEnCorvee = 6;
constexpr std::int32_t kAuTravail = 1;
constexpr std::int32_t kArreteLeHeros = 100;

struct Serviteur {
    const std::string& nom;
    std::int32_t& etat;
    std::string& destination;
    std::uint8_t& raccompagne;
};

std::array<Serviteur, 4> LesServiteurs(CInterfaceMoteur* I)
{
    return {{
        {serviteur1_etang, I->etat_serviteur1_etang, I->destination_serviteur1_etang, I->serviteur1_etang_raccompagne},
        {serviteur2_falaise, I->etat_serviteur2_falaise, I->destination_serviteur2_falaise,
         I->serviteur2_falaise_raccompagne},
        {serviteur3_cedre, I->etat_serviteur3_cedre, I->destination_serviteur3_cedre, I->serviteur3_cedre_raccompagne},
        {serviteur4_elysee, I->etat_serviteur4_elysee, I->destination_serviteur4_elysee,
         I->serviteur4_elysee_raccompagne},
    }};
}

bool TousLibres(const std::array<Serviteur, 4>& serviteurs)
{
    for (const Serviteur& s : serviteurs)
        if (s.etat >= kOccupeDuHeros)
            return false;
    return true;
}

void NouvelleCorvee(CInterfaceMoteur* Interf, std::array<Serviteur, 4>& serviteurs)
{
    if (!Interf->serviteur1_de_corvee.empty() || !Interf->serviteur2_de_corvee.empty())
        return;
    bool attend = false;
    for (const Serviteur& s : serviteurs)
        attend = attend || s.etat == kPretPourCorvee;
    if (!attend)
        return;
    if (TousLibres(serviteurs)) {
        QuelsServiteursPartent(Interf);
        for (Serviteur& s : serviteurs)
            s.etat = kEnCorvee;
    } else {
        for (Serviteur& s : serviteurs)
            if (s.etat == kPretPourCorvee)
                s.etat = kAuTravail;
    }
}

// Where a servant in the vineyard may be heading while it still takes
// charge of the hero: the hero himself, the vineyard's three points and
// the places of the walking soul.
bool DestinationDuHeros(const std::string& destination)
{
    for (const char* lieu : {"p_hex", "t_vigne_ser01", "t_vigne_ser02", "t_vigne_ser03", "t_etang_ame39",
                             "t_falaise_ame39", "t_cedre_ame39", "t_pain_ame39"})
        if (destination == lieu)
            return true;
    return false;
}

void Raccompagnement(std::array<Serviteur, 4>& serviteurs)
{
    if (!TousLibres(serviteurs))
        return;
    for (Serviteur& s : serviteurs) {
        bool unDrapeau = false;
        for (const Serviteur& autre : serviteurs)
            unDrapeau = unDrapeau || autre.raccompagne != 0;
        if (!IsModeSujetOrDialogue() && !DansTrigger("t_vigne", razadori) && DansTrigger("t_devant_vigne", s.nom) &&
            !unDrapeau && Distance(s.nom, razadori) < 400.0f && IsVisible(s.nom, razadori)) {
            s.raccompagne = true;
            RunIa(razadori);
            StopPerso(s.nom);
            s.etat = kArreteLeHeros;
            continue;
        }
        if (s.raccompagne == 0)
            continue;
        const bool dansLaVigne = DansTrigger("t_vigne", s.nom);
        if (!DansTrigger("t_devant_vigne", s.nom) && !dansLaVigne)
            s.raccompagne = false;
        if (s.etat < kOccupeDuHeros && dansLaVigne && !DestinationDuHeros(s.destination))
            s.raccompagne = false;
    }
}

} // namespace

void Serviteurs(CInterfaceMoteur* Interf)
{
    std::array<Serviteur, 4> serviteurs = LesServiteurs(Interf);
    NouvelleCorvee(Interf, serviteurs);
    Raccompagnement(serviteurs);
    for (const Serviteur& s : serviteurs)
        Ia_Serviteurs(Interf, s.nom);
    for (const Serviteur& s : serviteurs)
        QuiVoitQui(Interf, s.nom);
}

bool ActionServiteurs(CInterfaceMoteur* Interf)
{
    for (const Serviteur& s : LesServiteurs(Interf)) {
        if (Distance(s.nom, razadori) < 300.0f && IsVisible(razadori, s.nom)) {
            ServiteurParleHorsVigne(Interf, s.nom);
            if (PorteUnPain())
                CoursePerdue(Interf);
            return true;
        }
    }
    return false;
}

void ActionDansLaVigne(CInterfaceMoteur* Interf)
{
    if (TousLibres(LesServiteurs(Interf)) && GetPersoAnim(razadori) == "pause")
        PriseObjetSol(razadori, "x_outvin", "");
}

} // namespace m4e2
