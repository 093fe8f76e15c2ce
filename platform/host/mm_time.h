// The multimedia timer: milliseconds of the engine's time source
// (time_source.h), so a virtual clock drives it in tests. Wraps at 2^32.
#pragma once

#include "platform/host/win32_types.h"

DWORD timeGetTime();
