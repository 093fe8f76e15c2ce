// Debugger output: on Linux the lines go to standard error.
#pragma once

#include "platform/host/win32_types.h"

void OutputDebugStringA(LPCSTR text);
