// Cerberus on guard on the far bank (etat_cerbere 0). The hero may walk to
// the judges' door "t_stysaj01" only by keeping on towards it inside the
// corridor "t_bouffe_pas_her": standing still draws a warning growl after
// 30 seconds and the charge after 40 (after 10 once warned); backing away
// draws the growl, and backing away again more than 3 seconds after it
// the charge, unless he has gone on towards the door since; anywhere off
// the corridor any move makes Cerberus charge. The landing's refuge
// "t_bouffe_pas_her02" stops him, but leaving it, once in, makes him
// charge.
#include <string>

#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m4/episode1.h"
#include "game/missions/m4/episode1_passage.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_movement.h"

namespace m4e1 {

namespace {

using namespace passage;

const std::string kPorteDesJuges = "t_stysaj01";
const std::string kRefuge = "t_bouffe_pas_her02";
const std::string kCouloir = "t_bouffe_pas_her";

// Seconds standing still before the warning, before the charge, and before
// the charge once warned; seconds after the growl that a move counts.
constexpr float kAvantAvertissement = 30.0f;
constexpr float kAvantCharge = 40.0f;
constexpr float kAvantChargeAverti = 10.0f;
constexpr float kApresGrognement = 3.0f;

void Grognement()
{
    CInterfaceMoteur* I = Interf;
    I->cerbere_grogne = 1;
    I->cer_previent1 = 1;
    // The growl's end clears cerbere_grogne.
    Ordonne(cerbere, "Grogne", 1, false, "", "", "", &I->cerbere_grogne, razadori);
    I->time_grogne = Temps();
}

bool LoinDuGrognement(float maintenant)
{
    const CInterfaceMoteur* I = Interf;
    return I->time_grogne != 0.0f && maintenant - I->time_grogne > kApresGrognement;
}

void Charge() { Interf->etat_cerbere = 1; }

void Immobile(float maintenant)
{
    CInterfaceMoteur* I = Interf;
    if (I->time_static == 0.0f)
        return;
    const float d = maintenant - I->time_static;
    if (d > kAvantAvertissement) {
        if (I->cer_previent1 == 0)
            Grognement();
        else if (d > kAvantCharge)
            Charge();
    } else if (d > kAvantChargeAverti && I->cer_previent1 != 0) {
        Charge();
    }
}

enum class Pas { aucun, versLaPorte, loinDeLaPorte };

// Forwards while facing the door, or backwards while not, is towards it;
// the first test that holds decides.
Pas PasDuHeros()
{
    CInterfaceMoteur* I = Interf;
    if (ISOriente2D(razadori, kPorteDesJuges, 90.0f)) {
        if (RazadoriRecule(I))
            return Pas::loinDeLaPorte;
        if (RazadoriAvance(I))
            return Pas::versLaPorte;
    } else {
        if (RazadoriAvance(I))
            return Pas::loinDeLaPorte;
        if (RazadoriRecule(I))
            return Pas::versLaPorte;
    }
    return Pas::aucun;
}

void Mouvement(float maintenant)
{
    CInterfaceMoteur* I = Interf;
    switch (PasDuHeros()) {
    case Pas::loinDeLaPorte:
        I->time_static = 0.0f;
        if (!DansTrigger(kCouloir, razadori)) {
            Charge();
        } else if (I->cerbere_grogne == 0) {
            if (I->cer_previent1 == 0)
                Grognement();
            else if (LoinDuGrognement(maintenant))
                Charge();
        }
        break;
    case Pas::versLaPorte:
        I->time_static = 0.0f;
        if (LoinDuGrognement(maintenant)) {
            I->time_grogne = 0.0f;
            I->cer_previent1 = 0;
        }
        if (!DansTrigger(kCouloir, razadori))
            Charge();
        break;
    case Pas::aucun:
        if (I->time_static == 0.0f)
            I->time_static = maintenant;
        break;
    }
}

} // namespace

void VersLeJugement()
{
    CInterfaceMoteur* I = Interf;
    LoadDecor("SAJ", I);
    ReplaceOrigine(razadori);
    TrackDirect(razadori);
    I->sequence = 3;
    I->evenement = 0;
}

void GardeDeCerbere()
{
    CInterfaceMoteur* I = Interf;
    if (DansTrigger(kPorteDesJuges, razadori)) {
        VersLeJugement();
        return;
    }
    if (DansTrigger(kRefuge, razadori)) {
        if (I->her_ressort == 0) {
            StopPerso(cerbere);
            StopPoursuite(cerbere, true);
            I->her_ressort = 1;
        }
        return;
    }
    if (!IsVisible(cerbere, razadori) && GetPersoAnim(cerbere) == "pause" && Distance(cerbere, razadori) < 300.0f)
        OrientePersoEntite(cerbere, razadori, 20, false);
    if (I->her_ressort != 0) {
        Charge();
        if (I->cerbere_grogne == 0)
            I->cerbere_grogne = 1;
    }
    const float maintenant = Temps();
    Immobile(maintenant);
    Mouvement(maintenant);
}

} // namespace m4e1
