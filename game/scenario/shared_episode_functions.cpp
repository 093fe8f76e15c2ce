#include "game/scenario/shared_episode_functions.h"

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
