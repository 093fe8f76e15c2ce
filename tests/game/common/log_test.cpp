/*
 * Runs the game's text logs and error boxes against a temporary data folder, then compares the
 * bytes written and the boxes recorded. The fixture points the data root at that folder, empties
 * the box history and routes the console into the log; a test calls the logging functions and
 * reads the files back by name. Data root, console handler, box history and presenter are shared
 * by the whole process, so whatever a test changes has to be put back. Tests that use a worker
 * thread join it before they look at the results.
 */
#include "game/common/log.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <thread>

#include "engine/core/console.h"
#include "game/common/edit_log.h"
#include "game/common/errors.h"
#include "platform/host/backend.h"
#include "platform/host/data_path.h"
#include "platform/host/message_box.h"
#include "tests/support/fixtures.h"

namespace fs = std::filesystem;

namespace {

class GameLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::SetDataRoot(data.path());
        host::ClearMessageBoxHistory();
        // The call returns the handler it replaces, which TearDown needs to restore. With Log2
        // installed, console text also lands in the log, so comparisons of the whole file would
        // notice a stray console message.
        previous = Vezaziz::ConsoleCallbackFunction(Log2);
    }
    void TearDown() override
    {
        // Runs before the member `data` is destroyed, so the folder still exists while the globals
        // are turned away from it.
        Vezaziz::ConsoleCallbackFunction(previous);
        host::SetDataRoot({});
    }

    // Built from the byte range and not from a C string, so a zero byte in the file would stay
    // part of the comparison.
    std::string Read(const std::string& name)
    {
        const std::vector<std::uint8_t> bytes = test::ReadFile(data / name);
        return std::string(bytes.begin(), bytes.end());
    }

    test::TempDir data;
    Vezaziz::ConsoleHandler previous = nullptr;
};

TEST_F(GameLog, StartingAgainKeepsOnlyTheNewRun)
{
    LogClear();
    Log("first run");
    LogClear();
    Log("second %d", 2);
    const std::string log = Read("Meridane.log");
    EXPECT_EQ(log.find("first run"), std::string::npos);
    // rfind from position 0 can match at index 0 alone, so this asks whether the log starts with
    // the title.
    EXPECT_EQ(log.rfind("* ****** Meridane.Log - ", 0), 0u);
    // What stands between the title and the asterisks is left open. The "* \n" is an empty log
    // line, followed directly by the first line of the new run.
    const std::size_t header = log.find(" ****************\n* \n* second 2\n");
    EXPECT_NE(header, std::string::npos) << log;
}

TEST_F(GameLog, TextsAreWrittenAsTheyAre)
{
    // Log formats, then adds "* " and a line end. Log2 writes its text raw, so "%s" and "%d"
    // survive, and Log2f formats but adds nothing.
    Log("%s", "100% sure");
    Log2("50%s of %d\n");
    Log2f("%s=%d\n", "n", 3);
    EXPECT_EQ(Read("Meridane.log"), "* 100% sure\n50%s of %d\nn=3\n");
}

// The copy for the debugger is no console line: without a debugger the
// log's lines stay off standard error.
TEST_F(GameLog, LinesStayOffTheConsoleWithoutADebugger)
{
    ::testing::internal::CaptureStderr();
    Log("VAR Init : %s = %s", "etat_hero", "0");
    output_debug_string("trace\n");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Read("Meridane.log"), "* VAR Init : etat_hero = 0\n");
}

TEST_F(GameLog, LongTextsAreCut)
{
    // Of the 2000 characters 1023 stay. The "* " and the line end are added outside that limit, so
    // the file holds 1026 bytes.
    const std::string text(2000, 'x');
    Log("%s", text.c_str());
    EXPECT_EQ(Read("Meridane.log"), "* " + std::string(1023, 'x') + "\n");
}

TEST_F(GameLog, ALogThatCannotBeOpenedIsNoError)
{
    // A directory under the log's name makes opening the file fail. Both calls must simply return.
    fs::create_directory(data / "Meridane.log");
    Log("nowhere to go");
    Log2("nor here\n");
    EXPECT_TRUE(fs::is_directory(data / "Meridane.log"));
}

// SetUp empties the box history but makes no call that forgets which texts were already shown, so
// a new test should report texts that no other test uses.
TEST_F(GameLog, MessageErrorLogsAndShowsEachTextOnce)
{
    const std::string text = "Fichier " + std::string(300, 'a') + " introuvable";
    MessageError(text.c_str());
    MessageError(text.c_str());
    MessageError("autre");
    // The log gets a line for all three calls, while the filter for repeated texts holds back just
    // the second box.
    EXPECT_EQ(Read("Meridane.log"), "MessageError:" + text + "\nMessageError:" + text + "\nMessageError:autre\n");
    const auto boxes = host::MessageBoxHistory();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, "Erreur !!!");
    EXPECT_EQ(boxes[0].text, text);
    EXPECT_EQ(boxes[0].type, 0x1030u);
    EXPECT_EQ(boxes[1].text, "autre");
}

// A long game that keeps reporting errors naming new instances must not
// grow without end: past the texts kept, the oldest counts as not shown.
TEST_F(GameLog, MessageErrorKeepsOnlyTheMostRecentTextsAsShown)
{
    const auto text = [](unsigned i) { return "Objet " + std::to_string(i) + " introuvable"; };
    // The `<=` reports one text more than are kept, which pushes out text 0 and nothing else.
    for (unsigned i = 0; i <= kMessageErrorTextsKept; ++i)
        MessageError(text(i).c_str());
    host::ClearMessageBoxHistory();
    // The first text was pushed out, the last is still shown.
    MessageError(text(0).c_str());
    MessageError(text(kMessageErrorTextsKept).c_str());
    const auto boxes = host::MessageBoxHistory();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, text(0));
}

TEST_F(GameLog, AWorkersMessageErrorGoesToTheLog)
{
    std::thread worker([] { MessageError("depuis un fil"); });
    worker.join();
    EXPECT_EQ(Read("Meridane.log"), "MessageError:depuis un fil\n");
}

TEST_F(GameLog, DialogueCheckLog)
{
    // The old report must vanish, and the dialogue line must go to this file. The main log
    // receives a heading although only the dialogue functions are called.
    test::WriteFile(data / "Check_Dialogue.txt", std::string("old report\n"));
    LogDialClear();
    LogDial("replique %d", 7);
    EXPECT_EQ(Read("Check_Dialogue.txt"), "* replique 7\n");
    const std::string log = Read("Meridane.log");
    EXPECT_EQ(log.rfind("* ************ Rapport de dialogues Meridane le ", 0), 0u);
    EXPECT_NE(log.find(" \xe0 "), std::string::npos);
    EXPECT_NE(log.find("****************\n* \n"), std::string::npos);
}

TEST_F(GameLog, EditorErrorAndTraceFiles)
{
    // An entry begins with its text and ends with a bracketed part. Finding "]\r\n2 [" shows that
    // both functions append to the same file, the second entry after the first.
    Qen_erreur("objet %s", "x_cle");
    Qen_ERREUR("%d", 2);
    const std::string errors = Read("pel_edit_err.txt");
    EXPECT_EQ(errors.rfind("\r\nobjet x_cle [", 0), 0u);
    EXPECT_NE(errors.find("]\r\n2 ["), std::string::npos);
    debug_init_text();
    debug_log_text("pas %d", 1);
    EXPECT_EQ(Read("pel_edit_log.txt"), "--- log pel_edit ---\r\npas 1");
}

TEST_F(GameLog, ErrorBoxAskedFromAWorkerNeverEndsTheProcess)
{
    // The presenter would answer Cancel, which ends the process when the main thread asks. The
    // recorded IDOK shows that a worker's box does not take that answer.
    host::SetMessageBoxPresenter([](const char*, const char*, UINT) { return IDCANCEL; });
    host::SetHeadless(false);
    char caption[] = "CMusique::ReadWavInfo ";
    // The literal is split because the "c" after \xe9 would be read as another hex digit.
    char text[] = "erreur de d\xe9" "codage";
    std::thread worker([&] { CErrors().Errors(caption, text); });
    worker.join();
    host::SetHeadless(true);
    host::SetMessageBoxPresenter(nullptr);
    const auto boxes = host::MessageBoxHistory();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].answer, IDOK);
    EXPECT_EQ(boxes[0].type, 0x1001u);
}

TEST_F(GameLog, CancelInAnErrorBoxEndsTheProcessAtOnce)
{
    char caption[] = "CSoundGame ";
    char text[] = "erreur";
    // The block runs in a child process, so its presenter, headless setting and error object never
    // reach this one. Exit code 0 must come from C_Erreur, since returning from it would lead to
    // code 3.
    EXPECT_EXIT(
        {
            host::SetMessageBoxPresenter([](const char*, const char*, UINT) { return IDCANCEL; });
            host::SetHeadless(false);
            C_CreateErrorsObj();
            C_Erreur(caption, text);
            std::exit(3);  // not reached
        },
        ::testing::ExitedWithCode(0), "");
    // OK goes on.
    C_CreateErrorsObj();
    C_Erreur(caption, text);
    C_DeleteErrorsObj();
    EXPECT_EQ(Cerr, nullptr);
}

} // namespace
