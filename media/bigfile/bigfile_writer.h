// Writes .bf archives: the game only reads them; this writer serves the
// tests, the packing tool and the content kit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "media/bigfile/bigfile_format.h"

namespace bigfile {

struct WriterEntry {
    std::string name;
    std::uint32_t flags = kEntryFile;  // kEntryDirectory for a folder
    std::vector<std::uint8_t> data;    // a file's bytes
    std::optional<std::uint32_t> compressedLength;  // stored as is; the data length by default
    std::vector<WriterEntry> children;  // a folder's entries, written in this order

    static WriterEntry File(std::string name, std::vector<std::uint8_t> data);
    static WriterEntry File(std::string name, const std::string& text);
    static WriterEntry Folder(std::string name, std::vector<WriterEntry> children);
};

struct WriterOptions {
    // The data area before the directory (the usual layout) or after it.
    bool directoryFirst = false;
    std::string tag = std::string(kTag, kTagSize);
};

std::vector<std::uint8_t> WriteArchive(const std::vector<WriterEntry>& root, const WriterOptions& options = {});
bool WriteArchiveFile(const std::filesystem::path& path, const std::vector<WriterEntry>& root,
                      const WriterOptions& options = {});

// The tree of a folder on disk, entries in name order; nullopt when it
// cannot be read.
std::optional<std::vector<WriterEntry>> PackFolder(const std::filesystem::path& folder);

} // namespace bigfile
