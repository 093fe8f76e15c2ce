/*
 * Sets up a scratch game folder from the build's own, runs the program there through a shell and
 * reads back its output. The path is LinkGameFolder, RunGame on the same folder, ReadLines on its
 * stderr.txt, then ErrorLines. Nothing is kept in memory between the calls; the folder on disk
 * carries it all.
 */
#include "tests/support/game_folder.h"

#include <fstream>
#include <string>

#include "tests/support/fixtures.h"

namespace fs = std::filesystem;

namespace test {

namespace {

void Link(const fs::path& from, const fs::path& to)
{
    fs::create_directories(to.parent_path());
    // The error_code form reports a failed link instead of throwing, so the copy below can take
    // over.
    std::error_code error;
    fs::create_hard_link(from, to, error);
    if (error)
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

} // namespace

void LinkGameFolder(const fs::path& to, Settings settings, const std::string& program)
{
    const fs::path bin = ProgramPath("meridane").parent_path();
    for (const char* folder : {"BigFile", "Cinemat", "DivHD", "Fonts", "BankSpr"}) {
        if (!fs::exists(bin / folder))
            continue;
        fs::create_directories(to / folder);
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(bin / folder)) {
            const fs::path target = to / fs::relative(e.path(), bin);
            if (e.is_directory())
                fs::create_directories(target);
            else
                Link(e.path(), target);
        }
    }
    Link(bin / program, to / program);
    for (const char* name : {"spr_p5.so", "spr_p6.so", "VM6_640x16.so", "VM6_512x16.so", "VM6_800x16.so", "VM6_1024x16.so"})
        if (fs::exists(bin / name))
            Link(bin / name, to / name);
    // The game writes its settings file: a copy, never a link.
    if (settings == Settings::with)
        fs::copy_file(bin / "Meridane.INI", to / "Meridane.INI", fs::copy_options::overwrite_existing);
}

int RunGame(const fs::path& folder, const std::string& switches, const std::string& environment)
{
    // The fixed variables follow those of environment, and in a shell the later assignment wins,
    // so MERIDANE_HEADLESS stays 1. If cd fails, && keeps the game from starting.
    return Run("cd '" + folder.string() + "' && " + environment + " MERIDANE_HEADLESS=1 MERIDANE_FPS=0 ./meridane " +
               switches + " >stderr.txt 2>&1")
        .exitCode;
}

std::vector<std::string> ReadLines(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> ErrorLines(const std::vector<std::string>& log)
{
    // \xEA is a single Latin-1 byte. The literal is split before its last "e" because a hex escape
    // takes in every hex digit that follows it.
    static const char* const kMarkers[] = {
        "MessageError",        "not found",   "NOT FOUND",    "Erreur Ouverture",
        "can't OpenBigFile",   "introuvable", "n'existe pas", "impossible d'ouvrir",
        "Impossible d'ouvrir", "n'a pu \xEAtre effectu\xE9" "e", "Generating", "Impossible de trouver"};
    std::vector<std::string> errors;
    for (const std::string& line : log)
        for (const char* marker : kMarkers)
            if (line.find(marker) != std::string::npos) {
                errors.push_back(line);
                // A line with two markers is still listed once.
                break;
            }
    return errors;
}

} // namespace test
