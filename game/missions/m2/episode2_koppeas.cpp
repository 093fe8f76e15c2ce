// Koppeas' story on the island, one state machine on etat_kopeas: he walks
// ahead of the hero in "IC2" and talks, waits seated in "MAK" with his
// wineskin, shares it with the hero or drinks alone, wakes the beach
// cyclops, pushes the hero to the beach "IC1", and at last runs into the
// forest, where the forest cyclops eats him. 666: he is dead, and nothing
// here runs any more.
#include <cfloat>

#include "engine/core/clock.h"
#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m2/episode2.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_game.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_place.h"

namespace mission2 {

namespace {

float HerosKoppeas() { return Distance(razadori, koppeas); }

// The cyclops of the beach wakes and walks to its second point in "MAK".
void ReveilDuCyclope()
{
    Active(kCyclopePlage);
    StopCollision(kCyclopePlage);
    Marche(kCyclopePlage, "t_cyc2_mak_02", "Marcher", 1.0f);
}

// Koppeas walks off to where he vanishes: the hero waits for him to be far
// ahead, or for him to be there, if the way is shorter than that.
bool KoppeasLoin(float distance) { return HerosKoppeas() > distance || IsArrive(koppeas); }

} // namespace

void KoppeasIC2(CInterfaceMoteur* Interf)
{
    int32_t& etat = Interf->etat_kopeas;
    if (etat == 0) {
        RunIa(razadori);
        Marche(razadori, koppeas);
        etat = 1;
    }
    if (etat == 1 && IsArrive(razadori)) {
        StopIa(razadori);
        AfficheDialogue(2, 2, 1, 1, 1, true);
        SetSujetOff(2, 2, 1, 1, 1);
        etat = 101;
    }
    if (etat == 101 && !IsModeDialogue()) {
        ClearSujet();
        for (uint8_t n = 2; n <= 4; ++n)
            AddSujet(2, 2, 1, 1, n);
        AfficheListeSujet(true, false, false, true);
        etat = 2;
    }
    if (etat == 2 && !IsModeSujetOrDialogue()) {
        for (uint8_t n = 2; n <= 4; ++n)
            SetSujetOff(2, 2, 1, 1, n);
        AfficheDialogue(2, 2, 1, 1, 5, true);
        etat = 3;
    }
    if (etat == 3 && !IsModeDialogue()) {
        RunIa(razadori);
        TrackM2E2(koppeas);
        Marche(koppeas, "t_disparait_koppeas");
        etat = 200;
    }
    if (etat == 200 && HerosKoppeas() > 500.0f) {
        Marche(koppeas, "t_disparait_koppeas", "Courir");
        etat = 201;
    } else if (etat == 200 && IsArrive(koppeas)) {
        // Already there: a walk to where he stands would never arrive.
        etat = 201;
    }
    if (etat == 201 && KoppeasLoin(2000.0f)) {
        StopIa(razadori);
        TrackM2E2(razadori);
        Place("t_koppeas_mak", koppeas);
        etat = 4;
    }
}

void KoppeasSUB(CInterfaceMoteur* Interf)
{
    if (Interf->etat_kopeas != 4)
        return;
    Place("t_koppeas_mak", koppeas);
    GoPersoObjetEtat(koppeas, "stand assis sans outre", true);
    SetCoutPointPassage("pp_02ic2", FLT_MAX);
    Interf->etat_kopeas = 5;
}

void KoppeasMAK(CInterfaceMoteur* Interf)
{
    int32_t& etat = Interf->etat_kopeas;
    switch (etat) {
    case 5:
        if (HerosKoppeas() >= 250.0f)
            return;
        RunIa(razadori);
        StopCollision(razadori);
        Marche(razadori, "t_her_parle", "Marcher", 0.0f, true);
        File(koppeas, "Prendre outre", 1, true);
        etat = 6;
        break;
    case 6:
        if (!Anim(koppeas, "prendre outre au sol 2"))
            return;
        MetEnMain(koppeas, "x_ouk", "");
        etat = 7;
        break;
    case 7:
        if (!FileVide(koppeas) || !IsArrive(razadori))
            return;
        OrientePersoEntite(razadori, "t_koppeas_mak", 1, false);
        StopIa(razadori);
        AfficheDialogue(2, 2, 3, 1, 1, true);
        etat = 8;
        break;
    case 8:
        if (!IsModeDialogue())
            etat = 9;
        break;
    case 9:
        if (!IsModeSujetOrDialogue())
            etat = 10;
        break;
    case 10:
        if (IsModeDialogue())
            return;
        ClearSujet();
        for (uint8_t d : {uint8_t{2}, uint8_t{10}}) {
            SetSujetOn(2, 2, 3, 1, d);
            AddSujet(2, 2, 3, 1, d);
        }
        AfficheListeSujet(true, true, true, true);
        etat = 11;
        break;
    case 11:
        // One branch only: the second test sees the state the first wrote.
        if (IsRepliquePlay(2, 2, 3, 1, 2, 1)) {
            ClearSujet();
            etat = 20;
        } else if (IsRepliquePlay(2, 2, 3, 1, 10, 1)) {
            ClearSujet();
            etat = 30;
        }
        break;
    case 20:
    case 22:
    case 24:
    case 26:
        RazadoriBoitOutre(Interf);
        break;
    case 21:
    case 23:
    case 25:
    case 27:
        if (IsModeDialogue())
            return;
        AfficheDialogue(2, 2, 3, 1, static_cast<uint8_t>(3 + (etat - 21) / 2), true);
        etat = etat == 27 ? 50 : etat + 1;
        break;
    case 30:
    case 32:
    case 34:
    case 36:
    case 38:
        KoppeasBoitOutre(Interf);
        break;
    case 31:
    case 33:
    case 35:
    case 37:
    case 39:
        if (IsModeDialogue())
            return;
        AfficheDialogue(2, 2, 3, 1, static_cast<uint8_t>(11 + (etat - 31) / 2), true);
        etat += 1;
        break;
    case 40:
        ReveilDuCyclope();
        Active(cyclope);
        RunCollision(razadori);
        etat = 41;
        break;
    case 50:
        if (IsModeDialogue())
            return;
        RunIa(razadori);
        ReveilDuCyclope();
        // The first cyclops walks in "IC2" whichever way the talk went: the
        // bow and the way off the island wait for it.
        Active(cyclope);
        File(koppeas, "Reposer outre", 1, false, "PoseObjetLieu", koppeas, "x_ouk");
        etat = 51;
        break;
    case 51:
        if (!Anim(koppeas, "stand assis sans outre"))
            return;
        Marche(razadori, "t_makic101");
        File(koppeas, "Se lever", 1, true);
        etat = 52;
        break;
    case 52:
        if (!Anim(koppeas, "pause"))
            return;
        Marche(koppeas, "t_makic101");
        etat = 53;
        break;
    case 53:
        if (Distance(razadori, "t_makic101") >= 300.0f)
            return;
        LoadDecor("IC1", Interf);
        RunCollision(razadori);
        RunCollision(koppeas);
        Place("t_place_koppeas", koppeas);
        Place("t_place_her_pousse", razadori);
        GoPersoObjetEtat(koppeas, "pause", true);
        GoPersoObjetEtat(razadori, "pause", true);
        TrackM2E2(razadori);
        File(koppeas, "Defaut", 1, true);
        etat = 54;
        break;
    default:
        break;
    }
}

void KoppeasIC1(CInterfaceMoteur* Interf)
{
    int32_t& etat = Interf->etat_kopeas;
    if (etat == 54 && FileVide(koppeas)) {
        RunIa(razadori);
        SendPersoObjetCommande(koppeas, "Pousser", 1, false, "SendPersoObjetCommande", razadori, "Courir", "", "", "",
                               BasculeNeuve(Interf->bool_porteur));
        etat = 55;
    }
    if (etat == 55 && Interf->bool_porteur) {
        // The flag is spent here: left set, the next action that toggles it
        // would clear it instead, and its waiter would wait for good.
        Interf->bool_porteur = 0;
        // The hero stumbles on under the push, then the player has him back.
        File(razadori, "Marcher", 5, true, "StopIa", razadori);
        etat = 56;
    }
    if (etat == 60 && (Anim(kCyclopePlage, "mort stand") ||
                       (Interf->etat_cyclope == kCyclopePetrifie && Parler(koppeas, razadori)))) {
        Active(kCyclopeForet);
        AfficheDialogue(2, 2, 3, 10, 1, true);
        Interf->etat_cyclope = kCyclopeFini;
        etat = 61;
    }
    if (etat == 61 && !IsModeDialogue()) {
        Marche(koppeas, "t_ic1sub02", "Courir");
        etat = 62;
    }
}

void KoppeasApresPetrification(CInterfaceMoteur* Interf)
{
    if (!Interf->bool_place_koppeas)
        return;
    Active(kCyclopeForet);
    Desactive("x_ouk");
    GoPersoObjetEtat(koppeas, "pause", true);
    Place("t_place_koppeas", koppeas);
    Interf->etat_kopeas = 60;
    Interf->bool_place_koppeas = 0;
}

void KoppeasMort(CInterfaceMoteur* Interf)
{
    int32_t& etat = Interf->etat_kopeas;
    if (etat == 62 && DansLeDecor(koppeas, "SUB")) {
        Desactive(koppeas);
        Interf->time_koppeas_meurt = Maintenant(Interf);
        etat = 63;
    }
    if (etat == 63 && Maintenant(Interf) - Interf->time_koppeas_meurt > 1.0f) {
        etat = 64;
        if (Interf->decors == "IC1")
            File(kCyclopeForet, "Manger", 1, true);
    }
    if (etat == 64 && FileVide(kCyclopeForet)) {
        JouerBruitage("kop_cri_mort", "t_ic1sub02", 100, 300.0f, 4000.0f, false);
        etat = kKoppeasMort;
    }
}

} // namespace mission2
