/*
 * Gives tests their paths, scratch folders, whole-file reads and writes, and child processes.
 * Paths are built from two folders fixed at compile time. File and folder creation failures throw,
 * whereas a failed child run is reported in its result.
 */
#include "tests/support/fixtures.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace test {
namespace fs = std::filesystem;

// An absolute argument would replace the base folder, as the path operator / does.
fs::path FixturePath(const std::string& relative) { return fs::path(MERIDANE_FIXTURE_DIR) / relative; }

fs::path SourcePath(const std::string& relative)
{
    // Climbs two levels, from root/tests/fixtures to root. The macro must have no trailing slash,
    // since the first parent_path would then remove only that.
    return fs::path(MERIDANE_FIXTURE_DIR).parent_path().parent_path() / relative;
}

fs::path ProgramPath(const std::string& name) { return fs::path(MERIDANE_BINARY_DIR) / name; }

TempDir::TempDir()
{
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = fs::temp_directory_path() /
                             ("meridane-test-" + std::to_string(getpid()) + "-" + std::to_string(random() % 1000000007));
        std::error_code error;
        // False both when the name is taken and on an error, so either leads to another random
        // name, up to 100 times. Only a folder created here is kept, so the destructor removes
        // nothing that existed before.
        if (fs::create_directory(candidate, error)) {
            iPath = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir()
{
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(iPath, error);
}

std::vector<std::uint8_t> ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

void WriteFile(const fs::path& path, const std::string& text)
{
    WriteFile(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

RunResult Run(const std::string& commandLine)
{
    const std::string full = commandLine + " 2>&1";
    FILE* pipe = popen(full.c_str(), "r");
    if (pipe == nullptr)
        return {-1, ""};
    std::string out;
    std::array<char, 4096> chunk{};
    std::size_t got;
    // Reads to the end before pclose, as closing early could cut off a child that is still
    // printing.
    while ((got = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0)
        out.append(chunk.data(), got);
    const int status = pclose(pipe);
    // The wait status is encoded: exit code 3 arrives as 768 on Linux and is unpacked to 3.
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return {code, out};
}

} // namespace test
