/*
 * Turns the 64 bytes of a movie header, the 4 bytes of a block-set header and the 8 bytes of a
 * block header into fields, and the movie header back into bytes. Each LoadFrom fetches its bytes
 * in file order and, on success, adds their number to the caller's running counter. The len of a
 * set or block counts its own header in the file and is reduced to what follows it once loaded.
 * Loading refuses only impossible lengths; tags, picture sizes and block kinds wait for the
 * separate Validate methods.
 */
#include "media/movie/kvf_format.h"

#include <algorithm>
#include <cstring>

#include "media/movie/file_fetcher.h"
#include "media/movie/movie_codes.h"

namespace {

// The bytes are joined as an int and the cast brings back the sign: 80 02 reads as 640, FF FF as
// -1.
std::int16_t I16(const std::uint8_t* p) { return static_cast<std::int16_t>(p[0] | p[1] << 8); }
std::int32_t I32(const std::uint8_t* p)
{
    // Each byte is made unsigned before its shift, since a top byte of 0x80 or more shifted by 24
    // does not fit a signed int.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                     static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}
void Put16(std::uint8_t* p, std::int16_t v)
{
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(v) >> 8);
}
void Put32(std::uint8_t* p, std::int32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
}

} // namespace

KVF_HEADER::KVF_HEADER() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }

int KVF_HEADER::GetVersion() const
{
    if (std::memcmp(identificateur, "KVF6", 4) == 0)
        return 6;
    if (std::memcmp(identificateur, "UBB2", 4) == 0)
        return 5;
    return 0;
}

int KVF_HEADER::UseAlign32() const { return std::memcmp(version, "V B3", 4) == 0 ? 1 : 0; }

// Returns the first failure in the order tag, picture length, size, depth. A bad height is
// reported as VM_ERR_WIDTH too.
int KVF_HEADER::Validate() const
{
    const int v = GetVersion();
    if (v == 0)
        return VM_ERR_TAG;
    if (ImgLenMax == 0)
        return VM_ERR_NOIMGLENMAX;
    // The version 6 widths are the same four that OpenKvfDll accepts, so the two lists must change
    // together.
    const bool widthOk = v == 6 ? (largeur == 512 || largeur == 640 || largeur == 800 || largeur == 1024)
                                : (largeur == 320 || largeur == 500 || largeur == 640);
    if (!widthOk || hauteur < 1 || hauteur > kKvfMaxHeight)
        return VM_ERR_WIDTH;
    const bool depthOk = v == 6 ? (nb_bits_pxl == 15 || nb_bits_pxl == 16) : nb_bits_pxl == 8;
    if (!depthOk)
        return VM_ERR_DEPTH;
    return VM_OK;
}

// The offsets equal those the header asserts for the struct, and Bytes writes to the same ones; a
// change here needs its twin there.
void KVF_HEADER::Parse(const std::uint8_t b[kSize])
{
    std::memcpy(identificateur, b, 4);
    flag1 = static_cast<std::int8_t>(b[4]);
    flag2 = static_cast<std::int8_t>(b[5]);
    sndflag = static_cast<std::int8_t>(b[6]);
    nb_bits_pxl = static_cast<std::int8_t>(b[7]);
    largeur = I16(b + 8);
    hauteur = I16(b + 10);
    taille_du_fichier = I32(b + 12);
    nb_img = I32(b + 16);
    std::memcpy(version, b + 20, 4);
    speed = I16(b + 24);
    nbre_buffers = I16(b + 26);
    ImgLenMax = I32(b + 28);
    std::memcpy(signature1, b + 32, 16);
    std::memcpy(signature2, b + 48, 16);
}

std::array<std::uint8_t, KVF_HEADER::kSize> KVF_HEADER::Bytes() const
{
    std::array<std::uint8_t, kSize> b{};
    std::memcpy(b.data(), identificateur, 4);
    b[4] = static_cast<std::uint8_t>(flag1);
    b[5] = static_cast<std::uint8_t>(flag2);
    b[6] = static_cast<std::uint8_t>(sndflag);
    b[7] = static_cast<std::uint8_t>(nb_bits_pxl);
    Put16(b.data() + 8, largeur);
    Put16(b.data() + 10, hauteur);
    Put32(b.data() + 12, taille_du_fichier);
    Put32(b.data() + 16, nb_img);
    std::memcpy(b.data() + 20, version, 4);
    Put16(b.data() + 24, speed);
    Put16(b.data() + 26, nbre_buffers);
    Put32(b.data() + 28, ImgLenMax);
    std::memcpy(b.data() + 32, signature1, 16);
    std::memcpy(b.data() + 48, signature2, 16);
    return b;
}

int KVF_HEADER::LoadFrom(FileFetcher& fetcher, int* counter)
{
    std::uint8_t bytes[kSize] = {};
    fetcher.FetchBytes(reinterpret_cast<char*>(bytes), static_cast<int>(kSize));
    Parse(bytes);
    *counter += static_cast<int>(kSize);
    return VM_OK;
}

int KVF_BLKSETHEADER::LoadFrom(FileFetcher& fetcher, int* counter)
{
    std::uint8_t bytes[4] = {};
    fetcher.FetchBytes(reinterpret_cast<char*>(bytes), 4);
    len = I32(bytes);
    // Zero ends the data; a length shorter than the set's own header (or
    // negative) cannot be walked and ends it too.
    if (len < 4)
        return VM_ERR_ENDOFDATA;
    *counter += 4;
    // A stored length of 1004 leaves 1000 bytes of blocks to walk.
    len -= 4;
    return VM_OK;
}

int KVF_BLKHEADER::Validate()
{
    if (IsSound() || IsPicture())
        return VM_OK;
    id = 0;
    return VM_ERR_BLOCKKIND;
}

int KVF_BLKHEADER::LoadFrom(FileFetcher& fetcher, int* counter)
{
    std::uint8_t bytes[8] = {};
    fetcher.FetchBytes(reinterpret_cast<char*>(bytes), 8);
    len = I32(bytes);
    id = static_cast<std::uint16_t>(bytes[4] | bytes[5] << 8);
    flag = static_cast<std::int8_t>(bytes[6]);
    align = static_cast<std::int8_t>(bytes[7]);
    // A length shorter than the header or beyond any sane payload cannot be
    // walked: it ends the data like a zero length.
    if (len < 8 || len - 8 > kKvfMaxBlockPayload)
        return VM_ERR_ENDOFDATA;
    *counter += 8;
    // The test above let through 8 to 8 + kKvfMaxBlockPayload, so the payload length is never
    // negative from here on.
    len -= 8;
    return VM_OK;
}

// Length without padding. A len that is no multiple of 4 is already exact, as LenToRead adds the
// padding: 101 is useful in full and takes 104 in the file. Otherwise align tells how much of len
// is padding: 100 with align 2 gives 98.
int KVF_BLKHEADER::UsefulLen() const
{
    if (len % 4)
        return len;
    // A writer pads with at most 3 bytes.
    return len - std::clamp<int>(align, 0, std::min(3, len));
}
