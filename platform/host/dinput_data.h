// The DirectInput records the input state is fed from: one buffered
// keyboard record (offset = scan code, data = state byte) and the immediate
// mouse state (relative motion, wheel, four button bytes).
#pragma once

#include "platform/host/win32_types.h"

struct DIDEVICEOBJECTDATA {
    DWORD dwOfs;
    DWORD dwData;
    DWORD dwTimeStamp;
    DWORD dwSequence;
};

struct DIMOUSESTATE {
    LONG lX;
    LONG lY;
    LONG lZ;
    BYTE rgbButtons[4];
};
