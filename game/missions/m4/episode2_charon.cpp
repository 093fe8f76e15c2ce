// Charon's boat at the landing of the Elysian Fields, the only way out of
// the episode. The flute played in "t_cel_flute_charon" calls him (the
// action command there calls him again while the boat waits); he offers
// Tartarus and the Asphodel meadow as subjects, and the choice fades out to
// episode 3 or 4, which show the hero arriving by boat. Coming back from
// them (etat_charon 1) the boat lands him here.
//
// While the flute is asked for and played (CommandeInventaireInvalidatedByFlute
// 1, then 2 once its animation has started) the sword, inventory and
// empty-hand commands are off, so that the hero cannot change what he holds
// mid-tune; they come back when he stands in "pause" again.
#include <cstdint>
#include <ostream>

#include "engine/core/console.h"
#include "game/common/log.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m4/episode2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_place.h"

namespace m4e2 {

namespace {

const char* const kDebarcadere = "t_cel_flute_charon";
const char* const kPlaceDeLaBarque = "t_cel_barque_charon";
// The landing is seen from these two cameras; the boat goes when neither
// is current.
constexpr int kCameraDuDebarcadere = 15;
constexpr int kCameraDeLaBarque = 19;

void Flute(CInterfaceMoteur* Interf, std::int32_t valeur, const char* texte)
{
    Log("ASSIGNE %s = %s", "Interf->CommandeInventaireInvalidatedByFlute", texte);
    Interf->CommandeInventaireInvalidatedByFlute = valeur;
}

void Appel(CInterfaceMoteur* Interf)
{
    Interf->etat_charon = 10;
    RunIa(razadori);
    Vezaziz::console << "razadori appelle charon cel" << std::endl;
}

void AppelDeCharon(CInterfaceMoteur* Interf)
{
    if (Interf->GetCommandeR(CInterfaceMoteur::utiliser)) {
        if (!IsObjetMain(razadori, flute))
            return;
        Interf->SetCommandeInventaireValide(false);
        Flute(Interf, 1, "1");
        Envoie(razadori, "Jouer flute");
        Vezaziz::console << "razadori appelle charon tentative cel" << std::endl;
        if (DansTrigger(kDebarcadere, razadori) && !IsActive(charon))
            Appel(Interf);
    } else if (Interf->GetCommandeR(CInterfaceMoteur::action) && DansTrigger(kDebarcadere, razadori) &&
               IsActive(charon) && (Interf->etat_charon == 0 || Interf->etat_charon == 4)) {
        Appel(Interf);
    }
}

void SuiviDeLaFlute(CInterfaceMoteur* Interf)
{
    if (Interf->CommandeInventaireInvalidatedByFlute == 1) {
        if (GetPersoAnim(razadori) == "jouer flute") {
            Flute(Interf, 2, "2");
        } else if (!PossedePersoObjetCommande(razadori, "Jouer flute")) {
            // The tune was refused (or dropped) before it started: without
            // this the hero would keep his inventory shut for good.
            Interf->SetCommandeInventaireValide(true);
            Flute(Interf, 0, "0");
        }
    }
    if (Interf->CommandeInventaireInvalidatedByFlute == 2 && GetPersoAnim(razadori) == "pause") {
        Interf->SetCommandeInventaireValide(true);
        Flute(Interf, 0, "0");
    }
}

void RendLesCommandes(CInterfaceMoteur* Interf)
{
    if (GetPersoAnim(razadori) == "pause")
        Interf->SetCommandeInventaireValide(true);
}

bool CharonAttend() { return !PossedePersoObjetCommande(charon) && GetPersoAnim(charon) == "pause"; }

// The end of the fade-in the choice waits for; also true once none is
// pending at all: a saved game does not keep fades running, and a boat that
// waited for one after a load would hold the hero for good.
bool FinDuFondu() { return EndFadeIn() || !bfadein; }

void LaBarqueArrive()
{
    StopCollision(razadori);
    StopCollision(charon);
    Active(barque);
    Active(charon);
}

void EtatDeCharon(CInterfaceMoteur* Interf)
{
    switch (Interf->etat_charon) {
    case 10:
        RendLesCommandes(Interf);
        if (!IsActive(charon)) {
            Vezaziz::console << "arriv\xe9""e de charon dans le decor CEL" << std::endl;
            GoCamera(kCameraDeLaBarque);
            RunIa(razadori);
            LaBarqueArrive();
            Place(kPlaceDeLaBarque, barque);
            Attache(charon, barque, "p_charon", true);
            GoPersoObjetEtat(barque, "pause - pousse perche", true);
            GoPersoObjetEtat(charon, "pause - pousse perche", true);
        }
        Interf->etat_charon = 11;
        break;
    case 11:
        RendLesCommandes(Interf);
        Track(charon);
        Interf->etat_charon = 110;
        break;
    case 110:
        RendLesCommandes(Interf);
        if (CharonAttend()) {
            Track(razadori);
            OrientePersoEntite(razadori, charon, 20, false);
            SetSujetOn(4, 2, 1, 16, 1);
            SetSujetOn(4, 2, 1, 16, 2);
            AfficheSujetEvenement(4, 2, 1, 16, true, false, true, true);
            Interf->etat_charon = 12;
        }
        break;
    case 12:
        if (IsSujetOff(4, 2, 1, 16, 1) || IsSujetOff(4, 2, 1, 16, 2)) {
            FadeIn(1);
            Interf->etat_charon = 13;
        } else if (!IsModeSujet()) {
            RunCollision(razadori);
            StopIa(razadori);
            UnLock();
            Interf->etat_charon = 4;
        }
        break;
    case 13:
        if (!FinDuFondu())
            break;
        if (IsSujetOff(4, 2, 1, 16, 1)) {
            LoadDecor("TAR", Interf);
            Interf->etat_charon = 1;
            StopIa(razadori);
            Interf->episode = 3;
            Interf->sequence = 1;
            FadeOut(1);
        } else if (IsSujetOff(4, 2, 1, 16, 2)) {
            LoadDecor(Interf->pose_cristal < 150 ? "ASP" : "AS2", Interf);
            Interf->episode = 4;
            Interf->sequence = 1;
            Interf->etat_charon = 1;
            StopIa(razadori);
            FadeOut(1);
        }
        break;
    case 1:
        Vezaziz::console << "arriv\xe9""e en barque cel" << std::endl;
        Place(kPlaceDeLaBarque, barque);
        GoCamera(kCameraDeLaBarque);
        RunIa(razadori);
        LaBarqueArrive();
        Attache(razadori, barque, "", true);
        Attache(charon, barque, "p_charon", true);
        GoPersoObjetEtat(barque, "pause - pousse perche", true);
        GoPersoObjetEtat(charon, "pause - pousse perche", true);
        TrackDirect(charon);
        Interf->etat_charon = 2;
        JouerMusique(49, 1, 1, 100, false, false);
        Interf->time_musique_game = 0.0f;
        break;
    case 2:
        if (CharonAttend()) {
            UnLock();
            Dettache(razadori);
            Track(razadori);
            OrientePersoEntite(razadori, kDebarcadere, 20, false);
            Envoie(razadori, "Courir", 2);
            Interf->etat_charon = 3;
        }
        break;
    case 3:
        if (!PossedePersoObjetCommande(razadori)) {
            RunCollision(razadori);
            StopIa(razadori);
            Interf->etat_charon = 4;
        }
        break;
    case 4: {
        const int camera = GetNumCamera();
        if (camera != kCameraDuDebarcadere && camera != kCameraDeLaBarque) {
            Desactive(charon);
            Desactive(barque);
            Interf->etat_charon = 0;
        }
        break;
    }
    default:
        break;
    }
}

} // namespace

void BarqueDeCharon(CInterfaceMoteur* Interf)
{
    AppelDeCharon(Interf);
    SuiviDeLaFlute(Interf);
    EtatDeCharon(Interf);
}

} // namespace m4e2
