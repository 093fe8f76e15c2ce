/*
 * Script calls that open, fill and close the player's subject list, and query or reset what has
 * been played. The dialogue data, the gathered list and the list's settings live in the current
 * player, pClassDialogue; the dialogue and subject mode bits live in InterfaceMoteur. The opening
 * functions check the mode bits first, then store the settings through Parametres and switch the
 * commands through EntreModeSujet. QuitModeSujet undoes that switch, so a list opened here has to
 * be closed by it for the player to get the saved commands back.
 */
#include "game/scenario/script_dialogue_subjects.h"

#include "engine/core/console.h"
#include "game/scenario/script_dialogue.h"
#include "game/state/interface_moteur.h"

namespace {

using CIM = CInterfaceMoteur;

enum : int { kOff = 0, kOn = 1, kPerm = 2 };

// One matching bit is enough: asked for kModeDialogue | kModeSujet, it answers true when either of
// the two is set.
bool Modes(uint32_t bits) { return (InterfaceMoteur.Mode() & bits) != 0; }

// Changes the given bits and keeps the others: with mode 5, switching bit 4 off leaves 1, and
// switching bit 2 on gives 7. The result is cut to 8 bits, so a mode flag has to fit in the low
// byte.
void SetMode(uint32_t bits, bool on)
{
    const uint32_t mode = InterfaceMoteur.Mode();
    InterfaceMoteur.Mode(static_cast<uint8_t>(on ? mode | bits : mode & ~bits));
}

// Shared by EntreModeSujet, which enables these keys, and QuitModeSujet, which disables them. A
// key added here is handled on both sides.
constexpr int kTouchesSujet[] = {CIM::sujet_up, CIM::sujet_down, CIM::sujet_exit, CIM::sujet_ok};

// The subject keys alone, unless the list is shown already.
void EntreModeSujet()
{
    // The guard keeps the saved command state intact: a second save while the list is shown would
    // record the reduced set of keys instead of the player's own commands.
    if (!Modes(CIM::kModeSujet)) {
        SetMode(CIM::kModeSujet, true);
        // The save has to come before everything is disabled, since QuitModeSujet restores from
        // it.
        InterfaceMoteur.SaveAllCommandeState();
        InterfaceMoteur.SetAllCommandeValide(0);
        for (int row : kTouchesSujet)
            InterfaceMoteur.SetCommandeValide(row, 1);
        InterfaceMoteur.UpdateToucheSujet();
    }
    // Done even when the list was already shown, so the selection starts again at the first entry.
    pClassDialogue->Num_sujet_select = 0;
}

// Besides storing the caller's settings, this clears the pending click and lance_sujet. A caller
// that wants lance_sujet at 1 or 2 must therefore set it afterwards.
void Parametres(bool etat, bool bloquant, bool quit_after, bool orient)
{
    pClassDialogue->bloquant = bloquant;
    pClassDialogue->quit_after = quit_after;
    pClassDialogue->etat = etat;
    pClassDialogue->lance_sujet = 0;
    pClassDialogue->Clic_sujet = 0;
    pClassDialogue->reorient = orient;
}

// Every dialogue of the event takes the type.
bool SetTypeEvenement(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, int type)
{
    SEvenement* evenement = pClassDialogue != nullptr ? pClassDialogue->Evenement(m, e, s, ev) : nullptr;
    if (evenement == nullptr)
        return false;
    // The results of the single calls are not gathered: true means that the event was found, even
    // if it holds no dialogue.
    for (SDialogue* d = evenement->pDialogue.get(); d != nullptr; d = d->pNextDialogue.get())
        pClassDialogue->SetSujetType(m, e, s, ev, d->numDialogue, type);
    return true;
}

bool SetType(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d, int type)
{
    return pClassDialogue != nullptr && pClassDialogue->SetSujetType(m, e, s, ev, d, type);
}

// Without a player the answer is false for each type, so a false from IsSujetOff does not prove
// that the subject is on or permanent.
bool IsType(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d, int type)
{
    return pClassDialogue != nullptr && pClassDialogue->GetSujetType(m, e, s, ev, d) == type;
}

} // namespace

bool AfficheSujetEvenement(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, bool etat, bool bloquant, bool quit_after,
                           bool orient)
{
    if (pClassDialogue == nullptr)
        return false;
    // Either mode blocks the call, so a list or dialogue in progress keeps its settings. The
    // refusal is only written to the console.
    if (Modes(CIM::kModeDialogue | CIM::kModeSujet)) {
        Vezaziz::console << " Impossible de lancer le mode AfficheSujetEvenement() car on est d\xe9ja en mode dialogue "
                            "ou en mode sujet !!! "
                         << std::endl;
        return false;
    }
    // Searched before any setting or mode is touched: when it fails, the player keeps the commands
    // and the former settings stand.
    if (!pClassDialogue->RechercheSujet(m, e, s, ev, etat))
        return false;
    Parametres(etat, bloquant, quit_after, orient);
    EntreModeSujet();
    return true;
}

bool AfficheListeSujet(bool etat, bool bloquant, bool quit_after, bool orient)
{
    if (pClassDialogue == nullptr)
        return false;
    if (Modes(CIM::kModeDialogue | CIM::kModeSujet)) {
        Vezaziz::console << " Impossible de lancer le mode AfficheListeSujet() car on est d\xe9ja en mode dialogue ou "
                            "en mode sujet !!! "
                         << std::endl;
        return false;
    }
    // A list that is empty from the start gives false, whereas one that UpdateSujet empties below
    // gives true although no list opens. A true result is thus no proof of subject mode;
    // IsModeSujet tells.
    if (pClassDialogue->liste_sujet.empty())
        return false;
    if (etat) {
        pClassDialogue->UpdateSujet();
        // Nothing left to offer: done, without a list.
        if (pClassDialogue->liste_sujet.empty())
            return true;
    }
    Parametres(etat, bloquant, quit_after, orient);
    EntreModeSujet();
    return true;
}

bool AfficheDialogueEtListeSujet(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d, bool etat, bool bloquant,
                                 bool quit_after, bool orient)
{
    if (pClassDialogue == nullptr)
        return false;
    // Looser than the test in AfficheListeSujet: a dialogue alone refuses the call, but when the
    // subject list is on, the call goes through whether or not a dialogue is playing.
    if (Modes(CIM::kModeDialogue) && !Modes(CIM::kModeSujet)) {
        Vezaziz::console << " Impossible de lancer le mode AfficheDialogueEtListeSujet() car on est d\xe9ja en mode "
                            "dialogue ou en mode sujet !!! "
                         << std::endl;
        return false;
    }
    // The result is not used: the dialogue below plays even if the list is empty or refused
    // because subject mode is already on. The true given for orient only reaches reorient, which
    // is overwritten two lines further.
    AfficheListeSujet(etat, bloquant, quit_after, true);
    // Has to follow the call above, because Parametres sets lance_sujet back to 0. The value 1
    // goes with the gathered list; AfficheDialogueEtSujetEvenement uses 2 for the subjects of an
    // event.
    pClassDialogue->lance_sujet = 1;
    pClassDialogue->reorient = orient;
    // The speakers are turned before the dialogue starts. The false that
    // OrienteIntervenantsDialogue returns is no error, as it has no other answer.
    if (orient)
        OrienteIntervenantsDialogue(m, e, s, ev, d);
    pClassDialogue->PlayDialogue(m, e, s, ev, d);
    return true;
}

bool AfficheDialogueEtSujetEvenement(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d, bool etat,
                                     bool bloquant, bool quit_after, bool orient)
{
    if (pClassDialogue == nullptr)
        return false;
    if (Modes(CIM::kModeDialogue) && !Modes(CIM::kModeSujet)) {
        Vezaziz::console << " Impossible de lancer le mode AfficheDialogueEtSujetEvenement() car on est d\xe9ja en "
                            "mode dialogue ou en mode sujet !!! "
                         << std::endl;
        return false;
    }
    // As in AfficheDialogueEtListeSujet, the result is ignored and lance_sujet is set only after
    // the call. The dialogue d and the subjects come from the same event.
    AfficheSujetEvenement(m, e, s, ev, etat, bloquant, quit_after, orient);
    pClassDialogue->lance_sujet = 2;
    pClassDialogue->reorient = orient;
    if (orient)
        OrienteIntervenantsDialogue(m, e, s, ev, d);
    pClassDialogue->PlayDialogue(m, e, s, ev, d);
    return true;
}

bool AddSujet(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d)
{
    return pClassDialogue != nullptr && pClassDialogue->AddSujet(m, e, s, ev, d);
}

bool AddSujet(uint8_t m, uint8_t e, uint8_t s, uint8_t ev)
{
    return pClassDialogue != nullptr && pClassDialogue->AddSujet(m, e, s, ev);
}

bool RemoveSujet(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d)
{
    return pClassDialogue != nullptr && pClassDialogue->RemoveSujet(m, e, s, ev, d);
}

bool RemoveSujet(uint8_t m, uint8_t e, uint8_t s, uint8_t ev)
{
    return pClassDialogue != nullptr && pClassDialogue->RemoveSujet(m, e, s, ev);
}

bool ClearSujet()
{
    if (pClassDialogue == nullptr)
        return false;
    // Empties only the gathered list; the types set with SetSujetOn, SetSujetOff and SetSujetPerm
    // are not touched here. AfficheListeSujet answers false until subjects are added again.
    pClassDialogue->liste_sujet.clear();
    return true;
}

bool SetSujetOn(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d) { return SetType(m, e, s, ev, d, kOn); }
bool SetSujetOff(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d) { return SetType(m, e, s, ev, d, kOff); }
bool SetSujetPerm(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d) { return SetType(m, e, s, ev, d, kPerm); }
bool SetSujetOn(uint8_t m, uint8_t e, uint8_t s, uint8_t ev) { return SetTypeEvenement(m, e, s, ev, kOn); }
bool SetSujetOff(uint8_t m, uint8_t e, uint8_t s, uint8_t ev) { return SetTypeEvenement(m, e, s, ev, kOff); }
bool SetSujetPerm(uint8_t m, uint8_t e, uint8_t s, uint8_t ev) { return SetTypeEvenement(m, e, s, ev, kPerm); }
bool IsSujetOn(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d) { return IsType(m, e, s, ev, d, kOn); }
bool IsSujetOff(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d) { return IsType(m, e, s, ev, d, kOff); }
bool IsSujetPerm(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d) { return IsType(m, e, s, ev, d, kPerm); }

bool IsModeSujetOrDialogue() { return Modes(CIM::kModeDialogue | CIM::kModeSujet); }
bool IsModeDialogue() { return Modes(CIM::kModeDialogue); }
bool IsModeSujet() { return Modes(CIM::kModeSujet); }

bool IsRepliquePlay(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d, uint8_t r)
{
    const SReplique* replique = pClassDialogue != nullptr ? pClassDialogue->GetRepliqueOnly(m, e, s, ev, d, r) : nullptr;
    // A consult other than 0 marks a line as played; ResetRepliquePlay puts it back to 0. False
    // also covers a line that does not exist.
    return replique != nullptr && replique->consult != 0;
}

bool IsDialoguePlay(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d)
{
    const SDialogue* dialogue = pClassDialogue != nullptr ? pClassDialogue->Dialogue(m, e, s, ev, d) : nullptr;
    if (dialogue == nullptr)
        return false;
    // One played line is enough, so a dialogue that was broken off after its first line counts as
    // played.
    for (const SReplique* r = dialogue->pReplique.get(); r != nullptr; r = r->pNextReplique.get())
        if (r->consult != 0)
            return true;
    return false;
}

bool ResetRepliquePlay(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d, uint8_t r)
{
    SReplique* replique = pClassDialogue != nullptr ? pClassDialogue->GetRepliqueOnly(m, e, s, ev, d, r) : nullptr;
    if (replique == nullptr)
        return false;
    replique->consult = 0;
    return true;
}

bool ResetDialoguePlay(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d)
{
    SDialogue* dialogue = pClassDialogue != nullptr ? pClassDialogue->Dialogue(m, e, s, ev, d) : nullptr;
    if (dialogue == nullptr)
        return false;
    // Clears the mark on each line of the chain. The result is true as soon as the dialogue
    // exists, even if none of its lines had been played.
    for (SReplique* r = dialogue->pReplique.get(); r != nullptr; r = r->pNextReplique.get())
        r->consult = 0;
    return true;
}

bool QuitModeDialogue()
{
    if (pClassDialogue == nullptr)
        return false;
    // The mode bits are not changed in this function; QuitModeSujet is the one that clears them
    // explicitly.
    pClassDialogue->ForceStopDialogue();
    return true;
}

bool QuitModeSujet()
{
    if (pClassDialogue == nullptr)
        return false;
    pClassDialogue->ForceStopDialogue();
    // The order matters: the saved commands come back first, then the subject keys are switched
    // off, so they end up off whatever the saved state held for them.
    InterfaceMoteur.RestoreAllCommandeState();
    for (int row : kTouchesSujet)
        InterfaceMoteur.SetCommandeValide(row, 0);
    SetMode(CIM::kModeSujet, false);
    pClassDialogue->Num_sujet_select = 0;
    pClassDialogue->lance_sujet = 0;
    // Dialogue mode is cleared too, so after this call IsModeSujetOrDialogue answers false.
    SetMode(CIM::kModeDialogue, false);
    return true;
}
