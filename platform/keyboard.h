// The keyboard's current state by device code, the translation between
// engine keys and device codes, and the key events. Static only; the window
// task feeds it once per buffered DirectInput record.
#pragma once

#include <map>
#include <string>

#include "platform/event.h"
#include "platform/host/dinput_data.h"

namespace Vezaziz {

class CKeyboard {
public:
    enum { windows = 0, directInput = 1 };
    using Event = CTEvent<CKeyboard const&>;

    // 0 selects the Windows virtual keys, 1 the DirectInput scan codes;
    // other values change nothing.
    static void Configuration(unsigned configuration);
    static unsigned Configuration() { return cConfiguration; }

    // State byte of an engine key (non-zero while down); 0 for codes beyond
    // the tables.
    static unsigned char Key(unsigned key);
    static void Key(unsigned key, unsigned char state);

    // Engine key of the last key event.
    static unsigned LastKey();
    static void LastKey(unsigned deviceCode) { cLastKey = deviceCode; }
    // The character (32 to 255) the last key types with the current shift
    // state, or 0.
    static unsigned LastAsciiKey();

    // 0 for an unknown name; an empty string for an unknown key.
    static unsigned KeyCode(const std::string& name);
    static std::string KeyName(unsigned key);

    static const Event& KeyDownEvent() { return cKeyDownEvent; }
    static void KeyDownEvent(const Event& e) { cKeyDownEvent = e; }
    static const Event& KeyUpEvent() { return cKeyUpEvent; }
    static void KeyUpEvent(const Event& e) { cKeyUpEvent = e; }

    // One buffered keyboard record: offset = scan code, data = state byte.
    // A key let go of in the same read as it went down still reads down
    // until the next read begins, so that the frame between the two sees a
    // press shorter than itself, as the mouse's buttons do.
    static void Update(const DIDEVICEOBJECTDATA& record);
    // A new read of the buffered records begins: the keys let go of during
    // the last one now read up.
    static void BeginRead();

    static unsigned char cKeyboard[256];
    static unsigned char cPreviousKeyboard[256];
    // By device code, for the current read: pressedInRead while down,
    // releaseAtNextRead once let go of.
    enum { pressedInRead = 1, releaseAtNextRead = 2 };
    static unsigned char cReadPress[256];
    static unsigned* cScancode;  // engine key -> device code
    static unsigned* cKey;       // device code -> engine key
    static unsigned cLastKey;
    static unsigned cConfiguration;
    static Event cKeyDownEvent;
    static Event cKeyUpEvent;
    static std::map<unsigned, std::string> cKeyNames;
    static std::map<std::string, unsigned> cKeyCodes;
};

class CKeyboardInitializer {
public:
    CKeyboardInitializer();
};

} // namespace Vezaziz
