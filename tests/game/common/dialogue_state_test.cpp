// The dialogue block of the saved game, and the dialogue check report.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "game/common/archives.h"
#include "game/common/dialogue.h"
#include "game/state/interface_moteur.h"
#include "media/bigfile/bigfile_writer.h"
#include "platform/host/data_path.h"
#include "tests/support/fixtures.h"
#include "tests/support/message_recorder.h"

namespace {

using Bytes = std::vector<char>;

const char* const kFile =
    "[1.1.1.1.1]\r\n[0.P_AON] Sujet un\r\n[1.p_hero] Bonjour\r\n[2.p_mikis] Salut\r\n"
    "[1.1.1.1.2]>\r\n[0.p_per] Sujet deux\r\n[1.p_hero] Encore\r\n"
    "[1.1.1.2.1]\r\n[1.p_hero] Seule\r\n[3.p_hero] Suite\r\n";

// A memory file written by f.
template <class F>
Bytes Written(F f)
{
    char* data = nullptr;
    std::size_t size = 0;
    std::FILE* file = open_memstream(&data, &size);
    EXPECT_TRUE(f(file));
    std::fclose(file);
    Bytes bytes(data, data + size);
    std::free(data);
    return bytes;
}

template <class F>
bool Read(Bytes bytes, F f)
{
    std::FILE* file = fmemopen(bytes.data(), bytes.size(), "rb");
    if (!file)
        return f(nullptr);
    const bool ok = f(file);
    std::fclose(file);
    return ok;
}

Bytes Block(CDialogue& d)
{
    return Written([&](std::FILE* f) { return d.SaveDialogue(f); });
}

// The state a save keeps, as text.
std::string State(CDialogue& d)
{
    std::string out;
    const std::array<std::array<int, 5>, 3> dialogues = {{{1, 1, 1, 1, 1}, {1, 1, 1, 1, 2}, {1, 1, 1, 2, 1}}};
    for (const auto& [m, e, s, v, n] : dialogues) {
        SDialogue* dialogue = d.Dialogue(m, e, s, v, n);
        out += std::to_string(n) + ">" + std::to_string(dialogue->numRepliqueCour) + ":";
        for (SReplique* r = dialogue->pReplique.get(); r; r = r->pNextReplique.get())
            out += std::string(r->pPrefixePerso.get()) + "/" + std::to_string(r->consult) + "/" +
                   std::to_string(r->commande) + " ";
    }
    out += "ev>" + std::to_string(d.GetNumNextDialogue(1, 1, 1, 1));
    out += " cour " + std::string(d.pDialogueCour ? std::to_string(d.pDialogueCour->numDialogue) : "-");
    out += " ligne " + std::string(d.pRepliqueCour ? d.pRepliqueCour->pReplique.get() : "-");
    out += " sujets";
    for (const SNumDialogue& s : d.liste_sujet)
        out += " " + std::to_string(s.evenement) + "." + std::to_string(s.dialogue);
    out += " " + std::to_string(d.bloquant) + std::to_string(d.quit_after) + std::to_string(d.etat) +
           std::to_string(d.Num_sujet_select) + std::to_string(d.lance_sujet) + std::to_string(d.Clic_sujet) +
           std::to_string(d.reorient) + " " + d.dialogueListener + " " + std::to_string(d.sizeReplique);
    return out;
}

class DialogueBlock : public ::testing::Test {
protected:
    void SetUp() override
    {
        iVolume = CDialogue::GetVolumeVoix();
        InterfaceMoteur.Init();
        iSaved = CDialogue::FromText(kFile, "dialogue.txt");
        iFresh = CDialogue::FromText(kFile, "dialogue.txt");
    }
    void TearDown() override
    {
        CDialogue::SetVolumeVoix(iVolume);
        InterfaceMoteur.Init();
    }
    // A game in the middle of a dialogue, with subjects on offer.
    void Play()
    {
        ASSERT_TRUE(iSaved->PlayDialogue(1, 1, 1, 1, 1));
        iSaved->SetSujetType(1, 1, 1, 1, 1, 0);
        iSaved->Replique(1, 1, 1, 2, 1, 3)->commande = 7;
        iSaved->AddSujet(1, 1, 1, 1);
        iSaved->AddSujet(1, 1, 1, 1, 2);
        iSaved->bloquant = 0, iSaved->quit_after = 1, iSaved->etat = 0, iSaved->Num_sujet_select = 2;
        iSaved->lance_sujet = 2, iSaved->Clic_sujet = 1, iSaved->reorient = 0;
        iSaved->SetDialogueListener("p_mikis");
        CDialogue::SetVolumeVoix(80);
    }

    test::MessageRecorder iMessages;
    std::int16_t iVolume = 0;
    std::unique_ptr<CDialogue> iSaved;
    std::unique_ptr<CDialogue> iFresh;
};

TEST_F(DialogueBlock, AFreshTreeTakesBackEveryCursorFlagAndSubject)
{
    Play();
    const Bytes block = Block(*iSaved);
    CDialogue::SetVolumeVoix(50);
    ASSERT_TRUE(Read(block, [&](std::FILE* f) { return iFresh->LoadDialogue(f); }));
    EXPECT_EQ(State(*iFresh), State(*iSaved));
    EXPECT_EQ(State(*iFresh),
              "1>2:P_OFF/0/0 p_hero/1/0 p_mikis/0/0 2>1:p_per/0/0 p_hero/0/0 1>1:p_hero/0/0 p_hero/0/7 ev>2 cour 1 "
              "ligne Bonjour sujets 1.1 1.2 1.2 0102210 p_mikis 7");
    EXPECT_EQ(CDialogue::GetVolumeVoix(), 80);
    EXPECT_STREQ(iFresh->repique_en_cour.first, "Bonjour") << "the current line shows";
    EXPECT_EQ(Block(*iFresh), block);
}

TEST_F(DialogueBlock, TheLineOnShowPointsIntoTheLoadedTree)
{
    ASSERT_TRUE(iSaved->PlayReplique(1, 1, 1, 2, 1, 1));
    iSaved->GetCurrentRepliqueOfDialogue();
    ASSERT_TRUE(Read(Block(*iSaved), [&](std::FILE* f) { return iFresh->LoadDialogue(f); }));
    ASSERT_NE(iFresh->pRepliqueCour, nullptr);
    EXPECT_EQ(iFresh->pDialogueCour, nullptr) << "a single line has no dialogue";
    EXPECT_EQ(iFresh->repique_en_cour.first, iFresh->pRepliqueCour->pReplique.get());
    EXPECT_EQ(iFresh->repique_en_cour.second, iFresh->pRepliqueCour->pPrefixePerso.get());
}

TEST_F(DialogueBlock, TheTreeStateTakesPerLineItsStringAndNineBytes)
{
    auto d = CDialogue::FromText("[1.1.1.1.1]\r\n[1.p_a] x\r\n[2.p_bb] y\r\n[3.p_a] z\r\n"
                                 "[1.1.1.1.2]\r\n[1.p_a] x\r\n[2.p_a] y\r\n[3.p_a] z\r\n",
                                 "t");
    const Bytes block = Block(*d);
    std::uint32_t shape[4];
    std::memcpy(shape, block.data(), sizeof shape);
    EXPECT_EQ(shape[0], 1u);
    EXPECT_EQ(shape[1], 2u);
    EXPECT_EQ(shape[2], 6u);
    const std::uint32_t tree = 6 * (2 + 4 + 9) + 1 + 2 * 2 + 1;
    EXPECT_EQ(shape[3], tree);
    // Nothing playing: two u16 zero flags after the first mission's.
    const std::size_t flags = 16 + tree;
    EXPECT_EQ(Bytes(block.begin() + flags, block.begin() + flags + 7), (Bytes{1, 0, 1, 0, 0, 0, 0}));
    // Timing (4 + 8), then an empty subject list: its count alone.
    EXPECT_EQ(Bytes(block.begin() + flags + 19, block.begin() + flags + 21), (Bytes{0, 0}));
    // The voice volume, the listener "Hero", seven state bytes of which two
    // are 32-bit.
    EXPECT_EQ(block.size(), flags + 21 + 2 + (2 + 5) + 13);
}

TEST_F(DialogueBlock, NoCurrentDialogueLeavesTheCursorsAsTheyAre)
{
    const Bytes block = Block(*iSaved);
    ASSERT_TRUE(iFresh->PlayDialogue(1, 1, 1, 2, 1));
    ASSERT_TRUE(Read(block, [&](std::FILE* f) { return iFresh->LoadDialogue(f); }));
    EXPECT_NE(iFresh->pDialogueCour, nullptr);
    EXPECT_NE(iFresh->pRepliqueCour, nullptr);
}

TEST_F(DialogueBlock, ABlockOfAnotherDialogueFileStartsTheDialoguesAfresh)
{
    Play();
    Bytes block = Block(*iSaved);
    block.push_back('!');
    auto other = CDialogue::FromText("[1.1.1.1.1]\r\n[1.p_hero] Autre\r\n", "dialogue.txt");
    other->AddSujet(1, 1, 1, 1, 1);
    std::FILE* file = fmemopen(block.data(), block.size(), "rb");
    ASSERT_TRUE(other->LoadDialogue(file));
    EXPECT_EQ(std::fgetc(file), '!') << "the whole block was read";
    std::fclose(file);
    iMessages.Take();
    EXPECT_EQ(other->pDialogueCour, nullptr);
    EXPECT_EQ(other->pRepliqueCour, nullptr);
    EXPECT_TRUE(other->liste_sujet.empty());
    EXPECT_EQ(other->Replique(1, 1, 1, 1, 1, 1)->consult, 0);
    EXPECT_EQ(CDialogue::GetVolumeVoix(), 80) << "the voice volume is kept";
    EXPECT_EQ(other->dialogueListener, "p_mikis");
    EXPECT_TRUE(iMessages.HasLine(" Dialogues : la sauvegarde vient d'un autre fichier de dialogue, les dialogues "
                                  "repartent de z\xe9ro "));
}

TEST_F(DialogueBlock, AShortOrDamagedBlockFailsAndChangesNothing)
{
    Play();
    const Bytes block = Block(*iSaved);
    const std::string before = State(*iFresh);
    for (std::size_t size = 0; size < block.size(); ++size) {
        ASSERT_FALSE(Read(Bytes(block.begin(), block.begin() + size),
                          [&](std::FILE* f) { return f && iFresh->LoadDialogue(f); }))
            << size;
        ASSERT_EQ(State(*iFresh), before) << size;
    }
    // A string stored without its terminating zero is read whole: the
    // bytes still follow the tree's shape.
    Bytes unterminated = block;
    unterminated[16 + 2 + 5] = 'x';  // "P_OFF": the first speaker's terminating zero
    iMessages.ClearLines();
    ASSERT_TRUE(Read(unterminated, [&](std::FILE* f) { return iFresh->LoadDialogue(f); }));
    EXPECT_NE(iFresh->pDialogueCour, nullptr);
    EXPECT_STREQ(iFresh->Replique(1, 1, 1, 1, 1, 0)->pPrefixePerso.get(), "P_OFFx");
    EXPECT_TRUE(iMessages.Lines().empty());
    Bytes flag = block;
    std::uint32_t tree = 0;
    std::memcpy(&tree, block.data() + 12, 4);
    flag[16 + tree] = 2;  // the first mission's flag, neither 0 nor 1
    EXPECT_FALSE(Read(flag, [&](std::FILE* f) { return iFresh->LoadDialogue(f); }));
}

// The check report lists the subjects, the longest texts and the errors.
class CheckReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        iOldRoot = host::DataRoot();
        host::SetDataRoot(iDir.path());
        using bigfile::WriterEntry;
        ASSERT_TRUE(bigfile::WriteArchiveFile(
            iDir / "Voix.bf",
            {WriterEntry::Folder(
                "Voix", {WriterEntry::Folder(
                            "Francais", {WriterEntry::Folder("Adpcm", {WriterEntry::File("010101010101.apc", "x"),
                                                                       WriterEntry::File("010101010102PAG.apc",
                                                                                         "x")})})})}));
        ASSERT_EQ(bfVoix.Initialize(VORNBF_VERSION), 1);
        ASSERT_EQ(bfVoix.Open("Voix.bf"), 1);
    }
    void TearDown() override
    {
        bfVoix.Close();
        host::SetDataRoot(iOldRoot);
    }
    test::TempDir iDir;
    std::filesystem::path iOldRoot;
};

TEST_F(CheckReport, SubjectsLongestTextsNumberingAndMissingVoices)
{
    auto d = CDialogue::FromText("[1.1.1.1.1]\r\n[0.P_AON] Sujet un\r\n[1.p_hero] Bonjour\r\n[2.p_mikis] Salut toi\r\n"
                                 "[1.1.1.1.2]\r\n[2.p_hero] Mal compt\xe9\r\n[3.p_hero] Encore\r\n"
                                 "[1.1.1.2.1]\r\n[0.P_PER] Sujet tout seul\r\n",
                                 "dialogue.txt");
    d->CheckDialogue();
    const std::vector<std::uint8_t> bytes = test::ReadFile(iDir / "Check_Dialogue.txt");
    const std::string pour = "Erreur fichier voix: mission 1 ,\xe9pisode 1 ,s\xe9quence 1 ,\xe9v\xe9nement ";
    const std::string expected =
        "* \n* ---> Liste des sujets : \n* \n"
        "* Sujet un\n* Sujet tout seul\n"
        "* \n* ---> Fin de la liste des sujets  \n* \n"
        "* \n* ---> Voici le sujets le plus long : \n* Sujet tout seul\n* \n"
        "* \n* ---> Voici la r\xe9plique la plus longue : \n* Sujet tout seul\n* \n"
        "* \n* ---> Liste des erreurs : \n* \n"
        "* " + pour + "1 ,dialogue 1 ,r\xe9plique 2 ,pour p_mikis\t\tla replique : Salut toi   , n'a pas de fichier voix !\n"
        "* Erreur nomenclature: mission 1 ,\xe9pisode 1 ,s\xe9quence 1 ,\xe9v\xe9nement 1 ,dialogue 2 ,r\xe9plique 2 ,pour "
        "p_hero   \tla replique : Mal compt\xe9   ,n'est pas corr\xe9"
        "ctement ind\xe9x\xe9"
        "e , elle ne commence pas \xe0 1 (ou 0 dans le cas d'un sujets ) !\n"
        "* " + pour + "1 ,dialogue 2 ,r\xe9plique 2 ,pour p_hero\t\tla replique : Mal compt\xe9   , n'a pas de fichier voix !\n"
        "* " + pour + "1 ,dialogue 2 ,r\xe9plique 3 ,pour p_hero\t\tla replique : Encore   , n'a pas de fichier voix !\n"
        "* \n* \t4 erreurs...\n* \n* ---> Fin de la liste des erreurs  \n* \n";
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
}

} // namespace
