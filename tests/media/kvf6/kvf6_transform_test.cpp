#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "media/kvf6/kvf6_transform.h"

namespace {

using kvf6::NibbleReader;
using kvf6::TransformDecoder;

std::vector<std::uint8_t> Pack(const std::vector<std::uint8_t>& nibbles)
{
    std::vector<std::uint8_t> bytes((nibbles.size() + 1) / 2, 0);
    for (std::size_t i = 0; i < nibbles.size(); ++i)
        bytes[i / 2] |= static_cast<std::uint8_t>((nibbles[i] & 0xF) << (i % 2 ? 4 : 0));
    return bytes;
}

struct Coefs {
    std::vector<std::uint8_t> bytes; // what the reader reads (a moved vector keeps its buffer)
    bool ok;
    std::int32_t values[3][64];
    unsigned masks[3];
    NibbleReader reader;
};

Coefs Read(const std::vector<std::uint8_t>& nibbles, int quality = 50)
{
    TransformDecoder decoder;
    decoder.Init_Qualite_JPEG(quality);
    Coefs result{};
    result.bytes = Pack(nibbles);
    result.reader.Start(result.bytes.data(), result.bytes.data() + result.bytes.size());
    result.ok = decoder.Coefs_JPEG(result.reader, result.values, result.masks);
    return result;
}

TEST(KVF6Quality, MultipliersOfTheWorkedQualities)
{
    struct Case {
        int quality;
        int lumDc, chromaDc;
    } cases[] = {{50, 32, 34}, {100, 16, 16}, {1, 510, 510}, {0, 510, 510}, {200, 16, 16}};
    for (const Case& c : cases) {
        TransformDecoder decoder;
        decoder.Init_Qualite_JPEG(c.quality);
        EXPECT_EQ(decoder.Multiplier(0, 0), c.lumDc) << c.quality;
        EXPECT_EQ(decoder.Multiplier(1, 0), c.chromaDc) << c.quality;
        EXPECT_EQ(decoder.Multiplier(2, 0), c.chromaDc) << c.quality;
    }
    EXPECT_EQ(kvf6::QuantisationStep(16, 100), 8) << "the smallest step is 8";
    EXPECT_EQ(kvf6::QuantisationStep(99, 1), 255);
    EXPECT_EQ(kvf6::QuantisationStep(11, 50), 11);
    EXPECT_EQ(kvf6::QuantisationStep(11, 10), 55); // scale 500
    // Zig-zag position 1 is natural index 1: step 11 at quality 50, F(1) = 22725.
    TransformDecoder decoder;
    decoder.Init_Qualite_JPEG(50);
    EXPECT_EQ(decoder.Multiplier(0, 1), (11 * 22725) >> 13);
    EXPECT_EQ(decoder.Multiplier(0, 63), (99 * 1247) >> 13);
}

TEST(KVF6Quality, AanScaleAndZigZagTables)
{
    EXPECT_EQ(kvf6::kAanScale[0], 16384);
    EXPECT_EQ(kvf6::kAanScale[1], 22725);
    EXPECT_EQ(kvf6::kAanScale[9], 31521);
    EXPECT_EQ(kvf6::kAanScale[63], 1247);
    const int first[16] = {0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5};
    for (int p = 0; p < 16; ++p)
        EXPECT_EQ(kvf6::kZigZag[p], first[p]);
    EXPECT_EQ(kvf6::kZigZag[63], 63);
    bool seen[64] = {};
    for (int p = 0; p < 64; ++p)
        seen[kvf6::kZigZag[p]] = true;
    for (bool s : seen)
        EXPECT_TRUE(s);
}

TEST(KVF6Coefficients, DcNibblesAreTwosComplementBytes)
{
    struct Case {
        std::uint8_t h, l;
        int value;
    } cases[] = {{0xF, 0xF, -1}, {0x7, 0xF, 127}, {0x8, 0x0, -128}, {0x0, 0x0, 0}, {0x0, 0x1, 1}};
    for (const Case& c : cases) {
        Coefs r = Read({c.h, c.l, 0, 0, 0, 0, 0, 0, 0}, 100);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.values[0][0], c.value * 16) << int(c.h) << int(c.l);
        EXPECT_EQ(r.masks[0], 0x101u);
    }
}

TEST(KVF6Coefficients, RunAndLevelCodes)
{
    // Each case: the nibbles after the luminance DC (0, 0), and the values
    // expected by zig-zag position from 1 (divided by their multipliers).
    struct Case {
        const char* name;
        std::vector<std::uint8_t> codes;
        std::vector<std::pair<int, int>> values; // (position, value)
    } cases[] = {
        {"2: one zero then +1", {2, 0}, {{2, 1}}},
        {"3: one zero then -1", {3, 0}, {{2, -1}}},
        {"7: three zeros then -1", {7, 0}, {{4, -1}}},
        {"1 then 14: six zeros", {1, 14, 11, 3, 0}, {{7, 4}}},
        {"8 k=0", {8, 0b0100, 0b0111, 0}, {{3, 2}, {4, -1}}},
        {"8 k=1 takes the upper bits of a3", {8, 0b0001, 0b0000, 0b1011, 0}, {{2, 1}, {3, 1}, {4, -2}}},
        {"8 k=3", {8, 0b0011, 0b0110, 0b1101, 0b1100, 0}, {{2, 2}, {3, -2}, {4, -1}, {5, 2}, {6, -1}}},
        {"9 r=1 k=2", {9, 0b0110, 7, 8, 15, 0}, {{3, 8}, {4, -8}, {5, -1}}},
        {"10", {10, 0b1001, 0}, {{1, -2}, {2, 2}}},
        {"12", {12, 0, 15, 0}, {{1, 1}, {2, -1}}},
        {"13", {13, 1, 2, 3, 0}, {{1, 2}, {2, 3}, {3, 4}}},
        {"15", {15, 0x9, 0xC, 0}, {{1, -100}}},
    };
    TransformDecoder decoder;
    decoder.Init_Qualite_JPEG(50);
    for (const Case& c : cases) {
        std::vector<std::uint8_t> nibbles = {0, 0};
        nibbles.insert(nibbles.end(), c.codes.begin(), c.codes.end());
        for (int i = 0; i < 2; ++i)
            nibbles.insert(nibbles.end(), {0, 0, 0});
        Coefs r = Read(nibbles);
        ASSERT_TRUE(r.ok) << c.name;
        std::int32_t expected[64] = {};
        for (auto [position, value] : c.values)
            expected[kvf6::kZigZag[position]] = value * decoder.Multiplier(0, position);
        for (int n = 0; n < 64; ++n)
            EXPECT_EQ(r.values[0][n], expected[n]) << c.name << " natural " << n;
        EXPECT_FALSE(r.reader.bad) << c.name;
    }
}

TEST(KVF6Coefficients, AValueAtPosition63EndsTheComponentWithoutAnEndCode)
{
    // DC, positions 1 to 62 zero, a value at 63; the next nibbles are the
    // DC of the chrominance components.
    std::vector<std::uint8_t> nibbles = {0, 0};
    for (int i = 0; i < 12; ++i)
        nibbles.push_back(1); // positions 1..60 zero
    nibbles.insert(nibbles.end(), {14, 14, 11, 0}); // 61, 62 zero; +1 at 63
    nibbles.insert(nibbles.end(), {0, 5, 0});       // U: DC 5, end
    nibbles.insert(nibbles.end(), {0, 0, 0});       // V
    Coefs r = Read(nibbles);
    ASSERT_TRUE(r.ok);
    EXPECT_NE(r.values[0][63], 0);
    EXPECT_EQ(r.masks[0], 0x101u | 0x80u | 0x8000u);
    TransformDecoder decoder;
    decoder.Init_Qualite_JPEG(50);
    EXPECT_EQ(r.values[1][0], 5 * decoder.Multiplier(1, 0)) << "the nibble after position 63 is the next DC";
    EXPECT_FALSE(r.reader.bad);
}

TEST(KVF6Coefficients, AfterZeroSkipsToTheEndTheNextNibbleIsStillACode)
{
    // 12 x code 1 and code 14 ... bring the position past the last value;
    // code 0 then ends the component.
    std::vector<std::uint8_t> nibbles = {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 14, 0};
    nibbles.insert(nibbles.end(), {0, 0, 0, 0, 0, 0});
    Coefs r = Read(nibbles);
    ASSERT_TRUE(r.ok);
    EXPECT_FALSE(r.reader.bad);
}

TEST(KVF6Coefficients, StoringPastPosition63IsRefused)
{
    std::vector<std::uint8_t> nibbles = {0, 0};
    for (int i = 0; i < 12; ++i)
        nibbles.push_back(1);
    nibbles.insert(nibbles.end(), {14, 14, 12, 0, 0}); // values at 63 and 64
    nibbles.insert(nibbles.end(), {0, 0, 0, 0, 0, 0});
    EXPECT_FALSE(Read(nibbles).ok);
    // A stream that ends inside a component.
    Coefs r = Read({0, 0, 11});
    EXPECT_FALSE(r.ok);
}

// Reference two-dimensional passes, every line transformed.
void Passes(std::int32_t block[64], bool rowsFirst)
{
    std::int32_t copy[64];
    std::memcpy(copy, block, sizeof(copy));
    // Use the library's transform with masks that force the full order: a
    // full row mask 0xFF with one column bit less (0x7F) puts rows first.
    kvf6::IDCT(copy, rowsFirst ? (0x7Fu | (0xFFu << 8)) : (0xFFu | (0x7Fu << 8)));
    std::memcpy(block, copy, sizeof(copy));
}

TEST(KVF6Idct, PassOrderFollowsTheMasks)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> coefficients; // (natural index, value)
        bool rowsFirst;
        bool ordersDiffer; // a single line transforms alike either way
    } cases[] = {
        {"row 0 only: rows first", {{0, 90}, {1, 400}, {2, -300}, {5, 123}}, true, false},
        {"column 0 only: columns first", {{0, 90}, {8, 400}, {16, -300}, {40, 123}}, false, false},
        {"row 7 and no column 7: rows first (bit 7 is negative)", {{56, 333}, {57, -222}, {9, 77}}, true, true},
        {"equal masks: columns first", {{9, 333}, {18, -211}}, false, true},
        {"rows below columns: rows first", {{1, 500}, {2, -340}, {3, 99}, {10, 270}}, true, true},
    };
    for (const Case& c : cases) {
        std::int32_t block[64] = {};
        unsigned mask = 0x101;
        for (auto [n, v] : c.coefficients) {
            block[n] = v;
            mask |= (1u << (n & 7)) | (1u << (8 + (n >> 3)));
        }
        std::int32_t expected[64], other[64];
        std::memcpy(expected, block, sizeof(block));
        std::memcpy(other, block, sizeof(block));
        Passes(expected, c.rowsFirst);
        Passes(other, !c.rowsFirst);
        kvf6::IDCT(block, mask);
        EXPECT_EQ(0, std::memcmp(block, expected, sizeof(block))) << c.name;
        if (c.ordersDiffer) {
            EXPECT_NE(0, std::memcmp(block, other, sizeof(block))) << c.name << ": the case should tell the orders apart";
        }
    }
}

TEST(KVF6Idct, DcOnlyFillsTheBlock)
{
    std::int32_t block[64] = {16};
    kvf6::IDCT(block, 0x101);
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(block[i], 16);
}

TEST(KVF6Colour, ConversionAndPacking)
{
    EXPECT_EQ(kvf6::ColourA(1), 2);
    EXPECT_EQ(kvf6::ColourA(-1), 0);
    EXPECT_EQ(kvf6::ColourA(-10), -15);
    EXPECT_EQ(kvf6::ColourB(-4), -1);
    EXPECT_EQ(kvf6::ColourB(5), 1);

    struct Case {
        std::int32_t y, u, v;
        std::uint16_t p16, p15;
    } cases[] = {
        {0, 0, 0, 0x8410, 0x4210},          // mid grey
        {16 * 200, 0, 0, 0xFFDF, 0x7FDF},   // saturated: green never full
        {-16 * 200, 0, 0, 0x0000, 0x0000},  // black
        {16, 0, 0, 0x8410, 0x4210},         // L = 129
        {0, 16 * 60, 0, 0x837F, 0x41BF},    // blue: B = 128 + 120, G = 128 - 20
        {0, 0, 16 * 60, 0xE290, 0x7150},    // red: R = 128 + 96, G = 128 - 48
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kvf6::Pixel16(c.y, c.u, c.v), c.p16) << c.y << "," << c.u << "," << c.v;
        EXPECT_EQ(kvf6::Pixel15(c.y, c.u, c.v), c.p15) << c.y << "," << c.u << "," << c.v;
    }
    // Far outside the table range the formulas still apply, with no overflow.
    EXPECT_EQ(kvf6::Pixel16(0x7FFFFFF0, 0, 0), 0xFFDF);
    EXPECT_EQ(kvf6::Pixel16(0x7FFFFFF0, 0x7FFFFFF0, 0x7FFFFFF0), 0xF81F); // green pulled to 0
    EXPECT_EQ(kvf6::Pixel16(INT32_MIN, INT32_MIN, INT32_MIN), 0x07C0);   // green pushed to its top
}

TEST(KVF6Transform, ZeroDcBlockIsMidGreyInBothFormats)
{
    std::vector<std::uint8_t> bytes = Pack({0, 0, 0, 0, 0, 0, 0, 0, 0});
    TransformDecoder decoder;
    decoder.Init_Qualite_JPEG(50);
    for (bool out16 : {true, false}) {
        NibbleReader reader;
        reader.Start(bytes.data(), bytes.data() + bytes.size());
        std::uint16_t pixels[8 * 10];
        std::fill(std::begin(pixels), std::end(pixels), 0x1234);
        ASSERT_TRUE(decoder.JPEG_8x8(reader, pixels, 10, out16));
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 10; ++c)
                EXPECT_EQ(pixels[r * 10 + c], c < 8 ? (out16 ? 0x8410 : 0x4210) : 0x1234) << r << "," << c;
    }
}

TEST(KVF6Transform, QualityHundredLuminanceDcOneGivesLevel129)
{
    Coefs r = Read({0, 1, 0, 0, 0, 0, 0, 0, 0}, 100);
    ASSERT_TRUE(r.ok);
    kvf6::IDCT(r.values[0], r.masks[0]);
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ((r.values[0][i] >> 4) + 128, 129);
}

} // namespace

namespace {

// Nibbles of one transform block: per component a DC, a few value codes
// with their argument nibbles, and the end code.
std::vector<std::uint8_t> RandomBlock(std::mt19937& random)
{
    std::uniform_int_distribution<int> nibble(0, 15), count(0, 12);
    const int codes[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1};
    const int arguments[] = {0, 0, 0, 0, 0, 0, 4, 5, 1, 1, 2, 3, 0, 2, 0};
    std::uniform_int_distribution<int> pick(0, 14);
    std::vector<std::uint8_t> out;
    for (int component = 0; component < 3; ++component) {
        out.push_back(static_cast<std::uint8_t>(nibble(random)));
        out.push_back(static_cast<std::uint8_t>(nibble(random)));
        for (int k = count(random); k > 0; --k) {
            const int i = pick(random);
            out.push_back(static_cast<std::uint8_t>(codes[i]));
            for (int a = 0; a < arguments[i]; ++a)
                out.push_back(static_cast<std::uint8_t>(nibble(random)));
        }
        out.push_back(0);
    }
    return out;
}

} // namespace

// The block writer (processor lanes) against the reference steps:
// coefficients, IDCT of each component, one pixel at a time.
TEST(KVF6Block, PixelsMatchTheReferenceSteps)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> quality(1, 100);
    int compared = 0, wide = 0;
    for (int trial = 0; trial < 6000; ++trial) {
        const std::vector<std::uint8_t> bytes = Pack(RandomBlock(random));
        TransformDecoder decoder;
        decoder.Init_Qualite_JPEG(quality(random));
        const bool out16 = trial % 2 == 0;
        NibbleReader a, b;
        a.Start(bytes.data(), bytes.data() + bytes.size());
        b.Start(bytes.data(), bytes.data() + bytes.size());
        std::uint16_t pixels[8 * 9];
        std::fill(std::begin(pixels), std::end(pixels), 0xABCD);
        const bool ok = decoder.JPEG_8x8(a, pixels, 9, out16);
        std::int32_t coefs[3][64];
        unsigned masks[3];
        ASSERT_EQ(ok, decoder.Coefs_JPEG(b, coefs, masks)) << trial;
        if (!ok)
            continue;
        bool large = false;
        for (int c = 0; c < 3; ++c) {
            kvf6::IDCT(coefs[c], masks[c]);
            for (int i = 0; i < 64; ++i)
                large |= coefs[c][i] < -32768 || coefs[c][i] > 32767;
        }
        wide += large;
        for (int r = 0; r < 8; ++r) {
            for (int c = 0; c < 8; ++c) {
                const int i = 8 * r + c;
                const std::uint16_t expected = out16 ? kvf6::Pixel16(coefs[0][i], coefs[1][i], coefs[2][i])
                                                     : kvf6::Pixel15(coefs[0][i], coefs[1][i], coefs[2][i]);
                ASSERT_EQ(pixels[9 * r + c], expected) << "trial " << trial << " pixel " << i;
            }
            ASSERT_EQ(pixels[9 * r + 8], 0xABCD);
        }
        ++compared;
    }
    EXPECT_GT(compared, 2000);
    EXPECT_GT(wide, 100);
    EXPECT_GT(compared - wide, 1000);
}

namespace {

// A stream of transform blocks as a picture holds them: well-formed blocks,
// blocks of large values (which leave the 16-bit lanes), and noise (which
// stores past position 63 or runs on), maybe cut short anywhere.
std::vector<std::uint8_t> RandomStream(std::mt19937& random)
{
    std::uniform_int_distribution<int> kind(0, 9), nibble(0, 15), blocks(1, 6), noise(1, 40);
    std::vector<std::uint8_t> nibbles;
    for (int b = blocks(random); b > 0; --b) {
        const int k = kind(random);
        if (k < 6) {
            const std::vector<std::uint8_t> block = RandomBlock(random);
            nibbles.insert(nibbles.end(), block.begin(), block.end());
        } else if (k < 8) {
            // Byte values at the start of each component.
            for (int component = 0; component < 3; ++component) {
                nibbles.insert(nibbles.end(), {0x7, 0xF});
                for (int i = 0; i < 6; ++i)
                    nibbles.insert(nibbles.end(), {15, static_cast<std::uint8_t>(nibble(random) | 8), 0});
                nibbles.push_back(0);
            }
        } else {
            for (int i = noise(random); i > 0; --i)
                nibbles.push_back(static_cast<std::uint8_t>(nibble(random)));
        }
    }
    std::vector<std::uint8_t> bytes = Pack(nibbles);
    if (kind(random) < 3)
        bytes.resize(std::uniform_int_distribution<std::size_t>(0, bytes.size())(random));
    return bytes;
}

} // namespace

// The code tables against the reading one nibble at a time, block after
// block of one stream: the same verdict, the same reason (the stream
// running out, or a code storing past 63), and on success the same values,
// masks and place in the stream.
TEST(KVF6Coefficients, TablesReadWhatTheNibblesSay)
{
    std::mt19937 random(74);
    std::uniform_int_distribution<int> quality(1, 100);
    int blocks = 0, refused = 0, ranOut = 0;
    for (int trial = 0; trial < 4000; ++trial) {
        const std::vector<std::uint8_t> bytes = RandomStream(random);
        TransformDecoder decoder;
        decoder.Init_Qualite_JPEG(quality(random));
        NibbleReader tables, nibbles;
        tables.Start(bytes.data(), bytes.data() + bytes.size());
        nibbles.Start(bytes.data(), bytes.data() + bytes.size());
        for (;;) {
            std::int32_t a[3][64], b[3][64];
            unsigned am[3], bm[3];
            const bool ok = decoder.Coefs_JPEG(tables, a, am);
            ASSERT_EQ(ok, decoder.CoefsByNibble(nibbles, b, bm)) << "trial " << trial;
            ASSERT_EQ(tables.bad, nibbles.bad) << "trial " << trial;
            if (!ok) {
                (tables.bad ? ranOut : refused)++;
                break;
            }
            ++blocks;
            ASSERT_EQ(tables.Taken(), nibbles.Taken()) << "trial " << trial;
            for (int c = 0; c < 3; ++c) {
                ASSERT_EQ(am[c], bm[c]) << "trial " << trial << " component " << c;
                for (int i = 0; i < 64; ++i)
                    ASSERT_EQ(a[c][i], b[c][i]) << "trial " << trial << " component " << c << " index " << i;
            }
        }
    }
    EXPECT_GT(blocks, 5000) << refused << " " << ranOut;
    EXPECT_GT(refused, 200);
    EXPECT_GT(ranOut, 200);
}

// The SSE2 form of a transform block against the portable one, block after
// block (odd and even starts in the stream), in both pixel formats, and a
// clean block after each stream: a failed or wide block leaves nothing
// behind for the next.
TEST(KVF6Block, Sse2FormMatchesThePortableForm)
{
    std::mt19937 random(740);
    std::uniform_int_distribution<int> quality(1, 100);
    int compared = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        const bool out16 = trial % 2 == 0;
        TransformDecoder decoder;
        decoder.Init_Qualite_JPEG(quality(random));
        auto run = [&](const std::vector<std::uint8_t>& bytes) {
            NibbleReader a, b;
            a.Start(bytes.data(), bytes.data() + bytes.size());
            b.Start(bytes.data(), bytes.data() + bytes.size());
            for (;;) {
                std::uint16_t sse[8 * 9], portable[8 * 9];
                std::fill(std::begin(sse), std::end(sse), 0xABCD);
                std::fill(std::begin(portable), std::end(portable), 0xABCD);
                const bool ok = decoder.JPEG_8x8_Sse2(a, sse, 9, out16);
                ASSERT_EQ(ok, decoder.JPEG_8x8_Portable(b, portable, 9, out16)) << "trial " << trial;
                ASSERT_EQ(a.bad, b.bad) << "trial " << trial;
                for (int i = 0; i < 8 * 9; ++i)
                    ASSERT_EQ(sse[i], portable[i]) << "trial " << trial << " pixel " << i;
                if (!ok)
                    return;
                ++compared;
            }
        };
        run(RandomStream(random));
        run(Pack(RandomBlock(random)));
    }
    EXPECT_GT(compared, 8000) << compared;
}

// The transform in 16-bit lanes against IDCT on the dequantised values,
// component by component, wherever its bound lets it take a block: masks
// of every shape (a free order asked both ways), values small and large,
// signs alike or alternating (which drive the steps of the passes to their
// extremes), a lone coefficient beside the DC, and each pattern scaled to
// the largest size the bound admits.
TEST(KVF6Block, LanesTransformMatchesIdctWithinItsBound)
{
    std::mt19937 random(1741);
    std::uniform_int_distribution<int> quality(1, 100), component(0, 2), lines(1, 8), coin(0, 1), kind(0, 4);
    std::uniform_int_distribution<int> byte(-128, 127), level(-8, 8);
    int accepted = 0, refused = 0, nearLimit = 0;
    for (int trial = 0; trial < 6000; ++trial) {
        TransformDecoder decoder;
        decoder.Init_Qualite_JPEG(trial % 4 == 0 ? 1 : quality(random));
        const int c = component(random);
        // Small shapes are the common ones.
        const int rows = coin(random) ? lines(random) : 1 + lines(random) / 4;
        const int columns = coin(random) ? lines(random) : 1 + lines(random) / 4;
        const int k = kind(random);
        std::int16_t pattern[64] = {};
        unsigned mask = 0x101;
        for (int r = 0; r < rows; ++r)
            for (int col = 0; col < columns; ++col) {
                // The last row and column always hold one, so that the
                // mask has the shape drawn.
                const bool corner = (r == rows - 1 && col == 0) || (col == columns - 1 && r == 0);
                const bool lone = r == rows - 1 && col == columns - 1;
                if (k == 4 ? r + col > 0 && !lone : !corner && r + col > 0 && coin(random))
                    continue;
                int v = k == 0 ? level(random) : byte(random);
                if (k == 4)
                    v = coin(random) ? 127 : -128;
                else if (k >= 2) { // signs alike, or alternating along rows and columns
                    v = std::abs(v) + 1;
                    if (k == 3 && (r + col) % 2)
                        v = -v;
                }
                pattern[8 * r + col] = static_cast<std::int16_t>(std::clamp(v, -128, 127));
                mask |= (1u << col) | (1u << (8 + r));
            }
        // Scaled down until the bound takes it (from the pattern itself, so
        // that the largest admitted values are tried).
        for (int divisor = 1; divisor <= 256; divisor *= 2) {
            std::int16_t values[64];
            for (int i = 0; i < 64; ++i)
                values[i] = static_cast<std::int16_t>(pattern[i] / divisor);
            std::int32_t expected[64];
            for (int p = 0; p < 64; ++p) {
                const int n = kvf6::kZigZag[p];
                expected[n] = values[n] * decoder.Multiplier(c, p);
            }
            kvf6::IDCT(expected, mask);
            const bool rowsFirst = coin(random);
            std::int32_t lanes[64];
            if (!decoder.ComponentInLanes(c, values, mask, rowsFirst, lanes)) {
                ++refused;
                continue;
            }
            ++accepted;
            int largest = 0;
            for (int i = 0; i < 64; ++i) {
                ASSERT_EQ(lanes[i], expected[i] + (c == 0 ? 2048 : 0))
                    << "trial " << trial << " divisor " << divisor << " mask " << std::hex << mask << std::dec
                    << " index " << i;
                largest = std::max(largest, std::abs(expected[i]));
            }
            nearLimit += largest > 16384;
            break;
        }
    }
    EXPECT_GT(accepted, 5000);
    EXPECT_GT(refused, 1000);
    EXPECT_GT(nearLimit, 300);
}
