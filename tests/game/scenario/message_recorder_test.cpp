/*
 * Checks the recorder that the tests use to catch messages and console lines, and the script
 * reports that go through it. A recorder collects while it is in scope, Expect ticks off one
 * message, and a message nobody expected becomes a test failure when the scope ends.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/console.h"
#include "game/common/archives.h"
#include "game/common/log.h"
#include "game/entities/script_report.h"
#include "tests/support/message_recorder.h"

namespace {

TEST(MessageRecorder, NamesTheMessagesAndTheLines)
{
    test::MessageRecorder recorder;
    MessageError("premier");
    Vezaziz::console << "une note" << std::endl;
    // The literal is split after the escape because the following e is a hexadecimal digit and
    // would be read as part of it.
    ScriptError("Existe(%s): l'entit\xe9"
                "e n'a pas un type valide...",
                "q_x");
    recorder.Expect("premier");
    recorder.Expect("Existe(q_x): l'entit\xe9"
                    "e n'a pas un type valide...");
    EXPECT_TRUE(recorder.HasLine("une note"));
    EXPECT_TRUE(recorder.HasLine("MessageError:premier"));
}

TEST(MessageRecorder, AnUnexpectedMessageFails)
{
    EXPECT_NONFATAL_FAILURE(
        {
            test::MessageRecorder recorder;
            MessageError("personne ne l'attend");
        },
        "unexpected message: \"personne ne l'attend\"");
    // The macro wants exactly one failure, so a wrong Expect must not also report "un" as
    // unexpected.
    EXPECT_NONFATAL_FAILURE(
        {
            test::MessageRecorder recorder;
            MessageError("un");
            recorder.Expect("deux");
        },
        "deux");
}

TEST(ScriptReport, PreparedTextsAreNotShown)
{
    test::MessageRecorder recorder;
    ScriptText("MetEnMain(%s,%s) : Perso non present actif", "x_a", "p_b");
    EXPECT_STREQ(tmpbuf, "MetEnMain(x_a,p_b) : Perso non present actif");
    EXPECT_TRUE(recorder.Lines().empty());
}

TEST(ScriptReport, ALongTextIsCutToTheSharedBuffer)
{
    test::MessageRecorder recorder;
    const std::string name(1000, 'n');
    ScriptError("Dettache(%s) : l'entit\xe9 a dettacher n'est pas valide...", name.c_str());
    const std::vector<std::string> messages = recorder.Take();
    ASSERT_EQ(messages.size(), 1u);
    // One byte goes to the terminator and nine to "Dettache(", and the name fills the rest.
    EXPECT_EQ(messages[0], "Dettache(" + name.substr(0, sizeof tmpbuf - 1 - 9));
}

} // namespace
