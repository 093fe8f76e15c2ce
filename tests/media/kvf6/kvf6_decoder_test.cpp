/*
 * Checks whole pictures through the decoder, from hand-written streams and from the encoder. Small
 * streams built with PictureWriter pin exact pixels, size changes and error codes, while a
 * synthetic test card goes through the encoder and back. The decoder's output must equal the
 * encoder's Reconstruction() exactly, because normal pictures are predicted from it; only the
 * comparison with the source card has a tolerance. A decoder has to be given a size and pixel
 * format before it decodes, and a negative quality marks a key picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "media/kvf6/kvf6.h"
#include "media/kvf6/kvf6_encoder.h"

namespace {

using kvf6::KVF6Encoder;
using kvf6::PictureWriter;
using kvf6::Rgb8;

// Each block is a transform code and nine zero nibbles: two DC nibbles and an end code for each of
// three components. The code 110 means transform in a key picture but skip in a normal one, so
// `normal` has to agree with the sign of `quality`.
std::vector<std::uint8_t> GreyPicture(int blocks, std::int32_t quality, bool normal)
{
    PictureWriter w;
    for (int i = 0; i < blocks; ++i) {
        w.Bits(normal ? 0b011 : 0b110, 3);
        w.Nibbles(std::vector<std::uint8_t>(9, 0));
    }
    return w.Finish(quality);
}

// A test card: gradients, colour bars, a checker and a diagonal edge.
std::vector<Rgb8> TestCard(int rows, int width)
{
    std::vector<Rgb8> card(static_cast<std::size_t>(rows) * width);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < width; ++x) {
            Rgb8& p = card[static_cast<std::size_t>(y) * width + x];
            // Splits the height into four bands, so with 512 rows y = 130 gives 520 / 512 = band
            // 1. The gradient in band 0 divides by rows - 1 and width - 1, so both sizes must be
            // greater than 1.
            const int band = y * 4 / rows;
            if (band == 0)
                p = {static_cast<std::uint8_t>(x * 255 / (width - 1)), static_cast<std::uint8_t>(y * 255 / (rows - 1)), 128};
            else if (band == 1) {
                static const Rgb8 bars[8] = {{255, 255, 255}, {255, 255, 0}, {0, 255, 255}, {0, 255, 0},
                                             {255, 0, 255},   {255, 0, 0},   {0, 0, 255},   {16, 16, 16}};
                p = bars[x * 8 / width];
            } else if (band == 2)
                p = ((x / 4 + y / 4) & 1) ? Rgb8{230, 230, 230} : Rgb8{30, 30, 30};
            else
                p = x > y ? Rgb8{200, 60, 40} : Rgb8{40, 90, 200};
        }
    return card;
}

Rgb8 Unpack16(std::uint16_t p)
{
    // The low bits stay zero instead of being filled, so a full 5-bit channel gives 31 << 3 = 248,
    // not 255. Part of any measured error is therefore this rounding down and not the codec.
    return {static_cast<std::uint8_t>((p >> 11) << 3), static_cast<std::uint8_t>(((p >> 5) & 63) << 2),
            static_cast<std::uint8_t>((p & 31) << 3)};
}

struct ErrorStats {
    double mean;
    int max;
};

// Needs a non-empty card and at least as many decoded pixels. The mean is taken over channels, not
// pixels: one pixel that is off by 3, 0 and 6 gives a mean of 3 and a maximum of 6.
ErrorStats Compare(const std::vector<Rgb8>& a, const std::vector<std::uint16_t>& decoded)
{
    double sum = 0;
    int worst = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Rgb8 d = Unpack16(decoded[i]);
        for (int e : {std::abs(a[i].r - d.r), std::abs(a[i].g - d.g), std::abs(a[i].b - d.b)}) {
            sum += e;
            worst = std::max(worst, e);
        }
    }
    return {sum / (3.0 * a.size()), worst};
}

TEST(KVF6Decoder, ZeroDcKeyPictureIsMidGrey)
{
    for (bool out16 : {true, false}) {
        KVF6Decoder decoder;
        ASSERT_EQ(out16 ? decoder.Init_All_16(8, 8) : decoder.Init_All_15(8, 8), 8);
        std::vector<std::uint16_t> out(64, 0);
        ASSERT_EQ(decoder.Decode(GreyPicture(1, -50, false), {}, out), KVF6_OK);
        // Level 128 is 16 in five bits and 32 in six, so 5-6-5 packs to 0x8410 and 5-5-5 to
        // 0x4210.
        for (std::uint16_t p : out)
            EXPECT_EQ(p, out16 ? 0x8410 : 0x4210);
    }
}

TEST(KVF6Decoder, KeyAndNormalOfOneQualityShareTheirTables)
{
    // The same transform blocks as a key picture (-50) and as a normal one (50).
    KVF6Encoder encoder(16, 16, true);
    const std::vector<Rgb8> card = TestCard(16, 16);
    int q[3][64];
    PictureWriter key, normal;
    for (int y = 0; y < 16; y += 8)
        for (int x = 0; x < 16; x += 8) {
            encoder.Quantise(card, x, y, 50, q);
            std::vector<std::uint8_t> nibbles;
            // The three components append to one nibble list in order, since a block's codes
            // follow each other without a separator. The same list goes to both writers, so just
            // the block code differs.
            for (auto& component : q)
                kvf6::EncodeComponent(component, nibbles);
            key.Bits(0b110, 3);
            key.Nibbles(nibbles);
            normal.Bits(0b011, 3);
            normal.Nibbles(nibbles);
        }
    KVF6Decoder decoder;
    decoder.Init_All_16(16, 16);
    // The previous picture is black, so a block wrongly copied from it would show up in the
    // comparison with the key picture.
    std::vector<std::uint16_t> a(256), b(256), previous(256, 0);
    ASSERT_EQ(decoder.Decode(key.Finish(-50), {}, a), KVF6_OK);
    ASSERT_EQ(decoder.Decode(normal.Finish(50), previous, b), KVF6_OK);
    EXPECT_EQ(a, b);
    // Another quality gives other pixels.
    ASSERT_EQ(decoder.Decode(key.Finish(-20), {}, b), KVF6_OK);
    EXPECT_NE(a, b);
}

TEST(KVF6Decoder, FifteenAndSixteenBitsDifferOnlyInPacking)
{
    KVF6Encoder encoder(64, 64, true);
    const std::vector<std::uint8_t> data = encoder.EncodeKey(TestCard(64, 64), 80);
    KVF6Decoder d16, d15;
    d16.Init_All_16(64, 64);
    d15.Init_All_15(64, 64);
    std::vector<std::uint16_t> p16(4096), p15(4096);
    ASSERT_EQ(d16.Decode(data, {}, p16), KVF6_OK);
    ASSERT_EQ(d15.Decode(data, {}, p15), KVF6_OK);
    for (int i = 0; i < 4096; ++i) {
        ASSERT_EQ(p16[i] >> 11, p15[i] >> 10) << i;
        ASSERT_EQ(p16[i] & 31, p15[i] & 31) << i;
        // Green stops one step below full in both formats. A saturated pixel has 62 in six bits,
        // which halves to 31, while the 15-bit form holds 30; hence the cap before comparing.
        ASSERT_EQ(std::min(((p16[i] >> 5) & 63) >> 1, 30), (p15[i] >> 5) & 31) << i;
        ASSERT_EQ(p15[i] & 0x8000, 0) << i;
    }
}

TEST(KVF6Decoder, ANewSizeChangesThePitch)
{
    // Two blocks, grey then brighter: side by side in rows of 16 pixels,
    // one above the other in rows of 8.
    PictureWriter w;
    w.Bits(0b110, 3);
    w.Nibbles(std::vector<std::uint8_t>(9, 0));
    w.Bits(0b110, 3);
    // The nibbles 2 and 8 form the DC byte 0x28, or 40, which makes this block brighter than the
    // grey one.
    w.Nibbles(std::vector<std::uint8_t>{2, 8, 0, 0, 0, 0, 0, 0, 0});
    const std::vector<std::uint8_t> data = w.Finish(-50);
    KVF6Decoder decoder;
    std::vector<std::uint16_t> out(128);
    decoder.Init_All_16(8, 16);
    ASSERT_EQ(decoder.Decode(data, {}, out), KVF6_OK);
    const std::uint16_t grey = out[0], bright = out[8];
    EXPECT_NE(grey, bright);
    EXPECT_EQ(out[16], grey) << "row 1, column 0";
    decoder.Init_All_16(16, 8);
    ASSERT_EQ(decoder.Decode(data, {}, out), KVF6_OK);
    EXPECT_EQ(out[8], grey) << "row 1, column 0";
    EXPECT_EQ(out[64], bright) << "row 8, column 0";
    // Too few blocks for a larger size: the stream ends, the rest is kept.
    decoder.Init_All_16(8, 32);
    std::vector<std::uint16_t> wide(256, 0x1111);
    EXPECT_EQ(decoder.Decode(data, {}, wide), KVF6_ERR_TRUNCATED);
    EXPECT_EQ(wide[0], grey);
    EXPECT_EQ(wide[8], bright);
    EXPECT_EQ(wide[24], 0x1111) << "the fourth block was never decoded";
}

TEST(KVF6Decoder, SizesAndBuffersAreChecked)
{
    KVF6Decoder decoder;
    std::vector<std::uint16_t> out(64);
    EXPECT_EQ(decoder.Decode(GreyPicture(1, -50, false), {}, out), KVF6_ERR_NOT_SET_UP);
    // Covers zero, negative and non-multiple-of-8 sizes. 8192 is a positive multiple of 8 and
    // still refused, so there is an upper limit as well.
    for (auto [rows, width] : {std::pair{0, 8}, {8, 0}, {12, 8}, {8, 12}, {-8, 8}, {8192, 8}}) {
        EXPECT_EQ(decoder.Init_All_16(rows, width), -1) << rows << "x" << width;
        EXPECT_FALSE(decoder.IsSetUp());
    }
    ASSERT_EQ(decoder.Init_All_15(8, 8), 8);
    std::vector<std::uint16_t> small(63);
    EXPECT_EQ(decoder.Decode(GreyPicture(1, -50, false), {}, small), KVF6_ERR_BUFFER);
    // A normal picture needs a previous picture of full size, even when its blocks are all
    // transforms: 63 pixels are refused where 64 are required.
    EXPECT_EQ(decoder.Decode(GreyPicture(1, 50, true), small, out), KVF6_ERR_BUFFER);
}

TEST(KVF6Decoder, MalformedHeadersAndStreams)
{
    KVF6Decoder decoder;
    decoder.Init_All_16(16, 16);
    std::vector<std::uint16_t> out(256), previous(256, 0);
    const std::vector<std::uint8_t> good = GreyPicture(4, -50, false);
    ASSERT_EQ(decoder.Decode(good, {}, out), KVF6_OK);

    // The header takes 24 bytes: six little-endian 32-bit fields, with the quality first and five
    // offsets after it. One byte less must be refused before a field is read.
    EXPECT_EQ(decoder.Decode(std::span(good).first(23), {}, out), KVF6_ERR_HEADER);
    for (int field = 1; field <= 5; ++field) {
        std::vector<std::uint8_t> bad = good;
        // Byte 3 of a field is its highest, so setting it to 0x80 makes the offset at least
        // 0x80000000.
        bad[4 * field + 3] = 0x80; // an offset far past the data
        EXPECT_EQ(decoder.Decode(bad, {}, out), KVF6_ERR_HEADER) << field;
    }
    std::vector<std::uint8_t> swapped = good; // coefficients ending before they start
    swapped[20] = 0;
    swapped[21] = 0;
    swapped[22] = 0;
    swapped[23] = 0;
    EXPECT_EQ(decoder.Decode(swapped, {}, out), KVF6_ERR_HEADER);

    // Every truncation is refused or decodes; none reads past the data.
    for (std::size_t cut = 24; cut < good.size(); ++cut) {
        std::vector<std::uint8_t> prefix(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
        const int result = decoder.Decode(prefix, {}, out);
        EXPECT_TRUE(result == KVF6_ERR_HEADER || result == KVF6_ERR_TRUNCATED) << cut << ": " << result;
    }

    // Quality 0 and the most negative quality decode with the nearest tables.
    for (std::uint32_t quality : {0u, 0x80000000u}) {
        // Zero is not negative and so selects a normal picture, which needs the normal block codes
        // and a previous picture. 0x80000000 is the lowest 32-bit integer; its positive
        // counterpart does not fit in 32 bits, so it tests how the sign is removed.
        std::vector<std::uint8_t> q = quality ? GreyPicture(4, -50, false) : GreyPicture(4, 50, true);
        for (int i = 0; i < 4; ++i)
            q[i] = static_cast<std::uint8_t>(quality >> (8 * i));
        EXPECT_EQ(decoder.Decode(q, previous, out), KVF6_OK) << quality;
    }
}

TEST(KVF6Decoder, FlatInterfaceUsesTheProcessDecoder)
{
    // These functions share one decoder for the whole process, so each Init call replaces the size
    // and format for every later caller. The output is a bare pointer without a length: the caller
    // must provide rows * width pixels, here 64.
    ASSERT_EQ(KVF6_Init_All_15(8, 8), 8);
    std::vector<std::uint16_t> out(64);
    const std::vector<std::uint8_t> data = GreyPicture(1, -50, false);
    EXPECT_EQ(KVF6_Decompression(data.data(), data.size(), nullptr, out.data()), KVF6_OK);
    EXPECT_EQ(out[0], 0x4210);
    EXPECT_FALSE(KVF6_ProcessDecoder().Is16());
    ASSERT_EQ(KVF6_Init_All_16(8, 8), 8);
    EXPECT_EQ(KVF6_Decompression(data.data(), data.size(), nullptr, out.data()), KVF6_OK);
    EXPECT_EQ(out[63], 0x8410);
    EXPECT_EQ(KVF6_Decompression(nullptr, 0, nullptr, out.data()), KVF6_ERR_BUFFER);
}

TEST(KVF6Encoder, PanoramaSizedTestCardStaysWithinTolerance)
{
    // 512 x 512: 64 x 64 blocks. At quality 90 the mean error per channel
    // stays under 6 levels of 255 and no channel is off by more than 80
    // (the sharp edges of the checker and the bars).
    const std::vector<Rgb8> card = TestCard(512, 512);
    KVF6Encoder encoder(512, 512, true);
    const std::vector<std::uint8_t> data = encoder.EncodeKey(card, 90);
    KVF6Decoder decoder;
    decoder.Init_All_16(512, 512);
    std::vector<std::uint16_t> out(512 * 512);
    ASSERT_EQ(decoder.Decode(data, {}, out), KVF6_OK);
    EXPECT_EQ(out, encoder.Reconstruction());
    const ErrorStats e = Compare(card, out);
    EXPECT_LT(e.mean, 6.0);
    EXPECT_LE(e.max, 80);
    // Each bar is 512 / 8 = 64 pixels wide, or eight blocks of one colour, so later blocks can
    // copy earlier ones.
    EXPECT_GT(encoder.LastStats().copies, 0) << "the flat bars repeat their blocks";
    EXPECT_GT(encoder.LastStats().transforms, 0);
}

TEST(KVF6Encoder, NormalPicturesSkipAndMove)
{
    // The second picture is the first moved 3 pixels right, with a new strip
    // on the left: blocks move by spiral copies, the rest is transformed.
    const int rows = 64, width = 64;
    std::vector<Rgb8> first = TestCard(rows, width);
    std::vector<Rgb8> second(first.size());
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < width; ++x)
            second[y * width + x] = x >= 3 ? first[y * width + x - 3] : Rgb8{0, 0, 0};
    KVF6Encoder encoder(rows, width, true);
    encoder.EncodeKey(first, 90);
    // The copy must be made before EncodeNormal, which replaces the reconstruction with that of
    // the new picture. The decoder needs the pixels the encoder predicted from.
    const std::vector<std::uint16_t> previous = encoder.Reconstruction();
    const std::vector<std::uint8_t> data = encoder.EncodeNormal(second, 90);
    // The content moved right by 3, so a block finds its source at displacement (-3, 0), inside
    // the spiral's range of -31 to 32.
    EXPECT_GT(encoder.LastStats().spirals, 0);
    KVF6Decoder decoder;
    decoder.Init_All_16(rows, width);
    std::vector<std::uint16_t> out(rows * width);
    ASSERT_EQ(decoder.Decode(data, previous, out), KVF6_OK);
    EXPECT_EQ(out, encoder.Reconstruction());
    EXPECT_LT(Compare(second, out).mean, 6.0);

    // The same picture again is all skips.
    encoder.EncodeNormal(second, 90);
    // All 8 * 8 = 64 blocks are skipped, and since a skip keeps the previous pixels, the
    // reconstruction has to stay equal to the last decoded picture.
    EXPECT_EQ(encoder.LastStats().skips, (rows / 8) * (width / 8));
    EXPECT_EQ(encoder.Reconstruction(), out);
}

} // namespace
