/*
 * Checks how a render request becomes a row of the routine table, what the front end publishes in
 * globals for that row, and what the row then draws. The tests bind buffers, call RenderType and
 * compare the row, the globals, the console lines or the pixels with known values. Drawing also
 * needs an open scene and a queue rewound to rasterizerVertices before the first vertex; End then
 * hands the polygon over. The queue, the published values and the console handler belong to the
 * process, so a front end asks for its row again after another has published its own.
 */
#include "engine/render/software_rasterizer.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <xmmintrin.h>

#include "engine/core/console.h"
#include "engine/draw/rasterizer_calls.h"
#include "engine/render/software_panorama_rasterizer.h"
#include "engine/render/system_memory_surface.h"

namespace {

using namespace Vezaziz;
using R = CSoftwareRasterizer;

// Console lines received since the last FrontEnd was built; its constructor clears them, so line
// counts hold for one test.
std::vector<std::string> gLines;
void Collect(char const* line) { gLines.emplace_back(line); }

const CPixelFormat k565(CPixelFormat::r5g6b5);
const CPixelFormat k555(CPixelFormat::r5g5b5);
const CPixelFormat kZ32(CPixelFormat::z32);
const CPixelFormat kZ16(CPixelFormat::z16);
const CPixelFormat kPalette8(CPixelFormat::palette8);

// Sets up a 64 x 48 target, 32-bit depth and a 16 x 16 texture, bound with the scene already open,
// so a test only picks a row and draws.
class FrontEnd : public ::testing::Test {
protected:
    FrontEnd() : iTarget(64, 48, k565), iDepth(64, 48, kZ32), iTexture(16, 16, k565)
    {
        iSaved = ConsoleCallbackFunction(Collect);
        gLines.clear();
        // A fixed class keeps the expected row names independent of the machine.
        iRasterizer.ProcessorClass(R::pII);
        iRasterizer.RenderBuffer(&iTarget);
        iRasterizer.ZBuffer(&iDepth);
        iRasterizer.TextureBuffer(&iTexture);
        iRasterizer.Viewport(CViewport(0, 0, 63, 47));
        iRasterizer.BeginScene(0);
    }
    ~FrontEnd() override { ConsoleCallbackFunction(iSaved); }

    std::uint16_t Pixel(int x, int y) const { return reinterpret_cast<const std::uint16_t*>(iTarget.Row(y))[x]; }

    // Queues three vertices of equal depth z with texture corners (0, 0), (1, 0) and (0, 1), then
    // draws them with the current row. No intensity is set here.
    void Triangle(float x0, float y0, float x1, float y1, float x2, float y2, float z = 0.5f)
    {
        rasterizerVerticesPointer = rasterizerVertices;
        iRasterizer.Texture(CT2DVector<float>(0, 0));
        iRasterizer.Vertex(CT4DVector<float>(x0, y0, 0, z));
        iRasterizer.Texture(CT2DVector<float>(1, 0));
        iRasterizer.Vertex(CT4DVector<float>(x1, y1, 0, z));
        iRasterizer.Texture(CT2DVector<float>(0, 1));
        iRasterizer.Vertex(CT4DVector<float>(x2, y2, 0, z));
        iRasterizer.End();
    }

    ConsoleHandler iSaved;
    CSystemMemorySurface iTarget;
    CSystemMemorySurface iDepth;
    CSystemMemorySurface iTexture;
    // Declared last and so destroyed first, while the surfaces bound to it still exist.
    CSoftwareRasterizer iRasterizer;
};

TEST(SoftwareRasterizerTable, EveryRowIsSelectedByItsOwnFlags)
{
    CSoftwareRasterizer r;
    CSystemMemorySurface target(8, 8, k565), depth(8, 8, kZ32), depth16(8, 8, kZ16),
        texture8(8, 8, kPalette8, 256, 35, k565), texture16(8, 8, k565);
    r.RenderBuffer(&target);
    r.PaletteBuffer(&texture8.Palette());
    EXPECT_EQ(rasterizerRenderTableSize, 310u);
    for (const CRenderTypeV2* row = rasterizerRenderTable; row != RasterizerRenderTableEnd(); ++row) {
        // The bound texture decides between 8-bit and 16-bit rows, and the depth cells must fit
        // too, so both are chosen for each row before the request.
        r.TextureBuffer(row->flag2 & R::palette ? &texture8 : &texture16);
        r.ZBuffer(row->flag2 == R::zi32b15 ? &depth16 : &depth);
        // The low byte of flag1 is the class; render16 matches the 565 target.
        r.RenderType(row->flag2, (row->flag1 & 0xFF) | R::render16);
        EXPECT_EQ(r.RenderIndex(), row) << row->renderName;
        EXPECT_STREQ(renderName, row->renderName);
        EXPECT_EQ(FindRasterizerRow(row->renderName), row);
        // A perspective processor row follows its linear twin.
        if (row->flag2 & R::declinable) {
            // The table order is part of the contract: the twin stands directly before, and its
            // flags with three more bits give this row's, as 0x10E becomes 0x4020010E.
            EXPECT_EQ(row[-1].flag2 | 0x40200002u, row->flag2) << row->renderName;
            EXPECT_EQ(row[-1].flag1, row->flag1);
        }
    }
    // One entry per class, pointing at the first row of its block: 100 portable, then 105 for the
    // Pentium II and 105 for the Pentium with MMX, 310 together. A class without rows points at
    // the end.
    const CRenderTypeV2* const* classes = RasterizerProcessorTable();
    EXPECT_EQ(classes[R::c], rasterizerRenderTable);
    EXPECT_EQ(classes[R::pII], rasterizerRenderTable + 100);
    EXPECT_EQ(classes[R::pmmx], rasterizerRenderTable + 205);
    EXPECT_EQ(classes[R::p5], RasterizerRenderTableEnd());
    EXPECT_EQ(classes[R::k63D], RasterizerRenderTableEnd());
    EXPECT_STREQ(rasterizerRenderTable[4].renderName, "Texture8Linear1516C");
    EXPECT_STREQ(rasterizerRenderTable[28].renderName, "Zi32Texture8Linear1516C");
}

// The scene's rasterizer is made during static initialisation, as this one
// is, and this file starts before the routine table's: the rows it finds
// must not depend on that order.
CSoftwareRasterizer gMadeBeforeMain;

TEST(SoftwareRasterizerTable, ARasterizerMadeBeforeMainFindsTheProcessorRows)
{
    CSystemMemorySurface target(8, 8, k565), depth(8, 8, kZ32), texture(8, 8, k565);
    gMadeBeforeMain.RenderBuffer(&target);
    gMadeBeforeMain.ZBuffer(&depth);
    gMadeBeforeMain.TextureBuffer(&texture);
    for (const char* name : {"Zi32Texture16LinearGouraudmono1516II", "Texture16FastPerspective1516MX"}) {
        const CRenderTypeV2* row = FindRasterizerRow(name);
        ASSERT_NE(row, nullptr) << name;
        // The class comes from the row found by name; RenderType with one argument then uses it
        // and the format of the bound target.
        gMadeBeforeMain.ProcessorClass(row->flag1 & R::processor);
        gMadeBeforeMain.RenderType(row->flag2);
        ASSERT_NE(gMadeBeforeMain.RenderIndex(), nullptr) << name;
        EXPECT_STREQ(gMadeBeforeMain.RenderIndex()->renderName, name);
    }
}

TEST(SoftwareRasterizerClass, FromTheProcessorFeatures)
{
    // The strongest feature decides: 3DNow! goes before MMX, and MMX needs xP6 as well to give
    // pII.
    EXPECT_EQ(RasterizerClassOf(CSystem::FeatureType(CSystem::i3DNOW | CSystem::iMMX)), R::k63D);
    EXPECT_EQ(RasterizerClassOf(CSystem::FeatureType(CSystem::iMMX | CSystem::xP6 | CSystem::iP5)), R::pII);
    EXPECT_EQ(RasterizerClassOf(CSystem::FeatureType(CSystem::iMMX | CSystem::iP5)), R::pmmx);
    EXPECT_EQ(RasterizerClassOf(CSystem::iP5), R::p5);
    EXPECT_EQ(RasterizerClassOf(CSystem::unknown), R::c);
    EXPECT_EQ(RasterizerClassNamed("PII"), R::pII);
    EXPECT_EQ(RasterizerClassNamed("pmmx"), R::pmmx);
    // 0 means no such name. It cannot be mistaken for the portable class, which is 1.
    EXPECT_EQ(RasterizerClassNamed("pentium"), 0u);

    CSoftwareRasterizer r;
    // This machine has MMX and conditional moves.
    r.ProcessorFeatures(CSystem::ProcessorFeatures());
    EXPECT_EQ(r.ProcessorClass(), R::pII);
    // A K6-3D draws with the Pentium II rows.
    r.ProcessorFeatures(CSystem::FeatureType(CSystem::i3DNOW | CSystem::iMMX));
    EXPECT_EQ(r.ProcessorClass(), R::pII);
    EXPECT_EQ(r.ZBufferDefaultType(), R::zi32b32);
    // A Pentium without MMX gets portable rows.
    CSystemMemorySurface target(8, 8, k565), depth(8, 8, kZ32), texture(8, 8, k565);
    r.RenderBuffer(&target);
    r.ZBuffer(&depth);
    r.TextureBuffer(&texture);
    r.ProcessorFeatures(CSystem::iP5);
    r.RenderType(R::zbuffer | R::texture);
    // The row serves both 16-bit formats, so its word is 0x601; the published word keeps only the
    // bit of the bound 565 target, 0x401.
    EXPECT_EQ(r.RenderIndex()->flag1, 0x601u);
    EXPECT_EQ(rasterizerFlag1, 0x401u);
}

TEST_F(FrontEnd, SelectsRowsAndMarksMissingBuffers)
{
    iRasterizer.RenderType(R::zbuffer | R::texture);
    EXPECT_EQ(iRasterizer.RenderIndex()->flag1, 0x608u);
    EXPECT_EQ(iRasterizer.RenderIndex()->flag2, 0x10Eu);
    EXPECT_EQ(rasterizerFlag2, 0x10Eu);
    // A palette without PaletteBuffer: row 0.
    iRasterizer.RenderType(R::texture | R::palette);
    // Row 0 is the wireframe, so a request with a buffer missing draws outlines instead of
    // nothing.
    EXPECT_EQ(iRasterizer.RenderIndex(), rasterizerRenderTable);
    // A depth buffer of the wrong cells counts as none.
    CSystemMemorySurface depth16(64, 48, kZ16);
    iRasterizer.ZBuffer(&depth16);
    iRasterizer.RenderType(R::zbuffer | R::texture);
    EXPECT_EQ(iRasterizer.RenderIndex(), rasterizerRenderTable);
    iRasterizer.RenderType(R::zi32b15);
    EXPECT_STREQ(renderName, "Zi32b15II");
    // No depth buffer.
    iRasterizer.ZBuffer(nullptr);
    iRasterizer.RenderType(R::zbuffer | R::texture);
    EXPECT_EQ(iRasterizer.RenderIndex(), rasterizerRenderTable);
    // declinable is kept when the row has it.
    iRasterizer.RenderType(R::texture | R::perspective | R::declinable);
    // The processor row keeps bit 0x40000000; the portable row below lacks it and publishes
    // 0x0020000A.
    EXPECT_EQ(rasterizerFlag2, 0x4020000Au);
    iRasterizer.RenderType(R::texture | R::perspective | R::declinable, R::render16 | R::c);
    EXPECT_EQ(rasterizerFlag2, 0x20000Au);
}

// The bound texture decides the texel size, whatever the request says, and
// a changed buffer chooses the row again.
TEST_F(FrontEnd, RowsFollowTheBoundTexture)
{
    CSystemMemorySurface texture8(16, 16, kPalette8, 256, 35, k565);
    iRasterizer.RenderType(R::texture | R::opacity);
    EXPECT_STREQ(renderName, "Texture16LinearOpacity1516II");
    iRasterizer.PaletteBuffer(&texture8.Palette());
    iRasterizer.TextureBuffer(&texture8);
    EXPECT_STREQ(renderName, "Texture8LinearOpacity1516II");
    iRasterizer.RenderType(R::texture | R::opacity);  // asks for 16-bit texels
    EXPECT_STREQ(renderName, "Texture8LinearOpacity1516II");
    // One line in all, though the request for 16-bit texels met the paletted texture twice, at the
    // binding and when repeated.
    ASSERT_EQ(gLines.size(), 1u);
    // A palette away from the texels: the portable rows read it.
    CSystemMemorySurface palette(256, 35, k565);
    iRasterizer.PaletteBuffer(&palette);
    EXPECT_STREQ(renderName, "Texture8LinearOpacity1516C");
    // Taking the texture away selects row 0 at once, without a new RenderType. The request itself
    // is kept, so binding iTexture brings the opacity row back.
    iRasterizer.TextureBuffer(nullptr);
    EXPECT_EQ(iRasterizer.RenderIndex(), rasterizerRenderTable);
    iRasterizer.TextureBuffer(&iTexture);
    EXPECT_STREQ(renderName, "Texture16LinearOpacity1516II");
    iRasterizer.ZBuffer(nullptr);
    iRasterizer.RenderType(R::zbuffer | R::texture);
    EXPECT_EQ(iRasterizer.RenderIndex(), rasterizerRenderTable);
    // The request for depth made while no buffer was bound is remembered and honoured now.
    iRasterizer.ZBuffer(&iDepth);
    EXPECT_STREQ(renderName, "Zi32Texture16Linear1516II");
}

// Requests the table has no row for drop what it cannot honour, log once
// and still draw textured; never the wireframe.
TEST_F(FrontEnd, RequestsWithoutARowFallBackTextured)
{
    iRasterizer.ProcessorClass(R::c);
    // Each of these four requests loses the part the portable block has no row for: mono intensity
    // with adding, gouraud, the zi16b16 depth, and mono intensity with flat.
    iRasterizer.RenderType(R::texture | R::addTransparency | R::gouraudmono, R::render16 | R::c);
    EXPECT_STREQ(renderName, "Texture1516LinearAddTransparency1516C");
    iRasterizer.RenderType(R::texture | R::gouraud, R::render16 | R::c);
    EXPECT_STREQ(renderName, "Texture1516Linear1516C");
    iRasterizer.RenderType(R::zi16b16 | R::texture | R::opacity, R::render16 | R::c);
    EXPECT_STREQ(renderName, "Texture1516LinearOpacity1516C");
    iRasterizer.RenderType(R::flat | R::gouraudmono, R::render16 | R::c);
    EXPECT_STREQ(renderName, "FlatC");
    ASSERT_EQ(gLines.size(), 4u);
    EXPECT_NE(gLines[0].find("0x02100008"), std::string::npos) << gLines[0];
    iRasterizer.RenderType(R::texture | R::addTransparency | R::gouraudmono, R::render16 | R::c);
    // A request that has a row comes between, so the memory of reported requests must reach
    // further back than the last one.
    iRasterizer.RenderType(R::texture, R::render16 | R::c);
    iRasterizer.RenderType(R::texture | R::addTransparency | R::gouraudmono, R::render16 | R::c);
    EXPECT_EQ(gLines.size(), 4u);
    // The Pentium II block has the rule.
    iRasterizer.RenderType(R::texture | R::addTransparency | R::gouraudmono, R::render16 | R::pII);
    EXPECT_STREQ(renderName, "Texture16LinearAddTransparencyGouraudmono1516II");
    // Targets of other depths have no rows at all: nothing is drawn.
    CSystemMemorySurface wide(64, 48, CPixelFormat(CPixelFormat::a8r8g8b8));
    iRasterizer.RenderBuffer(&wide);
    iRasterizer.RenderType(R::texture);
    // With no routine published, End must return without calling one.
    EXPECT_EQ(rasterizerComputeNgonsFunction, nullptr);
    Triangle(0, 0, 60, 0, 0, 40);
}

TEST_F(FrontEnd, PublishesViewportColoursAndAlpha)
{
    // The right and bottom edges are inclusive here and published as one past the end: 40 becomes
    // 41, and 30 becomes 31. rasterizerLRclip pairs that right edge with the negated left edge.
    iRasterizer.Viewport(CViewport(3, 2, 40, 30));
    EXPECT_EQ(rasterizerTopInt, 2);
    EXPECT_EQ(rasterizerBottomPlus1Int, 31);
    EXPECT_EQ(rasterizerLeft, 3.0f);
    EXPECT_EQ(rasterizerLeftInt, 3);
    EXPECT_EQ(rasterizerRightPlus1, 41.0f);
    EXPECT_EQ(rasterizerRightPlus1Int, 41);
    EXPECT_EQ(rasterizerBottomPlus1[1], 31.0f);
    EXPECT_EQ(rasterizerLRclip[0], 41.0f);
    EXPECT_EQ(rasterizerLRclip[1], -3.0f);
    // A viewport larger than the buffers is kept inside them.
    iRasterizer.Viewport(CViewport(-10, -5, 100, 100));
    EXPECT_EQ(rasterizerTopInt, 0);
    EXPECT_EQ(rasterizerLeftInt, 0);
    EXPECT_EQ(rasterizerRightPlus1Int, 64);
    EXPECT_EQ(rasterizerBottomPlus1Int, 48);

    // A byte key is read back repeated in four bytes; a colour key is converted to the target's
    // format, so pure green becomes 0x07E0.
    iRasterizer.ChromaKey(static_cast<unsigned char>(7));
    EXPECT_EQ(rasterizerChromaKeyColor, 7u);
    EXPECT_EQ(static_cast<std::uint32_t>(iRasterizer.ChromaKey()), 0x07070707u);
    iRasterizer.ChromaKey(CRGBAColor(0xFF00FF00u));
    EXPECT_EQ(rasterizerChromaKeyColor, 0x07E0u);
    iRasterizer.ConstantColor(CRGBAColor(0xFFFF0000u));
    EXPECT_EQ(rasterizerConstantColor, 0xF800u);

    // Alpha is stored in thirty-seconds: 0.25 * 32 = 8. The packed words hold red above blue, and
    // green in an upper half with zero below. The fourth component is not kept, so 0.7 reads back
    // as 0.
    iRasterizer.GlobalAlpha(CT4DVector<float>(0.5f, 0.25f, 1.0f, 0.7f));
    EXPECT_EQ(rasterizerGlobalAlphaR, 16);
    EXPECT_EQ(rasterizerGlobalAlphaG, 8);
    EXPECT_EQ(rasterizerGlobalAlphaB, 32);
    EXPECT_EQ(rasterizerGlobalAlphaPMADD_RxB_OrigOrig[1], 16u << 16 | 32u);
    EXPECT_EQ(rasterizerGlobalAlphaPMADD_xGx_OrigOrig[0], 8u << 16);
    const CT4DVector<float> back = iRasterizer.GlobalAlpha();
    EXPECT_EQ(back.iC[0], 0.5f);
    EXPECT_EQ(back.iC[1], 0.25f);
    EXPECT_EQ(back.iC[2], 1.0f);
    EXPECT_EQ(back.iC[3], 0.0f);

    EXPECT_EQ(iRasterizer.ZBufferDefaultTypePixelFormat(), kZ32);
    iRasterizer.ZBufferDefaultType(R::zi32b15);
    EXPECT_EQ(iRasterizer.ZBufferDefaultTypePixelFormat(), kZ16);
    iRasterizer.ZBufferDefaultType(R::zf32b32);
    EXPECT_EQ(iRasterizer.ZBufferDefaultTypePixelFormat(), CPixelFormat(CPixelFormat::d32));
}

TEST_F(FrontEnd, TargetFormatsAndTextureScales)
{
    EXPECT_EQ(rasterizerRedAnd, 0xF800u);
    EXPECT_EQ(rasterizerGreenredblueOr[0], 0xF80000E0u);
    CSystemMemorySurface other(8, 8, k555);
    iRasterizer.RenderBuffer(&other);
    EXPECT_EQ(rasterizerRedAnd, 0x7C00u);
    EXPECT_EQ(rasterizerGreenAnd, 0x03E0u);
    // The Or masks fill the bits above a channel: 555 red ends at bit 14, so 0xFFFF8000 sets bit
    // 15 and up. The combined words put green in the upper half and red with blue in the lower.
    EXPECT_EQ(rasterizerRedOr, 0xFFFF8000u);
    EXPECT_EQ(rasterizerGreenOr, 0xFFFFFC00u);
    EXPECT_EQ(rasterizerGreenredblueAnd[1], 0x03E07C1Fu);
    EXPECT_EQ(rasterizerGreenredblueOr[1], 0xFC0080E0u);

    CSystemMemorySurface texture(4, 8, k565);
    iRasterizer.TextureBuffer(&texture);
    EXPECT_EQ(rasterizerText_Decal[0], 4.0f * (1 << 21));
    EXPECT_EQ(rasterizerText_Decal[1], 8.0f * (1 << 23));
    // The height of 8 takes the top 3 bits for the V mask and U gets the other 29. The 27 below is
    // 32 less the 3 and 2 bits of the two sides.
    EXPECT_EQ(rasterizerDouble_MaskU[0], 0x1FFFFFFFu);
    EXPECT_EQ(rasterizerDouble_MaskV[1], 0xE0000000u);
    EXPECT_EQ(rasterizerDouble_32moinsTextHplusTextW[0], 27u);
    // Sides that are not powers of two, a single texel, or rows longer
    // than the texture is wide: refused, as no texture.
    for (auto* refused : {new CSystemMemorySurface(3, 5, k565), new CSystemMemorySurface(1, 1, k565),
                          new CSystemMemorySurface(8, 8, k565, 16)}) {
        // A refusal also drops the texture bound before, so the getter gives null and texture
        // requests fall to row 0. The surface is not kept, which allows the delete below.
        iRasterizer.TextureBuffer(refused);
        EXPECT_EQ(iRasterizer.TextureBuffer(), nullptr);
        iRasterizer.RenderType(R::texture);
        EXPECT_EQ(iRasterizer.RenderIndex(), rasterizerRenderTable);
        delete refused;
    }
    EXPECT_EQ(gLines.size(), 3u);
}

TEST_F(FrontEnd, EndDrawsThreeVerticesOrMore)
{
    iRasterizer.ConstantColor(CRGBAColor(0xFFFFFFFFu));
    iRasterizer.RenderType(R::flat);
    rasterizerVerticesPointer = rasterizerVertices;
    iRasterizer.Vertex(CT4DVector<float>(0, 0, 0, 1));
    iRasterizer.Vertex(CT4DVector<float>(60, 0, 0, 1));
    iRasterizer.End();
    // Two vertices must draw nothing; this relies on the target starting out as zeros.
    EXPECT_EQ(Pixel(10, 0), 0);
    Triangle(0, 0, 60, 0, 0, 40);
    EXPECT_EQ(Pixel(10, 5), 0xFFFF);
    // The queue holds 64 vertices: the rest is dropped, not written past it.
    rasterizerVerticesPointer = rasterizerVertices;
    // The last six calls leave the pointer at the end and give a single line, not one each.
    for (int i = 0; i < 70; ++i)
        iRasterizer.Vertex(CT4DVector<float>(float(i), 0, 0, 1));
    EXPECT_EQ(rasterizerVerticesPointer, rasterizerVertices + 64);
    EXPECT_EQ(gLines.size(), 1u);
}

// Row 0 outlines the fan in white at the truncated, unshifted vertices.
TEST_F(FrontEnd, WireframeOutlinesTheFan)
{
    iRasterizer.RenderType(R::wireframe);
    ASSERT_EQ(iRasterizer.RenderIndex(), rasterizerRenderTable);
    rasterizerVerticesPointer = rasterizerVertices;
    for (auto [x, y] : {std::pair{2.0f, 2.0f}, {12.9f, 2.0f}, {12.9f, 10.0f}, {2.0f, 10.0f}})
        iRasterizer.Vertex(CT4DVector<float>(x, y, 0, 1));
    iRasterizer.End();
    EXPECT_EQ(Pixel(12, 5), 0xFFFF);   // x = 12.9 is column 12
    EXPECT_EQ(Pixel(13, 5), 0);
    EXPECT_EQ(Pixel(2, 6), 0xFFFF);
    EXPECT_EQ(Pixel(7, 2), 0xFFFF);
    EXPECT_EQ(Pixel(7, 6), 0xFFFF);    // the diagonal 0-2
    // At column 5 the diagonal from (2, 2) to (12, 10) is at row 2 + 3 * 0.8 = 4.4, so row 5 stays
    // clear.
    EXPECT_EQ(Pixel(5, 5), 0);
    // Ends far outside, or not numbers, draw what lies on the screen.
    rasterizerVerticesPointer = rasterizerVertices;
    // 3e9 is past the range of a 32-bit int, so such an end cannot simply be converted. Only the
    // edge between the two finite ends is checked.
    for (auto [x, y] : {std::pair{-3.0e9f, 20.0f}, {3.0e9f, 20.0f}, {30.0f, NAN}})
        iRasterizer.Vertex(CT4DVector<float>(x, y, 0, 1));
    iRasterizer.End();
    EXPECT_EQ(Pixel(40, 20), 0xFFFF);
}

// A declinable perspective row draws a polygon within 32 pixels of its
// first vertex with its linear twin.
TEST_F(FrontEnd, SmallPolygonsDeclinePerspective)
{
    std::vector<std::uint16_t> texels(16 * 16);
    // 977 is odd, so the products stay distinct in 16 bits and each of the 256 texels has its own
    // colour; a wrong texel shows.
    for (std::size_t i = 0; i < texels.size(); ++i)
        texels[i] = static_cast<std::uint16_t>(i * 977);
    std::memcpy(iTexture.Pointer(), texels.data(), texels.size() * 2);
    auto picture = [&](std::uint32_t flags, float size) {
        std::memset(iTarget.Pointer(), 0, 64 * 48 * 2);
        iRasterizer.RenderType(flags);
        rasterizerVerticesPointer = rasterizerVertices;
        // With size 32 the other corners are at (33, 2) and (2, 33), exactly 32 from (1, 1) on one
        // axis, which still counts as small; 33 does not.
        const float pts[3][4] = {{1, 1, 0, 0}, {1 + size, 2, 1, 0}, {2, 1 + size, 0, 1}};
        const float z[3] = {1.0f, 0.2f, 0.6f};
        for (int i = 0; i < 3; ++i) {
            iRasterizer.Texture(CT2DVector<float>(pts[i][2], pts[i][3]));
            iRasterizer.Vertex(CT4DVector<float>(pts[i][0], pts[i][1], 0, z[i]));
        }
        iRasterizer.End();
        return std::vector<std::uint16_t>(static_cast<std::uint16_t*>(iTarget.Pointer()),
                                          static_cast<std::uint16_t*>(iTarget.Pointer()) + 64 * 48);
    };
    for (float size : {32.0f, 33.0f}) {
        const auto linear = picture(R::texture, size);
        const auto perspective = picture(R::texture | R::perspective, size);
        const auto declinable = picture(R::texture | R::perspective | R::declinable, size);
        // Guards the test itself: with equal pictures the next check would prove nothing.
        EXPECT_NE(linear, perspective);
        EXPECT_EQ(declinable, size <= 32 ? linear : perspective) << size;
        // The published flags and name stay those of the perspective row, whichever way the
        // polygon was drawn, as the choice is made per polygon.
        EXPECT_EQ(rasterizerFlag2, 0x4020000Au);
        EXPECT_STREQ(renderName, "Texture16FastPerspective1516II");
    }
}

std::uint16_t X87ControlWord()
{
    std::uint16_t cw;
    asm volatile("fnstcw %0" : "=m"(cw));
    return cw;
}

// The processor rows compute with rounding toward zero: they put the
// caller's MXCSR controls back, whatever they hold, and never touch the x87
// unit. The sticky exception flags may gather whatever the arithmetic raised.
constexpr unsigned kMxcsrControls = ~0x3Fu;

TEST_F(FrontEnd, DrawingLeavesTheFloatingPointStateAsItWas)
{
    const unsigned saved = _mm_getcsr();
    const std::uint16_t cw = X87ControlWord();
    CSystemMemorySurface face(16, 16, k565), faceDepth(16, 16, kZ32);
    CSoftwarePanoramaRasterizer panorama;
    // The default state, then rounding down with denormals flushed.
    for (unsigned csr : {saved, (saved & ~0x6000u) | 0x2000u | 0x8040u}) {
        // The second value differs from both the default and rounding toward zero (0x6000), so a
        // row that restores a fixed mode is caught.
        _mm_setcsr(csr);
        for (std::uint32_t cls : {R::c, R::p5, R::pmmx, R::pII}) {
            iRasterizer.ProcessorClass(cls);
            for (std::uint32_t flags : {R::zbuffer | R::texture | R::perspective, R::texture | R::gouraudmono,
                                        R::texture | R::perspective | R::varTransparency | R::gouraudmono}) {
                // Chosen anew in each round, because the panorama below publishes its own row in
                // the same globals.
                iRasterizer.RenderType(flags);
                Triangle(0.3f, 0.7f, 60.2f, 5.1f, 7.7f, 45.9f);
                EXPECT_EQ(_mm_getcsr() & kMxcsrControls, csr & kMxcsrControls) << renderName;
            }
            panorama.ProcessorClass(cls);
            panorama.Viewport(CViewport(0, 0, 63, 47));
            for (bool depthPass : {false, true}) {
                panorama.RenderBuffer(depthPass ? nullptr : &iTarget);
                panorama.ZBuffer(depthPass ? &iDepth : nullptr);
                panorama.BeginScene(0);
                panorama.TextureBuffer(depthPass ? nullptr : &face);
                panorama.TextureZBuffer(depthPass ? &faceDepth : nullptr);
                panorama.RenderType(R::warp);
                rasterizerVerticesPointer = rasterizerVertices;
                for (auto [x, y] : {std::pair{1.5f, 2.5f}, {60.0f, 4.0f}, {30.0f, 40.0f}}) {
                    // These vertices are written into the queue directly and drawn by calling the
                    // published routine, so the queue pointer is moved by hand.
                    CRasterizerVertexV2& v = *rasterizerVerticesPointer++;
                    v.v = CT3DVector<float>(x, y, 0.7f);
                    v.uv = CT2DVector<float>(x / 64, y / 48);
                }
                rasterizerComputeNgonsFunction();
                panorama.EndScene();
                EXPECT_EQ(_mm_getcsr() & kMxcsrControls, csr & kMxcsrControls) << renderName;
            }
        }
        EXPECT_EQ(X87ControlWord(), cw);
    }
    // The mode belongs to the thread and would carry over into later tests.
    _mm_setcsr(saved);
}

// The draw template hands a class's whole faces over as one run of
// polygons: a processor row sets rounding toward zero at the first and the
// run's end puts the caller's mode back. The vertex calls between them,
// colours converted from bytes included, must not feel the mode: the run
// draws the pixels and depths the polygons draw one by one.
TEST_F(FrontEnd, PolygonsOfARunDrawAsTheyDoOneByOne)
{
    // A fixed seed gives the same 60 triangles each run. The ranges go 4 pixels past the 64 x 48
    // target, so clipping is exercised.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> x(-4.0f, 68.0f), y(-4.0f, 52.0f), z(0.05f, 0.95f);
    struct Corner {
        float x, y, z;
        CRGBAColor colour;
    };
    auto* texels = static_cast<std::uint16_t*>(iTexture.Pointer());
    for (int i = 0; i < 16 * 16; ++i)
        texels[i] = static_cast<std::uint16_t>(random());
    std::vector<Corner> corners(3 * 60);
    for (Corner& c : corners)
        c = {x(random), y(random), z(random), CRGBAColor(static_cast<std::uint32_t>(random()))};
    // The queued records as the vertex calls left them, then the pixels and depths.
    auto draw = [&] {
        std::vector<std::uint8_t> out;
        auto keep = [&out](const void* p, std::size_t n) {
            out.insert(out.end(), static_cast<const std::uint8_t*>(p), static_cast<const std::uint8_t*>(p) + n);
        };
        std::memset(iTarget.Pointer(), 0, 64 * 48 * 2);
        std::memset(iDepth.Pointer(), 0, 64 * 48 * 4);
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            rasterizerVerticesPointer = rasterizerVertices;
            for (std::size_t k = 0; k < 3; ++k) {
                const Corner& c = corners[i + k];
                iRasterizer.Gouraud(c.colour);
                iRasterizer.Texture(CT2DVector<float>(c.x / 16, c.y / 16));
                iRasterizer.Vertex(CT4DVector<float>(c.x, c.y, 0, c.z));
            }
            // The records are copied before End, so a colour converted under the wrong rounding
            // shows even where it changes no pixel.
            keep(rasterizerVertices, 3 * sizeof(CRasterizerVertexV2));
            iRasterizer.End();
        }
        keep(iTarget.Pointer(), 64 * 48 * 2);
        keep(iDepth.Pointer(), 64 * 48 * 4);
        return out;
    };
    const unsigned caller = _mm_getcsr();
    for (std::uint32_t cls : {R::c, R::p5, R::pmmx, R::pII}) {
        iRasterizer.ProcessorClass(cls);
        for (std::uint32_t flags : {R::zbuffer | R::texture | R::perspective | R::gouraudmono,
                                    R::zbuffer | R::texture | R::gouraudmono,
                                    R::texture | R::perspective | R::varTransparency | R::gouraudmono}) {
            iRasterizer.RenderType(flags);
            // Drawn outside a run, where the caller's mode is back after each polygon; this is the
            // reference.
            const auto alone = draw();
            unsigned inside = 0;
            {
                // The run lasts until this scope closes. The mode is sampled inside it, after the
                // last polygon, and again once it has ended.
                const RasterizerRun<CSoftwareRasterizer> run;
                const auto together = draw();
                inside = _mm_getcsr();
                EXPECT_TRUE(together == alone) << renderName;
            }
            EXPECT_EQ(_mm_getcsr() & kMxcsrControls, caller & kMxcsrControls) << renderName;
            // The portable rows compute in the caller's mode.
            const bool portable = (rasterizerFlag1 & R::processor) == R::c;
            EXPECT_EQ(inside & 0x6000u, portable ? caller & 0x6000u : 0x6000u) << renderName;
        }
    }
}

// MERIDANE_RASTER_CLASS forces the class both front ends start with.
TEST(SoftwareRasterizerClass, ForcedByTheEnvironment)
{
    const char* before = std::getenv("MERIDANE_RASTER_CLASS");
    // Copied because setenv may invalidate the pointer from getenv; before is later compared with
    // null and not read.
    const std::string saved = before ? before : "";
    struct Case {
        const char* value;
        std::uint32_t expected;
    };
    for (const Case& c : {Case{"c", R::c}, Case{"P5", R::p5}, Case{"pmmx", R::pmmx}, Case{"pii", R::pII},
                          Case{"k63d", R::pII}}) {
        // Set before the two constructors run, as they read it. Names match in either case, and
        // k63d gives pII.
        setenv("MERIDANE_RASTER_CLASS", c.value, 1);
        CSoftwareRasterizer r;
        CSoftwarePanoramaRasterizer p;
        EXPECT_EQ(r.ProcessorClass(), c.expected) << c.value;
        EXPECT_EQ(p.ProcessorClass(), c.expected) << c.value;
        // Features given later decide again.
        r.ProcessorFeatures(CSystem::unknown);
        EXPECT_EQ(r.ProcessorClass(), R::c);
    }
    // Anything else is ignored: the processor's class.
    setenv("MERIDANE_RASTER_CLASS", "pentium", 1);
    EXPECT_EQ(CSoftwareRasterizer().ProcessorClass(), RasterizerClassOf(CSystem::ProcessorFeatures()));
    // A variable that was not set is removed again, since an empty one is not the same.
    if (before)
        setenv("MERIDANE_RASTER_CLASS", saved.c_str(), 1);
    else
        unsetenv("MERIDANE_RASTER_CLASS");
}

// Polygons are drawn between BeginScene and EndScene, into the buffers
// BeginScene found; another front end publishing its own buffers in
// between changes nothing of that.
TEST_F(FrontEnd, DrawsIntoItsOwnSceneOnly)
{
    iRasterizer.ConstantColor(CRGBAColor(0xFFFFFFFFu));
    iRasterizer.RenderType(R::flat);
    CSystemMemorySurface small(8, 8, k565), face(8, 8, k565);
    std::memset(small.Pointer(), 0, 8 * 8 * 2);
    std::memset(face.Pointer(), 0, 8 * 8 * 2);
    CSoftwarePanoramaRasterizer panorama;
    panorama.RenderBuffer(&small);
    panorama.ZBuffer(nullptr);
    panorama.Viewport(CViewport(0, 0, 7, 7));
    panorama.BeginScene(0);
    panorama.TextureBuffer(&face);
    panorama.RenderType(R::warp);
    // Makes this front end's row the current one again after the panorama chose its own.
    iRasterizer.RenderType(R::flat);
    Triangle(0, 0, 64, 0, 0, 48);
    EXPECT_EQ(Pixel(40, 2), 0xFFFF);
    // (4, 2) lies inside the triangle, so it would be white had the polygon gone into small.
    EXPECT_EQ(reinterpret_cast<const std::uint16_t*>(small.Row(2))[4], 0);
    iRasterizer.EndScene();
    // Cleared so that white left from the first triangle is not taken for a second one.
    std::memset(iTarget.Pointer(), 0, 64 * 48 * 2);
    Triangle(0, 0, 64, 0, 0, 48);
    EXPECT_EQ(Pixel(40, 2), 0);
}

// However many requests without a row, each is reported once and the
// reports stop after a few hundred (in a child process: the reports
// already given are the process's).
TEST(SoftwareRasterizerLog, ReportsEachRequestOnceAndThenStop)
{
    // The counter is the body's own and the exit code carries the verdict. The masks give 1024
    // distinct requests in 3000 calls, so a report for each would pass 257; the second round must
    // add no line. More than 100 lines shows that reporting did work.
    EXPECT_EXIT(
        {
            static int lines = 0;
            ConsoleCallbackFunction([](char const*) { ++lines; });
            CSoftwareRasterizer r;
            CSystemMemorySurface target(8, 8, k565);
            r.RenderBuffer(&target);
            for (std::uint32_t i = 0; i < 3000; ++i)
                r.RenderType(R::flat | R::gouraud, (i & 0xFF00) | 0x600 | (i & 0xFF));
            const int first = lines;
            for (std::uint32_t i = 0; i < 3000; ++i)
                r.RenderType(R::flat | R::gouraud, (i & 0xFF00) | 0x600 | (i & 0xFF));
            std::exit(first > 100 && first <= 257 && lines == first ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
