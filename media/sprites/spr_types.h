// The records, codes and callback types shared by the sprite library and
// the sprite-routine modules it loads.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/host/win32_window.h"

inline constexpr int SPR_VERSION = 11702;

// Results of the set-up and loading functions.
enum : int {
    SPR_OK = 0,
    SPR_ERR_DLL = 1,        // module not found
    SPR_ERR_LABEL = 2,      // export missing from the module
    SPR_ERR_NOTFOUND = 3,   // bank not found or empty
    SPR_ERR_NOTSPR = 4,     // not a sprite bank
    SPR_ERR_TYPE = 5,       // sprite type not handled
    SPR_ERR_PARAMS = 6,     // invalid parameters
    SPR_ERR_MEMORY = 7,     // allocation failure
    SPR_ERR_VERSION = 8,    // wrong library version
};

// The display description: colour mode and, per channel, the position of
// the lowest bit and 8 minus the number of bits.
struct SPR_VIDEO {
    std::int8_t colmode;  // 0: 5-6-5, 1: 5-5-5, 2: more than 16 bits per pixel
    std::uint8_t voffr;
    std::uint8_t vnbr;
    std::uint8_t voffv;
    std::uint8_t vnbv;
    std::uint8_t voffb;
    std::uint8_t vnbb;
};
static_assert(sizeof(SPR_VIDEO) == 7);

// The surface a sprite is drawn into: its first pixel, the bytes per row and
// the clip limits (rows ClipH <= y < ClipB, columns ClipG <= x < ClipD).
struct SPR_ECR {
    void* Buf_Ecr;
    int Pitch;
    int ClipH;
    int ClipB;
    int ClipG;
    int ClipD;
};

using SprMallocProc = void* (*)(std::size_t size);

// The bank-file callbacks: open gives a non-zero handle or 0; read gives the
// number of bytes read (a length of 0 asks for the rest of the file).
using SprOpenProc = std::intptr_t (*)(const char* name, std::intptr_t userdata);
using SprReadProc = std::uint32_t (*)(std::intptr_t handle, void* buffer, std::uint32_t length, std::intptr_t userdata);
using SprCloseProc = void (*)(std::intptr_t handle, std::intptr_t userdata);
