// The settings file "Meridane.INI": its exact form, reading with the
// built-in values and the ranges, and a write that replaces the file whole
// or leaves it as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/common/shell_globals.h"
#include "game/ui/menu_settings.h"
#include "platform/host/data_path.h"
#include "tests/support/fixtures.h"

namespace {

namespace fs = std::filesystem;

const char* const kDefaults = "[CONFIG]\nxSize = 640\nySize = 480\nHardwareDisplay = 0\nVolumeMusic = 10\n"
                              "VolumeSound = 10\nVolumeDialogue = 10\nLanguageIndex = 0\nSubTitles = 1\n"
                              "InstallLanguageIndex = 0\n";

class Settings : public ::testing::Test {
protected:
    void SetUp() override
    {
        iOldRoot = host::DataRoot();
        host::SetDataRoot(iDir.path());
        Read("");
    }
    void TearDown() override
    {
        Read("");
        xSize = 640;
        ySize = 480;
        showType = 0;
        host::SetDataRoot(iOldRoot);
    }

    static void Read(const std::string& text) { Interface3D_ReadConfigText(text.data(), text.size()); }
    std::string FileText() const
    {
        const std::vector<std::uint8_t> bytes = test::ReadFile(iDir / kConfigFileName);
        return std::string(bytes.begin(), bytes.end());
    }

    test::TempDir iDir;
    fs::path iOldRoot;
};

TEST_F(Settings, TheBuiltInValuesAreWrittenInTheirOrderAndForm)
{
    EXPECT_EQ(Interface3D_ConfigText(), kDefaults);
    Interface3D_SaveConfig();
    EXPECT_EQ(FileText(), kDefaults);
    EXPECT_FALSE(fs::exists(iDir / "Meridane.INI.tmp"));
}

TEST_F(Settings, AFileOfOnlyTheSectionGivesTheBuiltInValues)
{
    Read("[CONFIG]\r\nVolumeMusic = 3\r\n");
    EXPECT_EQ(ITFVolumeMusic, 3);
    Read("[CONFIG]\r\n");
    EXPECT_EQ(Interface3D_ConfigText(), kDefaults);
    EXPECT_EQ(xSize, 640u);
    EXPECT_EQ(showType, 0);
}

TEST_F(Settings, ValuesAreReadAndBroughtIntoRange)
{
    struct Case {
        const char* text;
        unsigned width, height;
        int hardware;
        long music, sound, dialogue, language;
        int subtitles;
    };
    const Case cases[] = {
        {"xSize = 800\nySize = 600\nHardwareDisplay = 1\nVolumeMusic = 4\nVolumeSound = 0\nVolumeDialogue = 7\n"
         "LanguageIndex = 2\nSubTitles = 0\n",
         800, 600, 1, 4, 0, 7, 2, 0},
        // Sizes go to the standard one at or below the width; volumes to 0
        // to 10; only 1 shows the subtitles; words read as 0.
        {"xSize = 1000\nySize = 480\nVolumeMusic = 42\nVolumeSound = -3\nSubTitles = 2\n", 800, 600, 0, 10, 0, 10, 0, 0},
        {"xSize = 5000\nHardwareDisplay = 7\nVolumeDialogue = beaucoup\nLanguageIndex = -4\n", 1024, 768, 0, 10, 10, 0, 0,
         1},
        {"xSize = 12\nySize = 9999\nVolumeMusic = 99999999999999999999\n", 640, 480, 0, 10, 10, 10, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Read(std::string("[CONFIG]\n") + c.text);
        EXPECT_EQ(xSize, c.width);
        EXPECT_EQ(ySize, c.height);
        EXPECT_EQ(showType, c.hardware);
        EXPECT_EQ(ITFVolumeMusic, c.music);
        EXPECT_EQ(ITFVolumeSound, c.sound);
        EXPECT_EQ(ITFVolumeDialogue, c.dialogue);
        EXPECT_EQ(LanguageIndex, c.language);
        EXPECT_EQ(bSousTitres, c.subtitles);
    }
}

// A value that is no number is a damaged file, not a choice: the subtitles
// keep their built-in setting and the log names what was read.
TEST_F(Settings, ASubtitlesValueThatIsNoNumberKeepsTheDefaultAndIsLogged)
{
    struct Case {
        const char* value;
        int subtitles;
        bool logged;
    } cases[] = {
        {"oui", 1, true}, {"1abc", 1, true}, {"0", 0, false}, {"1", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        fs::remove(iDir / "Meridane.log");
        bSousTitres = c.subtitles == 1 ? 0 : 1;
        Read(std::string("[CONFIG]\nSubTitles = ") + c.value + "\n");
        EXPECT_EQ(bSousTitres, c.subtitles);
        std::string log;
        if (fs::exists(iDir / "Meridane.log")) {
            const std::vector<std::uint8_t> bytes = test::ReadFile(iDir / "Meridane.log");
            log.assign(bytes.begin(), bytes.end());
        }
        EXPECT_EQ(log.find(std::string("SubTitles = ") + c.value) != std::string::npos, c.logged) << log;
    }
}

TEST_F(Settings, TheFileKeepsItsSizeWhateverTheRunUses)
{
    test::WriteFile(iDir / kConfigFileName, std::string("[CONFIG]\nxSize = 1024\nySize = 768\nHardwareDisplay = 1\n"));
    Interface3D_LoadConfig();
    // The command line and a software display forced at start-up change
    // the run, not the file.
    xSize = 800;
    ySize = 600;
    showType = 0;
    Interface3D_SaveConfig();
    EXPECT_EQ(FileText().substr(0, 58), "[CONFIG]\nxSize = 1024\nySize = 768\nHardwareDisplay = 1\nVolu");
}

TEST_F(Settings, AMissingFileKeepsTheValuesAndAnUnwritableOneIsLeftAlone)
{
    Read("[CONFIG]\nVolumeSound = 2\n");
    Interface3D_LoadConfig();
    EXPECT_EQ(ITFVolumeSound, 2);
    // A folder in the file's place cannot be replaced by a file.
    fs::create_directory(iDir / kConfigFileName);
    Interface3D_SaveConfig();
    EXPECT_TRUE(fs::is_directory(iDir / kConfigFileName));
    EXPECT_FALSE(fs::exists(iDir / "Meridane.INI.tmp"));
}

} // namespace
