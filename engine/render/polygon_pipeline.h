// The per-object geometry stage of every 3-D draw. Given a camera, the
// object's placement (a frame, or the bones of an element set), a runtime
// mesh and a flag word, it transforms the vertices into camera space,
// classifies the object and each vertex against the view volume and the
// hierarchical z-buffer, culls faces, projects the vertices that visible
// faces use, lights the wedges and makes texture coordinates. It draws
// nothing: a draw stage reads the results from the 64-byte-aligned work
// arrays and feeds a rasterizer.
//
// One object at a time, in this order: per-object settings (CullSource,
// TextureFunction, TextureSource, TextureScale, TextureOffset,
// ColorFunction, ColorSource, SpecularFunction, SpecularSource);
// CullTransformAndProject; if ObjectCulled() stop; the draw stage fills the
// materials; GenerateTextureCoordinates (it may cull the object); colours
// and lighting (GenerateColors, CreateLightingContexts, HighlightFaces,
// LightFaces, see GenerateObjectColors); GenerateSpeculars; the draw; and
// CleanUp in every case. The light list, the occlusion buffer, the fog
// range and the stage offsets and scales live across objects.
//
// The hottest steps run either as portable routines or through processor
// kernels (pipeline_kernels.h): the P6 kernels are portable C++ following
// the x87 rules, the SSE kernels SSE2 intrinsics over the mesh's
// structure-of-arrays or array-of-structures data. The path is chosen on
// every object from the processor's feature word unless one is forced.
// No kernel changes the SSE or x87 control word.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/aligned_allocator.h"
#include "engine/core/clock.h"
#include "engine/core/color.h"
#include "engine/core/element_set.h"
#include "engine/core/frame.h"
#include "engine/core/light.h"
#include "engine/core/material.h"
#include "engine/core/mesh.h"
#include "engine/core/plane.h"
#include "engine/core/vector.h"
#include "engine/render/lighting_context.h"

namespace Vezaziz {

class CCamera;
class CHZBuffer;
class C3DTransformer;

// One camera-space vertex padded to 16 bytes.
class CPolygonPipelineVector {
public:
    CPolygonPipelineVector() : v(), dummy(0.0f) {}

    CT3DVector<float> v;
    float dummy;
};

static_assert(sizeof(CPolygonPipelineVector) == 16);

// A vertex of a face queued by a draw stage for depth sorting.
class CPolygonPipelineSortedVertex {
public:
    CT4DVector<float> v;  // screen x, screen y, depth, 1/z
    CT2DVector<float> uv;
    CT2DVector<float> uv2;
    CRGBAColor rgba = CRGBAColor(0xFFFFFFFFu);
    CRGBAColor specular = CRGBAColor(0u);
};

// A colour per wedge that a caller keeps for an object.
class CElementColor {
public:
    CRGBAColor Color(unsigned i) const { return iColors[i]; }
    void Color(unsigned i, CRGBAColor c) { iColors[i] = c; }
    const CRGBAColor* ColorPointer() const { return iColors.data(); }

    std::vector<CRGBAColor> iColors;
};

class CPolygonPipeline {
public:
    enum FlagType : unsigned {
        texture0 = 1,
        texture1 = 2,
        texture2 = 4,
        texture3 = 8,
        texture4 = 16,
        texture5 = 32,
        texture6 = 64,
        texture7 = 128,
        textureMask = 0xFF,
        perspective = 0,
        orthographic = 0x200,
        projective = 0x400,
        mirror = 0x800,
        cameraMask = 0xE00,
        doNotCull = 0x1000,
        doNotProject = 0x2000,
        notClipped = 0x4000,
        gouraudRGB = 0x20000,
        specularRGB = 0x40000,
        soft = 0x80000,
        renderMask = 0x60EFF,
        transformMask = 0x80E00,
        cullMask = 0x1004E00,
        transform = 0x100000,
        clip = 0x300000,
        light = 0x400000,
        highlight = 0x800000,
        normalize = 0x1000000,
        hzCullObject = 0x2000000,
        hzCullFaces = 0x4000000,
        multiPass = 0x8000000,
        previousLight = 0x10000000,
        userMask = 0xFFF00000,
    };
    enum TextureFunctionType : unsigned {
        object = 0,
        environment = 1,
        offset = 2,
        sphere = 4,
        flare = 8,
        world = 16,
        disableTextureFunction = 0x10000000,
    };
    enum ColorFunctionType : unsigned { volumetricFog = 1, disableColorFunction = 0x10000000 };
    enum SpecularFunctionType : unsigned { fog = 1, nofog = 2, disableSpecularFunction = 0x10000000 };
    enum MaterialSourceType : unsigned { mesh = 0, pass1 = 1 };
    enum ConfigurerReturnType : unsigned { skip = 0, draw = 1, sort = 2 };
    // Face flag of a culled face; vertex code of a vertex a kept face uses.
    static constexpr std::uint8_t culledFace = 0x40, usedVertex = 0x80;

    // Which kernels run. automaticPath follows the processor's feature
    // word: SSE, else P6 (conditional moves), else portable (there is no
    // 3DNow! path). sseSoaPath is the SSE path (structure of arrays for
    // rigid objects, array of structures for deformed ones); sseAosPath
    // takes the array-of-structures kernels wherever they exist.
    enum PathType : unsigned { automaticPath, portablePath, p6Path, sseSoaPath, sseAosPath };

    template <class T>
    using AlignedVector = std::vector<T, CTAlignedAllocator<T, 64>>;
    using GlobalVectorType = AlignedVector<CPolygonPipelineVector>;
    using ProjectedVectorType = AlignedVector<CT4DVector<float>>;
    using FlagVectorType = AlignedVector<std::uint8_t>;
    using PlaneVectorType = AlignedVector<C3DPlane>;
    using WedgeNormalVectorType = AlignedVector<CMeshWedgeNormal>;
    using LightingContextVectorType = AlignedVector<CLightingContext>;
    using RGBAColorVectorType = AlignedVector<CRGBAColor>;
    using UVVectorType = AlignedVector<CT2DVector<float>>;
    using VectorVectorType = AlignedVector<CT3DVector<float>>;
    using ColorVectorType = std::vector<CRGBAColor>;
    using SkeletonType = CTElementSet<CTElement<CMesh>>;

    // Capacities in vertices, faces and lights; the wedge capacity starts
    // at the vertex capacity.
    CPolygonPipeline(unsigned vertices, unsigned faces, unsigned lights);
    CPolygonPipeline(const CPolygonPipeline& other);
    CPolygonPipeline& operator=(const CPolygonPipeline& other);
    ~CPolygonPipeline() = default;

    // Reallocates each group of arrays whose capacity changes; contents of
    // a reallocated group are lost, the others kept. A light count of 0
    // keeps the lighting contexts.
    void Initialize(unsigned vertices, unsigned faces, unsigned wedges, unsigned lights);
    // Grows the capacities for a mesh, in steps of 2048; they never shrink.
    // A mesh whose counts do not fit 16-bit indexes, or whose arrays do not
    // match its counts, is refused (false) with a console line.
    bool CheckMesh(const CMesh& mesh);

    // Per-object settings, cleared by CleanUp (the cull mask already by the
    // next CullTransformAndProject).
    void CullSource(const unsigned char* mask) { iCullSource = mask; }
    void ColorSource(const CRGBAColor* colors) { iColorSource = colors; }
    void ColorSource(const CElementColor& colors) { iColorSource = colors.ColorPointer(); }
    void ColorFunction(ColorFunctionType function) { iColorFunction = function; }
    void SpecularFunction(SpecularFunctionType function) { iSpecularFunction = function; }
    void SpecularSource(const CRGBAColor* speculars) { iSpecularSource = speculars; }
    // Stages 0 and 1 only.
    void TextureSource(int stage, const CT2DVector<float>* coordinates) { iStageTextureSources[stage] = coordinates; }
    void TextureFunction(int stage, TextureFunctionType function) { iStageTextureFunctions[stage] = function; }
    void TextureScale(int stage, const CT2DVector<float>& scale) { iStageTextureScales[stage] = scale; }
    const CT2DVector<float>& TextureScale(int stage) const { return iStageTextureScales[stage]; }
    void TextureOffset(int stage, const CT2DVector<float>& offset) { iStageTextureOffsets[stage] = offset; }
    const CT2DVector<float>& TextureOffset(int stage) const { return iStageTextureOffsets[stage]; }
    // Distances from the camera, start nearer than end: no fog before
    // start, full fog beyond end.
    void Fog(float start, float end);
    void HZBuffer(const CHZBuffer* buffer) { iHzBuffer = buffer; }
    const CHZBuffer* HZBuffer() const { return iHzBuffer; }
    void AttenuationThreshold(float threshold) { iAttenuationThreshold = threshold; }
    float AttenuationThreshold() const { return iAttenuationThreshold; }
    void Path(PathType path) { iPath = path; }
    PathType Path() const { return iPath; }
    // The path the last object took (never automaticPath).
    PathType CurrentPath() const { return iCurrentPath; }

    // Nothing of the object is to be drawn.
    bool ObjectCulled() const { return (iObjectCulled & 0x3F) != 0; }
    int LightNumber() const { return static_cast<int>(iLights.size()); }
    // Clears every timer and statistic.
    void ResetClock();

    // The light list: pointers, not owned; a light must leave every
    // pipeline before it is destroyed.
    void AddLight(const CLight* light);
    void RemoveLight(const CLight* light);
    void ClearLights() { iLights.clear(); }

    // Transform, cull and project one object (pipeline_transform.cpp). The
    // element-set form is for meshes bound to that skeleton.
    void CullTransformAndProject(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh, unsigned flags);
    void CullTransformAndProject(const CCamera& camera, const SkeletonType& skeleton, const CMesh& mesh,
                                 unsigned flags);

    // Lighting (pipeline_lighting.cpp). iMaterials must be filled first.
    void CreateLightingContexts(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh, unsigned flags);
    const CRGBAColor* LightFaces(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh, unsigned flags);
    const CRGBAColor* LightFacesC(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh, unsigned flags);
    // LightFacesC's loop, four wedges at a time, for directions and point
    // lights.
    bool LitFourAtATime() const;
    void LightFourAtATime(const CMesh& mesh, const CT4DVector<float>& base, bool cameraSpace, unsigned first,
                          unsigned end);
    const CRGBAColor* HighlightFaces(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh,
                                     unsigned flags);
    unsigned GenerateColors(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh, unsigned flags);
    unsigned GenerateSpeculars(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh, unsigned flags);
    // The colour step of the protocol for a mesh with wedges: colour
    // function, lighting and highlights, or the caller's or the previous
    // colours. Returns the flags with gouraudRGB and specularRGB as earned.
    unsigned GenerateObjectColors(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh, unsigned flags);

    // Texture coordinates of stages 0 and 1 (pipeline_texcoords.cpp):
    // returns texture0 | texture1 for the stages that have coordinates.
    unsigned GenerateTextureCoordinates(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh,
                                        unsigned flags);
    // The per-slot vertex normals of a deformed mesh, from its camera-space
    // faces (portable routine).
    void Renormalize(const CMesh& mesh);

    // Ends one object.
    void CleanUp();

    // What the draw stages and tests read.
    const CPolygonPipelineVector* GlobalVertices() const { return iGlobalVertices.data(); }
    const CT4DVector<float>* ProjectedVertices() const { return iProjectedVertices.data(); }
    const std::uint8_t* VertexFlags() const { return iVertexFlags.data(); }
    const std::uint8_t* FaceFlags() const { return iFaceFlagSource; }
    const C3DPlane* FacePlanes() const { return iFacePlanes.data(); }
    const CMeshWedgeNormal* WedgeNormals() const { return iWedgeNormals.data(); }
    const CRGBAColor* WedgeColors() const { return iWedgeRGBAColors.data(); }
    const CRGBAColor* WedgeSpeculars() const { return iWedgeRGBASpeculars.data(); }
    const CRGBAColor* ColorSource() const { return iColorSource; }
    const CRGBAColor* SpecularSource() const { return iSpecularSource; }
    const CT2DVector<float>* TextureCoordinateSource(int stage) const { return iStageTextureCoordinateSources[stage]; }
    TextureFunctionType TextureFunction(int stage) const { return iStageTextureFunctions[stage]; }
    ColorFunctionType ColorFunction() const { return iColorFunction; }
    SpecularFunctionType SpecularFunction() const { return iSpecularFunction; }
    const std::vector<const CMaterial*>& Materials() const { return iMaterials; }
    std::vector<const CMaterial*>& Materials() { return iMaterials; }
    const std::vector<const CLight*>& Lights() const { return iLights; }
    const LightingContextVectorType& LightingContexts() const { return iLightingContexts; }
    const CT3DVector<float>& LocalCamera() const { return iLocalCamera; }
    std::uint32_t ObjectClippedCode() const { return iObjectClipped; }
    std::uint32_t ObjectCulledCode() const { return iObjectCulled; }
    unsigned VertexNumber() const { return iVertexNumber; }
    unsigned FaceNumber() const { return iFaceNumber; }
    unsigned WedgeNumber() const { return iWedgeNumber; }
    unsigned LightCapacity() const { return iLightNumber; }
    float FogStart() const { return iFogStart; }
    float FogEnd() const { return iFogEnd; }
    float FogFactor() const { return iFogFactor; }

    CClock clipClock, lightingClock, renormalizeClock, transformClock, cullClock, texClock, projectClock, drawClock,
        hzCullObjectClock, hzCullFaceClock;
    unsigned vertexCount = 0, objectCount = 0, drawnObjectCount = 0, faceCount = 0, drawnFaceCount = 0;

protected:
    // Portable stages (pipeline_transform.cpp).
    void HardTransform(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh, unsigned flags);
    void SoftTransform(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh, unsigned flags);
    void SkeletonTransform(const CCamera& camera, const SkeletonType& skeleton, const CMesh& mesh, unsigned flags);
    bool HZBufferCullObject(const CCamera& camera, const C3DTransformer& transformer, const COBBox& box);
    void CullPerspectiveTriangleFaces(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh);
    void CullPerspectiveNotClippedTriangleFaces(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh);
    void CullOrthographicTriangleFaces(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh);
    void CullOrthographicNotClippedTriangleFaces(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh);
    void CullProjectiveTriangleFaces(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh);
    void CullProjectiveNotClippedTriangleFaces(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh);
    void CullPerspectiveTriangleSoftFaces(const CCamera& camera, const CMesh& mesh);
    void CullPerspectiveNotClippedTriangleSoftFaces(const CCamera& camera, const CMesh& mesh);
    void CullOrthographicTriangleSoftFaces(const CCamera& camera, const CMesh& mesh);
    void CullOrthographicNotClippedTriangleSoftFaces(const CCamera& camera, const CMesh& mesh);
    void CullProjectiveTriangleSoftFaces(const CCamera& camera, const CMesh& mesh);
    void CullProjectiveNotClippedTriangleSoftFaces(const CCamera& camera, const CMesh& mesh);
    void PerspectiveProject(const CCamera& camera, const CMesh& mesh);
    void OrthographicProject(const CCamera& camera, const CMesh& mesh);
    void ProjectiveProject(const CCamera& camera, const CMesh& mesh);
    void UserCullFaces(const CMesh& mesh, unsigned flags);
    // Face-level occlusion; no stage calls it (draw stages may).
    void HZBufferCullTriangleFaces(const CCamera& camera, const CMesh& mesh);

    // Processor paths (pipeline_paths.cpp): wrappers with the contracts of
    // the portable routines they replace.
    void HardTransformCAsmX86xP6(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh, unsigned& flags);
    void HardTransformCAsmSosX86iSSE(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh,
                                     unsigned& flags);
    void HardTransformCAsmAosX86iSSE(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh,
                                     unsigned& flags);
    void PerspectiveSkeletonTransformCAsmX86xP6(const CCamera& camera, const SkeletonType& skeleton,
                                                const CMesh& mesh, unsigned& flags);
    void PerspectiveSkeletonTransformCAsmAosX86iSSE(const CCamera& camera, const SkeletonType& skeleton,
                                                    const CMesh& mesh, unsigned& flags);
    bool HZBufferCullObjectCAsmX86xP6(const CCamera& camera, const CMesh& mesh);
    bool HZBufferCullObjectCAsmSosX86iSSE(const CCamera& camera, const CMesh& mesh);
    bool HZBufferCullObjectCAsmAosX86iSSE(const CCamera& camera, const CMesh& mesh);
    void CullPerspectiveTriangleFacesCAsmX86xP6(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh);
    void CullPerspectiveTriangleFacesCAsmSosX86iSSE(const CCamera& camera, const C3DFrame& frame,
                                                    const CMesh& mesh);
    void CullPerspectiveNotClippedTriangleFacesCAsmX86xP6(const CCamera& camera, const C3DFrame& frame,
                                                          const CMesh& mesh);
    void CullPerspectiveNotClippedTriangleFacesCAsmSosX86iSSE(const CCamera& camera, const C3DFrame& frame,
                                                              const CMesh& mesh);
    void CullPerspectiveTriangleSoftFacesCAsmX86xP6(const CCamera& camera, const CMesh& mesh);
    void CullPerspectiveTriangleSoftFacesCAsmAosX86iSSE(const CCamera& camera, const CMesh& mesh);
    void CullPerspectiveNotClippedTriangleSoftFacesCAsmX86xP6(const CCamera& camera, const CMesh& mesh);
    void CullPerspectiveNotClippedTriangleSoftFacesCAsmAosX86iSSE(const CCamera& camera, const CMesh& mesh);
    void PerspectiveProjectCAsmX86xP6(const CCamera& camera, const CMesh& mesh);
    void PerspectiveProjectCAsmSosX86iSSE(const CCamera& camera, const CMesh& mesh);
    void PerspectiveProjectCAsmAosX86iSSE(const CCamera& camera, const CMesh& mesh);
    void HZBufferCullTriangleFacesCAsmX86xP6(const CCamera& camera, const CMesh& mesh);
    void HZBufferCullTriangleFacesCAsmAosX86iSSE(const CCamera& camera, const CMesh& mesh);
    void RenormalizeCAsmX86xP6(const CMesh& mesh);
    void RenormalizeCAsmAosX86iSSE(const CMesh& mesh);

    // The path for one object (never automaticPath), and its init kernel.
    // The kernels serve perspective cameras only.
    PathType ChoosePath(const CCamera& camera, const CMesh& mesh) const;
    void BeginPath(PathType path);
    // Renormalize through the current path, timed by renormalizeClock.
    void RenormalizePath(const CMesh& mesh);
    // The rigid culling routine of the current path.
    void CullFaces(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh, unsigned flags);
    void CullSoftFaces(const CCamera& camera, const CMesh& mesh, unsigned flags);
    void Project(const CCamera& camera, const CMesh& mesh, unsigned flags, bool arrayOfStructures);
    // The position of the camera (and for orthographic culling its viewing
    // direction) in the frame's space.
    void LocalCamera(const CCamera& camera, const C3DFrame& frame);

    GlobalVectorType iGlobalVertices;
    ProjectedVectorType iProjectedVertices;
    FlagVectorType iVertexFlags;
    FlagVectorType iFaceFlags;
    FlagVectorType iFaceFlags2;
    const std::uint8_t* iFaceFlagSource = nullptr;
    PlaneVectorType iFacePlanes;
    CT3DVector<float> iLocalCamera;
    CT3DVector<float> iLocalCameraNormal;
    WedgeNormalVectorType iWedgeNormals;
    std::vector<const CMaterial*> iMaterials;
    std::vector<const CLight*> iLights;
    LightingContextVectorType iLightingContexts;
    RGBAColorVectorType iWedgeRGBAColors;
    const CRGBAColor* iColorSource = nullptr;
    RGBAColorVectorType iWedgeRGBASpeculars;
    const CRGBAColor* iSpecularSource = nullptr;
    float iAttenuationThreshold = 0.01f;
    TextureFunctionType iStageTextureFunctions[2] = {object, disableTextureFunction};
    const CT2DVector<float>* iStageTextureSources[2] = {nullptr, nullptr};
    CT2DVector<float> iStageTextureOffsets[2];
    CT2DVector<float> iStageTextureScales[2];
    UVVectorType iStageFaceVertexTextureCoordinates[2];
    const CT2DVector<float>* iStageTextureCoordinateSources[2] = {nullptr, nullptr};
    ColorFunctionType iColorFunction = disableColorFunction;
    SpecularFunctionType iSpecularFunction = disableSpecularFunction;
    std::uint32_t iObjectClipped = 0;
    std::uint32_t iObjectCulled = 0;
    const CHZBuffer* iHzBuffer = nullptr;
    const unsigned char* iCullSource = nullptr;
    unsigned iFaceNumber = 0;
    unsigned iVertexNumber = 0;
    unsigned iLightNumber = 0;
    unsigned iWedgeNumber = 0;
    float iFogStart = 0.0f;
    float iFogEnd = 0.0f;
    float iFogFactor = 0.0f;
    PathType iPath = automaticPath;
    PathType iCurrentPath = portablePath;

private:
    // Re-points the sources that pointed into other's arrays at ours.
    void TakeSources(const CPolygonPipeline& other);
    // The face-flag array behind iFaceFlagSource, for writing.
    std::uint8_t* FaceFlagTarget();
};

} // namespace Vezaziz
