/*
 * Keeps one state byte per device code and translates engine keys through one of two table pairs,
 * Windows virtual keys or DirectInput scan codes. A static initializer fills the tables and name
 * maps and selects the Windows pair. For each read of buffered input BeginRead comes first, then
 * Update once per record. Update stores by scan code, so Key and LastKey match its records only
 * while the directInput configuration is selected.
 */
#include "platform/keyboard.h"

#include <cstring>

#include "platform/host/keyboard_layout.h"
#include "platform/key_table.h"

namespace Vezaziz {

namespace {

unsigned gWindowsScancode[256];
unsigned gWindowsKey[256];
unsigned gDirectInputScancode[256];
unsigned gDirectInputKey[256];

// A later key overwrites an earlier one with the same device code, so the
// side-neutral modifiers win over the left ones.
void BuildInverse(const unsigned (&forward)[256], unsigned (&inverse)[256])
{
    std::memset(inverse, 0, sizeof inverse);
    for (unsigned key = 0; key <= kKeyCount; ++key)
        inverse[forward[key] & 0xFF] = key;
}

} // namespace

unsigned char CKeyboard::cKeyboard[256];
unsigned char CKeyboard::cPreviousKeyboard[256];
unsigned char CKeyboard::cReadPress[256];
unsigned* CKeyboard::cScancode = gWindowsScancode;
unsigned* CKeyboard::cKey = gWindowsKey;
unsigned CKeyboard::cLastKey = 0;
unsigned CKeyboard::cConfiguration = CKeyboard::windows;
CKeyboard::Event CKeyboard::cKeyDownEvent;
CKeyboard::Event CKeyboard::cKeyUpEvent;
std::map<unsigned, std::string> CKeyboard::cKeyNames;
std::map<std::string, unsigned> CKeyboard::cKeyCodes;

namespace {

// Defined below the events and maps because statics of one file are constructed in order of
// definition; further up, the constructor would fill maps that do not exist yet.
const CKeyboardInitializer gKeyboardInitializer;

} // namespace

CKeyboardInitializer::CKeyboardInitializer()
{
    std::memset(CKeyboard::cKeyboard, 0, sizeof CKeyboard::cKeyboard);
    std::memset(CKeyboard::cPreviousKeyboard, 0, sizeof CKeyboard::cPreviousKeyboard);
    std::memset(CKeyboard::cReadPress, 0, sizeof CKeyboard::cReadPress);
    std::memset(gWindowsScancode, 0, sizeof gWindowsScancode);
    std::memset(gDirectInputScancode, 0, sizeof gDirectInputScancode);
    for (const CKeyDefinition& key : KeyDefinitions()) {
        gWindowsScancode[key.code] = key.virtualKey;
        gDirectInputScancode[key.code] = key.scanCode;
    }
    BuildInverse(gWindowsScancode, gWindowsKey);
    BuildInverse(gDirectInputScancode, gDirectInputKey);
    CKeyboard::Configuration(CKeyboard::windows);
    for (const CKeyDefinition& key : KeyDefinitions())
        CKeyboard::cKeyNames.emplace(key.code, key.name);
    for (const CKeyDefinition& key : KeyDefinitions())
        CKeyboard::cKeyCodes.emplace(key.name, key.code);
}

void CKeyboard::Configuration(unsigned configuration)
{
    if (configuration == windows) {
        cScancode = gWindowsScancode;
        cKey = gWindowsKey;
    } else if (configuration == directInput) {
        cScancode = gDirectInputScancode;
        cKey = gDirectInputKey;
    } else {
        return;
    }
    cConfiguration = configuration;
}

// Codes 124 to 255 have no definition and map to device code 0, so they share its state byte.
unsigned char CKeyboard::Key(unsigned key) { return key < 256 ? cKeyboard[cScancode[key] & 0xFF] : 0; }

void CKeyboard::Key(unsigned key, unsigned char state)
{
    if (key < 256)
        cKeyboard[cScancode[key] & 0xFF] = state;
}

unsigned CKeyboard::LastKey() { return cKey[cLastKey & 0xFF]; }

unsigned CKeyboard::LastAsciiKey()
{
    BYTE state[256];
    GetKeyboardState(state);
    UINT virtualKey;
    UINT scanCode;
    if (cConfiguration == windows) {
        virtualKey = cLastKey;
        scanCode = MapVirtualKeyA(cLastKey, MAPVK_VK_TO_VSC);
    } else {
        virtualKey = MapVirtualKeyA(cLastKey, MAPVK_VSC_TO_VK);
        scanCode = cLastKey;
    }
    WORD character = 0;
    // A dead key gives a negative result. Two characters come back in one WORD, the second in the
    // high byte, so the range test below turns them into 0 as well.
    if (ToAscii(virtualKey, scanCode, state, &character, 0) <= 0)
        return 0;
    return character >= 32 && character < 256 ? character : 0;
}

unsigned CKeyboard::KeyCode(const std::string& name)
{
    const auto found = cKeyCodes.find(name);
    return found != cKeyCodes.end() ? found->second : 0;
}

std::string CKeyboard::KeyName(unsigned key)
{
    const auto found = cKeyNames.find(key);
    return found != cKeyNames.end() ? found->second : std::string();
}

void CKeyboard::Update(const DIDEVICEOBJECTDATA& record)
{
    const unsigned offset = record.dwOfs & 0xFF;
    // With press and release in one read, the press sets state and mark to 1, the release only
    // turns the mark to 2, and BeginRead then clears the state. Another press in that read puts
    // the mark back to 1, so the key stays down. A release in a later read finds mark 0 and clears
    // the state at once.
    if (record.dwData != 0) {
        cKeyboard[offset] = 1;
        cReadPress[offset] = pressedInRead;
    } else if (cReadPress[offset] != 0) {
        cReadPress[offset] = releaseAtNextRead;
    } else {
        cKeyboard[offset] = 0;
    }
    // Set before the events fire, so that a handler can ask LastKey which key it was.
    cLastKey = offset;
    const CKeyboard keyboard;
    if (record.dwData & 0x80)
        cKeyDownEvent(keyboard);
    else
        cKeyUpEvent(keyboard);
}

void CKeyboard::BeginRead()
{
    for (unsigned offset = 0; offset < 256; ++offset) {
        if (cReadPress[offset] == releaseAtNextRead)
            cKeyboard[offset] = 0;
        cReadPress[offset] = 0;
    }
}

} // namespace Vezaziz
