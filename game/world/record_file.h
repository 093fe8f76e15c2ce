// Fields of the saved-game records that the world writes and reads
// through a FILE*: little-endian numbers, the 32-byte frame record (world
// rotation, world translation, world scale) and the string record (u16
// length + 1, the characters, a NUL). Readers report a short or refused
// field by returning false.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/frame.h"

namespace record {

bool Write(std::FILE* file, const void* bytes, std::size_t size);
bool WriteU8(std::FILE* file, std::uint8_t v);
bool WriteU16(std::FILE* file, std::uint16_t v);
bool WriteU32(std::FILE* file, std::uint32_t v);
bool WriteF32(std::FILE* file, float v);
bool WriteFrame(std::FILE* file, const Vezaziz::C3DFrame& frame);
// An empty string writes length 1 and a NUL.
bool WriteString(std::FILE* file, const std::string& s);

bool Read(std::FILE* file, void* bytes, std::size_t size);
bool ReadU8(std::FILE* file, std::uint8_t& v);
bool ReadU16(std::FILE* file, std::uint16_t& v);
bool ReadU32(std::FILE* file, std::uint32_t& v);
bool ReadF32(std::FILE* file, float& v);

// A frame record's values, applied to a frame relative to the world.
struct SFrame {
    Vezaziz::CQuaternion rotation;
    Vezaziz::CT3DVector<float> translation;
    float scale = 1.0f;
    void ApplyTo(Vezaziz::C3DFrame& frame) const;
};
bool ReadFrame(std::FILE* file, SFrame& frame);
// Refused when the length is 0 or above maxLength + 1, or the last byte is
// not a NUL.
bool ReadString(std::FILE* file, std::string& s, std::size_t maxLength);

} // namespace record
