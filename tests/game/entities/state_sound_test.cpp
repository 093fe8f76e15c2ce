/*
 * Checks how the sound of an animation state is chosen. The state's text is stored with a count in
 * front, one name is picked by a number, and a footstep name is then completed with the ground of
 * the current decor. The last test runs the whole chain through StateSoundFor, which reads the
 * global places table and decor that the Ground fixture sets.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/entities/state_sound.h"
#include "game/state/interface_moteur.h"
#include "game/world/lieux.h"

namespace {

// The places table knows the decor "TEM" on stone and "BOI" on wood; the
// game is in decor code.
class Ground : public ::testing::Test {
protected:
    // The old table and decor are saved before the body replaces them. The destructor puts them
    // back, since pCLieux would otherwise point into a destroyed fixture.
    Ground() : iOldPlaces(pCLieux), iOldDecor(InterfaceMoteur.Decors())
    {
        iPlaces.lieuxDecor.push_back({"Temple", "temple", "TEM", "pierre"});
        iPlaces.lieuxDecor.push_back({"Bois", "bois", "BOI", "bois"});
        pCLieux = &iPlaces;
    }
    ~Ground() override
    {
        pCLieux = iOldPlaces;
        InterfaceMoteur.Decors(iOldDecor);
    }

    CLieux iPlaces;
    CLieux* iOldPlaces;
    std::string iOldDecor;
};

} // namespace

TEST(StateSound, PickTheNthNameOfTheCountedText)
{
    EXPECT_EQ(PickStateSound("2-a-bb", 0), "a");
    EXPECT_EQ(PickStateSound("2-a-bb", 1), "bb");
    // The number wraps around the count: 2 % 2 = 0 gives the first name again.
    EXPECT_EQ(PickStateSound("2-a-bb", 2), "a");
    EXPECT_EQ(PickStateSound("12-a-b-c-d-e-f-g-h-i-j-k-l", 11), "l");
    // No usable count, or fewer names than announced: "3-a" asked for 2 wants a third name that is
    // not there.
    for (const char* none : {"", "0-", "-1-a", "pas", "3-a"})
        EXPECT_EQ(PickStateSound(none, 2), "") << none;
    // 300 numbers in a row over three names give each exactly 100, so the wrap favours none.
    std::map<std::string, int> seen;
    for (int r = 0; r < 300; ++r)
        ++seen[PickStateSound("3-a-bb-c", r)];
    EXPECT_EQ(seen, (std::map<std::string, int>{{"a", 100}, {"bb", 100}, {"c", 100}}));
}

TEST(StateSound, TheStoredTextCountsItsNames)
{
    // The count is the number of dashes plus one.
    EXPECT_EQ(CountedSoundText("pas"), "1-pas");
    EXPECT_EQ(CountedSoundText("pas-epee"), "2-pas-epee");
    EXPECT_EQ(PickStateSound(CountedSoundText("pas-epee"), 1), "epee");
}

TEST(StateSound, FootstepsTakeTheGroundAsTheyPlay)
{
    const std::pair<std::string, bool> stone{"pierre", true}, wood{"bois", true}, unknown{"", false};
    // Only the plain "pas" on stone takes the final g; "pasnus" on stone and "pas" on wood do not.
    // An unknown ground adds nothing, but the extension is still cut.
    EXPECT_EQ(FootstepOnGround("pas", stone), "paspierreg");
    EXPECT_EQ(FootstepOnGround("pasnus", stone), "pasnuspierre");
    EXPECT_EQ(FootstepOnGround("pas.wav", wood), "pasbois");
    EXPECT_EQ(FootstepOnGround("recep.wav", unknown), "recep");
    EXPECT_TRUE(IsFootstep("reception"));
    EXPECT_FALSE(IsFootstep("epee"));
}

TEST(StateSound, RegisteredNamesTakeTheGroundWhenItIsKnown)
{
    // Registered footsteps take the ground without the final g.
    EXPECT_EQ(SoundsToRegister("pas.wav-epee-recep", {"pierre", true}),
              (std::vector<std::string>{"paspierre", "epee", "receppierre"}));
    // With no known ground the footstep is left out altogether, while other sounds stay.
    EXPECT_EQ(SoundsToRegister("pas.wav-epee", {"", false}), (std::vector<std::string>{"epee"}));
}

TEST_F(Ground, CharactersStepOnTheCurrentDecor)
{
    const std::map<std::string, std::string> none;
    InterfaceMoteur.Decors("TEM");
    EXPECT_EQ(StateSoundFor("1-pas", none, true, 0), "paspierreg");
    InterfaceMoteur.Decors("BOI");
    EXPECT_EQ(StateSoundFor("1-pas", none, true, 0), "pasbois");
    // Objects and unknown decors play the name as it is (cut for footsteps).
    EXPECT_EQ(StateSoundFor("1-pas", none, false, 0), "pas");
    InterfaceMoteur.Decors("XXX");
    EXPECT_EQ(StateSoundFor("1-pas.wav", none, true, 0), "pas");
    // A replacement wins and gets no ground.
    InterfaceMoteur.Decors("TEM");
    const std::map<std::string, std::string> replaced{{"pas", "sabot"}};
    // Number 1 picks "pas", which the map replaces; number 0 picks "epee", which has no entry and
    // is kept.
    EXPECT_EQ(StateSoundFor("2-epee-pas", replaced, true, 1), "sabot");
    EXPECT_EQ(StateSoundFor("2-epee-pas", replaced, true, 0), "epee");
    EXPECT_EQ(StateSoundFor("", replaced, true, 0), "");
}
