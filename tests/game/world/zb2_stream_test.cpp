/*
 * Checks the ZB2 depth coder at three levels: the 16-bit depth codes, the block streams built on a
 * coarse grid of 8 x 8 cells, and the row streams made of runs. Round trips pack a picture, strip
 * the start byte and header with FromGrid, and unpack the rest. Decoder tests instead build the
 * body by hand: GridStream lays the grid, PutCode adds record fields, and the end byte must come
 * last. Prefilled destinations show which pixels a call wrote and which it left alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game/world/zb2_stream.h"
#include "tests/support/failing_arrays.h"

using namespace Vezaziz;

namespace {

CZB2Header Header(int width, int height)
{
    CZB2Header h;
    h.iShootingCamera = CT3DVector<float>(1, 2, 3);
    h.iImageWidth = width;
    h.iImageHeight = height;
    return h;
}

// A block stream from its grid on, as the container hands it over.
std::vector<std::uint8_t> FromGrid(const std::vector<std::uint8_t>& stream)
{
    // The start byte and the header go, the end byte stays. The stream must hold at least that
    // many bytes, so callers check that packing succeeded first.
    return std::vector<std::uint8_t>(stream.begin() + 1 + kZB2HeaderBytes, stream.end());
}

void PutCode(std::vector<std::uint8_t>& out, std::uint16_t code)
{
    // Low byte first: 0xF800 goes out as 00 F8.
    out.push_back(static_cast<std::uint8_t>(code));
    out.push_back(static_cast<std::uint8_t>(code >> 8));
}

// A grid of 16 x 8 pixels (two cells) with the integer depths given.
std::vector<std::uint8_t> GridStream(const std::vector<std::uint16_t>& codes)
{
    // Two cells side by side share corners, so the grid is 3 x 2: the three top codes, then the
    // three bottom ones, 12 bytes in all. No end byte is added, as the tests append records first.
    std::vector<std::uint8_t> s;
    for (const std::uint16_t c : codes)
        PutCode(s, c);
    return s;
}

} // namespace

TEST(ZB2Codes, WorkedValues)
{
    struct Case {
        float depth;
        std::uint16_t code;
        float decoded;
    };
    // The top 5 bits are the exponent, the low 11 the mantissa, with 1.0 at exponent 31. For 0.1
    // the exponent is 27 and the mantissa 0.6 * 2048 = 1228.8, cut to 1228 (0x4CC). That gives
    // 0xDCCC, which decodes to slightly less than 0.1.
    const Case cases[] = {
        {1.0f, 0xF800, 1.0f},
        {0.75f, 0xF400, 0.75f},
        {0.5f, 0xF000, 0.5f},
        {0.1f, 0xDCCC, 0.0999755859375f},
        {0.001f, 0xA831, Int16Float32(0xA831)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Float32Int16(c.depth), c.code) << c.depth;
        EXPECT_EQ(Int16Float32(c.code), c.decoded) << c.depth;
    }
    // Integer depths put 1.0 at 2^31. Code 0 stands for 2^0, so a depth of zero comes back as 1
    // and not as 0.
    EXPECT_EQ(Float16Int32(0xF800), 0x80000000u);
    EXPECT_EQ(Float16Int32(0), 1u);
    // Codes keep 12 significant bits, also below exponent 11.
    EXPECT_EQ(Float16Int32(Float32Int16(1.0e-8f)), std::uint32_t(1.0e-8 * 2147483648.0));
    EXPECT_EQ(Float32Int16(0.0f), 0);
    // Out-of-range depths saturate instead of wrapping: a negative one gives 0, and 3.0 * 2^31
    // would not fit in 32 bits.
    EXPECT_EQ(Float32Int32(-1.0f), 0u);
    EXPECT_EQ(Float32Int32(3.0f), 0xFFFFFFFFu);
}

TEST(ZB2Blocks, ExactRoundTripOfRandomPicturesWithoutTolerance)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> depth(0.0f, 1.0f);
    for (const auto& [w, h] : {std::pair{8, 8}, std::pair{64, 32}, std::pair{24, 48}}) {
        std::vector<float> source(std::size_t(w) * h);
        for (float& d : source)
            d = depth(random);
        // With a tolerance of 0 no cell passes as interpolated, because the comparison is strict
        // (see CellTests). The sole loss left is the rounding to 16-bit codes, which the expected
        // value below goes through too.
        const std::vector<std::uint8_t> stream = PackByBlocks(source.data(), Header(w, h), 0.0f, 0.0f);
        ASSERT_FALSE(stream.empty());
        EXPECT_EQ(stream.front(), kZB2Start);
        EXPECT_EQ(stream.back(), kZB2End);
        const std::vector<std::uint8_t> body = FromGrid(stream);
        // The fill has more significant bits than a code can carry, so a pixel the decoder skipped
        // cannot match by chance.
        std::vector<std::uint32_t> decoded(source.size(), 0xDEADBEEF);
        ASSERT_TRUE(UnpackByBlocks(body.data(), body.size(), decoded.data(), w, h));
        for (std::size_t i = 0; i < source.size(); ++i)
            ASSERT_EQ(decoded[i], Float16Int32(Float32Int16(source[i]))) << w << "x" << h << " pixel " << i;
    }
}

// The grid samples pixels 8k - 1 but interpolates as if at 8k: a plane is
// off by one pixel's slope.
TEST(ZB2Blocks, PlanesNeedNoRecordsUnderATolerance)
{
    const int w = 32, h = 16;
    std::vector<float> source(std::size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            source[std::size_t(y) * w + x] = 0.25f + 0.004f * x + 0.002f * y;
    // The tolerance is relative to the depth. One pixel's slope is at most 0.004 + 0.002 = 0.006,
    // while 5% of the smallest depth, 0.25, is 0.0125, so the grid alone is good enough.
    const std::vector<std::uint8_t> stream = PackByBlocks(source.data(), Header(w, h), 0.05f, 0.0f);
    const int grid = ReducedZbufferLen(w, h, 8);
    // Start byte, header, two bytes for each grid code, end byte: a single record would make the
    // stream longer.
    EXPECT_EQ(stream.size(), 1 + kZB2HeaderBytes + 2 * std::size_t(grid) + 1);
    const std::vector<std::uint8_t> body = FromGrid(stream);
    std::vector<std::uint32_t> decoded(source.size());
    ASSERT_TRUE(UnpackByBlocks(body.data(), body.size(), decoded.data(), w, h));
    for (std::size_t i = 0; i < source.size(); ++i)
        EXPECT_NEAR(decoded[i] / 2147483648.0, source[i], 0.05 * source[i]) << i;
}

TEST(ZB2Blocks, GridOnlyStreamInterpolatesWithArithmeticSteps)
{
    // Cell 0 corners a = 1000, b = 1080, c = 991 (c - a = -9), d = 1200.
    // Integer depths are codes with exponent 10 and below: D = 2^e + (m >> (11 - e)).
    auto code = [](std::uint32_t d) {
        // Searches for the first code that decodes to exactly d. Several codes can share one small
        // integer depth, since the low mantissa bits are shifted out, and any of them serves here.
        for (std::uint32_t c = 0; c < 0x10000; ++c)
            if (Float16Int32(static_cast<std::uint16_t>(c)) == d)
                return static_cast<std::uint16_t>(c);
        ADD_FAILURE() << d;
        return std::uint16_t(0);
    };
    const std::uint32_t a = 1000, b = 1080, c = 991, d = 1200;
    // Top row a, b, b and bottom row c, d, d: cell 0 gets four different corners, cell 1 is level
    // from left to right.
    std::vector<std::uint8_t> s = GridStream({code(a), code(b), code(b), code(c), code(d), code(d)});
    s.push_back(kZB2End);
    std::vector<std::uint32_t> image(16 * 8);
    ASSERT_TRUE(UnpackByBlocks(s.data(), s.size(), image.data(), 16, 8));
    auto at = [&image](int x, int y) { return image[std::size_t(y) * 16 + x]; };
    EXPECT_EQ(at(0, 0), a);
    EXPECT_EQ(at(8, 0), b);  // cell 1's a
    // The shift rounds down, so -9 gives -2 where a division would give -1. The unsigned wrap is
    // harmless: a + 7 * stepCA is 1000 - 14 = 986.
    const std::uint32_t stepCA = static_cast<std::uint32_t>(-2);  // -9 >> 3
    EXPECT_EQ(at(0, 7), a + 7 * stepCA);
    // Lower triangle: down the left edge, then right by the bottom edge's step. 1000 - 5 * 2 + 2 *
    // (209 >> 3) = 1042.
    EXPECT_EQ(at(2, 5), a + 5 * stepCA + 2 * ((d - c) >> 3));
    // Row 0 and the diagonal belong to the upper triangle.
    EXPECT_EQ(at(5, 0), a + 5 * ((b - a) >> 3));
    EXPECT_EQ(at(3, 3), a + 3 * ((d - a) >> 3));
    // Upper triangle: along the diagonal to (2, 2), then right by the top edge's step. 1000 + 2 *
    // 25 + 4 * 10 = 1090.
    EXPECT_EQ(at(6, 2), a + 2 * ((d - a) >> 3) + 4 * ((b - a) >> 3));
}

TEST(ZB2Blocks, RecordsApplyInOrderAndUnknownTagsAreSkipped)
{
    std::vector<std::uint8_t> s = GridStream({0xF000, 0xF000, 0xF000, 0xF000, 0xF000, 0xF000});
    for (const std::uint8_t junk : {0, 1, 3, 4, 6})
        s.push_back(junk);
    // A raw record is its tag, a 16-bit cell index and 64 codes, row by row.
    s.push_back(kZB2RawCell);
    PutCode(s, 1);
    for (int i = 0; i < 64; ++i)
        PutCode(s, static_cast<std::uint16_t>(0xE000 + i));
    // A row record has one code for each of the 8 rows, spread over the whole row. It names the
    // same cell as the raw record before it, so the later record must win: row 5 was 0xE028 to
    // 0xE02F and becomes 0xE028 throughout.
    s.push_back(kZB2RowCell);
    PutCode(s, 1);
    for (int r = 0; r < 8; ++r)
        PutCode(s, r == 2 ? 0xF800 : 0xE000 + 8 * r);
    // A cell outside the image is skipped with its payload.
    s.push_back(kZB2RawCell);
    // The image has cells 0 and 1, so index 2 is the first one outside.
    PutCode(s, 2);
    for (int i = 0; i < 64; ++i)
        PutCode(s, 0);
    s.push_back(kZB2End);
    std::vector<std::uint32_t> image(16 * 8);
    ASSERT_TRUE(UnpackByBlocks(s.data(), s.size(), image.data(), 16, 8));
    // Cell 0 has no record and keeps the level grid value: code 0xF000 is 0.5, or 2^30.
    EXPECT_EQ(image[0], 0x40000000u);
    for (int x = 8; x < 16; ++x) {
        EXPECT_EQ(image[2 * 16 + x], 0x80000000u);
        EXPECT_EQ(image[5 * 16 + x], Float16Int32(0xE000 + 40));
    }
}

TEST(ZB2Blocks, BadInputIsBoundedAndReported)
{
    std::vector<std::uint8_t> s = GridStream({0xF000, 0xF000, 0xF000, 0xF000, 0xF000, 0xF000});
    std::vector<std::uint32_t> image(16 * 8, 7);
    // No end byte.
    EXPECT_FALSE(UnpackByBlocks(s.data(), s.size(), image.data(), 16, 8));
    // The grid is interpolated before the records are read, so a stream without its end still
    // leaves a full picture behind the false result.
    EXPECT_EQ(image[3], 0x40000000u);
    // A record cut short.
    s.push_back(kZB2RawCell);
    // One code of the 64 follows. Had it been applied, pixel 0 would be 0x80000000; a cut record
    // changes nothing.
    PutCode(s, 0);
    PutCode(s, 0xF800);
    EXPECT_FALSE(UnpackByBlocks(s.data(), s.size(), image.data(), 16, 8));
    EXPECT_EQ(image[0], 0x40000000u);
    // A short grid, and sizes refused, leave the image untouched.
    std::vector<std::uint32_t> untouched(16 * 8, 7);
    // Five bytes cannot hold the 12-byte grid. Below, a width of 12 is not a whole number of cells
    // and a width of 0 has none.
    EXPECT_FALSE(UnpackByBlocks(s.data(), 5, untouched.data(), 16, 8));
    EXPECT_FALSE(UnpackByBlocks(s.data(), s.size(), untouched.data(), 12, 8));
    EXPECT_FALSE(UnpackByBlocks(s.data(), s.size(), untouched.data(), 0, 8));
    EXPECT_EQ(untouched, std::vector<std::uint32_t>(16 * 8, 7));
    EXPECT_TRUE(PackByBlocks(nullptr, Header(4096, 8), 0, 0).empty());
}

// Without memory for its grid the decoder tells the debugger and leaves
// the face as it was, even for a whole stream.
TEST(ZB2Blocks, AGridThatCannotBeAllocatedLeavesTheDestinationUntouched)
{
    std::vector<std::uint8_t> s = GridStream({0xF000, 0xF000, 0xF000, 0xF000, 0xF000, 0xF000});
    s.push_back(kZB2End);
    std::vector<std::uint32_t> image(16 * 8, 7);
    testing::internal::CaptureStderr();
    {
        // The inner scope ends this object before the captured text is read and the comparison
        // vector is built.
        const test::FailingNothrowArrays failing;
        EXPECT_FALSE(UnpackByBlocks(s.data(), s.size(), image.data(), 16, 8));
    }
    const std::string debugger = testing::internal::GetCapturedStderr();
    EXPECT_EQ(debugger, "ZB2decomp:malloc ReducedZbuffer: allocation failed !!!\n");
    EXPECT_EQ(image, std::vector<std::uint32_t>(16 * 8, 7));
    // With memory again, the same stream decodes.
    EXPECT_TRUE(UnpackByBlocks(s.data(), s.size(), image.data(), 16, 8));
    EXPECT_EQ(image[0], 0x40000000u);
}

TEST(ZB2Writer, CellTests)
{
    const int w = 8, h = 8;
    std::vector<float> source(64, 0.5f);
    std::vector<float> image(64, 0.5f);
    // Equal means: never valid, whatever the tolerance.
    EXPECT_FALSE(ValidateCell(0, 0, w, h, 8, 0.0f, source.data(), image.data(), nullptr));
    EXPECT_TRUE(ValidateCell(0, 0, w, h, 8, 0.001f, source.data(), image.data(), nullptr));
    // The lower triangle leaves out the diagonal.
    for (int r = 0; r < 8; ++r)
        image[std::size_t(r) * 8 + r] = 0.0f;
    EXPECT_TRUE(ValidateCell(0, 0, w, h, 8, 0.001f, source.data(), image.data(), nullptr));
    // The second argument picks the triangle: 0 the lower, 1 the upper, which owns the diagonal
    // and so sees the zeroed pixels.
    EXPECT_FALSE(ValidateCell(0, 1, w, h, 8, 0.001f, source.data(), image.data(), nullptr));

    std::vector<std::uint32_t> flags(64, 1);
    flags[0] = 0;
    // One bad pixel of 64 is a share of 1/64, which is not below the limit of 1/64. A refused cell
    // keeps its flags; an accepted one gets 0x10000 on its good pixels and 0xFFFF on the bad one.
    EXPECT_FALSE(FindLinearCell(0, w, h, 8, flags.data(), 1.0f / 64));
    EXPECT_EQ(flags[1], 1u);
    EXPECT_TRUE(FindLinearCell(0, w, h, 8, flags.data(), 2.0f / 64));
    EXPECT_EQ(flags[1], 0x10000u);
    EXPECT_EQ(flags[0], 0xFFFFu);
}

TEST(ZB2Sequences, RoundTripAndStatistics)
{
    const int w = 40, h = 3;
    std::vector<float> source(std::size_t(w) * h);
    std::mt19937 random(3);
    std::uniform_real_distribution<float> noise(0.1f, 0.9f);
    for (int x = 0; x < w; ++x) {
        source[x] = 0.2f + 0.01f * x;          // one line: an interpolated run
        source[std::size_t(w) + x] = noise(random);  // raw runs
        source[std::size_t(2 * w) + x] = 0.5f;
    }
    std::vector<std::uint8_t> stream;
    SZB2Statistics stats;
    const std::size_t size = PackZB2(source.data(), stream, w, h, 0.1f, &stats);
    ASSERT_EQ(size, stream.size());
    EXPECT_EQ(stream.front(), kZB2Start);
    EXPECT_EQ(stream.back(), kZB2End);
    // The start byte, the end byte and one byte for each row.
    EXPECT_EQ(stats.controlBytes, 2u + h);
    // The line and the constant row give one run each at least; the noise may add more by chance,
    // hence no exact count.
    EXPECT_GE(stats.interpolatedRuns, 2u);
    EXPECT_EQ(stats.interpolatedBytes, 7 * stats.interpolatedRuns);
    EXPECT_EQ(stats.interpolatedBytes + stats.rawBytes + stats.controlBytes, size);

    // Depths are not negative, so -1 marks a pixel that was not written.
    std::vector<float> decoded(source.size(), -1.0f);
    ASSERT_TRUE(Unpack(stream.data(), stream.size(), decoded.data(), w, h));
    for (int y = 0; y < h; ++y) {
        // The last column is never coded.
        EXPECT_EQ(decoded[std::size_t(y) * w + w - 1], -1.0f);
        for (int x = 0; x < w - 1; ++x)
            EXPECT_NEAR(decoded[std::size_t(y) * w + x], source[std::size_t(y) * w + x], 2e-3f) << x << "," << y;
    }
    // Raw values decode to their codes exactly.
    EXPECT_EQ(decoded[std::size_t(w) + 3], Int16Float32(Float32Int16(source[std::size_t(w) + 3])));

    std::vector<float> untouched(source.size(), -1.0f);
    // A wrong first byte is refused before a pixel is written.
    stream[0] = 9;
    EXPECT_FALSE(Unpack(stream.data(), stream.size(), untouched.data(), w, h));
    EXPECT_EQ(untouched, std::vector<float>(source.size(), -1.0f));
}

TEST(ZB2Sequences, RunsPastTheRowAreCut)
{
    // The run's length is 16 bits, low byte first: 3 values for a row of 2. The two that fit are
    // stored as 1.0, and the call still returns false.
    std::vector<std::uint8_t> s = {kZB2Start, kZB2RawRun, 3, 0};
    for (int i = 0; i < 3; ++i)
        PutCode(s, 0xF800);
    s.push_back(kZB2End);
    std::vector<float> row(2, 0.0f);
    EXPECT_FALSE(Unpack(s.data(), s.size(), row.data(), 2, 1));
    EXPECT_EQ(row, std::vector<float>(2, 1.0f));
    // Short streams stop.
    EXPECT_FALSE(Unpack(s.data(), 5, row.data(), 2, 1));
}

TEST(ZB2Sequences, ShortRunsAreRemoved)
{
    // Zero separates the runs. The run of three is cleared, the run of four is long enough to
    // stay.
    std::vector<std::uint32_t> flags = {0, 5, 5, 5, 0, 6, 6, 6, 6, 0};
    RemoveShortLinear(flags.data(), 10, 1);
    EXPECT_EQ(flags, (std::vector<std::uint32_t>{0, 0, 0, 0, 0, 6, 6, 6, 6, 0}));
    std::vector<float> far = {0.0f, 0.2f, 0.5f};
    // Depths below the limit are raised to it; 0.5 is above and stays.
    RemoveZfar(far.data(), 3, 1, 0.3f);
    EXPECT_EQ(far, (std::vector<float>{0.3f, 0.3f, 0.5f}));
}
