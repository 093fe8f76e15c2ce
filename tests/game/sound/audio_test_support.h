// The game's sound manager on a null device that the test pumps, the music
// and sound-effect archives in a scratch data folder, and APC files made
// from known PCM.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/common/archives.h"
#include "game/common/shell_globals.h"
#include "media/adpcm/adpcm.h"
#include "media/bigfile/bigfile_writer.h"
#include "platform/host/audio_device.h"
#include "platform/host/data_path.h"
#include "platform/host/message_box.h"
#include "platform/host/time_source.h"
#include "tests/media/sound/sound_test_support.h"
#include "tests/support/fixtures.h"

namespace audiotest {

// Interleaved 16-bit PCM: a tone per channel, never silent for long.
inline std::vector<short> Tone(int frames, int channels, double hz = 440.0)
{
    std::vector<short> pcm;
    pcm.reserve(static_cast<std::size_t>(frames * channels));
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            pcm.push_back(
                static_cast<short>(std::lround((9000 + 3000 * c) * std::sin(2 * M_PI * hz * (c + 1) * i / 22050.0))));
    return pcm;
}

inline std::vector<std::uint8_t> Apc(const std::vector<short>& pcm, int channels)
{
    Adpcm_Init(ADPCM_VERSION);
    const int pcmSize = static_cast<int>(pcm.size() * 2);
    int size = 0;
    Adpcm_GetAdpcmSize(pcmSize, &size, channels == 2);
    std::vector<std::uint8_t> apc(static_cast<std::size_t>(size));
    EXPECT_EQ(Adpcm_Encode(pcm.data(), pcmSize, apc.data(), size, 22050, channels == 2), ADPCM_OK);
    return apc;
}

// What the game's decoder makes of an APC file, as bytes of PCM.
inline std::vector<std::uint8_t> Decoded(const std::vector<std::uint8_t>& apc)
{
    int pcmSize = 0, frequency = 0, stereo = 0;
    Adpcm_GetPcmSize(apc.data(), &pcmSize, &frequency, &stereo);
    std::vector<short> pcm(static_cast<std::size_t>(pcmSize / 2));
    Adpcm_Decode(apc.data(), static_cast<int>(apc.size()), pcm.data(), static_cast<int>(pcm.size()));
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(pcm.data());
    return {bytes, bytes + pcm.size() * 2};
}

inline bool Silent(const std::vector<std::uint8_t>& pcm)
{
    return std::all_of(pcm.begin(), pcm.end(), [](std::uint8_t b) { return b == 0; });
}

// Sdmgr opened as the game opens it, on a null device; bfMusiques,
// bfBruitages and bfVoix on archives of the given files; the virtual clock.
class AudioTest : public ::testing::Test {
protected:
    using Files = std::vector<std::pair<std::string, std::vector<std::uint8_t>>>;

    void SetUp() override
    {
        iOldRoot = host::DataRoot();
        host::SetDataRoot(iDir.path());
        host::ClearMessageBoxHistory();
        host::SetAudioDevices({host::MixerDevice(host::AudioBackend::Null)});
        ASSERT_EQ(Sdmgr.Initialize(VORNSND_VERSION, 0), 1);
        ASSERT_EQ(Sdmgr.Open(soundtest::Window(), Sdmgr.GetDevice(0), CSM_MODE_3D), 1) << Sdmgr.GetLastErrorString();
        Sdmgr.SetOutputConfig(22050, 16, 2);
        iScoped = std::make_unique<host::ScopedTimeSource>(iClock);
    }
    void TearDown() override
    {
        iScoped.reset();
        Sdmgr.Close();
        host::SetAudioDevices({});
        for (CBigFileManager* archive : {&bfMusiques, &bfBruitages, &bfVoix})
            if (archive->IsOpen())
                archive->Close();
        host::SetDataRoot(iOldRoot);
    }

    // An archive of folder\name files opened in manager.
    void Archive(CBigFileManager& manager, const char* archive, const char* folder, const Files& files)
    {
        using bigfile::WriterEntry;
        std::vector<WriterEntry> entries;
        for (const auto& [name, bytes] : files)
            entries.push_back(WriterEntry::File(name, bytes));
        ASSERT_TRUE(bigfile::WriteArchiveFile(iDir / archive, {WriterEntry::Folder(folder, entries)}));
        if (manager.IsOpen())
            manager.Close();
        ASSERT_EQ(manager.Initialize(VORNBF_VERSION), 1);
        ASSERT_EQ(manager.Open(archive), 1);
    }

    // One frame of time on the virtual clock.
    void Frame(double seconds = 1.0 / 60) { iClock.Advance(seconds); }

    test::TempDir iDir;
    std::filesystem::path iOldRoot;
    host::VirtualTimeSource iClock;
    std::unique_ptr<host::ScopedTimeSource> iScoped;
};

} // namespace audiotest
