// The 3-D menu's texts: written with the game's fonts through a device
// context of the back surface, laid out by the text manager, each over a
// half-transparent dark frame. A menu frame runs the same drawing calls
// twice: a measuring pass that records the text rectangles, after which the
// frames are drawn with the sprite library, then a drawing pass that writes
// the texts over them.
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/menu_sprite_bank.h"
#include "media/sprites/spr_types.h"
#include "platform/host/gdi_types.h"

struct ST_Rectangle {
    std::int32_t x = 0, y = 0;
    std::int32_t larg = 0, haut = 0;  // width and height; a free entry has width 0
};

// Justification flags of the next text.
inline constexpr long kTextRight = 0x10;     // x is the right end
inline constexpr long kTextBottom = 0x02;    // y is the bottom
inline constexpr long kTextHCentre = 0x20;
inline constexpr long kTextVCentre = 0x04;

inline constexpr int kDarkFrames = 3;

extern std::int32_t Interface3D_txtFont;         // index in hFont, 3
extern bool gTextDrawFlag_DoRealDraw;            // true: drawing pass
extern bool gTextDrawFlag_Cadre;                 // frames recorded in the measuring pass
extern std::uint8_t currentTextColorR, currentTextColorG, currentTextColorB;
extern std::int32_t Interface3D_TextJustification;
extern std::int32_t Interface3D_LastTextJustification;
extern HDC Interface3D_Text_hDC;
extern bool Interface3D_Text_hDC_IsValid;
extern ST_Rectangle Rect_to_draw[kDarkFrames];
extern SPR_ECR* pSpr_EcrText;
extern SpriteBank bufferSprCadreText;  // "cadre_texte.spr"

void I3dText_EnableDrawCadre(bool on);
void I3dText_SetDrawingPass(bool draw);
bool I3dText_GetDrawingPass();
void I3dText_SetJustification(long flags);
long I3dText_GetLastJustification();
void I3dText_ADDJustification(long flags);
void I3dText_SUBJustification(long flags);
void I3dText_SetFont(long font);
void I3dText_SelColor(std::uint8_t r, std::uint8_t g, std::uint8_t b);

// The rectangle the text takes at (x, y): scale takes the point as 640 x
// 480 coordinates; the width follows the screen width; justification,
// a margin of 5, and kept on the screen horizontally.
void I3dText_GetRectangle(const char* text, long x, long y, ST_Rectangle& r, bool scale);
void I3dText_Draw(std::string& text, long x, long y, bool scale);
// One text; text2 keeps room for a second text on its right. The width of
// its rectangle; *xOut its left edge.
long I3dText_DrawC(const char* text, long x, long y, bool scale, const char* text2, long* xOut);

// Open / close a pass on the back surface.
bool I3dText_BeginDraw();
void I3dText_EndDraw();
// The recorded dark frames, then frees them.
void I3dText_DrawRectangles();
void DarkRect_Clear();
void DarkRect_Add(const ST_Rectangle& r);
void I3dText_DefineSprInfos(SPR_ECR* target);
void I3dText_LoadSprites();
void I3dText_ClearOnce();
void debug_log_Last_System_Error(long code);
