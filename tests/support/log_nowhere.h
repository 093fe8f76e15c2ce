// While one lives, the data root is a path under which no file can exist,
// so whatever the game logs meanwhile is written nowhere; then the root is
// what it was. For resets of the game state that log a line for each story
// variable: in most test programs the data root is the build's game folder,
// and every test would add its own copy of those lines to the log there.
#pragma once

#include <filesystem>

#include "platform/host/data_path.h"

namespace test {

class LogNowhere {
public:
    // Not a folder, and always there.
    static constexpr const char* kNowhere = "/dev/null";

    LogNowhere() : iRoot(host::DataRoot()) { host::SetDataRoot(kNowhere); }
    ~LogNowhere() { host::SetDataRoot(iRoot); }
    LogNowhere(const LogNowhere&) = delete;
    LogNowhere& operator=(const LogNowhere&) = delete;

private:
    std::filesystem::path iRoot;
};

} // namespace test
