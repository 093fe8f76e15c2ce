// The keyboard and mouse as the input devices read them. A window backend
// (SDL) or a test script feeds key presses in PC set-1 scan codes (extended
// keys as 0x80 | code, as DirectInput numbers them), mouse motion and
// buttons; the DirectInput devices take them while they are acquired.
// Main thread only.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/host/win32_types.h"

namespace host {

struct KeyRecord {
    BYTE scanCode;
    bool down;
    DWORD time;
    DWORD sequence;
};

struct MouseSample {
    LONG dx = 0;
    LONG dy = 0;
    LONG wheel = 0;
    BYTE buttons[4] = {0, 0, 0, 0};
};

// Feeding. Keys also keep the Windows keyboard state (keyboard_layout.h).
void InjectKey(BYTE scanCode, bool down);
void InjectMouseMotion(LONG dx, LONG dy, LONG wheel = 0);
// Button 0 left, 1 right, 2 middle, 3 the fourth.
void InjectMouseButton(int button, bool down);

// Reading, by the devices. Input that arrives while no device holds the
// keyboard (or mouse) is dropped, as DirectInput drops it.
void AcquireKeyboard(bool acquired);
void AcquireMouse(bool acquired);
bool KeyboardAcquired();
bool MouseAcquired();
// The buffer holds this many records; more are lost (the newest first).
void KeyboardBufferSize(std::size_t records);
std::size_t KeyboardBufferSize();
// True when records were lost since the last call.
bool TakeKeyboardOverflow();
std::deque<KeyRecord>& KeyboardRecords();
// Key bytes by scan code as the fed presses left them: 0x80 down, 0 up.
const BYTE* KeyStates();
// Motion and wheel since the last read, cleared by reading; the buttons as
// they are now, or down when pressed since the last read.
MouseSample TakeMouseSample();

// The next read of every acquired device reports the input as lost and
// leaves the device unacquired (tests).
void LoseInput();
bool TakeKeyboardLost();
bool TakeMouseLost();

// Keys down and buttons held are forgotten; nothing queued (tests).
void ResetInput();

} // namespace host
