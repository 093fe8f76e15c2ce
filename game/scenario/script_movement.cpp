/*
 * Lets scripts place entities and send characters walking, with entities given by name and
 * resolved on each call. Placement sets an entity's decor and presence together, using the current
 * decor prefix or the list of loaded decors. VaPretEntite turns a target of any supported kind
 * into a point and a stopping distance, then hands the walk to the character, which the stop and
 * state functions query afterwards. DistanceDeplacement moves nobody: it searches the shared
 * waypoint graph RechercheChemin and adds up the route's legs.
 */
#include "game/scenario/script_movement.h"

#include <algorithm>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/frame.h"
#include "engine/core/quaternion.h"
#include "game/entities/objet.h"
#include "game/entities/passage_info.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_names.h"
#include "game/entities/script_report.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/decor_change.h"
#include "game/world/decor.h"
#include "game/world/game_camera.h"
#include "game/world/recherche_chemin.h"
#include "game/world/trigger.h"

namespace {

using Vezaziz::C3DFrame;
using Vezaziz::CT3DVector;

// Several decors can be loaded at once, so presence is decided by membership in liste_decor rather
// than by comparison with prefixeDecor.
bool DecorCharge(const std::string& decor)
{
    return std::find(liste_decor.begin(), liste_decor.end(), decor) != liste_decor.end();
}

// The horizontal distance: b brought to a's height.
float DistanceAHauteur(const CT3DVector<float>& a, CT3DVector<float> b)
{
    // b is a copy, so the caller's point keeps its height. Points (0, 0, 0) and (3, 50, 4) are 5
    // apart here.
    b[1] = a[1];
    return (b - a).Length();
}

} // namespace

// Looks the name up as a character, then a trigger, then an object, and works on the first one
// found. The entity's forward axis must have a horizontal part, since that is what remains of the
// heading.
bool MetAPlat(const std::string& ent)
{
    C3DFrame* frame = nullptr;
    if (CPerso* perso = IsPerso(ent))
        frame = perso->GetPivotPrincipal();
    else if (CTrigger* trigger = IsTrigger(ent))
        frame = &trigger->frame;
    else if (CObjet* objet = IsObjet(ent))
        frame = objet->GetPivotPrincipal();
    if (frame == nullptr) {
        ScriptError("MetAPlat( %s ) : l'eniti\xe9"
                    "e est non valide ou in\xe9xistant...",
                    ent.c_str());
        return false;
    }
    // The local z axis turned into world space is the heading. Dropping its y part removes the
    // tilt, so (0.6, 0.5, 0.6) becomes (0.6, 0, 0.6), and the new rotation is built from that and
    // the -y axis.
    CT3DVector<float> cap = Vezaziz::Transform(frame->Rotation(C3DFrame::World()), CT3DVector<float>(0.0f, 0.0f, 1.0f));
    cap[1] = 0.0f;
    frame->Rotation(C3DFrame::World(), Vezaziz::CQuaternion(cap, CT3DVector<float>(0.0f, -1.0f, 0.0f)));
    return true;
}

// The kind is read from the name first, then the entity is looked up. Without a recorded origin
// nothing moves, and the result differs by kind: true for a trigger, false for an object or a
// character.
bool ReplaceOrigine(const std::string& ent)
{
    if (IsNomTrigger(ent)) {
        CTrigger* trigger = IsTrigger(ent);
        if (trigger == nullptr) {
            ScriptError("ReplaceOrigine(%s): le trigger n'existe pas...", ent.c_str());
            return false;
        }
        if (trigger->possede_origine == 0)
            return true;
        trigger->name_decor = prefixeDecor;
        trigger->SetPresent(true);
        trigger->RePlaceOrigine();
        return true;
    }
    if (IsNomObjet(ent)) {
        CObjet* objet = IsObjet(ent);
        if (objet == nullptr) {
            ScriptError("ReplaceOrigine(%s): l'objet n'existe pas...", ent.c_str());
            return false;
        }
        if (!objet->PossedeOrigine())
            return false;
        // A carried object must leave its bag before it is put back, or it would be in the world
        // and in an inventory at once. The removal also frees the hand that holds it.
        if (objet->IsDans_inventaire()) {
            const CPerso* porteur = *objet->GetPorteur();
            RemoveObjetInventaire(porteur != nullptr ? porteur->GetName() : "", ent);
        }
        objet->SetNameDecor(prefixeDecor);
        objet->SetPresent(true);
        objet->RePlaceOrigine();
        return true;
    }
    if (IsNomPerso(ent)) {
        CPerso* perso = IsPerso(ent);
        if (perso == nullptr) {
            ScriptError("ReplaceOrigine(%s): le perso n'existe pas...", ent.c_str());
            return false;
        }
        if (!perso->PossedeOrigine())
            return false;
        // A walk still under way would carry the character off from its origin again, so it is
        // ended first.
        if (perso->IsEnDeplacement())
            perso->ArretPoursuite(true);
        perso->SetNameDecor(prefixeDecor);
        perso->SetPresent(true);
        perso->RePlaceOrigine();
        return true;
    }
    ScriptError("ReplaceOrigine(%s): l'entit\xe9"
                "e n'a pas un type valide...",
                ent.c_str());
    return false;
}

// Only the decor name and the presence change. An object in an inventory stays there, and a decor
// that is not loaded leaves the entity absent.
bool ChangeDecor(const std::string& ent, const std::string& new_decor)
{
    const bool present = DecorCharge(new_decor);
    if (IsNomTrigger(ent)) {
        CTrigger* trigger = IsTrigger(ent);
        if (trigger == nullptr) {
            ScriptError("ChangeDecor(%s,%s): le trigger n'existe pas...", ent.c_str(), new_decor.c_str());
            return false;
        }
        trigger->SetNameDecor(new_decor);
        trigger->SetPresent(present);
        return true;
    }
    if (IsNomObjet(ent)) {
        CObjet* objet = IsObjet(ent);
        if (objet == nullptr) {
            ScriptError("ChangeDecor(%s,%s): l'objet n'existe pas...", ent.c_str(), new_decor.c_str());
            return false;
        }
        objet->SetNameDecor(new_decor);
        objet->SetPresent(present);
        return true;
    }
    if (IsNomPerso(ent)) {
        CPerso* perso = IsPerso(ent);
        if (perso == nullptr) {
            ScriptError("ChangeDecor(%s,%s): le perso n'existe pas...", ent.c_str(), new_decor.c_str());
            return false;
        }
        perso->SetNameDecor(new_decor);
        perso->SetPresent(present);
        return true;
    }
    ScriptError("ChangeDecor(%s,%s): l'entit\xe9"
                "e n'a pas un type valide...",
                ent.c_str(), new_decor.c_str());
    return false;
}

void PoseAuSol(const std::string& objet)
{
    if (CObjet* o = IsObjet(objet))
        o->MetAuSol();
    else
        ScriptError("PoseAuSol(%s): l'entit\xe9"
                    "e n'est pas un objet ou n'existe pas...",
                    objet.c_str());
}

// Works in three steps: find the target's point and default stopping distance, adjust the
// distances and the point, then start the walk. True or false after that comes from VaLaBas; the
// earlier false results mean that no walk was asked for.
bool VaPretEntite(const std::string& perso, const std::string& entite, bool suivreEntite, std::string commande,
                  float tolerence, float distancePoursuite, std::string entiteOrientation, bool optim, bool precis,
                  bool point_is_visible)
{
    if (!IsPresentActif(perso) || !IsPresentActif(entite))
        return false;
    CPerso* p = IsPerso(perso);
    if (p == nullptr)
        return false;
    // Only a character can be followed; for other targets the request becomes a plain walk to the
    // point.
    if (suivreEntite && IsPerso(entite) == nullptr)
        suivreEntite = false;

    CT3DVector<float> destination;
    // Defaults by kind: 40 for a trigger, the entity's own radius for an object or a character,
    // the node's radius for a waypoint and 400 for a camera.
    float arret = 0.0f;
    if (CTrigger* trigger = IsTrigger(entite)) {
        destination = WorldPosition(trigger->frame);
        arret = 40.0f;
    } else if (CObjet* objet = IsObjet(entite)) {
        destination = WorldPosition(*objet->GetPivotAction());
        arret = objet->GetRadius();
    } else if (CPerso* cible = IsPerso(entite)) {
        destination = WorldPosition(*cible->GetPivotRepere());
        arret = cible->GetRadius();
    } else if (IsNomPointPassage(entite)) {
        destination = RechercheChemin.GetRealNodePosition(entite);
        arret = RechercheChemin.GetNodeRadius(entite);
    } else if (CGCamera* camera = IsCamera(entite)) {
        destination = WorldPosition(camera->Cam_moteur.Frame());
        arret = 400.0f;
    } else {
        return false;
    }

    // -1 stands for "not given" in both distances. This override comes before the next test, which
    // must compare with the final stopping distance.
    if (tolerence != -1.0f)
        arret = tolerence;
    // The resume distance must not be below the stopping distance, or a follower that has just
    // stopped would already be due to set off again. With a stop at 60 and a resume at 50, the
    // resume becomes 65.
    if (distancePoursuite != -1.0f && suivreEntite && distancePoursuite < arret) {
        Vezaziz::console << "la distance de reprise pour le perso: " << perso << " pendant le va pret de: " << entite
                         << "est plus petite que la distance d'arret !!!" << std::endl;
        distancePoursuite = arret + 5.0f;
    }
    // A character cannot be turned towards itself, so that request is dropped.
    if (entiteOrientation == perso)
        entiteOrientation.clear();
    if (precis) {
        // Already within reach: aim at twice the distance from the target,
        // on the character's side, so that the walk ends on the mark.
        const CT3DVector<float> position = WorldPosition(*p->GetPivotRepere());
        if ((destination - position).Length() < arret) {
            // Both points coincide, which gives no direction and a division by zero below; one
            // unit along x supplies a direction.
            if (destination == position)
                destination[0] += 1.0f;
            // The new point lies f times the old distance from the target, which is 2 * arret.
            // With the target at 0, the character at 10 and arret 40, f is 8 and the new point 80;
            // stopping 40 short of it leaves the character 40 from the target.
            const float f = 2.0f * arret / (destination - position).Length();
            destination = destination * (1.0f - f) + position * f;
        }
    }
    Vezaziz::console << "le perso: " << perso << " va pret de: " << entite << " avec la commande: " << commande
                     << " en s'arretant \xe0 la distance de: " << arret << " ,optim: " << optim
                     << " ,precis: " << precis << std::endl;
    std::string cible = entite;
    return p->VaLaBas(destination, arret, cible, suivreEntite, commande, distancePoursuite, entiteOrientation, optim,
                      precis, point_is_visible);
}

// Finds the node nearest to each end, searches a path between them and measures it from the
// character's position. kSansValeur answers for each failure, and also when the goal is exactly
// the starting point.
float DistanceDeplacement(const std::string& ent1, const std::string& ent2, bool optim, bool point_is_visible)
{
    CT3DVector<float> but;
    // Stays null for a camera. No last node is then looked for, and the result is kSansValeur.
    const std::string* decorBut = nullptr;
    std::string decorPointPassage;
    if (CTrigger* trigger = IsTrigger(ent2)) {
        but = WorldPosition(trigger->frame);
        decorBut = &trigger->name_decor;
    } else if (CObjet* objet = IsObjet(ent2)) {
        but = WorldPosition(*objet->GetPivotAction());
        decorBut = &objet->GetNameDecor();
    } else if (CPerso* perso = IsPerso(ent2)) {
        but = WorldPosition(*perso->GetPivotRepere());
        decorBut = &perso->GetNameDecor();
    } else if (IsNomPointPassage(ent2)) {
        but = RechercheChemin.GetRealNodePosition(ent2);
        // The last three characters of a waypoint's name are its decor: a name ending in LAC is
        // searched in decor LAC. The string is declared outside the branches because decorBut
        // points to it until the search.
        decorPointPassage = ent2.size() >= 3 ? ent2.substr(ent2.size() - 3) : ent2;
        decorBut = &decorPointPassage;
    } else if (CGCamera* camera = IsCamera(ent2)) {
        but = WorldPosition(camera->Cam_moteur.Frame());
    } else {
        Vezaziz::console << " DistanceDeplacement(" << ent1 << " , " << ent2 << ") " << ent2 << " n'existe pas!!!"
                         << std::endl;
        return kSansValeur;
    }
    CPerso* p = IsPerso(ent1);
    if (p == nullptr) {
        Vezaziz::console << " DistanceDeplacement(" << ent1 << " , " << ent2 << ") " << ent1
                         << " n'est pas un perso valide!!!" << std::endl;
        return kSansValeur;
    }
    // The visible search starts from the action pivot, while the length is measured from the
    // reference pivot in both modes.
    const CT3DVector<float> depart = WorldPosition(point_is_visible ? *p->GetPivotAction() : *p->GetPivotRepere());
    const CT3DVector<float> position = WorldPosition(*p->GetPivotRepere());
    const auto plusProche = [point_is_visible](CT3DVector<float> v, const std::string& decor) {
        return point_is_visible ? RechercheChemin.FindNearNodeVisible(v, decor)
                                : RechercheChemin.FindNearNode(v, decor);
    };
    const std::string premier = plusProche(depart, p->GetNameDecor());
    std::string dernier;
    if (decorBut != nullptr) {
        // Only the search point is shifted by 50; the route still ends at the unshifted goal.
        CT3DVector<float> recherche = but;
        if (point_is_visible)
            recherche[1] -= 50.0f;
        dernier = plusProche(recherche, *decorBut);
    }
    if (but == depart || premier.empty() || dernier.empty() || !RechercheChemin.FindPath(premier, dernier))
        return kSansValeur;

    // From the first node to the goal: the route is read back from the last
    // node to the root marker, bounded by the graph's size.
    std::vector<SPassageInfo> chemin{SPassageInfo(but, 10.0f)};
    std::string noeud = dernier;
    // Inserting at the front turns the backward reading into walking order: parents C, B, A give
    // A, B, C, goal. The step limit ends the loop even if the chain does not reach "OK".
    for (unsigned pas = 0; noeud != "OK" && pas <= RechercheChemin.pathGraph.Size(); ++pas) {
        chemin.insert(chemin.begin(),
                      SPassageInfo(RechercheChemin.GetRealNodePosition(noeud), RechercheChemin.GetNodeRadius(noeud)));
        noeud = RechercheChemin.ParentNode(noeud);
    }
    // Index 2 is read, hence the size test. If the third point is nearer to the character than the
    // second, say 20 against 30, the second is a detour and is dropped.
    if (chemin.size() > 2 && optim &&
        DistanceAHauteur(position, chemin[2].translation) < DistanceAHauteur(position, chemin[1].translation))
        chemin.erase(chemin.begin() + 1);

    // The goal is always in the list, so the first element exists even without nodes. Legs of 5,
    // 10 and 10 give 25.
    float longueur = (chemin[0].translation - position).Length();
    for (std::size_t i = 1; i < chemin.size(); ++i)
        longueur += (chemin[i].translation - chemin[i - 1].translation).Length();
    return longueur;
}

// breakChemin goes to the character unchanged, whereas StopPerso always passes true.
void StopPoursuite(const std::string& perso, bool breakChemin)
{
    if (CPerso* p = IsPerso(perso))
        p->ArretPoursuite(breakChemin);
    else
        ScriptError("StopPoursuite (%s) : le perso n'est pas valide...", perso.c_str());
}

// False also answers for an unknown character, after an error report, so it does not prove that
// someone stands still. The same holds for IsArrive.
bool IsEnDeplacement(const std::string& perso)
{
    if (CPerso* p = IsPerso(perso))
        return p->IsEnDeplacement();
    ScriptError("IsEnDeplacement(%s): l'entit\xe9"
                "e n'est pas un perso ou n'existe pas...",
                perso.c_str());
    return false;
}

bool IsArrive(const std::string& perso)
{
    if (CPerso* p = IsPerso(perso))
        return p->IsArrive();
    ScriptError("IsArrive(%s): l'entit\xe9"
                "e n'est pas un perso ou n'existe pas...",
                perso.c_str());
    return false;
}

// Acts on the graph that DistanceDeplacement searches too, so a changed cost can alter the lengths
// measured there.
bool SetCoutPointPassage(const std::string& node, float cost) { return RechercheChemin.SetNodeCost(node, cost); }

bool ResetCoutPointPassage(const std::string& node) { return RechercheChemin.ResetNodeCost(node); }

void StopPerso(const std::string& perso)
{
    CPerso* p = IsPerso(perso);
    if (p == nullptr) {
        ScriptError("StopPerso(%s): l'entit\xe9"
                    "e n'est pas un perso ou n'existe pas...",
                    perso.c_str());
        return;
    }
    p->ArretPoursuite(true);
    Vezaziz::console << perso << " stopp\xe9" << std::endl;
}
