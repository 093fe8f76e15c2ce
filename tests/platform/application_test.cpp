// Whole runs of the program and of a probe built on the same hooks, each
// from a folder of its own so that its log lands there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "tests/support/fixtures.h"

namespace {

namespace fs = std::filesystem;

class ApplicationRun : public ::testing::Test {
protected:
    // Copies a program of the tree into the scratch folder: its folder is
    // where it writes its log.
    std::string Install(const std::string& name)
    {
        const fs::path target = folder / name;
        fs::copy_file(test::ProgramPath(name), target, fs::copy_options::overwrite_existing);
        return target.string();
    }
    std::string Log() const
    {
        const auto bytes = test::ReadFile(folder / "Meridane.log");
        return std::string(bytes.begin(), bytes.end());
    }

    test::TempDir folder;
};

TEST_F(ApplicationRun, ARunExitsZeroAndLeavesItsLog)
{
    const std::string program = Install("application_probe") + " idle";
    test::WriteFile(folder / "Meridane.log", "an old run\n");
    const test::RunResult run = test::Run(program);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    const std::string log = Log();
    EXPECT_EQ(log.rfind("* ****** Meridane.Log - ", 0), 0u) << log;
    EXPECT_NE(log.find(" ****************\n* \n"), std::string::npos) << log;
    EXPECT_EQ(log.find("an old run"), std::string::npos);
    // The stop event ran, and its console line reached the log.
    EXPECT_NE(log.find("\nTerminate \n"), std::string::npos) << log;
}

// An escaping exception ends the run with EXIT_FAILURE after the exception
// event; the stop event does not run.
TEST_F(ApplicationRun, AnEscapingExceptionExitsNonZeroWithTheExceptionLine)
{
    const std::string probe = Install("application_probe");
    const std::pair<const char*, const char*> cases[] = {
        {"throw-task", "\nException : probe task failed\n"},
        {"throw-start", "\nException : probe start failed\n"},
    };
    for (const auto& [mode, line] : cases) {
        const test::RunResult run = test::Run(probe + " " + mode);
        EXPECT_EQ(run.exitCode, 1) << mode << run.out;
        const std::string log = Log();
        EXPECT_NE(log.find(line), std::string::npos) << mode << log;
        EXPECT_EQ(log.find("Terminate"), std::string::npos) << mode << log;
    }
}

TEST_F(ApplicationRun, TerminateExitsWithItsCodeAfterTheStopEvent)
{
    const std::string probe = Install("application_probe");
    for (int code : {0, 3, 42}) {
        const test::RunResult run = test::Run(probe + " terminate " + std::to_string(code));
        EXPECT_EQ(run.exitCode, code) << run.out;
        EXPECT_NE(Log().find("\nTerminate \n"), std::string::npos);
    }
}

TEST_F(ApplicationRun, ArgumentsAreFoundExactlyAndOutOfRangeIsEmpty)
{
    const test::RunResult run =
        test::Run("PROBE_VALUE='a b' " + Install("application_probe") + " arguments -w '-x y' -w");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("count=5\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("-w at 2, -W at -1, -x at -1\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("[] [] [-w]\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("env [a b] []\n"), std::string::npos) << run.out;
}

} // namespace
