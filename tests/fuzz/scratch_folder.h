// A scratch data folder for a fuzz target's whole run, made the data root
// on first use and removed at exit; the target writes its inputs there as
// files for the readers that open files by name. The game's logs there are
// links out of the data folder, which the game refuses to open: a run of
// minutes that logs a line for every record it reads writes no log at all.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/host/data_path.h"

namespace fuzz {

class ScratchFolder {
public:
    explicit ScratchFolder(const char* kind)
    {
        std::string pattern = std::string("/tmp/") + kind + "-fuzz-XXXXXX";
        const char* made = mkdtemp(pattern.data());
        if (made == nullptr)
            std::abort();
        iPath = made;
        std::error_code error;
        for (const char* log : {"Meridane.log", "Check_Dialogue.txt"})
            std::filesystem::create_symlink("/dev/null", std::filesystem::path(iPath) / log, error);
        host::SetDataRoot(iPath);
    }
    ~ScratchFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(iPath, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& path() const { return iPath; }

private:
    std::string iPath;
};

} // namespace fuzz
