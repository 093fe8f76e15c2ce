/*
 * Collects key and mouse input in one shared state until the devices read it. Keys go two ways,
 * into a table of current states and, while the keyboard is acquired, into a bounded queue of
 * records. Mouse motion adds up between reads, and reading clears it. There is no lock, so feeding
 * and reading must happen on one thread.
 */
#include "platform/host/input_queue.h"

#include "platform/host/keyboard_layout.h"
#include "platform/host/mm_time.h"

namespace host {
namespace {

struct InputState {
    bool keyboardAcquired = false;
    bool mouseAcquired = false;
    bool overflow = false;
    bool keyboardLost = false;
    bool mouseLost = false;
    BYTE keyStates[256] = {};
    std::size_t bufferSize = 0;
    DWORD sequence = 0;
    std::deque<KeyRecord> keys;
    MouseSample mouse;
    // Pressed since the last read, so that a click shorter than a frame is
    // not lost between two reads of the state.
    bool pressed[4] = {};
};

InputState& State()
{
    static InputState state;
    return state;
}

} // namespace

void InjectKey(BYTE scanCode, bool down)
{
    const UINT virtualKey = MapVirtualKeyA(scanCode & 0x7F, MAPVK_VSC_TO_VK);
    if (virtualKey != 0)
        SetVirtualKeyDown(static_cast<BYTE>(virtualKey), down);
    InputState& s = State();
    // The key states change even while no device holds the keyboard; only the queued record
    // depends on that.
    s.keyStates[scanCode] = down ? 0x80 : 0;
    if (!s.keyboardAcquired)
        return;
    // A full queue refuses the new record and keeps the older ones. The size starts at 0, so
    // nothing is queued until a size is set.
    if (s.keys.size() >= s.bufferSize) {
        s.overflow = true;
        return;
    }
    s.keys.push_back(KeyRecord{scanCode, down, timeGetTime(), ++s.sequence});
}

void InjectMouseMotion(LONG dx, LONG dy, LONG wheel)
{
    InputState& s = State();
    if (!s.mouseAcquired)
        return;
    s.mouse.dx += dx;
    s.mouse.dy += dy;
    s.mouse.wheel += wheel;
}

void InjectMouseButton(int button, bool down)
{
    if (button < 0 || button > 3)
        return;
    InputState& s = State();
    s.mouse.buttons[button] = down ? 0x80 : 0;
    if (down)
        s.pressed[button] = true;
}

void AcquireKeyboard(bool acquired)
{
    InputState& s = State();
    // Old records are dropped only on the change to acquired; acquiring again while held keeps the
    // queue.
    if (acquired && !s.keyboardAcquired)
        s.keys.clear();
    s.keyboardAcquired = acquired;
}

void AcquireMouse(bool acquired)
{
    InputState& s = State();
    if (acquired && !s.mouseAcquired) {
        s.mouse.dx = 0;
        s.mouse.dy = 0;
        s.mouse.wheel = 0;
    }
    s.mouseAcquired = acquired;
}

bool KeyboardAcquired() { return State().keyboardAcquired; }

bool MouseAcquired() { return State().mouseAcquired; }

void KeyboardBufferSize(std::size_t records)
{
    InputState& s = State();
    s.bufferSize = records;
    while (s.keys.size() > records)
        s.keys.pop_back();
}

std::size_t KeyboardBufferSize() { return State().bufferSize; }

bool TakeKeyboardOverflow()
{
    InputState& s = State();
    const bool overflow = s.overflow;
    s.overflow = false;
    return overflow;
}

std::deque<KeyRecord>& KeyboardRecords() { return State().keys; }

const BYTE* KeyStates() { return State().keyStates; }

void LoseInput()
{
    InputState& s = State();
    s.keyboardLost = s.keyboardAcquired;
    s.mouseLost = s.mouseAcquired;
}

bool TakeKeyboardLost()
{
    const bool lost = State().keyboardLost;
    State().keyboardLost = false;
    return lost;
}

bool TakeMouseLost()
{
    const bool lost = State().mouseLost;
    State().mouseLost = false;
    return lost;
}

MouseSample TakeMouseSample()
{
    InputState& s = State();
    MouseSample sample = s.mouse;
    // A press and release between two reads leaves buttons at 0 but pressed at true, so this
    // sample says 0x80 and the next says 0.
    for (int b = 0; b < 4; ++b) {
        if (s.pressed[b])
            sample.buttons[b] = 0x80;
        s.pressed[b] = false;
    }
    s.mouse.dx = 0;
    s.mouse.dy = 0;
    s.mouse.wheel = 0;
    if (!s.mouseAcquired)
        sample = MouseSample{};
    return sample;
}

void ResetInput()
{
    // This also releases both devices and sets the buffer size to 0. The virtual key state lives
    // with the keyboard layout, so it is cleared separately.
    State() = InputState{};
    BYTE cleared[256] = {};
    SetKeyboardState(cleared);
}

} // namespace host
