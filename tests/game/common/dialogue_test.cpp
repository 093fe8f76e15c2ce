// The dialogue-file reader and the tree's lookups and cursors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/console.h"
#include "game/common/dialogue.h"
#include "media/bigfile/bigfile_manager.h"
#include "media/bigfile/bigfile_writer.h"
#include "platform/host/data_path.h"
#include "tests/support/fixtures.h"

namespace {

// Collects the console's lines while it lives.
class ConsoleLines {
public:
    ConsoleLines() : iPrevious(Vezaziz::ConsoleCallbackFunction(&ConsoleLines::Take)) { Lines().clear(); }
    ~ConsoleLines() { Vezaziz::ConsoleCallbackFunction(iPrevious); }
    static std::vector<std::string>& Lines()
    {
        static std::vector<std::string> lines;
        return lines;
    }

private:
    static void Take(const char* line) { Lines().emplace_back(line); }
    Vezaziz::ConsoleHandler iPrevious;
};

std::string Text(SReplique* r) { return r ? r->pReplique.get() : "<none>"; }

// Every line of a dialogue, as "number:speaker:text".
std::string Lines(CDialogue& d, int m, int e, int s, int v, int n)
{
    std::string out;
    SDialogue* dialogue = d.Dialogue(m, e, s, v, n);
    if (!dialogue)
        return "<no dialogue>";
    for (SReplique* r = dialogue->pReplique.get(); r; r = r->pNextReplique.get())
        out += std::to_string(r->numReplique) + ":" + r->pPrefixePerso.get() + ":" + r->pReplique.get() + "|";
    return out;
}

struct ReaderCase {
    const char* name;
    std::string file;
    int dialogue[5];      // the dialogue to list
    const char* lines;    // what it holds
    const char* message;  // the start of the console line, or ""
};

class Reader : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(Reader, BuildsTheTreeOfTheFile)
{
    const ReaderCase& c = GetParam();
    ConsoleLines console;
    auto d = CDialogue::FromText(c.file, "test.txt");
    const int* n = c.dialogue;
    EXPECT_EQ(Lines(*d, n[0], n[1], n[2], n[3], n[4]), c.lines);
    if (*c.message) {
        ASSERT_EQ(console.Lines().size(), 1u);
        EXPECT_EQ(console.Lines()[0].rfind(c.message, 0), 0u) << console.Lines()[0];
    } else {
        EXPECT_TRUE(console.Lines().empty()) << console.Lines()[0];
    }
}

const ReaderCase kReaderCases[] = {
    {"PlainLines", "[1.1.3.2.4]\r\n[1.p_hero] Bonjour.\r\n[2.P_Mikis]   Salut  \r\n", {1, 1, 3, 2, 4},
     "1:p_hero:Bonjour.|2:p_mikis:Salut  |", ""},
    {"FreeTextAndBlankLinesAnywhere", "comment\r\n\r\n[1.1.1.1.1]\r\nfree text\r\n[1.p_a] x\r\n\r\n", {1, 1, 1, 1, 1},
     "1:p_a:x|", ""},
    {"ALineWithOneDotIsALineOfDialogue", "[1.1.1.1.1]\r\n[3.p_hero] Hello. Yes.\r\n", {1, 1, 1, 1, 1},
     "3:p_hero:Hello. Yes.|", ""},
    {"AHeaderWhereLinesAreExpectedStartsANewDialogue",
     "[1.1.1.1.1]\r\n[1.p_a] one\r\n[1.2.3.4.5]\r\n[1.p_b] two\r\n", {1, 2, 3, 4, 5}, "1:p_b:two|", ""},
    {"NumbersWrapAt256", "[257.1.1.1.256]\r\n[258.p_a] wrapped\r\n", {1, 1, 1, 1, 0}, "2:p_a:wrapped|", ""},
    {"TheSpeakerIsLowerCasedTheTextKeepsItsCase", "[1.1.1.1.1]\r\n[0.P_AON] Le Sujet\r\n", {1, 1, 1, 1, 1},
     "0:p_aon:Le Sujet|", ""},
    {"LinesKeepTheFileOrder", "[1.1.1.1.1]\r\n[2.p_a] deux\r\n[1.p_a] un\r\n", {1, 1, 1, 1, 1},
     "2:p_a:deux|1:p_a:un|", ""},
    {"ARepeatedHeaderContinuesItsDialogue", "[1.1.1.1.1]\r\n[1.p_a] a\r\n[1.1.1.1.2]\r\n[1.p_b] b\r\n"
                                            "[1.1.1.1.1]\r\n[2.p_a] c\r\n",
     {1, 1, 1, 1, 1}, "1:p_a:a|2:p_a:c|", ""},
    {"ARepeatedLineNumberStopsTheReader", "[1.1.1.1.1]\r\n[1.p_a] a\r\n[1.p_a] again\r\n[2.p_a] never\r\n",
     {1, 1, 1, 1, 1}, "1:p_a:a|", "Erreur Dialogue en double : test.txt ,buffer : [1.p_a] again ,ligne : 3"},
    {"AHeaderLackingASeparatorStopsTheReader", "[1.1.1]\r\n[1.p_a] a\r\n", {1, 1, 1, 0, 0}, "<no dialogue>",
     "Erreur format fichier : test.txt ,buffer : [1.1.1] ,ligne : 1"},
    {"AWordWhereAHeaderIsExpectedIsAFormatError", "[WORD.xyz]\r\n", {0, 0, 0, 0, 0}, "<no dialogue>",
     "Erreur format fichier : "},
    {"AWordWhereLinesAreExpectedIsLineZero", "[1.1.1.1.1]\r\n[WORD.xyz] texte\r\n[WORD.abc]\r\n", {1, 1, 1, 1, 1},
     "0:xyz:texte|", ""},
    {"ALineOfDialogueWithoutADotIsAFormatError", "[1.1.1.1.1]\r\n[1 p_a] x\r\n", {1, 1, 1, 1, 1}, "<no dialogue>",
     "Erreur format fichier : "},
    {"NothingAfterTheBracketIsIgnoredBlanksGiveAnEmptyText", "[1.1.1.1.1]\r\n[1.p_a]\r\n[2.p_b]   \r\n",
     {1, 1, 1, 1, 1}, "2:p_b:|", ""},
    {"AHeaderWithoutLinesCreatesNothing", "[1.1.1.1.1]\r\n[1.1.1.1.2]\r\n[1.p_a] x\r\n", {1, 1, 1, 1, 1},
     "<no dialogue>", ""},
    {"ASpeakerWithoutClosingBracketRunsToTheEndAndIsIgnored", "[1.1.1.1.1]\r\n[1.p_a x\r\n[2.p_b] y\r\n",
     {1, 1, 1, 1, 1}, "2:p_b:y|", ""},
    // A lone LF or CR ends a line as CR LF does, and the next line keeps
    // its first byte: a file written with bare line feeds reads whole.
    {"LoneLineFeedsAndALastLineWithoutEnd", "[1.1.1.1.1]\n[1.p_a] a\n[2.p_b] b", {1, 1, 1, 1, 1},
     "1:p_a:a|2:p_b:b|", ""},
    {"LoneCarriageReturnsKeepTheNextLinesFirstByte", "[1.1.1.1.1]\r[1.p_a] a\r[2.p_b] b\r", {1, 1, 1, 1, 1},
     "1:p_a:a|2:p_b:b|", ""},
    {"MixedLineEndsCountOneLineEach", "[1.1.1.1.1]\r\n[1.p_a] a\n\n[2.p_b] b\r[1.p_a] again\r\n",
     {1, 1, 1, 1, 1}, "1:p_a:a|2:p_b:b|",
     "Erreur Dialogue en double : test.txt ,buffer : [1.p_a] again ,ligne : 5"},
    {"ZeroBytesAfterALineEndAreSkipped", std::string("[1.1.1.1.1]\r\n\0\0[1.p_a] a\r\n", 26), {1, 1, 1, 1, 1},
     "1:p_a:a|", ""},
    {"AFileEndingInALoneCarriageReturn", "[1.1.1.1.1]\r\n[1.p_a] a\r", {1, 1, 1, 1, 1}, "1:p_a:a|", ""},
    {"AFileEndingInALoneLineFeed", "[1.1.1.1.1]\n[1.p_a] a\n", {1, 1, 1, 1, 1}, "1:p_a:a|", ""},
    {"LeadingBlanksAndSignsReadAsAtoiDoes", "[ 1. 2.+3.4.-1]\r\n[ 7.p_a] a\r\n", {1, 2, 3, 4, 255},
     "7:p_a:a|", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, Reader, ::testing::ValuesIn(kReaderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DialogueTree, ARepeatMarkAfterTheFourthDotMarksTheDialogue)
{
    auto d = CDialogue::FromText("[1.1.1.1.1]>\r\n[1.p_a] a\r\n[1.1.1.1.2]\r\n[1.p_a] b\r\n", "t");
    EXPECT_EQ(d->Dialogue(1, 1, 1, 1, 1)->repeatDialogue, 1);
    EXPECT_EQ(d->Dialogue(1, 1, 1, 1, 2)->repeatDialogue, 0);
    EXPECT_EQ(d->Dialogue(1, 1, 1, 1, 2)->pPrevDialogue, d->Dialogue(1, 1, 1, 1, 1));
    EXPECT_EQ(d->Dialogue(1, 1, 1, 1, 1)->pPrevDialogue, nullptr);
}

TEST(DialogueTree, LookupsTakeTheFirstMatchOrTheLastChild)
{
    auto d = CDialogue::FromText("[1.1.1.1.1]\r\n[1.p_a] a\r\n[2.p_a] b\r\n[1.1.1.1.3]\r\n[1.p_a] c\r\n", "t");
    SEvenement* v = d->Evenement(1, 1, 1, 1);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(CDialogue::ChercheDialogue(9, v)->numDialogue, 3) << "the last one when none bears the number";
    EXPECT_EQ(d->Evenement(1, 1, 1, 2), nullptr);
    EXPECT_EQ(d->Replique(1, 1, 1, 1, 1, 3), nullptr);
    EXPECT_EQ(d->GetTextReplique(1, 1, 1, 1, 1, 2), "b");
    EXPECT_EQ(d->GetTextReplique(1, 1, 1, 1, 1, 5), "");
    EXPECT_EQ(d->GetNumNextReplique(1, 1, 1, 1, 1), 1);
    EXPECT_EQ(d->GetNumNextReplique(1, 1, 1, 1, 2), -1);
    EXPECT_EQ(d->GetNumNextDialogue(1, 1, 1, 1), 1);
    EXPECT_EQ(d->GetNumNextDialogue(2, 1, 1, 1), -1);
}

TEST(DialogueTree, LineCursorsFollowTheListAndStopOnTheLastLine)
{
    auto d = CDialogue::FromText("[1.1.1.1.1]\r\n[1.p_a] a\r\n[5.p_a] b\r\n[3.p_a] c\r\n", "t");
    EXPECT_EQ(Text(d->GetReplique(1, 1, 1, 1, 1, 1)), "a");
    EXPECT_EQ(d->GetNumNextReplique(1, 1, 1, 1, 1), 5) << "the successor's number, not number + 1";
    EXPECT_EQ(Text(d->GetNextReplique(1, 1, 1, 1, 1)), "b");
    EXPECT_EQ(Text(d->GetNextReplique(1, 1, 1, 1, 1)), "c");
    EXPECT_EQ(Text(d->GetNextReplique(1, 1, 1, 1, 1)), "c") << "the cursor stays on the last line";
    EXPECT_TRUE(d->SetReplique(1, 1, 1, 1, 1, 4));
    EXPECT_EQ(d->GetNextReplique(1, 1, 1, 1, 1), nullptr) << "no line bears the number";
    EXPECT_FALSE(d->SetReplique(1, 1, 1, 1, 2, 1));
    EXPECT_EQ(d->GetReplique(1, 1, 1, 1, 1, 9), nullptr);
}

TEST(DialogueTree, DialogueCursorsStopOnTheLastOrOnARepeatingDialogue)
{
    auto d = CDialogue::FromText(
        "[1.1.1.1.1]\r\n[1.p_a] a\r\n[1.1.1.1.2]>\r\n[1.p_a] b\r\n[1.1.1.1.3]\r\n[1.p_a] c\r\n", "t");
    EXPECT_EQ(d->GetNextDialogue(1, 1, 1, 1)->numDialogue, 1);
    EXPECT_EQ(d->GetNextDialogue(1, 1, 1, 1)->numDialogue, 2);
    EXPECT_EQ(d->GetNextDialogue(1, 1, 1, 1)->numDialogue, 2) << "a repeating dialogue plays again";
    EXPECT_EQ(d->GetDialogue(1, 1, 1, 1, 3)->numDialogue, 3);
    EXPECT_EQ(d->GetNumNextDialogue(1, 1, 1, 1), 2) << "the last dialogue has no successor";
    EXPECT_TRUE(d->SetDialogue(1, 1, 1, 1, 3));
    EXPECT_EQ(d->GetNextDialogue(1, 1, 1, 1)->numDialogue, 3);
    EXPECT_FALSE(d->SetDialogue(1, 1, 1, 9, 1));
}

TEST(DialogueTree, FreeFunctionsGiveTheTextsAndAcceptNoObject)
{
    CDialogue* texts = CDialogue::FromText("[1.1.1.1.1]\r\n[1.25] Premier\r\n[2.80] Second\r\n", "t").release();
    EXPECT_STREQ(GetReplique(1, 1, 1, 1, 1, 1, texts), "Premier");
    EXPECT_STREQ(GetNextReplique(1, 1, 1, 1, 1, texts), "Second");
    EXPECT_EQ(GetReplique(1, 1, 1, 1, 1, 3, texts), nullptr);
    EXPECT_EQ(GetReplique(1, 1, 1, 1, 1, 1, nullptr), nullptr);
    EXPECT_EQ(GetNextReplique(1, 1, 1, 1, 1, nullptr), nullptr);
    FreeDialogue(&texts);
    EXPECT_EQ(texts, nullptr);
    FreeDialogue(&texts);
}

TEST(DialogueTree, FreshObjectsHoldTheirConstructionValues)
{
    auto d = CDialogue::FromText("", "t");
    EXPECT_EQ(d->pMission, nullptr);
    EXPECT_EQ(d->ChercheMission(1), nullptr);
    EXPECT_EQ(d->GetNextReplique(1, 1, 1, 1, 1), nullptr);
    EXPECT_EQ(d->dialogueListener, "Hero");
    EXPECT_EQ(d->bloquant, 1);
    EXPECT_EQ(d->etat, 1);
    EXPECT_EQ(d->reorient, 1);
    EXPECT_EQ(d->quit_after, 0);
    EXPECT_EQ(d->pDialogueCour, nullptr);
    EXPECT_EQ(d->repique_en_cour.first, nullptr);
}

// Through the archive: the whole file, a missing one, and every cut of it.
class ArchiveFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        iOldRoot = host::DataRoot();
        host::SetDataRoot(iDir.path());
    }
    void TearDown() override { host::SetDataRoot(iOldRoot); }
    void Write(const std::string& text)
    {
        using bigfile::WriterEntry;
        ASSERT_TRUE(bigfile::WriteArchiveFile(iDir / "Dialogue.bf",
            { WriterEntry::Folder(
                "Dialogue", { WriterEntry::Folder("Francais", { WriterEntry::File("dial.txt", text) }) }) }));
        ASSERT_EQ(iArchive.Initialize(VORNBF_VERSION), 1);
        ASSERT_EQ(iArchive.Open("Dialogue.bf"), 1);
    }
    test::TempDir iDir;
    std::filesystem::path iOldRoot;
    CBigFileManager iArchive{16};
};

TEST_F(ArchiveFile, ReadsTheWholeEntry)
{
    Write("[1.1.1.1.1]\r\n[1.p_a] Bonjour\r\n");
    ConsoleLines console;
    CDialogue d(iArchive, "Dialogue\\Francais\\dial.txt", "dial.txt");
    EXPECT_TRUE(d.Loaded());
    EXPECT_EQ(d.GetTextReplique(1, 1, 1, 1, 1, 1), "Bonjour");
    EXPECT_TRUE(console.Lines().empty());
}

TEST_F(ArchiveFile, AMissingFileLeavesAnEmptyTreeAndSaysSo)
{
    Write("");
    ConsoleLines console;
    CDialogue d(iArchive, "Dialogue\\Francais\\absent.txt", "absent.txt");
    EXPECT_FALSE(d.Loaded());
    EXPECT_EQ(d.pMission, nullptr);
    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_EQ(console.Lines()[0],
              "Erreur Ouverture Fichier absent.txt Chemin complet Dialogue\\Francais\\absent.txt\n");
}

TEST(DialogueReader, EveryTruncationKeepsTheLinesBeforeTheCut)
{
    const std::string whole = "[1.1.1.1.1]\r\n[1.p_a] un\r\n[2.p_b] deux\r\n[1.1.1.1.2]>\r\n[1.p_c] trois\r\n";
    const std::vector<std::string> lines = {"[1.p_a] un", "[2.p_b] deux", "[1.p_c] trois"};
    const std::vector<std::string> texts = {"un", "deux", "trois"};
    for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
        ConsoleLines console;
        auto d = CDialogue::FromText(whole.substr(0, cut), "t");
        std::vector<std::string> found;
        for (int n = 1; n <= 2; ++n)
            if (SDialogue* dialogue = d->Dialogue(1, 1, 1, 1, static_cast<std::uint8_t>(n)))
                for (SReplique* r = dialogue->pReplique.get(); r; r = r->pNextReplique.get())
                    found.emplace_back(r->pReplique.get());
        std::size_t complete = 0;
        for (const std::string& line : lines)
            complete += whole.find(line) + line.size() <= cut;
        ASSERT_GE(found.size(), complete) << "cut at " << cut;
        ASSERT_LE(found.size(), complete + 1) << "cut at " << cut;
        for (std::size_t i = 0; i < found.size(); ++i)
            if (i < complete)
                EXPECT_EQ(found[i], texts[i]) << "cut at " << cut;
            else
                EXPECT_EQ(texts[i].rfind(found[i], 0), 0u) << "a cut line keeps the start of its text";
        for (const std::string& line : console.Lines())
            EXPECT_EQ(line.rfind("Erreur format fichier : t ,buffer : [", 0), 0u) << "only a cut header: " << line;
    }
}

} // namespace
