// The captivity's frame: the hero and Hippomion kept in the Lestrygons'
// kitchen, for up to three days. Each block runs in a fixed order, and all
// but the day and the talk with Hippomion only while a day runs (`jour` 1
// to 3). Talking to Hippomion and choosing "La nuit", then the sleep,
// ends the day.
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_turning.h"
#include "game/missions/m3/episode1.h"
#include "game/missions/m3/port_shorthands.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_movement.h"

namespace mission3 {

namespace {

// The action key in front of Hippomion opens the day's talk; otherwise,
// when nothing keeps him busy, he turns to the hero.
void Hippomion(CInterfaceMoteur* Interf)
{
    if (Interf->passage_jour == 0 && IsDevant(razadori, hippomion, 60.0f, 0.0f)) {
        if (Interf->GetCommandeR(CInterfaceMoteur::action)) {
            SetSujetOff(3, 1, 4, 2, 6);
            SetSujetOff(3, 1, 4, 2, 7);
            AfficheSujetEvenement(3, 1, 4, 2, true, false, false, true);
        }
        return;
    }
    if (!IsEnDeplacement(hippomion) && port::FileVide(hippomion) && !IsModeSujet() && !IsModeDialogue())
        OrientePersoEntite(hippomion, razadori, 20, false);
}

// "La nuit" chosen: the choice between sleeping and staying up.
void SujetsDeLaNuit(CInterfaceMoteur* Interf)
{
    if (Interf->passage_jour != 0 || !IsSujetOff(3, 1, 4, 2, 5))
        return;
    Interf->passage_jour = 1;
    QuitModeSujet();
    ClearSujet();
    for (const std::uint8_t d : {5, 6, 7})
        SetSujetOn(3, 1, 4, 2, d);
    AddSujet(3, 1, 4, 2, 6);
    AddSujet(3, 1, 4, 2, 7);
    AfficheListeSujet(true, true, true, true);
}

} // namespace

void Captivite(CInterfaceMoteur* Interf)
{
    // Marks a press of the journal key as read: the captives have no
    // journal to open.
    Interf->GetCommandeR(CInterfaceMoteur::journal);
    JourDeCaptivite(Interf);
    Hippomion(Interf);
    if (Interf->jour < 1 || Interf->jour > 3)
        return;
    SujetsDeLaNuit(Interf);
    GuetteurDuJambon(Interf);
    Evasions(Interf);
    ObjetsDesLeviers(Interf);
    CommandesDeCaptivite(Interf);
    PoseDuPanier(Interf);
    PousseeDuJambon(Interf);
    PrisonniersCaptifs(Interf);
}

} // namespace mission3
