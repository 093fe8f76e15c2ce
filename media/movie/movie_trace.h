// The movie library's trace lines (to the debugger output and an optional
// trace file) and its DirectX result texts.
#pragma once

#include "platform/host/win32_types.h"

void TraceOn();
void TraceOff();
bool TraceIsOn();
void TraceInit(const char* path);
void TraceEnd();
void Trace(const char* format, ...) __attribute__((format(printf, 1, 2)));
void TraceNoEol(const char* format, ...) __attribute__((format(printf, 1, 2)));

// "<file>(<line>): <text>\n" in a static buffer; results the table does not
// know read "DIRECTX UNKNOWN ERROR!!!".
const char* GetDXErrorMsg(const char* file, int line, HRESULT result);
