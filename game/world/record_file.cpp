/*
 * Turns numbers, frames and strings into the bytes of a record and back, on an open FILE*.
 * Everything passes through Write and Read, and the larger fields are built from the smaller ones,
 * so the byte order is settled in the U16 and U32 functions alone. The first failure stops a field
 * and returns false, but the stream isn't rewound. Writers and readers must be called in the same
 * order, as the fields carry no tags.
 */
#include "game/world/record_file.h"

#include <bit>
#include <vector>

namespace record {

bool Write(std::FILE* file, const void* bytes, std::size_t size)
{
    // An element size of 1 makes fwrite's result a byte count. Size 0 succeeds without touching
    // the pointer or the file.
    return size == 0 || std::fwrite(bytes, 1, size, file) == size;
}

bool WriteU8(std::FILE* file, std::uint8_t v) { return Write(file, &v, 1); }

bool WriteU16(std::FILE* file, std::uint16_t v)
{
    // Shifting puts the low byte first on any host: 0x1234 is written as 34 12.
    const std::uint8_t b[2] = {std::uint8_t(v), std::uint8_t(v >> 8)};
    return Write(file, b, 2);
}

bool WriteU32(std::FILE* file, std::uint32_t v)
{
    const std::uint8_t b[4] = {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)};
    return Write(file, b, 4);
}

// Stores the bit pattern, so the exact value comes back: 1.0 is 0x3F800000, written as 00 00 80
// 3F.
bool WriteF32(std::FILE* file, float v) { return WriteU32(file, std::bit_cast<std::uint32_t>(v)); }

bool WriteFrame(std::FILE* file, const Vezaziz::C3DFrame& frame)
{
    const Vezaziz::C3DFrame& world = Vezaziz::C3DFrame::World();
    const Vezaziz::CQuaternion q = frame.Rotation(world);
    const Vezaziz::CT3DVector<float> t = frame.Translation(world);
    bool ok = true;
    for (int i = 0; i < 4; ++i)
        ok = ok && WriteF32(file, q.iC[i]);
    for (int i = 0; i < 3; ++i)
        ok = ok && WriteF32(file, t.iC[i]);
    return ok && WriteF32(file, frame.Scale(world).iS);
}

bool WriteString(std::FILE* file, const std::string& s)
{
    // The length field counts the NUL, so 65534 characters, stored as 65535, is the most that
    // fits. A longer string is refused before anything is written.
    if (s.size() >= 0xFFFF)
        return false;
    return WriteU16(file, static_cast<std::uint16_t>(s.size() + 1)) && Write(file, s.c_str(), s.size() + 1);
}

bool Read(std::FILE* file, void* bytes, std::size_t size)
{
    return size == 0 || std::fread(bytes, 1, size, file) == size;
}

bool ReadU8(std::FILE* file, std::uint8_t& v) { return Read(file, &v, 1); }

bool ReadU16(std::FILE* file, std::uint16_t& v)
{
    std::uint8_t b[2];
    if (!Read(file, b, 2))
        return false;
    v = static_cast<std::uint16_t>(b[0] | b[1] << 8);
    return true;
}

bool ReadU32(std::FILE* file, std::uint32_t& v)
{
    std::uint8_t b[4];
    if (!Read(file, b, 4))
        return false;
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more shifted by
    // 24 would reach the sign bit.
    v = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
    return true;
}

bool ReadF32(std::FILE* file, float& v)
{
    std::uint32_t bits;
    if (!ReadU32(file, bits))
        return false;
    v = std::bit_cast<float>(bits);
    return true;
}

void SFrame::ApplyTo(Vezaziz::C3DFrame& frame) const
{
    // Sets each value relative to the world frame, just as WriteFrame took it.
    const Vezaziz::C3DFrame& world = Vezaziz::C3DFrame::World();
    frame.Rotation(world, rotation);
    frame.Translation(world, translation);
    frame.Scale(world, Vezaziz::C3DScale(scale));
}

bool ReadFrame(std::FILE* file, SFrame& frame)
{
    // After a failure, the values already read stay in the frame, so use it only when true is
    // returned.
    bool ok = true;
    for (int i = 0; i < 4; ++i)
        ok = ok && ReadF32(file, frame.rotation.iC[i]);
    for (int i = 0; i < 3; ++i)
        ok = ok && ReadF32(file, frame.translation.iC[i]);
    return ok && ReadF32(file, frame.scale);
}

bool ReadString(std::FILE* file, std::string& s, std::size_t maxLength)
{
    std::uint16_t length;
    // The length includes the NUL: with maxLength 3, "abc" has length 4 and passes, while 5 is
    // refused.
    if (!ReadU16(file, length) || length == 0 || length > maxLength + 1)
        return false;
    std::vector<char> bytes(length);
    if (!Read(file, bytes.data(), length) || bytes.back() != '\0')
        return false;
    // Copies up to the first NUL, and is reached only once all checks have passed, so a refused
    // record leaves s as it was.
    s.assign(bytes.data());
    return true;
}

} // namespace record
