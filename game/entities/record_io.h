// Fields of the entity records of the saved game, little-endian: i32, f32,
// u8 flags and strings as a u16 count (the characters and a terminating
// zero) followed by that many bytes. Readers report a short file as false.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace record {

bool WriteI32(std::FILE* file, std::int32_t value);
bool WriteU16(std::FILE* file, std::uint16_t value);
bool WriteF32(std::FILE* file, float value);
bool WriteBool(std::FILE* file, bool value);
// Strings longer than the count can say are refused.
bool WriteString(std::FILE* file, const std::string& value);

bool ReadI32(std::FILE* file, std::int32_t& value);
bool ReadU16(std::FILE* file, std::uint16_t& value);
bool ReadF32(std::FILE* file, float& value);
bool ReadBool(std::FILE* file, bool& value);
// The characters before the first zero byte.
bool ReadString(std::FILE* file, std::string& value);

} // namespace record
