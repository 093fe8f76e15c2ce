// Bounded readers of the four streams of a KVF6 picture.
//
// A reader past the end of its data returns zeros and raises its `bad`
// flag; zeros end every code of the picture (the coefficient code 0 ends a
// component, the block codes have no loops), so the decoder only needs to
// look at the flags once per 8x8 block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kvf6 {

// The code bit stream: 32-bit little-endian words, bits taken from bit 31
// down. The next word is loaded when a bit is needed, so a stream may end
// exactly after its last bit.
class BitReader {
public:
    void Start(const std::uint8_t* pos, const std::uint8_t* end)
    {
        iPos = pos;
        iEnd = end;
        iWord = 0;
        iLeft = 0;
        bad = false;
    }
    unsigned Bit()
    {
        if (iLeft == 0 && !Load())
            return 0;
        const unsigned bit = iWord >> 31;
        iWord <<= 1;
        --iLeft;
        return bit;
    }
    unsigned Bits(int count)
    {
        unsigned value = 0;
        while (count-- > 0)
            value = (value << 1) | Bit();
        return value;
    }
    bool bad = false;

private:
    bool Load()
    {
        if (iEnd - iPos < 4) {
            bad = true;
            return false;
        }
        iWord = static_cast<std::uint32_t>(iPos[0]) | static_cast<std::uint32_t>(iPos[1]) << 8 |
                static_cast<std::uint32_t>(iPos[2]) << 16 | static_cast<std::uint32_t>(iPos[3]) << 24;
        iPos += 4;
        iLeft = 32;
        return true;
    }
    const std::uint8_t* iPos = nullptr;
    const std::uint8_t* iEnd = nullptr;
    std::uint32_t iWord = 0;
    int iLeft = 0;
};

// The vector word stream: 16-bit little-endian words.
class WordReader {
public:
    void Start(const std::uint8_t* pos, const std::uint8_t* end)
    {
        iPos = pos;
        iEnd = end;
        bad = false;
    }
    unsigned Word()
    {
        if (iEnd - iPos < 2) {
            bad = true;
            return 0;
        }
        const unsigned word = iPos[0] | static_cast<unsigned>(iPos[1]) << 8;
        iPos += 2;
        return word;
    }
    bool bad = false;

private:
    const std::uint8_t* iPos = nullptr;
    const std::uint8_t* iEnd = nullptr;
};

// The spiral index stream: 3-byte groups of two 12-bit indices, low first;
// the pairing runs over the whole picture.
class SpiralReader {
public:
    void Start(const std::uint8_t* pos, const std::uint8_t* end)
    {
        iPos = pos;
        iEnd = end;
        iSecondWaiting = false;
        bad = false;
    }
    unsigned Index()
    {
        if (iSecondWaiting) {
            iSecondWaiting = false;
            return iSecond;
        }
        if (iEnd - iPos < 3) {
            bad = true;
            return 1; // the zero displacement
        }
        const std::uint32_t group = iPos[0] | static_cast<std::uint32_t>(iPos[1]) << 8 |
                                    static_cast<std::uint32_t>(iPos[2]) << 16;
        iPos += 3;
        iSecond = (group >> 12) & 0xFFF;
        iSecondWaiting = true;
        return group & 0xFFF;
    }
    bool bad = false;

private:
    const std::uint8_t* iPos = nullptr;
    const std::uint8_t* iEnd = nullptr;
    unsigned iSecond = 0;
    bool iSecondWaiting = false;
};

// The coefficient nibble stream: low nibble of each byte first, which is
// the order of the nibbles of a little-endian word, read eight bytes at a
// time where the stream holds them.
class NibbleReader {
public:
    void Start(const std::uint8_t* pos, const std::uint8_t* end)
    {
        iPos = pos;
        iEnd = end;
        iNibbles = 0;
        iCount = 0;
        bad = false;
    }
    unsigned Nibble()
    {
        if (iCount == 0 && !Refill()) {
            bad = true;
            return 0;
        }
        const unsigned nibble = static_cast<unsigned>(iNibbles & 0xF);
        iNibbles >>= 4;
        --iCount;
        return nibble;
    }
    bool bad = false;

private:
    bool Refill()
    {
        if (iEnd - iPos >= 8) {
            std::memcpy(&iNibbles, iPos, 8);
            iPos += 8;
            iCount = 16;
            return true;
        }
        if (iPos == iEnd)
            return false;
        iNibbles = *iPos++;
        iCount = 2;
        return true;
    }
    const std::uint8_t* iPos = nullptr;
    const std::uint8_t* iEnd = nullptr;
    std::uint64_t iNibbles = 0; // the nibbles not yet taken, next lowest
    int iCount = 0;
};

} // namespace kvf6
