// Meshes, cameras and a probe for the polygon pipeline's tests and
// benchmark: records built in code, a camera over a viewport, and a
// pipeline whose stages and arrays are open to the test.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/box.h"
#include "engine/core/db_records.h"
#include "engine/core/mesh.h"
#include "engine/render/camera.h"
#include "engine/render/polygon_pipeline.h"

namespace pipelinetest {

using namespace Vezaziz;
using V3 = CT3DVector<float>;

// The box of the points, axis-aligned.
inline COBBox BoxOf(const std::vector<V3>& points)
{
    V3 lo(1e30f, 1e30f, 1e30f), hi(-1e30f, -1e30f, -1e30f);
    for (const V3& p : points)
        for (int i = 0; i < 3; ++i) {
            lo.iC[i] = std::min(lo.iC[i], p.iC[i]);
            hi.iC[i] = std::max(hi.iC[i], p.iC[i]);
        }
    const V3 c = (lo + hi) * 0.5f, h = (hi - lo) * 0.5f;
    return COBBox(c, V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1), h.iC[0], h.iC[1], h.iC[2]);
}

// Flat-shaded: each corner carries its face's normal, one material.
inline CDBMesh Record(const std::vector<V3>& vertices, const std::vector<std::uint16_t>& corners)
{
    CDBMesh r;
    r.name = "test";
    r.vertices = vertices;
    r.vertexNumber = std::uint32_t(vertices.size());
    r.faceVertexIndexes = corners;
    r.faceVertexIndexNumber = std::uint32_t(corners.size());
    r.faceNumber = r.faceVertexIndexNumber / 3;
    r.box = BoxOf(vertices);
    r.materials = {"material"};
    r.materialFaceCounts = {std::uint16_t(r.faceNumber)};
    r.faceMaterialIndexes.assign(r.faceNumber, 0);
    for (std::size_t f = 0; f < r.faceNumber; ++f) {
        const V3& p = vertices[corners[3 * f]];
        const V3 n = CrossProduct(vertices[corners[3 * f + 1]] - p, vertices[corners[3 * f + 2]] - p);
        const float length = n.Length();
        for (int c = 0; c < 3; ++c)
            r.faceVertexNormals.push_back(length > 0 ? n * (1.0f / length) : V3(0, 0, 1));
    }
    return r;
}

// A cube of half side h about the origin, faces wound outwards.
inline CDBMesh CubeRecord(float h)
{
    std::vector<V3> v;
    for (int i = 0; i < 8; ++i)
        v.emplace_back(i & 1 ? h : -h, i & 2 ? h : -h, i & 4 ? h : -h);
    const std::vector<std::uint16_t> c = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                          2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    return Record(v, c);
}

// A torus of rings × segments vertices about the z axis: a closed mesh
// with twice as many faces as vertices, smooth normals per vertex.
inline CDBMesh TorusRecord(unsigned rings, unsigned segments, float major, float minor)
{
    std::vector<V3> v, normals;
    for (unsigned i = 0; i < rings; ++i)
        for (unsigned j = 0; j < segments; ++j) {
            const float a = 6.2831853f * float(i) / float(rings), b = 6.2831853f * float(j) / float(segments);
            const V3 n(std::cos(a) * std::cos(b), std::sin(a) * std::cos(b), std::sin(b));
            v.emplace_back(std::cos(a) * (major + minor * std::cos(b)), std::sin(a) * (major + minor * std::cos(b)),
                           minor * std::sin(b));
            normals.push_back(n);
        }
    std::vector<std::uint16_t> c;
    auto at = [&](unsigned i, unsigned j) { return std::uint16_t((i % rings) * segments + j % segments); };
    for (unsigned i = 0; i < rings; ++i)
        for (unsigned j = 0; j < segments; ++j) {
            const std::uint16_t a = at(i, j), b = at(i + 1, j), d = at(i + 1, j + 1), e = at(i, j + 1);
            c.insert(c.end(), {a, b, d, a, d, e});
        }
    CDBMesh r = Record(v, c);
    r.faceVertexNormals.clear();
    for (std::uint16_t k : c)
        r.faceVertexNormals.push_back(normals[k]);
    return r;
}

// Random triangles over random points in a cube of half side h about the
// centre; no face repeats a vertex.
inline CDBMesh RandomRecord(std::mt19937& random, unsigned vertices, unsigned faces, const V3& centre, float h)
{
    std::uniform_real_distribution<float> coordinate(-h, h);
    std::uniform_int_distribution<unsigned> index(0, vertices - 1);
    std::vector<V3> v;
    for (unsigned i = 0; i < vertices; ++i)
        v.push_back(centre + V3(coordinate(random), coordinate(random), coordinate(random)));
    std::vector<std::uint16_t> c;
    while (c.size() < 3 * std::size_t(faces)) {
        const unsigned a = index(random), b = index(random), d = index(random);
        if (a != b && b != d && a != d)
            c.insert(c.end(), {std::uint16_t(a), std::uint16_t(b), std::uint16_t(d)});
    }
    return Record(v, c);
}

inline CMesh Build(const CDBMesh& record, unsigned flags = CMesh::display)
{
    CMesh mesh;
    BuildMesh(record, mesh, flags);
    return mesh;
}

// A perspective camera over a width × height viewport, centred, looking
// down +z from the origin of the world.
inline void SetUpCamera(CCamera& camera, int width = 320, int height = 240)
{
    camera.FieldOfView(1.2f, width, height, 4, 3);
    camera.Viewport(CViewport(0, 0, width - 1, height - 1));
    camera.Center(CT2DVector<float>(width * 0.5f, height * 0.5f));
}

// The pipeline with its stages and arrays open.
class CPipelineProbe : public CPolygonPipeline {
public:
    using CPolygonPipeline::CPolygonPipeline;

    using CPolygonPipeline::BeginPath;
    using CPolygonPipeline::ChoosePath;
    using CPolygonPipeline::CullOrthographicTriangleFaces;
    using CPolygonPipeline::CullPerspectiveNotClippedTriangleFaces;
    using CPolygonPipeline::CullPerspectiveTriangleFaces;
    using CPolygonPipeline::CullPerspectiveTriangleSoftFaces;
    using CPolygonPipeline::CullProjectiveTriangleSoftFaces;
    using CPolygonPipeline::HardTransform;
    using CPolygonPipeline::HardTransformCAsmAosX86iSSE;
    using CPolygonPipeline::HardTransformCAsmSosX86iSSE;
    using CPolygonPipeline::HardTransformCAsmX86xP6;
    using CPolygonPipeline::HZBufferCullTriangleFaces;
    using CPolygonPipeline::HZBufferCullTriangleFacesCAsmAosX86iSSE;
    using CPolygonPipeline::HZBufferCullTriangleFacesCAsmX86xP6;
    using CPolygonPipeline::PerspectiveProject;
    using CPolygonPipeline::SoftTransform;

    using CPolygonPipeline::iFaceFlags;
    using CPolygonPipeline::iFaceFlags2;
    using CPolygonPipeline::iGlobalVertices;
    using CPolygonPipeline::iLightingContexts;
    using CPolygonPipeline::iObjectClipped;
    using CPolygonPipeline::iObjectCulled;
    using CPolygonPipeline::iProjectedVertices;
    using CPolygonPipeline::iVertexFlags;
    using CPolygonPipeline::iWedgeNormals;
    using CPolygonPipeline::iWedgeRGBAColors;
};

} // namespace pipelinetest
