// The polygon pipeline's processor kernels, one variant of each portable
// routine per path: X86xP6 (portable C++ following the x87 rules, one
// vertex at a time), SosX86iSSE (SSE2 over the mesh's structure-of-arrays
// copies, four or eight vertices a step) and AosX86iSSE (SSE2, one 16-byte
// vector per vertex). They take raw arrays and counts in the unit each one
// steps by, rely on the 64-byte alignment, padding and end markers of the
// mesh and pipeline arrays, and share, for one object at a time, a state
// word and one data block per variant: the object-to-camera transform
// (value 1) and the camera-space bounding box (value 2). No kernel changes
// the SSE or x87 control word: conversions truncate by themselves, and
// reciprocals are exact divisions, so the results do not depend on the
// processor model.
//
// Differences from the portable routines, as the paths document them:
// - codes: the array-of-structures transform sets right, bottom and back
//   on equality too;
// - rigid face culling: the P6 kernel keeps a face seen exactly edge-on,
//   the SSE one culls it (as the portable one); kept faces of clipped
//   objects carry 0x80 in their flag;
// - soft face culling: the P6 kernel keeps a face with n · P0 = 0, the SSE
//   one keeps it only for −0;
// - box test: a box exactly touching a plane from outside is kept, without
//   that plane's bit;
// - projection: the SSE kernels also project the partners of selected
//   vertices (pairs, or groups of four, the front bit not looked at);
// - occlusion: a box whose screen rectangle leaves the viewport is visible.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/frame.h"
#include "engine/core/mesh.h"
#include "engine/core/plane.h"
#include "engine/core/vector.h"
#include "engine/core/viewport.h"
#include "engine/render/camera.h"
#include "engine/render/hzbuffer.h"
#include "engine/render/polygon_pipeline.h"

namespace Vezaziz {

// AND and OR of the codes of a run of vertices.
struct CPipelineCodes {
    std::uint8_t andCodes;
    std::uint8_t orCodes;
};

// 1: the object's transform is in the data blocks; 2: its camera-space box
// too. Cleared by the init kernels, and before each bone.
extern std::uint32_t flagPolygonPipelineAsm;
enum : std::uint32_t { kTransformReady = 1, kBoxReady = 2 };

// Byte k of entry i is bit k of i: eight comparison bits into eight bytes.
inline constexpr auto tab_flags4to64 = [] {
    std::array<std::uint64_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i)
        for (unsigned k = 0; k < 8; ++k)
            table[i] |= std::uint64_t((i >> k) & 1) << (8 * k);
    return table;
}();

// What every variant's data block holds for the current object, before the
// variant arranges it for its instructions.
struct CObjectTransform {
    float m[3][3];  // camera = m · p + t
    float t[3];
    float boxCenter[3];
    float boxAxis[3][3];  // the three half-axes
};

// Validates both frames and computes the object-to-camera transform from
// their global placements (the rotation from the product of the
// quaternions, not renormalised).
void SetUpObjectTransform(CObjectTransform& transform, const C3DFrame& object, const CCamera& camera);
// The box clip word of a camera-space box (centre, three half-axes).
std::uint32_t ClipCameraSpaceBox(const CCamera& camera, const float center[3], const float (&axes)[3][3]);

// P6.
void InitPolygonPipelineAsmX86xP6();
std::uint32_t ClipObjectAsmX86xP6(const C3DFrame& object, const CCamera& camera, const CMesh::AsmData* box);
CPipelineCodes TransformAsmX86xP6(const C3DFrame& object, const CCamera& camera, std::uint8_t* vertexFlags,
                                  CPolygonPipelineVector* global, const CT3DVector<float>* vertices, unsigned count);
void TransformAndProjectWOClipWOSaveAsmX86xP6(const C3DFrame& object, const CCamera& camera,
                                              const std::uint8_t* vertexFlags, CT4DVector<float>* projected,
                                              const CT3DVector<float>* vertices, unsigned count);
void PerspectiveProjectAsmX86xP6(const CCamera& camera, const std::uint8_t* vertexFlags,
                                 const CPolygonPipelineVector* global, CT4DVector<float>* projected, unsigned count);
void CullPerspectiveHardFacesAsmX86xP6(std::uint8_t* faceFlags, const std::uint16_t* indexes,
                                       std::uint8_t* vertexFlags, const C3DPlane* planes,
                                       const CT3DVector<float>& eye, unsigned count);
void CullWOClipPerspectiveHardFacesAsmX86xP6(std::uint8_t* faceFlags, const std::uint16_t* indexes,
                                             std::uint8_t* vertexFlags, const C3DPlane* planes,
                                             const CT3DVector<float>& eye, unsigned count);
void CullPerspectiveSoftFacesAsmX86xP6(const std::uint16_t* indexes, std::uint8_t* vertexFlags, C3DPlane* planes,
                                       const CPolygonPipelineVector* global, std::uint8_t* faceFlags);
void CullWOClipPerspectiveSoftFacesAsmX86xP6(const std::uint16_t* indexes, std::uint8_t* vertexFlags,
                                             C3DPlane* planes, const CPolygonPipelineVector* global,
                                             std::uint8_t* faceFlags);
std::uint8_t HZBufferCullObjectAsmX86xP6(const CViewport& viewport, const CCamera& camera, const CHZBuffer& buffer,
                                         const CMesh::AsmData* box);
void HZBufferCullFacesAsmX86xP6(const CViewport& viewport, std::uint8_t* faceFlags, const std::uint16_t* indexes,
                                const CT4DVector<float>* projected, const CHZBuffer& buffer, unsigned count);
void HZBufferCullWOClipFacesAsmX86xP6(const CViewport& viewport, std::uint8_t* faceFlags,
                                      const std::uint16_t* indexes, const CT4DVector<float>* projected,
                                      const CHZBuffer& buffer, unsigned count);
void RenormalizeAsmX86xP6(const std::uint16_t* wedgeNormalIndexes, const std::uint8_t* faceFlags,
                          unsigned wedgeNormalCount, const std::uint16_t* vertexIndexes, const C3DPlane* facePlanes,
                          CMeshWedgeNormal* wedgeNormals, const std::uint8_t* vertexFlags);

// SSE, both layouts.
void InitPolygonPipelineAsmX86iSSE();

// SSE, structure of arrays. Camera-space blocks (X, Y, Z of four vertices,
// 48 bytes) and projected blocks (x, y, depth, w of four, 64 bytes) are
// written from the start of iGlobalVertices and iProjectedVertices; the
// converters rewrite the used groups in place as one entry per vertex.
std::uint32_t ClipObjectAsmSosX86iSSE(const C3DFrame& object, const CCamera& camera, const CMesh::AsmData* box);
CPipelineCodes TransformAsmSosX86iSSE(const C3DFrame& object, const CCamera& camera, std::uint8_t* vertexFlags,
                                      float* blocks, const CMesh::C3DVectorSOS* vertices, unsigned groupsOfEight);
void TransformAndProjectWOClipWOSaveAsmSosX86iSSE(const C3DFrame& object, const CCamera& camera,
                                                  float* projectedBlocks, const CMesh::C3DVectorSOS* vertices,
                                                  unsigned groupsOfEight);
// TransformAndProjectWOClipWOSave and Sos2Aos4D24DCheese in one pass: the
// groups of four holding a used vertex, as one entry per vertex; the
// others are left as they were.
void TransformAndProjectUsedWOClipWOSaveAsmSosX86iSSE(const C3DFrame& object, const CCamera& camera,
                                                      const std::uint8_t* vertexFlags, CT4DVector<float>* projected,
                                                      const CMesh::C3DVectorSOS* vertices, unsigned groupsOfFour);
void PerspectiveProjectAsmSosX86iSSE(const CCamera& camera, const float* blocks, const std::uint8_t* vertexFlags,
                                     float* projectedBlocks, unsigned groupsOfFour);
void Sos2Aos3D24DCheeseAsmX86iSSE(float* global, const std::uint8_t* vertexFlags, unsigned groupsOfFour);
void Sos2Aos4D24DCheeseAsmX86iSSE(float* projected, const std::uint8_t* vertexFlags, unsigned groupsOfFour);
// The clipped kernel runs to the planes' end marker, the other one the
// given number of steps; lanes from faceCount on (the padding past the
// last face, never kept for its largest-float distance) are masked too.
void CullPerspectiveHardFacesAsmSosX86iSSE(std::uint8_t* faceFlags, const std::uint16_t* indexes,
                                           std::uint8_t* vertexFlags, const CMesh::C3DPlaneSOS* planes,
                                           const CT3DVector<float>& eye, unsigned faceCount);
void CullWOClipPerspectiveHardFacesAsmSosX86iSSE(std::uint8_t* faceFlags, const std::uint16_t* indexes,
                                                 std::uint8_t* vertexFlags, const CMesh::C3DPlaneSOS* planes,
                                                 const CT3DVector<float>& eye, unsigned groupsOfFour,
                                                 unsigned faceCount);
std::uint8_t HZBufferCullObjectAsmSosX86iSSE(const CViewport& viewport, const CCamera& camera,
                                             const CHZBuffer& buffer, const CMesh::AsmData* box);

// SSE, array of structures.
std::uint32_t ClipObjectAsmAosX86iSSE(const C3DFrame& object, const CCamera& camera, const CMesh::AsmData* box);
CPipelineCodes TransformAsmAosX86iSSE(const C3DFrame& object, const CCamera& camera, std::uint8_t* vertexFlags,
                                      CPolygonPipelineVector* global, const CT3DVector<float>* vertices,
                                      unsigned count);
void TransformWOClipAsmAosX86iSSE(const C3DFrame& object, const CCamera& camera, CPolygonPipelineVector* global,
                                  const CT3DVector<float>* vertices, unsigned count);
void PerspectiveProjectAsmAosX86iSSE(const CCamera& camera, const std::uint8_t* vertexFlags,
                                     const CPolygonPipelineVector* global, CT4DVector<float>* projected,
                                     unsigned pairs);
void CullPerspectiveSoftFacesAsmAosX86iSSE(const std::uint16_t* indexes, std::uint8_t* vertexFlags,
                                           C3DPlane* planes, const CPolygonPipelineVector* global,
                                           std::uint8_t* faceFlags);
void CullWOClipPerspectiveSoftFacesAsmAosX86iSSE(const std::uint16_t* indexes, std::uint8_t* vertexFlags,
                                                 C3DPlane* planes, const CPolygonPipelineVector* global,
                                                 std::uint8_t* faceFlags);
std::uint8_t HZBufferCullObjectAsmAosX86iSSE(const CViewport& viewport, const CCamera& camera,
                                             const CHZBuffer& buffer, const CMesh::AsmData* box);
void HZBufferCullFacesAsmAosX86iSSE(const CViewport& viewport, std::uint8_t* faceFlags,
                                    const std::uint16_t* indexes, const CT4DVector<float>* projected,
                                    const CHZBuffer& buffer, unsigned count);
void HZBufferCullWOClipFacesAsmAosX86iSSE(const CViewport& viewport, std::uint8_t* faceFlags,
                                          const std::uint16_t* indexes, const CT4DVector<float>* projected,
                                          const CHZBuffer& buffer, unsigned count);
void RenormalizeAsmAosX86iSSE(const std::uint16_t* wedgeNormalIndexes, const std::uint8_t* faceFlags,
                              unsigned wedgeNormalCount, const std::uint16_t* vertexIndexes,
                              const C3DPlane* facePlanes, CMeshWedgeNormal* wedgeNormals,
                              const std::uint8_t* vertexFlags);

} // namespace Vezaziz
