// The SSE visibility test, and the MMX-era summary, reduction and clear
// kernels written with SSE2: 16-bit lanes, unsigned order through a bias of
// 0x8000 (SSE2 compares 16-bit lanes signed), streaming stores.
#include <emmintrin.h>

#include <algorithm>
#include <cfloat>
#include <cstring>

#include "engine/render/hzbuffer_kernels.h"

namespace Vezaziz {

std::uint8_t ViewportVisibleAsmX86iSSE(const CHZBuffer& buffer, float left, float top, float right, float bottom,
                                       float w)
{
    const __m128 scale = _mm_set_ps(buffer.ScaleY(), buffer.ScaleX(), buffer.ScaleY(), buffer.ScaleX());
    const __m128 v = _mm_mul_ps(_mm_set_ps(bottom, right, top, left), scale);
    // Corners 0 and 1 raised to 0, corners 2 and 3 lowered to the last cell.
    const __m128 lowest = _mm_set_ps(-FLT_MAX, -FLT_MAX, 0.0f, 0.0f);
    const __m128 highest = _mm_set_ps(buffer.SizeMinus1C(), buffer.SizeMinus1C(), FLT_MAX, FLT_MAX);
    alignas(16) std::int32_t c[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(c), _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(v, lowest), highest)));
    const int last = int(buffer.Size()) - 1;
    const std::uint32_t z = std::uint32_t(_mm_cvttss_si32(_mm_set_ss(w * 32768.0f))) & 0xFFFFu;
    return VisibleInCells(buffer, std::max(c[0], 0), std::max(c[1], 0), std::min(c[2], last), std::min(c[3], last),
                          z);
}

namespace {

const __m128i kBias16 = _mm_set1_epi16(std::int16_t(0x8000));
const __m128i kLow16 = _mm_set1_epi32(0xFFFF);

inline __m128i Load(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
inline void Store(void* p, __m128i v) { _mm_storeu_si128(static_cast<__m128i*>(p), v); }

// Unsigned 16-bit minimum and maximum of biased lanes.
inline __m128i Min16(__m128i a, __m128i b) { return _mm_min_epi16(a, b); }
inline __m128i Max16(__m128i a, __m128i b) { return _mm_max_epi16(a, b); }

// Eight base pixels of two rows into four cells: (0xFFFF − min) << 16 | max
// of each 2 × 2 block.
inline __m128i Cells(const std::uint8_t* row0, const std::uint8_t* row1)
{
    const __m128i a = _mm_xor_si128(Load(row0), kBias16), b = _mm_xor_si128(Load(row1), kBias16);
    __m128i low = Min16(a, b), high = Max16(a, b);
    low = Min16(low, _mm_srli_epi32(low, 16));
    high = Max16(high, _mm_srli_epi32(high, 16));
    // Unbiased, ~min = min ^ 0x7FFF of the biased lane.
    const __m128i complement = _mm_slli_epi32(_mm_xor_si128(low, _mm_set1_epi16(0x7FFF)), 16);
    return _mm_or_si128(complement, _mm_and_si128(_mm_xor_si128(high, kBias16), kLow16));
}

// Four cells of two rows of the level below into two cells: the maxima of
// the high and the low halves.
inline __m128i Combine(__m128i row0, __m128i row1)
{
    const __m128i m = Max16(_mm_xor_si128(row0, kBias16), _mm_xor_si128(row1, kBias16));
    const __m128i even = _mm_shuffle_epi32(m, _MM_SHUFFLE(2, 0, 2, 0)), odd = _mm_shuffle_epi32(m, _MM_SHUFFLE(3, 1, 3, 1));
    return _mm_xor_si128(Max16(even, odd), kBias16);
}

std::uint32_t CombineCells(const std::uint32_t* c0, const std::uint32_t* c1)
{
    std::uint32_t high = 0, low = 0;
    for (std::uint32_t v : {c0[0], c0[1], c1[0], c1[1]}) {
        high = std::max(high, v >> 16);
        low = std::max(low, v & 0xFFFFu);
    }
    return high << 16 | low;
}

void UpdateMipMaps(const void* basePixels, void* summaryPixels, unsigned levels, unsigned size)
{
    const auto* base = static_cast<const std::uint8_t*>(basePixels);
    auto* out = static_cast<std::uint8_t*>(summaryPixels);
    // Level 1: sixteen base pixels of each of two rows a step.
    const unsigned half = size / 2;
    for (unsigned y = 0; y < half; ++y) {
        const std::uint8_t* r0 = base + std::size_t(2 * y) * size * 2;
        const std::uint8_t* r1 = r0 + std::size_t(size) * 2;
        std::uint8_t* row = out + std::size_t(y) * half * 4;
        for (unsigned x = 0; x < size; x += 16) {
            Store(row + 2 * x, Cells(r0 + 2 * x, r1 + 2 * x));
            Store(row + 2 * x + 16, Cells(r0 + 2 * x + 16, r1 + 2 * x + 16));
        }
    }
    // Further levels: eight cells of each of two rows a step while the
    // level below is that wide, the last small ones cell by cell.
    std::uint8_t* below = out;
    for (unsigned level = 2, n = half; level <= levels; ++level, n /= 2) {
        std::uint8_t* here = below + std::size_t(n) * n * 4;
        for (unsigned y = 0; y < n / 2; ++y) {
            const std::uint8_t* r0 = below + std::size_t(2 * y) * n * 4;
            const std::uint8_t* r1 = r0 + std::size_t(n) * 4;
            std::uint8_t* row = here + std::size_t(y) * (n / 2) * 4;
            unsigned x = 0;
            for (; x + 8 <= n; x += 8) {
                const __m128i a = Combine(Load(r0 + 4 * x), Load(r1 + 4 * x));
                const __m128i b = Combine(Load(r0 + 4 * x + 16), Load(r1 + 4 * x + 16));
                Store(row + 2 * x, _mm_unpacklo_epi64(a, b));
            }
            for (; x < n; x += 2) {
                std::uint32_t c0[2], c1[2];
                std::memcpy(c0, r0 + 4 * x, 8);
                std::memcpy(c1, r1 + 4 * x, 8);
                const std::uint32_t cell = CombineCells(c0, c1);
                std::memcpy(row + 2 * x, &cell, 4);
            }
        }
        below = here;
    }
}

template <class Store8>
void StreamZeros(void* pointer, unsigned bytes, Store8 store)
{
    auto* p = static_cast<std::uint8_t*>(pointer);
    for (unsigned i = 0; i < bytes;)
        i += store(p + i);
    _mm_sfence();
}

// Sixteen columns of four rows of a z32 source into four z16 pixels:
// each value's high half, saturated at 0x7FFF, the least of each 4 × 4.
void Reduce(const void* sourcePixels, void* destinationPixels, int sourcePitch, int destinationPitch,
            int destinationRowBytes)
{
    const auto* source = static_cast<const std::uint8_t*>(sourcePixels);
    auto* destination = static_cast<std::uint8_t*>(destinationPixels);
    const int width = destinationRowBytes / 2, rows = width;
    for (int y = 0; y < rows; ++y) {
        const std::uint8_t* s = source + std::ptrdiff_t(4 * y) * sourcePitch;
        std::uint8_t* d = destination + std::ptrdiff_t(y) * destinationPitch;
        for (int x = 0; x < width; x += 4, s += 64, d += 8) {
            __m128i m[2];
            for (int half = 0; half < 2; ++half) {
                __m128i least = _mm_set1_epi16(0x7FFF);
                for (int r = 0; r < 4; ++r) {
                    const std::uint8_t* row = s + std::ptrdiff_t(r) * sourcePitch + 32 * half;
                    const __m128i packed =
                        _mm_packs_epi32(_mm_srli_epi32(Load(row), 16), _mm_srli_epi32(Load(row + 16), 16));
                    least = _mm_min_epi16(least, packed);
                }
                least = _mm_min_epi16(least, _mm_srli_epi64(least, 16));
                m[half] = _mm_min_epi16(least, _mm_srli_epi64(least, 32));
            }
            const std::uint16_t pixels[4] = {std::uint16_t(_mm_extract_epi16(m[0], 0)),
                                             std::uint16_t(_mm_extract_epi16(m[0], 4)),
                                             std::uint16_t(_mm_extract_epi16(m[1], 0)),
                                             std::uint16_t(_mm_extract_epi16(m[1], 4))};
            std::memcpy(d, pixels, 8);
        }
    }
}

} // namespace

void UpdateMipMapsAsmX86iMMX(const void* base, void* summary, unsigned levels, unsigned size, unsigned)
{
    UpdateMipMaps(base, summary, levels, size);
}

void UpdateMipMapsAsmX86xMMX(const void* base, void* summary, unsigned levels, unsigned size, unsigned)
{
    UpdateMipMaps(base, summary, levels, size);
}

void ClearAsmX86xMMX(void* pointer, unsigned bytes)
{
    StreamZeros(pointer, bytes, [](std::uint8_t* p) {
        _mm_stream_si64(reinterpret_cast<long long*>(p), 0);
        return 8u;
    });
}

void ClearAsmX86iSSE(void* pointer, unsigned bytes)
{
    StreamZeros(pointer, bytes, [](std::uint8_t* p) {
        _mm_stream_si128(reinterpret_cast<__m128i*>(p), _mm_setzero_si128());
        return 16u;
    });
}

void BlitHZBAsmX86iMMX(const void* source, void* destination, int sourcePitch, int destinationPitch, int,
                       int destinationRowBytes)
{
    Reduce(source, destination, sourcePitch, destinationPitch, destinationRowBytes);
}

void BlitHZBAsmX86xMMX(const void* source, void* destination, int sourcePitch, int destinationPitch, int,
                       int destinationRowBytes)
{
    Reduce(source, destination, sourcePitch, destinationPitch, destinationRowBytes);
}

} // namespace Vezaziz
