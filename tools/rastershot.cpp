// rastershot: draws a test scene with one row of the software rasterizer's
// routine table and writes the 16-bit picture.
//   rastershot --row NAME|NUMBER [--class c|p5|pmmx|pii] OUT.tga
// The scene: a background, a panorama face warped by the class's warp
// rows, and textured quads in perspective with mono shading, colour-keyed
// holes and translucency, drawn with the row's render flags. The class
// (default: the row's own, or MERIDANE_RASTER_CLASS) picks the block that
// draws; the row actually used is printed. Depth-only rows show their depth
// buffer in grey.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/render/rasterizer_table.h"
#include "engine/render/software_panorama_rasterizer.h"
#include "engine/render/software_rasterizer.h"
#include "engine/render/system_memory_surface.h"
#include "engine/render/tga.h"

using namespace Vezaziz;
using R = CSoftwareRasterizer;

namespace {

// Resolves the asked row and processor class, then paints one 16-bit target in layers: Background
// fills it, WarpFace draws over that, and Quads draws last. WarpFace and Quads both feed corners
// through the shared rasterizerVertices array and its moving pointer, so each figure starts by
// rewinding that pointer. The holes work because Textures writes 0 exactly where main sets the
// matching colour key. For a depth-only row the target is overwritten from the depth buffer before
// it is saved.
constexpr int kWidth = 640, kHeight = 480;

int Usage()
{
    std::fprintf(stderr, "usage: rastershot --row NAME|NUMBER [--class c|p5|pmmx|pii] OUT.tga\n");
    return 2;
}

// Drops the low 3, 2 and 3 bits and packs the rest, so Rgb565(90, 90, 110) gives 11, 22, 13, or
// 0x5ACD. Nothing is clamped: each argument must be 0 to 255, or its high bits spill into the
// neighbouring field.
std::uint16_t Rgb565(int r, int g, int b)
{
    return static_cast<std::uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

// T must have the size of one pixel of the surface, since x steps in units of T. Neither x nor y
// is checked against the surface.
template <class T>
T& At(const CSurface& s, int x, int y)
{
    return reinterpret_cast<T*>(s.Row(y))[x];
}

void Background(const CSurface& target)
{
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const bool line = x % 40 == 0 || y % 40 == 0;
            // Multiplying before dividing keeps the ramps smooth in integers: red runs from 40 at
            // the left to 167 at x = 639, blue from 60 at the top to 187 at the bottom.
            At<std::uint16_t>(target, x, y) = line ? Rgb565(90, 90, 110) : Rgb565(x * 255 / kWidth / 2 + 40, 60, y * 255 / kHeight / 2 + 60);
        }
}

// Rings over a checker, as a pre-rendered face would show something.
void PanoramaFace(const CSurface& face)
{
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // Rings are 12 pixels wide and odd ones are yellow; the corner at 0, 0 is 181 pixels
            // from the centre, so it falls in ring 15.
            const int ring = static_cast<int>(std::hypot(x - 128.0, y - 128.0)) / 12;
            const bool check = ((x >> 5) ^ (y >> 5)) & 1;
            At<std::uint16_t>(face, x, y) = ring % 2 ? Rgb565(220, 180, 60) : (check ? Rgb565(40, 120, 200) : Rgb565(230, 230, 230));
        }
}

void WarpFace(std::uint32_t processorClass, const CSurface& target)
{
    // Declared before the rasterizer that is given its address, so it is destroyed after it.
    CSystemMemorySurface face(256, 256, CPixelFormat(CPixelFormat::r5g6b5));
    PanoramaFace(face);
    CSoftwarePanoramaRasterizer panorama;
    // The class has to equal one of these four values; a row whose flags hold none of them, or
    // several at once, is drawn as pII.
    panorama.ProcessorClass(processorClass == R::c || processorClass == R::p5 || processorClass == R::pmmx ||
                                    processorClass == R::pII
                                ? processorClass
                                : R::pII);
    panorama.RenderBuffer(&target);
    // No depth buffer is attached, so the warp leaves nothing behind for the quads to be tested
    // against.
    panorama.ZBuffer(nullptr);
    panorama.Viewport(CViewport(0, 0, kWidth - 1, kHeight - 1));
    panorama.BeginScene(0);
    panorama.TextureBuffer(&face);
    panorama.TextureZBuffer(nullptr);
    panorama.RenderType(CSoftwareDataRasterizer::warp);
    // Each corner is x, y, depth term, u, v. The right edge has 0.35 against 1.0 on the left,
    // which is what makes the face recede.
    const float corners[4][5] = {{16, 24, 1.0f, 0, 0}, {330, 60, 0.35f, 1, 0}, {330, 300, 0.35f, 1, 1}, {16, 330, 1.0f, 0, 1}};
    // Rewound so that the four corners start at the first slot, where the routine looks for its
    // polygon.
    rasterizerVerticesPointer = rasterizerVertices;
    for (const auto& c : corners) {
        CRasterizerVertexV2& v = *rasterizerVerticesPointer++;
        v.v = CT3DVector<float>(c[0], c[1], c[2]);
        v.uv = CT2DVector<float>(c[3], c[4]);
    }
    // The pointer is null when no routine was selected; the face is then left out and the rest of
    // the scene is still drawn.
    if (rasterizerComputeNgonsFunction)
        rasterizerComputeNgonsFunction();
    panorama.EndScene();
}

// A 64 x 64 texture: bricks, with key-coloured holes (texel 0 or index 0).
void Textures(CSystemMemorySurface& texture16, CSystemMemorySurface& texture8)
{
    // The palette is 35 rows of 256 colours: row 0 holds the plain colours and rows 3 to 34 hold
    // 32 shades of them. This layout has to agree with the sizes main gives the surface.
    std::uint16_t* palette = static_cast<std::uint16_t*>(texture8.Palette().Pointer());
    for (int i = 0; i < 256; ++i) {
        // Only index 0 becomes colour 0. The other entries have red of at least 120, so none of
        // them can match a black key.
        const std::uint16_t c = i == 0 ? 0 : Rgb565(120 + i / 2, 60 + (i * 7) % 150, 40 + (i * 13) % 120);
        palette[i] = c;
        for (int level = 0; level < 32; ++level) {
            // Each field is scaled by itself so that no bits cross over: red 31 at level 16
            // becomes 15. Level 0 is black and level 31 is just under full brightness.
            const int r = ((c >> 11) & 31) * level / 32, g = ((c >> 5) & 63) * level / 32, b = (c & 31) * level / 32;
            palette[(3 + level) * 256 + i] = static_cast<std::uint16_t>(r << 11 | g << 5 | b);
        }
    }
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Bricks are 32 by 16 texels, with odd courses shifted by half a brick: their upright
            // joints fall at x = 16 and 48 instead of 0 and 32.
            const bool mortar = y % 16 == 0 || (x + (y / 16 % 2) * 16) % 32 == 0;
            // Cells of 8 by 8 texels whose column and row add up to 3 or 10 become holes, which
            // gives two diagonal bands.
            const bool hole = (x / 8 + y / 8) % 7 == 3;
            const int shade = (x * 3 + y * 5) % 40;
            At<std::uint16_t>(texture16, x, y) =
                hole ? 0 : mortar ? Rgb565(200, 200, 190) : Rgb565(150 + shade, 60 + shade / 2, 40);
            // Brick indices stay within 1 to 200 and mortar is 250, so index 0 is left to the
            // holes.
            At<std::uint8_t>(texture8, x, y) = static_cast<std::uint8_t>(hole ? 0 : mortar ? 250 : 1 + (x * 5 + y * 3) % 200);
        }
}

void Quads(CSoftwareRasterizer& r)
{
    struct Corner {
        float x, y, z, u, v, light;
    };
    // The fourth quad overlaps the other three, so depth tests and blending between quads show.
    // Some u and v values reach 2 or 3, past the edge of the texture.
    const Corner quads[4][4] = {
        {{360, 40, 0.9f, 0, 0, 1.0f}, {620, 70, 0.3f, 2, 0, 0.6f}, {610, 230, 0.3f, 2, 2, 0.2f}, {370, 250, 0.9f, 0, 2, 0.8f}},
        {{60, 300, 0.5f, 0, 0, 0.9f}, {300, 280, 0.5f, 1, 0, 0.9f}, {320, 460, 0.5f, 1, 1, 0.3f}, {40, 440, 0.5f, 0, 1, 0.3f}},
        {{340, 280, 0.2f, 0, 0, 0.4f}, {600, 300, 0.8f, 3, 0, 1.0f}, {560, 470, 0.8f, 3, 1, 1.0f}, {360, 420, 0.2f, 0, 1, 0.4f}},
        {{200, 150, 0.6f, 0, 0, 1.0f}, {460, 170, 0.6f, 1, 0, 0.7f}, {440, 360, 0.6f, 1, 1, 0.5f}, {180, 340, 0.6f, 0, 1, 0.9f}},
    };
    for (const auto& quad : quads) {
        rasterizerVerticesPointer = rasterizerVertices;
        for (const Corner& c : quad) {
            r.Texture(CT2DVector<float>(c.u, c.v));
            r.Gouraud(CT4DVector<float>(c.light, c.light, c.light, 1.0f));
            // The z of the table goes in as the fourth component, the one used for perspective;
            // the third stays 0.
            r.Vertex(CT4DVector<float>(c.x, c.y, 0.0f, c.z));
        }
        r.End();
    }
}

const CRenderTypeV2* Row(const char* name)
{
    // Names are tried first, so a number is read only when no row has that text as its name.
    // Trailing characters, as in 12x, make the number invalid.
    if (const CRenderTypeV2* row = FindRasterizerRow(name))
        return row;
    char* end = nullptr;
    const long number = std::strtol(name, &end, 10);
    if (end != name && *end == '\0' && number >= 0 && static_cast<std::size_t>(number) < rasterizerRenderTableSize)
        return rasterizerRenderTable + number;
    return nullptr;
}

const char* ClassName(std::uint32_t processorClass)
{
    switch (processorClass) {
    case R::c: return "c";
    case R::p5: return "p5";
    case R::pmmx: return "pmmx";
    case R::pII: return "pii";
    default: return "?";
    }
}

} // namespace

int main(int argc, char** argv)
{
    const char* rowName = nullptr;
    const char* className = nullptr;
    const char* output = nullptr;
    // An option that comes last without its value falls through to the usage text, and so does a
    // second output path.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--row") == 0 && i + 1 < argc)
            rowName = argv[++i];
        else if (std::strcmp(argv[i], "--class") == 0 && i + 1 < argc)
            className = argv[++i];
        else if (argv[i][0] != '-' && !output)
            output = argv[i];
        else
            return Usage();
    }
    if (!rowName || !output)
        return Usage();
    const CRenderTypeV2* row = Row(rowName);
    if (!row) {
        std::fprintf(stderr, "rastershot: no row %s\n", rowName);
        return 2;
    }
    // Later choices win: the row's own class, then the forced one, then --class.
    std::uint32_t processorClass = row->flag1 & R::processor;
    // A forced k63D is drawn as pII, whereas the same class named with --class is refused below.
    if (const std::uint32_t forced = ForcedRasterizerClass())
        processorClass = forced == R::k63D ? R::pII : forced;
    if (className) {
        processorClass = RasterizerClassNamed(className);
        if (!processorClass || processorClass == R::k63D) {
            std::fprintf(stderr, "rastershot: no class %s (c, p5, pmmx, pii)\n", className);
            return 2;
        }
    }

    const CPixelFormat format(CPixelFormat::r5g6b5);
    // The whole flag word must match, not just one bit. Such a row gets a 16-bit depth buffer,
    // which the grey conversion below relies on.
    const bool depthOnly = row->flag2 == R::zi32b15;
    CSystemMemorySurface target(kWidth, kHeight, format);
    CSystemMemorySurface depth(kWidth, kHeight, CPixelFormat(depthOnly ? CPixelFormat::z16 : CPixelFormat::z32));
    CSystemMemorySurface texture16(64, 64, format);
    CSystemMemorySurface texture8(64, 64, CPixelFormat(CPixelFormat::palette8), 256, 35, format);
    Textures(texture16, texture8);
    Background(target);
    WarpFace(processorClass, target);

    CSoftwareRasterizer r;
    r.ProcessorClass(processorClass);
    r.RenderBuffer(&target);
    r.ZBuffer(&depth);
    const bool paletted = row->flag2 & R::palette;
    r.TextureBuffer(paletted ? &texture8 : &texture16);
    if (paletted) {
        r.PaletteBuffer(&texture8.Palette());
        r.ChromaKey(static_cast<unsigned char>(0));
    } else {
        r.ChromaKey(CRGBAColor(0xFF000000u));
    }
    r.ConstantColor(CRGBAColor(0xFFE08040u));
    r.GlobalAlpha(CT4DVector<float>(0.6f, 0.5f, 0.8f, 1.0f));
    r.Viewport(CViewport(0, 0, kWidth - 1, kHeight - 1));
    r.BeginScene(0);
    r.RenderType(row->flag2, processorClass | R::render16);
    // Copied before drawing for the final message; the index is null when no row fits the flags
    // and class.
    const std::string used = r.RenderIndex() ? r.RenderIndex()->renderName : "nothing";
    Quads(r);
    r.EndScene();

    if (depthOnly)
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                // The shift maps a 15-bit depth to the range Rgb565 needs: 32767 gives 255 and
                // 16384 gives 128.
                const int grey = At<std::uint16_t>(depth, x, y) >> 7;
                At<std::uint16_t>(target, x, y) = Rgb565(grey, grey, grey);
            }

    std::ofstream out(output, std::ios::binary);
    SaveTGA(out, target);
    // Closing flushes the buffer, so a full disk shows up in the test that follows.
    out.close();
    if (!out) {
        std::fprintf(stderr, "rastershot: cannot write %s\n", output);
        return 1;
    }
    std::printf("rastershot: row %s, class %s: %s\n", used.c_str(), ClassName(processorClass), output);
    return 0;
}
