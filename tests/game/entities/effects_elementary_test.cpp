/*
 * Runs the two elementary effects, the texture animation CMappingAnim and the colour fade
 * CTransparency, without scripts or a scene. Each test builds a list of fields as a parser would
 * deliver them, constructs the effect from it and looks at Invalide(), which is null when the
 * definition can be played. Time comes from a virtual clock that is advanced by hand before each
 * DoFrame, so the frame reached is known exactly. The order of the fields counts, since a field
 * may depend on an earlier one and a repeated field replaces the first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/entities/effects_mapping.h"
#include "game/entities/effects_transparency.h"
#include "platform/host/random.h"
#include "platform/host/time_source.h"
#include "tests/game/entities/console_capture.h"

namespace {

// Short form of a Champ for the tables below. N builds a field with numbers and T a field with
// text; isText tells the effect which of the two to read.
struct F {
    std::string name;
    std::vector<int> numbers;
    std::string text;
    bool isText = false;
};

F N(const std::string& name, std::vector<int> numbers) { return {name, std::move(numbers), "", false}; }
F T(const std::string& name, const std::string& text) { return {name, {}, text, true}; }

// Keeps the order of the fields, which several tests rely on.
std::vector<Champ> Champs(const std::vector<F>& fields)
{
    std::vector<Champ> champs;
    for (const F& f : fields) {
        Champ c;
        c.Nom_Champ = f.name;
        c.texte = f.isText;
        c.chaine_champ = f.text;
        c.valeur_champ = f.numbers;
        champs.push_back(c);
    }
    return champs;
}

// A sheet of 256 by 256 with images of 64 by 64, so 4 columns and 4 rows, of which 4 images are
// used over a cycle of 10 frames. The extra fields come last, so they can override one of the base
// fields.
std::vector<F> Atlas(std::vector<F> more = {})
{
    std::vector<F> fields = {N("NumberOfTextures", {4}), N("SizeX", {256}),        N("SizeY", {256}),
                             N("SizeTextureX", {64}),    N("SizeTextureY", {64}), N("Duree", {10})};
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

// A frame at 30 frames a second, a little long so that the virtual clock's
// whole microseconds never fall short of it.
constexpr double kFrame = 1.0 / 30.0 + 1e-5;

class Elementary : public ::testing::Test {
protected:
    // One step after the given seconds of the virtual clock.
    template <class Effect>
    void Step(Effect& effect, double seconds)
    {
        // The clock moves first, so the effect sees the new time in its single DoFrame. A step of
        // 0 is used to start an effect at its frame 0.
        iClock.Advance(seconds);
        effect.DoFrame(nullptr);
    }

    // Must be declared before iClockInstalled, which refers to it. Members are destroyed in
    // reverse order, so the clock is uninstalled before it goes away.
    host::VirtualTimeSource iClock;
    host::ScopedTimeSource iClockInstalled{iClock};
    ConsoleCapture iConsole;
};

TEST_F(Elementary, TheCycleIsSharedEvenlyAmongTheImages)
{
    // The type of the null pointer selects the behaviour: CObjet for an object's texture, CPerso
    // for a character's.
    CMappingAnim anim(Champs(Atlas({N("Start", {1})})), static_cast<CObjet*>(nullptr));
    ASSERT_EQ(anim.Invalide(), nullptr);
    // 10 frames over 4 images make 2.5 each. The ends fall at 2.5, 5, 7.5 and 10, cut to 2, 5, 7
    // and 10, which gives 2, 3, 2 and 3 frames.
    EXPECT_EQ(anim.DureeImage(), (std::vector<unsigned>{2, 3, 2, 3}));
    // The durations belong to places in the cycle and not to image numbers. With Start at 1 the
    // first place shows image 1 for 2 frames, and image 0 comes last for 3.
    EXPECT_EQ(anim.Images(), (std::vector<unsigned>{1, 1, 2, 2, 2, 3, 3, 0, 0, 0}));
}

TEST_F(Elementary, ImagesRunLeftToRightThenTopToBottom)
{
    CMappingAnim anim(Champs(Atlas({N("Duree", {16}), N("NumberOfTextures", {16})})), static_cast<CObjet*>(nullptr));
    // The second NumberOfTextures comes after Duree: the frames are shared
    // among 16 images, one each.
    ASSERT_EQ(anim.Invalide(), nullptr);
    // At 30 images a second, the image of frame 5 is image 5.
    Step(anim, 0.0);
    Step(anim, 5 * kFrame);
    EXPECT_EQ(anim.CurrentImage(), 5u);
    // Image 5 in rows of 4 is column 1, row 1, and one image is 64 / 256 = 0.25 of the sheet in
    // both directions.
    EXPECT_FLOAT_EQ(anim.getOffset().iC[0], 0.25f);
    EXPECT_FLOAT_EQ(anim.getOffset().iC[1], 0.25f);
    EXPECT_EQ(anim.getScale().iC[0], 1.0f) << "an object's texture keeps its scale";
}

TEST_F(Elementary, AnObjectsAnimationPlaysOneCycleACharactersCyclesForEver)
{
    CMappingAnim objet(Champs(Atlas()), static_cast<CObjet*>(nullptr));
    CMappingAnim perso(Champs(Atlas()), static_cast<CPerso*>(nullptr));
    Step(objet, 0.0);
    Step(perso, 0.0);
    for (int frame = 1; frame < 10; ++frame) {
        iClock.Advance(kFrame);
        objet.DoFrame(nullptr);
        perso.DoFrame(nullptr);
        ASSERT_TRUE(objet.IsActif()) << frame;
    }
    // The tenth frame completes the cycle of 10. The object stops here and shows its first image
    // again, while the character goes on.
    iClock.Advance(kFrame);
    objet.DoFrame(nullptr);
    perso.DoFrame(nullptr);
    EXPECT_FALSE(objet.IsActif());
    EXPECT_TRUE(objet.IsFini());
    EXPECT_EQ(objet.CurrentImage(), 0u);
    EXPECT_TRUE(perso.IsActif());
    EXPECT_FLOAT_EQ(perso.getScale().iC[0], 0.25f) << "a character's texture is scaled to one image";
}

TEST_F(Elementary, AWaitHoldsBackOneTimeStep)
{
    CMappingAnim anim(Champs(Atlas()), static_cast<CPerso*>(nullptr));
    Step(anim, 0.0);
    anim.Wait();
    Step(anim, 2 * kFrame);
    EXPECT_EQ(anim.CurrentImage(), 0u);
    // The held-back time is counted at the next step.
    Step(anim, kFrame);
    EXPECT_EQ(anim.CurrentImage(), 1u);
}

TEST_F(Elementary, RandomSequences)
{
    const std::vector<F> sequences = {N("NumberOfSequences", {2}), N("SequenceBegin0", {2}), N("SequenceEnd0", {0}),
                                      N("SequenceBegin1", {3}), N("SequenceEnd1", {3})};
    std::vector<F> random = sequences;
    random.push_back(T("RandomAnim", "true"));
    CMappingAnim anim(Champs(Atlas(random)), static_cast<CPerso*>(nullptr));
    ASSERT_EQ(anim.Invalide(), nullptr);
    host::Srand(1);
    // Image 0 ends sequence 0: the next sequence's first image is shown.
    Step(anim, 0.0);
    // 2 and 3 are the first images of the two sequences, and the draw may give either.
    EXPECT_TRUE(anim.CurrentImage() == 2u || anim.CurrentImage() == 3u) << anim.CurrentImage();

    std::vector<F> capital = sequences;
    capital.push_back(T("RandomAnim", "True"));
    CMappingAnim plain(Champs(Atlas(capital)), static_cast<CPerso*>(nullptr));
    Step(plain, 0.0);
    EXPECT_EQ(plain.CurrentImage(), 0u) << "\"True\" is not \"true\"";
}

TEST_F(Elementary, MappingDefinitionsThatCannotPlayAreRefused)
{
    // Where a row starts from Atlas, its extra field replaces the good value given earlier, so
    // only that one field is at fault.
    const std::vector<std::vector<F>> refused = {
        {N("NumberOfTextures", {4}), N("SizeX", {256}), N("SizeY", {256}), N("SizeTextureX", {64}),
         N("SizeTextureY", {64})},                                   // no Duree
        Atlas({N("SizeTextureX", {0})}),                             // a divisor of 0
        Atlas({N("SizeY", {0})}),                                    // a scale divided by 0
        Atlas({N("SizeTextureX", {512})}),                           // no image in a row
        Atlas({N("NumberOfTextures", {0})}),                         // no image
        Atlas({N("NumberOfTextures", {100000})}),                    // beyond the cap
        Atlas({N("NumberOfSequences", {2}), N("SequenceBegin2", {1})}),  // no sequence 2
        Atlas({T("RandomAnim", "true")}),                            // random without sequences
        Atlas({T("SizeX", "large")}),                                // a text for a number
    };
    for (std::size_t i = 0; i < refused.size(); ++i) {
        CMappingAnim anim(Champs(refused[i]), static_cast<CObjet*>(nullptr));
        // A refused definition still gives an object. The refusal is known only from Invalide(),
        // so a caller has to ask before playing it.
        EXPECT_NE(anim.Invalide(), nullptr) << i;
    }
}

TEST_F(Elementary, MisplacedMappingFieldsAreNotedAndIgnored)
{
    // The first Duree comes before the number of images and SequenceEnd0 before any number of
    // sequences, so both are dropped with a note. The last Duree has its count and gives 8 / 4 = 2
    // frames for each image.
    CMappingAnim anim(Champs({N("Duree", {10}), N("SequenceEnd0", {1}), N("Couleur", {3}), N("NumberOfTextures", {4}),
                              N("SizeX", {4}), N("SizeY", {4}), N("SizeTextureX", {1}), N("SizeTextureY", {1}),
                              N("Duree", {8})}),
                      static_cast<CObjet*>(nullptr));
    EXPECT_EQ(anim.Invalide(), nullptr);
    EXPECT_EQ(anim.DureeImage(), (std::vector<unsigned>{2, 2, 2, 2}));
    EXPECT_TRUE(iConsole.Has("CMappingAnim() : Nombre d'images non sp\xe9" "cifi\xe9!!!"));
    EXPECT_TRUE(iConsole.Has("CMappingAnim() : Nombre de s\xe9quences non sp\xe9" "cifi\xe9!!!"));
    EXPECT_TRUE(iConsole.Has("CMappingAnim() : Nom de champ inconnu!! Couleur"));
}

// The number in a Degree field's name is the frame of the key, so these rise from 0 at frame 0 to
// 255 at frame 10 and fall back to 0 at frame 20, the end of the cycle.
std::vector<F> Keys(std::vector<F> more = {})
{
    std::vector<F> fields = {T("Type", "additive"), N("NbKeys", {3}), N("Degree0", {0, 0, 0}),
                             N("Degree10", {255, 255, 255}), N("Degree20", {0, 0, 0})};
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

TEST_F(Elementary, LinearKeys)
{
    CTransparency t(Champs(Keys()), static_cast<CObjet*>(nullptr));
    ASSERT_EQ(t.Invalide(), nullptr);
    Step(t, 0.0);
    Step(t, 5 * kFrame);
    // Frame 5 is halfway between the keys at 0 and 10: 127.5 / 255 = 0.5.
    EXPECT_NEAR(t.GetCurrentTransparency().iC[0], 0.5f, 1e-5);
    EXPECT_NEAR(t.GetCurrentTransparency().iC[3], 0.5f, 1e-5) << "the opacity is the mean of the channels";
    Step(t, 10 * kFrame);
    // Frame 15 is halfway down from 255 to 0, so the value is 0.5 again.
    EXPECT_NEAR(t.GetCurrentTransparency().iC[1], 0.5f, 1e-5);
    EXPECT_TRUE(t.IsActif());
    // Frame 20 is frame 0 of the next cycle: the effect stops.
    Step(t, 5 * kFrame);
    EXPECT_FALSE(t.IsActif());
    EXPECT_TRUE(t.IsFini());
}

TEST_F(Elementary, SineAroundTheFirstKey)
{
    // Variation gives an amplitude for each channel around the first key. The first channel swings
    // around 128 / 255, about 0.5, the second has no amplitude, and the third swings around 0, so
    // its lower half has to be cut off.
    CTransparency t(Champs({T("VariationType", "sinus"), N("NbKeys", {2}), N("Degree0", {128, 128, 0}),
                            N("Degree100", {0, 0, 0}), N("Variation", {255, 0, 255})}),
                    static_cast<CObjet*>(nullptr));
    ASSERT_EQ(t.Invalide(), nullptr);
    Step(t, 0.0);
    float lowest = 1.0f, highest = 0.0f;
    // The 89 steps stay below frame 100, where the cycle ends, so the effect is still running at
    // each check.
    for (int frame = 1; frame < 90; ++frame) {
        Step(t, kFrame);
        const Vezaziz::CT4DVector<float>& c = t.GetCurrentTransparency();
        lowest = std::min(lowest, c.iC[0]);
        highest = std::max(highest, c.iC[0]);
        EXPECT_NEAR(c.iC[1], 128.0f / 255.0f, 1e-5) << "a channel without amplitude stays on the first key";
        EXPECT_GE(c.iC[2], 0.0f) << "clamped";
    }
    EXPECT_LT(lowest, 0.2f);
    EXPECT_EQ(highest, 1.0f) << "clamped";
}

TEST_F(Elementary, BlendingCodes)
{
    // The variable forms combine two codes: 0x2000000 with 2 for additive, and with 4 for
    // substractive.
    const std::pair<const char*, unsigned> codes[] = {{"additive", 2},
                                                      {"ADDITIVE_VARIABLE", 0x2000002},
                                                      {"variable", 0x2000000},
                                                      {"substractive", 4},
                                                      {"substractive_variable", 0x2000004},
                                                      {"autre", 0}};
    for (const auto& [type, code] : codes) {
        CTransparency t(Champs(Keys({T("Type", type)})), static_cast<CObjet*>(nullptr));
        // Keys already holds the type "additive", and the unknown word leaves it in place, so 2 is
        // expected there and not the 0 of the table.
        EXPECT_EQ(t.GetTransparencyType(), type == std::string("autre") ? 2u : code) << type;
    }
    std::vector<F> untyped = Keys();
    // The type is the first field of Keys. Without it the code stays 0.
    untyped.erase(untyped.begin());
    EXPECT_EQ(CTransparency(Champs(untyped), static_cast<CObjet*>(nullptr)).GetTransparencyType(), 0u);
}

TEST_F(Elementary, KeysBeyondTheirNumberAreIgnored)
{
    // NbKeys announces 3 keys and this is a fourth. It is reported and dropped, and the effect can
    // still play.
    CTransparency t(Champs(Keys({N("Degree30", {1, 2, 3})})), static_cast<CObjet*>(nullptr));
    EXPECT_EQ(t.Invalide(), nullptr);
    EXPECT_TRUE(iConsole.Has("CTransparency::Remplit_champs() : nombre de cl\xe9s d'anim invalide !!!"));
    CTransparency unknown(Champs(Keys({N("Vitesse", {1})})), static_cast<CObjet*>(nullptr));
    EXPECT_TRUE(iConsole.Has("CTransparency() : Mot inconnu ! Vitesse"));
}

TEST_F(Elementary, TransparencyDefinitionsThatCannotPlayAreRefused)
{
    const std::vector<std::vector<F>> refused = {
        {T("Type", "additive")},                                          // no keys
        {N("NbKeys", {2}), N("Degree0", {0, 0, 0})},                      // a key missing
        {N("NbKeys", {2}), N("Degree0", {0, 0, 0}), N("Degree0", {1, 1, 1})},   // no time between
        {N("NbKeys", {2}), N("Degree10", {0, 0, 0}), N("Degree5", {1, 1, 1})},  // going back
        {N("NbKeys", {1}), N("Degree10", {0, 0, 0})},                     // one key in linear mode
        {N("NbKeys", {2}), N("Degree0", {0, 0}), N("Degree5", {1, 1, 1})},      // two channels
        {N("NbKeys", {1}), N("Degree0", {0, 0, 0}), T("VariationType", "SINUS")},  // a cycle of 0
    };
    for (std::size_t i = 0; i < refused.size(); ++i) {
        CTransparency t(Champs(refused[i]), static_cast<CObjet*>(nullptr));
        EXPECT_NE(t.Invalide(), nullptr) << i;
    }
    // The same sine with its key at frame 0 is refused above because its cycle would last 0
    // frames. With the key at frame 10 the cycle has a length, and a sine has no second key to
    // interpolate towards.
    CTransparency one(Champs({N("NbKeys", {1}), N("Degree10", {0, 0, 0}), T("VariationType", "SINUS")}),
                      static_cast<CObjet*>(nullptr));
    EXPECT_EQ(one.Invalide(), nullptr) << "a sine needs only its first key";
}

} // namespace
