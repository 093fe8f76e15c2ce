// Charon's boat in the Asphodel meadows. The hero calls him with the
// flute, or, while the boat still waits at the landing, with the action
// command, in the call place of either decor; Charon punts in, offers
// Tartarus or the Elysian Fields, and the chosen episode is loaded with
// etat_charon 1, which there plays the arrival. Arriving here by boat from
// those episodes plays the same way in: the boat punts in with the hero,
// who runs off it; the waiting boat vanishes once the camera leaves the
// landing (at once in "AS2").
//
// While a tune is asked for and played (CommandeInventaireInvalidatedByFlute
// 1, then 2 once its animation has started) the sword, inventory and
// empty-hand commands are off, so that the hero cannot change what he
// holds mid-tune; they come back when he stands in "pause" again.
#include <cstdint>
#include <ostream>

#include "engine/core/console.h"
#include "game/common/log.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m4/episode4.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_place.h"

namespace m4e4 {

namespace {

void EtatDeLaFlute(CInterfaceMoteur* I, std::int32_t valeur, const char* texte)
{
    Log("ASSIGNE %s = %s", "Interf->CommandeInventaireInvalidatedByFlute", texte);
    I->CommandeInventaireInvalidatedByFlute = valeur;
}

void FinDeLaFlute(CInterfaceMoteur* I)
{
    I->SetCommandeInventaireValide(true);
    EtatDeLaFlute(I, 0, "0");
}

void Flute(CInterfaceMoteur* I)
{
    I->SetCommandeInventaireValide(false);
    EtatDeLaFlute(I, 1, "1");
    Envoie(razadori, "Jouer flute");
}

bool DansUnLieuDAppel()
{
    return DansTrigger("t_appel_charon", razadori) || DansTrigger("t_as2_appel_charon", razadori);
}

bool EnASP(const CInterfaceMoteur* I) { return I->decors == "ASP"; }

void PlaceLaBarque(const CInterfaceMoteur* I) { Place(EnASP(I) ? "t_barque" : "t_as2_barque", barque); }

// Charon on his boat, both pushing the pole in.
void PoussePerche()
{
    Attache(charon, barque, "p_charon", true);
    TrackDirect(charon);
    GoPersoObjetEtat(barque, "pause - pousse perche", true);
    GoPersoObjetEtat(charon, "pause - pousse perche", true);
    Envoie(barque, "Pousse perche", 1, true);
    Envoie(charon, "Pousse perche", 1, true);
}

void ArriveeDeCharon(CInterfaceMoteur* I)
{
    Vezaziz::console << "ia razadori: " << (GetIa(razadori) ? 1 : 0) << std::endl;
    Vezaziz::console << "arriv\xe9" "e de charon dans le decor ASP ou AS2" << std::endl;
    Active(charon);
    Active(barque);
    PlaceLaBarque(I);
    RunIa(razadori);
    StopCollision(razadori);
    StopCollision(charon);
    PoussePerche();
}

void Depart(CInterfaceMoteur* I, const char* decor, std::uint8_t episode)
{
    LoadDecor(decor, I);
    I->etat_charon = 1;
    StopIa(razadori);
    SuprimeRemplacementBruitage("pas", razadori);
    I->episode = episode;
    I->sequence = 1;
    FadeOut(1);
}

} // namespace

void SuiviDeLaFlute(CInterfaceMoteur* I)
{
    if (I->CommandeInventaireInvalidatedByFlute == 1) {
        if (GetPersoAnim(razadori) == "jouer flute")
            EtatDeLaFlute(I, 2, "2");
        else if (!PossedePersoObjetCommande(razadori, "Jouer flute"))
            // The tune was refused (or dropped) before it started: without
            // this the hero would keep his inventory shut for good.
            FinDeLaFlute(I);
    }
    if (I->CommandeInventaireInvalidatedByFlute == 2 && GetPersoAnim(razadori) == "pause")
        FinDeLaFlute(I);
}

void AppelALAction(CInterfaceMoteur* I)
{
    if (!I->GetCommandeR(CInterfaceMoteur::action) || !DansUnLieuDAppel() || !IsActive(charon))
        return;
    if (I->etat_charon != 0 && I->etat_charon != 4)
        return;
    I->etat_charon = 10;
    RunIa(razadori);
    Vezaziz::console << "razadori appelle charon asphodeles" << std::endl;
}

bool JoueDeLaFlute(CInterfaceMoteur* I)
{
    if (!IsObjetMain(razadori, flute))
        return false;
    if (!DansUnLieuDAppel()) {
        Flute(I);
    } else if (I->etat_charon != 10) {
        Flute(I);
        Vezaziz::console << "razadori appelle charon" << std::endl;
        I->etat_charon = 10;
        RunIa(razadori);
    }
    return true;
}

void EtatsDeCharon(CInterfaceMoteur* I)
{
    switch (I->etat_charon) {
    case 10:
        if ((I->decors == "ASP" || I->decors == "AS2") && !PossedePersoObjetCommande(razadori)) {
            if (!IsActive(charon))
                ArriveeDeCharon(I);
            I->etat_charon = 11;
        }
        break;
    case 11:
        if (!PossedePersoObjetCommande(charon) && GetPersoAnim(charon) == "pause") {
            OrientePersoEntite(razadori, charon, 20, false);
            SetSujetOn(4, 4, 1, 12, 1);
            SetSujetOn(4, 4, 1, 12, 4);
            AfficheSujetEvenement(4, 4, 1, 12, true, false, true, true);
            I->etat_charon = 12;
        }
        break;
    case 12:
        if (IsSujetOff(4, 4, 1, 12, 1) || IsSujetOff(4, 4, 1, 12, 4)) {
            FadeIn(1);
            I->etat_charon = 13;
        } else if (!IsModeSujet()) {
            // The list closed without a choice: the hero is free again.
            Track(razadori);
            StopIa(razadori);
            RunCollision(razadori);
            I->etat_charon = 4;
        }
        break;
    case 13:
        if (!FinFonduEntree())
            break;
        if (IsSujetOff(4, 4, 1, 12, 1))
            Depart(I, "TAR", 3);
        else if (IsSujetOff(4, 4, 1, 12, 4))
            Depart(I, "CEL", 2);
        break;
    case 1:
        Vezaziz::console << "arriv\xe9" "e en barque asphodele" << std::endl;
        PlaceLaBarque(I);
        RunIa(razadori);
        StopCollision(razadori);
        StopCollision(charon);
        Attache(razadori, barque, "", true);
        Active(charon);
        PoussePerche();
        I->etat_charon = 2;
        JouerMusique(43, 1, 1, 100, false, false);
        I->time_musique_game = 0.0f;
        break;
    case 2:
        if (!PossedePersoObjetCommande(charon) && GetPersoAnim(charon) == "pause") {
            Track(razadori);
            GoCamera(2);
            UnLock();
            Dettache(razadori);
            OrientePersoEntite(razadori, EnASP(I) ? "t_sortie_barque" : "t_as2_sortie_barque", 20, false);
            I->etat_charon = 3;
            Envoie(razadori, "Courir");
        }
        break;
    case 3:
        if (!PossedePersoObjetCommande(razadori)) {
            RunCollision(razadori);
            StopIa(razadori);
            I->etat_charon = 4;
        }
        break;
    case 4:
        if ((!DansCamera(1) && !DansCamera(2)) || I->decors == "AS2") {
            Desactive(charon);
            Desactive(barque);
            I->etat_charon = 0;
        }
        break;
    default:
        break;
    }
}

} // namespace m4e4
