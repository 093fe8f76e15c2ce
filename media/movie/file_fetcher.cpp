/*
 * Reads a file ahead on its own thread and serves the bytes in order to one consumer. Opening
 * checks the source, cuts one allocation into blocks and starts the thread; ReadAhead then fills
 * blocks at nextblk while FetchBytes drains them at curblk. A block belongs to the thread while
 * its hevFree is set and to the consumer while its hevFull is set, and this handover stands in for
 * a lock. Seek and Close stop the thread before they touch the blocks or the file.
 */
#include "media/movie/file_fetcher.h"

#include <cstring>
#include <new>

#include "media/movie/movie_codes.h"
#include "platform/host/events.h"
#include "platform/host/threads.h"

namespace {

// Blocks are allocated as one buffer; refuse sizes no movie needs.
constexpr std::int64_t kMaxBufferBytes = 64ll * 1024 * 1024;

int WaitEither(HANDLE stop, HANDLE own)
{
    const HANDLE handles[2] = {stop, own};
    // The stop event comes first in the array, so it wins when both are set.
    switch (WaitForMultipleObjects(2, handles, FALSE, INFINITE)) {
    case WAIT_OBJECT_0: return 1;
    case WAIT_OBJECT_0 + 1: return 0;
    default: return 9999;
    }
}

} // namespace

int FFBLKINFO::WaitForFree(HANDLE stop) const { return WaitEither(stop, hevFree); }
int FFBLKINFO::WaitForFull(HANDLE stop) const { return WaitEither(stop, hevFull); }

int FileFetcher::OpenAt(const char* path, int nbblks_, int blksize_, std::int64_t offset)
{
    Close();
    if (!path)
        return VM_ERR_NOFILE;
    hfile = host::OpenDataFile(path, "rb");
    if (!hfile)
        return VM_ERR_NOFILE;
    file = hfile.get();
    usehfile = 1;
    if (std::fseek(file, 0, SEEK_END) != 0 || (filesize = std::ftell(file)) < 0) {
        Close();
        return VM_ERR_NOFILE;
    }
    // The offset must lie inside the file, so an empty file is refused even at offset 0.
    if (offset < 0 || offset >= filesize || std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0) {
        Close();
        return VM_ERR_SEEK;
    }
    nbblks = nbblks_;
    blksize = blksize_;
    return Start(offset);
}

int FileFetcher::Open(std::FILE* stream, std::int64_t size, int nbblks_, int blksize_)
{
    Close();
    if (!stream)
        return VM_ERR_NOFILE;
    usehfile = 0;
    file = stream;
    // Offsets in this class count from here for a stream handed in, so Seek has to add this
    // position back.
    startfilepos = std::ftell(stream);
    if (startfilepos < 0)
        startfilepos = 0;
    filesize = size < 0 ? 0 : size;
    nbblks = nbblks_;
    blksize = blksize_;
    return Start(0);
}

int FileFetcher::Start(std::int64_t offset)
{
    curfileofs = nextblkfileofs = offset;
    // Multiplied in 64 bits, so large arguments cannot wrap around and slip under the limit;
    // exactly 64 MB still passes.
    if (nbblks < 1 || blksize < 1 || static_cast<std::int64_t>(nbblks) * blksize > kMaxBufferBytes) {
        Close();
        return VM_ERR_MEMORY;
    }
    pbuf.reset(new (std::nothrow) char[static_cast<std::size_t>(nbblks) * static_cast<std::size_t>(blksize)]);
    pblk.reset(new (std::nothrow) FFBLKINFO[static_cast<std::size_t>(nbblks)]);
    if (!pbuf || !pblk) {
        Close();
        return VM_ERR_MEMORY;
    }
    for (int i = 0; i < nbblks; ++i) {
        FFBLKINFO& block = pblk[i];
        // Block i is a slice of the one buffer: with blocks of 65536 bytes, block 2 starts at byte
        // 131072.
        block.pbuf = pbuf.get() + static_cast<std::ptrdiff_t>(i) * blksize;
        block.hevFree = CreateEventA(nullptr, TRUE, TRUE, nullptr);
        block.hevFull = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        if (!block.hevFree || !block.hevFull) {
            Close();
            return VM_ERR_EVENT;
        }
    }
    // Each open clears the delay, so SetMinWaitMS has to be called after it.
    msdelay = 0;
    return StartThread();
}

int FileFetcher::StartThread()
{
    suicidedone = 0;
    requestsuicide = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (!requestsuicide) {
        Close();
        return VM_ERR_EVENT;
    }
    // The new thread starts filling at block 0, so the consumer must start there too. Both are set
    // before CreateThread, as the thread reads nextblk at once.
    curblk = nextblk = 0;
    iEnded = false;
    htFILEFETCH = CreateThread(nullptr, 0, &FileFetcher::Thread, this, 0, nullptr);
    if (!htFILEFETCH) {
        Close();
        return VM_ERR_THREAD;
    }
    return VM_OK;
}

void FileFetcher::StopThread()
{
    if (requestsuicide)
        SetEvent(requestsuicide);
    if (htFILEFETCH) {
        // A suspended thread could not see the stop.
        for (DWORD count = ResumeThread(htFILEFETCH); count != 0xFFFFFFFFu && count > 1;)
            count = ResumeThread(htFILEFETCH);
        // The thread must be gone before requestsuicide is closed below, because it may still be
        // waiting on that event.
        WaitForSingleObject(htFILEFETCH, INFINITE);
        CloseHandle(htFILEFETCH);
        htFILEFETCH = nullptr;
    }
    if (requestsuicide) {
        CloseHandle(requestsuicide);
        requestsuicide = nullptr;
    }
}

DWORD FileFetcher::Thread(LPVOID self)
{
    static_cast<FileFetcher*>(self)->ReadAhead();
    return 0;
}

std::size_t FileFetcher::ReadInto(char* dst, std::size_t n) { return std::fread(dst, 1, n, file); }

// Body of the read-ahead thread. It waits for the block at nextblk to be free, fills it, hands it
// over and goes on to the next, until the data end or the stop event is set. Blocks already filled
// stay available to FetchBytes after the thread has ended.
void FileFetcher::ReadAhead()
{
    for (;;) {
        if (const int delay = msdelay)
            Sleep(static_cast<DWORD>(delay));
        FFBLKINFO& block = pblk[nextblk];
        if (block.WaitForFree(requestsuicide) != 0)
            break;
        std::int64_t want = blksize;
        // The last block may be partial: with a filesize of 100000 and blocks of 65536, the second
        // read asks for 34464 bytes and its maxfileofs is 99999.
        if (filesize - nextblkfileofs < want)
            want = filesize - nextblkfileofs;
        const std::size_t got = want > 0 ? ReadInto(block.pbuf, static_cast<std::size_t>(want)) : 0;
        block.bytesleft = static_cast<int>(got);
        block.blkofs = 0;
        block.maxfileofs = nextblkfileofs + static_cast<std::int64_t>(got) - 1;
        // A short read means the file ends before filesize; FetchBytes learns it from this flag.
        block.end = got < static_cast<std::size_t>(want) || got == 0;
        nextblkfileofs += static_cast<std::int64_t>(got);
        nextblk = (nextblk + 1) % nbblks;
        // hevFree must be reset before hevFull is set. The other way round, the consumer could
        // empty the block in between and its SetEvent would be wiped out, leaving the thread
        // waiting for good.
        ResetEvent(block.hevFree);
        SetEvent(block.hevFull);
        if (block.end || block.maxfileofs >= filesize - 1)
            break;
    }
    suicidedone = 1;
}

// Gives the drained current block back to the thread and steps to the next. The fields are cleared
// before hevFree is set, since the thread may refill the block from that moment.
void FileFetcher::EmptyBlock(FFBLKINFO& block)
{
    block.blkofs = 0;
    block.bytesleft = 0;
    block.end = false;
    ResetEvent(block.hevFull);
    SetEvent(block.hevFree);
    curblk = (curblk + 1) % nbblks;
}

// Copies across block borders: for n of 100 with 40 bytes left in the current block, it takes 40,
// gives the block back and takes 60 from the next. It blocks while the thread has not filled the
// block it needs.
int FileFetcher::FetchBytes(char* dst, int n)
{
    if (!pblk)
        return VM_ERR_ENDOFDATA;
    while (n > 0 && curfileofs < filesize && !iEnded) {
        FFBLKINFO& block = pblk[curblk];
        if (block.WaitForFull(requestsuicide) != 0)
            break;
        if (block.bytesleft == 0 && block.end) {
            iEnded = true; // the data stop short of the size they were opened with
            break;
        }
        // Saved now because EmptyBlock clears the flag.
        const bool lastOfData = block.end;
        // Strictly less: a request for exactly the rest of the block goes on below, where the
        // block is emptied and handed back.
        if (n < block.bytesleft) {
            std::memcpy(dst, block.pbuf + block.blkofs, static_cast<std::size_t>(n));
            block.blkofs += n;
            block.bytesleft -= n;
            curfileofs += n;
            break;
        }
        const int take = block.bytesleft;
        std::memcpy(dst, block.pbuf + block.blkofs, static_cast<std::size_t>(take));
        curfileofs += take;
        n -= take;
        dst += take;
        EmptyBlock(block);
        if (lastOfData)
            iEnded = true;
    }
    // The call that takes the very last byte already returns VM_ERR_ENDOFDATA, with its data
    // complete in dst.
    return IsFinished() ? VM_ERR_ENDOFDATA : VM_OK;
}

// Accepts offsets from 1 to filesize - 1 and throws away everything read ahead. The thread is
// stopped first because it shares the file position and the blocks, and a new one starts at the
// new offset.
int FileFetcher::Seek(std::int64_t offset)
{
    if (!pblk || offset <= 0 || offset >= filesize)
        return VM_ERR_SEEK;
    StopThread();
    for (int i = 0; i < nbblks; ++i) {
        FFBLKINFO& block = pblk[i];
        block.blkofs = block.bytesleft = 0;
        block.end = false;
        SetEvent(block.hevFree);
        ResetEvent(block.hevFull);
    }
    if (std::fseek(file, static_cast<long>((usehfile ? 0 : startfilepos) + offset), SEEK_SET) != 0)
        return VM_ERR_SEEK;
    curfileofs = nextblkfileofs = offset;
    return StartThread();
}

// Can be called at any stage and more than once; opening, failed starts and the destructor all go
// through it. The thread is stopped first, as it writes into the blocks freed here, and nbblks is
// cleared after the loop that needs it.
int FileFetcher::Close()
{
    StopThread();
    if (pblk) {
        for (int i = 0; i < nbblks; ++i) {
            CloseHandle(pblk[i].hevFree);
            CloseHandle(pblk[i].hevFull);
        }
    }
    pblk.reset();
    pbuf.reset();
    hfile.reset(); // a stream handed in is only forgotten
    file = nullptr;
    filesize = curfileofs = nextblkfileofs = 0;
    nbblks = blksize = 0;
    iEnded = false;
    return VM_OK;
}

// Returns the suspend count from before the call, or -1 without a thread or on failure. Suspends
// add up, so each needs its own Resume.
int FileFetcher::Suspend() { return htFILEFETCH ? static_cast<int>(SuspendThread(htFILEFETCH)) : -1; }

int FileFetcher::Resume() { return htFILEFETCH ? static_cast<int>(ResumeThread(htFILEFETCH)) : -1; }

// Needs a running thread, so it comes after opening. Seek creates a new thread, which starts at
// normal priority, so the setting has to be made again after it.
int FileFetcher::SetPriority(int priority)
{
    if (priority < -2 || priority > 2)
        return VM_ERR_PRIORITY;
    if (!htFILEFETCH || !SetThreadPriority(htFILEFETCH, priority))
        return VM_ERR_PRIORITY;
    return VM_OK;
}

// Returns null when memory runs out. Apart from FF_Destroy, the functions below use the pointer
// unchecked, so the caller must test it first.
FileFetcher* FF_Create() { return new (std::nothrow) FileFetcher; }
void FF_Destroy(FileFetcher* fetcher) { delete fetcher; }
int FF_Close(FileFetcher* fetcher) { return fetcher->Close(); }
int FF_Open(FileFetcher* fetcher, const char* path, int nbblks, int blksize) { return fetcher->Open(path, nbblks, blksize); }
int FF_OpenAt(FileFetcher* fetcher, const char* path, int nbblks, int blksize, std::int64_t offset)
{
    return fetcher->OpenAt(path, nbblks, blksize, offset);
}
int FF_OpenFile(FileFetcher* fetcher, std::FILE* file, std::int64_t size, int nbblks, int blksize)
{
    return fetcher->Open(file, size, nbblks, blksize);
}
int FF_Seek(FileFetcher* fetcher, std::int64_t offset) { return fetcher->Seek(offset); }
int FF_FetchBytes(FileFetcher* fetcher, char* dst, int n) { return fetcher->FetchBytes(dst, n); }
int FF_Suspend(FileFetcher* fetcher) { return fetcher->Suspend(); }
int FF_Resume(FileFetcher* fetcher) { return fetcher->Resume(); }
int ffSetPriority(FileFetcher* fetcher, int priority) { return fetcher->SetPriority(priority); }
int FF_SetMinWaitMS(FileFetcher* fetcher, int ms) { return fetcher->SetMinWaitMS(ms); }
