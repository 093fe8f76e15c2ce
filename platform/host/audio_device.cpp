/*
 * Creates the output that suits an audio device and feeds it from an AudioMixer. The SDL output is
 * driven by SDL's callback, while null and file outputs wait in a registry until PumpAudio renders
 * a block for each, optionally copying it into a capture buffer. The registry's lock is taken
 * before the mixer's, so a caller holding the mixer's lock must not pump or close an output.
 */
#include "platform/host/audio_device.h"

#include <SDL.h>
#include <algorithm>
#include <cstdio>
#include <mutex>

#include "platform/host/backend.h"
#include "platform/host/debug_output.h"

namespace host {
namespace {

// The mutex guards all the other fields. The pointers in manual are not owned: an output adds
// itself in Open and removes itself in Close.
struct Registry {
    std::mutex mutex;
    std::vector<AudioDeviceInfo> devices;
    std::vector<class ManualOutput*> manual;
    bool capturing = false;
    std::vector<std::uint8_t> capture;
};

Registry& TheRegistry()
{
    // Never deleted, so an output closed during static destruction still finds it.
    static Registry* registry = new Registry;
    return *registry;
}

void PutU32(std::FILE* file, std::uint32_t v)
{
    // Lowest byte first on any host, as WAV files require: 0x01020304 is written as 04 03 02 01.
    const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    std::fwrite(b, 1, 4, file);
}

void PutU16(std::FILE* file, std::uint16_t v)
{
    const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    std::fwrite(b, 1, 2, file);
}

// Null and file outputs: rendered only by PumpAudio.
class ManualOutput final : public AudioOutput {
public:
    ManualOutput(AudioMixer& mixer, std::filesystem::path file) : iMixer(mixer), iPath(std::move(file)) {}
    ~ManualOutput() override { Close(); }

    bool Open() override
    {
        if (!iPath.empty()) {
            iFile = std::fopen(iPath.c_str(), "wb");
            if (iFile == nullptr)
                return false;
            {
                std::lock_guard lock(iMixer.Mutex());
                iFormat = iMixer.Format();
            }
            // Reserves the header's place; Close writes it again once the amount of data is known.
            WriteHeader(0);
        }
        // Registration comes last, so PumpAudio never meets an output whose file failed to open.
        std::lock_guard lock(TheRegistry().mutex);
        TheRegistry().manual.push_back(this);
        return true;
    }

    void Close() override
    {
        {
            // Leaving the registry under its lock means no Pump is using the file when it is
            // closed below. A second Close, such as the destructor's, finds nothing left to do.
            std::lock_guard lock(TheRegistry().mutex);
            std::erase(TheRegistry().manual, this);
        }
        if (iFile != nullptr) {
            std::fseek(iFile, 0, SEEK_SET);
            WriteHeader(iDataBytes);
            std::fclose(iFile);
            iFile = nullptr;
        }
    }

    void Start() override {}

    // With the registry locked.
    void Pump(std::size_t frames, std::vector<std::uint8_t>* capture)
    {
        AudioFormat format;
        {
            std::lock_guard lock(iMixer.Mutex());
            format = iMixer.Format();
        }
        // With a BlockAlign of 4, 512 frames make 2048 bytes.
        iBlock.resize(frames * format.BlockAlign());
        iMixer.Render(iBlock.data(), iBlock.size());
        if (capture != nullptr)
            capture->insert(capture->end(), iBlock.begin(), iBlock.end());
        // A file keeps the format it was opened with.
        if (iFile != nullptr && format == iFormat) {
            std::fwrite(iBlock.data(), 1, iBlock.size(), iFile);
            iDataBytes += static_cast<std::uint32_t>(iBlock.size());
        }
    }

private:
    void WriteHeader(std::uint32_t dataBytes)
    {
        std::fwrite("RIFF", 1, 4, iFile);
        // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
        // the data header make 36. With 1000 data bytes the field is 1036 and the file 1044 bytes
        // long.
        PutU32(iFile, 36 + dataBytes);
        std::fwrite("WAVEfmt ", 1, 8, iFile);
        // The format chunk is 16 bytes long, and format tag 1 is plain PCM.
        PutU32(iFile, 16);
        PutU16(iFile, 1);
        PutU16(iFile, iFormat.channels);
        PutU32(iFile, iFormat.rate);
        PutU32(iFile, iFormat.rate * iFormat.BlockAlign());
        PutU16(iFile, static_cast<std::uint16_t>(iFormat.BlockAlign()));
        PutU16(iFile, iFormat.bits);
        std::fwrite("data", 1, 4, iFile);
        PutU32(iFile, dataBytes);
    }

    AudioMixer& iMixer;
    std::filesystem::path iPath;
    std::FILE* iFile = nullptr;
    AudioFormat iFormat;
    std::uint32_t iDataBytes = 0;
    std::vector<std::uint8_t> iBlock;
};

// SDL's audio device: its callback renders the mix. SDL converts from our
// format to the device's when they differ.
class SdlOutput final : public AudioOutput {
public:
    explicit SdlOutput(AudioMixer& mixer) : iMixer(mixer) {}
    ~SdlOutput() override { Close(); }

    bool Open() override
    {
        // SDL counts subsystem starts, so the flag pairs one start with one quit, even when Open
        // is tried again after a failure.
        if (!iSubsystem) {
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
                OutputDebugStringA((std::string("SDL audio: ") + SDL_GetError() + "\n").c_str());
                return false;
            }
            iSubsystem = true;
        }
        AudioFormat format;
        {
            std::lock_guard lock(iMixer.Mutex());
            format = iMixer.Format();
        }
        SDL_AudioSpec want{};
        want.freq = static_cast<int>(format.rate);
        // WAV convention: 8-bit samples are unsigned, 16-bit ones signed and little-endian.
        want.format = format.bits == 8 ? AUDIO_U8 : AUDIO_S16LSB;
        want.channels = static_cast<Uint8>(format.channels);
        want.samples = 512;
        want.callback = &SdlOutput::Callback;
        want.userdata = this;
        SDL_AudioSpec have{};
        // Allowing no changes makes SDL accept the wanted format and convert by itself. The device
        // opens paused, and the callback does not run until Start.
        iDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (iDevice == 0) {
            OutputDebugStringA((std::string("SDL audio: ") + SDL_GetError() + "\n").c_str());
            return false;
        }
        return true;
    }

    void Close() override
    {
        // Waits for a running callback: never called with the mixer locked.
        if (iDevice != 0) {
            // The device is closed before its subsystem is shut down.
            SDL_CloseAudioDevice(iDevice);
            iDevice = 0;
        }
        if (iSubsystem) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            iSubsystem = false;
        }
    }

    void Start() override
    {
        if (iDevice != 0)
            SDL_PauseAudioDevice(iDevice, 0);
    }

private:
    // Runs on SDL's audio thread, not the one that opened the device.
    static void Callback(void* self, Uint8* stream, int length)
    {
        static_cast<SdlOutput*>(self)->iMixer.Render(stream, static_cast<std::size_t>(length));
    }

    AudioMixer& iMixer;
    SDL_AudioDeviceID iDevice = 0;
    bool iSubsystem = false;
};

} // namespace

AudioDeviceInfo MixerDevice(AudioBackend backend)
{
    AudioDeviceInfo device;
    device.description = "Primary Sound Driver";
    device.module = backend == AudioBackend::Sdl ? "sdl" : backend == AudioBackend::File ? "file" : "null";
    device.backend = backend;
    DSCAPS& c = device.caps;
    c.dwSize = sizeof(DSCAPS);
    c.dwMinSecondarySampleRate = DSBFREQUENCY_MIN;
    c.dwMaxSecondarySampleRate = DSBFREQUENCY_MAX;
    c.dwPrimaryBuffers = 1;
    // The free counts equal the maximums, so the device reports all its voices as available.
    c.dwMaxHwMixingAllBuffers = c.dwFreeHwMixingAllBuffers = 256;
    c.dwMaxHwMixingStaticBuffers = c.dwFreeHwMixingStaticBuffers = 256;
    c.dwMaxHwMixingStreamingBuffers = c.dwFreeHwMixingStreamingBuffers = 256;
    c.dwMaxHw3DAllBuffers = c.dwFreeHw3DAllBuffers = 256;
    c.dwMaxHw3DStaticBuffers = c.dwFreeHw3DStaticBuffers = 256;
    c.dwMaxHw3DStreamingBuffers = c.dwFreeHw3DStreamingBuffers = 256;
    return device;
}

std::vector<AudioDeviceInfo> AudioDevices()
{
    {
        std::lock_guard lock(TheRegistry().mutex);
        // An empty list stands for no override, and the default device is then chosen by whether
        // the host is headless.
        if (!TheRegistry().devices.empty())
            return TheRegistry().devices;
    }
    return {MixerDevice(IsHeadless() ? AudioBackend::Null : AudioBackend::Sdl)};
}

void SetAudioDevices(std::vector<AudioDeviceInfo> devices)
{
    std::lock_guard lock(TheRegistry().mutex);
    TheRegistry().devices = std::move(devices);
}

std::unique_ptr<AudioOutput> MakeAudioOutput(const AudioDeviceInfo& device, AudioMixer& mixer)
{
    switch (device.backend) {
    case AudioBackend::Sdl: return std::make_unique<SdlOutput>(mixer);
    case AudioBackend::File: return std::make_unique<ManualOutput>(mixer, device.file);
    case AudioBackend::Null: break;
    }
    // An empty path makes a ManualOutput without a file: it renders, and can be captured, but
    // writes nothing.
    return std::make_unique<ManualOutput>(mixer, std::filesystem::path());
}

void PumpAudio(std::size_t frames)
{
    Registry& registry = TheRegistry();
    // Held for the whole pass, so no output can disappear while it is rendering. With several
    // outputs, the captured blocks follow one another and are not mixed.
    std::lock_guard lock(registry.mutex);
    for (ManualOutput* output : registry.manual)
        output->Pump(frames, registry.capturing ? &registry.capture : nullptr);
}

void StartAudioCapture()
{
    std::lock_guard lock(TheRegistry().mutex);
    TheRegistry().capturing = true;
    // Also needed after TakeAudioCapture, which moves the buffer out and leaves its contents
    // unspecified.
    TheRegistry().capture.clear();
}

std::vector<std::uint8_t> TakeAudioCapture()
{
    std::lock_guard lock(TheRegistry().mutex);
    TheRegistry().capturing = false;
    return std::move(TheRegistry().capture);
}

} // namespace host
