// The perspective walk of the processor warp writers along one span: the
// exact texel coordinates (and depth factor) at the span's first pixel and
// at every 32nd pixel after it, and the steps of the rest that ends the
// span. Everything here runs under the warp loop's truncating rounding
// (rounding_scope.h), in the order the writers have always taken it, so
// that every boundary value is the same bits whichever way the pixels
// between them are drawn.
#pragma once

#include <cstdint>

#include <emmintrin.h>

#include "engine/raster/raster_math.h"
#include "engine/raster/rasterizer_state.h"

namespace Vezaziz::processor::warp {

enum class Pass { colour, depth32, depth16 };

// Coordinates (and depth factor) at a block boundary, before and after
// truncation. The coordinates are also kept whole: the 16-bit fractions of
// the Pentium II writers wrap around the face, and a step across half the
// face or more must not overflow.
struct Sample {
    double uf, vf, kf;
    std::int32_t u, v, k;
    std::int64_t wholeU, wholeV;
};

inline std::int64_t Truncate64(double x) { return _mm_cvttsd_si64(_mm_set_sd(x)); }

template <Pass kPass>
double DepthFactor(double uf, double vf)
{
    if constexpr (kPass == Pass::depth32)
        return 1.0 / (rasterizerZAdjustYX.adjustY * vf + rasterizerZAdjustYX.adjustX * uf +
                      static_cast<double>(rasterizerZAdjustConst));
    else
        return 1.0 / (rasterizerZNAdjustYX.adjustY * vf + rasterizerZNAdjustYX.adjustX * uf +
                      static_cast<double>(rasterizerZNAdjustConst));
}

// The exact sample at the start and at each 32-pixel boundary, and the
// rest's steps towards its last pixel.
template <Pass kPass>
class Boundaries {
public:
    explicit Boundaries(std::int32_t base, const CRenderEdgeV2& e)
        : iDz(rasterizerDOneOverZOverdX), iDu(rasterizerDVUOverZOverdX[0]), iDv(rasterizerDVUOverZOverdX[1])
    {
        const float dx = static_cast<float>(base) - e.x;
        iUz = e.u + static_cast<double>(dx) * iDu;
        iVz = e.v + static_cast<double>(dx) * iDv;
        iOz = e.z + static_cast<double>(dx) * iDz;
    }
    Sample Current() const
    {
        const double w = 1.0 / iOz;
        Sample s{w * iUz, w * iVz, 0.0, 0, 0, 0, 0, 0};
        s.u = TruncateToInt32(s.uf);
        s.v = TruncateToInt32(s.vf);
        s.wholeU = Truncate64(s.uf);
        s.wholeV = Truncate64(s.vf);
        if constexpr (kPass != Pass::colour) {
            s.kf = DepthFactor<kPass>(s.uf, s.vf);
            s.k = TruncateToInt32(s.kf);
        }
        return s;
    }
    void Advance()
    {
        iOz += rasterizerWOozInterpolStep;
        iUz += rasterizerVUozInterpolStep[0];
        iVz += rasterizerVUozInterpolStep[1];
    }
    // Steps of a rest of `rest` pixels starting at `start`.
    void RestSteps(std::int32_t rest, const Sample& start, std::int32_t& du, std::int32_t& dv, std::int32_t& dk) const
    {
        const double h = dataRASTERIZER::tab_Reste[rest - 1][0];
        const double q = dataRASTERIZER::tab_ooReste[rest - 1][0];
        const double w = 1.0 / (iOz + h * iDz);
        const double ue = (iUz + h * iDu) * w;
        const double ve = (iVz + h * iDv) * w;
        du = TruncateToInt32((ue - static_cast<float>(start.uf)) * q);
        dv = TruncateToInt32((ve - static_cast<float>(start.vf)) * q);
        dk = 0;
        if constexpr (kPass != Pass::colour)
            dk = TruncateToInt32((DepthFactor<kPass>(ue, ve) - static_cast<float>(start.kf)) * q);
    }

private:
    double iDz, iDu, iDv;
    double iUz, iVz, iOz;
};

// Blocks of 32 pixels before the rest: a span of at most 32 pixels is all
// rest, and one whose length is a multiple of 32 ends with a rest of 32.
inline std::int32_t FullBlocks(std::int32_t n) { return (n - 1) >> 5; }

// Upper half of 2c: a coordinate in units of 2^(31 - W) per texel as a
// 16-bit fraction of the face.
inline std::uint32_t Fraction(std::int64_t c) { return (2 * static_cast<std::uint32_t>(c)) >> 16; }

// Per-pixel step of a block: the upper half of (2 end - 2 start) >> 5.
// (Formed on 32 bits, a block across half the face or more would
// overflow and step backwards.)
inline std::uint32_t BlockStep(std::int64_t start, std::int64_t end)
{
    const auto d = static_cast<std::int64_t>(2 * (static_cast<std::uint64_t>(end) - static_cast<std::uint64_t>(start)));
    return static_cast<std::uint32_t>(d >> 5) >> 16;
}

} // namespace Vezaziz::processor::warp
