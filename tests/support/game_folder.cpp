#include "tests/support/game_folder.h"

#include <string>

#include "tests/support/fixtures.h"

namespace fs = std::filesystem;

namespace test {

namespace {

void Link(const fs::path& from, const fs::path& to)
{
    fs::create_directories(to.parent_path());
    std::error_code error;
    fs::create_hard_link(from, to, error);
    if (error)
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

} // namespace

void LinkGameFolder(const fs::path& to, Settings settings)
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
    for (const char* name : {"meridane", "spr_p5.so", "spr_p6.so", "VM6_640x16.so", "VM6_512x16.so", "VM6_800x16.so",
                             "VM6_1024x16.so"})
        if (fs::exists(bin / name))
            Link(bin / name, to / name);
    // The game writes its settings file: a copy, never a link.
    if (settings == Settings::with)
        fs::copy_file(bin / "Meridane.INI", to / "Meridane.INI", fs::copy_options::overwrite_existing);
}

int RunGame(const fs::path& folder, const std::string& switches)
{
    return Run("cd '" + folder.string() + "' && MERIDANE_HEADLESS=1 MERIDANE_FPS=0 ./meridane " + switches +
               " >stderr.txt 2>&1")
        .exitCode;
}

} // namespace test
