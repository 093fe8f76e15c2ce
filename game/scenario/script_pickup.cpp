/*
 * Turns pick-up and put-down requests into queued animations, and measures how far a character
 * would have to turn to face something. The functions for ground, standing, crouched, high and low
 * positions only choose an animation name and hand it to Prendre or Pose. Both test the character
 * before queueing, so a refusal leaves its queue as it was. A pick-up queues the emptying of the
 * hand ahead of its own animation. PriseObjetSol adds a test of distance and angle before much the
 * same steps.
 */
#include "game/scenario/script_pickup.h"

#include <cmath>

#include "engine/core/console.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_names.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_report.h"
#include "game/entities/script_turning.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/world/recherche_chemin.h"
#include "game/world/trigger.h"

namespace {

using Vezaziz::CT3DVector;

// The one object name with its own pair of animations in LibereMain and PrendreObjetInventaire.
const std::string kEpee = "x_epee";

bool AuRepos(const std::string& perso) { return GetPersoAnim(perso) == "pause"; }

// Once, not cumulative, no flag, orientation or slide.
bool Queue(const std::string& perso, const char* action, const char* calback = "", const std::string& param1 = {},
           const std::string& param2 = {}, const std::string& param3 = {})
{
    return SendPersoObjetCommande(perso, action, 1, false, calback, param1, param2, param3);
}

// The held object goes back first: the sword into its sheath, anything
// else into the bag.
void LibereMain(const std::string& perso)
{
    // An empty name means a free hand, and then nothing is queued.
    const std::string tenu = AObjetMain(perso);
    if (!tenu.empty())
        Queue(perso, tenu == kEpee ? "Rentrer epee" : "Ranger trousse", "EnleveEnMain", perso);
}

// The crouched moves crouch first, without a callback.
bool Prendre(const std::string& perso, const std::string& obj, const std::string& affiche, const char* action,
             bool accroupi = false)
{
    if (!AuRepos(perso) || PossedeObjet(perso, obj))
        return false;
    LibereMain(perso);
    if (accroupi)
        Queue(perso, "Se baisser");
    // The answer is that of this last request alone; the results of emptying the hand and
    // crouching are dropped.
    return Queue(perso, action, "MetEnMain", perso, obj, affiche);
}

// Uses the same animations as a pick-up from the same height; only the callback differs. The hand
// is not emptied first as in Prendre, which would queue the return of a held object to the bag
// before it could be put down.
bool Pose(const std::string& perso, const std::string& obj, const std::string& trigger, const char* action,
          bool accroupi = false)
{
    if (!AuRepos(perso))
        return false;
    if (accroupi)
        Queue(perso, "Se baisser");
    return Queue(perso, action, "PoseObjetLieu", perso, obj, trigger);
}

// The third component, negated, is the cosine of the angle to the facing: -1 is straight ahead and
// gives acos(1) = 0, 0 is a quarter turn and 1 is directly behind. Left and right give the same
// angle.
double Degres(const CT3DVector<float>& v) { return std::acos(-v[2]) * kDegres; }

} // namespace

bool PrendreSol(const std::string& perso, const std::string& obj, const std::string& affiche)
{
    return Prendre(perso, obj, affiche, "Prendre sol");
}

bool PrendreDebout(const std::string& perso, const std::string& obj, const std::string& affiche)
{
    return Prendre(perso, obj, affiche, "Prendre debout");
}

bool PrendreAccroupi(const std::string& perso, const std::string& obj, const std::string& affiche)
{
    return Prendre(perso, obj, affiche, "Donner", true);
}

bool PrendreEnHauteur(const std::string& perso, const std::string& obj, const std::string& affiche)
{
    return Prendre(perso, obj, affiche, "Prendre mosaique haut");
}

bool PrendreEnBas(const std::string& perso, const std::string& obj, const std::string& affiche)
{
    return Prendre(perso, obj, affiche, "Prendre mosaique bas");
}

bool PoseSol(const std::string& perso, const std::string& obj, const std::string& trigger)
{
    return Pose(perso, obj, trigger, "Prendre sol");
}

bool PoseDebout(const std::string& perso, const std::string& obj, const std::string& trigger)
{
    return Pose(perso, obj, trigger, "Prendre debout");
}

bool PoseAccroupi(const std::string& perso, const std::string& obj, const std::string& trigger)
{
    return Pose(perso, obj, trigger, "Donner", true);
}

bool PoseEnHauteur(const std::string& perso, const std::string& obj, const std::string& trigger)
{
    return Pose(perso, obj, trigger, "Prendre mosaique haut");
}

bool PoseEnBas(const std::string& perso, const std::string& obj, const std::string& trigger)
{
    return Pose(perso, obj, trigger, "Prendre mosaique bas");
}

bool PrendreObjetInventaire(const std::string& perso, const std::string& obj)
{
    if (!AuRepos(perso) || !PossedeObjet(perso, obj))
        return false;
    // Already in the hand counts as success with nothing queued. Tested before LibereMain, which
    // would otherwise put the object away only to take it out again.
    if (AObjetMain(perso) == obj)
        return true;
    LibereMain(perso);
    return Queue(perso, obj == kEpee ? "Sortir epee" : "Prendre trousse", "MetEnMain", perso, obj);
}

bool RangerObjetInventaire(const std::string& perso)
{
    // There is no test for rest here: the move is queued even for a busy character.
    LibereMain(perso);
    return true;
}

double AnglePersoEntite(std::string perso, std::string entite)
{
    // Answered before any lookup, so a name compared with itself reports no error even if no such
    // character exists.
    if (perso == entite)
        return 1.0;
    CPerso* p = IsPerso(perso);
    if (p == nullptr) {
        ScriptError("OrientePersoEntite( %s , %s ) : le perso  est non valide ou in\xe9xistant ...", perso.c_str(),
                    entite.c_str());
        // An error answers 0, the same value as an entity straight ahead; only the reported
        // message tells the two apart.
        return 0.0;
    }
    const std::string& decor = p->GetNameDecor();
    // Only reports; each branch below decides for itself whether to stop.
    const auto autreDecor = [&] {
        // The literal is cut after the escape because a hex escape swallows every hex digit that
        // follows, and the c of the next piece is one.
        ScriptError("OrientePersoEntite( %s , %s ) : le Perso et l'entit\xe9 ne sont pas dans le m\xe9me d\xe9"
                    "cors ...",
                    perso.c_str(), entite.c_str());
    };
    CT3DVector<float> cible;
    // Waypoints are recognised by the form of their name, and their decor is not compared with the
    // character's.
    if (IsNomPointPassage(entite)) {
        if (!RechercheChemin.IsNodeExist(entite)) {
            ScriptError("OrientePersoEntite( %s , %s ) : le point de passage n'existe pas ...", perso.c_str(),
                        entite.c_str());
            return 0.0;
        }
        cible = RechercheChemin.GetRealNodePosition(entite);
    } else if (CPerso* autre = IsPerso(entite)) {
        if (autre->GetNameDecor() != decor) {
            autreDecor();
            return 0.0;
        }
        cible = WorldPosition(*autre->GetPivotAction());
    } else if (CTrigger* trigger = IsTrigger(entite)) {
        // For a trigger or an object in another decor the angle is still computed after the
        // report, whereas a character in another decor answers 0.
        if (trigger->name_decor != decor)
            autreDecor();
        cible = WorldPosition(trigger->frame);
    } else if (CObjet* objet = IsObjet(entite)) {
        if (objet->GetNameDecor() != decor)
            autreDecor();
        cible = WorldPosition(*objet->GetPivotAction());
    } else {
        ScriptError("OrientePersoEntite( %s , %s ) : l'entit\xe9  est non valide ou in\xe9xistante ...", perso.c_str(),
                    entite.c_str());
        return 0.0;
    }
    return Degres(DirectionVers(*p->GetPivotAction(), cible));
}

bool PriseObjetSol(std::string perso, std::string objet, const std::string& affiche)
{
    CPerso* p = IsPerso(perso);
    CObjet* o = IsObjet(objet);
    if (p == nullptr || o == nullptr) {
        ScriptError("PriseObjetSol( %s , %s ) : le perso ou l'objet est non valide ou in\xe9xistant ...", perso.c_str(),
                    objet.c_str());
        return false;
    }
    const double angle = Degres(DirectionVers(*p->GetPivotAction(), WorldPosition(*o->GetPivotAction())));
    Vezaziz::console << "angle a = " << angle << std::endl;
    const float distance = Distance(perso, objet, "", "");
    // The allowed angle shrinks with distance: 180 degrees at 100, 60 at 150 and about 12 just
    // short of 170. Closer than 100 the limit exceeds a half turn, so the facing hardly matters.
    const double limite = 420.0 - 2.4 * distance;
    Vezaziz::console << "Distance " << perso << "," << objet << " = " << distance << " ang:" << limite << std::endl;
    // Written as a negation so that a distance that is not a number is refused as well; exactly
    // 170 is already too far.
    if (!(distance < 170.0f)) {
        Vezaziz::console << "trop loin pour prendre: " << objet << std::endl;
        return false;
    }
    if (!(limite > angle))
        return false;
    Vezaziz::console << "assez pres et angle ok pour prendre" << std::endl;
    if (!AuRepos(perso) || PossedeObjet(perso, objet))
        return false;
    LibereMain(perso);
    // The turn has to be queued between emptying the hand and the pick-up, a step Prendre has no
    // place for. Within 20 degrees no turn is made; the answer is not used, since the pick-up
    // follows either way.
    OrientePersoEntite(perso, objet, 20, false);
    return Queue(perso, "Prendre sol", "MetEnMain", perso, objet, affiche);
}
