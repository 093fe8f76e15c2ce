/*
 * Serves reads from one manager handle through a get area. In binary mode the handle usually
 * stands ahead of the reader, so the position logic works back from bufferStart and the get
 * pointer. Seeks and sync first move the handle back to where the reader is, while large reads
 * empty the get area and then go straight to the manager. The stream class owns its buffer object
 * and turns failed opens and closes into failbit.
 */
#include "media/bigfile/bf_stream.h"

#include <cstdio>
#include <cstring>

#include "media/bigfile/bigfile_manager.h"

basic_bffilebuf::basic_bffilebuf(CBigFileManager* manager, int) : bfm(manager) {}

basic_bffilebuf::~basic_bffilebuf()
{
    if (closef && fileHandle >= 0)
        close();
}

basic_bffilebuf* basic_bffilebuf::open(const char* name, std::ios_base::openmode mode)
{
    if (fileHandle >= 0 || bfm == nullptr || name == nullptr)
        return nullptr;
    binary = (mode & std::ios::binary) != 0;
    int handle = -1;
    if (!bfm->OpenFile(name, &handle, binary ? CBF_BINARY : CBF_TEXT))
        return nullptr;
    if (!buffer)
        buffer = std::make_unique<char[]>(kBufferSize);
    fileHandle = handle;
    closef = true;
    setg(buffer.get(), buffer.get(), buffer.get());
    return this;
}

basic_bffilebuf* basic_bffilebuf::close()
{
    if (fileHandle < 0)
        return nullptr;
    // State is cleared before the manager is called, so even a refused close leaves this object
    // closed and ready for another open.
    const int handle = fileHandle;
    fileHandle = -1;
    closef = false;
    setg(nullptr, nullptr, nullptr);
    return bfm->CloseFile(handle) ? this : nullptr;
}

basic_bffilebuf::int_type basic_bffilebuf::underflow()
{
    if (fileHandle < 0)
        return traits_type::eof();
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    // Must be taken before ReadFile moves the handle, as Position() counts from it.
    bufferStart = bfm->FileTell(fileHandle);
    unsigned got = 0;
    const unsigned want = binary ? static_cast<unsigned>(kBufferSize) : 1u;
    if (!bfm->ReadFile(fileHandle, buffer.get(), want, &got) || got == 0) {
        setg(buffer.get(), buffer.get(), buffer.get());
        return traits_type::eof();
    }
    setg(buffer.get(), buffer.get(), buffer.get() + got);
    return traits_type::to_int_type(*gptr());
}

std::streamsize basic_bffilebuf::xsgetn(char* destination, std::streamsize count)
{
    if (fileHandle < 0 || count <= 0)
        return 0;
    std::streamsize done = 0;
    // The handle is already past these characters, so they must go out first. With 100 buffered
    // and 5000 asked, 100 are copied and 4900 read directly.
    const std::streamsize buffered = egptr() - gptr();
    if (buffered > 0) {
        const std::streamsize take = buffered < count ? buffered : count;
        std::memcpy(destination, gptr(), static_cast<std::size_t>(take));
        gbump(static_cast<int>(take));
        done = take;
    }
    while (done < count) {
        const std::streamsize chunk = count - done > 0x40000000 ? 0x40000000 : count - done;
        unsigned got = 0;
        if (!bfm->ReadFile(fileHandle, destination + done, static_cast<unsigned>(chunk), &got) || got == 0)
            break;
        done += got;
        // In text mode a short read may only mean folded line ends, so the loop goes on until a
        // read yields nothing.
        if (got < chunk && binary)
            break;
    }
    return done;
}

basic_bffilebuf::int_type basic_bffilebuf::pbackfail(int_type)
{
    // Nothing can be put back into an archive entry.
    return traits_type::eof();
}

basic_bffilebuf::int_type basic_bffilebuf::overflow(int_type c)
{
    // Characters are refused because the stream is read-only; an eof argument carries nothing to
    // write and gets 0, which means success.
    return traits_type::eq_int_type(c, traits_type::eof()) ? 0 : traits_type::eof();
}

basic_bffilebuf::pos_type basic_bffilebuf::Position()
{
    // In binary, a fill at 8192 with 10 characters consumed gives 8202. In text the get area holds
    // a single character, so while it is unread the position is bufferStart itself.
    if (gptr() < egptr())
        return pos_type(binary ? bufferStart + static_cast<unsigned>(gptr() - eback()) : bufferStart);
    return pos_type(bfm->FileTell(fileHandle));
}

bool basic_bffilebuf::DropBuffer()
{
    if (gptr() >= egptr())
        return true;
    const unsigned where = static_cast<unsigned>(static_cast<std::streamoff>(Position()));
    setg(buffer.get(), buffer.get(), buffer.get());
    return bfm->FileSeek(fileHandle, static_cast<int>(where), 0) != 0;
}

basic_bffilebuf::pos_type basic_bffilebuf::seekoff(off_type offset, std::ios_base::seekdir direction,
                                                   std::ios_base::openmode)
{
    if (fileHandle < 0)
        return pos_type(off_type(-1));
    // A plain position query keeps the get area, so tellg costs no seek or refill.
    if (direction == std::ios::cur && offset == 0)
        return Position();
    int origin;
    if (direction == std::ios::beg)
        origin = 0;
    else if (direction == std::ios::cur)
        origin = 1;
    else if (direction == std::ios::end)
        origin = 2;
    else
        return pos_type(off_type(-1));
    // DropBuffer must come before a relative seek. After 10 bytes of a 4096-byte fill from 0,
    // moving by 5 has to reach 15, not 4101. The range test guards the cast to int.
    if (offset < INT32_MIN || offset > INT32_MAX || !DropBuffer() ||
        !bfm->FileSeek(fileHandle, static_cast<int>(offset), static_cast<unsigned>(origin)))
        return pos_type(off_type(-1));
    return pos_type(bfm->FileTell(fileHandle));
}

basic_bffilebuf::pos_type basic_bffilebuf::seekpos(pos_type position, std::ios_base::openmode which)
{
    return seekoff(off_type(position), std::ios::beg, which);
}

std::streambuf* basic_bffilebuf::setbuf(char*, std::streamsize)
{
    // Changing the shared archive file's buffering once it has been read is
    // undefined in C; the archive file keeps its own buffer.
    return bfm != nullptr && bfm->GetBFFile() != nullptr ? this : nullptr;
}

int basic_bffilebuf::sync()
{
    if (fileHandle >= 0 && !DropBuffer())
        return -1;
    return 0;
}

basic_bfifstream::basic_bfifstream(CBigFileManager* manager, const char* name, std::ios_base::openmode mode)
    : std::istream(nullptr), fb(std::make_unique<basic_bffilebuf>(manager))
{
    // The istream base is built before fb exists, so it starts with a null buffer, and init then
    // attaches the real one and clears the error state.
    init(fb.get());
    if (fb->open(name, mode) == nullptr)
        setstate(std::ios::failbit);
}

basic_bfifstream::basic_bfifstream(CBigFileManager* manager)
    : std::istream(nullptr), fb(std::make_unique<basic_bffilebuf>(manager))
{
    init(fb.get());
}

basic_bfifstream::~basic_bfifstream() = default;

void basic_bfifstream::close()
{
    if (fb->close() == nullptr)
        setstate(std::ios::failbit);
}
