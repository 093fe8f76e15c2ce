// What the 3-D menu draws over its picture: the credits, the slot picture,
// the element texts with their dark frames, the save list, the
// confirmation box and the pointer; and the menu's interface texts.
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

#include "engine/render/geometry_screen.h"
#include "game/common/dialogue.h"
#include "game/common/log.h"
#include "game/ui/credits.h"
#include "game/ui/interface3d.h"
#include "game/ui/interface3d_state.h"
#include "game/ui/interface_dispatcher.h"
#include "game/ui/menu_dialog_box.h"
#include "game/ui/menu_languages.h"
#include "game/ui/menu_pages.h"
#include "game/ui/menu_saves.h"
#include "game/ui/menu_text.h"
#include "game/ui/menu_zones.h"
#include "game/world/game_camera.h"
#include "media/sprites/spr_wrappers.h"

using Vezaziz::C3DFrame;
using Vezaziz::CT3DVector;

// Null until the file has been read, either by Interface3D_Start or by the first call to
// Interface3D_GetText. Interface3D_ClearOnce frees it.
CDialogue* pTxtInterface3D = nullptr;

namespace {

// Zones from this number up have no text of their own: zone 899 is drawn as "Zone899" and gets no
// second text.
constexpr long kFirstDebugZone = 899;
// As a second text this id is not looked up: the name of the current language is drawn in its
// place.
constexpr long kLanguageName = 416;
constexpr long kNextLanguage = 417;
constexpr long kPreviousLanguage = 418;
constexpr long kElementFont = 3;
constexpr long kSecondTextGap = 10;
// Element texts are prepared in buffers of this size; longer ones are cut.
constexpr std::size_t kTextBuffer = 256;

// Only its address matters. It stands for a match with any zone and is never drawn or searched
// itself.
ST_zone3d everyZone;
// Keeps a failed read from being tried again on every text of every frame, until
// Interface3D_ForgetTexts clears it.
bool textsTried = false;
// A map keeps its strings in place when others are added, so a pointer handed out by
// Interface3D_GetText stays good until the texts are forgotten.
std::map<long, std::string> texts;
std::set<long> reportedMissing;

// The screen point of a direction from the menu camera.
std::pair<CT3DVector<float>, bool> ProjectDirection(const CT3DVector<float>& direction)
{
    // Zone points are relative to the camera, so its position is added before projecting; moving
    // the camera does not shift them on the screen, turning it does. Without a camera nothing
    // counts as visible.
    if (pCamera_courante == nullptr)
        return {direction, false};
    return Vezaziz::Project(*pCamera_courante, C3DFrame::World(),
                            direction + pCamera_courante->Frame().Translation(C3DFrame::World()));
}

// A text of 255 characters passes whole; one of 256 or more keeps its first 255, leaving room for
// a closing zero.
std::string Cut(const std::string& text) { return text.size() < kTextBuffer ? text : text.substr(0, kTextBuffer - 1); }

// Relies on element_x, element_y and element_larg as DrawElementText has just left them for the
// same element, so it must be called right after it, and only when it returned true.
void DrawSecondText(PageMenu_Element* element)
{
    ST_zone3d* zone = UzeZ3d_GetZoneNumber(ZonesInterface3D, element->SecondaryText_Zone);
    if (zone == nullptr) {
        Log("Interface3D_DrawAllText(): UzeZ3d_GetZoneNumber Failed zone %d", element->SecondaryText_Zone);
        return;
    }
    const auto [at, visible] = ProjectDirection(UseZ3d_GetCentre(zone));
    if (!visible || zone->numero >= kFirstDebugZone)
        return;
    if (element->SecondaryText_Id == kLanguageName) {
        I3dText_SetJustification(1);
        std::string name = Cut(NameLanguage);
        I3dText_Draw(name, static_cast<long>(at.iC[0]), static_cast<long>(at.iC[1]), false);
        return;
    }
    // The text continues the first one on its line, so it drops the right justification and starts
    // from a left edge: a first text at 100 that is 80 wide puts it at 190.
    I3dText_SetJustification(I3dText_GetLastJustification());
    I3dText_SUBJustification(kTextRight);
    std::string text = Cut(*Interface3D_GetText(element->SecondaryText_Id));
    I3dText_Draw(text, element_x + element_larg + kSecondTextGap, element_y, false);
}

void DrawPointer(Vezaziz::CSurface& surface)
{
    if (bufferSprInterface3D.empty())
        return;
    // Locks only a surface that came unlocked and undoes only its own lock, so the caller finds
    // the surface as it was.
    const bool lockedHere = (surface.Flag() & Vezaziz::CSurface::locked) == 0;
    if (lockedHere)
        surface.Lock(Vezaziz::CSurface::locked, 0);
    if (surface.Pointer() != nullptr) {
        pSpr_Ecr.Buf_Ecr = surface.Pointer();
        pSpr_Ecr.Pitch = static_cast<int>(surface.BytePitch());
        pSpr_Ecr.ClipH = 0;
        pSpr_Ecr.ClipB = static_cast<int>(surface.Height());
        pSpr_Ecr.ClipG = 0;
        pSpr_Ecr.ClipD = static_cast<int>(surface.Width());
        Spr_Aff(bufferSprInterface3D.data(), &pSpr_Ecr, mouseX, mouseY, 0);
    }
    if (lockedHere)
        surface.Unlock();
}

void DrawSlotPicture(Vezaziz::CSurface& surface)
{
    const bool pending = LastRenderBeforeLoad != 0;
    if (!((displayLoadSaveList != 0 && idx_savegame_selected != kNoSelection) || pending || bForceDrawShootScreen != 0))
        return;
    const long slot = idx_savegame_selected;
    // A chosen slot shows its own picture. With no slot chosen, a pending load still shows the
    // picture loaded last.
    if (slot >= 0 && slot < kSaveSlots && Interface3D_LoadScreenShot(slot))
        Interface3D_DrawScreenShot(surface);
    else if (pending && LoadSave_Requested == 2 && slot == kNoSelection && current_loaded_screenshot >= 0)
        Interface3D_DrawScreenShot(surface);
    // Counts drawn frames, with or without a picture. Starting from 1, the third frame brings it
    // to 4, past the limit of 3 at which the menu stops.
    if (pending)
        ++LastRenderBeforeLoad;
}

} // namespace

ST_zone3d* EveryZone() { return &everyZone; }

void Interface3D_ForgetTexts()
{
    // The texts are read again when next asked for, from the data as it
    // is then (another language, a data folder that now has them).
    textsTried = false;
    texts.clear();
    reportedMissing.clear();
}

// Never returns null, so callers may use the result directly. A missing text gives the shared
// empty string, which the next call clears again.
std::string* Interface3D_GetText(long id)
{
    if (pTxtInterface3D == nullptr && !textsTried) {
        textsTried = true;
        InitialiseDialogue("Interfac.txt", &pTxtInterface3D);
    }
    // Nobody keeps what was written into the empty text.
    StringVide.clear();
    if (pTxtInterface3D == nullptr)
        return &StringVide;
    if (const auto found = texts.find(id); found != texts.end())
        return &found->second;
    // The id is split into hundreds and remainder: 416 becomes 4 and 16.
    const char* text = GetReplique(1, 1, 1, 2, static_cast<unsigned char>(id / 100), static_cast<unsigned char>(id % 100),
                                   pTxtInterface3D);
    if (text == nullptr) {
        // insert reports true only for a new id, so a missing text is logged and shown in a box
        // once instead of at every frame.
        if (reportedMissing.insert(id).second) {
            Log("Interface3D_GetText(): Impossible de trouver la r\xe9plique %ld, %ld", id / 100, id % 100);
            MessageError("Interface3D_GetText(): Impossible de trouver la r\xe9plique");
        }
        return &StringVide;
    }
    return &texts.emplace(id, text).first->second;
}

// Shifts the text by the element's offsets, then moves it to an edge of the zone as the flag bits
// ask. With points at x 120 and 300 and a start of 210, bit 4 gives 120 and bit 8 gives 300. Bits
// 1 and 2 do the same for the top and the bottom.
void ChangeTextPosition(PageMenu_Element* element, ST_zone3d* zone, long* x, long* y)
{
    *x += element->TextCenterDx;
    *y += element->TextCenterDy;
    const std::int32_t flag = element->TextCenterFlag;
    if (flag == 0)
        return;
    for (ST_pts* p = zone->points; p != nullptr; p = p->next_point) {
        const auto [at, visible] = ProjectDirection(CT3DVector<float>(p->x, p->y, p->z));
        if (!visible)
            continue;
        const long px = static_cast<long>(at.iC[0]);
        const long py = static_cast<long>(at.iC[1]);
        if (flag & 4)
            *x = std::min(*x, px);
        if (flag & 1)
            *y = std::min(*y, py);
        if (flag & 8)
            *x = std::max(*x, px);
        if (flag & 2)
            *y = std::max(*y, py);
        if (flag & 0x10)
            I3dText_ADDJustification(kTextRight);
        if (flag & 0x20)
            I3dText_ADDJustification(kTextBottom);
    }
}

// Returns true only when the text was drawn. element_x, element_y and element_larg then describe
// it; on false they still hold an earlier element's values.
bool DrawElementText(PageMenu_Element* element, ST_zone3d* zoneUnderMouse)
{
    if (element->NumZoneClic == 0 || !element->IsClickable())
        return false;
    I3dText_SetFont(kElementFont);
    ST_zone3d* zone = UzeZ3d_GetZoneNumber(ZonesInterface3D, element->NumZoneClic);
    // An element shows its text only while the pointer is on its zone, unless the caller passes
    // EveryZone().
    if (zone == nullptr || (zone != zoneUnderMouse && zoneUnderMouse != EveryZone()))
        return false;
    if (element->TextR != 0 && element->TextG != 0 && element->TextB != 0)
        I3dText_SelColor(element->TextR, element->TextG, element->TextB);
    const auto [at, visible] = ProjectDirection(UseZ3d_GetCentre(zone));
    if (!visible) {
        I3dText_SelColor(255, 255, 255);
        return false;
    }
    long x = static_cast<long>(at.iC[0]);
    long y = static_cast<long>(at.iC[1]);
    ChangeTextPosition(element, zone, &x, &y);

    long xOut = x;
    long width = 0;
    if (zone->numero < kFirstDebugZone) {
        std::string text = Cut(*Interface3D_GetText(zone->numero));
        // Beside the language name, the two arrows show the language they lead to instead of their
        // own text.
        if (element->SecondaryText_Zone != 0 && element->SecondaryText_Id == kLanguageName) {
            if (element->IdTexte == kNextLanguage)
                text = Cut(Langue_GetNext());
            else if (element->IdTexte == kPreviousLanguage)
                text = Cut(Langue_GetPrevious());
            width = I3dText_DrawC(text.c_str(), x, y, false, nullptr, &xOut);
        } else if (element->SecondaryText_Zone != 0) {
            const std::string second = Cut(*Interface3D_GetText(element->SecondaryText_Id));
            width = I3dText_DrawC(text.c_str(), x, y, false, second.c_str(), &xOut);
        } else {
            width = I3dText_DrawC(text.c_str(), x, y, false, nullptr, &xOut);
        }
    } else {
        char text[32];
        std::snprintf(text, sizeof text, "Zone%d", zone->numero);
        width = I3dText_DrawC(text, x, y, false, nullptr, &xOut);
    }
    element_larg = width;
    element_x = xOut;
    element_y = y;
    I3dText_SelColor(255, 255, 255);
    return true;
}

void Interface3D_DrawAllText(bool pass)
{
    I3dText_SetDrawingPass(pass);
    I3dText_SelColor(255, 255, 255);
    // During the countdown before the menu closes, the page's texts are left out; the save list
    // and the confirmation box are still handled.
    if (LastRenderBeforeLoad == 0 && PageMenu::CurrentPage != nullptr) {
        for (PageMenu_Element* e = PageMenu::CurrentPage->elements; e != nullptr; e = e->next)
            if (DrawElementText(e, ZoneUnderMouse) && e->SecondaryText_Zone != 0)
                DrawSecondText(e);
    }
    GameLoadSave_DisplayList();
    ConfirmationBox.ContinueAndDisplay();
}

void Interface3D_DrawInterface(Vezaziz::CSurface& surface)
{
    // A false answer from PlayCredits ends the credits, and the rest of the overlay can still be
    // drawn in the same call.
    if (Credits_en_cours) {
        char movie[] = "rouages.kvf";
        if (!PlayCredits(movie))
            Credits_en_cours = false;
    }
    // Nothing more is drawn while the camera is turning, so the countdown in DrawSlotPicture waits
    // as well.
    if (!slerp_finished)
        return;
    DrawSlotPicture(surface);

    // The text drawing opens and closes its own access to the surface, so a lock held by the
    // caller is lifted for it and put back afterwards.
    const bool wasLocked = (surface.Flag() & Vezaziz::CSurface::locked) != 0;
    if (wasLocked)
        surface.Unlock();
    // The same texts go through twice with the rectangles drawn in between, so the frames lie
    // beneath whatever the second pass draws.
    I3dText_BeginDraw();
    Interface3D_DrawAllText(false);
    I3dText_EndDraw();
    I3dText_DrawRectangles();
    if (I3dText_BeginDraw()) {
        Interface3D_DrawAllText(true);
        I3dText_EndDraw();
    }
    if (wasLocked)
        surface.Lock(Vezaziz::CSurface::locked, 0);
    if (LastRenderBeforeLoad == 0)
        DrawPointer(surface);
}
