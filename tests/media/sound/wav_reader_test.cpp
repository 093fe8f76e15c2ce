// The WAV reader over cut and damaged files: each is refused, or gives a
// data size that reads back whole from inside the file.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "media/sound/wav_reader.h"
#include "platform/host/data_path.h"
#include "tests/media/sound/sound_test_support.h"
#include "tests/support/fixtures.h"

namespace {

class WavReader : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = host::DataRoot();
        host::SetDataRoot(dir.path());
    }
    void TearDown() override { host::SetDataRoot(root); }

    struct Info {
        int ok;
        int pcmSize;
        bool readsBack;
    };
    // WavInfo over the bytes as a data file, then a read of what it claims.
    Info Open(const std::vector<std::uint8_t>& file)
    {
        test::WriteFile(dir / "s.wav", file);
        CSMWavReader* reader = NewWavReader();
        int pcmSize = 0, frequency = 0, bits = 0, channels = 0;
        Info info{WavInfo("S.WAV", &pcmSize, &frequency, &bits, &channels, reader), pcmSize, false};
        if (info.ok && pcmSize > 0 && static_cast<std::size_t>(pcmSize) <= file.size()) {
            std::vector<char> pcm(static_cast<std::size_t>(pcmSize));
            info.readsBack = WavRead(pcm.data(), pcmSize, reader) == 1;
        }
        if (!info.ok) {
            EXPECT_EQ(WavRead(reinterpret_cast<char*>(&pcmSize), 1, reader), 0) << "a refused file stays closed";
        }
        FreeWavReader(reader);
        return info;
    }

    test::TempDir dir;
    std::filesystem::path root;
};

std::vector<std::uint8_t> Pcm(std::size_t bytes)
{
    std::vector<std::uint8_t> pcm(bytes);
    for (std::size_t i = 0; i < bytes; ++i)
        pcm[i] = static_cast<std::uint8_t>(i * 7);
    return pcm;
}

} // namespace

TEST_F(WavReader, EveryCutIsRefusedOrReadsBackWhole)
{
    const std::vector<std::uint8_t> whole = soundtest::WavFile(Pcm(16));
    const Info full = Open(whole);
    ASSERT_EQ(full.ok, 1);
    EXPECT_EQ(full.pcmSize, 16);
    EXPECT_TRUE(full.readsBack);
    // The data chunk starts at 54: a cut inside it leaves what is there.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        const Info info = Open(std::vector<std::uint8_t>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)));
        if (cut <= 54) {
            EXPECT_EQ(info.ok, 0) << cut;
        } else {
            EXPECT_EQ(info.ok, 1) << cut;
            EXPECT_EQ(info.pcmSize, static_cast<int>(cut - 54)) << cut;
            EXPECT_TRUE(info.readsBack) << cut;
        }
    }
}

TEST_F(WavReader, DamagedFieldsAreRefusedOrCutToTheFile)
{
    // The file: RIFF at 0, "LIST" at 12 (2 bytes), "fmt " at 22 (16 bytes,
    // the record at 30), "data" at 46 (16 bytes).
    struct Case {
        const char* what;
        std::size_t offset;
        int width;
        std::uint32_t value;
        int pcmSize;  // 0: refused
    } cases[] = {
        {"form size past the file", 4, 4, 0xFFFFFFFF, 16},
        {"form not WAVE", 8, 4, 0x58564157, 0},
        {"skipped chunk past the file", 16, 4, 0xFFFFFFF0, 0},
        {"format chunk past the file", 26, 4, 0xFFFFFFF0, 0},
        {"format chunk too short", 26, 4, 8, 0},
        {"not PCM", 30, 2, 2, 0},
        {"three channels", 32, 2, 3, 0},
        {"12-bit samples", 44, 2, 12, 0},
        {"data past the file", 50, 4, 0x7FFFFFFF, 16},
        {"data larger than a sound may be", 50, 4, 0xFFFFFFFF, 16},
        {"no data", 50, 4, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> file = soundtest::WavFile(Pcm(16));
        for (int b = 0; b < c.width; ++b)
            file[c.offset + static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(c.value >> (8 * b));
        const Info info = Open(file);
        EXPECT_EQ(info.ok, c.pcmSize ? 1 : 0) << c.what;
        if (c.pcmSize) {
            EXPECT_EQ(info.pcmSize, c.pcmSize) << c.what;
            EXPECT_TRUE(info.readsBack) << c.what;
        }
    }
    // Without a data chunk, and with a format chunk longer than its record.
    EXPECT_EQ(Open(soundtest::WavFile(Pcm(16), 1, 16, false)).ok, 0);
    const Info longer = Open(soundtest::WavFile(Pcm(6), 2, 22));
    EXPECT_EQ(longer.ok, 1);
    EXPECT_EQ(longer.pcmSize, 6);
    EXPECT_TRUE(longer.readsBack);
}
