// The saved-game file over a synthetic world: its framing, save, load and
// save again, damaged files that leave the running game whole, atomic
// saves, and the blocks this file writes itself.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "game/common/archives.h"
#include "game/common/dialogue.h"
#include "game/common/shell_globals.h"
#include "game/entities/effects.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/scenario/script_inventory.h"
#include "game/state/interface_moteur.h"
#include "game/ui/saved_game.h"
#include "game/ui/saved_game_blocks.h"
#include "game/world/decor.h"
#include "game/world/game_camera.h"
#include "game/world/lieux.h"
#include "game/world/trigger.h"
#include "media/bigfile/bigfile_writer.h"
#include "platform/host/data_path.h"
#include "platform/host/random.h"
#include "platform/host/time_source.h"
#include "tests/support/fixtures.h"
#include "tests/support/scenario_harness.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The two-byte line ends are part of the text as it goes into the archive. The five numbers in
// brackets are the key under which SetUp() marks the first dialogue, in SetSujetType and AddSujet.
const char* const kDialogues =
    "[1.1.1.1.1]\r\n[0.P_AON] Sujet\r\n[1.p_hero] Bonjour\r\n[2.p_mikis] Salut\r\n"
    "[1.1.1.1.2]\r\n[1.p_hero] Encore\r\n"
    "[1.1.2.1.1]\r\n[1.p_hero] Ailleurs\r\n";

const char* const kWorld =
    "decor PAG\n"
    "trigger t_cour PAG -50 0 -50 50 100 50\n"
    "trigger t_pagfor01 PAG 100 0 0 150 100 50 porte 1\n"
    "trigger t_eteint PAG 0 0 0 10 10 10 inactive\n"
    "trigger t_loin FOR 0 0 0 10 10 10\n"
    "perso p_hex hex PAG 0 0 0 yaw 90\n"
    "perso p_mikis mikis PAG 80 0 -40 inactive\n"
    "objet x_epee epee PAG 10 0 0\n"
    "objet x_bourse bourse PAG -30 0 20 yaw 45\n";

// Laid out as a string in the file: a two-byte length, low byte first, then the characters and
// their closing zero. 0x0E is 14, the 13 characters plus the zero, and the whole marker is 16
// bytes long.
const Bytes kMarker = {0x0E, 0x00, 'C', 'h', 'u', 'n', 'k', ' ', 'd', 'e', ' ', 't', 'e', 's', 't', 0x00};

// A frame set relative to the world from its saved rotation may round its
// last bit once: the same bytes but for a few that differ by one.
bool SameUpToRounding(const Bytes& a, const Bytes& b)
{
    // Rounding changes values, never lengths, so a different size is a real difference.
    if (a.size() != b.size())
        return false;
    std::size_t differ = 0;
    // A pair passes when its bytes are equal or exactly 1 apart, and the ninth such near miss
    // fails the whole comparison. So 0x7F against 0x80 counts as one of the eight, while 0xFF
    // against 0x00 fails at once. The counter moves only once the first test has let the pair
    // through.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && (std::abs(int(a[i]) - int(b[i])) != 1 || ++differ > 8))
            return false;
    return true;
}

std::size_t CountMarkers(const Bytes& bytes)
{
    std::size_t n = 0;
    // The search resumes one byte after the start of the last match. 0x0E occurs only at the front
    // of the marker, so matches cannot overlap and none is counted twice. When nothing more is
    // found the condition ends the loop before the iterator is moved past the end.
    for (auto it = bytes.begin(); (it = std::search(it, bytes.end(), kMarker.begin(), kMarker.end())) != bytes.end();
         ++it)
        ++n;
    return n;
}

template <class T>
std::string Entity(const T& e)
{
    const auto at = e.GetPivotPrincipal()->Translation(Vezaziz::C3DFrame::World());
    char place[64];
    std::snprintf(place, sizeof place, "@%.1f,%.1f,%.1f", at[0], at[1], at[2]);
    return std::string(" ") + e.GetName() + (e.IsActif() ? "+" : "-") + (e.IsPresent() ? "p" : "a") + place;
}

// What the running game is, as far as a test looks: the triggers,
// characters and objects in list order with their flags and places, the
// hero's bag, the story position and the dialogue state.
std::string Summary()
{
    std::string out = "mission " + std::to_string(InterfaceMoteur.mission) + "." +
                      std::to_string(InterfaceMoteur.episode) + "." + std::to_string(InterfaceMoteur.sequence) +
                      " decor " + InterfaceMoteur.Decors() + " |";
    // Each list is tested for null first, so a summary can be taken whatever state a load has left
    // the world in.
    if (liste_trigger)
        for (CTrigger* t = liste_trigger->GetFirst(); t; t = t->GetNext())
            out += std::string(" ") + t->GetName() + (t->IsActif() ? "+" : "-") + (t->IsPresent() ? "p" : "a");
    out += " |";
    if (liste_perso)
        for (CPerso* p = liste_perso->GetFirst(); p; p = p->GetNext()) {
            out += Entity(*p);
            // A carried object appears here under its carrier and again in the object list below.
            // An empty bag slot is written as "?", so a lost link shows as a difference and not as
            // a crash.
            for (CObjet* o : p->GetInventaire())
                out += std::string(" sac:") + (o ? o->GetName() : "?");
        }
    out += " |";
    if (liste_objet)
        for (CObjet* o = liste_objet->GetFirst(); o; o = o->GetNext())
            out += Entity(*o);
    // Without a dialogue state this part is left out altogether, so a load that loses it changes
    // the summary.
    if (pCDialogue) {
        out += " | sujets " + std::to_string(pCDialogue->liste_sujet.size()) + " etat " +
               std::to_string(pCDialogue->GetSujetType(1, 1, 1, 1, 1));
        out += " consult " + std::to_string(pCDialogue->Replique(1, 1, 1, 1, 1, 1)->consult);
    }
    return out;
}

// A data folder with a save folder and the dialogue archive, a world of
// triggers, a story position and a dialogue state.
class SavedGame : public ::testing::Test {
protected:
    // The order matters: the data root must point at the temporary folder before the archive is
    // opened by its bare name, and the archive must be written and open before the dialogue is
    // read from it.
    void SetUp() override
    {
        iOldRoot = host::DataRoot();
        host::SetDataRoot(iDir.path());
        std::filesystem::create_directory(iDir / "Save");
        using bigfile::WriterEntry;
        ASSERT_TRUE(bigfile::WriteArchiveFile(
            iDir / "Dialogue.bf",
            {WriterEntry::Folder("Dialogue",
                                 {WriterEntry::Folder("Francais", {WriterEntry::File("dialogue.txt", kDialogues)})})}));
        ASSERT_EQ(bfDialogues.Initialize(VORNBF_VERSION), 1);
        ASSERT_EQ(bfDialogues.Open("Dialogue.bf"), 1);
        iScenario = std::make_unique<test::Scenario>(kWorld);
        InterfaceMoteur.mission = 1;
        InterfaceMoteur.episode = 1;
        InterfaceMoteur.sequence = 3;
        // Cleared so that a later 1 can only come from a load.
        InterfaceMoteur.flagDecors = 0;
        InitialiseDialogue("dialogue.txt", &pCDialogue);
        ASSERT_NE(pCDialogue, nullptr);
        // Marks the dialogue in three ways, all of which Summary() reads back, so that a load has
        // some state to restore there.
        pCDialogue->Replique(1, 1, 1, 1, 1, 1)->consult = 1;
        pCDialogue->SetSujetType(1, 1, 1, 1, 1, 2);
        pCDialogue->AddSujet(1, 1, 1, 1, 1);
        // Slot 3 is "Save\\SaveGame03.sav", the name that the failed-save test expects to read in
        // the message.
        iSlot = SaveGameFileName(3);
    }
    // The messages are reached through iScenario, so they are taken before it is reset. The
    // globals are freed and set back here because they outlive the fixture and the next test
    // starts from them.
    void TearDown() override
    {
        iScenario->Messages().Take();
        // A load starts the screen fades afresh.
        CEffets::DeleteAll();
        iScenario.reset();
        FreeDialogue(&pCDialogue);
        delete pCLieux;
        pCLieux = nullptr;
        bfDialogues.Close();
        host::SetDataRoot(iOldRoot);
    }

    // Saves the running game and returns the bytes that reached the disk. The check is an EXPECT
    // because a fatal gtest assertion cannot stand in a function that returns a value.
    Bytes Saved(const std::string& name)
    {
        EXPECT_TRUE(savegame(name.c_str()));
        return test::ReadFile(Path(name));
    }
    // Turns a game name with its backslash into the host's path. The result is dereferenced
    // unchecked, so the name must be one that resolves.
    std::filesystem::path Path(const std::string& name) { return *host::ResolveDataPath(name); }
    test::MessageRecorder& Messages() { return iScenario->Messages(); }

    test::TempDir iDir;
    std::filesystem::path iOldRoot;
    // Held by pointer so that the world can be built after the data root and archive are ready,
    // and torn down before they go.
    std::unique_ptr<test::Scenario> iScenario;
    std::string iSlot;
};

TEST(SaveGameNames, ThirtySlotsAndTheTemporaryFileInTheSaveFolder)
{
    EXPECT_EQ(SaveGameFileName(0), "Save\\SaveGame00.sav");
    EXPECT_EQ(SaveGameFileName(29), "Save\\SaveGame29.sav");
    EXPECT_EQ(SaveGameTempFileName(), "Save\\SaveGameTemp.sav");
}

TEST_F(SavedGame, TheFileStartsWithTheVersionAndHasAMarkerAfterEveryBlock)
{
    const Bytes bytes = Saved(iSlot);
    ASSERT_GE(bytes.size(), 4u);
    // The version is a four-byte float, low byte first: 0x3E4CCCCD is 0.2.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), (Bytes{0xCD, 0xCC, 0x4C, 0x3E}));
    EXPECT_EQ(CountMarkers(bytes), 14u);
    const Bytes tail = {0x00, 0x00};
    EXPECT_TRUE(std::equal(kMarker.rbegin(), kMarker.rend(), bytes.rbegin())) << "the last block's marker ends it";
    // The 18 bytes are the 16 of the closing marker and the two zeros just before it.
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), bytes.end() - 18)) << "an empty sound-effect block";
    for (const char* line : {" Sauvegarde Interface moteur : ok ", " Sauvegarde des triggers : ok ",
                             " Sauvegarde des cam\xe9ras: ok ", " Sauvegarde des dialogues: ok "})
        EXPECT_TRUE(Messages().HasLine(line)) << line;
    // The new file is written beside the old one under this name, and a finished save must not
    // leave it behind.
    EXPECT_FALSE(std::filesystem::exists(Path(iSlot).string() + ".tmp"));
}

TEST_F(SavedGame, SaveLoadSaveGivesTheSameBytesAndTheSameGame)
{
    const std::string before = Summary();
    // Pins down what the summary says before the load, so that the comparison after it cannot pass
    // on two empty worlds.
    for (const char* part : {" p_hex+p@0.0,0.0,0.0 p_mikis-p", " x_epee+p@10.0,0.0,0.0 x_bourse+"})
        ASSERT_NE(before.find(part), std::string::npos) << before;
    const Bytes first = Saved(iSlot);
    ASSERT_TRUE(loadgame(iSlot.c_str()));
    EXPECT_EQ(Summary(), before);
    EXPECT_EQ(InterfaceMoteur.flagDecors, 1) << "level code sees a newly loaded decor";
    for (const char* line : {" Chargement Interface moteur : ok ", " Chargement des triggers : ok ",
                             " Chargement d\xe9"
                             "cor : ok ",
                             " Chargement des dialogues: ok ", "Chargement des musiques : ok",
                             "Chargement des Bruitages : ok"})
        EXPECT_TRUE(Messages().HasLine(line)) << line;
    // The load has set the flag. It goes back to its value at the first save, so that both saves
    // start from the same state.
    InterfaceMoteur.flagDecors = 0;
    const Bytes second = Saved(SaveGameFileName(4));
    // One reading of the frames lies between the two files, hence the tolerance. The third save
    // below must match the second byte for byte.
    EXPECT_TRUE(SameUpToRounding(second, first));
    // From then on the frames are what their reading makes of them.
    ASSERT_TRUE(loadgame(SaveGameFileName(4).c_str()));
    InterfaceMoteur.flagDecors = 0;
    EXPECT_EQ(Saved(SaveGameFileName(5)), second);
}

TEST_F(SavedGame, ACarriedObjectComesBackInItsCarriersBag)
{
    ASSERT_TRUE(AddObjetInventaire("p_hex", "x_bourse", ""));
    const std::string before = Summary();
    ASSERT_NE(before.find(" p_hex+p@0.0,0.0,0.0 sac:x_bourse "), std::string::npos) << before;
    // Being carried makes the object inactive, so the save has to keep both the bag entry and the
    // flag.
    ASSERT_NE(before.find(" x_bourse-"), std::string::npos) << before;
    Saved(iSlot);
    ASSERT_TRUE(loadgame(iSlot.c_str()));
    EXPECT_EQ(Summary(), before);
    // The link must hold in both directions: the bag names the object, and the object's carrier is
    // the character now found under that name.
    EXPECT_EQ(*IsObjet("x_bourse")->GetPorteur(), IsPerso("p_hex"));

}

// A game saved before any decor was loaded is loaded without one: the
// decor loader is asked for the empty code, and the game goes on where it
// stood, in no decor, whatever decor the running game was in.
TEST_F(SavedGame, AGameSavedWithoutADecorLoadsWithoutOne)
{
    InterfaceMoteur.Decors("");
    // The decor's code is held in two places, and both have to be empty for the game to stand in
    // no decor.
    prefixeDecor[0] = '\0';
    const std::string before = Summary();
    ASSERT_NE(before.find(" decor  |"), std::string::npos) << before;
    Saved(iSlot);
    // The running game is moved into a decor after the save, so that the load has something to
    // undo.
    InterfaceMoteur.Decors("PAG");
    std::snprintf(prefixeDecor, sizeof prefixeDecor, "%s", "PAG");
    ASSERT_TRUE(loadgame(iSlot.c_str()));
    EXPECT_EQ(Summary(), before);
    EXPECT_STREQ(prefixeDecor, "");
    EXPECT_EQ(InterfaceMoteur.flagDecors, 1) << "level code sees the decor change";
    EXPECT_EQ(cam_select, nullptr);
    EXPECT_TRUE(Messages().HasLine(" Chargement d\xe9"
                                   "cor : ok "));
}

TEST_F(SavedGame, OnlyTheClockDiffersBetweenTwoSavesOfOneGame)
{
    const Bytes first = Saved(iSlot);
    host::VirtualTimeSource later;
    later.SetSeconds(1000.0);
    // Replaces the time source until the end of the scope, so the second save is made at another
    // reading of the clock while the game stays the same.
    host::ScopedTimeSource use(later);
    const Bytes second = Saved(iSlot);
    ASSERT_EQ(first.size(), second.size());
    std::vector<std::size_t> differ;
    for (std::size_t i = 0; i < first.size(); ++i)
        if (first[i] != second[i])
            differ.push_back(i);
    ASSERT_FALSE(differ.empty());
    // The first and last differing bytes of an eight-byte double are at most 7 apart.
    EXPECT_LT(differ.back() - differ.front(), 8u) << "one double: the game clock's elapsed time";
}

// The menu stands the story's clock still while it is open, and a save is
// made from it: the file holds the story's time, not the time the menu
// has been open, and a game loaded from it goes on from where it stood.
TEST_F(SavedGame, AGameSavedWithItsClockPausedHoldsThePausedReading)
{
    host::VirtualTimeSource time;
    host::ScopedTimeSource use(time);
    time.SetSeconds(100.0);
    // Started at 100 and paused at 112, the clock reads 12 seconds. The waits until 130 and then
    // 400 add nothing, so both saves must be equal.
    InterfaceMoteur.time_game.Start();
    time.SetSeconds(112.0);
    InterfaceMoteur.time_game.Pause();
    time.SetSeconds(130.0);
    const Bytes first = Saved(iSlot);
    time.SetSeconds(400.0);
    EXPECT_TRUE(Saved(SaveGameFileName(4)) == first) << "the same story, whenever the menu saves it";

    time.SetSeconds(5000.0);
    // Restarts the clock so that the running game is neither paused nor at 12 seconds when the
    // load replaces it.
    InterfaceMoteur.time_game.Start();
    ASSERT_TRUE(loadgame(iSlot.c_str()));
    EXPECT_TRUE(InterfaceMoteur.time_game.Paused());
    EXPECT_DOUBLE_EQ(InterfaceMoteur.time_game.Time(), 12.0);
    // Resumed at 5000 from a reading of 12, the clock shows 15 at 5003: the time between save and
    // load does not count.
    InterfaceMoteur.time_game.Continu();
    time.SetSeconds(5003.0);
    EXPECT_DOUBLE_EQ(InterfaceMoteur.time_game.Time(), 15.0);
}

TEST_F(SavedGame, AFileCutAnywhereFailsAndTheRunningGameGoesOn)
{
    const std::string before = Summary();
    const Bytes whole = Saved(iSlot);
    const std::string cut = "Save\\cut.sav";
    // Tries each proper prefix, from the empty file to the one lacking its last byte. The full
    // length is left out because that file would load.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        // A new file each time: rewriting one in place waits for the disk.
        std::filesystem::remove(iDir / "Save" / "cut.sav");
        test::WriteFile(iDir / "Save" / "cut.sav", Bytes(whole.begin(), whole.begin() + size));
        ASSERT_FALSE(loadgame(cut.c_str())) << size;
        // Fewer than four bytes cannot hold the version, so these cuts are reported as a bad
        // version.
        if (size < 4)
            Messages().Expect("Bad version in saved game !!");
        ASSERT_EQ(Summary(), before) << size;
    }
    InterfaceMoteur.flagDecors = 0;
    const Bytes again = Saved(iSlot);
    ASSERT_EQ(again.size(), whole.size());
    // Exact equality is asked here, without the rounding allowance, since no load in this test
    // succeeds and the saved state should be the one the test began with.
    for (std::size_t i = 0; i < whole.size(); ++i)
        ASSERT_EQ(again[i], whole[i]) << "the game kept is the game saved, byte " << i;
}

} // namespace

namespace {

TEST_F(SavedGame, RandomBitFlipsNeverCostTheRunningGame)
{
    const std::string before = Summary();
    const Bytes whole = Saved(iSlot);
    // A fixed seed gives the same flips in each run, so a failing position can be found again.
    host::CRandom15 random(7);
    for (int i = 0; i < 300; ++i) {
        Bytes flipped = whole;
        // One draw has 15 bits and reaches only 32767. Two joined draws make a 30-bit number,
        // which the remainder then brings inside the file.
        const std::size_t at = (static_cast<std::size_t>(random.Next()) << 15 | random.Next()) % whole.size();
        // The remainder binds tighter than the shift, so exactly one of the eight bits changes.
        flipped[at] ^= static_cast<std::uint8_t>(1 << random.Next() % 8);
        std::filesystem::remove(iDir / "Save" / "flip.sav");
        test::WriteFile(iDir / "Save" / "flip.sav", flipped);
        // Some flips leave a well-formed file with another value in it. The good slot is loaded
        // again so that the comparison below and the next round start from the known game.
        if (loadgame("Save\\flip.sav")) {
            // A flip the format cannot see: that game is the running one now.
            ASSERT_TRUE(loadgame(iSlot.c_str())) << at;
        }
        // What is reported depends on where the flip fell, so the messages are dropped unread.
        Messages().Take();
        ASSERT_EQ(Summary(), before) << at;
    }
    InterfaceMoteur.flagDecors = 0;
    // Rounds whose flipped file loaded have read the frames from disk again, so the last save is
    // compared with the rounding allowance.
    EXPECT_TRUE(SameUpToRounding(Saved(iSlot), whole));
}

TEST_F(SavedGame, AFileThatFailsAfterTheTeardownBringsTheRunningGameBack)
{
    const std::string before = Summary();
    Bytes bytes = Saved(iSlot);
    // The decor's code becomes a path: the game state reads whole but is
    // refused once the world is gone.
    const Bytes decor = {0x04, 0x00, 'P', 'A', 'G', 0x00};
    const auto it = std::search(bytes.begin(), bytes.end(), decor.begin(), decor.end());
    ASSERT_NE(it, bytes.end());
    // Index 3 is the 'A', after two length bytes and the 'P', so the code becomes "P/G". The
    // length stays right, and the blocks after it are still found where they should be.
    it[3] = '/';
    test::WriteFile(iDir / "Save" / "chemin.sav", bytes);
    EXPECT_FALSE(loadgame("Save\\chemin.sav"));
    EXPECT_TRUE(Messages().HasLine(" Erreur Chargement Interface moteur !!! "));
    EXPECT_TRUE(Messages().HasLine(" Erreur : sauvegarde illisible, la partie en cours est r\xe9tablie "));
    EXPECT_EQ(Summary(), before);
    EXPECT_NE(pCDialogue, nullptr);
}

TEST_F(SavedGame, TooOldAndUnknownVersionsAreRefusedBeforeAnythingMoves)
{
    const std::string before = Summary();
    Bytes bytes = Saved(iSlot);
    // The accepted version is 0.2, so the two values lie on either side of it and have different
    // messages.
    const std::pair<float, const char*> versions[] = {{0.1f, "Can't load saved game because it's too old !!"},
                                                      {0.3f, "Bad version in saved game !!"}};
    for (const auto& [version, message] : versions) {
        // Only the version changes. The rest is still a good save, so the refusal can come from
        // nothing else.
        std::memcpy(bytes.data(), &version, 4);
        test::WriteFile(iDir / "Save" / "version.sav", bytes);
        EXPECT_FALSE(loadgame("Save\\version.sav"));
        Messages().Expect(message);
        EXPECT_EQ(Summary(), before);
    }
    EXPECT_FALSE(loadgame("Save\\absent.sav")) << "a missing file says nothing";
}

TEST_F(SavedGame, AFailedSaveLeavesThePreviousFileWholeAndSaysSo)
{
    const Bytes previous = Saved(iSlot);
    // A string longer than the format carries cannot be written.
    const std::string label = InterfaceMoteur.configKey[0].action;
    // Lengths are stored in two bytes, which reach 65535, so 70000 characters do not fit.
    InterfaceMoteur.configKey[0].action = std::string(70000, 'x');
    EXPECT_FALSE(savegame(iSlot.c_str()));
    // Put back before anything else is done, as the long label would make further saves fail too.
    InterfaceMoteur.configKey[0].action = label;
    Messages().Expect("La partie n'a pas pu \xea"
                      "tre sauvegard\xe9"
                      "e dans Save\\SaveGame03.sav !!");
    EXPECT_EQ(test::ReadFile(Path(iSlot)), previous);
    EXPECT_FALSE(std::filesystem::exists(Path(iSlot).string() + ".tmp"));
    EXPECT_FALSE(savegame("Absent\\SaveGame00.sav")) << "no save folder";
    Messages().Take();
}

TEST_F(SavedGame, AWriterKilledInTheMiddleLeavesThePreviousSaveLoadable)
{
    const Bytes previous = Saved(iSlot);
    // The memory now says 9 and the file still says 3, so reading 3 at the end shows that the
    // previous save was loaded.
    InterfaceMoteur.sequence = 9;
    // The child process dies of its file-size limit half-way through the
    // new file.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        const rlim_t half = previous.size() / 2;
        const rlimit limit{half, half};
        // A write beyond this limit raises SIGXFSZ, whose default action ends the process. Half
        // the previous size puts that inside the new file, since the two saves are about equally
        // long.
        setrlimit(RLIMIT_FSIZE, &limit);
        savegame(iSlot.c_str());
        // Reached only if the save was not interrupted. _exit skips the cleanup of the copied test
        // process, and the parent then sees a normal exit and fails.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ran to its end";
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(test::ReadFile(Path(iSlot)), previous);
    ASSERT_TRUE(loadgame(iSlot.c_str()));
    EXPECT_EQ(InterfaceMoteur.sequence, 3);
}

} // namespace
