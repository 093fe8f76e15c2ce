// The three souls lying by the pond take the hero's bread: warm (brought
// within 50 seconds of its picking up) a soul keeps it and talks; cold it
// comments and hands it back. One step of a soul's scene a call.
#include <cstdint>
#include <string>

#include "game/entities/script_actions.h"
#include "game/entities/script_positions.h"
#include "game/missions/m4/episode2_functions.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_pickup.h"
#include "game/state/interface_moteur.h"

namespace m4e2 {

namespace {

const std::string kPain = "x_pai";
const std::string kPain2 = "x_pai2";

// Gives the address of the soul's own state field, so one set of steps serves all three souls.
// Null for any other name, on which both callers return without doing anything.
std::int32_t* EtatDeLAme(CInterfaceMoteur* I, const std::string& perso)
{
    if (perso == amemorte36_etang)
        return &I->etat_amemorte36_etang;
    if (perso == amemorte37_etang)
        return &I->etat_amemorte37_etang;
    if (perso == amemorte38_etang)
        return &I->etat_amemorte38_etang;
    return nullptr;
}

bool EstUnPain(const std::string& objet) { return objet == kPain || objet == kPain2; }

void Sert(const std::string& perso) { SendPersoObjetCommande(perso, "Servir", 1, true); }

// The hero's bread into his hand; true once he holds one.
bool PainEnMain()
{
    // Works over several calls, one action at a time, and acts again only once he is back in
    // "pause". With another object in hand, one call puts it away, a later one takes out x_pai (or
    // x_pai2 if he lacks it), and a later one still finds it in his hand and returns true.
    if (GetPersoAnim(razadori) != "pause")
        return false;
    const std::string tenu = AObjetMain(razadori);
    if (tenu.empty()) {
        if (PossedeObjet(razadori, kPain))
            PrendreObjetInventaire(razadori, kPain);
        else if (PossedeObjet(razadori, kPain2))
            PrendreObjetInventaire(razadori, kPain2);
        return false;
    }
    if (!EstUnPain(tenu)) {
        RangerObjetInventaire(razadori);
        return false;
    }
    return true;
}

bool ServirBoucle(const std::string& perso) { return GetPersoAnim(perso) == "servir boucle"; }

// The bread into the soul's left hand.
void Donne(const std::string& perso)
{
    const std::string tenu = AObjetMain(razadori);
    if (EstUnPain(tenu))
        SendPersoObjetCommande(razadori, "Prendre debout", 1, false, "Attache", tenu, perso, "mainG");
}

// The bread back into the hero's hand, when it lies near him.
void Rend()
{
    // Hands back one loaf at most: x_pai is tried first and the return skips x_pai2 even if both
    // are within 400.
    for (const std::string* pain : {&kPain, &kPain2})
        if (Distance(razadori, *pain, "", "") < 400.0f) {
            SendPersoObjetCommande(razadori, "Prendre debout", 1, false, "MetEnMain", razadori, *pain);
            return;
        }
}

// Tells that the handover is finished: the steps after Donne wait until the hero owns neither
// loaf. For the way back, PainEnMainRendu looks at his hand instead.
bool SansPain() { return !PossedeObjet(razadori, kPain) && !PossedeObjet(razadori, kPain2); }

bool PainEnMainRendu() { return EstUnPain(AObjetMain(razadori)); }

void SujetsDeLEtang()
{
    ClearSujet();
    for (std::uint8_t d = 2; d <= 5; ++d)
        AddSujet(4, 2, 1, 7, d);
}

} // namespace

// Runs on a copy of the state that is written back at the end, so a change made to the field by
// anything called in between would be lost. Warm bread goes 20 to 25, cold bread 30 to 36 or 40 to
// 47, a talk without bread 50 to 51, and each path ends at 0, where nothing happens.
void IaAmesEtang(CInterfaceMoteur* Interf, const std::string& perso)
{
    std::int32_t* variable = EtatDeLAme(Interf, perso);
    if (variable == nullptr)
        return;
    std::int32_t etat_amemorte = *variable;
    switch (etat_amemorte) {
    // Warm bread (20 to 25) and the two cold forms (30 to 36, 40 to 47)
    // start alike: the bread into the hero's hand, the soul serving, the
    // bread into its hand.
    case 20:
    case 30:
    case 40:
        if (PainEnMain()) {
            if (etat_amemorte == 30)
                AfficheDialogue(4, 2, 1, 9, 1, true);
            // The increment keeps each form on its own path: 20 to 21, 30 to 31, 40 to 41.
            ++etat_amemorte;
        }
        break;
    case 21:
    case 41:
        // Clears what the soul still has queued, so that the serving gesture is next and step 22
        // or 42 can see its loop.
        VidePersoObjetCommande(perso);
        Sert(perso);
        ++etat_amemorte;
        break;
    case 22:
    case 32:
    case 42:
        if (ServirBoucle(perso)) {
            Donne(perso);
            ++etat_amemorte;
        }
        break;
    case 23:
        if (SansPain()) {
            Sert(perso);
            etat_amemorte = 24;
        }
        break;
    case 24:
        Interf->a_donner_pain = 1;
        SujetsDeLEtang();
        AfficheDialogueEtListeSujet(4, 2, 1, 7, 1, true, false, false, true);
        etat_amemorte = 25;
        break;
    case 25:
        if (!IsModeSujet()) {
            StopIa(razadori);
            etat_amemorte = 0;
        }
        break;
    // Cold bread: the remarks, then the bread back into the hero's hand.
    case 31:
    case 34:
        // Holds until the remark shown in step 30 or 33 is closed, so the soul does not reach out
        // or give back while it is still being read.
        if (!IsModeDialogue()) {
            VidePersoObjetCommande(perso);
            Sert(perso);
            ++etat_amemorte;
        }
        break;
    case 33:
        if (SansPain()) {
            AfficheDialogue(4, 2, 1, 9, 2, true);
            Sert(perso);
            etat_amemorte = 34;
        }
        break;
    case 35:
    case 46:
        if (ServirBoucle(perso)) {
            Rend();
            ++etat_amemorte;
        }
        break;
    case 36:
    case 47:
        if (PainEnMainRendu()) {
            Sert(perso);
            // Pairs with the RunIa of AmesEtangParlePain, as in steps 25 and 51; a path that ended
            // without it would leave the hero's script running.
            StopIa(razadori);
            etat_amemorte = 0;
        }
        break;
    // The form with one remark.
    case 43:
        if (SansPain()) {
            Sert(perso);
            etat_amemorte = 44;
        }
        break;
    case 44:
        AfficheDialogue(4, 2, 1, 10, 1, true);
        etat_amemorte = 45;
        break;
    case 45:
        if (!IsModeDialogue()) {
            Sert(perso);
            etat_amemorte = 46;
        }
        break;
    // A talk without bread.
    case 50:
        SujetsDeLEtang();
        AfficheListeSujet(true, false, false, true);
        etat_amemorte = 51;
        break;
    case 51:
        if (!IsModeDialogue() && !IsModeSujet()) {
            StopIa(razadori);
            etat_amemorte = 0;
        }
        break;
    default:
        break;
    }
    *variable = etat_amemorte;
}

void AmesEtangParlePain(CInterfaceMoteur* Interf, const std::string& perso)
{
    std::int32_t* variable = EtatDeLAme(Interf, perso);
    if (variable == nullptr)
        return;
    std::int32_t etat_amemorte = *variable;
    RunIa(razadori);
    StopPerso(perso);
    bool froid = false;
    // Zero means that no timer is running. Otherwise it is the game time of the pickup: taken at
    // 120, the bread is warm at 165 (45 seconds) and still at 170, cold at 171.
    if (Interf->time_course_pain != 0.0f) {
        const double ecoule = Interf->time_game.Time() - static_cast<double>(Interf->time_course_pain);
        if (static_cast<float>(ecoule) <= 50.0f) {
            // With the timer cleared, this value decides for the next soul: 2 is not cold, so its
            // state is left as it was, while the 3 set below makes the bread cold again.
            Interf->her_parle_fille = 2;
            Interf->time_course_pain = 0.0f;
            etat_amemorte = 20;
        } else {
            froid = true;
        }
    } else {
        froid = Interf->her_parle_fille != 0 && Interf->her_parle_fille != 2;
    }
    if (froid) {
        Interf->her_parle_fille = 3;
        Interf->time_course_pain = 0.0f;
        // Below 2 the soul makes two remarks (30), from 2 on a single one (40). Writing 1 here
        // keeps the value below 2, so the change to the short form has to come from elsewhere.
        if (Interf->pain_est_froid < 2) {
            etat_amemorte = 30;
            Interf->pain_est_froid = 1;
        } else {
            etat_amemorte = 40;
        }
    }
    *variable = etat_amemorte;
}

} // namespace m4e2
