/*
 * Prepares a loaded database for use: it completes each mesh, strips the lists needed only for
 * that, and computes the tangents of spline animations, which it can then reduce to plain keys.
 * Meshes pass through fixed steps in which each relies on the one before: check, planes, material
 * counts, wedges, removal of unused vertices. Steps whose result is already present leave it
 * alone. The check runs before anything is changed, and the later steps index the arrays on the
 * strength of it.
 */
#include "engine/core/db_postprocess.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/exception.h"

namespace Vezaziz {

namespace {

using V3 = CT3DVector<float>;

// The corners of one material that fall into a wedge, as (face, corner).
struct CSubwedge {
    std::vector<std::pair<std::uint16_t, std::uint16_t>> corners;
};

// One group of corners of a vertex that share a normal.
struct CWedge {
    std::uint16_t vertex = 0;
    // Stays -1 until the first wedge of this group is numbered; further materials then share that
    // normal.
    std::int32_t normalIndex = -1;
    V3 normal;
    std::map<int, CSubwedge> subwedges;  // by material number
};

constexpr float kSameNormal = 0.001f;

void Check(bool condition)
{
    if (!condition)
        throw CException(kInvalidDBMesh);
}

// Throws before any change, so a refused mesh is left as it was.
void CheckMesh(const CDBMesh& m)
{
    const std::size_t faces = m.faceNumber;
    Check(m.faceVertexIndexNumber == 3 * faces && m.faceVertexIndexes.size() == m.faceVertexIndexNumber);
    // The face normals are input to UpdatePlanes. PackMesh removes them, so a packed mesh with
    // faces cannot pass here again.
    Check(m.facePlanes.size() >= faces);
    for (std::uint16_t v : m.faceVertexIndexes)
        Check(v < m.vertices.size());
    for (std::uint16_t v : m.wedgeVertexIndexes)
        Check(v < m.vertices.size());
    // A mesh that brings both its counts and its wedges passes without material numbers for its
    // faces.
    const bool countsNeeded = m.materialFaceCounts.empty() && !m.materials.empty();
    const bool wedgesNeeded = m.faceVertexWedgeIndexes.empty() && !m.faceVertexNormals.empty();
    if (countsNeeded || wedgesNeeded)
        Check(m.faceMaterialIndexes.size() >= faces);
    if (wedgesNeeded)
        Check(m.faceVertexNormals.size() >= m.faceVertexIndexNumber);
}

void UpdatePlanes(CDBMesh& m)
{
    const auto& v = m.vertices;
    const auto& fvi = m.faceVertexIndexes;
    for (std::size_t f = 0; f < m.faceNumber; ++f) {
        C3DPlane& plane = m.facePlanes[f];
        // Keeps the normal and recomputes only the distance, from the face's first corner.
        plane.iD = DotProduct(plane.iN, v[fvi[3 * f]]);
    }
    m.faceEdgePlanes.clear();
    m.faceEdgePlanes.reserve(3 * std::size_t(m.faceNumber));
    for (std::size_t f = 0; f < m.faceNumber; ++f) {
        const V3& n = m.facePlanes[f].iN;
        for (int c = 0; c < 3; ++c) {
            const V3& a = v[fvi[3 * f + c]];
            const V3& b = v[fvi[3 * f + (c + 1) % 3]];
            // Lies in the face and is perpendicular to the edge. With n (0, 0, 1) and an edge from
            // (0, 0, 0) to (1, 0, 0) it is (0, 1, 0), which points into a face whose corners run
            // counterclockwise seen from the normal's side. The three planes of face f start at 3
            // * f.
            const V3 normal = Unit(CrossProduct(n, b - a));
            m.faceEdgePlanes.emplace_back(normal, DotProduct(normal, a));
        }
    }
}

// Must run before BuildWedges, which takes its number of materials from this list. Two materials
// and faces using 0, 1, 1 give the counts 1 and 2.
void CountMaterialFaces(CDBMesh& m)
{
    if (!m.materialFaceCounts.empty())
        return;
    m.materialFaceCounts.assign(m.materials.size(), 0);
    for (std::size_t f = 0; f < m.faceNumber; ++f)
        if (m.faceMaterialIndexes[f] < m.materials.size())
            ++m.materialFaceCounts[m.faceMaterialIndexes[f]];
}

void BuildWedges(CDBMesh& m)
{
    // Existing wedges are kept, and the normals with them.
    if (!m.faceVertexWedgeIndexes.empty())
        return;
    m.materialWedgeCounts.clear();
    m.wedgeVertexIndexes.clear();
    m.wedgeNormalIndexes.clear();
    m.wedgeNormals.clear();

    // Each vertex's groups of corners, in creation order.
    std::vector<std::vector<CWedge>> groups(m.vertices.size());
    if (!m.faceVertexNormals.empty())
        for (std::size_t f = 0; f < m.faceNumber; ++f)
            for (std::size_t c = 0; c < 3; ++c) {
                const std::size_t corner = 3 * f + c;
                const std::uint16_t vertex = m.faceVertexIndexes[corner];
                const V3& normal = m.faceVertexNormals[corner];
                std::vector<CWedge>& list = groups[vertex];
                CWedge* group = nullptr;
                // The first group close enough wins, and it is compared by the normal that founded
                // it, not by an average, so the grouping depends on the order of the corners.
                for (CWedge& g : list)
                    if (SquareDistance(g.normal, normal) <= kSameNormal) {
                        group = &g;
                        break;
                    }
                if (group == nullptr) {
                    group = &list.emplace_back();
                    group->vertex = vertex;
                    group->normal = normal;
                }
                // Corners with the same normal but different materials stay in one group and
                // become separate wedges.
                group->subwedges[m.faceMaterialIndexes[f]].corners.emplace_back(static_cast<std::uint16_t>(f),
                                                                               static_cast<std::uint16_t>(c));
            }

    // Wedges run by material, then vertex, then group.
    const std::size_t materials = m.materialFaceCounts.size();
    // Points into groups, which must not grow from here on.
    std::vector<std::vector<std::pair<CWedge*, const CSubwedge*>>> byMaterial(materials);
    for (std::vector<CWedge>& list : groups)
        for (CWedge& group : list)
            for (const auto& [material, sub] : group.subwedges)
                if (static_cast<std::size_t>(material) < materials)
                    byMaterial[material].emplace_back(&group, &sub);

    m.faceVertexWedgeIndexes.assign(m.faceVertexIndexNumber, 0);
    std::uint16_t wedge = 0;
    for (const auto& list : byMaterial) {
        for (const auto& [group, sub] : list) {
            // A normal is stored once, at the group's first wedge. A vertex with one normal used
            // by materials 0 and 1 gets two wedges, both with the same normal index.
            if (group->normalIndex < 0) {
                group->normalIndex = static_cast<std::int32_t>(m.wedgeNormals.size());
                m.wedgeNormals.push_back(group->normal);
            }
            m.wedgeVertexIndexes.push_back(group->vertex);
            m.wedgeNormalIndexes.push_back(static_cast<std::uint16_t>(group->normalIndex));
            for (const auto& [face, corner] : sub->corners)
                m.faceVertexWedgeIndexes[3 * std::size_t(face) + corner] = wedge;
            ++wedge;
        }
        // The wedges of a material are contiguous, so those of material 1 start at the count of
        // material 0.
        m.materialWedgeCounts.push_back(static_cast<std::uint16_t>(list.size()));
    }
    // The normals now live in wedgeNormals and are reached through the wedge indexes.
    m.faceVertexNormals.clear();
}

void DropUnreferencedVertices(CDBMesh& m)
{
    const std::size_t count = m.vertices.size();
    std::vector<bool> used(count, false);
    for (std::uint16_t v : m.faceVertexIndexes)
        used[v] = true;
    // Wedges name the same vertices as the corners; a stray one is kept
    // rather than left pointing nowhere.
    for (std::uint16_t v : m.wedgeVertexIndexes)
        used[v] = true;
    // Old index to new: with vertices 0 and 2 of three in use it holds 0, UINT32_MAX, 1 and kept
    // is 2. The marker is not read below, because the indexes remapped there are the ones that set
    // used.
    std::vector<std::uint32_t> remap(count, 0);
    std::uint32_t kept = 0;
    for (std::size_t i = 0; i < count; ++i)
        remap[i] = used[i] ? kept++ : UINT32_MAX;
    if (kept == count)
        return;
    auto compact = [&](auto& values) {
        // A list without one entry for each vertex, such as an empty one, is left alone. The count
        // was taken before any list shrank, so it holds for all three calls.
        if (values.size() != count)
            return;
        std::remove_reference_t<decltype(values)> out;
        out.reserve(kept);
        for (std::size_t i = 0; i < count; ++i)
            if (used[i])
                out.push_back(values[i]);
        values = std::move(out);
    };
    compact(m.vertices);
    compact(m.vertexFlags);
    compact(m.vertexFrameIndexes);
    // A new index is never larger than the old one, so it still fits in 16 bits.
    for (std::uint16_t& v : m.faceVertexIndexes)
        v = static_cast<std::uint16_t>(remap[v]);
    for (std::uint16_t& v : m.wedgeVertexIndexes)
        v = static_cast<std::uint16_t>(remap[v]);
    m.vertexNumber = kept;
}

} // namespace

// The vertices are dropped last, since the wedges both mark vertices as used and need their
// indexes renumbered. The planes hold positions rather than indexes and are not affected.
void UpdateMesh(CDBMesh& mesh)
{
    CheckMesh(mesh);
    UpdatePlanes(mesh);
    CountMaterialFaces(mesh);
    BuildWedges(mesh);
    DropUnreferencedVertices(mesh);
}

// For use after UpdateMesh, which needs three of these lists as input.
void PackMesh(CDBMesh& mesh)
{
    mesh.facePlanes.clear();
    mesh.faceEdgePlanes.clear();
    mesh.faceMaterialIndexes.clear();
    mesh.faceVertexNormals.clear();
}

namespace {

CQuaternion Scaled(const CQuaternion& q, float k) { return CQuaternion(q[0] * k, q[1] * k, q[2] * k, q[3] * k); }

CQuaternion Sum(const CQuaternion& a, const CQuaternion& b)
{
    return CQuaternion(a[0] + b[0], a[1] + b[1], a[2] + b[2], a[3] + b[3]);
}

float Frame(std::int32_t key) { return static_cast<float>(key); }

void RotationTangents(std::vector<CDBRotationKey>& keys)
{
    // A single key has no neighbour to take a tangent from and keeps the one it has.
    const std::size_t n = keys.size();
    if (n < 2)
        return;
    // Tangents of key i read the original rotations of its neighbours only.
    for (std::size_t i = 0; i < n; ++i) {
        CDBRotationKey& key = keys[i];
        const CQuaternion& q = key.absoluteRotation;
        const bool first = i == 0, last = i == n - 1;
        // Logarithms of the rotations from this key to its neighbours, in the key's own frame. At
        // either end the missing side borrows the other one.
        CQuaternion lPrev, lNext;
        if (!first)
            lPrev = log(q.Conjugate() * keys[i - 1].absoluteRotation);
        if (!last)
            lNext = log(q.Conjugate() * keys[i + 1].absoluteRotation);
        if (first)
            lPrev = lNext;
        if (last)
            lNext = lPrev;
        float w, v;
        if (first) {
            w = 2.0f;
            v = 0.0f;
        } else if (last) {
            w = 0.0f;
            v = 2.0f;
        } else {
            // Weights for uneven spacing that add up to 2: frames 0, 10 and 40 give d 20, w 0.5
            // and v 1.5, while even spacing gives 1 and 1. The outer two frames must differ, since
            // d divides.
            const float fPrev = Frame(keys[i - 1].key), fi = Frame(key.key), fNext = Frame(keys[i + 1].key);
            const float d = (fNext - fPrev) / 2.0f;
            w = (fi - fPrev) / d;
            v = (fNext - fi) / d;
        }
        const float c = key.parameters.continuity, b = key.parameters.bias, t = key.parameters.tension;
        const float ac = std::fabs(c);
        // Continuity draws the weight towards 1: at 0 the spacing counts in full, at 1 or -1 not
        // at all.
        const float u = ac + v * (1.0f - ac);
        const float vv = ac + w * (1.0f - ac);
        const float h = u * (1.0f - t) * (1.0f + c) * (1.0f + b) / 2.0f;
        const float g = vv * (1.0f - t) * (1.0f - b) * (1.0f + c) / 2.0f;
        const float i0 = u * (1.0f - t) * (1.0f - c) * (1.0f - b) / 2.0f;
        const float f0 = vv * (1.0f - t) * (1.0f + b) * (1.0f - c) / 2.0f;
        const bool inner = !first && !last;
        // With zero parameters and even spacing all four factors are 0.5, and so are iw and fw. At
        // the first key the same parameters make h and iw 0, so qOut is the key's own rotation; at
        // the last key qIn is.
        const float iw = inner ? 1.0f - i0 : i0;
        const float fw = inner ? 1.0f - f0 : f0;
        key.qOut = q * exp(Scaled(Sum(Scaled(lPrev, h), Scaled(lNext, iw)), -0.5f));
        key.qIn = q * exp(Scaled(Sum(Scaled(lPrev, fw), Scaled(lNext, g)), -0.5f));
    }
}

void PositionTangents(std::vector<CDBPositionKey>& keys)
{
    const std::size_t n = keys.size();
    if (n < 2)
        return;
    for (std::size_t i = 0; i < n; ++i) {
        CDBPositionKey& key = keys[i];
        const float c = key.parameters.continuity, b = key.parameters.bias, t = key.parameters.tension;
        const float ac = std::fabs(c);
        const V3& p = key.absolutePosition;
        // The first key gets only an outgoing tangent and the last only an incoming one; the other
        // side keeps its value.
        if (i == 0) {
            key.vOut = (keys[1].absolutePosition - p) * ((2.0f - ac) * (1.0f - c) * (1.0f - t) * (1.0f - b));
        } else if (i == n - 1) {
            key.vIn = (p - keys[i - 1].absolutePosition) * ((2.0f - ac) * (1.0f - t) * (1.0f - c) * (1.0f + b));
        } else {
            const float fPrev = Frame(keys[i - 1].key), fi = Frame(key.key), fNext = Frame(keys[i + 1].key);
            const float d = (fNext - fPrev) / 2.0f;
            // The same spacing weights as for rotations, again 0.5 and 1.5 for frames 0, 10 and
            // 40.
            const float a = ac + (1.0f - ac) * (fi - fPrev) / d;
            const float bb = ac + (1.0f - ac) * (fNext - fi) / d;
            const V3 back = p - keys[i - 1].absolutePosition;
            const V3 ahead = keys[i + 1].absolutePosition - p;
            // With zero parameters and even spacing, steps of 10 and 20 give 15 for both tangents.
            // Continuity enters the two with opposite signs and so makes them differ; tension 1
            // makes both zero.
            key.vIn = (back * ((1.0f - t) * (1.0f - c) * (1.0f + b)) + ahead * ((1.0f - t) * (1.0f + c) * (1.0f - b))) *
                      (a / 2.0f);
            key.vOut = (back * ((1.0f - t) * (1.0f + c) * (1.0f + b)) + ahead * ((1.0f - t) * (1.0f - c) * (1.0f - b))) *
                       (bb / 2.0f);
        }
    }
}

} // namespace

// Scale keys have no tangents. A packed animation has empty spline lists, so nothing happens to
// it.
void UpdateSplineAnimationTangents(CDBAnimation& animation)
{
    RotationTangents(animation.rotationKeys);
    PositionTangents(animation.positionKeys);
}

void PackAnimation(CDBAnimation& animation)
{
    // Already packed: repacking from empty spline keys would lose the keys.
    if (animation.rotationKeys.empty() && animation.positionKeys.empty() && animation.scaleKeys.empty())
        return;
    // Packed keys keep the frame and the absolute value; tangents, spin and parameters are lost.
    animation.rotationKeys2.clear();
    animation.positionKeys2.clear();
    animation.scaleKeys2.clear();
    for (const CDBRotationKey& k : animation.rotationKeys)
        animation.rotationKeys2.push_back({k.key, k.absoluteRotation});
    for (const CDBPositionKey& k : animation.positionKeys)
        animation.positionKeys2.push_back({k.key, k.absolutePosition});
    for (const CDBScaleKey& k : animation.scaleKeys)
        animation.scaleKeys2.push_back({k.key, k.absoluteScale});
    // Empty spline lists are what marks an animation as packed, both for the test above and for
    // the text dump.
    animation.rotationKeys.clear();
    animation.positionKeys.clear();
    animation.scaleKeys.clear();
}

void CDBDatabase::Update(int flags)
{
    // A mesh that fails its check ends the update by exception: meshes before it in key order are
    // already updated and packed, and the version is unchanged.
    for (auto& [key, mesh] : meshes) {
        UpdateMesh(mesh);
        PackMesh(mesh);
    }
    for (auto& [key, animation] : animations) {
        UpdateSplineAnimationTangents(animation);
        if (flags & packAnimations)
            PackAnimation(animation);
    }
    version = 11;
}

} // namespace Vezaziz
