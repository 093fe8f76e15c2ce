// The world of mission 1, episode 2 in the demo data: every decor, camera,
// trigger, door, waypoint, placed entity, character, object model, frame,
// automaton state and command, effect, sound, music, dialogue and
// cinematic that the episode's level code names (the list in
// tests/fixtures/contentkit/episode2_names.txt) is in the built data,
// under the name the game looks it up by; and the people its decors put
// somewhere stand clear of their shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/db_file.h"
#include "tests/tools/contentkit/built_names.h"
#include "tests/tools/contentkit/decor_shapes.h"

namespace {

namespace fs = std::filesystem;
using namespace Vezaziz;

using test::HasBuiltEntry;
using test::kBuiltLanguages;
using test::Name;
using test::ReadBuiltEntry;

std::vector<Name> Names()
{
    return test::ReadNames("contentkit/episode2_names.txt",
                           {"camera", "trigger", "waypoint", "door", "entity", "state", "command", "frame"});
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
    if (n.kind == "decor")
        return test::BuiltDecor(n.name).found ? "" : "no scene database";
    if (n.kind == "camera")
        return test::BuiltDecor(n.scope).cameras.count(std::stoi(n.name)) ? "" : "no such camera";
    if (n.kind == "trigger" || n.kind == "waypoint" || n.kind == "entity")
        return test::BuiltDecor(n.scope).instances.count(n.name) ? "" : "not in the decor";
    if (n.kind == "door")
        return test::BuiltDecor(n.scope).doors.count(n.name) ? "" : "no such door";
    if (n.kind == "dialogue" || n.kind == "subject") {
        for (const char* language : kBuiltLanguages)
            if (!HasDialogue(language, n.name))
                return std::string("no dialogue in ") + language;
        return "";
    }
    return test::MissingFromBuiltData(n);
}

TEST(Episode2World, TheDemoDataHoldsEveryNameTheEpisodeUses)
{
    const std::vector<Name> names = Names();
    ASSERT_GT(names.size(), 200u);
    test::ExpectNoneMissing(names, Missing);
}

// The test itself tells a missing name from a present one.
TEST(Episode2World, ANameTheDataLacksIsFound)
{
    test::ExpectAllMissing({{"decor", "", "ZZZ"},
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
                            {"cinematic", "", "vision_z"}},
                           Missing);
}

// Everyone the episode's decors put somewhere stands on their ground clear
// of their shapes: Hakeus put inside a seat as high as he squats lay down
// to die inside it, where no camera saw him.
TEST(Episode2World, PeopleStartClearOfTheShapes)
{
    for (const char* code : {"MON", "MAH", "TME"}) {
        SCOPED_TRACE(code);
        for (const contentkit::DecorPlacement& p : test::SourceDecor(code).placements)
            if (p.name.rfind("p_", 0) == 0) {
                EXPECT_TRUE(test::Standable(code, p.position)) << p.name << " starts in a shape or off the ground";
            }
    }
}

} // namespace
