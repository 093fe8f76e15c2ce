// The depth a panorama of a decor holds, against rays cast from its
// camera into the decor's collision mesh or its drawn solid shapes.
#pragma once

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/db_records.h"
#include "engine/render/panorama_camera.h"
#include "engine/render/system_memory_surface.h"
#include "game/world/panorama_container.h"
#include "tools/contentkit/geometry.h"

struct DepthAgreement {
    int hits = 0;    // sampled rays that meet a solid shape
    int close = 0;   // whose depth is within 2 % of the shape's
    int behind = 0;  // whose depth is more than 2 % farther than the shape
};

// The shapes a decor's database collides with, in the world.
inline std::vector<contentkit::Triangle> Solid(const Vezaziz::CDBDatabase& db, const std::string& code)
{
    using namespace Vezaziz;
    const CDBMesh& mesh = db.meshes.at("COL_" + code);
    const CDBInstance& place = db.instances.at("Col_" + code);
    std::vector<contentkit::Triangle> triangles;
    for (std::size_t f = 0; f < mesh.faceNumber; ++f) {
        contentkit::Triangle t;
        for (int c = 0; c < 3; ++c)
            t.p[c] = Transform(place.rotation, mesh.vertices[mesh.faceVertexIndexes[3 * f + std::size_t(c)]]) +
                     place.translation;
        triangles.push_back(t);
    }
    return triangles;
}


// Samples every 8th pixel of each face, against the shapes that are
// drawn (a decor's collision mesh holds unseen walls too); the KVF6
// decoder must be set up for 512 x 512 faces.
inline DepthAgreement CheckPanoramaDepth(const std::string& file, const Vezaziz::CDBDatabase& db,
                                         const std::vector<contentkit::Triangle>& drawn, const std::string& camera)
{
    using namespace Vezaziz;
    using V3 = CT3DVector<float>;
    const contentkit::RayCaster solid(drawn);
    CSystemMemorySurface pictures[6], depths[6];
    SPanoramaTargets targets;
    for (unsigned f = 0; f < 6; ++f) {
        pictures[f].Initialize(512, 512, CPixelFormat(CPixelFormat::r5g6b5));
        depths[f].Initialize(512, 512, CPixelFormat(CPixelFormat::z32));
        targets.pictures[f] = &pictures[f];
        targets.depths[f] = &depths[f];
    }
    std::istringstream in(file);
    DepthAgreement a;
    const SPanoramaReadResult read = ReadPanoramaContainer(in, camera, targets);
    const V3 eye = db.cameras.at(camera).translation;
    if (read.facesLoaded != 6 || !(read.shootingCamera == eye))
        return a;
    CPanoramaCamera cameras(512);
    cameras.Frame().Translation(C3DFrame::World(), eye);
    for (unsigned f = 0; f < 6; ++f) {
        const CCamera& c = cameras[f];
        const CQuaternion turn = c.Frame().Rotation(C3DFrame::World());
        for (int y = 4; y < 512; y += 8)
            for (int x = 4; x < 512; x += 8) {
                // The ray whose distance along the face's axis is its parameter.
                const V3 ray = Transform(turn, c.InverseProject(V3(float(x) + 0.5f, float(y) + 0.5f, 1.0f)));
                float t = 0;
                int triangle = 0;
                if (!solid.Cast(eye, ray, 0.0f, 1e6f, t, triangle))
                    continue;
                ++a.hits;
                const float expected = 1.0f / t;
                const float depth = float(static_cast<const std::uint32_t*>(
                                        depths[f].Pointer())[std::size_t(y) * depths[f].Pitch() + std::size_t(x)]) /
                                    2147483648.0f;
                if (std::fabs(depth - expected) <= expected * 0.02f)
                    ++a.close;
                if (depth < expected * 0.98f)
                    ++a.behind;
            }
    }
    return a;
}
