/*
 * Forwards each call to the matching entry of the shared routines table, after checking that the
 * entry is bound. The draws translate the module's answer, where zero means failure, into SPR
 * codes, where zero means success; the other calls hand back the module's own number. Colour
 * parts, and the level of Spr_AffTrs, are cut to 0 to 31 on the way. Spr_Init has to bind a module
 * before any of this reaches a routine.
 */
#include "media/sprites/spr_wrappers.h"

#include "engine/core/float_to_int.h"
#include "media/sprites/spr_library.h"

using spr::routines;

namespace {

// Tests the whole int, unlike the low-byte form below, for which 0x100 counts as failure.
int DrawResult(int result) { return result != 0 ? SPR_OK : SPR_ERR_TYPE; }
int LowByteResult(int result) { return (result & 0xFF) != 0 ? SPR_OK : SPR_ERR_TYPE; }
// Exactly 1 is success and 0 an unhandled type; any other value, such as 2 or -1, is reported as
// an allocation failure.
int ColourResult(int result) { return result == 1 ? SPR_OK : result != 0 ? SPR_ERR_MEMORY : SPR_ERR_TYPE; }

} // namespace

int Spr_Aff(const void* bank, const SPR_ECR* ecr, int x, int y, int n)
{
    return routines.Extern_Aff_Spr ? DrawResult(routines.Extern_Aff_Spr(bank, ecr, x, y, n)) : SPR_ERR_TYPE;
}

int Spr_AffZoom(const void* bank, const SPR_ECR* ecr, int x, int y, int width, int height, int n)
{
    return routines.Extern_Aff_SprZoom ? DrawResult(routines.Extern_Aff_SprZoom(bank, ecr, x, y, width, height, n))
                                       : SPR_ERR_TYPE;
}

int Spr_ZoomCoef(const void* bank, const SPR_ECR* ecr, int x, int y, float factor, int n)
{
    // A zero factor draws nothing and returns 1 before the table is looked at, so this holds
    // without a bound module too.
    if (factor == 0.0f)
        return 1;
    if (!routines.Extern_Get_Sprt || !routines.Extern_Aff_SprZoom)
        return SPR_ERR_TYPE;
    // The routine fills two ints, width then height. A 40 by 30 sprite with factor 1.5 is drawn at
    // 60 by 45.
    int size[2] = {0, 0};
    if (!routines.Extern_Get_Sprt(bank, n, size))
        return SPR_ERR_TYPE;
    const int width = Vezaziz::TruncateToInt32(static_cast<float>(size[0]) * factor);
    const int height = Vezaziz::TruncateToInt32(static_cast<float>(size[1]) * factor);
    return DrawResult(routines.Extern_Aff_SprZoom(bank, ecr, x, y, width, height, n));
}

int Spr_AffTrs50(const void* bank, const SPR_ECR* ecr, int x, int y, int n)
{
    return routines.Extern_Aff_SprTrs50 ? DrawResult(routines.Extern_Aff_SprTrs50(bank, ecr, x, y, n)) : SPR_ERR_TYPE;
}

int Spr_AffTrs(const void* bank, const SPR_ECR* ecr, int x, int y, int n, int level)
{
    // The mask wraps rather than clamps: level 31 stays 31, but 32 becomes 0.
    return routines.Extern_Aff_SprTrs ? LowByteResult(routines.Extern_Aff_SprTrs(bank, ecr, x, y, n, level & 31))
                                      : SPR_ERR_TYPE;
}

int Spw_Aff(const void* bank, const SPR_ECR* ecr, int x, int y)
{
    return routines.Extern_Aff_Spw ? LowByteResult(routines.Extern_Aff_Spw(bank, ecr, x, y)) : SPR_ERR_TYPE;
}

int Spr_Alpha(const void* bank, const SPR_ECR* ecr, int x, int y, int n)
{
    return routines.Extern_Aff_SprAlpha ? LowByteResult(routines.Extern_Aff_SprAlpha(bank, ecr, x, y, n))
                                        : SPR_ERR_TYPE;
}

int Spr_Ecl(const void* bank, const SPR_ECR* ecr, int x, int y, int n, int r, int g, int b)
{
    return routines.Extern_Aff_SprEcl
               ? ColourResult(routines.Extern_Aff_SprEcl(bank, ecr, x, y, n, r & 31, g & 31, b & 31))
               : SPR_ERR_TYPE;
}

int Spr_Ombre(const void* bank, const SPR_ECR* ecr, int x, int y, int n, int r, int g, int b)
{
    return routines.Extern_Aff_SprOmb
               ? ColourResult(routines.Extern_Aff_SprOmb(bank, ecr, x, y, n, r & 31, g & 31, b & 31))
               : SPR_ERR_TYPE;
}

int Spr_Repal(void* bank, const void* saved, int level, int r, int g, int b)
{
    // Only the colour parts are masked; level reaches the module unchanged, and its result is
    // returned untranslated.
    return routines.Extern_Spr_Repal ? routines.Extern_Spr_Repal(bank, saved, level, r & 31, g & 31, b & 31) : 0;
}

int Spr_Collision(const void* bank, int n, int x, int y, const POINT* point)
{
    // The low byte is widened with its sign, so 0xFF comes back as -1 and 0x100 as 0.
    return routines.Extern_Spr_Col ? static_cast<std::int8_t>(routines.Extern_Spr_Col(bank, n, x, y, point) & 0xFF) : 0;
}

int Spw_Collision(const void* bank, int x, int y, const POINT* point)
{
    return routines.Extern_Spw_Col ? static_cast<std::int8_t>(routines.Extern_Spw_Col(bank, x, y, point) & 0xFF) : 0;
}

// Spr_Load already runs these conversions on banks whose flags ask for them, calling the table
// directly, so a call here on such a bank converts it again.
int Spr_Convpal32(void* body) { return routines.Extern_Spr_Convpal32 ? routines.Extern_Spr_Convpal32(body) : 0; }
// Takes the palette block, not the body: in a bank with both palettes the block starts at byte
// 516, after the 4-byte flags word and the first 512 bytes.
int Spr_Convpal16(void* block) { return routines.Extern_Spr_Convpal16 ? routines.Extern_Spr_Convpal16(block) : 0; }
int Spr_Conv32_64(void* body) { return routines.Extern_Conv_Spr32_64 ? routines.Extern_Conv_Spr32_64(body) : 0; }

int Spr_Getz(const void* bank, const SPR_ECR* ecr, int x, int y, int n, RECT* rect)
{
    return routines.Extern_Get_Sprz ? routines.Extern_Get_Sprz(bank, ecr, x, y, n, rect) : 0;
}

int Spr_Gett(const void* bank, int n, int* size)
{
    // Without a module the result is 0 and size is not written, so the caller has to test the
    // result before using it.
    return routines.Extern_Get_Sprt ? routines.Extern_Get_Sprt(bank, n, size) : 0;
}

int Spr_Getoff(const void* bank, int n, POINT* offset)
{
    return routines.Extern_Get_Sproff ? routines.Extern_Get_Sproff(bank, n, offset) : 0;
}

// Asks about the bank passed in, whereas spr::nbspr describes the last one loaded.
int Spr_GetNb(const void* bank) { return routines.Extern_Get_NbSpr ? routines.Extern_Get_NbSpr(bank) : 0; }

int Spr_Modoff(void* bank, int n, int x, int y)
{
    return routines.Extern_Mod_Sproff ? routines.Extern_Mod_Sproff(bank, n, x, y) : 0;
}

// The size of saved is not checked here; the caller provides the room and keeps the buffer for
// Spr_RestoPal, Spr_OmbrePal and Spr_Repal.
int Spr_SavPal(void* bank, void* saved) { return routines.Extern_Spr_SavPal ? routines.Extern_Spr_SavPal(bank, saved) : 0; }

int Spr_RestoPal(void* bank, void* saved)
{
    return routines.Extern_Spr_RestoPal ? routines.Extern_Spr_RestoPal(bank, saved) : 0;
}

int Spr_OmbrePal(void* bank, const void* saved, int level)
{
    return routines.Extern_Spr_OmbrePal ? routines.Extern_Spr_OmbrePal(bank, saved, level) : 0;
}
