// A character against the world, once a frame: kept on the ground, pushed
// out of the decor's collision meshes, of objects and of other characters,
// and turned along a wall it walks into. The move since the last step is
// cut into sub-steps shorter than the body, so that no thin wall is
// crossed.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/console.h"
#include "engine/core/geometry_bounding_box.h"
#include "engine/core/geometry_box.h"
#include "engine/core/geometry_sphere_contact.h"
#include "engine/core/polytope.h"
#include "game/common/shell_globals.h"
#include "game/entities/collision_step.h"
#include "game/entities/entity_step.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/type_binding.h"
#include "game/world/camera_update.h"
#include "game/world/collision.h"
#include "game/world/decor.h"
#include "game/world/trigger.h"

using namespace Vezaziz;
using V3 = CT3DVector<float>;

namespace {

using namespace collision_step;

// An object this character meets: not in a hand, colliding with
// characters, not an effect, in the character's decor (or colliding
// across decors), not carried by it nor pushed by it.
bool Meets(CObjet& objet, CPerso& perso)
{
    return !objet.IsDans_main() && (objet.IsCollision() & 2) != 0 && !objet.isSpecial() &&
           (objet.GetNameDecor() == perso.GetNameDecor() || objet.IsCollisionAdjacent()) &&
           objet.entite_pere != perso.GetName() && *objet.GetPousseur() != &perso;
}

bool NoReorient(const char* name)
{
    // Thirteen characters are compared, the length of the prefix, so anything may follow it. Just
    // these three spellings count: "T_NoReorient_" does not match.
    return std::strncmp(name, "T_noreorient_", 13) == 0 || std::strncmp(name, "t_noreorient_", 13) == 0 ||
           std::strncmp(name, "T_NOREORIENT_", 13) == 0;
}

} // namespace

// The candidate faces round the character: the decor's, and those of the
// objects with collision meshes near it.
void CPerso::GatherFaces()
{
    // The list is rebuilt for each sub-step, since the box follows the character.
    listeCollisionFacesEdges.clear();
    const float r = radius;
    const V3 T = pFrameRepere->Translation(C3DFrame::World());
    // The box is three times as high as it is wide: a radius of 40 gives 80 by 240 by 80 units.
    const CAABBox box(T - V3(r, 3.0f * r, r), T + V3(r, 3.0f * r, r));
    // Decor faces serve both the walls (bit 1) and the ground (bit 8), so either bit is enough to
    // gather them.
    if ((collision_active & (1 | 8)) != 0)
        GatherDecor(name_decor, box);
    if ((collision_active & 4) == 0 || liste_objet == nullptr)
        return;
    // The walk stops at the first object that is absent or inactive, so it relies on the present
    // and active ones standing first in the list.
    for (CObjet* o = liste_objet->GetFirst(); o != nullptr && o->IsPresent() && o->IsActif(); o = o->GetNext()) {
        if (!o->GetMeshCollision() || !Meets(*o, *this) || o->GetType() == nullptr)
            continue;
        // The object's collision meshes are placed with its first shown
        // part.
        auto* const first = FirstWithMesh(o->GetElements());
        CCollisionElementSet* const meshes = o->GetType()->GetCollisionElementSet();
        if (first == nullptr || meshes == nullptr)
            continue;
        const V3 centre = World(first->Frame(), first->Pointer()->Box().Center());
        if ((T - centre).SquareLength() >= kObjectRange2)
            continue;
        for (auto e = meshes->Begin(); e != meshes->End(); ++e)
            Gather(*e, first->Frame(), box);
    }
}

// One round of push-outs; the number of them.
int CPerso::ResolveOnce(float stepLength)
{
    const float r = radius;
    int contacts = 0;
    // The y axis points down: the body sphere sits above the feet. With a radius of 40 its centre
    // is 65 units up and its lowest point 25 up, so that low steps don't count as walls. The
    // position is read anew at each call because every push-out moves it.
    const auto body = [this, r] { return pFrameRepere->Translation(C3DFrame::World()) + V3(0.0f, -(r + 25.0f), 0.0f); };
    const auto probeEnd = [this, r](const V3& start) {
        // The ground probe starts at the sphere's centre. On the ground it reaches 25 units below
        // the feet, which keeps a walker on descending steps; in a fall it reaches just 2.5 below,
        // so that he doesn't snap down to a distant floor.
        return start + V3(0.0f, fallDown ? r + 27.5f : r + 50.0f, 0.0f);
    };

    // Ground: the face crossed nearest the probe's start.
    if (coll2D && (collision_active & 8) != 0) {
        const V3 S = body();
        V3 keptLocal;
        if (const SLSTCollisionFacesEdges* const kept = NearestCrossing(S, probeEnd(S), keptLocal)) {
            pointSol = World(*kept->frame, keptLocal);
            collision |= 8;
            // The push is worked out in the face's frame, hence the division by its scale. A
            // radius of 40 gives a distance of 65.65, which is 0.65 above exact contact and well
            // within the probe. Ground pushes aren't counted as contacts, so standing alone asks
            // for no further round.
            PushOut(*pFramePrincipal, *kept->frame, Local(*kept->frame, S), keptLocal,
                    1.01f * (r + 25.0f) / WorldScale(*kept->frame));
            if (fallDown) {
                landing = true;
                fallDown = false;
            }
        } else {
            fallDown = true;
            landing = false;
        }
    } else {
        // Without the ground test nothing could end a fall, so the character counts as landed.
        landing = true;
        fallDown = false;
    }

    // Walls: face interiors first, then edges.
    if ((collision_active & (1 | 4)) != 0) {
        V3 N;
        for (const unsigned flags : {9u, 5u})
            for (const SLSTCollisionFacesEdges& c : listeCollisionFacesEdges) {
                // The centre is taken again for each face, since the push from the face before may
                // have moved the character.
                const V3 S = Local(*c.frame, body());
                const float rho = static_cast<float>(Convert(*c.frame, C3DFrame::World(), C3DScale(r)));
                const CMesh& mesh = c.it->Pointer()->mesh;
                const auto [h, code] = IntersectionSphereFace(S, rho, mesh, c.n, flags, 0.001f);
                if (code == 0)
                    continue;
                // A centre lying exactly on the face gives no direction to push in. The contact is
                // still recorded below, but not counted, or the rounds would repeat without any
                // movement.
                if (!(S == h)) {
                    ++contacts;
                    // Forces a full step next frame, even if the character hardly moves.
                    refresh_collision = true;
                    PushOut(*pFramePrincipal, *c.frame, S, h, 1.01f * rho);
                }
                collision |= 16;
                N = ConvertDirection(C3DFrame::World(), *c.frame, mesh.FacePlane(c.n).Normal());
            }
        // A zero normal means that no face was touched. Otherwise N is that of the last face met,
        // and its side relative to the facing direction (-z of the reference frame) picks the sign
        // that TurnAlongWall reads.
        if (!(N == V3())) {
            const V3 F = Transform(pFrameRepere->Rotation(C3DFrame::World()), V3(0.0f, 0.0f, -1.0f));
            if (!(F == V3()))
                direction_col = SensAngleC3DVector(N, -F) ? V3(-1.0f, -1.0f, -1.0f) : V3(1.0f, 1.0f, 1.0f);
        }
    }

    // Objects without collision mesh: the boxes of their shown parts.
    if ((collision_active & 4) != 0 && liste_objet != nullptr) {
        bool onObject = false;
        for (CObjet* o = liste_objet->GetFirst(); o != nullptr && o->IsPresent() && o->IsActif(); o = o->GetNext()) {
            if (o->GetMeshCollision() || !Meets(*o, *this))
                continue;
            const V3 T = pFrameRepere->Translation(C3DFrame::World());
            for (auto e = o->GetElements().Begin(); e != o->GetElements().End(); ++e) {
                if (e->Pointer() == nullptr)
                    continue;
                const COBBox& box = e->Pointer()->Box();
                C3DFrame& frame = e->Frame();
                const float s = WorldScale(frame);
                // A coarse reach to skip distant parts: a box radius of 50 at scale 1, a body
                // radius of 40 and a sub-step of 20 give 160 units, compared squared to spare a
                // root.
                const float reach = 2.0f * box.Radius() * s + r + stepLength;
                if ((T - World(frame, box.Center())).SquareLength() >= reach * reach)
                    continue;
                if (coll2D && (collision_active & 8) != 0) {
                    // The same probe lets a character stand on a box. If the decor probe has just
                    // found no floor, fallDown is already true here and the short probe applies.
                    const V3 S = body();
                    const V3 start = Local(frame, S);
                    const auto [h, hit] = IntersectionOrientedSegmentBox(start, Local(frame, probeEnd(S)), box);
                    if (hit) {
                        collision |= 8;
                        onObject = true;
                        PushOut(*pFramePrincipal, frame, start, h, 1.01f * (r + 25.0f) / s);
                    }
                }
                for (const unsigned flags : {9u, 5u}) {
                    const V3 S = Local(frame, body());
                    const float rho = r / s;
                    const auto [h, code] = IntersectionSphereBox(S, rho, box, flags);
                    if (code == 0)
                        continue;
                    collision |= 4;
                    if (!(S == h)) {
                        ++contacts;
                        refresh_collision = true;
                        PushOut(*pFramePrincipal, frame, S, h, 1.01f * rho);
                    }
                }
            }
        }
        // A box underfoot cancels the fall that the decor probe began in this round. It waits
        // until the loop ends, so that all parts are probed with the same length.
        if (onObject && fallDown) {
            fallDown = false;
            landing = true;
        }
    }
    return contacts;
}

// The characters this one overlaps push it, or share the push with it.
void CPerso::CollideCharacters()
{
    CPerso* const head = GetFirst();
    // The head of the list is tested even when absent or inactive; after it, the walk ends at the
    // first character that is either.
    for (CPerso* o = head; o != nullptr && (o == head || (o->present && o->actif)); o = o->next) {
        if (o == this || o->name_decor != name_decor || (o->collision_active & 2) == 0)
            continue;
        const V3 T = pFrameRepere->Translation(C3DFrame::World());
        const V3 P = pFramePrincipal->Translation(C3DFrame::World());
        V3 U = o->pFrameRepere->Translation(C3DFrame::World());
        // Within 200 units of height, characters meet as upright cylinders.
        if (static_cast<int>(std::fabs(T[1] - U[1])) < 200)
            U[1] = T[1];
        // With the heights made equal above, the distance is horizontal, and so is the push.
        const float d = (U - T).Length();
        const float rr = o->radius + radius;
        if (!(d < rr))
            continue;
        refresh_collision = true;
        collision |= 2;
        // Two characters at the same point have no direction to part in, and the division by d
        // below would be by zero.
        if (T == U)
            continue;
        // The push is exactly the overlap: at distance 60 with radii adding up to 80, the vector
        // of length 60 is scaled by 20/60 to 20 units.
        const V3 V = (T - U) * ((rr - d) / d);
        const bool pursuesMe = o->poursuiteFlag && o->entitePoursuivi == NomPerso;
        // The push is halved between the two when the other is a walking AI that isn't pursuing
        // this character, and this one isn't the first of the list. Otherwise this character takes
        // it all.
        if (previous != nullptr && o->deplacement && o->ia_active && !pursuesMe) {
            pFramePrincipal->Translation(C3DFrame::World(), P + V * 0.5f);
            const V3 half(V[0] * 0.5f, 0.0f, V[2] * 0.5f);
            // Both positions are read before either is written, so the other moves by one half
            // even if its two frames are linked or are the same.
            const V3 oP = o->pFramePrincipal->Translation(C3DFrame::World());
            const V3 oR = o->pFrameRepere->Translation(C3DFrame::World());
            o->pFramePrincipal->Translation(C3DFrame::World(), oP - half);
            o->pFrameRepere->Translation(C3DFrame::World(), oR - half);
        } else {
            pFramePrincipal->Translation(C3DFrame::World(), P + V);
        }
        // Remembers the first character in the way and times the contact. After 0.75 seconds the
        // name is dropped, and a later contact starts the timer again.
        if ((o->persoGeneur || o->deplacement || pursuesMe) &&
            (persoCollision.empty() || persoCollision == o->NomPerso)) {
            if (persoCollision.empty()) {
                timePersoCollision.Start();
                persoCollision = o->NomPerso;
            }
            if (timePersoCollision.Time() > 0.75)
                persoCollision.clear();
        }
    }
    if ((collision & 2) == 0)
        persoCollision.clear();
}

// Along a wall, an AI walker or the idle player turns away from it.
void CPerso::TurnAlongWall()
{
    // 4 means no turn under way. The side is chosen once, at the first contact, and kept while the
    // wall is touched, so that he doesn't waver between two walls.
    if (sens_tourne == 4) {
        orientation_collision.Start();
        sens_tourne = direction_col[0] == -1.0f ? 1 : 2;
    }
    if (previous == nullptr && (gbtourne || current == "pause - recul")) {
        gbtourne = false;
        sens_tourne = 4;
    }
    if (liste_trigger != nullptr && sens_tourne != 4)
        for (CTrigger* t = liste_trigger->GetFirst(); t != nullptr && t->IsPresent(); t = t->GetNext()) {
            if (t->IsPorte() != 0 || !t->IsActif() || !NoReorient(t->GetName()) || t->GetPolytope() == nullptr)
                continue;
            // The pivot is converted to the trigger's frame, where its polytope is defined; inside
            // such a zone the turn is dropped.
            if (VectorInPolytope(ConvertOrigin(t->GetFrame(), *pFramePivot), *t->GetPolytope())) {
                sens_tourne = 4;
                break;
            }
        }
    // The turn runs at 1.5 pi, or 270 degrees, per second. Capping the time at 0.1 second limits
    // one step to 27 degrees after a long frame.
    const float t = static_cast<float>(std::min(orientation_collision.Time(), 0.1));
    orientation_collision.Start();
    if (sens_tourne == 1 || sens_tourne == 2)
        TurnAbout(*pFramePrincipal, pFrameRepere->Translation(C3DFrame::World()),
                  (sens_tourne == 1 ? -1.5f : 1.5f) * kPi * t);
}

void CPerso::CollisionPerso()
{
    if (pause || collision_active == 0 || type == nullptr)
        return;
    // The collision meshes are the loaded decor's: a character in another
    // decor (placed there, or walking there while the player is away) would
    // find no ground under him and start a fall that no floor of his own
    // decor could end.
    if (GetNameDecor() != prefixeDecor)
        return;
    // Skinned models are tested with their plate turned upright.
    const bool turned = type->IsSquelette() && (type->IsNichi() || type->Is3ds());
    const CQuaternion upright(V3(1.0f, 0.0f, 0.0f), type->IsNichi() ? kPi : -kPi / 2.0f);
    if (turned)
        pFrameRepere->Rotate(*pFrameRepere, upright);
    // Each return after the turn must call this, or the plate's rotation would add up from frame
    // to frame.
    const auto undo = [&] {
        if (turned)
            pFrameRepere->Rotate(*pFrameRepere, upright.Conjugate());
    };

    const V3 T = pFrameRepere->Translation(C3DFrame::World());
    const V3 M = T - lastPosition;
    const float L = M == V3() ? 0.0f : M.Length();
    // A skipped move leaves lastPosition alone, so small moves add up: three of 1.5 units make 4.5
    // and pass the threshold of 4. The first character is tested on any move.
    const bool full = (L > 4.0f && (collision_active & 15) != 0) || refresh_collision ||
                      (previous == nullptr && L > 0.0f) || !optim_col;
    if (!full) {
        undo();
        return;
    }
    collision = 0;
    refresh_collision = false;

    const float r = radius;
    int n = 1;
    V3 step;
    // A long move is taken back and replayed in parts. With a radius of 40 the limit is 30 units,
    // so a move of 100 gives 4 sub-steps of 25. Below the limit the character stays at his
    // destination and the single step is zero.
    if (r > 0.0f && L >= 0.75f * r) {
        pFramePrincipal->Translate(C3DFrame::World(), -M);
        n = static_cast<int>(std::min(L / (0.75f * r), static_cast<float>(kMaxSubSteps - 1))) + 1;
        step = M / static_cast<float>(n);
    }
    const float stepLength = step.Length();
    for (int i = 0; i < n; ++i) {
        pFramePrincipal->Translate(C3DFrame::World(), step);
        GatherFaces();
        // One push-out can drive the body into another face, so rounds repeat until one makes no
        // contact; the cap ends the case of two walls pushing in turn.
        for (int iteration = 1;; ++iteration) {
            const int contacts = ResolveOnce(stepLength);
            if (iteration == kMaxIterations) {
                console << "Maximum de boucle de collision atteinte pour le perso " << NomPerso << std::endl;
                break;
            }
            if (contacts == 0)
                break;
        }
    }
    // Stored before the characters push each other, so that such a push counts in the next move
    // and is tested against the walls.
    lastPosition = pFrameRepere->Translation(C3DFrame::World());
    if ((collision_active & 2) != 0)
        CollideCharacters();

    const bool turns = (collision & 16) != 0 && ((ia_active && deplacement) ||
                                                 (previous == nullptr && !ia_active && liste_action.empty()));
    if (!turns) {
        // Leaving the wall resets the side, so the next contact chooses afresh.
        sens_tourne = 4;
        undo();
        return;
    }
    undo();
    TurnAlongWall();
}
