// The engine's key codes 1 to 123: name, DirectInput scan code and Windows
// virtual key of each. 0 is no key. Codes 121 to 123 stand for either side
// of control, alt and shift.
#pragma once

#include <span>

namespace Vezaziz {

struct CKeyDefinition {
    unsigned code;
    char const* name;
    unsigned scanCode;
    unsigned virtualKey;  // 255 where the key has none
};

inline constexpr unsigned kKeyCount = 123;

// In code order.
std::span<const CKeyDefinition> KeyDefinitions();

} // namespace Vezaziz
