// The end of each frame of the gaol: the two prisoners in their cells,
// whom the hero talks to and sets free (which wakes their guard), and the
// plank he pulls out (its first pull wakes the sleeper by the drop),
// carries and lays across the drain or puts down. Once it is down his
// hands are free again, as with the port's sack: he may draw his sword
// and take the plank up anew.
//
// The action command is read once a frame: the talk and the plank answer
// the same press.
#include <array>
#include <cstdint>
#include <string>

#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m3/episode1.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/shared_episode_functions.h"

namespace mission3 {

namespace {

bool Devant(const std::string& ent) { return IsDevant(razadori, ent, 60.0f, 0.0f); }

// The prisoners' talk from its start: the greeting, then the two
// subjects of setting them free and of the gaol.
void ReprendLaParole()
{
    StopAffichageDialogue();
    QuitModeSujet();
    ClearSujet();
    ResetRepliquePlay(3, 1, 3, 1, 3, 2);
    SetSujetOn(3, 1, 3, 2, 2);
    SetSujetOn(3, 1, 3, 2, 3);
    AddSujet(3, 1, 3, 2, 2);
    AddSujet(3, 1, 3, 2, 3);
    AfficheDialogueEtListeSujet(3, 1, 3, 2, 1, true, true, true, true);
    OrientePersoEntite(razadori, Distance(razadori, prisonnier1) < 300.0f ? prisonnier1 : prisonnier2, 20, false);
}

void Liberation(CInterfaceMoteur* Interf)
{
    if (!IsSujetOff(3, 1, 3, 2, 2))
        return;
    QuitModeSujet();
    SetSujetOn(3, 1, 3, 2, 2);
    for (const Prisonnier& p : Prisonniers(Interf)) {
        if (!Devant(p.nom))
            continue;
        p.etat = 1;
        RunIa(razadori);
        Track(p.nom);
        SendPersoObjetCommande(p.nom, "Se leve", 1, true);
        SendPersoObjetCommande(razadori, "Prendre sol", 1, true);
        SendPersoObjetCommande(razadori, "Reculer", 1, true);
        VaPretEntite(p.nom, "pp_10geo", false, "Courir", -1.0f, -1.0f, "", true, false, false);
        break;
    }
}

void Evasion(CInterfaceMoteur* Interf)
{
    for (const Prisonnier& p : Prisonniers(Interf)) {
        if (p.etat == 1 && Distance(p.nom, "pp_10geo") < 400.0f) {
            Track(razadori);
            StopIa(razadori);
            p.etat = 2;
            Desactive(p.nom);
            Interf->etat_lestrygon4_geole = 1;
            return;
        }
    }
}

void Paroles(CInterfaceMoteur* Interf, bool action)
{
    if (Devant(prisonnier1) && GetNumNextDialogue(3, 1, 3, 2) == 1)
        ReprendLaParole();
    if (!action || Interf->etat_prisonnier1 != 0 || Interf->etat_prisonnier2 != 0)
        return;
    if (Devant(prisonnier2) && IsSujetOff(3, 1, 3, 2, 4) && IsSujetOff(3, 1, 3, 1, 3)) {
        ReprendLaParole();
    } else if (Devant(prisonnier2)) {
        ClearSujet();
        SetSujetOn(3, 1, 3, 2, 4);
        AddSujet(3, 1, 3, 2, 4);
        AfficheListeSujet(true, false, false, true);
        SetSujetOff(3, 1, 3, 1, 3);
        SetSujetOff(3, 1, 3, 2, 4);
    }
    if (Devant(prisonnier1)) {
        ClearSujet();
        SetSujetOn(3, 1, 3, 1, 3);
        SetSujetOn(3, 1, 3, 2, 4);
        AddSujet(3, 1, 3, 2, 4);
        AddSujet(3, 1, 3, 1, 3);
        AfficheListeSujet(true, false, false, true);
    }
}

void TirerLaPlanche(CInterfaceMoteur* Interf, bool action)
{
    if (!action || !Devant(planche) || Interf->porte_sac != 0)
        return;
    const std::string tenu = AObjetMain(razadori);
    if (!tenu.empty())
        SendPersoObjetCommande(razadori, tenu == epee ? "Rentrer epee" : "Ranger trousse", 1, false, "EnleveEnMain",
                               razadori);
    Interf->SetCommandeInventaireValide(false);
    Interf->porte_sac = 1;
    SendPersoObjetCommande(razadori, "Prendre pot sol", 1, false, "MetEnMain", razadori, planche);
    if (Interf->planche_place == 0) {
        Interf->planche_place = 1;
        JouerBruitage("tireplanche", planche, 100, 300.0f, 4000.0f, false);
        Interf->etat_lestrygon1_geole = 20;
    }
}

// A fall with the plank ends in the carrying pose once he stands again;
// true when that took the frame.
bool ReceptionAvecLaPlanche(CInterfaceMoteur* Interf)
{
    if (Interf->porte_sac != 0 && Interf->chute_objet == 0 && GetPersoAnim(razadori) == "reception")
        Interf->chute_objet = 1;
    if (Interf->chute_objet == 1 && GetPersoAnim(razadori) == "pause") {
        GoPersoObjetEtat(razadori, "pause pot", true);
        Interf->chute_objet = 0;
        return true;
    }
    return false;
}

void Utiliser(CInterfaceMoteur* Interf)
{
    if (!Interf->GetCommandeR(CInterfaceMoteur::utiliser) || PossedePersoObjetCommande(razadori))
        return;
    if (IsObjetMain(razadori, epee)) {
        Interf->bool_hero_tape = 0;
        SendPersoObjetCommande(razadori, "Combattre", 1, false, "", "", "", "", "", "", Bascule(Interf->bool_hero_tape));
        return;
    }
    if (Interf->porte_sac == 0)
        return;
    if (DansTrigger("t_pose_planche", razadori) && ISOriente2D(razadori, "pp_08geo", 60.0f)) {
        OrientePersoEntite(razadori, "pp_08geo", 20, false);
        Interf->SetCommandeInventaireValide(true);
        Interf->porte_sac = 0;
        SendPersoObjetCommande(razadori, "Pose pot", 1, false, "PoseObjetLieu", razadori, planche, "t_planche");
        RunCollision(planche);
        Interf->planche_place = 2;
    } else if (Devant("t_pose_pgl")) {
        OrientePersoEntite(razadori, "t_pose_pgl", 20, false);
        Interf->SetCommandeInventaireValide(true);
        Interf->porte_sac = 0;
        SendPersoObjetCommande(razadori, "Pose pot", 1, false, "PoseObjetLieu", razadori, planche, "t_pose_pgl");
    }
}

} // namespace

std::array<Prisonnier, 2> Prisonniers(CInterfaceMoteur* Interf)
{
    return {{{prisonnier1, Interf->etat_prisonnier1}, {prisonnier2, Interf->etat_prisonnier2}}};
}

void PrisonniersEtPlanche(CInterfaceMoteur* Interf)
{
    Liberation(Interf);
    Evasion(Interf);
    const bool action = Interf->GetCommandeR(CInterfaceMoteur::action);
    Paroles(Interf, action);
    TirerLaPlanche(Interf, action);
    if (ReceptionAvecLaPlanche(Interf))
        return;
    Utiliser(Interf);
}

} // namespace mission3
