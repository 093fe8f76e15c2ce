// Every entity type of the demo data, not a chosen few: each automaton the
// build put in "Automate.bf" and each model without one in "Objets3D.bf"
// binds as the game binds it, with its model, plates and textures found
// and without an error box, a checker texture or an automaton warning.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/entities/type.h"
#include "tests/support/fixtures.h"
#include "tests/tools/contentkit/built_types.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Bin()
{
    static const fs::path bin = test::ProgramPath("meridane").parent_path();
    return bin;
}

// The entry names of an archive as bftool lists them.
std::vector<std::string> Entries(const std::string& archive)
{
    const test::RunResult list = test::Run(test::ProgramPath("bftool").string() + " list '" +
                                           (Bin() / "BigFile" / archive).string() + "' 2>&1");
    EXPECT_EQ(list.exitCode, 0) << list.out;
    std::vector<std::string> names;
    std::istringstream lines(list.out);
    for (std::string line; std::getline(lines, line);)
        for (const char* folder : {"Auto_per\\", "Auto_obj\\", "Anim_per\\", "Anim_obj\\", "Objets3D\\"})
            if (const std::size_t at = line.find(folder); at != std::string::npos) {
                std::string name = line.substr(at);
                names.push_back(name.substr(0, name.find_first_of(" \t\r")));
            }
    return names;
}

std::string Stem(const std::string& entry, const char* extension)
{
    const std::size_t slash = entry.rfind('\\');
    const std::string file = entry.substr(slash + 1);
    const std::size_t n = std::char_traits<char>::length(extension);
    if (file.size() <= n || file.compare(file.size() - n, n, extension) != 0)
        return {};
    return file.substr(0, file.size() - n);
}

struct DemoType {
    std::string name;
    int kind;  // 1 object, 2 character
    bool automaton;
};

// The types of the archives: one a character automaton, one an object
// automaton, and one a model of "Objets3D\" that no automaton names and
// that is not one of the 3-D menu's elements ("i_" models, drawn by the
// menu and never bound as types).
std::vector<DemoType> DemoTypes()
{
    std::vector<DemoType> types;
    std::set<std::string> objects;
    for (const std::string& entry : Entries("Automate.bf")) {
        const std::string name = Stem(entry, ".aut");
        if (name.empty())
            continue;
        const bool perso = entry.rfind("Auto_per\\", 0) == 0;
        types.push_back({name, perso ? 2 : 1, true});
        if (!perso)
            objects.insert(name);
    }
    for (const std::string& entry : Entries("Objets3D.bf")) {
        if (entry.rfind("Objets3D\\", 0) != 0)
            continue;
        const std::string name = Stem(entry, ".db");
        if (name.empty() || name.rfind("i_", 0) == 0 || objects.count(name))
            continue;
        types.push_back({name, 1, false});
    }
    return types;
}

using DemoArchiveTypes = test::BuiltTypesTest;

TEST_F(DemoArchiveTypes, EveryTypeOfTheArchivesBinds)
{
    const std::vector<DemoType> types = DemoTypes();
    int characters = 0, automata = 0, models = 0;
    for (const DemoType& t : types) {
        CType* type = test::BindWhole(t.name, t.kind);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->IsScript(), t.automaton) << t.name;
        if (t.kind == 2) {
            ++characters;
            EXPECT_TRUE(type->IsSquelette()) << t.name;
            EXPECT_TRUE(type->IsPlaqueRepere()) << t.name;
        } else {
            (t.automaton ? automata : models) += 1;
        }
        type->Supprime(&liste_type);
    }
    // The hero and the test mission's cast, the doors and the boat, and
    // the plain models (inventory objects, the fades' plate, the shadow).
    EXPECT_GE(characters, 18);
    EXPECT_GE(automata, 4);
    EXPECT_GE(models, 20);
}

} // namespace
