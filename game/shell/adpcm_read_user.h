// The reading state of one APC file read from an archive, handed to the
// sound library's callbacks by the music manager (streams) and by the
// sound-effect manager (compressed sounds).
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "media/adpcm/adpcm.h"
#include "media/bigfile/bf_stream.h"

class CBigFileManager;

struct _ADPCMREADUSER {
    std::unique_ptr<bfifstream> file;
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
    // Compressed bytes of the file after its header, as far as its length
    // goes: the readers never ask the decoder for more.
    int dataLeft = 0;
    // The first error met on the stream's thread, reported by the main
    // thread: a worker never shows a box.
    std::mutex errorLock;
    std::string errorCaption;
    std::string errorText;
};
