// The souls waiting for Charon on the bank of the Styx: their first words
// when the hero comes among them, their watch (each back at its place,
// turned to him), Charon's remark once he has waited, and the list of
// their subjects when the hero interrupts them facing one of them.
// Their stage is etat_dialogue_ames: 0 silent, 1 watching, 2 interrupted,
// 3 their list open, 4 Kopeas leads the hero and they are left alone.
#include <array>
#include <cstdint>
#include <string>

#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/missions/m4/episode1.h"
#include "game/missions/m4/episode1_styx.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/shared_episode_functions.h"

namespace m4e1 {

namespace {

struct AmeEnAttente {
    const std::string& nom;
    const char* place;
    float limite;
};

const std::array<AmeEnAttente, 9>& AmesEnAttente()
{
    static const std::array<AmeEnAttente, 9> ames = {{
        {amemorte1, "t_am1", 120.0f},
        {amemorte2, "t_am2", 100.0f},
        {amemorte3, "t_am3", 100.0f},
        {amemorte4, "t_am4", 120.0f},
        {amemorte5, "t_am5", 120.0f},
        {amemorte6, "t_am6", 120.0f},
        {amemorte7, "t_am7", 120.0f},
        {amemorte8, "t_am8", 130.0f},
        {amemorte9, "t_am9", 120.0f},
    }};
    return ames;
}

bool EnConversation() { return IsModeDialogue() || IsModeSujet(); }

// Each soul that stands still goes back to its place when it has strayed,
// else turns to the hero when he is out of its view.
void Surveillance()
{
    for (const AmeEnAttente& ame : AmesEnAttente()) {
        if (IsEnDeplacement(ame.nom))
            continue;
        if (Distance(ame.place, ame.nom) > ame.limite)
            styx::Marche(ame.nom, ame.place, 1.0f);
        else if (!ISOriente2D(ame.nom, razadori, 60.0f))
            styx::Tourne(ame.nom, razadori);
    }
}

} // namespace

void DialogueDesAmes()
{
    CInterfaceMoteur* I = Interf;
    if (DansTrigger("t_dialogue_ames", razadori) && GetNumNextDialogue(4, 1, 1, 1) == 1) {
        AfficheDialogueNB(4, 1, 1, 1, 1);
        I->etat_dialogue_ames = 1;
        return;
    }
    switch (I->etat_dialogue_ames) {
    case 1:
        // Charon's remark, once he has waited with nothing left to do.
        if (!EnConversation() && I->faire_voir_chez_les_grecs != 0 && styx::FileVide(charon)) {
            AfficheDialogueNB(4, 1, 1, 1, 6);
            I->faire_voir_chez_les_grecs = 0;
        }
        Surveillance();
        break;
    case 2:
        if (!IsModeDialogue()) {
            ClearSujet();
            for (std::uint8_t d = 2; d <= 5; ++d)
                AddSujet(4, 1, 1, 1, d);
            AfficheDialogueEtListeSujet(4, 1, 1, 1, 7, true, false, false, true);
            I->etat_dialogue_ames = 3;
        }
        break;
    case 3:
        // The list closed: Charon waits on his boat, and the flag he turns
        // over at each of his ten waits tells when his remark is due.
        if (!IsModeSujet() && I->faire_voir_chez_les_grecs == 0 && styx::FileVide(charon)) {
            styx::Envoie(charon, "Defaut", 10, false, Bascule(I->faire_voir_chez_les_grecs));
            I->etat_dialogue_ames = 1;
        }
        break;
    default:
        break;
    }
}

void InterruptionDesAmes()
{
    CInterfaceMoteur* I = Interf;
    // Soul 9 stands behind the others: facing it interrupts nobody.
    bool devant = false;
    for (const std::string* ame : {&amemorte1, &amemorte2, &amemorte3, &amemorte4, &amemorte5, &amemorte6,
                                   &amemorte7, &amemorte8})
        if (IsDevant(razadori, *ame, 60.0f, 0.0f)) {
            devant = true;
            break;
        }
    if (!devant || I->etat_amekopeas >= 4)
        return;
    bool sujet = false;
    for (std::uint8_t d = 2; d <= 5 && !sujet; ++d)
        sujet = IsSujetOn(4, 1, 1, 1, d);
    if (!sujet)
        return;
    if (IsDialoguePlay(4, 1, 1, 1, 1)) {
        StopAffichageDialogue();
        SetNumDialogue(4, 1, 1, 1, 2);
        QuitModeDialogue();
    } else if (IsDialoguePlay(4, 1, 1, 1, 6)) {
        StopAffichageDialogue();
        SetNumDialogue(4, 1, 1, 1, 6);
        QuitModeDialogue();
    } else if (IsDialoguePlay(4, 1, 1, 3, 1)) {
        StopAffichageDialogue();
        SetNumDialogue(4, 1, 1, 3, 1);
        QuitModeDialogue();
    }
    I->etat_dialogue_ames = 2;
}

} // namespace m4e1
