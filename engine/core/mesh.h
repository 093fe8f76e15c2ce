// The runtime triangle mesh, built once from a scene-database mesh record.
// Besides the plain arrays it keeps what the processor kernels read
// directly: face and edge planes, wedges, and structure-of-arrays copies of
// the vertices and face planes, all 64-byte aligned and closed by end
// markers (a vertex or plane whose first word is 0xFFFFFFFF, an index
// 0xFFFF, a block whose first lane is 0xFFFFFFFF).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/aligned_allocator.h"
#include "engine/core/box.h"
#include "engine/core/element_set.h"
#include "engine/core/frame.h"
#include "engine/core/plane.h"
#include "engine/core/vector.h"

namespace Vezaziz {

// A declaration is enough because the record is only passed by reference here; mesh.cpp includes
// the full type.
struct CDBMesh;

// A normal and a 32-bit word that fills it up to 16 bytes, so entries in an array keep a 16-byte
// stride. The size check below guards that layout.
class CMeshWedgeNormal {
public:
    CMeshWedgeNormal() = default;
    // Left implicit, so a plain vector converts to an entry with flag 0.
    CMeshWedgeNormal(const CT3DVector<float>& normal) : n(normal) {}

    CT3DVector<float> n;
    std::int32_t flag = 0;
};

static_assert(sizeof(CMeshWedgeNormal) == 16);

// Parallel arrays addressed by vertex, face, corner or wedge number, where corner c of face f is
// 3f + c. Which arrays are filled depends on the build flags and on the record, and the accessors
// check no range, so callers must first consult iFlag, the counts or the Has… queries. Building,
// softening and binding go through the three friend functions.
class CMesh {
public:
    // Build flags (collision, display, soft) and the bits of iFlag.
    enum : unsigned {
        collision = 1,
        display = 2,
        // As a build flag this asks for the vertex flags to be read from the corner colours. In
        // iFlag it is set by Soften, together with softComputationDone.
        soft = 0x10,
        // In iFlag only: set by the build when the mesh ends up with at least one wedge.
        wedges = 0x20,
        texture0 = 0x100,
        softComputationDone = 0x10000000,
    };
    // Vertex flags.
    enum : unsigned char { transformWithParent = 1 };

    // Every array made with this starts on a 64-byte boundary; the elements inside follow at their
    // own size.
    template <class T>
    using AlignedVector = std::vector<T, CTAlignedAllocator<T, 64>>;

    // Four vertices by component. Vertex v is in lane v % 4 of block v / 4: vertex 6 is lane 2 of
    // block 1.
    struct C3DVectorSOS {
        CT4DVector<float> xSOS, ySOS, zSOS;
    };
    // Four face planes in the same arrangement, the distances in a fourth row.
    struct C3DPlaneSOS {
        CT4DVector<float> xSOS, ySOS, zSOS, distSOS;
    };
    // The box, pre-scaled, in the layout each kind of kernel reads: the
    // SOA form fills the three rows, the AOS form the view.
    union alignas(16) AsmData {
        // The void members pad each three-float vector to 16 bytes, so the four vectors start at
        // offsets 0, 16, 32 and 48.
        struct View {
            CT3DVector<float> boxAxis0;
            float void1;
            CT3DVector<float> boxAxis1;
            float void2;
            CT3DVector<float> boxAxis2;
            float void3;
            CT3DVector<float> boxCenter;
            float void4;
        };
        // Starts with the view active, the larger of the two members at 64 bytes against 48 for
        // the rows.
        AsmData() : view{} {}

        CT4DVector<float> boxAxisAndCenterVectorSoA[3];
        View view;
    };
    static_assert(sizeof(AsmData) == 64);

    using VectorVectorType = AlignedVector<CT3DVector<float>>;
    using WedgeNormalVectorType = AlignedVector<CMeshWedgeNormal>;
    using UVVectorType = AlignedVector<CT2DVector<float>>;
    using SmallIndexVectorType = AlignedVector<std::uint8_t>;
    using FlagVectorType = AlignedVector<std::uint8_t>;
    using IndexVectorType = AlignedVector<std::uint16_t>;
    using CountVectorType = AlignedVector<std::uint16_t>;
    using PlaneVectorType = AlignedVector<C3DPlane>;
    using TagVectorType = std::vector<std::uint32_t>;
    using VectorSOSVectorType = AlignedVector<C3DVectorSOS>;
    using PlaneSOSVectorType = AlignedVector<C3DPlaneSOS>;

    // Cannot clash with a real index, because the build refuses more than 65534 vertices or
    // wedges.
    static constexpr std::uint16_t kEndIndex = 0xFFFF;
    static constexpr std::uint32_t kEndMarker = 0xFFFFFFFF;

    CMesh() = default;
    // Declaring the copy operations leaves the class without implicit moves, so assigning from an
    // rvalue copies the arrays as well.
    CMesh(const CMesh&) = default;
    CMesh& operator=(const CMesh&) = default;

    // Friends because the members that do the work are private.
    friend void BuildMesh(const CDBMesh& record, CMesh& mesh, unsigned flags);
    friend void SoftenMesh(CMesh& mesh, const C3DFrame& frame);
    friend void BindMeshToSkeleton(CMesh& mesh, const C3DFrame& frame,
                                   const CTElementSet<CTElement<CMesh>>& skeleton);

    const COBBox& Box() const { return iBox; }
    const std::string& Name() const { return iName; }
    void Name(const std::string& name) { iName = name; }
    unsigned Tag() const { return iTag; }
    void Tag(unsigned tag) { iTag = tag; }
    unsigned Flag() const { return iFlag; }
    void Flag(unsigned flag) { iFlag = flag; }

    unsigned VertexNumber() const { return iVertexNumber; }
    unsigned FaceNumber() const { return iFaceNumber; }
    unsigned FaceVertexIndexNumber() const { return iFaceVertexIndexNumber; }
    // Skeleton frames named by the mesh; 0 once bound.
    unsigned SkeletonFrameNumber() const { return static_cast<unsigned>(iFrames.size()); }
    // The length of the face counts by material, and so 0 unless the mesh was built for display.
    unsigned MaterialNumber() const { return iMaterialNumber; }
    unsigned WedgeNumber() const { return iWedgeNumber; }
    unsigned WedgeNormalNumber() const { return iWedgeNormalNumber; }

    const CT3DVector<float>& Vertex(unsigned v) const { return iVertices[v]; }
    // Face 2, corner 1 reads corner index 7 and then the vertex it names. The corner must be 0, 1
    // or 2.
    const CT3DVector<float>& Vertex(unsigned face, unsigned corner) const
    {
        return iVertices[iFaceVertexIndexes[3 * face + corner]];
    }
    // Writes iVertices alone. The blocks behind VertexSOSPointer hold the positions of the last
    // UpdateVertices.
    void Vertex(unsigned v, const CT3DVector<float>& p) { iVertices[v] = p; }
    const CT2DVector<float>& FaceVertexTextureCoordinate(unsigned c) const { return iFaceVertexTextureCoordinates[c]; }
    const CT2DVector<float>& FaceVertexTextureCoordinate(unsigned face, unsigned corner) const
    {
        return iFaceVertexTextureCoordinates[3 * face + corner];
    }
    void FaceVertexTextureCoordinate(unsigned c, const CT2DVector<float>& uv) { iFaceVertexTextureCoordinates[c] = uv; }
    void FaceVertexTextureCoordinate(unsigned face, unsigned corner, const CT2DVector<float>& uv)
    {
        iFaceVertexTextureCoordinates[3 * face + corner] = uv;
    }
    // Valid only when HasVertexFlags is true; otherwise the array is empty.
    std::uint8_t VertexFlag(unsigned v) const { return iVertexFlags[v]; }
    // Before binding this is a position in Frames(); after binding it is the position of a
    // skeleton element.
    std::uint8_t VertexFrameIndex(unsigned v) const { return iVertexFrameIndexes[v]; }
    std::uint16_t FaceVertexIndex(unsigned c) const { return iFaceVertexIndexes[c]; }
    std::uint16_t FaceVertexIndex(unsigned face, unsigned corner) const { return iFaceVertexIndexes[3 * face + corner]; }
    std::uint16_t FaceVertexWedgeIndex(unsigned c) const { return iFaceVertexWedgeIndexes[c]; }
    std::uint16_t FaceVertexWedgeIndex(unsigned face, unsigned corner) const
    {
        return iFaceVertexWedgeIndexes[3 * face + corner];
    }
    // Filled only for a mesh with wedges. The value numbers the distinct normals from before they
    // were expanded to one per wedge.
    std::uint16_t FaceVertexWedgeNormalIndex(unsigned c) const { return iFaceVertexWedgeNormalIndexes[c]; }
    std::uint16_t FaceVertexWedgeNormalIndex(unsigned face, unsigned corner) const
    {
        return iFaceVertexWedgeNormalIndexes[3 * face + corner];
    }
    const C3DPlane& FacePlane(unsigned face) const { return iFacePlanes[face]; }
    // The record's flag word for the face, or 0 when it supplies none.
    std::uint32_t FaceTag(unsigned face) const { return iFaceTags[face]; }
    const C3DPlane& FaceEdgePlane(unsigned c) const { return iFaceEdgePlanes[c]; }
    // Edge e runs from corner e to the next one, edge 2 returning to corner 0. Present in
    // collision meshes only.
    const C3DPlane& FaceEdgePlane(unsigned face, unsigned edge) const { return iFaceEdgePlanes[3 * face + edge]; }
    std::uint16_t WedgeVertexIndex(unsigned w) const { return iWedgeVertexIndexes[w]; }
    std::uint16_t WedgeNormalIndex(unsigned w) const { return iWedgeNormalIndexes[w]; }
    // Takes a wedge number, since the build leaves one normal for each wedge.
    const CMeshWedgeNormal& WedgeNormal(unsigned w) const { return iWedgeNormals[w]; }
    std::uint16_t MaterialFaceCount(unsigned m) const { return iMaterialFaceCounts[m]; }
    // Can be empty even with wedges present, when the record supplied wedges without counts by
    // material.
    std::uint16_t MaterialWedgeCount(unsigned m) const { return iMaterialWedgeCounts[m]; }
    // Filled by binding, one entry per skeleton element; the element's first vertex is the sum of
    // the counts before it.
    std::uint16_t FrameVertexCount(unsigned element) const { return iFrameVertexCounts[element]; }
    // Filled for collision meshes only.
    std::uint16_t FaceMaterialIndex(unsigned face) const { return iFaceMaterialIndexes[face]; }
    // The skeleton frame of the face's first corner.
    unsigned FaceFrameIndex(unsigned face) const { return iVertexFrameIndexes[iFaceVertexIndexes[3 * face]]; }

    // The raw pointers last until their array is replaced: building replaces them all, and binding
    // replaces the vertices and their blocks.
    const CT3DVector<float>* VertexPointer() const { return iVertices.data(); }
    const std::uint16_t* FaceVertexIndexPointer() const { return iFaceVertexIndexes.data(); }
    const C3DPlane* FacePlanePointer() const { return iFacePlanes.data(); }
    const CT2DVector<float>* FaceVertexTextureCoordinatePointer() const { return iFaceVertexTextureCoordinates.data(); }
    const std::uint16_t* FaceVertexWedgeIndexPointer() const { return iFaceVertexWedgeIndexes.data(); }
    const std::uint16_t* WedgeNormalIndexPointer() const { return iWedgeNormalIndexes.data(); }
    const std::uint16_t* FaceVertexWedgeNormalIndexPointer() const { return iFaceVertexWedgeNormalIndexes.data(); }
    const CMeshWedgeNormal* WedgeNormalPointer() const { return iWedgeNormals.data(); }
    const AsmData* AsmDataSOAPointer() const { return &iAsmDataSOA; }
    const AsmData* AsmDataAOSPointer() const { return &iAsmDataAOS; }
    const C3DVectorSOS* VertexSOSPointer() const { return iVerticesSOS.data(); }
    const C3DPlaneSOS* FacePlaneSOSPointer() const { return iFacePlanesSOS.data(); }

    // Sizes of the arrays as built (end markers included), for the kernels
    // and the checks of their callers.
    std::size_t VertexArraySize() const { return iVertices.size(); }
    // Counts allocated blocks, which can exceed those in use: 5 vertices allocate 9 blocks, with
    // the marker already in block 2.
    std::size_t VertexSOSBlockNumber() const { return iVerticesSOS.size(); }
    // Allocated blocks again: 5 faces give 9, with the marker in block 2.
    std::size_t FacePlaneSOSBlockNumber() const { return iFacePlanesSOS.size(); }
    std::size_t FrameVertexCountNumber() const { return iFrameVertexCounts.size(); }
    bool HasVertexFlags() const { return !iVertexFlags.empty(); }
    bool HasVertexFrameIndexes() const { return !iVertexFrameIndexes.empty(); }
    const std::vector<std::string>& Frames() const { return iFrames; }

protected:
    std::string iName;
    COBBox iBox;
    unsigned iFlag = 0;
    // Both hold the scaled box, this one filled as rows and the next as the view. Update writes
    // the two together.
    AsmData iAsmDataSOA;
    AsmData iAsmDataAOS;
    unsigned iTag = 0;
    unsigned iVertexNumber = 0;
    unsigned iFaceNumber = 0;
    unsigned iFaceVertexIndexNumber = 0;
    unsigned iWedgeNumber = 0;
    unsigned iWedgeNormalNumber = 0;
    unsigned iMaterialNumber = 0;
    // One entry more than iVertexNumber, for the end marker.
    VectorVectorType iVertices;
    // Runs parallel to iVertices but without an end entry; empty unless corner colours were read.
    FlagVectorType iVertexFlags;
    SmallIndexVectorType iVertexFrameIndexes;
    CountVectorType iMaterialFaceCounts;
    TagVectorType iFaceTags;
    // One entry per face and the end marker.
    PlaneVectorType iFacePlanes;
    IndexVectorType iFaceMaterialIndexes;
    // Three entries per face and the end index, which loops that renumber the corners must leave
    // out.
    IndexVectorType iFaceVertexIndexes;
    IndexVectorType iFaceVertexWedgeIndexes;
    IndexVectorType iFaceVertexWedgeNormalIndexes;
    UVVectorType iFaceVertexTextureCoordinates;
    // Three per face, with no end marker.
    PlaneVectorType iFaceEdgePlanes;
    CountVectorType iMaterialWedgeCounts;
    IndexVectorType iWedgeVertexIndexes;
    IndexVectorType iWedgeNormalIndexes;
    WedgeNormalVectorType iWedgeNormals;
    // Names for the frame indexes of the vertices. Emptied by binding, which is also what marks
    // the mesh as bound.
    std::vector<std::string> iFrames;
    CountVectorType iFrameVertexCounts;
    VectorSOSVectorType iVerticesSOS;
    PlaneSOSVectorType iFacePlanesSOS;

private:
    // Appends to some arrays without clearing them, so it is meant for a new mesh, as BuildMesh
    // uses it.
    void Build(const CDBMesh& record, unsigned flags);
    void ComputeWedges(const CDBMesh& record);
    void Update();
    // Needed after each change to iVertices that the block copy should show. UpdateNormals does
    // the same for iFacePlanes.
    void UpdateVertices();
    void UpdateNormals();
    void Soften(const C3DFrame& frame);
    void BindToSkeleton(const CTElementSet<CTElement<CMesh>>& skeleton, const C3DFrame& frame);
};

// flags: collision 1, display 2, soft 16. Checks the record first and
// throws CException, leaving the mesh as it was, when a count or an index
// of the record is out of range.
void BuildMesh(const CDBMesh& record, CMesh& mesh, unsigned flags);
// Vertices painted to follow the parent frame are re-expressed in it.
void SoftenMesh(CMesh& mesh, const C3DFrame& frame);
// Vertices regrouped by skeleton element and re-expressed in its frame.
void BindMeshToSkeleton(CMesh& mesh, const C3DFrame& frame, const CTElementSet<CTElement<CMesh>>& skeleton);

} // namespace Vezaziz
