// SDL's key positions as PC set-1 scan codes, extended keys as 0x80 | code,
// the way DirectInput numbers them.
#pragma once

#include "platform/host/win32_types.h"

namespace host {

// 0 for keys the PC keyboard does not have.
BYTE ScanCodeFromSdl(int sdlScancode);

} // namespace host
