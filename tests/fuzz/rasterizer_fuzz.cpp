// Random polygons, render flags, processor classes, viewports, textures
// and panorama faces through both software rasterizer front ends, into
// surfaces the address sanitizer watches. The front ends report a refused
// buffer or a request without a row once each: the lines are counted, not
// shown, and a flood of them is a fault.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/console.h"

#include "engine/render/rasterizer_table.h"
#include "engine/render/software_panorama_rasterizer.h"
#include "engine/render/software_rasterizer.h"
#include "engine/render/system_memory_surface.h"

using namespace Vezaziz;
using R = CSoftwareRasterizer;

namespace {

// Turns the input bytes into drawing requests and runs them through the software rasterizers. The
// low bit of the first byte picks the panorama front end or the general one; a reader then hands
// out the remaining bytes as sizes, buffer choices, flags and vertices until they run out. Both
// front ends work through the same global vertex array, write pointer and polygon routine, so the
// pointer is set back before each polygon and RenderType comes before the vertices. A console
// callback counts messages over the whole process.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : iData(data), iSize(size) {}
    // Past the end this gives 0 rather than failing, so callers need no length checks and a
    // half-read polygon is filled up with zeros.
    std::uint32_t U8() { return iAt < iSize ? iData[iAt++] : 0; }
    std::uint32_t U32()
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= U8() << (8 * i);
        return v;
    }
    // Mostly sensible coordinates, sometimes raw bit patterns (NaN, inf, huge).
    float Coordinate(float range)
    {
        const std::uint32_t kind = U8();
        // 16 of the 256 kinds, one in sixteen, take raw bits. At the end of the input kind and
        // bits are both 0, so the result is 0.0f.
        if (kind < 16) {
            const std::uint32_t bits = U32();
            float f;
            std::memcpy(&f, &bits, 4);
            return f;
        }
        // 24 bits give a fraction from 0 to just under 1, stretched to run from -range/2 to
        // 3*range/2: a range of 300 gives -150 to 450, so points fall off both sides of the small
        // surfaces.
        return (static_cast<float>(U32() & 0xFFFFFF) / 16777216.0f) * 2.0f * range - range / 2.0f;
    }
    bool Empty() const { return iAt >= iSize; }

private:
    const std::uint8_t* iData;
    std::size_t iSize;
    std::size_t iAt = 0;
};

// Indexed with a literal % 5 in three places, which must change along with the number of entries.
const std::uint32_t kClasses[] = {R::c, R::p5, R::pmmx, R::pII, R::k63D};
// Bit i of a 32-bit pick switches on entry i, so the list has room for 32; reordering it changes
// what stored inputs draw.
const std::uint32_t kFeatureBits[] = {R::flat, R::zbuffer, R::texture, R::palette, R::wireframe, R::gouraud,
                                      R::gouraudmono, R::perspective, R::opacity, R::addTransparency,
                                      R::srcSubDestTransparency, R::destSubSrcTransparency, R::varTransparency,
                                      R::declinable, R::zi32b15, R::zi16b16};

void Triangles(Bytes& in)
{
    const bool r565 = in.U8() & 1;
    const CPixelFormat format(r565 ? CPixelFormat::r5g6b5 : CPixelFormat::r5g5b5);
    const unsigned width = 1 + in.U8() % 96, height = 1 + in.U8() % 72;
    CSystemMemorySurface target(width, height, format);
    const bool depth16 = in.U8() & 1;
    CSystemMemorySurface depth(width, height, CPixelFormat(depth16 ? CPixelFormat::z16 : CPixelFormat::z32));
    const unsigned tw = 1u << (in.U8() % 8), th = 1u << (in.U8() % 8);
    // Now and then sides that are not powers of two: refused.
    const unsigned odd = in.U8() % 8 == 0 ? 3 : 0;
    CSystemMemorySurface texture16(tw + odd, th, format);
    CSystemMemorySurface texture8(tw, th + odd, CPixelFormat(CPixelFormat::palette8), 256, 35, format);
    std::uint32_t seed = in.U32();
    // Texels come from a generator seeded by four input bytes, so large textures cost little input
    // and a run repeats exactly. The fills take the high bits, as the low bits of such a generator
    // repeat after short cycles.
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (unsigned i = 0; i < (tw + odd) * th; ++i)
        static_cast<std::uint16_t*>(texture16.Pointer())[i] = static_cast<std::uint16_t>(next() >> 16);
    for (unsigned i = 0; i < tw * (th + odd); ++i)
        static_cast<std::uint8_t*>(texture8.Pointer())[i] = static_cast<std::uint8_t>(next() >> 24);
    for (unsigned i = 0; i < 256 * 35; ++i)
        static_cast<std::uint16_t*>(texture8.Palette().Pointer())[i] = static_cast<std::uint16_t>(next() >> 16);

    // Now and then the panorama front end draws in between, into a smaller
    // screen of its own, over the shared state.
    CSystemMemorySurface panoramaScreen(1 + width / 2, 1 + height / 2, format);
    CSystemMemorySurface panoramaFace(16, 16, format);
    CSoftwarePanoramaRasterizer panorama;

    CSoftwareRasterizer r;
    r.ProcessorClass(kClasses[in.U8() % 5]);
    r.RenderBuffer(in.U8() % 8 ? &target : nullptr);
    r.ZBuffer(in.U8() % 4 ? &depth : nullptr);
    const bool paletted = in.U8() & 1;
    r.TextureBuffer(paletted ? &texture8 : &texture16);
    if (paletted && in.U8() % 4)
        r.PaletteBuffer(&texture8.Palette());
    if (in.U8() & 1)
        r.ChromaKey(static_cast<unsigned char>(in.U8()));
    else
        r.ChromaKey(CRGBAColor(in.U32()));
    r.ConstantColor(CRGBAColor(in.U32()));
    // Mostly 0 to a little above 1; now and then anything.
    auto alpha = [&in] {
        const std::uint32_t k = in.U8();
        return k < 240 ? k / 224.0f : in.Coordinate(64);
    };
    // Read into named values first: the evaluation order of constructor arguments in parentheses
    // is not fixed, and the same bytes must give the same colour.
    const float red = alpha(), green = alpha(), blue = alpha();
    r.GlobalAlpha(CT4DVector<float>(red, green, blue, 1.0f));
    const int left = static_cast<int>(in.U8()) - 40, top = static_cast<int>(in.U8()) - 40;
    // Braces evaluate left to right, so the reads keep their order. Sizes of 0 to 255 are added to
    // a corner from -40 to 215, so the rectangle may be empty or off the target but is never
    // inverted.
    r.Viewport(CViewport{left, top, left + static_cast<int>(in.U8()), top + static_cast<int>(in.U8())});
    r.BeginScene(0);
    while (!in.Empty()) {
        std::uint32_t flags;
        if (in.U8() & 1) {
            flags = rasterizerRenderTable[in.U8() * 2 % rasterizerRenderTableSize].flag2;
        } else {
            flags = 0;
            // Any mix of flags, with or without a table row: a pick of 5 sets entries 0 and 2,
            // flat and texture.
            const std::uint32_t pick = in.U32();
            for (unsigned i = 0; i < std::size(kFeatureBits); ++i)
                if (pick >> i & 1)
                    flags |= kFeatureBits[i];
        }
        // Runs while the scene of r is open and overwrites the shared pointer and polygon routine,
        // so r.RenderType has to come after it to choose the routine for r again.
        if (in.U8() % 16 == 0) {
            panorama.ProcessorClass(kClasses[in.U8() % 5]);
            panorama.RenderBuffer(&panoramaScreen);
            panorama.ZBuffer(nullptr);
            panorama.Viewport(CViewport{0, 0, 1000, 1000});
            panorama.BeginScene(0);
            panorama.TextureBuffer(&panoramaFace);
            panorama.TextureZBuffer(nullptr);
            panorama.RenderType(CSoftwareDataRasterizer::warp);
            rasterizerVerticesPointer = rasterizerVertices;
            const float corners[3][4] = {{0, 0, 0, 0}, {200, 10, 1, 0}, {10, 150, 0, 1}};
            for (const auto& c : corners) {
                CRasterizerVertexV2& p = *rasterizerVerticesPointer++;
                p.v = CT3DVector<float>(c[0], c[1], 0.5f);
                p.uv = CT2DVector<float>(c[2], c[3]);
            }
            if (rasterizerComputeNgonsFunction)
                rasterizerComputeNgonsFunction();
            if (in.U8() & 1)
                panorama.EndScene();
        }
        r.RenderType(flags);
        const int polygons = 1 + in.U8() % 4;
        for (int p = 0; p < polygons && !in.Empty(); ++p) {
            rasterizerVerticesPointer = rasterizerVertices;
            // 0 to 69 vertices, so polygons with too few corners to have an area are sent as well.
            const int n = in.U8() % 70;
            for (int v = 0; v < n; ++v) {
                r.Texture(CT2DVector<float>{in.Coordinate(4), in.Coordinate(4)});
                r.Gouraud(CT4DVector<float>(0, 0, in.Coordinate(2), 0));
                r.Vertex(CT4DVector<float>{in.Coordinate(300), in.Coordinate(250), 0, in.Coordinate(4)});
            }
            r.End();
        }
    }
    r.EndScene();
}

void Panorama(Bytes& in)
{
    const unsigned width = 1 + in.U8() % 96, height = 1 + in.U8() % 72;
    CSystemMemorySurface screen(width, height, CPixelFormat(CPixelFormat::r5g6b5));
    const bool depth16 = in.U8() & 1;
    CSystemMemorySurface zbuffer(width, height, CPixelFormat(depth16 ? CPixelFormat::z16 : CPixelFormat::z32));
    const unsigned fw = 1 + in.U8() % 128, fh = 1 + in.U8() % 128;
    CSystemMemorySurface face(fw, fh, CPixelFormat(CPixelFormat::r5g6b5));
    CSystemMemorySurface faceDepth(fw, fh, CPixelFormat(CPixelFormat::z32));
    // The second pair of faces has its own size, so a size kept from the wrong face can show up as
    // a read outside the buffer.
    const unsigned ow = 1 + in.U8() % 128, oh = 1 + in.U8() % 128;
    CSystemMemorySurface otherFace(ow, oh, CPixelFormat(CPixelFormat::r5g6b5));
    CSystemMemorySurface otherDepth(ow, oh, CPixelFormat(CPixelFormat::z32));
    CPanoramaViewport mask(width, height);
    for (int i = in.U8() % 4; i > 0; --i) {
        const int x = static_cast<int>(in.U8()) - 20, y = static_cast<int>(in.U8()) - 20;
        mask.DrawViewport(CViewport{x, y, x + static_cast<int>(in.U8() % 64), y + static_cast<int>(in.U8() % 64)});
    }
    // These globals outlive the run; setting them from the input before drawing keeps a former
    // input's values out of this one.
    rasterizerZAdjustYX = {in.Coordinate(1e-5f), in.Coordinate(1e-5f)};
    rasterizerZAdjustConst = in.Coordinate(1e-3f);
    rasterizerZNAdjustYX = rasterizerZAdjustYX;
    rasterizerZNAdjustConst = rasterizerZAdjustConst;
    rasterizerZNAdjustZ = static_cast<std::int32_t>(in.U32());

    CSoftwarePanoramaRasterizer r;
    r.ProcessorClass(kClasses[in.U8() % 5]);
    const bool depthPass = in.U8() & 1;
    r.RenderBuffer(depthPass ? nullptr : &screen);
    r.ZBuffer(depthPass ? &zbuffer : nullptr);
    // The mask is only tried on depth passes. The plain rectangle reads its right and bottom
    // independently of left and top, so it can be inverted: a first byte of 120 and a third of 50
    // give left 100 and right 50.
    if (depthPass && (in.U8() & 1))
        r.Viewport(mask);
    else
        r.Viewport(CViewport{static_cast<int>(in.U8()) - 20, static_cast<int>(in.U8()) - 20, static_cast<int>(in.U8()),
                             static_cast<int>(in.U8())});
    r.BeginScene(0);
    r.TextureBuffer(depthPass ? nullptr : &face);
    r.TextureZBuffer(depthPass ? &faceDepth : nullptr);
    // Other faces bound and let go again before the pass chooses its routines.
    for (int i = in.U8() % 4; i > 0; --i) {
        // Cases 0 and 1 can come last, so a face of another size, or of the kind this pass does
        // not use, may still be bound at RenderType.
        switch (in.U8() % 4) {
        case 0: r.TextureBuffer(&otherFace); break;
        case 1: r.TextureZBuffer(&otherDepth); break;
        case 2: r.TextureBuffer(depthPass ? nullptr : &face); break;
        default: r.TextureZBuffer(depthPass ? &faceDepth : nullptr); break;
        }
    }
    r.RenderType(CSoftwareDataRasterizer::warp);
    while (!in.Empty()) {
        rasterizerVerticesPointer = rasterizerVertices;
        const int n = 3 + in.U8() % 8;
        for (int v = 0; v < n; ++v) {
            CRasterizerVertexV2& p = *rasterizerVerticesPointer++;
            p.v = CT3DVector<float>{in.Coordinate(200), in.Coordinate(160), in.Coordinate(3)};
            p.uv = CT2DVector<float>{in.Coordinate(2), in.Coordinate(2)};
        }
        // The routine takes no arguments: the polygon reaches it through the shared array, with
        // the pointer left one past the last vertex.
        if (rasterizerComputeNgonsFunction)
            rasterizerComputeNgonsFunction();
    }
    r.EndScene();
}

} // namespace

// Every message is given once per condition, and the front ends stop after
// a few hundred of them, however many inputs run.
void CountLine(char const*)
{
    static int lines = 0;
    if (++lines > 1000)
        __builtin_trap();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool counted = (ConsoleCallbackFunction(CountLine), true);
    (void)counted;
    if (size > 1 << 16)
        return 0;
    Bytes in(data, size);
    // An empty input reads 0 here and goes to Triangles, which opens and closes a scene without
    // drawing.
    if (in.U8() & 1)
        Panorama(in);
    else
        Triangles(in);
    return 0;
}
