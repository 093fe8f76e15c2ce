// The pot "x_epo", the sack "x_sac" and the pot covered with the sack
// "x_epo2" in "MAK": the hero takes them up and sets them down, covers the
// pot, and puts the lotus seeds into the covered pot (the bait that drugs
// the beach cyclops); eating the seeds himself loses the game. A hero who
// lands from a fall with the beam or a pot takes his carrying stance back.
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/missions/m2/episode2.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_pickup.h"
#include "game/scenario/script_place.h"
#include "game/scenario/shared_episode_functions.h"

namespace mission2 {

namespace {

bool Devant(const char* ent) { return IsDevant(razadori, ent, 60.0f, 0.0f); }

bool UnPotEnMain() { return HerosTient("x_epo") || HerosTient("x_epo2"); }

void PrendPot(CInterfaceMoteur* Interf, const char* pot)
{
    const std::string tenu = AObjetMain(razadori);
    if (!tenu.empty())
        File(razadori, tenu == epee ? "Rentrer epee" : "Ranger trousse", 1, false, "EnleveEnMain", razadori);
    Interf->SetCommandeInventaireValide(false);
    File(razadori, "Prendre pot sol", 1, false, "MetEnMain", razadori, pot);
}

void PosePot(CInterfaceMoteur* Interf, const char* pot)
{
    File(razadori, "Pose pot", 1, false, "RemoveObjetInventaire", razadori, pot, BasculeNeuve(Interf->bool_porteur));
}

} // namespace

void ReceptionAvecObjet(CInterfaceMoteur* Interf)
{
    const bool poutre = Interf->gestion_poutre == kPoutrePortee;
    if ((poutre || UnPotEnMain()) && Interf->chute_objet == 0 && AnimHeros() == "reception")
        Interf->chute_objet = 1;
    if (Interf->chute_objet == 1 && AnimHeros() == "pause") {
        if (poutre)
            GoPersoObjetEtat(razadori, "pause poutre", true);
        else if (UnPotEnMain())
            GoPersoObjetEtat(razadori, "pause pot", true);
        Interf->chute_objet = 0;
    }
}

void GrainesDeLotus(CInterfaceMoteur* Interf)
{
    if (Interf->GetCommandeR(CInterfaceMoteur::utiliser) && HerosTient("x_glt")) {
        ClearSujet();
        for (uint8_t d : {uint8_t{2}, uint8_t{4}}) {
            SetSujetOn(2, 1, 1, 24, d);
            AddSujet(2, 1, 1, 24, d);
        }
        AfficheListeSujet(true, false, true, true);
    }
    if (IsSujetOff(2, 1, 1, 24, 2)) {
        SetSujetOn(2, 1, 1, 24, 2);
        RunIa(razadori);
        File(razadori, "Manger graines", 1, false, "", "", "", BasculeGameOver(Interf));
    } else if (IsSujetOff(2, 1, 1, 24, 4)) {
        SetSujetOn(2, 1, 1, 24, 4);
        if (IsDevant(razadori, "x_epo2", 60.0f, 0.0f)) {
            RemoveObjetInventaire(razadori, "x_glt");
            Active("x_glt");
            // The seeds go to the covered pot's node for them.
            SendPersoObjetCommande(razadori, "Prendre debout", 1, false, "Attache", "x_glt", "x_epo2", "_graines");
            Interf->bool_graines_lotus = 1;
        } else {
            File(razadori, "Lancer");
        }
    }
}

void PotsEtSac(CInterfaceMoteur* Interf)
{
    const bool ouvert = Interf->etat_kopeas >= 41;
    if (ouvert && Interf->GetCommandeR(CInterfaceMoteur::action) && Interf->etat_cyclope < 10) {
        if (Devant("x_sac") && !HerosTient("x_epo"))
            PrendreSol(razadori, "x_sac", "affiche");
        if (Devant("x_epo") && !HerosTient("x_sac") && FileVide(razadori))
            PrendPot(Interf, "x_epo");
        if (Devant("x_epo2") && FileVide(razadori))
            PrendPot(Interf, "x_epo2");
    }
    if (ouvert && Interf->GetCommandeR(CInterfaceMoteur::utiliser)) {
        if (Devant("x_epo") && HerosTient("x_sac"))
            File(razadori, "Prendre debout", 1, false, "", "", "", BasculeNeuve(Interf->bool_pose_sac_mak));
        if (HerosTient("x_epo"))
            PosePot(Interf, "x_epo");
        if (HerosTient("x_epo2"))
            PosePot(Interf, "x_epo2");
    }
    // The ends of the covering and of a set-down, whenever they come.
    if (Interf->bool_pose_sac_mak) {
        RemoveObjetInventaire(razadori, "x_sac");
        Desactive("x_sac");
        Place("x_epo", "x_epo2");
        Desactive("x_epo");
        Active("x_epo2");
        Interf->SetCommandeInventaireValide(true);
        Interf->bool_pose_sac_mak = 0;
    }
    if (Interf->bool_porteur) {
        const char* pose = IsActive("x_sac") || PossedeObjet(razadori, "x_sac") ? "x_epo" : "x_epo2";
        Active(pose);
        PoseAuSolPJ(pose);
        Interf->SetCommandeInventaireValide(true);
        Interf->bool_porteur = 0;
    }
}

} // namespace mission2
