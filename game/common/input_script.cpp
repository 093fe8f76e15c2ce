/*
 * Parses a whole input script into a vector of events, then replays it frame by frame.
 * ParseInputScript passes each meaningful line to ParseLine, which resolves names through the
 * button and key lookups, and sorts the result by frame. InjectFrameEvents later picks out the
 * events of one frame and queues them on the host; it keeps no position between calls.
 */
#include "game/common/input_script.h"

#include <algorithm>
#include <sstream>

#include "platform/host/data_path.h"
#include "platform/host/input_queue.h"
#include "platform/key_table.h"
#include "platform/mouse.h"

namespace {

bool KeyScanCode(const std::string& name, unsigned& code)
{
    for (const Vezaziz::CKeyDefinition& key : Vezaziz::KeyDefinitions()) {
        if (host::EqualsNoCase(name, key.name)) {
            code = key.scanCode;
            return true;
        }
    }
    return false;
}

// The index in the table is the button number. The output is written only on a match, so ParseLine
// can try the key names next.
bool ButtonNumber(const std::string& name, unsigned& number)
{
    static const char* const kButtons[] = {"left", "right", "middle"};
    for (unsigned i = 0; i < 3; ++i) {
        if (host::EqualsNoCase(name, kButtons[i])) {
            number = i;
            return true;
        }
    }
    return false;
}

// For example, "12 right down 100 50" gives frame 12, button 1, down, with the pointer at 100, 50.
bool ParseLine(const std::string& line, ScriptEvent& event)
{
    std::istringstream words(line);
    std::string name;
    if (!(words >> event.frame >> name) || event.frame < 0)
        return false;
    // Handled first because a move has no up or down word. A further word after Y makes the line
    // bad.
    if (host::EqualsNoCase(name, "move")) {
        event.kind = ScriptEvent::move;
        event.pointer = static_cast<bool>(words >> event.x >> event.y);
        std::string rest;
        return event.pointer && !(words >> rest);
    }
    std::string state;
    if (!(words >> state))
        return false;
    if (host::EqualsNoCase(state, "down"))
        event.down = true;
    else if (!host::EqualsNoCase(state, "up"))
        return false;
    // "key:left" names the arrow key where "left" alone is the button.
    const bool keyOnly = name.size() > 4 && host::EqualsNoCase(name.substr(0, 4), "key:");
    if (keyOnly) {
        if (!KeyScanCode(name.substr(4), event.code))
            return false;
        event.kind = ScriptEvent::key;
    } else if (ButtonNumber(name, event.code)) {
        event.kind = ScriptEvent::button;
        // The position is optional: running out of text here is fine, but a word such as "top"
        // stops the read before the end and the line is refused.
        if (words >> event.x) {
            if (!(words >> event.y))
                return false;
            event.pointer = true;
        } else if (!words.eof()) {
            return false;
        }
    } else if (KeyScanCode(name, event.code)) {
        event.kind = ScriptEvent::key;
    } else {
        return false;
    }
    std::string rest;
    // A missing position leaves the stream failed. Without the reset the next read would fail in
    // any case, and the check for leftover words would mean nothing.
    words.clear();
    return !(words >> rest);
}

} // namespace

// On failure the events read before the bad line stay in the vector, unsorted.
bool ParseInputScript(std::istream& in, std::vector<ScriptEvent>& events, std::string& error)
{
    events.clear();
    std::string line;
    // Skipped lines are counted too, so the number in the message matches the script as an editor
    // shows it.
    for (int number = 1; std::getline(in, line); ++number) {
        const std::size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#')
            continue;
        ScriptEvent event;
        if (!ParseLine(line, event)) {
            error = "line " + std::to_string(number) + ": " + line;
            return false;
        }
        events.push_back(event);
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return true;
}

void InjectFrameEvents(const std::vector<ScriptEvent>& events, long frame)
{
    // Motion is relative and the mouse moves only when it is next read.
    Vezaziz::CT2DVector<int> at = Vezaziz::CMouse::Position();
    for (const ScriptEvent& event : events) {
        if (event.frame != frame)
            continue;
        if (event.pointer) {
            // Tracks where the queued motion will lead: from 10, 10, moves to 100, 50 and 120, 50
            // in one frame send 90, 40 and then 20, 0. The motion goes out before the button, so a
            // click lands on its position.
            host::InjectMouseMotion(event.x - at.iC[0], event.y - at.iC[1]);
            at = Vezaziz::CT2DVector<int>(event.x, event.y);
        }
        if (event.kind == ScriptEvent::key)
            host::InjectKey(static_cast<BYTE>(event.code), event.down);
        else if (event.kind == ScriptEvent::button)
            host::InjectMouseButton(static_cast<int>(event.code), event.down);
    }
}
