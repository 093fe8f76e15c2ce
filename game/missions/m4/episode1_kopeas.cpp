// The soul of Kopeas on the bank of the Styx: he paces the stairs (states
// 0 to 3) calling out to the hero at most every 30 seconds, greets him
// when he comes near, and talks through his subjects (10 to 18 for a hero
// innocent of his death, event (4, 1, 1, 3); 20 to 28 for a hero who
// killed him, event (4, 1, 1, 7)) until the hero hands him the gem
// "x_pprcircee"; then he walks off and sequence 2 begins. A list left
// before its subject is chosen sends him back to pacing.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/missions/m4/episode1.h"
#include "game/missions/m4/episode1_styx.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_pickup.h"

namespace m4e1 {

namespace {

using namespace styx;

const std::string kGemme = "x_pprcircee";

bool EnConversation() { return IsModeDialogue() || IsModeSujet(); }

bool Off3(std::uint8_t d) { return IsSujetOff(4, 1, 1, 3, d); }
bool Off7(std::uint8_t d) { return IsSujetOff(4, 1, 1, 7, d); }

void Liste(std::uint8_t ev, std::initializer_list<std::uint8_t> sujets)
{
    ClearSujet();
    for (std::uint8_t d : sujets)
        AddSujet(4, 1, 1, ev, d);
}

void OuvreListe() { AfficheListeSujet(true, false, false, true); }

// What is said stops at once, and the event's next dialogue is set back.
void Coupe(std::uint8_t ev, std::uint8_t suivant)
{
    StopAffichageDialogue();
    SetNumDialogue(4, 1, 1, ev, suivant);
    QuitModeDialogue();
}

void Saluer()
{
    CInterfaceMoteur* I = Interf;
    Tourne(amekopeas, razadori);
    if (I->her_tue_kop != 0) {
        I->etat_amekopeas = 20;
    } else {
        Envoie(amekopeas, "Bonjour", 1, true);
        I->etat_amekopeas = 10;
    }
    I->acceuil_de_kopeas = 1;
    RunIa(razadori);
}

void Parler()
{
    CInterfaceMoteur* I = Interf;
    const bool coupable = I->her_tue_kop != 0;
    if (I->acceuil_de_kopeas != 0) {
        I->etat_amekopeas = coupable ? 21 : 11;
    } else {
        I->acceuil_de_kopeas = 1;
        I->etat_amekopeas = coupable ? 20 : 10;
    }
    RunIa(razadori);
}

// The next call-out may come 3 seconds from now.
std::int32_t RetourALaMarche()
{
    Interf->time_kopeas_attend = Temps() - 27.0f;
    return 0;
}

void Appel()
{
    CInterfaceMoteur* I = Interf;
    if (!EnConversation() && I->etat_dialogue_ames == 1 && I->time_kopeas_attend == 0.0f) {
        AfficheDialogueNB(4, 1, 1, 3, 1);
        I->time_kopeas_attend = Temps();
    }
}

// The hero gets the gem in hand: he takes it when his hand is empty, puts
// away what else he holds first (then the second state).
std::int32_t PrepareLaRemise(std::int32_t suivant, std::int32_t rangement)
{
    const std::string enMain = AObjetMain(razadori);
    if (enMain.empty()) {
        GoPersoObjetEtat(razadori, "pause", true);
        PrendreObjetInventaire(razadori, kGemme);
    } else if (enMain != kGemme) {
        GoPersoObjetEtat(razadori, "pause", true);
        RangerObjetInventaire(razadori);
        return rangement;
    }
    return suivant;
}

// Souls 7 and 8 step aside and the wall between goes; Kopeas comes to the
// hero, the souls are left alone.
void OuvreLePassage(bool amesDAbord)
{
    if (!amesDAbord)
        Desactive("x_mursty");
    Marche(amemorte8, "t_am8_se_pousse", 5.0f);
    Marche(amemorte7, "t_am7_se_pousse", 5.0f);
    if (amesDAbord)
        Desactive("x_mursty");
    Marche(amekopeas, razadori, 100.0f, true);
    Interf->etat_dialogue_ames = 4;
}

// Waiting for the hero's empty hand: then the gem.
bool MainLibre()
{
    const std::string anim = GetPersoAnim(razadori);
    return AObjetMain(razadori).empty() && (anim == "pause" || anim == "parle");
}

void PrendLaGemme()
{
    GoPersoObjetEtat(razadori, "pause", true);
    PrendreObjetInventaire(razadori, kGemme);
}

bool PretsALaRemise()
{
    return !IsEnDeplacement(amekopeas) && IsFaceAFace(razadori, amekopeas) && Distance(razadori, amekopeas) < 150.0f &&
           GetPersoAnim(amekopeas) == "pause";
}

// Kopeas at rest short of the hand-over: the hero walked on while the talk
// went on (he is free until it ends, and Kopeas walked to where he stood),
// and once it is over he stands held, waiting for a Kopeas who would never
// come. So Kopeas comes to him again and, near, turns to him, and the held
// hero turns to Kopeas.
void VersLaRemise()
{
    if (IsEnDeplacement(amekopeas) || !FileVide(amekopeas) || PretsALaRemise())
        return;
    if (!(Distance(razadori, amekopeas) < 150.0f)) {
        Marche(amekopeas, razadori, 100.0f, true);
        return;
    }
    Tourne(amekopeas, razadori);
    if (GetIa(razadori) && FileVide(razadori))
        Tourne(razadori, amekopeas);
}

// The hero's gesture puts the gem into Kopeas' hand as he holds it out.
void Remise()
{
    for (const std::string* ame : {&amemorte1, &amemorte2, &amemorte3, &amemorte4, &amemorte5, &amemorte6,
                                   &amemorte7, &amemorte8, &amemorte9})
        StopPerso(*ame);
    SendPersoObjetCommande(razadori, "Prendre debout", 1, false, "MetEnMain", amekopeas, kGemme);
    Envoie(amekopeas, "Donner");
}

// The talk is over while the gesture plays: the hero is left to it.
void FinDeConversation(bool fini)
{
    if (fini) {
        QuitModeSujet();
        RunIa(razadori);
    }
}

void Depart()
{
    CInterfaceMoteur* I = Interf;
    RemoveObjetInventaire(razadori, kGemme);
    QuitModeSujet();
    StopIa(razadori);
    Desactive("x_mursty");
    Marche(amekopeas, "t_depart_styx_amk", 100.0f);
    I->sequence = 2;
    I->evenement = 0;
    // With him gone, the souls turn to one another.
    const std::string* const paires[][2] = {
        {&amemorte1, &amemorte5}, {&amemorte2, &amemorte4}, {&amemorte3, &amemorte2},
        {&amemorte4, &amemorte1}, {&amemorte5, &amemorte6}, {&amemorte6, &amemorte7},
        {&amemorte7, &amemorte8}, {&amemorte8, &amemorte9}, {&amemorte9, &amemorte10},
    };
    for (const auto& paire : paires)
        Tourne(*paire[0], *paire[1]);
}

} // namespace

void MinuterieDeKopeas()
{
    CInterfaceMoteur* I = Interf;
    if (I->time_kopeas_attend != 0.0f && Temps() - I->time_kopeas_attend > 30.0f)
        I->time_kopeas_attend = 0.0f;
}

void AccueilDeKopeas()
{
    if (Interf->acceuil_de_kopeas != 0 || !(Distance(razadori, amekopeas) < 300.0f) ||
        !IsVisible(amekopeas, amemorte8))
        return;
    if (EnConversation()) {
        if (IsDialoguePlay(4, 1, 1, 3, 1))
            Coupe(3, 1);
        else if (IsDialoguePlay(4, 1, 1, 1, 1))
            Coupe(1, 2);
        else if (IsDialoguePlay(4, 1, 1, 1, 6))
            Coupe(1, 6);
        else
            return;
    }
    Saluer();
}

bool EtatsDeKopeas()
{
    CInterfaceMoteur* I = Interf;
    std::int32_t etat = I->etat_amekopeas;
    bool suite = true;
    switch (etat) {
    case 0:
        if (FileVide(amekopeas)) {
            Marche(amekopeas, "t_bas_escalier_sty", 100.0f);
            etat = 1;
        }
        Appel();
        break;
    case 1:
        if (!IsEnDeplacement(amekopeas)) {
            Tourne(amekopeas, amemorte13);
            Envoie(amekopeas, "Defaut", 2);
            etat = 2;
        }
        Appel();
        break;
    case 2:
        if (FileVide(amekopeas)) {
            Marche(amekopeas, "t_haut_escalier_sty", 100.0f);
            etat = 3;
        }
        Appel();
        break;
    case 3:
        if (!IsEnDeplacement(amekopeas)) {
            Tourne(amekopeas, amemorte8);
            Envoie(amekopeas, "Defaut", 2);
            etat = 0;
        }
        Appel();
        break;

    // ---- The hero innocent of his death ----
    case 10:
        if (!EnConversation()) {
            StopIa(razadori);
            Tourne(amekopeas, razadori);
            Liste(3, {2, 3, 4, 5, 6});
            AfficheDialogueEtListeSujet(4, 1, 1, 3, 7, true, false, false, true);
            etat = 12;
        }
        break;
    case 11:
        if (!EnConversation()) {
            StopIa(razadori);
            Tourne(amekopeas, razadori);
            if (Off3(2)) {
                Liste(3, {3, 4, 5, 6});
                etat = 13;
            } else {
                Liste(3, {2, 3, 4, 5, 6});
                etat = 12;
            }
            OuvreListe();
        }
        break;
    case 12:
        if (Off3(2)) {
            QuitModeSujet();
            for (std::uint8_t d : {3, 4, 5})
                SetSujetOn(4, 1, 1, 3, d);
            etat = 13;
            Liste(3, {3, 4, 5, 6});
            OuvreListe();
        } else if (!IsModeSujet()) {
            etat = RetourALaMarche();
        }
        break;
    case 13:
        if (Off3(3) && Off3(2)) {
            SetSujetOn(4, 1, 1, 3, 6);
            QuitModeSujet();
            etat = 14;
        } else if (!IsModeSujet()) {
            etat = RetourALaMarche();
        }
        break;
    case 14:
        if (!EnConversation()) {
            Liste(3, {4, 5, 6});
            OuvreListe();
            etat = 15;
        }
        break;
    case 15:
        if (IsRepliquePlay(4, 1, 1, 3, 6, 1)) {
            etat = PrepareLaRemise(17, 16);
            OuvreLePassage(false);
        } else if (!IsModeSujet()) {
            etat = RetourALaMarche();
        }
        break;
    case 16:
        if (MainLibre()) {
            PrendLaGemme();
            etat = 17;
        }
        FinDeConversation(Off3(6));
        break;
    case 17:
        if (PretsALaRemise()) {
            Remise();
            etat = 18;
        } else {
            VersLaRemise();
        }
        FinDeConversation(Off3(6));
        break;
    case 18:
        if (Off3(6))
            Depart();
        break;

    // ---- The hero who killed him ----
    case 20:
        if (!EnConversation()) {
            StopIa(razadori);
            Tourne(amekopeas, razadori);
            Liste(7, {3, 4, 5});
            AfficheDialogueEtListeSujet(4, 1, 1, 7, 1, true, false, false, true);
            etat = 22;
        }
        break;
    case 21:
        if (!EnConversation()) {
            StopIa(razadori);
            Tourne(amekopeas, razadori);
            Liste(7, {3, 4, 5, 8});
            OuvreListe();
            etat = 23;
            suite = false;
        }
        break;
    case 22:
        if (Off7(3)) {
            QuitModeSujet();
            SetSujetOn(4, 1, 1, 7, 4);
            SetSujetOn(4, 1, 1, 7, 5);
            etat = 23;
            Liste(7, {4, 5});
            OuvreListe();
        } else if (!IsModeSujet()) {
            etat = RetourALaMarche();
        }
        break;
    case 23:
        if (Off7(3) && Off7(5) && Off7(6) && Off7(7) && Off7(8)) {
            SetSujetOn(4, 1, 1, 7, 6);
            SetSujetOn(4, 1, 1, 7, 7);
            QuitModeSujet();
            etat = 24;
        } else if (IsRepliquePlay(4, 1, 1, 7, 8, 1)) {
            etat = PrepareLaRemise(27, 26);
            OuvreLePassage(false);
        } else if (!IsModeSujet()) {
            etat = RetourALaMarche();
        }
        break;
    case 24:
        if (!EnConversation()) {
            Liste(7, {6, 7});
            AfficheListeSujet(true, true, true, true);
            etat = 25;
        }
        break;
    case 25:
        if (IsRepliquePlay(4, 1, 1, 7, 6, 1)) {
            etat = PrepareLaRemise(27, 26);
            OuvreLePassage(true);
        }
        // The hero chose to hear the other subject only: Kopeas has more
        // to say another time.
        if (!IsModeSujet() && IsSujetOn(4, 1, 1, 7, 6) && Off7(7)) {
            SetSujetOn(4, 1, 1, 7, 8);
            etat = RetourALaMarche();
        }
        break;
    case 26:
        if (MainLibre()) {
            PrendLaGemme();
            etat = 27;
        }
        FinDeConversation(Off7(6) && Off7(8));
        break;
    case 27:
        if (PretsALaRemise()) {
            Remise();
            etat = 28;
        } else {
            VersLaRemise();
        }
        FinDeConversation(Off7(6) && Off7(8));
        break;
    case 28:
        if (Off7(6) && Off7(8))
            Depart();
        break;
    default:
        break;
    }
    I->etat_amekopeas = etat;
    return suite;
}

bool ActionPresDeKopeas()
{
    CInterfaceMoteur* I = Interf;
    if (!(Distance(razadori, amekopeas) < 400.0f) || !ISOriente2D(razadori, amekopeas, 60.0f) ||
        I->etat_amekopeas >= 4)
        return false;
    if (EnConversation()) {
        if (!IsDialoguePlay(4, 1, 1, 3, 1))
            return true;
        Coupe(3, 1);
    }
    StopPerso(amekopeas);
    Tourne(amekopeas, razadori);
    Parler();
    return true;
}

} // namespace m4e1
