// File version resources, for the one library whose version the sound
// library reads: "dsound.dll". Its FileVersion text is ours to choose (a
// DirectSound 7 number by default) and tests may set another; other names
// have no version resource.
#pragma once

#include <string>

#include "platform/host/win32_types.h"

// 0 when the file has no version resource.
DWORD GetFileVersionInfoSizeA(LPCSTR fileName, DWORD* handle);
BOOL GetFileVersionInfoA(LPCSTR fileName, DWORD handle, DWORD size, void* data);
// Answers "\VarFileInfo\Translation" (language, code page as two WORDs)
// and "\StringFileInfo\<language><code page>\FileVersion".
BOOL VerQueryValueA(const void* block, LPCSTR subBlock, void** value, UINT* length);

namespace host {

// The FileVersion of "dsound.dll"; an empty text removes its resource.
void SetDirectSoundFileVersion(const std::string& version);

} // namespace host
