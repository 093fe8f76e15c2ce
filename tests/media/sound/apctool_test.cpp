// The APC tool as a child process: encode, decode, and play through the
// sound library into SDL's disk driver.
#include <cmath>
#include <gtest/gtest.h>

#include "media/adpcm/adpcm.h"
#include "tests/media/sound/sound_test_support.h"
#include "tests/support/fixtures.h"

namespace {

// Writes each sample low byte first, the order WAV PCM uses. The channel count goes into the
// header alone, so stereo input must already be interleaved.
std::vector<std::uint8_t> Wav(const std::vector<short>& pcm, int channels)
{
    std::vector<std::uint8_t> bytes;
    for (short v : pcm) {
        bytes.push_back(static_cast<std::uint8_t>(v));
        // The cast to unsigned makes the shift work on the bit pattern: -2 is 0xFFFE and is stored
        // as FE, FF.
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint16_t>(v) >> 8));
    }
    return soundtest::WavFile(bytes, channels);
}

// The reverse of Wav: skips the first from bytes and joins pairs into signed samples. A single
// byte left at the end is dropped.
std::vector<short> Samples(const std::vector<std::uint8_t>& bytes, std::size_t from)
{
    std::vector<short> out;
    for (std::size_t i = from; i + 1 < bytes.size(); i += 2)
        out.push_back(static_cast<short>(bytes[i] | bytes[i + 1] << 8));
    return out;
}

class ApcTool : public ::testing::Test {
protected:
    std::string Tool() const { return test::ProgramPath("apctool").string(); }
    test::TempDir iDir;
};

TEST_F(ApcTool, EncodeThenDecodeGivesTheCodecsSamples)
{
    std::vector<short> pcm;
    // An odd count makes the last byte half used: 5001 samples at two to a byte take 2501 bytes,
    // after the 32-byte header.
    for (int i = 0; i < 5001; ++i)
        pcm.push_back(static_cast<short>(9000 * std::sin(i * 0.07)));
    test::WriteFile(iDir / "in.wav", Wav(pcm, 1));
    const auto in = (iDir / "in.wav").string(), apc = (iDir / "x.apc").string(), out = (iDir / "out.wav").string();
    ASSERT_EQ(test::Run(Tool() + " encode " + in + " " + apc).exitCode, 0);
    const auto file = test::ReadFile(apc);
    ASSERT_EQ(file.size(), 32u + 2501u) << "an odd count pads the last byte";
    ASSERT_EQ(test::Run(Tool() + " decode " + apc + " " + out).exitCode, 0);
    // A plain PCM WAV header takes 44 bytes: 12 for RIFF, 24 for the format chunk and 8 for the
    // data chunk's header.
    const auto decoded = Samples(test::ReadFile(out), 44);
    ASSERT_EQ(decoded.size(), pcm.size());
    // The tool ran in a process of its own, so the codec is initialised here too before it is
    // called directly.
    ASSERT_EQ(Adpcm_Init(ADPCM_VERSION), ADPCM_OK);
    std::vector<short> expected(pcm.size());
    Adpcm_Decode(file.data(), static_cast<int>(file.size()), expected.data(), static_cast<int>(expected.size()));
    EXPECT_EQ(decoded, expected);

    EXPECT_NE(test::Run(Tool() + " decode " + in + " " + out).exitCode, 0) << "a WAV is not an APC file";
    EXPECT_NE(test::Run(Tool() + " encode " + apc + " " + out).exitCode, 0);
    EXPECT_EQ(test::Run(Tool()).exitCode, 2);
}

TEST_F(ApcTool, PlayingThroughTheDiskDriverWritesTheDecodedSamples)
{
    // 3.5 s of stereo: more than one streaming buffer, so it streams.
    std::vector<short> pcm;
    for (int i = 0; i < 22050 * 7 / 2; ++i) {
        // The channels differ in offset and pitch, so swapped channels would not compare equal,
        // and the source starts on a frame that is not silent.
        pcm.push_back(static_cast<short>(3000 + 8000 * std::sin(i * 0.03)));
        pcm.push_back(static_cast<short>(-2000 + 5000 * std::sin(i * 0.011)));
    }
    test::WriteFile(iDir / "in.wav", Wav(pcm, 2));
    const auto in = (iDir / "in.wav").string(), apc = (iDir / "x.apc").string(), out = (iDir / "out.wav").string();
    const auto raw = (iDir / "disk.raw").string();
    ASSERT_EQ(test::Run(Tool() + " encode " + in + " " + apc).exitCode, 0);
    ASSERT_EQ(test::Run(Tool() + " decode " + apc + " " + out).exitCode, 0);
    // The assignments stand before the command, so they reach the child alone.
    const auto played = test::Run("SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + raw + " " + Tool() + " play " + apc);
    ASSERT_EQ(played.exitCode, 0) << played.out;

    const auto decoded = Samples(test::ReadFile(out), 44);
    const auto heard = test::ReadFile(raw);
    std::size_t start = 0;
    // Leading silence is skipped in whole frames of 4 bytes, which keeps left and right in step.
    while (start + 4 <= heard.size() && heard[start] == 0 && heard[start + 1] == 0 && heard[start + 2] == 0 &&
           heard[start + 3] == 0)
        start += 4;
    const auto samples = Samples(heard, start);
    // This has to hold first: std::equal reads decoded.size() elements from samples whatever its
    // length.
    ASSERT_GE(samples.size(), decoded.size());
    EXPECT_TRUE(std::equal(decoded.begin(), decoded.end(), samples.begin())) << "16-bit stereo at 22,050 Hz, as decoded";
    // After the sound there may be nothing but silence, so stale data from a streaming buffer
    // would show here.
    EXPECT_TRUE(std::all_of(samples.begin() + static_cast<std::ptrdiff_t>(decoded.size()), samples.end(),
                            [](short s) { return s == 0; }));
}

} // namespace
