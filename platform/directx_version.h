// The installed DirectX version. The stand-in provides everything the game
// asks of DirectX 7 on an NT-family system, so the probe answers that.
#pragma once

#include "platform/host/win32_types.h"

namespace Vezaziz {

// version: 0, 0x100, 0x200, 0x300, 0x500, 0x600, 0x601 or 0x700;
// platform: 0 unknown, 1 Windows 95 family, 2 Windows NT family.
void GetDXVersion(DWORD* version, DWORD* platform);

class CDirectX {
public:
    static DWORD Version() { return cVersion; }
    static DWORD System() { return cSystem; }

    static DWORD cVersion;
    static DWORD cSystem;
};

} // namespace Vezaziz
