/*
 * Switches the three running commands through one helper, and decides whether an action may still
 * be given the GameOver flag by looking for that flag among the actions of the characters.
 */
#include "game/scenario/shared_episode_functions.h"

#include "game/entities/perso.h"
#include "game/state/interface_moteur.h"

namespace {

void SetCourse(CInterfaceMoteur* Interf, uint8_t valide)
{
    for (int row : {CInterfaceMoteur::courire, CInterfaceMoteur::courire_tourner_gauche,
                    CInterfaceMoteur::courire_tourner_droite})
        Interf->SetCommandeValide(row, valide);
}

} // namespace

void AnnuleCourseRazadori(CInterfaceMoteur* Interf) { SetCourse(Interf, 0); }

void PermetCourseRazadori(CInterfaceMoteur* Interf) { SetCourse(Interf, 1); }

bool* BasculeGameOver(CInterfaceMoteur* Interf)
{
    bool* const flag = Bascule(Interf->GameOver);
    if (Interf->GameOver != 0)
        return nullptr;
    // A missing list counts as having no characters.
    for (CPerso* perso = liste_perso != nullptr ? liste_perso->GetFirst() : nullptr; perso != nullptr;
         perso = perso->GetNext()) {
        // Flags are compared by address, not by value, and the current action counts as well as
        // the waiting ones.
        if (perso->current_action.bascule == flag)
            return nullptr;
        for (const SBufAction& action : perso->liste_action)
            if (action.bascule == flag)
                return nullptr;
    }
    return flag;
}
