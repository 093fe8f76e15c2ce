// Scripted keyboard and mouse input for unattended runs: one event a line,
//   FRAME KEY down|up            a key by its engine name ("escape", "f4"),
//                                or "key:NAME" ("key:left", the arrow key)
//   FRAME BUTTON down|up [X Y]   "left", "right", "middle", pointer first
//   FRAME move X Y               the pointer alone
// where FRAME counts the game frames from 0; blank lines and lines starting
// with "#" are skipped. The events of a frame reach the input devices just
// before that frame's input is read. Buttons are read as states once a
// frame, so a click needs its down and its up in different frames.
#pragma once

#include <istream>
#include <string>
#include <vector>

struct ScriptEvent {
    enum Kind { key, button, move };
    long frame = 0;
    Kind kind = key;
    unsigned code = 0;  // the key's scan code, or the button number (0 left)
    bool down = false;
    bool pointer = false;  // x and y given
    int x = 0;
    int y = 0;
};

// The events in frame order (a stable sort keeps a frame's lines in order);
// false with a message naming the first bad line.
bool ParseInputScript(std::istream& in, std::vector<ScriptEvent>& events, std::string& error);

// Hands the events of that frame to the input devices.
void InjectFrameEvents(const std::vector<ScriptEvent>& events, long frame);
