// The sound functions against the game's music and effect managers on a
// null sound device, and the decor events' ambiences.
#include <gtest/gtest.h>

#include <memory>

#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/state_sound.h"
#include "game/scenario/decor_events.h"
#include "game/scenario/script_music.h"
#include "game/sound/musique.h"
#include "game/sound/sound_game.h"
#include "game/state/interface_moteur.h"
#include "game/world/game_camera.h"
#include "tests/game/sound/audio_test_support.h"
#include "tests/support/scenario_harness.h"

namespace {

// Thirty-seven musics, as the story's list: 1, 2, 6 and 16 have tunes.
const char* const kNames[] = {"m00", "lac_ext", "lac_int", "m03", "m04", "m05", "ale", "m07", "m08", "m09",
                              "m10", "m11",     "m12",     "m13", "m14", "m15", "mon", "m17", "m18", "m19",
                              "m20", "m21",     "m22",     "m23", "m24", "m25", "m26", "m27", "m28", "m29",
                              "m30", "m31",     "m32",     "m33", "m34", "m35", "m36", nullptr};

class Sounds : public audiotest::AudioTest {
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        const auto tune = audiotest::Apc(audiotest::Tone(20000, 2), 2);
        Archive(bfMusiques, "Musiques.bf", "Musiques",
                {{"lac_ext.apc", tune}, {"lac_int.apc", tune}, {"ale.apc", tune}, {"mon.apc", tune}});
        Archive(bfBruitages, "Bruitage.bf", "Bruitage", {{"pasbois.APC", audiotest::Apc(audiotest::Tone(2000, 1), 1)}});
        iOldSound = globalSound;
        globalSound = true;
        pCMusique = new CMusique(const_cast<const char**>(kNames));
        pCMusique->SetVolumeMusique(100);
        SoundGame = new CSoundGame();
        SoundGame->SetVolBruitage(50);
        world = std::make_unique<test::Scenario>(
            "decor LAC\ncamera c_06 6 0 -200 400\nperso p_hex hex LAC 0 0 0\nobjet x_porte coffre LAC 100 0 0\n");
    }
    void TearDown() override
    {
        world.reset();
        FreeMusique();
        delete SoundGame;
        SoundGame = nullptr;
        globalSound = iOldSound;
        AudioTest::TearDown();
    }
    static short Volume(short channel)
    {
        auto it = pCMusique->GetChannelPlayed(channel);
        return it == pCMusique->End() ? -1 : (*it)->volume;
    }
    static int Playing()
    {
        int n = 0;
        for (short i = 0; i < 37; ++i)
            n += IsMusiquePlaying(i) ? 1 : 0;
        return n;
    }

    std::unique_ptr<test::Scenario> world;

private:
    bool iOldSound = true;
};

TEST_F(Sounds, AnAmbianceSoundsAtTheEffectVolume)
{
    JouerAmbianceBruitage(16, 1, 2, 80, false, false);
    EXPECT_TRUE(world->Messages().HasLine("vol ambiance bruitage: 40"));
    EXPECT_TRUE(world->Messages().HasLine("vol ambiance bruitage bis:40"));
    EXPECT_TRUE(IsMusiquePlaying(16));
    EXPECT_TRUE(IsChannelPlaying(2));
    EXPECT_EQ(Volume(2), 40);
    EXPECT_TRUE(StopMusique(16));
    EXPECT_FALSE(IsMusiquePlaying(16));

    // Without a music volume nothing starts.
    world->Messages().ClearLines();
    pCMusique->SetVolumeMusique(0);
    JouerAmbianceBruitage(16, 1, 2, 80, false, false);
    EXPECT_TRUE(world->Messages().HasLine("vol ambiance bruitage: 40"));
    EXPECT_FALSE(world->Messages().HasLine("vol ambiance bruitage bis:0"));
    EXPECT_FALSE(IsMusiquePlaying(16));
}

TEST_F(Sounds, WithoutSoundEveryFunctionAnswersFalse)
{
    globalSound = false;
    JouerMusique(16, 1, 1, 100, false, false);
    JouerAmbianceBruitage(16, 1, 2, 100, false, false);
    EXPECT_EQ(Playing(), 0);
    EXPECT_FALSE(IsMusiquePlaying(16));
    EXPECT_FALSE(StopChannelMusique(1));
    EXPECT_FALSE(PauseChannelMusique(1));
    EXPECT_FALSE(ContinueChannelMusique(1));
    EXPECT_FALSE(JouerBruitage("pas", "p_hex", 100, 300.0f, 4000.0f, false));
    EXPECT_FALSE(IsSoundPlaying("pas"));
    EXPECT_FALSE(StopSound("pas"));
}

TEST_F(Sounds, ReplacementsKeepTheFirstPairAndAreRemovedByName)
{
    RemplaceBruitage("pas", "pasbois", "p_hex");
    RemplaceBruitage("pas", "paspierre", "p_hex");
    EXPECT_EQ(world->Perso("p_hex").GetMapPasBruitages().at("pas"), "pasbois");
    RemplaceBruitage("grince", "claque", "x_porte");
    EXPECT_EQ(world->Objet("x_porte").GetMapPasBruitages().at("grince"), "claque");
    SuprimeRemplacementBruitage("grince", "x_porte");
    EXPECT_TRUE(world->Objet("x_porte").GetMapPasBruitages().empty());
    SuprimeRemplacementBruitage("absent", "x_porte");
    ClearRemplacementBruitage("p_hex");
    EXPECT_TRUE(world->Perso("p_hex").GetMapPasBruitages().empty());

    RemplaceBruitage("pas", "pasbois", "p_nul");
    world->Messages().Expect("RemplaceBruitage(p_nul) : l' entite n'est pas valide ou n'existe pas ...");
    SuprimeRemplacementBruitage("pas", "t_nul");
    world->Messages().Expect("RemplaceBruitage(t_nul) : l'entite n'est pas valide ou n'existe pas ...");
    ClearRemplacementBruitage("x_porte");
    world->Messages().Expect("RemplaceBruitage(x_porte) : le perso n'est pas valide ou n'existe pas ...");
}

// A character's animation plays its state's sound where it stands.
TEST_F(Sounds, AStateSoundPlaysAtTheEntity)
{
    PlayStateSound("pasbois", "p_hex", 3000.0f);
    EXPECT_TRUE(IsSoundPlaying("pasbois"));
}

TEST_F(Sounds, AnEffectWithoutNameIsNotPlayedAndLoopingSoundsAreNotKept)
{
    EXPECT_FALSE(JouerBruitage("", "p_hex", 100, 300.0f, 4000.0f, false)) << "no name, no sound";
    StopLoopingSound();
    PauseLoopingSound();
    ContinueLoopingSound();
}

// Each decor function runs every pass: its ambience starts once.
TEST_F(Sounds, ADecorAmbianceStartsOnce)
{
    EvenementMON(&InterfaceMoteur);
    EvenementMON(&InterfaceMoteur);
    EXPECT_TRUE(IsMusiquePlaying(16));
    EXPECT_EQ(Playing(), 1);
    EXPECT_EQ(Volume(2), 50);
    EvenementSAJ(&InterfaceMoteur);
    EXPECT_FALSE(IsChannelPlaying(2)) << "SAJ is silent";
}

TEST_F(Sounds, TheLakeSoundsByItsCamera)
{
    EvenementLAC(&InterfaceMoteur);
    EXPECT_TRUE(IsMusiquePlaying(1));
    EXPECT_EQ(Volume(2), 50);
    StopChannelMusique(2);
    pCMusique->GerePlayMusique();
    cam_select->SetNum(5);
    EvenementLAC(&InterfaceMoteur);
    EXPECT_TRUE(IsMusiquePlaying(2));
    EXPECT_EQ(Volume(2), 15);
}

} // namespace
