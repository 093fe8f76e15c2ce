/*
 * Keeps the triggers in one linked list sorted into four segments by their present and active
 * flags, and saves and restores them. A change of flag goes through Trie, which moves the trigger
 * behind the tail of its new segment and repairs the four tail pointers. Loading sets the flags
 * without sorting, so the tails are restored separately by name, once the triggers are in the
 * list.
 */
#include "game/world/trigger.h"

#include <cstring>

#include "engine/core/console.h"
#include "game/common/log.h"
#include "game/world/intrusive_list.h"
#include "game/world/record_file.h"

using Vezaziz::C3DFrame;

// May designate a trigger anywhere in the list; searches go back to the head first.
CTrigger* liste_trigger = nullptr;
// Last trigger of a segment. When a segment empties, Trie leaves its tail on the last trigger of
// the segments before it, or null if there is none, so the tail still shows where the next one is
// to be inserted.
CTrigger* liste_trigger_present_actif = nullptr;
CTrigger* liste_trigger_present_inactif = nullptr;
CTrigger* liste_trigger_paspresent_actif = nullptr;
CTrigger* liste_trigger_paspresent_inactif = nullptr;

namespace {

// H1 to H4.
CTrigger** const kTails[4] = {&liste_trigger_present_actif, &liste_trigger_present_inactif,
                              &liste_trigger_paspresent_actif, &liste_trigger_paspresent_inactif};

// Saved records never hold more; the game's volumes have a few dozen.
constexpr std::uint32_t kMaxPlanes = 4096;
// The limit for ReadString; with the NUL, the length field may reach 256.
constexpr std::size_t kMaxDecorName = 255;

void CopyName(char (&to)[CTrigger::kNameSize], const char* from)
{
    // strncpy fills the rest of the array with zeros but adds no terminator to a name that is too
    // long, hence the next line. A null name becomes an empty one.
    std::strncpy(to, from != nullptr ? from : "", CTrigger::kNameSize - 1);
    to[CTrigger::kNameSize - 1] = '\0';
}

// Copies the world translation and rotation only; the scale of the target isn't set.
void PlaceFrame(C3DFrame& frame, const C3DFrame& f)
{
    const C3DFrame& world = C3DFrame::World();
    frame.Translation(world, f.Translation(world));
    frame.Rotation(world, f.Rotation(world));
}

bool WriteName(std::FILE* file, const char* name)
{
    // A name takes at most 50 bytes with its NUL, so the length fits in the u16.
    const std::size_t length = std::strlen(name) + 1;
    return record::WriteU16(file, static_cast<std::uint16_t>(length)) && record::Write(file, name, length);
}

// u16 L, then L bytes ending in a NUL, L at most the name size; L 0 gives
// an empty name.
bool ReadName(std::FILE* file, char (&name)[CTrigger::kNameSize], bool allowEmpty)
{
    std::uint16_t length;
    if (!record::ReadU16(file, length) || length > CTrigger::kNameSize || (length == 0 && !allowEmpty))
        return false;
    // Zero-filled, so a length of 0 yields an empty name and no stale bytes follow a short one.
    char bytes[CTrigger::kNameSize] = {};
    if (!record::Read(file, bytes, length) || (length > 0 && bytes[length - 1] != '\0'))
        return false;
    std::memcpy(name, bytes, sizeof name);
    return true;
}

} // namespace

CTrigger::CTrigger(CTrigger*& liste, const char* name, const std::vector<Vezaziz::CT3DVector<float>>& vertices,
                   const C3DFrame& placement, int kind, const C3DFrame& arrival)
{
    // A null name finds nothing here, so it is created without a report and with an empty name.
    if (liste != nullptr && liste->GetTriggerName(name) != nullptr) {
        char text[128];
        std::snprintf(text, sizeof text, "CTrigger() : attention le trigger %s existe deja ", name);
        MessageError(text);
    }
    intrusive::LinkBehind(this, liste);
    CopyName(NomTrigger, name);
    // Built even without vertices, because save and load use the polytope without testing for
    // null.
    polytope = vertices.empty() ? std::make_unique<Vezaziz::CPolytope>()
                                : std::make_unique<Vezaziz::CPolytope>(vertices);
    porte = kind;
    Place(placement);
    PlaceFrame(frame2, arrival);
    frame2.Link(frame, true);
}

// Doesn't take the trigger out of the list; Supprime does that before deleting.
CTrigger::~CTrigger() = default;

void CTrigger::Supprime(CTrigger*& liste)
{
    // Tails step back before the links are cut, as the step needs previous. This may leave a tail
    // on the segment before, or null at the head.
    for (CTrigger** tail : kTails)
        if (*tail == this)
            *tail = previous;
    // The handle gets the previous trigger, else the next, and becomes null when this was the last
    // one.
    liste = previous != nullptr ? previous : next;
    intrusive::Unlink(this);
    // The trigger must have been made with new, and neither this nor a pointer to it may be used
    // after the call.
    delete this;
}

CTrigger* CTrigger::GetFirst() { return intrusive::First(this); }

CTrigger* CTrigger::GetLast() { return intrusive::Last(this); }

CTrigger* CTrigger::GetTriggerName(const char* name)
{
    if (name == nullptr)
        return nullptr;
    // Starts from the head, so any trigger of the list can be asked. The comparison is
    // case-sensitive.
    for (CTrigger* t = GetFirst(); t != nullptr; t = t->next)
        if (std::strcmp(t->NomTrigger, name) == 0)
            return t;
    return nullptr;
}

void CTrigger::SetName(const char* name) { CopyName(NomTrigger, name); }

void CTrigger::Place(const C3DFrame& f) { PlaceFrame(frame, f); }

void CTrigger::PlaceOrigine(const C3DFrame& f) { PlaceFrame(origine, f); }

void CTrigger::RePlaceOrigine()
{
    // Without a recorded origin the trigger stays where it is.
    if (possede_origine)
        PlaceFrame(frame, origine);
}

void CTrigger::SetActif(bool value)
{
    // An unchanged flag must not reach Trie, which would otherwise move the trigger to the end of
    // its own segment.
    if (IsActif() == value)
        return;
    actif = value;
    Trie();
}

void CTrigger::SetPresent(bool value)
{
    if (IsPresent() == value)
        return;
    present = value;
    Trie();
}

// Example: A and B are present and active, C is absent and active. Deactivating A gives k = 1,
// whose empty segment has its tail on B, so A goes behind B and the list becomes B, A, C.
// Deactivating B instead needs no move: it is already that tail, and only the first tail steps
// back to A.
void CTrigger::Trie()
{
    // Gives 0 to 3 in the order of kTails and of the segments in the list; the two orders must
    // agree.
    const int k = (present ? 0 : 2) + (actif ? 0 : 1);
    CTrigger* const oldTail = *kTails[k];
    if (oldTail == this) {
        // Already the tail of its segment: only tails of earlier segments
        // that still end on it (it left them) move back.
        for (int j = 0; j < k; ++j)
            if (*kTails[j] == this)
                *kTails[j] = previous;
        return;
    }
    for (int j = 0; j < 4; ++j)
        if (*kTails[j] == this)
            *kTails[j] = previous;
    // A neighbour to find the list again once unlinked.
    CTrigger* const neighbour = previous != nullptr ? previous : next;
    intrusive::Unlink(this);
    // Without a tail for this segment nothing precedes it, so the trigger becomes the new head of
    // the list.
    if (oldTail != nullptr) {
        previous = oldTail;
        next = oldTail->next;
        if (next != nullptr)
            next->previous = this;
        oldTail->next = this;
    } else if (neighbour != nullptr) {
        CTrigger* head = neighbour->GetFirst();
        next = head;
        head->previous = this;
    }
    // Later segments that are empty shared the old tail and must follow to the new one, or their
    // next trigger would be inserted too early.
    for (int j = k + 1; j < 4; ++j)
        if (*kTails[j] == oldTail)
            *kTails[j] = this;
    *kTails[k] = this;
}

// The order of the fields is the format: load reads them back in the same sequence. Each plane
// takes 16 bytes, its normal and then its distance.
bool CTrigger::save(std::FILE* file) const
{
    using namespace record;
    bool ok = WriteName(file, NomTrigger) && WriteU32(file, polytope->Tag()) && WriteU32(file, polytope->Size());
    for (auto p = polytope->Begin(); ok && p != polytope->End(); ++p)
        ok = WriteF32(file, p->iN.iC[0]) && WriteF32(file, p->iN.iC[1]) && WriteF32(file, p->iN.iC[2]) &&
             WriteF32(file, p->iD);
    return ok && WriteFrame(file, frame) && WriteFrame(file, frame2) &&
           WriteU32(file, static_cast<std::uint32_t>(porte)) && WriteU8(file, actif) && WriteU8(file, present) &&
           WriteString(file, name_decor) && WriteFrame(file, origine) && WriteU8(file, possede_origine);
}

// Reads the whole record into locals before touching a member, so a failure midway leaves the
// trigger unchanged.
bool CTrigger::load(std::FILE* file)
{
    using namespace record;
    char name[kNameSize];
    std::uint32_t tag, count;
    // The plane count is checked before the vector is sized by it; a corrupt count could otherwise
    // ask for billions of planes.
    if (!ReadName(file, name, false) || !ReadU32(file, tag) || !ReadU32(file, count) || count > kMaxPlanes)
        return false;
    std::vector<Vezaziz::C3DPlane> planes(count);
    for (Vezaziz::C3DPlane& p : planes)
        if (!ReadF32(file, p.iN.iC[0]) || !ReadF32(file, p.iN.iC[1]) || !ReadF32(file, p.iN.iC[2]) ||
            !ReadF32(file, p.iD))
            return false;
    SFrame placement, arrival, origin;
    std::uint32_t kind;
    std::uint8_t isActive, isPresent, hasOrigin;
    std::string decor;
    if (!ReadFrame(file, placement) || !ReadFrame(file, arrival) || !ReadU32(file, kind) || !ReadU8(file, isActive) ||
        !ReadU8(file, isPresent) || !ReadString(file, decor, kMaxDecorName) || !ReadFrame(file, origin) ||
        !ReadU8(file, hasOrigin))
        return false;

    std::memcpy(NomTrigger, name, sizeof name);
    polytope->Tag(tag);
    // Planes are added to those already there, so the trigger should have been built without
    // vertices.
    for (const Vezaziz::C3DPlane& p : planes)
        polytope->PushBack(p);
    // The frame is set before frame2, which the constructor linked to it; the arrival's world
    // values are applied last.
    placement.ApplyTo(frame);
    arrival.ApplyTo(frame2);
    porte = static_cast<int>(kind);
    actif = isActive;
    present = isPresent;
    name_decor = decor;
    origin.ApplyTo(origine);
    possede_origine = hasOrigin;
    return true;
}

bool savetriggerpointeurtri(std::FILE* file)
{
    for (CTrigger* const* tail : kTails) {
        const bool ok = *tail != nullptr ? WriteName(file, (*tail)->NomTrigger) : record::WriteU16(file, 0);
        if (!ok)
            return false;
    }
    return true;
}

bool loadtriggerpointeurtri(std::FILE* file)
{
    char names[4][CTrigger::kNameSize];
    // All four names are read before a tail changes, so a short file leaves the tails as they
    // were.
    for (auto& name : names)
        if (!ReadName(file, name, true))
            return false;
    // The triggers must already be in the list, since tails are found by name. With duplicate
    // names the first one is taken; an unknown or empty name gives null.
    for (int k = 0; k < 4; ++k)
        *kTails[k] = names[k][0] != '\0' && liste_trigger != nullptr ? liste_trigger->GetTriggerName(names[k])
                                                                     : nullptr;
    return true;
}
