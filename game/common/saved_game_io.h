// The fields of the saved game, little-endian: integers and floats by
// their width, flags as one byte, strings counted (a u16 count, the length
// plus one, then the characters and a terminating zero). Writers answer
// false when the file refuses the bytes; readers when the file ends short,
// leaving the value as it was.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/frame.h"
#include "engine/core/quaternion.h"
#include "engine/core/vector.h"

namespace Vezaziz {
class CClock;
}

bool SaveVar(int32_t value, std::FILE* file);
bool SaveVar(uint32_t value, std::FILE* file);
bool SaveBool(bool value, std::FILE* file);
// A string too long for its count is refused.
bool SaveString(const std::string& value, std::FILE* file);
bool SaveC3DVector(const Vezaziz::CT3DVector<float>& value, std::FILE* file);
bool SaveByte(uint8_t value, std::FILE* file);
bool SaveShort(uint16_t value, std::FILE* file);
bool SaveFloat(float value, std::FILE* file);
bool SaveDouble(double value, std::FILE* file);
// The clock's elapsed time of its current run (now minus its start), its
// total, its pause reading and its pause flag: 25 bytes.
bool SaveClock(const Vezaziz::CClock& clock, std::FILE* file);
// The section marker after every block: the string "Chunk de test".
bool SaveShunkTest(std::FILE* file);

bool LoadVar(int32_t& value, std::FILE* file);
bool LoadVar(uint32_t& value, std::FILE* file);
bool LoadBool(bool& value, std::FILE* file);
// The characters before the first zero byte of the stored ones (all of
// them when none is zero); a count of 0 reads as the empty string. False
// when the bytes are not all there, or, with " probl\xe9me de malloc dans
// LoadString " on the console and the string emptied, when they cannot be
// allocated.
bool LoadStringA(std::string& value, std::FILE* file);
// The clock goes on counting from the saved reading, whatever the time now.
bool LoadClock(Vezaziz::CClock& clock, std::FILE* file);
// True when the next string is the section marker.
bool LoadShunkTest(std::FILE* file);
bool LoadC3DVector(Vezaziz::CT3DVector<float>& value, std::FILE* file);
bool LoadByte(uint8_t& value, std::FILE* file);
bool LoadShort(uint16_t& value, std::FILE* file);
bool LoadFloat(float& value, std::FILE* file);
bool LoadDouble(double& value, std::FILE* file);

// Four floats in storage order (x y z w).
bool SaveCQuaternion(const Vezaziz::CQuaternion& value, std::FILE* file);
bool LoadCQuaternion(Vezaziz::CQuaternion& value, std::FILE* file);
// The world rotation, translation and scale of the frame; read back, they
// are applied relative to the world, a scale of 0 giving 1.
bool SaveC3DFrame(const Vezaziz::C3DFrame& frame, std::FILE* file);
bool LoadC3DFrame(Vezaziz::C3DFrame& frame, std::FILE* file);
