// Camera zones: convex volumes of a decor carrying a camera number; the
// tracked entity standing in one selects the camera of that number. They
// form one doubly linked list in creation order, reached through
// `zone_select`, which is also the selected zone.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/frame.h"
#include "engine/core/polytope.h"
#include "engine/core/vector.h"

class CZoneCam {
public:
    static constexpr std::size_t kNameSize = 9;

    // Linked like a camera; the polytope of the vertices, in the zone
    // frame's space.
    CZoneCam(CZoneCam*& liste, const std::vector<Vezaziz::CT3DVector<float>>& vertices);
    ~CZoneCam() = default;
    CZoneCam(const CZoneCam&) = delete;
    CZoneCam& operator=(const CZoneCam&) = delete;

    void Supprime(CZoneCam*& liste);
    CZoneCam* GetFirst();
    CZoneCam* GetLast();

    const char* GetName() const { return NomZone; }
    // Cut to 8 characters.
    void SetName(const char* name);
    std::uint8_t GetNum() const { return NumZone; }
    void SetNum(std::uint8_t n) { NumZone = n; }
    Vezaziz::CPolytope* GetPolytope() const { return polytope.get(); }
    Vezaziz::C3DFrame& GetFrame() { return frame; }
    CZoneCam* GetNext() const { return next; }
    CZoneCam* GetPrevious() const { return previous; }
    void SetNext(CZoneCam* z) { next = z; }
    void SetPrevious(CZoneCam* z) { previous = z; }

    // Whether a world point lies in the zone.
    bool Contains(const Vezaziz::CT3DVector<float>& world) const;

    char NomZone[kNameSize] = {};
    std::uint8_t NumZone = 0;
    Vezaziz::C3DFrame frame;
    std::unique_ptr<Vezaziz::CPolytope> polytope;
    CZoneCam* previous = nullptr;
    CZoneCam* next = nullptr;
};

// The selected zone (the zone list's handle) and the current camera number,
// -1 for none.
extern CZoneCam* zone_select;
extern int zone_current;
