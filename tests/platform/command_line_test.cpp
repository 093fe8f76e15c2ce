/*
 * Feeds command lines to CCommandLine and compares the resulting argument table with the expected
 * strings. Split does the work for both tests and also checks the table's end.
 */
#include "platform/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Split(const char* line)
{
    Vezaziz::CCommandLine commandLine(line);
    std::vector<std::string> arguments;
    char** table = commandLine.Arguments();
    for (int i = 0; i < commandLine.Count(); ++i)
        arguments.emplace_back(table[i]);
    // The table has one entry more than Count(), a null pointer, as argv has.
    EXPECT_EQ(table[commandLine.Count()], nullptr);
    return arguments;
}

struct SplitCase {
    const char* line;
    std::vector<std::string> arguments;
};

TEST(CommandLine, SplitsAsWindowsProgramsExpect)
{
    // A closing quote ends the argument, so "ab"cd gives ab and cd. A quote inside a word is
    // dropped and does not protect blanks: a"b c" gives ab and c.
    const SplitCase cases[] = {
        {"", {}},
        {" \t  ", {}},
        {"game.exe  -w   -d 2", {"game.exe", "-w", "-d", "2"}},
        {"\"C:\\Program Files\\game.exe\" -x 800", {"C:\\Program Files\\game.exe", "-x", "800"}},
        {"\"\"", {""}},
        {"\"abc", {"abc"}},
        {"\"ab\"cd", {"ab", "cd"}},
        {"a\"b c\"", {"ab", "c"}},
        {"x \"y z\"  \t", {"x", "y z"}},
        {"\ta\tb", {"a", "b"}},
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(Split(c.line), c.arguments) << "line: [" << c.line << "]";
}

TEST(CommandLine, HasNoLimitOnTheNumberOfArguments)
{
    std::string line;
    for (int i = 0; i < 600; ++i)
        line += "a" + std::to_string(i) + " ";
    const auto arguments = Split(line.c_str());
    ASSERT_EQ(arguments.size(), 600u);
    EXPECT_EQ(arguments[599], "a599");
    // A null line counts as an empty one and gives no arguments.
    EXPECT_EQ(Split(nullptr), std::vector<std::string>{});
}

} // namespace
