// The sound devices that DirectSound enumerates, and where their output
// goes: SDL's audio (the real device, or SDL's own "disk" and "dummy"
// drivers), nothing (null), or a WAV file. Null and file devices advance
// only when pumped, so tests decide exactly how far sound has played.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/audio_mixer.h"

namespace host {

enum class AudioBackend { Sdl, Null, File };

struct AudioDeviceInfo {
    GUID guid{};
    std::string description;
    std::string module;
    AudioBackend backend = AudioBackend::Null;
    std::filesystem::path file;  // for AudioBackend::File
    DSCAPS caps{};
    DWORD speakerConfig = DSSPEAKER_STEREO;
    bool available = true;  // false: DirectSoundCreate fails for it
};

// Our mixer's device: software mixing, and 3-D for every buffer.
AudioDeviceInfo MixerDevice(AudioBackend backend);

// The devices, first the primary one. By default one device: null when
// headless, SDL otherwise. Tests and tools may set their own list (an
// empty list restores the default).
std::vector<AudioDeviceInfo> AudioDevices();
void SetAudioDevices(std::vector<AudioDeviceInfo> devices);

// Where one DirectSound object's mix goes.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Opens in the mixer's current format; false when the device refuses.
    virtual bool Open() = 0;
    virtual void Close() = 0;
    virtual void Start() = 0;
};

std::unique_ptr<AudioOutput> MakeAudioOutput(const AudioDeviceInfo& device, AudioMixer& mixer);

// Renders frames through every open null or file output. While a capture
// runs, what they render is also kept, in each output's format.
void PumpAudio(std::size_t frames);
void StartAudioCapture();
std::vector<std::uint8_t> TakeAudioCapture();

} // namespace host
