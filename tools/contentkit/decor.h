// A decor read from its source: shapes with their textures, cameras, camera
// zones, lights, triggers, doors, waypoints and where entities start, in world coordinates (x and
// z across the ground, y pointing down: a wall 300 high rises from y = 0
// to y = -300).
//
// From it come the decor's scene database (cameras, lights, zones,
// triggers, doors with their arrival points, waypoints and their links, the
// collision mesh placed so that its local x and y lie across the ground,
// and a light volume), its shadow map, and one baked panorama per camera.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/db_records.h"
#include "tools/contentkit/bake.h"
#include "tools/contentkit/geometry.h"
#include "tools/contentkit/textures.h"

namespace contentkit {

struct DecorCamera {
    std::string name;  // C01
    int number = 0;
    V3 position, look;
};

struct DecorVolume {
    std::string name;     // Z01, T_Puits, S_CMICM201
    V3 lo, hi;            // world box
    bool arrival = false;  // a teleport door's arrival point
    V3 arrivalAt;
    float arrivalFacing = 0;  // degrees round the vertical, 0 facing +z
    // How a trigger turns what is placed on it, as a placement's facing.
    float facingDegrees = 0;
};

// Where a character or an object of the story starts when this decor is
// the first to hold it.
struct DecorPlacement {
    std::string name;  // p_hex, x_pqgcmi
    V3 position;
    float facing = 0;  // degrees round the vertical, 0 facing +z
};

struct DecorWaypoint {
    std::string name;
    V3 position;
    float radius = 50;
    std::vector<std::string> links;
};

struct Decor {
    std::string code, place, name, ground;
    std::vector<TextureSpec> textures;  // material i uses textures[i]
    Geometry geometry;
    std::vector<DecorCamera> cameras;
    std::vector<DecorVolume> zones, triggers;
    std::vector<DecorWaypoint> waypoints;
    std::vector<DecorPlacement> placements;
    std::vector<Vezaziz::CDBLight> lights;
    Sky sky;
    int shadowMapSize = 128;
};

// The decor of a source file; `library` holds the shared textures. Every
// name and number is checked as the game's loaders will read it. "scenery
// CODE" draws the solid shapes of decor CODE (a file beside this one) too;
// "include NAME" reads the statements of the shared part NAME.inc beside
// it in its place, its shapes in the textures this decor names.
Decor ReadDecor(const std::filesystem::path& file, const std::map<std::string, TextureSpec>& library);
// The other source files a decor reads: its shared parts, and the decors
// its scenery draws with theirs.
std::vector<std::filesystem::path> DecorInputs(const std::filesystem::path& file);

Vezaziz::CDBDatabase DecorDatabase(const Decor& decor);

// The picture's bake scene; `solid`, over the solid shapes that are drawn
// (Geometry::Shadowing), casts the shadows.
BakeScene DecorBakeScene(const Decor& decor, const RayCaster& solid);

// The shadow map as the frame renderer reads it: lit texels non-zero, laid
// out over the collision box in the collision element's local x and y;
// `solid`, as for the bake, casts the shadows.
Picture ShadowMap(const Decor& decor, const RayCaster& solid);

// The collision element's placement: a turn that lays its local x and y
// across the ground, and its origin at the centre of the decor's box.
struct CollisionFrame {
    Vezaziz::CQuaternion rotation;
    V3 translation;
    V3 lo, hi;  // the box in local coordinates
};
CollisionFrame DecorCollisionFrame(const Decor& decor);

} // namespace contentkit
