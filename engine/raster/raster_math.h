// Small helpers shared by the rasterizer loops and fillers.
#pragma once

#include <cfloat>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include <emmintrin.h>

#include "engine/core/float_to_int.h"
#include "engine/raster/rasterizer_state.h"

namespace Vezaziz::raster {

inline constexpr float kEmptyEdge = FLT_MAX;
inline constexpr double kDepthScale = 2147483648.0;  // 2^31

inline bool IsEmpty(const CRenderEdgeV2& e) { return e.dXOverdY == kEmptyEdge; }
inline void MarkEmpty(CRenderEdgeV2& e) { e.dXOverdY = kEmptyEdge; }

// A depth value D = trunc(2^31 / z) as an unsigned 32-bit integer: the
// low 32 bits of the 64-bit truncation (0 for NaN or a value out of range).
inline std::uint32_t TruncateToDepth(double x)
{
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(_mm_cvttsd_si64(_mm_set_sd(x))));
}

// First pixel of a span from the left edge's x and the clip's left
// column. An x beyond the 32-bit range on the right makes the span empty;
// one beyond it on the left, or NaN, starts it at the clip (the conversion
// alone would give 0x80000000, far left of any clip).
inline std::int32_t SpanStart(float x, std::int32_t clipLeft)
{
    const std::int32_t t = TruncateToInt32(x);
    if (t == kIntegerIndefinite && x > 0.0f)
        return INT32_MAX;
    return t > clipLeft ? t : clipLeft;
}

// 32-bit shift left with the bits shifted out lost, as the processor does.
inline std::int32_t ShiftLeft(std::int32_t v, int n)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v) << n);
}

inline std::int32_t WrapAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

inline std::int32_t WrapSub(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// A row pointer origin + row * pitch; null stays null (no buffer bound).
inline std::uint8_t* RowPointer(std::uint8_t* origin, std::int32_t row, std::int32_t pitch)
{
    return origin ? origin + static_cast<std::ptrdiff_t>(row) * pitch : nullptr;
}

inline std::uint8_t* NextRow(std::uint8_t* p, std::int32_t pitch)
{
    return p ? p + pitch : nullptr;
}

inline std::uint32_t FloatBits(float f)
{
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

inline float BitsFloat(std::uint32_t u)
{
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

} // namespace Vezaziz::raster
