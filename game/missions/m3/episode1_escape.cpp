// The two ways out of the Lestrygons' palace, both down to their port and
// on to sequence 5: the grapnel thrown from the town's balcony, a run to
// the cliff and a dive; or, once the ham's watcher is knocked out, the
// basket laid in the waste duct and the slide down it. The duct's mouth
// itself is a fall to the hero's death. A basket carried elsewhere is
// taken to the nearer of the two drop places of the room.
#include <array>

#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m3/episode1.h"
#include "game/missions/m3/port_shorthands.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"

namespace mission3 {

namespace {

// The two drop places each room's camera offers for the basket.
struct DeuxPlaces {
    int camera;
    const char* premiere;
    const char* seconde;
};

constexpr std::array<DeuxPlaces, 3> kPlacesDuPanier = {{
    {9, "t_pose_pab04", "t_pose_pab03"},
    {10, "t_pose_pab01", "t_pose_pab02"},
    {11, "t_pose_pab05", "t_pose_pab06"},
}};

constexpr std::array<const char*, 6> kPosesDuPanier = {"t_pose_pab01", "t_pose_pab02", "t_pose_pab03",
                                                        "t_pose_pab04", "t_pose_pab05", "t_pose_pab06"};

void VersLaPlaceDuPanier()
{
    for (const DeuxPlaces& p : kPlacesDuPanier) {
        if (!DansCamera(p.camera))
            continue;
        const char* lieu = Distance(razadori, p.premiere) < Distance(razadori, p.seconde) ? p.premiere : p.seconde;
        VaPretEntite(razadori, lieu, false, "Marcher", 1.0f, 1.0f, lieu, true, false, false);
        return;
    }
}

void AuPort(CInterfaceMoteur* Interf)
{
    FadeOut(1);
    VideInventaire(razadori);
    StopCollision(razadori);
    GoPersoObjetEtat(razadori, "pause", true);
    SendPersoObjetCommande(razadori, "Grimpe", 1, false, "RunCollision", razadori);
    Place("t_retour_vide_ordure", razadori);
    RunCollision(razadori);
    StopIa(razadori);
    Interf->sequence = 5;
    Interf->evenement = 0;
    // The departure reads etat_hero as its own from 0, but the town's
    // palisade leaves it at 2 when the hero went on before the second bridge
    // guard turned back; the roof guard would then blow the horn before
    // the hero ever boarded.
    Interf->etat_hero = 0;
    Interf->panier_place = 20;
    Active(corne);
    Active(habits_razadori);
}

} // namespace

void EvasionAuGrappin(CInterfaceMoteur* Interf)
{
    RunIa(razadori);
    Interf->panier_place = 5;
    LoadDecor("LES", Interf);
    EnleveEnMain(razadori);
    Place("t_arrive_grapin", razadori);
    PlayCinematique("echappe_grapin_0");
}

void UtiliserLePanier(CInterfaceMoteur* Interf)
{
    if (DansCamera(12) && Interf->etat_lestrygon2_geole == 666) {
        Interf->panier_place = 1;
        OrientePersoEntite(razadori, "t_tombe_conduit", 1, false);
        SendPersoObjetCommande(razadori, "Poser", 1, false, "PoseObjetLieu", razadori, panier, "t_conduit_dechet");
        Interf->SetCommandeInventaireValide(true);
    } else {
        Interf->panier_place = 50;
        VersLaPlaceDuPanier();
    }
    Interf->porte_sac = 0;
}

void Evasions(CInterfaceMoteur* Interf)
{
    int32_t& etat = Interf->panier_place;
    switch (etat) {
    case 5:
        VaPretEntite(razadori, "t_saute_falaise", false, "Courir", 1.0f, 1.0f, "", true, true, false);
        etat = 6;
        break;
    case 6:
        if (!IsEnDeplacement(razadori)) {
            StopCollision(razadori);
            port::File(razadori, "Defaut", true);
            port::File(razadori, "Plonge");
            etat = 7;
        }
        break;
    case 7:
        if (Distance(razadori, "t_saute_falaise") > 700.0f) {
            FadeIn(1);
            etat = 8;
        }
        break;
    case 8:
        // A fade that a saved game did not keep running counts as over.
        if (port::FinFonduEntree()) {
            LoadDecor("POR", Interf);
            etat = 10;
        }
        break;
    default:
        break;
    }

    if (DansTrigger("t_tombe_conduit", razadori)) {
        PlayCinematique("mort_trou_dechet_0");
        EndOfPartie(-1.0f);
    }
    if (etat == 1 && GetPersoAnim(razadori) == "pause") {
        etat = 2;
        LoadDecor("POR", Interf);
        PlayCinematique("luge_trou_dechet_0");
    }
    if (etat == 2 || etat == 10)
        AuPort(Interf);
}

void PoseDuPanier(CInterfaceMoteur* Interf)
{
    if (Interf->panier_place != 50)
        return;
    for (const char* lieu : kPosesDuPanier) {
        if (Distance(razadori, lieu) >= 200.0f)
            continue;
        Interf->panier_place = 0;
        StopPerso(razadori);
        StopIa(razadori);
        OrientePersoEntite(razadori, lieu, 1, false);
        SendPersoObjetCommande(razadori, "Poser", 1, false, "PoseObjetLieu", razadori, panier, "");
        Interf->SetCommandeInventaireValide(true);
        return;
    }
}

} // namespace mission3
