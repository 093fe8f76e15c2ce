// Voices of the story's dialogue lines, spoken at build time by espeak-ng
// when it is installed and encoded to APC as "Voix\<language>\Adpcm\"
// plus the line's six numbers. Without espeak-ng the game shows subtitles
// only. A line already spoken with the same voice and text is taken from
// the kit's cache under OUT/.contentkit/voices/<language>/, so a rebuilt
// kit does not speak every line again; voices no line uses any more leave
// the cache when the language's voices are built again.
//
// content/texts/voices.txt:
//   voice LANGUAGE espeak=VOICE [speed=WORDS-A-MINUTE]
//   speaker NAME [pitch=0..99] [variant=NAME]   (the default speaker is "default")
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/contentkit/kit.h"
#include "tools/contentkit/synth.h"

namespace contentkit {

// The espeak-ng program on the PATH, or empty when there is none.
fs::path FindEspeak();

// 16-bit PCM WAV (as espeak-ng writes it) at the kit's sound rate; throws on
// anything else.
Pcm ReadWav(const std::string& bytes, const std::string& where);

// One unit per voice language with a dialogue source; none without espeak.
void PlanVoices(const fs::path& source, const fs::path& espeak, std::vector<Unit>& units);

} // namespace contentkit
