// The game's music on a null sound device for a level's tests: the
// story's forty-nine tune names, the tunes of the given numbers present in
// a music archive of their own (short tones), played by the game's music
// object as the level code asks for them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/sound/musique.h"
#include "platform/host/data_path.h"
#include "tests/game/sound/audio_test_support.h"
#include "tests/support/fixtures.h"

namespace audiotest {

class StoryMusic {
public:
    explicit StoryMusic(std::initializer_list<int> present)
    {
        host::SetAudioDevices({host::MixerDevice(host::AudioBackend::Null)});
        EXPECT_EQ(Sdmgr.Initialize(VORNSND_VERSION, 0), 1);
        EXPECT_EQ(Sdmgr.Open(soundtest::Window(), Sdmgr.GetDevice(0), CSM_MODE_3D), 1);
        Sdmgr.SetOutputConfig(22050, 16, 2);
        for (int i = 0; i < 49; ++i)
            iNoms.push_back("m" + std::to_string(i));
        const std::vector<std::uint8_t> air = Apc(Tone(20000, 2), 2);
        using bigfile::WriterEntry;
        std::vector<WriterEntry> files;
        for (const int n : present)
            files.push_back(WriterEntry::File("m" + std::to_string(n) + ".apc", air));
        // The archive is a file of the test's own, never one of the data
        // folder the test plays in (for many, the build's game folder);
        // once open it is read through its handle.
        EXPECT_TRUE(bigfile::WriteArchiveFile(iDir / "Musiques.bf", {WriterEntry::Folder("Musiques", files)}));
        if (bfMusiques.IsOpen())
            bfMusiques.Close();
        EXPECT_EQ(bfMusiques.Initialize(VORNBF_VERSION), 1);
        const std::filesystem::path root = host::DataRoot();
        host::SetDataRoot(iDir.path());
        EXPECT_EQ(bfMusiques.Open("Musiques.bf"), 1);
        host::SetDataRoot(root);
        std::vector<const char*> noms;
        for (const std::string& n : iNoms)
            noms.push_back(n.c_str());
        noms.push_back(nullptr);
        iSon = globalSound;
        globalSound = true;
        pCMusique = new CMusique(noms.data());
        pCMusique->SetVolumeMusique(100);
    }
    ~StoryMusic()
    {
        FreeMusique();
        bfMusiques.Close();
        globalSound = iSon;
        Sdmgr.Close();
        host::SetAudioDevices({});
    }
    StoryMusic(const StoryMusic&) = delete;
    StoryMusic& operator=(const StoryMusic&) = delete;

private:
    test::TempDir iDir;
    std::vector<std::string> iNoms;
    bool iSon = true;
};

} // namespace audiotest
