/*
 * Opens a RIFF WAVE file, checks that it holds 8- or 16-bit mono or stereo PCM, and then hands out
 * the raw sample bytes. WavInfo has to succeed first: it leaves the file at the start of the data
 * chunk's contents, where WavRead carries on. The open handle in the reader is the state these
 * functions share, and WavClose resets it to null so that the same reader can open another file.
 */
#include "media/sound/wav_reader.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

CSMWavReader* NewWavReader() { return new (std::nothrow) CSMWavReader; }

void FreeWavReader(void* reader)
{
    auto* r = static_cast<CSMWavReader*>(reader);
    // The reader has no destructor to close the handle, so it is closed before the delete.
    if (r != nullptr && r->file != nullptr)
        mmioClose(r->file, 0);
    delete r;
}

int WavClose(void* reader)
{
    auto* r = static_cast<CSMWavReader*>(reader);
    if (r != nullptr && r->file != nullptr) {
        mmioClose(r->file, 0);
        r->file = nullptr;
    }
    return 1;
}

int WavInfo(const char* name, int* pcmSize, int* frequency, int* bits, int* channels, void* reader)
{
    auto* r = static_cast<CSMWavReader*>(reader);
    if (r == nullptr || name == nullptr)
        return 0;
    WavClose(r);
    std::string path(name);
    r->file = mmioOpenA(path.data(), nullptr, MMIO_ALLOCBUF | MMIO_READ);
    if (r->file == nullptr)
        return 0;
    auto fail = [r] {
        WavClose(r);
        return 0;
    };
    r->riff = MMCKINFO{};
    r->riff.fccType = mmioFOURCC('W', 'A', 'V', 'E');
    if (mmioDescend(r->file, &r->riff, nullptr, MMIO_FINDRIFF) != MMSYSERR_NOERROR)
        return fail();
    MMCKINFO chunk{};
    chunk.ckid = mmioFOURCC('f', 'm', 't', ' ');
    if (mmioDescend(r->file, &chunk, &r->riff, MMIO_FINDCHUNK) != MMSYSERR_NOERROR || chunk.cksize < sizeof(PCMWAVEFORMAT))
        return fail();
    // Takes 16 to 20 bytes: a 16-byte chunk leaves the last four at zero, a 40-byte one is cut at
    // 20.
    const LONG want = static_cast<LONG>(chunk.cksize < sizeof r->format ? chunk.cksize : sizeof r->format);
    std::memset(r->format, 0, sizeof r->format);
    if (mmioRead(r->file, reinterpret_cast<char*>(r->format), want) != want)
        return fail();
    // Moves past whatever part of the chunk was not read, so the search for the data chunk starts
    // on a chunk boundary.
    if (mmioAscend(r->file, &chunk, 0) != MMSYSERR_NOERROR)
        return fail();
    PCMWAVEFORMAT format;
    std::memcpy(&format, r->format, sizeof format);
    if (format.wf.wFormatTag != WAVE_FORMAT_PCM || (format.wf.nChannels != 1 && format.wf.nChannels != 2) ||
        (format.wBitsPerSample != 8 && format.wBitsPerSample != 16))
        return fail();
    r->data = MMCKINFO{};
    r->data.ckid = mmioFOURCC('d', 'a', 't', 'a');
    if (mmioDescend(r->file, &r->data, &r->riff, MMIO_FINDCHUNK) != MMSYSERR_NOERROR || r->data.cksize == 0 ||
        r->data.cksize > 0x7FFFFFFF)
        return fail();
    *pcmSize = static_cast<int>(r->data.cksize);
    *frequency = static_cast<int>(format.wf.nSamplesPerSec);
    *bits = format.wBitsPerSample;
    *channels = format.wf.nChannels;
    return 1;
}

int WavRead(char* buffer, int bytes, void* reader)
{
    auto* r = static_cast<CSMWavReader*>(reader);
    if (r == nullptr || r->file == nullptr || bytes < 0)
        return 0;
    // A short read counts as failure, though the bytes obtained are already in the buffer.
    return mmioRead(r->file, buffer, bytes) == bytes ? 1 : 0;
}

int WavSeek(int offset, int origin, void* reader)
{
    auto* r = static_cast<CSMWavReader*>(reader);
    if (r == nullptr || r->file == nullptr)
        return -1;
    // Offsets count within the whole file, headers included, not from the start of the data chunk.
    switch (origin) {
    case 1: return mmioSeek(r->file, offset, SEEK_SET);
    case 2: return mmioSeek(r->file, offset, SEEK_CUR);
    case 4: return mmioSeek(r->file, offset, SEEK_END);
    default: return -1;
    }
}
