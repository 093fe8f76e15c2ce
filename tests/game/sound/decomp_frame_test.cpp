// The single-picture extractor: the plug-in chosen by width, pictures taken
// from chosen block sets of a movie in the general archive, and movies too
// short, empty or too large for its work buffer.
#include "game/sound/decomp_frame.h"

#include <gtest/gtest.h>

#include "game/common/archives.h"
#include "media/bigfile/bigfile_writer.h"
#include "media/bigfile/jfile.h"
#include "media/kvf6/kvf6_encoder.h"
#include "media/movie/kvf_format.h"
#include "media/movie/movie_writer.h"
#include "platform/host/data_path.h"
#include "tests/support/fixtures.h"

namespace {

// Builds a four-picture movie in memory, packs whole or damaged copies of it into an archive in a
// temporary folder, and checks what the extractor writes into the caller's buffer. The expected
// pictures are the encoder's own reconstructions, so lossy coding does not disturb an exact
// comparison. The successful decodes come after Archive, Init_KvfDll and setting the globals
// TGAlarg and TGAhaut to the picture size. The plug-in, the general archive and the data root are
// process-wide, so the fixture puts them back after each test.
constexpr int kWidth = 640;
constexpr int kHeight = 16;

// Red depends on x and n, green on y and blue on n, so both the position and the picture number
// show in the pixels. The casts keep the low eight bits: for n = 3 and x = 588, red is 196 + 60 =
// 256 and wraps to 0.
std::vector<kvf6::Rgb8> Picture(int n)
{
    std::vector<kvf6::Rgb8> rgb(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            rgb[static_cast<std::size_t>(y * kWidth + x)] = {static_cast<std::uint8_t>(x / 3 + 20 * n),
                                                             static_cast<std::uint8_t>(y * 9),
                                                             static_cast<std::uint8_t>(n * 50)};
    return rgb;
}

// Low byte first, as the block set lengths are stored. Going through unsigned gives a negative
// length its two's complement bytes: -8 becomes F8 FF FF FF.
std::vector<std::uint8_t> U32(std::int32_t v)
{
    const auto u = static_cast<std::uint32_t>(v);
    return {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u >> 16),
            static_cast<std::uint8_t>(u >> 24)};
}

class DecompFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        iOldRoot = host::DataRoot();
        iOldGeneral = jfile::GeneralArchive();
        host::SetDataRoot(iDir.path());
        // Key pictures 0 and 2, a normal picture 1 and 3, as 15-bit pixels.
        kvf6::KVF6Encoder encoder(kHeight, kWidth, false);
        KvfMovieWriter writer(kWidth, kHeight, 15);
        writer.SetFrameRate(15);
        for (int i = 0; i < 4; ++i) {
            const bool key = i % 2 == 0;
            writer.AddPicture(key ? encoder.EncodeKey(Picture(i), 80) : encoder.EncodeNormal(Picture(i), 80), key);
            // Read after each encoding, while the reconstruction is still that of picture i.
            iPictures.push_back(encoder.Reconstruction());
        }
        iMovie = writer.Finish();
    }
    void TearDown() override
    {
        Kvf_Release();
        // The general archive is pointed back before bfDivers closes, so that the global is not
        // left on a closed archive. A test that never called Archive has nothing open, hence the
        // check.
        jfile::SetGeneralArchive(iOldGeneral);
        if (bfDivers.IsOpen())
            bfDivers.Close();
        host::SetDataRoot(iOldRoot);
    }
    void Archive(const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& movies)
    {
        using bigfile::WriterEntry;
        std::vector<WriterEntry> files;
        for (const auto& [name, bytes] : movies)
            files.push_back(WriterEntry::File(name, bytes));
        // Written under the folder that SetUp made the data root, which lets Open use the bare
        // name. The movies go into the folder Cinemat, hence the prefix in the names given to
        // Decode.
        ASSERT_TRUE(bigfile::WriteArchiveFile(iDir / "Divers.bf", {WriterEntry::Folder("Cinemat", files)}));
        ASSERT_EQ(bfDivers.Initialize(VORNBF_VERSION), 1);
        ASSERT_EQ(bfDivers.Open("Divers.bf"), 1);
        jfile::SetGeneralArchive(&bfDivers);
    }
    // The fill value lets a caller tell an untouched buffer from a decoded one.
    std::vector<std::uint16_t> Decode(const char* name, int index, int* result, std::uint16_t fill = 0)
    {
        std::vector<std::uint16_t> picture(kWidth * kHeight, fill);
        *result = Decomp_Frame(name, picture.data(), index);
        return picture;
    }
    // The movie with the length of block set `set` replaced.
    std::vector<std::uint8_t> WithSetLength(int set, std::int32_t length)
    {
        std::vector<std::uint8_t> bytes = iMovie;
        // The first set starts right after the header, and each set opens with a length that
        // counts its own four bytes. Adding the lengths of the sets before the wanted one lands on
        // the field to overwrite. The movie's size and other bytes stay as they were.
        std::size_t at = KVF_HEADER::kSize;
        for (int i = 0; i < set; ++i)
            at +=
                static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24);
        const auto v = U32(length);
        std::copy(v.begin(), v.end(), bytes.begin() + static_cast<long>(at));
        return bytes;
    }

    test::TempDir iDir;
    std::filesystem::path iOldRoot;
    CBigFileManager* iOldGeneral = nullptr;
    std::vector<std::uint8_t> iMovie;
    std::vector<std::vector<std::uint16_t>> iPictures;
};

TEST_F(DecompFrame, ThePlugInIsChosenByTheWidth)
{
    EXPECT_EQ(Init_KvfDll(1024, 768), 0);
    EXPECT_NE(hCurrentPlug, nullptr);
    EXPECT_NE(Extern_KVFPI_DecodeFrame, nullptr);
    EXPECT_EQ(Init_KvfDll(320, 240), 1) << "no plug-in for that width";
    EXPECT_EQ(hCurrentPlug, nullptr) << "the one before is released";
    EXPECT_EQ(Extern_KVFPI_Init, nullptr);
    EXPECT_STREQ(NameDll[0], "VM6_1024x16.dll");
    EXPECT_STREQ(NameDll[3], "VM6_640x16.dll");
}

TEST_F(DecompFrame, TheChosenBlockSetsPictureIsDecoded)
{
    Archive({{"film.kvf", iMovie}});
    ASSERT_EQ(Init_KvfDll(kWidth, kHeight), 0);
    TGAlarg = kWidth;
    TGAhaut = kHeight;
    int result = -1;
    EXPECT_EQ(Decode("Cinemat\\film.kvf", 0, &result), iPictures[0]);
    EXPECT_EQ(result, DECOMP_OK);
    // Decoded into a new zeroed buffer without set 1 before it, which works because set 2 holds a
    // key picture.
    EXPECT_EQ(Decode("Cinemat\\film.kvf", 2, &result), iPictures[2]);
    EXPECT_EQ(result, DECOMP_OK);
}

TEST_F(DecompFrame, ASetWithoutAKeyPictureDecodesItsLastBlockOverTheCallersPicture)
{
    Archive({{"film.kvf", iMovie}});
    ASSERT_EQ(Init_KvfDll(kWidth, kHeight), 0);
    TGAlarg = kWidth;
    TGAhaut = kHeight;
    int result = -1;
    // The buffer starts as picture 0, because a normal picture codes changes from the one before
    // it and the extractor builds on what the caller's memory holds.
    std::vector<std::uint16_t> picture = iPictures[0];
    result = Decomp_Frame("Cinemat\\film.kvf", picture.data(), 1);
    EXPECT_EQ(result, DECOMP_OK);
    EXPECT_EQ(picture, iPictures[1]) << "the normal picture over the one before it";
}

TEST_F(DecompFrame, DamagedMoviesGiveTheirCodes)
{
    std::vector<std::uint8_t> cut(iMovie.begin(), iMovie.begin() + 200);
    std::vector<std::uint8_t> headerOnly(iMovie.begin(), iMovie.begin() + 40);
    Archive({{"film.kvf", iMovie},
             {"vide.kvf", WithSetLength(1, 0)},
             {"videlue.kvf", WithSetLength(0, 0)},
             {"enorme.kvf", WithSetLength(0, 600000)},
             {"negatif.kvf", WithSetLength(0, -8)},
             {"coupe.kvf", cut},
             {"entete.kvf", headerOnly}});
    ASSERT_EQ(Init_KvfDll(kWidth, kHeight), 0);
    TGAlarg = kWidth;
    TGAhaut = kHeight;
    // A bad length also spoils the sets behind it: a zero in set 1 gives DECOMP_EMPTYSET for set 1
    // and for set 3. A length of 600000 or -8 in set 0 gives DECOMP_READ when set 1 is asked for,
    // and so does index 9 in a movie of four sets.
    struct Case {
        const char* name;
        int index;
        int expected;
    } cases[] = {
        {"Cinemat\\absent.kvf", 0, DECOMP_READ}, {"Cinemat\\entete.kvf", 0, DECOMP_READ},
        {"Cinemat\\coupe.kvf", 0, DECOMP_READ},  {"Cinemat\\coupe.kvf", 3, DECOMP_READ},
        {"Cinemat\\vide.kvf", 1, DECOMP_EMPTYSET}, {"Cinemat\\vide.kvf", 3, DECOMP_EMPTYSET},
        {"Cinemat\\videlue.kvf", 0, DECOMP_EMPTYSET}, {"Cinemat\\enorme.kvf", 1, DECOMP_READ},
        {"Cinemat\\negatif.kvf", 1, DECOMP_READ},  {"Cinemat\\film.kvf", 9, DECOMP_READ},
    };
    for (const Case& c : cases) {
        int result = -1;
        // The buffer is filled with 0x1234 so that a failure which had already written pixels
        // would show.
        const std::vector<std::uint16_t> picture = Decode(c.name, c.index, &result, 0x1234);
        EXPECT_EQ(result, c.expected) << c.name << " set " << c.index;
        EXPECT_EQ(picture, std::vector<std::uint16_t>(kWidth * kHeight, 0x1234)) << "left alone: " << c.name;
    }
}

TEST_F(DecompFrame, WithoutAPlugInNothingIsDecoded)
{
    Archive({{"film.kvf", iMovie}});
    TGAlarg = kWidth;
    TGAhaut = kHeight;
    int result = -1;
    // This relies on Kvf_Release in TearDown: a plug-in left over from an earlier test could let
    // the decoding succeed.
    EXPECT_EQ(Decode("Cinemat\\film.kvf", 0, &result, 7), std::vector<std::uint16_t>(kWidth * kHeight, 7));
    EXPECT_EQ(result, DECOMP_READ);
}

} // namespace
