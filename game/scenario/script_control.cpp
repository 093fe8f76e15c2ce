/*
 * Switches the AI and collisions of characters and objects, and hands the player's control from
 * one character to another. The collision functions share one helper, which applies a small change
 * to the entity's bit mask and resets its remembered position. ControlPerso builds on StopIa and
 * RunIa and relies on one convention: the head of the character list is the player's character.
 * Moving a character there means repairing both the links and the markers that divide the list
 * into segments, in a fixed order.
 */
#include "game/scenario/script_control.h"

#include "engine/core/console.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_names.h"
#include "game/entities/script_report.h"
#include "game/scenario/tracking.h"
#include "game/state/interface_moteur.h"
#include "game/scenario/decor_change.h"
#include "game/world/decor.h"

void StopIa(const std::string& perso)
{
    if (CPerso* p = IsPerso(perso))
        p->SetIa(false);
    else
        ScriptError("StopIa(%s): l'entit\xe9"
                    "e n'est pas un perso ou n'existe pas...",
                    perso.c_str());
    Vezaziz::console << "stop ia " << perso << std::endl;
}

void RunIa(const std::string& perso)
{
    CPerso* p = IsPerso(perso);
    if (p == nullptr) {
        ScriptError("RunIa(%s): le perso n'existe pas...", perso.c_str());
        return;
    }
    p->SetIa(true);
    Vezaziz::console << "run ia " << perso << std::endl;
}

// False also comes back for an unknown character, after an error report, so it does not prove that
// the AI is off.
bool GetIa(const std::string& perso)
{
    if (CPerso* p = IsPerso(perso))
        return p->IsIa();
    ScriptError("RunIa(%s): le perso n'existe pas...", perso.c_str());
    return false;
}

bool SetDefautIa(const std::string& perso, int commande)
{
    if (CPerso* p = IsPerso(perso)) {
        p->SetDefautAutomate(commande);
        return true;
    }
    ScriptError("StopPerso(%s): l'entit\xe9"
                "e n'est pas un perso ou n'existe pas...",
                perso.c_str());
    return false;
}

int CodeCommande(const std::string& commande) { return InterfaceMoteur.GetCodeCommande(commande); }

namespace {

// One bit for each kind of contact, so that they can be switched separately; kToutes is their sum,
// 1 + 2 + 4 + 8 = 15.
enum : int { kMesh = 1, kPerso = 2, kObjet = 4, k2D = 8, kToutes = 15 };

// Changes the collision bits of a character or an object. The remembered
// position becomes the present one after the change, and before it too when
// collisions come back on, so that the next collision pass starts here.
void Collision(const std::string& ent, int (*change)(int), bool avant, const char* erreur)
{
    // The change function receives the present mask and returns the new one. From 15,
    // StopCollisionObjet gives 15 & ~4 = 11, and RunCollisionObjet on 11 gives 15 again.
    if (CPerso* perso = IsPerso(ent)) {
        if (avant)
            perso->UpdateOldPos();
        perso->SetCollision(change(perso->IsCollision()));
        perso->UpdateOldPos();
    } else if (CObjet* objet = IsObjet(ent)) {
        if (avant)
            objet->UpdateOldPos();
        objet->SetCollision(change(objet->IsCollision()));
        objet->UpdateOldPos();
    } else {
        // The message is used as a format, so it must hold exactly one %s, filled with the name.
        ScriptError(erreur, ent.c_str());
    }
}

} // namespace

// The old mask is ignored, so bits switched off one by one earlier are not remembered.
void StopCollision(const std::string& ent)
{
    Collision(
        ent, [](int) { return 0; }, false,
        "StopCollision(%s): l'entit\xe9"
        "e n'est pas un perso ou un objet...");
}

// Sets all four bits whatever the mask was, including those a script had cleared singly.
void RunCollision(const std::string& ent)
{
    Collision(
        ent, [](int) { return int(kToutes); }, true,
        "RunCollision(%s): l'entit\xe9"
        "e n'est pas un perso ou un objet...");
}

// Clears one bit and keeps the others: 15 becomes 13. Clearing a bit that is already off changes
// nothing in the mask.
void StopCollisionPerso(const std::string& ent)
{
    Collision(
        ent, [](int c) { return c & ~kPerso; }, false,
        "StopCollisionPerso(%s): l'entit\xe9"
        "e n'est pas un perso ou un objet...");
}

void StopCollisionObjet(const std::string& ent)
{
    Collision(
        ent, [](int c) { return c & ~kObjet; }, false,
        "StopCollisionObjet(%s): l'entit\xe9"
        "e n'est pas un perso ou un objet...");
}

void StopCollisionMesh(const std::string& ent)
{
    Collision(
        ent, [](int c) { return c & ~kMesh; }, false,
        "StopCollisionMesh(%s): l'entit\xe9"
        "e n'est pas un perso ou un objet...");
}

void StopCollision2D(const std::string& ent)
{
    Collision(
        ent, [](int c) { return c & ~k2D; }, false,
        "StopCollision2D(%s): l'entit\xe9"
        "e n'est pas un perso ou un objet...");
}

// The bit is added to those already set: 13 becomes 15. Even when it was set before, the
// remembered position is brought up to date.
void RunCollisionPerso(const std::string& ent)
{
    Collision(
        ent, [](int c) { return c | kPerso; }, true,
        "RunCollisionPerso(%s): l'entit\xe9"
        "e n'est pas un perso ou un objet...");
}

void RunCollisionObjet(const std::string& ent)
{
    Collision(
        ent, [](int c) { return c | kObjet; }, true,
        "RunCollisionObjet(%s): l'entit\xe9"
        "e n'est pas un perso ou un objet...");
}

void RunCollisionMesh(const std::string& ent)
{
    Collision(
        ent, [](int c) { return c | kMesh; }, true,
        "RunCollisionMesh(%s): l'entit\xe9"
        "e n'est pas un perso ou un objet...");
}

void RunCollision2D(const std::string& ent)
{
    Collision(
        ent, [](int c) { return c | k2D; }, true,
        "RunCollision2D(%s): l'entit\xe9"
        "e n'est pas un perso ou un objet...");
}

namespace {

bool OptimCollision(const std::string& ent, bool optim, const char* erreur)
{
    if (CPerso* perso = IsPerso(ent)) {
        perso->optim_col = optim;
        return true;
    }
    // Here the lookup only tells a valid object from an unknown name.
    if (IsObjet(ent) != nullptr)
        return true;
    ScriptError(erreur, ent.c_str());
    return false;
}

// Moves the character to the front of the list, before the former first,
// and lets the list sort itself into its segments again.
void EnTete(CPerso* perso, CPerso* premier)
{
    const SegmentMarkers<CPerso>& marqueurs = kPersoSegments;
    // The markers point at shared variables, so writing through them changes the list's own
    // segment ends. Any that designates the character steps back to its predecessor. This must be
    // done before the unlinking, while GetPrevious still gives the old neighbour.
    for (CPerso** marqueur : marqueurs)
        if (*marqueur == perso)
            *marqueur = perso->GetPrevious();

    // Both neighbours are read before any link changes, then joined to each other. The last
    // character of the list has no next one, hence the test.
    CPerso* avant = perso->GetPrevious();
    CPerso* apres = perso->GetNext();
    if (avant != nullptr)
        avant->SetNext(apres);
    if (apres != nullptr)
        apres->SetPrevious(avant);
    // The caller has made sure that perso is not premier; otherwise these lines would link the
    // character to itself.
    premier->SetPrevious(perso);
    perso->SetNext(premier);
    perso->SetPrevious(nullptr);

    // The segments before the former first's own end before it: their
    // markers that designate it designate the new first now.
    const int segment = (premier->IsPresent() ? 0 : 2) + (premier->IsActif() ? 0 : 1);
    // The index counts the segments ahead of the former first's: present and active 0, present
    // only 1, active only 2, neither 3. For a former first that is present but inactive, only
    // marker 0 is examined.
    for (int i = 0; i < segment; ++i)
        if (*marqueurs[i] == premier)
            *marqueurs[i] = perso;
    // The new head may be in another state than its neighbours, so the order is restored once
    // links and markers agree.
    premier->Trie();
}

} // namespace

bool RunOptimCollision(const std::string& ent)
{
    return OptimCollision(ent, true,
                          "RunOptimCollision(%s): l'entit\xe9"
                          "e n'est pas un perso ou un objet...");
}

bool StopOptimCollision(const std::string& ent)
{
    return OptimCollision(ent, false,
                          "StopOptimCollision(%s): l'entit\xe9"
                          "e n'est pas un perso ou un objet...");
}

void ControlPerso(const std::string& perso)
{
    if (!IsNomPerso(perso)) {
        ScriptError("ControlPerso(%s): l'entit\xe9"
                    "e n'est pas un perso...",
                    perso.c_str());
        return;
    }
    CPerso* p = IsPerso(perso);
    if (p == nullptr) {
        ScriptError("ControlPerso(%s): le perso n'existe pas...", perso.c_str());
        return;
    }
    // Done before the test for the head, so a character that already is the player's also has its
    // AI stopped.
    StopIa(perso);
    CPerso* premier = p->GetFirst();
    if (premier == p)
        return;
    // A chase or walk begun under the AI is ended before the player takes over.
    if (p->IsEnDeplacement())
        p->ArretPoursuite(true);
    // The former player is still known through premier; after EnTete, asking for the first
    // character would no longer find it.
    RunIa(premier->GetName());
    EnTete(p, premier);
    p->Load_Automate();
    // The decor is changed only when the character names one and it is not the current one. The
    // tracking runs again only if that load succeeds.
    const std::string& decor = p->GetNameDecor();
    if (!decor.empty() && decor != InterfaceMoteur.decors && Load_decor(decor))
        gere_tracking(true);
}
