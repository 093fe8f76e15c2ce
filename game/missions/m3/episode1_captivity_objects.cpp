// What the captive hero can pick up and use: the log and the ladle, which
// laid on their two levers let him work the kitchen's mechanism; three
// skulls and a rope, the first skull tied to the rope making a grapnel;
// the basket. The action key picks up, the use key lays down or joins;
// the grapnel and the basket are the two ways out (episode1_escape.cpp).
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/missions/m3/episode1.h"
#include "game/missions/m3/port_shorthands.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_pickup.h"
#include "game/scenario/shared_episode_functions.h"

namespace mission3 {

namespace {

bool Devant(const std::string& ent) { return IsDevant(razadori, ent, 60.0f, 0.0f); }

// The hero bends down and the object goes onto its lever.
void PoseSurLeLevier(int32_t& placee, const std::string& objet, const char* levier)
{
    if (placee != 1 || IsEnDeplacement(razadori))
        return;
    SendPersoObjetCommande(razadori, "Prendre sol", 1, false, "PoseObjetLieu", razadori, objet, levier);
    StopIa(razadori);
    placee = 10;
}

// The object in the hand put down at the hero's feet.
void PoseAuxPieds(const std::string& objet)
{
    SendPersoObjetCommande(razadori, "Prendre sol", 1, false, "PoseObjetLieu", razadori, objet, "");
}

// The skull and the rope joined: the end of the bend makes the grapnel.
void Noue(CInterfaceMoteur* Interf)
{
    SendPersoObjetCommande(razadori, "Prendre sol", 1, false, "", "", "", "", "", "", Bascule(Interf->set_grapin));
}

void Action(CInterfaceMoteur* Interf)
{
    if (Interf->buche_placee >= 10 && Interf->louche_placee >= 10) {
        if (Devant("t_buche_levier")) {
            port::File(razadori, "Prendre sol", true);
            port::File("x_poe", "Action", true);
            port::File(louche, "Action", true);
            Interf->buche_placee = 11;
            Interf->louche_placee = 11;
        }
    } else if (Devant(buche)) {
        PrendreSol(razadori, buche, "affiche");
    } else if (Devant(louche)) {
        PrendreSol(razadori, louche, "affiche");
    }

    for (const std::string* objet : {&crane1, &crane2, &crane3, &corde}) {
        if (Devant(*objet)) {
            PrendreSol(razadori, *objet, "affiche");
            return;
        }
    }
    if (Devant(panier)) {
        if (Interf->porte_sac == 0) {
            Interf->porte_sac = 1;
            SendPersoObjetCommande(razadori, "Prendre panier", 1, false, "MetEnMain", razadori, panier, "");
            Interf->SetCommandeInventaireValide(false);
        }
        return;
    }
    if (Devant(grapin)) {
        PrendreSol(razadori, grapin, "affiche");
        return;
    }
    CommenceLaPousseeDuJambon(Interf);
}

void Utiliser(CInterfaceMoteur* Interf)
{
    const std::string tenu = AObjetMain(razadori);
    if (tenu == buche) {
        if (Distance(razadori, "t_buche_levier") < 250.0f) {
            Interf->buche_placee = 1;
            port::Marche(razadori, "t_buche_levier", true);
        }
    } else if (tenu == louche) {
        if (Distance(razadori, "t_louche_levier") < 250.0f) {
            port::Marche(razadori, "t_louche_levier", true);
            Interf->louche_placee = 1;
        }
    } else if (tenu == crane1 || tenu == corde) {
        if (Devant(tenu == crane1 ? corde : crane1))
            Noue(Interf);
        else
            PoseAuxPieds(tenu);
    } else if (tenu == grapin) {
        if (Interf->Decors() == "LES" && DansTrigger("t_balcon", razadori) && ISOriente2D(razadori, "t_balcon", 60.0f))
            EvasionAuGrappin(Interf);
        else
            PoseAuxPieds(grapin);
    } else if (Interf->porte_sac != 0) {
        UtiliserLePanier(Interf);
    }
}

} // namespace

void ObjetsDesLeviers(CInterfaceMoteur* Interf)
{
    if (Interf->set_grapin != 0) {
        Interf->set_grapin = 0;
        MetEnMain(razadori, grapin, "");
        RemoveObjetInventaire(razadori, crane1);
        RemoveObjetInventaire(razadori, corde);
        Desactive(crane1);
        Desactive(corde);
    }
    PoseSurLeLevier(Interf->buche_placee, buche, "t_buche_levier");
    PoseSurLeLevier(Interf->louche_placee, louche, "t_louche_levier");
}

void CommandesDeCaptivite(CInterfaceMoteur* Interf)
{
    if (Interf->GetCommandeR(CInterfaceMoteur::action))
        Action(Interf);
    else if (Interf->GetCommandeR(CInterfaceMoteur::utiliser))
        Utiliser(Interf);
}

} // namespace mission3
