/*
 * Takes the buffers, viewport and processor class of a panorama pass, publishes them in the shared
 * rasterizer state and installs the polygon, triangle and span routines that warp a cube face. The
 * setters record what is bound as bits of two detection words, and RenderType reads those bits to
 * tell a colour pass from a depth pass. PublishClip follows changes of viewport, routine or scene,
 * so that the clip rectangle suits the buffer being written. Set class, buffers and viewport
 * before RenderType: a later viewport moves the clip but does not choose the routines again.
 */
#include "engine/render/software_panorama_rasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/console.h"
#include "engine/raster/processor_loops.h"
#include "engine/raster/warp_loop.h"
#include "engine/raster/warp_spans.h"
#include "engine/render/rasterizer_clip.h"
#include "engine/render/rasterizer_log.h"
#include "engine/render/software_rasterizer.h"

namespace Vezaziz {

namespace {

// Smallest n with 2^n >= v: 256 gives 8, 257 gives 9, and 0 or 1 give 0. The bound of 31 keeps the
// shift inside the word for values above 2^31.
int CeilLog2(std::uint32_t v)
{
    int n = 0;
    while (n < 31 && (1u << n) < v)
        ++n;
    return n;
}

// Counts shifts until the value is used up, which yields the index of the highest set bit: 16
// gives 4, and 0 gives -1 because the loop never runs.
int HighestBit(std::uint32_t v)
{
    int n = -1;
    while (v) {
        v >>= 1;
        ++n;
    }
    return n;
}

struct WarpRow {
    RasterizerComputeNgonsFunction polygon;
    CRasterizerTriangleRoutine triangle;
    CRasterizerEdgeRoutine span;
    const char* name;
};

} // namespace

CSoftwarePanoramaRasterizer::CSoftwarePanoramaRasterizer()
{
    // All-ones words stand for no selection yet, so the shortcut in RenderType does not take the
    // first request for one already served.
    rasterizerFlag1 = rasterizerFlag2 = 0xFFFFFFFFu;
    ProcessorFeatures(CSystem::ProcessorFeatures());
    if (const std::uint32_t forced = ForcedRasterizerClass())
        ProcessorClass(forced);
}

void CSoftwarePanoramaRasterizer::ProcessorFeatures(CSystem::FeatureType features)
{
    ProcessorClass(RasterizerClassOf(features));
}

void CSoftwarePanoramaRasterizer::ProcessorClass(std::uint32_t processorClass)
{
    // No K6-3D warp: that class takes the Pentium II one.
    if (processorClass == k63D)
        processorClass = pII;
    // Replaces the low byte alone, so the target format recorded by RenderBuffer survives a change
    // of class.
    rasterizerDetectionFlag1 = (rasterizerDetectionFlag1 & ~static_cast<std::uint32_t>(processor)) | (processorClass & processor);
}

void CSoftwarePanoramaRasterizer::RenderBuffer(const CSurface* surface)
{
    rasterizerRenderBuffer = surface;
    if (!surface) {
        rasterizerDetectionFlag2 &= ~static_cast<std::uint32_t>(renderbuffer);
        return;
    }
    rasterizerDetectionFlag2 |= renderbuffer;
    // Starts from the recorded target bits, which therefore stay as they were for a bit count
    // outside the cases below.
    std::uint32_t target = rasterizerDetectionFlag1 & render;
    switch (surface->PixelFormat().BitCount()) {
    case 8: target = render8; break;
    case 16: target = surface->PixelFormat() == CPixelFormat(CPixelFormat::r5g6b5) ? render16 : render15; break;
    case 24: target = render24; break;
    case 32: target = render32; break;
    default: break;
    }
    rasterizerDetectionFlag1 = (rasterizerDetectionFlag1 & ~static_cast<std::uint32_t>(render)) | target;
}

void CSoftwarePanoramaRasterizer::ZBuffer(const CSurface* surface)
{
    rasterizerZBuffer = surface;
    if (surface)
        rasterizerDetectionFlag2 |= zbuffer;
    else
        rasterizerDetectionFlag2 &= ~static_cast<std::uint32_t>(zbuffer);
}

bool CSoftwarePanoramaRasterizer::BindFace(const CSurface* surface, std::uint32_t bitsPerPixel,
                                           const std::uint8_t*& pointer)
{
    const std::uint32_t w = surface->Width(), h = surface->Height();
    // The processor writers hold a coordinate as a 16-bit fraction of the
    // face and multiply the row by the pitch in a signed 16-bit lane.
    if (surface->PixelFormat().BitCount() != bitsPerPixel || !surface->Pointer() || w == 0 || h == 0 ||
        w > 0x8000 || h > 0x8000 || surface->Pitch() < static_cast<std::int32_t>(w) || surface->Pitch() > 0x7FFF) {
        // The key packs width, height and wanted bit count, so each such combination has its own
        // message. Its top byte 0xFF keeps it apart from the message kinds of the other
        // rasterizer, which are small numbers.
        if (RasterizerFirstReport(0xFF00000000000000ull | static_cast<std::uint64_t>(w & 0xFFFFFF) << 32 |
                              static_cast<std::uint64_t>(h & 0xFFFFFF) << 8 | (bitsPerPixel & 0xFF)))
            Console("Software panorama rasterizer: face image %ux%u (pitch %d, %u bits) refused\n", w, h,
                    surface->Pitch(), surface->PixelFormat().BitCount());
        return false;
    }
    pointer = static_cast<const std::uint8_t*>(surface->Pointer());
    rasterizerTextureBufferPitch = surface->Pitch();
    rasterizerTextureWidth = static_cast<std::int32_t>(w);
    rasterizerTextureHeight = static_cast<std::int32_t>(h);
    // Lets one multiply-add form row * pitch + column: the high word holds the pitch, the low word
    // 1. With a pitch of 256 the word is 0x01000001, and row 3, column 5 gives 773.
    const std::uint32_t pmad = static_cast<std::uint32_t>(surface->Pitch()) << 16 | 1;
    rasterizerWarpPmad_uv[0] = rasterizerWarpPmad_uv[1] = pmad;
    const int lw = CeilLog2(w), lh = CeilLog2(h);
    const std::uint32_t cls = rasterizerDetectionFlag1 & processor;
    if (cls == c || cls == p5) {
        // These two classes count in 1/256 texel: a width of 256 gives a scale of 65536 with 8
        // fraction bits.
        rasterizerText_Decal[0] = static_cast<float>(w) * 256.0f;
        rasterizerText_Decal[1] = static_cast<float>(h) * 256.0f;
        mappingCoordFracPrecision = 8;
    } else {
        // The scale reaches at most 2^31: width 256 (lw 8) gives exactly that with 23 fraction
        // bits, width 640 (lw 10) gives 640 * 2^21 with 21. The width limit of 0x8000 keeps lw at
        // 15 or less, so the shift 16 - lw stays at least 1.
        rasterizerText_Decal[0] = std::ldexp(static_cast<float>(w), 31 - lw);
        rasterizerText_Decal[1] = std::ldexp(static_cast<float>(h), 31 - lh);
        mappingCoordFracPrecision = static_cast<std::uint32_t>(31 - lw);
        rasterizerWarpPsrdw_uv[0] = static_cast<std::uint32_t>(16 - lw);
        rasterizerWarpPsrdw_uv[1] = 0;
    }
    return true;
}

void CSoftwarePanoramaRasterizer::TextureBuffer(const CSurface* surface)
{
    // A refused face counts as none: its bit is cleared below, and RenderType then finds no
    // complete colour pass.
    if (surface && !BindFace(surface, 16, rasterizerTexturePointerOrig))
        surface = nullptr;
    rasterizerTextureBuffer = surface;
    if (surface)
        rasterizerDetectionFlag2 |= texture;
    else
        rasterizerDetectionFlag2 &= ~static_cast<std::uint32_t>(texture);
}

void CSoftwarePanoramaRasterizer::TextureZBuffer(const CSurface* surface)
{
    if (surface && !BindFace(surface, 32, rasterizerTextureZPointerOrig))
        surface = nullptr;
    rasterizerTextureZBuffer = surface;
    if (surface)
        rasterizerDetectionFlag2 |= textureZ;
    else
        rasterizerDetectionFlag2 &= ~static_cast<std::uint32_t>(textureZ);
}

void CSoftwarePanoramaRasterizer::Viewport(const CViewport& viewport)
{
    rasterizerViewport = viewport;
    rasterizerPanoramaViewportFlag = 0;
    PublishClip();
}

void CSoftwarePanoramaRasterizer::Viewport(const CPanoramaViewport& mask)
{
    rasterizerPanoramaViewport = mask;
    rasterizerPanoramaViewportFlag = 1;
    // Everything published below is read from the member, not from the argument, whose lifetime is
    // the caller's affair.
    const CPanoramaViewport& m = rasterizerPanoramaViewport;
    rasterizerViewportComplex = m.FieldOfBits().empty() ? nullptr : m.FieldOfBits().data();
    // Half the mask's width in pixels, then the unit size as a shift and as a mask, which presumes
    // a power of two: 40 units of 16 pixels give 320, 4 and 0xFFFFFFF0.
    rasterizerCvpHalfMaxXSize = (m.UnitNumber() * m.UnitSize()) >> 1;
    rasterizerCvpUnitSizeEnBits = static_cast<std::uint32_t>(HighestBit(m.UnitSize()));
    rasterizerCvpUnitSizeMask = ~(m.UnitSize() - 1);
    PublishClip();
}

void CSoftwarePanoramaRasterizer::PublishClip()
{
    if (const CSurface* s = iSceneTarget) {
        rasterizerRenderBufferPitch = static_cast<std::int32_t>(s->PixelFormat().PixelSize()) * s->Pitch();
        rasterizerRenderPointerOrig = static_cast<std::uint8_t*>(s->Pointer());
    }
    if (const CSurface* s = iSceneDepth) {
        rasterizerZBufferPitch = static_cast<std::int32_t>(s->PixelFormat().PixelSize()) * s->Pitch();
        rasterizerZBufferPointerOrig = static_cast<std::uint8_t*>(s->Pointer());
    }
    CViewport clip = rasterizerViewport;
    if (rasterizerPanoramaViewportFlag) {
        const CPanoramaViewport& m = rasterizerPanoramaViewport;
        clip = m.Viewport();
        // The masked walk reads one mask row per row drawn.
        clip.iTop = std::max(clip.iTop, 0);
        // The bottom row is inclusive: 480 mask rows end at 479. The 64-bit subtraction turns a
        // mask of no rows into -1 instead of a huge unsigned number.
        clip.iBottom = std::min<std::int64_t>(clip.iBottom, static_cast<std::int64_t>(m.Height()) - 1);
    }
    if (iColourCell)
        clip = LimitToSurface(clip, iSceneTarget, iColourCell);
    else if (iDepthCell)
        clip = LimitToSurface(clip, iSceneDepth, iDepthCell);
    else
        clip = CViewport(0, 0, -1, -1);
    PublishRasterizerClip(clip);
}

void CSoftwarePanoramaRasterizer::RenderType(std::uint32_t flags)
{
    if (flags == rasterizerFlag2 && rasterizerDetectionFlag1 == rasterizerFlag1)
        return;
    const std::uint32_t buffers = rasterizerDetectionFlag2 & detectable;
    // The match is exact: a z-buffer still set beside the face and the render buffer makes this
    // neither pass, and no routine is installed.
    const bool colour = buffers == (texture | renderbuffer);
    const bool depth = buffers == (zbuffer | textureZ);
    if (!colour && !depth) {
        rasterizerComputeNgonsFunction = nullptr;
        iColourCell = iDepthCell = 0;
        PublishClip();
        return;
    }
    // The face this pass reads: its pixels, size and scales, whichever face
    // was bound last.
    if (colour)
        BindFace(rasterizerTextureBuffer, 16, rasterizerTexturePointerOrig);
    else
        BindFace(rasterizerTextureZBuffer, 32, rasterizerTextureZPointerOrig);
    const std::uint32_t cls = rasterizerDetectionFlag1 & processor;
    const bool masked = rasterizerPanoramaViewportFlag != 0;
    const bool depth32 = rasterizerZBuffer && rasterizerZBuffer->PixelFormat().BitCount() == 32;
    WarpRow row;
    if (colour) {
        switch (cls) {
        case pII: row = {BclNGons_WarpAsmPII, BclY_WarpAsmPII, Warp16PitchAsmPII, "warpPII"}; break;
        // This class pairs the Pentium polygon and triangle routines with the span filler of the
        // Pentium II row.
        case pmmx: row = {BclNGons_WarpAsmP5, BclY_WarpAsmP5, Warp16PitchAsmPII, "warpMMX"}; break;
        case p5: row = {BclNGons_WarpAsmP5, BclY_WarpAsmP5, Warp16PitchAsmP5, "warpP5"}; break;
        default: row = {BclNGons_WarpC, BclY_WarpC, Warp16PitchC, "warpC"}; break;
        }
    } else if (cls == pII || cls == pmmx) {
        const bool pentiumII = cls == pII;
        row.polygon = pentiumII ? BclNGons_WarpAsmPII : BclNGons_WarpAsmP5;
        // Only these two classes have a separate triangle walker for the coverage mask, so the
        // mask must be set before this choice is made.
        row.triangle = masked ? (pentiumII ? BclY_WarpZAsmPII : BclY_WarpZAsmP5)
                              : (pentiumII ? BclY_WarpAsmPII : BclY_WarpAsmP5);
        row.span = depth32 ? WarpZi32PitchAsmPII : WarpZNi16PitchAsmPII;
        row.name = pentiumII ? "warpZPII" : "warpZMMX";
    } else {
        // No masked form: the whole clipped polygon.
        row = {BclNGons_WarpC, BclY_WarpC, depth32 ? WarpZi32PitchC : WarpZNi16PitchC, "warpZC"};
    }
    // Exactly one of the two cells is nonzero here, and PublishClip uses it to pick the buffer
    // that bounds the clip.
    iColourCell = colour ? 2 : 0;
    iDepthCell = colour ? 0 : depth32 ? 4 : 2;
    rasterizerComputeNgonsFunction = row.polygon;
    rasterizerRenderTriangleFunction = row.triangle;
    rasterizerRenderEdgeFunction = row.span;
    rasterizerFlag2 = rasterizerDetectionFlag2;
    rasterizerFlag1 = rasterizerDetectionFlag1;
    renderName = row.name;
    PublishClip();
}

void CSoftwarePanoramaRasterizer::BeginScene(int)
{
    rasterizerSceneFlag = 1;
    // Output stays with the surfaces set at this moment: one bound later in the scene is not
    // written before the next BeginScene.
    iSceneTarget = rasterizerRenderBuffer;
    iSceneDepth = rasterizerZBuffer;
    PublishClip();
}

void CSoftwarePanoramaRasterizer::EndScene()
{
    rasterizerSceneFlag = 0;
    iSceneTarget = iSceneDepth = nullptr;
    PublishClip();
}

} // namespace Vezaziz
