#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "media/kvf6/kvf6.h"
#include "media/kvf6/kvf6_encoder.h"

namespace {

using kvf6::PictureWriter;

// A transform block of one flat colour: luminance DC only.
void FlatBlock(PictureWriter& w, int lumaDc)
{
    const auto dc = static_cast<std::uint8_t>(lumaDc);
    w.Nibbles(std::vector<std::uint8_t>{static_cast<std::uint8_t>(dc >> 4), static_cast<std::uint8_t>(dc & 0xF), 0, 0, 0, 0, 0, 0, 0});
}

// Decodes with a 16-bit decoder of that size; the output starts as `fill`.
struct Decoded {
    int result;
    std::vector<std::uint16_t> pixels;
};

Decoded Decode(int rows, int width, const std::vector<std::uint8_t>& data, const std::vector<std::uint16_t>* previous,
               const std::vector<std::uint16_t>& fill)
{
    KVF6Decoder decoder;
    EXPECT_EQ(decoder.Init_All_16(rows, width), rows);
    Decoded d{0, fill};
    d.result = decoder.Decode(data, previous ? std::span<const std::uint16_t>(*previous) : std::span<const std::uint16_t>(), d.pixels);
    return d;
}

std::vector<std::uint16_t> Pattern(int rows, int width, std::uint16_t salt = 0)
{
    std::vector<std::uint16_t> p(static_cast<std::size_t>(rows) * width);
    for (std::size_t i = 0; i < p.size(); ++i)
        p[i] = static_cast<std::uint16_t>(i * 7 + salt);
    return p;
}

// Window indices of a displacement from the block's corner.
unsigned PreviousWindow(int dx, int dy) { return static_cast<unsigned>((31 - dy) << 6 | (31 - dx)); }
unsigned CurrentWindow(int dx, int dy) { return static_cast<unsigned>((6 - dy) << 7 | (63 - dx)); }
int PartX(int j) { return 4 * ((j >> 2) & 1) + 2 * (j & 1); }
int PartY(int j) { return 4 * (j >> 3) + 2 * ((j & 3) >> 1); }

std::uint16_t At(const std::vector<std::uint16_t>& p, int width, int x, int y) { return p[static_cast<std::size_t>(y) * width + x]; }

bool BlockEquals(const std::vector<std::uint16_t>& a, int ax, int ay, const std::vector<std::uint16_t>& b, int bx, int by,
                 int width, int w = 8, int h = 8)
{
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            if (At(a, width, ax + c, ay + r) != At(b, width, bx + c, by + r))
                return false;
    return true;
}

TEST(KVF6Spiral, TableRunsFromTheCentreOutward)
{
    KVF6Decoder decoder;
    decoder.Init_All_16(8, 8);
    const auto& s = decoder.SpiralVectors();
    const int first[12][2] = {{1, 0}, {0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}, {2, -1}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(s[i].dx, first[i][0]) << i;
        EXPECT_EQ(s[i].dy, first[i][1]) << i;
    }
    EXPECT_EQ(s[4095].dx, 32);
    EXPECT_EQ(s[4095].dy, 32);
    EXPECT_EQ(s[4094].dx, 31);
    EXPECT_EQ(s[4094].dy, 32);
    for (const auto& v : s) {
        EXPECT_GE(v.dx, -31);
        EXPECT_LE(v.dx, 32);
        EXPECT_GE(v.dy, -31);
        EXPECT_LE(v.dy, 32);
    }
}

TEST(KVF6KeyPicture, LongVectorCopiesAndTheColumnWrap)
{
    // 24 x 16: row 0 is three flat blocks; block (1, 0) copies its left
    // neighbour; block (0, 1) copies "the block to the left", which wraps to
    // the last column of its own row (not decoded yet: the output's fill).
    PictureWriter w;
    w.Bits(0b110, 3);
    FlatBlock(w, 40);
    w.Bits(0b111, 3); // long-vector copy, t = 0
    w.Bits(0, 2);
    w.Word(136u << 7);
    w.Bits(0b110, 3);
    FlatBlock(w, -40);
    w.Bits(0b111, 3);
    w.Bits(0, 2);
    w.Word(136u << 7);
    w.Bits(0b110, 3);
    FlatBlock(w, 0);
    w.Bits(0b110, 3);
    FlatBlock(w, 0);
    const std::vector<std::uint16_t> fill = Pattern(16, 24);
    Decoded d = Decode(16, 24, w.Finish(-50), nullptr, fill);
    ASSERT_EQ(d.result, KVF6_OK);
    EXPECT_NE(At(d.pixels, 24, 0, 0), At(d.pixels, 24, 16, 0));
    EXPECT_TRUE(BlockEquals(d.pixels, 8, 0, d.pixels, 0, 0, 24));
    EXPECT_TRUE(BlockEquals(d.pixels, 0, 8, fill, 16, 8, 24)) << "the source column wraps to width - 8";
}

TEST(KVF6KeyPicture, LongVectorFarLeftTakesWidthMinus72)
{
    // hx 200 at block column 0: column 512 - 72 = 440 of row 0.
    PictureWriter w;
    w.Bits(0b111, 3);
    w.Bits(0, 2);
    w.Word(200u << 7);
    for (int i = 1; i < 64; ++i) {
        w.Bits(0b110, 3);
        FlatBlock(w, 0);
    }
    const std::vector<std::uint16_t> fill = Pattern(8, 512);
    Decoded d = Decode(8, 512, w.Finish(-50), nullptr, fill);
    ASSERT_EQ(d.result, KVF6_OK);
    EXPECT_TRUE(BlockEquals(d.pixels, 0, 0, fill, 440, 0, 512));
}

TEST(KVF6KeyPicture, TransformNumberComesFromTwoBitsAndWordBit15)
{
    // Block (1, 0) copies block (0, 0) of a non-symmetric picture with each
    // mapping; the low bit of t is bit 15 of the word.
    for (unsigned t = 0; t < 8; ++t) {
        PictureWriter w;
        w.Bits(0b111, 3);
        w.Bits(0, 2);
        w.Word(136u << 7); // block (0, 0) copies the wrapped (1, 0): the fill
        w.Bits(0b111, 3);
        w.Bits(t >> 1, 2);
        w.Word((t & 1) << 15 | 136u << 7);
        const std::vector<std::uint16_t> fill = Pattern(8, 16);
        Decoded d = Decode(8, 16, w.Finish(-50), nullptr, fill);
        ASSERT_EQ(d.result, KVF6_OK);
        auto S = [&](int i, int j) { return At(fill, 16, 8 + j, i); }; // block (0,0) now holds fill of (1,0)
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) {
                const int m = 7;
                std::uint16_t expected;
                switch (t) {
                case 0: expected = S(r, c); break;
                case 1: expected = S(r, m - c); break;
                case 2: expected = S(m - r, c); break;
                case 3: expected = S(m - r, m - c); break;
                case 4: expected = S(m - c, m - r); break;
                case 5: expected = S(m - c, r); break;
                case 6: expected = S(c, m - r); break;
                default: expected = S(c, r); break;
                }
                ASSERT_EQ(At(d.pixels, 16, 8 + c, r), expected) << "t " << t << " at " << r << "," << c;
            }
    }
}

TEST(KVF6KeyPicture, ShortVectorsUseTheCurrentWindowWhateverBit15)
{
    // Block (1, 1) split into 4x4 parts, each into 2x2 parts; every 2x2 part
    // copies the same part of the block to its left. Displacements count
    // from the block's corner, so each part names its own offset.
    for (unsigned bit15 : {0u, 1u}) {
        PictureWriter w;
        w.Bits(0b111, 3); // blocks (0, 0) and (1, 0): copies of the fill
        w.Bits(0, 2);
        w.Word(136u << 7);
        w.Bits(0b111, 3);
        w.Bits(0, 2);
        w.Word(136u << 7);
        w.Bits(0b111, 3); // block (0, 1): the fill of (1, 1) mirrored
        w.Bits(0, 2);
        w.Word(1u << 15 | 136u << 7);
        w.Bits(0b10, 2);
        for (int q = 0; q < 4; ++q) {
            w.Bits(0b11, 2);
            for (int k = 0; k < 4; ++k) {
                const int j = 4 * q + k;
                w.Word(bit15 << 15 | CurrentWindow(PartX(j) - 8, PartY(j)));
            }
        }
        Decoded d = Decode(16, 16, w.Finish(-50), nullptr, Pattern(16, 16));
        ASSERT_EQ(d.result, KVF6_OK);
        EXPECT_TRUE(BlockEquals(d.pixels, 8, 8, d.pixels, 0, 8, 16)) << bit15;
        EXPECT_FALSE(BlockEquals(d.pixels, 8, 8, Pattern(16, 16), 8, 8, 16)) << bit15;
    }
}

TEST(KVF6ShortVector, DisplacementsCountFromTheBlockCorner)
{
    // Index 2015 of the previous-picture window is (0, 0): every 2x2 part
    // takes the block's top-left 2x2 pixels.
    const std::vector<std::uint16_t> previous = Pattern(8, 16, 5);
    PictureWriter w;
    w.Bits(0b1110, 4);
    for (int q = 0; q < 4; ++q) {
        w.Bits(0b111, 3);
        for (int k = 0; k < 4; ++k) {
            w.Bits(0b10, 2);
            w.Word(2015);
        }
    }
    w.Bits(0b110, 3);
    Decoded d = Decode(8, 16, w.Finish(50), &previous, std::vector<std::uint16_t>(128, 0));
    ASSERT_EQ(d.result, KVF6_OK);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(At(d.pixels, 16, c, r), At(previous, 16, c & 1, r & 1)) << r << "," << c;
    EXPECT_EQ(PreviousWindow(0, 0), 2015u);
    EXPECT_EQ(CurrentWindow(0, 0), 831u);
    EXPECT_EQ(CurrentWindow(-8, 0), 839u);
}

TEST(KVF6KeyPicture, IgnoresThePreviousPicture)
{
    kvf6::KVF6Encoder encoder(16, 16, true);
    std::vector<kvf6::Rgb8> card(256);
    for (int i = 0; i < 256; ++i)
        card[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i * 3)};
    const std::vector<std::uint8_t> data = encoder.EncodeKey(card, 60);
    const std::vector<std::uint16_t> zero(256, 0);
    const std::vector<std::uint16_t> noise = Pattern(16, 16, 99);
    Decoded a = Decode(16, 16, data, nullptr, zero);
    Decoded b = Decode(16, 16, data, &noise, zero);
    ASSERT_EQ(a.result, KVF6_OK);
    EXPECT_EQ(a.pixels, b.pixels);
    EXPECT_EQ(a.pixels, encoder.Reconstruction());
}

// A normal 16 x 8 picture: block 0 by `code`, block 1 skipped.
std::vector<std::uint8_t> NormalPicture(const std::function<void(PictureWriter&)>& block0)
{
    PictureWriter w;
    block0(w);
    w.Bits(0b110, 3);
    return w.Finish(50);
}

TEST(KVF6NormalPicture, CopiesThatKeepThePreviousPixels)
{
    const std::vector<std::uint16_t> previous = Pattern(8, 16, 5);
    const std::vector<std::uint16_t> fill(128, 0xAAAA);
    struct Case {
        const char* name;
        std::function<void(PictureWriter&)> code;
    } cases[] = {
        {"skip", [](PictureWriter& w) { w.Bits(0b110, 3); }},
        {"spiral index 1", [](PictureWriter& w) { w.Bits(0b00, 2); w.SpiralIndex(1); }},
        {"long vector 0x4040", [](PictureWriter& w) { w.Bits(0b010, 3); w.Bits(0, 3); w.Word(0x4040); }},
        {"short vectors to each part's own place", [](PictureWriter& w) {
             w.Bits(0b1110, 4);
             for (int q = 0; q < 4; ++q) {
                 w.Bits(0b111, 3);
                 for (int k = 0; k < 4; ++k) {
                     w.Bits(0b10, 2);
                     w.Word(PreviousWindow(PartX(4 * q + k), PartY(4 * q + k)));
                 }
             }
         }},
        {"8x4 and 4x8 skips", [](PictureWriter& w) { w.Bits(0b100, 3); w.Bits(0b11, 2); w.Bits(0b11, 2); }},
    };
    for (const Case& c : cases) {
        Decoded d = Decode(8, 16, NormalPicture(c.code), &previous, fill);
        ASSERT_EQ(d.result, KVF6_OK) << c.name;
        EXPECT_EQ(d.pixels, previous) << c.name;
    }
}

TEST(KVF6NormalPicture, CurrentPictureCopyOntoItselfKeepsTheOutput)
{
    // Copying a place onto itself from the current picture leaves what the
    // output held.
    const std::vector<std::uint16_t> previous = Pattern(8, 16, 5);
    const std::vector<std::uint16_t> fill = Pattern(8, 16, 77);
    Decoded d = Decode(8, 16, NormalPicture([](PictureWriter& w) {
                           w.Bits(0b1110, 4);
                           for (int q = 0; q < 4; ++q) {
                               w.Bits(0b111, 3);
                               for (int k = 0; k < 4; ++k) {
                                   w.Bits(0b10, 2);
                                   w.Word(0x8000 | CurrentWindow(PartX(4 * q + k), PartY(4 * q + k)));
                               }
                           }
                       }),
                       &previous, fill);
    ASSERT_EQ(d.result, KVF6_OK);
    EXPECT_TRUE(BlockEquals(d.pixels, 0, 0, fill, 0, 0, 16));
    EXPECT_TRUE(BlockEquals(d.pixels, 8, 0, previous, 8, 0, 16));
}

TEST(KVF6NormalPicture, QuarterTurnOfA4x8PartReadsEightColumnsByFourRows)
{
    const std::vector<std::uint16_t> previous = Pattern(8, 16, 5);
    Decoded d = Decode(8, 16, NormalPicture([](PictureWriter& w) {
                           w.Bits(0b101, 3); // split into 4x8 parts
                           w.Bits(0b01, 2);  // part 0: long-vector copy
                           w.Bits(5, 3);     // t = 5
                           w.Word(0x4040);   // same place, previous picture
                           w.Bits(0b11, 2);  // part 1: skip
                       }),
                       &previous, std::vector<std::uint16_t>(128, 0));
    ASSERT_EQ(d.result, KVF6_OK);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(At(d.pixels, 16, c, r), At(previous, 16, r, 3 - c)) << r << "," << c;
    EXPECT_EQ(At(d.pixels, 16, 3, 0), At(previous, 16, 0, 0)) << "top-left source lands top-right";
    EXPECT_TRUE(BlockEquals(d.pixels, 4, 0, previous, 4, 0, 16, 4, 8));
}

TEST(KVF6NormalPicture, Split2x4PartThreeIsParts5And7)
{
    // Quarter 1 split into 2x4 parts; part 2 skipped, part 3 split into 2x2
    // parts 5 and 7, each a spiral copy with index 0, displacement (1, 0).
    const std::vector<std::uint16_t> previous = Pattern(8, 16, 5);
    Decoded d = Decode(8, 16, NormalPicture([](PictureWriter& w) {
                           w.Bits(0b1110, 4);
                           w.Bits(0b100, 3); // quarter 0 skip
                           w.Bits(0b110, 3); // quarter 1: 2x4 parts 2 and 3
                           w.Bits(0b110, 3); // part 2 skip
                           w.Bits(0b111, 3); // part 3 split
                           w.Bits(0b0, 1);   // 2x2 part 5: spiral
                           w.SpiralIndex(0);
                           w.Bits(0b0, 1); // 2x2 part 7: spiral
                           w.SpiralIndex(0);
                           w.Bits(0b100, 3); // quarter 2 skip
                           w.Bits(0b100, 3); // quarter 3 skip
                       }),
                       &previous, std::vector<std::uint16_t>(128, 0));
    ASSERT_EQ(d.result, KVF6_OK);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            const bool moved = c >= 6 && r < 4; // (6, 0) and (6, 2)
            EXPECT_EQ(At(d.pixels, 16, c, r), At(previous, 16, moved ? c + 1 : c, r)) << r << "," << c;
        }
}

TEST(KVF6NormalPicture, SpiralIndicesPairAcrossGroups)
{
    // Three spiral copies: indices 2, 3, 4 from the low, high and low halves
    // of two groups.
    const std::vector<std::uint16_t> previous = Pattern(16, 16, 5);
    PictureWriter w;
    w.Bits(0b00, 2);
    w.SpiralIndex(2); // (0, 1)
    w.Bits(0b00, 2);
    w.SpiralIndex(3); // (1, 1)
    w.Bits(0b00, 2);
    w.SpiralIndex(4); // (2, 1)
    w.Bits(0b110, 3);
    const std::vector<std::uint8_t> data = w.Finish(50);
    KVF6PictureHeader header;
    ASSERT_TRUE(ReadKVF6Header(data, header));
    EXPECT_EQ(header.CoefOffset - header.PairsOffset, 6u);
    Decoded d = Decode(16, 16, data, &previous, std::vector<std::uint16_t>(256, 0));
    ASSERT_EQ(d.result, KVF6_OK);
    EXPECT_TRUE(BlockEquals(d.pixels, 0, 0, previous, 0, 1, 16));
    EXPECT_TRUE(BlockEquals(d.pixels, 8, 0, previous, 9, 1, 16));
    EXPECT_TRUE(BlockEquals(d.pixels, 0, 8, previous, 2, 8, 16)) << "a source past the last row is moved up";
}

TEST(KVF6NormalPicture, SourcesOutsideThePictureAreMovedInside)
{
    // Long vector far up and left (vy 127, hx 255) from the previous picture
    // and from the current one: clipped to the picture's first pixels.
    const std::vector<std::uint16_t> previous = Pattern(8, 16, 5);
    for (unsigned source : {0u, 1u}) {
        Decoded d = Decode(8, 16, NormalPicture([source](PictureWriter& w) {
                               w.Bits(0b010, 3);
                               w.Bits(0, 3);
                               w.Word(source << 15 | 255u << 7 | 127u);
                           }),
                           &previous, Pattern(8, 16, 9));
        EXPECT_EQ(d.result, KVF6_OK);
    }
    // Far right and down (vy 0, hx 0: 128 columns right of block 1).
    Decoded d = Decode(8, 16, NormalPicture([](PictureWriter& w) {
                           w.Bits(0b010, 3);
                           w.Bits(0, 3);
                           w.Word(0);
                       }),
                       &previous, Pattern(8, 16, 9));
    EXPECT_EQ(d.result, KVF6_OK);
}

TEST(KVF6NormalPicture, UndefinedCodeStopsThePicture)
{
    const std::vector<std::uint16_t> previous = Pattern(8, 16, 5);
    const std::vector<std::uint16_t> fill(128, 0x5555);
    PictureWriter w;
    w.Bits(0b110, 3);  // block 0 skip
    w.Bits(0b1111, 4); // block 1: not defined
    Decoded d = Decode(8, 16, w.Finish(50), &previous, fill);
    EXPECT_EQ(d.result, KVF6_ERR_CODE);
    EXPECT_TRUE(BlockEquals(d.pixels, 0, 0, previous, 0, 0, 16));
    EXPECT_TRUE(BlockEquals(d.pixels, 8, 0, fill, 8, 0, 16)) << "the rest is left as it was";
}

TEST(KVF6NormalPicture, NeedsAPreviousPicture)
{
    Decoded d = Decode(8, 16, NormalPicture([](PictureWriter& w) { w.Bits(0b110, 3); }), nullptr,
                       std::vector<std::uint16_t>(128, 0));
    EXPECT_EQ(d.result, KVF6_ERR_NO_PREVIOUS);
}

} // namespace
