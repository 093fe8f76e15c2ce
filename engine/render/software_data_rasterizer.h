// The flag words of the software rasterizers: what a drawing request asks
// for (render flags) and which processor class and target formats a row of
// the routine table serves.
#pragma once

#include <cstdint>

namespace Vezaziz {

class CSoftwareDataRasterizer {
public:
    enum RenderVariableFeaturesEnum : std::uint32_t {
        flat = 0x1,
        z = 0x2,
        zbuffer = 0x6,
        texture = 0x8,
        textureZ = 0x10,
        renderbuffer = 0x20,
        zi15b15 = 0x46,
        zi16b16 = 0x86,
        zi32b32 = 0x106,
        zf16b16 = 0x206,
        zf32b32 = 0x406,
        zi32b15 = 0x806,
        zi32b16 = 0x1006,
        zbufferTypes = 0x1FC6,
        palette = 0x8000,
        detectable = 0x803E,
        wireframe = 0x40000,
        gouraud = 0x80000,
        gouraudmono = 0x100000,
        perspective = 0x200002,
        opacity = 0x400000,
        halfTransparency = 0x800000,
        srcXDestTransparency = 0x1000000,
        addTransparency = 0x2000000,
        srcSubDestTransparency = 0x4000000,
        destSubSrcTransparency = 0x8000000,
        varTransparency = 0x10000000,
        microface = 0x20000000,
        declinable = 0x40000000,
        warp = 0x8020000A,
    };

    enum RenderStaticFeaturesEnum : std::uint32_t {
        none = 0,
        c = 1,
        p5 = 2,
        pmmx = 4,
        pII = 8,
        k63D = 16,
        ktm = 32,
        processor = 0xFF,
        render8 = 0x100,
        render15 = 0x200,
        render16 = 0x400,
        render24 = 0x800,
        render32 = 0x1000,
        render = 0xFF00,
        all = 0xFFFFFFFF,
    };
};

} // namespace Vezaziz
