// The portable textured span fillers, one per row of the portable block:
// [Zi32] Texture{8|1516} {Linear|FastPerspective} <variant> 1516C.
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

#define MERIDANE_DECLARE_PORTABLE_SPANS(V)      \
    void Texture8Linear##V##1516C();            \
    void Texture8FastPerspective##V##1516C();   \
    void Zi32Texture8Linear##V##1516C();        \
    void Zi32Texture8FastPerspective##V##1516C(); \
    void Texture1516Linear##V##1516C();         \
    void Texture1516FastPerspective##V##1516C(); \
    void Zi32Texture1516Linear##V##1516C();     \
    void Zi32Texture1516FastPerspective##V##1516C();

// Defines the eight fillers of one variant over its colour step.
#define MERIDANE_DEFINE_PORTABLE_SPANS(V, OP)                                                                   \
    void Texture8Linear##V##1516C() { raster::TexturedSpanC<raster::Texel8, raster::Addressing::Linear, false, OP>(); } \
    void Texture8FastPerspective##V##1516C()                                                                   \
    {                                                                                                          \
        raster::TexturedSpanC<raster::Texel8, raster::Addressing::FastPerspective, false, OP>();               \
    }                                                                                                          \
    void Zi32Texture8Linear##V##1516C() { raster::TexturedSpanC<raster::Texel8, raster::Addressing::Linear, true, OP>(); } \
    void Zi32Texture8FastPerspective##V##1516C()                                                               \
    {                                                                                                          \
        raster::TexturedSpanC<raster::Texel8, raster::Addressing::FastPerspective, true, OP>();                \
    }                                                                                                          \
    void Texture1516Linear##V##1516C() { raster::TexturedSpanC<raster::Texel16, raster::Addressing::Linear, false, OP>(); } \
    void Texture1516FastPerspective##V##1516C()                                                                \
    {                                                                                                          \
        raster::TexturedSpanC<raster::Texel16, raster::Addressing::FastPerspective, false, OP>();              \
    }                                                                                                          \
    void Zi32Texture1516Linear##V##1516C()                                                                     \
    {                                                                                                          \
        raster::TexturedSpanC<raster::Texel16, raster::Addressing::Linear, true, OP>();                        \
    }                                                                                                          \
    void Zi32Texture1516FastPerspective##V##1516C()                                                            \
    {                                                                                                          \
        raster::TexturedSpanC<raster::Texel16, raster::Addressing::FastPerspective, true, OP>();               \
    }

namespace Vezaziz {

MERIDANE_PORTABLE_VARIANTS(MERIDANE_DECLARE_PORTABLE_SPANS)

} // namespace Vezaziz
