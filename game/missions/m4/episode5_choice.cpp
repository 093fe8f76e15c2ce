// Sequence 4 from evenement 10: the three weapons of a bout, each taken
// from the list of the five weapon subjects (4, 5, 1, 4, 2 to 6, weapon
// number the subject less one). A weapon taken is turned off, so the list
// does not offer it again in the same bout; the bout's first list turns
// all five on again.
#include <cstdint>
#include <ostream>

#include "engine/core/console.h"
#include "game/missions/m4/episode5.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"

namespace m4e5 {

namespace {

// Collects the hero's three weapons over several frames, with I->evenement as the step: 10 and 11
// open the bout, 12, 14 and 16 wait for a list to close and store the weapon for positions 1, 2
// and 3, and 13 and 15 open the next list. The subjects' on/off marks carry the choice from the
// list to DetermineChoixAttaqueRazadori, which compares them with the weapons already stored.
// After the third, sequence 5 takes over.
constexpr std::uint8_t kPremiereArme = 2, kDerniereArme = 6;

// Leaves the marks as they are: turning the subjects on here would offer again a weapon already
// taken in this bout.
void ListeDesArmes()
{
    ClearSujet();
    for (std::uint8_t n = kPremiereArme; n <= kDerniereArme; ++n)
        AddSujet(4, 5, 1, 4, n);
    AfficheListeSujet(true, true, true, true);
}

} // namespace

// Suppose the three fields start at 0. Subject 4 taken first gives weapon 3. Subject 2 next gives
// weapon 1. With subject 6 last, weapons 1 and 3 are skipped as stored and 5 is found. A weapon
// left in a field from an earlier bout would be skipped in the same way, so the fields must be
// cleared before position 1.
void DetermineChoixAttaqueRazadori(int nochoix)
{
    CInterfaceMoteur& I = InterfaceMoteur;
    int choix = nochoix;
    for (std::uint8_t n = kPremiereArme; n <= kDerniereArme; ++n) {
        const int arme = n - 1;
        if (IsSujetOff(4, 5, 1, 4, n) && arme != I.attaque1_razadori && arme != I.attaque2_razadori &&
            arme != I.attaque3_razadori) {
            choix = arme;
            break;
        }
    }
    switch (nochoix) {
    case 1:
        I.attaque1_razadori = choix;
        break;
    case 2:
        I.attaque2_razadori = choix;
        break;
    case 3:
        I.attaque3_razadori = choix;
        break;
    default:
        break;
    }
}

void ChoixDesAttaques()
{
    CInterfaceMoteur* I = Interf;
    switch (I->evenement) {
    case 10:
        if (!HerosAuRepos())
            return;
        Vezaziz::console << "points de vie razadori = " << I->points_vie_razadori << std::endl;
        Vezaziz::console << "points de vie poseidon = " << I->points_vie_poseidon << std::endl;
        Vezaziz::console << "choix de 3 attaques" << std::endl;
        AfficheDialogue(4, 5, 1, 4, 1, true);
        I->evenement = 11;
        break;
    case 11:
        if (IsModeDialogue())
            return;
        ClearSujet();
        for (std::uint8_t n = kPremiereArme; n <= kDerniereArme; ++n)
            SetSujetOn(4, 5, 1, 4, n);
        for (std::uint8_t n = kPremiereArme; n <= kDerniereArme; ++n)
            AddSujet(4, 5, 1, 4, n);
        AfficheListeSujet(true, true, true, true);
        I->evenement = 12;
        break;
    case 12:
    case 14:
        if (IsModeSujet())
            return;
        // The same case serves two positions: step 12 fills the first, step 14 the second.
        DetermineChoixAttaqueRazadori(I->evenement == 12 ? 1 : 2);
        I->evenement = static_cast<std::uint8_t>(I->evenement + 1);
        break;
    case 13:
    case 15:
        if (IsModeDialogue())
            return;
        ListeDesArmes();
        I->evenement = static_cast<std::uint8_t>(I->evenement + 1);
        break;
    case 16:
        if (IsModeSujet())
            return;
        DetermineChoixAttaqueRazadori(3);
        // Both change together: in sequence 4, evenement 0 would lead EntryMission4Episode5 back
        // to the opening blow.
        I->evenement = 0;
        I->sequence = 5;
        RunIa(razadori);
        Vezaziz::console << "code attaque razadori: " << I->attaque1_razadori << ";" << I->attaque2_razadori << ";"
                         << I->attaque3_razadori << std::endl;
        break;
    default:
        break;
    }
}

} // namespace m4e5
