// The one way a data name becomes a file path.
//
// Game data name files the Windows way: backslashes, any letter case,
// relative to the program's folder ("Scripts\EngParam.txt"). A name is
// resolved under the data root, component by component, matching each one
// without regard to ASCII case. Absolute names, drive letters and ".." are
// refused, and the result never leaves the data root (links included), so a
// name read from a data file or a saved game cannot reach anything else.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The folder of the running program (from /proc/self/exe).
std::filesystem::path ProgramFolder();

// Where data names are resolved; the program's folder unless set.
std::filesystem::path DataRoot();
void SetDataRoot(const std::filesystem::path& root);

// Splits a data name into its components; nullopt when the name is
// absolute, has a drive letter or a ".." component. "." and empty
// components are dropped.
std::optional<std::vector<std::string>> SplitDataName(std::string_view name);

// The existing file or folder a data name designates, or nullopt.
std::optional<std::filesystem::path> ResolveDataPath(std::string_view name);

// Where a file of that name is to be written: every folder on the way must
// exist (matched as above); the last component keeps an existing entry's
// spelling, or is taken as written.
std::optional<std::filesystem::path> ResolveDataPathForWrite(std::string_view name);

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// fopen of a data name; a mode with 'w' or 'a' resolves for writing.
// Null when the name is refused or the file cannot be opened.
FilePtr OpenDataFile(std::string_view name, const char* mode);

// ASCII case-insensitive comparison, independent of the C locale.
bool EqualsNoCase(std::string_view a, std::string_view b);

} // namespace host
