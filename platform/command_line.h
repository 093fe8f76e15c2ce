// Splits a Windows-style command line into arguments: blanks (space, tab)
// separate them, a leading double quote groups up to the next quote, and
// quotes inside an unquoted argument are dropped.
#pragma once

#include <memory>
#include <vector>

namespace Vezaziz {

class CCommandLine {
public:
    explicit CCommandLine(char const* line);
    CCommandLine(const CCommandLine&) = delete;
    CCommandLine& operator=(const CCommandLine&) = delete;

    int Count() const { return static_cast<int>(iTable.size()) - 1; }
    // The argument table, ended by a null slot; valid while this object lives.
    char** Arguments() { return iTable.data(); }

private:
    std::unique_ptr<char[]> iBlock;  // every argument back to back, each with its NUL
    std::vector<char*> iTable;
};

} // namespace Vezaziz
