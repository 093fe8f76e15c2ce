#include "game/entities/record_io.h"

#include <bit>
#include <cstring>
#include <limits>
#include <vector>

namespace record {

static_assert(std::endian::native == std::endian::little, "records are written as their memory images");

namespace {

template <class T>
bool Write(std::FILE* file, const T& value)
{
    return std::fwrite(&value, sizeof value, 1, file) == 1;
}

template <class T>
bool Read(std::FILE* file, T& value)
{
    T read;
    if (std::fread(&read, sizeof read, 1, file) != 1)
        return false;
    value = read;
    return true;
}

} // namespace

bool WriteI32(std::FILE* file, std::int32_t value) { return Write(file, value); }
bool WriteU16(std::FILE* file, std::uint16_t value) { return Write(file, value); }
bool WriteF32(std::FILE* file, float value) { return Write(file, value); }
bool WriteBool(std::FILE* file, bool value) { return Write(file, static_cast<std::uint8_t>(value ? 1 : 0)); }

bool WriteString(std::FILE* file, const std::string& value)
{
    if (value.size() >= std::numeric_limits<std::uint16_t>::max())
        return false;
    const auto count = static_cast<std::uint16_t>(value.size() + 1);
    return WriteU16(file, count) && std::fwrite(value.c_str(), 1, count, file) == count;
}

bool ReadI32(std::FILE* file, std::int32_t& value) { return Read(file, value); }
bool ReadU16(std::FILE* file, std::uint16_t& value) { return Read(file, value); }
bool ReadF32(std::FILE* file, float& value) { return Read(file, value); }

bool ReadBool(std::FILE* file, bool& value)
{
    std::uint8_t byte;
    if (!Read(file, byte))
        return false;
    value = byte != 0;
    return true;
}

bool ReadString(std::FILE* file, std::string& value)
{
    std::uint16_t count;
    if (!ReadU16(file, count))
        return false;
    std::vector<char> bytes(count);
    if (count != 0 && std::fread(bytes.data(), 1, count, file) != count)
        return false;
    value.assign(bytes.data(), strnlen(bytes.data(), count));
    return true;
}

} // namespace record
