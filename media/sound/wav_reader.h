// The WAV readers: the source callbacks of a sound or stream read from a
// RIFF WAVE file through the multimedia file services.
#pragma once

#include "platform/host/mmio.h"
#include "platform/host/wave_format.h"

struct CSMWavReader {
    HMMIO file = nullptr;
    MMCKINFO riff{};
    MMCKINFO data{};
    // The format chunk's first 20 bytes; a longer chunk's rest is skipped.
    unsigned char format[20] = {};
};

CSMWavReader* NewWavReader();
void FreeWavReader(void* reader);
int WavInfo(const char* name, int* pcmSize, int* frequency, int* bits, int* channels, void* reader);
int WavRead(char* buffer, int bytes, void* reader);
int WavSeek(int offset, int origin, void* reader);
int WavClose(void* reader);
