/*
 * Turns a request, render flags plus processor class and target format, into one row of the
 * routine table and publishes its three routines in the shared rasterizer state. RenderType
 * records the request, Choose checks it against the bound buffers, Find and Fallback search the
 * table, and Select publishes the outcome with a matching clip. A buffer change runs the same
 * request again through Reselect, so buffers and request may come in either order. BeginScene
 * fixes the surfaces written until EndScene, and End draws the queued polygon. The panorama front
 * end writes the same state, so texture values are published again before use.
 */
#include "engine/render/software_rasterizer.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/console.h"
#include "engine/core/float_to_int.h"
#include "engine/raster/rounding_scope.h"
#include "engine/render/rasterizer_clip.h"
#include "engine/render/rasterizer_log.h"
#include "platform/host/data_path.h"

namespace Vezaziz {

namespace {

using F = CSoftwareDataRasterizer;

// Smallest n with 2^n >= v, which is the exact logarithm for the power-of-two sides that
// TextureBuffer accepts: 256 gives 8.
int CeilLog2(std::uint32_t v)
{
    int n = 0;
    while (n < 31 && (1u << n) < v)
        ++n;
    return n;
}

// Clearing the lowest set bit leaves 0 only for a power of two: 64 & 63 is 0, but 96 & 95 is 64.
// Zero would pass that test and is excluded first.
bool IsPowerOfTwo(std::uint32_t v) { return v != 0 && (v & (v - 1)) == 0; }

// Keys of the messages, one kind per top byte.
std::uint64_t MessageKey(std::uint64_t kind, std::uint64_t payload)
{
    // The payload is cut to 56 bits so that it cannot spill into the kind: kind 2 with payload 5
    // gives 0x0200000000000005.
    return kind << 56 | (payload & 0x00FFFFFFFFFFFFFFull);
}

enum : std::uint64_t { kForcedClass = 1, kTexture, kPalette, kQueue, kTexelSize, kDepthCells, kNoRow };

// Request bits no row of the table has.
constexpr std::uint32_t kNeverInTable =
    F::gouraud | F::halfTransparency | F::srcXDestTransparency | F::microface | F::textureZ | F::renderbuffer;

// The render flags must match exactly, apart from the row's declinable bit, while flag1 need only
// contain the wanted class and format bits. Callers strip declinable from their flags first, or
// nothing matches. The walk runs to the end of the table, across later blocks, and the class bit
// is what keeps their rows out.
const CRenderTypeV2* SearchFrom(const CRenderTypeV2* first, std::uint32_t flags, std::uint32_t processorAndFormat)
{
    for (const CRenderTypeV2* row = first; row != RasterizerRenderTableEnd(); ++row)
        if ((row->flag2 & ~F::declinable) == flags && (row->flag1 & processorAndFormat) == processorAndFormat)
            return row;
    return nullptr;
}

} // namespace

// Tests run from the most specific feature down, because a processor may report several. MMX alone
// gives pmmx, MMX with xP6 gives pII, and xP6 without MMX falls through to the iP5 test.
std::uint32_t RasterizerClassOf(CSystem::FeatureType features)
{
    if (features & CSystem::i3DNOW)
        return F::k63D;
    if (features & CSystem::iMMX)
        return (features & CSystem::xP6) ? F::pII : F::pmmx;
    if (features & CSystem::iP5)
        return F::p5;
    return F::c;
}

// Returns 0 for null or an unknown name, which cannot be mistaken for a class because the lowest
// class value is 1. Case is ignored, so PII and pii are the same.
std::uint32_t RasterizerClassNamed(const char* name)
{
    struct Named {
        const char* name;
        std::uint32_t value;
    };
    static const Named kClasses[] = {{"c", F::c}, {"p5", F::p5}, {"pmmx", F::pmmx}, {"pii", F::pII}, {"k63d", F::k63D}};
    for (const Named& n : kClasses)
        if (name && host::EqualsNoCase(name, n.name))
            return n.value;
    return 0;
}

// An unset or empty variable and an unknown name all give 0, on which both constructors keep the
// detected class.
std::uint32_t ForcedRasterizerClass()
{
    const char* forced = std::getenv("MERIDANE_RASTER_CLASS");
    if (!forced || !*forced)
        return 0;
    const std::uint32_t value = RasterizerClassNamed(forced);
    if (!value && RasterizerFirstReport(MessageKey(kForcedClass, 0)))
        Console("MERIDANE_RASTER_CLASS=%s is no rasterizer class (c, p5, pmmx, pii): ignored\n", forced);
    return value;
}

CSoftwareRasterizer::CSoftwareRasterizer()
{
    // The target lives in the shared state; a new rasterizer starts without
    // one rather than with whatever surface was last published.
    rasterizerRenderBuffer = nullptr;
    // All ones mean that no request has been served, so the first RenderType is not skipped.
    rasterizerFlag1 = rasterizerFlag2 = 0xFFFFFFFFu;
    RasterizerProcessorTable();
    ProcessorFeatures(CSystem::ProcessorFeatures());
    if (const std::uint32_t forced = ForcedRasterizerClass())
        ProcessorClass(forced);
    // An outline needs no texture or depth buffer, so it can be selected before anything is bound.
    // It also sets iChosen, from which point buffer changes select again.
    RenderType(wireframe, render15 | c);
}

void CSoftwareRasterizer::ProcessorFeatures(CSystem::FeatureType features)
{
    rasterizerDefaultZbufferType = zi32b32;
    ProcessorClass(RasterizerClassOf(features));
}

void CSoftwareRasterizer::ProcessorClass(std::uint32_t processorClass)
{
    // No K6-3D rows: 3DNow! is gone from current processors.
    if (processorClass == k63D)
        processorClass = pII;
    // Nothing is selected again here: the new class takes effect with the next RenderType or
    // buffer change, and only for requests that follow the detected class.
    rasterizerDetectionFlag1 = (rasterizerDetectionFlag1 & ~static_cast<std::uint32_t>(processor)) | (processorClass & processor);
}

void CSoftwareRasterizer::RenderBuffer(const CSurface* surface)
{
    rasterizerRenderBuffer = surface;
    if (!surface) {
        Reselect();
        return;
    }
    const CPixelFormat& format = surface->PixelFormat();
    rasterizerConstantColor = Convert(format, rasterizerConstantRGBAColor);
    rasterizerChromaKeyColor = Convert(format, rasterizerChromaKeyRGBAColor);
    // Starting from the present bits keeps the last known format when the bit count is none of
    // those below.
    std::uint32_t target = rasterizerDetectionFlag1 & render;
    switch (format.BitCount()) {
    case 8: target = render8; break;
    case 16: target = format == CPixelFormat(CPixelFormat::r5g6b5) ? render16 : render15; break;
    case 24: target = render24; break;
    case 32: target = render32; break;
    default: break;
    }
    rasterizerDetectionFlag1 = (rasterizerDetectionFlag1 & ~static_cast<std::uint32_t>(render)) | target;
    if (format.BitCount() == 16) {
        const bool r565 = target == render16;
        rasterizerRedAnd = r565 ? 0xf800 : 0x7c00;
        rasterizerGreenAnd = r565 ? 0x07e0 : 0x03e0;
        // Each Or word sets every bit above its channel: red in 5-6-5 ends at bit 15, giving
        // 0xffff0000, and in 5-5-5 at bit 14, giving 0xffff8000.
        rasterizerRedOr = r565 ? 0xffff0000u : 0xffff8000u;
        rasterizerGreenOr = r565 ? 0xfffff800u : 0xfffffc00u;
        // For a pixel doubled into both halves of a word, this keeps green in the upper half and
        // red and blue in the lower, so each channel has free bits above it for arithmetic.
        rasterizerGreenredblueAnd[0] = rasterizerGreenredblueAnd[1] = r565 ? 0x07e0f81fu : 0x03e07c1fu;
        rasterizerGreenredblueOr[0] = rasterizerGreenredblueOr[1] = r565 ? 0xf80000e0u : 0xfc0080e0u;
    }
    Reselect();
}

void CSoftwareRasterizer::ZBuffer(const CSurface* surface)
{
    rasterizerZBuffer = surface;
    if (surface)
        rasterizerDetectionFlag2 |= zbuffer;
    else
        rasterizerDetectionFlag2 &= ~static_cast<std::uint32_t>(zbuffer);
    Reselect();
}

void CSoftwareRasterizer::TextureBuffer(const CSurface* surface)
{
    if (surface) {
        const std::uint32_t w = surface->Width(), h = surface->Height();
        const int lw = CeilLog2(w), lh = CeilLog2(h);
        const std::uint32_t bits = surface->PixelFormat().BitCount();
        // The packed texel position built by PublishTexture dictates these limits. With 1 to 26
        // index bits its shift 32 - lh - lw stays between 6 and 31, and a pitch equal to the width
        // lets row and column bits join into one index without a multiplication.
        const bool usable = IsPowerOfTwo(w) && IsPowerOfTwo(h) && lw + lh >= 1 && lw + lh <= 26 &&
                            surface->Pitch() == static_cast<std::int32_t>(w) && (bits == 8 || bits == 16) &&
                            surface->Pointer() != nullptr;
        if (!usable) {
            if (RasterizerFirstReport(MessageKey(kTexture, static_cast<std::uint64_t>(w & 0xFFFFFF) << 24 | (h & 0xFFFFFF))))
                Console("Software rasterizer: texture %ux%u (pitch %d, %u bits) refused: sides must be powers of "
                        "two with rows of their width\n",
                        w, h, surface->Pitch(), bits);
            // From here a refused texture is the same as none, so a textured request falls to the
            // outline row in Choose.
            surface = nullptr;
        }
    }
    rasterizerTextureBuffer = surface;
    if (surface)
        rasterizerDetectionFlag2 |= texture;
    else
        rasterizerDetectionFlag2 &= ~static_cast<std::uint32_t>(texture);
    PublishTexture();
    Reselect();
}

// Copies the bound texture and palette into the shared state without choosing a row. It is
// repeated in Choose and BeginScene because a face bound by the panorama front end overwrites the
// same pointer, sizes and scales.
void CSoftwareRasterizer::PublishTexture() const
{
    if (const CSurface* s = rasterizerTextureBuffer) {
        const std::uint32_t w = s->Width(), h = s->Height();
        const int lw = CeilLog2(w), lh = CeilLog2(h);
        rasterizerTexturePointerOrig = static_cast<const std::uint8_t*>(s->Pointer());
        rasterizerTextureBufferPitch = s->Pitch();
        rasterizerTextureWidth = static_cast<std::int32_t>(w);
        rasterizerTextureHeight = static_cast<std::int32_t>(h);
        // For a 256x256 texture (lw = lh = 8) the scales are 256 * 2^10 = 2^18 for the column and
        // 256 * 2^18 = 2^26 for the row.
        rasterizerText_Decal[0] = std::ldexp(static_cast<float>(w), 26 - lh - lw);
        rasterizerText_Decal[1] = std::ldexp(static_cast<float>(h), 26 - lh);
        // Splits a packed position into row bits on top and column bits with fraction below. At
        // 256x256 the masks are 0x00FFFFFF and 0xFF000000, and the shift of 16 leaves a 16-bit
        // index, 8 bits of row above 8 of column.
        rasterizerDouble_MaskU[0] = rasterizerDouble_MaskU[1] = 0xFFFFFFFFu >> lh;
        rasterizerDouble_MaskV[0] = rasterizerDouble_MaskV[1] = ~(0xFFFFFFFFu >> lh);
        rasterizerDouble_32moinsTextHplusTextW[0] = static_cast<std::uint32_t>(32 - lh - lw);
        rasterizerDouble_32moinsTextHplusTextW[1] = 0;
    }
    if (const CSurface* s = rasterizerPaletteBuffer) {
        rasterizerRawPalettePointer = static_cast<const std::uint16_t*>(s->Pointer());
        rasterizerPaletteBufferPitch = static_cast<std::int32_t>(s->Width());
        // 1536 bytes are 768 colours, so this points at row 3 of 256, the first shading row.
        rasterizerGouraudPalettePointer = rasterizerRawPalettePointer + 1536 / 2;
    }
}

void CSoftwareRasterizer::PaletteBuffer(const CSurface* surface)
{
    if (surface) {
        // The 8-bit fillers read row 0 and the 32 shading rows 3 to 34.
        const std::uint64_t entries = surface->Height() == 1 || surface->Pitch() == static_cast<std::int32_t>(surface->Width())
                                          ? static_cast<std::uint64_t>(surface->Width()) * surface->Height()
                                          : 0;
        if (surface->PixelFormat().BitCount() != 16 || entries < 35 * 256 || surface->Pointer() == nullptr) {
            if (RasterizerFirstReport(MessageKey(kPalette, entries)))
                Console("Software rasterizer: palette of %llu entries refused: an 8-bit texture needs 35 rows of 256 "
                        "16-bit colours\n",
                        static_cast<unsigned long long>(entries));
            surface = nullptr;
        }
    }
    rasterizerPaletteBuffer = surface;
    if (surface)
        rasterizerDetectionFlag2 |= palette;
    else
        rasterizerDetectionFlag2 &= ~static_cast<std::uint32_t>(palette);
    PublishTexture();
    Reselect();
}

void CSoftwareRasterizer::Viewport(const CViewport& viewport)
{
    rasterizerViewport = viewport;
    PublishClip();
}

void CSoftwareRasterizer::PublishClip()
{
    // Pitches are counted in pixels on a surface and in bytes in the shared state: a 16-bit
    // surface with a pitch of 640 publishes 1280.
    if (const CSurface* s = iSceneTarget) {
        rasterizerRenderBufferPitch = static_cast<std::int32_t>(s->PixelFormat().PixelSize()) * s->Pitch();
        rasterizerRenderPointerOrig = static_cast<std::uint8_t*>(s->Pointer());
    }
    if (const CSurface* s = iSceneDepth) {
        rasterizerZBufferPitch = static_cast<std::int32_t>(s->PixelFormat().PixelSize()) * s->Pitch();
        rasterizerZBufferPointerOrig = static_cast<std::uint8_t*>(s->Pointer());
    }
    // Rows drawn must lie inside every buffer the row writes, counted in
    // the row's cells.
    const CRenderTypeV2* row = rasterizerRenderIndexPtr;
    CViewport clip = rasterizerViewport;
    // The row whose flags are exactly zi32b15 writes depth alone, so the target does not bound it.
    // With no row at all the target still does.
    if (!row || row->flag2 != zi32b15)
        clip = LimitToSurface(clip, iSceneTarget, 2);
    // Bit 4 is common to the depth types and absent from perspective, which shares only bit 2 with
    // them. Cells are 2 bytes for zi32b15 and 4 for the rest.
    if (row && (row->flag2 & 4))
        clip = LimitToSurface(clip, iSceneDepth, (row->flag2 & zbufferTypes) == zi32b15 ? 2 : 4);
    PublishRasterizerClip(clip);
}

void CSoftwareRasterizer::ConstantColor(CRGBAColor color)
{
    // The unconverted colour is kept so that RenderBuffer can convert it again for a target of
    // another format, or for the first time if none is set yet.
    rasterizerConstantRGBAColor = color;
    if (rasterizerRenderBuffer)
        rasterizerConstantColor = Convert(rasterizerRenderBuffer->PixelFormat(), color);
}

void CSoftwareRasterizer::ChromaKey(CRGBAColor color)
{
    rasterizerChromaKeyRGBAColor = color;
    if (rasterizerTextureBuffer)
        rasterizerChromaKeyColor = Convert(rasterizerTextureBuffer->PixelFormat(), color);
}

void CSoftwareRasterizer::ChromaKey(unsigned char index)
{
    // The key is the palette index itself, with no conversion. The RGBA form repeats it in all
    // four bytes: 0x2A becomes 0x2A2A2A2A.
    rasterizerChromaKeyColor = index;
    rasterizerChromaKeyRGBAColor = CRGBAColor(index * 0x01010101u);
}

// Stores each channel in 32nds, truncated: 0.5 becomes 16 and 0.99 becomes 31, which the getter
// returns as 0.96875. The fourth component is not kept and reads back as 0.
void CSoftwareRasterizer::GlobalAlpha(const CT4DVector<float>& alpha)
{
    rasterizerGlobalAlphaR = static_cast<std::uint16_t>(TruncateToInt32(alpha.iC[0] * 32.0f));
    rasterizerGlobalAlphaG = static_cast<std::uint16_t>(TruncateToInt32(alpha.iC[1] * 32.0f));
    rasterizerGlobalAlphaB = static_cast<std::uint16_t>(TruncateToInt32(alpha.iC[2] * 32.0f));
    // Red sits in the high word and blue in the low word, matching a pixel split into those lanes,
    // while green gets a word of its own with an empty low half. Full red and half blue give
    // 0x00200010.
    rasterizerGlobalAlphaPMADD_RxB_OrigOrig[0] = rasterizerGlobalAlphaPMADD_RxB_OrigOrig[1] =
        static_cast<std::uint32_t>(rasterizerGlobalAlphaR) << 16 | rasterizerGlobalAlphaB;
    rasterizerGlobalAlphaPMADD_xGx_OrigOrig[0] = rasterizerGlobalAlphaPMADD_xGx_OrigOrig[1] =
        static_cast<std::uint32_t>(rasterizerGlobalAlphaG) << 16;
}

CT4DVector<float> CSoftwareRasterizer::GlobalAlpha() const
{
    return CT4DVector<float>(rasterizerGlobalAlphaR / 32.0f, rasterizerGlobalAlphaG / 32.0f,
                             rasterizerGlobalAlphaB / 32.0f, 0.0f);
}

CPixelFormat CSoftwareRasterizer::ZBufferDefaultTypePixelFormat() const
{
    switch (rasterizerDefaultZbufferType) {
    // The buffer's cell size decides, so zi32b15 and zi32b16 also ask for a 16-bit format.
    case zi16b16:
    case zi32b15:
    case zi32b16: return CPixelFormat(CPixelFormat::z16);
    case zi32b32: return CPixelFormat(CPixelFormat::z32);
    case zf16b16: return CPixelFormat(CPixelFormat::d16);
    case zf32b32: return CPixelFormat(CPixelFormat::d32);
    default: return CPixelFormat();
    }
}

// The selection in the shared state is this rasterizer's own row (the
// panorama front end publishes routines of no row).
bool CSoftwareRasterizer::Selected() const
{
    return rasterizerRenderIndexPtr && rasterizerComputeNgonsFunction == rasterizerRenderIndexPtr->computeNgons;
}

void CSoftwareRasterizer::RenderType(std::uint32_t flags)
{
    // Equal flags are not enough: after a panorama pass the shared routines belong to no row,
    // Selected is false, and the request is chosen anew.
    if (flags == rasterizerFlag2 && rasterizerDetectionFlag1 == rasterizerFlag1 && Selected())
        return;
    iRequest = flags;
    // Marks the request as following the detected class and target, so Reselect picks up a format
    // that a new render buffer brings.
    iRequestDetected = true;
    Choose(flags, rasterizerDetectionFlag1);
}

// Does nothing until a first request exists. A request made with an explicit class and format
// keeps those, whatever the new buffer's format.
void CSoftwareRasterizer::Reselect()
{
    if (iChosen)
        Choose(iRequest, iRequestDetected ? rasterizerDetectionFlag1 : iRequestClassAndFormat);
}

// Tries the rows of the requested class first and the portable block second, keeping the target
// format. The row returned may therefore be of class c although another was asked for, and callers
// compare its class bits to notice.
const CRenderTypeV2* CSoftwareRasterizer::Find(std::uint32_t flags, std::uint32_t processorAndFormat) const
{
    // The processor rows reach an 8-bit texture's palette through the block
    // in front of its texels; a palette elsewhere takes the portable rows.
    const bool paletteInFront = !(flags & palette) || !rasterizerTextureBuffer || !rasterizerPaletteBuffer ||
                                static_cast<const std::uint8_t*>(rasterizerPaletteBuffer->Pointer()) + 0x4600 ==
                                    static_cast<const std::uint8_t*>(rasterizerTextureBuffer->Pointer());
    if (paletteInFront)
        if (const CRenderTypeV2* row = SearchFrom(RasterizerProcessorTable()[processorAndFormat & 0xFF], flags,
                                                  processorAndFormat))
            return row;
    return SearchFrom(rasterizerRenderTable, flags, (processorAndFormat & 0xFF00) | c);
}

// The flags without a depth buffer, or without perspective; the z bit is
// shared by the two.
std::uint32_t WithoutDepth(std::uint32_t f)
{
    // Clears the depth type bits and then bit 2, unless perspective still needs it: 0x200106
    // becomes 0x200002, while 0x106 becomes 0.
    f &= ~0x1FC4u;
    return (f & 0x200000u) ? f : f & ~2u;
}

std::uint32_t WithoutPerspective(std::uint32_t f)
{
    // The mirror case, where a depth type keeps bit 2: 0x200106 becomes 0x106, while 0x200002
    // becomes 0.
    f &= ~0x200000u;
    return (f & 0x1FC4u) ? f : f & ~2u;
}

// A request for which the table has no row takes the nearest row that still
// draws the face, textured when it asks for a texture: the flags the table
// cannot honour are dropped one by one.
const CRenderTypeV2* CSoftwareRasterizer::Fallback(std::uint32_t flags, std::uint32_t& processorAndFormat) const
{
    std::uint32_t f = flags & ~kNeverInTable;
    // Depth types without rows would write cells of the wrong size.
    const std::uint32_t depth = f & zbufferTypes & ~2u;
    // zi32b32 is kept with or without a texture, zi32b15 only without one. Any other type loses
    // its depth flags before the first search.
    const bool rowsForDepth = depth == 0 || depth == (zi32b32 & ~2u) || (depth == (zi32b15 & ~2u) && !(f & texture));
    if (!rowsForDepth)
        f = WithoutDepth(f);
    // Order matters, since flags dropped stay dropped: shading goes first and the additive and
    // subtractive blends last, so a blend outlives the loss of gouraudmono.
    const std::uint32_t drops[] = {gouraudmono, opacity, varTransparency,
                                   addTransparency | srcSubDestTransparency | destSubSrcTransparency};
    auto found = [&](std::uint32_t request) {
        const CRenderTypeV2* row = Find(request, processorAndFormat);
        // A portable row was found for a processor request. The caller's class is changed to c
        // through the reference, so that the published flag1 agrees with the routines.
        if (row && !(row->flag1 & processorAndFormat & 0xFF))
            processorAndFormat = (processorAndFormat & 0xFF00) | c;
        return row;
    };
    if (const CRenderTypeV2* row = found(f))
        return row;
    for (std::uint32_t drop : drops) {
        f &= ~drop;
        if (const CRenderTypeV2* row = found(f))
            return row;
    }
    f = WithoutDepth(f);
    if (const CRenderTypeV2* row = found(f))
        return row;
    f = WithoutPerspective(f);
    if (const CRenderTypeV2* row = found(f))
        return row;
    // Last resort, with nothing left but the texture and its palette, or a flat face. Null is
    // still possible, and Select then installs no routine.
    return found((flags & texture) ? (flags & (texture | palette)) : static_cast<std::uint32_t>(flat));
}

void CSoftwareRasterizer::RenderType(std::uint32_t flags, std::uint32_t processorAndFormat)
{
    if (flags == rasterizerFlag2 && processorAndFormat == rasterizerFlag1 && Selected())
        return;
    // Remembers the class and format as given, for Reselect to use in place of the detected ones.
    iRequest = flags;
    iRequestClassAndFormat = processorAndFormat;
    iRequestDetected = false;
    Choose(flags, processorAndFormat);
}

void CSoftwareRasterizer::Choose(std::uint32_t flags, std::uint32_t processorAndFormat)
{
    iChosen = true;
    PublishTexture();
    std::uint32_t p = processorAndFormat;
    if ((p & processor) == k63D)
        p = (p & ~static_cast<std::uint32_t>(processor)) | pII;
    const std::uint32_t declined = flags & declinable;
    std::uint32_t f = flags & ~static_cast<std::uint32_t>(declinable);
    // A plain zbuffer request names no cell type and takes the default: 0x6 with zi32b32 becomes
    // 0x106.
    if ((f & zbufferTypes) == zbuffer)
        f |= rasterizerDefaultZbufferType;
    // The row reads texels of the bound texture's size: an 8-bit texture
    // takes the paletted rows, a 16-bit one the others.
    bool missing = ((f & detectable) | rasterizerDetectionFlag2) != rasterizerDetectionFlag2;
    // The depth rows rely on 32-bit cells for zi32b32 and 16-bit ones for
    // zi32b15: a depth buffer of other cells is as good as none.
    if (!missing && (f & 4) && rasterizerZBuffer) {
        const std::uint32_t type = f & zbufferTypes;
        // Types other than these two give 0 and are not checked against the buffer here.
        const std::uint32_t cell = type == zi32b32 ? 32 : type == zi32b15 ? 16 : 0;
        if (cell && rasterizerZBuffer->PixelFormat().BitCount() != cell) {
            missing = true;
            if (RasterizerFirstReport(MessageKey(kDepthCells, type << 8 | rasterizerZBuffer->PixelFormat().BitCount())))
                Console("Software rasterizer: depth type 0x%X needs a %u-bit depth buffer, not %u-bit\n", type, cell,
                        rasterizerZBuffer->PixelFormat().BitCount());
        }
    }
    if (!missing && (f & texture) && rasterizerTextureBuffer) {
        const bool eightBit = rasterizerTextureBuffer->PixelFormat().BitCount() == 8;
        if (eightBit != ((f & palette) != 0)) {
            // Flipping the bit turns a plain request on an 8-bit texture into a paletted one, or
            // removes the palette for a 16-bit texture.
            f ^= palette;
            if (RasterizerFirstReport(MessageKey(kTexelSize, flags)))
                Console("Software rasterizer: render flags 0x%08X with a %d-bit texture drawn as 0x%08X\n", flags,
                        eightBit ? 8 : 16, f);
        }
    }

    const CRenderTypeV2* row;
    // The buffer test is repeated because the flip above may have added a need for a palette that
    // is not bound.
    if (missing || ((f & detectable) | rasterizerDetectionFlag2) != rasterizerDetectionFlag2) {
        row = rasterizerRenderTable;  // a buffer the request needs is not set
        p = (p & 0xFF00) | c;
    } else if ((row = Find(f, p))) {
        if (!(row->flag1 & p & 0xFF))
            p = (p & 0xFF00) | c;
    } else {
        row = Fallback(f, p);
        if (RasterizerFirstReport(MessageKey(kNoRow, static_cast<std::uint64_t>(f) << 16 | (processorAndFormat & 0xFFFF))))
            Console("Software rasterizer: no row for render flags 0x%08X (class and target 0x%04X): %s\n", f,
                    processorAndFormat & 0xFFFF, row ? row->renderName : "nothing drawn");
    }
    // The declinable bit was kept out of the search and returns only if the chosen row carries it
    // too, because End relies on it to reach for the row just before.
    Select(row, f | (row ? declined & row->flag2 : 0), p);
}

void CSoftwareRasterizer::Select(const CRenderTypeV2* row, std::uint32_t flags, std::uint32_t processorAndFormat)
{
    // Must precede PublishClip, which reads the row to learn which buffers it writes and with what
    // cells. A null row also makes Selected false, so the next request is searched again.
    rasterizerRenderIndexPtr = row;
    if (row) {
        PublishRow(row, flags, processorAndFormat);
    } else {
        rasterizerComputeNgonsFunction = nullptr;
        rasterizerRenderTriangleFunction = {};
        rasterizerRenderEdgeFunction = {};
        renderName = "nothing";
        rasterizerFlag2 = flags;
        rasterizerFlag1 = processorAndFormat;
    }
    PublishClip();
}

void CSoftwareRasterizer::PublishRow(const CRenderTypeV2* row, std::uint32_t flag2, std::uint32_t flag1)
{
    rasterizerComputeNgonsFunction = row->computeNgons;
    rasterizerRenderTriangleFunction = row->renderTriangle;
    rasterizerRenderEdgeFunction = row->renderEdge;
    renderName = row->renderName;
    rasterizerFlag2 = flag2;
    rasterizerFlag1 = flag1;
}

void CSoftwareRasterizer::BeginScene(int)
{
    rasterizerSceneFlag = 1;
    // A panorama pass since the last selection may have left its own face in the shared texture
    // values.
    PublishTexture();
    // A buffer not set now is not drawn into in this scene.
    iSceneTarget = rasterizerRenderBuffer;
    iSceneDepth = rasterizerZBuffer;
    PublishClip();
}

void CSoftwareRasterizer::EndScene()
{
    rasterizerSceneFlag = 0;
    // With both surfaces gone the clip is computed again at once, so the one fitted to the
    // finished scene does not stay published.
    iSceneTarget = iSceneDepth = nullptr;
    PublishClip();
}

void CSoftwareRasterizer::QueueFull()
{
    if (RasterizerFirstReport(MessageKey(kQueue, 0)))
        Console("Software rasterizer: more than %d vertices in one polygon, the rest dropped\n", kRasterizerVertexCount);
}

void CSoftwareRasterizer::End()
{
    // Fewer than three vertices span no area, and a null routine means that the selection found no
    // row.
    if (QueuedVerticesEnd() - rasterizerVertices <= 2 || !rasterizerComputeNgonsFunction)
        return;
    if (rasterizerFlag2 & declinable)
        RasterizerDeclineRender();
    else
        rasterizerComputeNgonsFunction();
}

void CSoftwareRasterizer::RasterizerDeclineRender()
{
    // The width is measured in the caller's rounding, which a run of
    // polygons of a processor row leaves aside between them.
    CTruncatingRounding::Release();
    const float x0 = rasterizerVertices[0].v.iC[0];
    // Only the first three vertices are measured, which End guarantees to exist. Distances are
    // truncated, so 32.9 pixels still counts as narrow and 33 as wide.
    const bool wide = TruncateToInt32(std::fabs(x0 - rasterizerVertices[1].v.iC[0])) > 32 ||
                      TruncateToInt32(std::fabs(x0 - rasterizerVertices[2].v.iC[0])) > 32;
    const CRenderTypeV2* row = rasterizerRenderIndexPtr;
    // The outline row is the first of the table and has no row before it, so it must not reach the
    // step back below.
    if (wide || !row || row == rasterizerRenderTable) {
        if (rasterizerComputeNgonsFunction)
            rasterizerComputeNgonsFunction();
        return;
    }
    // A perspective row directly follows its linear twin in the table, so a narrow polygon is
    // drawn without perspective by going back one row. Inserting a row between such a pair would
    // break this.
    const CRenderTypeV2* linear = row - 1;
    PublishRow(linear, linear->flag2, linear->flag1);
    linear->computeNgons();
    // Puts the perspective row back for the next polygon. Its own flags include declinable, so End
    // comes here again and measures that one afresh.
    PublishRow(row, row->flag2, row->flag1);
}

} // namespace Vezaziz
