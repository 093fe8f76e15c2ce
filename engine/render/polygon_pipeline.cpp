/*
 * Manages the storage and settings of the pipeline: it sizes the work arrays, copies a whole
 * pipeline, and keeps the light list, fog range and counters. CheckMesh turns a mesh's counts into
 * capacities and passes them to Initialize, which rebuilds just the array groups whose capacity
 * changed. Some source pointers may aim into the pipeline's own arrays, so whatever replaces those
 * arrays also has to move the pointers, as Initialize does for the face flags and TakeSources does
 * after a copy.
 */
#include "engine/render/polygon_pipeline.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/render/hzbuffer_kernels.h"

namespace Vezaziz {

namespace {

// The structure-of-arrays kernels write whole steps of eight vertices and
// four faces past the last one; the arrays carry that room whatever the
// capacity.
unsigned VertexRoom(unsigned vertices) { return (vertices + 7) & ~7u; }
// Rounds up to a multiple of four, as VertexRoom does for eight: 5 faces get room for 8, and 8
// stay at 8.
unsigned FaceRoom(unsigned faces) { return (faces + 3) & ~3u; }

// The next step of 2048 above a count the capacity does not cover.
unsigned Grown(unsigned capacity, unsigned count)
{
    // With a capacity of 2048, a count of 2048 changes nothing and 2049 gives 4096. A count of
    // exactly 4096 gives 6144, since the step taken lies strictly above the count.
    return count > capacity ? ((count >> 11) + 1) * 2048 : capacity;
}

// Moves a pointer that lies inside from to the same element of to. Null pointers and pointers to a
// caller's own memory fail the range test and stay as they are.
template <class Vector>
void Rebase(const Vector& from, const Vector& to, const typename Vector::value_type*& pointer)
{
    if (pointer != nullptr && pointer >= from.data() && pointer < from.data() + from.size())
        pointer = to.data() + (pointer - from.data());
}

} // namespace

CPolygonPipeline::CPolygonPipeline(unsigned vertices, unsigned faces, unsigned lights)
{
    InstallHZBufferKernels();
    Initialize(vertices, faces, vertices, lights);
    iFaceFlagSource = iFaceFlags.data();
}

// Members first take their in-class initial values, then the assignment fills them. The kernels
// need no second install, because the constructor of an earlier pipeline has already run it.
CPolygonPipeline::CPolygonPipeline(const CPolygonPipeline& other) { *this = other; }

// Copies member by member, so a new field must be added here too or copies will keep its old
// value. Lights, materials and the occlusion buffer are copied as pointers and end up shared by
// both pipelines.
CPolygonPipeline& CPolygonPipeline::operator=(const CPolygonPipeline& other)
{
    if (&other == this)
        return *this;
    iGlobalVertices = other.iGlobalVertices;
    iProjectedVertices = other.iProjectedVertices;
    iVertexFlags = other.iVertexFlags;
    iFaceFlags = other.iFaceFlags;
    iFaceFlags2 = other.iFaceFlags2;
    // Still points into other's array at this stage; TakeSources corrects it at the end.
    iFaceFlagSource = other.iFaceFlagSource;
    iFacePlanes = other.iFacePlanes;
    iLocalCamera = other.iLocalCamera;
    iLocalCameraNormal = other.iLocalCameraNormal;
    iWedgeNormals = other.iWedgeNormals;
    iMaterials = other.iMaterials;
    iLights = other.iLights;
    iLightingContexts = other.iLightingContexts;
    iWedgeRGBAColors = other.iWedgeRGBAColors;
    iColorSource = other.iColorSource;
    iWedgeRGBASpeculars = other.iWedgeRGBASpeculars;
    iSpecularSource = other.iSpecularSource;
    iAttenuationThreshold = other.iAttenuationThreshold;
    for (int k = 0; k < 2; ++k) {
        iStageTextureFunctions[k] = other.iStageTextureFunctions[k];
        iStageTextureSources[k] = other.iStageTextureSources[k];
        iStageTextureOffsets[k] = other.iStageTextureOffsets[k];
        iStageTextureScales[k] = other.iStageTextureScales[k];
        iStageFaceVertexTextureCoordinates[k] = other.iStageFaceVertexTextureCoordinates[k];
        iStageTextureCoordinateSources[k] = other.iStageTextureCoordinateSources[k];
    }
    iColorFunction = other.iColorFunction;
    iSpecularFunction = other.iSpecularFunction;
    iObjectClipped = other.iObjectClipped;
    iObjectCulled = other.iObjectCulled;
    iHzBuffer = other.iHzBuffer;
    iCullSource = other.iCullSource;
    iFaceNumber = other.iFaceNumber;
    iVertexNumber = other.iVertexNumber;
    iLightNumber = other.iLightNumber;
    iWedgeNumber = other.iWedgeNumber;
    iFogStart = other.iFogStart;
    iFogEnd = other.iFogEnd;
    iFogFactor = other.iFogFactor;
    iPath = other.iPath;
    iCurrentPath = other.iCurrentPath;
    clipClock = other.clipClock;
    lightingClock = other.lightingClock;
    renormalizeClock = other.renormalizeClock;
    transformClock = other.transformClock;
    cullClock = other.cullClock;
    texClock = other.texClock;
    projectClock = other.projectClock;
    drawClock = other.drawClock;
    hzCullObjectClock = other.hzCullObjectClock;
    hzCullFaceClock = other.hzCullFaceClock;
    vertexCount = other.vertexCount;
    objectCount = other.objectCount;
    drawnObjectCount = other.drawnObjectCount;
    faceCount = other.faceCount;
    drawnFaceCount = other.drawnFaceCount;
    // Must come after the arrays are copied, because it needs their final addresses in this
    // object.
    TakeSources(other);
    return *this;
}

void CPolygonPipeline::TakeSources(const CPolygonPipeline& other)
{
    Rebase(other.iFaceFlags, iFaceFlags, iFaceFlagSource);
    Rebase(other.iFaceFlags2, iFaceFlags2, iFaceFlagSource);
    Rebase(other.iWedgeRGBAColors, iWedgeRGBAColors, iColorSource);
    Rebase(other.iWedgeRGBASpeculars, iWedgeRGBASpeculars, iSpecularSource);
    for (int k = 0; k < 2; ++k)
        Rebase(other.iStageFaceVertexTextureCoordinates[k], iStageFaceVertexTextureCoordinates[k],
               iStageTextureCoordinateSources[k]);
}

void CPolygonPipeline::Initialize(unsigned vertices, unsigned faces, unsigned wedges, unsigned lights)
{
    // The empty test forces the first allocation even when the requested capacity equals the
    // initial count of 0.
    if (vertices != iVertexNumber || iVertexFlags.empty()) {
        const unsigned room = VertexRoom(vertices);
        iGlobalVertices.assign(room, CPolygonPipelineVector());
        iProjectedVertices.assign(room, CT4DVector<float>());
        iVertexFlags.assign(room, 0);
    }
    if (faces != iFaceNumber || iFaceFlags.empty()) {
        // Which array is the source has to be noted before the assigns below, which may free the
        // old storage and leave nothing valid to compare with.
        const bool flagsSource = iFaceFlagSource == iFaceFlags.data();
        const bool flags2Source = iFaceFlagSource == iFaceFlags2.data() && iFaceFlagSource != nullptr;
        const unsigned room = FaceRoom(faces);
        iFaceFlags.assign(room, 0);
        iFaceFlags2.assign(room, 0);
        iFacePlanes.assign(room, C3DPlane());
        for (auto& coordinates : iStageFaceVertexTextureCoordinates)
            coordinates.assign(std::size_t(3) * faces, CT2DVector<float>());
        if (flagsSource || iFaceFlagSource == nullptr)
            iFaceFlagSource = iFaceFlags.data();
        else if (flags2Source)
            iFaceFlagSource = iFaceFlags2.data();
    }
    if (wedges != iWedgeNumber || iWedgeNormals.empty()) {
        // At least one element is kept, so a capacity of 0 does not look like a missing allocation
        // on the next call.
        iWedgeRGBAColors.assign(std::max(wedges, 1u), CRGBAColor());
        iWedgeRGBASpeculars.assign(std::max(wedges, 1u), CRGBAColor());
        iWedgeNormals.assign(std::max(wedges, 1u), CMeshWedgeNormal());
    }
    if (lights != 0 && lights != iLightNumber) {
        iLightingContexts.assign(lights, CLightingContext());
        iLightNumber = lights;
    }
    // Stored last, since the tests above compare the new capacities with the old ones.
    iFaceNumber = faces;
    iVertexNumber = vertices;
    iWedgeNumber = wedges;
}

bool CPolygonPipeline::CheckMesh(const CMesh& mesh)
{
    const unsigned v = mesh.VertexNumber(), f = mesh.FaceNumber();
    const unsigned w = std::max(mesh.WedgeNumber(), mesh.WedgeNormalNumber());
    // Every count must stay below kEndIndex and each face needs exactly three vertex indexes,
    // while a vertex array longer than the vertex count is accepted.
    if (v >= CMesh::kEndIndex || f >= CMesh::kEndIndex || w >= CMesh::kEndIndex ||
        mesh.FaceVertexIndexNumber() != 3 * f || mesh.VertexArraySize() < v) {
        Console("CPolygonPipeline: mesh \"%s\" refused (%u vertices, %u faces, %u wedges)\n", mesh.Name().c_str(), v,
                f, w);
        return false;
    }
    // The wedge capacity follows the vertex capacity held so far, grown past
    // it only for a mesh with more wedges, so it may shrink back.
    const unsigned vertices = Grown(iVertexNumber, v), faces = Grown(iFaceNumber, f), wedges = Grown(iVertexNumber, w);
    // With a vertex capacity of 2048, a mesh of 5000 wedges raises the wedge capacity to 6144; a
    // later one of 100 wedges brings it back to 2048, and each change resets the wedge arrays.
    if (vertices != iVertexNumber || faces != iFaceNumber || wedges != iWedgeNumber)
        Initialize(vertices, faces, wedges, iLightNumber);
    return true;
}

void CPolygonPipeline::Fog(float start, float end)
{
    // Distances are kept as reciprocals, so the nearer start has the larger value. Start 100 and
    // end 200 give 0.01 and 0.005, and a factor of 255 / 0.005 = 51000, which spreads 255 steps
    // over that range of 1/z. If start is not the larger reciprocal the factor is 0, which also
    // avoids dividing by zero.
    iFogStart = start > 0.0f ? 1.0f / start : 0.0f;
    iFogEnd = end > 0.0f ? 1.0f / end : 0.0f;
    iFogFactor = iFogStart > iFogEnd ? 255.0f / (iFogStart - iFogEnd) : 0.0f;
}

void CPolygonPipeline::ResetClock()
{
    for (CClock* c : {&clipClock, &lightingClock, &renormalizeClock, &transformClock, &cullClock, &texClock,
                      &projectClock, &drawClock, &hzCullObjectClock, &hzCullFaceClock})
        c->Reset();
    vertexCount = objectCount = drawnObjectCount = faceCount = drawnFaceCount = 0;
}

void CPolygonPipeline::AddLight(const CLight* light)
{
    // Keeps one lighting context available per listed light. Growing by eight replaces the
    // contexts with default ones, so those filled earlier are lost; the other arrays keep their
    // contents.
    if (iLights.size() >= iLightNumber)
        Initialize(iVertexNumber, iFaceNumber, iWedgeNumber, iLightNumber + 8);
    iLights.push_back(light);
}

void CPolygonPipeline::RemoveLight(const CLight* light)
{
    // Removes just the first match, so a light added twice stays listed once. An unlisted light is
    // ignored, and the order of the rest is kept.
    const auto found = std::find(iLights.begin(), iLights.end(), light);
    if (found != iLights.end())
        iLights.erase(found);
}

void CPolygonPipeline::CleanUp()
{
    // Drops pointers to caller data that may not outlive the object. The cull mask, materials,
    // lights, fog and stage offsets and scales are left alone.
    iColorSource = nullptr;
    iSpecularSource = nullptr;
    iStageTextureSources[0] = iStageTextureSources[1] = nullptr;
    iStageTextureFunctions[0] = iStageTextureFunctions[1] = object;
    iColorFunction = disableColorFunction;
    iSpecularFunction = disableSpecularFunction;
}

std::uint8_t* CPolygonPipeline::FaceFlagTarget()
{
    // iFaceFlagSource is a pointer to const, so the matching member array is returned instead of
    // casting. Any source other than iFaceFlags2 yields iFaceFlags.
    return iFaceFlagSource == iFaceFlags2.data() ? iFaceFlags2.data() : iFaceFlags.data();
}

} // namespace Vezaziz
