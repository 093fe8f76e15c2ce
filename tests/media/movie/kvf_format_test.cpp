/*
 * Checks the movie file format from its headers up to threaded reading. Movies are built in memory
 * by a writer, sometimes damaged at known byte positions, saved to a temporary folder and opened
 * through FEED_INFOS, which reads a file header, then block sets, then the blocks inside them. The
 * Walk helper drives that reading in the order it requires and collects the payloads. The last
 * tests use FileFetcher directly, covering offsets, reads across its blocks, the end of the data
 * and closing while its thread is waiting.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <utility>
#include <vector>

#include "media/movie/feed_infos.h"
#include "media/movie/file_fetcher.h"
#include "media/movie/movie_codes.h"
#include "media/movie/movie_writer.h"
#include "platform/host/data_path.h"
#include "tests/support/fixtures.h"

namespace {

// Makes the temporary folder the data root for the test's lifetime.
class DataFolder {
public:
    // The old root is saved in the initializer list, before the body replaces it. The destructor
    // body restores it before iDir is destroyed, so the root does not point at a folder that is
    // going away.
    DataFolder() : iPrevious(host::DataRoot()) { host::SetDataRoot(iDir.path()); }
    ~DataFolder() { host::SetDataRoot(iPrevious); }
    std::filesystem::path operator/(const std::string& name) const { return iDir / name; }

private:
    test::TempDir iDir;
    std::filesystem::path iPrevious;
};

// Sets only the fields that the validation cases vary; the others keep what KVF_HEADER's own
// construction gives them. Width, height and depth are narrowed to the field types, so callers
// must pass values that fit.
KVF_HEADER Header(const char* tag, int width, int depth, int imgLenMax = 1000, int height = 480)
{
    KVF_HEADER h;
    std::memcpy(h.identificateur, tag, 4);
    h.largeur = static_cast<std::int16_t>(width);
    h.hauteur = static_cast<std::int16_t>(height);
    h.nb_bits_pxl = static_cast<std::int8_t>(depth);
    h.ImgLenMax = imgLenMax;
    return h;
}

// The row with width 700, depth 24 and ImgLenMax 0 has three faults and must report the missing
// ImgLenMax, which fixes that check ahead of the width and depth checks. Allowed widths depend on
// the tag: 512 passes for KVF6 but fails for UBB2, and 500 passes for UBB2. A bad height, whether
// zero, negative or 4000, shares the width error.
TEST(KvfHeader, ValidateChecksInOrder)
{
    struct Case {
        KVF_HEADER header;
        int expected;
    } cases[] = {
        {Header("KVF6", 640, 16), VM_OK},
        {Header("KVF6", 512, 15), VM_OK},
        {Header("KVF6", 1024, 16), VM_OK},
        {Header("UBB2", 640, 8), VM_OK},
        {Header("UBB2", 500, 8), VM_OK},
        {Header("KVF6", 700, 16), VM_ERR_WIDTH},
        {Header("KVF6", 640, 24), VM_ERR_DEPTH},
        {Header("KVF6", 700, 24, 0), VM_ERR_NOIMGLENMAX},
        {Header("UBB2", 512, 8), VM_ERR_WIDTH},
        {Header("UBB2", 640, 16), VM_ERR_DEPTH},
        {Header("kvf6", 640, 16), VM_ERR_TAG},
        {Header("KVF6", 640, 16, 1000, 0), VM_ERR_WIDTH},
        {Header("KVF6", 640, 16, 1000, -480), VM_ERR_WIDTH},
        {Header("KVF6", 640, 16, 1000, 4000), VM_ERR_WIDTH},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.header.Validate(), c.expected) << std::string(c.header.identificateur, 4) << " " << c.header.largeur;
}

TEST(KvfHeader, BytesRoundTripFieldByField)
{
    KVF_HEADER h = Header("KVF6", 640, 16, 0x12345678, 360);
    h.sndflag = static_cast<std::int8_t>(0xC0);
    h.taille_du_fichier = 0x01020304;
    h.nb_img = 250;
    std::memcpy(h.version, "V B3", 4);
    h.speed = -2;
    h.signature2[15] = 0xEE;
    const auto bytes = h.Bytes();
    // Fields are stored low byte first: 640 is 0x0280, so byte 8 holds 0x80 and byte 9 holds 0x02.
    // Bytes 12 and 28 are likewise the low bytes of the file size and of ImgLenMax.
    EXPECT_EQ(bytes[8], 0x80);
    EXPECT_EQ(bytes[9], 0x02);
    EXPECT_EQ(bytes[12], 0x04);
    EXPECT_EQ(bytes[28], 0x78);
    KVF_HEADER back;
    back.Parse(bytes.data());
    EXPECT_EQ(0, std::memcmp(&back, &h, sizeof(h)));
    EXPECT_EQ(back.UseAlign32(), 1);
    EXPECT_EQ(back.GetVersion(), 6);
    EXPECT_EQ(0, std::memcmp(&h, bytes.data(), 64)) << "the memory image is the file image";
}

// The length to read is the payload rounded up to a multiple of four, so 13 becomes 16. The align
// value is subtracted only when the stored length is already such a multiple: 16 with align 3
// gives 13, while 13 with align 3 stays 13. Align is held within 0 to 3, so 9 acts as 3 and -5 as
// 0.
TEST(KvfBlockHeader, UsefulLengthAndBytesRead)
{
    struct Case {
        int payload;
        int align;
        int toRead;
        int useful;
    } cases[] = {{13, 0, 16, 13}, {13, 3, 16, 13}, {16, 3, 16, 13}, {16, 0, 16, 16},
                 {16, 9, 16, 13}, {16, -5, 16, 16}, {2, 3, 4, 2},   {0, 3, 0, 0}};
    for (const Case& c : cases) {
        KVF_BLKHEADER b;
        b.len = c.payload;
        b.align = static_cast<std::int8_t>(c.align);
        EXPECT_EQ(b.LenToRead(), c.toRead) << c.payload << "/" << c.align;
        EXPECT_EQ(b.UsefulLen(), c.useful) << c.payload << "/" << c.align;
    }
    KVF_BLKHEADER unknown;
    unknown.id = 0x1234;
    EXPECT_EQ(unknown.Validate(), VM_ERR_BLOCKKIND);
    // Validate also clears an id it does not know, so the rejected value cannot be read back
    // afterwards.
    EXPECT_EQ(unknown.id, 0);
    for (std::uint16_t id : {KVF_ID_AA, KVF_ID_BB, KVF_ID_IV, KVF_ID_IX}) {
        KVF_BLKHEADER b;
        b.id = id;
        EXPECT_EQ(b.Validate(), VM_OK);
    }
    // The id's first letter is in the low byte, which puts the letters in reading order in a
    // little-endian file.
    EXPECT_EQ(KVF_ID_IX, 'I' | 'X' << 8);
}

// A movie of `frames` pictures of the given sizes (bytes i + 1 each).
std::vector<std::uint8_t> Movie(const std::vector<int>& sizes)
{
    // Picture i starts with the byte i and counts upwards, wrapping at 256, so a test can
    // recognise a payload by its first and last bytes. Only the first picture is added with a true
    // second argument.
    KvfMovieWriter writer(640, 480);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        std::vector<std::uint8_t> picture(static_cast<std::size_t>(sizes[i]));
        std::iota(picture.begin(), picture.end(), static_cast<std::uint8_t>(i));
        writer.AddPicture(picture, i == 0);
    }
    return writer.Finish();
}

// Bit 0x80 selects two channels. The rate is a sum: 0x40 adds 44100 and 0x20 adds 22050, so 0xE0
// gives 66150. A flag such as 0x80 or 0x10 still counts as sound although its rate is 0.
TEST(FeedInfos, SoundFlagGivesChannelsAndRate)
{
    DataFolder data;
    struct Case {
        std::uint8_t sndflag;
        int channels, rate;
        bool sound;
    } cases[] = {{0xC0, 2, 44100, true}, {0xE0, 2, 66150, true}, {0x80, 2, 0, true}, {0x10, 1, 0, true},
                 {0x20, 1, 22050, true}, {0x00, 1, 0, false}};
    for (const Case& c : cases) {
        std::vector<std::uint8_t> movie = Movie({20});
        // Byte 6 of the file header is the sound flag; patching it lets one generated movie serve
        // all the cases.
        movie[6] = c.sndflag;
        test::WriteFile(data / "m.kvf", movie);
        FEED_INFOS fi;
        VM_OPTIONS options;
        ASSERT_EQ(fi.open("m.kvf", &options), VM_OK);
        EXPECT_EQ(fi.GetChannels(), c.channels) << int(c.sndflag);
        EXPECT_EQ(fi.GetRate(), c.rate) << int(c.sndflag);
        EXPECT_EQ(fi.HasSound() != 0, c.sound) << int(c.sndflag);
        EXPECT_EQ(fi.close(), 0);
    }
}

TEST(FeedInfos, OpenRefusesVersionFiveAndBadHeaders)
{
    DataFolder data;
    VM_OPTIONS options;
    FEED_INFOS fi;
    EXPECT_EQ(fi.open("missing.kvf", &options), VM_ERR_NOFILE);
    EXPECT_EQ(fi.open(static_cast<std::FILE*>(nullptr), &options), VM_ERR_NOFILE);

    std::vector<std::uint8_t> movie = Movie({20});
    std::memcpy(movie.data(), "UBB2", 4);
    // Byte 7 is the depth. UBB2 with width 640 and depth 8 is a valid header, so the tag error has
    // to come from open itself and not from Validate.
    movie[7] = 8;
    test::WriteFile(data / "v5.kvf", movie);
    EXPECT_EQ(fi.open("v5.kvf", &options), VM_ERR_TAG) << "version 5 passes Validate but not the player";
    fi.close();

    movie = Movie({20});
    // Only the low byte of the width changes: 640 is 0x0280, and with 0xBC it becomes 0x02BC,
    // which is 700.
    movie[8] = 0xBC; // width 700
    test::WriteFile(data / "w.kvf", movie);
    EXPECT_EQ(fi.open("w.kvf", &options), VM_ERR_WIDTH);
    fi.close();

    // The tag is complete but nothing follows it, so the failure shows up as a missing ImgLenMax
    // and not as a tag error.
    test::WriteFile(data / "short.kvf", std::vector<std::uint8_t>{'K', 'V', 'F', '6'});
    EXPECT_EQ(fi.open("short.kvf", &options), VM_ERR_NOIMGLENMAX);
    fi.close();
}

// Walks the movie as the feed thread does; returns the useful payloads.
std::vector<std::vector<std::uint8_t>> Walk(FEED_INFOS& fi, int* lastResult = nullptr)
{
    // Reads a set header, then block headers and payloads until the set is used up, and repeats
    // until the file is. The set is tested after its first block, so a set header is always
    // followed by an attempt to read a block.
    std::vector<std::vector<std::uint8_t>> payloads;
    int result = VM_OK;
    while (!fi.is_EOF()) {
        if ((result = fi.read_blksetheader()) != VM_OK)
            break;
        bool stop = false;
        do {
            if ((result = fi.read_blkheader()) != VM_OK) {
                stop = true;
                break;
            }
            // The buffer must hold the padded length, because that is what is read from the file;
            // it is cut to the useful length afterwards. A 13-byte payload is read as 16 bytes and
            // then trimmed.
            std::vector<std::uint8_t> buffer(static_cast<std::size_t>(fi.GetBlockLenToRead()));
            result = fi.read_bytes(reinterpret_cast<char*>(buffer.data()), fi.GetBlockLenToRead());
            buffer.resize(static_cast<std::size_t>(fi.GetBlockLen()));
            // The payload is kept and both counters advance before the result is checked, since
            // the read that reaches the end of the data reports an error code and still delivers
            // bytes.
            payloads.push_back(buffer);
            // Both counters take the padded length, not the useful one, because the padding
            // occupies space in the file and in the set too.
            fi.update_file_count(fi.GetBlockLenToRead());
            fi.update_blkset_count(fi.GetBlockLenToRead());
            if (result != VM_OK) {
                stop = true;
                break;
            }
        } while (!fi.is_EOBS());
        if (stop)
            break;
    }
    if (lastResult)
        *lastResult = result;
    return payloads;
}

TEST(FeedInfos, WalksEveryBlockInOrder)
{
    DataFolder data;
    const std::vector<int> sizes = {13, 16, 1, 4000, 9000, 7};
    test::WriteFile(data / "m.kvf", Movie(sizes));
    VM_OPTIONS options;
    options.FF_BLKSIZE = 1; // blocks of 1 KB: payloads cross fetcher blocks
    // Three blocks of 1 KB hold 3072 bytes, so the 4000 and 9000 byte pictures cannot fit at once,
    // and their reads must continue while the fetcher refills blocks.
    options.FF_NBBLKS = 3;
    FEED_INFOS fi;
    ASSERT_EQ(fi.open("m.kvf", &options), VM_OK);
    EXPECT_EQ(fi.GetTotalFrames(), 6);
    EXPECT_EQ(fi.GetWidth(), 640);
    int last = 0;
    auto payloads = Walk(fi, &last);
    ASSERT_EQ(payloads.size(), sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        ASSERT_EQ(payloads[i].size(), static_cast<std::size_t>(sizes[i]));
        EXPECT_EQ(payloads[i][0], static_cast<std::uint8_t>(i));
        // The expected value wraps like the generated data: picture 3 has 4000 bytes and ends with
        // 4002 modulo 256, which is 162.
        EXPECT_EQ(payloads[i].back(), static_cast<std::uint8_t>(i + sizes[i] - 1));
    }
    EXPECT_TRUE(fi.is_EOF());
    EXPECT_TRUE(fi.eoi == 0 || fi.eoi == 1);
    EXPECT_EQ(last, VM_ERR_ENDOFDATA) << "the last payload reaches the end of the data";
}

TEST(FeedInfos, AFileShorterThanItsHeaderSaysEndsTheData)
{
    DataFolder data;
    std::vector<std::uint8_t> movie = Movie({100, 100, 100});
    // The cut removes the third picture's 100 bytes and reaches into the second's. Walk keeps the
    // truncated second payload, which makes two, and stops before asking for a third set.
    movie.resize(movie.size() - 150); // the third set and part of the second are missing
    test::WriteFile(data / "cut.kvf", movie);
    VM_OPTIONS options;
    FEED_INFOS fi;
    ASSERT_EQ(fi.open("cut.kvf", &options), VM_OK);
    int last = 0;
    auto payloads = Walk(fi, &last);
    EXPECT_EQ(payloads.size(), 2u) << "the read that reaches the end hands over what it got";
    EXPECT_EQ(last, VM_ERR_ENDOFDATA);
    EXPECT_TRUE(fi.ff.IsFinished());
}

TEST(FeedInfos, ZeroAndAbsurdLengthsEndTheData)
{
    DataFolder data;
    // The first set's length sits after the 64-byte header, the first
    // block's after it: each too short for its own header, or absurd.
    constexpr int kSet = 64, kBlock = 68;
    // A set's length includes its own 4 bytes, so 0 and 3 are too small; a block length of 4
    // covers no more than the length field itself. Values with the top bit set are negative as
    // signed 32-bit numbers, and 0x7FFFFFFF is the largest positive one.
    const std::pair<int, std::uint32_t> cases[] = {
        {kSet, 0u}, {kSet, 3u}, {kSet, 0x80000000u}, {kSet, 0xFFFFFFFFu},
        {kBlock, 0u}, {kBlock, 4u}, {kBlock, 0x7FFFFFFFu}, {kBlock, 0x80000000u}};
    for (auto [at, len] : cases) {
        SCOPED_TRACE(at == kSet ? "set" : "block");
        std::vector<std::uint8_t> movie = Movie({100, 100});
        // Writes the length low byte first, the order in which the header fields are stored.
        for (int i = 0; i < 4; ++i)
            movie[at + i] = static_cast<std::uint8_t>(len >> (8 * i));
        test::WriteFile(data / "bad.kvf", movie);
        VM_OPTIONS options;
        FEED_INFOS fi;
        ASSERT_EQ(fi.open("bad.kvf", &options), VM_OK);
        int last = 0;
        // An empty result means the bad length was refused while reading a header. That matters to
        // Walk, which would otherwise size its buffer from the length.
        EXPECT_TRUE(Walk(fi, &last).empty()) << len;
        EXPECT_EQ(last, VM_ERR_ENDOFDATA) << len;
        EXPECT_TRUE(fi.eoi) << len;
    }
}

TEST(FeedInfos, UnknownBlockKindIsReported)
{
    DataFolder data;
    std::vector<std::uint8_t> movie = Movie({100, 100});
    // The block's kind starts here: 64 bytes of file header, 4 of set length and 4 of block length
    // come before it.
    movie[72] = 'Z';
    test::WriteFile(data / "kind.kvf", movie);
    VM_OPTIONS options;
    FEED_INFOS fi;
    ASSERT_EQ(fi.open("kind.kvf", &options), VM_OK);
    // The set header must be consumed first, or the block header would be read from the wrong
    // position.
    ASSERT_EQ(fi.read_blksetheader(), VM_OK);
    EXPECT_EQ(fi.read_blkheader(), VM_ERR_BLOCKKIND);
}

// Taking 24 from a set of 20 leaves -4, and the set must still count as finished. A test for
// exactly zero would miss this and carry on into the next set's bytes. No file is opened, as only
// the counter is involved.
TEST(FeedInfos, BlocksOverrunningTheirSetFinishIt)
{
    FEED_INFOS fi;
    fi.blksetheader.len = 20;
    fi.update_blkset_count(24);
    EXPECT_TRUE(fi.is_EOBS());
    fi.blksetheader.len = 1;
    EXPECT_FALSE(fi.is_EOBS());
}

TEST(FeedInfos, OpensAStreamAtItsPosition)
{
    test::TempDir dir;
    std::vector<std::uint8_t> movie = Movie({30, 40});
    // Ten bytes before the movie, fifty after it that are not part of it.
    std::vector<std::uint8_t> file(10 + movie.size() + 50, 0xCD);
    std::fill_n(file.begin(), 10, 0xAB);
    std::copy(movie.begin(), movie.end(), file.begin() + 10);
    test::WriteFile(dir / "f.bin", file);
    std::FILE* stream = std::fopen((dir / "f.bin").c_str(), "rb");
    ASSERT_NE(stream, nullptr);
    // The movie is taken to begin at the stream's current position, so its header is found at byte
    // 10 and not at the start of the file.
    std::fseek(stream, 10, SEEK_SET);
    VM_OPTIONS options;
    FEED_INFOS fi;
    ASSERT_EQ(fi.open(stream, &options), VM_OK);
    auto payloads = Walk(fi);
    // Two payloads and no more show that reading stops at the movie's end and does not take the 50
    // trailing bytes for another set.
    ASSERT_EQ(payloads.size(), 2u);
    EXPECT_EQ(payloads[1].size(), 40u);
    // The feed is closed before the stream, which the caller opened and still has to close; in the
    // other order the fetcher could still be using a closed stream.
    fi.close();
    std::fclose(stream);
}

// The fetcher on its own.

TEST(FileFetcher, OffsetsAtTheEndAreRefused)
{
    DataFolder data;
    test::WriteFile(data / "f.bin", std::vector<std::uint8_t>(100, 1));
    FileFetcher ff;
    // In a 100-byte file the last offset that holds data is 99, so 100 is refused just like a
    // negative offset.
    EXPECT_EQ(ff.OpenAt("f.bin", 4, 16, 100), VM_ERR_SEEK);
    EXPECT_EQ(ff.OpenAt("f.bin", 4, 16, -1), VM_ERR_SEEK);
    EXPECT_EQ(ff.Open("missing.bin", 4, 16), VM_ERR_NOFILE);
    EXPECT_EQ(ff.Open("../f.bin", 4, 16), VM_ERR_NOFILE);
    // The same object opens normally after the failed attempts, so a refused open leaves it
    // usable.
    ASSERT_EQ(ff.Open("f.bin", 4, 16), VM_OK);
    // Seek refuses 0 as well as the file's length, although Open itself starts at the beginning.
    EXPECT_EQ(ff.Seek(0), VM_ERR_SEEK);
    EXPECT_EQ(ff.Seek(100), VM_ERR_SEEK);
    EXPECT_EQ(ff.SetPriority(3), VM_ERR_PRIORITY);
    EXPECT_EQ(ff.SetPriority(-2), VM_OK);
}

TEST(FileFetcher, FetchesAcrossBlocksAndReportsTheEndWithTheData)
{
    DataFolder data;
    std::vector<std::uint8_t> bytes(100);
    // Each byte equals its own offset, so a fetched value shows where in the file it came from.
    std::iota(bytes.begin(), bytes.end(), 0);
    test::WriteFile(data / "f.bin", bytes);
    FileFetcher ff;
    // Three blocks of 16 hold 48 bytes of the 100, so blocks have to be refilled during the test.
    ASSERT_EQ(ff.Open("f.bin", 3, 16), VM_OK);
    char out[100];
    ASSERT_EQ(ff.FetchBytes(out, 10), VM_OK);
    // The rest of the first block, the whole second and part of the third.
    ASSERT_EQ(ff.FetchBytes(out + 10, 30), VM_OK);
    // The end code does not mean that the fetch failed: all 60 bytes are delivered, and the
    // comparison below depends on that. A further fetch returns the same code.
    ASSERT_EQ(ff.FetchBytes(out + 40, 60), VM_ERR_ENDOFDATA) << "exactly up to the end";
    EXPECT_EQ(0, std::memcmp(out, bytes.data(), 100));
    EXPECT_TRUE(ff.IsFinished());
    EXPECT_EQ(ff.FetchBytes(out, 1), VM_ERR_ENDOFDATA);

    // A successful seek makes a finished fetcher readable again, here from offset 50.
    ASSERT_EQ(ff.Seek(50), VM_OK);
    ASSERT_EQ(ff.FetchBytes(out, 5), VM_OK);
    EXPECT_EQ(out[0], 50);
}

TEST(FileFetcher, AShortStreamEndsInsteadOfWaiting)
{
    test::TempDir dir;
    test::WriteFile(dir / "f.bin", std::vector<std::uint8_t>(40, 7));
    std::FILE* stream = std::fopen((dir / "f.bin").c_str(), "rb");
    ASSERT_NE(stream, nullptr);
    FileFetcher ff;
    // The fetcher is told to expect 1000 bytes while the stream holds 40. It must treat the early
    // end as final, because waiting for the other 960 would never finish.
    ASSERT_EQ(ff.Open(stream, 1000, 4, 16), VM_OK);
    char out[100] = {};
    EXPECT_EQ(ff.FetchBytes(out, 100), VM_ERR_ENDOFDATA);
    EXPECT_EQ(out[39], 7);
    // The offset counts the bytes actually delivered, not the 100 requested.
    EXPECT_EQ(ff.Offset(), 40);
    EXPECT_TRUE(ff.IsFinished());
    ff.Close();
    std::fclose(stream);
}

TEST(FileFetcher, CloseWhileTheThreadWaitsForAFreeBlock)
{
    DataFolder data;
    test::WriteFile(data / "big.bin", std::vector<std::uint8_t>(64 * 1024, 3));
    // The file is far larger than the two 1 KB blocks and only 10 bytes are consumed, so the
    // thread runs out of free blocks and has to wait. Repeating the round gives Close a chance to
    // meet the thread at different points.
    for (int round = 0; round < 20; ++round) {
        FileFetcher ff;
        ASSERT_EQ(ff.Open("big.bin", 2, 1024), VM_OK);
        char out[10];
        ff.FetchBytes(out, 10);
        // Nothing resumes the thread before Close, so Close has to wake it itself or the test
        // would hang.
        ff.Suspend(); // a suspended thread is released by Close too
        EXPECT_EQ(ff.Close(), VM_OK);
    }
}

} // namespace
