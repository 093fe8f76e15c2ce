// The reading state of one APC file read from an archive, handed to the
// sound library's callbacks by the music manager (streams) and by the
// sound-effect manager (compressed sounds).
#pragma once

#include <atomic>
#include <memory>

#include "game/common/errors.h"
#include "media/adpcm/adpcm.h"
#include "media/bigfile/bf_stream.h"

class CBigFileManager;

struct _ADPCMREADUSER {
    std::unique_ptr<bfifstream> file;
    CErrors error;
    AdpcmDecodeStream stream{};
    unsigned char header[kApcHeaderSize] = {};
    // Initialise the decoder before the next read.
    bool loop = false;
    // Plays remaining, -1 endless. The stream's thread counts it down while
    // the main thread reads it.
    std::atomic<int> countLoop{1};
    int channels = 0;
    int bits = 16;
    int sampleSize = 0;  // bytes per sample frame: 2 mono, 4 stereo
    int sizeAdpcmReadBuffer = 0;
    std::unique_ptr<unsigned char[]> adpcmReadBuffer;
    CBigFileManager* bf = nullptr;
    // An effect's compressed bytes: what its file holds for the samples of
    // its header, the last half-filled byte of an odd mono effect included.
    int compressedSize = 0;
};

// The info step of both readers: opens name in the state's archive, reads
// its APC header and reports its PCM size, frequency, 16 bits and
// channels. False (the file closed) when the codec cannot start (reported
// under caption), or when the file is missing, is not an APC file, or holds
// fewer compressed bytes than its header's samples need.
bool OpenApc(_ADPCMREADUSER& state, const char* caption, const char* name, int* pcmSize, int* frequency, int* bits,
             int* channels);
// The compressed bytes that decoding `frames` more sample frames takes
// from the stream's state.
int AdpcmBytesFor(const AdpcmDecodeStream& stream, int frames);
// An ADPCM error through the state's reporter, the codec's text as message.
void ReportAdpcm(_ADPCMREADUSER& state, const char* caption, int code);
void ReportText(_ADPCMREADUSER& state, const char* caption, const char* text);
