// The story's dialogue source (content/texts/<language>/dialogue.txt):
// "dialogue M.E.S.V.D [repeat=yes]" opens a dialogue at that address,
// "subject STATE text" gives its line 0 (the subject's title, STATE one of
// P_AON, P_OFF, P_PER) and each "line SPEAKER text" its next spoken line,
// numbered from 1.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace contentkit {

struct StoryLine {
    int number = 0;       // 0: the subject's title
    std::string speaker;  // the subject's state on line 0
    std::string text;     // UTF-8
};

struct StoryDialogue {
    std::array<int, 5> address{};
    bool repeat = false;
    std::vector<StoryLine> lines;
};

std::vector<StoryDialogue> ReadStoryDialogues(const std::filesystem::path& file);

// The game's file: CP1252, CR LF.
std::string StoryDialogueFile(const std::filesystem::path& file);

// The voice of a spoken line inside its language folder: "010101050103.apc".
std::string VoiceFileName(const std::array<int, 5>& address, int line);

} // namespace contentkit
