// The draw template: it turns one mesh that its base pipeline has culled,
// transformed, lit and projected into rasterizer calls. It walks the faces
// class by class (a class is the run of faces of one material), asks the
// configurer per class whether the class is skipped, drawn at once or
// sorted, hands the faces of drawn classes to the rasterizer, cuts faces
// that cross the camera's front or back plane, and keeps the faces of
// sorted classes until the end of the scene, when it draws them farthest
// first.
//
// Every per-face member exists once per vertex format: per-vertex colour,
// specular colour, first and second texture coordinates (the four digits
// of the names; a second texture without a first has no member), chosen
// once per object so that no per-vertex test of the format is made.
//
// A scene: the rasterizer's viewport, the configurer's BeginScene (Direct3D),
// the rasterizer's BeginScene, BeginScene; per object its lights and one
// Draw per element; EndScene (the sorted pass); the rasterizer's EndScene.
// Main thread only; one mesh at a time.
#pragma once

#include <algorithm>
#include <cstdint>
#include <list>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/element_set.h"
#include "engine/core/frame.h"
#include "engine/core/material.h"
#include "engine/core/mesh.h"
#include "engine/core/vector.h"
#include "engine/draw/rasterizer_calls.h"
#include "engine/draw/sorted_face.h"
#include "engine/render/camera.h"
#include "engine/render/polygon_pipeline.h"

namespace Vezaziz {

template <class M, class R, class C>
class CTPolygonPipeline : public CPolygonPipeline {
public:
    using MeshType = M;
    using RasterizerType = R;
    using RasterizerConfigurerType = C;
    using MaterialType = typename M::MaterialType;
    using MaterialPointer = const MaterialType*;
    using SortedFaceType = CTPolygonPipelineSortedFace<MaterialPointer>;
    using SortedFaceCompare = CPolygonPipelineSortedFaceCompare<MaterialPointer>;

    CTPolygonPipeline(unsigned vertices, unsigned faces, unsigned lights) : CPolygonPipeline(vertices, faces, lights)
    {
        iSortedVertices.reserve(vertices);
        iSortedFaces.reserve(faces);
        iSortedFacePointers.reserve(faces);
    }
    // The sorted faces point into the copies: a pipeline is not copied.
    CTPolygonPipeline(const CTPolygonPipeline&) = delete;
    CTPolygonPipeline& operator=(const CTPolygonPipeline&) = delete;

    void Rasterizer(R* rasterizer) { iRasterizer = rasterizer; }
    R* Rasterizer() const { return iRasterizer; }
    void RasterizerConfigurer(C* configurer) { iConfigurer = configurer; }
    C* RasterizerConfigurer() const { return iConfigurer; }

    // Empties the sorted lists and the material copies of the last scene.
    void BeginScene()
    {
        iSortedVertices.clear();
        iSortedFaces.clear();
        iCopyMaterials.clear();
    }
    // A rigid mesh placed by a frame, and a mesh bound to a skeleton.
    void Draw(const CCamera& camera, const C3DFrame& frame, const M& mesh, unsigned flags, unsigned info);
    void Draw(const CCamera& camera, const SkeletonType& skeleton, const M& mesh, unsigned flags, unsigned info);
    // The sorted pass.
    void EndScene();

    // For the next draw only: one material for every class, or an array
    // (stage 0: one per class; stage 1: one per face).
    void SingleMaterialSource(unsigned stage, MaterialPointer material) { iSingleMaterialSources[stage] = material; }
    void MultiMaterialSource(unsigned stage, const MaterialPointer* materials) { iMultiMaterialSources[stage] = materials; }

    const std::vector<CPolygonPipelineSortedVertex>& SortedVertices() const { return iSortedVertices; }
    const std::vector<SortedFaceType>& SortedFaces() const { return iSortedFaces; }
    unsigned ConfigurerInfo() const { return iConfigurerInfo; }

private:
    // The per-corner attributes of a format, unpacked where a cut needs
    // them interpolated.
    struct Corner {
        CT4DVector<float> colour;
        CT4DVector<float> specular;
        CT2DVector<float> uv;
        CT2DVector<float> uv2;
    };

    // The variant dispatch.
    void Draw(const CCamera& camera, const M& mesh, unsigned flags);
    void CreateMaterials(const M& mesh, unsigned flags);
    // What a caller set for one object is reset, drawn or culled.
    void EndObject()
    {
        CleanUp();
        iSingleMaterialSources[0] = iSingleMaterialSources[1] = nullptr;
        iMultiMaterialSources[0] = iMultiMaterialSources[1] = nullptr;
    }
    MaterialPointer CopyIfFlagged(MaterialPointer material);

    // Where the walk over the faces stands, and what it reads: apart from
    // the members, so that a call into the rasterizer does not make the
    // compiler read them again.
    struct FaceWalk {
        R* rasterizer;
        const std::uint8_t* flag;
        const std::uint16_t* index;
        const std::uint16_t* wedge;
        const CT2DVector<float>* uv[2];
        const CRGBAColor* colours;
        const CRGBAColor* speculars;
        const CT4DVector<float>* projected;
    };

    template <bool G, bool S, bool T0, bool T1>
    void Project(const CCamera& camera, const M& mesh);
    // The faces drawn at once inline in the walk; the others take copies of
    // it, so that it can stay in registers.
    template <bool G, bool S, bool T0, bool T1>
    [[gnu::always_inline]] static inline void DrawFace(FaceWalk walk);
    template <bool G, bool S, bool T0, bool T1>
    void QueueFace(FaceWalk walk, MaterialPointer material0, MaterialPointer material1);
    template <bool G, bool S, bool T0, bool T1>
    [[gnu::noinline]] void DrawClipped(const CCamera& camera, FaceWalk walk);
    template <bool G, bool S, bool T0, bool T1>
    [[gnu::noinline]] void SortClipped(const CCamera& camera, FaceWalk walk, MaterialPointer material0,
                                       MaterialPointer material1);

    template <bool G, bool S, bool T0, bool T1>
    static Corner Load(const FaceWalk& walk, unsigned k);
    // Attribute calls then the vertex.
    template <bool G, bool S, bool T0, bool T1>
    void Send(const Corner& a, const CT4DVector<float>& position);
    template <bool G, bool S, bool T0, bool T1>
    static Corner Interpolate(const Corner& a, const Corner& b, float t);
    static constexpr std::uint32_t DrawingFlag(bool g, bool s, bool t0, bool t1)
    {
        return (g ? 1u : 0u) | (s ? 2u : 0u) | (t0 ? 4u : 0u) | (t1 ? 8u : 0u);
    }

#define MERIDANE_DRAW_VARIANT(G, S, T0, T1, DIGITS)                                                                  \
    void PerspectiveHomogeneousProject##DIGITS(const CCamera& camera, const M& mesh)                                 \
    {                                                                                                                \
        Project<G, S, T0, T1>(camera, mesh);                                                                         \
    }                                                                                                                \
    void DrawClippedPerspectiveHomogeneousProject##DIGITS(const CCamera& camera, const FaceWalk& walk)              \
    {                                                                                                                \
        DrawClipped<G, S, T0, T1>(camera, walk);                                                                     \
    }                                                                                                                \
    void SortClippedPerspectiveHomogeneousProject##DIGITS(const CCamera& camera, const FaceWalk& walk,              \
                                                          MaterialPointer m0, MaterialPointer m1)                    \
    {                                                                                                                \
        SortClipped<G, S, T0, T1>(camera, walk, m0, m1);                                                             \
    }
    MERIDANE_DRAW_VARIANT(false, false, false, false, 0000)
    MERIDANE_DRAW_VARIANT(true, false, false, false, 1000)
    MERIDANE_DRAW_VARIANT(false, true, false, false, 0100)
    MERIDANE_DRAW_VARIANT(true, true, false, false, 1100)
    MERIDANE_DRAW_VARIANT(false, false, true, false, 0010)
    MERIDANE_DRAW_VARIANT(true, false, true, false, 1010)
    MERIDANE_DRAW_VARIANT(false, true, true, false, 0110)
    MERIDANE_DRAW_VARIANT(true, true, true, false, 1110)
    MERIDANE_DRAW_VARIANT(false, false, true, true, 0011)
    MERIDANE_DRAW_VARIANT(true, false, true, true, 1011)
    MERIDANE_DRAW_VARIANT(false, true, true, true, 0111)
    MERIDANE_DRAW_VARIANT(true, true, true, true, 1111)
#undef MERIDANE_DRAW_VARIANT

    R* iRasterizer = nullptr;
    C* iConfigurer = nullptr;
    std::vector<CPolygonPipelineSortedVertex> iSortedVertices;
    std::vector<SortedFaceType> iSortedFaces;
    std::vector<const SortedFaceType*> iSortedFacePointers;
    MaterialPointer iSingleMaterialSources[2] = {nullptr, nullptr};
    const MaterialPointer* iMultiMaterialSources[2] = {nullptr, nullptr};
    // A list, so that a copy stays where it is while more are added.
    std::list<MaterialType> iCopyMaterials;
    unsigned iConfigurerInfo = 0;
};

// ---- Per-object draw ----

template <class M, class R, class C>
void CTPolygonPipeline<M, R, C>::Draw(const CCamera& camera, const C3DFrame& frame, const M& mesh, unsigned flags,
                                      unsigned info)
{
    iConfigurerInfo = info;
    unsigned f = flags | (camera.Flag() & (CCamera::orthographic | CCamera::projective)) << 8;
    if (mesh.Flag() & CMesh::soft)
        f |= normalize | soft;
    if (iLights.empty())
        f &= ~static_cast<unsigned>(light | highlight);
    CullTransformAndProject(camera, frame, mesh, f);
    if (!(iObjectCulled & 63)) {
        CreateMaterials(mesh, f);
        f |= GenerateTextureCoordinates(camera, frame, mesh, f);
        if (!(iObjectCulled & 63)) {
            if (mesh.Flag() & CMesh::wedges) {
                f = GenerateObjectColors(camera, frame, mesh, f);
                if (iSpecularFunction != disableSpecularFunction)
                    f |= GenerateSpeculars(camera, frame, mesh, f);
            }
            Draw(camera, mesh, f);
        }
    }
    EndObject();
}

template <class M, class R, class C>
void CTPolygonPipeline<M, R, C>::Draw(const CCamera& camera, const SkeletonType& skeleton, const M& mesh,
                                      unsigned flags, unsigned info)
{
    iConfigurerInfo = info;
    unsigned f = flags | (camera.Flag() & (CCamera::orthographic | CCamera::projective)) << 8;
    if (iLights.empty())
        f &= ~static_cast<unsigned>(light | highlight);
    CullTransformAndProject(camera, skeleton, mesh, f);
    if (!(iObjectCulled & 63)) {
        CreateMaterials(mesh, f);
        f |= GenerateTextureCoordinates(camera, C3DFrame::World(), mesh, f);
        if (mesh.Flag() & CMesh::wedges) {
            // Lit in the frame of the skeleton's first element; no colour
            // function, and the highlights are the wedge speculars as they
            // stand.
            const C3DFrame& bones = skeleton.IsEmpty() ? skeleton.Frame() : skeleton.Front().Frame();
            if (f & light) {
                lightingClock.Start();
                CreateLightingContexts(camera, bones, mesh, f);
                if (f & highlight) {
                    iSpecularSource = iWedgeRGBASpeculars.data();
                    f |= specularRGB;
                }
                iColorSource = LightFaces(camera, bones, mesh, f);
                f |= gouraudRGB;
                lightingClock.Stop();
            } else if (iColorSource != nullptr) {
                f |= gouraudRGB;
            } else if (f & previousLight) {
                iColorSource = iWedgeRGBAColors.data();
                f |= gouraudRGB;
            }
            f |= GenerateSpeculars(camera, bones, mesh, f);
        }
        Draw(camera, mesh, f);
    }
    EndObject();
}

template <class M, class R, class C>
void CTPolygonPipeline<M, R, C>::Draw(const CCamera& camera, const M& mesh, unsigned flags)
{
    drawClock.Start();
    switch (flags & renderMask) {
    case 0: PerspectiveHomogeneousProject0000(camera, mesh); break;
    case texture0: PerspectiveHomogeneousProject0010(camera, mesh); break;
    case texture0 | texture1: PerspectiveHomogeneousProject0011(camera, mesh); break;
    case gouraudRGB: PerspectiveHomogeneousProject1000(camera, mesh); break;
    case gouraudRGB | texture0: PerspectiveHomogeneousProject1010(camera, mesh); break;
    case gouraudRGB | texture0 | texture1: PerspectiveHomogeneousProject1011(camera, mesh); break;
    case specularRGB: PerspectiveHomogeneousProject0100(camera, mesh); break;
    case specularRGB | texture0: PerspectiveHomogeneousProject0110(camera, mesh); break;
    case specularRGB | texture0 | texture1: PerspectiveHomogeneousProject0111(camera, mesh); break;
    case gouraudRGB | specularRGB: PerspectiveHomogeneousProject1100(camera, mesh); break;
    case gouraudRGB | specularRGB | texture0: PerspectiveHomogeneousProject1110(camera, mesh); break;
    case gouraudRGB | specularRGB | texture0 | texture1: PerspectiveHomogeneousProject1111(camera, mesh); break;
    // A second texture alone, other stages and every camera kind but
    // perspective: positions only.
    default: PerspectiveHomogeneousProject0000(camera, mesh); break;
    }
    drawClock.Stop();
    iConfigurerInfo = 0;
}

// ---- Materials ----

template <class M, class R, class C>
typename CTPolygonPipeline<M, R, C>::MaterialPointer CTPolygonPipeline<M, R, C>::CopyIfFlagged(MaterialPointer material)
{
    if (material == nullptr || !(material->iFlag & CMaterial::copy))
        return material;
    iCopyMaterials.push_back(*material);
    return &iCopyMaterials.back();
}

template <class M, class R, class C>
void CTPolygonPipeline<M, R, C>::CreateMaterials(const M& mesh, unsigned)
{
    const unsigned classes = mesh.MaterialNumber();
    iMaterials.clear();
    if (MaterialPointer single = iSingleMaterialSources[0]) {
        const MaterialPointer m = CopyIfFlagged(single);
        iMaterials.assign(classes, m);
    } else if (const MaterialPointer* multi = iMultiMaterialSources[0]) {
        for (unsigned i = 0; i < classes; ++i)
            iMaterials.push_back(CopyIfFlagged(multi[i]));
    } else {
        for (unsigned i = 0; i < classes; ++i)
            iMaterials.push_back(CopyIfFlagged(i < mesh.iMaterials.size() ? mesh.Material(i) : nullptr));
    }
    iMaterials.push_back(nullptr);
}

// ---- Projection pass ----

template <class M, class R, class C>
template <bool G, bool S, bool T0, bool T1>
void CTPolygonPipeline<M, R, C>::Project(const CCamera& camera, const M& mesh)
{
    constexpr bool wedges = G || S;
    // The walk is the mesh's first face and the number f of faces passed;
    // each face gets a walk of its own, so that nothing of it need live in
    // memory.
    const FaceWalk first{iRasterizer,
                         iFaceFlagSource,
                         mesh.FaceVertexIndexPointer(),
                         wedges ? mesh.FaceVertexWedgeIndexPointer() : nullptr,
                         {iStageTextureCoordinateSources[0], iStageTextureCoordinateSources[1]},
                         iColorSource,
                         iSpecularSource,
                         iProjectedVertices.data()};
    auto at = [first](unsigned f) {
        FaceWalk walk = first;
        walk.flag += f;
        walk.index += 3 * f;
        if constexpr (wedges)
            walk.wedge += 3 * f;
        if constexpr (T0)
            walk.uv[0] += 3 * f;
        if constexpr (T1)
            walk.uv[1] += 3 * f;
        return walk;
    };
    // A face drawn now, cut at the planes it crosses.
    auto drawNow = [&](unsigned f, unsigned flag) {
        if (flag & (CCamera::front | CCamera::back))
            DrawClipped<G, S, T0, T1>(camera, at(f));
        else
            DrawFace<G, S, T0, T1>(at(f));
    };
    const MaterialPointer* const perFace = iMultiMaterialSources[1];
    unsigned f = 0;
    // The classes' counts never reach past the mesh's faces.
    unsigned remaining = mesh.FaceNumber();
    const unsigned classes = mesh.MaterialNumber();
    for (unsigned c = 0; c < classes; ++c) {
        const MaterialPointer material = static_cast<MaterialPointer>(iMaterials[c]);
        const unsigned count = std::min<unsigned>(mesh.MaterialFaceCount(c), remaining);
        remaining -= count;
        // A class without faces has no entry of its own in a per-face array.
        MaterialPointer material2 = perFace ? (count ? perFace[f] : nullptr) : iSingleMaterialSources[1];
        unsigned result = iConfigurer->BeginClass(first.rasterizer, material, material2, iConfigurerInfo);
        unsigned faces = 0, drawn = 0;
        const unsigned end = f + count;
        if (perFace == nullptr && result == draw) {
            // One answer for the whole class. The faces drawn whole follow
            // one another as one run of polygons; a cut face ends it.
            std::optional<RasterizerRun<R>> run;
            for (; f < end; ++f) {
                const unsigned flag = first.flag[f];
                if (flag & CCamera::out)
                    continue;
                ++drawn;
                if (flag & (CCamera::front | CCamera::back))
                    run.reset();
                else if (!run)
                    run.emplace();
                drawNow(f, flag);
            }
            faces = count;
        } else {
            for (; f < end; ++f) {
                if (perFace && perFace[f] != material2) {
                    if (result == draw)
                        iConfigurer->EndClass(first.rasterizer, material, material2);
                    material2 = perFace[f];
                    result = iConfigurer->BeginClass(first.rasterizer, material, material2, iConfigurerInfo);
                }
                if (result != draw && result != sort) {
                    f = end;
                    break;
                }
                ++faces;
                const unsigned flag = first.flag[f];
                if (flag & CCamera::out)
                    continue;
                ++drawn;
                if (result == draw)
                    drawNow(f, flag);
                else if (flag & (CCamera::front | CCamera::back))
                    SortClipped<G, S, T0, T1>(camera, at(f), material, material2);
                else
                    QueueFace<G, S, T0, T1>(at(f), material, material2);
            }
        }
        faceCount += faces;
        drawnFaceCount += drawn;
        if (result == draw)
            iConfigurer->EndClass(first.rasterizer, material, material2);
    }
    // The stage coordinates are left where the walk ended, as before.
    const FaceWalk last = at(f);
    iStageTextureCoordinateSources[0] = last.uv[0];
    iStageTextureCoordinateSources[1] = last.uv[1];
}

// Vertices without a colour of their own are drawn in opaque white, not in
// whatever the rasterizer's storage held from earlier polygons.
template <class M, class R, class C>
template <bool G, bool S, bool T0, bool T1>
inline void CTPolygonPipeline<M, R, C>::DrawFace(FaceWalk walk)
{
    R& r = *walk.rasterizer;
    RasterizerBegin(r, *walk.flag);
    for (unsigned k = 0; k < 3; ++k) {
        if constexpr (G)
            r.Gouraud(walk.colours[walk.wedge[k]]);
        else
            r.Gouraud(CRGBAColor(0xFFFFFFFFu));
        if constexpr (S)
            RasterizerSpecular(r, walk.speculars[walk.wedge[k]]);
        if constexpr (T0)
            r.Texture(walk.uv[0][k]);
        if constexpr (T1)
            RasterizerTexture2(r, walk.uv[1][k]);
        r.Vertex(walk.projected[walk.index[k]]);
    }
    r.End();
}

template <class M, class R, class C>
template <bool G, bool S, bool T0, bool T1>
void CTPolygonPipeline<M, R, C>::QueueFace(FaceWalk walk, MaterialPointer material0, MaterialPointer material1)
{
    SortedFaceType face;
    face.configurerInfo = iConfigurerInfo;
    face.flag = *walk.flag;
    face.drawingFlag = DrawingFlag(G, S, T0, T1);
    face.n = 3;
    face.material0 = material0;
    face.material1 = material1;
    face.vertexIndex = static_cast<std::uint32_t>(iSortedVertices.size());
    float rhw = 0.0f;
    for (unsigned k = 0; k < 3; ++k) {
        CPolygonPipelineSortedVertex s;
        s.v = walk.projected[walk.index[k]];
        if constexpr (G)
            s.rgba = walk.colours[walk.wedge[k]];
        if constexpr (S)
            s.specular = walk.speculars[walk.wedge[k]];
        if constexpr (T0)
            s.uv = walk.uv[0][k];
        if constexpr (T1)
            s.uv2 = walk.uv[1][k];
        rhw = k == 0 ? s.v.iC[3] : rhw + s.v.iC[3];
        iSortedVertices.push_back(s);
    }
    // The float nearest 1/3, as the sort keys of cut faces are not.
    face.z = rhw * 0.33333334f;
    iSortedFaces.push_back(face);
}

// ---- Cutting at the front and back planes ----

template <class M, class R, class C>
template <bool G, bool S, bool T0, bool T1>
typename CTPolygonPipeline<M, R, C>::Corner CTPolygonPipeline<M, R, C>::Load(const FaceWalk& walk, unsigned k)
{
    Corner a;
    if constexpr (G)
        a.colour = walk.colours[walk.wedge[k]];
    if constexpr (S)
        a.specular = walk.speculars[walk.wedge[k]];
    if constexpr (T0)
        a.uv = walk.uv[0][k];
    if constexpr (T1)
        a.uv2 = walk.uv[1][k];
    return a;
}

template <class M, class R, class C>
template <bool G, bool S, bool T0, bool T1>
typename CTPolygonPipeline<M, R, C>::Corner CTPolygonPipeline<M, R, C>::Interpolate(const Corner& a, const Corner& b,
                                                                                     float t)
{
    Corner r;
    if constexpr (G)
        r.colour = a.colour + (b.colour - a.colour) * t;
    if constexpr (S)
        r.specular = a.specular + (b.specular - a.specular) * t;
    if constexpr (T0)
        r.uv = a.uv + (b.uv - a.uv) * t;
    if constexpr (T1)
        r.uv2 = a.uv2 + (b.uv2 - a.uv2) * t;
    return r;
}

template <class M, class R, class C>
template <bool G, bool S, bool T0, bool T1>
void CTPolygonPipeline<M, R, C>::Send(const Corner& a, const CT4DVector<float>& position)
{
    if constexpr (G)
        iRasterizer->Gouraud(a.colour);
    else
        iRasterizer->Gouraud(CRGBAColor(0xFFFFFFFFu));
    if constexpr (S)
        RasterizerSpecular(*iRasterizer, a.specular);
    if constexpr (T0)
        iRasterizer->Texture(a.uv);
    if constexpr (T1)
        RasterizerTexture2(*iRasterizer, a.uv2);
    iRasterizer->Vertex(position);
}

namespace detail {

// The point of the edge from base to other at camera depth d, projected,
// and the parameter t that carries the attributes.
inline CT4DVector<float> CutPoint(const CCamera& camera, const CT3DVector<float>& base,
                                  const CT3DVector<float>& other, float d, float& t)
{
    t = (d - base.iC[2]) / (other.iC[2] - base.iC[2]);
    const float x = base.iC[0] + (other.iC[0] - base.iC[0]) * t;
    const float y = base.iC[1] + (other.iC[1] - base.iC[1]) * t;
    return camera.PerspectiveHomogeneousProject(CT3DVector<float>(x, y, d));
}

} // namespace detail

// The face cut against both planes, as one convex polygon of up to five
// vertices; edges (2, 0), (0, 1), (1, 2), each cut from its previous corner.
template <class M, class R, class C>
template <bool G, bool S, bool T0, bool T1>
void CTPolygonPipeline<M, R, C>::DrawClipped(const CCamera& camera, FaceWalk walk)
{
    enum Zone { inside, nearer, beyond };
    auto zone = [this, &walk](unsigned k) {
        const std::uint8_t code = iVertexFlags[walk.index[k]];
        return (code & CCamera::front) ? nearer : (code & CCamera::back) ? beyond : inside;
    };
    const float front = camera.Front(), back = camera.Back();
    RasterizerBegin(*iRasterizer, *walk.flag);
    Corner prev = Load<G, S, T0, T1>(walk, 2);
    for (unsigned k = 0, p = 2; k < 3; p = k++) {
        const Corner cur = Load<G, S, T0, T1>(walk, k);
        const CT3DVector<float>& P = iGlobalVertices[walk.index[p]].v;
        const CT3DVector<float>& Q = iGlobalVertices[walk.index[k]].v;
        auto cut = [&](float d) {
            float t;
            const CT4DVector<float> position = detail::CutPoint(camera, P, Q, d, t);
            Send<G, S, T0, T1>(Interpolate<G, S, T0, T1>(prev, cur, t), position);
        };
        const Zone zc = zone(k), zp = zone(p);
        if (zc != zp) {
            // The planes in the order the edge meets them from its previous corner.
            if (zp != inside)
                cut(zp == nearer ? front : back);
            if (zc != inside)
                cut(zc == nearer ? front : back);
        }
        if (zc == inside)
            Send<G, S, T0, T1>(cur, walk.projected[walk.index[k]]);
        prev = cur;
    }
    iRasterizer->End();
}

// A face of a sorted class cut at one plane: the front one when it crosses
// it, else the back one. Corners beyond the other plane stay as they are.
template <class M, class R, class C>
template <bool G, bool S, bool T0, bool T1>
void CTPolygonPipeline<M, R, C>::SortClipped(const CCamera& camera, FaceWalk walk, MaterialPointer material0,
                                             MaterialPointer material1)
{
    const std::uint32_t flag = *walk.flag;
    const bool atFront = (flag & CCamera::front) != 0;
    const float d = atFront ? camera.Front() : camera.Back();
    const std::uint8_t outer = atFront ? CCamera::front : CCamera::back;
    SortedFaceType face;
    face.flag = flag;
    face.drawingFlag = DrawingFlag(G, S, T0, T1);
    face.material0 = material0;
    face.material1 = material1;
    face.vertexIndex = static_cast<std::uint32_t>(iSortedVertices.size());
    face.configurerInfo = iConfigurerInfo;
    auto append = [&](const Corner& a, const CT4DVector<float>& position) {
        CPolygonPipelineSortedVertex s;
        s.v = position;
        if constexpr (G)
            s.rgba = CRGBAColor(a.colour);
        if constexpr (S)
            s.specular = CRGBAColor(a.specular);
        if constexpr (T0)
            s.uv = a.uv;
        if constexpr (T1)
            s.uv2 = a.uv2;
        iSortedVertices.push_back(s);
        ++face.n;
        face.z += position.iC[3];
    };
    // From the inner corner i towards the outer one o.
    auto cut = [&](unsigned i, const Corner& inner, unsigned o, const Corner& outerCorner) {
        float t;
        const CT4DVector<float> position = detail::CutPoint(camera, iGlobalVertices[walk.index[i]].v,
                                                            iGlobalVertices[walk.index[o]].v, d, t);
        append(Interpolate<G, S, T0, T1>(inner, outerCorner, t), position);
    };
    Corner prev = Load<G, S, T0, T1>(walk, 2);
    for (unsigned k = 0, p = 2; k < 3; p = k++) {
        const Corner cur = Load<G, S, T0, T1>(walk, k);
        const bool curOuter = (iVertexFlags[walk.index[k]] & outer) != 0;
        const bool prevOuter = (iVertexFlags[walk.index[p]] & outer) != 0;
        if (curOuter && !prevOuter) {
            cut(p, prev, k, cur);
        } else if (!curOuter) {
            if (prevOuter)
                cut(k, cur, p, prev);
            append(cur, walk.projected[walk.index[k]]);
        }
        prev = cur;
    }
    if (face.n != 0)
        face.z = face.z / static_cast<float>(face.n);
    iSortedFaces.push_back(face);
}

// ---- The sorted pass ----

template <class M, class R, class C>
void CTPolygonPipeline<M, R, C>::EndScene()
{
    if (iSortedFaces.empty())
        return;
    iSortedFacePointers.clear();
    for (const SortedFaceType& face : iSortedFaces)
        iSortedFacePointers.push_back(&face);
    std::stable_sort(iSortedFacePointers.begin(), iSortedFacePointers.end(), SortedFaceCompare());
    drawClock.Start();
    MaterialPointer m0 = nullptr, m1 = nullptr;
    for (const SortedFaceType* p : iSortedFacePointers) {
        if (p->material0 != m0 || p->material1 != m1) {
            iConfigurer->EndSortedClass(iRasterizer, m0, m1);
            m0 = p->material0;
            m1 = p->material1;
            iConfigurer->BeginSortedClass(iRasterizer, m0, m1, p->configurerInfo);
        }
        RasterizerBegin(*iRasterizer, p->flag);
        for (std::uint32_t j = 0; j < p->n; ++j) {
            const CPolygonPipelineSortedVertex& s = iSortedVertices[p->vertexIndex + j];
            // Faces recorded without colours carry opaque white.
            iRasterizer->Gouraud(s.rgba);
            if (p->drawingFlag & SortedFaceType::specular)
                RasterizerSpecular(*iRasterizer, s.specular);
            if (p->drawingFlag & SortedFaceType::texture0)
                iRasterizer->Texture(s.uv);
            if (p->drawingFlag & SortedFaceType::texture1)
                RasterizerTexture2(*iRasterizer, s.uv2);
            iRasterizer->Vertex(s.v);
        }
        iRasterizer->End();
    }
    iConfigurer->EndSortedClass(iRasterizer, m0, m1);
    drawClock.Stop();
}

} // namespace Vezaziz
