/*
 * Checks the chain from records to textures, materials and meshes. The databases must be built in
 * that order, since each stage looks up names in the one before it and keeps pointers to what it
 * finds. A name that is not found becomes a null pointer, whereas a mesh with a bad vertex index
 * is refused with an exception. The source records are only read, and materials already present in
 * the target are left as they are.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/db_records.h"
#include "engine/core/exception.h"
#include "engine/core/material.h"
#include "engine/core/mesh_database.h"
#include "tests/engine/core/runtime_fixtures.h"

using namespace Vezaziz;
using runtime_test::V3;

namespace {

struct Texture {
    std::string name;
};
using TextureDatabase = CTDatabase<std::string, Texture>;
using Material = CTMaterial<Texture*>;
using MaterialDatabase = CTDatabase<std::string, Material>;
using DisplayMesh = CTMesh<const Material*, Material>;
using DisplayMeshDatabase = CTDatabase<std::string, DisplayMesh>;

CDBMaterial MaterialRecord(const std::string& name, const std::string& texture)
{
    CDBMaterial m;
    m.name = name;
    m.texture = texture;
    return m;
}

CDBDatabase Scene()
{
    CDBDatabase db;
    db.materials["skin"] = MaterialRecord("skin", "skin.tga");
    db.materials["skin2"] = MaterialRecord("skin2", "skin.tga");
    db.materials["plain"] = MaterialRecord("plain", "");
    CDBMesh mesh = runtime_test::MeshRecord({V3(0, 0, 0), V3(1, 0, 0), V3(0, 1, 0)}, {0, 1, 2});
    // The second name has no material record; it checks that an unresolved name keeps its slot, so
    // that face material indexes still count correctly.
    mesh.materials = {"skin", "missing"};
    mesh.materialFaceCounts = {1, 0};
    mesh.faceMaterialIndexes = {0};
    db.meshes["body"] = mesh;
    return db;
}

} // namespace

TEST(Material, BuiltFromItsRecord)
{
    CDBMaterial r = MaterialRecord("glass", "glass.tga");
    // The alpha byte 0x80 is about 0.502, which differs enough from 0.5 to show which of the two
    // values ends up in the diffuse alpha.
    r.diffuse = CRGBAColor(0x80FF0000u);
    r.specular = CRGBAColor(0xFF00FF00u);
    r.transparency = 0.5f;
    r.flag = CDBMaterial::twoSided | CDBMaterial::opacity | CDBMaterial::mipmap;
    r.exponent = 12.0f;
    r.reflection = 0.25f;
    Texture texture{"glass.tga"};
    Material m;
    // The material does not search for its texture itself: the caller passes a lookup, which may
    // return null.
    BuildMaterial(r, m, [&texture](const std::string& name) { return name == "glass.tga" ? &texture : nullptr; });
    EXPECT_EQ(m.Name(), "glass");
    EXPECT_FLOAT_EQ(m.Diffuse()[0], 1.0f);
    EXPECT_FLOAT_EQ(m.Diffuse()[3], 0.5f);  // the opacity, not the record's alpha
    EXPECT_FLOAT_EQ(m.Specular()[1], 1.0f);
    EXPECT_FLOAT_EQ(m.Specular()[3], 1.0f);
    // The reference falls as transparency rises: 127 · (1 - 0.5) = 63.5, cut to 63.
    EXPECT_EQ(m.AlphaReference(), 63u);
    EXPECT_FLOAT_EQ(m.Transparency(), 0.5f);
    // The twoSided bit of the record does not appear in the material's flag.
    EXPECT_EQ(m.Flag(), unsigned(CMaterial::opacity | CMaterial::mipmap));
    EXPECT_EQ(m.Exponent(), 12.0f);
    EXPECT_EQ(m.Reflection(), 0.25f);
    EXPECT_EQ(m.Texture(), &texture);

    struct Case {
        float transparency;
        unsigned alphaRef;
    } cases[] = {{0.0f, 127}, {1.0f, 0}, {-3.0f, 127}, {4.0f, 0}};
    // Transparencies outside 0 to 1 act like the nearest end: -3 gives 127 as 0 does, and 4 gives
    // 0 as 1 does. The same material is rebuilt each time, so its earlier texture pointer must
    // also be replaced by null.
    for (const Case& c : cases) {
        r.transparency = c.transparency;
        BuildMaterial(r, m, [](const std::string&) { return static_cast<Texture*>(nullptr); });
        EXPECT_EQ(m.AlphaReference(), c.alphaRef) << c.transparency;
        EXPECT_EQ(m.Texture(), nullptr);
    }
    const CMaterial plain;
    EXPECT_EQ(plain.AlphaReference(), 127u);
    EXPECT_EQ(plain.Flag(), 0u);
}

TEST(Material, DatabasesShareTexturesAndPointDown)
{
    const CDBDatabase db = Scene();
    TextureDatabase textures;
    std::vector<std::string> loaded;
    // The callback fills a texture from the first material record that names it; recording the
    // material's name shows which record that was.
    BuildTextureDatabase(db, textures, [&loaded](const CDBMaterial& record, Texture& texture) {
        loaded.push_back(record.name);
        texture.name = record.texture;
    });
    // Two materials name skin.tga: one texture, one load; no texture for "".
    EXPECT_EQ(loaded, (std::vector<std::string>{"skin"}));
    EXPECT_EQ(textures.Size(), 1);

    MaterialDatabase materials;
    materials.Insert("plain", Material());
    // The tag marks the entry inserted by hand. If the build replaced existing entries, the 42
    // would be lost.
    materials["plain"].Tag(42);
    BuildMaterialDatabase(db, textures, materials);
    EXPECT_EQ(materials.Size(), 3);
    EXPECT_EQ(materials["skin"].Texture(), &textures["skin.tga"]);
    EXPECT_EQ(materials["skin2"].Texture(), materials["skin"].Texture());
    EXPECT_EQ(materials["plain"].Tag(), 42u);  // kept as it was

    DisplayMeshDatabase meshes;
    BuildMeshDatabase(db, materials, meshes, CMesh::display | CMesh::soft);
    ASSERT_EQ(meshes.Size(), 1);
    const DisplayMesh& body = meshes["body"];
    EXPECT_EQ(body.MaterialNumber(), 2u);
    // Meshes point at the entries of the material database, so that database must outlive them.
    EXPECT_EQ(body.Material(0), &materials["skin"]);
    EXPECT_EQ(body.Material(1), nullptr);
    EXPECT_EQ(body.FaceNumber(), 1u);

    CMeshDatabase plainMeshes;
    BuildMeshDatabase(db, plainMeshes, CMesh::collision);
    EXPECT_EQ(plainMeshes["body"].Flag(), unsigned(CMesh::collision));
}

TEST(Material, ARefusedMeshLeavesNoEntry)
{
    CDBDatabase db = Scene();
    db.meshes["broken"] = db.meshes["body"];
    // The mesh has three vertices, so the valid indexes are 0 to 2 and 7 lies outside.
    db.meshes["broken"].faceVertexIndexes[1] = 7;
    CMeshDatabase meshes;
    EXPECT_THROW(BuildMeshDatabase(db, meshes, CMesh::collision), CException);
    // The entry must not remain half built after the exception, or a later lookup by name would
    // find an unusable mesh.
    EXPECT_EQ(meshes.Find("broken"), meshes.End());
}
