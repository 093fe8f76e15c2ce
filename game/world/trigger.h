// Triggers: named convex volumes placed in a decor, polled by level code;
// those whose `porte` is not 0 are doors (1 to another decor of the place,
// 2 a teleport onto the arrival frame `frame2`). They live in one global
// doubly linked list kept in four segments by their flags: present and
// active, present and inactive, absent and active, absent and inactive.
// The tails of the segments are kept in four globals; a trigger that
// changes segment becomes the last of its new one.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/frame.h"
#include "engine/core/polytope.h"
#include "engine/core/vector.h"

class CTrigger {
public:
    static constexpr std::size_t kNameSize = 50;

    // Linked right behind the handle's trigger (the handle then designates
    // the new one), absent and inactive; a name already in the list is
    // reported and created all the same. Names are cut to 49 characters.
    CTrigger(CTrigger*& liste, const char* name, const std::vector<Vezaziz::CT3DVector<float>>& vertices,
             const Vezaziz::C3DFrame& frame, int porte, const Vezaziz::C3DFrame& frame2);
    ~CTrigger();
    CTrigger(const CTrigger&) = delete;
    CTrigger& operator=(const CTrigger&) = delete;

    // Unlinks and deletes the trigger; the handle and the tails that
    // designated it move to a neighbour.
    void Supprime(CTrigger*& liste);

    CTrigger* GetFirst();
    CTrigger* GetLast();
    // The first trigger from the head of this one's list with exactly that
    // name, or null.
    CTrigger* GetTriggerName(const char* name);

    // The world translation and rotation of the frame.
    void Place(const Vezaziz::C3DFrame& f);
    void PlaceOrigine(const Vezaziz::C3DFrame& f);
    void RePlaceOrigine();
    // Each re-sorts the list when the flag changes.
    void SetActif(bool value);
    void SetPresent(bool value);
    void Trie();

    const char* GetName() const { return NomTrigger; }
    void SetName(const char* name);
    Vezaziz::CPolytope* GetPolytope() const { return polytope.get(); }
    Vezaziz::C3DFrame& GetFrame() { return frame; }
    Vezaziz::C3DFrame& GetFrame2() { return frame2; }
    bool IsActif() const { return actif != 0; }
    int IsPorte() const { return porte; }
    bool IsPresent() const { return present != 0; }
    Vezaziz::C3DFrame& GetOrigine() { return origine; }
    void SetNameDecor(const std::string& decor) { name_decor = decor; }
    const std::string& GetNameDecor() const { return name_decor; }
    void SetPossedeOrigine(bool value) { possede_origine = value; }
    bool PossedeOrigine() const { return possede_origine != 0; }
    CTrigger* GetNext() const { return next; }
    CTrigger* GetPrevious() const { return previous; }
    void SetNext(CTrigger* t) { next = t; }
    void SetPrevious(CTrigger* t) { previous = t; }

    // The saved-game record. load changes nothing and fails on a short
    // record, a name of more than 49 characters, or a plane count or decor
    // name beyond reason; it appends the planes and does not re-sort.
    bool save(std::FILE* file) const;
    bool load(std::FILE* file);

    char NomTrigger[kNameSize] = {};
    CTrigger* previous = nullptr;
    CTrigger* next = nullptr;
    std::unique_ptr<Vezaziz::CPolytope> polytope;
    Vezaziz::C3DFrame frame;
    Vezaziz::C3DFrame frame2;
    int porte = 0;
    std::uint8_t actif = 0;
    std::uint8_t present = 0;
    std::string name_decor;
    Vezaziz::C3DFrame origine;
    std::uint8_t possede_origine = 0;
};

extern CTrigger* liste_trigger;
extern CTrigger* liste_trigger_present_actif;
extern CTrigger* liste_trigger_present_inactif;
extern CTrigger* liste_trigger_paspresent_actif;
extern CTrigger* liste_trigger_paspresent_inactif;

// The names of the four tails (u16 length + 1 and the name with its NUL,
// or u16 0 for none); the reader finds them from the head of liste_trigger.
bool savetriggerpointeurtri(std::FILE* file);
bool loadtriggerpointeurtri(std::FILE* file);
