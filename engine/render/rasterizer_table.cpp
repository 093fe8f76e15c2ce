/*
 * Lays out one constant table of rasterizer rows, each joining a class number and flags to its
 * routines and a text name. Macros form the routine names and the text name from the same pieces.
 * Rows of a class stand together, 0x601 first, then 0x608, then 0x604. One lookup gives the first
 * row of a class by the low byte of its number, the other finds a row by its name; both scan the
 * table and hand out pointers into it.
 */
#include "engine/render/rasterizer_table.h"

#include <array>
#include <cstring>

#include "engine/raster/flat_spans.h"
#include "engine/raster/generic_polygon_loop.h"
#include "engine/raster/pii_spans.h"
#include "engine/raster/portable_spans.h"
#include "engine/raster/processor_loops.h"
#include "engine/raster/wireframe.h"

namespace Vezaziz {

namespace {

// ---- Portable block ----

#define MERIDANE_PORTABLE_ROW(Z, T, A, V, FLAGS) \
    {0x601, FLAGS, BclNGons_GenC, BclY_GenC, Z##T##A##V##1516C, #Z #T #A #V "1516C"},

// The twelve variants of one texel format, depth mode and addressing.
#define MERIDANE_PORTABLE_VARIANT_ROWS(Z, T, A, BASE)                                   \
    MERIDANE_PORTABLE_ROW(Z, T, A, , (BASE))                                            \
    MERIDANE_PORTABLE_ROW(Z, T, A, Opacity, (BASE) | 0x400000)                          \
    MERIDANE_PORTABLE_ROW(Z, T, A, Gouraudmono, (BASE) | 0x100000)                      \
    MERIDANE_PORTABLE_ROW(Z, T, A, OpacityGouraudmono, (BASE) | 0x500000)               \
    MERIDANE_PORTABLE_ROW(Z, T, A, AddTransparency, (BASE) | 0x2000000)                 \
    MERIDANE_PORTABLE_ROW(Z, T, A, SrcSubDestTransparency, (BASE) | 0x4000000)          \
    MERIDANE_PORTABLE_ROW(Z, T, A, DestSubSrcTransparency, (BASE) | 0x8000000)          \
    MERIDANE_PORTABLE_ROW(Z, T, A, AddVarTransparencyGouraudmono, (BASE) | 0x12000000)  \
    MERIDANE_PORTABLE_ROW(Z, T, A, SrcSubDestVarTransparencyGouraudmono, (BASE) | 0x14000000) \
    MERIDANE_PORTABLE_ROW(Z, T, A, DestSubSrcVarTransparencyGouraudmono, (BASE) | 0x18000000) \
    MERIDANE_PORTABLE_ROW(Z, T, A, VarTransparencyGouraudmono, (BASE) | 0x10100000)     \
    MERIDANE_PORTABLE_ROW(Z, T, A, VarTransparencyOpacityGouraudmono, (BASE) | 0x10500000)

// Linear rows, then perspective rows.
#define MERIDANE_PORTABLE_RUN(Z, T, BASE)                  \
    MERIDANE_PORTABLE_VARIANT_ROWS(Z, T, Linear, BASE)     \
    MERIDANE_PORTABLE_VARIANT_ROWS(Z, T, FastPerspective, (BASE) | 0x200002)

// ---- Processor blocks ----

// X(texel, depth word, variant, flags, linear mode, perspective mode) for
// the thirteen variants of a group with a 32-bit depth buffer...
#define MERIDANE_DEPTH_GROUP(X, T, BASE)                                                   \
    X(T, Zi32, Gouraudmono, (BASE) | 0x100000, UVZGm, PUVZGm)                              \
    X(T, Zi32, OpacityGouraudmono, (BASE) | 0x500000, UVZGm, PUVZGm)                       \
    X(T, Zi32, AddTransparency, (BASE) | 0x2000000, UVZ, PUVZ)                             \
    X(T, Zi32, VarTransparencyGouraudmono, (BASE) | 0x10100000, UVZGm, PUVZGm)             \
    X(T, Zi32, VarTransparencyOpacityGouraudmono, (BASE) | 0x10500000, UVZGm, PUVZGm)      \
    X(T, Zi32, , (BASE), UVZ, PUVZ)                                                        \
    X(T, Zi32, Opacity, (BASE) | 0x400000, UVZ, PUVZ)                                      \
    X(T, Zi32, AddTransparencyGouraudmono, (BASE) | 0x2100000, UVZGm, PUVZGm)              \
    X(T, Zi32, SrcSubDestTransparency, (BASE) | 0x4000000, UVZ, PUVZ)                      \
    X(T, Zi32, DestSubSrcTransparency, (BASE) | 0x8000000, UVZ, PUVZ)                      \
    X(T, Zi32, AddVarTransparency, (BASE) | 0x12000000, UVZ, PUVZ)                         \
    X(T, Zi32, SrcSubDestVarTransparency, (BASE) | 0x14000000, UVZ, PUVZ)                  \
    X(T, Zi32, DestSubSrcVarTransparency, (BASE) | 0x18000000, UVZ, PUVZ)

// ... and without.
#define MERIDANE_PLAIN_GROUP(X, T, BASE)                                            \
    X(T, , AddVarTransparency, (BASE) | 0x12000000, UV, PUV)                        \
    X(T, , SrcSubDestVarTransparency, (BASE) | 0x14000000, UV, PUV)                 \
    X(T, , DestSubSrcVarTransparency, (BASE) | 0x18000000, UV, PUV)                 \
    X(T, , Gouraudmono, (BASE) | 0x100000, UVGm, PUVGm)                             \
    X(T, , OpacityGouraudmono, (BASE) | 0x500000, UVGm, PUVGm)                      \
    X(T, , AddTransparency, (BASE) | 0x2000000, UV, PUV)                            \
    X(T, , VarTransparencyGouraudmono, (BASE) | 0x10100000, UVGm, PUVGm)            \
    X(T, , VarTransparencyOpacityGouraudmono, (BASE) | 0x10500000, UVGm, PUVGm)     \
    X(T, , , (BASE), UV, PUV)                                                       \
    X(T, , Opacity, (BASE) | 0x400000, UV, PUV)                                     \
    X(T, , AddTransparencyGouraudmono, (BASE) | 0x2100000, UVGm, PUVGm)             \
    X(T, , SrcSubDestTransparency, (BASE) | 0x4000000, UV, PUV)                     \
    X(T, , DestSubSrcTransparency, (BASE) | 0x8000000, UV, PUV)

// A linear row and its perspective twin. The Pentium II rows' polygon
// routines run their fillers inline (the walkers are those they call);
// the Pentium with MMX rows pair the P5 loops with the Pentium II fillers.
#define MERIDANE_PROCESSOR_PAIR(CLASS, LOOPS, LABEL, T, Z, V, FLAGS, LM, PM, LINEAR_POLYGON, PERSPECTIVE_POLYGON) \
    {CLASS, FLAGS, LINEAR_POLYGON, BclY_##LM##asm##LOOPS, Z##T##Linear##V##1516AsmPII,                           \
     #Z #T "Linear" #V "1516" LABEL},                                                                          \
        {CLASS, (FLAGS) | 0x40200002, PERSPECTIVE_POLYGON, BclY_##PM##asm##LOOPS,                               \
         Z##T##FastPerspective##V##1516AsmPII, #Z #T "FastPerspective" #V "1516" LABEL},

// The polygon routine is specific to texel format, depth, addressing and variant, so a new variant
// needs two polygon routines as well as two fillers. Texture8 with Zi32 and an empty variant gives
// BclNGons_Zi32Texture8Linear1516AsmPII, the walker BclY_UVZasmPII and the name
// "Zi32Texture8Linear1516II".
#define MERIDANE_PII_PAIR(T, Z, V, FLAGS, LM, PM)                                          \
    MERIDANE_PROCESSOR_PAIR(0x608, PII, "II", T, Z, V, FLAGS, LM, PM,                       \
                            BclNGons_##Z##T##Linear##V##1516AsmPII,                         \
                            BclNGons_##Z##T##FastPerspective##V##1516AsmPII)
// Here the polygon routine depends on the mode alone: the Zi32 rows for Opacity and
// AddTransparency share BclNGons_UVZasmP5 and differ in their fillers. The row named
// "Zi32Texture8Linear1516MX" holds the filler Zi32Texture8Linear1516AsmPII.
#define MERIDANE_MMX_PAIR(T, Z, V, FLAGS, LM, PM) \
    MERIDANE_PROCESSOR_PAIR(0x604, P5, "MX", T, Z, V, FLAGS, LM, PM, BclNGons_##LM##asmP5, BclNGons_##PM##asmP5)

// PAIR is the bare name of a macro, expanded only where a group writes arguments after it, so one
// list of variants serves both processor classes. Four groups of 13 variants in two addressing
// modes make 104 rows. In a perspective twin, base 0x8008 becomes 0x4020800a, while 0x810e already
// has bit 0x2 and becomes 0x4020810e.
#define MERIDANE_PROCESSOR_BLOCK(PAIR)                \
    MERIDANE_DEPTH_GROUP(PAIR, Texture8, 0x810e)      \
    MERIDANE_PLAIN_GROUP(PAIR, Texture8, 0x8008)      \
    MERIDANE_DEPTH_GROUP(PAIR, Texture16, 0x10e)      \
    MERIDANE_PLAIN_GROUP(PAIR, Texture16, 0x8)

} // namespace

// Constant: a rasterizer made during static initialisation (the scene's)
// reads it, whatever order the files start in.
constinit const CRenderTypeV2 rasterizerRenderTable[] = {
    {0x601, 0x40000, RenderWireframe, {}, {}, "wireframe"},
    {0x601, 0x806, BclNGons_GenC, BclY_GenC, Zi32b15C, "Zi32b15C"},
    {0x601, 0x107, BclNGons_GenC, BclY_GenC, Zi32FlatC, "Zi32FlatC"},
    {0x601, 0x1, BclNGons_GenC, BclY_GenC, FlatC, "FlatC"},
    MERIDANE_PORTABLE_RUN(, Texture8, 0x8008)
    MERIDANE_PORTABLE_RUN(Zi32, Texture8, 0x810e)
    MERIDANE_PORTABLE_RUN(, Texture1516, 0x8)
    MERIDANE_PORTABLE_RUN(Zi32, Texture1516, 0x10e)

    {0x608, 0x806, BclNGons_ZasmPII, BclY_ZasmPII, Zi32b15AsmPII, "Zi32b15II"},
    MERIDANE_PROCESSOR_BLOCK(MERIDANE_PII_PAIR)

    {0x604, 0x806, BclNGons_ZasmP5, BclY_ZasmP5, Zi32b15AsmPII, "Zi32b15MX"},
    MERIDANE_PROCESSOR_BLOCK(MERIDANE_MMX_PAIR)
};

// Follows the array when rows come or go: 4 + 4 * 24 = 100 portable rows and 105 in each processor
// block make 310.
const std::size_t rasterizerRenderTableSize = sizeof rasterizerRenderTable / sizeof rasterizerRenderTable[0];

// Maps the low byte of a class number to its first row: 0x601, 0x608 and 0x604 fill entries 1, 8
// and 4 with rows 0, 100 and 205. The other entries hold the end pointer, so compare with it
// before reading a row.
const CRenderTypeV2* const* RasterizerProcessorTable()
{
    // Built on the first call and kept until the program ends, so the returned pointer stays valid
    // and later calls do not scan again.
    static const std::array<const CRenderTypeV2*, 256> table = [] {
        std::array<const CRenderTypeV2*, 256> t;
        // The array starts uninitialised, and the loop below reads an entry to tell whether its
        // class was already met; the end pointer marks one that was not.
        t.fill(RasterizerRenderTableEnd());
        for (const CRenderTypeV2* row = rasterizerRenderTable; row != RasterizerRenderTableEnd(); ++row)
            if (t[row->flag1 & 0xFF] == RasterizerRenderTableEnd())
                t[row->flag1 & 0xFF] = row;
        // Entry 0 never leads to a row, even if some row's low byte were zero.
        t[0] = RasterizerRenderTableEnd();
        return t;
    }();
    return table.data();
}

// Compares exactly, case included, and the first match wins. An unknown name gives null, not the
// end pointer the processor table uses. `name` must be a terminated string, as strcmp does not
// accept null.
const CRenderTypeV2* FindRasterizerRow(const char* name)
{
    for (const CRenderTypeV2* row = rasterizerRenderTable; row != RasterizerRenderTableEnd(); ++row)
        if (std::strcmp(row->renderName, name) == 0)
            return row;
    return nullptr;
}

} // namespace Vezaziz
