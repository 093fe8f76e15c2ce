// The KVF movie file: a 64-byte header, then block sets until the byte
// count of the header; each block set holds the blocks of one frame
// (compressed sound "AA"/"BB", one compressed picture "IV"/"IX"). The same
// header opens the panorama files. All numbers are little-endian; every
// field is read and written one by one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class FileFetcher;

struct KVF_HEADER {
    char identificateur[4];   // "KVF6" (version 6) or "UBB2" (version 5)
    std::int8_t flag1;
    std::int8_t flag2;
    std::int8_t sndflag;      // 0: no sound; bit 7 stereo; bits 5-6 rate code x 22050 Hz
    std::int8_t nb_bits_pxl;
    std::int16_t largeur;
    std::int16_t hauteur;
    std::int32_t taille_du_fichier; // bytes of the movie, this header included
    std::int32_t nb_img;
    char version[4];
    std::int16_t speed;
    std::int16_t nbre_buffers;
    std::int32_t ImgLenMax;
    std::uint8_t signature1[16];
    std::uint8_t signature2[16];

    static constexpr std::size_t kSize = 64;

    KVF_HEADER();
    int GetVersion() const;
    int UseAlign32() const;
    int Validate() const;
    int LoadFrom(FileFetcher& fetcher, int* counter);
    void Dump(char*) const {}

    // The 64 bytes in file order, and back.
    void Parse(const std::uint8_t bytes[kSize]);
    std::array<std::uint8_t, kSize> Bytes() const;
};
// The decoder plug-in receives the header by address as its file image.
static_assert(sizeof(KVF_HEADER) == 64 && offsetof(KVF_HEADER, largeur) == 8 &&
              offsetof(KVF_HEADER, taille_du_fichier) == 12 && offsetof(KVF_HEADER, version) == 20 &&
              offsetof(KVF_HEADER, ImgLenMax) == 28 && offsetof(KVF_HEADER, signature2) == 48);

// Picture heights beyond this are refused (the height is a count of rows
// the player allocates pictures for).
inline constexpr int kKvfMaxHeight = 2048;

struct KVF_BLKSETHEADER {
    std::int32_t len = 0; // after loading: bytes left in the set

    int LoadFrom(FileFetcher& fetcher, int* counter);
    void Dump(char*) const {}
};

// Block kinds as little-endian 16-bit values of their two characters.
inline constexpr std::uint16_t KVF_ID_AA = 0x4141;
inline constexpr std::uint16_t KVF_ID_BB = 0x4242;
inline constexpr std::uint16_t KVF_ID_IV = 0x5649;
inline constexpr std::uint16_t KVF_ID_IX = 0x5849;

// Payloads above this are refused as the end of the data.
inline constexpr int kKvfMaxBlockPayload = 16 * 1024 * 1024;

struct KVF_BLKHEADER {
    std::int32_t len = 0; // after loading: the payload length p
    std::uint16_t id = 0;
    std::int8_t flag = 0;
    std::int8_t align = 0;

    int Validate();
    int LoadFrom(FileFetcher& fetcher, int* counter);
    void Dump(char*) const {}

    bool IsSound() const { return id == KVF_ID_AA || id == KVF_ID_BB; }
    bool IsPicture() const { return id == KVF_ID_IV || id == KVF_ID_IX; }
    // Bytes a payload takes in the file, and its useful length.
    int LenToRead() const { return (len + 3) & ~3; }
    int UsefulLen() const;
};
