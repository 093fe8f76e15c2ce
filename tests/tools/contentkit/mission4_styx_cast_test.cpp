// The cast, things and media of mission 4's first episode in the demo data:
// every character type the mission's cast block makes, every model, state,
// command, frame, effect, sound, music, dialogue, subject and line the
// episode's code names (the list in
// tests/fixtures/contentkit/mission4_styx_cast_names.txt) is in the built
// data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/contentkit/built_dialogues.h"
#include "tests/tools/contentkit/built_names.h"

namespace {

using test::Name;

std::vector<Name> Names()
{
    return test::ReadNames("contentkit/mission4_styx_cast_names.txt", {"state", "command", "frame", "subject"});
}

std::string Missing(const Name& n)
{
    if (n.kind == "dialogue" || n.kind == "subject" || n.kind == "line" || n.kind == "follows")
        return test::MissingFromBuiltDialogues(n);
    return test::MissingFromBuiltData(n);
}

TEST(Mission4StyxCast, TheDemoDataHoldsEveryNameTheEpisodeUses)
{
    const std::vector<Name> names = Names();
    ASSERT_GT(names.size(), 150u);
    test::ExpectNoneMissing(names, Missing);
}

// The test itself tells a missing name from a present one.
TEST(Mission4StyxCast, ANameTheDataLacksIsFound)
{
    test::ExpectAllMissing({{"character", "", "ame"},
                            {"model", "", "o_cr5"},
                            {"state", "cha", "prend boucle2"},
                            {"command", "cer", "Aboyer"},
                            {"line", "", "4.1.3.3.1.33"},
                            {"dialogue", "", "4.1.3.9.4"}},
                           Missing);
}

} // namespace
