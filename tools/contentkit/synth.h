// Sound synthesis for the demo data: music scores and sound-effect recipes
// become 16-bit PCM, then APC files through the project's ADPCM encoder.
//
// A score is a tempo and voices; each voice an instrument and notes
// ("d5:1" is D in octave 5 for one beat, "r:0.5" half a beat of rest,
// "d4+f4+a4:2" a chord; drums take "k" kick, "s" snare, "h" hat), and
// "repeat N" plays the whole score N times over. The tune is as long as
// its longest voice times N, and loops without a seam: the tails of the
// last notes ring on into its start.
//
// A recipe is a length and layers (tones with a pitch glide, noise with a
// band, plucked strings), each with its own start, envelope and volume.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace contentkit {

inline constexpr int kSoundRate = 22050;

// Interleaved samples in -1..1.
struct Pcm {
    int channels = 1;
    std::vector<float> samples;
    std::size_t Frames() const { return samples.size() / std::size_t(channels); }
};

Pcm RenderScore(const std::filesystem::path& score);
Pcm RenderRecipe(const std::filesystem::path& recipe);

// Scaled so that the loudest sample is at `peak`, then encoded.
std::vector<std::uint8_t> EncodeApc(Pcm pcm, float peak);

} // namespace contentkit
