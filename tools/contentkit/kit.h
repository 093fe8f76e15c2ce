// The content kit's frame: units of work, each turning a few sources into a
// few game files, run again only when one of their inputs (or the kit
// itself) changed, in parallel processes; then the archives are packed from
// what the units staged.
//
// Output layout under OUT: the loose files at their game paths, the staged
// archive contents under .contentkit/stage/<Archive>/, the units' stamps
// under .contentkit/stamps/, and BigFile/<Archive>.bf packed from the stage.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace contentkit {

namespace fs = std::filesystem;

// The eight archives, by the file names the game opens.
inline constexpr const char* kArchives[] = {"Divers",   "Musiques", "Dialogue", "WarpZbuf",
                                            "Bruitage", "Voix",     "Objets3D", "Automate"};

class Output {
public:
    Output(fs::path root) : iRoot(std::move(root)) {}

    // A file inside an archive, at its path inside the archive ("Scripts/EngParam.txt").
    void Archive(const std::string& archive, const std::string& path, const std::vector<std::uint8_t>& bytes);
    void Archive(const std::string& archive, const std::string& path, const std::string& bytes);
    // A file read from disk by the game, relative to the program's folder.
    void Loose(const std::string& path, const std::vector<std::uint8_t>& bytes);
    void Loose(const std::string& path, const std::string& bytes);
    // A loose file written only when none is there (a settings file the game rewrites).
    void Seed(const std::string& path, const std::string& bytes);

    // What this unit wrote, as paths relative to OUT.
    const std::vector<std::string>& Written() const { return iWritten; }
    const fs::path& Root() const { return iRoot; }

private:
    void Write(const std::string& relative, const void* data, std::size_t size);

    fs::path iRoot;
    std::vector<std::string> iWritten;
};

struct Unit {
    std::string name;                // "decor CMI", unique
    std::vector<fs::path> inputs;    // every file the result depends on
    std::function<void(Output&)> build;
};

struct KitOptions {
    fs::path source;
    fs::path out;
    int jobs = 1;
    bool force = false;
    bool quiet = false;
};

// 64-bit FNV-1a.
std::uint64_t Hash(const void* data, std::size_t size, std::uint64_t seed = 1469598103934665603ull);
std::uint64_t HashFile(const fs::path& file);

// Runs the units that are out of date and packs the archives; false when a
// unit failed (its message is on standard error).
bool RunKit(const KitOptions& options, const std::vector<Unit>& units);

// Writes bytes to a file through a temporary and a rename, only when the
// file does not already hold them; throws on failure.
void WriteIfChanged(const fs::path& file, const void* data, std::size_t size);

} // namespace contentkit
