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
    h.ImgLenMax = 1;
    return h;
}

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
    EXPECT_EQ(OpenKvfDll(&h640, 16, 1), VM_ERR_DLLOPEN) << "same depth: kept";
    EXPECT_TRUE(KvfDllOpened());
    EXPECT_EQ(OpenKvfDll(&h640, 15, 1), VM_OK) << "another depth: reloaded";
    EXPECT_EQ(CloseKvfDll(), VM_OK);
    EXPECT_EQ(CloseKvfDll(), VM_ERR_DLLNOTOPEN);

    const KVF_HEADER h320 = MovieHeader(320, 200);
    EXPECT_EQ(OpenKvfDll(&h320, 16, 1), VM_ERR_WIDTH);
    EXPECT_EQ(CloseKvfDll(), VM_ERR_DLLNOTOPEN) << "nothing was loaded";

    EXPECT_EQ(OpenKvfDll(&h640, 24, 1), VM_ERR_DLLREFUSED) << "no 24-bit output";
    EXPECT_FALSE(KvfDllOpened());
    EXPECT_EQ(OpenKvfDll(&h640, 16, 0), VM_ERR_DLLREFUSED) << "loaded, not started";
    EXPECT_EQ(CloseKvfDll(), VM_OK);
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
    const std::vector<std::uint16_t> keyPixels = movieEncoder.Reconstruction();
    const std::vector<std::uint8_t> normal = movieEncoder.EncodeNormal(Card(480, 640, 2), 60);
    const KVF_HEADER h = MovieHeader(640, 480);
    ASSERT_EQ(OpenKvfDll(&h, 15, 1), VM_OK);
    std::vector<std::uint16_t> first(640 * 480), second(640 * 480);
    EXPECT_EQ(KvfDllDecodeFrame(key.data(), static_cast<int>(key.size()), second.data(), first.data()), KVF6_OK);
    EXPECT_EQ(first, keyPixels);
    EXPECT_EQ(KvfDllDecodeFrame(normal.data(), static_cast<int>(normal.size()), first.data(), second.data()), KVF6_OK);
    EXPECT_EQ(second, movieEncoder.Reconstruction());
    // A truncated picture is refused by the bounded entry.
    EXPECT_NE(KvfDllDecodeFrame(key.data(), static_cast<int>(key.size() / 2), nullptr, first.data()), KVF6_OK);
    EXPECT_EQ(CloseKvfDll(), VM_OK);

    ASSERT_EQ(KVF6_Decompression(face.data(), face.size(), nullptr, after.data()), KVF6_OK);
    EXPECT_EQ(before, after);
    EXPECT_TRUE(KVF6_ProcessDecoder().Is16());
    EXPECT_EQ(KVF6_ProcessDecoder().Width(), 512);
}

} // namespace
