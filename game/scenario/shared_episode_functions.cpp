#include "game/scenario/shared_episode_functions.h"

#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/scenario/interface_moteur.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_existence.h"
#include "game/scenario/script_movement.h"
#include "game/shell/log.h"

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

void PoseAuSolPJ(const std::string& objet)
{
    CPerso* pj = IsPerso(GetPJ());
    CObjet* obj = IsObjet(objet);
    if (pj == nullptr || obj == nullptr || pj->GetPivotPrincipal() == nullptr || obj->GetPivotPrincipal() == nullptr) {
        MessageError("Erreur fonction:PoseAuSolPJ");
        return;
    }
    const Vezaziz::C3DFrame& world = Vezaziz::C3DFrame::World();
    Vezaziz::C3DFrame& frame = *obj->GetPivotPrincipal();
    Vezaziz::CT3DVector<float> position = frame.Translation(world);
    position.iC[1] = pj->GetPivotPrincipal()->Translation(world).iC[1];
    frame.Translation(world, position);
    MetAPlat(objet);
}

Vezaziz::C3DFrame* GetEntityFrame_Repere(const std::string& nom)
{
    if (!IsPresentActif(nom))
        return nullptr;
    if (CObjet* objet = IsObjet(nom))
        return objet->GetPivotRepere();
    if (CPerso* perso = IsPerso(nom))
        return perso->GetPivotRepere();
    return nullptr;
}
