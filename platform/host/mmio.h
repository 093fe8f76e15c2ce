// The multimedia file services as the WAV readers use them: open, read,
// seek, and descending into and out of RIFF chunks. Names are data names
// (data_path.h). Chunk sizes are checked against the parent chunk and the
// file, so a damaged file fails instead of reading past its end.
#pragma once

#include <cstdint>

#include "platform/host/win32_types.h"

using FOURCC = DWORD;
struct MMIOHANDLE;
using HMMIO = MMIOHANDLE*;
using MMRESULT = UINT;

constexpr FOURCC mmioFOURCC(char a, char b, char c, char d)
{
    return static_cast<FOURCC>(static_cast<unsigned char>(a)) | static_cast<FOURCC>(static_cast<unsigned char>(b)) << 8 |
           static_cast<FOURCC>(static_cast<unsigned char>(c)) << 16 | static_cast<FOURCC>(static_cast<unsigned char>(d)) << 24;
}

struct MMCKINFO {
    FOURCC ckid;
    DWORD cksize;
    FOURCC fccType;
    DWORD dwDataOffset;
    DWORD dwFlags;
};

struct MMIOINFO;

inline constexpr DWORD MMIO_READ = 0x00000000;
inline constexpr DWORD MMIO_ALLOCBUF = 0x00010000;
inline constexpr UINT MMIO_FINDCHUNK = 0x0010;
inline constexpr UINT MMIO_FINDRIFF = 0x0020;
inline constexpr MMRESULT MMSYSERR_NOERROR = 0;
inline constexpr MMRESULT MMIOERR_CANNOTSEEK = 266;
inline constexpr MMRESULT MMIOERR_CHUNKNOTFOUND = 265;
inline constexpr MMRESULT MMIOERR_INVALIDFILE = 272;

// Reading only; null when the name is refused or the file is missing.
HMMIO mmioOpenA(LPSTR fileName, MMIOINFO* info, DWORD flags);
MMRESULT mmioClose(HMMIO file, UINT flags);
// Bytes read, 0 at the end, -1 on error.
LONG mmioRead(HMMIO file, char* buffer, LONG count);
// SEEK_SET, SEEK_CUR or SEEK_END; the new position or -1.
LONG mmioSeek(HMMIO file, LONG offset, int origin);
// Finds the next chunk (with MMIO_FINDRIFF a "RIFF" chunk of form
// chunk->fccType, with MMIO_FINDCHUNK a chunk of id chunk->ckid) inside
// parent, or anywhere when parent is null, and stands at its data.
MMRESULT mmioDescend(HMMIO file, MMCKINFO* chunk, const MMCKINFO* parent, UINT flags);
// Moves past the end of the chunk (and its pad byte).
MMRESULT mmioAscend(HMMIO file, MMCKINFO* chunk, UINT flags);
