// The 3-D menu's click zones: polygons of directions round the menu camera,
// read from a zone file, each with a number. A menu element reacts to the
// zone of its number; the pointer is over a zone when the ray through its
// pixel lies inside the zone's spherical polygon.
//
// Zone file (binary, little-endian, read from disk): zone records up to the
// end of the file, no header, no count:
//   i32 type, i32 numero, then corners of three f32 (x, y, z), ended by the
//   f32 of bits 0x496F7BC2 (980924.125) in the place of a corner's x.
// The end of the file also ends a zone; a file ending after a type yields
// no further zone.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/vector.h"

struct ST_pts {
    float x = 0.0f, y = 0.0f, z = 0.0f;  // a direction from the camera, world axes
    ST_pts* next_point = nullptr;
};

struct ST_zone3d {
    std::int32_t type = 0;    // as stored; not used by the menu
    std::int32_t numero = 0;  // zone number
    char id_texte[32] = {};   // left empty by the reader
    ST_pts* points = nullptr;
    ST_zone3d* next_zone = nullptr;
};

inline constexpr std::uint32_t kZoneEndMarker = 0x496F7BC2u;

// The list built by the reader, the address of its head, the last zone
// created or found and the last corner created.
extern ST_zone3d* ptr_all_zones;
extern ST_zone3d** adr_ptr_all_zones;
extern ST_zone3d* current_zone;
extern ST_pts* current_point;

// Reads a zone file from disk and appends its zones to the list; the head,
// or null when the file cannot be opened.
ST_zone3d* UseZ3d_import_zones(const char* path);
// The same from bytes in memory.
ST_zone3d* UseZ3d_read_zones(const std::uint8_t* data, std::size_t size);

// The first zone of the list that holds the ray through screen pixel (x, y)
// of the current camera; null when none.
ST_zone3d* UzeZ3d_GetClickedZone(ST_zone3d* list, long x, long y);
// The same through a rotation matrix and the edge test written out.
ST_zone3d* UzeZ3d_GetClickedZone1(ST_zone3d* list, long x, long y);
// 1 when direction v lies inside the zone (on an edge plane counts as
// inside), else 0; 0 for a null zone or a zone without corners.
long is_vect_in_zone(Vezaziz::CT3DVector<float> v, ST_zone3d* zone);
ST_zone3d* UzeZ3d_GetZoneNumber(ST_zone3d* list, long n);
// (0, 1, 0) plus the sum of the corners: a direction from the camera.
Vezaziz::CT3DVector<float> UseZ3d_GetCentre(ST_zone3d* zone);
long compte_nb_points_zone(ST_zone3d* zone);
// 1 when, for every corner a with its next two b and c, (a x c) . b <= 0.
long is_concave(ST_zone3d* zone);

ST_zone3d* create_zone3d();
// A new zone after the last zone of a non-empty list.
ST_zone3d* insert_zone3d(ST_zone3d* list);
// A new corner: the first of an empty zone, appended when after is null,
// else inserted after that corner (null, nothing made, when after is not a
// corner of the zone). Null for a null zone.
ST_pts* insert_point_to_zone3d(ST_zone3d* zone, ST_pts* after, float x, float y, float z);
void z3d_add_point(ST_zone3d* zone, ST_pts* p);
// Unlinks the zone from *list and frees it; nothing when it is not there.
void delete_zone(ST_zone3d** list, ST_zone3d* zone);
// Frees every zone of the reader's list, leaving it empty.
bool UseZ3d_DeleteZonesList(ST_zone3d* zone);
