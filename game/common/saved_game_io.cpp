/*
 * Moves the saved game's values between memory and a C FILE: whole integers pass through two
 * byte-order templates, floats travel as their bit patterns, and strings, vectors, quaternions,
 * frames and clocks are chained from those. The chains stop at the first scalar that fails, so a
 * failed save can leave part of a value in the file. Nothing in the stream says which field comes
 * next, so a reader must ask for the same fields in the same order as they were written.
 */
#include "game/common/saved_game_io.h"

#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <ostream>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/console.h"

namespace {

// Shifting the value, not copying its memory, fixes the byte order whatever the host's: 0x1234 as
// a u16 is written 34 12. U has to be unsigned for the shifts to be plain.
template <class U>
bool WriteLE(U bits, std::FILE* file)
{
    unsigned char bytes[sizeof(U)];
    for (std::size_t i = 0; i < sizeof(U); ++i)
        bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
    return std::fwrite(bytes, sizeof bytes, 1, file) == 1;
}

template <class U>
bool ReadLE(U& bits, std::FILE* file)
{
    unsigned char bytes[sizeof(U)];
    if (std::fread(bytes, sizeof bytes, 1, file) != 1)
        return false;
    // The value is built apart and handed over only when all its bytes were read, so a short file
    // leaves the caller's variable alone.
    U value = 0;
    // Each byte is widened to U before the shift; for a 64-bit value the last one moves by 56,
    // more than an int can hold.
    for (std::size_t i = 0; i < sizeof(U); ++i)
        value |= static_cast<U>(U(bytes[i]) << (8 * i));
    bits = value;
    return true;
}

} // namespace

// The cast to unsigned keeps the two's complement bits: -1 is stored as FF FF FF FF and LoadVar
// casts it back.
bool SaveVar(int32_t value, std::FILE* file) { return WriteLE(static_cast<uint32_t>(value), file); }
bool SaveVar(uint32_t value, std::FILE* file) { return WriteLE(value, file); }
bool SaveBool(bool value, std::FILE* file) { return SaveByte(value ? 1 : 0, file); }
bool SaveByte(uint8_t value, std::FILE* file) { return WriteLE(value, file); }
bool SaveShort(uint16_t value, std::FILE* file) { return WriteLE(value, file); }
bool SaveFloat(float value, std::FILE* file) { return WriteLE(std::bit_cast<uint32_t>(value), file); }
bool SaveDouble(double value, std::FILE* file) { return WriteLE(std::bit_cast<uint64_t>(value), file); }

bool SaveString(const std::string& value, std::FILE* file)
{
    // The count includes the terminating zero, so 65534 characters is the longest string accepted.
    // One more would make the count 65536, which wraps to 0 in a u16.
    if (value.size() >= std::numeric_limits<uint16_t>::max())
        return false;
    // "ab" becomes 03 00 61 62 00. A zero byte inside the string is written too, but LoadStringA
    // stops at it.
    return SaveShort(static_cast<uint16_t>(value.size() + 1), file) &&
           std::fwrite(value.c_str(), value.size() + 1, 1, file) == 1;
}

bool SaveC3DVector(const Vezaziz::CT3DVector<float>& value, std::FILE* file)
{
    return SaveFloat(value.iC[0], file) && SaveFloat(value.iC[1], file) && SaveFloat(value.iC[2], file);
}

namespace {

constexpr const char* kMarqueur = "Chunk de test";

// The clock keeps its four fields private; they are these, in this order.
struct SChampsHorloge {
    double iStart;
    double iTotal;
    double iPause;
    unsigned char pause;
};
// bit_cast needs both types to be the same size. This checks the size only, so a change in the
// order of the clock's fields has to be followed by hand above.
static_assert(sizeof(SChampsHorloge) == sizeof(Vezaziz::CClock));

// Reads the time from the clock's own source: a fresh clock is started and its start field taken.
// SaveClock and LoadClock both use it, so their differences are in the same unit.
double HeureSysteme()
{
    Vezaziz::CClock maintenant;
    maintenant.Start();
    return std::bit_cast<SChampsHorloge>(maintenant).iStart;
}

} // namespace

// The elapsed time is the clock's reading: a paused clock's is where it
// stopped, not the time since its start, which would count the time the
// menu that paused it has been open. Loading sets the start back from it;
// a paused clock's start counts only once it goes on, from its reading.
// The time is read for every clock all the same, so that a clock that each
// reading moves on (a headless run's) moves as it did.
bool SaveClock(const Vezaziz::CClock& clock, std::FILE* file)
{
    const SChampsHorloge c = std::bit_cast<SChampsHorloge>(clock);
    const double maintenant = HeureSysteme();
    // A running clock started at 100 and saved at 130 stores 30; a paused one whose iPause is 12
    // stores 12.
    const double ecoule = c.pause ? c.iPause : maintenant - c.iStart;
    return SaveDouble(ecoule, file) && SaveDouble(c.iTotal, file) && SaveDouble(c.iPause, file) &&
           SaveByte(c.pause, file);
}

bool SaveShunkTest(std::FILE* file) { return SaveString(kMarqueur, file); }

bool LoadVar(int32_t& value, std::FILE* file)
{
    uint32_t bits = 0;
    if (!ReadLE(bits, file))
        return false;
    value = static_cast<int32_t>(bits);
    return true;
}

bool LoadVar(uint32_t& value, std::FILE* file) { return ReadLE(value, file); }

bool LoadBool(bool& value, std::FILE* file)
{
    uint8_t byte = 0;
    if (!LoadByte(byte, file))
        return false;
    // SaveBool writes 0 or 1, but any byte other than 0 reads as true.
    value = byte != 0;
    return true;
}

bool LoadByte(uint8_t& value, std::FILE* file) { return ReadLE(value, file); }
bool LoadShort(uint16_t& value, std::FILE* file) { return ReadLE(value, file); }

bool LoadFloat(float& value, std::FILE* file)
{
    uint32_t bits = 0;
    if (!ReadLE(bits, file))
        return false;
    value = std::bit_cast<float>(bits);
    return true;
}

bool LoadDouble(double& value, std::FILE* file)
{
    uint64_t bits = 0;
    if (!ReadLE(bits, file))
        return false;
    value = std::bit_cast<double>(bits);
    return true;
}

bool LoadStringA(std::string& value, std::FILE* file)
{
    uint16_t count = 0;
    if (!LoadShort(count, file))
        return false;
    const std::unique_ptr<char[]> bytes(new (std::nothrow) char[count]);
    if (!bytes) {
        Vezaziz::console << " probl\xe9me de malloc dans LoadString " << std::endl;
        value.clear();
        return false;
    }
    // fread answers 0 for an item of size 0, which would look like a failure, so an empty count
    // skips the read.
    if (count != 0 && std::fread(bytes.get(), count, 1, file) != 1)
        return false;
    // The search for the zero is bounded by count, so stored bytes without a terminator are still
    // read within the buffer: 61 00 62 gives "a".
    value.assign(bytes.get(), strnlen(bytes.get(), count));
    return true;
}

bool LoadClock(Vezaziz::CClock& clock, std::FILE* file)
{
    double ecoule = 0.0;
    SChampsHorloge c{};
    if (!LoadDouble(ecoule, file) || !LoadDouble(c.iTotal, file) || !LoadDouble(c.iPause, file) ||
        !LoadByte(c.pause, file))
        return false;
    // With 30 saved and the time now 1000, the start becomes 970, so the clock reads 30 again. The
    // clock is replaced whole, after all four fields have been read.
    c.iStart = HeureSysteme() - ecoule;
    clock = std::bit_cast<Vezaziz::CClock>(c);
    return true;
}

bool LoadShunkTest(std::FILE* file)
{
    std::string marqueur;
    // Checked after a block, this shows whether the block's reader consumed just what its writer
    // produced; a field too many or too few makes the comparison or the read fail.
    return LoadStringA(marqueur, file) && marqueur == kMarqueur;
}

bool LoadC3DVector(Vezaziz::CT3DVector<float>& value, std::FILE* file)
{
    Vezaziz::CT3DVector<float> v;
    if (!LoadFloat(v.iC[0], file) || !LoadFloat(v.iC[1], file) || !LoadFloat(v.iC[2], file))
        return false;
    value = v;
    return true;
}

bool SaveCQuaternion(const Vezaziz::CQuaternion& value, std::FILE* file)
{
    return SaveFloat(value.iC[0], file) && SaveFloat(value.iC[1], file) && SaveFloat(value.iC[2], file) &&
           SaveFloat(value.iC[3], file);
}

bool LoadCQuaternion(Vezaziz::CQuaternion& value, std::FILE* file)
{
    Vezaziz::CQuaternion q;
    // The components go to a local quaternion first, so a file that ends after two of them does
    // not leave the caller's half changed.
    for (float& c : q.iC)
        if (!LoadFloat(c, file))
            return false;
    value = q;
    return true;
}

bool SaveC3DFrame(const Vezaziz::C3DFrame& frame, std::FILE* file)
{
    // The placement is taken relative to the world, so the file holds nothing of the frame's
    // parent. LoadC3DFrame must read in this order: rotation, translation, scale.
    const Vezaziz::C3DFrame& world = Vezaziz::C3DFrame::World();
    return SaveCQuaternion(frame.Rotation(world), file) && SaveC3DVector(frame.Translation(world), file) &&
           SaveFloat(frame.Scale(world), file);
}

bool LoadC3DFrame(Vezaziz::C3DFrame& frame, std::FILE* file)
{
    // All eight floats are read before the frame is touched; a short file leaves its placement as
    // it was.
    Vezaziz::CQuaternion rotation;
    Vezaziz::CT3DVector<float> translation;
    float scale = 0.0f;
    if (!LoadCQuaternion(rotation, file) || !LoadC3DVector(translation, file) || !LoadFloat(scale, file))
        return false;
    const Vezaziz::C3DFrame& world = Vezaziz::C3DFrame::World();
    frame.Rotation(world, rotation);
    frame.Translation(world, translation);
    // A scale of 0 stands for none.
    frame.Scale(world, Vezaziz::C3DScale(scale == 0.0f ? 1.0f : scale));
    return true;
}
