// The world of mission 1, episode 2 in the demo data: every decor, camera,
// trigger, door, waypoint, placed entity, character, object model, frame,
// automaton state and command, effect, sound, music, dialogue and
// cinematic that the episode's level code names (the list in
// tests/fixtures/contentkit/episode2_names.txt) is in the built data,
// under the name the game looks it up by.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "engine/core/db_file.h"
#include "game/entities/automaton_reader.h"
#include "game/scenario/story_startup.h"
#include "media/bigfile/bigfile_manager.h"
#include "tests/support/fixtures.h"
#include "tests/tools/contentkit/built_data.h"
#include "tools/contentkit/text_files.h"

namespace {

namespace fs = std::filesystem;
using namespace Vezaziz;

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

using test::ReadBuiltEntry;
using test::HasBuiltEntry;

struct Name {
    std::string kind, scope, name;
};

std::vector<Name> Names()
{
    std::ifstream in(test::FixturePath("contentkit/episode2_names.txt"));
    EXPECT_TRUE(in.good());
    static const std::set<std::string> scoped = {"camera", "trigger", "waypoint", "door", "entity", "state", "command", "frame"};
    std::vector<Name> names;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        Name n;
        std::istringstream words(line);
        words >> n.kind;
        if (scoped.count(n.kind))
            words >> n.scope;
        std::getline(words >> std::ws, n.name);
        // The game's names are code page 1252, the list is UTF-8.
        n.name = contentkit::ToCp1252(n.name, "episode2_names.txt");
        names.push_back(n);
    }
    return names;
}

// What a decor's scene database holds, by the names the world gives them.
struct DecorNames {
    bool found = false;
    std::set<int> cameras;
    std::set<std::string> instances;  // as the world names them: lower case, waypoints with the decor's code
    std::set<std::string> doors;      // as written
};

const DecorNames& Decor(const std::string& code)
{
    static std::map<std::string, DecorNames> decors;
    auto [it, fresh] = decors.try_emplace(code);
    DecorNames& d = it->second;
    if (!fresh)
        return d;
    std::string bytes;
    if (!ReadBuiltEntry("Objets3D", "Mesh_col\\col_" + code + ".db", bytes))
        return d;
    CDBDatabase db;
    Load(bytes.data(), bytes.size(), db);
    d.found = true;
    for (const auto& [name, camera] : db.cameras)
        d.cameras.insert(std::stoi(name.substr(1)));
    for (const auto& [key, instance] : db.instances) {
        const std::string lower = Lower(key);
        d.instances.insert(lower.rfind("pp_", 0) == 0 ? lower + Lower(code) : lower);
        if (key.rfind("S_", 0) == 0)
            d.doors.insert(key);
    }
    return d;
}

// A type's automaton: its states and the commands of their edges.
struct Automaton {
    bool found = false;
    std::set<std::string> states, commands;
};

const Automaton& TypeAutomaton(const std::string& type)
{
    static std::map<std::string, Automaton> types;
    auto [it, fresh] = types.try_emplace(type);
    Automaton& a = it->second;
    if (!fresh)
        return a;
    std::string text;
    int kind = 2;
    if (!ReadBuiltEntry("Automate", "Auto_per\\" + type + ".aut", text)) {
        kind = 1;
        if (!ReadBuiltEntry("Automate", "Auto_obj\\" + type + ".aut", text))
            return a;
    }
    a.found = true;
    for (const SAutStatement& s : ReadAutomate(text.c_str(), kind)) {
        if (s.kind == SAutStatement::header)
            continue;
        a.states.insert(s.name);
        for (const SAutEdge& e : s.edges)
            a.commands.insert(e.command);
    }
    return a;
}

// A model database (a character's or an object's) has an instance of the name.
bool HasFrame(const std::string& model, const std::string& frame)
{
    std::string bytes;
    if (!ReadBuiltEntry("Objets3D", "Anim_per\\" + model + ".db", bytes) && !ReadBuiltEntry("Objets3D", "Objets3D\\" + model + ".db", bytes))
        return false;
    CDBDatabase db;
    Load(bytes.data(), bytes.size(), db);
    return db.instances.count(frame) != 0;
}

// A dialogue file of the language holds the header of the address.
bool HasDialogue(const std::string& language, const std::string& address)
{
    std::string text;
    return ReadBuiltEntry("Dialogue", "Dialogue\\" + language + "\\dialogue.txt", text) &&
           text.find("[" + address + "]") != std::string::npos;
}

// Why the data lacks the name, or empty when it holds it.
std::string Missing(const Name& n)
{
    const fs::path bin = test::ProgramPath("meridane").parent_path();
    if (n.kind == "decor")
        return Decor(n.name).found ? "" : "no scene database";
    if (n.kind == "camera")
        return Decor(n.scope).cameras.count(std::stoi(n.name)) ? "" : "no such camera";
    if (n.kind == "trigger" || n.kind == "waypoint" || n.kind == "entity")
        return Decor(n.scope).instances.count(n.name) ? "" : "not in the decor";
    if (n.kind == "door")
        return Decor(n.scope).doors.count(n.name) ? "" : "no such door";
    if (n.kind == "character")
        return TypeAutomaton(n.name).found ? "" : "no automaton";
    if (n.kind == "model")
        return HasBuiltEntry("Objets3D", "Objets3D\\" + n.name + ".db") || TypeAutomaton(n.name).found ? "" : "no model";
    if (n.kind == "state")
        return TypeAutomaton(n.scope).states.count(n.name) ? "" : "no such state";
    if (n.kind == "command")
        return TypeAutomaton(n.scope).commands.count(n.name) ? "" : "no state takes the command";
    if (n.kind == "frame")
        return HasFrame(n.scope, n.name) ? "" : "no such frame";
    if (n.kind == "effect")
        return HasBuiltEntry("Divers", "Scripts\\" + n.name + ".eff") && HasBuiltEntry("Divers", "Scripts\\" + n.name + ".ses")
                   ? ""
                   : "no effect script";
    if (n.kind == "sound")
        return HasBuiltEntry("Bruitage", "Bruitage\\" + n.name + ".APC") ? "" : "no sound";
    if (n.kind == "music") {
        const int index = std::stoi(n.name);
        if (index < 0 || index >= 53 || ListeMusiques[index] == nullptr)
            return "no music of that index";
        return HasBuiltEntry("Musiques", "Musiques\\" + std::string(ListeMusiques[index]) + ".apc") ? "" : "no tune";
    }
    if (n.kind == "dialogue" || n.kind == "subject") {
        for (const char* language : {"Francais", "English"})
            if (!HasDialogue(language, n.name))
                return std::string("no dialogue in ") + language;
        return "";
    }
    if (n.kind == "cinematic") {
        if (!fs::is_regular_file(bin / "Cinemat" / (n.name + ".kvf")))
            return "no movie";
        for (const char* language : {"Francais", "English"})
            if (!HasBuiltEntry("Dialogue", "Dialogue\\" + std::string(language) + "\\" + n.name + ".txt"))
                return std::string("no subtitles in ") + language;
        return "";
    }
    return "an unknown kind of name";
}

TEST(Episode2World, TheDemoDataHoldsEveryNameTheEpisodeUses)
{
    const std::vector<Name> names = Names();
    ASSERT_GT(names.size(), 200u);
    for (const Name& n : names) {
        const std::string why = Missing(n);
        EXPECT_EQ(why, "") << n.kind << " " << n.scope << " \"" << n.name << "\"";
    }
}

// The test itself tells a missing name from a present one.
TEST(Episode2World, ANameTheDataLacksIsFound)
{
    for (const Name& n : std::vector<Name>{{"decor", "", "ZZZ"},
                                           {"trigger", "TME", "t_nowhere"},
                                           {"waypoint", "MON", "pp_02tme"},
                                           {"entity", "MAH", "x_mo1"},
                                           {"camera", "MAH", "5"},
                                           {"state", "hak", "voler"},
                                           {"command", "porte_eole", "Voler"},
                                           {"model", "", "x_nothing"},
                                           {"sound", "", "silence"},
                                           {"dialogue", "", "1.2.9.9.9"},
                                           {"frame", "ile_eole", "mainD"},
                                           {"cinematic", "", "vision_z"}})
        EXPECT_NE(Missing(n), "") << n.kind << " " << n.name;
}

} // namespace
