/*
 * Starts, stops and queries dialogues for level scripts, passing the work to the CDialogue held in
 * pClassDialogue. A dialogue is addressed by the five numbers m, e, s, ev and d, and a line in it
 * by r. Blocking starts freeze the player's commands first, turn the speakers if asked, then play;
 * if nothing plays the commands are restored. The NB starts leave the commands alone and set a
 * mode bit instead. Both kinds refuse to begin while the mode shows a blocking dialogue, and the
 * random variants only choose a number before joining one of these paths.
 */
#include "game/scenario/script_dialogue.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/core/console.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_names.h"
#include "game/entities/script_turning.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_movement.h"
#include "game/state/interface_moteur.h"
#include "platform/host/random.h"

namespace {

using CIM = CInterfaceMoteur;

bool DialogueEnCours() { return (InterfaceMoteur.Mode() & CIM::kModeDialogue) != 0; }

std::string Minuscules(std::string texte)
{
    // tolower is undefined for negative values other than EOF, which accented letters give where
    // char is signed; hence the cast to unsigned char.
    for (char& c : texte)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return texte;
}

// Every command frozen but the two that skip and end the line.
void EntreDialogueBloquant()
{
    // The states must be saved before they are cleared, or there would be nothing to restore. The
    // two exceptions are enabled after the general freeze, which would otherwise switch them off.
    InterfaceMoteur.SaveAllCommandeState();
    InterfaceMoteur.SetAllCommandeValide(0);
    InterfaceMoteur.SetCommandeValide(CIM::sujet_exit, 1);
    InterfaceMoteur.SetCommandeValide(CIM::sujet_ok, 1);
    InterfaceMoteur.UpdateToucheSujet();
}

// The commands come back when nothing was found to play: no dialogue would
// ever end to give them back.
bool Joue(bool joue)
{
    if (!joue)
        InterfaceMoteur.RestoreAllCommandeState();
    return joue;
}

// A blocking start of dialogue d with its speakers turned: play starts it.
template <class Play>
bool AfficheBloquant(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d, bool orient, Play play)
{
    // Refused before anything is saved: a second save during a dialogue would record the frozen
    // commands as the ones to restore.
    if (pClassDialogue == nullptr || DialogueEnCours())
        return false;
    EntreDialogueBloquant();
    if (orient)
        OrienteIntervenantsDialogue(m, e, s, ev, d);
    // Joue sees the result of the start itself, so an unknown dialogue gives the commands back at
    // once.
    return Joue(play());
}

// x from 0 to 99 picks the first dialogue whose running weight reaches it;
// none past their sum.
std::optional<uint8_t> ChoixPondere(std::initializer_list<std::pair<uint8_t, uint8_t>> choix)
{
    // With weights 30 and 50, x from 0 to 30 gives the first dialogue, 31 to 80 the second, and 81
    // to 99 none.
    const int x = host::Rand() % 100;
    int somme = 0;
    for (const auto& [dialogue, taux] : choix) {
        // The sum is an int, so byte weights such as 200 and 100 add up to 300 without wrapping.
        somme += taux;
        if (x <= somme)
            return dialogue;
    }
    return std::nullopt;
}

// The name a line's speaker stands for: the hero's three names are the
// player's character.
std::string Intervenant(const SReplique& replique)
{
    // A line without a speaker gives an empty name. Lower case lets the comparison below accept
    // any spelling of the prefix.
    std::string nom = Minuscules(replique.pPrefixePerso ? replique.pPrefixePerso.get() : "");
    if (nom == "p_hen" || nom == "p_hex" || nom == "p_hvi")
        nom = Minuscules(GetPJ());
    return nom;
}

} // namespace

// Only the pointer is kept, so the object has to live as long as it is set. With null, starts
// return false, number queries return -1 and the stop functions do nothing.
void SetDialogueClass(CDialogue* pDial) { pClassDialogue = pDial; }

void PauseDialogues() { CDialogue::PauseDialogues(); }

void ContinueDialogues() { CDialogue::ContinueDialogues(); }

// Only writes the message to the console; execution goes on in the caller.
void ExitErreurFormat(const char* File, const char* buffer)
{
    Vezaziz::console << "Erreur format fichier " << File << "ligne " << buffer << std::endl;
}

void StopAffichageReplique()
{
    if (pClassDialogue != nullptr)
        pClassDialogue->StopReplique();
}

void StopAffichageDialogue()
{
    if (pClassDialogue != nullptr)
        pClassDialogue->StopDialogue();
}

// Works on the dialogue object it is given; the overload without that argument uses the current
// one.
int GetNumNextReplique(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d, CDialogue* pDialogue)
{
    return pDialogue != nullptr ? pDialogue->GetNumNextReplique(m, e, s, ev, d) : -1;
}

bool SetNumReplique(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d, uint8_t r, CDialogue* pDialogue)
{
    return pDialogue != nullptr && pDialogue->SetReplique(m, e, s, ev, d, r);
}

bool AfficheDialogue(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d, bool orient)
{
    return AfficheBloquant(m, e, s, ev, d, orient, [&] { return pClassDialogue->PlayDialogue(m, e, s, ev, d); });
}

// With orient, the speakers of the whole dialogue d turn, although only line r is played.
bool AfficheReplique(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d, uint8_t r, bool orient)
{
    return AfficheBloquant(m, e, s, ev, d, orient, [&] { return pClassDialogue->PlayReplique(m, e, s, ev, d, r); });
}

bool AfficheNextDialogue(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, bool orient)
{
    // The speakers of the event's first dialogue turn, whichever plays.
    return AfficheBloquant(m, e, s, ev, 1, orient, [&] { return pClassDialogue->PlayNextDialogue(m, e, s, ev); });
}

bool AfficheNextDialogueRand(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, bool orient)
{
    if (pClassDialogue == nullptr)
        return false;
    SDialogue* suivant = pClassDialogue->GetNextDialogue(m, e, s, ev);
    // Nothing has been frozen yet, so leaving here needs no restoring.
    if (suivant == nullptr)
        return false;
    // The alternative: the last dialogue when the next is last but one, the
    // one before when the next is last.
    SDialogue* alternative = nullptr;
    // With dialogues 1 to 4, next 3 has 4 as its alternative and next 4 has 3, while next 2 has
    // none because 3 is not the last. A single dialogue has no previous one and so no alternative.
    if (SDialogue* apres = suivant->pNextDialogue.get())
        alternative = apres->pNextDialogue == nullptr ? apres : nullptr;
    else
        alternative = suivant->pPrevDialogue;
    // The draw takes place only when there is an alternative, and then each has about an even
    // chance.
    const SDialogue* choisi = alternative != nullptr && host::Rand() % 2 == 0 ? alternative : suivant;
    return AfficheDialogue(m, e, s, ev, choisi->numDialogue, orient);
}

bool Affiche2DialogueRand(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t dialogue1, uint8_t dialogue2,
                          uint8_t txDialogue1, uint8_t txDialogue2, bool orient)
{
    const auto d = ChoixPondere({{dialogue1, txDialogue1}, {dialogue2, txDialogue2}});
    // When the draw picks none, false comes back and the commands were never touched.
    return d && AfficheDialogue(m, e, s, ev, *d, orient);
}

// Checks beforehand that the dialogue exists, that its first speaker is a character and that this
// character is in the current decor. The mode changes only after these tests pass.
bool AfficheDialogueNB(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d)
{
    if (pClassDialogue == nullptr || DialogueEnCours())
        return false;
    SDialogue* dialogue = pClassDialogue->Dialogue(m, e, s, ev, d);
    if (dialogue == nullptr || dialogue->pReplique == nullptr)
        return false;
    const SReplique* premiere = dialogue->pReplique.get();
    // A line numbered 0 is passed over when another follows, so the speaker checked is that of the
    // next line.
    if (premiere->numReplique == 0 && premiere->pNextReplique != nullptr)
        premiere = premiere->pNextReplique.get();
    const std::string intervenant = Minuscules(premiere->pPrefixePerso ? premiere->pPrefixePerso.get() : "");
    CPerso* perso = IsPerso(intervenant);
    if (perso == nullptr) {
        Vezaziz::console << "le perso " << intervenant << " n'est pas un perso valide (AfficheDialogueNB) (" << int(m)
                         << " " << int(e) << " " << int(s) << " " << int(ev) << " " << int(d) << ") " << std::endl;
        return false;
    }
    // The player moves freely during such a dialogue, so a speaker in another decor is refused and
    // logged.
    if (perso->GetNameDecor() != InterfaceMoteur.decors) {
        Vezaziz::console << "le perso " << intervenant << " parle (AfficheDialogueNB) (" << int(m) << " " << int(e)
                         << " " << int(s) << " " << int(ev) << " " << int(d)
                         << ") mais n'est pas dans le m\xeame decor que le PJ" << std::endl;
        return false;
    }
    // The bit is added to the mode without disturbing the others, and before the start, so that it
    // is already visible while the dialogue is being started.
    InterfaceMoteur.Mode(InterfaceMoteur.Mode() | CIM::kModeDialogueNB);
    return pClassDialogue->PlayDialogue(m, e, s, ev, d);
}

// Unlike AfficheDialogueNB, neither speaker nor decor is checked here, since PlayNextDialogue
// itself chooses the dialogue.
bool AfficheNextDialogueNB(uint8_t m, uint8_t e, uint8_t s, uint8_t ev)
{
    if (pClassDialogue == nullptr || DialogueEnCours())
        return false;
    InterfaceMoteur.Mode(InterfaceMoteur.Mode() | CIM::kModeDialogueNB);
    return pClassDialogue->PlayNextDialogue(m, e, s, ev);
}

bool Affiche2DialogueRandNB(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t dialogue1, uint8_t dialogue2,
                            uint8_t txDialogue1, uint8_t txDialogue2)
{
    const auto d = ChoixPondere({{dialogue1, txDialogue1}, {dialogue2, txDialogue2}});
    return d && AfficheDialogueNB(m, e, s, ev, *d);
}

bool Affiche3DialogueRandNB(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t dialogue1, uint8_t dialogue2,
                            uint8_t dialogue3, uint8_t txDialogue1, uint8_t txDialogue2, uint8_t txDialogue3)
{
    // With weights 20, 30 and 50, x from 0 to 20 gives the first, 21 to 50 the second and 51 to 99
    // the third.
    const auto d = ChoixPondere({{dialogue1, txDialogue1}, {dialogue2, txDialogue2}, {dialogue3, txDialogue3}});
    return d && AfficheDialogueNB(m, e, s, ev, *d);
}

// Walks through the lines and turns each speaker towards the one before. For lines by a, b and a,
// first a turns to the player, then b to a, then a to b.
bool OrienteIntervenantsDialogue(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d)
{
    SDialogue* dialogue = pClassDialogue != nullptr ? pClassDialogue->Dialogue(m, e, s, ev, d) : nullptr;
    if (dialogue == nullptr)
        return false;
    std::string precedent;
    for (const SReplique* replique = dialogue->pReplique.get(); replique != nullptr;
         replique = replique->pNextReplique.get()) {
        const std::string intervenant = Intervenant(*replique);
        // A line whose speaker is no character is skipped and does not become the one the next
        // speaker faces.
        if (IsPerso(intervenant) == nullptr)
            continue;
        if (precedent.empty()) {
            // In the NB mode the first speaker is stopped but not turned to the player, who is not
            // held in the conversation.
            if ((InterfaceMoteur.Mode() & CIM::kModeDialogueNB) == 0)
                OrientePersoEntite(intervenant, GetPJ(), 20, false);
            StopPerso(intervenant);
        } else {
            // Later speakers are stopped before they turn, so the order is the reverse of the
            // first speaker's.
            StopPerso(intervenant);
            OrientePersoEntite(intervenant, precedent, 20, false);
        }
        precedent = intervenant;
    }
    return false;
}

int GetNumNextDialogue(uint8_t m, uint8_t e, uint8_t s, uint8_t ev)
{
    return pClassDialogue != nullptr ? pClassDialogue->GetNumNextDialogue(m, e, s, ev) : -1;
}

// Forwards to the overload above with the current dialogue object, which also covers null by
// returning -1.
int GetNumNextReplique(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d)
{
    return GetNumNextReplique(m, e, s, ev, d, pClassDialogue);
}

bool SetNumDialogue(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d)
{
    return pClassDialogue != nullptr && pClassDialogue->SetDialogue(m, e, s, ev, d);
}

void SetDialogueListener(const std::string& ent)
{
    // Without a dialogue object the name is dropped, not kept for one set later.
    if (pClassDialogue != nullptr)
        pClassDialogue->SetDialogueListener(ent);
}
