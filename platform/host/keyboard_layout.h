// The Windows keyboard state and a US keyboard layout: what the engine asks
// to turn a key into the character it types. The window backend keeps the
// state up to date; tests set it directly.
#pragma once

#include "platform/host/win32_types.h"

inline constexpr UINT MAPVK_VK_TO_VSC = 0;
inline constexpr UINT MAPVK_VSC_TO_VK = 1;

inline constexpr BYTE VK_SHIFT = 0x10;
inline constexpr BYTE VK_CONTROL = 0x11;
inline constexpr BYTE VK_MENU = 0x12;
inline constexpr BYTE VK_CAPITAL = 0x14;

// Byte per virtual key: bit 0x80 down, bit 1 toggled (caps lock).
BOOL GetKeyboardState(BYTE* state);

// Scan code (set 1, no extended prefix) to virtual key and back; 0 where
// the layout has none. Other map types give 0.
UINT MapVirtualKeyA(UINT code, UINT mapType);

// The character of a virtual key under the given keyboard state: 1 and the
// character in *out, or 0 when the key types nothing.
int ToAscii(UINT virtualKey, UINT scanCode, const BYTE* state, WORD* out, UINT flags);

namespace host {

void SetKeyboardState(const BYTE* state);
// Sets or clears the down bit of one virtual key; a press of caps lock
// also flips its toggle bit.
void SetVirtualKeyDown(BYTE virtualKey, bool down);

} // namespace host
