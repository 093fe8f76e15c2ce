// The chase after Krisis in the other village: he walks off waving his
// arms, the hero follows him through the chase zone into its inner zone,
// where the view flashes to the ordinary village; catching him after a
// flash, the hero collapses and wakes next to him, and the conversation
// follows (sequence 3). Losing him puts him back at his start and counts
// a try.
#include "engine/core/quaternion.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m2/episode1.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_place.h"

namespace mission2 {

namespace {

void KrisisRemisEnPlace(CInterfaceMoteur* Interf)
{
    StopChannelMusique(1);
    Desactive(krisis_propre);
    Place("t_depart_kr1", krisis_propre);
    Interf->evenement = 0;
    ++Interf->nombre_essais;
    JouerMusique(48, 1, 1, 100, false, false);
    Interf->time_musique_game = 0.0f;
}

void Ecroule(CInterfaceMoteur* Interf)
{
    OrientePersoEntite(krisis_propre, razadori, 50, false);
    File(razadori, "Ecroule", 1, true);
    Interf->evenement = 6;
}

void ApresLeFlash(CInterfaceMoteur* Interf)
{
    if (!FinFonduEntree())
        return;
    RefreshCamera();
    LoadWarpNumero("wloi", GetNumCamera());
    Ecroule(Interf);
}

void Course(CInterfaceMoteur* Interf)
{
    if (!DansTrigger("t_zone_course", razadori)) {
        KrisisRemisEnPlace(Interf);
        return;
    }
    const bool auCoeur = DansTrigger("t_zone_course2", razadori);
    if ((DansTrigger("t_kr1_attente", krisis_propre) || DansTrigger("t_kr1_attente2", krisis_propre)) && !auCoeur) {
        KrisisRemisEnPlace(Interf);
        return;
    }
    if (!IsMusiquePlaying(41))
        JouerMusique(41, 5, 1, 100, false, false);
    if (auCoeur) {
        const float t2 = Maintenant(Interf) - Interf->time_flash2;
        if (Distance(razadori, krisis_propre) < 500.0f && !IsEnDeplacement(krisis_propre)) {
            StopPerso(krisis_propre);
            if (Interf->compteur_flash2 == 3 && t2 > 2.0f) {
                RunIa(razadori);
                FadeIn(0);
                Interf->evenement = 5;
                return;
            }
            if (Interf->compteur_flash2 == 5 && t2 > 2.0f) {
                RunIa(razadori);
                Ecroule(Interf);
                return;
            }
        }
        // A phase that waits for a fade's end goes on when no fade is
        // pending: the phases outlive a lost try, a return to "LOR" and a
        // saved game, none of which keeps the fade.
        switch (Interf->compteur_flash2) {
        case 0:
            FadeIn(0);
            Interf->time_flash2 = Maintenant(Interf);
            Interf->compteur_flash2 = 2;
            Interf->nombre_essais = 3;
            break;
        case 2:
            if (FinFonduEntree()) {
                Place("t_kr1_attente2", krisis_propre);
                OrientePersoEntite(krisis_propre, razadori, 20, false);
                Interf->compteur_flash2 = 3;
                Interf->time_flash2 = Maintenant(Interf);
                LoadWarpNumero("wlor", GetNumCamera());
            }
            break;
        case 3:
            if (t2 > 2.0f) {
                FadeIn(0);
                Interf->compteur_flash2 = 4;
            }
            break;
        case 4:
            if (FinFonduEntree()) {
                Interf->compteur_flash2 = 5;
                Interf->time_flash2 = Maintenant(Interf);
                RefreshCamera();
                LoadWarpNumero("wloi", GetNumCamera());
            }
            break;
        case 5:
            if (t2 > 2.0f)
                Interf->compteur_flash2 = 0;
            break;
        default:
            break;
        }
    }
    // A flash's fade that ended while the hero was out of the inner zone
    // makes him collapse (only a fade still pending: none would make every
    // pass of the chase a collapse).
    if (EndFadeIn()) {
        RefreshCamera();
        LoadWarpNumero("wloi", GetNumCamera());
        Ecroule(Interf);
    }
}

} // namespace

void Poursuite(CInterfaceMoteur* Interf)
{
    switch (Interf->evenement) {
    case 11:
        GoCamera(7);
        Track(krisis_propre);
        if (AnimHeros() == "pause")
            Interf->evenement = 1;
        else if (AnimHeros() == "pause pot")
            Razadori_Pose_Les_Pots(Interf);
        break;
    case 1:
        // Krisis having stopped short of the camera's reach counts too:
        // waiting on the distance alone would keep the hero under his AI
        // for good.
        if (Distance(krisis_propre, "t_test_camera") > 1000.0f || !IsEnDeplacement(krisis_propre)) {
            StopPerso(krisis_propre);
            Interf->evenement = 2;
            TrackDirect(razadori);
            UnLock();
            StopChannelMusique(1);
            JouerMusique(41, 6, 1, 100, false, false);
            Interf->time_musique_game = 0.0f;
            StopIa(razadori);
            Place("t_placement_kr1", krisis_propre);
        }
        break;
    case 2:
        VaPretEntite(krisis_propre, "t_kr1_attente", false, "Marcher en gesticulant", 1.0f, -1.0f, "", true, false,
                     false);
        Interf->evenement = 3;
        break;
    case 3:
        Course(Interf);
        break;
    case 5:
        ApresLeFlash(Interf);
        break;
    case 6:
        if (AnimHeros() != "alonge ecroule")
            break;
        if (DansTrigger("t_zone_course2", razadori)) {
            Interf->evenement = 7;
            StopChannelMusique(1);
            FadeIn(0);
        } else {
            Interf->sequence = 2;
            Interf->evenement = 0;
            Interf->nombre_essais = 3;
            SetNumDialogue(2, 1, 3, 1, 1);
            UnLock();
        }
        break;
    case 7:
        if (!FinFonduEntree())
            break;
        GoCamera(21);
        Interf->evenement = 8;
        RazadoriTourneLeDos();
        GoPersoObjetEtat(razadori, "pause commater", true);
        GoPersoObjetEtat(krisis_propre, "pause assis", true);
        Place(razadori, krisis_propre, "", Vezaziz::CT3DVector<float>(100.0f, 0.0f, 180.0f));
        KrisisTourneAccroupi();
        break;
    case 8:
        Interf->evenement = 0;
        Interf->sequence = 3;
        StopIa(razadori);
        AfficheDialogueNB(2, 1, 3, 1, 1);
        break;
    default:
        break;
    }
}

} // namespace mission2
