/*
 * Answers whether one entity faces, touches or stands before another, and copies orientations
 * between them. The facing tests share IsOriente, which reduces both names to an SVue through Vue,
 * then compares the angle between the first one's facing direction and the line to the second.
 * IsDevant puts a distance test before that, and IsFaceAFace runs IsDevant both ways. Distances
 * between centres come from Distance and sizes from Taille. IsDevantPivot does its own
 * computation, because it tries several pivots of one object.
 */
#include "game/entities/script_orientation.h"

#include <cmath>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/quaternion.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_names.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_report.h"
#include "game/state/interface_moteur.h"
#include "game/world/game_camera.h"
#include "game/world/recherche_chemin.h"
#include "game/world/trigger.h"

namespace {

using Vezaziz::C3DFrame;
using Vezaziz::CQuaternion;
using Vezaziz::CT3DVector;

// Degrees to radians as the game counts them.
constexpr double kDegre = 0.017444444444444446;

// The kind decides the facing axis in IsOriente, and whether and how a difference of decor is
// reported.
enum class Sorte { waypoint, perso, trigger, objet, camera };

// An entity as the facing tests see it.
struct SVue {
    // perso and objet stay null unless the entity is of that kind; IsOriente relies on this to
    // find the model that may hold a named frame.
    Sorte sorte = Sorte::waypoint;
    CT3DVector<float> position;
    CQuaternion rotation;
    std::string decor;
    CPerso* perso = nullptr;
    CObjet* objet = nullptr;
};

// A waypoint, character, trigger, object or camera, in that order.
bool Vue(const std::string& ent, SVue& vue)
{
    const C3DFrame* frame = nullptr;
    // A waypoint has only a position: it returns before rotation and decor are filled, which keep
    // their default values. That is why IsOriente skips the decor comparison when the target is a
    // waypoint.
    if (IsNomPointPassage(ent) && RechercheChemin.IsNodeExist(ent)) {
        vue.sorte = Sorte::waypoint;
        vue.position = RechercheChemin.GetRealNodePosition(ent);
        return true;
    }
    if ((vue.perso = IsPerso(ent)) != nullptr) {
        vue.sorte = Sorte::perso;
        frame = vue.perso->GetPivotAction();
        vue.decor = vue.perso->GetNameDecor();
    } else if (CTrigger* trigger = IsTrigger(ent)) {
        vue.sorte = Sorte::trigger;
        frame = &trigger->frame;
        vue.decor = trigger->name_decor;
    } else if ((vue.objet = IsObjet(ent)) != nullptr) {
        vue.sorte = Sorte::objet;
        frame = vue.objet->GetPivotAction();
        vue.decor = vue.objet->GetNameDecor();
    } else if (CGCamera* camera = IsCamera(ent)) {
        vue.sorte = Sorte::camera;
        frame = &camera->Cam_moteur.Frame();
        // A camera is given the decor held by InterfaceMoteur, not one of its own.
        vue.decor = InterfaceMoteur.decors;
    } else {
        return false;
    }
    vue.position = WorldPosition(*frame);
    vue.rotation = frame->Rotation(C3DFrame::World());
    return true;
}

bool IsOriente(const std::string& ent1, const std::string& ent2, float angle, const std::string& nomframe, bool plan)
{
    SVue k;
    if (!Vue(ent1, k)) {
        ScriptError(plan ? "ISOriente2D( %s , %s ) : l'entit\xe9"
                           "e 1 est non valide ou in\xe9xistante ..."
                         : "ISOriente3D( %s , %s ) : l'entit\xe9"
                           "e 1 est non valide ou in\xe9xistante ...",
                    ent1.c_str(), ent2.c_str());
        return false;
    }
    SVue p;
    if (!Vue(ent2, p)) {
        ScriptError(plan ? "ISOriente2D( %s , %s ) : l'entit\xe9"
                           "e 2 est non valide ou in\xe9xistante ..."
                         : "ISOriente3D( %s , %s ) : l'entit\xe9"
                           "e 2 est non valide ou in\xe9xistante ...",
                    ent1.c_str(), ent2.c_str());
        return false;
    }
    // Named frames are looked up only when the target has a type. Otherwise nomframe is ignored
    // without a report and the position from Vue is used.
    const bool model =
        p.perso != nullptr ? p.perso->GetType() != nullptr : p.objet != nullptr && p.objet->GetType() != nullptr;
    if (!nomframe.empty() && model) {
        C3DFrame* frame = p.perso != nullptr ? p.perso->GetFrameName(nomframe) : p.objet->GetFrameName(nomframe);
        // A frame that is not found is reported, but the test goes on with the position from Vue.
        if (frame != nullptr)
            p.position = WorldPosition(*frame);
        else
            ScriptError("ISOriente2D( %s , %s , %s ) : la frame de l'entit\xe9"
                        "e 2 n'existe pas ...",
                        ent1.c_str(), ent2.c_str(), nomframe.c_str());
    }
    // Across decors the result means little, but the test goes on.
    if (p.sorte != Sorte::waypoint && p.decor != k.decor) {
        // The branches choose only the reporting function and the text; none of them changes the
        // result.
        if (plan || p.sorte == Sorte::camera)
            ScriptText("ISOriente2D( %s , %s ) : les deux entit\xe9"
                       "es ne sont pas dans le m\xe9me d\xe9"
                       "cors ...",
                       ent1.c_str(), ent2.c_str());
        else if (p.sorte == Sorte::perso)
            ScriptText("ISOriente3D( %s , %s ) : les deux entit\xe9"
                       "es ne sont pas dans le m\xe9me d\xe9"
                       "cors ...",
                       ent1.c_str(), ent2.c_str());
        else
            ScriptError("ISOriente3D( %s , %s ) : les deux entit\xe9"
                        "es ne sont pas dans le m\xe9me d\xe9"
                        "cors ...",
                        ent1.c_str(), ent2.c_str());
    }
    // Giving both the same height makes the line to the target horizontal. Only k, a local copy,
    // is changed, so the entity does not move. The facing direction keeps its own tilt.
    if (plan)
        k.position[1] = p.position[1];
    const CT3DVector<float> regard(0.0f, 0.0f, k.sorte == Sorte::camera ? 1.0f : -1.0f);
    // Both vectors are brought to length 1 so that their dot product is the cosine of the angle
    // between them.
    const CT3DVector<float> f = Vezaziz::Transform(k.rotation, regard).Unit();
    // When the positions coincide, d stays zero instead of being divided by a zero length. The dot
    // product is then 0 and the angle reads as 1.5708, so a limit of 60 degrees (1.0467) fails
    // while 91 (1.5874) passes. In 2D this also covers a target straight above or below.
    CT3DVector<float> d = p.position - k.position;
    if (!(d == CT3DVector<float>(0.0f, 0.0f, 0.0f)))
        d = d.Unit();
    // A result that is not a number passes.
    return !(std::acos(Vezaziz::DotProduct(f, d)) >= angle * kDegre);
}

} // namespace

bool OrienteComme(const std::string& ent1, const std::string& ent2)
{
    CQuaternion rotation;
    // Names with another prefix, cameras and waypoints included, skip this block without a report
    // and leave rotation at its default. The block comes before ent1 is touched, so an unresolved
    // ent2 changes nothing.
    if (IsNomPerso(ent2) || IsNomTrigger(ent2) || IsNomObjet(ent2)) {
        const C3DFrame* frame = nullptr;
        // The principal pivot is used here, for reading and for writing, whereas the facing tests
        // measure from the action pivot.
        if (CPerso* perso = IsPerso(ent2))
            frame = perso->GetPivotPrincipal();
        else if (CTrigger* trigger = IsTrigger(ent2))
            frame = &trigger->frame;
        else if (CObjet* objet = IsObjet(ent2))
            frame = objet->GetPivotPrincipal();
        if (frame == nullptr) {
            ScriptError("OrienteComme( %s , %s ) : l'entit\xe9"
                        "e 2 est non valide ou in\xe9xistante ...",
                        ent1.c_str(), ent2.c_str());
            return false;
        }
        rotation = frame->Rotation(C3DFrame::World());
    }
    if (!IsNomPerso(ent1) && !IsNomTrigger(ent1) && !IsNomObjet(ent1)) {
        ScriptError("OrienteComme( %s , %s ) : les entit\xe9"
                    "es sont non valides ou in\xe9xistantes ...",
                    ent1.c_str(), ent2.c_str());
        return false;
    }
    C3DFrame* frame = nullptr;
    if (CPerso* perso = IsPerso(ent1))
        frame = perso->GetPivotPrincipal();
    else if (CTrigger* trigger = IsTrigger(ent1))
        frame = &trigger->frame;
    else if (CObjet* objet = IsObjet(ent1))
        frame = objet->GetPivotPrincipal();
    if (frame == nullptr) {
        ScriptError("OrienteComme( %s , %s ) : l'entit\xe9"
                    "e 1 est non valide ou in\xe9xistante ...",
                    ent1.c_str(), ent2.c_str());
        return false;
    }
    // Rotation is read and written relative to the world, so the two frames may have different
    // parents.
    frame->Rotation(C3DFrame::World(), rotation);
    return true;
}

bool ISOriente2D(const std::string& ent1, const std::string& ent2, float angle, std::string nomframe)
{
    return IsOriente(ent1, ent2, angle, nomframe, true);
}

bool ISOriente3D(const std::string& ent1, const std::string& ent2, float angle, std::string nomframe)
{
    return IsOriente(ent1, ent2, angle, nomframe, false);
}

bool IsDevant(const std::string& ent1, const std::string& ent2, float angle, float distance, std::string nomframe)
{
    // A given distance replaces the activity and size tests: it is measured to nomframe when there
    // is one, and a target exactly at that distance still passes.
    if (distance != 0.0f) {
        if (Distance(ent1, ent2, nomframe, "") > distance)
            return false;
        return ISOriente2D(ent1, ent2, angle, nomframe);
    }
    if (!IsActive(ent1) || !IsActive(ent2))
        return false;
    // Here nomframe serves only for the angle; closeness is measured without it. With radii 40 and
    // 30 the entities must be less than 170 apart.
    const float d = Distance(ent1, ent2, "", "");
    if (!(Taille(ent1) + Taille(ent2) + 100.0f > d))
        return false;
    return ISOriente2D(ent1, ent2, angle, nomframe);
}

bool IsFaceAFace(const std::string& ent1, const std::string& ent2)
{
    // The second call is made only if the first succeeds. Closeness is the same both ways, but
    // each call tests a different entity's facing.
    return IsDevant(ent1, ent2, 60.0f, 0.0f, "") && IsDevant(ent2, ent1, 60.0f, 0.0f, "");
}

bool IsPresDe(const std::string& ent1, const std::string& ent2)
{
    if (!IsActive(ent1) || !IsActive(ent2))
        return false;
    // Same closeness rule as IsDevant with a distance of 0, without the facing test. Two triggers
    // count as near below 20 + 20 + 100 = 140.
    return Taille(ent1) + Taille(ent2) + 100.0f > Distance(ent1, ent2, "", "");
}

float Taille(const std::string& ent)
{
    if (CPerso* perso = IsPerso(ent))
        return perso->GetRadius();
    if (CObjet* objet = IsObjet(ent))
        return objet->GetRadius();
    if (IsTrigger(ent) != nullptr || IsCamera(ent) != nullptr)
        return 20.0f;
    ScriptError("Taille( %s ) : l'entit\xe9"
                "e est non valide ou in\xe9xistante ...",
                ent.c_str());
    // An unresolved name, or any waypoint, is reported and still yields a small size, so callers
    // can go on with their sums.
    return 1.0f;
}

bool IsDevantPivot(const std::string& ent, const std::string& obj)
{
    CObjet* objet = IsObjet(obj);
    if (objet == nullptr) {
        ScriptError("IsDevantPivot( %s , %s ) : l'objet est non valide ou in\xe9xistant...", ent.c_str(), obj.c_str());
        return false;
    }
    // frame and decor are set together, and decor points to the entity's own string, so it may be
    // read only once frame is known not to be null. A camera name matches no branch and is
    // reported.
    const C3DFrame* frame = nullptr;
    const std::string* decor = nullptr;
    if (CPerso* perso = IsPerso(ent)) {
        frame = perso->GetPivotAction();
        decor = &perso->GetNameDecor();
    } else if (CTrigger* trigger = IsTrigger(ent)) {
        frame = &trigger->frame;
        decor = &trigger->name_decor;
    } else if (CObjet* autre = IsObjet(ent)) {
        frame = autre->GetPivotAction();
        decor = &autre->GetNameDecor();
    }
    if (frame == nullptr) {
        ScriptError("IsDevantPivot( %s , %s ) : l'eniti\xe9"
                    "e est non valide ou in\xe9xistant...",
                    ent.c_str(), obj.c_str());
        return false;
    }
    // Unlike IsOriente, a difference of decor ends the test here.
    if (*decor != objet->GetNameDecor()) {
        Vezaziz::console << "IsDevantPivot( " << ent << " , " << obj
                         << " ) :l'entit\xe9"
                            "e et l'objet ne sont pas dans le m\xe9me d\xe9"
                            "cor donc risque de calcul bidon..."
                         << std::endl;
        return false;
    }
    // 60 degrees as the game counts them.
    constexpr double kAngle = 1.0466666666666666;
    const CT3DVector<float> e = WorldPosition(*frame);
    const CT3DVector<float> f =
        Vezaziz::Transform(frame->Rotation(C3DFrame::World()), CT3DVector<float>(0.0f, 0.0f, -1.0f)).Unit();
    // An object without a type, or whose type is not a pivot one, is tested on its action pivot
    // alone.
    std::vector<C3DFrame*> seul{objet->GetPivotAction()};
    const bool pivots = objet->GetType() != nullptr && objet->GetType()->IsPivot();
    for (C3DFrame* pivot : pivots ? objet->GetPivot() : seul) {
        const CT3DVector<float> p = WorldPosition(*pivot);
        // The reach depends on the entity's size, not the object's: a radius of 50 reaches pivots
        // less than 200 away, and a trigger those less than 80 away. A pivot out of reach is
        // skipped and the next one tried; one that is both near and ahead is enough.
        if (!(4.0f * Taille(ent) > (p - e).Length()))
            continue;
        const CT3DVector<float> d = (p - e).Unit();
        if (std::acos(Vezaziz::DotProduct(f, d)) < kAngle)
            return true;
    }
    return false;
}

bool IsFaceAPivot(const std::string&, const std::string&) { return false; }
