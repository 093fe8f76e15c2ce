// Entries of the demo data's archives as the content kit built them beside
// the programs, read through the game's own archive reader.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "media/bigfile/bigfile_manager.h"

namespace test {

// One entry of an archive ("Dialogue", "Voix" …); false when it is missing.
inline bool ReadBuiltEntry(const std::string& archive, const std::string& name, std::string& bytes)
{
    static std::map<std::string, std::unique_ptr<CBigFileManager>> open;
    auto& m = open[archive];
    if (!m) {
        m = std::make_unique<CBigFileManager>(16);
        m->Initialize(VORNBF_VERSION);
        if (m->Open(("BigFile\\" + archive + ".bf").c_str()) != 1)
            return false;
    }
    int handle = -1;
    if (!m->OpenFile(name.c_str(), &handle, CBF_BINARY))
        return false;
    bytes.resize(m->FileLength(handle));
    unsigned read = 0;
    const bool ok = bytes.empty() || m->ReadFile(handle, bytes.data(), unsigned(bytes.size()), &read);
    m->CloseFile(handle);
    return ok && read == bytes.size();
}

inline bool HasBuiltEntry(const std::string& archive, const std::string& name)
{
    std::string bytes;
    return ReadBuiltEntry(archive, name, bytes);
}

} // namespace test
