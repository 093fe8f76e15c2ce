// The software mixer behind the DirectSound stand-in: every playing buffer
// (voice) is resampled to the output rate, scaled by its volume, pan and,
// for 3-D buffers, by its place relative to the listener, and summed into
// the output. Position notifications are signalled as a voice's play
// cursor passes their offsets.
//
// All voice state is guarded by the mixer's mutex, which the output's
// thread (SDL's audio callback, or whoever pumps a manual output) takes
// for each block it renders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/host/dsound.h"

namespace host {

struct AudioFormat {
    DWORD rate = 22050;
    WORD channels = 2;
    WORD bits = 16;
    DWORD BlockAlign() const { return static_cast<DWORD>(channels) * bits / 8; }
    bool operator==(const AudioFormat&) const = default;
};

// The bytes of one buffer; duplicates share them.
using SoundMemory = std::vector<std::uint8_t>;

struct MixerVoice {
    std::shared_ptr<SoundMemory> memory;
    WAVEFORMATEX format{};
    bool is3D = false;
    bool playing = false;
    bool looping = false;
    std::uint64_t position = 0;  // frames, 32.32 fixed point
    LONG volume = DSBVOLUME_MAX;
    LONG pan = 0;
    DWORD frequency = DSBFREQUENCY_ORIGINAL;
    bool muteAtMaxDistance = false;
    DS3DBUFFER placement{};
    std::vector<DSBPOSITIONNOTIFY> notifications;  // sorted by offset

    DWORD Frames() const { return format.nBlockAlign ? static_cast<DWORD>(memory->size() / format.nBlockAlign) : 0; }
    DWORD PlayByte() const { return static_cast<DWORD>(position >> 32) * format.nBlockAlign; }
};

DS3DBUFFER Default3DBuffer();
DS3DLISTENER DefaultListener();

// DirectSound's volume and pan in hundredths of a decibel as amplitudes.
float VolumeGain(LONG hundredthsOfDecibel);

class AudioMixer {
public:
    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    std::mutex& Mutex() { return iMutex; }

    // With the mutex held:
    void Add(MixerVoice* voice);
    void Remove(MixerVoice* voice);
    const AudioFormat& Format() const { return iFormat; }
    void SetFormat(const AudioFormat& format) { iFormat = format; }
    DS3DLISTENER& Listener() { return iListener; }
    // Stops a voice and signals its stop notifications.
    static void Stop(MixerVoice& voice);

    // Takes the mutex: renders bytes of output in the current format.
    void Render(std::uint8_t* out, std::size_t bytes);

private:
    void Mix(MixerVoice& voice, std::size_t frames);
    void Gains(const MixerVoice& voice, float& left, float& right) const;

    std::mutex iMutex;
    AudioFormat iFormat;
    DS3DLISTENER iListener;
    std::vector<MixerVoice*> iVoices;
    std::vector<std::int32_t> iAccumulator;
};

} // namespace host
