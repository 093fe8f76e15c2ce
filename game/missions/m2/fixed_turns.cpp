// Turns on the spot by a fixed angle, without an animation: the entity's
// principal frame is rotated about its own vertical axis, from wherever it
// faces. The angles are the literals the scenes were laid out with, not
// exact half and quarter turns.
#include "engine/core/frame.h"
#include "engine/core/quaternion.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"

namespace {

void Tourne(Vezaziz::C3DFrame* frame, float angle)
{
    if (frame == nullptr)
        return;
    frame->Rotate(*frame, Vezaziz::CQuaternion(Vezaziz::CT3DVector<float>(0.0f, -1.0f, 0.0f), angle));
}

void TournePerso(const std::string& nom, float angle)
{
    if (CPerso* p = IsPerso(nom))
        Tourne(p->GetPivotPrincipal(), angle);
}

} // namespace

void RazadoriTourneLeDos() { TournePerso(razadori, -3.14f); }

void KrisisTourneAccroupi() { TournePerso(krisis_propre, -1.57f); }

void TeteTourneParterre()
{
    if (CObjet* o = IsObjet("x_go4"))
        Tourne(o->GetPivotPrincipal(), -1.57f);
}
