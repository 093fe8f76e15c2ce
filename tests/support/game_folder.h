// The game folder the build makes beside the programs (the program, its
// modules and the demo data), set up again in a scratch folder, so that a
// test runs the real game on files it may change.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace test {

enum class Settings { without, with };

// Links (or, across file systems, copies) the program (the game, or a
// probe built beside it), its modules, the demo data's folders and, when
// asked, the settings file "Meridane.INI" into `to`.
void LinkGameFolder(const std::filesystem::path& to, Settings settings = Settings::without,
                    const std::string& program = "meridane");

// Runs the game headless and unpaced in `folder` with the switches given,
// the "NAME=VALUE" words of `environment` set for it; its output goes to
// folder/stderr.txt. The exit status.
int RunGame(const std::filesystem::path& folder, const std::string& switches, const std::string& environment = "");

// A text file's lines, without their line ends ("\n" or "\r\n").
std::vector<std::string> ReadLines(const std::filesystem::path& file);

// The lines of a game's log that make its run a failed one: an error box,
// a file it could not find or open, a picture it had to draw as a checker,
// a line of text it could not find.
std::vector<std::string> ErrorLines(const std::vector<std::string>& log);

} // namespace test
