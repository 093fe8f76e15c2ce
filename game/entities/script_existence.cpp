/*
 * Turns script names into entities, and reads or switches their presence and activation. The
 * queries work in two steps: QueryKind picks a kind from the prefix and from whether that kind's
 * global list exists, then EtatDe looks the entity up and returns its flags together for the query
 * to combine. The lookups themselves stay silent and give null; reports come from the queries,
 * Active and Desactive. No result is kept between calls, so each call searches again by name.
 */
#include "game/entities/script_existence.h"

#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_names.h"
#include "game/entities/script_report.h"
#include "game/world/game_camera.h"
#include "game/world/recherche_chemin.h"
#include "game/world/trigger.h"

// Null can mean a wrong prefix, a list that does not exist yet or a name the list does not hold;
// callers cannot tell which. The pointer test must stay ahead of the search, which goes through
// the list. The three lookups below follow the same pattern.
CPerso* IsPerso(const std::string& ent)
{
    if (!IsNomPerso(ent) || liste_perso == nullptr)
        return nullptr;
    return liste_perso->GetPersoName(ent.c_str());
}

CObjet* IsObjet(const std::string& ent)
{
    if (!IsNomObjet(ent) || liste_objet == nullptr)
        return nullptr;
    return liste_objet->GetObjetName(ent.c_str());
}

CTrigger* IsTrigger(const std::string& ent)
{
    if (!IsNomTrigger(ent) || liste_trigger == nullptr)
        return nullptr;
    return liste_trigger->GetTriggerName(ent.c_str());
}

CGCamera* IsCamera(const std::string& ent)
{
    if (!IsNomCamera(ent) || cam_select == nullptr)
        return nullptr;
    return cam_select->GetCameraName(ent.c_str());
}

// The frame belongs to the entity, and for a trigger it is a member of it, so the pointer must not
// be freed or kept beyond the entity's life. The order of the tests does not matter, as no name
// can match two prefixes: "pp_a" does not start with "p_".
Vezaziz::C3DFrame* ReferenceFrame(const std::string& ent)
{
    if (CObjet* objet = IsObjet(ent))
        return objet->GetPivotAction();
    if (CPerso* perso = IsPerso(ent))
        return perso->GetPivotAction();
    if (CTrigger* trigger = IsTrigger(ent))
        return &trigger->frame;
    if (CGCamera* camera = IsCamera(ent))
        return &camera->Cam_moteur.Frame();
    return nullptr;
}

Vezaziz::C3DFrame* GetEntityFrame(const std::string& ent)
{
    // This check also does the reporting for unknown names. An existing waypoint passes it, yet
    // still ends in null because ReferenceFrame knows no waypoints.
    if (!IsPresentActif(ent))
        return nullptr;
    return ReferenceFrame(ent);
}

namespace {

// The kinds the queries know, in the order they are tried; a prefix whose
// list is empty goes on to the next test.
enum class Kind { trigger, objet, perso, waypoint, camera, none };

// With liste_perso null, "p_a" fails every later prefix test too and ends as none, so the queries
// report it as an invalid type rather than as a missing character.
Kind QueryKind(const std::string& ent)
{
    if (IsNomTrigger(ent) && liste_trigger != nullptr)
        return Kind::trigger;
    if (IsNomObjet(ent) && liste_objet != nullptr)
        return Kind::objet;
    if (IsNomPerso(ent) && liste_perso != nullptr)
        return Kind::perso;
    if (IsNomPointPassage(ent))
        return Kind::waypoint;
    if (IsNomCamera(ent) && cam_select != nullptr)
        return Kind::camera;
    return Kind::none;
}

// The defaults describe an entity that was not found, which is what EtatDe returns when a lookup
// fails.
struct SEtat {
    bool trouve = false;
    bool present = false;
    bool actif = false;
};

// A waypoint that exists counts as found, present and active; a camera
// found is present, and active by its flag.
SEtat EtatDe(Kind kind, const std::string& ent)
{
    switch (kind) {
    case Kind::trigger:
        if (const CTrigger* trigger = IsTrigger(ent))
            return {true, trigger->present != 0, trigger->actif != 0};
        break;
    case Kind::objet:
        if (const CObjet* objet = IsObjet(ent))
            return {true, objet->IsPresent(), objet->IsActif()};
        break;
    case Kind::perso:
        if (const CPerso* perso = IsPerso(ent))
            return {true, perso->IsPresent(), perso->IsActif()};
        break;
    case Kind::waypoint:
        if (RechercheChemin.IsNodeExist(ent))
            return {true, true, true};
        break;
    case Kind::camera:
        if (const CGCamera* camera = IsCamera(ent))
            return {true, true, (camera->FlagsCamera & CGCamera::active) != 0};
        break;
    case Kind::none:
        break;
    }
    return {};
}

// Marks the kinds whose failed lookup is reported. A missing waypoint or camera just makes the
// queries answer false.
bool IsEntiteListe(Kind kind) { return kind == Kind::trigger || kind == Kind::objet || kind == Kind::perso; }

// The "does not exist" texts of IsPresent and IsPresentActif, by kind.
const char* TexteAbsent(Kind kind, bool actif)
{
    switch (kind) {
    case Kind::trigger:
        return actif ? "IsPresentActif(%s): le trigger n'existe pas..." : "IsPresent(%s): le trigger n'existe pas...";
    case Kind::objet:
        return actif ? "IsPresentActif(%s): l'objet n'existe pas..." : "IsPresent(%s): l'objet n'existe pas...";
    // Callers test IsEntiteListe first, so only characters reach the default.
    default:
        return actif ? "IsPresentActif(%s): le perso n'existe pas..." : "IsPresent(%s): le perso n'existe pas...";
    }
}

} // namespace

bool Existe(const std::string& ent)
{
    const Kind kind = QueryKind(ent);
    if (kind == Kind::none) {
        // The literal is cut after \xe9 because a hex escape swallows every hex digit that
        // follows, and the next letter, e, is one.
        ScriptError("Existe(%s): l'entit\xe9"
                    "e n'a pas un type valide...",
                    ent.c_str());
        return false;
    }
    return EtatDe(kind, ent).trouve;
}

bool IsPresent(const std::string& ent)
{
    const Kind kind = QueryKind(ent);
    if (kind == Kind::none) {
        ScriptError("IsPresent(%s): l'entit\xe9"
                    "e n'a pas un type valide...",
                    ent.c_str());
        return false;
    }
    const SEtat etat = EtatDe(kind, ent);
    if (!etat.trouve && IsEntiteListe(kind))
        ScriptError(TexteAbsent(kind, false), ent.c_str());
    return etat.trouve && etat.present;
}

bool IsPresentActif(const std::string& ent)
{
    const Kind kind = QueryKind(ent);
    if (kind == Kind::none) {
        ScriptError("IsPresentActif(%s): l'entit\xe9"
                    "e n'a pas un type valide...",
                    ent.c_str());
        return false;
    }
    const SEtat etat = EtatDe(kind, ent);
    if (!etat.trouve && IsEntiteListe(kind))
        ScriptError(TexteAbsent(kind, true), ent.c_str());
    return etat.trouve && etat.present && etat.actif;
}

bool IsActive(const std::string& ent)
{
    // Presence is left out of the answer: an entity that is active but not present gives true here
    // and false in IsPresentActif.
    const Kind kind = QueryKind(ent);
    const SEtat etat = EtatDe(kind, ent);
    // A missing trigger, object or character gets the same message as a name of no kind.
    if (kind == Kind::none || (!etat.trouve && IsEntiteListe(kind))) {
        ScriptError("IsActive(%s): l'entit\xe9"
                    "e n'a pas un type valide...",
                    ent.c_str());
        return false;
    }
    return etat.trouve && etat.actif;
}

void Active(const std::string& ent)
{
    if (CTrigger* trigger = IsTrigger(ent)) {
        if (trigger->actif == 0)
            trigger->SetActif(true);
        return;
    }
    if (CObjet* objet = IsObjet(ent)) {
        // An object in an inventory comes out only through the inventory.
        if (objet->IsActif() || objet->IsDans_inventaire())
            return;
        objet->SetActif(true);
        // The automaton is loaded only for a present object; an absent one is merely flagged
        // active.
        if (objet->IsPresent())
            objet->Load_Automate();
        return;
    }
    if (CPerso* perso = IsPerso(ent)) {
        // Leaving early keeps a second call from reloading the automaton and the inventory.
        if (perso->IsActif())
            return;
        perso->SetActif(true);
        if (perso->IsPresent()) {
            perso->Load_Automate();
            // Carried objects are refused by the object branch above when activated by name, so
            // their carrier brings them in here. Each takes the character's decor before its
            // automaton is loaded.
            for (CObjet* objet : perso->GetInventaire()) {
                objet->SetPresent(true);
                objet->SetNameDecor(perso->GetNameDecor());
                objet->Load_Automate();
            }
        }
        return;
    }
    ScriptError("Active(%s): l'entit\xe9"
                "e n'a pas un type valide ou n'existe pas...",
                ent.c_str());
}

void Desactive(const std::string& ent)
{
    // The kind is tested apart from the lookup so that a wrong type and a missing entity get
    // different messages. A waypoint or camera name stops here as a wrong type.
    const bool trigger = IsNomTrigger(ent) && liste_trigger != nullptr;
    const bool objet = IsNomObjet(ent) && liste_objet != nullptr;
    const bool perso = IsNomPerso(ent) && liste_perso != nullptr;
    if (!trigger && !objet && !perso) {
        ScriptError("Desactive(%s): l'entit\xe9"
                    "e n'a pas un type valide...",
                    ent.c_str());
        return;
    }
    if (CTrigger* t = IsTrigger(ent)) {
        if (t->actif != 0)
            t->SetActif(false);
    } else if (CObjet* o = IsObjet(ent)) {
        if (o->IsActif())
            o->SetActif(false);
    } else if (CPerso* p = IsPerso(ent)) {
        if (p->IsActif())
            p->SetActif(false);
    } else {
        ScriptError("Desactive(%s): l'entit\xe9"
                    "e a d\xe9sactiver n'existe pas...",
                    ent.c_str());
    }
}
