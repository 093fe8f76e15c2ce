// The P6 visibility test: the rectangle clamped in floating point, then
// truncated.
#include <algorithm>

#include "engine/core/float_to_int.h"
#include "engine/render/hzbuffer_kernels.h"

namespace Vezaziz {

std::uint8_t ViewportVisibleAsmX86xP6(const CHZBuffer& buffer, float left, float top, float right, float bottom,
                                      float w)
{
    float x0 = left * buffer.ScaleX(), y0 = top * buffer.ScaleY();
    float x1 = right * buffer.ScaleX(), y1 = bottom * buffer.ScaleY();
    if (x0 < 0.0f)
        x0 = 0.0f;
    if (y0 < 0.0f)
        y0 = 0.0f;
    if (x1 > buffer.SizeMinus1())
        x1 = buffer.SizeMinus1();
    if (y1 > buffer.SizeMinus1())
        y1 = buffer.SizeMinus1();
    // Out-of-range and NaN conversions give INT32_MIN: clamped again.
    const int last = int(buffer.Size()) - 1;
    const std::uint32_t z = std::uint32_t(TruncateToInt32(w * 32768.0f)) & 0xFFFFu;
    return VisibleInCells(buffer, std::max(TruncateToInt32(x0), 0), std::max(TruncateToInt32(y0), 0),
                          std::min(TruncateToInt32(x1), last), std::min(TruncateToInt32(y1), last), z);
}

} // namespace Vezaziz
