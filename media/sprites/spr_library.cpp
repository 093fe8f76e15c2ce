/*
 * Binds the 24 routines of a sprite module and keeps the state that the bank loader and the
 * drawing wrappers share. Spr_InitDX and Spr_InitGDI turn pixel masks into an SPR_VIDEO and pass
 * it to Spr_Init, which classes the processor, picks and binds a module and hands it the
 * description. Binding starts with Spr_Release, which also drops the bank-file callbacks, so
 * Spr_FileFonction has to be called after set-up. Failures come back as SPR_ERR codes, which
 * Spr_GetErrorString turns into text.
 */
#include "media/sprites/spr_library.h"

#include <cstdio>
#include <cstring>

#include "platform/host/cpu.h"

namespace spr {

// Row order is tied to BindModule, which assigns procs[0] to procs[23] by position: a row moved
// here without its assignment puts a routine behind the wrong function type.
const Export kExports[kExportCount] = {
    {"SprDll_Init", "SprDll_Init"},       {"SprDll_Free", "SprDll_Free"},
    {"AFF_SPR", "Spr_Aff"},               {"AFF_SPRZOOM", "Spr_AffZoom"},
    {"AFF_SPW", "Spw_Aff"},               {"AFF_SPRTRS50", "Spr_AffTrs50"},
    {"AFF_SPRTRS", "Spr_AffTrs"},         {"AFF_SPRALPHA", "Spr_Alpha"},
    {"AFF_SPRECL", "Spr_Ecl"},            {"AFF_SPROMB", "Spr_Omb"},
    {"SPR_CONVPAL32", "Spr_ConvPal32"},   {"SPR_CONVPAL16", "Spr_ConvPal16"},
    {"GET_SPRZ", "Spr_Getz"},             {"GET_SPRT", "Spr_Gett"},
    {"MOD_SPROFF", "Spr_Modoff"},         {"GET_SPROFF", "Spr_Getoff"},
    {"GET_NBSPR", "Spr_GetNb"},           {"CONV_SPR32_64", "Spr_Conv32_64"},
    {"SPR_RESTOPAL", "Spr_RestoPal"},     {"SPR_SAVPAL", "Spr_SavPal"},
    {"SPR_OMBREPAL", "Spr_OmbrePal"},     {"SPR_REPAL", "Spr_Repal"},
    {"SPR_COLLISION", "Spr_Collision"},   {"SPW_COLLISION", "Spw_Collision"},
};

host::Module hCurrentPlug;
Routines routines;
SprOpenProc OpenProc = nullptr;
SprReadProc ReadProc = nullptr;
SprCloseProc CloseProc = nullptr;
std::intptr_t userdata = 0;
SprMallocProc lpMallocProc = nullptr;
int TypeCpu = 0;
std::uint8_t fmmx = 0;
// Indexed by TypeCpu, so the order follows types 0 to 5 of ClassifyCpu.
const char NameCPU[6][20] = {"i386", "i486", "Pentium", "PentiumMMX", "PentiumPro", "PentiumII"};
int err_spr = 0;
// The module file, export label or bank name that the texts of codes 1 to 3 insert; each such
// failure overwrites it.
char errmess[256] = "";
SPR_VIDEO video = {};
// LoadBank sets these only after a bank has passed its checks, so a failed load leaves the values
// of the bank before it.
int nbspr = 0;
std::uint8_t sprpal = 0, spralpha = 0, sprcomp = 0, sprcol = 0, sprombre = 0, sprcoord = 0;

namespace {

void SetErrorName(const char* name)
{
    std::snprintf(errmess, sizeof errmess, "%s", name ? name : "");
}

// The cast is unchecked: F has to match the routine's real signature, because a mismatch still
// compiles.
template <typename F>
F As(FARPROC proc)
{
    return reinterpret_cast<F>(proc);
}

// The position of the lowest set bit and 8 minus the run of set bits there.
void MaskFields(DWORD mask, std::uint8_t& offset, std::uint8_t& missing)
{
    // The 5-6-5 green mask 0x07E0 has five clear bits below a run of six, giving offset 5 and
    // missing 2. An empty mask gives offset 0 and missing 8.
    int low = 0;
    while (low < 32 && !(mask & (1u << low)))
        ++low;
    int run = 0;
    while (low + run < 32 && (mask & (1u << (low + run))))
        ++run;
    offset = static_cast<std::uint8_t>(low == 32 ? 0 : low);
    missing = static_cast<std::uint8_t>(8 - run);
}

} // namespace

int BindModule(const char* fileName)
{
    Spr_Release();
    hCurrentPlug.Reset(LoadLibraryA(fileName));
    if (!hCurrentPlug) {
        SetErrorName(fileName);
        return SPR_ERR_DLL;
    }
    // Addresses are gathered locally first, so a missing export leaves routines as Spr_Release
    // emptied it, with no pointer into the freed module.
    FARPROC procs[kExportCount];
    for (int i = 0; i < kExportCount; ++i) {
        procs[i] = GetProcAddress(hCurrentPlug.Get(), kExports[i].symbol);
        if (!procs[i]) {
            hCurrentPlug.Reset();
            SetErrorName(kExports[i].label);
            return SPR_ERR_LABEL;
        }
    }
    Routines& r = routines;
    r.Extern_Spr_Init = As<InitProc>(procs[0]);
    r.Extern_Spr_Free = As<FreeProc>(procs[1]);
    r.Extern_Aff_Spr = As<AffProc>(procs[2]);
    r.Extern_Aff_SprZoom = As<AffZoomProc>(procs[3]);
    r.Extern_Aff_Spw = As<SpwAffProc>(procs[4]);
    r.Extern_Aff_SprTrs50 = As<AffProc>(procs[5]);
    r.Extern_Aff_SprTrs = As<AffLevelProc>(procs[6]);
    r.Extern_Aff_SprAlpha = As<AffProc>(procs[7]);
    r.Extern_Aff_SprEcl = As<AffColourProc>(procs[8]);
    r.Extern_Aff_SprOmb = As<AffColourProc>(procs[9]);
    r.Extern_Spr_Convpal32 = As<ConvProc>(procs[10]);
    r.Extern_Spr_Convpal16 = As<ConvProc>(procs[11]);
    r.Extern_Get_Sprz = As<GetZProc>(procs[12]);
    r.Extern_Get_Sprt = As<GetTProc>(procs[13]);
    r.Extern_Mod_Sproff = As<ModOffProc>(procs[14]);
    r.Extern_Get_Sproff = As<GetOffProc>(procs[15]);
    r.Extern_Get_NbSpr = As<GetNbProc>(procs[16]);
    r.Extern_Conv_Spr32_64 = As<ConvProc>(procs[17]);
    r.Extern_Spr_RestoPal = As<PalProc>(procs[18]);
    r.Extern_Spr_SavPal = As<PalProc>(procs[19]);
    r.Extern_Spr_OmbrePal = As<OmbrePalProc>(procs[20]);
    r.Extern_Spr_Repal = As<RepalProc>(procs[21]);
    r.Extern_Spr_Col = As<CollisionProc>(procs[22]);
    r.Extern_Spw_Col = As<SpwCollisionProc>(procs[23]);
    return SPR_OK;
}

// On x86-64 both flag bits always toggle; the steps are kept so that the
// classes of older processors read as they are defined.
CpuClass ClassifyCpu(bool canToggleAc, bool canToggleId, std::uint32_t signature, std::uint32_t features)
{
    if (!canToggleAc)
        return {0, false, false};
    if (!canToggleId)
        return {1, false, false};
    // Signature 0x633 gives family 6, and with feature bit 0x800000 set the type is 5.
    const int family = static_cast<int>((signature >> 8) & 0xF);
    const bool mmx = (features & 0x800000) != 0;
    switch (family) {
    case 4: return {1, false, false};
    case 5: return {mmx ? 3 : 2, mmx, true};
    case 6: return {mmx ? 5 : 4, mmx, true};
    default: return {-1, mmx, true};
    }
}

int Check_CPU()
{
    const host::CpuidRegisters leaf1 = host::Cpuid(1);
    const CpuClass c = ClassifyCpu(true, host::CpuidSupported(), leaf1.eax, leaf1.edx);
    // When the class says nothing about MMX, fmmx keeps its former value.
    if (c.mmxKnown)
        fmmx = c.mmx ? 1 : 0;
    return c.type;
}

} // namespace spr

using namespace spr;

int Spr_Init(int version, const SPR_VIDEO* descriptor, SprMallocProc allocate)
{
    if (version != SPR_VERSION)
        return SPR_ERR_VERSION;
    TypeCpu = Check_CPU();
    err_spr = 0;
    const int bound = BindModule(TypeCpu >= 4 ? "spr_p6.dll" : "spr_p5.dll");
    // Type -1 has already selected spr_p5.dll; it becomes 0 here because NameCPU is indexed with
    // it below.
    if (TypeCpu < 0)
        TypeCpu = 0;
    if (bound != SPR_OK) {
        err_spr = bound;
        return bound;
    }
    if (!descriptor) {
        err_spr = SPR_ERR_PARAMS;
        return err_spr;
    }
    lpMallocProc = allocate;
    video = *descriptor;
    // Only the low byte of the module's answer counts, read as signed: 0x106 gives 6 and 0xFF
    // gives -1.
    err_spr = static_cast<std::int8_t>(routines.Extern_Spr_Init(NameCPU[TypeCpu], descriptor, allocate));
    return err_spr;
}

int Spr_InitDX(int version, const DDPIXELFORMAT* format, SprMallocProc allocate)
{
    if (!format || format->dwFlags != 0x40)
        return SPR_ERR_PARAMS;
    SPR_VIDEO v{};
    // Up to 16 bits per pixel, bit 15 tells the modes apart: 5-6-5 masks join to 0xFFFF and give
    // 0, 5-5-5 masks to 0x7FFF and give 1.
    if (format->dwRGBBitCount > 16)
        v.colmode = 2;
    else
        v.colmode = ((format->dwRBitMask | format->dwGBitMask | format->dwBBitMask) & 0x8000) ? 0 : 1;
    MaskFields(format->dwRBitMask, v.voffr, v.vnbr);
    MaskFields(format->dwGBitMask, v.voffv, v.vnbv);
    MaskFields(format->dwBBitMask, v.voffb, v.vnbb);
    return Spr_Init(version, &v, allocate);
}

// A 16-bit set of masks is 5-6-5 pixels (colour mode 0), not a deeper mode.
int Spr_InitGDI(int version, DWORD mask1, DWORD mask2, DWORD mask3, SprMallocProc allocate)
{
    const DWORD all = mask1 | mask2 | mask3;
    // The count starts at bit 0 and stops at the first clear bit: 0x1F, 0x7E0 and 0xF800 join to a
    // run of 16, while masks that leave bit 0 clear give 0 and are refused.
    int run = 0;
    while (run < 32 && (all & (1u << run)))
        ++run;
    SPR_VIDEO v{};
    if (run == 15)
        v.colmode = 1;
    else if (run == 16)
        v.colmode = 0;
    else if (run == 24 || run == 32)
        v.colmode = 2;
    else
        return SPR_ERR_PARAMS;
    // The first mask is blue and the third red, the reverse of the field order in SPR_VIDEO.
    MaskFields(mask1, v.voffb, v.vnbb);
    MaskFields(mask2, v.voffv, v.vnbv);
    MaskFields(mask3, v.voffr, v.vnbr);
    return Spr_Init(version, &v, allocate);
}

int Spr_FileFonction(SprOpenProc open, SprReadProc read, SprCloseProc close, std::intptr_t user)
{
    // The callbacks are taken as a full set, because the loader tests OpenProc alone before it
    // relies on ReadProc.
    if (!open || !read || !close)
        return SPR_ERR_PARAMS;
    OpenProc = open;
    ReadProc = read;
    CloseProc = close;
    userdata = user;
    return SPR_OK;
}

void Spr_Release()
{
    if (hCurrentPlug) {
        // The module's own clean-up has to run before Reset, while its code is still loaded.
        if (routines.Extern_Spr_Free)
            routines.Extern_Spr_Free();
        hCurrentPlug.Reset();
    }
    // Null entries make the wrappers return their fallback values instead of calling into an
    // unloaded module.
    routines = Routines{};
    OpenProc = nullptr;
    ReadProc = nullptr;
    CloseProc = nullptr;
    userdata = 0;
}

void Spr_GetErrorString(int code, char* text)
{
    if (!text || code < 0 || code > 8)
        return;
    // Rows follow the SPR_ERR values, so a new code needs its text at the same index and a wider
    // range check above.
    static const char* const kTexts[9] = {
        "Rien a signaler",
        "DLL %s non trouv\xE9 ",
        "Label %s dans DLL non trouv\xE9 ",
        "%s non trouv\xE9 ",
        "Fichier non SPR",
        "Type de sprite non g\xE9r\xE9",
        "Parametres non valides",
        "Erreur allocation m\xE9moire",
        "Mauvaise version de librairie!",
    };
    // Rows 1 to 3 hold a %s and serve as the format for errmess. Either branch may write up to 256
    // bytes, terminator included.
    if (code >= 1 && code <= 3)
        std::snprintf(text, 256, kTexts[code], errmess);
    else
        std::snprintf(text, 256, "%s", kTexts[code]);
}
