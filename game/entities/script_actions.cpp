/*
 * Queues, clears and queries the actions that scripts give to characters and objects, and puts an
 * entity straight into a state. The queue functions turn the entity's name into pointers to its
 * action list, current action and type through FileActions, then work on the entity's own members
 * in place. Commands are compared by the code GetCodeCommande gives for their name. While
 * current_action has a non-zero next_event, the front of the list is the action being played, so
 * code that edits or looks ahead in the list must treat that entry apart. GoPersoObjetEtat changes
 * the state without touching the queue itself.
 */
#include "game/entities/script_actions.h"

#include <algorithm>
#include <vector>

#include "engine/core/console.h"
#include "game/common/shell_globals.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_names.h"
#include "game/entities/script_report.h"
#include "game/state/interface_moteur.h"
#include "game/world/trigger.h"

namespace {

// The queue of the entity of that name, an object before a character.
struct SFileActions {
    // At most one of objet and perso is set. The other pointers lead into that entity, so the
    // structure is meant for use within one call and must not outlive the entity.
    CObjet* objet = nullptr;
    CPerso* perso = nullptr;
    std::vector<SBufAction>* liste = nullptr;
    SBufAction* courante = nullptr;
    CType* type = nullptr;

    // Tells only that the entity was found; type may still be null and needs its own test.
    explicit operator bool() const { return liste != nullptr; }
};

SFileActions FileActions(const std::string& ent)
{
    SFileActions file;
    if ((file.objet = IsObjet(ent)) != nullptr) {
        file.liste = &file.objet->liste_action;
        file.courante = &file.objet->current_action;
        file.type = file.objet->GetType();
    } else if ((file.perso = IsPerso(ent)) != nullptr) {
        file.liste = &file.perso->liste_action;
        file.courante = &file.perso->current_action;
        file.type = file.perso->GetType();
    }
    return file;
}

// Only what names the action counts: the repetitions, the final
// orientation and the slide do not.
bool MemeAction(const SBufAction& a, const SBufAction& b, const std::string& entite_oriente)
{
    return a.next_event == b.next_event && a.calback == b.calback && a.param1 == b.param1 && a.param2 == b.param2 &&
           a.param3 == b.param3 && a.param4 == b.param4 && a.param5 == b.param5 && a.bascule == b.bascule &&
           a.orient == entite_oriente;
}

// The world position a slide goes to, when the name resolves.
bool PositionGlissement(const std::string& entite_pos, Vezaziz::CT3DVector<float>& position)
{
    // Tried in turn as an object, a character and a trigger, the first match winning. When none
    // matches, position is left as it was.
    const Vezaziz::C3DFrame* frame = nullptr;
    if (CObjet* objet = IsObjet(entite_pos))
        frame = objet->GetPivotPrincipal();
    else if (CPerso* perso = IsPerso(entite_pos))
        frame = perso->GetPivotPrincipal();
    else if (CTrigger* trigger = IsTrigger(entite_pos))
        frame = &trigger->frame;
    if (frame == nullptr)
        return false;
    position = WorldPosition(*frame);
    return true;
}

} // namespace

bool SendPersoObjetCommande(const std::string& ent, const std::string& commande, int nb_repetition, bool cumul,
                            std::string calback, std::string param1, std::string param2, std::string param3,
                            std::string param4, std::string param5, bool* bascule, std::string entite_oriente,
                            Vezaziz::CQuaternion orientation_final, std::string entite_pos,
                            Vezaziz::CT3DVector<float> pos_final)
{
    SBufAction action;
    action.next_event = CInterfaceMoteur::GetCodeCommande(commande);
    action.nb_event = nb_repetition;
    action.calback = calback;
    action.bascule = bascule;
    action.param1 = param1;
    action.param2 = param2;
    action.param3 = param3;
    action.param4 = param4;
    action.param5 = param5;
    action.orient = entite_oriente == ent ? std::string() : entite_oriente;
    action.orientation_final = orientation_final;

    // A named entity takes precedence over pos_final, which is then ignored. If the name does not
    // resolve, the error is reported but the action is still queued, without a slide.
    if (!entite_pos.empty()) {
        action.deplacement = PositionGlissement(entite_pos, action.pos_final);
        if (!action.deplacement)
            ScriptError("SendPersoObjetCommande( %s , %s , %d , ..... , %s ) : l'entit\xe9 vers laquelle on doit "
                        "glisser pendant l'anim n'est pas valide",
                        ent.c_str(), commande.c_str(), nb_repetition, entite_pos.c_str());
    } else {
        // Only a vector with kSansValeur in all three components means that no position was given;
        // a single differing component is enough to make the action slide.
        action.deplacement = !(pos_final == Vezaziz::CT3DVector<float>(kSansValeur, kSansValeur, kSansValeur));
        action.pos_final = pos_final;
    }

    // The entity is looked up before anything is stored, so an unknown name leaves every queue as
    // it was.
    SFileActions file = FileActions(ent);
    if (!file) {
        ScriptError("SendPersoObjetCommande( %s , %s , %d ) : l'entit\xe9 n'est pas valide...", ent.c_str(),
                    commande.c_str(), nb_repetition);
        return false;
    }
    std::vector<SBufAction>& liste = *file.liste;
    if (liste.empty()) {
        liste.push_back(action);
        Vezaziz::console << ent << " memorise action (liste vide) : " << commande << " avec calback: " << calback
                         << std::endl;
    } else if (MemeAction(liste.back(), action, entite_oriente)) {
        // Only the last entry is compared, so A, B, A makes three entries. With cumul, a match
        // adds up: 2 repetitions queued and 3 more asked give 5. Without it the request is
        // dropped, which keeps a script that repeats its call from filling the queue, and the
        // function still carries on as if it had been queued.
        if (cumul) {
            liste.back().nb_event += nb_repetition;
            Vezaziz::console << ent << " memorise action (cumul): " << commande << " avec calback: " << calback
                             << std::endl;
        }
    } else {
        liste.push_back(action);
        Vezaziz::console << ent << " memorise action  : " << commande << " avec calback: " << calback << std::endl;
    }

    // Characters stop here, and so do objects that have no type: the action waits in the queue and
    // the call succeeds.
    if (file.objet == nullptr || file.type == nullptr)
        return true;
    // The queue has already been updated by now, so false from here does not mean that the action
    // was left out.
    if (!file.type->IsScript()) {
        ScriptError("SendPersoObjetCommande( %s , %s , %d ) : l'objet n'a pas de script ...", ent.c_str(),
                    commande.c_str(), nb_repetition);
        return false;
    }
    // A resting object starts its action in this very frame.
    file.objet->Bouge(0);
    return true;
}

bool VidePersoObjetCommande(const std::string& ent)
{
    SFileActions file = FileActions(ent);
    if (!file) {
        ScriptError("VidePersoObjetCommande( %s ) : l'entit\xe9 n'est pas valide...", ent.c_str());
        return false;
    }
    // Emptying the list is not enough: the current action is a separate member and is reset too. A
    // next_event of 0 is what the other overload reads as nothing being played.
    file.liste->clear();
    SBufAction& courante = *file.courante;
    courante.next_event = 0;
    courante.nb_event = 0;
    courante.calback.clear();
    courante.param1.clear();
    courante.param2.clear();
    courante.param3.clear();
    courante.param4.clear();
    courante.param5.clear();
    courante.orient.clear();
    // The pointer is dropped without writing to the flag, which keeps its present value.
    courante.bascule = nullptr;
    courante.deplacement = false;
    return true;
}

bool VidePersoObjetCommande(const std::string& ent, const std::string& commande)
{
    const int code = CInterfaceMoteur::GetCodeCommande(commande);
    SFileActions file = FileActions(ent);
    if (!file) {
        Vezaziz::console << "VidePersoObjetCommande( " << ent << ", " << commande
                         << ") : l'entit\xe9 n'est pas valide..." << std::endl;
        return false;
    }
    std::vector<SBufAction>& liste = *file.liste;
    // The first entry is the action being played while one is.
    const auto first = liste.begin() + (file.courante->next_event != 0 && !liste.empty() ? 1 : 0);
    // Clearing A from A, B, A leaves A, B while the first A is being played, and only B otherwise.
    // The entries that stay keep their order.
    liste.erase(
        std::remove_if(first, liste.end(), [code](const SBufAction& action) { return action.next_event == code; }),
        liste.end());
    return true;
}

bool PossedePersoObjetCommande(const std::string& ent)
{
    SFileActions file = FileActions(ent);
    if (!file) {
        ScriptError("PossedePersoObjetCommande( %s ) : l'entit\xe9 n'est pas valide...", ent.c_str());
        return false;
    }
    // An action being played is still in the list, so it counts as well.
    return !file.liste->empty();
}

bool PossedePersoObjetCommande(const std::string& ent, const std::string& nextcommande)
{
    SFileActions file = FileActions(ent);
    if (!file) {
        ScriptError("PossedePersoObjetCommande( %s,%s ) : l'entit\xe9 n'est pas valide...", ent.c_str(),
                    nextcommande.c_str());
        return false;
    }
    const int code = CInterfaceMoteur::GetCodeCommande(nextcommande);
    // The search starts at the front, so the action being played can match too.
    for (const SBufAction& action : *file.liste)
        if (action.next_event == code)
            return true;
    return false;
}

bool IsPersoObjetNextCommande(const std::string& ent, const std::string& nextcommande)
{
    SFileActions file = FileActions(ent);
    if (!file) {
        ScriptError("IsPersoObjetNextCommande( %s,%s ) : l'entit\xe9 n'est pas valide...", ent.c_str(),
                    nextcommande.c_str());
        return false;
    }
    // Looks at the second entry only, whether or not the front one is being played; the size test
    // must come first, since a shorter list has no entry 1.
    return file.liste->size() >= 2 && (*file.liste)[1].next_event == CInterfaceMoteur::GetCodeCommande(nextcommande);
}

bool IsEntitePossedeEtat(const std::string& ent, const std::string& etat)
{
    SFileActions file = FileActions(ent);
    if (!file) {
        ScriptError("IsEntitePossedeEtat( %s , %s ) : l'entit\xe9 n'est pas valide...", ent.c_str(), etat.c_str());
        return false;
    }
    // Must come before the script test, which goes through this pointer.
    if (file.type == nullptr) {
        Vezaziz::console << "IsEntitePossedeEtat( " << ent << " , " << etat
                         << " ) : l'entit\xe9 n'est pas charg\xe9"
                            "e..."
                         << std::endl;
        return false;
    }
    if (!file.type->IsScript()) {
        ScriptError("IsEntitePossedeEtat( %s , %s ) : l'entit\xe9 n'a pas de script ...", ent.c_str(), etat.c_str());
        return false;
    }
    CStateAutomata& automate = file.type->GetCStateAutomata();
    return automate.Find(etat) != automate.End();
}

bool GoPersoObjetEtat(const std::string& ent, const std::string& new_etat, bool play)
{
    if (CObjet* objet = IsObjet(ent)) {
        CType* type = objet->GetType();
        // Left unset when the object has no type, so each later use of it is guarded by a test of
        // type.
        CStateIterator etat;
        if (type != nullptr) {
            if (!type->IsScript()) {
                ScriptError("GoPersoObjetEtat( %s , %s ) : l'objet n'a pas de script ...", ent.c_str(),
                            new_etat.c_str());
                return false;
            }
            etat = type->GetCStateAutomata().Find(new_etat);
            // The state is looked up before the object is changed, so a refusal leaves it as it
            // was.
            if (etat == type->GetCStateAutomata().End()) {
                ScriptError("GoPersoObjetEtat( %s , %s ) : l'objet ne possede pas l'etat %s ...", ent.c_str(),
                            new_etat.c_str(), new_etat.c_str());
                return false;
            }
            // Called while the old state is still the current one; SetCurrentState must stay after
            // it.
            if (type->IsPlaqueRepere())
                objet->UpdatePosition();
            objet->SetCurrentState(etat);
        }
        // The animation of a state bears the state's name.
        objet->SetCurrentAnim(new_etat);
        // The default start time, replaced below when play is false.
        objet->SetTime(-1.0f);
        objet->SetIa(true);
        // The object stops being fixed in order to animate. refreshWarp is raised only if the flag
        // was set and the object is both present and active.
        if (objet->IsFlagFixe()) {
            objet->SetFlagFixe(false);
            if (objet->IsPresent() && objet->IsActif())
                refreshWarp = true;
        }
        // For a state of length 20 the time becomes 21, just past its end. Without a type there is
        // no length to read, so -2 is used.
        if (!play) {
            // The update step shows the state's last frame.
            if (type != nullptr)
                objet->SetTime(static_cast<float>(etat->second.data.length + 1.0));
            else
                objet->SetTime(-2.0f);
        }
        return true;
    }
    if (CPerso* perso = IsPerso(ent)) {
        // Without a type the name cannot be checked, and the animation is set all the same. Unlike
        // for objects, there is no script test here.
        if (CType* type = perso->GetType()) {
            const CStateIterator etat = type->GetCStateAutomata().Find(new_etat);
            if (etat == type->GetCStateAutomata().End()) {
                ScriptError("GoPersoObjetEtat( %s , %s ) : le perso ne possede pas l'etat %s ...", ent.c_str(),
                            new_etat.c_str(), new_etat.c_str());
                return false;
            }
            // Done for every character that has a type, again before the state changes; objects do
            // it only when IsPlaqueRepere holds.
            perso->UpdatePosition();
            perso->SetCurrentState(etat);
        }
        perso->SetCurrentAnim(new_etat);
        // The play argument has no effect on a character: the time is -1 either way.
        perso->SetTime(-1.0f);
        return true;
    }
    ScriptError("GoPersoObjetEtat( %s , %s ) : l'entit\xe9 n'est pas valide...", ent.c_str(), new_etat.c_str());
    return false;
}
