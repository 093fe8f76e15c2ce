/*
 * Turns a list of triangles into a scene database and its saved form. ModelDatabase streams out
 * what ModelRecords assembles, and ModelRecords starts from the header and material made by
 * ModelHeader. One name ties the records together: the instance refers to the mesh and the mesh to
 * the material by that same string, so the three must stay equal. Nothing is kept between calls.
 */
#include "tools/contentkit/models.h"

#include <algorithm>
#include <sstream>

#include "engine/core/db_file.h"
#include "engine/core/db_postprocess.h"

namespace contentkit {

using namespace Vezaziz;

CDBDatabase ModelHeader(const std::string& material, const std::string& texture)
{
    CDBDatabase db;
    db.version = 11;
    db.environments["3DSMAX_VORN"] = "contentkit";
    if (!material.empty()) {
        CDBMaterial m;
        m.name = material;
        m.texture = texture;
        m.ambient = m.diffuse = CRGBAColor(0xFFFFFFFFu);
        db.materials[material] = m;
    }
    return db;
}

// Needs at least one face, as the box is grown from the corners, and three uv entries a face.
// Corner indices are 16 bits wide, so at most 21845 faces fit.
CDBDatabase ModelRecords(const std::string& name, const std::vector<std::array<V3, 3>>& faces,
                         const std::vector<V2>& uv, const std::string& texture)
{
    CDBDatabase db = ModelHeader(name, texture);
    CDBMesh mesh;
    mesh.name = name;
    V3 lo(1e30f, 1e30f, 1e30f), hi(-1e30f, -1e30f, -1e30f);
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const V3 n = CrossProduct(faces[f][1] - faces[f][0], faces[f][2] - faces[f][0]).Unit();
        for (int c = 0; c < 3; ++c) {
            // Corners are not shared between faces: each gets a vertex of its own, so index and
            // position in the list agree and every face keeps its flat normal.
            mesh.faceVertexIndexes.push_back(std::uint16_t(mesh.vertices.size()));
            mesh.vertices.push_back(faces[f][std::size_t(c)]);
            mesh.faceVertexNormals.push_back(n);
            mesh.faceVertexTextureCoordinates.push_back(uv[3 * f + std::size_t(c)]);
            for (int i = 0; i < 3; ++i) {
                lo.iC[i] = std::min(lo.iC[i], faces[f][std::size_t(c)].iC[i]);
                hi.iC[i] = std::max(hi.iC[i], faces[f][std::size_t(c)].iC[i]);
            }
        }
        mesh.facePlanes.emplace_back(n, 0.0f);
        mesh.faceMaterialIndexes.push_back(0);
    }
    mesh.vertexNumber = std::uint32_t(mesh.vertices.size());
    mesh.faceNumber = std::uint32_t(faces.size());
    mesh.faceVertexIndexNumber = 3 * mesh.faceNumber;
    mesh.materials = {name};
    const V3 half = (hi - lo) * 0.5f;
    // The box lies along the world axes, given by its centre and half sizes: x from -30 to 50
    // gives centre 10 and half size 40.
    mesh.box = COBBox((lo + hi) * 0.5f, V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1), half.iC[0], half.iC[1], half.iC[2]);
    UpdateMesh(mesh);
    db.meshes[name] = mesh;
    CDBInstance i;
    i.name = name;
    i.mesh = name;
    i.scale = C3DScale(1.0f);
    db.instances[name] = i;
    return db;
}

std::string ModelDatabase(const std::string& name, const std::vector<std::array<V3, 3>>& faces,
                          const std::vector<V2>& uv, const std::string& texture)
{
    std::ostringstream out;
    ModelRecords(name, faces, uv, texture).Save(out);
    return out.str();
}

} // namespace contentkit
