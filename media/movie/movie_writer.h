// Test writer of KVF movies: packs KVF6 pictures and one APC sound into a
// movie file as the player reads it. The game never writes movies.
//
// Block set i holds the sound block of frame 31 + i (the first one, with the
// APC header, the sound of frames 0 to 31) while there is sound left, then
// picture i: "IX" for a key picture, "IV" for a normal one. Every payload is
// padded to 4 bytes inside its counted length, with the pad count in the
// block's align byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class KvfMovieWriter {
public:
    KvfMovieWriter(int width, int height, int depth = 16);

    // Without sound the frame rate is only written in the header's speed
    // field; with sound it is fixed by the size of the first sound block,
    // so the sound per frame is rounded to whole ADPCM bytes. False (with
    // Error()) for an APC that is not mono or stereo at 22050, 44100 or
    // 66150 Hz, or a rate of 0 or above 1000 frames per second.
    bool SetFrameRate(double fps);
    bool SetSound(const std::vector<std::uint8_t>& apc);
    void AddPicture(const std::vector<std::uint8_t>& picture, bool key);

    // The frame rate the player will derive (fps itself without sound).
    double EffectiveFrameRate() const;
    // ADPCM bytes of one frame's sound block.
    int SoundBytesPerFrame() const { return iSoundBytesPerFrame; }

    std::vector<std::uint8_t> Finish() const;
    bool Write(const std::string& path) const;
    const std::string& Error() const { return iError; }

private:
    int iWidth, iHeight, iDepth;
    double iFps = 15.0;
    std::vector<std::vector<std::uint8_t>> iPictures;
    std::vector<bool> iKey;
    std::vector<std::uint8_t> iApcHeader;
    std::vector<std::uint8_t> iAdpcm;
    int iRate = 0;
    int iChannels = 0;
    int iSoundBytesPerFrame = 0;
    std::string iError;
};
