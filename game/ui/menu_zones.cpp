/*
 * Zones live in a singly linked list, each owning a linked list of corners on the heap. The reader
 * parses bytes and appends zones and corners through the same insert functions that other callers
 * use. Picking turns a screen pixel into a camera-space ray, rotates it to world axes and tests it
 * against the planes through the origin and each polygon edge; the first match in list order wins.
 * Creating a zone or finding one by number moves the shared current zone, and inserting a corner
 * moves the current corner.
 */
#include "game/ui/menu_zones.h"

#include <bit>
#include <cstring>
#include <vector>

#include "engine/core/quaternion.h"
#include "engine/core/rotation.h"
#include "engine/render/camera.h"
#include "game/common/edit_log.h"
#include "game/common/log.h"
#include "game/world/game_camera.h"
#include "platform/host/data_path.h"

using Vezaziz::CT3DVector;

ST_zone3d* ptr_all_zones = nullptr;
ST_zone3d** adr_ptr_all_zones = &ptr_all_zones;
ST_zone3d* current_zone = nullptr;
ST_pts* current_point = nullptr;

namespace {

// A zone file is a few kilobytes; anything this large is not one.
constexpr long kMaxZoneFileSize = 16L * 1024 * 1024;
constexpr float kPickDepth = 0.0001f;

class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : iData(data), iSize(size) {}
    bool Read32(std::uint32_t& value)
    {
        // The position moves only after this check, by 4, so it never passes the size and the
        // unsigned subtraction cannot wrap.
        if (iSize - iAt < 4)
            return false;
        value = static_cast<std::uint32_t>(iData[iAt]) | static_cast<std::uint32_t>(iData[iAt + 1]) << 8 |
                static_cast<std::uint32_t>(iData[iAt + 2]) << 16 | static_cast<std::uint32_t>(iData[iAt + 3]) << 24;
        iAt += 4;
        return true;
    }
    bool AtEnd() const { return iAt >= iSize; }

private:
    const std::uint8_t* iData;
    std::size_t iSize;
    std::size_t iAt = 0;
};

CT3DVector<float> Corner(const ST_pts& p) { return CT3DVector<float>(p.x, p.y, p.z); }

// Leaves links and shared pointers alone, so callers unlink the zone or save its next link first.
void FreeZone(ST_zone3d* zone)
{
    for (ST_pts* p = zone->points; p != nullptr;) {
        ST_pts* next = p->next_point;
        delete p;
        p = next;
    }
    delete zone;
}

ST_zone3d* FirstHolding(ST_zone3d* list, const CT3DVector<float>& direction)
{
    for (ST_zone3d* zone = list; zone != nullptr; zone = zone->next_zone)
        if (is_vect_in_zone(direction, zone) == 1)
            return zone;
    return nullptr;
}

// The ray through the pixel in camera space.
CT3DVector<float> PixelRay(long x, long y)
{
    return pCamera_courante->InverseProject(
        CT3DVector<float>(static_cast<float>(x), static_cast<float>(y), kPickDepth));
}

// Corners are stored in world axes, so the camera-space ray has to be turned by this before an
// edge test.
Vezaziz::CQuaternion CameraRotation()
{
    return pCamera_courante->Frame().Rotation(Vezaziz::C3DFrame::World());
}

} // namespace

// Appends to whatever list is already there, so two reads add up. A truncated corner is dropped
// while the zone keeps its earlier ones: of 26 bytes, 8 give type and number, 12 one corner, 4 an
// x, and the last 2 are too short for y and for another type, leaving one zone with one corner.
ST_zone3d* UseZ3d_read_zones(const std::uint8_t* data, std::size_t size)
{
    ByteReader in(data, size);
    while (!in.AtEnd()) {
        std::uint32_t type = 0, numero = 0;
        if (!in.Read32(type) || !in.Read32(numero))
            break;
        // An empty list needs its head made directly, since insert_zone3d returns null for it.
        ST_zone3d* zone = ptr_all_zones == nullptr ? (ptr_all_zones = create_zone3d()) : insert_zone3d(ptr_all_zones);
        zone->type = static_cast<std::int32_t>(type);
        zone->numero = static_cast<std::int32_t>(numero);
        Log("Zone type %d, numero %d", zone->type, zone->numero);
        for (;;) {
            std::uint32_t x = 0, y = 0, z = 0;
            if (!in.Read32(x) || x == kZoneEndMarker)
                break;
            if (!in.Read32(y) || !in.Read32(z))
                break;
            insert_point_to_zone3d(zone, nullptr, std::bit_cast<float>(x), std::bit_cast<float>(y),
                                   std::bit_cast<float>(z));
        }
    }
    // Creation left this on the last zone read, so it is put back on the head.
    current_zone = ptr_all_zones;
    return ptr_all_zones;
}

ST_zone3d* UseZ3d_import_zones(const char* path)
{
    host::FilePtr file = host::OpenDataFile(path, "rb");
    if (!file)
        return nullptr;
    std::vector<std::uint8_t> bytes;
    if (std::fseek(file.get(), 0, SEEK_END) == 0) {
        const long size = std::ftell(file.get());
        // An empty or oversized file leaves the buffer empty; the reader then adds no zone and
        // returns the list as it stands.
        if (size > 0 && size <= kMaxZoneFileSize && std::fseek(file.get(), 0, SEEK_SET) == 0) {
            bytes.resize(static_cast<std::size_t>(size));
            bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
        }
    }
    file.reset();
    return UseZ3d_read_zones(bytes.data(), bytes.size());
}

// Each edge's cross product is the normal of the plane through the origin and both corners, and v
// must not lie on its negative side. Corner order matters: (1,0,0), (0,1,0), (0,0,1) give normals
// (0,0,1), (1,0,0), (0,1,0), so (1,1,1) is inside and (1,1,-1) fails the first edge. Listed
// backwards, the normals flip and (1,1,1) is outside.
long is_vect_in_zone(CT3DVector<float> v, ST_zone3d* zone)
{
    if (zone == nullptr || zone->points == nullptr)
        return 0;
    for (ST_pts* a = zone->points; a != nullptr; a = a->next_point) {
        const ST_pts* b = a->next_point != nullptr ? a->next_point : zone->points;
        if (Vezaziz::DotProduct(Vezaziz::CrossProduct(Corner(*a), Corner(*b)), v) < 0.0f)
            return 0;
    }
    return 1;
}

ST_zone3d* UzeZ3d_GetClickedZone(ST_zone3d* list, long x, long y)
{
    // PixelRay and CameraRotation dereference the camera without a check of their own.
    if (pCamera_courante == nullptr)
        return nullptr;
    return FirstHolding(list, Vezaziz::Transform(CameraRotation(), PixelRay(x, y)));
}

ST_zone3d* UzeZ3d_GetClickedZone1(ST_zone3d* list, long x, long y)
{
    if (pCamera_courante == nullptr)
        return nullptr;
    const CT3DVector<float> d = Vezaziz::C3DRotation(CameraRotation()) * PixelRay(x, y);
    for (ST_zone3d* zone = list; zone != nullptr; zone = zone->next_zone) {
        // The flag below starts true, so a zone without corners would otherwise match every ray.
        if (zone->points == nullptr)
            continue;
        bool inside = true;
        for (ST_pts* a = zone->points; a != nullptr && inside; a = a->next_point) {
            const ST_pts* b = a->next_point != nullptr ? a->next_point : zone->points;
            const float nx = a->y * b->z - a->z * b->y;
            const float ny = a->z * b->x - a->x * b->z;
            const float nz = a->x * b->y - a->y * b->x;
            inside = nx * d.iC[0] + ny * d.iC[1] + nz * d.iC[2] >= 0.0f;
        }
        if (inside)
            return zone;
    }
    return nullptr;
}

// A miss leaves the current zone unchanged; with duplicate numbers the first in the list wins.
ST_zone3d* UzeZ3d_GetZoneNumber(ST_zone3d* list, long n)
{
    for (ST_zone3d* zone = list; zone != nullptr; zone = zone->next_zone)
        if (zone->numero == n)
            return current_zone = zone;
    return nullptr;
}

// The sum is not divided, so only its direction is of use: corners (1,0,0) and (0,0,1) give
// (1,1,1).
CT3DVector<float> UseZ3d_GetCentre(ST_zone3d* zone)
{
    CT3DVector<float> centre(0.0f, 1.0f, 0.0f);
    if (zone != nullptr)
        for (ST_pts* p = zone->points; p != nullptr; p = p->next_point)
            centre += Corner(*p);
    return centre;
}

long compte_nb_points_zone(ST_zone3d* zone)
{
    long n = 0;
    if (zone != nullptr)
        for (ST_pts* p = zone->points; p != nullptr; p = p->next_point)
            ++n;
    return n;
}

// A result of 1 means that no corner turns against the order is_vect_in_zone expects. Corners
// (1,0,0), (0,1,0), (0,0,1) give -1 at each step and so 1; the reverse order gives +1 and so 0.
long is_concave(ST_zone3d* zone)
{
    if (compte_nb_points_zone(zone) < 3)
        return 0;
    const auto following = [zone](const ST_pts* p) { return p->next_point != nullptr ? p->next_point : zone->points; };
    for (ST_pts* a = zone->points; a != nullptr; a = a->next_point) {
        const ST_pts* b = following(a);
        const ST_pts* c = following(b);
        if (Vezaziz::DotProduct(Vezaziz::CrossProduct(Corner(*a), Corner(*c)), Corner(*b)) > 0.0f)
            return 0;
    }
    return 1;
}

// The new zone is in no list until the caller links it.
ST_zone3d* create_zone3d() { return current_zone = new ST_zone3d(); }

ST_zone3d* insert_zone3d(ST_zone3d* list)
{
    if (list == nullptr)
        return nullptr;
    while (list->next_zone != nullptr)
        list = list->next_zone;
    return list->next_zone = create_zone3d();
}

ST_pts* insert_point_to_zone3d(ST_zone3d* zone, ST_pts* after, float x, float y, float z)
{
    if (zone == nullptr)
        return nullptr;
    auto* p = new ST_pts{x, y, z, nullptr};
    if (zone->points == nullptr) {
        zone->points = p;
    } else if (after == nullptr) {
        ST_pts* last = zone->points;
        while (last->next_point != nullptr)
            last = last->next_point;
        last->next_point = p;
    } else {
        ST_pts* at = zone->points;
        while (at != nullptr && at != after)
            at = at->next_point;
        // The corner was allocated before the search, so it is freed here; the current corner
        // stays as it was.
        if (at == nullptr) {
            delete p;
            return nullptr;
        }
        p->next_point = at->next_point;
        at->next_point = p;
    }
    return current_point = p;
}

// The zone takes ownership, as FreeZone deletes its corners, so p must come from new and be in no
// other zone. Corners chained behind p are cut off.
void z3d_add_point(ST_zone3d* zone, ST_pts* p)
{
    if (zone == nullptr || p == nullptr) {
        Qen_erreur("z3d_add_point() p=NULL");
        return;
    }
    p->next_point = nullptr;
    ST_pts** slot = &zone->points;
    while (*slot != nullptr)
        slot = &(*slot)->next_point;
    *slot = p;
}

void delete_zone(ST_zone3d** list, ST_zone3d* zone)
{
    if (list == nullptr || zone == nullptr)
        return;
    // Walking the links rather than the zones lets removal of the first zone update the caller's
    // head too.
    for (ST_zone3d** slot = list; *slot != nullptr; slot = &(*slot)->next_zone) {
        if (*slot == zone) {
            *slot = zone->next_zone;
            if (current_zone == zone)
                current_zone = nullptr;
            FreeZone(zone);
            return;
        }
    }
}

// Given any zone of the reader's list, even a middle one, the whole list goes, once; a separate
// chain is freed from the given zone onward, then the reader's list. Null frees nothing.
bool UseZ3d_DeleteZonesList(ST_zone3d* zone)
{
    if (zone == nullptr)
        return false;
    bool inList = false;
    for (ST_zone3d* z = ptr_all_zones; z != nullptr && !inList; z = z->next_zone)
        inList = z == zone;
    // A chain of its own is freed as well as the reader's list.
    for (ST_zone3d* head : {inList ? nullptr : zone, ptr_all_zones}) {
        while (head != nullptr) {
            ST_zone3d* next = head->next_zone;
            FreeZone(head);
            head = next;
        }
    }
    ptr_all_zones = nullptr;
    current_zone = nullptr;
    current_point = nullptr;
    return true;
}
