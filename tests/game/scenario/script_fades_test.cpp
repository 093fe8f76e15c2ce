// Fades: each direction runs one fade at a time, its end is reported once,
// and the running fade is looked up under the colour of the previous one.
#include <gtest/gtest.h>

#include "game/scenario/script_fades.h"
#include "tests/game/entities/effects_support.h"

namespace {

class Fades : public effects_test::World {
protected:
    explicit Fades(const char* absent = nullptr)
    {
        iModels.Add("voile", {{"HEX_voile"}});
        for (const char* nom : {"fondu_in_blanc", "fondu_out_blanc", "fondu_in_noir", "fondu_out_noir"}) {
            if (absent != nullptr && std::string(nom) == absent)
                continue;
            Script(std::string(nom) + ".eff", std::string(nom) + " = OBJET\n voile x_" + nom + " " + nom + "\n");
            Script(std::string(nom) + ".ses", "MAPPING :: fondu { NumberOfTextures = 1 SizeX = 1 SizeY = 1 "
                                              "SizeTextureX = 1 SizeTextureY = 1 Duree = 8 }\n"
                                              "main :: HEX_voile { loop ( ) { fondu ( 30 ) ; } ; }");
        }
        gcouleur = 0;
        Idfadein = Idfadeout = 0;
        bfadein = bfadeout = false;
    }
    // The fade of that effect started last comes to its end.
    static void Ends(const char* effet, int instance) { CEffets::GetEffectName(effet)->Stop(instance); }
};

TEST_F(Fades, OutToBlackThenInFromBlack)
{
    EXPECT_FALSE(EndFadeOut()) << "no fade-out yet";
    ASSERT_TRUE(FadeOut(1));
    EXPECT_EQ(gcouleur, 1);
    EXPECT_TRUE(CEffets::GetEffectName("fondu_out_noir")->IsActif(Idfadeout));
    EXPECT_FALSE(FadeOut(1)) << "one fade-out at a time";
    EXPECT_FALSE(EndFadeOut());
    Ends("fondu_out_noir", Idfadeout);
    EXPECT_TRUE(EndFadeOut());
    EXPECT_FALSE(EndFadeOut()) << "reported once";

    ASSERT_TRUE(FadeIn(1));
    EXPECT_TRUE(CEffets::GetEffectName("fondu_in_noir")->IsActif(Idfadein));
    EXPECT_FALSE(CEffets::GetEffectName("fondu_in_blanc")->IsActif());
    EXPECT_FALSE(FadeIn(1));
    Ends("fondu_in_noir", Idfadein);
    EXPECT_TRUE(EndFadeIn());
    EXPECT_FALSE(EndFadeIn());
    EXPECT_TRUE(FadeIn(1)) << "the next fade starts";
}

// The running fade is sought under the previous colour: a white fade-in
// while a black one runs is refused, and the colour stays black.
TEST_F(Fades, TheRunningFadeIsThatOfThePreviousColour)
{
    ASSERT_TRUE(FadeIn(1));
    EXPECT_FALSE(FadeIn(0));
    EXPECT_EQ(gcouleur, 1);
    Ends("fondu_in_noir", Idfadein);
    ASSERT_TRUE(FadeIn(0));
    EXPECT_EQ(gcouleur, 0);
    EXPECT_TRUE(CEffets::GetEffectName("fondu_in_blanc")->IsActif(Idfadein));
    // Directions are apart: a fade-out starts while the fade-in runs.
    EXPECT_TRUE(FadeOut(0));
}

// Story start-up did not load it and it has no script: reported by the
// effects, and it ends at once, so that whoever waits for its end goes on.
class WithoutBlackFadeOut : public Fades {
protected:
    WithoutBlackFadeOut() : Fades("fondu_out_noir") {}
};

TEST_F(WithoutBlackFadeOut, AMissingFadeEffectEndsAtOnce)
{
    EXPECT_TRUE(FadeOut(1));
    ExpectMessage("CEffetsScriptLexico() :\n fondu_out_noir.eff Fichier script introuvable !!");
    EXPECT_EQ(gcouleur, 1);
    EXPECT_TRUE(EndFadeOut());
    EXPECT_FALSE(EndFadeOut()) << "reported once";
    EXPECT_TRUE(FadeOut(1)) << "and the next starts";
    EXPECT_TRUE(EndFadeOut());
    // The other colour is there and runs.
    ASSERT_TRUE(FadeOut(0));
    EXPECT_FALSE(EndFadeOut());
}

} // namespace
