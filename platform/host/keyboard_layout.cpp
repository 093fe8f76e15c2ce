/*
 * Keeps the state of 256 virtual keys and translates between scan codes, virtual keys and the
 * characters of a US layout. The table by scan code is written out, and the reverse table is built
 * from it at compile time. ToAscii works from the state its caller passes, not the one kept here,
 * so a caller that wants the current keys fetches them with GetKeyboardState first.
 */
#include "platform/host/keyboard_layout.h"

#include <array>
#include <cstring>

namespace {

constexpr BYTE VK_LSHIFT = 0xA0;
constexpr BYTE VK_RSHIFT = 0xA1;
constexpr BYTE VK_LCONTROL = 0xA2;
constexpr BYTE VK_RCONTROL = 0xA3;
constexpr BYTE VK_LMENU = 0xA4;
constexpr BYTE VK_RMENU = 0xA5;

std::array<BYTE, 256> gState{};

// Virtual key of each scan code of the US layout (set 1).
constexpr std::array<BYTE, 128> kScanToVirtual = [] {
    std::array<BYTE, 128> t{};
    const BYTE row[] = {0,    0x1B, '1',  '2',  '3',  '4',  '5',  '6',  '7',  '8',  '9',  '0',  0xBD, 0xBB,
                        0x08, 0x09, 'Q',  'W',  'E',  'R',  'T',  'Y',  'U',  'I',  'O',  'P',  0xDB, 0xDD,
                        0x0D, 0x11, 'A',  'S',  'D',  'F',  'G',  'H',  'J',  'K',  'L',  0xBA, 0xDE, 0xC0,
                        0x10, 0xDC, 'Z',  'X',  'C',  'V',  'B',  'N',  'M',  0xBC, 0xBE, 0xBF, 0x10, 0x6A,
                        0x12, 0x20, 0x14, 0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x90,
                        0x91, 0x67, 0x68, 0x69, 0x6D, 0x64, 0x65, 0x66, 0x6B, 0x61, 0x62, 0x63, 0x60, 0x6E};
    // The position in row is the scan code, so 'Q', the 17th entry, belongs to 0x10. The rows fill
    // 0x00 to 0x53; a few later codes are set one by one, and the rest stay 0 for no key.
    for (std::size_t i = 0; i < sizeof row; ++i)
        t[i] = row[i];
    t[0x56] = 0xE2;
    t[0x57] = 0x7A;
    t[0x58] = 0x7B;
    t[0x64] = 0x7C;
    t[0x65] = 0x7D;
    t[0x66] = 0x7E;
    return t;
}();

constexpr std::array<BYTE, 256> kVirtualToScan = [] {
    std::array<BYTE, 256> t{};
    // Counting down lets the lowest scan code win when two share a virtual key: 0x10 stands at
    // 0x36 and 0x2A, and 0x2A is written last. Empty slots are skipped so that they don't write
    // entry 0.
    for (std::size_t scan = kScanToVirtual.size(); scan-- > 0;)
        if (kScanToVirtual[scan] != 0)
            t[kScanToVirtual[scan]] = static_cast<BYTE>(scan);
    t[VK_SHIFT] = 0x2A;
    t[VK_LSHIFT] = 0x2A;
    t[VK_RSHIFT] = 0x36;
    t[VK_LCONTROL] = 0x1D;
    t[VK_RCONTROL] = 0x1D;
    t[VK_LMENU] = 0x38;
    t[VK_RMENU] = 0x38;
    // Keys of the extended block answer with the scan code they share.
    const BYTE extended[][2] = {{0x24, 0x47}, {0x26, 0x48}, {0x21, 0x49}, {0x25, 0x4B}, {0x27, 0x4D},
                                {0x23, 0x4F}, {0x28, 0x50}, {0x22, 0x51}, {0x2D, 0x52}, {0x2E, 0x53},
                                {0x6F, 0x35}, {0x5B, 0x5B}, {0x5C, 0x5C}, {0x5D, 0x5D}};
    for (const auto& pair : extended)
        t[pair[0]] = pair[1];
    return t;
}();

struct Punctuation {
    BYTE virtualKey;
    char plain;
    char shifted;
};

constexpr Punctuation kPunctuation[] = {
    {0xBA, ';', ':'}, {0xBB, '=', '+'}, {0xBC, ',', '<'}, {0xBD, '-', '_'}, {0xBE, '.', '>'},  {0xBF, '/', '?'},
    {0xC0, '`', '~'}, {0xDB, '[', '{'}, {0xDC, '\\', '|'}, {0xDD, ']', '}'}, {0xDE, '\'', '"'}, {0xE2, '\\', '|'},
};

bool Down(const BYTE* state, BYTE a, BYTE b, BYTE c) { return ((state[a] | state[b] | state[c]) & 0x80) != 0; }

// The character a key types, or 0.
int Character(UINT vk, const BYTE* state)
{
    const bool shift = Down(state, VK_SHIFT, VK_LSHIFT, VK_RSHIFT);
    const bool control = Down(state, VK_CONTROL, VK_LCONTROL, VK_RCONTROL);
    const bool alt = Down(state, VK_MENU, VK_LMENU, VK_RMENU);
    const bool capsLock = (state[VK_CAPITAL] & 1) != 0;
    if (control && alt)
        return 0;
    if (vk >= 'A' && vk <= 'Z') {
        // Control turns a letter into its control code, so Ctrl+C gives 3.
        if (control)
            return static_cast<int>(vk - 'A' + 1);
        // Shift and caps lock cancel out: either alone gives 'A', both together give 'a'.
        return static_cast<int>(shift != capsLock ? vk : vk - 'A' + 'a');
    }
    if (vk == 0x20)
        return ' ';
    // Space is answered before this, so it still types with Control held, while digits, Enter and
    // punctuation type nothing.
    if (control)
        return 0;
    if (vk >= '0' && vk <= '9')
        return shift ? ")!@#$%^&*("[vk - '0'] : static_cast<int>(vk);
    if (vk >= 0x60 && vk <= 0x69)
        return static_cast<int>('0' + (vk - 0x60));
    switch (vk) {
    case 0x08: return 0x08;
    case 0x09: return 0x09;
    case 0x0D: return 0x0D;
    case 0x1B: return 0x1B;
    case 0x6A: return '*';
    case 0x6B: return '+';
    case 0x6D: return '-';
    case 0x6E: return '.';
    case 0x6F: return '/';
    default: break;
    }
    for (const Punctuation& p : kPunctuation)
        if (p.virtualKey == vk)
            return shift ? p.shifted : p.plain;
    return 0;
}

} // namespace

BOOL GetKeyboardState(BYTE* state)
{
    if (state == nullptr)
        return FALSE;
    std::memcpy(state, gState.data(), gState.size());
    return TRUE;
}

UINT MapVirtualKeyA(UINT code, UINT mapType)
{
    if (mapType == MAPVK_VK_TO_VSC)
        return code < kVirtualToScan.size() ? kVirtualToScan[code] : 0;
    if (mapType == MAPVK_VSC_TO_VK)
        return code < kScanToVirtual.size() ? kScanToVirtual[code] : 0;
    return 0;
}

int ToAscii(UINT virtualKey, UINT scanCode, const BYTE* state, WORD* out, UINT)
{
    // Bit 0x8000 of the scan code marks a key release, which types nothing. *out is left as it was
    // whenever 0 is returned.
    if (state == nullptr || out == nullptr || virtualKey > 0xFF || (scanCode & 0x8000) != 0)
        return 0;
    const int character = Character(virtualKey, state);
    if (character == 0)
        return 0;
    *out = static_cast<WORD>(character);
    return 1;
}

namespace host {

void SetKeyboardState(const BYTE* state)
{
    if (state != nullptr)
        std::memcpy(gState.data(), state, gState.size());
}

void SetVirtualKeyDown(BYTE virtualKey, bool down)
{
    BYTE& key = gState[virtualKey];
    // Only the change from up to down flips the toggle, so repeated presses do not: caps lock goes
    // from 0x00 to 0x81 on the press, stays 0x81 on repeats and drops to 0x01 on release. The test
    // must come before the down bit is written.
    if (down && !(key & 0x80) && virtualKey == VK_CAPITAL)
        key ^= 1;
    key = static_cast<BYTE>(down ? key | 0x80 : key & ~0x80);
}

} // namespace host
