/*
 * Flies a spell's projectile effect from its launch to its end. GereTirs advances the registered
 * shots by one frame each through DoFrame, a state machine that normally goes from depart to vol,
 * elements, fin and termine, after which the shot is deleted. At depart the shot looks for a
 * target and plans the distance to fly; in vol it measures its progress, bends the effect's
 * elements onto a curve and probes for characters, objects and the decor mesh. The curve is held
 * in pointPassage and iPourcentages, which run in parallel: one point, one fraction of the path.
 */
#include "game/entities/advanced_tir.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "engine/core/console.h"
#include "engine/core/geometry_bounding_box.h"
#include "engine/core/geometry_projection.h"
#include "game/common/log.h"
#include "game/entities/effects.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/sort.h"
#include "game/entities/world_placement.h"
#include "game/sound/sound_game.h"
#include "game/world/collision.h"
#include "game/world/decor.h"
#include "platform/host/random.h"

using namespace Vezaziz;

// The local axis each kind of frame flies along: -X for sprite elements, -Y for the other elements
// and for the parent frame. They mean nothing in world axes until ConvertDirection has turned
// them.
const CT3DVector<float> CAdvancedTir::vectDevantSprite(-1.0f, 0.0f, 0.0f);
const CT3DVector<float> CAdvancedTir::vectDevantNonSprite(0.0f, -1.0f, 0.0f);
const CT3DVector<float> CAdvancedTir::vectDevantPere(0.0f, -1.0f, 0.0f);
const CT3DVector<float> CAdvancedTir::vectUp(0.0f, 0.0f, 1.0f);
const CT3DVector<float> CAdvancedTir::vect3DNul(0.0f, 0.0f, 0.0f);

namespace {

CT3DVector<float> Monde(const C3DFrame& frame) { return frame.Translation(C3DFrame::World()); }

// The angle between v and a unit direction, from the sine.
double Angle(const CT3DVector<float>& v, const CT3DVector<float>& devant)
{
    // The length of the cross product of two unit vectors is the sine of their angle, which cannot
    // tell 60 degrees from 120. Callers therefore check that the dot product is positive as well.
    const float sinus = CrossProduct(v.Unit(), devant).Length();
    // Rounding can bring the sine just above 1, where asin would give a NaN. The result is in
    // radians.
    return std::asin(std::min(sinus, 1.0f));
}

// Null when the current decor has no collision entry; callers then leave out the mesh test.
const CCollisionElementSet* DecorCourant()
{
    const auto it = theCollDecorDatabase.find(prefixeDecor);
    return it != theCollDecorDatabase.end() ? &it->second.elementSetMeshCollision : nullptr;
}

// How near the shot's path from arriere to avant comes to an upright
// segment of that height standing on the frame.
double DistanceDebout(const CT3DVector<float>& arriere, const CT3DVector<float>& avant, const C3DFrame& pied,
                      float hauteur)
{
    const CT3DVector<float> bas = Monde(pied);
    // The segment follows the frame's own up axis, so a tilted frame tilts it too. The height is
    // in world units.
    const CT3DVector<float> haut = bas + ConvertDirection(C3DFrame::World(), pied, CAdvancedTir::vectUp) * hauteur;
    const CVectorPair proches = ClosestSegmentSegment(arriere, avant, bas, haut);
    return Distance(proches.first, proches.second);
}

// The result has to be tested: it is null when there is no character list.
CPerso* Personnage(const std::string& nom)
{
    return liste_perso != nullptr ? liste_perso->GetPersoName(nom.c_str()) : nullptr;
}

} // namespace

void CAdvancedTir::GereTirs()
{
    // Every shot moves before one is deleted, so the list keeps its order during the first pass.
    // The second goes from the end, so an entry that leaves the list does not shift those still to
    // be looked at.
    for (std::size_t i = 0; i < GetVectorSize(); ++i)
        GetObjectA(i)->DoFrame();
    for (std::size_t i = GetVectorSize(); i-- > 0;)
        if (GetObjectA(i)->byEtat == termine)
            delete GetObjectA(i);
}

void CAdvancedTir::AnnulationTirs()
{
    // Only the state changes here. The next GereTirs stops the effects through the fin case and
    // deletes the shots in the same call.
    for (std::size_t i = 0; i < GetVectorSize(); ++i)
        GetObjectA(i)->byEtat = fin;
}

void CAdvancedTir::DoFrame()
{
    // True only with an effect in hand, so the cases below may use pEffetProjectile without
    // another test once this holds.
    const bool actif = pEffetProjectile != nullptr && pEffetProjectile->IsActif(noEffetProjectile);
    switch (byEtat) {
    case depart: {
        clock.Reset();
        clock.Start();
        console << "Num Effet: " << noEffetProjectile << std::endl;
        if (!actif) {
            byEtat = fin;
            return;
        }
        // The target is followed every this many frames: a speed that gives
        // none would never follow it.
        if (static_cast<int>(dblVitesseTir * 0.025) < 1) {
            MessageError("CAdvancedTir : vitesse de tir trop faible pour suivre la cible");
            byEtat = fin;
            return;
        }
        pObjetEffet = pEffetProjectile->GetObjetsEffetPere(noEffetProjectile);
        pFramePere = pObjetEffet != nullptr ? pObjetEffet->GetFrameName("Dummy01") : nullptr;
        if (pFramePere == nullptr)
            MessageError("Frame Dummy01 invalide!!");
        // The name found decides the kind of shot: x_fx00 is tried first, and only x_spr_fx00
        // makes it a sprite, which changes its forward axis and the way PointIntermediaire bends
        // the path.
        pFrameLastElement = pObjetEffet != nullptr ? pObjetEffet->GetFrameName("x_fx00") : nullptr;
        if (pFrameLastElement == nullptr && pObjetEffet != nullptr) {
            pFrameLastElement = pObjetEffet->GetFrameName("x_spr_fx00");
            sprite = pFrameLastElement != nullptr;
        }
        if (pFrameLastElement == nullptr)
            MessageError("Frame x_fx00 ou x_spr_fx00 non valide");
        // Without its frames the shot has nothing to fly.
        if (pFramePere == nullptr || pFrameLastElement == nullptr) {
            byEtat = fin;
            return;
        }
        vectDevant = sprite ? vectDevantSprite : vectDevantNonSprite;
        FrameScale = pFrameLastElement->Scale(C3DFrame::World());

        double distance = 0.0;
        // The search measures positions in pFramePere's axes, so the frames have to be found
        // before it.
        if (CibleOptimale()) {
            console << "Cible d\xe9tect\xe9" "e !! " << pPersoCible->GetName() << std::endl;
            // The expected hit: 1 is the decor mesh, 2 a character, 3 an object and -1 nothing in
            // reach. DetecteCollisions answers with the same codes, plus 0 for a flight that goes
            // on.
            typeCollision = 2;
            distance = pPersoCible->GetPivotAction()->Translation(*pFramePere).Length();
            // Remembers where the target stands, for Cible_a_Bouge to compare with later.
            TakeWorldPlacement(frameCible, *pPersoCible->GetPivotPrincipal());
            // The two ends must exist first: AddPointTrajectoire places the middle point by its
            // projection on the line between them.
            SetDepartArrivee(*pFramePere, *pPersoCible->GetPivotAction());
            PointIntermediaire(*pPersoCible->GetPivotAction(), *pFramePere);
            AddPointTrajectoire(frameMilieu);
        } else {
            console << "Pas de cible d\xe9tect\xe9" "e !!" << std::endl;
            // Ranges are kept in units of 100 world units, so a range of 20 reaches 2000.
            // DetermineCollisions may shorten this to the first mesh in the way.
            distance = dblPortee * 100.0;
            C3DFrame element(*pFrameLastElement);
            DetermineCollisions(element, distance);
            console << "Temps avant d\xe9termine collision: " << Milliseconds() << "ms." << std::endl;
        }
        dblDistCollision = distance;
        CalculeEchelle(distance);
        byEtat = vol;
        console << "Temps etatPret: " << Milliseconds() << std::endl;
        return;
    }
    case vol: {
        if (actif && pObjetEffet->IsPresent()) {
            FrameScale = pFrameLastElement->Scale(C3DFrame::World());
            // This step updates dblDistParcourue, from which GereCollisions works out its
            // look-ahead and the end of the range, so it has to come first.
            const double pas = DeterminePointSuivant();
            GereCollisions(*pFrameLastElement, pas);
            ++compteur_frame;
            // The period is the speed times 0.025, cut to a whole number: a speed of 100 checks
            // the target every 2 frames, 200 every 5. The depart case has refused speeds that give
            // 0, which would divide by zero here.
            if (pPersoCible != nullptr && compteur_frame % static_cast<int>(dblVitesseTir * 0.025) == 0) {
                const bool bouge = Cible_a_Bouge();
                const bool dansChamp = CibleDansChamp();
                if (bouge && dansChamp) {
                    PointIntermediaire(*pPersoCible->GetPivotAction(), *pFramePere);
                    AddPointTrajectoire(frameMilieu);
                    dblDistCollision = pPersoCible->GetPivotAction()->Translation(*pFramePere).Length();
                    CalculeEchelle(dblDistCollision);
                } else if (!dansChamp) {
                    // Once set, this is not cleared during the flight: the shot no longer counts
                    // on its target and flies on past the planned end.
                    cible_perdue = true;
                }
            }
            if (cible_perdue) {
                // A lost target lets the shot run on by 50 units each frame. The planned distance,
                // the scale and the curve's end are lengthened together so that the fractions in
                // DeplaceElements still match the curve.
                dblDistCollision += 50.0;
                CalculeEchelle(dblDistCollision);
                ReculeFrameArrivee(50.0);
            }
            return;
        }
        if (actif) {
            // The effect still runs but its object is gone. The stop is done here, so the shot
            // skips fin and is deleted in this same GereTirs.
            pEffetProjectile->Stop(noEffetProjectile);
            byEtat = termine;
            return;
        }
        // The effect ended before a probe reported the expected hit, as can happen when frames are
        // long. If a character was expected and not lost, the hit is applied to it now.
        console << "Le jeu rame !!!" << std::endl;
        if (typeCollision == 1 || typeCollision == 3) {
            console << "Collision pr\xe9vue = mesh ou objet!!" << std::endl;
        } else if (typeCollision == 2 && !cible_perdue && pPersoCible != nullptr) {
            console << "Collision pr\xe9vue = perso!!" << std::endl;
            Impact(pPersoCible->GetName());
        }
        byEtat = fin;
        return;
    }
    case elements:
        // After the hit or the end of the range the elements keep moving along the curve until the
        // effect's animation is over.
        if (actif)
            DeplaceElements();
        else
            byEtat = fin;
        return;
    case fin:
        // The effect is stopped before its pointer is dropped. The pointers are cleared, not
        // deleted.
        if (actif)
            pEffetProjectile->Stop(noEffetProjectile);
        pEffetProjectile = nullptr;
        pObjetEffet = nullptr;
        pObjetProjectile = nullptr;
        byEtat = termine;
        return;
    default:
        return;
    }
}

void CAdvancedTir::SetDepartArrivee(C3DFrame& depart, C3DFrame& arrivee)
{
    // The frames are kept by address and must outlive that use, while their positions are copied
    // now: a frame that moves later does not move the curve's ends.
    pFrameDepart = &depart;
    pFrameArrivee = &arrivee;
    pointPassage = {SCourbeInfo(Monde(depart)), SCourbeInfo(Monde(arrivee))};
    iPourcentages = {0.0, 1.0};
    CalculeTrajectoire();
}

void CAdvancedTir::AddPointTrajectoire(C3DFrame& frame)
{
    const CT3DVector<float> p = Monde(frame);
    if (pointPassage.size() < 2) {
        pointPassage.emplace_back(p);
        // The size is read after the insertion, so the first point gets 0 and the second 1.
        iPourcentages.push_back(pointPassage.size() == 1 ? 0.0 : 1.0);
        CalculeTrajectoire();
        return;
    }
    const CT3DVector<float> segment = pointPassage.back().translation - pointPassage.front().translation;
    const float carre = segment.SquareLength();
    // The fraction is the point's projection on the straight line from first to last point. From
    // (0,0,0) to (0,-1000,0), a point at (100,-250,0) gives 250000 / 1000000 = 0.25. Ends that
    // coincide give 0, not a division by zero.
    const double part =
        carre > 0.0f ? std::clamp(DotProduct(p - pointPassage.front().translation, segment) / carre, 0.0f, 1.0f) : 0.0;
    console << "% ajout\xe9 = " << part << std::endl;
    // Both insertions go just before the last entry, so point i keeps fraction i and the arrival
    // stays last.
    pointPassage.insert(pointPassage.end() - 1, SCourbeInfo(p));
    iPourcentages.insert(iPourcentages.end() - 1, part);
    CalculeTrajectoire();
}

void CAdvancedTir::CalculeTrajectoire()
{
    const std::size_t n = pointPassage.size();
    // The curve serves only shots with a target, so pPersoCible must be set before the points are
    // given or the tangents are not computed.
    if (pPersoCible == nullptr || n < 2)
        return;
    // The ends take the direction of their only neighbouring segment. With just two points both
    // tangents equal that segment and the curve is a straight line run at even speed.
    pointPassage.front().tangentOut = pointPassage[1].translation - pointPassage[0].translation;
    pointPassage.back().tangentIn = pointPassage[n - 1].translation - pointPassage[n - 2].translation;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        // This comes to half the vector from the previous point to the next. Using it on both
        // sides makes the curve pass through the point without a corner.
        const CT3DVector<float> t = (pointPassage[i].translation - pointPassage[i - 1].translation) * 0.5f +
                                    (pointPassage[i + 1].translation - pointPassage[i].translation) * 0.5f;
        pointPassage[i].tangentIn = pointPassage[i].tangentOut = t;
    }
}

CT3DVector<float> CAdvancedTir::GetPosition(std::size_t i, std::size_t j, float t) const
{
    // A cubic Hermite curve: t = 0 gives point i and t = 1 point j. At 0.5 the two points weigh
    // 0.5 each and the tangents 0.125 and -0.125.
    const float t2 = t * t, t3 = t2 * t;
    const SCourbeInfo& a = pointPassage[i];
    const SCourbeInfo& b = pointPassage[j];
    return a.translation * (2.0f * t3 - 3.0f * t2 + 1.0f) + a.tangentOut * (t3 - 2.0f * t2 + t) +
           b.translation * (-2.0f * t3 + 3.0f * t2) + b.tangentIn * (t3 - t2);
}

void CAdvancedTir::PointIntermediaire(C3DFrame& cible, C3DFrame& repere)
{
    const CT3DVector<float> p = cible.Translation(repere);
    const float k = static_cast<float>(host::Rand()) / 32767.0f;
    // One random draw serves both factors, so f2 stays 0.1 above f1. The larger goes to the
    // forward axis of the elements, which takes the point off the straight line. With k = 0.5, a
    // target at (100,-1000,200) and no sprite, the point is (15,-250,30).
    const float f1 = 0.1f + 0.1f * k;
    const float f2 = 0.2f + 0.1f * k;
    frameMilieu.Translation(repere, CT3DVector<float>(p.iC[0] * (sprite ? f2 : f1), p.iC[1] * (sprite ? f1 : f2),
                                                      p.iC[2] * f1));
}

void CAdvancedTir::ReculeFrameArrivee(double distance)
{
    if (pointPassage.size() < 2 || pFramePere == nullptr)
        return;
    // Measured before the new point is added, since the added distance is expressed as a share of
    // the old length.
    const double longueur = (pointPassage.back().translation - pointPassage.front().translation).Length();
    const CT3DVector<float> direction = ConvertDirection(C3DFrame::World(), *pFramePere, vectDevantPere);
    pointPassage.emplace_back(pointPassage.back().translation + direction * static_cast<float>(distance));
    // The fractions stay within 0 to 1 along the longer path.
    const double derniere = iPourcentages.back() + (longueur > 0.0 ? distance / longueur : 0.0);
    // With fractions 0 and 1, a length of 500 and 50 more, the list becomes 0, 1, 1.1 and is then
    // divided by 1.1: 0, 0.909, 1. The former end is now an ordinary point of the curve.
    iPourcentages.push_back(derniere);
    if (derniere > 0.0)
        for (double& w : iPourcentages)
            w /= derniere;
    CalculeTrajectoire();
}

bool CAdvancedTir::CibleOptimale()
{
    // A target that is already set is kept without checking its range or angle.
    if (pPersoCible != nullptr)
        return true;
    if (liste_perso == nullptr || pFramePere == nullptr)
        return false;
    double limite = dblPortee * 100.0;
    double meilleur = angleDetection;
    // The walk stops at the first inactive character instead of skipping it, so it relies on the
    // active ones standing first in the list.
    for (CPerso* p = liste_perso->GetFirst(); p != nullptr && p->IsActif(); p = p->GetNext()) {
        if (!p->IsPresent() || p->IsMort() || p == pPersoLanceur)
            continue;
        const CT3DVector<float> v = p->GetPivotAction()->Translation(*pFramePere);
        const double longueur = v.Length();
        if (longueur >= limite || DotProduct(v, vectDevantPere) <= 0.0f)
            continue;
        const double a = Angle(v, vectDevantPere);
        // Each choice sets the bar for the rest: a later one must be nearer and at least as well
        // centred, or within 200 units and at most twice the angle. After one at 800 with 0.1
        // radian, one at 150 with 0.18 takes its place, and the angle to beat becomes 0.18.
        if (a <= meilleur || (a <= 2.0 * meilleur && longueur <= 200.0)) {
            pPersoCible = p;
            meilleur = a;
            limite = longueur;
        }
    }
    return pPersoCible != nullptr;
}

bool CAdvancedTir::CibleDansChamp() const
{
    if (pPersoCible == nullptr || pFrameLastElement == nullptr)
        return false;
    // Seen from the flying element, not from the launch point. The product with FrameScale turns
    // the element's local lengths into world units, comparable with the range.
    const CT3DVector<float> v = pPersoCible->GetPivotAction()->Translation(*pFrameLastElement) * FrameScale;
    const double longueur = v.Length();
    // Near the target a small offset makes a wide angle, so within 100 units the target counts as
    // in the field whatever its direction.
    if (longueur < 100.0)
        return true;
    return longueur < dblPortee * 100.0 && DotProduct(v, vectDevant) > 0.0f && Angle(v, vectDevant) <= angleDetection;
}

bool CAdvancedTir::Cible_a_Bouge()
{
    // The comparison is exact, so the smallest move counts. Storing the new position makes a move
    // count once. The caller has to make sure there is a target.
    const CT3DVector<float> ici = Monde(*pPersoCible->GetPivotPrincipal());
    if (ici == Monde(frameCible))
        return false;
    frameCible.Translation(C3DFrame::World(), ici);
    return true;
}

double CAdvancedTir::DeterminePointSuivant()
{
    // The animation's own distance from the parent frame is multiplied by Scale to give the
    // distance along the shot, and the step is what it gained since the previous call.
    const double s = Distance(Monde(*pFramePere), Monde(*pFrameLastElement)) * Scale;
    const double pas = s - lastDstTranslation;
    lastDstTranslation = s;
    dblDistParcourue += pas;
    console << "Distance translation :" << pas << std::endl;
    return pas;
}

CAdvancedTir::Touche CAdvancedTir::DetecteCollisionsPerso(const CT3DVector<float>& arriere,
                                                          const CT3DVector<float>& avant, double lookAhead)
{
    Touche touche;
    // Starting from the look-ahead means only characters closer to the path than that can be hit.
    // Of several, the one nearest the path wins, and a tie keeps the first.
    double plusPres = lookAhead;
    if (liste_perso == nullptr)
        return touche;
    for (CPerso* p = liste_perso->GetFirst(); p != nullptr && p->IsActif(); p = p->GetNext()) {
        if (!p->IsPresent() || p->IsMort() || p == pPersoLanceur)
            continue;
        const double eloigne = p->GetPivotAction()->Translation(*pFramePere).Length();
        if (eloigne > dblPortee * 100.0)
            continue;
        const double d = DistanceDebout(arriere, avant, *p->GetPivotPrincipal(), p->ficheperso.taille * 100.0f);
        console << "Distance au perso : " << p->GetName() << " = " << d << std::endl;
        if (d < plusPres) {
            plusPres = d;
            // The distance handed back is that from the parent frame, not from the path, so
            // DetecteCollisions can compare it with objects and mesh.
            touche = {true, p->GetName(), eloigne};
        }
    }
    return touche;
}

CAdvancedTir::Touche CAdvancedTir::DetecteCollisionsObjet(const CT3DVector<float>& arriere,
                                                          const CT3DVector<float>& avant, double lookAhead)
{
    Touche touche;
    double plusPres = lookAhead;
    if (liste_objet == nullptr)
        return touche;
    for (CObjet* o = liste_objet->GetFirst(); o != nullptr && o->IsPresent() && o->IsActif(); o = o->GetNext()) {
        // Special objects, those held in hand and the effect's own object cannot stop the shot.
        if (o->isSpecial() || o->IsDans_main() || o == pObjetEffet)
            continue;
        const double eloigne = o->GetPivotAction()->Translation(*pFramePere).Length();
        if (eloigne > dblPortee * 100.0)
            continue;
        const C3DFrame& principal = *o->GetPivotPrincipal();
        const double d =
            DistanceDebout(arriere, avant, principal, OrientedBoundingBox(principal, o->GetElements()).Scale(2));
        if (d < plusPres) {
            plusPres = d;
            // Taking off the radius gives the distance to the object's near side, not to its
            // pivot.
            touche = {true, o->GetName(), eloigne - o->GetRadius()};
        }
    }
    return touche;
}

std::pair<int, std::string> CAdvancedTir::DetecteCollisions(C3DFrame& frame, double distance)
{
    // The look-ahead shrinks as the shot travels: 50 units at the start, 18.75 after 1248.
    const double lookAhead = 30.0 / (dblDistParcourue / 1248.0 + 0.6);
    const CT3DVector<float> position = Monde(frame);
    const CT3DVector<float> devant = ConvertDirection(C3DFrame::World(), frame, vectDevant);
    // The probe begins two steps behind the element, so the stretches of successive frames overlap
    // and a fast shot does not jump over a thin obstacle.
    const CT3DVector<float> arriere = position - devant * static_cast<float>(2.0 * distance);
    const CT3DVector<float> avant = position + devant * static_cast<float>(lookAhead);
    const double portee = dblPortee * 100.0;

    int type = 0;
    std::string nom;
    double plusPres = std::numeric_limits<double>::max();
    const Touche perso = DetecteCollisionsPerso(arriere, avant, lookAhead);
    if (perso.trouve) {
        console << "Collision Perso!!!! " << perso.nom << std::endl;
        type = 2;
        nom = perso.nom;
        plusPres = perso.distance;
    }
    const Touche objet = DetecteCollisionsObjet(arriere, avant, lookAhead);
    // The three tests compete by distance from the parent frame, and a later one replaces an
    // earlier one only when strictly nearer.
    if (objet.trouve && objet.distance < plusPres) {
        type = 3;
        nom = objet.nom;
        plusPres = objet.distance;
    }
    if (const CCollisionElementSet* decor = DecorCourant()) {
        C3DFrame a, b;
        a.Translation(C3DFrame::World(), arriere);
        b.Translation(C3DFrame::World(), avant);
        if (!CheckVisibility(a, b, *decor)) {
            console << "Collision Mesh !!!!" << std::endl;
            // The back probe comes forward, past the mesh.
            const CT3DVector<float> pas = (avant - arriere) / 16.0f;
            // Moving the back end forward until it sees the front one locates the mesh to within a
            // sixteenth of the probe: for a probe of 160 units, 10. The count of 16 also ends the
            // loop when the two never see each other.
            for (int k = 0; k < 16 && !CheckVisibility(a, b, *decor); ++k)
                a.Translation(C3DFrame::World(), Monde(a) + pas);
            const double mesh = Distance(Monde(*pFramePere), Monde(a));
            console << "Collision contre mesh a " << mesh << std::endl;
            if (mesh < plusPres) {
                console << "Collision effective contre mesh a " << mesh << std::endl;
                type = 1;
                nom.clear();
            }
        }
    }

    const auto portee_atteinte = [&](int trouve) {
        // Below the range the type found stands; once the distance travelled reaches it, the
        // answer is -1 whatever was touched.
        if (portee > dblDistParcourue)
            return trouve;
        console << "Port\xe9" "e atteinte" << std::endl;
        return -1;
    };
    if (perso.trouve)
        return {portee_atteinte(type), nom};
    // Until the shot is within 2 units of its planned distance, only what the probes found counts,
    // and 0 lets it fly on.
    if (dblDistCollision - 2.0 > dblDistParcourue)
        return {portee_atteinte(type), nom};
    console << "Collision pr\xe9vue est arriv\xe9" "e!!!!" << std::endl;
    // The planned distance is reached and no character was touched. A planned mesh or object is
    // reported as hit, while a planned character has been missed and gives -1.
    return {typeCollision == 2 ? -1 : typeCollision, nom};
}

void CAdvancedTir::DetermineCollisions(C3DFrame& frame, double& distance)
{
    C3DFrame avance(frame);
    avance.Translate(avance, vectDevant * static_cast<float>(Scale > 0.0 ? distance / Scale : distance));
    const double lookAhead = 30.0 / (dblDistParcourue / 1248.0 + 0.6);
    typeCollision = -1;
    // An object sets the expected type but leaves the distance unchanged; only the mesh shortens
    // it, and a mesh within the distance overrides the object.
    if (DetecteCollisionsObjet(Monde(frame), Monde(avance), lookAhead).trouve)
        typeCollision = 3;
    if (const CCollisionElementSet* decor = DecorCourant()) {
        const auto [point, touche] = GetIntersectionVectorMesh(frame, avance, *decor);
        const double mesh = Distance(Monde(frame), point);
        if (touche != 0 && mesh < distance) {
            distance = mesh;
            typeCollision = 1;
        }
    }
}

void CAdvancedTir::EffetNautileSi(CPerso& touche)
{
    // An invincible character, or one of the launcher's own camp, turns the shot's spell into
    // "EffetNautile". Without a launcher only invincibility counts.
    if (touche.ficheperso.invincibilite != 0 ||
        (pPersoLanceur != nullptr && touche.ficheperso.camp == pPersoLanceur->ficheperso.camp))
        SetSort("EffetNautile");
}

void CAdvancedTir::GereCollisions(C3DFrame& frame, double distance)
{
    // The frame tested is one of the elements moved here, so it has to be on the curve before the
    // probe reads its position.
    if (pObjetEffet != nullptr)
        DeplaceElements();
    const auto [type, nom] = DetecteCollisions(frame, distance);
    switch (type) {
    case 1:
    case 3:
        console << "Hey !!!!!! Collision mesh ou objet!!" << std::endl;
        // A shot that expected the mesh or an object plays out its elements; one that was heading
        // for a character is cut short.
        byEtat = typeCollision == 1 || typeCollision == 3 ? elements : fin;
        break;
    case 2: {
        console << "Collision perso!!" << std::endl;
        CPerso* const touche = Personnage(nom);
        if (touche != nullptr)
            EffetNautileSi(*touche);
        // A character other than the target ends the shot at once. The target, or anyone when
        // there was no target, lets the elements play out.
        byEtat = pPersoCible != nullptr && touche != pPersoCible ? fin : elements;
        break;
    }
    case -1:
        console << "Pas Collision!!" << std::endl;
        byEtat = elements;
        break;
    default:
        return;
    }
    if (type == -1 || SoundGame == nullptr)
        return;
    // Read after the character case, which may have replaced the spell, so the sound belongs to
    // the new one. Numbers 14 to 22 and 35 play je_025.wav, those above 39 je_027.wav; the others,
    // and a shot without a spell, stay silent.
    const int numero = citSort != nullptr ? citSort->iNumero : 0;
    const char* const son = (numero >= 14 && numero <= 22) || numero == 35 ? "je_025.wav"
                            : numero > 39                                  ? "je_027.wav"
                                                                           : nullptr;
    if (son != nullptr) {
        CT3DVector<float> position = Monde(frame);
        SoundGame->PlaySoundA(son, position, 100, 300.0f, 4000.0f, false);
    }
}

void CAdvancedTir::DeplaceElements()
{
    for (std::size_t i = 1; i < iPourcentages.size(); ++i)
        if (iPourcentages[i] < iPourcentages[i - 1]) {
            console << "BUG dans les pourcentages !!!" << std::endl;
            break;
        }
    if (pObjetEffet == nullptr || pEffetProjectile == nullptr || !pEffetProjectile->IsActif(noEffetProjectile))
        return;
    // Without a target the elements go straight on with their animation.
    if (pPersoCible == nullptr || pointPassage.size() < 2 || dblDistCollision <= 0.0)
        return;
    const auto sur_la_courbe = [&](double f) {
        f = std::clamp(f, 0.0, 1.0);
        std::size_t i = 0;
        // Finds the segment that holds f, stopping at the last one so that i + 1 stays valid. With
        // fractions 0, 0.25 and 1, f = 0.5 falls in the second segment at t = 0.25 / 0.75 = 0.33.
        // Two equal fractions give a width of 0, and t is then 0.
        while (i + 2 < iPourcentages.size() && iPourcentages[i + 1] <= f)
            ++i;
        const double largeur = iPourcentages[i + 1] - iPourcentages[i];
        const float t = largeur > 0.0 ? static_cast<float>((f - iPourcentages[i]) / largeur) : 0.0f;
        return GetPosition(i, i + 1, std::clamp(t, 0.0f, 1.0f));
    };
    CMeshElementSet& elements = pObjetEffet->GetElements();
    for (auto e = elements.Begin(); e != elements.End(); ++e) {
        // A search from position 0 only tests the start of the name, so the effect's other
        // elements are left where they are.
        if (e->Name().rfind("x_fx", 0) != 0 && e->Name().rfind("x_spr_fx", 0) != 0)
            continue;
        // How far the element is from the parent frame, as a share of the planned distance, is its
        // place on the curve. It has to be read before the element is moved; past 1 it is held at
        // the curve's end.
        const double f = e->Frame().Translation(*pFramePere).Length() / dblDistCollision;
        const CT3DVector<float> ici = sur_la_courbe(f);
        const CT3DVector<float> devant = sur_la_courbe(f + 0.1) - ici;
        e->Frame().Translation(C3DFrame::World(), ici);
        // The element faces the point a tenth of the path further on. At the end of the curve both
        // points coincide, there is no direction to take, and the rotation stays as it is.
        if (devant.SquareLength() > 0.0f)
            e->Frame().Rotation(C3DFrame::World(), CQuaternion(devant.Unit(), CT3DVector<float>(0.0f, -1.0f, 0.0f)));
    }
}

void CAdvancedTir::Impact(const std::string& nom)
{
    // The spell is replaced under the same conditions as for a hit seen in flight. A character no
    // longer found by name is passed over.
    if (CPerso* const touche = Personnage(nom))
        EffetNautileSi(*touche);
    CalculeEchelle(dblDistCollision);
}

void CAdvancedTir::CalculeEchelle(double distance)
{
    Scale = distance * 0.002403846153846154;
    // A distance of 0 would divide by zero below, so the object's interval then stays as it was.
    if (pObjetEffet == nullptr || Scale <= 0.0)
        return;
    // The factor above is 1 / 416, so 832 units give a scale of about 2 and a speed of 100 an
    // interval of about 50. A quotient beyond the int range is clamped, because casting it would
    // be undefined.
    const double intervalle = dblVitesseTir / Scale;
    pObjetEffet->SetTimeInterval(intervalle >= INT_MAX ? INT_MAX : intervalle <= INT_MIN ? INT_MIN
                                                                                        : static_cast<int>(intervalle));
}

void CAdvancedTir::SetSort(const std::string& nom)
{
    for (auto it = CSort::GetIteratorBegin(); it != CSort::GetIteratorEnd(); ++it)
        if (static_cast<CSort*>(*it)->strNom == nom) {
            citSort = static_cast<CSort*>(*it);
            return;
        }
    // With no spell of that name the shot keeps the one it had.
    MessageError("CAdvancedTir::SetSort : Nom de sort invalide");
}
