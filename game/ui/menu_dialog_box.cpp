/*
 * Shows a modal yes-or-no question over the 3-D menu. Start stores the texts and the action,
 * disables the menus and hides the save list; ContinueAndDisplay is then called in each text pass
 * until it returns false. An answer restores the menus and the list before the action runs.
 */
#include "game/ui/menu_dialog_box.h"

#include <string>

#include "game/ui/interface3d.h"
#include "game/ui/interface3d_state.h"
#include "game/ui/menu_saves.h"
#include "game/ui/menu_text.h"

I3D_DialogBox ConfirmationBox;

namespace {

bool save_displayLoadSaveList = false;

constexpr long kCentreX = 320;
constexpr long kQuestionY = 200;
constexpr long kYesY = 250;
constexpr long kNoY = 280;

// Measures with the same centring as DrawCentred, so the tested area matches the drawn text.
// Points exactly on the border count as outside.
bool PointerInside(const std::string& text, long x, long y)
{
    ST_Rectangle r;
    I3dText_SetJustification(kTextHCentre);
    I3dText_GetRectangle(text.c_str(), x, y, r, true);
    I3dText_SetJustification(0);
    return mouseX > r.x && mouseX < r.x + r.larg && mouseY > r.y && mouseY < r.y + r.haut;
}

void DrawCentred(std::string text, long y)
{
    I3dText_SetJustification(kTextHCentre);
    I3dText_Draw(text, kCentreX, y, true);
}

} // namespace

void I3D_DialogBox::Start(long question1, long question2, MenuAction yes, long number)
{
    id_question1 = question1;
    is_started = true;
    // With number 3 the line reads "question1 3 : question2"; -1 leaves the number empty.
    string_post_q1 = number != -1 ? std::to_string(number) : std::string();
    id_question2 = question2;
    FonctionYes = yes;
    id_yes = 705;
    id_no = 706;
    last_mouse_under_yes = last_mouse_under_no = autoClicNo = autoClicYes = false;
    DisableMenus();
    // Must be read before the list is switched off below, so that closing restores the list only
    // if it was showing.
    save_displayLoadSaveList = GameLoadSave_IsDisplayListEnabled() != 0;
    if (save_displayLoadSaveList)
        ForceDrawShootScreen(true);
    GameLoadSave_EnableDisplayList(false);
}

bool I3D_DialogBox::ContinueAndDisplay()
{
    if (!is_started)
        return false;
    DrawCentred(*Interface3D_GetText(id_question1) + " " + string_post_q1 + " : " + *Interface3D_GetText(id_question2),
                kQuestionY);

    const std::string& yes = *Interface3D_GetText(id_yes);
    const std::string& no = *Interface3D_GetText(id_no);
    const bool underNo = PointerInside(no, kCentreX, kNoY);
    const bool underYes = PointerInside(yes, kCentreX, kYesY);
    // Sounds only when the pointer enters an answer, not while it rests there.
    if ((underYes && !last_mouse_under_yes) || (underNo && !last_mouse_under_no))
        PlayMenuSound(SOUND_SELECT);
    last_mouse_under_yes = underYes;
    last_mouse_under_no = underNo;

    I3dText_SelColor(255, underYes ? 32 : 255, underYes ? 32 : 255);
    DrawCentred(yes, kYesY);
    I3dText_SelColor(255, underNo ? 32 : 255, underNo ? 32 : 255);
    DrawCentred(no, kNoY);
    I3dText_SelColor(255, 255, 255);

    const bool keyAnswer = autoClicNo || autoClicYes;
    // A click counts only in the drawing pass, while a key answer is taken in either pass.
    if ((I3dMouseButton() == 1 && I3dText_GetDrawingPass()) || keyAnswer) {
        if (underYes || underNo || keyAnswer) {
            // Clears the press so that code reading the button later does not take it again.
            I3dMouseSetButton(0);
            is_started = false;
            EnableMenus();
            if (save_displayLoadSaveList)
                GameLoadSave_EnableDisplayList(true);
            ForceDrawShootScreen(false);
            // No is tested before yes, so it wins if both key flags are set.
            if (underNo || autoClicNo)
                return false;
            // The box is already closed here, so the action may open another one with Start. Both
            // answers return false; only this call tells them apart.
            if (FonctionYes != nullptr)
                FonctionYes();
            return false;
        }
    }
    return true;
}
