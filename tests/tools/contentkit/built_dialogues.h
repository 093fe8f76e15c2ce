// The story's dialogue files of the demo data as the game reads them, and
// why one lacks a dialogue, a line or a subject an episode's code plays.
#pragma once

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/common/dialogue.h"
#include "tests/tools/contentkit/built_names.h"

namespace test {

// The built story dialogue of a language, read by the game's reader.
inline CDialogue* Story(const std::string& language)
{
    static std::map<std::string, std::unique_ptr<CDialogue>> read;
    auto& d = read[language];
    if (!d) {
        std::string text;
        if (!ReadBuiltEntry("Dialogue", "Dialogue\\" + language + "\\dialogue.txt", text))
            return nullptr;
        d = CDialogue::FromText(text, "dialogue.txt");
    }
    return d.get();
}

// "1.1.3.16.2" as its numbers; empty when it is not n numbers 0 to 255.
inline std::vector<std::uint8_t> Address(const std::string& text, std::size_t n)
{
    std::vector<std::uint8_t> a;
    std::istringstream in(text);
    std::string part;
    while (std::getline(in, part, '.')) {
        if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos || std::stoi(part) > 255)
            return {};
        a.push_back(std::uint8_t(std::stoi(part)));
    }
    return a.size() == n ? a : std::vector<std::uint8_t>{};
}

inline const SReplique* FirstSpoken(const SDialogue* d)
{
    for (const SReplique* r = d != nullptr ? d->pReplique.get() : nullptr; r != nullptr; r = r->pNextReplique.get())
        if (r->numReplique != 0)
            return r;
    return nullptr;
}

// Why a language's dialogue file lacks the name, or empty.
inline std::string MissingDialogue(const Name& n, CDialogue& story)
{
    const std::vector<std::uint8_t> a = Address(n.name, n.kind == "line" ? 6 : 5);
    if (a.empty())
        return "not an address";
    SDialogue* d = story.Dialogue(a[0], a[1], a[2], a[3], a[4]);
    if (d == nullptr)
        return "no such dialogue";
    if (n.kind == "dialogue")
        return FirstSpoken(d) != nullptr ? "" : "no spoken line";
    if (n.kind == "line")
        return story.Replique(a[0], a[1], a[2], a[3], a[4], a[5]) != nullptr ? "" : "no such line";
    if (n.kind == "follows")
        return a[4] > 0 && d->pPrevDialogue != nullptr && d->pPrevDialogue->numDialogue == a[4] - 1
                   ? ""
                   : "not right after the dialogue before it";
    // A subject: its title line, in the state the code needs.
    if (story.Replique(a[0], a[1], a[2], a[3], a[4], 0) == nullptr)
        return "no line 0";
    const int state = story.GetSujetType(a[0], a[1], a[2], a[3], a[4]);
    if (n.scope == "offered")
        return state == 1 || state == 2 ? "" : "not offered by the file";
    return n.scope == "any" ? "" : "an unknown subject scope";
}

// Why the built dialogue files lack the name in some language, or empty:
//   dialogue M.E.S.V.D     a dialogue with a spoken line
//   line M.E.S.V.D.R       that spoken line
//   subject STATE M.E.S.V.D a subject (its line 0); STATE "offered": the file
//                          offers it (P_AON or P_PER); "any": whatever it says
//   follows M.E.S.V.D      dialogue D comes right after D - 1 in its event
inline std::string MissingFromBuiltDialogues(const Name& n)
{
    for (const char* language : kBuiltLanguages) {
        CDialogue* story = Story(language);
        if (story == nullptr)
            return std::string("no dialogue file in ") + language;
        const std::string why = MissingDialogue(n, *story);
        if (!why.empty())
            return why + " in " + language;
    }
    return "";
}

} // namespace test
