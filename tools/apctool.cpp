// apctool: APC sound files.
//
//   apctool encode IN.wav OUT.apc   16-bit PCM WAV (mono or stereo) to APC
//   apctool decode IN.apc OUT.wav   APC to 16-bit PCM WAV
//   apctool play FILE.apc           plays it through the sound library, as
//                                   a stream, on SDL's audio device
//
// With SDL_AUDIODRIVER=disk the mix goes to the file SDL_DISKAUDIOFILE
// names (22,050 Hz, 16 bits, stereo: the library's output format).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "media/adpcm/adpcm.h"
#include "media/sound/sound_manager.h"
#include "media/sound/wav_reader.h"
#include "platform/host/audio_device.h"
#include "platform/host/data_path.h"
#include "platform/host/threads.h"

namespace {

namespace fs = std::filesystem;

// False means the file could not be opened. An empty file gives true and an empty vector, so
// callers have to check the size themselves.
bool ReadWhole(const char* path, std::vector<unsigned char>& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Writes the 44-byte header and then the samples. Numbers go out byte by byte, lowest first, so
// the file is little-endian on any machine. The pcm holds interleaved channels, and its size
// counts single samples, not frames.
bool WriteWav(const char* path, const std::vector<short>& pcm, int frequency, int channels)
{
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) {
        const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
        out.write(b, 4);
    };
    auto u16 = [&](std::uint16_t v) {
        const char b[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
        out.write(b, 2);
    };
    const std::uint32_t bytes = static_cast<std::uint32_t>(pcm.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file: 44 - 8 = 36, plus the data. 1000
    // mono samples make 2000 bytes of data and a size of 2036.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    // Format 1 is plain PCM, which needs no more than the 16 bytes of format data announced above.
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(frequency));
    // Bytes per second: 22050 Hz in stereo gives 22050 * 2 * 2 = 88200. The next field is the size
    // of one frame, 4 bytes in that case.
    u32(static_cast<std::uint32_t>(frequency * channels * 2));
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (short s : pcm)
        u16(static_cast<std::uint16_t>(s));
    // A stream that has failed stays failed, so one test here covers the opening and the writes
    // above.
    return static_cast<bool>(out);
}

int Encode(const char* input, const char* output)
{
    // The absolute path gives even a bare "IN.wav" a parent folder. That folder becomes the data
    // root, and the reader then gets the file name alone.
    const fs::path wav = fs::absolute(input);
    host::SetDataRoot(wav.parent_path());
    CSMWavReader reader;
    int pcmSize = 0, frequency = 0, bits = 0, channels = 0;
    if (!WavInfo(wav.filename().string().c_str(), &pcmSize, &frequency, &bits, &channels, &reader)) {
        std::fprintf(stderr, "apctool: %s: not a PCM WAV file\n", input);
        return 1;
    }
    if (bits != 16) {
        // WavInfo has opened the reader by now, so this way out has to close it too.
        WavClose(&reader);
        std::fprintf(stderr, "apctool: %s: %d-bit samples; APC holds 16-bit sound\n", input, bits);
        return 1;
    }
    // Drops a last frame that is not whole. In stereo a frame is 4 bytes, so 1003 bytes become
    // 1000.
    pcmSize -= pcmSize % (2 * channels);
    std::vector<short> pcm(static_cast<std::size_t>(pcmSize) / 2);
    // A file without a whole frame skips the read and ends in the same error as a failed one.
    const bool read = pcmSize > 0 && WavRead(reinterpret_cast<char*>(pcm.data()), pcmSize, &reader);
    WavClose(&reader);
    if (!read) {
        std::fprintf(stderr, "apctool: %s: cannot read its samples\n", input);
        return 1;
    }
    int size = 0;
    Adpcm_GetAdpcmSize(pcmSize, &size, channels == 2);
    std::vector<unsigned char> apc(static_cast<std::size_t>(size));
    // Zero means success, so the body runs just for an error code, which is then turned into text.
    if (const int error = Adpcm_Encode(pcm.data(), pcmSize, apc.data(), size, frequency, channels == 2)) {
        char text[72];
        Adpcm_GetErrorString(error, text);
        std::fprintf(stderr, "apctool: %s\n", text);
        return 1;
    }
    const std::size_t samples = pcm.size() / static_cast<std::size_t>(channels);
    // A sample takes 4 bits: a stereo frame fills one byte, and two mono samples share one,
    // rounded up. 1001 mono samples need 501 bytes after the header. This count, not the size of
    // the buffer, decides how much is written.
    const std::size_t used = kApcHeaderSize + (channels == 2 ? samples : (samples + 1) / 2);
    std::ofstream out(output, std::ios::binary);
    out.write(reinterpret_cast<const char*>(apc.data()), static_cast<std::streamsize>(used));
    return out ? 0 : 1;
}

int Decode(const char* input, const char* output)
{
    std::vector<unsigned char> apc;
    if (!ReadWhole(input, apc)) {
        std::fprintf(stderr, "apctool: cannot read %s\n", input);
        return 1;
    }
    AdpcmDecodeStream stream;
    if (const int error = Adpcm_InitDecodeStream(apc.data(), static_cast<int>(apc.size()), &stream)) {
        char text[72];
        Adpcm_GetErrorString(error, text);
        std::fprintf(stderr, "apctool: %s: %s\n", input, text);
        return 1;
    }
    const int channels = stream.fStereo ? 2 : 1;
    // What the data hold, whatever the header claims.
    const std::size_t available = (apc.size() - kApcHeaderSize) * (stream.fStereo ? 1 : 2);
    // Takes the smaller of the two counts, so a header that claims too much cannot ask for a huge
    // buffer. 500 bytes of mono data hold 1000 samples, even if the header says a million. Both
    // counts are per channel, hence the product.
    std::vector<short> pcm(std::min<std::size_t>(available, static_cast<std::size_t>(stream.lNbSamples)) *
                           static_cast<std::size_t>(channels));
    // The decoder moves this pointer past what it writes, so its distance from the start is the
    // number of samples decoded. The resize below cuts the rest off.
    short* at = pcm.data();
    int missing = 0;
    Adpcm_DecodeStream(&at, &stream, static_cast<int>(pcm.size() / static_cast<std::size_t>(channels)), &missing);
    pcm.resize(static_cast<std::size_t>(at - pcm.data()));
    return WriteWav(output, pcm, stream.lFrequency, channels) ? 0 : 1;
}

// The stream source: the whole APC file in memory, decoded piece by piece.
// Positions are bytes of decoded PCM.
struct ApcSource {
    std::vector<unsigned char> apc;
    AdpcmDecodeStream stream{};
    int pcmSize = 0;
    // Kept by ApcInfo, ApcRead and ApcSeek in step with the decoder, which is how a seek knows
    // whether it must move at all.
    int position = 0;
    int channels = 1;
    int frequency = 22050;

    // Puts the decoder back at the first sample but leaves position alone; the caller has to set
    // it.
    bool Restart() { return Adpcm_InitDecodeStream(apc.data(), static_cast<int>(apc.size()), &stream) == ADPCM_OK; }
};

// Answers the library's question about the format and remembers the answer in the source, since
// reading, seeking and the time limit in Play depend on it. The size is tested first because the
// header is read next. Returns 0 on failure.
int ApcInfo(const char*, int* pcmSize, int* frequency, int* bits, int* channels, void* user)
{
    auto* s = static_cast<ApcSource*>(user);
    int stereo = 0;
    if (s->apc.size() < static_cast<std::size_t>(kApcHeaderSize) ||
        Adpcm_GetPcmSize(s->apc.data(), pcmSize, frequency, &stereo) != ADPCM_OK || !s->Restart())
        return 0;
    s->pcmSize = *pcmSize;
    s->position = 0;
    s->channels = stereo ? 2 : 1;
    s->frequency = *frequency;
    *bits = 16;
    *channels = s->channels;
    return 1;
}

// Fills the whole buffer or returns 0. The decoder leaves its pointer after the last sample
// written, and the bytes from there to the end of the buffer are cleared.
int ApcRead(char* buffer, int bytes, void* user)
{
    auto* s = static_cast<ApcSource*>(user);
    const int frameBytes = 2 * s->channels;
    short* at = reinterpret_cast<short*>(buffer);
    int missing = 0;
    if (Adpcm_DecodeStream(&at, &s->stream, bytes / frameBytes, &missing) != ADPCM_OK)
        return 0;
    // A file shorter than its header says ends in silence.
    std::memset(at, 0, static_cast<std::size_t>(buffer + bytes - reinterpret_cast<char*>(at)));
    // Counts the silence too, so position follows what the caller received and can pass the end of
    // the data.
    s->position += bytes;
    return 1;
}

int ApcSeek(int offset, int origin, void* user)
{
    auto* s = static_cast<ApcSource*>(user);
    // Origin 1 counts from the start, 2 from the present position and 4 from the end. With 88200
    // bytes of sound, offset -200 from the end gives 88000. Another origin gives -1 and is refused
    // below.
    const int target = origin == 1 ? offset : origin == 2 ? s->position + offset : origin == 4 ? s->pcmSize + offset : -1;
    if (target < 0)
        return -1;
    if (target != s->position) {
        // Decoding only goes forward: start again and skip.
        if (!s->Restart())
            return -1;
        // The skipped sound has to be decoded somewhere. Byte 4000 in stereo is 1000 frames or
        // 2000 shorts, and the buffer holds 2002; the spare two keep it from being empty for
        // target 0.
        std::vector<short> skip(static_cast<std::size_t>(target / 2 + 2));
        short* at = skip.data();
        int missing = 0;
        Adpcm_DecodeStream(&at, &s->stream, target / (2 * s->channels), &missing);
        s->position = target;
    }
    return s->position;
}

// Nothing to free: the source belongs to Play.
int ApcClose(void*) { return 1; }

int Play(const char* input)
{
    // The library calls back with a pointer to this local. It is declared before the manager and
    // so outlives it.
    ApcSource source;
    if (!ReadWhole(input, source.apc)) {
        std::fprintf(stderr, "apctool: cannot read %s\n", input);
        return 1;
    }
    // The device list has to be set before Initialize, as the manager is then asked for device 0.
    host::SetAudioDevices({host::MixerDevice(host::AudioBackend::Sdl)});
    CSoundManager manager;
    // Not a real window, just a handle that is not null.
    HWND window = reinterpret_cast<HWND>(1);
    if (!manager.Initialize(VORNSND_VERSION, 0) || manager.GetDevice(0) == nullptr ||
        !manager.Open(window, manager.GetDevice(0), CSM_MODE_2D)) {
        std::fprintf(stderr, "apctool: no sound device: %s\n", manager.GetLastErrorString());
        return 1;
    }
    tagCSMStreamBuffer* stream = nullptr;
    // The sound comes through the four callbacks and the source; ApcInfo ignores the name. The
    // frequency, channels and size used below are filled in during this call.
    if (!manager.PlayStreamingUser(input, CSM_STRM_USE_PRESET_CUTS, &stream, ApcInfo, ApcRead, ApcSeek, ApcClose,
                                   &source)) {
        std::fprintf(stderr, "apctool: %s: %s\n", input, manager.GetLastErrorString());
        return 1;
    }
    // Plays to its end; a bound in case the device never advances.
    const int bytesPerSecond = std::max(source.frequency, 1) * 2 * source.channels;
    // Milliseconds: the whole seconds of sound plus five more. 220500 bytes at 88200 a second are
    // 2.5 s, cut to 2, so the limit is 7000.
    const int limit = source.pcmSize / bytesPerSecond * 1000 + 5000;
    int waited = 0;
    while (manager.IsSoundPlaying(stream) && waited < limit) {
        Sleep(10);
        waited += 10;
    }
    Sleep(200);
    manager.UnloadStreaming(stream);
    manager.Close();
    // Reaching the limit means the stream was still playing when the wait gave up.
    if (waited >= limit) {
        std::fprintf(stderr, "apctool: the device did not play\n");
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Comes before any command, as all three use the ADPCM library. Commands return 0 or 1; a
    // wrong command line returns 2.
    Adpcm_Init(ADPCM_VERSION);
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "encode" && argc == 4)
        return Encode(argv[2], argv[3]);
    if (command == "decode" && argc == 4)
        return Decode(argv[2], argv[3]);
    if (command == "play" && argc == 3)
        return Play(argv[2]);
    std::fprintf(stderr, "usage: apctool encode IN.wav OUT.apc | decode IN.apc OUT.wav | play FILE.apc\n");
    return 2;
}
