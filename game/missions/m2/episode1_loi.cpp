// Sequence 2 of episode 1: the village in its other state, decor "LOI".
// Every pass keeps the hero's own state first (music, a pending pick-up,
// the fall from the cliff, the flashes of the ordinary village after his
// arrival, his stance after a landing, his footsteps, a recipient laid
// down), then runs the sub-step of `evenement`: the free play (0, 4, 100,
// 101) with the return to "LOR" once his tries are spent, or the chase
// after Krisis (11, 1 to 8).
#include "game/entities/script_positions.h"
#include "game/missions/m2/episode1.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_pickup.h"

namespace mission2 {

namespace {

bool Chute(CInterfaceMoteur* Interf)
{
    if (!DansTrigger("t_chute", razadori) || DansTrigger("t_pas_chute", razadori))
        return false;
    Fixe();
    RunIa(razadori);
    // While the ordinary village shows (an odd counter) the death comes at
    // once; otherwise after a white fade, unless a flash's fade runs.
    if (Interf->compteur_flash % 2 == 0) {
        Interf->sequence = 11;
        if (!Interf->fade_or_not)
            FadeIn(0);
    } else {
        Interf->sequence = 10;
    }
    return true;
}

// A white fade-in, and at its end the view of "LOR" from the same camera,
// held there.
void VueDeLOR(CInterfaceMoteur* Interf, int32_t suivant)
{
    if (!Interf->fade_or_not) {
        Interf->cam_courante = GetNumCamera();
        Interf->fade_or_not = true;
        FadeIn(0);
    } else if (FinFonduEntree()) {
        Interf->compteur_flash = suivant;
        Interf->fade_or_not = false;
        LoadWarpNumero("wlor", CameraDeVue(Interf->cam_courante));
        Lock();
    }
}

void VueDeLOI(CInterfaceMoteur* Interf)
{
    Interf->cam_courante = GetNumCamera();
    UnLock();
    RefreshCamera();
    LoadWarpNumero("wloi", CameraDeVue(Interf->cam_courante));
    FadeOut(0);
}

void FlashsDeLOR(CInterfaceMoteur* Interf)
{
    if (!Interf->viens_de_LOR)
        return;
    if (Interf->time_flash == 0.0f)
        Interf->time_flash = Maintenant(Interf);
    const float t = Maintenant(Interf) - Interf->time_flash;
    switch (Interf->compteur_flash) {
    case 0:
        if (t > 3.0f)
            VueDeLOR(Interf, 1);
        break;
    case 1:
        if (t > 5.0f) {
            Interf->compteur_flash = 2;
            VueDeLOI(Interf);
        }
        break;
    case 2:
        if (t > 10.0f)
            VueDeLOR(Interf, 3);
        break;
    case 3:
        if (t > 13.0f) {
            Interf->compteur_flash = 0;
            Interf->viens_de_LOR = false;
            Interf->time_flash = 0.0f;
            VueDeLOI(Interf);
            Interf->cam_courante = 0;
        }
        break;
    default:
        break;
    }
}

} // namespace

} // namespace mission2

void EntryMission2Episode1S2(CInterfaceMoteur* Interf)
{
    using namespace mission2;
    EntretientMusique(Interf, 48);
    // Unlike the village's, this pick-up writes no console line.
    if (Interf->type_tissus != 0 && AnimHeros() == "pause") {
        if (const char* objet = ObjetDuCode(Interf->type_tissus)) {
            const int32_t code = Interf->type_tissus;
            Interf->type_tissus = 0;
            Interf->SetCommandeInventaireValide(false);
            if (code <= 4) {
                PrendreSol(razadori, objet, "affiche");
            } else {
                PrendrePotSol(razadori, objet);
                StopCollision(objet);
            }
            StopIa(razadori);
        }
    }
    if (Chute(Interf))
        return;
    if (!DansTrigger("t_chute", razadori))
        FlashsDeLOR(Interf);
    PoseApresReception(Interf);
    BruitsDePas(Interf);
    PosePotParterre(Interf);
    switch (Interf->evenement) {
    case 0:
        if (!RetourVersLOR(Interf))
            JeuLibre(Interf);
        break;
    case 4:
        ParanoiaqueRentre(Interf);
        break;
    case 100:
        BoitAuPot(Interf);
        break;
    case 101:
        ApresAvoirBu(Interf);
        break;
    case 11:
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
    case 8:
        Poursuite(Interf);
        break;
    default:
        break;
    }
}
