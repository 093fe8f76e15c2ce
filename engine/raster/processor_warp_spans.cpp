// Processor forms of the warp span writers. Against the portable writers:
// - a span of at most 32 pixels is drawn as one rest, and a longer span
//   whose length is a multiple of 32 ends with a rest of 32;
// - the rest interpolates towards the span's last pixel, its steps from
//   the unrounded start values through tab_ooReste (a one-pixel rest does
//   not step);
// - Warp16PitchAsmP5 walks the texel offset with carries out of the 8-bit
//   fractions, starting from logically shifted coordinates;
// - the Pentium II writers hold coordinates as 16-bit fractions of the face
//   (16 - W fraction bits per texel), wrap them modulo the face and read
//   the depth texel's upper half unsigned. Each pixel's cell depends on its
//   block's start and step alone, so they draw eight pixels a step where
//   the processor they were written for drew two. Where this processor
//   runs AVX2 and gathers quickly, they draw sixteen a step, each eight
//   texels from one gather instead of eight 16-bit inserts: the same
//   cells, in less time.
// All run under the warp loop's truncating rounding.
#include <cstddef>
#include <cstring>
#include <type_traits>

#include <immintrin.h>

#include "engine/core/system.h"
#include "engine/raster/raster_math.h"
#include "engine/raster/warp_boundaries.h"
#include "engine/raster/warp_spans.h"
#include "platform/host/cpu.h"

namespace Vezaziz::processor {

// ---- Pentium ----

namespace {

// One block or rest of the carry walk.
void CarryWalk(std::uint16_t* dst, std::int32_t count, std::int32_t u, std::int32_t v, std::int32_t du, std::int32_t dv)
{
    const auto pitch = static_cast<std::int32_t>(rasterizerWarpPmad_uv[0] >> 16);
    const std::int64_t last = static_cast<std::int64_t>(rasterizerTextureHeight - 1) * pitch + rasterizerTextureWidth - 1;
    const auto* texels = reinterpret_cast<const std::uint16_t*>(rasterizerTexturePointerOrig);
    std::int64_t offset = static_cast<std::int64_t>(static_cast<std::uint32_t>(v) >> 8) * pitch +
                          (static_cast<std::uint32_t>(u) >> 8);
    const std::int64_t inc = static_cast<std::int64_t>(dv >> 8) * pitch + (du >> 8);
    const std::int64_t incPlusPitch = inc + pitch;
    unsigned uLow = u & 0xFF, vLow = v & 0xFF;
    const unsigned duLow = du & 0xFF, dvLow = dv & 0xFF;
    for (std::int32_t i = 0; i < count; ++i) {
        // Kept inside the face: a position on its far border, or drifting
        // past it between two exact samples, reads the nearest texel.
        dst[i] = texels[offset < 0 ? 0 : offset > last ? (last < 0 ? 0 : last) : offset];
        uLow += duLow;
        vLow += dvLow;
        offset += (vLow > 0xFF ? incPlusPitch : inc) + (uLow > 0xFF);
        uLow &= 0xFF;
        vLow &= 0xFF;
    }
}

} // namespace

} // namespace Vezaziz::processor

void Warp16PitchAsmP5(std::int32_t xFirst, std::int32_t xEnd, Vezaziz::CRenderEdgeV2* leftEdge)
{
    using namespace Vezaziz;
    using namespace Vezaziz::processor;
    using namespace Vezaziz::processor::warp;
    const std::int32_t base = ++dataRASTERIZER::rasterizerXb;
    Boundaries<Pass::colour> walk(base, *leftEdge);
    auto* dst = reinterpret_cast<std::uint16_t*>(dataRASTERIZER::rasterizerRenderPointer) + xFirst;
    const std::int32_t n = xEnd - xFirst;
    Sample s = walk.Current();
    for (std::int32_t block = FullBlocks(n); block > 0; --block, dst += 32) {
        walk.Advance();
        const Sample next = walk.Current();
        CarryWalk(dst, 32, s.u, s.v, raster::WrapSub(next.u, s.u) >> 5, raster::WrapSub(next.v, s.v) >> 5);
        s = next;
    }
    const std::int32_t rest = n - 32 * FullBlocks(n);
    std::int32_t du, dv, dk;
    walk.RestSteps(rest, s, du, dv, dk);
    CarryWalk(dst, rest, s.u, s.v, du, dv);
}


// ---- Pentium II and Pentium with MMX ----

namespace Vezaziz::processor {

namespace {

using warp::Pass;

// A block or rest as the pixel loop takes it: the first pixel's
// coordinates and the per-pixel steps as 16-bit fractions of the face,
// column in the low half, and the depth factor with its step.
struct Block {
    std::uint32_t uv, step;
    std::int32_t k, dk;
};

inline std::uint32_t Pair(std::uint32_t u, std::uint32_t v) { return u | v << 16; }

// Eight 16-bit values base[i * kStride + kOffset], one for each index of
// two registers of four, in one register. The indices leave the vector
// unit two at a time, and the values go straight into their lanes.
template <int kStride, int kOffset>
inline __m128i Gather8(const std::uint16_t* base, __m128i i0, __m128i i1)
{
    const auto at = [base](std::int64_t i) { return static_cast<int>(base[i * kStride + kOffset]); };
    const std::int64_t a = _mm_cvtsi128_si64(i0);
    const std::int64_t b = _mm_cvtsi128_si64(_mm_unpackhi_epi64(i0, i0));
    const std::int64_t c = _mm_cvtsi128_si64(i1);
    const std::int64_t d = _mm_cvtsi128_si64(_mm_unpackhi_epi64(i1, i1));
    __m128i t = _mm_cvtsi32_si128(at(static_cast<std::int32_t>(a)));
    t = _mm_insert_epi16(t, at(a >> 32), 1);
    t = _mm_insert_epi16(t, at(static_cast<std::int32_t>(b)), 2);
    t = _mm_insert_epi16(t, at(b >> 32), 3);
    t = _mm_insert_epi16(t, at(static_cast<std::int32_t>(c)), 4);
    t = _mm_insert_epi16(t, at(c >> 32), 5);
    t = _mm_insert_epi16(t, at(static_cast<std::int32_t>(d)), 6);
    t = _mm_insert_epi16(t, at(d >> 32), 7);
    return t;
}

// upper x k on 32 bits for four pixels, from the upper halves spread into
// both 16-bit lanes of each pixel: the low halves of upper x low k and of
// upper x high k, and the high half of upper x low k added to the upper
// 16 bits.
inline __m128i Product(__m128i upper, __m128i k)
{
    return _mm_add_epi32(_mm_mullo_epi16(upper, k), _mm_slli_epi32(_mm_mulhi_epu16(upper, k), 16));
}

// Pixels eight at a time (sixteen with AVX2): the coordinates of four
// neighbouring pixels as 16-bit lanes [u0, v0, u1, v1, ...] in each of two
// registers (two halves of each of two with AVX2), turned into texel
// indices (column and row kept inside the face, then row x pitch + column
// by one multiply-add), and the cells of the whole group written at once.
template <Pass kPass>
class TexelLanes {
public:
    TexelLanes()
        : iShift(_mm_cvtsi32_si128(static_cast<int>(rasterizerWarpPsrdw_uv[0]))),
          iPitch(_mm_set_epi32(static_cast<int>(rasterizerWarpPmad_uv[1]), static_cast<int>(rasterizerWarpPmad_uv[0]),
                               static_cast<int>(rasterizerWarpPmad_uv[1]), static_cast<int>(rasterizerWarpPmad_uv[0]))),
          iLimit(_mm_set1_epi32(static_cast<int>(Pair(Limit(rasterizerTextureWidth), Limit(rasterizerTextureHeight)))))
    {
    }

    // `count` blocks of 32 pixels from `at`, then, when `rest` is given, the
    // rest of 1 to 32 pixels after them, the texels looked up by 16-bit
    // inserts. Everything the run calls is drawn into it.
    [[gnu::flatten]] void DrawRun(std::uint8_t* at, const Block* blocks, std::int32_t count, const Block* rest,
                                  std::int32_t restCount) const
    {
        DrawRunWith<WarpGather::inserts>(at, blocks, count, rest, restCount);
    }

    // The same sixteen pixels a step, the texels of each eight taken by one
    // AVX2 gather.
    [[gnu::target("avx2"), gnu::flatten]] void DrawRunAvx2(std::uint8_t* at, const Block* blocks, std::int32_t count,
                                                           const Block* rest, std::int32_t restCount) const
    {
        DrawRunWith<WarpGather::avx2>(at, blocks, count, rest, restCount);
    }

    static constexpr std::ptrdiff_t kCellBytes = kPass == Pass::depth32 ? 4 : 2;

private:
    // The lanes are copied first: the row's stores cannot reach a local
    // copy, so its fields stay in registers for the whole run.
    template <WarpGather kGather>
    void DrawRunWith(std::uint8_t* at, const Block* blocks, std::int32_t count, const Block* rest,
                     std::int32_t restCount) const
    {
        const TexelLanes lanes = *this;
        for (std::int32_t i = 0; i < count; ++i, at += 32 * kCellBytes)
            lanes.DrawBlock<kGather>(at, blocks[i]);
        if (rest != nullptr)
            lanes.DrawRest<kGather>(at, restCount, *rest);
    }

    struct Walk;
    struct Walk16;
    // The walk of each lookup's groups, and their size.
    template <WarpGather kGather>
    using WalkOf = std::conditional_t<kGather == WarpGather::avx2, Walk16, Walk>;
    template <WarpGather kGather>
    static constexpr int kGroup = kGather == WarpGather::avx2 ? 16 : 8;

    // A block of 32 pixels from `at`.
    template <WarpGather kGather>
    void DrawBlock(std::uint8_t* at, const Block& b) const
    {
        WalkOf<kGather> w(b);
#pragma GCC unroll 4
        for (int group = 0; group < 32 / kGroup<kGather>; ++group, at += kGroup<kGather> * kCellBytes) {
            Store(at, Compute(w));
            w.Next();
        }
    }

    // A rest of 1 to 32 pixels from `at`.
    template <WarpGather kGather>
    void DrawRest(std::uint8_t* at, std::int32_t count, const Block& b) const
    {
        WalkOf<kGather> w(b);
        for (; count >= kGroup<kGather>; count -= kGroup<kGather>, at += kGroup<kGather> * kCellBytes) {
            Store(at, Compute(w));
            w.Next();
        }
        // The last pixels: a whole group is looked up (inside the face, as
        // every index is), the ones of the span stored.
        if (count > 0)
            StoreFirst(at, Compute(w), count);
    }

    // The coordinate lanes of eight pixels and their depth factors, from a
    // block's first pixel on.
    struct Walk {
        explicit Walk(const Block& b)
        {
            const __m128i step = _mm_set1_epi32(static_cast<int>(b.step));
            c0 = _mm_add_epi16(_mm_set1_epi32(static_cast<int>(b.uv)),
                               _mm_mullo_epi16(step, _mm_setr_epi16(0, 0, 1, 1, 2, 2, 3, 3)));
            c1 = _mm_add_epi16(c0, _mm_slli_epi16(step, 2));
            step8 = _mm_slli_epi16(step, 3);
            if constexpr (kPass != Pass::colour) {
                const auto dk = static_cast<std::uint32_t>(b.dk);
                const auto k = static_cast<std::uint32_t>(b.k);
                k0 = _mm_set_epi32(static_cast<int>(k + 3 * dk), static_cast<int>(k + 2 * dk), static_cast<int>(k + dk),
                                   static_cast<int>(k));
                k1 = _mm_add_epi32(k0, _mm_set1_epi32(static_cast<int>(4 * dk)));
                kStep8 = _mm_set1_epi32(static_cast<int>(8 * dk));
            }
        }
        void Next()
        {
            c0 = _mm_add_epi16(c0, step8);
            c1 = _mm_add_epi16(c1, step8);
            if constexpr (kPass != Pass::colour) {
                k0 = _mm_add_epi32(k0, kStep8);
                k1 = _mm_add_epi32(k1, kStep8);
            }
        }
        __m128i c0, c1, step8;
        __m128i k0 = _mm_setzero_si128(), k1 = _mm_setzero_si128(), kStep8 = _mm_setzero_si128();
    };

    // The lanes of sixteen pixels for the AVX2 lookup, four pixels to each
    // half of a register: `ca` and `ka` hold pixels 0-3 and 8-11, `cb` and
    // `kb` pixels 4-7 and 12-15, the order in which one pack within the
    // halves puts the cells of both in a row. (Halves filled in pixel order
    // would need their cells moved across halves, on the one port that does
    // it.) The cells of 32-bit depths fill both registers unpacked: there
    // the first registers hold pixels 0-7 and the second 8-15.
    struct Walk16 {
        static constexpr bool kPacked = kPass != Pass::depth32;
        static constexpr int kSecond = kPacked ? 4 : 8;  // the second registers' first pixel

        [[gnu::target("avx2")]] explicit Walk16(const Block& b)
        {
            const __m256i step = _mm256_set1_epi32(static_cast<int>(b.step));
            const __m256i pixels = kPacked ? _mm256_setr_epi16(0, 0, 1, 1, 2, 2, 3, 3, 8, 8, 9, 9, 10, 10, 11, 11)
                                           : _mm256_setr_epi16(0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7);
            ca = _mm256_add_epi16(_mm256_set1_epi32(static_cast<int>(b.uv)), _mm256_mullo_epi16(step, pixels));
            cb = _mm256_add_epi16(ca, _mm256_mullo_epi16(step, _mm256_set1_epi16(kSecond)));
            step16 = _mm256_slli_epi16(step, 4);
            if constexpr (kPass != Pass::colour) {
                const __m256i dk = _mm256_set1_epi32(b.dk);
                const __m256i depthPixels =
                    kPacked ? _mm256_setr_epi32(0, 1, 2, 3, 8, 9, 10, 11) : _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
                ka = _mm256_add_epi32(_mm256_set1_epi32(b.k), _mm256_mullo_epi32(dk, depthPixels));
                kb = _mm256_add_epi32(ka, _mm256_mullo_epi32(dk, _mm256_set1_epi32(kSecond)));
                kStep16 = _mm256_slli_epi32(dk, 4);
            } else {
                ka = kb = kStep16 = _mm256_setzero_si256();
            }
        }
        [[gnu::target("avx2")]] void Next()
        {
            ca = _mm256_add_epi16(ca, step16);
            cb = _mm256_add_epi16(cb, step16);
            if constexpr (kPass != Pass::colour) {
                ka = _mm256_add_epi32(ka, kStep16);
                kb = _mm256_add_epi32(kb, kStep16);
            }
        }
        __m256i ca, cb, step16;
        __m256i ka, kb, kStep16;
    };

    // The cells of eight pixels: 16 bytes in `low`, or 32 bytes for 32-bit
    // depths.
    struct Cells {
        __m128i low, high;
    };

    // The cells of sixteen pixels: 32 bytes in `low`, or 64 bytes for
    // 32-bit depths.
    struct Cells16 {
        __m256i low, high;
    };

    // A face whose sides need different numbers of bits, or are not powers
    // of two, would be addressed past its last row or column: keep inside.
    static std::uint32_t Limit(std::int32_t size)
    {
        return static_cast<std::uint16_t>(size > 0 ? (size > 0x7FFF ? 0x7FFF : size - 1) : 0);
    }

    __m128i Indices(__m128i c) const
    {
        return _mm_madd_epi16(_mm_min_epi16(_mm_srl_epi16(c, iShift), iLimit), iPitch);
    }

    Cells Compute(const Walk& w) const
    {
        const __m128i i0 = Indices(w.c0), i1 = Indices(w.c1);
        if constexpr (kPass == Pass::colour) {
            return {Gather8<1, 0>(iColours, i0, i1), _mm_setzero_si128()};
        } else {
            // The depth texel's upper half is its second 16-bit word.
            const __m128i upper = Gather8<2, 1>(reinterpret_cast<const std::uint16_t*>(iDepths), i0, i1);
            const __m128i p0 = Product(_mm_unpacklo_epi16(upper, upper), w.k0);
            const __m128i p1 = Product(_mm_unpackhi_epi16(upper, upper), w.k1);
            if constexpr (kPass == Pass::depth32)
                return {p0, p1};
            const __m128i high = _mm_packs_epi32(_mm_srai_epi32(p0, 16), _mm_srai_epi32(p1, 16));
            return {_mm_add_epi16(high, _mm_set1_epi16(static_cast<short>(iDepthOffset))), _mm_setzero_si128()};
        }
    }

    // The cells of sixteen pixels by AVX2 gathers, eight indices to each.
    [[gnu::target("avx2")]] Cells16 Compute(const Walk16& w) const
    {
        const __m256i a = Indices(w.ca), b = Indices(w.cb);
        if constexpr (kPass == Pass::colour) {
            return {_mm256_packus_epi32(Texels(a), Texels(b)), _mm256_setzero_si256()};
        } else {
            const __m256i pa = DepthProduct(a, w.ka), pb = DepthProduct(b, w.kb);
            if constexpr (kPass == Pass::depth32)
                return {pa, pb};
            const __m256i high = _mm256_packs_epi32(_mm256_srai_epi32(pa, 16), _mm256_srai_epi32(pb, 16));
            return {_mm256_add_epi16(high, _mm256_set1_epi16(static_cast<short>(iDepthOffset))),
                    _mm256_setzero_si256()};
        }
    }

    [[gnu::target("avx2")]] __m256i Indices(__m256i c) const
    {
        const __m256i limit = _mm256_broadcastsi128_si256(iLimit);
        const __m256i pitch = _mm256_broadcastsi128_si256(iPitch);
        return _mm256_madd_epi16(_mm256_min_epi16(_mm256_srl_epi16(c, iShift), limit), pitch);
    }

    // Eight colour texels, one in the low half of each 32-bit lane. A texel
    // is taken as the low or high half of the aligned 32-bit word it lies
    // in: such a word never reaches into the next page, where a word read
    // from the texel on could, past a face ending a page.
    [[gnu::target("avx2")]] __m256i Texels(__m256i i) const
    {
        const __m256i words =
            _mm256_i32gather_epi32(reinterpret_cast<const int*>(iColours), _mm256_srai_epi32(i, 1), 4);
        const __m256i half = _mm256_slli_epi32(_mm256_and_si256(i, _mm256_set1_epi32(1)), 4);
        return _mm256_and_si256(_mm256_srlv_epi32(words, half), _mm256_set1_epi32(0xFFFF));
    }

    // Eight depth texels' upper halves times their depth factors.
    [[gnu::target("avx2")]] __m256i DepthProduct(__m256i i, __m256i k) const
    {
        const __m256i depths = _mm256_i32gather_epi32(reinterpret_cast<const int*>(iDepths), i, 4);
        return _mm256_mullo_epi32(_mm256_srli_epi32(depths, 16), k);
    }

    static void Store(std::uint8_t* at, const Cells& c)
    {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at), c.low);
        if constexpr (kPass == Pass::depth32)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(at + 16), c.high);
    }

    // The first `count` cells (1 to 7) alone, in pieces of four, two and one.
    static void StoreFirst(std::uint8_t* at, const Cells& c, int count)
    {
        __m128i v = c.low;
        if (count & 4) {
            if constexpr (kPass == Pass::depth32) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(at), v);
                v = c.high;
            } else {
                _mm_storel_epi64(reinterpret_cast<__m128i*>(at), v);
                v = _mm_srli_si128(v, 8);
            }
            at += 4 * kCellBytes;
        }
        if (count & 2) {
            if constexpr (kPass == Pass::depth32) {
                _mm_storel_epi64(reinterpret_cast<__m128i*>(at), v);
                v = _mm_srli_si128(v, 8);
            } else {
                StoreBytes<4>(at, v);
                v = _mm_srli_si128(v, 4);
            }
            at += 2 * kCellBytes;
        }
        if (count & 1)
            StoreBytes<kCellBytes>(at, v);
    }

    [[gnu::target("avx2")]] static void Store(std::uint8_t* at, const Cells16& c)
    {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), c.low);
        if constexpr (kPass == Pass::depth32)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(at + 32), c.high);
    }

    // The first `count` cells (1 to 15) alone: eight, then the rest as for
    // a group of eight.
    [[gnu::target("avx2")]] static void StoreFirst(std::uint8_t* at, const Cells16& c, int count)
    {
        __m256i v = c.low;
        if (count & 8) {
            if constexpr (kPass == Pass::depth32) {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), v);
                v = c.high;
            } else {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm256_castsi256_si128(v));
                v = _mm256_permute2x128_si256(v, v, 0x11);
            }
            at += 8 * kCellBytes;
        }
        StoreFirst(at, Cells{_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1)}, count & 7);
    }

    template <std::ptrdiff_t kBytes>
    static void StoreBytes(std::uint8_t* at, __m128i v)
    {
        const auto low = static_cast<std::uint32_t>(_mm_cvtsi128_si32(v));
        std::memcpy(at, &low, kBytes);
    }

    // The texels and the depth offset are held here: the stores into the
    // row would otherwise make every pixel read them again.
    const std::uint16_t* iColours = reinterpret_cast<const std::uint16_t*>(rasterizerTexturePointerOrig);
    const std::uint32_t* iDepths = reinterpret_cast<const std::uint32_t*>(rasterizerTextureZPointerOrig);
    std::uint32_t iDepthOffset = static_cast<std::uint32_t>(rasterizerZNAdjustZ);
    __m128i iShift;
    __m128i iPitch;
    __m128i iLimit;
};

template <Pass kPass, WarpGather kGather>
void WarpPii(std::int32_t xFirst, std::int32_t xEnd, CRenderEdgeV2* leftEdge)
{
    using namespace warp;
    const std::int32_t base = ++dataRASTERIZER::rasterizerXb;
    Boundaries<kPass> walk(base, *leftEdge);
    const TexelLanes<kPass> lanes;
    std::uint8_t* const row =
        kPass == Pass::colour ? dataRASTERIZER::rasterizerRenderPointer : dataRASTERIZER::rasterizerZBufferPointer;
    const std::int32_t n = xEnd - xFirst;
    std::int32_t x = xFirst;
    Sample s = walk.Current();
    // The exact samples of a run of blocks, and of the rest after the last
    // run, are all taken before its pixels are drawn, so that their
    // divisions overlap each other instead of waiting between pixel loops.
    constexpr std::int32_t kRun = 32;
    Block run[kRun + 1];
    for (std::int32_t left = FullBlocks(n);;) {
        const std::int32_t blocks = left < kRun ? left : kRun;
        for (std::int32_t i = 0; i < blocks; ++i) {
            walk.Advance();
            const Sample next = walk.Current();
            run[i] = {Pair(Fraction(s.wholeU), Fraction(s.wholeV)),
                      Pair(BlockStep(s.wholeU, next.wholeU), BlockStep(s.wholeV, next.wholeV)), s.k,
                      raster::WrapSub(next.k, s.k) >> 5};
            s = next;
        }
        left -= blocks;
        const std::int32_t rest = xEnd - x - 32 * blocks;
        if (left == 0) {
            std::int32_t du, dv, dk;
            walk.RestSteps(rest, s, du, dv, dk);
            run[blocks] = {Pair(Fraction(s.wholeU), Fraction(s.wholeV)), Pair(Fraction(du), Fraction(dv)), s.k, dk};
        }
        const Block* const last = left == 0 ? &run[blocks] : nullptr;
        if constexpr (kGather == WarpGather::avx2)
            lanes.DrawRunAvx2(row + x * lanes.kCellBytes, run, blocks, last, rest);
        else
            lanes.DrawRun(row + x * lanes.kCellBytes, run, blocks, last, rest);
        if (left == 0)
            return;
        x += 32 * blocks;
    }
}

} // namespace

bool WarpGatherAvailable(WarpGather gather) { return gather == WarpGather::inserts || host::Avx2Usable(); }

template <WarpGather kGather>
void Warp16PitchPII(std::int32_t xFirst, std::int32_t xEnd, CRenderEdgeV2* leftEdge)
{
    WarpPii<Pass::colour, kGather>(xFirst, xEnd, leftEdge);
}

template <WarpGather kGather>
void WarpZi32PitchPII(std::int32_t xFirst, std::int32_t xEnd, CRenderEdgeV2* leftEdge)
{
    WarpPii<Pass::depth32, kGather>(xFirst, xEnd, leftEdge);
}

template <WarpGather kGather>
void WarpZNi16PitchPII(std::int32_t xFirst, std::int32_t xEnd, CRenderEdgeV2* leftEdge)
{
    WarpPii<Pass::depth16, kGather>(xFirst, xEnd, leftEdge);
}

template void Warp16PitchPII<WarpGather::inserts>(std::int32_t, std::int32_t, CRenderEdgeV2*);
template void Warp16PitchPII<WarpGather::avx2>(std::int32_t, std::int32_t, CRenderEdgeV2*);
template void WarpZi32PitchPII<WarpGather::inserts>(std::int32_t, std::int32_t, CRenderEdgeV2*);
template void WarpZi32PitchPII<WarpGather::avx2>(std::int32_t, std::int32_t, CRenderEdgeV2*);
template void WarpZNi16PitchPII<WarpGather::inserts>(std::int32_t, std::int32_t, CRenderEdgeV2*);
template void WarpZNi16PitchPII<WarpGather::avx2>(std::int32_t, std::int32_t, CRenderEdgeV2*);

namespace {

// The gathers where the processor runs AVX2 and is not AMD's: AMD's
// processors gather slowly (on a Zen 4 the recorded chain of the game took
// 1.2 to 1.36 times the processor time with the AVX2 gathers that it takes
// with the inserts). Chosen once.
constexpr int kAmdVendor = 2;  // CpuString's code for "AuthenticAMD"
const bool gatherAvx2 = WarpGatherAvailable(WarpGather::avx2) && CpuString() != kAmdVendor;

template <Pass kPass>
void WarpPiiChosen(std::int32_t xFirst, std::int32_t xEnd, CRenderEdgeV2* leftEdge)
{
    if (gatherAvx2)
        WarpPii<kPass, WarpGather::avx2>(xFirst, xEnd, leftEdge);
    else
        WarpPii<kPass, WarpGather::inserts>(xFirst, xEnd, leftEdge);
}

} // namespace

} // namespace Vezaziz::processor

void Warp16PitchAsmPII(std::int32_t xFirst, std::int32_t xEnd, Vezaziz::CRenderEdgeV2* leftEdge)
{
    Vezaziz::processor::WarpPiiChosen<Vezaziz::processor::warp::Pass::colour>(xFirst, xEnd, leftEdge);
}

void WarpZi32PitchAsmPII(std::int32_t xFirst, std::int32_t xEnd, Vezaziz::CRenderEdgeV2* leftEdge)
{
    Vezaziz::processor::WarpPiiChosen<Vezaziz::processor::warp::Pass::depth32>(xFirst, xEnd, leftEdge);
}

void WarpZNi16PitchAsmPII(std::int32_t xFirst, std::int32_t xEnd, Vezaziz::CRenderEdgeV2* leftEdge)
{
    Vezaziz::processor::WarpPiiChosen<Vezaziz::processor::warp::Pass::depth16>(xFirst, xEnd, leftEdge);
}
