/*
 * Turns a tree of WriterEntry values into one archive image in memory, and a disk folder into such
 * a tree. WriteArchive walks the tree three times: Count gathers the header totals, PutData joins
 * the file contents and notes where each starts, and PutDirectory writes the names and records
 * with those offsets. The last two walks must visit files in the same order, because an offset is
 * matched to its file only by its position in the list.
 */
#include "media/bigfile/bigfile_writer.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace bigfile {
namespace {

// Least significant byte first on any host: 0x01020304 is appended as 04 03 02 01.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Overwrites bytes that must already exist: the vector is not grown, so at + 4 may not exceed its
// size.
void SetU32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

struct Counts {
    std::uint32_t directories = 0;
    std::uint32_t files = 0;
};

// The root list itself is not counted, so an empty archive gives 0 and 0.
void Count(const std::vector<WriterEntry>& entries, Counts& counts)
{
    for (const WriterEntry& e : entries) {
        if (e.flags & kEntryDirectory) {
            ++counts.directories;
            Count(e.children, counts);
        } else {
            ++counts.files;
        }
    }
}

// The data of every file, depth first; offsets relative to the data area.
void PutData(const std::vector<WriterEntry>& entries, std::vector<std::uint8_t>& data,
             std::vector<std::uint32_t>& offsets)
{
    for (const WriterEntry& e : entries) {
        if (e.flags & kEntryDirectory) {
            PutData(e.children, data, offsets);
        } else {
            // Taken before the insert, so it is where this file starts: files of 5 and 3 bytes get
            // 0 and 5.
            offsets.push_back(static_cast<std::uint32_t>(data.size()));
            data.insert(data.end(), e.data.begin(), e.data.end());
        }
    }
}

// nextFile is shared by reference through the recursion, so it runs on across folders instead of
// restarting in each.
void PutDirectory(const std::vector<WriterEntry>& entries, const std::vector<std::uint32_t>& offsets,
                  std::size_t& nextFile, std::vector<std::uint8_t>& out)
{
    PutU32(out, static_cast<std::uint32_t>(entries.size()));
    for (const WriterEntry& e : entries) {
        PutU32(out, static_cast<std::uint32_t>(e.name.size()));
        out.insert(out.end(), e.name.begin(), e.name.end());
        PutU32(out, e.flags);
        if (e.flags & kEntryDirectory) {
            PutDirectory(e.children, offsets, nextFile, out);
        } else {
            PutU32(out, static_cast<std::uint32_t>(e.data.size()));
            PutU32(out, e.compressedLength.value_or(static_cast<std::uint32_t>(e.data.size())));
            PutU32(out, offsets[nextFile++]);
        }
    }
}

} // namespace

WriterEntry WriterEntry::File(std::string name, std::vector<std::uint8_t> data)
{
    WriterEntry e;
    e.name = std::move(name);
    e.data = std::move(data);
    return e;
}

WriterEntry WriterEntry::File(std::string name, const std::string& text)
{
    return File(std::move(name), std::vector<std::uint8_t>(text.begin(), text.end()));
}

WriterEntry WriterEntry::Folder(std::string name, std::vector<WriterEntry> children)
{
    WriterEntry e;
    e.name = std::move(name);
    e.flags = kEntryDirectory;
    e.children = std::move(children);
    return e;
}

std::vector<std::uint8_t> WriteArchive(const std::vector<WriterEntry>& root, const WriterOptions& options)
{
    Counts counts;
    Count(root, counts);
    std::vector<std::uint8_t> data;
    std::vector<std::uint32_t> offsets;
    PutData(root, data, offsets);
    std::vector<std::uint8_t> directory;
    std::size_t nextFile = 0;
    PutDirectory(root, offsets, nextFile, directory);

    std::vector<std::uint8_t> out(options.tag.begin(), options.tag.end());
    // Pads a short tag with zeros and cuts a long one, so the fields after it keep their places.
    out.resize(kTagSize, 0);
    PutU32(out, counts.directories);
    PutU32(out, counts.files);
    // Two placeholders, filled in once the position of both areas is known.
    PutU32(out, 0);
    PutU32(out, 0);
    const auto& first = options.directoryFirst ? directory : data;
    const auto& second = options.directoryFirst ? data : directory;
    const std::uint32_t firstAt = static_cast<std::uint32_t>(out.size());
    out.insert(out.end(), first.begin(), first.end());
    const std::uint32_t secondAt = static_cast<std::uint32_t>(out.size());
    out.insert(out.end(), second.begin(), second.end());
    // With a kTagSize of 16 the placeholders are at 16 + 4 + 4 = 24 and at 28. In the usual layout
    // with 10 bytes of data, the data start at 32 and the directory at 42, so 42 goes to 24 and 32
    // to 28.
    SetU32(out, 24, options.directoryFirst ? firstAt : secondAt);
    SetU32(out, 28, options.directoryFirst ? secondAt : firstAt);
    return out;
}

bool WriteArchiveFile(const std::filesystem::path& path, const std::vector<WriterEntry>& root,
                      const WriterOptions& options)
{
    const std::vector<std::uint8_t> bytes = WriteArchive(root, options);
    std::ofstream out(path, std::ios::binary);
    // After a failed open the stream is already in a failed state: nothing is written and the
    // result is false.
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::optional<std::vector<WriterEntry>> PackFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::vector<std::filesystem::directory_entry> items;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        items.push_back(*it);
    if (error)
        return std::nullopt;
    // Directory iteration has no specified order; sorting keeps the layout the same from run to
    // run.
    std::sort(items.begin(), items.end(),
              [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
    std::vector<WriterEntry> entries;
    for (const auto& item : items) {
        const std::string name = item.path().filename().string();
        // One unreadable subfolder fails the whole tree; items that are neither folders nor
        // regular files are left out.
        if (item.is_directory(error)) {
            auto children = PackFolder(item.path());
            if (!children)
                return std::nullopt;
            entries.push_back(WriterEntry::Folder(name, std::move(*children)));
        } else if (item.is_regular_file(error)) {
            std::ifstream in(item.path(), std::ios::binary);
            if (!in)
                return std::nullopt;
            entries.push_back(
                WriterEntry::File(name, std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {})));
        }
    }
    return entries;
}

} // namespace bigfile
