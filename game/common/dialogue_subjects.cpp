// Conversation subjects: dialogues holding a line 0, whose speaker field
// is the subject's state, and the list of those on offer.
#include <algorithm>
#include <cstring>

#include "game/common/dialogue.h"
#include "game/common/dialogue_walk.h"

namespace {

// The values are the type numbers that SetSujetType takes and GetSujetType returns. They also
// index kEtatsEcrits, so both must keep the same order.
enum EtatSujet { kSujetOff = 0, kSujetUneFois = 1, kSujetPermanent = 2 };

constexpr const char* kEtatsEcrits[] = {"P_OFF", "P_AON", "P_PER"};

// Three exact spellings are accepted. Another mix of case, such as "P_Aon", matches none of them,
// and EtatDe then reads the subject as off.
bool IsEtat(const char* speaker, const char* upper, const char* mixed, const char* lower)
{
    return std::strcmp(speaker, upper) == 0 || std::strcmp(speaker, mixed) == 0 || std::strcmp(speaker, lower) == 0;
}

// Speaker text outside the six spellings below counts as off, a plain character name included. The
// field must hold a string, since strcmp receives it unchecked.
int EtatDe(const SReplique* ligneSujet)
{
    const char* speaker = ligneSujet->pPrefixePerso.get();
    if (IsEtat(speaker, "P_AON", "P_aon", "p_aon"))
        return kSujetUneFois;
    if (IsEtat(speaker, "P_PER", "P_per", "p_per"))
        return kSujetPermanent;
    return kSujetOff;
}

bool operator==(const SNumDialogue& a, const SNumDialogue& b)
{
    return a.mission == b.mission && a.episode == b.episode && a.sequence == b.sequence &&
           a.evenement == b.evenement && a.dialogue == b.dialogue;
}

// After a removal the highlight stays on an entry (0 for an empty list).
void BorneSelection(std::uint32_t& select, std::size_t size)
{
    // Only an index past the end moves: with two entries left, 2 becomes 1 while 0 and 1 stay. The
    // empty case comes first because size - 1 would wrap around.
    if (size == 0)
        select = 0;
    else if (select >= size)
        select = static_cast<std::uint32_t>(size - 1);
}

} // namespace

void CDialogue::SetPrefixe(SReplique* replique, const char* speaker)
{
    // Tested before the swap, because the assignment below frees the old text and a line on show
    // that still pointed at it would be left dangling.
    const bool onShow = repique_en_cour.second == replique->pPrefixePerso.get();
    const std::size_t length = std::strlen(speaker);
    // The new text is complete before the old one is freed, so speaker may point into the very
    // text being replaced.
    auto copy = std::make_unique<char[]>(length + 1);
    std::memcpy(copy.get(), speaker, length + 1);
    replique->pPrefixePerso = std::move(copy);
    if (onShow)
        repique_en_cour.second = replique->pPrefixePerso.get();
}

// Drops the entries for which keep is false and leaves the others in their order. Dropping b from
// a, b, c leaves a, c and returns true.
template <class Keep>
bool CDialogue::FiltreSujets(Keep keep)
{
    const auto end = std::stable_partition(liste_sujet.begin(), liste_sujet.end(), keep);
    // Compared before the erase, which invalidates the iterator.
    const bool removed = end != liste_sujet.end();
    liste_sujet.erase(end, liste_sujet.end());
    return removed;
}

// Rebuilds the list from one event, in the order of its dialogues. With filter 0, subjects that
// are off are listed too. An event that is not found leaves the list empty and gives false.
bool CDialogue::RechercheSujet(u8 m, u8 e, u8 s, u8 v, u8 filter)
{
    liste_sujet.clear();
    if (SEvenement* evenement = Evenement(m, e, s, v))
        for (SDialogue* d = evenement->pDialogue.get(); d; d = d->pNextDialogue.get())
            if (SReplique* sujet = LigneZero(d); sujet && (!filter || EtatDe(sujet) != kSujetOff))
                liste_sujet.push_back({m, e, s, v, d->numDialogue});
    return !liste_sujet.empty();
}

// Appends to the list as it stands, testing neither the state nor whether an entry is already
// there. The result speaks for this call only, not for the whole list.
bool CDialogue::AddSujet(u8 m, u8 e, u8 s, u8 v)
{
    bool added = false;
    if (SEvenement* evenement = Evenement(m, e, s, v))
        for (SDialogue* d = evenement->pDialogue.get(); d; d = d->pNextDialogue.get())
            if (LigneZero(d)) {
                liste_sujet.push_back({m, e, s, v, d->numDialogue});
                added = true;
            }
    return added;
}

bool CDialogue::AddSujet(u8 m, u8 e, u8 s, u8 v, u8 d)
{
    if (!LigneSujet(m, e, s, v, d))
        return false;
    liste_sujet.push_back({m, e, s, v, d});
    return true;
}

// Needs both a matching event and a subject line that LigneSujet can find, so the tree is
// consulted for each matching entry.
bool CDialogue::RemoveSujet(u8 m, u8 e, u8 s, u8 v)
{
    const bool removed = FiltreSujets([&](const SNumDialogue& n) {
        return !(n.mission == m && n.episode == e && n.sequence == s && n.evenement == v &&
                 LigneSujet(m, e, s, v, n.dialogue));
    });
    if (removed)
        BorneSelection(Num_sujet_select, liste_sujet.size());
    return removed;
}

// Compares numbers alone, without consulting the tree, so repeated entries of the subject all go
// in one call.
bool CDialogue::RemoveSujet(u8 m, u8 e, u8 s, u8 v, u8 d)
{
    const SNumDialogue sujet{m, e, s, v, d};
    const bool removed = FiltreSujets([&](const SNumDialogue& n) { return !(n == sujet); });
    if (removed)
        BorneSelection(Num_sujet_select, liste_sujet.size());
    return removed;
}

// The result tells whether the subject exists, not whether the type was accepted: type 2 writes
// "P_PER", type 3 changes nothing, and both return true. The list itself is not touched.
bool CDialogue::SetSujetType(u8 m, u8 e, u8 s, u8 v, u8 d, int type)
{
    SReplique* sujet = LigneSujet(m, e, s, v, d);
    if (!sujet)
        return false;
    if (type >= kSujetOff && type <= kSujetPermanent)
        SetPrefixe(sujet, kEtatsEcrits[type]);
    return true;
}

// Off is also the answer for a subject that is not found, so UpdateSujet drops such entries as
// well.
int CDialogue::GetSujetType(u8 m, u8 e, u8 s, u8 v, u8 d)
{
    const SReplique* sujet = LigneSujet(m, e, s, v, d);
    return sujet ? EtatDe(sujet) : kSujetOff;
}

// True means that the filter ran, not that an entry went. With etat zero the list is left alone.
bool CDialogue::UpdateSujet()
{
    if (!etat)
        return false;
    FiltreSujets([&](const SNumDialogue& n) {
        return GetSujetType(n.mission, n.episode, n.sequence, n.evenement, n.dialogue) != kSujetOff;
    });
    return true;
}

// Turns a one-time subject off and leaves a permanent one as it is; both give true. The entry
// stays listed until UpdateSujet or RemoveSujet takes it out.
bool CDialogue::UpdateSujetType(u8 m, u8 e, u8 s, u8 v, u8 d)
{
    SReplique* sujet = LigneSujet(m, e, s, v, d);
    if (!sujet)
        return false;
    if (EtatDe(sujet) == kSujetUneFois)
        SetPrefixe(sujet, kEtatsEcrits[kSujetOff]);
    return true;
}

namespace {

// The candidate changes only for a strictly longer text.
void Plus(std::string& longest, const char* text)
{
    if (std::strlen(text) > longest.size())
        longest = text;
}

} // namespace

std::string CDialogue::GetMaxTextReplique()
{
    std::string longest;
    ChaqueEvenement(pMission.get(), [&](SMission&, SEpisode&, SSequence&, SEvenement& v) {
        for (SDialogue* d = v.pDialogue.get(); d; d = d->pNextDialogue.get())
            for (SReplique* r = d->pReplique.get(); r; r = r->pNextReplique.get())
                Plus(longest, r->pReplique.get());
    });
    return longest;
}

std::string CDialogue::GetMaxTextSujet()
{
    std::string longest;
    ChaqueEvenement(pMission.get(), [&](SMission&, SEpisode&, SSequence&, SEvenement& v) {
        for (SDialogue* d = v.pDialogue.get(); d; d = d->pNextDialogue.get())
            if (SReplique* sujet = LigneZero(d))
                Plus(longest, sujet->pReplique.get());
    });
    return longest;
}

// The largest number in a single event, not the total: events with 2, 5 and 3 subjects give 5. The
// state is ignored, so subjects that are off count too.
int CDialogue::GetMaxNbSujet()
{
    int most = 0;
    ChaqueEvenement(pMission.get(), [&](SMission&, SEpisode&, SSequence&, SEvenement& v) {
        int count = 0;
        for (SDialogue* d = v.pDialogue.get(); d; d = d->pNextDialogue.get())
            count += LigneZero(d) ? 1 : 0;
        most = std::max(most, count);
    });
    return most;
}

void CDialogue::FinSujet(bool finished)
{
    // The highlighted entry is the subject just played; an index outside
    // the list names none.
    if (lance_sujet == 0 && finished) {
        Clic_sujet = 1;
        if (Num_sujet_select < liste_sujet.size()) {
            const SNumDialogue n = liste_sujet[Num_sujet_select];
            if (etat) {
                // The state is updated before it is read back: a one-time subject becomes off and
                // leaves the list at once, while a permanent one stays on offer.
                UpdateSujetType(n.mission, n.episode, n.sequence, n.evenement, n.dialogue);
                if (GetSujetType(n.mission, n.episode, n.sequence, n.evenement, n.dialogue) == kSujetOff)
                    RemoveSujet(n.mission, n.episode, n.sequence, n.evenement, n.dialogue);
            } else {
                // With etat zero the entry goes whatever its state, and its speaker text is not
                // rewritten.
                RemoveSujet(n.mission, n.episode, n.sequence, n.evenement, n.dialogue);
            }
        }
    }
    // Cleared on every call, so a nonzero value holds back the handling above for one call only.
    lance_sujet = 0;
}
