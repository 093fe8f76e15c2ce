// Holding an object in a hand: the object's root is moved onto its grip
// (the first element named "_main..."), so that the grip hangs in the hand,
// and put back again.
#include "game/entities/objet.h"
#include "game/entities/type_binding.h"
#include "game/entities/world_placement.h"

using namespace Vezaziz;

namespace {

// Three spellings count, and the length of 5 lets a longer name such as _main_droite qualify.
bool IsGrip(const std::string& name) { return NamePieceIs(name, 0, 5, {"_main", "_Main", "_MAIN"}); }

} // namespace

void CObjet::PositionMainOn()
{
    if (type == nullptr)
        return;
    const C3DFrame& world = C3DFrame::World();
    if (type->IsSquelette()) {
        if (squelette.IsEmpty())
            return;
        C3DFrame& first = squelette.Front().Frame();
        for (auto e = squelette.Begin(); e != squelette.End(); ++e)
            if (IsGrip(e->Name())) {
                // Shifts the first bone back by the grip's offset. With the grip at (2, 0, 5) in
                // that bone's frame, the bone moves by (-2, 0, -5) and the grip lands where the
                // bone's origin was.
                first.Translate(first, -ConvertOrigin(first, e->Frame()));
                return;
            }
        return;
    }
    if (anim.IsEmpty())
        return;
    C3DFrame& root = anim.Frame();
    C3DFrame& first = anim.Front().Frame();
    posnomain1 = root.Rotation(world);
    posnomain2 = first.Rotation(world);
    for (auto e = anim.Begin(); e != anim.End(); ++e)
        if (IsGrip(e->Name())) {
            // Measured against the root before the relinking below changes that relation;
            // PositionMainOff applies posnomain2 relative to the principal frame.
            decalagemain = first.Translation(root);
            posnomain2 = first.Rotation(root);
            posnomain1 = root.Rotation(world);
            // The model is hung on the world while the root moves to the grip and turns, so that
            // it is not dragged along, and is then linked to the root again.
            first.Link(C3DFrame::World(), true);
            TakeWorldPlacement(root, e->Frame());
            root.Rotate(root, CQuaternion(CT3DVector<float>(1.0f, 0.0f, 0.0f), -kPi / 2.0f));
            first.Link(root, true);
            posmain = root.Rotation(world);
            return;
        }
}

void CObjet::PositionMainOff()
{
    if (type == nullptr)
        return;
    const C3DFrame& world = C3DFrame::World();
    if (type->IsSquelette()) {
        squelette.Frame().Rotation(world, posnomain1);
        if (!squelette.IsEmpty()) {
            C3DFrame& first = squelette.Front().Frame();
            first.Translation(*pFramePrincipal, decalagemain);
            first.Rotation(*pFramePrincipal, posnomain2);
        }
        return;
    }
    // The root turns back first, because the first element is then set relative to the principal
    // frame, which is this root while a type is bound.
    anim.Frame().Rotation(world, posnomain1);
    if (!anim.IsEmpty()) {
        C3DFrame& first = anim.Front().Frame();
        first.Translation(*pFramePrincipal, CT3DVector<float>());
        first.Rotation(*pFramePrincipal, posnomain2);
    }
}
