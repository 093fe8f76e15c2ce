/*
 * Checks the decoder plug-in that plays KVF6 movies, both through the host functions that open,
 * use and close it and through the entries its module exports. Pictures are made by the encoder,
 * decoded by the plug-in and compared with the encoder's own reconstruction, so no stored sample
 * is needed. The open plug-in is state shared by the whole process: an open has to precede a
 * decode, and whatever a test leaves open must be closed before the next one. The remaining checks
 * cover refused set-ups, damaged pictures and separation from the process-wide decoder.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "media/kvf6/kvf6.h"
#include "media/kvf6/kvf6_encoder.h"
#include "media/movie/kvf_plugin.h"
#include "media/movie/movie_codes.h"
#include "platform/host/module.h"

namespace {

KVF_HEADER MovieHeader(int width, int height)
{
    KVF_HEADER h;
    std::memcpy(h.identificateur, "KVF6", 4);
    h.largeur = static_cast<std::int16_t>(width);
    h.hauteur = static_cast<std::int16_t>(height);
    h.nb_bits_pxl = 16;
    // One byte is enough for the tests that pass each picture's length to KvfDllDecodeFrame. The
    // test of the three-argument entry replaces it before calling init, because there it limits
    // the picture.
    h.ImgLenMax = 1;
    return h;
}

// Rows come first, then the width, as in the encoder's constructor. The salt shifts the first and
// third components but not the second, so cards with different salts differ at every pixel. Sums
// wrap at 256: x = 300 with salt 1 stores 45.
std::vector<kvf6::Rgb8> Card(int rows, int width, int salt)
{
    std::vector<kvf6::Rgb8> card(static_cast<std::size_t>(rows) * width);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < width; ++x)
            card[static_cast<std::size_t>(y) * width + x] = {static_cast<std::uint8_t>(x + salt), static_cast<std::uint8_t>(y * 3),
                                                             static_cast<std::uint8_t>((x ^ y) + salt)};
    return card;
}

class KvfPlugin : public ::testing::Test {
protected:
    // The result is ignored on purpose: a test that has already closed the plug-in gets
    // VM_ERR_DLLNOTOPEN here.
    void TearDown() override { CloseKvfDll(); }
};

TEST_F(KvfPlugin, NamesFollowTheWidth)
{
    EXPECT_EQ(KvfDllNames(640), (std::vector<std::string>{"VM6_640x16.DLL", "VM6_640.DLL"}));
    EXPECT_EQ(KvfDllNames(1024)[0], "VM6_1024x16.DLL");
}

TEST_F(KvfPlugin, ModulesExportTheThreeEntries)
{
    for (int width : {512, 640, 800, 1024}) {
        host::Module module(KvfDllNames(width)[0].c_str());
        ASSERT_TRUE(module) << width << ": build the kvfpi_* module targets";
        EXPECT_NE(module.Symbol<KVFPI_InitProc>("KVFPI_Init"), nullptr);
        EXPECT_NE(module.Symbol<KVFPI_DecodeFrameProc>("KVFPI_DecodeFrame"), nullptr);
        EXPECT_NE(module.Symbol<KVFPI_CleanupProc>("KVFPI_Cleanup"), nullptr);
        EXPECT_EQ(module.Symbol<void (*)()>("KVF6_Init_All_16"), nullptr) << "the codec inside stays private";
    }
}

TEST_F(KvfPlugin, OpenCloseAndTheirCodes)
{
    const KVF_HEADER h640 = MovieHeader(640, 480);
    EXPECT_EQ(OpenKvfDll(&h640, 16, 1), VM_OK);
    EXPECT_TRUE(KvfDllOpened());
    // An error code does not mean that nothing is open here: the first plug-in stays usable and
    // still has to be closed.
    EXPECT_EQ(OpenKvfDll(&h640, 16, 1), VM_ERR_DLLOPEN) << "same depth: kept";
    EXPECT_TRUE(KvfDllOpened());
    EXPECT_EQ(OpenKvfDll(&h640, 15, 1), VM_OK) << "another depth: reloaded";
    EXPECT_EQ(CloseKvfDll(), VM_OK);
    EXPECT_EQ(CloseKvfDll(), VM_ERR_DLLNOTOPEN);

    const KVF_HEADER h320 = MovieHeader(320, 200);
    // The width is refused before any module is loaded, which is why the close below has nothing
    // to do.
    EXPECT_EQ(OpenKvfDll(&h320, 16, 1), VM_ERR_WIDTH);
    EXPECT_EQ(CloseKvfDll(), VM_ERR_DLLNOTOPEN) << "nothing was loaded";

    EXPECT_EQ(OpenKvfDll(&h640, 24, 1), VM_ERR_DLLREFUSED) << "no 24-bit output";
    EXPECT_FALSE(KvfDllOpened());
    // A third argument of 0 gives the same code as the depth refusal above, yet the module stays
    // loaded and the next close succeeds. VM_ERR_DLLREFUSED alone therefore does not tell a caller
    // that there is nothing to close.
    EXPECT_EQ(OpenKvfDll(&h640, 16, 0), VM_ERR_DLLREFUSED) << "loaded, not started";
    EXPECT_EQ(CloseKvfDll(), VM_OK);
    // One row short of the 480 that opened above, with width and depth unchanged, so the height
    // alone causes the refusal.
    const KVF_HEADER odd = MovieHeader(640, 479);
    EXPECT_EQ(OpenKvfDll(&odd, 16, 1), VM_ERR_DLLREFUSED) << "rows must be whole blocks";
}

TEST_F(KvfPlugin, DecodesMoviePicturesWithoutDisturbingPanoramaDecodes)
{
    // A panorama face through the process-wide decoder.
    kvf6::KVF6Encoder faceEncoder(512, 512, true);
    const std::vector<std::uint8_t> face = faceEncoder.EncodeKey(Card(512, 512, 0), 75);
    ASSERT_EQ(KVF6_Init_All_16(512, 512), 512);
    std::vector<std::uint16_t> before(512 * 512), after(512 * 512);
    ASSERT_EQ(KVF6_Decompression(face.data(), face.size(), nullptr, before.data()), KVF6_OK);

    // A 640-wide movie in 15 bits through the plug-in: a key and a normal picture.
    kvf6::KVF6Encoder movieEncoder(480, 640, false);
    const std::vector<std::uint8_t> key = movieEncoder.EncodeKey(Card(480, 640, 1), 60);
    // Taken before EncodeNormal, which moves the encoder's reconstruction on to the second
    // picture.
    const std::vector<std::uint16_t> keyPixels = movieEncoder.Reconstruction();
    const std::vector<std::uint8_t> normal = movieEncoder.EncodeNormal(Card(480, 640, 2), 60);
    const KVF_HEADER h = MovieHeader(640, 480);
    ASSERT_EQ(OpenKvfDll(&h, 15, 1), VM_OK);
    std::vector<std::uint16_t> first(640 * 480), second(640 * 480);
    // The third argument is the previous picture and the fourth the destination. A key picture
    // needs no previous one, so the zeros in second do no harm; the normal picture below needs
    // first to hold the decoded key, hence the exchanged buffers.
    EXPECT_EQ(KvfDllDecodeFrame(key.data(), static_cast<int>(key.size()), second.data(), first.data()), KVF6_OK);
    EXPECT_EQ(first, keyPixels);
    EXPECT_EQ(KvfDllDecodeFrame(normal.data(), static_cast<int>(normal.size()), first.data(), second.data()), KVF6_OK);
    EXPECT_EQ(second, movieEncoder.Reconstruction());
    // A truncated picture is refused by the bounded entry.
    EXPECT_NE(KvfDllDecodeFrame(key.data(), static_cast<int>(key.size() / 2), nullptr, first.data()), KVF6_OK);
    EXPECT_EQ(CloseKvfDll(), VM_OK);

    // No new KVF6_Init_All_16 comes before this decode. It can match only if the 640 x 480, 15-bit
    // movie left the 512 x 512, 16-bit set-up alone.
    ASSERT_EQ(KVF6_Decompression(face.data(), face.size(), nullptr, after.data()), KVF6_OK);
    EXPECT_EQ(before, after);
    EXPECT_TRUE(KVF6_ProcessDecoder().Is16());
    EXPECT_EQ(KVF6_ProcessDecoder().Width(), 512);
}

TEST_F(KvfPlugin, ClassicEntryTrustsNoPictureLargerThanTheMoviesLargest)
{
    // The three-argument entry has only the picture's own end offset for its
    // length; the movie header it was started with bounds that claim.
    kvf6::KVF6Encoder encoder(8, 512, true);
    const std::vector<std::uint8_t> key = encoder.EncodeKey(Card(8, 512, 3), 70);
    host::Module module(KvfDllNames(512)[0].c_str());
    ASSERT_TRUE(module);
    const auto init = module.Symbol<KVFPI_InitProc>("KVFPI_Init");
    const auto decode = module.Symbol<KVFPI_DecodeFrameProc>("KVFPI_DecodeFrame");
    ASSERT_TRUE(init && decode);
    std::vector<std::uint16_t> output(512 * 8);
    KVF_HEADER h = MovieHeader(512, 8);

    h.ImgLenMax = static_cast<std::int32_t>(key.size());
    // The order is depth, height, width, and 1 means success.
    ASSERT_EQ(init(16, 8, 512, &h), 1);
    EXPECT_EQ(decode(key.data(), nullptr, output.data()), KVF6_OK);
    EXPECT_EQ(output, encoder.Reconstruction());

    // The whole picture lies in memory, so a decoder that reads past the
    // buffer the player sized from the header is seen by its result.
    for (std::size_t largest : {std::size_t(1), std::size_t(23), std::size_t(24), key.size() / 2, key.size() - 1}) {
        // The header fields damaged further down end at byte 24, so a limit of 23 cuts the last of
        // them, 24 leaves no room for data after them, and size - 1 misses by a single byte.
        h.ImgLenMax = static_cast<std::int32_t>(largest);
        ASSERT_EQ(init(16, 8, 512, &h), 1);
        EXPECT_EQ(decode(key.data(), nullptr, output.data()), KVF6_ERR_HEADER) << largest;
    }

    // Damaged header fields inside a buffer of the claimed size.
    struct Corruption {
        std::size_t offset;
        std::uint32_t value;
    } corruptions[] = {
        {4, 0x7FFFFFF0},  // bits past the end
        {8, 0x10000000},  // words
        {12, 0xFFFFFFFF}, // pairs
        {16, 0x7FFFFFF0}, // coefficients after the end
        {20, 0x7FFFFFF0}, // the picture's end past the movie's largest
        {20, 5},          // an end inside the header
    };
    h.ImgLenMax = static_cast<std::int32_t>(key.size());
    ASSERT_EQ(init(16, 8, 512, &h), 1);
    for (const Corruption& c : corruptions) {
        // A fresh copy for each case, so that one damaged field cannot hide the effect of another.
        std::vector<std::uint8_t> bad = key;
        // Stores the value low byte first: 0x7FFFFFF0 at offset 4 puts F0 FF FF 7F into bytes 4 to
        // 7.
        for (int b = 0; b < 4; ++b)
            bad[c.offset + static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(c.value >> (8 * b));
        // Any error will do, whereas the length cases above must give KVF6_ERR_HEADER.
        EXPECT_NE(decode(bad.data(), nullptr, output.data()), KVF6_OK) << c.offset;
    }
    EXPECT_EQ(decode(nullptr, nullptr, output.data()), KVF6_ERR_HEADER);
}

} // namespace
