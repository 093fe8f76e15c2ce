// Texts of the game in each text language: the interface, object, dialog
// box and credits texts and the subtitles of the cinematics, written as
// dialogue files in "Dialogue\<language>\".
#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "tools/contentkit/source.h"
#include "tools/contentkit/story_dialogue.h"
#include "tools/contentkit/text_files.h"
#include "tools/contentkit/units.h"

namespace contentkit {

namespace {

// Rejects fractions as well as values out of range: 12.5 differs from its cast to 12. Both bounds
// are themselves allowed.
int Id(const Statement& s, std::size_t i, const char* what, int low, int high)
{
    const double v = s.NumberArg(i, what);
    if (v != static_cast<int>(v) || v < low || v > high)
        s.Fail(std::string(what) + " must be a whole number from " + std::to_string(low) + " to " +
               std::to_string(high));
    return static_cast<int>(v);
}

// "menu ID text" (the 3-D menu's text ID: line ID % 100 of dialogue ID / 100
// at 1.1.1.2) and "screen N text" (line N of dialogue 1 at 1.1.1.1, the 2-D
// screens).
std::string InterfaceFile(const fs::path& file)
{
    // Ordered maps, so the output runs by number whatever the order of the statements, and a
    // second use of a number is found at once.
    std::map<int, std::map<int, std::string>> menu;
    std::map<int, std::string> screen;
    for (const Statement& s : ReadStatements(file)) {
        if (s.Keyword() == "menu") {
            const int id = Id(s, 0, "a text number", 101, 25599);
            if (id % 100 == 0)
                s.Fail("a menu text number may not end in 00");
            if (!menu[id / 100].emplace(id % 100, s.Arg(1, "a text")).second)
                s.Fail("menu text " + std::to_string(id) + " given twice");
        } else if (s.Keyword() == "screen") {
            const int n = Id(s, 0, "a line number", 1, 255);
            if (!screen.emplace(n, s.Arg(1, "a text")).second)
                s.Fail("screen text " + std::to_string(n) + " given twice");
        } else {
            s.Fail("unknown statement " + s.Keyword());
        }
        s.Done(2);
    }
    DialogueFile out(file.string());
    out.Comment("Textes des ecrans 2-D");
    // Written even when there are no screen texts, while the menu headers below appear just for
    // dialogues that have lines.
    out.Header(1, 1, 1, 1, 1);
    for (const auto& [n, text] : screen)
        out.Line(n, "itf", text);
    out.Comment("Textes du menu 3-D");
    for (const auto& [dialogue, lines] : menu) {
        out.Header(1, 1, 1, 2, dialogue);
        for (const auto& [n, text] : lines)
            out.Line(n, "itf", text);
    }
    return out.Text();
}

// "object TYPE name description": one dialogue per object type at 1.1.1.1.
std::string ObjectsFile(const fs::path& file)
{
    DialogueFile out(file.string());
    std::set<std::string> types;
    int n = 0;
    for (const Statement& s : ReadStatements(file)) {
        if (s.Keyword() != "object")
            s.Fail("unknown statement " + s.Keyword());
        // The set exists just to catch duplicates; the output follows the order of the statements.
        if (!types.insert(s.Arg(0, "an object type")).second)
            s.Fail("object type " + s.Arg(0, "") + " given twice");
        // The dialogue number is the object's position in the source, so inserting or moving an
        // object renumbers those after it. A 256th object makes Header throw.
        out.Header(1, 1, 1, 1, ++n);
        out.Line(1, "obj", s.Arg(0, "an object type"));
        out.Line(2, "obj", s.Arg(1, "a name"));
        out.Line(3, "obj", s.Arg(2, "a description"));
        s.Done(3);
    }
    return out.Text();
}

// "page", "block", "title text", "line text": the credits, page p and block
// b at 1.1.p.b, titles in dialogue 1 and lines in dialogue 2.
std::string CreditsFile(const fs::path& file)
{
    struct Block {
        std::vector<std::string> titles, lines;
    };
    std::vector<std::vector<Block>> pages;
    for (const Statement& s : ReadStatements(file)) {
        if (s.Keyword() == "page") {
            // A page starts with one empty block, so the code below can use pages.back().back()
            // without a check, and titles or lines may follow "page" directly.
            pages.emplace_back(1);
            s.Done(0);
            continue;
        }
        // Guards the calls to back() below, which are undefined on an empty vector.
        if (pages.empty())
            s.Fail("credits start with \"page\"");
        if (s.Keyword() == "block") {
            // A new block is opened just when the current one holds something. "page" followed by
            // "block" therefore gives one block, not an empty one and a second.
            if (!pages.back().back().titles.empty() || !pages.back().back().lines.empty())
                pages.back().emplace_back();
            s.Done(0);
            continue;
        }
        if (s.Keyword() == "title")
            pages.back().back().titles.push_back(s.Arg(0, "a text"));
        else if (s.Keyword() == "line")
            pages.back().back().lines.push_back(s.Arg(0, "a text"));
        else
            s.Fail("unknown statement " + s.Keyword());
        s.Done(1);
    }
    DialogueFile out(file.string());
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (std::size_t b = 0; b < pages[p].size(); ++b) {
            const Block& block = pages[p][b];
            // Reached by a page without any text or by a "block" that nothing follows. Skipping it
            // silently would leave a gap in the block numbers.
            if (block.titles.empty() && block.lines.empty())
                throw std::runtime_error(file.string() + ": page " + std::to_string(p + 1) + " has an empty block");
            const int page = static_cast<int>(p + 1), number = static_cast<int>(b + 1);
            // Titles and lines are kept apart, so their relative order within a block is lost.
            // Page 2, block 1 writes its titles under [1.1.2.1.1] and its lines under [1.1.2.1.2];
            // a block with lines alone still uses dialogue 2.
            if (!block.titles.empty()) {
                out.Header(1, 1, page, number, 1);
                for (std::size_t i = 0; i < block.titles.size(); ++i)
                    out.Line(static_cast<int>(i + 1), "cre", block.titles[i]);
            }
            if (!block.lines.empty()) {
                out.Header(1, 1, page, number, 2);
                for (std::size_t i = 0; i < block.lines.size(); ++i)
                    out.Line(static_cast<int>(i + 1), "cre", block.lines[i]);
            }
        }
    return out.Text();
}

// "text N text": line N of dialogue 1 at 1.1.1.1.
std::string DialogBoxesFile(const fs::path& file)
{
    std::map<int, std::string> lines;
    for (const Statement& s : ReadStatements(file)) {
        if (s.Keyword() != "text")
            s.Fail("unknown statement " + s.Keyword());
        // The map sorts the lines by number and refuses a number that is already taken, whether or
        // not the text is the same.
        if (!lines.emplace(Id(s, 0, "a line number", 1, 255), s.Arg(1, "a text")).second)
            s.Fail("text given twice");
        s.Done(2);
    }
    DialogueFile out(file.string());
    out.Header(1, 1, 1, 1, 1);
    for (const auto& [n, text] : lines)
        out.Line(n, "box", text);
    return out.Text();
}

// "subtitle FRAME text": the lines of dialogue 1.1.1.1.1 in order, each with
// the frame from which it shows in its speaker field.
std::string SubtitlesFile(const fs::path& file)
{
    DialogueFile out(file.string());
    out.Header(1, 1, 1, 1, 1);
    // Starting `last` at -1 lets the first subtitle show at frame 0.
    int n = 0, last = -1;
    for (const Statement& s : ReadStatements(file)) {
        if (s.Keyword() != "subtitle")
            s.Fail("unknown statement " + s.Keyword());
        const int frame = Id(s, 0, "a frame number", 0, 1000000);
        // Frames must strictly increase, so two subtitles on the same frame are refused too.
        if (frame <= last)
            s.Fail("subtitles go in frame order");
        last = frame;
        // Counted here so that the complaint is tied to the statement; Line would refuse number
        // 256 as well, but knows just the file.
        if (++n > 255)
            s.Fail("a cinematic holds at most 255 subtitles");
        // The digits of a frame number pass Line's check on speakers. A first subtitle at frame
        // 120 is written as "[1.120] text".
        out.Line(n, std::to_string(frame), s.Arg(1, "a text"));
        s.Done(2);
    }
    return out.Text();
}

// Maps a source file name to the name it gets in the archive and the function that converts it. A
// new kind of text needs just an entry here, with a function of the same signature. The table is
// built on the first call and shared afterwards, so iterators from separate calls can be compared.
const std::map<std::string, std::pair<std::string, std::string (*)(const fs::path&)>>& Kinds()
{
    static const std::map<std::string, std::pair<std::string, std::string (*)(const fs::path&)>> kinds = {
        {"interface.txt", {"Interfac.txt", InterfaceFile}},
        {"objects.txt", {"Objets.txt", ObjectsFile}},
        {"credits.txt", {"Credits.txt", CreditsFile}},
        {"dialogboxes.txt", {"DialogBoxes.txt", DialogBoxesFile}},
        {"dialogue.txt", {"dialogue.txt", StoryDialogueFile}},
    };
    return kinds;
}

} // namespace

// Adds one unit per language folder. The conversion runs when `build` is called, so errors in a
// text show up then and not while planning.
void PlanTexts(const fs::path& source, std::vector<Unit>& units)
{
    const fs::path root = source / "texts";
    std::vector<fs::path> languages;
    std::error_code ec;
    // With the error code, a missing "texts" folder means no units instead of an exception.
    if (!fs::is_directory(root, ec))
        return;
    for (const auto& entry : fs::directory_iterator(root))
        if (entry.is_directory())
            languages.push_back(entry.path());
    // Directory iteration has no specified order; sorting gives the units a stable one.
    std::sort(languages.begin(), languages.end());
    for (const fs::path& language : languages) {
        Unit unit;
        unit.name = "texts " + language.filename().string();
        unit.inputs = FilesUnder(language);
        // Captures copies, because the loop variable and the local unit are gone by the time
        // `build` runs.
        unit.build = [language, files = unit.inputs](Output& out) {
            const std::string folder = "Dialogue/" + language.filename().string() + "/";
            for (const fs::path& file : files) {
                const fs::path relative = fs::relative(file, language);
                // Matches files directly inside "subtitles", which keep their own names. A file in
                // a deeper folder falls through to the lookup and is refused there.
                if (relative.parent_path() == "subtitles") {
                    out.Archive("Dialogue", folder + relative.filename().string(), SubtitlesFile(file));
                    continue;
                }
                // The keys hold no folder, so these files must lie directly in the language
                // folder. In a folder "en", "objects.txt" becomes "Dialogue/en/Objets.txt".
                auto kind = Kinds().find(relative.generic_string());
                if (kind == Kinds().end())
                    throw std::runtime_error(file.string() + ": not a kind of text this kit knows");
                out.Archive("Dialogue", folder + kind->second.first, kind->second.second(file));
            }
        };
        units.push_back(std::move(unit));
    }
}

} // namespace contentkit
