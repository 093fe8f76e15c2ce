/*
 * Moves movie data between two threads through a ring of buffers. The producer waits for the next
 * buffer to be free, fills it with LoadFrom or marks it with SetAsFull, and steps on; the consumer
 * waits for the current one to be full, drains it with Transfer and gives it back with SetAsFree.
 * SetArraySize has to come first, since it creates the buffers and their events; the memory
 * follows from SetBufferDefsize, AllInsure or LoadFrom.
 */
#include "media/movie/buffer_state.h"

#include <cstring>
#include <new>

#include "media/movie/feed_infos.h"
#include "media/movie/movie_codes.h"
#include "platform/host/events.h"

int WaitEventOrStop(HANDLE stop, HANDLE own)
{
    const HANDLE handles[2] = {stop, own};
    // When both events are set, WaitForMultipleObjects reports the lower index, so a stop wins
    // over a buffer that is ready.
    switch (WaitForMultipleObjects(2, handles, FALSE, INFINITE)) {
    case WAIT_OBJECT_0: return kBufWaitStop;
    case WAIT_OBJECT_0 + 1: return kBufWaitReady;
    default: return kBufWaitTimeout;
    }
}

int BUFSTATE::MakeEvents()
{
    if (!hevFull)
        hevFull = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (!hevFree)
        hevFree = CreateEventA(nullptr, TRUE, TRUE, nullptr);
    return hevFull && hevFree ? VM_OK : VM_ERR_EVENT;
}

int BUFSTATE::Init(int n)
{
    if (flags & 1)
        delete[] pbuf;
    pbuf = nullptr;
    // Cleared before the allocation, so a failure leaves an empty buffer that Free will not delete
    // a second time.
    flags = 0;
    size = 0;
    if (n > 0) {
        pbuf = new (std::nothrow) char[static_cast<std::size_t>(n)];
        if (!pbuf)
            return VM_ERR_MEMORY;
        flags = 1;
        size = n;
    }
    usedsize = 0;
    return MakeEvents();
}

int BUFSTATE::Insure(int n)
{
    if (n < 0)
        return VM_ERR_MEMORY;
    // Rounds up to a multiple of 4: 5 becomes 8, while 8 stays 8.
    n = (n + 3) & ~3;
    if (size >= n)
        return VM_OK;
    char* grown = new (std::nothrow) char[static_cast<std::size_t>(n)];
    if (!grown)
        return VM_ERR_MEMORY;
    // The old contents are kept, but pstart still points into the old memory; LoadFrom, SetAsFull
    // or InitTransfer must set it before the next Transfer.
    if (pbuf && size > 0)
        std::memcpy(grown, pbuf, static_cast<std::size_t>(size));
    if (flags & 1)
        delete[] pbuf;
    pbuf = grown;
    size = n;
    flags |= 1;
    return VM_OK;
}

int BUFSTATE::LoadFrom(FEED_INFOS& reader)
{
    const int toRead = reader.GetBlockLenToRead();
    if (Insure(toRead) != VM_OK)
        return VM_ERR_MEMORY;
    const int result = reader.read_bytes(pbuf, toRead);
    usedsize = reader.GetBlockLen();
    reader.update_file_count(toRead);
    reader.update_blkset_count(toRead);
    // The end of the data is no failure here: the last block arrives with that code and is still
    // handed over. hevFull is set last, so a consumer woken by it finds pstart and bytesleft
    // ready.
    if (result != VM_OK && result != VM_ERR_ENDOFDATA)
        return result;
    ResetEvent(hevFree);
    pstart = pbuf;
    bytesleft = usedsize;
    SetEvent(hevFull);
    return (result == VM_ERR_ENDOFDATA || reader.is_EOF()) ? VM_ERR_ENDOFDATA : VM_OK;
}

void BUFSTATE::Free()
{
    if (flags & 1)
        delete[] pbuf;
    pbuf = nullptr;
    pstart = nullptr;
    size = 0;
    usedsize = 0;
    bytesleft = 0;
    flags = 0;
    if (hevFree)
        CloseHandle(hevFree);
    if (hevFull)
        CloseHandle(hevFull);
    hevFree = hevFull = nullptr;
}

void BUFSTATE::SetAsFree()
{
    ResetEvent(hevFull);
    pstart = nullptr;
    usedsize = 0;
    bytesleft = 0;
    SetEvent(hevFree);
}

void BUFSTATE::SetAsFull(int n)
{
    ResetEvent(hevFree);
    pstart = pbuf;
    // With 0 the usedsize already stored is kept.
    if (n)
        usedsize = n;
    bytesleft = usedsize;
    SetEvent(hevFull);
}

int BUFSTATE::Transfer(int n, void* dst)
{
    if (n > bytesleft)
        n = bytesleft;
    if (n <= 0)
        return 0;
    std::memcpy(dst, pstart, static_cast<std::size_t>(n));
    pstart += n;
    bytesleft -= n;
    // usedsize falls along with bytesleft, so IsFull turns false once everything is taken, while
    // hevFull stays set until SetAsFree.
    usedsize -= n;
    return 0;
}

int BUFSTATEARRAY::SetArraySize(int n)
{
    Free();
    if (n < 1)
        return VM_ERR_MEMORY;
    state.reset(new (std::nothrow) BUFSTATE[static_cast<std::size_t>(n)]);
    if (!state)
        return VM_ERR_MEMORY;
    nbbufs = n;
    for (int i = 0; i < n; ++i) {
        if (const int result = state[i].Init(0); result != VM_OK) {
            Free();
            return result;
        }
        state[i].SetAsFree();
    }
    cur = next = 0;
    return VM_OK;
}

int BUFSTATEARRAY::SetBufferDefsize(int n)
{
    if (!state)
        return VM_ERR_NOARRAY;
    // Init drops the memory each buffer had, contents included, so this belongs before any data
    // flows.
    for (int i = 0; i < nbbufs; ++i)
        if (const int result = state[i].Init(n); result != VM_OK)
            return result;
    return VM_OK;
}

int BUFSTATEARRAY::Free()
{
    state.reset(); // each buffer frees its memory and events
    nbbufs = 0;
    cur = next = 0;
    return VM_OK;
}

int BUFSTATEARRAY::IsAnyFull() const
{
    for (int i = 0; i < nbbufs; ++i)
        if (state[i].IsFull())
            return 1;
    return 0;
}

int BUFSTATEARRAY::AllInsure(int n)
{
    for (int i = 0; i < nbbufs; ++i)
        if (const int result = state[i].Insure(n); result != VM_OK)
            return result;
    return VM_OK;
}

int BUFSTATEARRAY::CurWaitForFull(int count, HANDLE stop) const
{
    // Waits in ring order from cur: with 4 buffers, cur 3 and count 2, it waits on buffer 3, then
    // on buffer 0.
    for (int i = 0; i < count; ++i)
        if (state[(cur + i) % nbbufs].WaitForFull(stop) == kBufWaitStop)
            return 1;
    return 0;
}
