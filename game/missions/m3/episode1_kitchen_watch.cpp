// The kitchen's ham and the Lestrygon who watches it. Near its approach he
// comes up to his watch point; a hero who lingers by him there is killed;
// one who steps toward the ham makes him rush at it, and a ham the hero
// has set swinging knocks him out, which opens the way down the waste
// duct. The captives of the gaol may also be told to flee.
#include <array>
#include <ostream>

#include "engine/core/console.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m3/episode1.h"
#include "game/missions/m3/port_shorthands.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"

namespace mission3 {

namespace {

using port::File;

bool Devant(const std::string& ent) { return IsDevant(razadori, ent, 60.0f, 0.0f); }

void CameraSurLeHeros()
{
    Track(razadori);
    StopIa(razadori);
}

// The watch point reached: he stands, and the hero is watched from now.
void AuGuet(CInterfaceMoteur* Interf)
{
    CameraSurLeHeros();
    RunCollision(lestrygon2_geole);
    Interf->time_lestrygon2_geole = port::Temps(Interf);
    Vezaziz::console << Distance(razadori, lestrygon2_geole) << std::endl;
}

void Guet(CInterfaceMoteur* Interf)
{
    int32_t& etat = Interf->etat_lestrygon2_geole;
    if (port::Temps(Interf) - Interf->time_lestrygon2_geole > 5.0f && Distance(razadori, lestrygon2_geole) < 300.0f) {
        StopCollision(lestrygon2_geole);
        VaPretEntite(lestrygon2_geole, razadori, false, "Marcher", 200.0f, 200.0f, "", true, false, false);
        RunIa(razadori);
        etat = 10;
    }
    // A hero at the ham draws him there even when he was about to strike.
    if (Distance(razadori, "pp_31geo") < 300.0f) {
        etat = 3;
        Track(lestrygon2_geole);
        Place("t_les_versjambon", lestrygon2_geole);
        StopCollision(lestrygon2_geole);
        VaPretEntite(lestrygon2_geole, "t_le1agj", false, "Courir", 0.0f, -1.0f, "", true, true, false);
        if (!VaPretEntite(razadori, "pp_31geo", false, "Courir", 10.0f, 10.0f, "t_les_versjambon", true, false, false))
            VaPretEntite(razadori, "pp_31geo", false, "Marcher", 10.0f, 10.0f, "t_les_versjambon", true, false, false);
        RunIa(razadori);
    }
}

void ApresLaRuee(CInterfaceMoteur* Interf)
{
    if (GetPersoAnim(lestrygon2_geole) == "assome stand") {
        RunCollision(lestrygon2_geole);
        CameraSurLeHeros();
        Interf->etat_lestrygon2_geole = 666;
        return;
    }
    VaPretEntite(lestrygon2_geole, "pp_32geo", false, "Marcher", 10.0f, 10.0f, "t_les_versjambon", true, false, false);
    Interf->etat_lestrygon2_geole = 5;
}

} // namespace

void GuetteurDuJambon(CInterfaceMoteur* Interf)
{
    int32_t& etat = Interf->etat_lestrygon2_geole;
    const bool immobile = !IsEnDeplacement(lestrygon2_geole);
    switch (etat) {
    case 0:
        if (Distance(razadori, "t_les_versjambon") < 150.0f) {
            StopCollision(lestrygon2_geole);
            VaPretEntite(lestrygon2_geole, "pp_26geo", false, "Marcher", 10.0f, 10.0f, razadori, true, false, false);
            Track(lestrygon2_geole);
            RunIa(razadori);
            etat = 1;
        }
        break;
    case 1:
        if (immobile) {
            AuGuet(Interf);
            etat = 2;
        }
        break;
    case 2:
        Guet(Interf);
        break;
    case 3:
        if (immobile) {
            if (GetObjetAnim(jambon1) == "pousse") {
                File(lestrygon2_geole, "Assome jambon", true);
                File(jambon1, "Action", true);
            } else {
                SendPersoObjetCommande(lestrygon2_geole, "Marcher", 2, true);
                File(lestrygon2_geole, "Regard droite", true);
                File(lestrygon2_geole, "Regard gauche", true);
            }
            etat = 4;
        }
        break;
    case 4:
        if (!PossedePersoObjetCommande(lestrygon2_geole))
            ApresLaRuee(Interf);
        break;
    case 5:
        if (immobile) {
            RunCollision(lestrygon2_geole);
            CameraSurLeHeros();
            etat = 0;
        }
        break;
    case 10:
        if (immobile) {
            FadeIn(0);
            TirMortel(Interf, lestrygon2_geole);
            etat = 11;
        }
        break;
    case 11:
        // A fade that a saved game did not keep running counts as over. The
        // shot toggles GameOver as it ends: set before a shot that ends after
        // the fade, the game would be won back, its hero lying dead for good.
        if (port::FinFonduEntree() && !PossedePersoObjetCommande(lestrygon2_geole)) {
            Interf->GameOver = 1;
            etat = 12;
        }
        break;
    default:
        break;
    }
}

bool CommenceLaPousseeDuJambon(CInterfaceMoteur* Interf)
{
    if (Distance(razadori, jambon1) >= 400.0f || Interf->jambon_place != 0 || Interf->porte_sac != 0)
        return false;
    VaPretEntite(razadori, "t_heepoj", false, "Marcher", 0.0f, 0.0f, "", true, true, false);
    Interf->jambon_place = 1;
    return true;
}

void PousseeDuJambon(CInterfaceMoteur* Interf)
{
    int32_t& place = Interf->jambon_place;
    if (place == 1 && !IsEnDeplacement(razadori) && !PossedePersoObjetCommande(razadori)) {
        Place("t_heepoj", razadori);
        OrientePersoEntite(razadori, "t_ja1tap", 0, true);
        place = 2;
    } else if (place == 2 && !PossedePersoObjetCommande(razadori)) {
        File(razadori, "Pousse jambon", true);
        File(jambon1, "Action", true);
        StopIa(razadori);
        place = 3;
    }
}

void PrisonniersCaptifs(CInterfaceMoteur* Interf)
{
    if (IsSujetOff(3, 1, 4, 9, 2)) {
        SetSujetOn(3, 1, 4, 9, 2);
        for (const Prisonnier& p : Prisonniers(Interf)) {
            if (!Devant(p.nom))
                continue;
            p.etat = 1;
            RunIa(razadori);
            Track(p.nom);
            File(razadori, "Reculer", true);
            VaPretEntite(p.nom, "pp_10geo", false, "Courir", -1.0f, -1.0f, "", true, false, false);
            break;
        }
    }
    for (const Prisonnier& p : Prisonniers(Interf)) {
        if (p.etat == 1 && Distance(p.nom, "pp_10geo") < 400.0f) {
            Track(razadori);
            StopIa(razadori);
            p.etat = 2;
            Desactive(p.nom);
            break;
        }
    }
    if (Interf->GetCommandeR(CInterfaceMoteur::action) && (Devant(prisonnier1) || Devant(prisonnier2))) {
        ClearSujet();
        SetSujetOn(3, 1, 4, 9, 2);
        SetSujetOn(3, 1, 4, 9, 3);
        AddSujet(3, 1, 4, 9, 2);
        AddSujet(3, 1, 4, 9, 3);
        AfficheDialogueEtListeSujet(3, 1, 4, 9, 1, true, true, true, true);
    }
}

} // namespace mission3
