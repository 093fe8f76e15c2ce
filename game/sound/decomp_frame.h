// A second binding to the movie-decoder plug-in, for taking single
// pictures out of a movie file of the archives: the plug-in is chosen by
// the picture width, started for 15-bit pictures, and the first "IX"
// picture of a chosen block set is decoded into the caller's picture.
#pragma once

#include "media/movie/kvf_plugin.h"
#include "platform/host/module.h"

// The module's own entry types: a call through any other type is undefined.
using Extern_KVFPI_InitProc = KVFPI_InitProc;
using Extern_KVFPI_DecodeFrameProc = KVFPI_DecodeFrameProc;
using Extern_KVFPI_CleanupProc = KVFPI_CleanupProc;

extern const char NameDll[4][16];
extern HMODULE hCurrentPlug;
extern Extern_KVFPI_InitProc Extern_KVFPI_Init;
extern Extern_KVFPI_DecodeFrameProc Extern_KVFPI_DecodeFrame;
extern Extern_KVFPI_CleanupProc Extern_KVFPI_Cleanup;
// Width and height in pixels of the pictures handled, set by the caller.
extern int TGAlarg;
extern int TGAhaut;

// Results of Decomp_Frame.
inline constexpr int DECOMP_OK = 0;
inline constexpr int DECOMP_NOMEMORY = 9;
inline constexpr int DECOMP_READ = 15;  // file not found, a short read or a block too large
inline constexpr int DECOMP_EMPTYSET = 18;

inline constexpr int kBufFrameSize = 512000;

void Kvf_Release();
// 0 once bound and started for width 1024, 512, 800 or 640; 1 otherwise.
int Init_KvfDll(int width, int height);
int Kvf_Decomp(const void* compressed, void* previous, void* destination);
// Decodes the picture of block set index (from 0) of the movie name into
// picture (TGAlarg x TGAhaut 16-bit pixels, also the previous picture).
int Decomp_Frame(const char* name, void* picture, int index);
