// What mission 1, episode 1 plays in the demo data: every effect, sound,
// music, cinematic, dialogue, line and subject that the episode's level
// code names (the list in tests/fixtures/contentkit/episode1_lines.txt) is
// in the built data under the name the game looks it up by, with the
// subject states and dialogue order the code relies on; and, when the
// kit had espeak-ng, a voice for every spoken line.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "game/common/dialogue.h"
#include "game/scenario/story_startup.h"
#include "media/adpcm/adpcm.h"
#include "tests/support/fixtures.h"
#include "tests/tools/contentkit/built_dialogues.h"
#include "tests/tools/contentkit/built_names.h"
#include "tools/contentkit/voices.h"

namespace {

using test::HasBuiltEntry;
using test::kBuiltLanguages;
using test::Name;
using test::ReadBuiltEntry;
using test::Story;

std::vector<Name> Names()
{
    return test::ReadNames("contentkit/episode1_lines.txt", {"subject"});
}

std::string Missing(const Name& n)
{
    if (n.kind == "dialogue" || n.kind == "line" || n.kind == "subject" || n.kind == "follows")
        return test::MissingFromBuiltDialogues(n);
    return test::MissingFromBuiltData(n);
}

TEST(Episode1Lines, TheDemoDataHoldsEveryNameTheEpisodePlays)
{
    const std::vector<Name> names = Names();
    ASSERT_GT(names.size(), 250u);
    test::ExpectNoneMissing(names, Missing);
}

// The test itself tells a missing name, a subject that starts off and a
// dialogue out of order from present ones.
TEST(Episode1Lines, ANameTheDataLacksIsFound)
{
    test::ExpectAllMissing({{"effect", "", "fumee"},
                            {"sound", "", "silence"},
                            {"music", "", "53"},
                            {"cinematic", "", "esc_prison_0"},
                            {"dialogue", "", "1.1.9.9.9"},
                            {"dialogue", "", "100.100.100.1.1"},  // a bare subject
                            {"line", "", "1.1.3.16.2.3"},
                            {"subject", "any", "1.1.1.5.1"},
                            {"subject", "offered", "1.1.3.4.2"},
                            {"follows", "", "1.1.1.5.6"},
                            {"follows", "", "1.1.1.1.1"}},
                           Missing);
}

// With espeak-ng at build time every spoken line of the story has a voice
// under the name the game builds, and a voice decodes to speech.
TEST(Episode1Lines, EverySpokenLineHasAVoiceWhenTheKitCouldSpeak)
{
    if (contentkit::FindEspeak().empty())
        GTEST_SKIP() << "no espeak-ng: the game shows subtitles only";
    for (const char* language : kBuiltLanguages) {
        CDialogue* story = Story(language);
        ASSERT_NE(story, nullptr);
        int voices = 0;
        for (const SMission* m = story->pMission.get(); m != nullptr; m = m->pNextMission.get())
            for (const SEpisode* e = m->pEpisode.get(); e != nullptr; e = e->pNextEpisode.get())
                for (const SSequence* s = e->pSequence.get(); s != nullptr; s = s->pNextSequence.get())
                    for (const SEvenement* v = s->pEvenement.get(); v != nullptr; v = v->pNextEvenement.get())
                        for (const SDialogue* d = v->pDialogue.get(); d != nullptr; d = d->pNextDialogue.get())
                            for (const SReplique* r = d->pReplique.get(); r != nullptr; r = r->pNextReplique.get()) {
                                if (r->numReplique == 0)
                                    continue;
                                char name[64];
                                std::snprintf(name, sizeof name, "Voix\\%s\\Adpcm\\%02d%02d%02d%02d%02d%02d.apc", language,
                                              m->numMission, e->numEpisode, s->numSequence, v->numEvenement,
                                              d->numDialogue, r->numReplique);
                                EXPECT_TRUE(HasBuiltEntry("Voix", name)) << name;
                                ++voices;
                            }
        EXPECT_GT(voices, 200) << language;
    }

    std::string apc;
    ASSERT_TRUE(ReadBuiltEntry("Voix", "Voix\\Francais\\Adpcm\\010103100204.apc", apc));
    Adpcm_Init(ADPCM_VERSION);
    int pcmSize = 0, frequency = 0, stereo = 1;
    ASSERT_EQ(Adpcm_GetPcmSize(reinterpret_cast<const unsigned char*>(apc.data()), &pcmSize, &frequency, &stereo),
              ADPCM_OK);
    EXPECT_EQ(frequency, 22050);
    EXPECT_EQ(stereo, 0);
    std::vector<short> pcm(std::size_t(pcmSize / 2));
    ASSERT_EQ(Adpcm_Decode(reinterpret_cast<const unsigned char*>(apc.data()), int(apc.size()), pcm.data(), int(pcm.size())),
              ADPCM_OK);
    // "Nathos n'est pas celui qu'il paraît." takes a second or two to say,
    // and is not silence.
    const double seconds = double(pcm.size()) / frequency;
    EXPECT_GT(seconds, 1.0);
    EXPECT_LT(seconds, 5.0);
    double energy = 0;
    for (short v : pcm)
        energy += double(v) * v;
    EXPECT_GT(std::sqrt(energy / double(pcm.size())), 500.0);
}

} // namespace
