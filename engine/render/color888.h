// A 24-bit pixel: three bytes, the least significant at the lowest address.
#pragma once

#include <cstdint>

namespace Vezaziz {

class C888Color {
public:
    C888Color() = default;
    C888Color(std::uint32_t value)
        : iByte2(static_cast<std::uint8_t>(value)),
          iByte1(static_cast<std::uint8_t>(value >> 8)),
          iByte0(static_cast<std::uint8_t>(value >> 16))
    {
    }

    operator std::uint32_t() const { return std::uint32_t(iByte0) << 16 | std::uint32_t(iByte1) << 8 | iByte2; }
    explicit operator std::uint16_t() const { return static_cast<std::uint16_t>(std::uint32_t(*this)); }
    explicit operator std::uint8_t() const { return iByte2; }

    // Memory order: iByte2 first.
    std::uint8_t iByte2 = 0;
    std::uint8_t iByte1 = 0;
    std::uint8_t iByte0 = 0;
};

static_assert(sizeof(C888Color) == 3);

} // namespace Vezaziz
