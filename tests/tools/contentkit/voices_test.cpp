#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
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

// The kit's voice cache after a kit run: one file a spoken line of each
// voiced language, nothing left of a line whose text changed, of a language
// no longer voiced, or of an older layout. A stand-in for espeak-ng (first
// on the PATH) writes the same short WAV file for every line and notes each
// call: a line said twice by one speaker is spoken once, as two speakers
// writing one cache file at once lose it.
TEST(Voices, TheCacheKeepsOnlyTheVoicesOfTheLinesOfTheLastRun)
{
    namespace fs = std::filesystem;
    test::TempDir dir;
    test::WriteFile(dir / "line.wav", Wav(std::vector<short>(2205, 1000), kSoundRate, 1, false));
    fs::create_directories(dir / "bin");
    test::WriteFile(dir / "bin" / "espeak-ng", "#!/bin/sh\necho \"$*\" >>'" + (dir / "calls").string() +
                                                   "'\nwhile [ \"$1\" != -w ]; do shift; done\ncp '" +
                                                   (dir / "line.wav").string() + "' \"$2\"\n");
    fs::permissions(dir / "bin" / "espeak-ng", fs::perms::owner_all);
    const fs::path texts = dir / "content" / "texts";
    const auto dialogue = [&](const std::string& language, const std::string& second) {
        fs::create_directories(texts / language);
        test::WriteFile(texts / language / "dialogue.txt", "dialogue 1.1.1.1.1\nsubject P_AON \"Un\"\n"
                                                           "line p_hex \"Un.\"\nline p_mpt \"" + second + "\"\n"
                                                           "line p_hex \"Un.\"\n");
    };
    const fs::path cache = dir / "out" / ".contentkit" / "voices";
    const auto kit = [&] {
        const test::RunResult r = test::Run("PATH='" + (dir / "bin").string() + "':\"$PATH\" " +
                                            test::ProgramPath("contentkit").string() + " '" + (dir / "content").string() +
                                            "' '" + (dir / "out").string() + "' -j2 --quiet 2>&1");
        EXPECT_EQ(r.exitCode, 0) << r.out;
    };
    const auto cached = [&](const fs::path& folder) {
        std::set<std::string> names;
        std::error_code error;
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
            names.insert(it->path().filename().string());
        return names;
    };

    fs::create_directories(texts);
    test::WriteFile(texts / "voices.txt", "voice Francais espeak=fr\nvoice English espeak=en\n");
    dialogue("Francais", "Deux.");
    dialogue("English", "Two.");
    kit();
    EXPECT_EQ(cached(cache), (std::set<std::string>{"English", "Francais"}));
    const std::set<std::string> before = cached(cache / "Francais");
    ASSERT_EQ(before.size(), 2u);
    EXPECT_EQ(cached(cache / "English").size(), 2u);
    const auto calls = [&] {
        std::ifstream in(dir / "calls");
        int n = 0;
        for (std::string line; std::getline(in, line);)
            ++n;
        return n;
    };
    EXPECT_EQ(calls(), 4) << "two languages, two distinct lines each";

    // The second French line changes; English is no longer voiced; a file
    // of the flat layout lies in the cache.
    test::WriteFile(cache / "0123456789abcdef.apc", std::string("old"));
    test::WriteFile(texts / "voices.txt", "voice Francais espeak=fr\n");
    dialogue("Francais", "Trois.");
    kit();
    EXPECT_EQ(cached(cache), std::set<std::string>{"Francais"});
    const std::set<std::string> after = cached(cache / "Francais");
    ASSERT_EQ(after.size(), 2u);
    std::set<std::string> kept;
    for (const std::string& name : after)
        if (before.count(name))
            kept.insert(name);
    EXPECT_EQ(kept.size(), 1u) << "the unchanged line keeps its voice, the changed one has a new one";
    const test::RunResult list = test::Run(test::ProgramPath("bftool").string() + " list '" +
                                           (dir / "out" / "BigFile" / "Voix.bf").string() + "' 2>&1");
    EXPECT_EQ(calls(), 5) << "only the changed line is spoken again";
    for (const char* entry : {"010101010101.apc", "010101010102.apc", "010101010103.apc"})
        EXPECT_NE(list.out.find(entry), std::string::npos) << list.out;
}

} // namespace
