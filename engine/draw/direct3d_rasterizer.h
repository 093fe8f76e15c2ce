// The rasterizer of the Direct3D draw stage: it takes polygons vertex by
// vertex, already projected, lit and cut at the front and back planes, turns
// each into triangles inside one batch of transformed-and-lit vertices and
// hands the batch to the device in one DrawPrimitive call per flush. The
// device states of a batch are the configurer's; it changes them only
// between flushes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "engine/core/viewport.h"
#include "platform/direct3d_device.h"
#include "platform/host/d3d.h"

namespace Vezaziz {

// The vertex of format 0x2C4: position and rhw, diffuse and specular
// colours, two pairs of texture coordinates.
struct CDirect3DRasterizerVertex {
    float dvSX;
    float dvSY;
    float dvSZ;
    float dvRHW;
    std::uint32_t dcColor;
    std::uint32_t dcSpecular;
    float dvTU;
    float dvTV;
    float dvTU2;
    float dvTV2;
};
static_assert(sizeof(CDirect3DRasterizerVertex) == 40);
static_assert(offsetof(CDirect3DRasterizerVertex, dcColor) == 16);
static_assert(offsetof(CDirect3DRasterizerVertex, dvTU) == 24);
static_assert(offsetof(CDirect3DRasterizerVertex, dvTV2) == 36);

class CDirect3DRasterizer {
public:
    // Direct3D's largest vertex count for one DrawPrimitive.
    static constexpr std::size_t kVertexCapacity = D3DMAXNUMVERTICES;
    // Slots one polygon of up to five corners takes once fanned out.
    static constexpr std::size_t kPolygonSlots = 9;

    CDirect3DRasterizer();
    CDirect3DRasterizer(const CDirect3DRasterizer&) = delete;
    CDirect3DRasterizer& operator=(const CDirect3DRasterizer&) = delete;

    // The device viewport (through the platform's viewport wrapper).
    CViewport Viewport() const;
    void Viewport(const CViewport& viewport);

    void ConstantColor(std::uint8_t on) { iConstantColorFlag = on; }
    void ConstantColor(CRGBAColor color)
    {
        iConstantColor = color.iColor;
        iConstantAlpha = color.iColor & 0xFF000000u;
    }
    void ConstantAlpha(std::uint8_t on) { iConstantAlphaFlag = on; }

    void BeginScene(int);
    void EndScene();

    // Starts a polygon. When the batch has no room left for a whole face
    // it is sent first, so that no run of faces, however long, overflows it.
    void Begin(std::uint32_t flag)
    {
        if (iVertices.get() + kVertexCapacity - iP < static_cast<std::ptrdiff_t>(kPolygonSlots))
            Flush();
        iPTmp = iP;
        iFlag |= flag;
    }

    void Gouraud(CRGBAColor color) { iP->dcColor = color.iColor; }
    void Gouraud(const CT4DVector<float>& color) { iP->dcColor = CRGBAColor(color).iColor; }
    void Specular(CRGBAColor color) { iP->dcSpecular = color.iColor; }
    void Specular(const CT4DVector<float>& color) { iP->dcSpecular = CRGBAColor(color).iColor; }
    void Texture(const CT2DVector<float>& uv)
    {
        iP->dvTU = uv.iC[0];
        iP->dvTV = uv.iC[1];
    }
    void Texture2(const CT2DVector<float>& uv)
    {
        iP->dvTU2 = uv.iC[0];
        iP->dvTV2 = uv.iC[1];
    }

    // The projected vertex (screen x, screen y, depth, rhw).
    void Vertex(const CT4DVector<float>& p)
    {
        iP->dvSX = p.iC[0];
        iP->dvSY = p.iC[1];
        iP->dvSZ = p.iC[2];
        iP->dvRHW = p.iC[3];
        Complete();
    }
    // A screen-space point of a sprite: depth 1 − z, rhw z.
    void Vertex(const CT3DVector<float>& p)
    {
        iP->dvSX = p.iC[0];
        iP->dvSY = p.iC[1];
        iP->dvSZ = 1.0f - p.iC[2];
        iP->dvRHW = p.iC[2];
        Complete();
    }
    void End() {}

    // Draws the batch as one triangle list and empties it.
    void Flush();

    // Slots in use.
    std::size_t VertexCount() const { return static_cast<std::size_t>(iP - iVertices.get()); }
    const CDirect3DRasterizerVertex* Vertices() const { return iVertices.get(); }

    CDirect3DDevice iDevice;
    // Heap-held so that an instance can live anywhere, with one spare slot
    // past the batch for the attributes of a vertex that finds it full; the
    // slots are never cleared after construction.
    std::unique_ptr<CDirect3DRasterizerVertex[]> iVertices;
    CDirect3DRasterizerVertex* iP;
    CDirect3DRasterizerVertex* iPTmp;
    std::uint32_t iFlag = 0;
    std::uint32_t iConstantColor = 0;
    std::uint32_t iConstantAlpha = 0;
    std::uint8_t iConstantColorFlag = 0;
    std::uint8_t iConstantAlphaFlag = 0;
    D3DPRIMITIVETYPE iType = D3DPT_TRIANGLELIST;

private:
    // The constant colour rules, then the fan turned into a list: from the
    // fourth corner on, the triangle (previous corner, first corner, this
    // corner). A polygon too long for the batch loses its further corners.
    void Complete()
    {
        if (iConstantColorFlag)
            iP->dcColor = iConstantColor;
        else if (iConstantAlphaFlag)
            iP->dcColor = (iP->dcColor & 0x00FFFFFFu) | iConstantAlpha;
        CDirect3DRasterizerVertex* const s = iP;
        const std::ptrdiff_t room = iVertices.get() + kVertexCapacity - s;
        if (s - iPTmp > 2) {
            if (room < 3)
                return;
            s[2] = s[0];
            s[1] = *iPTmp;
            s[0] = s[-1];
            iP = s + 3;
        } else if (room > 0) {
            iP = s + 1;
        }
    }
};

extern CDirect3DRasterizer universalDirect3DRasterizer;

} // namespace Vezaziz
