// The buffer table: finding, duplicating, recycling and creating buffers
// for sounds, filling them and playing them.
#include <algorithm>
#include <cstring>
#include <new>

#include "media/sound/sound_manager.h"
#include "platform/host/mm_time.h"

int CSoundManager::AddNewBuffer(tagCSMBuffer* record)
{
    std::unique_ptr<tagCSMBuffer> owned(record != nullptr ? record : new (std::nothrow) tagCSMBuffer);
    if (!owned) {
        SetError(CSM_ERR_FATAL, 1);
        return -1;
    }
    for (std::size_t i = 0; i < buffers.size(); ++i)
        if (!buffers[i]) {
            buffers[i] = std::move(owned);
            return static_cast<int>(i);
        }
    buffers.push_back(std::move(owned));
    return static_cast<int>(buffers.size() - 1);
}

int CSoundManager::GetBufferIndex(const tagCSMBuffer* buffer) const
{
    for (std::size_t i = 0; i < buffers.size(); ++i)
        if (buffers[i].get() == buffer)
            return static_cast<int>(i);
    return -1;
}

int CSoundManager::AddBufferForSound(tagCSMBuffer* buffer, tagCSMSnd* snd)
{
    const int instance = GetBufferIndex(buffer);
    auto it = std::find(snd->buffs.begin(), snd->buffs.end(), -1);
    if (it != snd->buffs.end())
        *it = instance;
    else
        snd->buffs.push_back(instance);
    ++snd->nbuf;
    Trace("Adding buffer %d for sound %s (current=%d,max=%d)", instance, snd->name.c_str(), snd->nbuf,
          static_cast<int>(snd->buffs.size()));
    return 1;
}

int CSoundManager::SuppressBufferForSound(tagCSMBuffer* buffer, tagCSMSnd* snd)
{
    const int instance = GetBufferIndex(buffer);
    auto it = std::find(snd->buffs.begin(), snd->buffs.end(), instance);
    if (it == snd->buffs.end())
        return 0;
    *it = -1;
    --snd->nbuf;
    Trace("Suppressing buffer %d for sound %s (current=%d,max=%d)", instance, snd->name.c_str(), snd->nbuf,
          static_cast<int>(snd->buffs.size()));
    return 1;
}

tagCSMBuffer* CSoundManager::GetFirstBuffer(int request)
{
    for (auto& b : buffers)
        if (b && ((request & CSM_REQ_3D) ? b->buf3d != nullptr : b->buf3d == nullptr))
            return b.get();
    return nullptr;
}

int CSoundManager::IsBufferReady(tagCSMBuffer* buffer)
{
    DWORD status = 0;
    const HRESULT result = buffer->buf->GetStatus(&status);
    if (FAILED(result)) {
        SetError(CSM_ERR_STATUS, result);
        return 0;
    }
    return (status & (DSBSTATUS_PLAYING | DSBSTATUS_LOOPING)) == 0 ? 1 : 0;
}

int CSoundManager::IsBuffer3D(const tagCSMBuffer* buffer) const
{
    return buffer != nullptr && (buffer->buf3d != nullptr || (buffer->flags & CSM_BUF_EMULATED) != 0);
}

bool CSoundManager::MatchesRequest(const tagCSMBuffer& b, int request) const
{
    const int flags = b.flags;
    if (flags & (CSM_BUF_PAUSED | CSM_BUF_HELD))
        return false;
    if (((flags & CSM_BUF_NOTIFY) != 0) != ((request & CSM_REQ_NOTIFY) != 0))
        return false;
    if (request & CSM_REQ_3D)
        return b.buf3d != nullptr;
    // A buffer standing for an emulated 3-D sound has its volume and pan
    // driven by the listener: it serves emulated plays only.
    return b.buf3d == nullptr && ((flags & CSM_BUF_EMULATED) != 0) == ((request & CSM_REQ_EMULATED) != 0);
}

tagCSMBuffer* CSoundManager::GetReadyBuffer(tagCSMSnd* snd, int request)
{
    for (int instance : snd->buffs) {
        if (instance < 0 || static_cast<std::size_t>(instance) >= buffers.size() || !buffers[instance])
            continue;
        tagCSMBuffer* b = buffers[instance].get();
        if (MatchesRequest(*b, request) && IsBufferReady(b))
            return b;
    }
    return nullptr;
}

tagCSMBuffer* CSoundManager::FindMatchingBuffer(tagCSMSnd* snd, int request)
{
    for (int instance : snd->buffs)
        if (instance >= 0 && static_cast<std::size_t>(instance) < buffers.size() && buffers[instance] &&
            MatchesRequest(*buffers[instance], request))
            return buffers[instance].get();
    return nullptr;
}

tagCSMBuffer* CSoundManager::GetIdleBuffer()
{
    const unsigned now = timeGetTime();
    tagCSMBuffer* oldest = nullptr;
    unsigned oldestAge = 0;
    for (auto& b : buffers) {
        if (!b || b->snd == nullptr || (b->flags & ~0x3F) != 0 || !IsBufferReady(b.get()))
            continue;
        const unsigned age = now - b->lasttimeplay;
        if (age > 0 && (oldest == nullptr || age > oldestAge)) {
            oldest = b.get();
            oldestAge = age;
        }
    }
    return oldest;
}

void CSoundManager::CheckEAXSupport(tagCSMBuffer* buffer)
{
    eaxflags &= ~1;
    if (buffer->reverb == nullptr) {
        eaxflags &= ~6;
        return;
    }
    ULONG support = 0;
    const ULONG both = KSPROPERTY_SUPPORT_GET | KSPROPERTY_SUPPORT_SET;
    if (FAILED(buffer->reverb->QuerySupport(DSPROPSETID_EAX_ReverbProperties, DSPROPERTY_EAX_ALL, &support)) ||
        (support & both) != both)
        eaxflags &= ~2;
    support = 0;
    if (FAILED(buffer->reverb->QuerySupport(DSPROPSETID_EAXBUFFER_ReverbProperties, DSPROPERTY_EAX_ALL, &support)) ||
        (support & both) != both)
        eaxflags &= ~4;
}

int CSoundManager::Attach3D(tagCSMBuffer* buffer, int request)
{
    if (request & CSM_REQ_3D) {
        const HRESULT result = buffer->buf->QueryInterface(IID_IDirectSound3DBuffer, reinterpret_cast<void**>(&buffer->buf3d));
        if (FAILED(result)) {
            buffer->buf3d = nullptr;
            SetError(CSM_ERR_3D_INTERFACE, result);
            return 0;
        }
        if (FAILED(buffer->buf->QueryInterface(IID_IKsPropertySet, reinterpret_cast<void**>(&buffer->reverb))))
            buffer->reverb = nullptr;
        if (eaxflags & 1)
            CheckEAXSupport(buffer);
    }
    int flags = 0;
    if (request & CSM_REQ_NOTIFY)
        flags |= CSM_BUF_NOTIFY;
    if (request & CSM_REQ_EMULATED)
        flags |= CSM_BUF_EMULATED;
    buffer->flags |= flags;
    return 1;
}

int CSoundManager::CreateSoundBufferDesc(DSBUFFERDESC* description, tagCSMBuffer* buffer, int request)
{
    ClearError();
    if (!Opened())
        return 0;
    if (description == nullptr || buffer == nullptr) {
        SetError(CSM_ERR_BAD_PARAMETER, description == nullptr ? 1 : 2);
        return 0;
    }
    const HRESULT result = lpds->CreateSoundBuffer(description, &buffer->buf, nullptr);
    if (FAILED(result)) {
        buffer->buf = nullptr;
        SetError(CSM_ERR_CREATE_BUFFER, result);
        return 0;
    }
    if (!Attach3D(buffer, request)) {
        host::SafeRelease(buffer->buf);
        return 0;
    }
    return 1;
}

int CSoundManager::CreateSoundBuffer(tagCSMSnd* snd, tagCSMBuffer* buffer, int request)
{
    DSBUFFERDESC description = snd->dsbdesc;
    if (request & CSM_REQ_3D)
        description.dwFlags |= DSBCAPS_CTRL3D | DSBCAPS_MUTE3DATMAXDISTANCE;
    if (softwaremixingneeded)
        description.dwFlags = (description.dwFlags & ~DSBCAPS_STATIC) | DSBCAPS_LOCSOFTWARE;
    if (request & CSM_REQ_NOTIFY)
        description.dwFlags |= DSBCAPS_CTRLPOSITIONNOTIFY;
    return CreateSoundBufferDesc(&description, buffer, request);
}

int CSoundManager::ReleaseBuffer(tagCSMBuffer* buffer)
{
    if (buffer == nullptr)
        return 0;
    if (buffer->buf != nullptr && !buffer->duplicate) {
        DSBCAPS caps{};
        caps.dwSize = sizeof caps;
        if (SUCCEEDED(buffer->buf->GetCaps(&caps)))
            totalsoundmemory -= std::min(totalsoundmemory, caps.dwBufferBytes);
    }
    host::SafeRelease(buffer->reverb);
    host::SafeRelease(buffer->buf3d);
    host::SafeRelease(buffer->notify);
    for (HANDLE event : buffer->events)
        CloseHandle(event);
    buffer->events.clear();
    buffer->notifyinfos.clear();
    buffer->nnotifyget = 0;
    buffer->nnotify = 0;
    buffer->flags = 0;
    host::SafeRelease(buffer->buf);
    return 1;
}

void CSoundManager::DestroyBuffer(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= buffers.size() || !buffers[static_cast<std::size_t>(index)])
        return;
    tagCSMBuffer* buffer = buffers[static_cast<std::size_t>(index)].get();
    StopNotificationThread(buffer);
    if (buffer->snd != nullptr && GoodSound(buffer->snd))
        SuppressBufferForSound(buffer, buffer->snd);
    ReleaseBuffer(buffer);
    buffers[static_cast<std::size_t>(index)].reset();
}

tagCSMBuffer* CSoundManager::CreateBufferFromSound(tagCSMSnd* snd, int request)
{
    ClearError();
    if (!Opened())
        return nullptr;
    if (!GoodSound(snd)) {
        SetError(CSM_ERR_BAD_PARAMETER, 1);
        return nullptr;
    }
    if (((request & CSM_REQ_3D) != 0) == ((request & CSM_REQ_2D) != 0)) {
        SetError(CSM_ERR_BAD_PARAMETER, 2);
        return nullptr;
    }
    if (tagCSMBuffer* ready = GetReadyBuffer(snd, request))
        return ready;
    Trace("Can't find ready CSM buffer of specified type with that sound");

    if (tagCSMBuffer* match = FindMatchingBuffer(snd, request); match != nullptr && softwaremixingneeded) {
        auto record = std::make_unique<tagCSMBuffer>();
        const HRESULT result = lpds->DuplicateSoundBuffer(match->buf, &record->buf);
        if (SUCCEEDED(result)) {
            record->duplicate = true;
            if (!Attach3D(record.get(), request)) {
                ReleaseBuffer(record.get());
                return nullptr;
            }
            Trace("Duplicating similar buffer.");
            tagCSMBuffer* b = record.get();
            if (AddNewBuffer(record.release()) < 0)
                return nullptr;
            b->snd = snd;
            AddBufferForSound(b, snd);
            return b;
        }
    }

    tagCSMBuffer* buffer = nullptr;
    if (totalsoundmemory + static_cast<unsigned>(snd->pcmsize) >= maxbytesforsounds) {
        if (tagCSMBuffer* idle = GetIdleBuffer()) {
            Trace("Founded other CSM 2D/3D buffer no more used %p", static_cast<void*>(idle));
            if (idle->snd != nullptr)
                SuppressBufferForSound(idle, idle->snd);
            ReleaseBuffer(idle);
            idle->snd = nullptr;
            idle->info3d = tagCSM3DInfo{};
            idle->lasttimeplay = 0;
            idle->duplicate = false;
            buffer = idle;
        }
    }
    if (buffer == nullptr) {
        Trace("cannot find another CSM 2D/3D buffer");
        const int index = AddNewBuffer(nullptr);
        if (index < 0)
            return nullptr;
        buffer = buffers[static_cast<std::size_t>(index)].get();
        Trace("Creating new CSM buffer of specified type at %p (%d)", static_cast<void*>(buffer), GetCSMBufferNumber());
    }
    if (!CreateSoundBuffer(snd, buffer, request)) {
        buffers[static_cast<std::size_t>(GetBufferIndex(buffer))].reset();
        return nullptr;
    }
    totalsoundmemory += snd->dsbdesc.dwBufferBytes;
    Trace("DS Sound buffer of specified type created at %p", static_cast<void*>(buffer));
    if (!FillBufferWithSound(buffer, snd)) {
        const int code = lasterrorcode, sub = suberrorcode;
        DestroyBuffer(GetBufferIndex(buffer));
        SetError(code, sub);
        return nullptr;
    }
    buffer->snd = snd;
    AddBufferForSound(buffer, snd);
    return buffer;
}

tagCSMBuffer* CSoundManager::CreateCSMBuffer(int bytes, int frequency, int bits, int channels, int request)
{
    ClearError();
    if (!Opened())
        return nullptr;
    if (bytes <= 0) {
        SetError(CSM_ERR_BAD_PARAMETER, 1);
        return nullptr;
    }
    if (((request & CSM_REQ_3D) != 0) == ((request & CSM_REQ_2D) != 0)) {
        SetError(CSM_ERR_BAD_PARAMETER, 5);
        return nullptr;
    }
    tagCSMSnd description;
    BuildDescription(&description, bytes, frequency, bits, channels);
    const int index = AddNewBuffer(nullptr);
    if (index < 0)
        return nullptr;
    tagCSMBuffer* buffer = buffers[static_cast<std::size_t>(index)].get();
    if (!CreateSoundBuffer(&description, buffer, request)) {
        buffers[static_cast<std::size_t>(index)].reset();
        return nullptr;
    }
    totalsoundmemory += static_cast<unsigned>(bytes);
    return buffer;
}

int CSoundManager::LockAndFill(tagCSMBuffer* buffer, DWORD offset, DWORD bytes, const char* data)
{
    void* part1 = nullptr;
    void* part2 = nullptr;
    DWORD bytes1 = 0, bytes2 = 0;
    HRESULT result = buffer->buf->Lock(offset, bytes, &part1, &bytes1, &part2, &bytes2, 0);
    if (result == DSERR_BUFFERLOST) {
        buffer->buf->Restore();
        result = buffer->buf->Lock(offset, bytes, &part1, &bytes1, &part2, &bytes2, 0);
        if (FAILED(result)) {
            SetError(CSM_ERR_LOST, result);
            return 0;
        }
    } else if (FAILED(result)) {
        SetError(CSM_ERR_LOCK, result);
        return 0;
    }
    std::memcpy(part1, data, bytes1);
    if (bytes2 != 0)
        std::memcpy(part2, data + bytes1, bytes2);
    result = buffer->buf->Unlock(part1, bytes1, part2, bytes2);
    if (FAILED(result)) {
        SetError(CSM_ERR_UNLOCK, result);
        return 0;
    }
    return 1;
}

int CSoundManager::FillBufferWithDatas(tagCSMBuffer* buffer, int offset, int bytes, const char* data)
{
    if (!GoodBuffer(buffer)) {
        SetError(CSM_ERR_BAD_PARAMETER, 1);
        return 0;
    }
    if (data == nullptr) {
        SetError(CSM_ERR_BAD_PARAMETER, 4);
        return 0;
    }
    if (offset < 0 || bytes <= 0) {
        SetError(CSM_ERR_BAD_PARAMETER, offset < 0 ? 2 : 3);
        return 0;
    }
    return LockAndFill(buffer, static_cast<DWORD>(offset), static_cast<DWORD>(bytes), data);
}

int CSoundManager::FillWithDecompSound(tagCSMBuffer* buffer, tagCSMSnd* snd)
{
    void* part1 = nullptr;
    void* part2 = nullptr;
    DWORD bytes1 = 0, bytes2 = 0;
    HRESULT result = buffer->buf->Lock(0, 0, &part1, &bytes1, &part2, &bytes2, DSBLOCK_ENTIREBUFFER);
    if (result == DSERR_BUFFERLOST) {
        buffer->buf->Restore();
        result = buffer->buf->Lock(0, 0, &part1, &bytes1, &part2, &bytes2, DSBLOCK_ENTIREBUFFER);
        if (FAILED(result)) {
            SetError(CSM_ERR_LOST, result);
            return 0;
        }
    } else if (FAILED(result)) {
        SetError(CSM_ERR_LOCK, result);
        return 0;
    }
    if (part2 != nullptr && bytes2 != 0)
        Trace("Problem : should not have two buffers portions");
    const int ok = snd->decompcmp(static_cast<char*>(part1), reinterpret_cast<char*>(snd->pimage.get()),
                                  static_cast<int>(bytes1), snd->userdatas);
    result = buffer->buf->Unlock(part1, bytes1, part2, bytes2);
    if (FAILED(result)) {
        SetError(CSM_ERR_UNLOCK, result);
        return 0;
    }
    if (!ok) {
        SetError(CSM_ERR_READ_FILE, 0);
        return 0;
    }
    return 1;
}

int CSoundManager::FillBufferWithSound(tagCSMBuffer* buffer, tagCSMSnd* snd)
{
    if (!Opened())
        return 0;
    if (!GoodBuffer(buffer)) {
        SetError(CSM_ERR_BAD_PARAMETER, 1);
        return 0;
    }
    if (!GoodSound(snd)) {
        SetError(CSM_ERR_BAD_PARAMETER, 2);
        return 0;
    }
    if (snd->flags & CSM_SND_COMPRESSED)
        return FillWithDecompSound(buffer, snd);
    const bool deferred = (snd->flags & CSM_SND_DEFERRED) != 0;
    if (deferred) {
        int pcmSize = 0, frequency = 0, bits = 0, channels = 0;
        if (!snd->getsndinfo(snd->name.c_str(), &pcmSize, &frequency, &bits, &channels, snd->userdatas) ||
            pcmSize != snd->pcmsize) {
            SetError(CSM_ERR_USER_INFO, 0);
            return 0;
        }
        if (!LoadSoundDatas(snd))
            return 0;
    }
    const int ok = FillBufferWithDatas(buffer, 0, snd->pcmsize, reinterpret_cast<const char*>(snd->pimage.get()));
    if (deferred)
        snd->pimage.reset();
    return ok;
}

int CSoundManager::GetSoundInfo(tagCSMBuffer* buffer, tagCSMSndInfo* info)
{
    ClearError();
    if (!Opened())
        return 0;
    if (!GoodBuffer(buffer) || info == nullptr) {
        SetError(CSM_ERR_BAD_PARAMETER, buffer == nullptr ? 1 : 2);
        return 0;
    }
    DWORD written = 0;
    HRESULT result = buffer->buf->GetFormat(&info->fmt, sizeof info->fmt, &written);
    if (FAILED(result)) {
        SetError(CSM_ERR_FORMAT, result);
        return 0;
    }
    info->bcaps = DSBCAPS{};
    info->bcaps.dwSize = sizeof info->bcaps;
    result = buffer->buf->GetCaps(&info->bcaps);
    if (FAILED(result)) {
        SetError(CSM_ERR_BUFFER_CAPS, result);
        return 0;
    }
    return 1;
}

int CSoundManager::PlayBuffer(tagCSMBuffer* buffer, int playFlags, int keep)
{
    ClearError();
    if (!Opened())
        return 0;
    if (!GoodBuffer(buffer)) {
        SetError(CSM_ERR_BAD_PARAMETER, 1);
        return 0;
    }
    buffer->flags |= playFlags;
    // What these settings report is not the play's result.
    if (playFlags & CSM_PLAY_PRESET) {
        SetPan(buffer, preset.pan);
        SetVolume(buffer, preset.volume);
        SetFrequency(buffer, preset.freq);
        SetPlayPosition(buffer, static_cast<unsigned>(preset.playpos));
    } else {
        if (!(keep & 1))
            SetPan(buffer, 0);
        if (!(keep & 2))
            SetVolume(buffer, 100);
        SetFrequency(buffer, 0);
        SetPlayPosition(buffer, 0);
    }
    ClearError();
    const HRESULT result = buffer->buf->Play(0, 0, (playFlags & CSM_PLAY_LOOP) ? DSBPLAY_LOOPING : 0);
    if (FAILED(result)) {
        SetError(CSM_ERR_PLAY, result);
        return 0;
    }
    buffer->lasttimeplay = timeGetTime();
    return 1;
}

int CSoundManager::PlaySound2D(tagCSMSnd* snd, int playFlags)
{
    ReapPlayOnceSounds();
    ClearError();
    if (!Opened())
        return 0;
    if (!GoodSound(snd)) {
        SetError(CSM_ERR_BAD_PARAMETER, 1);
        return 0;
    }
    Trace("Playing 2D sound %s", snd->name.c_str());
    tagCSMBuffer* buffer = CreateBufferFromSound(snd, CSM_REQ_2D);
    if (buffer == nullptr || !PlayBuffer(buffer, playFlags, 0))
        return 0;
    lastsoundinst = GetBufferIndex(buffer);
    Trace("Playing DS 2D sound buffer at %p. Sound instance=%d", static_cast<void*>(buffer), lastsoundinst);
    return 1;
}

int CSoundManager::PlaySound(tagCSMSnd* snd, int playFlags) { return PlaySound2D(snd, playFlags); }

int CSoundManager::PlaySound(tagCSMSnd* snd, int playFlags, int* instance)
{
    ClearError();
    if (instance == nullptr) {
        SetError(CSM_ERR_BAD_PARAMETER, 3);
        return 0;
    }
    *instance = 0;
    if (!PlaySound2D(snd, playFlags | CSM_PLAY_HOLD))
        return 0;
    *instance = lastsoundinst;
    return 1;
}

// Runs on the buffer's notification thread, inside the streaming lock: the
// sound is only marked here and unloaded on the manager's thread.
void CSoundManager::PlayOnceEnded(CSoundManager* manager, tagCSMBuffer* buffer, int)
{
    if (!buffer->notifyinfos.empty())
        manager->endedplayonce.push_back(static_cast<tagCSMSnd*>(buffer->notifyinfos[0].userparam));
    buffer->flags |= CSM_BUF_STOP;
}

void CSoundManager::ReapPlayOnceSounds()
{
    std::vector<tagCSMSnd*> ended;
    {
        host::CriticalSectionLock lock(streamingcritical);
        ended.swap(endedplayonce);
    }
    for (tagCSMSnd* snd : ended) {
        auto it = std::find(playonce.begin(), playonce.end(), snd);
        if (it == playonce.end())
            continue;
        playonce.erase(it);
        UnloadSound(snd);
        delete snd;
    }
}

int CSoundManager::StartPlayOnce(std::unique_ptr<tagCSMSnd> snd)
{
    tagCSMBuffer* buffer = CreateBufferFromSound(snd.get(), CSM_REQ_2D | CSM_REQ_NOTIFY);
    const tagCSMNotify end{1, 100, &CSoundManager::PlayOnceEnded, snd.get()};
    if (buffer == nullptr || !SetNotifications(buffer, 1, &end) || !PlayBuffer(buffer, 0, 0)) {
        const int code = lasterrorcode, sub = suberrorcode;
        UnloadSound(snd.get());
        SetError(code, sub);
        return 0;
    }
    playonce.push_back(snd.release());
    return 1;
}

int CSoundManager::LoadAndPlaySoundOnceUser(const char* name, CSMInfoFn info, CSMReadFn read, CSMCloseFn close,
                                            void* user)
{
    ReapPlayOnceSounds();
    ClearError();
    if (!Opened())
        return 0;
    auto snd = std::make_unique<tagCSMSnd>();
    if (!LoadSoundUser(name, snd.get(), info, read, close, user, 0))
        return 0;
    return StartPlayOnce(std::move(snd));
}

int CSoundManager::LoadAndPlaySoundOnce(const char* fileName)
{
    ReapPlayOnceSounds();
    ClearError();
    if (!Opened())
        return 0;
    auto snd = std::make_unique<tagCSMSnd>();
    if (!LoadSound(fileName, snd.get(), 0))
        return 0;
    return StartPlayOnce(std::move(snd));
}
