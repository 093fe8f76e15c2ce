// The small .db files of the tests and the fuzz corpus: one sample scene
// written in the layout of several versions. tools/dbfixtures writes them
// under tests/fixtures; the tests check that they still come out the same.
#pragma once

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/db_file.h"
#include "engine/core/db_postprocess.h"
#include "tools/db_legacy_writer.h"

namespace dbtest {

using Vezaziz::CQuaternion;
using Vezaziz::CRGBAColor;
using Vezaziz::CT2DVector;
using Vezaziz::CT3DVector;

// A unit square of two triangles in the plane z = 0, one material each, with
// one vertex no face uses; the corners of vertex 2 disagree on the normal.
inline Vezaziz::CDBMesh SampleMesh(const std::string& name)
{
    using V3 = CT3DVector<float>;
    Vezaziz::CDBMesh m;
    m.name = name;
    m.info = "square";
    m.box = Vezaziz::COBBox(V3(0.5f, 0.5f, 0), V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1), 0.5f, 0.5f, 0);
    // The counts must agree with the arrays below: five vertices, two faces and three corners for
    // each face.
    m.vertexNumber = 5;
    m.faceNumber = 2;
    m.faceVertexIndexNumber = 6;
    m.materials = {"stone", "wood"};
    // Vertex 3, at (5, 5, 5), is the one no face uses.
    m.vertices = {V3(0, 0, 0), V3(1, 0, 0), V3(1, 1, 0), V3(5, 5, 5), V3(0, 1, 0)};
    m.vertexFlags = {0, 1, 0, 0, 1};
    m.faceMaterialIndexes = {0, 1};
    m.faceFlags = {0x10, 0x20};
    // Three entries per triangle, which share the diagonal from vertex 0 to vertex 2. The colours,
    // normals, texture coordinates and flags of the corners follow this same order.
    m.faceVertexIndexes = {0, 1, 2, 0, 2, 4};
    m.faceVertexColors = {0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u, 0x80808080u, 0x80FFFFFFu, 0x80000000u};
    // Entry 4 is the second triangle's corner at vertex 2. It leans to (0, 0.6, 0.8), still of
    // length one, while entry 2, the same vertex in the first triangle, points straight along z.
    m.faceVertexNormals = {V3(0, 0, 1), V3(0, 0, 1), V3(0, 0, 1), V3(0, 0, 1), V3(0, 0.6f, 0.8f), V3(0, 0, 1)};
    m.faceVertexTextureCoordinates = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    m.faceVertexFlags = {1, 2, 3, 4, 5, 6};
    m.quads = {0, 1};
    m.frames = {"bone"};
    // One entry per vertex, the unused one included, all pointing at the single frame "bone".
    m.vertexFrameIndexes = {0, 0, 0, 0, 0};
    m.facePlanes = {Vezaziz::C3DPlane(V3(0, 0, 1), 0.0f), Vezaziz::C3DPlane(V3(0, 0, 1), 0.0f)};
    return m;
}

// Fills every kind of record that the legacy writer knows except the colour tables, which are
// passed separately. Fields not set here keep the defaults of their types. A change to any stored
// value changes the bytes of the fixtures built from it.
inline Vezaziz::CDBDatabase SampleDatabase()
{
    using V3 = CT3DVector<float>;
    Vezaziz::CDBDatabase db;
    db.version = 11;
    db.environments = {{"author", "coredata"}, {"units", "metres"}};
    db.meshes["square"] = SampleMesh("square");
    db.meshes["tile"] = SampleMesh("tile");

    // All instances share one transform and one set of overrides; they differ in name, mesh,
    // parent, flag and, for "body", the info text.
    auto instance = [&db](const std::string& name, const std::string& mesh, const std::string& parent,
                          std::uint32_t flag) {
        Vezaziz::CDBInstance& i = db.instances[name];
        i.name = name;
        i.mesh = mesh;
        i.parent = parent;
        i.info = name == "body" ? "skeleton" : "";
        i.rotation = CQuaternion(V3(0, 0, 1), 0.5f);
        i.translation = V3(1, 2, 3);
        i.scale = Vezaziz::C3DScale(2.0f);
        i.flag = flag;
        i.wedgeRGBAColors = {0xFF112233u};
        i.faceVertexTextureCoordinates = {{0.5f, 0.5f}};
        i.materials = {"wood"};
        // The reverse of the mesh's own {0, 1}, so the two lists can be told apart.
        i.faceMaterialIndexes = {1, 0};
    };
    // The root has neither mesh nor parent. Below it hang "body" with "arm" as its child, and
    // "floor" beside them.
    instance("root", "", "", Vezaziz::CDBInstance::none);
    instance("body", "square", "root", Vezaziz::CDBInstance::skeleton);
    instance("arm", "tile", "body", Vezaziz::CDBInstance::skeleton | Vezaziz::CDBInstance::gouraud);
    instance("floor", "tile", "root", Vezaziz::CDBInstance::lightmap);
    // A second instance without a parent, whose name holds a space.
    instance("lamp post", "square", "", Vezaziz::CDBInstance::none);

    Vezaziz::CDBMaterial& stone = db.materials["stone"];
    stone.name = "stone";
    stone.info = "rough";
    stone.texture = "stone.tga";
    stone.bump = "stone_bump.tga";
    stone.ambient = 0xFF101010u;
    stone.diffuse = 0xFF808080u;
    stone.specular = 0xFFFFFFFFu;
    stone.exponent = 8.0f;
    stone.transparency = 0.5f;
    stone.flag = Vezaziz::CDBMaterial::tile | Vezaziz::CDBMaterial::mipmap | Vezaziz::CDBMaterial::opacity;
    stone.reflection = 0.25f;
    // Inserting into a std::map moves no other entry, so the reference to the stone material stays
    // good.
    Vezaziz::CDBMaterial& wood = db.materials["wood"];
    wood.name = "wood";
    wood.texture = "wood.tga";
    wood.texture2 = "grain.tga";
    wood.flag = Vezaziz::CDBMaterial::clamp | Vezaziz::CDBMaterial::additive | Vezaziz::CDBMaterial::twoSided;
    wood.reflection = 0.75f;

    // This animation uses the first key lists and "idle" the second ones. The legacy writer stores
    // the second lists only from version 11 on, so in older files "idle" keeps its name and length
    // but has no keys.
    Vezaziz::CDBAnimation& walk = db.animations["walk"];
    walk.name = "walk";
    walk.info = "loop";
    walk.length = 30;
    // Five different values, so that two parameters swapped in reading or writing show up.
    const Vezaziz::CDBKeyParameters smooth{0.1f, -0.2f, 0.3f, 0.5f, 0.25f};
    walk.rotationKeys = {{0, CQuaternion(), 0, smooth},
                         {10, CQuaternion(V3(0, 1, 0), 1.0f), 1, smooth},
                         {30, CQuaternion(V3(1, 0, 0), 0.5f), 0, {}}};
    walk.scaleKeys = {{0, V3(1, 1, 1), smooth}};
    walk.positionKeys = {{0, V3(0, 0, 0), smooth}, {15, V3(1, 0, 0), {}}, {30, V3(2, 1, 0), smooth}};
    walk.morphingKeys = {{"blink", 5, {V3(0, 0, 0), V3(1, 1, 1)}, smooth}};
    // The same text at two keys: entries are told apart by their key, not by their text.
    walk.informationKeys = {{12, "step"}, {27, "step"}};
    Vezaziz::CDBAnimation& idle = db.animations["idle"];
    idle.name = "idle";
    idle.length = 100;
    idle.rotationKeys2 = {{0, CQuaternion()}, {50, CQuaternion(V3(0, 0, 1), 0.1f)}};
    idle.scaleKeys2 = {{0, V3(1, 1, 1)}};
    idle.positionKeys2 = {{0, V3()}, {100, V3(0, 0, 0.5f)}};

    Vezaziz::CDBCamera& camera = db.cameras["camera 1"];
    camera.name = "camera 1";
    camera.info = "entrance";
    camera.rotation = CQuaternion(V3(0, 1, 0), 0.75f);
    camera.translation = V3(0, 1.6f, -5);
    camera.fieldOfView = 0.9f;
    camera.front = 0.1f;
    camera.back = 100.0f;
    db.cameras["camera 2"] = camera;
    // The copy brought the first camera's name along, so it must be set again to match the map's
    // key.
    db.cameras["camera 2"].name = "camera 2";
    db.cameras["camera 2"].flag = Vezaziz::CDBCamera::orthographic;

    Vezaziz::CDBLight& sun = db.lights["sun"];
    sun.name = "sun";
    sun.rotation = CQuaternion(V3(1, 0, 0), -1.0f);
    sun.ambientColor = CRGBAColor(16, 16, 32, 255);
    sun.diffuseColor = CRGBAColor(255, 240, 200, 255);
    sun.specularColor = CRGBAColor(255, 255, 255, 128);
    sun.constantAttenuationValue = 1.0f;
    sun.power = 1.0f;
    sun.flag = Vezaziz::CDBLight::directional | Vezaziz::CDBLight::specular;
    Vezaziz::CDBLight& lamp = db.lights["lamp"];
    lamp.name = "lamp";
    lamp.translation = V3(2, 3, 0);
    lamp.diffuseColor = CRGBAColor(255, 128, 0, 255);
    lamp.constantAttenuationValue = 0.5f;
    lamp.linearAttenuationValue = 0.1f;
    lamp.quadraticAttenuationValue = -1.0f;
    lamp.cutoffAngle = 0.5f;
    lamp.power = 2.0f;
    lamp.flag = Vezaziz::CDBLight::spot | Vezaziz::CDBLight::linearAttenuation | Vezaziz::CDBLight::range;
    return db;
}

// One table with two colours and one with none. Only versions 3 to 8 store them, so of the
// fixtures just v5 and v8 contain them.
inline std::map<std::string, Vezaziz::CDBColors> SampleColours()
{
    return {{"palette", {{0xFF000000u, 0xFFFFFFFFu}}}, {"empty", {}}};
}

struct CDBFixture {
    std::string name;   // file name under tests/fixtures/db
    std::string bytes;
    bool canonical;     // what Save writes: a copy gives the same bytes
};

inline std::string Saved(const Vezaziz::CDBDatabase& db)
{
    std::ostringstream out;
    Vezaziz::Save(out, db);
    return out.str();
}

inline std::vector<CDBFixture> FixtureSet()
{
    const Vezaziz::CDBDatabase sample = SampleDatabase();
    // Works on a copy, so the update shows in "v11-updated.db" alone and the other files come from
    // the plain sample.
    Vezaziz::CDBDatabase updated = sample;
    updated.Update(Vezaziz::CDBDatabase::packAnimations);

    std::vector<CDBFixture> set;
    // Version 0 has no sections: the file is the marker and the version number, whatever the
    // sample holds.
    set.push_back({"v0.db", WriteLegacy(sample, AllAt(0)), false});
    // The colours are passed for every version here; the writer leaves them out where the layout
    // has no place for them.
    for (std::uint32_t v : {1u, 2u, 5u, 8u, 10u})
        set.push_back({"v" + std::to_string(v) + ".db", WriteLegacy(sample, AllAt(v), SampleColours()), false});
    set.push_back({"v11.db", Saved(sample), true});
    set.push_back({"v11-updated.db", Saved(updated), true});
    std::string newer = Saved(sample);
    // The version number follows the four-byte marker, so this turns 11 into 12 and leaves the
    // rest as version 11 wrote it. Save writes 11, so a copy would differ and the file is not
    // canonical.
    newer[4] = 12;
    set.push_back({"v12.db", newer, false});
    return set;
}

} // namespace dbtest
