// The languages of "EngParam.txt": the three lists, the index kept inside
// them, the installer's marker, the language buttons' limits and the font
// table of each language.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/common/fonts.h"
#include "game/common/parser.h"
#include "game/common/shell_globals.h"
#include "game/ui/menu_languages.h"
#include "game/ui/menu_settings.h"
#include "platform/host/data_path.h"
#include "tests/support/fixtures.h"

namespace {

namespace fs = std::filesystem;

// The number ending a section name is a language counted from 1, so [Fonte1_2] is the second font
// of index 0, and [NameLangage_2] holds the display names used when InstallLanguageIndex is 1.
// Language 1 alone has fonts here. "NoMore" closes the text list after three names. The literal is
// split after \xe7 because a hex escape takes in every hex digit that follows, and the "a" of
// "ais" is one.
const char* const kThree = "[TextLanguage]\r\nLanguage1 = Francais\r\nLanguage2 = English\r\nLanguage3 = Deutsch\r\n"
                           "Language4 = NoMore\r\n"
                           "[VoicesLanguage]\r\nLanguage1 = Francais\r\nLanguage2 = English\r\nLanguage3 = English\r\n"
                           "[NameLangage_1]\r\nLanguage1 = Fran\xe7" "ais\r\nLanguage2 = Anglais\r\nLanguage3 = Allemand\r\n"
                           "[NameLangage_2]\r\nLanguage1 = French\r\nLanguage2 = English\r\nLanguage3 = German\r\n"
                           "[Fonte1_1]\r\nSize = 21\r\nPoids = bold\r\nGenre = scale\r\nNameFonte = Face Un\r\n"
                           "NameFile = un.ttf\r\n"
                           "[Fonte1_2]\r\nSize = 12\r\nPoids = Bold\r\nGenre = Scale\r\nNameFonte = Face Deux\r\n"
                           "NameFile = deux.ttf\r\n"
                           "[Fonte1_3]\r\nSize = 14\r\nPoids = light\r\nGenre = non\r\nNameFonte = Face Trois\r\n"
                           "NameFile = trois.ttf\r\n";

// The language state is global, so each test starts from index 0 in a scratch data folder and
// leaves the font table, the lists and the current names ready for the next one.
class Languages : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old root has to be read before the scratch folder replaces it, or TearDown would
        // have nothing to go back to.
        iOldRoot = host::DataRoot();
        host::SetDataRoot(iDir.path());
        fs::create_directories(iDir / "Scripts");
        test::WriteFile(iDir / "Scripts" / "EngParam.txt", std::string(kThree));
        std::copy(std::begin(tFont), std::end(tFont), std::begin(iFonts));
        LanguageIndex = InstallLanguageIndex = 0;
    }
    void TearDown() override
    {
        std::copy(std::begin(iFonts), std::end(iFonts), std::begin(tFont));
        LanguageIndex = InstallLanguageIndex = 0;
        std::snprintf(textLanguage, sizeof textLanguage, "Francais");
        std::snprintf(voicesLanguage, sizeof voicesLanguage, "Francais");
        AvailableTextLanguages.clear();
        AvailableVoicesLanguages.clear();
        AvailableNameLanguages.clear();
        LanguageTotalNumber = 0;
        // TearDown runs before the fixture's members are destroyed, so the data root has left the
        // scratch folder by the time iDir goes away.
        host::SetDataRoot(iOldRoot);
    }

    // The parser takes over a private copy of the text, ended by a zero that the given size leaves
    // out. Each call makes a fresh parser at the start of its text, and the temporary in a call
    // such as I3dLangue_Init(*Reader(kThree)) lives until that call has returned.
    static std::unique_ptr<CParser> Reader(const std::string& text)
    {
        auto parser = std::make_unique<CParser>(true);
        auto copy = std::make_unique<char[]>(text.size() + 1);
        std::copy(text.begin(), text.end(), copy.get());
        copy[text.size()] = '\0';
        parser->SetBuffer(std::move(copy), text.size());
        return parser;
    }

    test::TempDir iDir;
    fs::path iOldRoot;
    SFont iFonts[kFontCount];
};

TEST_F(Languages, TheListsAndTheCurrentNames)
{
    I3dLangue_Init(*Reader(kThree));
    EXPECT_EQ(LanguageTotalNumber, 3);
    EXPECT_EQ(AvailableTextLanguages, (std::vector<std::string>{"Francais", "English", "Deutsch"}));
    EXPECT_EQ(AvailableVoicesLanguages, (std::vector<std::string>{"Francais", "English", "English"}));
    EXPECT_EQ(AvailableNameLanguages, (std::vector<std::string>{"Fran\xe7" "ais", "Anglais", "Allemand"}));
    EXPECT_STREQ(NameLanguage, "Fran\xe7" "ais");
    EXPECT_EQ(Langue_GetPrevious(), "");
    // The neighbours come from the display names, not from the text languages: index 1 gives
    // "Anglais" where the text list has "English".
    EXPECT_EQ(Langue_GetNext(), "Anglais");
}

TEST_F(Languages, TheButtonsStopAtEitherEndOfTheList)
{
    I3dLangue_Init(*Reader(kThree));
    // This fills tFont[0] with "Face Un", the value that the last check expects to outlive the
    // language changes.
    I3dLangue_ReadFontParams(*Reader(kThree));
    FnAct_LangDown();
    EXPECT_EQ(LanguageIndex, 0);
    FnAct_LangUp();
    FnAct_LangUp();
    EXPECT_EQ(LanguageIndex, 2);
    EXPECT_STREQ(textLanguage, "Deutsch");
    // One index serves all three lists, so they must stay aligned. Index 2 is Deutsch for the
    // texts but English for the voices, which is why the voices list repeats English.
    EXPECT_STREQ(voicesLanguage, "English");
    EXPECT_STREQ(NameLanguage, "Allemand");
    EXPECT_EQ(LanguageIdxSortie, 2);
    EXPECT_EQ(Langue_GetNext(), "");
    EXPECT_EQ(Langue_GetPrevious(), "Anglais");
    FnAct_LangUp();
    EXPECT_EQ(LanguageIndex, 2);
    // The new language's fonts were read: it has none, so the table stays.
    EXPECT_EQ(tFont[0].NameFonte, "Face Un");
}

TEST_F(Languages, AnIndexOutsideTheListAndAnEmptyList)
{
    // Both indexes lie past a list of three and fall back to 0. The names are then read from
    // [NameLangage_1]; an install index left at 9 would ask for a section that the text does not
    // have.
    LanguageIndex = 5;
    InstallLanguageIndex = 9;
    I3dLangue_Init(*Reader(kThree));
    EXPECT_EQ(LanguageIndex, 0);
    EXPECT_EQ(InstallLanguageIndex, 0);
    EXPECT_EQ(AvailableNameLanguages.size(), 3u);

    std::snprintf(textLanguage, sizeof textLanguage, "Francais");
    LanguageIndex = 2;
    // The end word counts in any position and here in lower case: placed first, it hides Language2
    // and leaves a total of 0. The index still returns to 0, while the current text language keeps
    // its name.
    I3dLangue_Init(*Reader("[TextLanguage]\r\nLanguage1 = nomore\r\nLanguage2 = English\r\n"));
    EXPECT_EQ(LanguageTotalNumber, 0);
    EXPECT_EQ(LanguageIndex, 0);
    EXPECT_STREQ(textLanguage, "Francais");
}

TEST_F(Languages, AnInstallersMarkerChoosesItsLanguageOnce)
{
    fs::create_directories(iDir / "langue_info");
    // The marker is found by its file name, a text language followed by ".txt". English is the
    // second entry, so both indexes become 1. The file is then deleted, so a later start does not
    // override the player's choice.
    test::WriteFile(iDir / "langue_info" / "English.txt", std::string("x"));
    I3dLangue_Init(*Reader(kThree));
    EXPECT_EQ(LanguageIndex, 1);
    EXPECT_EQ(InstallLanguageIndex, 1);
    EXPECT_FALSE(fs::exists(iDir / "langue_info" / "English.txt"));
    // The display names are those of the installation's language.
    EXPECT_STREQ(NameLanguage, "English");
    EXPECT_EQ(AvailableNameLanguages.front(), "French");
    const std::vector<std::uint8_t> ini = test::ReadFile(iDir / kConfigFileName);
    const std::string text(ini.begin(), ini.end());
    // The leading line break matters: without it "InstallLanguageIndex = 1" would satisfy this
    // search too.
    EXPECT_NE(text.find("\nLanguageIndex = 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nInstallLanguageIndex = 1\n"), std::string::npos) << text;
}

TEST_F(Languages, AMarkerNameMustStayInItsFolder)
{
    EXPECT_TRUE(MarkerNameIsPlain("English"));
    for (const char* name : {"", "..", "..\\Save\\x", "a/b", "c:x", "x\\y"})
        EXPECT_FALSE(MarkerNameIsPlain(name)) << name;
    // A language named to reach a file outside the folder never touches it.
    test::WriteFile(iDir / "victim.txt", std::string("kept"));
    fs::create_directories(iDir / "langue_info");
    // Joined to the marker folder and ".txt", this name would lead to victim.txt one level up. The
    // name is refused as a marker only; the language itself still counts, hence a total of 1.
    I3dLangue_Init(*Reader("[TextLanguage]\r\nLanguage1 = ..\\victim\r\nLanguage2 = NoMore\r\n"));
    EXPECT_TRUE(fs::exists(iDir / "victim.txt"));
    EXPECT_EQ(LanguageTotalNumber, 1);
}

TEST_F(Languages, EachFontEntryKeepsItsOwnValues)
{
    // The text has no fourth font, so this value shows whether the reader overwrites entries it
    // finds nothing for.
    tFont[3].NameFonte = "Kept";
    // The result is the size of the whole table, not the three entries present in the text.
    EXPECT_EQ(I3dLangue_ReadFontParams(*Reader(kThree)), kFontCount);
    EXPECT_EQ(tFont[0].Haut, 21);
    // "bold" gives 700 and "light" 300, while the "Bold" of the second entry falls to 400.
    EXPECT_EQ(tFont[0].Poids, 700);
    EXPECT_EQ(tFont[0].Genre, 1);
    EXPECT_EQ(tFont[0].NameFonte, "Face Un");
    EXPECT_EQ(tFont[0].NameFileFonte, "un.ttf");
    // Weights and the scaling word are compared exactly.
    EXPECT_EQ(tFont[1].Poids, 400);
    EXPECT_EQ(tFont[1].Genre, 0);
    EXPECT_EQ(tFont[1].NameFonte, "Face Deux");
    EXPECT_EQ(tFont[2].Poids, 300);
    EXPECT_EQ(tFont[2].NameFileFonte, "trois.ttf");
    // An entry the language does not have keeps what it had.
    EXPECT_EQ(tFont[3].NameFonte, "Kept");
}

} // namespace
