// Sequence 123 of episode 1, the developers' chapter menu: the bank of the
// Styx (with Kopeas killed or not), Cerberus after the crossing, and the
// judgement (with the good choice at the merchant, without it, or with
// three gratuitous murders besides). The set-up has made the cast and
// loaded "STY"; a chapter puts in place what it needs.
#include <cstdint>
#include <ostream>
#include <string>

#include "engine/core/console.h"
#include "game/entities/script_existence.h"
#include "game/missions/m4/episode1.h"
#include "game/missions/m4/episode1_styx.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"

namespace m4e1 {

namespace {

const std::string kGemme = "x_pprcircee";

bool Choix(std::uint8_t n) { return IsSujetOff(100, 100, 4, 1, n); }

void Rive(bool kopeasTue)
{
    Interf->sequence = 1;
    ReplaceOrigine(razadori);
    Interf->accueil = 0;
    if (kopeasTue)
        Interf->her_tue_kop = 1;
}

// Charon has taken everything and given the flute; the boat is back at its
// mooring and the hero on the far bank.
void ApresLaTraversee()
{
    Interf->sequence = 2;
    Interf->etat_charon = 10;
    Interf->etat_amekopeas = 200;
    Place("t_her_cer", razadori);
    for (const std::string* ame : {&amemorte1, &amemorte2, &amemorte3, &amemorte4, &amemorte5, &amemorte6, &amemorte7,
                                   &amemorte8, &amemorte9, &amemorte10, &amemorte11, &amemorte12, &amemorte13,
                                   &amekopeas})
        Desactive(*ame);
    Place("t_bch_sty", barque);
    styx::Envoie(barque, "Pousse perche", 1, true);
    styx::Envoie(charon, "Pousse perche", 1, true);
    AddObjetInventaire(razadori, flute, "");
    RemoveObjetInventaire(razadori, epee);
    RemoveObjetInventaire(razadori, kGemme);
}

void Jugement(int meurtres = -1)
{
    LoadDecor("SAJ", Interf);
    ReplaceOrigine(razadori);
    TrackDirect(razadori);
    Interf->sequence = 3;
    Interf->evenement = 0;
    if (meurtres >= 0)
        Interf->meurtres_gratuits = meurtres;
    AddObjetInventaire(razadori, flute, "");
    Desactive(charon);
    RemoveObjetInventaire(razadori, epee);
    RemoveObjetInventaire(razadori, kGemme);
}

} // namespace

void sequence123_STY()
{
    switch (Interf->evenement) {
    case 0:
        Vezaziz::console << "choix M4" << std::endl;
        Interf->evenement = 1;
        AfficheSujetEvenement(100, 100, 4, 1, true, true, true, true);
        break;
    case 1:
        if (IsModeDialogue() || IsModeSujet())
            return;
        if (Choix(1)) {
            Rive(false);
        } else if (Choix(2)) {
            Rive(true);
        } else if (Choix(3)) {
            ApresLaTraversee();
        } else if (Choix(4)) {
            Jugement();
        } else if (Choix(5)) {
            Interf->bon_choix_marchand = 0;
            Jugement();
        } else if (Choix(6)) {
            Interf->bon_choix_marchand = 0;
            Jugement(3);
        }
        break;
    default:
        break;
    }
}

} // namespace m4e1
