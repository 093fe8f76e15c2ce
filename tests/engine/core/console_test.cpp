/*
 * Checks how console text reaches the installed handler. Streamed text is gathered until a line
 * feed or a full buffer, while formatted text is passed on directly, and the handler here stores
 * each delivery as one entry.
 */
#include "engine/core/console.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> gLines;
void Collect(char const* line) { gLines.emplace_back(line); }

class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gLines.clear();
        // Installing a handler returns the one before it, which TearDown puts back so that other
        // tests are not affected.
        previous = Vezaziz::ConsoleCallbackFunction(Collect);
    }
    void TearDown() override { Vezaziz::ConsoleCallbackFunction(previous); }
    Vezaziz::ConsoleHandler previous = nullptr;
};

TEST_F(ConsoleTest, DeliversWholeLinesOnly)
{
    Vezaziz::console << "abc" << std::flush;
    EXPECT_TRUE(gLines.empty());
    // Ending the line also leaves no unfinished text in the shared stream for the next test.
    Vezaziz::console << "\n";
    ASSERT_EQ(gLines.size(), 1u);
    EXPECT_EQ(gLines[0], "abc\n");
}

TEST_F(ConsoleTest, LongLinesArriveInPiecesOf1023)
{
    // 2100 = 1023 + 1023 + 54, and the line feed goes with the last piece.
    Vezaziz::console << std::string(2100, 'x') << '\n';
    ASSERT_EQ(gLines.size(), 3u);
    EXPECT_EQ(gLines[0].size(), 1023u);
    EXPECT_EQ(gLines[1].size(), 1023u);
    EXPECT_EQ(gLines[2], std::string(54, 'x') + "\n");
}

TEST_F(ConsoleTest, LineFeedInTheLastPlaceStaysWithItsLine)
{
    // A full buffer is not sent until the next character is known, so this line arrives as one
    // delivery of 1024 characters.
    Vezaziz::console << std::string(1023, 'z') << '\n' << "next\n";
    ASSERT_EQ(gLines.size(), 2u);
    EXPECT_EQ(gLines[0], std::string(1023, 'z') + "\n");
    EXPECT_EQ(gLines[1], "next\n");
}

TEST_F(ConsoleTest, FormattedTextGoesToTheHandlerWhole)
{
    Vezaziz::Console("value=%d", 42);
    const std::string big(3000, 'y');
    Vezaziz::Console("%s!", big.c_str());
    // Neither text ends in a line feed, and the longer one is not cut at 1023.
    ASSERT_EQ(gLines.size(), 2u);
    EXPECT_EQ(gLines[0], "value=42");
    EXPECT_EQ(gLines[1], big + "!");
}

TEST_F(ConsoleTest, StreamConvertsToAnOstream)
{
    std::ostream& out = Vezaziz::console;
    // std::endl writes a line feed and flushes; the flush adds no empty delivery.
    out << 7 << ' ' << 2.5 << std::endl;
    ASSERT_EQ(gLines.size(), 1u);
    EXPECT_EQ(gLines[0], "7 2.5\n");
}

} // namespace
