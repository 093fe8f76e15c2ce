/*
 * Takes over the console's handler for its lifetime and sorts the arriving text into lines and
 * MessageError texts. The constructor installs Handler, which passes each piece through gRecorder
 * to Receive; the destructor puts the earlier handler back. Expect, Take and Verify consume the
 * same iMessages, so a message is accounted for once, while iLines keeps growing until it is
 * cleared.
 */
#include "tests/support/message_recorder.h"

#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

namespace test {

namespace {

// Console handlers are plain functions: the one recorder alive is global.
MessageRecorder* gRecorder = nullptr;

constexpr const char* kMessagePrefix = "MessageError:";

} // namespace

MessageRecorder::MessageRecorder() : iPrevious(Vezaziz::ConsoleCallbackFunction(Handler))
{
    if (gRecorder != nullptr)
        ADD_FAILURE() << "two message recorders at once";
    gRecorder = this;
}

MessageRecorder::~MessageRecorder()
{
    Verify();
    Vezaziz::ConsoleCallbackFunction(iPrevious);
    gRecorder = nullptr;
}

void MessageRecorder::Handler(const char* text)
{
    if (gRecorder != nullptr)
        gRecorder->Receive(text);
}

void MessageRecorder::Receive(const char* text)
{
    // The console hands over whole lines; a line longer than its store
    // arrives in pieces, the last one ending the line.
    iPartial += text;
    // Pieces wait in iPartial until one ends the line: "ab" and then "c\n" give the single line
    // "abc".
    if (iPartial.empty() || iPartial.back() != '\n')
        return;
    std::string line = iPartial.substr(0, iPartial.size() - 1);
    iPartial.clear();
    if (line.rfind(kMessagePrefix, 0) == 0)
        iMessages.push_back(line.substr(std::strlen(kMessagePrefix)));
    iLines.push_back(std::move(line));
}

void MessageRecorder::Expect(const std::string& text)
{
    if (iMessages.empty()) {
        ADD_FAILURE() << "expected the message \"" << text << "\", none came";
        return;
    }
    // A wrong text is removed as well, so one mismatch does not shift the Expect calls after it.
    EXPECT_EQ(iMessages.front(), text);
    iMessages.erase(iMessages.begin());
}

std::vector<std::string> MessageRecorder::Take()
{
    std::vector<std::string> taken;
    taken.swap(iMessages);
    return taken;
}

void MessageRecorder::Verify()
{
    for (const std::string& message : iMessages)
        ADD_FAILURE() << "unexpected message: \"" << message << "\"";
    iMessages.clear();
}

bool MessageRecorder::HasLine(const std::string& line) const
{
    return std::find(iLines.begin(), iLines.end(), line) != iLines.end();
}

} // namespace test
