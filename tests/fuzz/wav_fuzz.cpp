// WAV files from outside, through the multimedia file services: the RIFF
// walk must stay inside the file and its chunks, and what WavInfo accepts
// must read back as many bytes as it claims, from the start or after a seek.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "media/sound/wav_reader.h"
#include "platform/host/mmio.h"
#include "tests/fuzz/scratch_folder.h"

namespace {

const std::string& Folder()
{
    static const fuzz::ScratchFolder folder("wav");
    return folder.path();
}

// Every chunk of the file, nested forms too, as a generic walker sees them.
void Walk(HMMIO file, const MMCKINFO* parent, int depth)
{
    for (int chunks = 0; chunks < 64; ++chunks) {
        MMCKINFO chunk{};
        if (mmioDescend(file, &chunk, parent, 0) != MMSYSERR_NOERROR)
            return;
        if (chunk.ckid == mmioFOURCC('R', 'I', 'F', 'F') && depth < 4)
            Walk(file, &chunk, depth + 1);
        if (mmioAscend(file, &chunk, 0) != MMSYSERR_NOERROR)
            return;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = Folder() + "/f.wav";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    char name[] = "F.WAV";
    if (HMMIO file = mmioOpenA(name, nullptr, MMIO_READ)) {
        Walk(file, nullptr, 0);
        mmioClose(file, 0);
    }

    CSMWavReader* reader = NewWavReader();
    int pcmSize = 0, frequency = 0, bits = 0, channels = 0;
    if (WavInfo(name, &pcmSize, &frequency, &bits, &channels, reader)) {
        // The data chunk was cut to the file: all of it reads.
        if (pcmSize <= 0 || static_cast<std::size_t>(pcmSize) > size)
            std::abort();
        const int start = WavSeek(0, 2, reader);
        std::vector<char> pcm(static_cast<std::size_t>(pcmSize));
        if (!WavRead(pcm.data(), pcmSize, reader))
            std::abort();
        if (WavSeek(start, 1, reader) != start || !WavRead(pcm.data(), pcmSize, reader))
            std::abort();
        char past[16];
        WavRead(past, sizeof past, reader);
        WavSeek(-3, 4, reader);
        WavRead(past, sizeof past, reader);
    }
    FreeWavReader(reader);
    return 0;
}
