// The sprite library: loads sprite banks and draws them through a sprite-
// routine module chosen by processor class ("spr_p5.dll" or "spr_p6.dll",
// found as .so files in the program's folder), whose routines it binds by
// name. Plain functions returning small codes (spr_types.h); the state is
// the library's, used from the main thread only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "media/sprites/spr_types.h"
#include "platform/host/ddraw.h"
#include "platform/host/module.h"

int Spr_Init(int version, const SPR_VIDEO* video, SprMallocProc allocate);
int Spr_InitGDI(int version, DWORD mask1, DWORD mask2, DWORD mask3, SprMallocProc allocate);
int Spr_InitDX(int version, const DDPIXELFORMAT* format, SprMallocProc allocate);
int Spr_FileFonction(SprOpenProc open, SprReadProc read, SprCloseProc close, std::intptr_t userdata);
// Loads a bank into buffer, which holds capacity bytes (at least the file's
// length minus 8). The bank is checked before anything reads it.
int Spr_Load(const char* name, void* buffer, std::size_t capacity);
int Spw_Load(const char* name, void* buffer, std::size_t capacity);
void Spr_Release();
// Writes the message of a code into text (256 bytes are enough).
void Spr_GetErrorString(int code, char* text);

namespace spr {

// The routines of the module, in binding order.
using InitProc = int (*)(const char* cpuName, const SPR_VIDEO* video, SprMallocProc allocate);
using FreeProc = int (*)();
using AffProc = int (*)(const void* bank, const SPR_ECR* ecr, int x, int y, int n);
using AffZoomProc = int (*)(const void* bank, const SPR_ECR* ecr, int x, int y, int width, int height, int n);
using SpwAffProc = int (*)(const void* bank, const SPR_ECR* ecr, int x, int y);
using AffLevelProc = int (*)(const void* bank, const SPR_ECR* ecr, int x, int y, int n, int level);
using AffColourProc = int (*)(const void* bank, const SPR_ECR* ecr, int x, int y, int n, int r, int g, int b);
using ConvProc = int (*)(void* data);
using GetZProc = int (*)(const void* bank, const SPR_ECR* ecr, int x, int y, int n, RECT* rect);
using GetTProc = int (*)(const void* bank, int n, int* size);
using ModOffProc = int (*)(void* bank, int n, int x, int y);
using GetOffProc = int (*)(const void* bank, int n, POINT* offset);
using GetNbProc = int (*)(const void* bank);
using PalProc = int (*)(void* bank, void* saved);
using OmbrePalProc = int (*)(void* bank, const void* saved, int level);
using RepalProc = int (*)(void* bank, const void* saved, int level, int r, int g, int b);
using CollisionProc = int (*)(const void* bank, int n, int x, int y, const POINT* point);
using SpwCollisionProc = int (*)(const void* bank, int x, int y, const POINT* point);

struct Routines {
    InitProc Extern_Spr_Init = nullptr;
    FreeProc Extern_Spr_Free = nullptr;
    AffProc Extern_Aff_Spr = nullptr;
    AffZoomProc Extern_Aff_SprZoom = nullptr;
    SpwAffProc Extern_Aff_Spw = nullptr;
    AffProc Extern_Aff_SprTrs50 = nullptr;
    AffLevelProc Extern_Aff_SprTrs = nullptr;
    AffProc Extern_Aff_SprAlpha = nullptr;
    AffColourProc Extern_Aff_SprEcl = nullptr;
    AffColourProc Extern_Aff_SprOmb = nullptr;
    ConvProc Extern_Spr_Convpal32 = nullptr;
    ConvProc Extern_Spr_Convpal16 = nullptr;
    GetZProc Extern_Get_Sprz = nullptr;
    GetTProc Extern_Get_Sprt = nullptr;
    ModOffProc Extern_Mod_Sproff = nullptr;
    GetOffProc Extern_Get_Sproff = nullptr;
    GetNbProc Extern_Get_NbSpr = nullptr;
    ConvProc Extern_Conv_Spr32_64 = nullptr;
    PalProc Extern_Spr_RestoPal = nullptr;
    PalProc Extern_Spr_SavPal = nullptr;
    OmbrePalProc Extern_Spr_OmbrePal = nullptr;
    RepalProc Extern_Spr_Repal = nullptr;
    CollisionProc Extern_Spr_Col = nullptr;
    SpwCollisionProc Extern_Spw_Col = nullptr;
};

// One export: its name in the module and in error texts.
struct Export {
    const char* symbol;
    const char* label;
};
inline constexpr int kExportCount = 24;
extern const Export kExports[kExportCount];

// The library's state.
extern host::Module hCurrentPlug;
extern Routines routines;
extern SprOpenProc OpenProc;
extern SprReadProc ReadProc;
extern SprCloseProc CloseProc;
extern std::intptr_t userdata;
extern SprMallocProc lpMallocProc;
extern int TypeCpu;
extern std::uint8_t fmmx;
extern const char NameCPU[6][20];
extern int err_spr;
extern char errmess[256];
extern SPR_VIDEO video;
// Attributes of the last bank loaded.
extern int nbspr;
extern std::uint8_t sprpal, spralpha, sprcomp, sprcol, sprombre, sprcoord;

// Binds the module of that name: 0, 1 (not loaded) or 2 (an export is
// missing: its label is in errmess and the module is freed).
int BindModule(const char* fileName);

// The processor class of Check_CPU from the identification: -1 to 5, and
// whether the processor has MMX (stored when the family is not 4).
struct CpuClass {
    int type;
    bool mmx;
    bool mmxKnown;
};
CpuClass ClassifyCpu(bool canToggleAc, bool canToggleId, std::uint32_t signature, std::uint32_t features);
int Check_CPU();

} // namespace spr
