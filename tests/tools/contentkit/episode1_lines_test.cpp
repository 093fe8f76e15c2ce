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
#include "tests/tools/contentkit/built_names.h"
#include "tools/contentkit/voices.h"

namespace {

using test::HasBuiltEntry;
using test::kBuiltLanguages;
using test::Name;
using test::ReadBuiltEntry;

std::vector<Name> Names()
{
    return test::ReadNames("contentkit/episode1_lines.txt", {"subject"});
}

// The built story dialogue of a language, read by the game's reader.
CDialogue* Story(const std::string& language)
{
    static std::map<std::string, std::unique_ptr<CDialogue>> read;
    auto& d = read[language];
    if (!d) {
        std::string text;
        if (!ReadBuiltEntry("Dialogue", "Dialogue\\" + language + "\\dialogue.txt", text))
            return nullptr;
        d = CDialogue::FromText(text, "dialogue.txt");
    }
    return d.get();
}

// "1.1.3.16.2" as its numbers; empty when it is not n numbers 0 to 255.
std::vector<std::uint8_t> Address(const std::string& text, std::size_t n)
{
    std::vector<std::uint8_t> a;
    std::istringstream in(text);
    std::string part;
    while (std::getline(in, part, '.')) {
        if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos || std::stoi(part) > 255)
            return {};
        a.push_back(std::uint8_t(std::stoi(part)));
    }
    return a.size() == n ? a : std::vector<std::uint8_t>{};
}

const SReplique* FirstSpoken(const SDialogue* d)
{
    for (const SReplique* r = d != nullptr ? d->pReplique.get() : nullptr; r != nullptr; r = r->pNextReplique.get())
        if (r->numReplique != 0)
            return r;
    return nullptr;
}

// Why a language's dialogue file lacks the name, or empty.
std::string MissingDialogue(const Name& n, CDialogue& story)
{
    const std::vector<std::uint8_t> a = Address(n.name, n.kind == "line" ? 6 : 5);
    if (a.empty())
        return "not an address";
    SDialogue* d = story.Dialogue(a[0], a[1], a[2], a[3], a[4]);
    if (d == nullptr)
        return "no such dialogue";
    if (n.kind == "dialogue")
        return FirstSpoken(d) != nullptr ? "" : "no spoken line";
    if (n.kind == "line")
        return story.Replique(a[0], a[1], a[2], a[3], a[4], a[5]) != nullptr ? "" : "no such line";
    if (n.kind == "follows")
        return a[4] > 0 && d->pPrevDialogue != nullptr && d->pPrevDialogue->numDialogue == a[4] - 1
                   ? ""
                   : "not right after the dialogue before it";
    // A subject: its title line, in the state the code needs.
    if (story.Replique(a[0], a[1], a[2], a[3], a[4], 0) == nullptr)
        return "no line 0";
    const int state = story.GetSujetType(a[0], a[1], a[2], a[3], a[4]);
    if (n.scope == "offered")
        return state == 1 || state == 2 ? "" : "not offered by the file";
    return n.scope == "any" ? "" : "an unknown subject scope";
}

std::string Missing(const Name& n)
{
    if (n.kind == "dialogue" || n.kind == "line" || n.kind == "subject" || n.kind == "follows") {
        for (const char* language : kBuiltLanguages) {
            CDialogue* story = Story(language);
            if (story == nullptr)
                return std::string("no dialogue file in ") + language;
            const std::string why = MissingDialogue(n, *story);
            if (!why.empty())
                return why + " in " + language;
        }
        return "";
    }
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
