// The shared episode functions that reach the entities' frames.
#include "game/common/log.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/shared_episode_functions.h"
#include "game/world/trigger.h"

// Works in world coordinates and replaces only component 1, the height: an object at (10, 80, 5)
// with the character's frame at height 2 goes to (10, 2, 5). If either entity or its principal
// frame is missing, it reports an error and moves nothing.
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

// The pointer refers to a frame the entity holds, so the caller must not free it, and must test
// for null, which is also the answer for an absent or inactive entity.
Vezaziz::C3DFrame* GetEntityFrame_Repere(const std::string& nom)
{
    if (!IsPresentActif(nom))
        return nullptr;
    if (CObjet* objet = IsObjet(nom))
        return objet->GetPivotRepere();
    if (CPerso* perso = IsPerso(nom))
        return perso->GetPivotRepere();
    if (CTrigger* trigger = IsTrigger(nom))
        return &trigger->GetFrame();
    return nullptr;
}
