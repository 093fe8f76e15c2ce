/*
 * Loads a whole archive entry into memory at fopen and serves every later call from that copy.
 * Reading, seeking and stepping back only move JFILE's offset over the buffer, so the archive is
 * not touched again. The one state shared between files is the general archive pointer, which the
 * two-argument fopen loads at each call; fclose frees the file and its buffer.
 */
#include "media/bigfile/jfile.h"

#include <atomic>
#include <climits>
#include <cstdint>
#include <cstring>
#include <new>

#include "media/bigfile/bf_stream.h"

namespace jfile {
namespace {

// Atomic for the pointer alone; the manager is not owned here and must outlive its use by fopen.
std::atomic<CBigFileManager*> gGeneralArchive{nullptr};

// Entries larger than this are refused rather than read whole.
constexpr std::streamoff kMaxSize = INT_MAX;

} // namespace

void SetGeneralArchive(CBigFileManager* manager) { gGeneralArchive.store(manager); }

CBigFileManager* GeneralArchive() { return gGeneralArchive.load(); }

JFILE* fopen(const char* name, const char* mode) { return fopen(GeneralArchive(), name, mode); }

JFILE* fopen(CBigFileManager* manager, const char* name, const char* mode)
{
    if (name == nullptr || manager == nullptr)
        return nullptr;
    const bool text = mode != nullptr && std::strchr(mode, 't') != nullptr;
    basic_bffilebuf entry(manager);
    if (entry.open(name, text ? std::ios::in : std::ios::in | std::ios::binary) == nullptr)
        return nullptr;
    const std::streamoff size = entry.pubseekoff(0, std::ios::end);
    // Seeking to the end measured the entry, so it must be rewound before the read below.
    if (size < 0 || size > kMaxSize || entry.pubseekoff(0, std::ios::beg) != 0)
        return nullptr;
    auto* file = new (std::nothrow) JFILE;
    if (file == nullptr)
        return nullptr;
    // The extra byte ends the contents with a zero, and an empty entry still gets a buffer.
    file->buffer.reset(new (std::nothrow) char[static_cast<std::size_t>(size) + 1]);
    if (!file->buffer) {
        delete file;
        return nullptr;
    }
    const std::streamsize got = entry.sgetn(file->buffer.get(), size);
    // Text reads deliver fewer characters than stored bytes: the tail is
    // zeroed rather than left undefined.
    std::memset(file->buffer.get() + got, 0, static_cast<std::size_t>(size - got) + 1);
    file->offset = 0;
    file->size = static_cast<int>(size);
    return file;
}

int fread(void* destination, unsigned size, unsigned count, JFILE* file)
{
    if (file == nullptr || destination == nullptr || file->offset >= file->size || file->offset < 0)
        return 0;
    // Widened first, since 70000 x 70000 does not fit 32 bits. The result counts bytes, not items:
    // 10 items of 4 with 25 bytes left give 25.
    const std::uint64_t wanted = static_cast<std::uint64_t>(size) * count;
    const std::uint64_t left = static_cast<std::uint64_t>(file->size - file->offset);
    const int n = static_cast<int>(wanted < left ? wanted : left);
    std::memcpy(destination, file->buffer.get() + file->offset, static_cast<std::size_t>(n));
    file->offset += n;
    return n;
}

int fclose(JFILE* file)
{
    if (file == nullptr)
        return 1;
    delete file;
    return 0;
}

char fgetc(JFILE* file)
{
    // A stored zero byte looks the same as the end; feof tells them apart beforehand.
    if (file == nullptr || !file->buffer || file->offset < 0 || file->offset >= file->size)
        return 0;
    return file->buffer[static_cast<std::size_t>(file->offset++)];
}

int ungetc(int c, JFILE* file)
{
    if (file != nullptr && file->offset > 0)
        --file->offset;
    return c;
}

// True as soon as the last byte has been taken, without a further read having to fail.
int feof(JFILE* file) { return file != nullptr && file->offset == file->size ? 1 : 0; }

void fseek(JFILE* file, int offset, int origin)
{
    if (file == nullptr)
        return;
    std::int64_t target;
    switch (origin) {
    case 0: target = offset; break;
    case 1: target = static_cast<std::int64_t>(file->offset) + offset; break;
    // The offset is subtracted, unlike in the C library: size 100 and offset 10 give 90.
    case 2: target = static_cast<std::int64_t>(file->size) - offset; break;
    default: return;
    }
    if (target < 0)
        target = 0;
    // Not limited to size: a position past the end is kept, and reads there give 0.
    file->offset = target > INT_MAX ? INT_MAX : static_cast<int>(target);
}

long ftell(JFILE* file) { return file != nullptr ? file->offset : 0; }

int FILE_WriteLog() { return 0; }

} // namespace jfile
