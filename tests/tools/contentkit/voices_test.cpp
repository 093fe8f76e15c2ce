#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "tests/support/fixtures.h"
#include "tools/contentkit/story_dialogue.h"
#include "tools/contentkit/voices.h"

namespace {

using namespace contentkit;

void Put16(std::string& b, unsigned v) { b += char(v & 0xFF), b += char((v >> 8) & 0xFF); }
void Put32(std::string& b, std::uint32_t v) { Put16(b, v & 0xFFFF), Put16(b, v >> 16); }

// A WAV file of 16-bit samples; sizes of 0xFFFFFFFF as a writer to a pipe leaves them.
std::string Wav(const std::vector<short>& samples, int rate, int channels, bool unknownSizes)
{
    std::string b = "RIFF";
    Put32(b, unknownSizes ? 0xFFFFFFFFu : std::uint32_t(36 + samples.size() * 2));
    b += "WAVEfmt ";
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, unsigned(channels));
    Put32(b, std::uint32_t(rate));
    Put32(b, std::uint32_t(rate * channels * 2));
    Put16(b, unsigned(channels * 2));
    Put16(b, 16);
    b += "data";
    Put32(b, unknownSizes ? 0xFFFFFFFFu : std::uint32_t(samples.size() * 2));
    for (short s : samples)
        Put16(b, std::uint16_t(s));
    return b;
}

TEST(Voices, WavFilesAreReadAtTheKitsRate)
{
    const std::vector<short> ramp = {0, 8192, 16384, -16384, -32768, 32767};
    // espeak-ng's own rate, with its sizes known or left open.
    for (bool open : {false, true}) {
        const Pcm pcm = ReadWav(Wav(ramp, kSoundRate, 1, open), "t.wav");
        ASSERT_EQ(pcm.samples.size(), ramp.size()) << open;
        EXPECT_FLOAT_EQ(pcm.samples[1], 0.25f);
        EXPECT_FLOAT_EQ(pcm.samples[4], -1.0f);
    }
    // Twice the rate: every other sample.
    const Pcm half = ReadWav(Wav({0, 100, 200, 300, 400, 500, 600}, 2 * kSoundRate, 1, false), "t.wav");
    ASSERT_EQ(half.samples.size(), 4u);
    EXPECT_FLOAT_EQ(half.samples[3], 600.0f / 32768.0f);

    for (const std::string& bad : {std::string("RIFX"), Wav(ramp, kSoundRate, 2, false),
                                   Wav(ramp, kSoundRate, 1, false).substr(0, 36)})
        EXPECT_THROW(ReadWav(bad, "t.wav"), std::runtime_error);
}

TEST(Voices, SpokenLinesAreNamedByTheirSixNumbers)
{
    test::TempDir dir;
    std::ofstream(dir / "dialogue.txt") << "dialogue 1.1.3.16.2\n"
                                           "subject P_AON \"Le trident\"\n"
                                           "line p_hex \"Un.\"\n"
                                           "line p_for \"Deux.\"\n"
                                           "dialogue 100.100.1.1.10\n"
                                           "subject P_AON \"Chapitre\"\n";
    const std::vector<StoryDialogue> d = ReadStoryDialogues(dir / "dialogue.txt");
    ASSERT_EQ(d.size(), 2u);
    ASSERT_EQ(d[0].lines.size(), 3u);
    EXPECT_EQ(d[0].lines[0].number, 0);
    EXPECT_EQ(d[0].lines[2].number, 2);
    EXPECT_EQ(d[0].lines[2].speaker, "p_for");
    EXPECT_EQ(VoiceFileName(d[0].address, d[0].lines[2].number), "010103160202.apc");
    EXPECT_EQ(VoiceFileName(d[1].address, 1), "100100010110" "01.apc");

    std::ofstream(dir / "bad.txt") << "dialogue 1.1.256.1.1\nline p_hex \"Un.\"\n";
    EXPECT_THROW(ReadStoryDialogues(dir / "bad.txt"), std::runtime_error);
}

} // namespace
