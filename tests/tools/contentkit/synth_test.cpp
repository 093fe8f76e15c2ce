// A score played several times over: the tune is that many times as long,
// every pass sounds (none is left silent or cut), and the passes after the
// first sound as the first does once the tails of the pass before have
// rung into it.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/fixtures.h"
#include "tools/contentkit/synth.h"

namespace {

namespace fs = std::filesystem;
using namespace contentkit;

Pcm Render(const test::TempDir& dir, const std::string& score)
{
    const fs::path file = dir / "tune.txt";
    test::WriteFile(file, score);
    return RenderScore(file);
}

// The mean square of the frames [from, from + count) of both channels.
double Power(const Pcm& pcm, std::size_t from, std::size_t count)
{
    double sum = 0;
    for (std::size_t i = 2 * from; i < 2 * (from + count); ++i)
        sum += double(pcm.samples[i]) * pcm.samples[i];
    return sum / double(2 * count);
}

TEST(ContentKitScore, ARepeatedScorePlaysItsNotesOnceEachPass)
{
    test::TempDir dir;
    // Two beats at 120 a minute: one second a pass.
    const std::string notes = "tempo 120\nvoice a bell\nnotes c5:1 g5:1\nvoice b bass\nnotes c3:2\n";
    const Pcm once = Render(dir, notes);
    const Pcm thrice = Render(dir, "repeat 3\n" + notes);
    ASSERT_EQ(once.Frames(), std::size_t(kSoundRate));
    ASSERT_EQ(thrice.Frames(), 3 * once.Frames());
    const std::size_t pass = once.Frames();
    const double first = Power(thrice, 0, pass);
    ASSERT_GT(first, 0.0);
    for (std::size_t k = 1; k < 3; ++k) {
        const double p = Power(thrice, k * pass, pass);
        EXPECT_NEAR(p / first, 1.0, 0.25) << "pass " << k;
    }
}

TEST(ContentKitScore, RepeatsAreAWholeNumberWithinTheLimits)
{
    const struct {
        const char* score;
        const char* message;
    } cases[] = {
        {"repeat 0\ntempo 120\nvoice a flute\nnotes c4:1\n", "tune.txt:1: a score plays 1 to 32 times"},
        {"repeat 33\ntempo 120\nvoice a flute\nnotes c4:1\n", "tune.txt:1: a score plays 1 to 32 times"},
        {"repeat 2.5\ntempo 120\nvoice a flute\nnotes c4:1\n", "tune.txt:1: a score plays 1 to 32 times"},
        // 384 seconds a pass: two passes are too long, though each alone is not.
        {"tempo 20\nrepeat 2\nvoice a flute\nnotes c4:64 c4:64\n", "tune.txt: a tune lasts at most 600 seconds"},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        std::string message = "nothing thrown";
        try {
            Render(dir, c.score);
        } catch (const std::exception& e) {
            message = e.what();
        }
        EXPECT_NE(message.find(c.message), std::string::npos) << c.score << ": " << message;
    }
}

} // namespace
