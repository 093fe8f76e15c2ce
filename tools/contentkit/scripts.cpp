// The general archive's texts: the engine parameters and the other files of
// "Scripts\", the places file built from the decors' headers; the fonts
// copied from the system; the default user settings.
#include <algorithm>
#include <cstring>
#include <memory>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "game/common/parser.h"
#include "tools/contentkit/source.h"
#include "tools/contentkit/text_files.h"
#include "tools/contentkit/units.h"

namespace contentkit {

namespace {

// What start-up reads of the engine parameters, read with the game's own
// sectioned reader (spaces kept), so that a broken file is found here and
// not when the game starts.
void CheckEngineParameters(const std::string& text, const std::string& where, const std::set<std::string>& fonts)
{
    CParser parser(true);
    // The extra byte carries the terminating NUL along; the size given to SetBuffer leaves it out.
    auto buffer = std::make_unique<char[]>(text.size() + 1);
    std::memcpy(buffer.get(), text.c_str(), text.size() + 1);
    parser.SetBuffer(std::move(buffer), text.size());
    // Returns a copy of the value, or throws naming the file, section and key, so the first
    // missing entry ends the whole check.
    auto need = [&](const std::string& section, const std::string& key) {
        char value[CParser::kTokenSize];
        if (!parser.__ReadValue(key.c_str(), section.c_str(), value))
            throw std::runtime_error(where + ": [" + section + "] has no " + key + " the game can read");
        return std::string(value);
    };
    need("SousTitrageCinematiques", "SousTitre");
    need("Cinematiques", "Cine0");
    need("CineDemo", "Cine0");
    // Counts Language1, Language2 and so on up to the entry "nomore", in upper or lower case,
    // which is not counted: French, English, NoMore gives 2. A list without that end mark runs
    // into a missing key, where need throws, so the loop cannot go on forever.
    auto list = [&](const std::string& section) {
        for (int n = 1;; ++n) {
            std::string v = need(section, "Language" + std::to_string(n));
            std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            if (v == "nomore")
                return n - 1;
        }
    };
    const int languages = list("TextLanguage");
    if (languages < 1 || list("VoicesLanguage") != languages)
        throw std::runtime_error(where + ": the text and voice language lists differ or are empty");
    // With two languages, [NameLangage_1] and [NameLangage_2] must hold two names each, as each
    // language names the whole list in its own words.
    for (int k = 1; k <= languages; ++k)
        if (list("NameLangage_" + std::to_string(k)) != languages)
            throw std::runtime_error(where + ": [NameLangage_" + std::to_string(k) + "] does not name every language");
    // Seven font sections per language: two languages need Fonte1_1 to Fonte1_7 and Fonte2_1 to
    // Fonte2_7, fourteen in all.
    for (int l = 1; l <= languages; ++l)
        for (int e = 1; e <= 7; ++e) {
            const std::string section = "Fonte" + std::to_string(l) + "_" + std::to_string(e);
            for (const char* key : {"Size", "Poids", "Genre", "NameFonte"})
                need(section, key);
            // The comparison is exact, upper and lower case included, against the names given in
            // fonts.txt.
            if (!fonts.count(need(section, "NameFile")))
                throw std::runtime_error(where + ": [" + section + "] names a font the kit does not ship: " +
                                         need(section, "NameFile"));
        }
}

struct Font {
    // The file name under "Fonts/" in the output, and the name that NameFile entries must match.
    std::string name;
    // Where the bytes are read from when the fonts unit is built.
    fs::path system;
};

std::vector<Font> Fonts(const fs::path& source)
{
    std::vector<Font> fonts;
    for (const Statement& s : ReadStatements(source / "fonts.txt")) {
        if (s.Keyword() != "font")
            s.Fail("unknown statement " + s.Keyword());
        fonts.push_back({s.Arg(0, "a font file name"), s.Text("system")});
        // Comes after the option "system" has been read, since Done refuses options that nobody
        // has read yet.
        s.Done(1);
    }
    return fonts;
}

} // namespace

// Appends four units: scripts, places, fonts and settings. Folders are listed and fonts.txt is
// parsed here, at planning time; the other files are read when a unit's build function runs. Those
// functions outlive this call, so they capture copies of paths and lists, not references to the
// locals. Without a scripts folder nothing is added and fonts.txt is not read.
void PlanScripts(const fs::path& source, std::vector<Unit>& units)
{
    // With an error code, is_directory answers false for a path it cannot examine instead of
    // throwing.
    std::error_code ec;
    if (!fs::is_directory(source / "scripts", ec))
        return;
    const std::vector<Font> fonts = Fonts(source);
    std::set<std::string> fontNames;
    for (const Font& f : fonts)
        fontNames.insert(f.name);

    Unit scripts;
    scripts.name = "scripts";
    scripts.inputs = FilesUnder(source / "scripts");
    // The parameter check compares against the font names, so this unit depends on fonts.txt as
    // well as on the scripts.
    scripts.inputs.push_back(source / "fonts.txt");
    scripts.build = [root = source / "scripts", files = FilesUnder(source / "scripts"), fontNames](Output& out) {
        bool parameters = false;
        for (const fs::path& file : files) {
            const std::string relative = fs::relative(file, root).generic_string();
            // Converted before the check, so that the parser sees the same bytes that go into the
            // archive.
            const std::string text = WithCrLf(ToCp1252(ReadFile(file), file.string()));
            // The path is relative to the scripts folder, so a file of this name in a subfolder
            // does not count.
            if (relative == "EngParam.txt") {
                CheckEngineParameters(text, file.string(), fontNames);
                parameters = true;
            }
            out.Archive("Divers", "Scripts/" + relative, text);
        }
        if (!parameters)
            throw std::runtime_error("content/scripts has no EngParam.txt");
    };
    units.push_back(std::move(scripts));

    Unit places;
    places.name = "places";
    // Thrown while planning, before any build function has run.
    if (!fs::is_directory(source / "decors", ec))
        throw std::runtime_error("a content folder with scripts needs decors for its places file");
    places.inputs = FilesUnder(source / "decors");
    places.build = [files = places.inputs](Output& out) {
        // Places keep the order in which they are first met; the map alone would sort them by
        // name.
        std::vector<std::string> order;
        std::map<std::string, std::vector<std::string>> lines;
        // Shared by all files, so a code used twice is found even across two decors.
        std::set<std::string> codes;
        for (const fs::path& file : files) {
            for (const Statement& s : ReadStatements(file)) {
                // The first "decor" statement of a file is used and the rest passed over. Done is
                // not called, so options this unit does not know are left alone here.
                if (s.Keyword() != "decor")
                    continue;
                const std::string code = s.Arg(0, "a decor code");
                const std::string place = s.Text("place"), name = s.Text("name"), ground = s.Text("ground");
                if (!codes.insert(code).second)
                    s.Fail("decor " + code + " is described twice");
                // These characters separate the fields and mark the sections of the places file,
                // so inside a name they would change how a line is split.
                if (name.find(',') != std::string::npos || place.find_first_of("[]") != std::string::npos)
                    s.Fail("a decor name holds no comma and a place name no bracket");
                if (!lines.count(place))
                    order.push_back(place);
                // A decor D01 with place=Harbour name=Quay ground=stone becomes the line "Quay,
                // D01, stone" under "[Harbour]".
                lines[place].push_back(name + ", " + code + ", " + ground);
                break;
            }
        }
        // Without this test an empty places file would be archived.
        if (order.empty())
            throw std::runtime_error("no decor describes itself with \"decor\"");
        std::string text;
        for (const std::string& place : order) {
            text += "[" + place + "]\n";
            for (const std::string& line : lines[place])
                text += line + "\n";
        }
        out.Archive("Divers", "Lieux/lieux.txt", WithCrLf(ToCp1252(text, "lieux.txt")));
    };
    units.push_back(std::move(places));

    Unit fontUnit;
    fontUnit.name = "fonts";
    fontUnit.inputs.push_back(source / "fonts.txt");
    // The system's own font files are inputs too, beside the list that names them.
    for (const Font& f : fonts)
        fontUnit.inputs.push_back(f.system);
    fontUnit.build = [fonts](Output& out) {
        for (const Font& f : fonts) {
            const std::string bytes = ReadFile(f.system);
            out.Loose("Fonts/" + f.name, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        }
    };
    units.push_back(std::move(fontUnit));

    Unit settings;
    settings.name = "settings";
    settings.inputs.push_back(source / "settings.txt");
    settings.build = [file = source / "settings.txt"](Output& out) {
        // Written as the game writes it: one section, "%s = %d" lines, LF ends.
        std::string text = "[CONFIG]\n";
        for (const Statement& s : ReadStatements(file)) {
            if (s.Keyword() != "setting")
                s.Fail("unknown statement " + s.Keyword());
            // NumberArg refuses sizes above a million, so the casts to int below stay in range. A
            // value of 12.0 passes and is written as 12; 12.5 differs from its cast and is
            // refused.
            const double v = s.NumberArg(1, "a value");
            if (v != static_cast<int>(v))
                s.Fail("settings are whole numbers");
            text += s.Arg(0, "a key") + " = " + std::to_string(static_cast<int>(v)) + "\n";
            s.Done(2);
        }
        out.Seed("Meridane.INI", text);
    };
    units.push_back(std::move(settings));
}

} // namespace contentkit
