// Helpers shared by the tests: fixture files, scratch folders, child runs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace test {

// tests/fixtures/<relative>.
std::filesystem::path FixturePath(const std::string& relative);

// The checkout's <relative> (content/, the sources).
std::filesystem::path SourcePath(const std::string& relative);

// build/bin/<name>: a program of the tree.
std::filesystem::path ProgramPath(const std::string& name);

// A fresh folder, removed with everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return iPath; }
    std::filesystem::path operator/(const std::string& name) const { return iPath / name; }

private:
    std::filesystem::path iPath;
};

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
void WriteFile(const std::filesystem::path& path, const std::string& text);

struct RunResult {
    int exitCode;     // the program's exit status, or -1 when it did not exit normally
    std::string out;  // standard output and standard error, interleaved
};

// Runs a command line through /bin/sh and collects what it prints.
RunResult Run(const std::string& commandLine);

} // namespace test
