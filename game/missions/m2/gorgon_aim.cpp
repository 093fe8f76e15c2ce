// The gorgon's aim and the fight camera, worked on the characters' frames:
// her principal frame (or the ray's object) turned about its vertical
// toward the hero, and the camera's target "t_ehg" kept midway between the
// two. The turns take 3.14 for a half turn, as the rest of the level code
// does.
#include <cmath>

#include "engine/core/console.h"
#include "engine/core/frame.h"
#include "engine/core/quaternion.h"
#include "engine/core/vector.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/state/interface_moteur.h"
#include "game/world/trigger.h"

namespace {

using Vezaziz::C3DFrame;
using V3 = Vezaziz::CT3DVector<float>;

constexpr double kDegre = 3.14 / 180.0;

enum class Mesure { kZ, kX };

// The turn of `tourne`, whose pivot is `pivot`, toward the hero.
void Oriente(const C3DFrame* pivot, C3DFrame* tourne, int angle, Mesure mesure)
{
    if (pivot == nullptr || tourne == nullptr)
        return;
    C3DFrame fperso;
    V3 tmpv = pivot->Translation(C3DFrame::World());
    fperso.Translation(C3DFrame::World(), tmpv);
    fperso.Rotation(C3DFrame::World(), pivot->Rotation(C3DFrame::World()));
    V3 v(0.0f, 0.0f, 0.0f);
    if (const CPerso* h = IsPerso(razadori); h != nullptr && h->GetPivotAction() != nullptr) {
        tmpv[1] = h->GetPivotAction()->Translation(C3DFrame::World())[1];
        fperso.Translation(C3DFrame::World(), tmpv);
        v = h->GetPivotAction()->Translation(fperso);
        if (v.SquareLength() != 0.0f)
            v = v.Unit();
    }
    const double a = mesure == Mesure::kZ ? std::acos(-static_cast<double>(v[2])) : std::acos(static_cast<double>(v[0]));
    Vezaziz::console << " gorgone s'oriente vers razadori (direct)" << std::endl;
    const double base = static_cast<double>(angle) * kDegre;
    const double theta = v[0] < 0.0f ? base - a : base + a;
    tourne->Rotate(*tourne, Vezaziz::CQuaternion(V3(0.0f, -1.0f, 0.0f), static_cast<float>(theta)));
}

} // namespace

bool OrienteBrasGorgonneVersRazadori(int angle)
{
    if (const CPerso* g = IsPerso(gorgone))
        Oriente(g->GetPivotAction(), g->GetPivotPrincipal(), angle, Mesure::kZ);
    return false;
}

bool OrienteYeuxGorgonneVersRazadori(int angle)
{
    if (const CObjet* o = IsObjet("x_petri"))
        Oriente(o->GetPivotAction(), o->GetPivotPrincipal(), angle, Mesure::kX);
    return false;
}

void TrackEntreRazadoriEtGorgonne(CInterfaceMoteur* Interf)
{
    const CPerso* g = IsPerso(gorgone);
    const CPerso* h = IsPerso(razadori);
    CTrigger* t = IsTrigger("t_ehg");
    if (g == nullptr || h == nullptr || t == nullptr || g->GetPivotAction() == nullptr ||
        h->GetPivotAction() == nullptr)
        return;
    const V3 vGorgonne = g->GetPivotAction()->Translation(C3DFrame::World());
    const V3 vRazadori = h->GetPivotAction()->Translation(C3DFrame::World());
    t->GetFrame().Translation(C3DFrame::World(), (vRazadori + vGorgonne) * 0.5f);
    if (Interf->track_gor != 0)
        Track("t_ehg");
}
