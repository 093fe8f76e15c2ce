/*
 * Turns characters and objects about the vertical towards a target. The target is found as a world
 * position, either from a waypoint or through Cible, and DirectionVers expresses it as a unit
 * vector in the turner's axes. From that vector come the angle left to turn and the side. The turn
 * is then made at once by Tourne or, for characters, requested as a left or right turning command.
 * The character functions are meant to be called repeatedly, measuring afresh each time.
 */
#include "game/entities/script_turning.h"

#include <cmath>

#include "engine/core/console.h"
#include "engine/core/frame.h"
#include "engine/core/quaternion.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_names.h"
#include "game/entities/script_report.h"
#include "game/world/recherche_chemin.h"
#include "game/world/trigger.h"

namespace {

using Vezaziz::C3DFrame;
using Vezaziz::CQuaternion;
using Vezaziz::CT3DVector;

const CT3DVector<float> kVerticale(0.0f, -1.0f, 0.0f);

// Left when the target lies on the side of +x.
void Tourne(C3DFrame& principal, const CT3DVector<float>& v)
{
    // Expects a unit vector, since acos has no result outside -1 to 1. Straight ahead, (0, 0, -1),
    // gives 0; (1, 0, 0) gives a quarter turn to the left and (-1, 0, 0) one to the right.
    const float angle = std::acos(-v[2]);
    principal.Rotate(principal, CQuaternion(kVerticale, v[0] >= 0.0f ? angle : -angle));
}

const std::string kGauche = "Tourner \xe0 gauche";
const std::string kDroite = "Tourner \xe0 droite";

enum class Visee {
    aucune,         // names no character, trigger or object
    tourne,         // turn towards it
    tourneAilleurs, // an object of another decor: turn, after a box
    autreDecor,     // a character of another decor: never turned to
};

// The character, trigger or object the turn aims at, seen from the decor.
Visee Cible(const std::string& decor, const std::string& entite, CT3DVector<float>& position)
{
    // The position is filled in for every result but aucune, even when the decor differs. A
    // trigger's decor is not compared at all.
    if (CPerso* perso = IsPerso(entite)) {
        position = WorldPosition(*perso->GetPivotAction());
        return perso->GetNameDecor() == decor ? Visee::tourne : Visee::autreDecor;
    }
    if (CTrigger* trigger = IsTrigger(entite)) {
        position = WorldPosition(trigger->frame);
        return Visee::tourne;
    }
    if (CObjet* objet = IsObjet(entite)) {
        position = WorldPosition(*objet->GetPivotAction());
        return objet->GetNameDecor() == decor ? Visee::tourne : Visee::tourneAilleurs;
    }
    return Visee::aucune;
}

} // namespace

CT3DVector<float> DirectionVers(const C3DFrame& pivot, const CT3DVector<float>& cible)
{
    // Works on a copy of the pose, so the pivot itself does not move. With an unrotated pivot at
    // the origin and a target at (3, -50, -4), the copy rises to y = -50, the target is seen at
    // (3, 0, -4), and the result is (0.6, 0, -0.8): ahead and to the left.
    C3DFrame f;
    SetWorldPose(f, pivot);
    CT3DVector<float> position = WorldPosition(f);
    position[1] = cible[1];
    f.Translation(C3DFrame::World(), position);
    CT3DVector<float> v = Vezaziz::Convert(f, C3DFrame::World(), cible);
    // A target exactly at the raised position has no direction, and a null vector cannot be scaled
    // to length one.
    if (!(v == CT3DVector<float>(0.0f, 0.0f, 0.0f)))
        v = v.Unit();
    return v;
}

bool OrientePersoEntite(std::string perso, std::string entite, int angleminimum, bool rotate)
{
    // An entity counts as facing itself; without this a script waiting for true would never get
    // it.
    if (perso == entite)
        return true;
    CPerso* p = IsPerso(perso);
    if (p == nullptr) {
        ScriptError("OrientePersoEntite( %s , %s ) : le perso  est non valide ou in\xe9xistant ...", perso.c_str(),
                    entite.c_str());
        return false;
    }
    CT3DVector<float> cible;
    if (IsNomPointPassage(entite)) {
        if (!RechercheChemin.IsNodeExist(entite)) {
            ScriptError("OrientePersoEntite( %s , %s ) : le point de passage n'existe pas ...", perso.c_str(),
                        entite.c_str());
            return false;
        }
        cible = RechercheChemin.GetRealNodePosition(entite);
    } else {
        const Visee visee = Cible(p->GetNameDecor(), entite, cible);
        if (visee == Visee::aucune) {
            ScriptError("OrientePersoEntite( %s , %s ) : l'entit\xe9  est non valide ou in\xe9xistante ...",
                        perso.c_str(), entite.c_str());
            return false;
        }
        // Answers false without a message, so the caller cannot tell this from a turn under way.
        if (visee == Visee::autreDecor)
            return false;
        // Reported, but the turn still goes ahead with the object's world position.
        if (visee == Visee::tourneAilleurs)
            ScriptError("OrientePersoEntite( %s , %s ) : le Perso et l'entit\xe9 ne sont pas dans le m\xe9me d\xe9"
                        "cors ...",
                        perso.c_str(), entite.c_str());
    }

    const CT3DVector<float> v = DirectionVers(*p->GetPivotAction(), cible);
    // For v = (0.6, 0, -0.8) the angle is about 36.9 degrees: an angleminimum of 40 accepts it,
    // one of 30 starts a turn to the left.
    if (std::acos(-v[2]) * kDegres <= angleminimum)
        return true;
    const bool gauche = v[0] >= 0.0f;
    // The angle is measured at the action pivot but the rotation is applied to the principal
    // pivot. The answer is false even after a direct turn; the next call measures again and can
    // then return true. A turning command is sent only when neither sense is already pending, so
    // repeated calls do not pile them up.
    if (rotate) {
        Vezaziz::console << perso << " s'oriente vers " << entite << " (direct)" << std::endl;
        Tourne(*p->GetPivotPrincipal(), v);
    } else if (!PossedePersoObjetCommande(perso, kGauche) && !PossedePersoObjetCommande(perso, kDroite)) {
        SendPersoObjetCommande(perso, gauche ? kGauche : kDroite, 1, false, "", "", "", "", "", "", nullptr, entite);
        Vezaziz::console << perso << " s'oriente vers " << entite << std::endl;
    }
    return false;
}

bool OrientePersoC3DVector(std::string perso, CT3DVector<float> point, int angleminimum, bool rotate)
{
    CPerso* p = IsPerso(perso);
    if (p == nullptr) {
        ScriptError("OrientePersoC3DVector( %s ) : le perso  est non valide ou in\xe9xistant ...", perso.c_str());
        return false;
    }
    // The orientation the character must end with: looking from the point
    // back along the line to the character, turned to the model's axes.
    CT3DVector<float> position = WorldPosition(*p->GetPivotAction());
    // Brought to the height of the point, so that the final orientation is level.
    position[1] = point[1];
    C3DFrame fin;
    fin.Translation(C3DFrame::World(), point);
    fin.Rotation(C3DFrame::World(), CQuaternion(position - point, kVerticale).Unit());
    // Skeleton types need an extra rotation about x: half a turn for Nichi, a quarter turn for
    // 3ds. Other types keep the orientation as it is.
    if (CType* type = p->GetType(); type != nullptr && type->IsSquelette()) {
        if (type->IsNichi())
            fin.Rotate(fin, CQuaternion(CT3DVector<float>(1.0f, 0.0f, 0.0f), -kPi));
        else if (type->Is3ds())
            fin.Rotate(fin, CQuaternion(CT3DVector<float>(1.0f, 0.0f, 0.0f), kPi * 0.5f));
    }

    const CT3DVector<float> v = DirectionVers(*p->GetPivotAction(), point);
    if (std::acos(-v[2]) * kDegres <= angleminimum)
        return true;
    // The direct turn needs only v. The animated one has no entity to aim at, so it receives the
    // final orientation as a unit quaternion, together with the name "Orientation_definit".
    if (rotate)
        Tourne(*p->GetPivotPrincipal(), v);
    else
        SendPersoObjetCommande(perso, v[0] >= 0.0f ? kGauche : kDroite, 1, false, "", "", "", "", "", "", nullptr,
                               "Orientation_definit", fin.Rotation(C3DFrame::World()).Unit());
    return false;
}

bool OrientePersoPivotObjet(std::string perso, std::string objet, int angleminimum, bool rotate)
{
    if (IsPerso(perso) == nullptr) {
        ScriptError("OrientePersoPivotObjet( %s , %s ) : le perso  est non valide ou in\xe9xistant ...", perso.c_str(),
                    objet.c_str());
        return false;
    }
    CObjet* o = IsObjet(objet);
    if (o == nullptr) {
        ScriptError("OrientePersoPivotObjet( %s , %s ) : l'objet  est non valide ou in\xe9xistant ...", perso.c_str(),
                    objet.c_str());
        return false;
    }
    // The pivot is passed as a bare point, so the decors are not compared on this path; the
    // fallback by name does compare them.
    if (!o->GetPivot().empty())
        return OrientePersoC3DVector(perso, WorldPosition(*o->GetPivot().front()), angleminimum, rotate);
    return OrientePersoEntite(perso, objet, angleminimum, rotate);
}

// True here means that the object has been turned, not that it already faced the target: there is
// no minimum angle and no animation. The target must be a character, trigger or object, as Cible
// knows no waypoints.
bool OrienteObjetEntite(const std::string& objet, const std::string& entite)
{
    CObjet* o = IsObjet(objet);
    if (o == nullptr) {
        ScriptError("OrienteObjetEntite( %s , %s ) : l'objet  est non valide ou in\xe9xistant ...", objet.c_str(),
                    entite.c_str());
        return false;
    }
    CT3DVector<float> cible;
    const Visee visee = Cible(o->GetNameDecor(), entite, cible);
    if (visee == Visee::aucune) {
        ScriptError("OrienteObjetEntite( %s , %s ) : l'entit\xe9  est non valide ou in\xe9xistante ...", objet.c_str(),
                    entite.c_str());
        return false;
    }
    if (visee == Visee::autreDecor)
        return false;
    if (visee == Visee::tourneAilleurs)
        ScriptError("OrienteObjetEntite( %s , %s ) : l'objet et l'entit\xe9 ne sont pas dans le m\xe9me d\xe9"
                    "cors ...",
                    objet.c_str(), entite.c_str());
    // The side of the target decides the sense, as for a character: turned
    // by the angle alone, always the same way, an object would end facing
    // twice the angle away from a target on its right.
    Tourne(*o->GetPivotPrincipal(), DirectionVers(*o->GetPivotAction(), cible));
    return true;
}
