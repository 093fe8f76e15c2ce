// Loading and unloading sounds: from the caller's callbacks, compressed
// through the caller's decompressor, or from WAV files.
#include <new>

#include "media/sound/sound_manager.h"
#include "media/sound/wav_reader.h"

namespace {

// DirectSound's largest buffer; larger sounds are refused before any
// allocation.
constexpr int kMaxSoundBytes = 0x0FFFFFFF;

} // namespace

// The DirectSound limits are cast to int so the comparison stays signed: a negative frequency
// fails instead of wrapping to a large value. The upper size limit is not tested here; both
// loaders compare with kMaxSoundBytes themselves.
bool CSoundManager::GoodFormat(int pcmSize, int frequency, int bits, int channels)
{
    return pcmSize > 0 && (bits == 8 || bits == 16) && (channels == 1 || channels == 2) &&
           frequency >= static_cast<int>(DSBFREQUENCY_MIN) && frequency <= static_cast<int>(DSBFREQUENCY_MAX);
}

void CSoundManager::BuildDescription(tagCSMSnd* snd, int pcmSize, int frequency, int bits, int channels)
{
    snd->format = std::make_unique<WAVEFORMATEX>();
    WAVEFORMATEX& f = *snd->format;
    f.wFormatTag = WAVE_FORMAT_PCM;
    f.nChannels = static_cast<WORD>(channels);
    f.nSamplesPerSec = static_cast<DWORD>(frequency);
    // Bytes per sample frame. For 16-bit stereo this is 2 * 16 / 8 = 4, which at 44100 Hz makes
    // 176400 average bytes per second.
    f.nBlockAlign = static_cast<WORD>(channels * bits / 8);
    f.nAvgBytesPerSec = f.nSamplesPerSec * f.nBlockAlign;
    f.wBitsPerSample = static_cast<WORD>(bits);
    f.cbSize = 18;
    snd->dsbdesc = DSBUFFERDESC{};
    snd->dsbdesc.dwSize = sizeof(DSBUFFERDESC);
    snd->dsbdesc.dwFlags = 0x100E2;
    snd->dsbdesc.dwBufferBytes = static_cast<DWORD>(pcmSize);
    // Borrows the block owned by snd->format, so the description is usable only while that block
    // lives. FreeSoundRecord clears both together.
    snd->dsbdesc.lpwfxFormat = snd->format.get();
    snd->pcmsize = pcmSize;
}

void CSoundManager::FreeSoundRecord(tagCSMSnd* snd)
{
    // The user data is released only if the record owns it, as LoadSound arranges for its WAV
    // reader. This must run before userdatas is cleared below.
    if ((snd->flags & CSM_SND_OWNS_USER) && snd->freeuser != nullptr && snd->userdatas != nullptr)
        snd->freeuser(snd->userdatas);
    snd->userdatas = nullptr;
    snd->pimage.reset();
    snd->format.reset();
    snd->dsbdesc.lpwfxFormat = nullptr;
    snd->name.clear();
    snd->buffs.clear();
    snd->nbuf = 0;
    snd->size = 0;
}

// Calls closesnd exactly once on each path, so callers must not close again, whether it returns 1
// or 0.
int CSoundManager::LoadSoundDatas(tagCSMSnd* snd)
{
    // Allocates 16 bytes more than are read: a 1000-byte sound gets 1016 bytes, and the read asks
    // for 1000. Widening to size_t first keeps the sum out of int arithmetic.
    snd->pimage.reset(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(snd->pcmsize) + 16]);
    if (!snd->pimage) {
        snd->closesnd(snd->userdatas);
        SetError(CSM_ERR_MEMORY, 1);
        return 0;
    }
    if (!snd->getsnddatas(reinterpret_cast<char*>(snd->pimage.get()), snd->pcmsize, snd->userdatas)) {
        snd->pimage.reset();
        snd->closesnd(snd->userdatas);
        SetError(CSM_ERR_USER_READ, 2);
        return 0;
    }
    snd->closesnd(snd->userdatas);
    return 1;
}

int CSoundManager::LoadSoundUser(const char* name, tagCSMSnd* snd, CSMInfoFn info, CSMReadFn read, CSMCloseFn close,
                                 void* user, int flags)
{
    ClearError();
    // Reports the first bad argument only: with both snd and read null, the subcode is 2.
    const int bad = name == nullptr ? 1 : snd == nullptr ? 2 : info == nullptr ? 3 : read == nullptr ? 4 : close == nullptr ? 5 : 0;
    if (bad) {
        SetError(CSM_ERR_BAD_PARAMETER, bad);
        return 0;
    }
    // LoadSound sets freeuser before calling here, so it is carried across the reset. Otherwise
    // the record would own a reader it had no function to free.
    const auto freeuser = snd->freeuser;
    *snd = tagCSMSnd{};
    snd->size = 96;
    snd->name = name;
    snd->getsndinfo = info;
    snd->getsnddatas = read;
    snd->closesnd = close;
    snd->userdatas = user;
    snd->freeuser = freeuser;
    snd->flags = flags;
    int pcmSize = 0, frequency = 0, bits = 0, channels = 0;
    if (!info(name, &pcmSize, &frequency, &bits, &channels, user) || !GoodFormat(pcmSize, frequency, bits, channels) ||
        pcmSize > kMaxSoundBytes) {
        SetError(CSM_ERR_USER_INFO, 0);
        snd->name.clear();
        snd->size = 0;
        return 0;
    }
    BuildDescription(snd, pcmSize, frequency, bits, channels);
    // A deferred sound gets its format and size but no samples. The callbacks and user pointer
    // stay in the record, which is what LoadSoundDatas needs to read them.
    if (flags & CSM_SND_DEFERRED) {
        close(user);
        return 1;
    }
    if (!LoadSoundDatas(snd)) {
        snd->format.reset();
        snd->name.clear();
        snd->size = 0;
        return 0;
    }
    Trace("\tSound (%s) just loaded...", name);
    return 1;
}

int CSoundManager::LoadSoundUserCompressed(const char* name, tagCSMSnd* snd, CSMInfoCmpFn info, CSMReadFn read,
                                           CSMCloseFn close, CSMDecompressFn decompress, void* user, int flags)
{
    ClearError();
    const int bad = name == nullptr ? 1 : snd == nullptr ? 2 : info == nullptr ? 3 : read == nullptr ? 4
                    : close == nullptr ? 5 : decompress == nullptr ? 6 : 0;
    if (bad) {
        SetError(CSM_ERR_BAD_PARAMETER, bad);
        return 0;
    }
    *snd = tagCSMSnd{};
    snd->size = 96;
    snd->name = name;
    snd->getsndinfocmp = info;
    snd->getsnddatascmp = read;
    snd->closesndcmp = close;
    snd->decompcmp = decompress;
    snd->userdatas = user;
    snd->flags = flags | CSM_SND_COMPRESSED;
    int pcmSize = 0, compressed = 0, frequency = 0, bits = 0, channels = 0;
    // Undoes the partial load and returns 0, so each failure is one return statement. It doesn't
    // call close; the paths after the info step do that first.
    auto fail = [&](int code, int subcode) {
        SetError(code, subcode);
        snd->pimage.reset();
        snd->format.reset();
        snd->name.clear();
        snd->size = 0;
        return 0;
    };
    if (!info(name, &pcmSize, &compressed, &frequency, &bits, &channels, user) ||
        !GoodFormat(pcmSize, frequency, bits, channels) || pcmSize > kMaxSoundBytes || compressed <= 0 ||
        compressed > kMaxSoundBytes)
        return fail(CSM_ERR_USER_INFO, 0);
    // The description uses the decoded size, while the image below holds only the compressed
    // bytes.
    BuildDescription(snd, pcmSize, frequency, bits, channels);
    snd->compressedsize = compressed;
    snd->pimage.reset(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(compressed) + 16]);
    if (!snd->pimage) {
        close(user);
        return fail(CSM_ERR_MEMORY, 1);
    }
    if (!read(reinterpret_cast<char*>(snd->pimage.get()), compressed, user)) {
        close(user);
        return fail(CSM_ERR_USER_READ, 2);
    }
    close(user);
    Trace("\tSound (%s) just loaded...", name);
    return 1;
}

int CSoundManager::LoadSound(const char* fileName, tagCSMSnd* snd, int flags)
{
    ClearError();
    if (!Opened())
        return 0;
    if (fileName == nullptr || snd == nullptr) {
        SetError(CSM_ERR_BAD_PARAMETER, fileName == nullptr ? 1 : 2);
        return 0;
    }
    CSMWavReader* reader = NewWavReader();
    if (reader == nullptr) {
        SetError(CSM_ERR_MEMORY, 0);
        return 0;
    }
    snd->freeuser = FreeWavReader;
    // On success the record owns the reader and FreeSoundRecord frees it later. On failure it is
    // freed here, and freeuser is cleared so the record keeps no release function.
    if (!LoadSoundUser(fileName, snd, WavInfo, WavRead, WavClose, reader, flags | CSM_SND_OWNS_USER)) {
        FreeWavReader(reader);
        snd->freeuser = nullptr;
        return 0;
    }
    return 1;
}

int CSoundManager::UnloadSoundDatas(tagCSMSnd* snd)
{
    if (!GoodSound(snd)) {
        SetError(CSM_ERR_BAD_PARAMETER, 1);
        return 0;
    }
    // Drops only the samples. Format, name, callbacks and any buffers stay as they were.
    snd->pimage.reset();
    return 1;
}

int CSoundManager::UnloadSound(tagCSMSnd* snd)
{
    ClearError();
    if (!GoodSound(snd)) {
        SetError(CSM_ERR_BAD_PARAMETER, 1);
        return 0;
    }
    Trace("\tSound (%s) just unloaded...", snd->name.c_str());
    // Buffers that point at this record go first, while it is still intact; only then is the
    // record emptied.
    for (std::size_t i = 0; i < buffers.size(); ++i)
        if (buffers[i] && buffers[i]->snd == snd)
            DestroyBuffer(static_cast<int>(i));
    FreeSoundRecord(snd);
    return 1;
}
