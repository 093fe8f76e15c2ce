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
// the order of the nibbles of a little-endian word. Nibble takes one at a
// time; the table decoder looks at a window of the next ones and then
// steps over what it used.
class NibbleReader {
public:
    void Start(const std::uint8_t* pos, const std::uint8_t* end)
    {
        iBase = pos;
        iBytes = static_cast<std::size_t>(end - pos);
        iWhole = iBytes >= 8 ? iBytes - 7 : 0;
        iNext = 0;
        bad = false;
    }
    unsigned Nibble()
    {
        if (iNext >= 2 * iBytes) {
            bad = true;
            return 0;
        }
        const unsigned byte = iBase[iNext >> 1];
        const unsigned nibble = (iNext & 1) ? byte >> 4 : byte & 0xF;
        ++iNext;
        return nibble;
    }
    // The next nibbles, the next one lowest: at least 15 of them, with
    // zeros past the end of the stream (what Nibble gives there).
    std::uint64_t Window() const { return WindowAt(iNext); }
    // The same from any nibble of the stream.
    std::uint64_t WindowAt(std::size_t next) const { return Bytes8(next >> 1) >> (4 * (next & 1)); }
    // Eight bytes from byte `byte` of the stream on, zeros past its end.
    std::uint64_t Bytes8(std::size_t byte) const
    {
        if (byte < iWhole) {
            std::uint64_t word;
            std::memcpy(&word, iBase + byte, 8);
            return word;
        }
        return LastBytes(byte);
    }
    // Steps over `count` nibbles of the window; past the end the stream is bad.
    void Advance(std::size_t count)
    {
        iNext += count;
        if (iNext > 2 * iBytes)
            bad = true;
    }
    // Nibbles taken so far, and the next one to take (past the end the
    // stream is bad).
    std::size_t Taken() const { return iNext; }
    void TakeUpTo(std::size_t next) { Advance(next - iNext); }
    bool Past(std::size_t next) const { return next > 2 * iBytes; }
    bool bad = false;

private:
    [[gnu::noinline]] std::uint64_t LastBytes(std::size_t byte) const
    {
        std::uint64_t word = 0;
        if (byte < iBytes)
            std::memcpy(&word, iBase + byte, iBytes - byte);
        return word;
    }

    const std::uint8_t* iBase = nullptr;
    std::size_t iBytes = 0;
    std::size_t iWhole = 0; // bytes from which eight whole bytes follow
    std::size_t iNext = 0; // nibbles taken
};

} // namespace kvf6
