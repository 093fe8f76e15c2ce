// The blocks the saved-game file writes itself, one by one: cameras and
// tracking, musics, and the teardown of the world.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/core/frame.h"
#include "game/common/dialogue.h"
#include "game/common/shell_globals.h"
#include "game/scenario/tracking.h"
#include "game/sound/musique.h"
#include "game/state/interface_moteur.h"
#include "game/ui/interface3d.h"
#include "game/ui/saved_game_blocks.h"
#include "game/world/camera_zone.h"
#include "game/world/game_camera.h"
#include "game/world/trigger.h"
#include "tests/game/sound/audio_test_support.h"
#include "tests/support/scenario_harness.h"

namespace {

using Bytes = std::vector<char>;

// Runs a block writer into memory and returns its bytes, so a test can check the layout or hand
// them to Read.
Bytes Written(bool (*write)(std::FILE*))
{
    char* data = nullptr;
    std::size_t size = 0;
    std::FILE* file = open_memstream(&data, &size);
    EXPECT_TRUE(write(file));
    // Closed before the copy: the stream's buffer and size are certain only after a flush or
    // close. The buffer is then the caller's to free.
    std::fclose(file);
    Bytes bytes(data, data + size);
    std::free(data);
    return bytes;
}

// Takes the bytes by value because fmemopen wants a buffer it may write to. The position is
// checked before closing, so a reader that stops short or runs on is noticed even if it reports
// success.
bool Read(Bytes bytes, bool (*read)(std::FILE*))
{
    std::FILE* file = fmemopen(bytes.data(), bytes.size(), "rb");
    const bool ok = read(file);
    EXPECT_EQ(std::ftell(file), static_cast<long>(bytes.size())) << "the reader takes what the writer wrote";
    std::fclose(file);
    return ok;
}

using V3 = Vezaziz::CT3DVector<float>;

TEST(CameraBlock, TheCurrentCameraFlagsAndPlacementsComeBack)
{
    test::Scenario world("decor PAG\n"
                         "camera c_01 1 0 -200 400\n"
                         "camera c_02 2 100 -200 400 yaw 90\n");
    CGCamera* second = cam_select;
    // The camera declared last is the current one, so the first is looked up by its number.
    CGCamera* first = cam_select->GetCamNum(1);
    first->SetFlag(CGCamera::active | CGCamera::fixed);
    RetardTracking = 0.25f;
    Camera_Lock = 1;
    zone_current = 4;
    const Bytes block = Written(EcritCameras);
    EXPECT_EQ(block[0], 2) << "the current camera";
    // The count is 16 bits, low byte first.
    EXPECT_EQ(block[1] | block[2] << 8, 2) << "two records";

    // Each saved value is changed, so what the checks find afterwards can only have come from the
    // block.
    cam_select = first;
    first->SetFlag(0);
    second->Cam_moteur.Frame().Translation(Vezaziz::C3DFrame::World(), V3(0, 0, 0));
    RetardTracking = 0.0f;
    Camera_Lock = 0;
    zone_current = -1;
    ASSERT_TRUE(Read(block, LitCameras));
    // Drops the messages of the load, which this test doesn't look at.
    world.Messages().Take();
    EXPECT_EQ(cam_select, second);
    // Loading also turns the engine's camera pointer to the restored camera.
    EXPECT_EQ(pCamera_courante, &second->Cam_moteur);
    EXPECT_EQ(first->GetFlag(), CGCamera::active | CGCamera::fixed);
    const V3 at = second->Cam_moteur.Frame().Translation(Vezaziz::C3DFrame::World());
    EXPECT_NEAR(at[0], 100.0f, 1e-3);
    EXPECT_NEAR(at[2], 400.0f, 1e-3);
    EXPECT_FLOAT_EQ(RetardTracking, 0.25f);
    EXPECT_EQ(Camera_Lock, 1);
    EXPECT_EQ(zone_current, 4);
    // These globals outlive the scenario, so they are cleared for the tests that follow.
    Camera_Lock = 0;
    RetardTracking = 0.0f;
}

TEST(CameraBlock, WithoutACurrentCameraEveryRecordIsReadAndDropped)
{
    test::Scenario world("decor PAG\ncamera c_01 1 0 -200 400\n");
    const Bytes block = Written(EcritCameras);
    CGCamera* camera = cam_select;
    cam_select = nullptr;
    const Bytes none = Written(EcritCameras);
    EXPECT_EQ(none[0], 0);
    EXPECT_EQ(none[1] | none[2] << 8, 0) << "no current camera, no records";
    // The block holds one record. Read also checks that it is taken whole, though there is no
    // camera to apply it to.
    ASSERT_TRUE(Read(block, LitCameras));
    EXPECT_EQ(cam_select, nullptr);
    // Put back so that the scenario is torn down with the camera it was built with.
    cam_select = camera;
}

// The musics' block over the real music manager on a null device.
class MusicBlock : public audiotest::AudioTest {
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        // A music manager is there only with the sound on.
        iSound = globalSound;
        globalSound = true;
        Archive(bfMusiques, "Musiques.bf", "Musiques",
                {{"theme.apc", audiotest::Apc(audiotest::Tone(150000, 2, 300), 2)},
                 {"vent.apc", audiotest::Apc(audiotest::Tone(150000, 2, 500), 2)}});
        // The manager knows two musics, 0 and 1; the null ends the list of names.
        pCMusique = new CMusique(const_cast<const char**>(kNames));
        pCMusique->volumeMusique = 100;
    }
    void TearDown() override
    {
        // Deleted before the sound flag and the base fixture go back. After the teardown test the
        // pointer is already null, which delete accepts.
        delete pCMusique;
        pCMusique = nullptr;
        globalSound = iSound;
        AudioTest::TearDown();
    }
    static constexpr const char* kNames[] = {"theme", "vent", nullptr};
    bool iSound = true;
};

TEST_F(MusicBlock, APlayingMusicIsWrittenWithItsChannelAndStartsAgainOnLoading)
{
    ASSERT_TRUE(pCMusique->StartMusique(0, 1, CHANNEL_AMBIANCE_GAME, 0, -1));
    pCMusique->SetVolume(60, 0);
    pCMusique->SetVolume(40, 1);
    pCMusique->SetMusiquePlayed(1, true);
    const Bytes block = Written(EcritMusiques);
    // A 4-byte count of 59, then 59 records of 8 bytes: 476 in all. The number of records doesn't
    // depend on how many musics the manager knows.
    ASSERT_EQ(block.size(), 4u + 59 * 8);
    EXPECT_EQ(Bytes(block.begin(), block.begin() + 4), (Bytes{59, 0, 0, 0}));
    // Index, volume and channel take two bytes each, low byte first, and the two flags one byte
    // each. A channel of -1, -1 is 0xFFFF, meaning none.
    EXPECT_EQ(Bytes(block.begin() + 4, block.begin() + 12), (Bytes{0, 0, 60, 0, 1, 1, 2, 0}))
        << "index, volume, playing, played, channel";
    EXPECT_EQ(Bytes(block.begin() + 12, block.begin() + 20), (Bytes{1, 0, 40, 0, 0, 1, -1, -1}))
        << "not playing: no channel";
    EXPECT_EQ(Bytes(block.begin() + 20, block.begin() + 28), (Bytes{2, 0, 0, 0, 0, 0, -1, -1}))
        << "an index the manager does not know";

    // Stops the music and overwrites volumes and flags, so that the load has something to restore.
    pCMusique->StopAllMusiques();
    pCMusique->SetVolumeAllMusique(100);
    pCMusique->SetMusiquePlaying(0, false);
    pCMusique->SetMusiquePlayed(1, false);
    ASSERT_TRUE(Read(block, LitMusiques));
    EXPECT_TRUE(pCMusique->IsChannelPlaying(CHANNEL_AMBIANCE_GAME));
    EXPECT_EQ(pCMusique->GetIndexMusique(CHANNEL_AMBIANCE_GAME), 0);
    EXPECT_EQ(pCMusique->GetVolume(1), 40);
    EXPECT_TRUE(pCMusique->IsMusiquePlayed(1));
}

TEST_F(MusicBlock, APlayingMusicWithoutChannelStartsOnTheGameMusicChannel)
{
    Bytes block = Written(EcritMusiques);
    // Skips the 4-byte count and 4 bytes of index and volume to reach the playing flag. Nothing
    // was started, so the record claims to play without naming a channel; the load then picks one
    // and logs it.
    block[4 + 4] = 1;  // music 0 playing, its channel left at 0xFFFF
    ASSERT_TRUE(Read(block, LitMusiques));
    EXPECT_TRUE(pCMusique->IsChannelPlaying(CHANNEL_MUSIC_GAME));
    const auto log = test::ReadFile(iDir / "Meridane.log");
    EXPECT_NE(std::string(log.begin(), log.end()).find("* loadgame() : Invalid Channel music 0!!\n"), std::string::npos);
}

// A game music that comes back with a saved game is started as level code
// starts one: logged, and known to the menu as the last one played, which
// the menu plays again when it closes.
TEST_F(MusicBlock, AGameMusicLoadedIsTheLastOnePlayed)
{
    ASSERT_TRUE(pCMusique->StartMusique(1, 1, CHANNEL_MUSIC_GAME, 0, -1));
    const Bytes block = Written(EcritMusiques);
    pCMusique->StopAllMusiques();
    // Set to the other music, so the 1 expected below has to come from the load.
    Interface3D_SetLastPlayedMusic(0);
    ASSERT_TRUE(Read(block, LitMusiques));
    EXPECT_EQ(pCMusique->GetIndexMusique(CHANNEL_MUSIC_GAME), 1);
    EXPECT_EQ(GetPlayingMusique(), 1);
    const auto log = test::ReadFile(iDir / "Meridane.log");
    EXPECT_NE(std::string(log.begin(), log.end()).find("* JouerMusique(1, CHANNEL_MUSIC_GAME)= 1\n"), std::string::npos);
    // The last music played is a global, so it is reset for later tests.
    Interface3D_SetLastPlayedMusic(-1);
}

TEST_F(MusicBlock, TheTeardownStopsTheStreamsBeforeTheManagerGoes)
{
    ASSERT_TRUE(pCMusique->StartMusique(0, 1, CHANNEL_MUSIC_GAME, 0, -1));
    // A second stream, read from the archive on the voice channel, so the manager goes while two
    // streams are open.
    ASSERT_TRUE(pCMusique->StartAdpcmFile("Musiques\\vent.apc", CHANNEL_VOIX, 100, 1, bfMusiques));
    // release() hands the dialogue to the global, and DemolitMonde then has to free it and clear
    // the pointer.
    pCDialogue = CDialogue::FromText("[1.1.1.1.1]\r\n[1.p_a] a\r\n", "dialogue.txt").release();
    DemolitMonde();
    EXPECT_EQ(pCMusique, nullptr);
    EXPECT_EQ(pCDialogue, nullptr);
    EXPECT_EQ(entite_track, nullptr);
}

} // namespace
