// The shorthands of episode 2's level code.
#include "engine/core/frame.h"
#include "engine/core/quaternion.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m2/episode2.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_movement.h"

namespace mission2 {

// Wraps engine script calls in short forms for the episode's state machines: tests they poll, a
// walk order with fixed options, and small moves of a character. DemiTour and Avance both go
// through Deplace, which leaves an unknown character alone.
bool* BasculeNeuve(std::uint8_t& flag)
{
    // The queued action toggles the flag, so one left at 1 would drop to 0 and its waiter would
    // miss the end.
    flag = 0;
    return Bascule(flag);
}

bool Arrive(const std::string& perso) { return IsArrive(perso) && FileVide(perso); }

void Marche(const std::string& perso, const std::string& vers, const char* commande, float tolerence, bool precis)
{
    VaPretEntite(perso, vers, false, commande, tolerence, -1.0f, "", true, precis, false);
}

bool DansLeDecor(const std::string& perso, const char* decor)
{
    if (CPerso* p = IsPerso(perso))
        return p->GetNameDecor() == decor;
    if (CObjet* o = IsObjet(perso))
        return o->GetNameDecor() == decor;
    // A name that is neither a character nor an object counts as being in no decor.
    return false;
}

bool Anim(const std::string& perso, const char* anim) { return GetPersoAnim(perso) == anim; }

namespace {

// A copy of the character's world pose, moved and turned in its own axes,
// set back.
void Deplace(const std::string& perso, const Vezaziz::CT3DVector<float>& d, const Vezaziz::CQuaternion& q)
{
    using Vezaziz::C3DFrame;
    CPerso* p = IsPerso(perso);
    if (p == nullptr || p->GetPivotPrincipal() == nullptr)
        return;
    const C3DFrame& pivot = *p->GetPivotPrincipal();
    C3DFrame f;
    f.Translation(C3DFrame::World(), pivot.Translation(C3DFrame::World()));
    f.Rotation(C3DFrame::World(), pivot.Rotation(C3DFrame::World()));
    // Moved before turned, so d follows the heading the character had on entry; the other order
    // would send it along the new one.
    f.Translate(f, d);
    f.Rotate(f, q);
    p->Place(f);
}

} // namespace

void DemiTour(const std::string& perso)
{
    // Pi about the vertical axis with a zero move: the character faces back without leaving its
    // spot.
    Deplace(perso, Vezaziz::CT3DVector<float>(0.0f, 0.0f, 0.0f),
            Vezaziz::CQuaternion(Vezaziz::CT3DVector<float>(0.0f, 1.0f, 0.0f), 3.14159265f));
}

void Avance(const std::string& perso, float z)
{
    Deplace(perso, Vezaziz::CT3DVector<float>(0.0f, 0.0f, z), Vezaziz::CQuaternion());
}

} // namespace mission2
