// The pictures of the Pentium II and Pentium with MMX rows against the
// portable rows' picture of the same scene, pixel by pixel. Each polygon
// has one texel colour and one intensity, so every pixel it covers has the
// colour its filler's rule gives over the pixel behind it
// (tests/engine/raster/colour_models.h). A pixel may differ between the
// classes only
// - in colour, where the two rules differ (the documented
//   differences: 5-bit mono levels, weighted red and blue, 5-5-5 red ...);
// - in coverage, along an edge, where the processor rows' arithmetic
//   rounded toward zero moves a span end across a pixel centre.
// Anything else is a fault. The report lists the counts per row.
#include <cstdint>
#include <iostream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/software_rasterizer.h"
#include "engine/render/system_memory_surface.h"
#include "tests/engine/raster/colour_models.h"

namespace {

using namespace Vezaziz;
using R = CSoftwareRasterizer;
using colourmodel::Variant;

constexpr int kW = 160, kH = 120;
constexpr std::uint16_t kTexel = 0xC71D;
// Differs from the 9 that Draw sets as chroma key, so no texel of the paletted texture matches it.
constexpr std::uint8_t kIndex = 5;
const float kIntensity[4] = {0.93f, 0.55f, 0.21f, 1.0f};
// In thirty-seconds: Draw divides by 32 for GlobalAlpha, so 24 goes in as 0.75, while the colour
// rules take the integers.
const colourmodel::Factors kFactors{16, 24, 11};

// A function of the position, so the checks recompute the pixel behind a polygon instead of
// keeping a copy. The cast keeps the low 16 bits: (1, 0) gives 37 + 3341 = 3378, and larger values
// of x ^ y wrap around.
std::uint16_t Background(int x, int y) { return static_cast<std::uint16_t>(x * 37 + y * 91 + ((x ^ y) * 13) * 257); }

// Maps a row's flags to the rule its filler follows. The varTransparency tests come first because
// such a row may also carry an additive or subtractive flag, which the later tests would take for
// the rule without it.
Variant VariantOf(std::uint32_t flags)
{
    const bool op = flags & R::opacity, gm = flags & R::gouraudmono, var = flags & R::varTransparency;
    if (var && (flags & R::addTransparency))
        return Variant::varAdd;
    if (var && (flags & R::srcSubDestTransparency))
        return Variant::varSrcSubDest;
    if (var && (flags & R::destSubSrcTransparency))
        return Variant::varDestSubSrc;
    if (var)
        return op ? Variant::varBlendOpacity : Variant::varBlend;
    if (flags & R::addTransparency)
        return gm ? Variant::addMono : Variant::add;
    if (flags & R::srcSubDestTransparency)
        return Variant::srcSubDest;
    if (flags & R::destSubSrcTransparency)
        return Variant::destSubSrc;
    if (gm)
        return op ? Variant::opacityGouraudmono : Variant::gouraudmono;
    return op ? Variant::opacity : Variant::plain;
}

// The quad of cell k (a 2 x 2 grid of 80 x 60 cells), off the pixel grid.
void QueueQuad(CSoftwareRasterizer& r, int k)
{
    // Cell 3 starts at (80, 60). The corners stay inside 80 x 60, so the quads do not overlap and
    // a pixel's position tells its quad.
    const float ox = (k % 2) * 80.0f, oy = (k / 2) * 60.0f;
    const float corners[4][4] = {
        {5.37f, 4.61f, 0, 0}, {74.23f, 6.93f, 1, 0}, {71.81f, 55.29f, 1, 1}, {3.33f, 52.87f, 0, 1}};
    const float z[4] = {0.9f, 0.5f, 0.3f, 0.7f};
    // Vertices are queued in a shared array, so each quad starts again at its beginning. Texture
    // and Gouraud come before Vertex, which moves on to the next record.
    rasterizerVerticesPointer = rasterizerVertices;
    for (int i = 0; i < 4; ++i) {
        r.Texture(CT2DVector<float>(corners[i][2], corners[i][3]));
        r.Gouraud(CT4DVector<float>(0, 0, kIntensity[k], 0));
        r.Vertex(CT4DVector<float>(ox + corners[i][0], oy + corners[i][1], 0, z[i] * (1.0f + 0.1f * k)));
    }
    r.End();
}

// Holds the surfaces for one target format. Draw overwrites target and depth each time; the
// textures keep what the constructor put there, so two pictures differ only through flags and
// class.
struct Scene {
    explicit Scene(bool r565)
        : format(r565 ? CPixelFormat::r5g6b5 : CPixelFormat::r5g5b5), target(kW, kH, format), depth(kW, kH,
                                                                                                   CPixelFormat(CPixelFormat::z32)),
          texture16(8, 8, format), texture8(8, 8, CPixelFormat(CPixelFormat::palette8), 256, 35, format)
    {
        for (int i = 0; i < 64; ++i) {
            static_cast<std::uint16_t*>(texture16.Pointer())[i] = kTexel;
            static_cast<std::uint8_t*>(texture8.Pointer())[i] = kIndex;
        }
        auto* palette = static_cast<std::uint16_t*>(texture8.Palette().Pointer());
        palette[kIndex] = kTexel;
        // Palette row 0 holds the plain colour and rows 3 to 34 the 32 shades, hence 35 rows.
        // shaded keeps the same values for the rule. The cast wraps the top levels: level 31 gives
        // 69599, stored as 4063.
        for (int level = 0; level < 32; ++level)
            palette[(3 + level) * 256 + kIndex] = shaded[level] = static_cast<std::uint16_t>(0x0841 * level + 0x1000);
    }

    std::vector<std::uint16_t> Draw(std::uint32_t flags, std::uint32_t processorClass)
    {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                reinterpret_cast<std::uint16_t*>(target.Row(y))[x] = Background(x, y);
        // Clears the depth cells as one block, which needs rows without padding; the read of the
        // target at the end relies on the same.
        std::fill_n(static_cast<std::uint32_t*>(depth.Pointer()), kW * kH, 0u);
        CSoftwareRasterizer r;
        r.RenderBuffer(&target);
        r.ZBuffer(&depth);
        const bool paletted = flags & R::palette;
        r.TextureBuffer(paletted ? &texture8 : &texture16);
        if (paletted)
            r.PaletteBuffer(&texture8.Palette());
        r.ChromaKey(static_cast<unsigned char>(9));  // never met
        r.GlobalAlpha(CT4DVector<float>(kFactors.r / 32.0f, kFactors.g / 32.0f, kFactors.b / 32.0f, 0));
        r.Viewport(CViewport(0, 0, kW - 1, kH - 1));
        r.BeginScene(0);
        r.RenderType(flags, processorClass | (format == CPixelFormat(CPixelFormat::r5g6b5) ? R::render16 : R::render15));
        for (int k = 0; k < 4; ++k)
            QueueQuad(r, k);
        r.EndScene();
        const auto* p = static_cast<const std::uint16_t*>(target.Pointer());
        return std::vector<std::uint16_t>(p, p + kW * kH);
    }

    // Declared first: members are initialised in this order and the surfaces are built from it.
    CPixelFormat format;
    CSystemMemorySurface target, depth, texture16, texture8;
    std::uint16_t shaded[32];
};

struct Report {
    int rows = 0, drawn = 0, colour = 0, coverage = 0, unexplained = 0;
    void Add(const Report& r)
    {
        rows += r.rows;
        drawn += r.drawn;
        colour += r.colour;
        coverage += r.coverage;
        unexplained += r.unexplained;
    }
};

// Indexed by the numeric value of Variant, so the order must follow the enumerators, and the 13
// names match the size of byVariant and its loop.
const char* const kVariantNames[] = {"plain", "opacity", "gouraudmono", "opacity gouraudmono", "additive",
                                     "source minus destination", "destination minus source", "additive mono",
                                     "variable additive", "variable source minus destination",
                                     "variable destination minus source", "variable blend", "variable blend opacity"};

TEST(RasterizerClasses, PicturesDifferOnlyWhereTheRulesDo)
{
    Report total;
    for (bool r565 : {true, false}) {
        Report byVariant[13];
        Scene scene(r565);
        const colourmodel::Format format{r565};
        for (const CRenderTypeV2* row = rasterizerRenderTable; row != RasterizerRenderTableEnd(); ++row) {
            const std::uint32_t cls = row->flag1 & 0xFF;
            const Variant variant = VariantOf(row->flag2);
            // Portable rows are the reference itself, and the depth-only row leaves no colours.
            // Additive mono has no portable row: the request would fall back to plain additive and
            // compare two different rules.
            if (cls == R::c || row->flag2 == R::zi32b15 || variant == Variant::addMono)
                continue;
            // declinable is taken out because portable rows do not have it. The quads reach more
            // than 32 pixels from their first vertex, so a declinable processor row still draws
            // them in perspective.
            const auto portable = scene.Draw(row->flag2 & ~static_cast<std::uint32_t>(R::declinable), R::c);
            const auto processor = scene.Draw(row->flag2, cls);
            const colourmodel::Texel texel{kTexel, (row->flag2 & R::palette) != 0, scene.shaded};
            Report report;
            report.rows = 1;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const std::uint16_t bg = Background(x, y);
                    // Pixel (85, 70) gives 1 * 2 + 1 = quad 3.
                    const int quad = (y / 60) * 2 + x / 80;
                    // The intensity as a 15-bit fraction, truncated: 0.55 becomes 18021.
                    const int b = static_cast<int>(kIntensity[quad] * 32767.0f);
                    const std::uint16_t mp = colourmodel::Portable(variant, format, texel, bg, b, kFactors);
                    const std::uint16_t mq = colourmodel::Processor(variant, format, texel, bg, b, kFactors);
                    const std::uint16_t p = portable[y * kW + x], q = processor[y * kW + x];
                    const bool okP = p == bg || p == mp, okQ = q == bg || q == mq;
                    if (!okP || !okQ) {
                        // The first three bad pixels of a row are printed and the rest counted, so
                        // a broken row does not flood the log.
                        if (++report.unexplained <= 3)
                            ADD_FAILURE() << row->renderName << (r565 ? " 565" : " 555") << " pixel " << x << "," << y
                                          << std::hex << ": portable " << p << " (rule " << mp << "), processor " << q
                                          << " (rule " << mq << "), behind " << bg;
                        continue;
                    }
                    // When the rule gives back the background colour, drawn and untouched look
                    // alike; such a pixel counts as drawn, so a covered one is not taken for a
                    // missing one.
                    const bool drawnP = p != bg || mp == bg, drawnQ = q != bg || mq == bg;
                    report.drawn += drawnP;
                    if (drawnP != drawnQ)
                        ++report.coverage;
                    else if (drawnP && p != q)
                        ++report.colour;
                }
            // Coverage may differ in at most one pixel in 200: 10000 drawn pixels allow 50.
            EXPECT_LE(report.coverage * 200, report.drawn) << row->renderName;
            // Without a minimum, two blank pictures would pass the pixel checks. The target has
            // 19200 pixels.
            EXPECT_GT(report.drawn, 10000) << row->renderName;
            byVariant[static_cast<int>(variant)].Add(report);
        }
        for (int v = 0; v < 13; ++v) {
            const Report& r = byVariant[v];
            if (r.rows)
                std::cout << "  " << (r565 ? "565 " : "555 ") << kVariantNames[v] << ": " << r.rows << " rows, "
                          << r.drawn << " pixels, " << r.colour << " differ as the rules do, " << r.coverage
                          << " in coverage, " << r.unexplained << " unexplained\n";
            total.Add(r);
        }
    }
    std::cout << "  " << total.rows << " processor rows: " << total.drawn << " pixels, " << total.colour
              << " differ as the rules do, " << total.coverage << " in coverage, " << total.unexplained
              << " unexplained\n";
    EXPECT_EQ(total.unexplained, 0);
}

} // namespace
