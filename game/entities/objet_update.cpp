// One frame of an object: its automaton runs the queued actions until it
// reaches "stop", where the object rests fixed again; and the collision
// pass that keeps a moving object out of the decor, other objects and
// characters.
#include <algorithm>
#include <cfloat>
#include <string>

#include "engine/core/console.h"
#include "engine/core/geometry_bounding_box.h"
#include "engine/core/geometry_intersection.h"
#include "engine/core/geometry_sphere_contact.h"
#include "game/common/shell_globals.h"
#include "game/entities/collision_step.h"
#include "game/entities/entity_step.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/type_binding.h"
#include "game/world/collision.h"

using namespace Vezaziz;
using V3 = CT3DVector<float>;

namespace {

using namespace collision_step;

float SmallestExtent(const COBBox& box) { return std::min({box.Scale(0), box.Scale(1), box.Scale(2)}); }

// Half the smallest half-extent that is not 0; 0 for a flat point.
float HalfSmallestNonZeroExtent(const COBBox& box)
{
    // FLT_MAX stands for no extent found. Extents 0, 4 and 10 give 2: the flat side is passed
    // over, as it would bring the result to 0.
    float m = FLT_MAX;
    for (int i = 0; i < 3; ++i)
        if (box.Scale(i) != 0.0f)
            m = std::min(m, box.Scale(i));
    return m == FLT_MAX ? 0.0f : m * 0.5f;
}

bool Under(const C3DFrame& frame, const C3DFrame& ancestor)
{
    for (const C3DFrame* f = &frame; !f->IsWorld(); f = &f->Parent())
        if (f == &ancestor)
            return true;
    return false;
}

// Moves frame along the vertical so that the segment's start ends at
// height above the candidate face it crosses nearest to its start.
void SetOnNearestFace(C3DFrame& frame, const V3& start, const V3& end, float height)
{
    V3 crossing;
    // The height comes in world units and is divided by the scale of the face's frame, where the
    // push is worked out: 45 becomes 22.5 at a scale of 2. When no face is crossed, the frame
    // stays.
    if (const SLSTCollisionFacesEdges* const kept = NearestCrossing(start, end, crossing))
        PushOut(frame, *kept->frame, Local(*kept->frame, start), crossing, height / WorldScale(*kept->frame));
}

} // namespace

// ---- The automaton ----

CStateIterator CObjet::ChooseNext(int key)
{
    CStateAutomata& automata = type->GetCStateAutomata();
    // With nothing queued the key chooses the transition, and code 0 is the fallback when the
    // state has none for it. End means that neither exists.
    if (liste_action.empty()) {
        const CStateIterator N = NextState(automata, currentState, key, randAnim);
        return N != automata.End() ? N : NextState(automata, currentState, 0, randAnim);
    }
    const SBufAction A = liste_action.front();
    CStateIterator N = NextState(automata, currentState, A.next_event, randAnim);
    if (N != automata.End()) {
        // The slide of an action is the characters' own.
        const bool deplacement = current_action.deplacement;
        const V3 pos_final = current_action.pos_final;
        current_action = A;
        current_action.deplacement = deplacement;
        current_action.pos_final = pos_final;
        // The turn of the action starts from here: Step blends from qStart to the target while the
        // state plays.
        qStart = Unit(pFrameRepere->Rotation(C3DFrame::World()));
        return N;
    }
    N = NextState(automata, currentState, 0, randAnim);
    // A refused action stays in front and is tried again at the next choice. Where the transition
    // for 0 is blocking it is dropped, so that it cannot hold up those behind it.
    if (TransitionIsBloquant(automata, currentState, 0)) {
        console << " l'objet " << NomObjet
                << " ne peut effectuer la commande m\xe9moris\xe9" "e donc cette commande est retir\xe9" "e de la liste"
                << std::endl;
        liste_action.erase(liste_action.begin());
    }
    return N;
}

void CObjet::EndAction()
{
    const SBufAction done = EndQueuedAction(current_action, liste_action);
    // An object ends its action at the end of every cycle, also of cycles
    // that did not play it (the queue's first action refused by the state
    // it is in): a count carried over would be counted again there, and an
    // action asked for twice would be played once. It is counted once.
    current_action.nb_event = 0;
    // The blend in Step may stop short of the full turn, so the end of the cycle sets the target
    // rotation outright. Clearing orient keeps the next cycle from turning again.
    if (!done.orient.empty()) {
        CQuaternion target;
        if (type != nullptr && ActionTarget(done, *type, *pFrameRepere, *pFramePrincipal, target))
            pFrameRepere->Rotation(C3DFrame::World(), target);
        current_action.orient.clear();
    }
}

void CObjet::Bouge(int key)
{
    // A step refused inside this one (a callback queueing on this object)
    // runs once this one is over, so that an object at rest starts.
    for (int pass = 0; pass < 2; ++pass) {
        const CStepGuard guard(bouge_en_cours);
        if (!guard.Entered())
            return;
        Step(key);
        // The second pass is for an object still at rest; one in motion takes up its queue at the
        // end of the cycle. The guard ends with each pass, which lets the next one enter.
        if (!guard.AskedAgain() || ia_active)
            return;
    }
}

void CObjet::Step(int key)
{
    if (type == nullptr)
        return;
    CType* const bound = type;
    CStateAutomata& automata = type->GetCStateAutomata();
    if (currentState == automata.End())
        return;
    const auto data = [this]() -> const AnimationState& { return currentState->second.data; };
    // A state's sound is played either at its start or at its end. Hence the state being left is
    // asked before currentState changes, and the new one after.
    const auto enter = [&](CStateIterator N) {
        if (!data().joue_depart)
            JoueBruitageSynchroAnimation();
        currentState = N;
        if (data().joue_depart)
            JoueBruitageSynchroAnimation();
    };

    // From rest, the first state of the action.
    if (!ia_active) {
        const CStateIterator N = ChooseNext(key);
        if (N == automata.End())
            return;
        if (N->first == "stop") {
            EndAction();
            return;
        }
        enter(N);
        current = N->first;
        ia_active = true;
        SetFlagFixe(false);
        refreshWarp = true;
    }

    if (tim == -1.0) {
        if (data().joue_depart)
            JoueBruitageSynchroAnimation();
        tim = 0.0;
        globalTime.Start();
        stoptime = false;
    }
    if (stoptime) {
        globalTime.Start();
        stoptime = false;
    }
    // tim counts frames at the rate timeInterval. The cap keeps a long gap between two steps from
    // skipping far ahead: at a rate of 30, tim gains at most 6.
    const double dt = std::min(globalTime.Time(), 0.2);
    if (!pause)
        tim += timeInterval * dt;
    globalTime.Start();

    // One step can run through several states. With lengths of 10, a tim of 24 ends two cycles,
    // falling to 14 and then 4, and the third state plays from 4.
    while (tim > PlayedLength(data())) {
        PlayState(*type, current, static_cast<float>(tim + 1.0), squelette, anim);
        tim -= PlayedLength(data());
        UpdateOldPos();
        EndAction();
        // A callback may have taken the object's type away.
        if (type != bound || currentState == automata.End())
            return;
        const CStateIterator N = ChooseNext(key);
        if (N == automata.End())
            continue;
        if (N->first == "stop") {
            EndAction();
            if (!data().joue_depart)
                JoueBruitageSynchroAnimation();
            // -1 marks an object at rest: the next start sets tim to 0 and restarts the clock, so
            // the time at rest is not counted.
            tim = -1.0;
            ia_active = false;
            SetFlagFixe(entite_pere.empty());
            if (entite_pere.empty())
                refreshWarp = true;
            return;
        }
        enter(N);
        UpdatePosition();
        current = N->first;
        coll2D = data().flagColl2D;
        if (!coll2D)
            fallDown = true;
    }

    // The loop leaves tim no greater than the state's length, so the turn does not pass its
    // target: 5 of 20 gives a quarter of the way.
    const float fraction = static_cast<float>(tim / PlayedLength(data()));
    const float t = PoseTime(*type, tim);
    if (current_action.orient.empty()) {
        PlayState(*type, current, t, squelette, anim);
        return;
    }
    CQuaternion target;
    if (ActionTarget(current_action, *type, *pFrameRepere, *pFramePrincipal, target)) {
        PlayState(*type, current, t, squelette, anim);
        pFrameRepere->Rotation(C3DFrame::World(), Unit(Slerp(qStart, target, fraction)));
    }
}

void CObjet::GereIA()
{
    // The step comes first, so that the collisions see the pose of this frame and fixe as the step
    // left it. An object at rest is not stepped from here; it starts only through a call of Bouge.
    if (ia_active)
        Bouge(0);
    if (!fixe)
        CollisionObjet();
}

void CObjet::UpdatePosition()
{
    if (type == nullptr || pFrameRepere == pFramePrincipal || pFrameRepere == pFramePivot || !recalage_fin_anim)
        return;
    // The main frame takes the place of the reference frame and the type's base rotation. A
    // reference frame hanging under it is turned as well, so its world rotation is kept and put
    // back.
    pFramePrincipal->Translation(*pFrameRepere, V3());
    const CQuaternion kept = pFrameRepere->Rotation(C3DFrame::World());
    pFramePrincipal->Rotation(*pFrameRepere, type->GetBase());
    pFramePrincipal->Normalize();
    pFrameRepere->Rotation(C3DFrame::World(), kept);
}

// ---- Collisions ----

// Moves the object, and with it its pusher, by d in the axes of in.
void CObjet::PushBy(const C3DFrame& in, const V3& d)
{
    // A reference frame under the main one has moved once this line is done; moving it again below
    // would shift it twice.
    pFramePrincipal->Translate(in, d);
    // The reference frame goes along unless it hangs elsewhere.
    if (pFrameRepere != pFramePrincipal && !Under(*pFrameRepere, *pFramePrincipal))
        pFrameRepere->Translate(in, d);
    if (pousseur != nullptr) {
        pousseur->GetPivotPrincipal()->Translate(in, d);
        pousseur->SetDefautAutomate(0);
    }
}

int CObjet::ResolveOnce(const C3DFrame& part, const COBBox& box, const V3& from, const V3& back)
{
    const auto centre = [&] { return World(part, box.Center()); };
    const float e = SmallestExtent(box);
    int pushes = 0;

    // The part comes to rest on the face, its centre its smallest
    // half-extent (and 1 %) above it.
    if (coll2D && (collision_active & 8) != 0) {
        // The segment runs from e + 25 above the centre to 25 below. With e = 10 its start lies 35
        // above the centre and ends 45.1 above the face, which leaves the centre 10.1 above it.
        // This is not counted as a push.
        const V3 start = centre() + V3(0.0f, -(e + 25.0f), 0.0f);
        SetOnNearestFace(*pFramePrincipal, start, start + V3(0.0f, e + 50.0f, 0.0f), e + 25.0f + e * 1.01f);
    }

    if ((collision_active & 1) != 0)
        for (const unsigned flags : {9u, 5u})
            for (const SLSTCollisionFacesEdges& c : listeCollisionFacesEdges) {
                const V3 local = Local(*c.frame, centre());
                const float rho = e / WorldScale(*c.frame);
                const auto [K, code] = IntersectionSphereFace(local, rho, c.it->Pointer()->mesh, c.n, flags, 0.001f);
                // A centre lying on the face gives no direction to push in, and a length of 0 to
                // divide by.
                if (code == 0 || local == K)
                    continue;
                ++pushes;
                const V3 away = local - K;
                const float length = away.Length();
                // Sets the centre 1.01 rho from the face: with rho 10 and length 4 the push is
                // 6.1, and the distance becomes 10.1.
                PushBy(*c.frame, away * ((1.01f * rho - length) / length));
            }

    // The walk ends at the first object that is not both present and active, so it relies on those
    // standing first in the list.
    if ((collision_active & 4) != 0 && liste_objet != nullptr)
        for (CObjet* o = liste_objet->GetFirst(); o != nullptr && o->present && o->actif; o = o->next) {
            if (o == this || o->special || o->dans_main || o->anim.IsEmpty())
                continue;
            if ((o->anim.Front().Frame().Translation(C3DFrame::World()) - from).SquareLength() >= kObjectRange2)
                continue;
            auto* const other = FirstWithMesh(o->anim);
            if (other == nullptr)
                continue;
            const COBBox& otherBox = other->Pointer()->Box();
            const float reach = e + SmallestExtent(otherBox);
            const float w = (centre() - World(other->Frame(), otherBox.Center())).Length();
            // Both parts count as spheres of their smallest half-extents. Only this object gives
            // way: a reach of 12 at a distance of 10 moves it 2.02 along back.
            if (reach > w && !(back == V3())) {
                ++pushes;
                PushBy(C3DFrame::World(), back * ((reach - w) * 1.01f));
            }
        }

    if ((collision_active & 2) != 0 && liste_perso != nullptr) {
        const float s = WorldScale(part);
        for (CPerso* k = liste_perso->GetFirst(); k != nullptr && k->IsPresent() && k->IsActif(); k = k->GetNext()) {
            const V3 Q = k->GetPivotRepere()->Translation(C3DFrame::World());
            const float rK = k->GetRadius();
            const float reach = s * box.Radius() * 2.0f + rK;
            if ((centre() - Q).SquareLength() >= reach * reach)
                continue;
            for (const unsigned flags : {9u, 5u}) {
                // Here the character is moved, not the object. Its sphere stands one radius above
                // its pivot, which is read again because the first pass may have moved it.
                const V3 c = Local(part, k->GetPivotRepere()->Translation(C3DFrame::World()) + V3(0.0f, -rK, 0.0f));
                const float rho = rK / s;
                const auto [K, code] = IntersectionSphereBox(c, rho, box, flags);
                if (code == 0 || c == K)
                    continue;
                ++pushes;
                PushOut(*k->GetPivotPrincipal(), part, c, K, 1.01f * rho);
                k->ResetLastPosition();
                k->SetRefreshCollision(true);
            }
        }
    }
    return pushes;
}

void CObjet::CollisionObjet()
{
    // Bits 1, 2 and 4 each call for one kind of push; bit 8 alone does not run the pass.
    if ((collision_active & 7) == 0 || fixe || !entite_pere.empty() || special || dans_main) {
        UpdateOldPos();
        return;
    }
    auto* const part = FirstWithMesh(anim);
    if (part == nullptr)
        return;
    const COBBox& box = part->Pointer()->Box();
    const C3DFrame& frame = part->Frame();
    const V3 G = World(frame, box.Center());
    const V3 H = G - lastPosition;
    const float d = H.Length();
    if (d > 0.0f) {
        const float m = HalfSmallestNonZeroExtent(box);
        int n = 1;
        V3 step;
        if (m > 0.0f && d >= m) {
            // The move is taken back and made again in n steps. With m = 2 and d = 10, 10 / 1.9
            // cuts to 5, and 1 more makes 6 steps of 1.67, each shorter than m. At the
            // kMaxSubSteps limit the steps may be longer.
            pFramePrincipal->Translate(C3DFrame::World(), -H);
            n = static_cast<int>(std::min(d / (0.95f * m), static_cast<float>(kMaxSubSteps - 1))) + 1;
            step = H / static_cast<float>(n);
        }
        // Other objects push it back the way it came.
        const V3 back = (lastPosition - G) * (1.0f / d);
        const float e = SmallestExtent(box);
        for (int i = 0; i < n; ++i) {
            listeCollisionFacesEdges.clear();
            pFramePrincipal->Translate(C3DFrame::World(), step);
            const V3 A = World(frame, box.Center());
            GatherDecor(name_decor, CAABBox(A - V3(e, 3.0f * e, e), A + V3(e, 3.0f * e, e)));
            // A push can drive the part into another face, so the passes repeat until one makes no
            // push or kMaxIterations is reached.
            for (int iteration = 1;; ++iteration) {
                const int pushes = ResolveOnce(frame, box, G, back);
                if (iteration == kMaxIterations) {
                    console << "Maximum de boucle de collision atteinte pour l'objet " << NomObjet << std::endl;
                    break;
                }
                if (pushes == 0)
                    break;
            }
        }
    }
    UpdateOldPos();
}

void CObjet::MetAuSol()
{
    listeCollisionFacesEdges.clear();
    if (!anim.IsEmpty() && anim.Front().Pointer() != nullptr) {
        const auto& part = anim.Front();
        const COBBox& box = part.Pointer()->Box();
        const V3 c = World(part.Frame(), box.Center());
        const float f = SmallestExtent(box);
        GatherDecor(name_decor, CAABBox(c - V3(f, 500.0f, f), c + V3(f, 500.0f, f)));
        // The segment spans 500 above to 500 below the centre. With f = 10 its start ends 510.1
        // above the face, so the centre rests 10.1 above it.
        const V3 start = c + V3(0.0f, -500.0f, 0.0f);
        // Resting on the face, as the collisions leave it.
        SetOnNearestFace(*pFramePrincipal, start, start + V3(0.0f, 1000.0f, 0.0f), 500.0f + f * 1.01f);
    }
    UpdateOldPos();
}
