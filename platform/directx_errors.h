// Symbolic names of DirectDraw, Direct3D and DirectInput result codes, and
// the two functions that throw a failure with its name in the message.
#pragma once

#include <cstddef>
#include <span>

#include "platform/host/win32_types.h"

namespace Vezaziz {

struct CDirectXResultName {
    std::uint32_t code;
    char const* text;
};

std::span<const CDirectXResultName> DirectDrawResultNames();
std::span<const CDirectXResultName> DirectInputResultNames();

// "Direct Draw (<name>) : <place>\n"; the message is empty for a code no
// table entry names. Never return.
[[noreturn]] void ThrowDirectDraw(char const* place, HRESULT error);
[[noreturn]] void ThrowDirectInput(char const* place, HRESULT error);

} // namespace Vezaziz
