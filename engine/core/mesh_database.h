// The first stage from a loaded scene database to render data: one
// texture per distinct texture file, one material per material record and
// one runtime mesh per mesh record, each in a database by name. Display
// meshes (CTMesh) point to their materials, materials to their textures, so
// the texture database must outlive the materials and the material
// database the meshes. Every builder walks the records in name order.
#pragma once

#include <string>
#include <vector>

#include "engine/core/db_records.h"
#include "engine/core/material.h"
#include "engine/core/mesh.h"
#include "engine/core/tdatabase.h"

namespace Vezaziz {

// A runtime mesh with one material pointer per material slot (null where
// a slot has no material).
template <class MaterialPtr, class MaterialT>
class CTMesh : public CMesh {
public:
    using MaterialPointerType = MaterialPtr;
    using MaterialType = MaterialT;

    void AddMaterial(MaterialPtr material) { iMaterials.push_back(material); }
    MaterialPtr Material(unsigned slot) const { return iMaterials[slot]; }
    const MaterialPtr* MaterialPointer() const { return iMaterials.data(); }

    std::vector<MaterialPtr> iMaterials;
};

using CMeshDatabase = CTDatabase<std::string, CMesh>;

// loader(record, texture) fills a newly inserted texture, once per distinct
// texture name; the textures of other materials of that name are shared.
template <class TextureDatabase, class Loader>
void BuildTextureDatabase(const CDBDatabase& database, TextureDatabase& textures, Loader&& loader)
{
    for (const auto& [key, record] : database.materials) {
        if (record.texture.empty())
            continue;
        const auto inserted = textures.Insert(record.texture, typename TextureDatabase::ValueType());
        if (inserted.second)
            loader(record, inserted.first->second);
    }
}

// A material already in the database under a record's name is kept.
template <class TextureDatabase, class MaterialDatabase>
void BuildMaterialDatabase(const CDBDatabase& database, TextureDatabase& textures, MaterialDatabase& materials)
{
    const CTDatabasePointerProvider<TextureDatabase> provider(textures);
    for (const auto& [key, record] : database.materials) {
        const auto inserted = materials.Insert(key, typename MaterialDatabase::ValueType());
        if (inserted.second)
            BuildMaterial(record, inserted.first->second, provider);
    }
}

namespace detail {

// Builds a newly inserted mesh in place; a mesh the record check refuses
// leaves the database without it.
template <class MeshDatabase, class Build>
void BuildEachMesh(const CDBDatabase& database, MeshDatabase& meshes, Build&& build)
{
    for (const auto& [key, record] : database.meshes) {
        const auto inserted = meshes.Insert(key, typename MeshDatabase::ValueType());
        if (!inserted.second)
            continue;
        try {
            build(record, inserted.first->second);
        } catch (...) {
            meshes.Erase(inserted.first);
            throw;
        }
    }
}

} // namespace detail

// flags: collision 1, display 2, soft 16 (BuildMesh).
inline void BuildMeshDatabase(const CDBDatabase& database, CMeshDatabase& meshes, unsigned flags)
{
    detail::BuildEachMesh(database, meshes,
                          [flags](const CDBMesh& record, CMesh& mesh) { BuildMesh(record, mesh, flags); });
}

template <class MaterialPtr, class MaterialT, class MaterialProvider>
void BuildMesh(const CDBMesh& record, CTMesh<MaterialPtr, MaterialT>& mesh, const MaterialProvider& materials,
               unsigned flags)
{
    BuildMesh(record, static_cast<CMesh&>(mesh), flags);
    mesh.iMaterials.clear();
    for (const std::string& name : record.materials)
        mesh.AddMaterial(materials(name));
}

template <class MaterialDatabase, class MaterialPtr, class MaterialT>
void BuildMeshDatabase(const CDBDatabase& database, const MaterialDatabase& materials,
                       CTDatabase<std::string, CTMesh<MaterialPtr, MaterialT>>& meshes, unsigned flags)
{
    const CTDatabaseConstPointerProvider<MaterialDatabase> provider(materials);
    detail::BuildEachMesh(database, meshes, [&provider, flags](const CDBMesh& record, auto& mesh) {
        BuildMesh(record, mesh, provider, flags);
    });
}

} // namespace Vezaziz
