/*
 * Loads the decoder module that matches a picture width, then walks a movie file block by block
 * and hands one compressed picture to it. Init_KvfDll binds the module's entry points into globals
 * and Decomp_Frame calls through them, so a successful Init_KvfDll and positive TGAlarg and
 * TGAhaut have to come first. The bound module is shared state: a new Init_KvfDll releases the old
 * one, and Kvf_Release puts the pointers back to null.
 */
#include "game/sound/decomp_frame.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "media/bigfile/jfile.h"
#include "media/movie/kvf_format.h"

const char NameDll[4][16] = {"VM6_1024x16.dll", "VM6_512x16.dll", "VM6_800x16.dll", "VM6_640x16.dll"};
HMODULE hCurrentPlug = nullptr;
Extern_KVFPI_InitProc Extern_KVFPI_Init = nullptr;
Extern_KVFPI_DecodeFrameProc Extern_KVFPI_DecodeFrame = nullptr;
Extern_KVFPI_CleanupProc Extern_KVFPI_Cleanup = nullptr;
int TGAlarg = 0;
int TGAhaut = 0;

namespace {

// The decode that is told the picture's length, when the module has it:
// the picture is then read no further than the bytes of its block.
KVFPI_DecodeFrameBoundedProc gDecodeBounded = nullptr;

struct FileCloser {
    void operator()(jfile::JFILE* file) const { jfile::fclose(file); }
};

// A negative count is refused before the cast to unsigned, which would turn it into a huge one.
bool ReadExactly(jfile::JFILE* file, void* into, int bytes)
{
    return bytes >= 0 && jfile::fread(into, 1, static_cast<unsigned>(bytes), file) == bytes;
}

bool ReadLength(jfile::JFILE* file, std::int32_t& value)
{
    std::uint8_t b[4];
    if (!ReadExactly(file, b, 4))
        return false;
    // Low byte first: 10 27 00 00 gives 0x2710, or 10000. The top byte is shifted as unsigned
    // because a value of 0x80 or more would not fit a signed int.
    value = static_cast<std::int32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24);
    return true;
}

} // namespace

// Cleanup runs before FreeLibrary, since its code lives in the module. A second call finds null
// pointers and changes nothing.
void Kvf_Release()
{
    if (hCurrentPlug != nullptr) {
        if (Extern_KVFPI_Cleanup != nullptr)
            Extern_KVFPI_Cleanup();
        FreeLibrary(hCurrentPlug);
        hCurrentPlug = nullptr;
    }
    Extern_KVFPI_Init = nullptr;
    Extern_KVFPI_DecodeFrame = nullptr;
    Extern_KVFPI_Cleanup = nullptr;
    gDecodeBounded = nullptr;
}

int Init_KvfDll(int width, int height)
{
    Kvf_Release();
    int which;
    switch (width) {
    case 1024: which = 0; break;
    case 512: which = 1; break;
    case 800: which = 2; break;
    case 640: which = 3; break;
    default: return 1;
    }
    hCurrentPlug = LoadLibraryA(NameDll[which]);
    if (hCurrentPlug == nullptr)
        return 1;
    Extern_KVFPI_Init = reinterpret_cast<Extern_KVFPI_InitProc>(GetProcAddress(hCurrentPlug, "KVFPI_Init"));
    Extern_KVFPI_DecodeFrame =
        reinterpret_cast<Extern_KVFPI_DecodeFrameProc>(GetProcAddress(hCurrentPlug, "KVFPI_DecodeFrame"));
    Extern_KVFPI_Cleanup = reinterpret_cast<Extern_KVFPI_CleanupProc>(GetProcAddress(hCurrentPlug, "KVFPI_Cleanup"));
    if (!Extern_KVFPI_Init || !Extern_KVFPI_DecodeFrame || !Extern_KVFPI_Cleanup) {
        // The module has not been started, so its cleanup is dropped first and Kvf_Release just
        // frees the library.
        Extern_KVFPI_Cleanup = nullptr;
        Kvf_Release();
        return 1;
    }
    gDecodeBounded = reinterpret_cast<KVFPI_DecodeFrameBoundedProc>(GetProcAddress(hCurrentPlug, "KVFPI_DecodeFrameBounded"));
    // The module reads its argument as a movie header: a whole one, whose
    // tag is "KVF6", rather than the four letters alone.
    KVF_HEADER header;
    std::memcpy(header.identificateur, "KVF6", 4);
    header.nb_bits_pxl = 15;
    header.largeur = static_cast<std::int16_t>(width);
    header.hauteur = static_cast<std::int16_t>(height);
    Extern_KVFPI_Init(15, height, width, &header);
    return 0;
}

int Kvf_Decomp(const void* compressed, void* previous, void* destination)
{
    return Extern_KVFPI_DecodeFrame ? Extern_KVFPI_DecodeFrame(compressed, previous, destination) : -1;
}

int Decomp_Frame(const char* name, void* picture, int index)
{
    std::unique_ptr<jfile::JFILE, FileCloser> file(jfile::fopen(name, "rb"));
    if (!file)
        return DECOMP_READ;
    std::unique_ptr<std::uint8_t[]> Buf_Frame(new (std::nothrow) std::uint8_t[kBufFrameSize]);
    if (!Buf_Frame)
        return DECOMP_NOMEMORY;

    std::int32_t setLength = 0;
    if (!ReadExactly(file.get(), Buf_Frame.get(), static_cast<int>(KVF_HEADER::kSize)) ||
        !ReadLength(file.get(), setLength))
        return DECOMP_READ;
    // A set's length includes its own 4 bytes: for 1000, the loop reads 996 bytes and then the
    // next set's length. An index of 0 skips nothing.
    for (int skipped = 0; skipped < index; ++skipped) {
        if (setLength == 0)
            return DECOMP_EMPTYSET;
        // Every length is checked against the work buffer before it is read.
        if (setLength < 4 || setLength - 4 > kBufFrameSize ||
            !ReadExactly(file.get(), Buf_Frame.get(), setLength - 4) || !ReadLength(file.get(), setLength))
            return DECOMP_READ;
    }
    if (setLength <= 4)
        return setLength < 0 ? DECOMP_READ : DECOMP_EMPTYSET;

    // The first "IX" picture of the set, else its last block.
    int payload = 0;
    // counted starts at 4 for the set's length field, and a block's length includes its 8 bytes of
    // length and kind. In a set of 120 with blocks of 36 and 80, counted goes 4, 40, 120. Each
    // block overwrites Buf_Frame, so the last one read is what gets decoded.
    for (std::int32_t counted = 4; counted < setLength;) {
        std::int32_t blockLength = 0;
        std::uint8_t kind[4];
        if (!ReadLength(file.get(), blockLength) || !ReadExactly(file.get(), kind, 4) || blockLength < 8 ||
            blockLength - 8 > kBufFrameSize || !ReadExactly(file.get(), Buf_Frame.get(), blockLength - 8))
            return DECOMP_READ;
        payload = blockLength - 8;
        if (kind[0] == 'I' && kind[1] == 'X')
            break;
        counted += blockLength;
    }

    if (!Extern_KVFPI_DecodeFrame || TGAlarg <= 0 || TGAhaut <= 0)
        return DECOMP_READ;
    const std::size_t pictureBytes = static_cast<std::size_t>(TGAhaut) * static_cast<std::size_t>(TGAlarg) * 2;
    std::unique_ptr<std::uint8_t[]> Buf_Prev(new (std::nothrow) std::uint8_t[pictureBytes]);
    if (!Buf_Prev)
        return DECOMP_NOMEMORY;
    // The decoder takes the previous and the new picture as separate buffers, while the caller's
    // picture serves as both, hence the copy.
    std::memcpy(Buf_Prev.get(), picture, pictureBytes);
    if (gDecodeBounded)
        gDecodeBounded(Buf_Frame.get(), payload, Buf_Prev.get(), picture);
    else
        Kvf_Decomp(Buf_Frame.get(), Buf_Prev.get(), picture);
    return DECOMP_OK;
}
