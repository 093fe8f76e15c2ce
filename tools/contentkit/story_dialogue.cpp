/*
 * Reads a dialogue source into addressed dialogues with numbered lines, and writes them out again
 * as the text of the game's dialogue file. The reader works as a small state machine: a "dialogue"
 * statement opens an entry, and the statements after it add to the last one opened. Line numbers
 * come from the order of the statements and are not written in the source. The same address and
 * line number also make up the name of a voice file.
 */
#include "tools/contentkit/story_dialogue.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "tools/contentkit/source.h"
#include "tools/contentkit/text_files.h"

namespace contentkit {

std::vector<StoryDialogue> ReadStoryDialogues(const std::filesystem::path& file)
{
    std::vector<StoryDialogue> dialogues;
    std::set<std::string> addresses;
    for (const Statement& s : ReadStatements(file)) {
        if (s.Keyword() == "dialogue") {
            const std::string address = s.Arg(0, "an address M.E.S.V.D");
            std::vector<int> n;
            std::size_t at = 0;
            // Running while at equals the size lets a trailing dot yield an empty part, which is
            // refused. Stopping at six parts is enough to tell that there are too many.
            while (at <= address.size() && n.size() < 6) {
                const std::size_t dot = std::min(address.find('.', at), address.size());
                const std::string part = address.substr(at, dot - at);
                // Digits and length are tested first, so stoi gets at most three digits and cannot
                // throw.
                if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string::npos ||
                    std::stoi(part) > 255)
                    s.Fail("an address is five numbers 0 to 255 joined by dots");
                n.push_back(std::stoi(part));
                at = dot + 1;
            }
            if (n.size() != 5 || !addresses.insert(address).second)
                s.Fail("an address is five numbers joined by dots, each dialogue given once");
            StoryDialogue d;
            std::copy(n.begin(), n.end(), d.address.begin());
            d.repeat = s.Text("repeat", "no") == "yes";
            dialogues.push_back(std::move(d));
            s.Done(1);
            continue;
        }
        if (dialogues.empty())
            s.Fail("dialogues start with \"dialogue\"");
        std::vector<StoryLine>& lines = dialogues.back().lines;
        // The title has number 0, so the first spoken line is 1 with or without a subject.
        const int next = lines.empty() ? 1 : lines.back().number + 1;
        if (s.Keyword() == "subject") {
            const std::string state = s.Arg(0, "a subject state");
            if (state != "P_AON" && state != "P_OFF" && state != "P_PER")
                s.Fail("a subject's state is P_AON, P_OFF or P_PER");
            // This also refuses a second subject, since the first one already fills the list.
            if (!lines.empty())
                s.Fail("a subject's title comes before the dialogue's lines");
            lines.push_back({0, state, s.Arg(1, "a title")});
        } else if (s.Keyword() == "line") {
            if (next > 255)
                s.Fail("a dialogue holds at most 255 lines");
            lines.push_back({next, s.Arg(0, "a speaker"), s.Arg(1, "a text")});
        } else {
            s.Fail("unknown statement " + s.Keyword());
        }
        // Serves both kinds of statement, as each takes two words.
        s.Done(2);
    }
    return dialogues;
}

std::string StoryDialogueFile(const std::filesystem::path& file)
{
    DialogueFile out(file.string());
    for (const StoryDialogue& d : ReadStoryDialogues(file)) {
        out.Header(d.address[0], d.address[1], d.address[2], d.address[3], d.address[4], d.repeat);
        for (const StoryLine& line : d.lines)
            out.Line(line.number, line.speaker, line.text);
    }
    return out.Text();
}

std::string VoiceFileName(const std::array<int, 5>& a, int line)
{
    char name[64];
    std::snprintf(name, sizeof name, "%02d%02d%02d%02d%02d%02d.apc", a[0], a[1], a[2], a[3], a[4], line);
    return name;
}

} // namespace contentkit
