/*
 * Answers questions about characters and objects given by name, and controls their animation.
 * Functions that accept both kinds try the character first, so a name borne by both means the
 * character. An unknown name gives a neutral value, which can look like a real answer: 0 from
 * GetFrameAnim is also a valid frame.
 */
#include "game/scenario/script_entity_queries.h"

#include "engine/core/console.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_names.h"
#include "game/entities/script_report.h"
#include "game/entities/type.h"
#include "game/state/interface_moteur.h"
#include "game/world/collision.h"
#include "game/world/decor.h"

std::string GetPJ()
{
    if (liste_perso == nullptr) {
        Vezaziz::console << "GetPJ() : pas de PJ!!" << std::endl;
        return {};
    }
    // The player's character is by convention the head of liste_perso, so the order of that list
    // matters.
    return liste_perso->GetFirst()->GetName();
}

std::string GetPersoAnim(const std::string& perso)
{
    if (CPerso* p = IsPerso(perso))
        return p->GetCurrentAnim();
    Vezaziz::console << "GetPersoAnim() << perso << n'est pas un perso!!" << std::endl;
    return {};
}

std::string GetObjetAnim(const std::string& obj)
{
    if (CObjet* o = IsObjet(obj))
        return o->GetCurrentAnim();
    Vezaziz::console << "GetObjetAnim() << obj << n'est pas un objet!!" << std::endl;
    return {};
}

std::string GetEntitePoursuivie(const std::string& perso)
{
    if (CPerso* p = IsPerso(perso))
        return p->GetEntitePoursuivie();
    Vezaziz::console << "GetEntitePoursuivie() << perso << n'est pas un perso!!" << std::endl;
    return {};
}

float AltitudeEntite(std::string nomEntite)
{
    CPerso* p = IsPerso(nomEntite);
    if (p == nullptr)
        return kSansValeur;
    const auto sol = HauteurEntite(*p->GetPivotPrincipal(), DecorCollisions(prefixeDecor));
    // The second member tells whether ground was found; only then is the height, component 1 of
    // the point, meaningful. An unknown character gives the same kSansValeur as missing ground.
    return sol.second != 0 ? sol.first[1] : kSansValeur;
}

int GetFrameAnim(const std::string& ent)
{
    if (CPerso* p = IsPerso(ent))
        return static_cast<int>(p->GetLastFrame());
    if (CObjet* o = IsObjet(ent)) {
        // Only a known type without script gives -1; an object with no type at all goes on to its
        // last frame.
        if (o->GetType() != nullptr && !o->GetType()->IsScript())
            return -1;
        return static_cast<int>(o->GetLastFrame());
    }
    ScriptError("GetFrameAnim(%s): l'entit\xe9"
                "e n'est pas valide...",
                ent.c_str());
    return 0;
}

bool SetFrameAnim(const std::string& ent, int numframe)
{
    if (CPerso* p = IsPerso(ent)) {
        // A unit of zero would divide by nothing: the frame stays as given.
        const int unite = p->GetTimeInterval();
        // The division is between integers and drops the remainder: frame 10 with a unit of 4
        // gives time 2.0, not 2.5.
        p->SetTime(static_cast<float>(unite != 0 ? numframe / unite : numframe));
        return true;
    }
    if (CObjet* o = IsObjet(ent)) {
        // The state is started again first and the time set afterwards; in the other order the
        // restart would take the place of the requested frame. No unit is applied here, unlike for
        // characters.
        GoPersoObjetEtat(ent, o->GetCurrentAnim(), true);
        o->SetTime(static_cast<float>(numframe));
        return true;
    }
    ScriptError("SetFrameAnim(%s,%d): l'entit\xe9"
                "e n'est pas valide...",
                ent.c_str(), numframe);
    return false;
}

bool PauseAnim(const std::string& ent)
{
    if (CPerso* p = IsPerso(ent)) {
        // Pausing an entity that is already paused changes nothing and still answers true.
        p->pause = true;
        return true;
    }
    if (CObjet* o = IsObjet(ent)) {
        o->pause = true;
        return true;
    }
    ScriptError("PauseAnim(%s): l'entit\xe9"
                "e n'est pas valide...",
                ent.c_str());
    return false;
}

bool EnlevePauseAnim(const std::string& ent)
{
    if (CPerso* p = IsPerso(ent)) {
        p->pause = false;
        return true;
    }
    if (CObjet* o = IsObjet(ent)) {
        // An object that was not paused gives false without a box, while a character gives true in
        // either case.
        if (!o->pause)
            return false;
        o->pause = false;
        return true;
    }
    ScriptError("EnlevePauseAnim(%s): l'entit\xe9"
                "e n'est pas valide...",
                ent.c_str());
    return false;
}

// Only looks the transition up in the automaton of the entity's type; the entity does not change
// state. The anim given need not be the one being played.
std::string GetNextAnim(const std::string& ent, const std::string& anim, const std::string& event)
{
    CType* type = nullptr;
    if (CPerso* p = IsPerso(ent)) {
        type = p->GetType();
    } else if (CObjet* o = IsObjet(ent)) {
        type = o->GetType();
        // Without script there is no automaton to ask, so the object is treated like one without
        // type and gives an empty name, with no box.
        if (type != nullptr && !type->IsScript())
            type = nullptr;
    } else {
        ScriptError("GetNextAnim(%s ,%s ,%s): l'entit\xe9"
                    "e n'est pas valide...",
                    ent.c_str(), anim.c_str(), event.c_str());
        return {};
    }
    if (type == nullptr)
        return {};
    CStateAutomata& automate = type->GetCStateAutomata();
    const CStateIterator depart = automate.Find(anim);
    if (depart == automate.End())
        return {};
    // The event name is turned into its command code, which is what transitions are matched on. An
    // unknown starting state has already returned above, so depart is valid here.
    const CStateIterator cible = Transition(automate, depart, CInterfaceMoteur::GetCodeCommande(event));
    return cible != automate.End() ? cible->first : std::string();
}
