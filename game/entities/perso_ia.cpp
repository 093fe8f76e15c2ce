// A character's walk along a path of waypoints: the path laid over the
// waypoint graph, the Hermite curve through it, the AI step that steers
// along it and pursues a moving target, and the bookkeeping of the
// character's frames that the update step and the collisions share.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/console.h"
#include "engine/core/geometry_projection.h"
#include "engine/core/rotation.h"
#include "game/entities/entity_step.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_services.h"
#include "game/entities/script_turning.h"
#include "game/entities/type_binding.h"
#include "game/entities/world_placement.h"
#include "game/state/interface_moteur.h"
#include "game/world/camera_update.h"
#include "game/world/recherche_chemin.h"
#include "game/world/trigger.h"

using namespace Vezaziz;
using V3 = CT3DVector<float>;

namespace {

// The look-ahead of the aim point moves on by a fifth of the segment a
// step, so five steps reach its end.
constexpr int kMaxAimSteps = 5;

// Height plays no part in steering: points are brought to a common y first, so a waypoint up a
// slope counts by its ground distance alone.
V3 Flattened(const V3& p, float y) { return V3(p[0], y, p[2]); }

float HorizontalDistance(const V3& a, const V3& b) { return (Flattened(a, b[1]) - b).Length(); }

// How far along [a, b] the projection of p lies, 0 to 1. A segment of no
// length is walked already.
float Progress(const V3& p, const V3& a, const V3& b)
{
    // For a = (0,0,0), b = (10,0,0) and p = (4,0,3) the projection is (4,0,0), which gives 0.4.
    // The sideways offset of 3 is lost, so a high progress does not mean that p is near b.
    const float length = (b - a).Length();
    if (length == 0.0f)
        return 1.0f;
    return (ProjectionVectorSegment(p, a, b) - a).Length() / length;
}

} // namespace

// ---- The path ----

void CPerso::SetTangents(std::size_t i)
{
    // Needs a path that is not empty and an i within it. Since a tangent depends on both
    // neighbours, inserting or erasing a waypoint means calling this again for the points on
    // either side of the gap.
    const std::size_t last = pointPassage.size() - 1;
    SPassageInfo& w = pointPassage[i];
    if (i == 0) {
        if (last > 0)
            w.tangentOut = pointPassage[1].translation - w.translation;
    } else if (i == last) {
        w.tangentIn = w.translation - pointPassage[i - 1].translation;
    } else {
        // The mean of the two adjoining segments, shared by both sides so that the curve has no
        // kink at the waypoint. With waypoints at x = 0, 10 and 30, the middle one gets 5 + 10 =
        // 15.
        w.tangentIn = w.tangentOut = (w.translation - pointPassage[i - 1].translation) * 0.5f +
                                     (pointPassage[i + 1].translation - w.translation) * 0.5f;
    }
}

// Lays a new path and starts the walk, returning false when there is nothing to walk or no way
// through the graph. The old path is cleared before either is known, so after a false a walk still
// under way has no waypoints left and the next GereIA stops it.
bool CPerso::VaLaBas(CT3DVector<float>& dest, float goalRadius_, std::string& entity, bool poursuite,
                     std::string commande, float tolerance, std::string orientApres, bool optim_, bool precis,
                     bool testVisible)
{
    optim = optim_;
    deplacement_precis = precis;
    test_pp_visible = testVisible;
    commandeDeplacement = commande;
    pos_spline = pos_spline_tmp = 0.0f;
    arrive = false;
    reorient_dep = false;
    // Where the target stood when the path was laid. GereIA and GereDeplacementNonPresent measure
    // from here how far it has strayed.
    entiteVisee = dest;
    pointPassage.clear();
    entitePoursuivi = entity;
    goalRadius = goalRadius_;

    const V3 start = (testVisible ? pFramePivot : pFrameRepere)->Translation(C3DFrame::World());
    const auto nearest = [testVisible](const V3& p, const std::string& decor) {
        return testVisible ? RechercheChemin.FindNearNodeVisible(p, decor) : RechercheChemin.FindNearNode(p, decor);
    };
    const std::string first = nearest(start, name_decor);
    // The shifted point serves only to choose the last graph node; the walk itself still ends on
    // dest.
    const V3 aim = testVisible ? dest + V3(0.0f, -50.0f, 0.0f) : dest;
    std::string last;
    // The kinds are tried in this order and the first match decides. A character alone can be
    // pursued; a waypoint, object or trigger turns the pursuit off.
    if (CPerso* const perso = IsPerso(entity)) {
        last = nearest(aim, perso->GetNameDecor());
        poursuiteFlag = poursuite;
        toleranceReprisePoursuite = tolerance;
    } else if (entity.compare(0, 3, "pp_") == 0) {
        // A waypoint's name ends in the code of its decor, written small, and
        // is searched for as written: the plain search reads the code without
        // regard to case, the search for waypoints in sight finds no
        // collision meshes under it and falls back on the plain one.
        last = nearest(aim, entity.substr(entity.size() - 3));
        poursuiteFlag = false;
    } else if (CObjet* const objet = IsObjet(entity)) {
        last = nearest(aim, objet->GetNameDecor());
        poursuiteFlag = false;
    } else if (CTrigger* const trigger = IsTrigger(entity)) {
        last = nearest(aim, trigger->GetNameDecor());
        poursuiteFlag = false;
    }

    const auto startWalking = [&] {
        ia_active = deplacement = true;
        // Waypoint 0 is the start of the first segment, so the first one headed for is 1.
        ppDesti = 1;
        nbFrame = 0;
        orientApresDeplacement = orientApres;
    };
    if (start == dest) {
        if (!poursuiteFlag)
            return false;
        startWalking();
        return true;
    }
    if (!RechercheChemin.FindPath(first, last)) {
        console << "le graph de point de passage ne permet pas a " << NomPerso << " d'aller a " << entity
                << std::endl;
        return false;
    }

    // From the destination back to the start; a chain longer than the
    // graph could only be a loop.
    pointPassage.emplace_back(dest, goalRadius);
    std::size_t steps = RechercheChemin.GetPathGraph().Size() + 1;
    // Parents lead from the goal back to the start, so each node goes in at the front. For a chain
    // A, B, C and a destination D the path grows as CD, BCD, ABCD. The walk of the chain ends at
    // the parent name "OK".
    for (std::string node = last; node != "OK" && steps-- > 0; node = RechercheChemin.ParentNode(node))
        pointPassage.insert(pointPassage.begin(),
                            SPassageInfo(RechercheChemin.GetNodePosition(node), RechercheChemin.GetNodeRadius(node)));
    // Done once the chain is complete, as a tangent needs the neighbour on each side.
    for (std::size_t i = 0; i < pointPassage.size(); ++i)
        SetTangents(i);
    startWalking();

    // Drops waypoint 1 when waypoint 2 is already nearer, say 300 units against 500, which spares
    // the character a step backwards. With more than two points at the outset, a full segment is
    // left, and ppDesti = 1 now means the former waypoint 2.
    if (pointPassage.size() > 2 && optim) {
        const V3 here = pFrameRepere->Translation(C3DFrame::World());
        if (HorizontalDistance(pointPassage[2].translation, here) <
            HorizontalDistance(pointPassage[1].translation, here)) {
            console << "on optimise le chemin , on delete le premier point " << std::endl;
            pointPassage.erase(pointPassage.begin() + 1);
            SetTangents(1);
            SetTangents(0);
        }
    }
    return true;
}

CT3DVector<float> CPerso::GetPosition(int a, int b, float t) const
{
    // The cubic Hermite weights. At t = 0 the result is waypoint a and at t = 1 waypoint b; at t =
    // 0.5 it is their midpoint plus an eighth of a's outgoing tangent less an eighth of b's
    // incoming one. The indices are not checked here: GereIA clamps ppDesti before it calls.
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    const float h01 = -2.0f * t3 + 3.0f * t2;
    const float h10 = t3 - 2.0f * t2 + t;
    const float h11 = t3 - t2;
    const SPassageInfo& pa = pointPassage[static_cast<std::size_t>(a)];
    const SPassageInfo& pb = pointPassage[static_cast<std::size_t>(b)];
    return pa.translation * h00 + pa.tangentOut * h10 + pb.translation * h01 + pb.tangentIn * h11;
}

void CPerso::ArretPoursuite(bool arret)
{
    // Without arret the path stays, and the character walks on to the end of the last path laid.
    poursuiteFlag = false;
    // A stopped walk is over as one that reached its goal is: its slide
    // onto the goal goes with it.
    if (arret) {
        arrive = true;
        deplacement = false;
        deplacement_precis = false;
    }
}

// The path again towards the pursued character.
void CPerso::Replan()
{
    // Asks for the walk again with the settings kept from the last request. The goal radius comes
    // from the last waypoint while there is one. The path may come back too short, so callers test
    // its size afterwards.
    ScriptServices().VaPretEntite(NomPerso, entitePoursuivi, poursuiteFlag, commandeDeplacement,
                 pointPassage.empty() ? goalRadius : pointPassage.back().radius, toleranceReprisePoursuite,
                 orientApresDeplacement, optim, deplacement_precis, test_pp_visible);
}

void CPerso::StopSansChemin()
{
    // The automaton still gets its step, so the character goes on being animated while the walk is
    // dropped.
    Bouge(defautAutomate);
    deplacement = false;
    console << "CPerso::GereIA: le pilotage est en marche sans chemin !!!!!!!" << std::endl;
}

// ---- The AI step ----

void CPerso::GereIA()
{
    // Under pause nothing moves on here, not even the animation. Otherwise the step ends in Bouge,
    // whichever way it leaves.
    if (pause)
        return;
    if (!deplacement) {
        Bouge(defautAutomate);
        return;
    }
    // The walk is closed only when the automaton has come to rest in "pause", so the final turn
    // does not cut into the stopping animation. A pursuit stays open after arrival, since the
    // target may move off again.
    if (!poursuiteFlag && arrive && current == "pause") {
        if (!orientApresDeplacement.empty())
            OrientePersoEntite(NomPerso, orientApresDeplacement, 20, false);
        deplacement = false;
    }
    CPerso* target = poursuiteFlag ? IsPerso(entitePoursuivi) : nullptr;
    // A pursued character that can no longer be found ends the pursuit, not the walk: the path
    // already laid is followed to its end.
    if (poursuiteFlag && target == nullptr)
        poursuiteFlag = false;
    if (pointPassage.size() < 2) {
        StopSansChemin();
        return;
    }

    // Chosen before the pursuit is looked at, so a step in which Replan sets an arrived character
    // walking again still sends the code for arrival.
    const int code = arrive ? InterfaceMoteur.GetCodeCommande(0) : CInterfaceMoteur::GetCodeCommande(commandeDeplacement);
    const float r = radius;
    V3 T = pFrameRepere->Translation(C3DFrame::World());

    if (target != nullptr) {
        const V3 there = target->GetPivotRepere()->Translation(C3DFrame::World());
        // Small movements of the target do not cost a new path: with a radius of 50 it must be
        // more than 100 units from the place last planned for.
        if ((entiteVisee - there).Length() > 2.0f * r) {
            if (arrive && (current == "pause" || current == "pause - tourne gauche" ||
                           current == "pause - tourne droite")) {
                const float lastRadius = pointPassage.back().radius;
                float tolerance = toleranceReprisePoursuite;
                // A tolerance of -1 asks for one worked out from the sizes. Two characters of
                // radius 50 give 65 + 60 + 300 = 425.
                if (tolerance == -1.0f) {
                    tolerance = target->GetRadius() * 1.3f + r * 1.2f + 300.0f;
                    // Keeps the tolerance outside the radius of the last waypoint: a radius of 500
                    // turns the 425 into 505.
                    if (tolerance < lastRadius)
                        tolerance = lastRadius + 5.0f;
                }
                if ((T - there).Length() <= tolerance) {
                    // Near enough to stay put and only turn. Taking the new place as the reference
                    // keeps the turn from being asked for again at the next step.
                    entiteVisee = there;
                    OrientePersoEntite(NomPerso, entitePoursuivi, 20, false);
                } else {
                    Replan();
                    arrive = false;
                }
            } else {
                Replan();
            }
            if (pointPassage.size() < 2) {
                StopSansChemin();
                return;
            }
            // Read again, as the turn or the new path may have changed the frame since the first
            // reading.
            T = pFrameRepere->Translation(C3DFrame::World());
        }
    }

    int n = static_cast<int>(pointPassage.size());
    // The segment walked runs from ppDesti - 1 to ppDesti, so 0 is not allowed here, though
    // GereDeplacementNonPresent accepts it.
    ppDesti = std::clamp(ppDesti, 1, n - 1);
    const auto flat = [&](int i) { return Flattened(pointPassage[static_cast<std::size_t>(i)].translation, T[1]); };
    const V3 D = flat(ppDesti);
    // The same shortcut before the goal: with four waypoints and ppDesti = 2, waypoint 2 goes if
    // the last one is nearer. As ppDesti is at least 1, the path had three points or more and
    // keeps at least two.
    if (ppDesti == n - 2 && optim && (flat(n - 1) - T).Length() < (D - T).Length()) {
        console << "on optimise le chemin , on delete le point : " << ppDesti << std::endl;
        pointPassage.erase(pointPassage.begin() + ppDesti);
        --n;
        SetTangents(static_cast<std::size_t>(ppDesti));
        SetTangents(static_cast<std::size_t>(ppDesti - 1));
        // Progress measured on the old segment means nothing on the new one.
        pos_spline = pos_spline_tmp = 0.0f;
    }
    // An arrived character, or one with queued actions, is not steered; the path and the progress
    // wait unchanged.
    if (arrive || !liste_action.empty()) {
        Bouge(code);
        return;
    }

    V3 A = flat(ppDesti - 1);
    V3 B = flat(ppDesti);
    float u = Progress(T, A, B);
    const auto segment = [&] {
        A = flat(ppDesti - 1);
        B = flat(ppDesti);
        u = Progress(T, A, B);
    };
    // The jump to the end keeps the progress, and the segment it is measured
    // on, of the segment the character was on.
    bool jumped = false;
    // Close enough to the goal to skip what remains: a radius of 50 and a last waypoint of radius
    // 30 give 130 units. When waypoints must be in sight, this waits until one of the last two is
    // headed for, so that the corners before them are still walked.
    if (2.0f * r + pointPassage.back().radius > (T - flat(n - 1)).Length() &&
        (!test_pp_visible || ppDesti >= n - 2 || n <= 2)) {
        ppDesti = n - 1;
        jumped = true;
    }
    if (u >= 0.95f || jumped || glissement) {
        // During a slide Bouge places the character itself, so steering here would pull against
        // it.
        if (glissement) {
            ppDesti = n - 1;
            pos_spline = 0.0f;
            Bouge(defautAutomate);
            return;
        }
        // On a path of two points, progress past 0.95 is not arrival: the projection can lie at
        // the end while the character stands far to the side. There the distance test above has to
        // end the walk.
        if (!(u > 0.95f && n == 2 && !jumped)) {
            pos_spline = 0.0f;
            if (ppDesti == n - 1) {
                // A precise move does not arrive here. PreciseMove starts a slide onto the goal,
                // and Bouge sets arrive when that slide ends.
                if (!deplacement_precis) {
                    arrive = true;
                    Bouge(defautAutomate);
                    return;
                }
            } else {
                console << NomPerso << " est au point de passage : " << ppDesti << std::endl;
                ++ppDesti;
                segment();
            }
        }
    }
    // Pushed back behind its best progress, the character does not aim backwards. With 0.6 reached
    // and 0.4 measured, successive steps use 0.7, 0.8 and so on up to 1, until the measured value
    // is back at 0.6.
    if (u < pos_spline) {
        pos_spline_tmp = std::min(pos_spline_tmp + 0.1f, 1.0f);
        u = pos_spline_tmp;
    } else {
        pos_spline = pos_spline_tmp = u;
    }
    if (u < 0.0f)
        u = 0.0f;

    // Looks ahead along the curve, so 0.35 aims at 0.55. If the curve swings back and that point
    // projects before a tenth of the segment, the next try is 0.75. The u reached here also sets
    // the turning weight in Steer.
    for (int step = 0; step < kMaxAimSteps; ++step) {
        u = std::min(u + 0.2f, 1.0f);
        pointVisee = Flattened(GetPosition(ppDesti - 1, ppDesti, u), T[1]);
        if (Progress(pointVisee, A, B) >= 0.1f)
            break;
    }

    // Once for each path laid, the character is first asked to turn towards the aim. When that
    // call returns false, steering is left out of this step and begins with the next, as the flag
    // is already set.
    if (!reorient_dep) {
        reorient_dep = true;
        if (!OrientePersoC3DVector(NomPerso, pointVisee, 60, false)) {
            Bouge(code);
            return;
        }
    }
    Steer(u);
    Bouge(code);
}

// Turns the character towards the aim point at a bounded rate, about the
// vertical through its reference point.
void CPerso::Steer(float u)
{
    const V3 R = pFrameRepere->Translation(C3DFrame::World());
    CQuaternion F = pFrameRepere->Rotation(C3DFrame::World());
    // Skeletons have their reference plate along other axes, which this extra turn about x makes
    // up for before F is compared with the aim.
    if (type != nullptr && type->IsSquelette()) {
        if (type->IsNichi())
            F = F * CQuaternion(V3(1.0f, 0.0f, 0.0f), kPi);
        else if (type->Is3ds())
            F = F * CQuaternion(V3(1.0f, 0.0f, 0.0f), -kPi / 2.0f);
    }
    // The share of the way to the aim turned in one step: 0.2 up to u = 0.4, then growing to 0.5
    // at u = 1. While any of the low three bits of collision is set it falls to 0.05.
    const float s = (collision & 7) != 0 ? 0.05f : std::max(u * 0.5f, 0.2f);
    const V3 away = R - pointVisee;
    // No direction can be made from a zero vector, so on the aim point itself the heading is kept.
    const CQuaternion q = away == V3() ? F : CQuaternion(C3DRotation(away, V3(0.0f, -1.0f, 0.0f)));
    const CQuaternion qs = Slerp(F, q, s);
    const float a = AngleC3DVector(Transform(F, V3(0.0f, 0.0f, -1.0f)), Transform(qs, V3(0.0f, 0.0f, 1.0f)));
    // Capped so that a long gap since the last steering does not permit one large turn.
    const float t = static_cast<float>(std::min(orientation_spline.Time(), 0.2));
    // 1.4 pi radians are 252 degrees, so the turn made instead has the size of the limit: 5.04
    // degrees for 0.02 seconds.
    if (std::fabs(a) > 252.0f * t) {
        TurnAbout(*pFramePrincipal, R, (a > 0.0f ? 1.4f : -1.4f) * kPi * t);
        console << "on bride la r\xe9orientation  sur la spline : \xe7" "a tourne trop !!!" << std::endl;
    } else {
        // The character goes with F as F turns to qs.
        const CQuaternion turn = qs * F.Conjugate();
        const V3 P = pFramePrincipal->Translation(C3DFrame::World());
        const CQuaternion Q = pFramePrincipal->Rotation(C3DFrame::World());
        // Turning the main frame's position about R as well as its rotation keeps the reference
        // point where it is; turning the rotation alone would swing that point aside.
        pFramePrincipal->Translation(C3DFrame::World(), R + Transform(turn, P - R));
        pFramePrincipal->Rotation(C3DFrame::World(), Unit(turn * Q));
    }
    orientation_spline.Start();
}

// The walk without steering or animation: the character saves up time and jumps from waypoint to
// waypoint, at most one a call.
void CPerso::GereDeplacementNonPresent()
{
    if (pause || !deplacement)
        return;
    // Here tim is the time saved up for the next jump. At a timeInterval of 30 it grows by the
    // elapsed seconds, at 15 by half of them.
    tim += ClockStep() * timeInterval / 30.0;
    if (!poursuiteFlag && arrive) {
        deplacement = false;
        return;
    }
    CPerso* const target = poursuiteFlag ? IsPerso(entitePoursuivi) : nullptr;
    if (poursuiteFlag && target == nullptr)
        poursuiteFlag = false;
    if (pointPassage.empty()) {
        StopSansChemin();
        return;
    }
    if (target != nullptr &&
        (entiteVisee - target->GetPivotRepere()->Translation(C3DFrame::World())).Length() > 2.0f * radius) {
        Replan();
        if (pointPassage.empty()) {
            StopSansChemin();
            return;
        }
    }
    const int n = static_cast<int>(pointPassage.size());
    ppDesti = std::clamp(ppDesti, 0, n - 1);
    const V3 D = pointPassage[static_cast<std::size_t>(ppDesti)].translation;
    // A waypoint 1000 units away costs 6. With 7 saved up the character jumps and 1 is carried
    // over to the next.
    const double cost = (pFramePrincipal->Translation(C3DFrame::World()) - D).Length() * 0.006;
    if (cost < tim) {
        tim -= cost;
        if (!arrive && liste_action.empty()) {
            OrientePersoC3DVector(NomPerso, D, 20, true);
            pFramePrincipal->Translation(C3DFrame::World(), D);
            ResetLastPosition();
            if (ppDesti + 1 < n)
                ++ppDesti;
            else
                arrive = true;
        }
    }
}

// ---- Frames ----

void CPerso::UpdatePosition()
{
    // The animation has carried the reference frame away from the main one; the main frame catches
    // up with it here. The world rotation of the reference frame is put back afterwards, since
    // moving the main frame can turn it.
    if (type != nullptr && pFrameRepere != pFramePrincipal) {
        const CQuaternion kept = pFrameRepere->Rotation(C3DFrame::World());
        pFramePrincipal->Translation(*pFrameRepere, V3());
        pFramePrincipal->Rotation(*pFrameRepere, type->GetBase());
        pFramePrincipal->Normalize();
        pFrameRepere->Rotation(C3DFrame::World(), kept);
    }
    // Bouge interpolates a slide from this point, so it has to be taken after the main frame has
    // moved.
    start_glissement = pFramePrincipal->Translation(C3DFrame::World());
}

void CPerso::UpdateRotationNichi(const CQuaternion& q)
{
    // The character hangs on its reference point while that point takes q.
    const V3 R = pFrameRepere->Translation(C3DFrame::World());
    // The world rotation that brings the reference frame from its present heading to q, applied to
    // the main frame about R.
    const CQuaternion turn = q * pFrameRepere->Rotation(C3DFrame::World()).Inverse();
    const V3 P = pFramePrincipal->Translation(C3DFrame::World());
    const CQuaternion Q = pFramePrincipal->Rotation(C3DFrame::World());
    pFramePrincipal->Translation(C3DFrame::World(), R + Transform(turn, P - R));
    pFramePrincipal->Rotation(C3DFrame::World(), Unit(turn * Q));
}

bool CPerso::IsAnimPause() const
{
    // The type is tested first because the automaton belongs to it, and the end is tested before
    // the state is read.
    return type != nullptr && currentState != type->GetCStateAutomata().End() && currentState->second.data.pause;
}

// Standing in a pause state is not enough: actions still queued or a walk not yet arrived mean
// that the character will move again.
bool CPerso::IsEnPause() const { return liste_action.empty() && IsAnimPause() && IsArrive(); }
