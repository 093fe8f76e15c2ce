// Every effect script of the demo data plays on a shape the data holds: the
// type named on each object line of a ".eff" file is a model of the built
// data, which the game binds without an error box when the effect starts.
// And a transparency that flares or fades is of a variable kind: the plain
// kinds draw the shape's own colour whole, whatever the keys say.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/fixtures.h"
#include "tests/tools/contentkit/built_names.h"

namespace {

namespace fs = std::filesystem;

// The demo data's effect scripts of one extension (".eff" or ".ses").
std::vector<fs::path> Scripts(const std::string& extension)
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& e : fs::directory_iterator(test::SourcePath("content") / "scripts"))
        if (e.path().extension() == extension)
            files.push_back(e.path());
    return files;
}

// The types of an effect's object lines: "NAME = OBJET" and, indented under
// it, "TYPE OBJECT SCRIPT".
std::vector<std::string> EffectTypes(const fs::path& file)
{
    std::ifstream in(file);
    std::vector<std::string> types;
    bool objets = false;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '!')
            continue;
        if (line[0] != ' ' && line[0] != '\t') {
            objets = line.find("= OBJET") != std::string::npos;
            continue;
        }
        std::istringstream words(line);
        std::string type;
        if (objets && words >> type)
            types.push_back(type);
    }
    return types;
}

TEST(EffectTypes, EveryEffectPlaysOnAModelOfTheData)
{
    const std::vector<fs::path> effects = Scripts(".eff");
    for (const fs::path& file : effects) {
        const std::vector<std::string> types = EffectTypes(file);
        EXPECT_FALSE(types.empty()) << file.filename();
        for (const std::string& type : types)
            EXPECT_EQ(test::MissingFromBuiltData({"model", "", type}), "") << file.filename() << ": " << type;
    }
    EXPECT_GT(effects.size(), 10u);
}

// The kind and the key colours of each TRANSPARENCY block of a ".ses" file.
struct Transparency {
    std::string kind;
    std::vector<std::string> keys;
};

std::vector<Transparency> Transparencies(const fs::path& file)
{
    std::ifstream in(file);
    std::vector<Transparency> blocks;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("TRANSPARENCY", 0) == 0) {
            blocks.emplace_back();
            continue;
        }
        if (blocks.empty() || line.find('=') == std::string::npos)
            continue;
        std::istringstream words(line);
        std::string field, equals, value;
        words >> field >> equals;
        std::getline(words, value);
        if (field == "Type")
            blocks.back().kind = value.substr(value.find_first_not_of(' '));
        else if (field.rfind("Degree", 0) == 0)
            blocks.back().keys.push_back(value);
    }
    return blocks;
}

TEST(EffectTypes, ATransparencyWhoseKeysChangeIsOfAVariableKind)
{
    int changing = 0;
    for (const fs::path& file : Scripts(".ses")) {
        for (const Transparency& t : Transparencies(file)) {
            const bool changes = std::adjacent_find(t.keys.begin(), t.keys.end(), std::not_equal_to<>()) != t.keys.end();
            if (!changes)
                continue;
            ++changing;
            EXPECT_NE(t.kind.find("variable"), std::string::npos) << file.filename() << ": " << t.kind;
        }
    }
    EXPECT_GT(changing, 10);
}

} // namespace
