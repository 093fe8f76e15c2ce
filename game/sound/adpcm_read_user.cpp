#include "game/sound/adpcm_read_user.h"

#include <string>

namespace {

// Compressed bytes that `samples` sample frames take from the first code on.
std::int64_t CodeBytes(std::int64_t samples, bool stereo) { return stereo ? samples : (samples + 1) / 2; }

} // namespace

bool OpenApc(_ADPCMREADUSER& state, const char* caption, const char* name, int* pcmSize, int* frequency, int* bits,
             int* channels)
{
    if (const int code = Adpcm_Init(ADPCM_VERSION); code != ADPCM_OK) {
        ReportAdpcm(state, caption, code);
        return false;
    }
    state.file = std::make_unique<bfifstream>(state.bf, name, std::ios::in | std::ios::binary);
    if (!state.file->is_open()) {
        state.file.reset();
        return false;
    }
    state.file->seekg(0, std::ios::end);
    const std::streamoff length = state.file->tellg();
    state.file->seekg(0, std::ios::beg);
    state.file->read(reinterpret_cast<char*>(state.header), kApcHeaderSize);
    int stereo = 0;
    bool good = state.file->gcount() == kApcHeaderSize &&
                Adpcm_GetPcmSize(state.header, pcmSize, frequency, &stereo) == ADPCM_OK;
    if (good) {
        const std::int64_t samples = *pcmSize / (stereo ? 4 : 2);
        const std::int64_t needed = CodeBytes(samples, stereo != 0);
        good = length - kApcHeaderSize >= needed;
        state.compressedSize = static_cast<int>(needed);
    }
    if (!good) {
        state.file->close();
        state.file.reset();
        return false;
    }
    state.loop = true;
    state.channels = stereo ? 2 : 1;
    state.bits = 16;
    state.sampleSize = 2 << stereo;
    *channels = state.channels;
    *bits = 16;
    return true;
}

int AdpcmBytesFor(const AdpcmDecodeStream& stream, int frames)
{
    const std::int64_t n = std::min<std::int64_t>(frames, stream.lNbSamplesLeft);
    if (n <= 0)
        return 0;
    if (stream.fStereo)
        return static_cast<int>(n);
    // A mono code may still wait in the low nibble of the byte last read.
    return static_cast<int>(CodeBytes(n - stream.lQuartet, false));
}

void ReportAdpcm(_ADPCMREADUSER& state, const char* caption, int code)
{
    char text[80] = "";
    Adpcm_GetErrorString(code, text);
    ReportText(state, caption, text);
}

void ReportText(_ADPCMREADUSER& state, const char* caption, const char* text)
{
    std::string c(caption), t(text);
    state.error.Errors(c.data(), t.data());
}
