/*
 * Implements DirectSound playback on a software mixer and a host audio output. DirectSoundCreate
 * opens the output and puts it with the mixer into one Engine, which the DirectSound object and
 * its buffers share through shared pointers. Each secondary buffer registers a voice with the
 * mixer and changes it under the mixer's mutex, since the mixing thread reads the same data. The
 * 3-D, notification and property interfaces are small objects that work on their buffer and hold a
 * reference to it. The mutex is not recursive, so a method that holds it must not call another one
 * that takes it.
 */
#include "platform/host/dsound.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/host/audio_device.h"

namespace {

using host::AudioMixer;
using host::MixerVoice;

// The answer of PropertySet for a pair of set and id that Known refuses, given before the data
// pointer is looked at.
constexpr HRESULT E_PROP_ID_UNSUPPORTED = static_cast<HRESULT>(0x80070490u);
// The limits CreateSoundBuffer puts on secondary buffers. Because of the lower one, Size() is not
// zero, and the position arithmetic can divide by it.
constexpr DWORD kMinBufferBytes = 4;
constexpr DWORD kMaxBufferBytes = 0x0FFFFFFF;

// What a DirectSound object and its buffers share: the mixer, the output
// and the device's EAX listener parameters. The output closes when the
// last of them goes.
struct Engine {
    // A copy of the entry DirectSoundCreate chose, from which GetCaps and GetSpeakerConfig answer.
    host::AudioDeviceInfo device;
    AudioMixer mixer;
    // Built with a reference to the mixer above. Members are destroyed in reverse order, so the
    // output goes before the mixer it draws from.
    std::unique_ptr<host::AudioOutput> output;
    // One set for the whole engine: written through the property interface of any buffer, it is
    // seen by the others.
    EAX_REVERBPROPERTIES reverb{};

    // The output may be missing if an engine is dropped before one was made, hence the test.
    ~Engine()
    {
        if (output)
            output->Close();
    }
};

class SecondaryBuffer;

// The sub-interfaces of a buffer keep the buffer alive.
template <class I, class Owner>
class Facet : public host::CTComObject<I> {
public:
    // The reference taken here is given back in the destructor. The application may therefore
    // release the buffer first and go on using the sub-interface.
    explicit Facet(Owner* owner) : iOwner(owner) { iOwner->AddRef(); }
    ~Facet() override { iOwner->Release(); }
    // Queries go to the owner, so every sub-interface can reach the others. The owner counts the
    // reference for whatever it hands out.
    HRESULT QueryInterface(REFIID iid, void** object) override { return iOwner->QueryInterface(iid, object); }

protected:
    Owner* const iOwner;
};

// A buffer with sound data of its own. The creation flags decide which controls and sub-interfaces
// it offers. The mixer holds a plain pointer to iVoice, so the object registers itself when built
// and must take the voice out before it goes.
class SecondaryBuffer final : public host::CTComObject<IDirectSoundBuffer> {
public:
    SecondaryBuffer(std::shared_ptr<Engine> engine, DWORD flags, const WAVEFORMATEX& format,
                    std::shared_ptr<host::SoundMemory> memory)
        : iEngine(std::move(engine)), iFlags(flags)
    {
        iVoice.memory = std::move(memory);
        iVoice.format = format;
        iVoice.is3D = (flags & DSBCAPS_CTRL3D) != 0;
        iVoice.muteAtMaxDistance = (flags & DSBCAPS_MUTE3DATMAXDISTANCE) != 0;
        iVoice.placement = host::Default3DBuffer();
        // The voice is filled in completely before it is added, because the mixing thread can
        // reach it from that moment on.
        std::lock_guard lock(iEngine->mixer.Mutex());
        iEngine->mixer.Add(&iVoice);
    }

    ~SecondaryBuffer() override
    {
        // Once Remove has run under the lock, the mixer no longer holds the voice. The guard ends
        // with this body, before the members go, so the mutex is free again if this was the last
        // user of the engine.
        std::lock_guard lock(iEngine->mixer.Mutex());
        iEngine->mixer.Remove(&iVoice);
    }

    // A duplicate: the same memory and settings, stopped at the start.
    SecondaryBuffer* Duplicate()
    {
        // The lock must not be held here, because the constructor takes the same mutex. The sound
        // memory is passed as a shared pointer, so data written later through either buffer is
        // heard in both.
        auto* copy = new (std::nothrow) SecondaryBuffer(iEngine, iFlags, iVoice.format, iVoice.memory);
        if (copy != nullptr) {
            // The new voice is already known to the mixer, so its settings are copied under the
            // lock. Position and playing state are left as the constructor made them.
            std::lock_guard lock(iEngine->mixer.Mutex());
            copy->iVoice.volume = iVoice.volume;
            copy->iVoice.pan = iVoice.pan;
            copy->iVoice.frequency = iVoice.frequency;
            copy->iVoice.placement = iVoice.placement;
        }
        return copy;
    }

    const Engine* EngineOf() const { return iEngine.get(); }

    // Defined further down, because it creates the sub-interface classes, which are not yet
    // declared at this point.
    HRESULT QueryInterface(REFIID iid, void** object) override;

    HRESULT GetCaps(DSBCAPS* caps) override
    {
        if (caps == nullptr || caps->dwSize != sizeof(DSBCAPS))
            return DSERR_INVALIDPARAM;
        // A buffer that did not ask for software mixing is reported as a hardware one.
        caps->dwFlags = iFlags | ((iFlags & DSBCAPS_LOCSOFTWARE) ? 0 : DSBCAPS_LOCHARDWARE);
        caps->dwBufferBytes = Size();
        caps->dwUnlockTransferRate = 0;
        caps->dwPlayCpuOverhead = 0;
        return DS_OK;
    }

    HRESULT GetCurrentPosition(DWORD* play, DWORD* write) override
    {
        std::lock_guard lock(iEngine->mixer.Mutex());
        // The remainder keeps the result inside the buffer even if the voice's position has
        // reached the end.
        const DWORD at = iVoice.PlayByte() % std::max<DWORD>(Size(), 1);
        // The write cursor leads by some 10 ms, as on a real device.
        const DWORD lead = std::max<DWORD>(iVoice.format.nAvgBytesPerSec / 100 / iVoice.format.nBlockAlign, 1) *
                           iVoice.format.nBlockAlign;
        if (play != nullptr)
            *play = at;
        if (write != nullptr)
            *write = (at + lead) % std::max<DWORD>(Size(), 1);
        return DS_OK;
    }

    HRESULT GetFormat(WAVEFORMATEX* format, DWORD size, DWORD* written) override
    {
        // A null format asks for the size that is needed, which is then the one result and must
        // have somewhere to go.
        if (format == nullptr) {
            if (written == nullptr)
                return DSERR_INVALIDPARAM;
            *written = sizeof(WAVEFORMATEX);
            return DS_OK;
        }
        // A smaller buffer gets the leading part of the structure, and written tells how much. No
        // lock is needed, as this class sets the format in the constructor alone.
        const DWORD n = std::min<DWORD>(size, sizeof(WAVEFORMATEX));
        std::memcpy(format, &iVoice.format, n);
        if (written != nullptr)
            *written = n;
        return DS_OK;
    }

    HRESULT GetVolume(LONG* volume) override { return Get(volume, DSBCAPS_CTRLVOLUME, iVoice.volume); }
    HRESULT GetPan(LONG* pan) override { return Get(pan, DSBCAPS_CTRLPAN, iVoice.pan); }

    HRESULT GetFrequency(DWORD* frequency) override
    {
        if (frequency == nullptr)
            return DSERR_INVALIDPARAM;
        // Frequency has its own getter because its type differs and because the value for the
        // original rate is turned into the real one: a 22050 Hz buffer that was never changed
        // reports 22050.
        if (!(iFlags & DSBCAPS_CTRLFREQUENCY))
            return DSERR_CONTROLUNAVAIL;
        std::lock_guard lock(iEngine->mixer.Mutex());
        *frequency = iVoice.frequency != DSBFREQUENCY_ORIGINAL ? iVoice.frequency : iVoice.format.nSamplesPerSec;
        return DS_OK;
    }

    HRESULT GetStatus(DWORD* status) override
    {
        if (status == nullptr)
            return DSERR_INVALIDPARAM;
        std::lock_guard lock(iEngine->mixer.Mutex());
        *status = iVoice.playing ? (DSBSTATUS_PLAYING | (iVoice.looping ? DSBSTATUS_LOOPING : 0)) : 0;
        return DS_OK;
    }

    // The caller writes into a staging copy; Unlock puts it into the
    // buffer under the mixer's lock, so the mixing thread never reads a
    // half-written buffer.
    HRESULT Lock(DWORD offset, DWORD bytes, void** part1, DWORD* bytes1, void** part2, DWORD* bytes2,
                 DWORD flags) override
    {
        if (part1 == nullptr || bytes1 == nullptr)
            return DSERR_INVALIDPARAM;
        std::lock_guard lock(iEngine->mixer.Mutex());
        const DWORD size = Size();
        // The start is one frame past the play position and wraps at the end of the buffer; the
        // caller's offset is ignored.
        if (flags & DSBLOCK_FROMWRITECURSOR)
            offset = (iVoice.PlayByte() + iVoice.format.nBlockAlign) % size;
        // Tested second, so it overrides the start chosen from the cursor when both flags are
        // given.
        if (flags & DSBLOCK_ENTIREBUFFER) {
            offset = 0;
            bytes = size;
        }
        // One lock at a time: a second one would refill iStaging and could invalidate the pointers
        // the caller still holds.
        if (iLocked || offset >= size || bytes == 0 || bytes > size)
            return DSERR_INVALIDPARAM;
        // A range that runs past the end continues at the start. With size 1000, offset 900 and
        // 300 bytes, first is 100 and second is 200.
        const DWORD first = std::min(bytes, size - offset);
        const DWORD second = bytes - first;
        // A caller that passes no second pair of pointers can lock only a range that does not
        // wrap.
        if (second != 0 && (part2 == nullptr || bytes2 == nullptr))
            return DSERR_INVALIDPARAM;
        const auto& memory = *iVoice.memory;
        // The staging copy starts with the current contents, so bytes the caller leaves alone
        // return unchanged on Unlock. Both parts lie back to back in it.
        iStaging.assign(memory.begin() + offset, memory.begin() + offset + first);
        iStaging.insert(iStaging.end(), memory.begin(), memory.begin() + second);
        iLocked = true;
        iLockOffset = offset;
        *part1 = iStaging.data();
        *bytes1 = first;
        if (part2 != nullptr)
            *part2 = second != 0 ? iStaging.data() + first : nullptr;
        if (bytes2 != nullptr)
            *bytes2 = second;
        return DS_OK;
    }

    HRESULT Unlock(void* part1, DWORD bytes1, void* part2, DWORD bytes2) override
    {
        std::lock_guard lock(iEngine->mixer.Mutex());
        // The pointer must be the one Lock gave out. bytes1 is checked before it is subtracted, so
        // the unsigned difference cannot wrap. After a refused call the buffer stays locked and
        // Unlock can be tried again.
        if (!iLocked || part1 != iStaging.data() || bytes1 > iStaging.size() ||
            bytes2 > iStaging.size() - bytes1 || (bytes2 != 0 && part2 != iStaging.data() + bytes1))
            return DSERR_INVALIDPARAM;
        auto& memory = *iVoice.memory;
        // The limit keeps the first copy from running past the end of the memory. In the example
        // above, 100 bytes go to offset 900 and the other 200 to the start.
        const DWORD first = std::min<DWORD>(bytes1, Size() - iLockOffset);
        std::memcpy(memory.data() + iLockOffset, iStaging.data(), first);
        // Only the byte counts given here are written back, so passing zero for both ends the lock
        // without changing the sound.
        std::memcpy(memory.data(), iStaging.data() + bytes1, bytes2);
        iLocked = false;
        return DS_OK;
    }

    HRESULT Play(DWORD, DWORD, DWORD flags) override
    {
        std::lock_guard lock(iEngine->mixer.Mutex());
        // The position is not touched, so playback goes on from where it stands. Calling this on a
        // playing buffer changes no more than the looping mode.
        iVoice.looping = (flags & DSBPLAY_LOOPING) != 0;
        iVoice.playing = true;
        return DS_OK;
    }

    HRESULT SetCurrentPosition(DWORD position) override
    {
        std::lock_guard lock(iEngine->mixer.Mutex());
        if (position >= Size())
            return DSERR_INVALIDPARAM;
        // The position counts frames as fixed point, with the whole frames in the upper 32 bits.
        // Byte 1002 of a 4-byte format becomes frame 250, so an offset inside a frame is rounded
        // down. The cast comes before the shift, which would not fit in 32 bits.
        iVoice.position = static_cast<std::uint64_t>(position / iVoice.format.nBlockAlign) << 32;
        return DS_OK;
    }

    // The format of a secondary buffer is fixed at creation, as its memory was filled and checked
    // for it.
    HRESULT SetFormat(const WAVEFORMATEX*) override { return DSERR_INVALIDCALL; }

    HRESULT SetVolume(LONG volume) override
    {
        // The right to the control is checked before the range, so a buffer made without it gets
        // DSERR_CONTROLUNAVAIL for any value. SetPan and SetFrequency keep the same order.
        if (!(iFlags & DSBCAPS_CTRLVOLUME))
            return DSERR_CONTROLUNAVAIL;
        if (volume < DSBVOLUME_MIN || volume > DSBVOLUME_MAX)
            return DSERR_INVALIDPARAM;
        std::lock_guard lock(iEngine->mixer.Mutex());
        iVoice.volume = volume;
        return DS_OK;
    }

    HRESULT SetPan(LONG pan) override
    {
        if (!(iFlags & DSBCAPS_CTRLPAN))
            return DSERR_CONTROLUNAVAIL;
        if (pan < DSBPAN_LEFT || pan > DSBPAN_RIGHT)
            return DSERR_INVALIDPARAM;
        std::lock_guard lock(iEngine->mixer.Mutex());
        iVoice.pan = pan;
        return DS_OK;
    }

    HRESULT SetFrequency(DWORD frequency) override
    {
        if (!(iFlags & DSBCAPS_CTRLFREQUENCY))
            return DSERR_CONTROLUNAVAIL;
        // DSBFREQUENCY_ORIGINAL is zero and lies below the minimum, so it needs its own exception.
        // It is stored as it is, and GetFrequency translates it.
        if (frequency != DSBFREQUENCY_ORIGINAL && (frequency < DSBFREQUENCY_MIN || frequency > DSBFREQUENCY_MAX))
            return DSERR_INVALIDPARAM;
        std::lock_guard lock(iEngine->mixer.Mutex());
        iVoice.frequency = frequency;
        return DS_OK;
    }

    HRESULT Stop() override
    {
        std::lock_guard lock(iEngine->mixer.Mutex());
        // The mixer's own stop routine is used instead of clearing the flag here; it works on the
        // voice, so the lock must be held.
        AudioMixer::Stop(iVoice);
        return DS_OK;
    }

    // The memory belongs to the process and is not lost, so there is nothing to restore.
    HRESULT Restore() override { return DS_OK; }

    // For the sub-interfaces, with the mixer's lock taken by the caller.
    MixerVoice& Voice() { return iVoice; }
    // Sub-interfaces lock this before they use Voice(), TheEngine().reverb or ReverbMix().
    std::mutex& Mutex() { return iEngine->mixer.Mutex(); }
    Engine& TheEngine() { return *iEngine; }
    float& ReverbMix() { return iReverbMix; }
    // Takes no lock, so it can be called with or without one. The memory keeps the size it was
    // created with.
    DWORD Size() const { return static_cast<DWORD>(iVoice.memory->size()); }

private:
    // The value comes by reference so that it is read under the lock. Passed by value, it would be
    // read in the caller before the lock is taken.
    HRESULT Get(LONG* out, DWORD control, const LONG& value)
    {
        if (out == nullptr)
            return DSERR_INVALIDPARAM;
        if (!(iFlags & control))
            return DSERR_CONTROLUNAVAIL;
        std::lock_guard lock(iEngine->mixer.Mutex());
        *out = value;
        return DS_OK;
    }

    std::shared_ptr<Engine> iEngine;
    const DWORD iFlags;
    MixerVoice iVoice;
    // Holds the locked range between Lock and Unlock; the pointers given to the caller point into
    // it.
    std::vector<std::uint8_t> iStaging;
    bool iLocked = false;
    // Where in the sound memory the first part belongs. It has a meaning only while iLocked is
    // set.
    DWORD iLockOffset = 0;
    // Kept per buffer, unlike the reverb settings in Engine. PropertySet reads and writes it as a
    // plain float.
    float iReverbMix = 0.0f;
};

// Reads and writes the placement of the buffer's voice as one block under the lock, so the mixer
// does not see a position from one call with a velocity from another.
class Buffer3D final : public Facet<IDirectSound3DBuffer, SecondaryBuffer> {
public:
    using Facet::Facet;
    HRESULT GetAllParameters(DS3DBUFFER* parameters) override
    {
        if (parameters == nullptr || parameters->dwSize != sizeof(DS3DBUFFER))
            return DSERR_INVALIDPARAM;
        std::lock_guard lock(iOwner->Mutex());
        *parameters = iOwner->Voice().placement;
        return DS_OK;
    }
    HRESULT SetAllParameters(const DS3DBUFFER* parameters, DWORD) override
    {
        // The modes are consecutive numbers ending with DS3DMODE_DISABLE, so one comparison
        // rejects unknown ones. The deferred flag is not looked at: the change holds at once.
        if (parameters == nullptr || parameters->dwSize != sizeof(DS3DBUFFER) || parameters->dwMode > DS3DMODE_DISABLE)
            return DSERR_INVALIDPARAM;
        std::lock_guard lock(iOwner->Mutex());
        iOwner->Voice().placement = *parameters;
        return DS_OK;
    }
};

class Notify final : public Facet<IDirectSoundNotify, SecondaryBuffer> {
public:
    using Facet::Facet;
    HRESULT SetNotificationPositions(DWORD count, const DSBPOSITIONNOTIFY* positions) override
    {
        if (count != 0 && positions == nullptr)
            return DSERR_INVALIDPARAM;
        std::lock_guard lock(iOwner->Mutex());
        MixerVoice& voice = iOwner->Voice();
        // Positions can be set only while the buffer is stopped, so the list is not replaced in
        // the middle of playback.
        if (voice.playing)
            return DSERR_INVALIDCALL;
        // All entries are checked before the first is stored, so a bad one leaves the old list in
        // place. The stop marker is no real offset and is let through.
        for (DWORD i = 0; i < count; ++i)
            if ((positions[i].dwOffset >= iOwner->Size() && positions[i].dwOffset != DSBPN_OFFSETSTOP) ||
                positions[i].hEventNotify == nullptr)
                return DSERR_INVALIDPARAM;
        // A count of zero clears the list.
        voice.notifications.assign(positions, positions + count);
        // Sorted by offset, with entries at the same offset kept in the caller's order.
        // DSBPN_OFFSETSTOP is the largest DWORD and therefore ends up last.
        std::stable_sort(voice.notifications.begin(), voice.notifications.end(),
                         [](const auto& a, const auto& b) { return a.dwOffset < b.dwOffset; });
        return DS_OK;
    }
};

// EAX 1.0 reverb as parameters: stored and reported back; the mixer adds
// no reverberation.
class PropertySet final : public Facet<IKsPropertySet, SecondaryBuffer> {
public:
    using Facet::Facet;
    HRESULT QuerySupport(REFGUID set, ULONG id, ULONG* support) override
    {
        if (support == nullptr)
            return DSERR_INVALIDPARAM;
        if (!Known(set, id))
            return E_PROP_ID_UNSUPPORTED;
        *support = KSPROPERTY_SUPPORT_GET | KSPROPERTY_SUPPORT_SET;
        return DS_OK;
    }
    HRESULT Get(REFGUID set, ULONG id, void*, ULONG, void* data, ULONG length, ULONG* returned) override
    {
        if (!Known(set, id))
            return E_PROP_ID_UNSUPPORTED;
        const ULONG need = Length(set);
        // The data may be longer than needed but not shorter; need bytes are copied and reported.
        if (data == nullptr || length < need)
            return DSERR_INVALIDPARAM;
        std::lock_guard lock(iOwner->Mutex());
        // The listener's reverb belongs to the engine and the mix to this buffer, so the set
        // decides which of the two is read.
        if (set == DSPROPSETID_EAX_ReverbProperties)
            std::memcpy(data, &iOwner->TheEngine().reverb, need);
        else
            std::memcpy(data, &iOwner->ReverbMix(), need);
        if (returned != nullptr)
            *returned = need;
        return DS_OK;
    }
    HRESULT Set(REFGUID set, ULONG id, void*, ULONG, void* data, ULONG length) override
    {
        if (!Known(set, id))
            return E_PROP_ID_UNSUPPORTED;
        const ULONG need = Length(set);
        if (data == nullptr || length < need)
            return DSERR_INVALIDPARAM;
        std::lock_guard lock(iOwner->Mutex());
        // The values are stored as they come, without a check of their range, and Get returns the
        // same bytes.
        if (set == DSPROPSETID_EAX_ReverbProperties)
            std::memcpy(&iOwner->TheEngine().reverb, data, need);
        else
            std::memcpy(&iOwner->ReverbMix(), data, need);
        return DS_OK;
    }

private:
    static bool Known(REFGUID set, ULONG id)
    {
        // The listener set is known as a whole only. The buffer set has two ids that mean the same
        // here, as its whole content is the one reverb mix value.
        return (set == DSPROPSETID_EAX_ReverbProperties && id == DSPROPERTY_EAX_ALL) ||
               (set == DSPROPSETID_EAXBUFFER_ReverbProperties &&
                (id == DSPROPERTY_EAXBUFFER_ALL || id == DSPROPERTY_EAXBUFFER_REVERBMIX));
    }
    static ULONG Length(REFGUID set)
    {
        // Callers check Known first, so a set that is not the listener's must be the buffer's,
        // with its single float.
        return set == DSPROPSETID_EAX_ReverbProperties ? sizeof(EAX_REVERBPROPERTIES) : sizeof(float);
    }
};

HRESULT SecondaryBuffer::QueryInterface(REFIID iid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    IUnknown* result = nullptr;
    // The buffer itself needs AddRef, while the new objects below already carry the reference that
    // goes to the caller.
    if (iid == IID_IDirectSoundBuffer) {
        AddRef();
        result = this;
    } else if (iid == IID_IDirectSound3DBuffer && (iFlags & DSBCAPS_CTRL3D)) {
        // A sub-interface is available only if the buffer was created with the matching flag;
        // without it the answer is E_NOINTERFACE, as for an unknown identifier. Each query makes a
        // new object that works on the same buffer.
        result = new (std::nothrow) Buffer3D(this);
    } else if (iid == IID_IDirectSoundNotify && (iFlags & DSBCAPS_CTRLPOSITIONNOTIFY)) {
        result = new (std::nothrow) Notify(this);
    } else if (iid == IID_IKsPropertySet && (iFlags & DSBCAPS_CTRL3D)) {
        result = new (std::nothrow) PropertySet(this);
    } else {
        return E_NOINTERFACE;
    }
    if (result == nullptr)
        return E_OUTOFMEMORY;
    *object = result;
    return DS_OK;
}

// Declared ahead because Listener names it as its owner, while PrimaryBuffer in turn creates a
// Listener.
class PrimaryBuffer;

// The one listener of the mixer, seen through an interface. Every Listener object of the same
// engine reads and writes the same parameters.
class Listener final : public Facet<IDirectSound3DListener, PrimaryBuffer> {
public:
    Listener(PrimaryBuffer* owner, std::shared_ptr<Engine> engine) : Facet(owner), iEngine(std::move(engine)) {}
    HRESULT GetAllParameters(DS3DLISTENER* parameters) override
    {
        if (parameters == nullptr || parameters->dwSize != sizeof(DS3DLISTENER))
            return DSERR_INVALIDPARAM;
        std::lock_guard lock(iEngine->mixer.Mutex());
        *parameters = iEngine->mixer.Listener();
        return DS_OK;
    }
    HRESULT SetAllParameters(const DS3DLISTENER* parameters, DWORD) override
    {
        if (parameters == nullptr || parameters->dwSize != sizeof(DS3DLISTENER))
            return DSERR_INVALIDPARAM;
        std::lock_guard lock(iEngine->mixer.Mutex());
        iEngine->mixer.Listener() = *parameters;
        return DS_OK;
    }
    // Settings apply at once, deferred or not.
    HRESULT CommitDeferredSettings() override { return DS_OK; }

private:
    // Held directly, because PrimaryBuffer is still incomplete here and its members cannot be used
    // in these methods.
    std::shared_ptr<Engine> iEngine;
};

// The primary buffer stands for the output itself: its format is the
// mixer's, and its 3-D interface is the listener.
class PrimaryBuffer final : public host::CTComObject<IDirectSoundBuffer> {
public:
    PrimaryBuffer(std::shared_ptr<Engine> engine, DWORD flags, const DWORD* level)
        : iEngine(std::move(engine)), iFlags(flags), iLevel(level)
    {
    }

    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        *object = nullptr;
        if (iid == IID_IDirectSoundBuffer) {
            AddRef();
            *object = static_cast<IDirectSoundBuffer*>(this);
            return DS_OK;
        }
        // The listener is offered only by a primary buffer that was created with 3-D control.
        if (iid == IID_IDirectSound3DListener && (iFlags & DSBCAPS_CTRL3D)) {
            auto* listener = new (std::nothrow) Listener(this, iEngine);
            if (listener == nullptr)
                return E_OUTOFMEMORY;
            *object = static_cast<IDirectSound3DListener*>(listener);
            return DS_OK;
        }
        return E_NOINTERFACE;
    }

    HRESULT GetCaps(DSBCAPS* caps) override
    {
        if (caps == nullptr || caps->dwSize != sizeof(DSBCAPS))
            return DSERR_INVALIDPARAM;
        std::lock_guard lock(iEngine->mixer.Mutex());
        caps->dwFlags = iFlags | DSBCAPS_LOCHARDWARE;
        // A tenth of a second in the mixer's format: 4 * 44100 / 10 = 17640 bytes for 16-bit
        // stereo at 44100 Hz. It is computed on each call, since SetFormat can change the format.
        caps->dwBufferBytes = iEngine->mixer.Format().BlockAlign() * iEngine->mixer.Format().rate / 10;
        caps->dwUnlockTransferRate = 0;
        caps->dwPlayCpuOverhead = 0;
        return DS_OK;
    }
    HRESULT GetCurrentPosition(DWORD* play, DWORD* write) override
    {
        if (play != nullptr)
            *play = 0;
        if (write != nullptr)
            *write = 0;
        return DS_OK;
    }
    HRESULT GetFormat(WAVEFORMATEX* format, DWORD size, DWORD* written) override
    {
        if (format == nullptr) {
            if (written == nullptr)
                return DSERR_INVALIDPARAM;
            *written = sizeof(WAVEFORMATEX);
            return DS_OK;
        }
        host::AudioFormat f;
        {
            // The lock covers the copy alone; the structure for the caller is then built from f,
            // which no other thread can change.
            std::lock_guard lock(iEngine->mixer.Mutex());
            f = iEngine->mixer.Format();
        }
        // The derived fields are computed from the three stored ones: 44100 Hz, 2 channels and 16
        // bits give a block of 4 bytes and 176400 bytes per second.
        const WAVEFORMATEX wave{WAVE_FORMAT_PCM, f.channels, f.rate, f.rate * f.BlockAlign(),
                                static_cast<WORD>(f.BlockAlign()), f.bits, 0};
        const DWORD n = std::min<DWORD>(size, sizeof wave);
        std::memcpy(format, &wave, n);
        if (written != nullptr)
            *written = n;
        return DS_OK;
    }
    HRESULT GetVolume(LONG* volume) override
    {
        if (volume == nullptr)
            return DSERR_INVALIDPARAM;
        *volume = iVolume;
        return DS_OK;
    }
    HRESULT GetPan(LONG* pan) override
    {
        if (pan == nullptr)
            return DSERR_INVALIDPARAM;
        *pan = 0;
        return DS_OK;
    }
    HRESULT GetFrequency(DWORD*) override { return DSERR_CONTROLUNAVAIL; }
    HRESULT GetStatus(DWORD* status) override
    {
        if (status == nullptr)
            return DSERR_INVALIDPARAM;
        *status = iPlaying ? DSBSTATUS_PLAYING | DSBSTATUS_LOOPING : 0;
        return DS_OK;
    }
    // The primary buffer has no sound memory to write into, so direct access is refused at every
    // cooperative level.
    HRESULT Lock(DWORD, DWORD, void**, DWORD*, void**, DWORD*, DWORD) override { return DSERR_PRIOLEVELNEEDED; }
    HRESULT Unlock(void*, DWORD, void*, DWORD) override { return DSERR_INVALIDCALL; }
    HRESULT Play(DWORD, DWORD, DWORD flags) override
    {
        if (!(flags & DSBPLAY_LOOPING))
            return DSERR_INVALIDPARAM;
        iPlaying = true;
        return DS_OK;
    }
    HRESULT SetCurrentPosition(DWORD) override { return DSERR_INVALIDCALL; }

    // The output reopens in the new format (nothing has been heard yet when
    // the library sets it, right after opening the device).
    HRESULT SetFormat(const WAVEFORMATEX* format) override
    {
        // The level is read through the pointer at the time of the call, so a buffer created
        // before the level was raised may set the format afterwards.
        if (*iLevel < DSSCL_PRIORITY)
            return DSERR_PRIOLEVELNEEDED;
        if (format == nullptr || format->wFormatTag != WAVE_FORMAT_PCM || (format->nChannels != 1 && format->nChannels != 2) ||
            (format->wBitsPerSample != 8 && format->wBitsPerSample != 16) || format->nSamplesPerSec < DSBFREQUENCY_MIN ||
            format->nSamplesPerSec > DSBFREQUENCY_MAX)
            return DSERR_BADFORMAT;
        const host::AudioFormat wanted{format->nSamplesPerSec, format->nChannels, format->wBitsPerSample};
        {
            std::lock_guard lock(iEngine->mixer.Mutex());
            // An unchanged format returns early, and the output plays on without a break.
            if (iEngine->mixer.Format() == wanted)
                return DS_OK;
        }
        // The lock is not held here or during Open and Start, so code that runs in these calls can
        // take the mixer's mutex without blocking. The format changes only while the output is
        // closed.
        iEngine->output->Close();
        {
            std::lock_guard lock(iEngine->mixer.Mutex());
            iEngine->mixer.SetFormat(wanted);
        }
        if (!iEngine->output->Open())
            return DSERR_GENERIC;
        iEngine->output->Start();
        return DS_OK;
    }
    HRESULT SetVolume(LONG volume) override
    {
        if (volume < DSBVOLUME_MIN || volume > DSBVOLUME_MAX)
            return DSERR_INVALIDPARAM;
        // Kept in this object and returned by GetVolume.
        iVolume = volume;
        return DS_OK;
    }
    HRESULT SetPan(LONG) override { return DSERR_CONTROLUNAVAIL; }
    HRESULT SetFrequency(DWORD) override { return DSERR_CONTROLUNAVAIL; }
    HRESULT Stop() override
    {
        iPlaying = false;
        return DS_OK;
    }
    HRESULT Restore() override { return DS_OK; }

private:
    std::shared_ptr<Engine> iEngine;
    const DWORD iFlags;
    const DWORD* iLevel;  // the cooperative level of the DirectSound object
    bool iPlaying = false;
    LONG iVolume = 0;
};

bool GoodSecondaryFormat(const WAVEFORMATEX* f)
{
    // The block size must agree with the other fields: 16-bit stereo needs 2 * 16 / 8 = 4. Later
    // arithmetic divides by nBlockAlign, and this check ensures that it is not zero.
    return f != nullptr && f->wFormatTag == WAVE_FORMAT_PCM && (f->nChannels == 1 || f->nChannels == 2) &&
           (f->wBitsPerSample == 8 || f->wBitsPerSample == 16) && f->nBlockAlign == f->nChannels * f->wBitsPerSample / 8 &&
           f->nSamplesPerSec >= DSBFREQUENCY_MIN && f->nSamplesPerSec <= DSBFREQUENCY_MAX;
}

// The object an application starts from. It creates and duplicates buffers on one engine, and a
// cooperative level must be set before it creates any.
class DirectSoundObject final : public host::CTComObject<IDirectSound> {
public:
    explicit DirectSoundObject(std::shared_ptr<Engine> engine) : iEngine(std::move(engine)) {}

    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        if (iid == IID_IDirectSound) {
            AddRef();
            *object = static_cast<IDirectSound*>(this);
            return DS_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }

    HRESULT CreateSoundBuffer(const DSBUFFERDESC* description, IDirectSoundBuffer** buffer, IUnknown* outer) override
    {
        if (outer != nullptr)
            return DSERR_NOAGGREGATION;
        if (description == nullptr || buffer == nullptr)
            return DSERR_INVALIDPARAM;
        *buffer = nullptr;
        // Zero stands for a level that was never set, as SetCooperativeLevel accepts nothing below
        // DSSCL_NORMAL.
        if (iLevel == 0)
            return DSERR_PRIOLEVELNEEDED;
        const DWORD flags = description->dwFlags;
        if (flags & DSBCAPS_PRIMARYBUFFER) {
            // The primary buffer takes its size and format from the mixer, so a description that
            // names either is refused.
            if (description->dwBufferBytes != 0 || description->lpwfxFormat != nullptr)
                return DSERR_INVALIDPARAM;
            *buffer = new (std::nothrow) PrimaryBuffer(iEngine, flags, &iLevel);
            return *buffer != nullptr ? DS_OK : DSERR_OUTOFMEMORY;
        }
        if (description->dwBufferBytes < kMinBufferBytes || description->dwBufferBytes > kMaxBufferBytes)
            return DSERR_INVALIDPARAM;
        if (!GoodSecondaryFormat(description->lpwfxFormat))
            return DSERR_BADFORMAT;
        const WAVEFORMATEX& format = *description->lpwfxFormat;
        std::shared_ptr<host::SoundMemory> memory;
        try {
            // Filled with silence, so a buffer played before it is written makes no noise. 8-bit
            // samples are unsigned with their middle at 0x80, while 16-bit ones are signed with
            // silence at 0.
            memory = std::make_shared<host::SoundMemory>(description->dwBufferBytes,
                                                         static_cast<std::uint8_t>(format.wBitsPerSample == 8 ? 0x80 : 0));
        } catch (const std::bad_alloc&) {
            return DSERR_OUTOFMEMORY;
        }
        *buffer = new (std::nothrow) SecondaryBuffer(iEngine, flags, format, std::move(memory));
        return *buffer != nullptr ? DS_OK : DSERR_OUTOFMEMORY;
    }

    HRESULT GetCaps(DSCAPS* caps) override
    {
        if (caps == nullptr || caps->dwSize != sizeof(DSCAPS))
            return DSERR_INVALIDPARAM;
        *caps = iEngine->device.caps;
        // Set again after the copy, so the result does not depend on the size field stored with
        // the device.
        caps->dwSize = sizeof(DSCAPS);
        return DS_OK;
    }

    HRESULT DuplicateSoundBuffer(IDirectSoundBuffer* original, IDirectSoundBuffer** duplicate) override
    {
        if (duplicate == nullptr)
            return DSERR_INVALIDPARAM;
        *duplicate = nullptr;
        // The cast gives null for a null pointer and for a primary buffer, so both are refused. A
        // buffer of another engine is refused too, because its voice belongs to a different mixer.
        auto* source = dynamic_cast<SecondaryBuffer*>(original);
        if (source == nullptr || source->EngineOf() != iEngine.get())
            return DSERR_INVALIDPARAM;
        *duplicate = source->Duplicate();
        return *duplicate != nullptr ? DS_OK : DSERR_OUTOFMEMORY;
    }

    HRESULT SetCooperativeLevel(HWND window, DWORD level) override
    {
        // The levels are consecutive numbers, so a range check is enough. SetFormat of the primary
        // buffer relies on the same order.
        if (window == nullptr || level < DSSCL_NORMAL || level > DSSCL_WRITEPRIMARY)
            return DSERR_INVALIDPARAM;
        iLevel = level;
        return DS_OK;
    }

    HRESULT GetSpeakerConfig(DWORD* configuration) override
    {
        if (configuration == nullptr)
            return DSERR_INVALIDPARAM;
        *configuration = iEngine->device.speakerConfig;
        return DS_OK;
    }

private:
    std::shared_ptr<Engine> iEngine;
    DWORD iLevel = 0;
};

} // namespace

HRESULT DirectSoundCreate(const GUID* device, IDirectSound** object, IUnknown* outer)
{
    if (object == nullptr)
        return DSERR_INVALIDPARAM;
    *object = nullptr;
    if (outer != nullptr)
        return DSERR_NOAGGREGATION;
    const std::vector<host::AudioDeviceInfo> devices = host::AudioDevices();
    const host::AudioDeviceInfo* found = nullptr;
    // A null GUID means the default device, which is the first in the list. With an empty list
    // nothing is found and the answer is DSERR_NODRIVER.
    if (device == nullptr)
        found = devices.empty() ? nullptr : &devices[0];
    else
        for (const auto& d : devices)
            if (d.guid == *device)
                found = &d;
    if (found == nullptr || !found->available)
        return DSERR_NODRIVER;
    auto engine = std::make_shared<Engine>();
    // Copied, because found points into the local list, which ends with this function.
    engine->device = *found;
    // The output is given a reference to the mixer inside the engine. The engine lives on the heap
    // and does not move, so the reference holds while the shared pointer is passed on.
    engine->output = host::MakeAudioOutput(*found, engine->mixer);
    // On failure the local pointer is the last owner, so the engine is destroyed on return and its
    // destructor closes the output.
    if (!engine->output->Open())
        return DSERR_NODRIVER;
    engine->output->Start();
    *object = new (std::nothrow) DirectSoundObject(std::move(engine));
    return *object != nullptr ? DS_OK : DSERR_OUTOFMEMORY;
}

HRESULT DirectSoundEnumerateA(LPDSENUMCALLBACKA callback, void* context)
{
    if (callback == nullptr)
        return DSERR_INVALIDPARAM;
    std::vector<host::AudioDeviceInfo> devices = host::AudioDevices();
    // The first device is announced with a null GUID, which DirectSoundCreate takes for the same
    // entry. The callback ends the list by returning zero, and the result is still DS_OK. The
    // strings belong to the local list, so they are valid only during the call.
    for (std::size_t i = 0; i < devices.size(); ++i)
        if (!callback(i == 0 ? nullptr : &devices[i].guid, devices[i].description.c_str(), devices[i].module.c_str(),
                      context))
            break;
    return DS_OK;
}
