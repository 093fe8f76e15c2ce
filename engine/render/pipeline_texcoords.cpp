// Texture coordinates per face corner for the two texture stages, and the
// renormalised vertex normals of deformed meshes.
#include <algorithm>
#include <cmath>

#include "engine/core/geometry_intersection.h"
#include "engine/core/sqrt_tables.h"
#include "engine/core/transformer.h"
#include "engine/render/camera.h"
#include "engine/render/polygon_pipeline.h"

namespace Vezaziz {

namespace {

using V2 = CT2DVector<float>;
using V3 = CT3DVector<float>;

// Camera-space wedge normals of the last rigid object mapped by its
// normals, shared by every pipeline; it only grows.
std::vector<V3>& EnvironmentNormals()
{
    // Growing the vector can move its elements, so a pointer into it is good only until the next
    // resize. The list may be longer than the mesh at hand, and entries beyond WedgeNumber belong
    // to an earlier object.
    static std::vector<V3> normals;
    return normals;
}

V3 UnitOf(const V3& v) { return v * InverseSquareRootApproximation(v.SquareLength()); }

} // namespace

unsigned CPolygonPipeline::GenerateTextureCoordinates(const CCamera& camera, const C3DFrame& frame,
                                                      const CMesh& mesh, unsigned flags)
{
    texClock.Start();
    // The result has one bit per stage that ended up with coordinates: 1 for the first, 2 for the
    // second, 3 for both. Culled faces are skipped where coordinates are computed and their
    // corners keep old values, so the object must have been culled first and readers must honour
    // the face flags.
    unsigned result = 0;
    const unsigned faces = mesh.FaceNumber();
    const std::uint16_t* corners = mesh.FaceVertexIndexPointer();
    std::uint8_t* faceFlags = FaceFlagTarget();
    for (int k = 0; k < 2; ++k) {
        const V2* source = iStageTextureSources[k];
        if (source == nullptr && (mesh.Flag() & CMesh::texture0))
            source = mesh.FaceVertexTextureCoordinatePointer();
        V2* out = iStageFaceVertexTextureCoordinates[k].data();
        const V2& scale = iStageTextureScales[k];
        const V2& shift = iStageTextureOffsets[k];
        const V2* chosen = nullptr;
        switch (iStageTextureFunctions[k]) {
        case object:
            chosen = source;
            break;
        case environment: {
            if (mesh.WedgeNumber() == 0)
                break;
            auto map = [&](unsigned corner, const V3& n) {
                // A normal's x and y run from -1 to 1 and are moved to 0 to 1: x = 0 and y = -1
                // give (0.5, 0).
                out[corner] = V2((n.iC[0] + 1.0f) * 0.5f, (n.iC[1] + 1.0f) * 0.5f);
            };
            if (flags & normalize) {
                // These normals are in camera space already, as they come from planes rebuilt from
                // transformed vertices, so no rotation is applied as in the branch below.
                RenormalizePath(mesh);
                for (unsigned i = 0; i < faces; ++i)
                    if (!(faceFlags[i] & culledFace))
                        for (unsigned c = 3 * i; c < 3 * i + 3; ++c)
                            map(c, iWedgeNormals[mesh.FaceVertexWedgeNormalIndex(c)].n);
            } else {
                const C3DRotation r = C3DTransformer(camera.Frame(), frame, C3DTransformer::rotation).iR;
                std::vector<V3>& normals = EnvironmentNormals();
                if (normals.size() < mesh.WedgeNumber())
                    normals.resize(mesh.WedgeNumber());
                for (unsigned w = 0; w < mesh.WedgeNumber(); ++w)
                    normals[w] = r * mesh.WedgeNormal(w).n;
                for (unsigned i = 0; i < faces; ++i)
                    if (!(faceFlags[i] & culledFace))
                        for (unsigned c = 3 * i; c < 3 * i + 3; ++c)
                            map(c, normals[mesh.FaceVertexWedgeIndex(c)]);
            }
            chosen = out;
            break;
        }
        case offset:
            if (source == nullptr)
                break;
            for (unsigned i = 0; i < faces; ++i)
                if (!(faceFlags[i] & culledFace))
                    for (unsigned c = 3 * i; c < 3 * i + 3; ++c)
                        out[c] = V2(scale.iC[0] * source[c].iC[0] + shift.iC[0],
                                    scale.iC[1] * source[c].iC[1] + shift.iC[1]);
            chosen = out;
            break;
        case flare: {
            // chosen is set before the early exits, so the stage's bit is returned even when the
            // light is missing or too far away; iObjectCulled is what tells the caller not to
            // draw.
            chosen = out;
            const float r = scale.iC[0];
            if (iLights.empty()) {
                iObjectCulled = 0x3F;
                break;
            }
            const C3DFrame& lightFrame = iLights.front()->iFrame;
            frame.Validate();
            lightFrame.Validate();
            const V3 p = InverseTransform(frame.GlobalRotation(), lightFrame.GlobalTranslation() -
                                                                      frame.GlobalTranslation()) *
                         (1.0f / float(frame.GlobalScale()));
            if (!SphereIntersectsSphere(p, 2.0f * r, mesh.Box().iCenter, mesh.Box().iRadius)) {
                iObjectCulled = 0x3F;
                break;
            }
            for (unsigned i = 0; i < faces; ++i) {
                if (faceFlags[i] & culledFace)
                    continue;
                const C3DPlane& plane = mesh.FacePlane(i);
                // The sphere of radius r around the light cuts the face's plane in a disc. With r
                // = 5 and h = 3, room is 25 - 9 = 16 and the disc's radius 4, so s is 0.125 and a
                // corner 4 units from q along u lies 0.5 from the offset.
                const float h = DotProduct(plane.iN, p) - plane.iD;
                const float room = r * r - h * h;
                // At distance r or more, or where the disc's radius rounds
                // to nothing, the face gets no light.
                if (std::fabs(h) >= r || !(room > 0.0f)) {
                    // Marking the face here also takes it out of the second stage's loops when the
                    // flare is on the first.
                    faceFlags[i] = culledFace;
                    continue;
                }
                const V3 q = p - plane.iN * h;
                const float s = 0.5f / SquareRootApproximation(room);
                const V3& q0 = mesh.Vertex(corners[3 * i]);
                const V3 u = UnitOf(mesh.Vertex(corners[3 * i + 1]) - q0);
                const V3 v = CrossProduct(u, plane.iN);
                for (unsigned c = 3 * i; c < 3 * i + 3; ++c) {
                    const V3 d = mesh.Vertex(corners[c]) - q;
                    out[c] = V2(shift.iC[0] + s * DotProduct(d, u), shift.iC[1] + s * DotProduct(d, v));
                }
            }
            break;
        }
        case world:
            for (unsigned i = 0; i < faces; ++i) {
                if (faceFlags[i] & culledFace)
                    continue;
                const V3& n = mesh.FacePlane(i).iN;
                // t must be at right angles to n and long enough to use. For n = (0, 0, 1) the
                // first try is (0, 0, 0), so the second gives (-1, 0, 0). Vertices are taken in
                // the mesh's own space, so the pattern moves with the object.
                V3 t(n.iC[1], -n.iC[0], 0.0f);
                if (DotProduct(t, t) < 0.001f)
                    t = V3(-n.iC[2], 0.0f, n.iC[0]);
                if (DotProduct(t, t) < 0.001f)
                    t = V3(0.0f, n.iC[2], -n.iC[1]);
                const V3 b = CrossProduct(n, t);
                for (unsigned c = 3 * i; c < 3 * i + 3; ++c) {
                    const V3& p = mesh.Vertex(corners[c]);
                    out[c] = V2(0.004f * DotProduct(p, t), 0.004f * DotProduct(p, b));
                }
            }
            chosen = out;
            break;
        default:
            break;
        }
        iStageTextureCoordinateSources[k] = chosen;
        if (chosen != nullptr)
            result |= 1u << k;
    }
    texClock.Stop();
    return result;
}

void CPolygonPipeline::Renormalize(const CMesh& mesh)
{
    const unsigned slots = mesh.WedgeNormalNumber();
    if (slots == 0 || mesh.FaceVertexWedgeNormalIndexPointer() == nullptr)
        return;
    std::fill_n(iWedgeNormals.begin(), slots, CMeshWedgeNormal());
    const std::uint16_t* corners = mesh.FaceVertexIndexPointer();
    const std::uint16_t* normals = mesh.FaceVertexWedgeNormalIndexPointer();
    for (unsigned i = 0; i < mesh.FaceNumber(); ++i) {
        const bool kept = !(iFaceFlags[i] & culledFace);
        bool any = kept;
        // A culled face still counts at corners that a kept face uses. Without its share the
        // normals along the silhouette would lean towards the visible side. This relies on the
        // soft cull storing a plane for culled faces too.
        for (unsigned c = 3 * i; c < 3 * i + 3 && !any; ++c)
            any = (iVertexFlags[corners[c]] & usedVertex) != 0;
        if (!any)
            continue;
        // Each face adds a normal of about unit length, so a large face weighs no more than a
        // small one.
        const V3 n = UnitOf(iFacePlanes[i].iN);
        for (unsigned c = 3 * i; c < 3 * i + 3; ++c)
            if (kept || (iVertexFlags[corners[c]] & usedVertex)) {
                CMeshWedgeNormal& slot = iWedgeNormals[normals[c]];
                slot.n += n;
                slot.flag = 1;
            }
    }
    // Only slots that received a sum are scaled; an untouched one has no direction to scale.
    for (unsigned s = 0; s < slots; ++s)
        if (iWedgeNormals[s].flag == 1)
            iWedgeNormals[s].n = UnitOf(iWedgeNormals[s].n);
}

} // namespace Vezaziz
