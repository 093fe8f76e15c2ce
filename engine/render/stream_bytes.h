// How many bytes a stream still holds, for checking the sizes a file
// announces before anything is allocated for them.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>

namespace Vezaziz {

// nullopt when the stream cannot seek; the position is kept.
inline std::optional<std::uint64_t> BytesLeft(std::istream& in)
{
    if (!in)
        return std::nullopt;
    const std::istream::pos_type here = in.tellg();
    if (here == std::istream::pos_type(-1))
        return std::nullopt;
    in.seekg(0, std::ios::end);
    const std::istream::pos_type end = in.tellg();
    in.seekg(here);
    if (end == std::istream::pos_type(-1) || !in) {
        in.clear();
        in.seekg(here);
        return std::nullopt;
    }
    return end >= here ? std::uint64_t(end - here) : 0u;
}

} // namespace Vezaziz
