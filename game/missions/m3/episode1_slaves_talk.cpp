// The talk with the port's walking slaves (event 16 of the port's
// dialogues): the first time they gather at their second places, speak,
// and the player's answer sends them back to work or sets them walking on
// their timer; later they answer by chance.
//
// The chance comes from the game's one generator, so that a recorded run
// plays the same talk again; reseeding it from the calendar clock before
// each draw would also tie every other draw of the game to the second.
#include <string>

#include "game/entities/script_positions.h"
#include "game/missions/m3/episode1.h"
#include "game/missions/m3/port_shorthands.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "platform/host/random.h"

namespace mission3 {

namespace {

using namespace port;

struct Esclave {
    const std::string& nom;
    const char* travail;
    const char* repos;
};

const Esclave kEsclaves[] = {
    {esclave1_port, "t_esc1", "t_esc12"},
    {esclave2_port, "t_esc2", "t_esc22"},
    {esclave3_port, "t_esc3", "t_esc32"},
};

bool Pres(const Esclave& e, const char* Esclave::*cote, float distance = 200.0f)
{
    return Distance(e.nom, e.*cote) < distance;
}

// They come to their second places only when none is there yet.
void Rassemble()
{
    for (const Esclave& e : kEsclaves)
        if (Pres(e, &Esclave::repos))
            return;
    for (const Esclave& e : kEsclaves)
        Marche(e.nom, e.repos, true);
}

bool On(std::uint8_t d) { return IsSujetOn(3, 1, 1, 16, d); }
bool Off(std::uint8_t d) { return IsSujetOff(3, 1, 1, 16, d); }

bool Tirage() { return host::Rand() % 100 < 50; }

} // namespace

bool ParlerAuxEsclaves(CInterfaceMoteur* Interf)
{
    bool pres = false;
    for (const Esclave& e : kEsclaves)
        pres = pres || Distance(razadori, e.repos) < 300.0f;
    if (!pres)
        return false;
    if (GetNumNextDialogue(3, 1, 1, 16) == 1) {
        Rassemble();
        Interf->etat_esclaves = 11;
        RunIa(razadori);
        SetNumDialogue(3, 1, 1, 16, 2);
    } else {
        Interf->etat_esclaves = 4;
        RunIa(razadori);
        Rassemble();
    }
    return true;
}

void SuiteDeLaParoleDesEsclaves(CInterfaceMoteur* Interf)
{
    int32_t& etat = Interf->etat_esclaves;
    switch (etat) {
    case 11:
        // The third slave's place lies farther off his way.
        if (Pres(kEsclaves[0], &Esclave::repos) && Pres(kEsclaves[1], &Esclave::repos) &&
            Pres(kEsclaves[2], &Esclave::repos, 300.0f)) {
            StopIa(razadori);
            ClearSujet();
            AddSujet(3, 1, 1, 16, 2);
            AddSujet(3, 1, 1, 16, 3);
            AfficheDialogueEtListeSujet(3, 1, 1, 16, 1, true, true, true, true);
            SetSujetOn(3, 1, 1, 16, 4);
            SetSujetOn(3, 1, 1, 16, 5);
            etat = 12;
        }
        break;
    case 12:
        if (On(2) && Off(3))
            etat = 1;
        else if (Off(2) && On(3))
            etat = 3;
        break;
    case 1:
        for (const Esclave& e : kEsclaves)
            Marche(e.nom, e.travail, true);
        etat = 2;
        break;
    case 2:
        if (Pres(kEsclaves[0], &Esclave::travail) && Pres(kEsclaves[1], &Esclave::travail) &&
            Pres(kEsclaves[2], &Esclave::travail))
            etat = 3;
        break;
    case 4:
        if (Pres(kEsclaves[0], &Esclave::repos) || Pres(kEsclaves[1], &Esclave::repos) ||
            Pres(kEsclaves[2], &Esclave::repos)) {
            AfficheDialogueNB(3, 1, 1, 16, 1);
            etat = 5;
        }
        break;
    case 5:
        if (IsModeDialogue())
            break;
        if (On(2) && Off(3)) {
            StopIa(razadori);
            if (Tirage()) {
                AfficheDialogue(3, 1, 1, 16, 3, true);
                etat = 12;
            } else {
                etat = 6;
            }
        } else if (Off(2) && On(3)) {
            etat = 6;
            const bool parle = Tirage();
            StopIa(razadori);
            if (parle)
                AfficheDialogue(3, 1, 1, 16, 2, true);
        }
        break;
    default:
        break;
    }
}

} // namespace mission3
