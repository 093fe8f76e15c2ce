// Streams: one circular buffer cut into pieces, refilled piece by piece by
// a notification thread as the play cursor passes the end of each piece.
#include <algorithm>
#include <new>

#include "media/sound/sound_manager.h"
#include "media/sound/wav_reader.h"
#include "platform/host/events.h"
#include "platform/host/mm_time.h"
#include "platform/host/threads.h"

namespace {

// Plays long sounds through a small looping DirectSound buffer whose pieces are refilled while it
// plays. StartStream opens the source, fills the buffer, registers a notification at the end of
// each piece plus one where the data ends, and starts playback. NotificationThread then waits for
// the events in order of offset and calls StreamRefill or StreamEnd under the streaming lock,
// which also guards the stream's position and source against callers. A stop is requested by a
// flag and a wake-up event, and it is complete when the buffer's thread field is null. Stream
// records must outlive that thread, so UnloadStreaming ends it before it frees anything.
struct ThreadParameter {
    CSoundManager* manager;
    tagCSMBuffer* buffer;
};

// Writes into a buffer from the notification thread, which must not touch
// the manager's error state.
bool WriteToBuffer(IDirectSoundBuffer* buffer, DWORD offset, DWORD bytes, const char* data)
{
    void* part1 = nullptr;
    void* part2 = nullptr;
    DWORD bytes1 = 0, bytes2 = 0;
    // Lock hands back two parts when the range runs past the end of the circular buffer; otherwise
    // the second is empty and bytes2 is 0.
    HRESULT result = buffer->Lock(offset, bytes, &part1, &bytes1, &part2, &bytes2, 0);
    // A lost buffer has to be restored before it can be locked again. One retry is made, and a
    // second failure is returned to the caller.
    if (result == DSERR_BUFFERLOST) {
        buffer->Restore();
        result = buffer->Lock(offset, bytes, &part1, &bytes1, &part2, &bytes2, 0);
    }
    if (FAILED(result))
        return false;
    std::copy(data, data + bytes1, static_cast<char*>(part1));
    if (bytes2 != 0)
        std::copy(data + bytes1, data + bytes1 + bytes2, static_cast<char*>(part2));
    return SUCCEEDED(buffer->Unlock(part1, bytes1, part2, bytes2));
}

// Bounds on a stream's layout, so that a bad preset cannot ask for a huge
// buffer.
constexpr int kMaxCuts = 1024;
constexpr int kMaxCutSize = 1 << 20;
// Needed besides the two limits above: 1024 pieces of 1048576 bytes would pass both, yet make
// 1073741824 bytes.
constexpr long long kMaxStreamBuffer = 0x0FFFFFFF;

} // namespace

// Stores the values unchecked. StartStream checks them when a stream asks for them with
// CSM_STRM_USE_PRESET_CUTS, and streams already playing keep their own layout.
int CSoundManager::SetStreamingPreset(int cuts, int cutsize)
{
    streamingpreset.cuts = cuts;
    streamingpreset.cutsize = cutsize;
    return 1;
}

// Replaces a buffer's notifications and starts the thread that serves them. The caller must not
// hold the streaming lock or be one of the buffer's own callbacks, since the old thread is waited
// for first. That thread stops the buffer as it ends, so playback has to be started again
// afterwards.
int CSoundManager::SetNotifications(tagCSMBuffer* buffer, int count, const tagCSMNotify* notifications)
{
    ClearError();
    if (!GoodBuffer(buffer)) {
        SetError(CSM_ERR_BAD_PARAMETER, 1);
        return 0;
    }
    if (notifications == nullptr) {
        SetError(CSM_ERR_BAD_PARAMETER, 3);
        return 0;
    }
    if (count < 1 || count > 4096) {
        SetError(CSM_ERR_BAD_PARAMETER, 2);
        return 0;
    }
    StopNotificationThread(buffer);
    std::vector<tagCSMNotify> sorted(notifications, notifications + count);
    // The thread waits for the events in index order, so the list must follow the play cursor. The
    // stable sort keeps entries with equal values in the order given.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.percent < b.percent; });
    if (buffer->notify == nullptr) {
        const HRESULT result = buffer->buf->QueryInterface(IID_IDirectSoundNotify, reinterpret_cast<void**>(&buffer->notify));
        if (FAILED(result)) {
            buffer->notify = nullptr;
            SetError(CSM_ERR_NOTIFY_INTERFACE, result);
            return 0;
        }
    }
    std::vector<DSBPOSITIONNOTIFY> positions(sorted.size());
    std::vector<HANDLE> events;
    auto closeEvents = [&events] {
        for (HANDLE e : events)
            CloseHandle(e);
        events.clear();
    };
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const tagCSMNotify& n = sorted[i];
        long long offset = 0;
        if (n.percent >= 1) {
            if (n.flag & 1) {
                if (buffer->snd == nullptr || !GoodSound(buffer->snd)) {
                    closeEvents();
                    SetError(CSM_ERR_PERCENT, 0);
                    return 0;
                }
                // Worked in 64 bits because percent times size can pass the int range: 100 times
                // 30000000 is 3000000000. The result can be negative for a tiny sound, as 1
                // percent of 200 bytes with 4-byte blocks gives 2 - 4 = -2, and is raised to 0
                // below.
                offset = static_cast<long long>(n.percent) * buffer->snd->pcmsize / 100 -
                         buffer->snd->format->nBlockAlign;
            } else if (n.flag & 2) {
                offset = n.percent;
            }
        }
        // Manual reset: the notification thread resets it under the lock
        // with its handling, so that WaitForNotifications can tell a
        // notification handled from one taken but not yet handled.
        HANDLE event = CreateEvent(nullptr, TRUE, FALSE, nullptr);
        if (event == nullptr) {
            closeEvents();
            SetError(CSM_ERR_FATAL, 0);
            return 0;
        }
        events.push_back(event);
        positions[i].dwOffset = static_cast<DWORD>(std::max(offset, 0LL));
        positions[i].hEventNotify = event;
    }
    HRESULT result = buffer->notify->SetNotificationPositions(static_cast<DWORD>(positions.size()), positions.data());
    if (FAILED(result)) {
        closeEvents();
        SetError(CSM_ERR_NOTIFY_POSITIONS, result);
        return 0;
    }
    {
        // The lists, the count and the index change together, so that WaitForNotifications cannot
        // see an index that belongs to another list. From here the buffer owns the event handles,
        // although the local copy is kept for the failure path.
        host::CriticalSectionLock lock(streamingcritical);
        buffer->notifyinfos = std::move(sorted);
        buffer->nnotify = count;
        buffer->events = events;
        buffer->nnotifyget = 0;
        buffer->flags &= ~CSM_BUF_STOP;
    }
    auto* parameter = new (std::nothrow) ThreadParameter{this, buffer};
    HANDLE thread = parameter != nullptr
                        ? CreateThread(nullptr, 0, &CSoundManager::NotificationThread, parameter, CREATE_SUSPENDED, nullptr)
                        : nullptr;
    // Without a thread nobody would serve or close the events, so everything is rolled back. The
    // buffer's list is emptied before the handles are closed, which keeps closed handles out of
    // reach of WaitForNotifications.
    if (thread == nullptr) {
        delete parameter;
        buffer->notify->SetNotificationPositions(0, nullptr);
        {
            host::CriticalSectionLock lock(streamingcritical);
            buffer->notifyinfos.clear();
            buffer->nnotify = 0;
            buffer->events.clear();
        }
        closeEvents();
        SetError(CSM_ERR_NOTIFY_POSITIONS, 0);
        return 0;
    }
    // Recorded before the thread runs, which clears it as its last act.
    buffer->thread = thread;
    ResumeThread(thread);
    return 1;
}

DWORD CSoundManager::NotificationThread(void* raw)
{
    // Takes over the parameter allocated by SetNotifications, which frees it itself only when no
    // thread was created.
    std::unique_ptr<ThreadParameter> parameter(static_cast<ThreadParameter*>(raw));
    CSoundManager* const manager = parameter->manager;
    tagCSMBuffer* const buffer = parameter->buffer;
    for (;;) {
        HANDLE event;
        {
            // The event is picked under the lock, but the wait below happens without it. Holding
            // the lock while waiting would block StopNotificationThread, which needs it to signal
            // this very event.
            host::CriticalSectionLock lock(manager->streamingcritical);
            if (buffer->nnotifyget == buffer->nnotify || (buffer->flags & CSM_BUF_STOP))
                break;
            event = buffer->events[static_cast<std::size_t>(buffer->nnotifyget)];
        }
        WaitForSingleObject(event, INFINITE);
        host::CriticalSectionLock lock(manager->streamingcritical);
        ResetEvent(event);
        // The event may have been signalled only to wake the thread. Going round again reaches the
        // test at the top of the loop, which ends it without calling the callback.
        if (buffer->flags & CSM_BUF_STOP)
            continue;
        const tagCSMNotify& n = buffer->notifyinfos[static_cast<std::size_t>(buffer->nnotifyget)];
        // The index moves on only after the call, because StreamRefill and StreamEnd look up their
        // stream through the entry at nnotifyget.
        n.notifyfct(manager, buffer, n.percent);
        if (++buffer->nnotifyget == buffer->nnotify && (buffer->flags & CSM_PLAY_LOOP))
            buffer->nnotifyget = 0;
    }
    manager->EndNotifications(buffer);
    return 0;
}

// The thread's last steps: the buffer stops and forgets its notifications.
// Clearing `thread` comes last, outside the lock: whoever waits for it may
// free the buffer and the manager at once.
void CSoundManager::EndNotifications(tagCSMBuffer* buffer)
{
    HANDLE self;
    {
        host::CriticalSectionLock lock(streamingcritical);
        // The buffer is stopped and its positions are withdrawn before the events are closed, so
        // it is not left playing with closed handles to signal.
        buffer->buf->Stop();
        if (buffer->notify != nullptr)
            buffer->notify->SetNotificationPositions(0, nullptr);
        for (HANDLE event : buffer->events)
            CloseHandle(event);
        buffer->events.clear();
        buffer->notifyinfos.clear();
        buffer->nnotify = 0;
        buffer->nnotifyget = 0;
        // Copied while the buffer is certain to exist. Closing the handle of a running thread does
        // not end it, so the thread can still clear the field afterwards.
        self = buffer->thread.load();
    }
    CloseHandle(self);
    buffer->thread.store(nullptr);
}

// Returns once no running buffer has a signalled notification waiting to be handled. It takes the
// streaming lock for each look and lets go of it in between, so that the notification threads can
// do their work.
void CSoundManager::WaitForNotifications()
{
    for (;;) {
        bool pending = false;
        {
            host::CriticalSectionLock lock(streamingcritical);
            for (const auto& b : buffers) {
                if (!b || b->thread.load() == nullptr || (b->flags & CSM_BUF_STOP) || b->nnotifyget < 0 ||
                    static_cast<std::size_t>(b->nnotifyget) >= b->events.size())
                    continue;
                // A zero timeout only tests the event, and because the event is manual reset the
                // test does not consume it. The thread resets it under this same lock, so a
                // signalled event seen here has not been handled yet.
                if (WaitForSingleObject(b->events[static_cast<std::size_t>(b->nnotifyget)], 0) == WAIT_OBJECT_0) {
                    pending = true;
                    break;
                }
            }
        }
        if (!pending)
            return;
        Sleep(0);
    }
}

// Returns when the buffer has no notification thread any more. It must not be called from a
// notification callback, which would wait for its own thread, nor with the streaming lock held,
// which the thread needs in order to finish.
void CSoundManager::StopNotificationThread(tagCSMBuffer* buffer)
{
    if (buffer == nullptr || buffer->thread.load() == nullptr)
        return;
    {
        host::CriticalSectionLock lock(streamingcritical);
        // If the flag is already set, for example by StreamEnd or a failed refill, the thread is
        // on its way out and needs no wake-up.
        if (!(buffer->flags & CSM_BUF_STOP)) {
            buffer->flags |= CSM_BUF_STOP;
            // The thread waits without a timeout on this one event, and would not notice the flag
            // unless the event were signalled.
            if (buffer->nnotifyget >= 0 && static_cast<std::size_t>(buffer->nnotifyget) < buffer->events.size())
                SetEvent(buffer->events[static_cast<std::size_t>(buffer->nnotifyget)]);
        }
    }
    while (buffer->thread.load() != nullptr)
        Sleep(1);
}

// Overwrites the piece that has just been played with the data due one buffer length later. The
// position is the offset of the last byte of that piece.
void CSoundManager::StreamRefill(CSoundManager* manager, tagCSMBuffer* buffer, int position)
{
    auto* stream = static_cast<tagCSMStreamBuffer*>(buffer->notifyinfos[static_cast<std::size_t>(buffer->nnotifyget)].userparam);
    // Called before the source fields are read, so a source replaced in this callback already
    // supplies this piece.
    if (stream->streamblockend)
        stream->streamblockend(manager, stream, stream->userdatas);

    // Underrun: the whole buffer played since the last refill. Start again
    // from this piece rather than play stale pieces.
    const unsigned now = timeGetTime();
    // Unsigned subtraction stays right when the millisecond clock wraps: from 0xFFFFFFFB to 5 it
    // gives 10.
    if (now - stream->lasteventtime > stream->streamingbuffertime) {
        for (int i = 0; i < stream->cuts && static_cast<std::size_t>(i) < buffer->events.size(); ++i)
            ResetEvent(buffer->events[static_cast<std::size_t>(i)]);
        buffer->buf->SetCurrentPosition(static_cast<DWORD>(position));
    }
    stream->lasteventtime = now;

    const int cutsize = stream->cutsize;
    char* const data = stream->dataptr.data();
    // What is left of the data, at most one piece and not below 0. With 1000-byte pieces, 3300
    // bytes of data and a position of 3000, n is 300.
    const int n = std::max(0, std::min(cutsize, stream->datasize - stream->currentpos));
    // With nothing left the reader is not called, so reaching the end does not count as a read
    // failure.
    bool ok = n == 0 || stream->getsnddatas(data, n, stream->userdatas);
    if (ok) {
        if (n == cutsize) {
            stream->currentpos += n;
        } else if (stream->flags & CSM_STRM_LOOPING) {
            if (stream->streamlooped)
                stream->streamlooped(manager, stream, stream->userdatas);
            // Joins the end of the data to its start within one piece, so the loop has no gap. In
            // the example above 300 bytes are followed by 700 from the start, and the position
            // becomes 700. The seek and read callbacks are fetched after streamlooped has run, so
            // a source set there supplies the rest.
            ok = stream->seeksnd(stream->snddatapos, 1, stream->userdatas) >= 0 &&
                 stream->getsnddatas(data + n, cutsize - n, stream->userdatas);
            stream->currentpos = cutsize - n;
        } else {
            stream->currentpos += n;
            // Clears the rest of the piece, which otherwise would still hold bytes of the previous
            // refill.
            std::fill(data + n, data + cutsize, 0);
        }
    }
    // Turns the last byte of the piece into its first: position 1999 with 1000-byte pieces gives
    // 1000.
    ok = ok && WriteToBuffer(buffer->buf, static_cast<DWORD>(position - cutsize + 1), static_cast<DWORD>(cutsize), data);
    if (!ok)
        buffer->flags |= CSM_BUF_STOP;
}

// Runs once in each pass of the buffer, at the offset where the data ends in the last pass. With
// 3300 bytes in a 1000-byte buffer it fires at about offset 300; the count goes from 3 to 2, 1 and
// 0, and the fourth call drops it to -1 and ends the stream.
void CSoundManager::StreamEnd(CSoundManager* manager, tagCSMBuffer* buffer, int)
{
    auto* stream = static_cast<tagCSMStreamBuffer*>(buffer->notifyinfos[static_cast<std::size_t>(buffer->nnotifyget)].userparam);
    if (stream->flags & CSM_STRM_LOOPING)
        return;
    if (--stream->nbnotiftilend >= 0)
        return;
    // Makes the thread leave its loop after this call returns; EndNotifications then clears the
    // rest.
    buffer->flags |= CSM_BUF_STOP;
    buffer->buf->Stop();
    if (stream->streamended)
        stream->streamended(manager, stream, stream->userdatas);
}

// Opens the source through info, chooses the layout, and either plays short data whole or sets up
// the circular buffer. On failure it returns 0 with an error set and frees the stream record, but
// leaves the user data to the caller even when freeuser is given. On success the caller owns the
// record until UnloadStreaming.
int CSoundManager::StartStream(const tagCSMStreamEx* events, const char* name, const tagCSM3DInfo* info3d, bool threeD,
                               int flags, tagCSMStreamBuffer** out, CSMInfoFn info, CSMReadFn read, CSMSeekFn seek,
                               CSMCloseFn close, void* user, void (*freeuser)(void*))
{
    ClearError();
    if (!Opened())
        return 0;
    if (name == nullptr) {
        SetError(CSM_ERR_BAD_PARAMETER, 1);
        return 0;
    }
    if (out == nullptr) {
        SetError(CSM_ERR_BAD_PARAMETER, 3);
        return 0;
    }
    if (info == nullptr || read == nullptr || seek == nullptr || close == nullptr) {
        SetError(CSM_ERR_BAD_PARAMETER, 4);
        return 0;
    }
    *out = nullptr;
    auto stream = std::unique_ptr<tagCSMStreamBuffer>(new (std::nothrow) tagCSMStreamBuffer);
    if (!stream) {
        SetError(CSM_ERR_MEMORY, 0);
        return 0;
    }
    if (events != nullptr) {
        stream->streamended = events->streamended;
        stream->streamlooped = events->streamlooped;
        stream->streamblockend = events->streamblockend;
    }
    stream->userdatas = user;
    stream->freeuser = freeuser;

    int pcmSize = 0, frequency = 0, bits = 0, channels = 0;
    if (!info(name, &pcmSize, &frequency, &bits, &channels, user) || !GoodFormat(pcmSize, frequency, bits, channels)) {
        SetError(CSM_ERR_USER_INFO, 0);
        return 0;
    }
    stream->datasize = pcmSize;
    const int bytesPerSecond = bits / 8 * frequency * channels;
    const int block = channels * bits / 8;
    int cuts = 32;
    // A piece lasts about 1/32 second, rounded up to a multiple of 4 bytes. At 44100 Hz, 16-bit
    // stereo, 176400 bytes a second give 5513 and then 5516, so the 32 pieces take 176512 bytes.
    int cutsize = ((bytesPerSecond + 31) / 32 + 3) / 4 * 4;
    if (flags & CSM_STRM_USE_PRESET_CUTS) {
        cuts = streamingpreset.cuts;
        cutsize = streamingpreset.cutsize;
    }
    // A piece must hold at least one sample block. The product is tested in 64 bits before
    // bufferSize is worked out as an int.
    if (cuts < 1 || cuts > kMaxCuts || cutsize < block || cutsize > kMaxCutSize ||
        static_cast<long long>(cuts) * cutsize > kMaxStreamBuffer) {
        close(user);
        SetError(CSM_ERR_BAD_PARAMETER, 2);
        return 0;
    }
    const int bufferSize = cuts * cutsize;
    stream->streamingbuffertime = static_cast<unsigned>(static_cast<long long>(bufferSize) * 1000 / bytesPerSecond);

    if (stream->datasize < bufferSize) {
        // Short enough to play whole.
        close(user);
        auto snd = std::make_unique<tagCSMSnd>();
        if (!LoadSoundUser(name, snd.get(), info, read, close, user, 0))
            return 0;
        const int played = threeD ? PlaySound3D(snd.get(), info3d, flags & (CSM_PLAY_LOOP | CSM_PLAY_PRESET))
                                  : PlaySound(snd.get(), flags & (CSM_PLAY_LOOP | CSM_PLAY_PRESET));
        if (!played) {
            // Kept aside so that unloading the sound cannot replace the reason for the failure.
            const int code = lasterrorcode, sub = suberrorcode;
            UnloadSound(snd.get());
            SetError(code, sub);
            return 0;
        }
        stream->snd = std::move(snd);
        stream->flags = flags;
        *out = stream.release();
        return 1;
    }

    const int request = threeD ? (Emulated3D() ? CSM_REQ_2D | CSM_REQ_NOTIFY | CSM_REQ_EMULATED : CSM_REQ_3D | CSM_REQ_NOTIFY)
                               : CSM_REQ_2D | CSM_REQ_NOTIFY;
    tagCSMBuffer* buffer = CreateCSMBuffer(bufferSize, frequency, bits, channels, request);
    if (buffer == nullptr) {
        close(user);
        return 0;
    }
    // Undoes the work once the buffer exists. A code of 0 means that the failing call has set the
    // error already. The error is saved and set again, as destroying the buffer or closing the
    // source might change it.
    auto fail = [&](int code, int subcode) {
        if (code != 0)
            SetError(code, subcode);
        const int keepCode = lasterrorcode, keepSub = suberrorcode;
        DestroyBuffer(GetBufferIndex(buffer));
        close(user);
        SetError(keepCode, keepSub);
        return 0;
    };
    buffer->flags |= CSM_BUF_STREAMING | CSM_BUF_HELD;
    std::vector<char> scratch;
    try {
        scratch.resize(static_cast<std::size_t>(bufferSize));
        stream->dataptr.resize(static_cast<std::size_t>(cutsize));
    } catch (const std::bad_alloc&) {
        return fail(CSM_ERR_MEMORY, 0);
    }
    // Moving by 0 from the current position just asks where the source stands after info has
    // opened it, which is where the samples begin.
    stream->snddatapos = seek(0, 2, user);
    if (stream->snddatapos < 0 || !read(scratch.data(), bufferSize, user))
        return fail(CSM_ERR_READ_FILE, 0);
    // The first buffer length is already read, and datasize is at least that long here, so the
    // first refill continues right after it.
    stream->currentpos = bufferSize;
    stream->cuts = cuts;
    stream->cutsize = cutsize;
    stream->flags = flags;
    stream->csmb = buffer;
    stream->getsndinfo = info;
    stream->getsnddatas = read;
    stream->seeksnd = seek;
    stream->closesnd = close;

    std::vector<tagCSMNotify> notifications;
    // Each piece is announced at its last byte: 999, 1999 and so on for 1000-byte pieces.
    for (int i = 0; i < cuts; ++i)
        notifications.push_back({2, cutsize * (i + 1) - 1, &CSoundManager::StreamRefill, stream.get()});
    int endOffset = stream->datasize % bufferSize;
    for (int i = 0; i < cuts; ++i) {
        const int piece = cutsize * (i + 1) - 1;
        // The end position must not fall on the end of a piece, which in 2-D means in the same
        // sample block. It then moves back one block, or one byte in 3-D. In 2-D with 4-byte
        // blocks and 1000-byte pieces, an end at 996 shares block 249 with 999 and becomes 992.
        if (threeD ? endOffset == piece : endOffset / block == piece / block) {
            endOffset = threeD ? endOffset - 1 : std::max(0, (endOffset / block - 1) * block);
            break;
        }
    }
    notifications.push_back({2, endOffset, &CSoundManager::StreamEnd, stream.get()});
    stream->nbnotiftilend = stream->datasize / bufferSize;

    // The notification thread starts here, so the fields its callbacks read are filled in
    // beforehand. It has nothing to handle until the buffer plays.
    if (!FillBufferWithDatas(buffer, 0, bufferSize, scratch.data()) ||
        !SetNotifications(buffer, static_cast<int>(notifications.size()), notifications.data()))
        return fail(0, 0);
    if (flags & CSM_STRM_LOOP) {
        stream->flags |= CSM_STRM_LOOPING;
        buffer->flags |= CSM_BUF_LOOPING_STREAM;
    }
    if (threeD) {
        UpdateListenerInfo();
        if (info3d != nullptr)
            Update3DInfo(buffer, info3d);
    }
    // Set just before playback, so that the first refill does not measure from 0 and take the gap
    // for an underrun.
    stream->lasteventtime = timeGetTime();
    // The circular buffer always loops. In emulated 3-D the computed volume
    // and pan stay.
    if (!PlayBuffer(buffer, (flags & (CSM_PLAY_LOOP | CSM_PLAY_PRESET)) | CSM_PLAY_LOOP, threeD && Emulated3D() ? 3 : 0))
        return fail(0, 0);
    *out = stream.release();
    return 1;
}

// Passes no freeuser, here and in the three variants below: the user data stays the caller's and
// must remain valid until the stream is unloaded.
int CSoundManager::PlayStreamingUser(const char* name, int flags, tagCSMStreamBuffer** out, CSMInfoFn info,
                                     CSMReadFn read, CSMSeekFn seek, CSMCloseFn close, void* user)
{
    return StartStream(nullptr, name, nullptr, false, flags, out, info, read, seek, close, user, nullptr);
}

int CSoundManager::PlayStreamingUser3D(const char* name, tagCSM3DInfo* info3d, int flags, tagCSMStreamBuffer** out,
                                       CSMInfoFn info, CSMReadFn read, CSMSeekFn seek, CSMCloseFn close, void* user)
{
    return StartStream(nullptr, name, info3d, true, flags, out, info, read, seek, close, user, nullptr);
}

int CSoundManager::PlayStreamingUserEx(const tagCSMStreamEx* events, const char* name, int flags,
                                       tagCSMStreamBuffer** out, CSMInfoFn info, CSMReadFn read, CSMSeekFn seek,
                                       CSMCloseFn close, void* user)
{
    return StartStream(events, name, nullptr, false, flags, out, info, read, seek, close, user, nullptr);
}

int CSoundManager::PlayStreamingUser3DEx(const tagCSMStreamEx* events, const char* name, tagCSM3DInfo* info3d,
                                         int flags, tagCSMStreamBuffer** out, CSMInfoFn info, CSMReadFn read,
                                         CSMSeekFn seek, CSMCloseFn close, void* user)
{
    return StartStream(events, name, info3d, true, flags, out, info, read, seek, close, user, nullptr);
}

// Streams a wave file through a reader of its own. CSM_STRM_OWNS_USER and FreeWavReader hand the
// reader to the stream, and UnloadStreaming frees it.
int CSoundManager::PlayWavStream(const tagCSMStreamEx* events, const char* fileName, tagCSM3DInfo* info3d, bool threeD,
                                 int flags, tagCSMStreamBuffer** out)
{
    ClearError();
    if (fileName == nullptr) {
        SetError(CSM_ERR_BAD_PARAMETER, 1);
        return 0;
    }
    CSMWavReader* reader = NewWavReader();
    if (reader == nullptr) {
        SetError(CSM_ERR_MEMORY, 0);
        return 0;
    }
    if (!StartStream(events, fileName, info3d, threeD, flags | CSM_STRM_OWNS_USER, out, WavInfo, WavRead, WavSeek,
                     WavClose, reader, FreeWavReader)) {
        // StartStream does not free the user data when it fails, so the reader is still owned
        // here.
        FreeWavReader(reader);
        return 0;
    }
    return 1;
}

int CSoundManager::PlayStreaming(const char* fileName, int flags, tagCSMStreamBuffer** out)
{
    return PlayWavStream(nullptr, fileName, nullptr, false, flags, out);
}

int CSoundManager::PlayStreaming3D(const char* fileName, tagCSM3DInfo* info3d, int flags, tagCSMStreamBuffer** out)
{
    return PlayWavStream(nullptr, fileName, info3d, true, flags, out);
}

int CSoundManager::PlayStreamingEx(const tagCSMStreamEx* events, const char* fileName, int flags,
                                   tagCSMStreamBuffer** out)
{
    return PlayWavStream(events, fileName, nullptr, false, flags, out);
}

int CSoundManager::PlayStreaming3DEx(const tagCSMStreamEx* events, const char* fileName, tagCSM3DInfo* info3d,
                                     int flags, tagCSMStreamBuffer** out)
{
    return PlayWavStream(events, fileName, info3d, true, flags, out);
}

// Ends a stream and frees its record, so the pointer is invalid afterwards. It must not be called
// from a stream callback, because it waits for the notification thread that runs them.
int CSoundManager::UnloadStreaming(tagCSMStreamBuffer* stream)
{
    ClearError();
    if (!GoodStream(stream)) {
        SetError(CSM_ERR_BAD_PARAMETER, 1);
        return 0;
    }
    StopSound(stream);
    if (stream->snd) {
        UnloadSound(stream->snd.get());
        stream->snd.reset();
    } else if (stream->csmb != nullptr) {
        // The thread has to be gone before the source is closed, since a refill could otherwise
        // still be reading from it.
        StopNotificationThread(stream->csmb);
        stream->closesnd(stream->userdatas);
        const int index = GetBufferIndex(stream->csmb);
        if (index >= 0)
            DestroyBuffer(index);
        stream->csmb = nullptr;
    }
    // Comes after the source is closed, as closesnd is itself given this data.
    if ((stream->flags & CSM_STRM_OWNS_USER) && stream->freeuser != nullptr)
        stream->freeuser(stream->userdatas);
    stream->size = 0;
    delete stream;
    ClearError();
    return 1;
}

int CSoundManager::GetStreamingSize(tagCSMStreamBuffer* stream, unsigned* size)
{
    ClearError();
    if (!GoodStream(stream) || size == nullptr) {
        SetError(CSM_ERR_BAD_PARAMETER, GoodStream(stream) ? 2 : 1);
        return 0;
    }
    // Keeps the value from being read while a refill or ChangeStreamingParameters is changing the
    // stream.
    host::CriticalSectionLock lock(streamingcritical);
    *size = static_cast<unsigned>(stream->datasize);
    return 1;
}

// Gives the read position, not the audible one. It starts at the size of the circular buffer,
// drops back when the stream loops, and stays 0 for a sound played whole.
int CSoundManager::GetStreamingPosition(tagCSMStreamBuffer* stream, unsigned* position)
{
    ClearError();
    if (!GoodStream(stream) || position == nullptr) {
        SetError(CSM_ERR_BAD_PARAMETER, GoodStream(stream) ? 2 : 1);
        return 0;
    }
    host::CriticalSectionLock lock(streamingcritical);
    *position = static_cast<unsigned>(stream->currentpos);
    return 1;
}

// Switches a playing stream to another source. The buffer keeps its format and piece size, so the
// new data must have the same sample format. The old source is not closed here, and the new read
// and seek callbacks must be valid because refills call them without a test.
int CSoundManager::ChangeStreamingParameters(tagCSMStreamBuffer* stream, const tagCSMChainStream* chain)
{
    ClearError();
    if (!GoodStream(stream) || chain == nullptr) {
        SetError(CSM_ERR_BAD_PARAMETER, GoodStream(stream) ? 2 : 1);
        return 0;
    }
    // All fields change under one lock, so a refill sees either the old source or the new one and
    // not a mixture.
    host::CriticalSectionLock lock(streamingcritical);
    stream->snddatapos = chain->snddatapos;
    stream->datasize = chain->datasize;
    stream->currentpos = chain->currentpos;
    stream->getsndinfo = chain->getsndinfo;
    stream->getsnddatas = chain->getsnddatas;
    stream->seeksnd = chain->seeksnd;
    stream->closesnd = chain->closesnd;
    stream->streamended = chain->streamended;
    stream->streamlooped = chain->streamlooped;
    stream->streamblockend = chain->streamblockend;
    stream->userdatas = chain->userdatas;
    return 1;
}
