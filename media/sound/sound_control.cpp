// Stop, pause, resume, status, volume, pan, frequency and position, each on
// one buffer, on every buffer of a sound, on an instance number and on a
// stream; and the instance rule.
#include <algorithm>

#include "media/sound/sound_manager.h"

// An instance stays usable while it plays or is paused, or always when the
// manager keeps instances (open mode 0x10).
tagCSMBuffer* CSoundManager::InstanceBuffer(int instance)
{
    ClearError();
    if (!Opened())
        return nullptr;
    if (instance < 0 || instance >= GetCSMBufferNumber()) {
        SetError(CSM_ERR_BAD_PARAMETER, 1);
        return nullptr;
    }
    tagCSMBuffer* buffer = buffers[static_cast<std::size_t>(instance)].get();
    if (buffer == nullptr || buffer->buf == nullptr)
        return nullptr;
    if ((openmode & CSM_MODE_KEEP_INSTANCES) || (buffer->flags & CSM_BUF_PAUSED) || !IsBufferReady(buffer))
        return buffer;
    FreeInstance(instance);
    SetError(CSM_ERR_INSTANCE, 0);
    return nullptr;
}

#define CSM_BUFFER_PROLOGUE(buffer)                                                                                    \
    ClearError();                                                                                                      \
    if (!Opened())                                                                                                     \
        return 0;                                                                                                      \
    if (!GoodBuffer(buffer)) {                                                                                         \
        SetError(CSM_ERR_BAD_PARAMETER, 1);                                                                            \
        return 0;                                                                                                      \
    }

#define CSM_STREAM_FORWARD(stream, call)                                                                               \
    ClearError();                                                                                                      \
    if (!GoodStream(stream)) {                                                                                         \
        SetError(CSM_ERR_BAD_PARAMETER, 1);                                                                            \
        return 0;                                                                                                      \
    }                                                                                                                  \
    if ((stream)->snd)                                                                                                 \
        return call((stream)->snd.get());                                                                              \
    return call((stream)->csmb);

// Stop.
int CSoundManager::StopSound(tagCSMBuffer* buffer)
{
    CSM_BUFFER_PROLOGUE(buffer)
    const HRESULT result = buffer->buf->Stop();
    if (FAILED(result)) {
        SetError(CSM_ERR_STOP, result);
        return 0;
    }
    buffer->flags &= ~CSM_BUF_PAUSED;
    return 1;
}

int CSoundManager::StopSound(tagCSMSnd* snd)
{
    return ForEachBuffer(snd, [this](tagCSMBuffer* b) { return StopSound(b); });
}

int CSoundManager::StopSound(int instance)
{
    tagCSMBuffer* buffer = InstanceBuffer(instance);
    if (buffer == nullptr || !StopSound(buffer))
        return 0;
    if (!(openmode & CSM_MODE_KEEP_INSTANCES))
        FreeInstance(instance);
    return 1;
}

int CSoundManager::StopSound(tagCSMStreamBuffer* stream)
{
    CSM_STREAM_FORWARD(stream, StopSound)
}

// Pause.
int CSoundManager::PauseSound(tagCSMBuffer* buffer)
{
    CSM_BUFFER_PROLOGUE(buffer)
    const HRESULT result = buffer->buf->Stop();
    if (FAILED(result)) {
        SetError(CSM_ERR_PAUSE, result);
        return 0;
    }
    buffer->flags |= CSM_BUF_PAUSED;
    return 1;
}

int CSoundManager::PauseSound(tagCSMSnd* snd)
{
    return ForEachBuffer(snd, [this](tagCSMBuffer* b) { return PauseSound(b); });
}

int CSoundManager::PauseSound(int instance)
{
    tagCSMBuffer* buffer = InstanceBuffer(instance);
    return buffer != nullptr ? PauseSound(buffer) : 0;
}

int CSoundManager::PauseSound(tagCSMStreamBuffer* stream)
{
    CSM_STREAM_FORWARD(stream, PauseSound)
}

// Continue.
int CSoundManager::ContinueSound(tagCSMBuffer* buffer)
{
    CSM_BUFFER_PROLOGUE(buffer)
    if (!(buffer->flags & CSM_BUF_PAUSED)) {
        SetError(CSM_ERR_CONTINUE, 0);
        return 0;
    }
    const bool loop = (buffer->flags & (CSM_PLAY_LOOP | CSM_BUF_STREAMING)) != 0;
    const HRESULT result = buffer->buf->Play(0, 0, loop ? DSBPLAY_LOOPING : 0);
    if (FAILED(result)) {
        SetError(CSM_ERR_CONTINUE, result);
        return 0;
    }
    buffer->flags &= ~CSM_BUF_PAUSED;
    return 1;
}

int CSoundManager::ContinueSound(tagCSMSnd* snd)
{
    // Only the buffers that were paused resume; the others stay as they are.
    return ForEachBuffer(snd, [this](tagCSMBuffer* b) { return (b->flags & CSM_BUF_PAUSED) ? ContinueSound(b) : 1; });
}

int CSoundManager::ContinueSound(int instance)
{
    tagCSMBuffer* buffer = InstanceBuffer(instance);
    return buffer != nullptr ? ContinueSound(buffer) : 0;
}

int CSoundManager::ContinueSound(tagCSMStreamBuffer* stream)
{
    CSM_STREAM_FORWARD(stream, ContinueSound)
}

// Status.
int CSoundManager::IsSoundPlaying(tagCSMBuffer* buffer)
{
    CSM_BUFFER_PROLOGUE(buffer)
    DWORD status = 0;
    const HRESULT result = buffer->buf->GetStatus(&status);
    if (FAILED(result)) {
        SetError(CSM_ERR_STATUS, result);
        return 0;
    }
    return (status & (DSBSTATUS_PLAYING | DSBSTATUS_LOOPING)) != 0 ? 1 : 0;
}

int CSoundManager::IsSoundPlaying(tagCSMSnd* snd)
{
    int playing = 0;
    if (!ForEachBuffer(snd, [&](tagCSMBuffer* b) {
            playing |= IsSoundPlaying(b);
            return 1;
        }))
        return 0;
    return playing;
}

int CSoundManager::IsSoundPlaying(int instance)
{
    ClearError();
    if (!Opened())
        return 0;
    if (instance < 0 || instance >= GetCSMBufferNumber()) {
        SetError(CSM_ERR_BAD_PARAMETER, 1);
        return 0;
    }
    tagCSMBuffer* buffer = buffers[static_cast<std::size_t>(instance)].get();
    if (buffer == nullptr || buffer->buf == nullptr)
        return 0;
    if (!IsBufferReady(buffer))
        return 1;
    if ((openmode & CSM_MODE_KEEP_INSTANCES) || (buffer->flags & CSM_BUF_PAUSED))
        return 0;
    FreeInstance(instance);
    SetError(CSM_ERR_INSTANCE, 0);
    return 0;
}

int CSoundManager::IsSoundPlaying(tagCSMStreamBuffer* stream)
{
    CSM_STREAM_FORWARD(stream, IsSoundPlaying)
}

// Volume, pan, frequency.
int CSoundManager::SetVolume(tagCSMBuffer* buffer, int volume)
{
    CSM_BUFFER_PROLOGUE(buffer)
    if (volume < 0 || volume > 100) {
        SetError(CSM_ERR_BAD_PARAMETER, 2);
        return 0;
    }
    const HRESULT result = buffer->buf->SetVolume(LinearToLogVol(0, 100, volume) * volumefactor / 100);
    if (FAILED(result)) {
        SetError(CSM_ERR_VOLUME, result);
        return 0;
    }
    return 1;
}

int CSoundManager::SetPan(tagCSMBuffer* buffer, int pan)
{
    CSM_BUFFER_PROLOGUE(buffer)
    if (pan < -100 || pan > 100) {
        SetError(CSM_ERR_BAD_PARAMETER, 2);
        return 0;
    }
    if (invertlr)
        pan = -pan;
    const int ds = pan > 0 ? -LinearToLogPan(0, 100, 100 - pan) : pan < 0 ? LinearToLogPan(0, 100, 100 + pan) : 0;
    const HRESULT result = buffer->buf->SetPan(ds);
    if (FAILED(result)) {
        SetError(CSM_ERR_PAN, result);
        return 0;
    }
    return 1;
}

int CSoundManager::SetFrequency(tagCSMBuffer* buffer, int hz)
{
    CSM_BUFFER_PROLOGUE(buffer)
    const DWORD frequency = hz == 0 ? DSBFREQUENCY_ORIGINAL : static_cast<DWORD>(std::clamp(hz, 100, 100000));
    const HRESULT result = buffer->buf->SetFrequency(frequency);
    if (FAILED(result)) {
        SetError(CSM_ERR_FREQUENCY, result);
        return 0;
    }
    return 1;
}

int CSoundManager::SetVolume(tagCSMSnd* snd, int volume)
{
    return ForEachBuffer(snd, [&](tagCSMBuffer* b) { return SetVolume(b, volume); });
}
int CSoundManager::SetPan(tagCSMSnd* snd, int pan)
{
    return ForEachBuffer(snd, [&](tagCSMBuffer* b) { return SetPan(b, pan); });
}
int CSoundManager::SetFrequency(tagCSMSnd* snd, int hz)
{
    return ForEachBuffer(snd, [&](tagCSMBuffer* b) { return SetFrequency(b, hz); });
}
int CSoundManager::SetVolume(int instance, int volume)
{
    tagCSMBuffer* buffer = InstanceBuffer(instance);
    return buffer != nullptr ? SetVolume(buffer, volume) : 0;
}
int CSoundManager::SetPan(int instance, int pan)
{
    tagCSMBuffer* buffer = InstanceBuffer(instance);
    return buffer != nullptr ? SetPan(buffer, pan) : 0;
}
int CSoundManager::SetFrequency(int instance, int hz)
{
    tagCSMBuffer* buffer = InstanceBuffer(instance);
    return buffer != nullptr ? SetFrequency(buffer, hz) : 0;
}
int CSoundManager::SetVolume(tagCSMStreamBuffer* stream, int volume)
{
    auto call = [&](auto* target) { return SetVolume(target, volume); };
    CSM_STREAM_FORWARD(stream, call)
}
int CSoundManager::SetPan(tagCSMStreamBuffer* stream, int pan)
{
    auto call = [&](auto* target) { return SetPan(target, pan); };
    CSM_STREAM_FORWARD(stream, call)
}
int CSoundManager::SetFrequency(tagCSMStreamBuffer* stream, int hz)
{
    auto call = [&](auto* target) { return SetFrequency(target, hz); };
    CSM_STREAM_FORWARD(stream, call)
}

// Positions.
int CSoundManager::SetPlayPosition(tagCSMBuffer* buffer, unsigned offset)
{
    CSM_BUFFER_PROLOGUE(buffer)
    if (buffer->snd != nullptr && GoodSound(buffer->snd) && offset >= static_cast<unsigned>(buffer->snd->pcmsize))
        offset = static_cast<unsigned>(buffer->snd->pcmsize) - 1;
    const HRESULT result = buffer->buf->SetCurrentPosition(offset);
    if (FAILED(result)) {
        SetError(CSM_ERR_SET_POSITION, result);
        return 0;
    }
    return 1;
}

int CSoundManager::SetPlayPosition(tagCSMSnd* snd, unsigned offset)
{
    return ForEachBuffer(snd, [&](tagCSMBuffer* b) { return SetPlayPosition(b, offset); });
}

int CSoundManager::SetPlayPosition(int instance, unsigned offset)
{
    tagCSMBuffer* buffer = InstanceBuffer(instance);
    return buffer != nullptr ? SetPlayPosition(buffer, offset) : 0;
}

int CSoundManager::GetPlayPosition(tagCSMBuffer* buffer, unsigned* position)
{
    CSM_BUFFER_PROLOGUE(buffer)
    if (position == nullptr) {
        SetError(CSM_ERR_BAD_PARAMETER, 2);
        return 0;
    }
    DWORD play = 0;
    const HRESULT result = buffer->buf->GetCurrentPosition(&play, nullptr);
    if (FAILED(result)) {
        SetError(CSM_ERR_GET_POSITION, result);
        return 0;
    }
    *position = play;
    return 1;
}

int CSoundManager::GetPlayPosition(int instance, unsigned* position)
{
    tagCSMBuffer* buffer = InstanceBuffer(instance);
    return buffer != nullptr ? GetPlayPosition(buffer, position) : 0;
}

int CSoundManager::GetSoundInfo(int instance, tagCSMSndInfo* info)
{
    tagCSMBuffer* buffer = InstanceBuffer(instance);
    return buffer != nullptr ? GetSoundInfo(buffer, info) : 0;
}

int CSoundManager::GetSoundInfo(tagCSMStreamBuffer* stream, tagCSMSndInfo* info)
{
    ClearError();
    if (!GoodStream(stream)) {
        SetError(CSM_ERR_BAD_PARAMETER, 1);
        return 0;
    }
    if (stream->snd) {
        for (int instance : stream->snd->buffs)
            if (instance >= 0 && static_cast<std::size_t>(instance) < buffers.size() && buffers[instance])
                return GetSoundInfo(buffers[instance].get(), info);
        SetError(CSM_ERR_BAD_PARAMETER, 1);
        return 0;
    }
    return GetSoundInfo(stream->csmb, info);
}

// Instances.
int CSoundManager::FreeInstance(int instance)
{
    if (instance < 0 || instance >= GetCSMBufferNumber()) {
        SetError(CSM_ERR_BAD_PARAMETER, 1);
        return 0;
    }
    if (tagCSMBuffer* buffer = buffers[static_cast<std::size_t>(instance)].get())
        buffer->flags &= ~(CSM_BUF_HELD | CSM_BUF_INSTANCE);
    return 1;
}

int CSoundManager::FreeAllInstances(int* freed, int* count, int max)
{
    ClearError();
    if (freed == nullptr || count == nullptr) {
        SetError(CSM_ERR_BAD_PARAMETER, freed == nullptr ? 1 : 2);
        return 0;
    }
    *count = 0;
    if (!(openmode & CSM_MODE_KEEP_INSTANCES))
        return 0;
    for (std::size_t i = 0; i < buffers.size(); ++i) {
        tagCSMBuffer* buffer = buffers[i].get();
        if (buffer == nullptr || buffer->buf == nullptr || !(buffer->flags & CSM_BUF_INSTANCE) ||
            (buffer->flags & CSM_BUF_PAUSED) || !IsBufferReady(buffer))
            continue;
        if (*count >= max) {
            Trace("FreeAllInstaces : No enough memory to store freed instances");
            continue;
        }
        freed[(*count)++] = static_cast<int>(i);
        FreeInstance(static_cast<int>(i));
    }
    return 1;
}
