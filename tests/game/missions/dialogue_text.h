// The text of a story dialogue file for an episode's world, from lines
// "ADDRESS SPEAKER...": each address a dialogue of one line a speaker, in
// order; an address starting with '*' a subject, whose dialogue opens with
// the subject's own line.
#pragma once

#include <sstream>
#include <string>

namespace missions_test {

// How a dialogue's lines are worded: "Ligne ADDRESS." each; or with the
// speaker's number, "Ligne ADDRESS-N.", each or from the second on (the
// first then "Ligne ADDRESS.").
enum class LineWords { address, numbered, numberedAfterFirst };

template <class Lines>
std::string DialogueText(const Lines& lines, LineWords words = LineWords::address)
{
    std::string text;
    for (const auto& line : lines) {
        std::istringstream in{std::string(line)};
        std::string address, speaker;
        in >> address;
        const bool subject = address[0] == '*';
        if (subject)
            address.erase(0, 1);
        text += "[" + address + "]\r\n";
        if (subject)
            text += "[0.P_AON] " + address + "\r\n";
        for (int n = 1; in >> speaker; ++n) {
            const bool numbered =
                words == LineWords::numbered || (words == LineWords::numberedAfterFirst && n > 1);
            text += "[" + std::to_string(n) + "." + speaker + "] Ligne " + address +
                    (numbered ? "-" + std::to_string(n) : std::string()) + ".\r\n";
        }
    }
    return text;
}

} // namespace missions_test
