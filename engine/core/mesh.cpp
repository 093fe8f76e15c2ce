/*
 * Turns a database mesh record into the runtime mesh and later moves its vertices into other
 * frames. BuildMesh validates the record, fills a local mesh and assigns it to the caller's; the
 * build copies what the record supplies, derives planes, material counts and wedges where it does
 * not, and finishes with the kernel copies. SoftenMesh and BindMeshToSkeleton work on a built
 * mesh, take vertices through world space into a parent's or a bone's frame, and are guarded
 * against running twice on the same vertices. The build indexes arrays without checks of its own,
 * so it relies on the validation having run with the same flags.
 */
#include "engine/core/mesh.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <map>
#include <string>
#include <utility>

#include "engine/core/db_records.h"
#include "engine/core/exception.h"

namespace Vezaziz {

using V3 = CT3DVector<float>;
using V4 = CT4DVector<float>;

namespace {

// As a float this bit pattern is a NaN, which compares unequal to everything including itself, so
// the end of an array has to be found by comparing bits.
const float kMarker = std::bit_cast<float>(CMesh::kEndMarker);
const float kLargestFloat = std::bit_cast<float>(0x7F7FFFFFu);

// Does not return, so the checks that follow a failed one may assume that it held.
[[noreturn]] void Reject(const CDBMesh& record, const std::string& why)
{
    throw CException("BuildMesh, invalid mesh \"" + record.name + "\": " + why);
}

template <class Vector>
void CheckSize(const CDBMesh& record, const Vector& v, std::size_t expected, const char* what)
{
    if (v.size() != expected)
        Reject(record, std::string(what) + " has " + std::to_string(v.size()) + " entries, " +
                           std::to_string(expected) + " expected");
}

// An empty list means that the record leaves the data out, and the build then derives it, defaults
// it or goes without. A list that is present must be complete.
template <class Vector>
void CheckOptionalSize(const CDBMesh& record, const Vector& v, std::size_t expected, const char* what)
{
    if (!v.empty())
        CheckSize(record, v, expected, what);
}

// A limit of 0 rejects any entry at all, which is how vertex frame indexes without skeleton frames
// are refused. The label is completed by position and value, as in "corner 5 is 12, not below 8".
template <class Vector>
void CheckIndexes(const CDBMesh& record, const Vector& v, std::size_t limit, const char* what)
{
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i] >= limit)
            Reject(record, std::string(what) + " " + std::to_string(i) + " is " + std::to_string(v[i]) +
                               ", not below " + std::to_string(limit));
}

template <class Vector>
std::size_t Sum(const Vector& v)
{
    // Adding up in size_t keeps the total from wrapping at the width of the count type.
    std::size_t s = 0;
    for (auto x : v)
        s += x;
    return s;
}

// Every count, size and index that the build and the readers of the mesh
// rely on.
void CheckRecord(const CDBMesh& r, unsigned flags)
{
    const std::size_t vertices = r.vertexNumber, faces = r.faceNumber, corners = r.faceVertexIndexNumber;
    // The largest accepted count is 65534, so the highest real index is 65533 and 0xFFFF stays
    // free to serve as the end index.
    if (vertices >= CMesh::kEndIndex)
        Reject(r, "more than 65534 vertices");
    CheckSize(r, r.vertices, vertices, "the vertex list");
    if (corners != 3 * faces)
        Reject(r, "the corner count is not three per face");
    CheckSize(r, r.faceVertexIndexes, corners, "the corner list");
    CheckIndexes(r, r.faceVertexIndexes, vertices, "corner");
    CheckOptionalSize(r, r.faceFlags, faces, "the face flags");
    CheckOptionalSize(r, r.facePlanes, faces, "the face planes");
    CheckOptionalSize(r, r.faceMaterialIndexes, faces, "the face materials");
    // Either list may be the longer or may be missing, so the larger size is the limit. With both
    // empty the face materials go unchecked here, and the counting loop in Build has its own bound
    // for that case.
    const std::size_t materials = std::max(r.materials.size(), r.materialFaceCounts.size());
    if (materials > 0)
        CheckIndexes(r, r.faceMaterialIndexes, materials, "face material of face");
    // With this sum, RepeatMaterials yields exactly one material per face.
    if (!r.materialFaceCounts.empty() && Sum(r.materialFaceCounts) != faces)
        Reject(r, "the material face counts do not add up to the face count");
    // Data that only one kind of build reads is checked only when its flag is set, so a mismatch
    // in unused data does not reject the mesh.
    if ((flags & CMesh::soft) != 0)
        CheckOptionalSize(r, r.faceVertexColors, corners, "the corner colours");
    if ((flags & CMesh::collision) != 0)
        CheckOptionalSize(r, r.faceEdgePlanes, corners, "the edge planes");
    if ((flags & CMesh::display) == 0)
        return;
    CheckOptionalSize(r, r.faceVertexTextureCoordinates, corners, "the texture coordinates");
    // Vertex frame indexes are stored in 8 bits, which can name 256 frames.
    if (r.frames.size() > 256)
        Reject(r, "more than 256 skeleton frames");
    CheckOptionalSize(r, r.vertexFrameIndexes, vertices, "the vertex frames");
    CheckIndexes(r, r.vertexFrameIndexes, r.frames.size(), "frame of vertex");
    // Ready-made wedges count only when both lists are present, and Build chooses by the same
    // condition. The two must stay in step, or Build would read lists that were not checked.
    if (!r.faceVertexWedgeIndexes.empty() && !r.wedgeNormals.empty()) {
        const std::size_t wedges = r.wedgeVertexIndexes.size();
        if (wedges >= CMesh::kEndIndex)
            Reject(r, "more than 65534 wedges");
        CheckSize(r, r.faceVertexWedgeIndexes, corners, "the corner wedges");
        CheckIndexes(r, r.faceVertexWedgeIndexes, wedges, "wedge of corner");
        CheckIndexes(r, r.wedgeVertexIndexes, vertices, "vertex of wedge");
        CheckSize(r, r.wedgeNormalIndexes, wedges, "the wedge normal indexes");
        CheckIndexes(r, r.wedgeNormalIndexes, r.wedgeNormals.size(), "normal of wedge");
        // Wedge counts per material are optional even when wedges are supplied; if present they
        // must cover all wedges.
        if (!r.materialWedgeCounts.empty() && Sum(r.materialWedgeCounts) != wedges)
            Reject(r, "the material wedge counts do not add up to the wedge count");
    } else if (!r.faceVertexNormals.empty()) {
        CheckSize(r, r.faceVertexNormals, corners, "the corner normals");
    }
}

// Material m repeated counts[m] times.
template <class Out, class Counts>
void RepeatMaterials(Out& out, const Counts& counts)
{
    // Counts {2, 1} append 0, 0, 1. This takes the faces as being sorted by material, the order
    // that per-material counts imply.
    for (std::size_t m = 0; m < counts.size(); ++m)
        out.insert(out.end(), counts[m], static_cast<typename Out::value_type>(m));
}

// The cross product is as long as twice the triangle's area, so a sliver or a triangle with
// repeated corners gives nearly zero. Such a face gets +z instead of a division by a tiny length.
// Corners (0,0,0), (1,0,0), (0,1,0) also give +z, by the right-hand rule.
V3 FaceNormal(const V3& p, const V3& q, const V3& r)
{
    const V3 n = CrossProduct(q - p, r - p);
    if (n.SquareLength() <= FLT_EPSILON)
        return V3(0.0f, 0.0f, 1.0f);
    return Unit(n);
}

// The plane contains the edge and stands upright on the face. Its normal points into the triangle
// when the corners run counter-clockwise about the face normal: normal +z and an edge along +x
// give +y. Any point of the edge will do as the through point.
C3DPlane EdgePlane(const V3& normal, const V3& start, const V3& end, const V3& through)
{
    const V3 n = Unit(CrossProduct(normal, end - start));
    return C3DPlane(n, DotProduct(n, through));
}

} // namespace

void BuildMesh(const CDBMesh& record, CMesh& mesh, unsigned flags)
{
    // Validation comes first because Build indexes by the record's values. Building into a local
    // means that a CException, which ComputeWedges can also throw, arrives before the caller's
    // mesh is touched.
    CheckRecord(record, flags);
    CMesh built;
    built.Build(record, flags);
    mesh = std::move(built);
}

// Expects a checked record and a freshly constructed mesh: several arrays are only appended to and
// would keep old entries. Order matters inside: vertices and corner indexes come before the planes
// that read them, face planes before edge planes, material counts before ComputeWedges, and the
// kernel copies last.
void CMesh::Build(const CDBMesh& r, unsigned flags)
{
    iName = r.name;
    iBox = r.box;
    iFlag = 0;
    iTag = 0;
    iVertexNumber = r.vertexNumber;
    iFaceNumber = r.faceNumber;
    iFaceVertexIndexNumber = r.faceVertexIndexNumber;
    iWedgeNumber = iWedgeNormalNumber = iMaterialNumber = 0;

    iVertices.assign(r.vertices.begin(), r.vertices.end());
    // The marker is an extra entry, so iVertices holds iVertexNumber + 1 vectors. BindToSkeleton
    // picks it up again by that position.
    iVertices.push_back(V3(kMarker, 0.0f, 0.0f));
    iFaceVertexIndexes.assign(r.faceVertexIndexes.begin(), r.faceVertexIndexes.end());
    iFaceVertexIndexes.push_back(kEndIndex);
    if (r.faceFlags.empty())
        iFaceTags.assign(iFaceNumber, 0);
    else
        iFaceTags.assign(r.faceFlags.begin(), r.faceFlags.end());

    if (!r.facePlanes.empty()) {
        iFacePlanes.assign(r.facePlanes.begin(), r.facePlanes.end());
    } else {
        iFacePlanes.reserve(iFaceNumber + 1);
        for (unsigned f = 0; f < iFaceNumber; ++f) {
            // The two-argument Vertex goes through iFaceVertexIndexes, which is why both arrays
            // are filled above.
            const V3& p = Vertex(f, 0);
            const V3 n = FaceNormal(p, Vertex(f, 1), Vertex(f, 2));
            // A plane stores the normal n and the distance n·p, so points x on it satisfy n·x =
            // distance.
            iFacePlanes.push_back(C3DPlane(n, DotProduct(n, p)));
        }
    }
    // Appended for supplied and computed planes alike. It is not counted in iFaceNumber.
    iFacePlanes.push_back(C3DPlane(V3(kMarker, 0.0f, 1.0f), 0.0f));

    // Without corner colours the flag array stays empty, and Soften takes that as nothing to do.
    if ((flags & soft) != 0 && !r.faceVertexColors.empty()) {
        iVertexFlags.assign(iVertexNumber, 0);
        // Colours belong to corners but the flag to the vertex: one corner with exactly this
        // colour is enough to mark a vertex that several faces share.
        for (unsigned c = 0; c < iFaceVertexIndexNumber; ++c)
            if (static_cast<std::uint32_t>(r.faceVertexColors[c]) == 0x00FF0000u)
                iVertexFlags[iFaceVertexIndexes[c]] |= transformWithParent;
    }

    if ((flags & collision) != 0) {
        iFlag |= collision;
        // Three sources in order of preference: an index for each face, counts by material
        // expanded over the faces, or material 0 throughout.
        if (!r.faceMaterialIndexes.empty())
            iFaceMaterialIndexes.assign(r.faceMaterialIndexes.begin(), r.faceMaterialIndexes.end());
        else if (!r.materialFaceCounts.empty())
            RepeatMaterials(iFaceMaterialIndexes, r.materialFaceCounts);
        else
            iFaceMaterialIndexes.assign(iFaceNumber, 0);
        if (!r.faceEdgePlanes.empty()) {
            iFaceEdgePlanes.assign(r.faceEdgePlanes.begin(), r.faceEdgePlanes.end());
        } else {
            iFaceEdgePlanes.reserve(iFaceVertexIndexNumber);
            for (unsigned f = 0; f < iFaceNumber; ++f) {
                const V3& n = iFacePlanes[f].iN;
                const V3 &p = Vertex(f, 0), &q = Vertex(f, 1), &s = Vertex(f, 2);
                // Three planes per face, for the edges 0–1, 1–2 and 2–0, so that edge e of face f
                // is found at 3f + e. The last passes p, the end of its edge, as the through
                // point.
                iFaceEdgePlanes.push_back(EdgePlane(n, p, q, p));
                iFaceEdgePlanes.push_back(EdgePlane(n, q, s, q));
                iFaceEdgePlanes.push_back(EdgePlane(n, s, p, p));
            }
        }
    }

    if ((flags & display) != 0) {
        iFlag |= display;
        iFaceVertexTextureCoordinates.assign(r.faceVertexTextureCoordinates.begin(),
                                             r.faceVertexTextureCoordinates.end());
        if (!iFaceVertexTextureCoordinates.empty())
            iFlag |= texture0;
        iFrames = r.frames;
        iVertexFrameIndexes.assign(r.vertexFrameIndexes.begin(), r.vertexFrameIndexes.end());
        if (!r.materialFaceCounts.empty()) {
            iMaterialFaceCounts.assign(r.materialFaceCounts.begin(), r.materialFaceCounts.end());
        } else {
            // Face materials 0, 0, 1 with three materials listed give counts 2, 1, 0. When the
            // record lists no materials the counts are empty, and the test keeps the increment
            // within the array.
            iMaterialFaceCounts.assign(r.materials.size(), 0);
            for (unsigned char m : r.faceMaterialIndexes)
                if (m < iMaterialFaceCounts.size())
                    ++iMaterialFaceCounts[m];
        }
        if (!r.faceVertexWedgeIndexes.empty() && !r.wedgeNormals.empty()) {
            iFaceVertexWedgeIndexes.assign(r.faceVertexWedgeIndexes.begin(), r.faceVertexWedgeIndexes.end());
            iMaterialWedgeCounts.assign(r.materialWedgeCounts.begin(), r.materialWedgeCounts.end());
            iWedgeVertexIndexes.assign(r.wedgeVertexIndexes.begin(), r.wedgeVertexIndexes.end());
            iWedgeNormalIndexes.assign(r.wedgeNormalIndexes.begin(), r.wedgeNormalIndexes.end());
            iWedgeNormals.assign(r.wedgeNormals.begin(), r.wedgeNormals.end());
            iWedgeNumber = static_cast<unsigned>(r.wedgeVertexIndexes.size());
        } else if (!r.faceVertexNormals.empty()) {
            // Reads iMaterialFaceCounts, so the counts above must be complete first.
            ComputeWedges(r);
        }
    }

    if (iWedgeNumber > 0) {
        iFlag |= wedges;
        // Chains corner to wedge to normal once, so that a reader needs a single lookup per
        // corner. The values are positions in the compact normal list as it stands before the
        // expansion below.
        iFaceVertexWedgeNormalIndexes.reserve(iFaceVertexIndexNumber + 1);
        for (unsigned c = 0; c < iFaceVertexIndexNumber; ++c)
            iFaceVertexWedgeNormalIndexes.push_back(iWedgeNormalIndexes[iFaceVertexWedgeIndexes[c]]);
        iFaceVertexWedgeNormalIndexes.push_back(kEndIndex);
        WedgeNormalVectorType perWedge;
        perWedge.reserve(iWedgeNumber);
        // Expands the normals to one per wedge: wedge normal indexes 0, 1, 0 over normals A, B
        // become A, B, A. Afterwards iWedgeNormals is addressed by wedge number, while
        // iWedgeNormalIndexes keeps its numbering of the compact list. The copy goes through a
        // temporary because the compact list is still being read.
        for (unsigned w = 0; w < iWedgeNumber; ++w)
            perWedge.push_back(iWedgeNormals[iWedgeNormalIndexes[w]]);
        iWedgeNormals = std::move(perWedge);
        iWedgeNormalNumber = iWedgeNumber;
    }

    // The face counts are filled by display builds alone, so a pure collision mesh reports 0
    // materials.
    iMaterialNumber = static_cast<unsigned>(iMaterialFaceCounts.size());
    Update();
    UpdateVertices();
    UpdateNormals();
}

// A wedge is a distinct (vertex, normal within the tolerance, material)
// triple; a normal slot a distinct (vertex, normal) pair.
void CMesh::ComputeWedges(const CDBMesh& r)
{
    using Corner = std::pair<unsigned, unsigned>;  // (face, corner index)
    struct CWedge {
        // −1 until the numbering pass first meets the wedge; after that all its materials share
        // the slot.
        int slot = -1;
        V3 normal;
        std::map<unsigned, std::vector<Corner>> subwedges;  // by material
    };

    // The record's face materials, or the counts expanded over the faces. The resize fills in
    // material 0 where neither source gives a value.
    std::vector<std::uint8_t> faceMaterials(r.faceMaterialIndexes.begin(), r.faceMaterialIndexes.end());
    if (faceMaterials.empty())
        RepeatMaterials(faceMaterials, iMaterialFaceCounts);
    faceMaterials.resize(iFaceNumber, 0);

    // Gathering the corners of each vertex first means that normals are compared only among
    // corners at the same vertex.
    std::vector<std::vector<Corner>> vertexCorners(iVertexNumber);
    for (unsigned f = 0; f < iFaceNumber; ++f)
        for (unsigned c = 3 * f; c < 3 * f + 3; ++c)
            vertexCorners[iFaceVertexIndexes[c]].push_back({f, c});

    std::vector<std::vector<CWedge>> vertexWedges(iVertexNumber);
    for (unsigned v = 0; v < iVertexNumber; ++v) {
        auto& list = vertexWedges[v];
        for (const Corner& corner : vertexCorners[v]) {
            const V3& normal = r.faceVertexNormals[corner.second];
            CWedge* taken = nullptr;
            for (CWedge& wedge : list)
                if ((wedge.normal - normal).SquareLength() <= 0.001f) {
                    taken = &wedge;
                    break;
                }
            if (taken == nullptr) {
                list.push_back(CWedge{-1, normal, {}});
                // Used only within this pass of the loop: a later push_back may move the elements
                // of the list.
                taken = &list.back();
            }
            // Corners that agree in vertex and normal but differ in material are kept apart here,
            // and each group becomes a wedge of its own.
            taken->subwedges[faceMaterials[corner.first]].push_back(corner);
        }
    }

    // Material by material, then vertex by vertex, then wedge by wedge in
    // creation order: the walk over vertices and wedges is already in that
    // order, so one pass sorts the sub-wedges into material buckets.
    struct CEntry {
        unsigned vertex;
        // These pointers refer into vertexWedges, which must not grow or be reordered once the
        // buckets are being filled.
        CWedge* wedge;
        const std::vector<Corner>* corners;
    };
    const std::size_t materials = iMaterialFaceCounts.size();
    // Face materials are held in 8 bits, so 256 buckets cover every index a face can have.
    std::vector<std::vector<CEntry>> buckets(std::min<std::size_t>(materials, 256));
    for (unsigned v = 0; v < iVertexNumber; ++v)
        for (CWedge& w : vertexWedges[v])
            for (const auto& [m, corners] : w.subwedges)
                if (m < buckets.size())
                    buckets[m].push_back({v, &w, &corners});

    iFaceVertexWedgeIndexes.assign(iFaceVertexIndexNumber, 0);
    unsigned slot = 0, wedge = 0;
    for (std::size_t m = 0; m < materials; ++m) {
        if (m >= buckets.size()) {
            iMaterialWedgeCounts.push_back(0);  // no face can name it
            continue;
        }
        for (const CEntry& e : buckets[m]) {
            // Tested before the casts to 16 bits below, which would otherwise wrap and could
            // produce the end index.
            if (wedge >= kEndIndex)
                throw CException("BuildMesh, invalid mesh \"" + r.name + "\": more than 65534 wedges");
            // A flat vertex where two materials meet gives two wedges and one normal slot. A cube
            // of one material has 8 vertices and, with three face directions at each, 24 wedges
            // and 24 slots. Slots never outnumber wedges, so they fit 16 bits too.
            if (e.wedge->slot < 0) {
                e.wedge->slot = static_cast<int>(slot++);
                iWedgeNormals.push_back(CMeshWedgeNormal(e.wedge->normal));
            }
            iWedgeVertexIndexes.push_back(static_cast<std::uint16_t>(e.vertex));
            iWedgeNormalIndexes.push_back(static_cast<std::uint16_t>(e.wedge->slot));
            // Each corner belongs to one sub-wedge, so it is written at most once.
            for (const Corner& corner : *e.corners)
                iFaceVertexWedgeIndexes[corner.second] = static_cast<std::uint16_t>(wedge);
            ++wedge;
        }
        iMaterialWedgeCounts.push_back(static_cast<std::uint16_t>(buckets[m].size()));
    }
    iWedgeNumber = static_cast<unsigned>(iWedgeVertexIndexes.size());
}

// Multiplies the box axes by their scales once so that the kernels need not. Row k of the SOA form
// holds component k of the centre and the three axes, in that order; the AOS form holds the same
// four vectors whole. Both are copies of iBox and must be refreshed if it changes.
void CMesh::Update()
{
    const V3& c = iBox.iCenter;
    const V3 a0 = iBox.iAxis[0] * iBox.iScale[0];
    const V3 a1 = iBox.iAxis[1] * iBox.iScale[1];
    const V3 a2 = iBox.iAxis[2] * iBox.iScale[2];
    for (int k = 0; k < 3; ++k)
        iAsmDataSOA.boxAxisAndCenterVectorSoA[k] = V4(c[k], a0[k], a1[k], a2[k]);
    iAsmDataAOS.view.boxAxis0 = a0;
    iAsmDataAOS.view.boxAxis1 = a1;
    iAsmDataAOS.view.boxAxis2 = a2;
    iAsmDataAOS.view.boxCenter = c;
}

// Packs the vertices four to a block, and must run again after iVertices changes if the blocks are
// to match. With 9 vertices it fills 3 blocks, adds a fourth to make the number even, and puts the
// marker in block 4 of the 17 allocated. With none, no block is filled and the marker lands in
// block 0.
void CMesh::UpdateVertices()
{
    const unsigned n = iVertexNumber;
    iVerticesSOS.assign((n + 7) / 8 * 8 + 1, C3DVectorSOS{});
    const unsigned blocks = (n + 3) / 4;
    for (unsigned b = 0; b < blocks; ++b)
        for (unsigned lane = 0; lane < 4; ++lane) {
            // Lanes past the end repeat the last vertex, so a minimum or maximum taken over all
            // lanes is the same as over the real vertices.
            const V3& v = iVertices[std::min(4 * b + lane, n - 1)];
            iVerticesSOS[b].xSOS[lane] = v[0];
            iVerticesSOS[b].ySOS[lane] = v[1];
            iVerticesSOS[b].zSOS[lane] = v[2];
        }
    unsigned end = blocks;
    if (blocks % 2 == 1) {
        // An odd number of blocks is evened out with four copies of vertex 0, again a real
        // position.
        const V3& v = iVertices[0];
        iVerticesSOS[blocks] = C3DVectorSOS{V4(v[0], v[0], v[0], v[0]), V4(v[1], v[1], v[1], v[1]),
                                            V4(v[2], v[2], v[2], v[2])};
        end = blocks + 1;
    }
    iVerticesSOS[end].xSOS[0] = kMarker;
}

// Five faces fill 2 blocks, lanes 5 to 7 being padding, with the marker in block 2. Unlike the
// vertices, the blocks are not rounded up to an even number.
void CMesh::UpdateNormals()
{
    const unsigned n = iFaceNumber;
    iFacePlanesSOS.assign((n + 3) / 4 * 4 + 1, C3DPlaneSOS{});
    const unsigned blocks = (n + 3) / 4;
    for (unsigned b = 0; b < blocks; ++b)
        for (unsigned lane = 0; lane < 4; ++lane) {
            const unsigned f = 4 * b + lane;
            const C3DPlane& p = iFacePlanes[std::min(f, n - 1)];
            iFacePlanesSOS[b].xSOS[lane] = p.iN[0];
            iFacePlanesSOS[b].ySOS[lane] = p.iN[1];
            iFacePlanesSOS[b].zSOS[lane] = p.iN[2];
            // A padding lane repeats the last normal but takes the largest finite float as
            // distance, so n·x − distance is hugely negative for ordinary points and the lane
            // cannot win a search for the greatest value.
            iFacePlanesSOS[b].distSOS[lane] = f < n ? p.iD : kLargestFloat;
        }
    iFacePlanesSOS[blocks].xSOS[0] = kMarker;
}

void SoftenMesh(CMesh& mesh, const C3DFrame& frame) { mesh.Soften(frame); }

void CMesh::Soften(const C3DFrame& frame)
{
    // The done bit matters because softened vertices are already in the parent's coordinates, and
    // a second pass would move them again. A world frame is turned away before its parent is asked
    // for.
    if (iVertexFlags.empty() || (iFlag & softComputationDone) != 0 || frame.IsWorld())
        return;
    const C3DFrame& parent = frame.Parent();
    // Both frames are validated before their global rotation, scale and translation are read
    // below.
    parent.Validate();
    frame.Validate();
    for (unsigned v = 0; v < iVertexNumber; ++v) {
        if ((iVertexFlags[v] & transformWithParent) == 0)
            continue;
        // Scale, rotate, translate into world space, then undo the parent's translation, rotation
        // and scale in reverse. With unit scales and no rotation, vertex (1,0,0) in a frame at
        // (10,0,0) under a parent at (4,0,0) becomes (7,0,0).
        const V3 world = Transform(frame.GlobalRotation(), iVertices[v] * float(frame.GlobalScale())) +
                         frame.GlobalTranslation();
        iVertices[v] = InverseTransform(parent.GlobalRotation(), world - parent.GlobalTranslation()) *
                       (1.0f / parent.GlobalScale());
    }
    iFlag |= soft | softComputationDone;
}

void BindMeshToSkeleton(CMesh& mesh, const C3DFrame& frame, const CTElementSet<CTElement<CMesh>>& skeleton)
{
    mesh.BindToSkeleton(skeleton, frame);
}

void CMesh::BindToSkeleton(const CTElementSet<CTElement<CMesh>>& skeleton, const C3DFrame& frame)
{
    // Also stops a second binding, since iFrames is emptied at the end of the first.
    if (skeleton.IsEmpty() || iVertexFrameIndexes.empty() || iFrames.empty())
        return;
    // Element positions must fit the 8-bit frame indexes: only the first
    // 256 elements can carry vertices.
    std::vector<const C3DFrame*> bones;
    std::vector<const std::string*> names;
    for (auto e = skeleton.Begin(); e != skeleton.End() && bones.size() < 256; ++e) {
        bones.push_back(&e->Frame());
        names.push_back(&e->Name());
    }
    // Translates the mesh's frame numbers to element positions by name. A name that no element
    // bears stays at 0, the first element, and among elements of equal name the first is taken.
    std::vector<std::uint8_t> map(iFrames.size(), 0);
    for (std::size_t i = 0; i < iFrames.size(); ++i)
        for (std::size_t h = 0; h < names.size(); ++h)
            if (*names[h] == iFrames[i]) {
                map[i] = static_cast<std::uint8_t>(h);
                break;
            }

    frame.Validate();
    for (unsigned j = 0; j < iVertexNumber; ++j) {
        // The index is replaced in place: from here on it means a skeleton element and no longer
        // an entry of iFrames.
        const std::uint8_t h = map[iVertexFrameIndexes[j]];
        iVertexFrameIndexes[j] = h;
        const C3DFrame& bone = *bones[h];
        bone.Validate();
        const V3 world = Transform(frame.GlobalRotation(), iVertices[j] * float(frame.GlobalScale())) +
                         frame.GlobalTranslation();
        // Undoes the bone's translation, then its rotation, then its scale.
        iVertices[j] = InverseTransform(bone.GlobalScale(),
                                        InverseTransform(bone.GlobalRotation(), world - bone.GlobalTranslation()));
    }

    // Sorts the vertices by element, keeping their order within one, and records where each went.
    // Element indexes 1, 0, 1 give newIndex 1, 0, 2 and counts 1, 2, so the vertices of one
    // element form an unbroken run.
    std::vector<std::uint16_t> newIndex(iVertexNumber);
    VectorVectorType vertices;
    vertices.reserve(iVertexNumber + 1);
    SmallIndexVectorType frameIndexes;
    frameIndexes.reserve(iVertexNumber);
    FlagVectorType vertexFlags;
    iFrameVertexCounts.clear();
    // Runs over the whole skeleton, so every element gets a count; those past the first 256 get 0.
    for (std::size_t h = 0; h < skeleton.Size(); ++h) {
        unsigned count = 0;
        for (unsigned j = 0; j < iVertexNumber; ++j)
            if (iVertexFrameIndexes[j] == h) {
                newIndex[j] = static_cast<std::uint16_t>(vertices.size());
                vertices.push_back(iVertices[j]);
                frameIndexes.push_back(iVertexFrameIndexes[j]);
                if (!iVertexFlags.empty())
                    vertexFlags.push_back(iVertexFlags[j]);
                ++count;
            }
        iFrameVertexCounts.push_back(static_cast<std::uint16_t>(count));
    }
    // Has to be read from the old array before the move below replaces it.
    vertices.push_back(iVertices[iVertexNumber]);  // the end marker
    iVertices = std::move(vertices);
    iVertexFrameIndexes = std::move(frameIndexes);
    if (!iVertexFlags.empty())
        iVertexFlags = std::move(vertexFlags);
    // Stops short of the end index, since 0xFFFF is no position in newIndex.
    for (unsigned c = 0; c < iFaceVertexIndexNumber; ++c)
        iFaceVertexIndexes[c] = newIndex[iFaceVertexIndexes[c]];
    // This array carries no end index, so all of it is renumbered. The wedges themselves keep
    // their order.
    for (auto& v : iWedgeVertexIndexes)
        v = newIndex[v];
    iFrames.clear();
    // The vertices have changed in value and in order, so their block copy is made anew.
    UpdateVertices();
}

} // namespace Vezaziz
