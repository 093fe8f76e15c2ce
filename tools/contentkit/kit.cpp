#include "tools/contentkit/kit.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "media/bigfile/bigfile_writer.h"
#include "tools/contentkit/units.h"

namespace contentkit {

namespace {

const char* const kKitFolder = ".contentkit";

fs::path StageFolder(const fs::path& out) { return out / kKitFolder / "stage"; }
fs::path StampFolder(const fs::path& out) { return out / kKitFolder / "stamps"; }

std::string StampName(const std::string& unit)
{
    std::string name;
    for (char c : unit)
        name += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.') ? c : '_';
    return name + ".stamp";
}

std::string Hex(std::uint64_t v)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, v);
    return text;
}

struct Stamp {
    std::string inputs;
    std::vector<std::pair<std::string, std::string>> outputs;  // hash, path
};

bool ReadStamp(const fs::path& file, Stamp& stamp)
{
    std::ifstream in(file);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("inputs ", 0) == 0)
            stamp.inputs = line.substr(7);
        else if (line.rfind("out ", 0) == 0 && line.size() > 21)
            stamp.outputs.emplace_back(line.substr(4, 16), line.substr(21));
    }
    return !stamp.inputs.empty();
}

void WriteStamp(const fs::path& file, const std::string& inputs, const fs::path& out,
                const std::vector<std::string>& written)
{
    std::string text = "inputs " + inputs + "\n";
    for (const std::string& path : written)
        text += "out " + Hex(HashFile(out / path)) + " " + path + "\n";
    WriteIfChanged(file, text.data(), text.size());
}

bool UpToDate(const Stamp& stamp, const std::string& inputs, const fs::path& out)
{
    if (stamp.inputs != inputs || stamp.outputs.empty())
        return false;
    for (const auto& [hash, path] : stamp.outputs) {
        std::error_code ec;
        if (!fs::is_regular_file(out / path, ec) || Hex(HashFile(out / path)) != hash)
            return false;
    }
    return true;
}

std::string InputHash(std::uint64_t kit, const Unit& unit)
{
    std::uint64_t h = Hash(unit.name.data(), unit.name.size(), kit);
    for (const fs::path& input : unit.inputs) {
        const std::string name = input.generic_string();
        h = Hash(name.data(), name.size(), h);
        std::error_code ec;
        if (!fs::is_regular_file(input, ec))
            throw std::runtime_error(unit.name + ": missing input " + name);
        const std::uint64_t content = HashFile(input);
        h = Hash(&content, sizeof content, h);
    }
    return Hex(h);
}

// Builds one unit and records its stamp; false after printing the failure.
bool BuildUnit(const Unit& unit, const std::string& inputs, const KitOptions& options)
{
    try {
        const auto start = std::chrono::steady_clock::now();
        Output output(options.out);
        unit.build(output);
        if (output.Written().empty())
            throw std::runtime_error("wrote nothing");
        WriteStamp(StampFolder(options.out) / StampName(unit.name), inputs, options.out, output.Written());
        if (!options.quiet)
            std::printf("contentkit: %s, %.1f s\n", unit.name.c_str(),
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        std::fflush(stdout);
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "contentkit: %s: %s\n", unit.name.c_str(), e.what());
        std::fflush(stderr);
        return false;
    }
}

// The stale units, each in a child process, at most `jobs` at once.
bool BuildInProcesses(const std::vector<std::pair<const Unit*, std::string>>& stale, const KitOptions& options)
{
    bool ok = true;
    std::size_t next = 0;
    int running = 0;
    std::fflush(nullptr);
    while (next < stale.size() || running > 0) {
        while (running < options.jobs && next < stale.size()) {
            const pid_t pid = fork();
            if (pid < 0)
                throw std::runtime_error("cannot start a process");
            if (pid == 0) {
                const bool built = BuildUnit(*stale[next].first, stale[next].second, options);
                std::fflush(nullptr);
                _exit(built ? 0 : 1);
            }
            ++running;
            ++next;
        }
        int status = 0;
        if (wait(&status) < 0)
            throw std::runtime_error("lost a process");
        --running;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            ok = false;
    }
    return ok;
}

void RemoveIfPresent(const fs::path& file)
{
    std::error_code ec;
    fs::remove(file, ec);
}

std::vector<std::uint8_t> ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace

std::uint64_t Hash(const void* data, std::size_t size, std::uint64_t seed)
{
    const auto* p = static_cast<const unsigned char*>(data);
    std::uint64_t h = seed;
    for (std::size_t i = 0; i < size; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

std::uint64_t HashFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::uint64_t h = 1469598103934665603ull;
    char buffer[65536];
    while (in) {
        in.read(buffer, sizeof buffer);
        h = Hash(buffer, static_cast<std::size_t>(in.gcount()), h);
    }
    return h;
}

void WriteIfChanged(const fs::path& file, const void* data, std::size_t size)
{
    std::error_code ec;
    if (fs::is_regular_file(file, ec) && fs::file_size(file, ec) == size) {
        const std::vector<std::uint8_t> old = ReadBytes(file);
        if (old.size() == size && std::equal(old.begin(), old.end(), static_cast<const std::uint8_t*>(data)))
            return;
    }
    fs::create_directories(file.parent_path());
    const fs::path temporary = file.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        out.close();
        if (!out)
            throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(temporary, file);
}

void Output::Write(const std::string& relative, const void* data, std::size_t size)
{
    // Names made from the sources: none may write beside the output folder.
    const fs::path path(relative);
    bool inside = !relative.empty() && path.is_relative() && !path.has_root_name();
    for (const fs::path& part : path)
        inside = inside && part != "..";
    if (!inside)
        throw std::runtime_error(relative + ": a file outside the output folder");
    WriteIfChanged(iRoot / relative, data, size);
    iWritten.push_back(relative);
}

void Output::Archive(const std::string& archive, const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    const std::string relative = (fs::path(kKitFolder) / "stage" / archive / path).generic_string();
    Write(relative, bytes.data(), bytes.size());
}

void Output::Archive(const std::string& archive, const std::string& path, const std::string& bytes)
{
    Archive(archive, path, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

void Output::Loose(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    Write(path, bytes.data(), bytes.size());
}

void Output::Loose(const std::string& path, const std::string& bytes) { Write(path, bytes.data(), bytes.size()); }

void Output::Seed(const std::string& path, const std::string& bytes)
{
    std::error_code ec;
    if (!fs::exists(iRoot / path, ec))
        WriteIfChanged(iRoot / path, bytes.data(), bytes.size());
    iWritten.push_back(path);
}

std::vector<fs::path> FilesUnder(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

bool RunKit(const KitOptions& options, const std::vector<Unit>& units)
{
    const auto start = std::chrono::steady_clock::now();
    fs::create_directories(StageFolder(options.out));
    fs::create_directories(StampFolder(options.out));
    const std::uint64_t kit = HashFile("/proc/self/exe");

    std::vector<std::pair<const Unit*, std::string>> stale;
    std::set<std::string> stampNames;
    for (const Unit& unit : units) {
        const std::string name = StampName(unit.name);
        if (!stampNames.insert(name).second)
            throw std::runtime_error("two units named " + unit.name);
        const std::string inputs = InputHash(kit, unit);
        Stamp stamp;
        if (options.force || !ReadStamp(StampFolder(options.out) / name, stamp) ||
            !UpToDate(stamp, inputs, options.out))
            stale.emplace_back(&unit, inputs);
    }

    bool ok = true;
    if (options.jobs <= 1) {
        for (const auto& [unit, inputs] : stale)
            ok = BuildUnit(*unit, inputs, options) && ok;
    } else {
        ok = BuildInProcesses(stale, options);
    }
    if (!ok)
        return false;

    // Outputs of units that no longer exist, and staged files nobody wrote.
    std::set<std::string> owned;
    std::vector<std::pair<fs::path, Stamp>> orphans;
    std::vector<fs::path> stampFiles;
    for (const auto& entry : fs::directory_iterator(StampFolder(options.out)))
        stampFiles.push_back(entry.path());
    std::sort(stampFiles.begin(), stampFiles.end());
    for (const fs::path& stampFile : stampFiles) {
        Stamp stamp;
        if (!ReadStamp(stampFile, stamp) || !stampNames.count(stampFile.filename().string())) {
            orphans.emplace_back(stampFile, std::move(stamp));
            continue;
        }
        for (const auto& [hash, path] : stamp.outputs)
            if (!owned.insert(path).second)
                throw std::runtime_error("two units write " + path);
    }
    for (const auto& [stampFile, stamp] : orphans) {
        for (const auto& [hash, path] : stamp.outputs)
            if (!owned.count(path))
                RemoveIfPresent(options.out / path);
        RemoveIfPresent(stampFile);
    }
    std::vector<fs::path> strays;
    for (const auto& entry : fs::recursive_directory_iterator(StageFolder(options.out)))
        if (entry.is_regular_file() && !owned.count(fs::relative(entry.path(), options.out).generic_string()))
            strays.push_back(entry.path());
    for (const fs::path& stray : strays)
        RemoveIfPresent(stray);

    for (const char* archive : kArchives) {
        const fs::path folder = StageFolder(options.out) / archive;
        fs::create_directories(folder);
        const auto tree = bigfile::PackFolder(folder);
        if (!tree)
            throw std::runtime_error(std::string("cannot read the stage of ") + archive);
        const std::vector<std::uint8_t> bytes = bigfile::WriteArchive(*tree);
        WriteIfChanged(options.out / "BigFile" / (std::string(archive) + ".bf"), bytes.data(), bytes.size());
    }

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!options.quiet)
        std::printf("contentkit: %zu of %zu units built, archives packed, %.1f s\n", stale.size(), units.size(),
                    seconds);
    return true;
}

} // namespace contentkit
