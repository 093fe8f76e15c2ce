/*
 * Opens data files for reading and walks their RIFF chunks over a stdio stream whose position
 * carries the state between calls. Opening records the file's size, and that size bounds the
 * search for a top-level chunk; a chunk found this way then bounds the search for the chunks
 * inside it. Descending leaves the stream at a chunk's data, reads consume it, and ascending jumps
 * past it, so the next descend continues with the following chunk.
 */
#include "platform/host/mmio.h"

#include <cstdio>
#include <sys/stat.h>

#include "platform/host/data_path.h"

struct MMIOHANDLE {
    host::FilePtr file;
    std::uint64_t size = 0;
};

namespace {

constexpr FOURCC kRiff = mmioFOURCC('R', 'I', 'F', 'F');

bool ReadU32(std::FILE* file, DWORD& value)
{
    // Put together byte by byte, lowest first, so the result does not depend on the host's byte
    // order: 10 27 00 00 (hex) gives 0x2710, 10000.
    unsigned char b[4];
    if (std::fread(b, 1, 4, file) != 4)
        return false;
    value = static_cast<DWORD>(b[0]) | static_cast<DWORD>(b[1]) << 8 | static_cast<DWORD>(b[2]) << 16 |
            static_cast<DWORD>(b[3]) << 24;
    return true;
}

} // namespace

HMMIO mmioOpenA(LPSTR fileName, MMIOINFO*, DWORD flags)
{
    // The low two bits hold the access mode; other flags, such as MMIO_ALLOCBUF, pass and have no
    // effect.
    if (fileName == nullptr || (flags & 0x3) != MMIO_READ)
        return nullptr;
    host::FilePtr file = host::OpenDataFile(fileName, "rb");
    if (!file)
        return nullptr;
    auto* handle = new MMIOHANDLE;
    struct stat info {};
    // If the size cannot be read it counts as 0, and a descend without a parent then finds no
    // chunk.
    handle->size = fstat(fileno(file.get()), &info) == 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
    handle->file = std::move(file);
    return handle;
}

MMRESULT mmioClose(HMMIO file, UINT)
{
    // Deleting null does nothing, so closing a null handle also reports success.
    delete file;
    return MMSYSERR_NOERROR;
}

LONG mmioRead(HMMIO file, char* buffer, LONG count)
{
    if (file == nullptr || buffer == nullptr || count < 0)
        return -1;
    const std::size_t got = std::fread(buffer, 1, static_cast<std::size_t>(count), file->file.get());
    return std::ferror(file->file.get()) ? -1 : static_cast<LONG>(got);
}

LONG mmioSeek(HMMIO file, LONG offset, int origin)
{
    if (file == nullptr || (origin != SEEK_SET && origin != SEEK_CUR && origin != SEEK_END))
        return -1;
    if (fseeko(file->file.get(), offset, origin) != 0)
        return -1;
    // The stream has already moved here; -1 also stands for a position that a LONG cannot hold.
    const off_t at = ftello(file->file.get());
    return at < 0 || at > INT32_MAX ? -1 : static_cast<LONG>(at);
}

MMRESULT mmioDescend(HMMIO file, MMCKINFO* chunk, const MMCKINFO* parent, UINT flags)
{
    if (file == nullptr || chunk == nullptr)
        return MMIOERR_INVALIDFILE;
    std::FILE* f = file->file.get();
    // First offset past the searchable range. A parent with data at 8 and size 36 gives 44: a
    // chunk header at 36 still fits, one at 37 does not.
    const std::uint64_t limit =
        parent != nullptr ? static_cast<std::uint64_t>(parent->dwDataOffset) + parent->cksize : file->size;
    // Copied first because chunk is both request and result. It is written only on a match, so a
    // failed search leaves the request as it was.
    const FOURCC wantedId = chunk->ckid;
    const FOURCC wantedType = chunk->fccType;
    for (;;) {
        const off_t at = ftello(f);
        if (at < 0 || static_cast<std::uint64_t>(at) + 8 > limit)
            return MMIOERR_CHUNKNOTFOUND;
        MMCKINFO found{};
        if (!ReadU32(f, found.ckid) || !ReadU32(f, found.cksize))
            return MMIOERR_CHUNKNOTFOUND;
        found.dwDataOffset = static_cast<DWORD>(at + 8);
        // A chunk may not claim more than its parent and the file hold.
        if (static_cast<std::uint64_t>(found.dwDataOffset) + found.cksize > limit)
            found.cksize = static_cast<DWORD>(limit - found.dwDataOffset);
        // A form chunk starts with its type; other chunks are skipped whole.
        const bool form = found.ckid == kRiff && found.cksize >= 4;
        // The type is part of the data: dwDataOffset still points at it and cksize counts it,
        // while the stream now stands four bytes further on.
        if (form && !ReadU32(f, found.fccType))
            return MMIOERR_CHUNKNOTFOUND;
        // MMIO_FINDRIFF wins if both flags are set; with neither, the next chunk matches whatever
        // it is.
        const bool match = (flags & MMIO_FINDRIFF)    ? form && found.fccType == wantedType
                           : (flags & MMIO_FINDCHUNK) ? found.ckid == wantedId
                                                      : true;
        if (match) {
            *chunk = found;
            return MMSYSERR_NOERROR;
        }
        // Chunks start at even distances, so an odd size is followed by a pad byte: data at 20
        // with size 5 puts the next header at 26.
        const std::uint64_t next = static_cast<std::uint64_t>(found.dwDataOffset) + found.cksize + (found.cksize & 1);
        if (next >= limit || fseeko(f, static_cast<off_t>(next), SEEK_SET) != 0)
            return MMIOERR_CHUNKNOTFOUND;
    }
}

MMRESULT mmioAscend(HMMIO file, MMCKINFO* chunk, UINT)
{
    if (file == nullptr || chunk == nullptr)
        return MMIOERR_INVALIDFILE;
    // Counted from the chunk's data offset, not from the stream position, so it does not matter
    // how much of the chunk was read.
    const std::uint64_t end = static_cast<std::uint64_t>(chunk->dwDataOffset) + chunk->cksize + (chunk->cksize & 1);
    return fseeko(file->file.get(), static_cast<off_t>(end), SEEK_SET) == 0 ? MMSYSERR_NOERROR : MMIOERR_CANNOTSEEK;
}
