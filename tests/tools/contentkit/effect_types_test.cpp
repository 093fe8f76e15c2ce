// Every effect script of the demo data plays on a shape the data holds: the
// type named on each object line of a ".eff" file is a model of the built
// data, which the game binds without an error box when the effect starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/fixtures.h"
#include "tests/tools/contentkit/built_names.h"

namespace {

namespace fs = std::filesystem;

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
    int effects = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(test::SourcePath("content") / "scripts")) {
        if (e.path().extension() != ".eff")
            continue;
        ++effects;
        const std::vector<std::string> types = EffectTypes(e.path());
        EXPECT_FALSE(types.empty()) << e.path().filename();
        for (const std::string& type : types)
            EXPECT_EQ(test::MissingFromBuiltData({"model", "", type}), "") << e.path().filename() << ": " << type;
    }
    EXPECT_GT(effects, 10);
}

} // namespace
