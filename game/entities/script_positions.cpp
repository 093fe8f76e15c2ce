/*
 * Answers where a named entity is in the world and builds distance, visibility and trigger tests
 * on that. Position resolves a name by kind and returns a point with a flag; the distance
 * functions reach it through DeuxPositions, which stops at the first false flag. IsVisible and
 * IsTraverseMeshCollision prepare two frames and test the space between them against the current
 * decor's meshes. DansTrigger looks the entity up itself, because it needs the decor name besides
 * the point. Nothing is kept between calls: the answers depend on the loaded entities,
 * prefixeDecor, liste_trigger and the nodes of RechercheChemin.
 */
#include "game/entities/script_positions.h"

#include "engine/core/console.h"
#include "engine/core/polytope.h"
#include "engine/core/quaternion.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_names.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_report.h"
#include "game/world/collision.h"
#include "game/world/decor.h"
#include "game/world/game_camera.h"
#include "game/world/recherche_chemin.h"
#include "game/world/trigger.h"

namespace {

using Vezaziz::C3DFrame;
using Vezaziz::CT3DVector;

// A waypoint stands for a point 100 above its node.
CT3DVector<float> PointDePassage(const std::string& nom)
{
    CT3DVector<float> point = RechercheChemin.GetRealNodePosition(nom);
    // The y axis points down, so subtracting raises the point: a node at y = 0 gives y = -100.
    point[1] -= 100.0f;
    return point;
}

// The collision meshes of the current decor; a decor without any blocks
// nothing.
const CCollisionElementSet& CollisionsDecor() { return DecorCollisions(prefixeDecor); }

bool Visible(C3DFrame& from, C3DFrame& to) { return CheckVisibility(from, to, CollisionsDecor()); }

} // namespace

std::pair<CT3DVector<float>, bool> Position(const std::string& ent, std::string nomframe)
{
    if (CPerso* perso = IsPerso(ent)) {
        // A frame name that is not found is no error: the answer falls back to the action pivot. A
        // frame that is found is returned with true, without asking IsPresent.
        if (!nomframe.empty())
            if (C3DFrame* frame = perso->GetFrameName(nomframe))
                return {WorldPosition(*frame), true};
        return {WorldPosition(*perso->GetPivotAction()), perso->IsPresent()};
    }
    if (CTrigger* trigger = IsTrigger(ent))
        return {WorldPosition(trigger->frame), true};
    if (CObjet* objet = IsObjet(ent)) {
        if (!nomframe.empty())
            if (C3DFrame* frame = objet->GetFrameName(nomframe))
                return {WorldPosition(*frame), true};
        // An absent object only earns a note on the console; its pivot position is still returned,
        // with false as the flag.
        if (!objet->IsPresent())
            Vezaziz::console << "Position : l'entit\xe9"
                                "e "
                             << ent << " n'est pas pr\xe9sente donc risque de distance bidon..." << std::endl;
        return {WorldPosition(*objet->GetPivotAction()), objet->IsPresent()};
    }
    // From here on the form of the name decides the kind, so that a waypoint or camera that does
    // not exist gets its own message.
    if (IsNomPointPassage(ent)) {
        if (Existe(ent))
            return {RechercheChemin.GetRealNodePosition(ent), true};
        ScriptError("Position : Le point de passage %s n'existe pas...", ent.c_str());
        return {CT3DVector<float>(), false};
    }
    if (IsNomCamera(ent)) {
        if (CGCamera* camera = IsCamera(ent))
            return {WorldPosition(camera->Cam_moteur.Frame()), true};
        ScriptError("Position : La cam\xe9ra %s n'existe pas...", ent.c_str());
        return {CT3DVector<float>(), false};
    }
    // Reached when no lookup succeeded: a name of a known kind is reported as invalid or missing,
    // another one as of unknown kind. Callers must check the flag before they use the point.
    if (IsNomPerso(ent) || IsNomTrigger(ent) || IsNomObjet(ent))
        ScriptError("Position : l'entit\xe9"
                    "e %s n'est pas valide ou in\xe9xistante...",
                    ent.c_str());
    else
        ScriptError("Position : L'entite %s n'est pas d'un type connu...", ent.c_str());
    return {CT3DVector<float>(), false};
}

namespace {

// Both positions, the first entity's first; nothing of the second is asked
// when the first cannot be trusted.
bool DeuxPositions(const std::string& ent1, const std::string& ent2, const std::string& nomframe1,
                   const std::string& nomframe2, CT3DVector<float>& p1, CT3DVector<float>& p2)
{
    // p1 and p2 are written only once both lookups have succeeded; after false they hold nothing
    // usable.
    const auto first = Position(ent1, nomframe1);
    if (!first.second)
        return false;
    const auto second = Position(ent2, nomframe2);
    if (!second.second)
        return false;
    p1 = first.first;
    p2 = second.first;
    return true;
}

} // namespace

float Distance(const std::string& ent1, const std::string& ent2, std::string nomframe2, std::string nomframe1)
{
    // When either position fails the result is kSansValeur, so a test for "closer than" does not
    // succeed by accident. DeuxPositions takes the frame names in entity order, the reverse of
    // this function's own parameters.
    CT3DVector<float> p1, p2;
    if (!DeuxPositions(ent1, ent2, nomframe1, nomframe2, p1, p2))
        return kSansValeur;
    return (p2 - p1).Length();
}

float Distance2D(const std::string& ent1, const std::string& ent2, std::string nomframe2, std::string nomframe1)
{
    CT3DVector<float> p1, p2;
    if (!DeuxPositions(ent1, ent2, nomframe1, nomframe2, p1, p2))
        return kSansValeur;
    CT3DVector<float> d = p2 - p1;
    // Dropping y from the difference leaves the horizontal distance: an offset of (3, 50, 4)
    // measures 5.
    d[1] = 0.0f;
    return d.Length();
}

// The result must be compared with a squared range: an offset of (3, 0, 4) gives 25. On failure
// the number is 0, which would read as "same place", so the flag has to be checked first. The
// frame name applies to ent2 only.
std::pair<float, bool> SquareDistance(const std::string& ent1, const std::string& ent2, std::string nomframe)
{
    CT3DVector<float> p1, p2;
    if (!DeuxPositions(ent1, ent2, "", nomframe, p1, p2))
        return {0.0f, false};
    return {(p2 - p1).SquareLength(), true};
}

bool IsVisible(const std::string& entite1, const std::string& entite2)
{
    if (IsNomPointPassage(entite1)) {
        // Seen from a waypoint; towards anything that is not present and
        // active (another waypoint included) there is nothing to see.
        if (!IsPresentActif(entite2))
            return false;
        C3DFrame* to = ReferenceFrame(entite2);
        if (to == nullptr)
            return false;
        // A waypoint is known only by its position, so a temporary frame is placed there for the
        // test.
        C3DFrame from;
        from.Translation(C3DFrame::World(), PointDePassage(entite1));
        return Visible(from, *to);
    }
    if (!IsPresentActif(entite1))
        return false;
    C3DFrame* from = ReferenceFrame(entite1);
    if (IsNomPointPassage(entite2)) {
        // An entity that looks must also be turned towards its target, with 80.0f as the limit
        // given to ISOriente2D. The null check has to come before from is dereferenced below.
        if (from == nullptr || !ISOriente2D(entite1, entite2, 80.0f, ""))
            return false;
        C3DFrame to;
        to.Translation(C3DFrame::World(), PointDePassage(entite2));
        return Visible(*from, to);
    }
    if (!IsPresentActif(entite2) || !ISOriente2D(entite1, entite2, 80.0f, ""))
        return false;
    // Presence and facing have passed by now; both frames still have to be found before they are
    // dereferenced.
    C3DFrame* to = ReferenceFrame(entite2);
    if (from == nullptr || to == nullptr)
        return false;
    return Visible(*from, *to);
}

bool IsTraverseMeshCollision(const std::string& ent, float longueur, CT3DVector<float>& vecteur)
{
    // A null vector has no direction, and Unit() below could not scale it to length one.
    if (vecteur == CT3DVector<float>(0.0f, 0.0f, 0.0f)) {
        ScriptError("IsTraverseMeshCollision(): le vecteur de direction ne peut pas \xeatre null");
        return false;
    }
    // Only zero is refused. A negative length passes and tests the opposite direction.
    if (longueur == 0.0f) {
        ScriptError("IsTraverseMeshCollision(): la longueur ne peut pas \xeatre null");
        return false;
    }
    // An entity that is absent or inactive is treated like an unknown one, so its frame is not
    // even asked for.
    C3DFrame* from = IsPresentActif(ent) ? ReferenceFrame(ent) : nullptr;
    if (from == nullptr) {
        ScriptError("IsTraverseMeshCollision(): l'entit\xe9 %s n'est pas valide", ent.c_str());
        return false;
    }
    // The end frame starts with the entity's own pose, so the translation follows the entity's
    // axes. Only the direction of vecteur counts: (0, 0, 2) with longueur 5 moves the end by (0,
    // 0, 5).
    C3DFrame to;
    SetWorldPose(to, *from);
    to.Translate(to, vecteur.Unit() * longueur);
    return Visible(*from, to);
}

bool DansTrigger(const std::string& trigger, const std::string& ent, std::string nomframe)
{
    if (!IsNomTrigger(trigger)) {
        ScriptError("DansTrigger(%s,%s): %s nom de trigger nom valide...", trigger.c_str(), ent.c_str(),
                    trigger.c_str());
        return false;
    }
    // Checked before the lookup, so that "no trigger loaded at all" is reported apart from "this
    // trigger is missing".
    if (liste_trigger == nullptr) {
        ScriptError("DansTrigger(%s,%s): il n'y a aucun trigger de charg\xe9...", trigger.c_str(), ent.c_str());
        return false;
    }
    CTrigger* volume = IsTrigger(trigger);
    if (volume == nullptr) {
        ScriptError("DansTrigger(%s,%s): il n'y a aucun trigger %s...", trigger.c_str(), ent.c_str(), trigger.c_str());
        return false;
    }
    // An inactive trigger contains nothing; this is a normal answer and is not reported.
    if (volume->actif == 0)
        return false;

    // Each branch below either sets both pointers or returns, so they can be dereferenced after
    // the chain.
    const std::string* decor = nullptr;
    C3DFrame* point = nullptr;
    if (IsNomPerso(ent)) {
        CPerso* perso = IsPerso(ent);
        if (perso == nullptr) {
            ScriptError("DansTrigger(%s,%s): le perso %s n'existe pas...", trigger.c_str(), ent.c_str(), ent.c_str());
            return false;
        }
        decor = &perso->GetNameDecor();
        // An empty or unknown frame name leads to the action pivot, as in Position.
        point = nomframe.empty() ? nullptr : perso->GetFrameName(nomframe);
        if (point == nullptr)
            point = perso->GetPivotAction();
    } else if (IsNomObjet(ent)) {
        CObjet* objet = IsObjet(ent);
        if (objet == nullptr) {
            ScriptError("DansTrigger(%s,%s): l'objet %s n'existe pas...", trigger.c_str(), ent.c_str(), ent.c_str());
            return false;
        }
        decor = &objet->GetNameDecor();
        point = nomframe.empty() ? nullptr : objet->GetFrameName(nomframe);
        if (point == nullptr)
            point = objet->GetPivotAction();
    } else if (IsNomTrigger(ent)) {
        CTrigger* autre = IsTrigger(ent);
        if (autre == nullptr) {
            ScriptError("DansTrigger(%s,%s): le trigger %s n'existe pas...", trigger.c_str(), ent.c_str(), ent.c_str());
            return false;
        }
        decor = &autre->name_decor;
        point = &autre->frame;
    } else {
        ScriptError("DansTrigger(%s,%s) l'entit\xe9"
                    "e: %s n'a pas un nom valide...",
                    trigger.c_str(), ent.c_str(), ent.c_str());
        return false;
    }
    // Coordinates are comparable only within one decor, so an entity of another decor is outside
    // wherever it stands. A trigger without a polytope has no volume to be in.
    if (*decor != volume->name_decor || volume->polytope == nullptr)
        return false;

    // The global values of both frames are read directly below, so both are validated first.
    point->Validate();
    const C3DFrame& frame = volume->frame;
    frame.Validate();
    // Brings the point into the trigger's own space: the offset from its origin is rotated back,
    // then divided by its scale. For an unrotated trigger at (10, 0, 0) with scale 2, a point at
    // (14, 0, 0) becomes (2, 0, 0). The polytope is tested in these local units.
    const CT3DVector<float> local =
        Vezaziz::InverseTransform(frame.GlobalRotation(), point->GlobalTranslation() - frame.GlobalTranslation()) /
        static_cast<float>(frame.GlobalScale());
    return Vezaziz::VectorInPolytope(local, *volume->polytope);
}
