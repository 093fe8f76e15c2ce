// The names an episode's level code looks up (lists in
// tests/fixtures/contentkit/), checked against the demo data the kit built:
// the kinds every episode shares; a test adds its own kinds around them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/db_file.h"
#include "game/entities/automaton_reader.h"
#include "game/scenario/story_startup.h"
#include "tests/support/fixtures.h"
#include "tests/tools/contentkit/built_data.h"
#include "tools/contentkit/text_files.h"

namespace test {

struct Name {
    std::string kind, scope, name;
};

// A list's lines "KIND [SCOPE] NAME…": the kinds in `scoped` take a scope,
// the name is the rest of the line. The list is UTF-8, the game's names
// code page 1252.
inline std::vector<Name> ReadNames(const std::string& fixture, const std::set<std::string>& scoped)
{
    std::ifstream in(FixturePath(fixture));
    EXPECT_TRUE(in.good()) << fixture;
    std::vector<Name> names;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        Name n;
        std::istringstream words(line);
        words >> n.kind;
        if (scoped.count(n.kind))
            words >> n.scope;
        std::getline(words >> std::ws, n.name);
        n.name = contentkit::ToCp1252(n.name, fixture);
        names.push_back(n);
    }
    return names;
}

// A type's automaton as the game reads it from "Automate.bf".
struct BuiltAutomaton {
    bool found = false;
    bool perso = false;
    std::vector<SAutStatement> statements;
    std::set<std::string> states, commands;
};

inline const BuiltAutomaton& TypeAutomaton(const std::string& type)
{
    static std::map<std::string, BuiltAutomaton> types;
    auto [it, fresh] = types.try_emplace(type);
    BuiltAutomaton& a = it->second;
    if (!fresh)
        return a;
    std::string text;
    a.perso = ReadBuiltEntry("Automate", "Auto_per\\" + type + ".aut", text);
    if (!a.perso && !ReadBuiltEntry("Automate", "Auto_obj\\" + type + ".aut", text))
        return a;
    a.found = true;
    a.statements = ReadAutomate(text.c_str(), a.perso ? 2 : 1);
    for (const SAutStatement& s : a.statements) {
        if (s.kind == SAutStatement::header)
            continue;
        a.states.insert(s.name);
        for (const SAutEdge& e : s.edges)
            a.commands.insert(e.command);
    }
    return a;
}

// A scene database of "Objets3D.bf" ("Anim_per\hex_corps.db").
inline bool ReadBuiltDatabase(const std::string& name, Vezaziz::CDBDatabase& db)
{
    std::string bytes;
    if (!ReadBuiltEntry("Objets3D", name, bytes))
        return false;
    Vezaziz::Load(bytes.data(), bytes.size(), db);
    return true;
}

// A name in lower case, the letters past ASCII as they are.
inline std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(c < 128 ? std::tolower(c) : c); });
    return s;
}

// What a decor's scene database holds, by the names the game gives them.
struct BuiltDecorNames {
    bool found = false;
    std::set<int> cameras;
    std::set<std::string> instances;  // lower case, waypoints with the decor's code
    std::set<std::string> doors;      // as written
};

inline const BuiltDecorNames& BuiltDecor(const std::string& code)
{
    static std::map<std::string, BuiltDecorNames> decors;
    auto [it, fresh] = decors.try_emplace(code);
    BuiltDecorNames& d = it->second;
    if (!fresh)
        return d;
    Vezaziz::CDBDatabase db;
    if (!ReadBuiltDatabase("Mesh_col\\col_" + code + ".db", db))
        return d;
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

// A character's or an object's model (an animated object's, one of its
// states' databases) has an instance of the name.
inline bool ModelHasFrame(const std::string& model, const std::string& frame)
{
    Vezaziz::CDBDatabase db;
    return (ReadBuiltDatabase("Anim_per\\" + model + ".db", db) || ReadBuiltDatabase("Objets3D\\" + model + ".db", db) ||
            ReadBuiltDatabase("Anim_obj\\" + model + ".db", db)) &&
           db.instances.count(frame) != 0;
}

inline const char* const kBuiltLanguages[] = {"Francais", "English"};

// Why the built data lacks a name of the shared kinds, or empty when it
// holds it: character, model, state, command and frame (scoped by the
// type or model), texture, effect, sound, music (by its index), cinematic.
inline std::string MissingFromBuiltData(const Name& n)
{
    if (n.kind == "character") {
        const BuiltAutomaton& a = TypeAutomaton(n.name);
        return a.found && a.perso ? "" : "no character automaton";
    }
    if (n.kind == "model")
        return HasBuiltEntry("Objets3D", "Objets3D\\" + n.name + ".db") || TypeAutomaton(n.name).found ? "" : "no model";
    if (n.kind == "state")
        return TypeAutomaton(n.scope).states.count(n.name) ? "" : "no such state";
    if (n.kind == "command") {
        // Every state has its default edge.
        const BuiltAutomaton& a = TypeAutomaton(n.scope);
        return a.found && (n.name == "Defaut" || a.commands.count(n.name)) ? "" : "no state takes the command";
    }
    if (n.kind == "frame")
        return ModelHasFrame(n.scope, n.name) ? "" : "no such frame";
    if (n.kind == "texture")
        return HasBuiltEntry("Objets3D", "Anim_per\\" + n.name) ? "" : "no texture";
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
    if (n.kind == "cinematic") {
        const std::filesystem::path bin = ProgramPath("meridane").parent_path();
        if (!std::filesystem::is_regular_file(bin / "Cinemat" / (n.name + ".kvf")))
            return "no movie";
        for (const char* language : kBuiltLanguages)
            if (!HasBuiltEntry("Dialogue", "Dialogue\\" + std::string(language) + "\\" + n.name + ".txt"))
                return std::string("no subtitles in ") + language;
        return "";
    }
    return "an unknown kind of name";
}

// Every name of the list is in the data, by `missing` (a Name to why not).
template <class Missing>
void ExpectNoneMissing(const std::vector<Name>& names, Missing missing)
{
    for (const Name& n : names)
        EXPECT_EQ(missing(n), "") << n.kind << " " << n.scope << " \"" << n.name << "\"";
}

// The checker itself tells each of these names (which the data lacks) from a present one.
template <class Missing>
void ExpectAllMissing(const std::vector<Name>& names, Missing missing)
{
    for (const Name& n : names)
        EXPECT_NE(missing(n), "") << n.kind << " " << n.scope << " \"" << n.name << "\"";
}

} // namespace test
