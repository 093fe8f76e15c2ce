// The portable textured span fillers, one per row of the portable block:
// [Zi32] Texture{8|1516} {Linear|FastPerspective} <variant> 1516C; and for
// each, the same name with Triangle behind it, the portable triangle
// walker with that filler inside (the polygon loop takes it for the row).
#pragma once

// X(variant word) for the twelve variants of the portable block, in the
// block's row order.
#define MERIDANE_PORTABLE_VARIANTS(X)           \
    X()                                         \
    X(Opacity)                                  \
    X(Gouraudmono)                              \
    X(OpacityGouraudmono)                       \
    X(AddTransparency)                          \
    X(SrcSubDestTransparency)                   \
    X(DestSubSrcTransparency)                   \
    X(AddVarTransparencyGouraudmono)            \
    X(SrcSubDestVarTransparencyGouraudmono)     \
    X(DestSubSrcVarTransparencyGouraudmono)     \
    X(VarTransparencyGouraudmono)               \
    X(VarTransparencyOpacityGouraudmono)

#define MERIDANE_PORTABLE_FORMS(X, V)  \
    X(, Texture8, Linear, V)            \
    X(, Texture8, FastPerspective, V)   \
    X(Zi32, Texture8, Linear, V)        \
    X(Zi32, Texture8, FastPerspective, V) \
    X(, Texture1516, Linear, V)         \
    X(, Texture1516, FastPerspective, V) \
    X(Zi32, Texture1516, Linear, V)     \
    X(Zi32, Texture1516, FastPerspective, V)

#define MERIDANE_DECLARE_PORTABLE_FORM(Z, T, A, V) \
    void Z##T##A##V##1516C();                     \
    void Z##T##A##V##1516CTriangle();
#define MERIDANE_DECLARE_PORTABLE_SPANS(V) MERIDANE_PORTABLE_FORMS(MERIDANE_DECLARE_PORTABLE_FORM, V)

// Defines the eight fillers of one variant over its colour step, and their
// walkers.
#define MERIDANE_PORTABLE_DEPTH_ false
#define MERIDANE_PORTABLE_DEPTH_Zi32 true
#define MERIDANE_PORTABLE_TEXEL_Texture8 raster::Texel8
#define MERIDANE_PORTABLE_TEXEL_Texture1516 raster::Texel16
#define MERIDANE_DEFINE_PORTABLE_FORM(Z, T, A, V, OP)                                                           \
    void Z##T##A##V##1516C()                                                                                   \
    {                                                                                                          \
        raster::TexturedSpanC<MERIDANE_PORTABLE_TEXEL_##T, raster::Addressing::A, MERIDANE_PORTABLE_DEPTH_##Z, OP>(); \
    }                                                                                                          \
    void Z##T##A##V##1516CTriangle()                                                                           \
    {                                                                                                          \
        raster::TexturedTriangleC<MERIDANE_PORTABLE_TEXEL_##T, raster::Addressing::A, MERIDANE_PORTABLE_DEPTH_##Z, \
                                  OP>();                                                                       \
    }
#define MERIDANE_DEFINE_PORTABLE_SPANS(V, OP)                          \
    MERIDANE_DEFINE_PORTABLE_FORM(, Texture8, Linear, V, OP)           \
    MERIDANE_DEFINE_PORTABLE_FORM(, Texture8, FastPerspective, V, OP)  \
    MERIDANE_DEFINE_PORTABLE_FORM(Zi32, Texture8, Linear, V, OP)       \
    MERIDANE_DEFINE_PORTABLE_FORM(Zi32, Texture8, FastPerspective, V, OP) \
    MERIDANE_DEFINE_PORTABLE_FORM(, Texture1516, Linear, V, OP)        \
    MERIDANE_DEFINE_PORTABLE_FORM(, Texture1516, FastPerspective, V, OP) \
    MERIDANE_DEFINE_PORTABLE_FORM(Zi32, Texture1516, Linear, V, OP)    \
    MERIDANE_DEFINE_PORTABLE_FORM(Zi32, Texture1516, FastPerspective, V, OP)

namespace Vezaziz {

MERIDANE_PORTABLE_VARIANTS(MERIDANE_DECLARE_PORTABLE_SPANS)

} // namespace Vezaziz
