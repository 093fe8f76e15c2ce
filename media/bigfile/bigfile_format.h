// The .bf archive file: a 32-byte header, a directory tree and a data area.
// All integers are unsigned 32-bit little-endian.
#pragma once

#include <cstddef>
#include <cstdint>

namespace bigfile {

inline constexpr std::size_t kHeaderSize = 32;
inline constexpr std::size_t kTagSize = 16;
// The writer's own tag: "VornBF - 2.01.0" and 0x1A.
inline constexpr char kTag[kTagSize + 1] = "VornBF - 2.01.0\x1A";

inline constexpr std::uint32_t kEntryDirectory = 1;
inline constexpr std::uint32_t kEntryFile = 2;

// Bounds on what a directory may claim, so that a damaged or hostile file
// fails cleanly instead of asking for huge allocations or deep recursion.
inline constexpr std::uint32_t kMaxNameLength = 1024;
inline constexpr std::uint32_t kMaxDepth = 256;
inline constexpr std::uint32_t kMaxEntries = 1u << 20;
// The smallest entry on file: name length, an empty name, flags and either
// a directory count or a 12-byte file record.
inline constexpr std::uint32_t kMinEntryBytes = 4 + 4 + 4;

// The only check made on a header: "VornBF" in any case, then 0x1A at 15.
inline bool ValidTag(const unsigned char* tag)
{
    static constexpr char kLetters[] = "vornbf";
    for (int i = 0; i < 6; ++i) {
        unsigned char c = tag[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<unsigned char>(c - 'A' + 'a');
        if (c != static_cast<unsigned char>(kLetters[i]))
            return false;
    }
    return tag[15] == 0x1A;
}

inline std::uint32_t ReadU32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Name order of a directory: ASCII letters fold to lower case, every other
// byte compares by value.
int CompareNames(const char* a, const char* b);

} // namespace bigfile
