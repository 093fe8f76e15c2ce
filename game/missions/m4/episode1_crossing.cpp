// Sequence 2 on the bank of the Styx: the souls grow impatient while
// Charon waits, four of them turn to the hero, then Charon's step. He takes
// every object the hero hands him, one at a time, and once nothing is left
// holds out a flute; the flute taken, the boat crosses with both and lands
// the hero by Cerberus. The far bank (etat_charon 10) is Cerberus'; the
// commands come last in the frame.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/vector.h"
#include "game/missions/m4/episode1.h"
#include "game/missions/m4/episode1_passage.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_place.h"
#include "game/scenario/shared_episode_functions.h"

namespace m4e1 {

namespace {

using namespace passage;

// The flute while Charon holds it out, and the boat.
const std::string kFluteDeCharon = "x_flu2";
const std::string kBarque = "x_bch";
// The camera of the fare: Charon deals with the hero only under it.
constexpr int kCameraDuPassage = 6;
// Seconds of waiting before the souls complain again.
constexpr float kPatienceDesAmes = 45.0f;

void ImpatienceDesAmes()
{
    CInterfaceMoteur* I = Interf;
    if (I->etat_charon >= 2 || AObjetMain(charon) == kFluteDeCharon)
        return;
    if (IsArrive(amekopeas) && I->ames_raslebol == 0) {
        I->ames_raslebol = 1;
        I->time_raslebol = Temps();
    }
    // A complaint restarts the count once it is over.
    if (I->time_raslebol == 0.0f && !IsModeDialogue() && I->ames_raslebol != 0)
        I->time_raslebol = Temps();
    if (I->time_raslebol != 0.0f && Temps() - I->time_raslebol > kPatienceDesAmes) {
        AfficheDialogueNB(4, 1, 1, 6, 1);
        I->time_raslebol = 0.0f;
    }
}

// The hero on the far bank: the boat goes back with Charon, the souls of
// this bank are left behind and Cerberus runs at him.
void Debarquement()
{
    CInterfaceMoteur* I = Interf;
    TrackDirect(razadori);
    RunCollision(razadori);
    StopIa(razadori);
    PermetCourseRazadori(I);
    I->etat_charon = 10;
    for (const std::string* ame : {&amemorte1, &amemorte2, &amemorte3, &amemorte4, &amemorte5, &amemorte6, &amemorte7,
                                   &amemorte8, &amemorte9, &amemorte10, &amemorte11, &amemorte12, &amemorte13})
        Desactive(*ame);
    Desactive(amekopeas);
    Place("t_bch_sty", kBarque, "", Vezaziz::CT3DVector<float>(0.0f, 0.0f, 0.0f));
    Ordonne(kBarque, "Pousse perche", 1, true);
    Ordonne(charon, "Pousse perche", 1, true);
    VaPretEntite(cerbere, razadori, true, "Courir", 150.0f, 200.0f, razadori, true, false, false);
    I->etat_amekopeas = 200;
}

void EtapeDeCharon()
{
    CInterfaceMoteur* I = Interf;
    const std::string anim = GetPersoAnim(charon);
    switch (I->etat_charon) {
    case 0:
        // His hand out: he closes it on what he was given, or withdraws it
        // empty once the hero has walked off camera 6.
        if (anim == "prend boucle") {
            const std::string tenu = AObjetMain(charon);
            if (!tenu.empty()) {
                Ordonne(charon, "Prend fin", 1, false, "EnleveEnMain", charon, tenu);
                I->etat_charon = 1;
            } else if (GetNumCamera() != kCameraDuPassage) {
                Ordonne(charon, "Repose", 1, true);
                I->etat_charon = 1;
            }
        }
        break;
    case 1:
        if (anim == "pause" && GetNumCamera() == kCameraDuPassage) {
            if (NombrePossedeObjet(razadori) > 0) {
                Ordonne(charon, "Prend", 1, false);
                I->etat_charon = 0;
            }
        } else if (anim == "prend fin2" && NombrePossedeObjet(razadori) == 0 &&
                   !PossedeObjet(charon, kFluteDeCharon)) {
            // Paid in full: he brings out the flute.
            MetEnMain(charon, kFluteDeCharon, "");
            I->etat_charon = 20;
            Ordonne(charon, "Prend", 1, false);
        }
        break;
    case 20:
        if (GetNumCamera() != kCameraDuPassage && anim == "prend boucle")
            Ordonne(charon, "Repose", 1, false);
        else if (GetNumCamera() == kCameraDuPassage && anim == "pause")
            Ordonne(charon, "Prend", 1, false);
        break;
    case 21:
        if (PossedeObjet(razadori, flute) && PossedeObjet(charon, kFluteDeCharon))
            RemoveObjetInventaire(charon, kFluteDeCharon);
        if (anim == "pause" && GetPersoAnim(razadori) == "pause" && PossedeObjet(razadori, flute))
            I->etat_charon = 2;
        break;
    case 2:
        FadeIn(0);
        StopCollision(razadori);
        I->etat_charon = 3;
        break;
    case 3:
        if (FinFonduEntree()) {
            JouerMusique(50, 1, 1, 100, false, false);
            FadeOut(0);
            Attache(razadori, kBarque, "", true);
            GoPersoObjetEtat(charon, "pause", true);
            TrackDirect(razadori);
            I->etat_charon = 4;
        }
        break;
    case 4:
        if (FinFonduSortie()) {
            TrackDirect(razadori);
            I->etat_charon = 5;
        }
        break;
    case 5:
        Ordonne(kBarque, "Pousse perche", 1, true);
        Ordonne(charon, "Pousse perche", 1, true);
        I->etat_charon = 6;
        break;
    case 6:
        // Both tests in the frame: Charon back in "pause" as the boat
        // glides in pushes once more, the fade already started.
        if (GetObjetAnim(kBarque) == "ramene perche - pause") {
            FadeIn(0);
            I->etat_charon = 8;
        }
        if (anim == "pause") {
            Ordonne(charon, "Pousse perche", 1, true);
            I->etat_charon = 7;
        }
        break;
    case 7:
        if (GetObjetAnim(kBarque) == "ramene perche - pause") {
            FadeIn(0);
            I->etat_charon = 8;
        }
        break;
    case 8:
        if (FinFonduEntree()) {
            FadeOut(0);
            GoCamera(3);
            UnLock();
            Dettache(razadori);
            Place("t_her_cer", razadori, "", Vezaziz::CT3DVector<float>(0.0f, 0.0f, 0.0f));
            TrackDirect(razadori);
            I->etat_charon = 9;
        }
        break;
    case 9:
        if (FinFonduSortie())
            Debarquement();
        break;
    case 10:
        RetourDeLaBarque();
        if (I->etat_cerbere == 0)
            GardeDeCerbere();
        else
            ChargeDeCerbere();
        break;
    default:
        break;
    }
}

} // namespace

void RetourDeLaBarque()
{
    CInterfaceMoteur* I = Interf;
    if (GetObjetAnim(kBarque) != "ramene perche - pause")
        return;
    if (I->etat_amekopeas == 200) {
        Ordonne(kBarque, "Pousse perche", 2, true);
        Ordonne(charon, "Pousse perche", 2, true);
        I->etat_amekopeas = 201;
    } else if (I->etat_amekopeas == 201 && FileVide(charon)) {
        Desactive(kBarque);
        GoPersoObjetEtat(kBarque, "start", true);
        Desactive(charon);
        I->etat_amekopeas = 202;
    }
}

void sequence2_STY()
{
    CInterfaceMoteur* I = Interf;
    ImpatienceDesAmes();
    const std::pair<const std::string*, std::int32_t*> ames[] = {
        {&amemorte10, &I->etat_amemorte10},
        {&amemorte11, &I->etat_amemorte11},
        {&amemorte12, &I->etat_amemorte12},
        {&amemorte13, &I->etat_amemorte13},
    };
    for (const auto& [ame, etat] : ames)
        if (*etat != 2)
            AmesSeRetournent(I, *ame);
    EtapeDeCharon();
    CommandesDuPassage();
}

} // namespace m4e1
