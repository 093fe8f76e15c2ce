// The game folder the build makes beside the programs (the program, its
// modules and the demo data), set up again in a scratch folder, so that a
// test runs the real game on files it may change.
#pragma once

#include <filesystem>
#include <string>

namespace test {

enum class Settings { without, with };

// Links (or, across file systems, copies) the program, its modules, the
// demo data's folders and, when asked, the settings file "Meridane.INI"
// into `to`.
void LinkGameFolder(const std::filesystem::path& to, Settings settings = Settings::without);

// Runs the game headless and unpaced in `folder` with the switches given;
// its output goes to folder/stderr.txt. The exit status.
int RunGame(const std::filesystem::path& folder, const std::string& switches);

} // namespace test
