// Sequence 4 of episode 1: the forest between the village and the gorgon's
// palace, decors "FO2" to "FO9" and the clearing "FOC", which the player
// walks through by the world's doors. The pass keeps the forest's music,
// the hero's seed subjects and his shield, the owls of "FO2" and "FO8", the
// water of "FO3", the apparitions and Athena's gift, the fork of "FO8"
// (the clearing until he has the shield, then the way on) and the exit of
// "FO6" into the palace (sequence 5).
#include <array>
#include <string>

#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/missions/m2/episode1.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_place.h"

namespace mission2 {

namespace {

const std::string kChouette = "x_cho";

// Turns the four choices of list 24 back on. A choice is read as a subject gone off, so this is
// also what keeps it from being handled again on the next pass.
void OffreLaListe()
{
    for (uint8_t k = 1; k <= 4; ++k)
        SetSujetOn(2, 1, 1, 24, k);
}

// Works like EntretientMusique, with the same 40 seconds and the same timer, but tests the channel
// and not the piece: whatever plays on channel 1 holds back music 35.
void MusiqueDeLaForet(CInterfaceMoteur* Interf)
{
    if (IsChannelPlaying(1))
        return;
    if (Interf->time_musique_game == 0.0f) {
        Interf->time_musique_game = Maintenant(Interf);
    } else if (Maintenant(Interf) - Interf->time_musique_game > 40.0f) {
        JouerMusique(35, 1, 1, 100, false, false);
        Interf->time_musique_game = 0.0f;
    }
}

// The hero's seed subjects. Eating them ends the game, so a choice of 24.2
// counts only while he holds the seeds: a choice left over from the village
// (or a list he no longer holds the seeds for) is offered again, never
// eaten.
void GrainesDuHeros(CInterfaceMoteur* Interf)
{
    // The list is offered again before the test of the hand, so a stale choice is used up even
    // when nothing is eaten.
    if (IsSujetOff(2, 1, 1, 24, 2)) {
        OffreLaListe();
        if (!HerosTient("x_glt"))
            return;
        // The game over goes along with the command as its callback; it is not set here.
        RunIa(razadori);
        SendPersoObjetCommande(razadori, "Manger graines", 1, false, "", "", "", "", "", "", BasculeGameOver(Interf),
                               razadori);
    } else if (IsSujetOff(2, 1, 1, 24, 4)) {
        OffreLaListe();
        SendPersoObjetCommande(razadori, "Prendre debout", 1, false, "EnleveEnMain", razadori, "x_glt");
    }
}

// Callers test her_se_protege first; setting it along with the command keeps later passes from
// queueing the move again.
void Protege(CInterfaceMoteur* Interf)
{
    File(razadori, "Protege");
    Interf->her_se_protege = true;
}

void CommandeUtiliserForet(CInterfaceMoteur* Interf)
{
    if (!Interf->GetCommandeR(CInterfaceMoteur::utiliser))
        return;
    const std::string enMain = AObjetMain(razadori);
    if (enMain == "x_glt") {
        // The subjects are cleared first so that the list shows just the choices 2 and 4 added
        // here.
        ClearSujet();
        SetSujetOn(2, 1, 1, 24, 2);
        SetSujetOn(2, 1, 1, 24, 4);
        AddSujet(2, 1, 1, 24, 2);
        AddSujet(2, 1, 1, 24, 4);
        AfficheListeSujet(true, false, true, true);
    } else if (enMain == "x_bca" && !Interf->her_se_protege && AnimHeros() == "pause bca") {
        Protege(Interf);
    }
}

// Reads the command through GetCommande, where the function above uses GetCommandeR. When both
// hold in one pass, the flag set by the first keeps this one from queueing a second "Protege".
void BouclierTenu(CInterfaceMoteur* Interf)
{
    if (AnimHeros() == "pause bca" && Interf->GetCommande(CInterfaceMoteur::utiliser) && !Interf->her_se_protege)
        Protege(Interf);
}

// Two steps kept in chute_objet: a "reception" with the shield in hand sets it to 1, and the
// "pause" that follows is replaced by "pause bca". Without this the hero would stand in the plain
// pause, where the shield's use is refused.
void ReceptionAvecBouclier(CInterfaceMoteur* Interf)
{
    const std::string anim = AnimHeros();
    if (AObjetMain(razadori) == "x_bca" && Interf->chute_objet == 0 && anim == "reception") {
        Interf->chute_objet = 1;
    } else if (Interf->chute_objet != 0 && anim == "pause") {
        GoPersoObjetEtat(razadori, "pause bca", true);
        Interf->chute_objet = 0;
    }
}

void ChouetteRangee()
{
    Desactive(kChouette);
    GoPersoObjetEtat(kChouette, "start", true);
}

// Resets what belongs to a decor once the hero is no longer in it.
void OubliesDerriere(CInterfaceMoteur* Interf)
{
    if (IsActive(athena) && Interf->decors != "FOC")
        Desactive(athena);
    // The two decors share one owl and one chouette_vol. Going from "FO2" to "FO3" clears dans_fo2
    // and chouette_vol and puts the owl away, so it can fly again on the next visit.
    for (const auto& [decor, visite] : {std::pair{"FO2", &CInterfaceMoteur::dans_fo2}, {"FO8", &CInterfaceMoteur::dans_fo8}})
        if (Interf->decors != decor && Interf->*visite) {
            Interf->*visite = false;
            Interf->chouette_vol = false;
            ChouetteRangee();
        }
    OublieApparitions(Interf);
}

// The hero is under his AI and the view follows the owl until FinDuVol undoes both. chouette_vol
// stays true after the flight, which allows one flight per visit.
void EnvolDeLaChouette(CInterfaceMoteur* Interf)
{
    RunIa(razadori);
    File(kChouette, "Action");
    Track(kChouette);
    Interf->chouette_vol = true;
}

void FinDuVol()
{
    // Putting the owl away sets it back to "start", so this end is not handled again on the
    // following passes.
    if (GetObjetAnim(kChouette) != "vol stop")
        return;
    StopIa(razadori);
    Track(razadori);
    ChouetteRangee();
}

// The first pass only readies the owl; the trigger is tested from the next one on.
void ChouetteDeFO2(CInterfaceMoteur* Interf)
{
    if (!Interf->dans_fo2) {
        Interf->dans_fo2 = true;
        ReplaceOrigine(kChouette);
        Active(kChouette);
    } else if (!Interf->chouette_vol && DansTrigger("t_declanche_fo2", razadori)) {
        EnvolDeLaChouette(Interf);
    }
    FinDuVol();
}

void PasDansLEau(CInterfaceMoteur* Interf)
{
    // bruitpasrazadori remembers which sound is in place, so the replacement is made or cleared
    // only when he enters or leaves the water.
    const bool dansLEau = DansTrigger("t_eau_fo3", razadori);
    if (Interf->bruitpasrazadori == 0 && dansLEau) {
        RemplaceBruitage("pas", "paseau", razadori);
        Interf->bruitpasrazadori = 1;
    } else if (Interf->bruitpasrazadori != 0 && !dansLEau) {
        ClearRemplacementBruitage(razadori);
        Interf->bruitpasrazadori = 0;
    }
}

constexpr std::array<std::pair<const char*, const char*>, 6> kCailloux = {{
    {"x_cai01pag", "t_cai01pag"},
    {"x_cai02pag", "t_cai02pag"},
    {"x_cai03pag", "t_cai03pag"},
    {"x_cai04pag", "t_cai04pag"},
    {"x_cai05pag", "t_cai05pag"},
    {"x_cai06pag", "t_cai06pag"},
}};

void SortieVersLePalais(CInterfaceMoteur* Interf)
{
    if (!DansTrigger("t_fo6pag01", razadori))
        return;
    StopChannelMusique(1);
    LoadDecor("PAG", Interf);
    Place("t_hex_pag", razadori);
    TrackDirect(razadori);
    // The palace sequence starts from its step 0, whatever the forest left in evenement.
    Interf->evenement = 0;
    Interf->sequence = 5;
    // A stone the hero already has stays with him; only the others are laid out.
    for (const auto& [caillou, place] : kCailloux)
        if (!PossedeObjet(razadori, caillou))
            Place(place, caillou);
}

void ChouetteDeFO8EtFourche(CInterfaceMoteur* Interf)
{
    // Unlike in "FO2", the owl is not shown on arrival but only when it takes off.
    if (!Interf->dans_fo8) {
        Interf->dans_fo8 = true;
        ReplaceOrigine(kChouette);
    } else if (DansTrigger("t_declenche_chouette", razadori) && !Interf->chouette_vol) {
        Active(kChouette);
        EnvolDeLaChouette(Interf);
    }
    FinDuVol();
    if (!DansTrigger("t_fo8fo6_2eme_fois", razadori))
        return;
    // This flag decides the fork: set, the way leads on to "FO6"; otherwise to the clearing, with
    // athena_apparait at 0 so that the gift starts from its first step.
    if (Interf->etat_paranoiac) {
        LoadDecor("FO6", Interf);
        ReplaceOrigine(razadori);
    } else {
        LoadDecor("FOC", Interf);
        ReplaceOrigine(razadori);
        Interf->athena_apparait = 0;
    }
}

void EtapeDuDecor(CInterfaceMoteur* Interf)
{
    const std::string& decor = Interf->Decors();
    // This test stands apart from the chain below, so "FO3" also goes on to the search for an
    // apparition.
    if (decor == "FO3")
        PasDansLEau(Interf);
    if (decor == "FO6")
        SortieVersLePalais(Interf);
    else if (decor == "FO8")
        ChouetteDeFO8EtFourche(Interf);
    else if (decor == "FOC")
        DonDAthena(Interf);
    else if (const Apparition* a = ApparitionDuDecor(decor))
        Apparait(Interf, *a);
}

} // namespace

} // namespace mission2

// The upkeep common to all the decors runs first. OubliesDerriere must come before the decor's
// step: on the way from "FO2" to "FO8" it would otherwise put away the owl that the new decor has
// just readied.
void EntryMission2Episode1S4(CInterfaceMoteur* Interf)
{
    using namespace mission2;
    MusiqueDeLaForet(Interf);
    ProtegeBouclier(Interf);
    GrainesDuHeros(Interf);
    CommandeUtiliserForet(Interf);
    BouclierTenu(Interf);
    ReceptionAvecBouclier(Interf);
    OubliesDerriere(Interf);
    // The pass that sees a new decor turns the view to the hero and leaves out the owl of "FO2".
    // There, the first pass records the decor, the second readies the owl and the third can make
    // it fly.
    if (Interf->decors != Interf->vient_de_foret) {
        Interf->vient_de_foret = Interf->decors;
        TrackDirect(razadori);
    } else if (Interf->decors == "FO2") {
        ChouetteDeFO2(Interf);
    }
    // Runs on the arrival pass too, unlike the owl of "FO2".
    EtapeDuDecor(Interf);
}
