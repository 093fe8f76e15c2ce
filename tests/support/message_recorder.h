// Catches what the game writes on the engine console while it lives: every
// line, and apart the texts given to MessageError. A test names the
// messages it expects; any other one fails the test when the recorder goes
// (or at Verify).
#pragma once

#include <string>
#include <vector>

#include "engine/core/console.h"

namespace test {

class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    // The oldest message not yet expected must be exactly this text;
    // otherwise the test fails here.
    void Expect(const std::string& text);
    // Every message not yet expected, which counts as expected from now on.
    std::vector<std::string> Take();
    // Fails the test for each message nobody expected, then forgets them.
    void Verify();

    // Console lines without their line end, oldest first.
    const std::vector<std::string>& Lines() const { return iLines; }
    bool HasLine(const std::string& line) const;
    void ClearLines() { iLines.clear(); }

private:
    static void Handler(const char* text);
    void Receive(const char* text);

    std::vector<std::string> iLines;
    std::vector<std::string> iMessages;
    std::string iPartial;
    Vezaziz::ConsoleHandler iPrevious;
};

} // namespace test
