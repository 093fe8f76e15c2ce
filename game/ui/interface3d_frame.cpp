// One frame of the 3-D menu: drawing, the camera turning from one page's
// view to the next, the pointer over the click zones with its hover
// feedback, clicks, the right button, keys and page changes.
#include <cmath>
#include <string>

#include "engine/core/quaternion.h"
#include "engine/core/vector.h"
#include "game/common/log.h"
#include "game/common/shell_globals.h"
#include "game/entities/objet.h"
#include "game/entities/script_existence.h"
#include "game/scenario/script_music.h"
#include "game/scenario/tracking.h"
#include "game/ui/credits.h"
#include "game/ui/frame_services.h"
#include "game/ui/interface3d.h"
#include "game/ui/interface3d_state.h"
#include "game/ui/menu_dialog_box.h"
#include "game/ui/menu_pages.h"
#include "game/ui/menu_saves.h"
#include "game/ui/menu_zones.h"
#include "game/world/game_camera.h"

using Vezaziz::C3DFrame;
using Vezaziz::CQuaternion;
using Vezaziz::CT3DVector;

// Number of the page shown, 0 until SetCurrentMenu is first called. DisableMenus does not change
// it, so it can differ from the number of PageMenu::CurrentPage.
long current_menu = 0;
PageMenu* DisabledMenu = nullptr;
// When not 0, this zone decides the view and entite_track is ignored.
long num_zone_to_track = 0;
// False while the camera turns. Clicks on elements and hover tests wait until it is true.
bool slerp_finished = false;
// Share of the remaining turn covered in one step, from 0 to 1. It grows during a turn; 0 is kept
// at 0.
float ITF3D_RetardTracking = 0.01f;
// Growth of that share per second.
float ITF3D_SpeedTracking = 0.1f;
int mouseX = 0, mouseY = 0;
// Pending press: 0 none, 1 left, 2 right. Interface3D_Continue uses it up within one frame.
long I3dMouse_button = 0;
long mouse_down = 0;
ST_zone3d* ZoneUnderMouse = nullptr;
long NumZoneUnderMouse = 0;
PageMenu_Element* element_under_mouse = nullptr;
PageMenu_Element* last_element_under_mouse = nullptr;
long element_x = 0, element_y = 0, element_larg = 0;
bool Credits_en_cours = false;
long Flag4767 = 0;
SpriteBank bufferSprInterface3D;
ST_zone3d* ZonesInterface3D = nullptr;

const std::string SOUND_SELECT = "I_Principale_select";
const std::string SOUND_MOVE = "I_Principale_move";
const std::string SOUND_CLIC = "I_Principale_clic";
const std::string SOUND_CLIC_DISABLED = "I_Principale_clicDisabled";
std::string StringVide;

namespace {

constexpr double kMaxCameraStep = 0.5;
constexpr float kPi = 3.14159265358979323846f;
constexpr float kDoneDistance = 0.0001f;
constexpr float kSlowTurn = 0.02f;
constexpr float kTurn = 0.1f;
constexpr long kSavePage = 201;
constexpr long kMainPage = 101;
constexpr long kCreditsPage = 501;
constexpr long kSoundsUp = 403;
constexpr long kSoundsDown = 404;
constexpr long kClickCounterZone = 4767;
constexpr unsigned kKeyEscape = 1;
constexpr unsigned kKeyReturn = 28;
constexpr unsigned kKeyYes = 102;

// Page put aside by DisableMenus; non-null marks the menus as disabled.
PageMenu* saved_page_menu = nullptr;
std::string targetName;

// Where the camera is to look: the tracked zone's centre, else the tracked
// object.
bool TargetRotation(CQuaternion& target)
{
    if (pCamera_courante == nullptr)
        return false;
    // Stays zero when there is neither a zone nor an object to look at, and is then refused below.
    // The negated comparison also refuses a NaN length.
    CT3DVector<float> direction(0.0f, 0.0f, 0.0f);
    if (num_zone_to_track != 0) {
        // The centre is used as a direction as it stands, while an object's position is first
        // taken relative to the camera.
        direction = UseZ3d_GetCentre(UzeZ3d_GetZoneNumber(ZonesInterface3D, num_zone_to_track));
    } else if (entite_track != nullptr) {
        direction = entite_track->Translation(C3DFrame::World()) -
                    pCamera_courante->Frame().Translation(C3DFrame::World());
    }
    // No direction, no turn: the camera stays as it is.
    if (!(direction.SquareLength() > 1e-12f))
        return false;
    target = CQuaternion(direction, CT3DVector<float>(0.0f, -1.0f, 0.0f)).Unit();
    return true;
}

// Prefers the frame of the object's first element and falls back on its main pivot. Null when no
// object has the name.
C3DFrame* ObjectFrame(const std::string& name)
{
    CObjet* objet = IsObjet(name);
    if (objet == nullptr)
        return nullptr;
    if (!objet->GetElements().IsEmpty())
        return &objet->GetElements().Front().Frame();
    return objet->GetPivotPrincipal();
}

// An empty name keeps the old entite_track but clears the stored name, so CameraCompletion does
// not look it up again. An unknown name sets entite_track to null.
void SetTracked(const std::string& name)
{
    if (!name.empty())
        entite_track = ObjectFrame(name);
    name_entite_tracker = name;
}

// Each step starts from the present rotation, not from that at the start of the turn, so the share
// applies to what is left. With a share of 0.01, a speed of 0.1 and a step of 0.5 s, the next
// share is 0.06.
void CameraStep()
{
    CQuaternion target;
    if (pCamera_courante == nullptr || !TargetRotation(target))
        return;
    double dt = timecamera.Time();
    // After a long frame the share grows by no more than half a second's worth.
    if (dt > kMaxCameraStep)
        dt = kMaxCameraStep;
    C3DFrame& frame = pCamera_courante->Frame();
    // Past the end of the turn the camera takes its target at once.
    const CQuaternion current = frame.Rotation(C3DFrame::World());
    const CQuaternion q = ITF3D_RetardTracking >= 1.0f ? target : Vezaziz::Slerp(current, target, ITF3D_RetardTracking);
    frame.Rotation(C3DFrame::World(), q.Unit());
    if (ITF3D_RetardTracking > 0.0f) {
        ITF3D_RetardTracking += ITF3D_SpeedTracking * static_cast<float>(dt);
        if (ITF3D_RetardTracking > 1.0f)
            ITF3D_RetardTracking = 1.0f;
    }
    pCamera_courante->FieldOfView(kPi * panoramaCameraAngle / 180.0f, static_cast<int>(xSize),
                                  static_cast<int>(ySize), static_cast<int>(xSize), static_cast<int>(ySize));
    // Restarted after use, so that the next reading is the time between two steps.
    timecamera.Start();
}

// Ends a turn: once the view is close enough, it is set exactly, the camera is fixed and the
// credits may start.
void CameraCompletion()
{
    if (slerp_finished || pCamera_courante == nullptr)
        return;
    // Looked up by name again in each frame of a turn, so the pointer follows the object that
    // bears the name now.
    if (!name_entite_tracker.empty())
        entite_track = ObjectFrame(name_entite_tracker);
    CQuaternion target;
    if (!TargetRotation(target))
        return;
    // Both rotations are applied to one test vector of length 1.73. The limit is a squared
    // distance, so 0.0001 means a gap of 0.01, about a third of a degree for a turn across that
    // vector.
    const CT3DVector<float> one(1.0f, 1.0f, 1.0f);
    const CT3DVector<float> now = Vezaziz::Transform(pCamera_courante->Frame().Rotation(C3DFrame::World()), one);
    const CT3DVector<float> then = Vezaziz::Transform(target, one);
    if ((now - then).SquareLength() >= kDoneDistance)
        return;
    // This call releases the camera with SetFixe(0), so the SetFixe(1) below has to come after it.
    Interface3D_TrackDirect(name_entite_tracker);
    if (cam_select != nullptr)
        cam_select->SetFixe(1);
    slerp_finished = true;
    if (current_menu == kCreditsPage)
        Credits_en_cours = true;
}

// Searches the current page alone: a zone that belongs to another page gives null, as does 0, the
// number for no zone.
PageMenu_Element* ElementOfZone(long zone)
{
    if (zone == 0 || PageMenu::CurrentPage == nullptr)
        return nullptr;
    for (PageMenu_Element* e = PageMenu::CurrentPage->elements; e != nullptr; e = e->next)
        if (e->NumZoneClic == zone)
            return e;
    return nullptr;
}

// Map 0 puts the resting picture back; a NumMapActivated of 0 marks an element without a hover
// picture.
void ShowHover(PageMenu_Element* e, long map)
{
    if (e->IsClickable() && e->NumMapActivated != 0)
        Interface3D_SetMap(e->GetObj3D_name().c_str(), e->GeneriqueMapName.c_str(), map);
}

void Enter(PageMenu_Element* e)
{
    if (!e->IsClickable())
        return;
    ShowHover(e, e->NumMapActivated);
    PlayMenuSound(SOUND_SELECT);
}

// Changes the page first, then runs the callback. Element 502 has both: its callback runs with
// current_menu already 101, and the move sound is the one played.
void Click(PageMenu_Element* e)
{
    // Used up before anything else runs, so the later tests in Interface3D_Continue do not act on
    // the same press.
    I3dMouse_button = 0;
    if (e->Click_GotoMenu != 0) {
        SetCurrentMenu(e->Click_GotoMenu);
        PlayMenuSound(SOUND_MOVE);
    }
    if (e->Click_Fonction == nullptr)
        return;
    const bool volumeButton = e->IdTexte == kSoundsUp || e->IdTexte == kSoundsDown;
    if (e->Click_GotoMenu == 0) {
        // IsDisabled selects the sound here; the callback is called in either case.
        if (e->IsDisabled)
            RestartMenuSound(SOUND_CLIC_DISABLED);
        else if (!volumeButton)
            PlayMenuSound(SOUND_CLIC);
    }
    e->Click_Fonction();
    // These two change the sound-effect volume: their click sounds at the
    // new one.
    if (!e->IsDisabled && volumeButton)
        PlayMenuSound(SOUND_CLIC);
}

} // namespace

void PlayMenuSound(const std::string& sound) { JouerBruitage(sound, "", 100, 300.0f, 4000.0f, false); }

// Stops a copy still playing, so that quick repeated clicks are each heard from the start.
void RestartMenuSound(const std::string& sound)
{
    if (IsSoundPlaying(sound))
        StopSound(sound);
    PlayMenuSound(sound);
}

// ---- Frame ----

void Interface3D_Render()
{
    if (start_requested && !is_started) {
        Log("Interface3D_Render(): call Interface3D_Start()");
        Interface3D_Start();
    }
    if (mode_PRE_INTERFACE)
        return;
    // The picture is drawn before the camera moves and PreRender3D comes after, so a camera step
    // shows in the next frame.
    FrameServices().GereTouche();
    FrameServices().RenderWarp();
    FrameServices().Render3D();
    FrameServices().GereObjet();
    if (!slerp_finished)
        CameraStep();
    Interface3D_Continue();
    FrameServices().PreRender3D();
    // Tested last, so the menu is not stopped halfway through its frame.
    if (LastRenderBeforeLoad > 3)
        Interface3D_Stop();
}

// Clicks go to the element found in the previous frame, the one shown as hovered; the pointer is
// tested against the zones afterwards.
void Interface3D_Continue()
{
    const Vezaziz::CT2DVector<int>& pointer = Vezaziz::CMouse::Position();
    mouseX = pointer.iC[0];
    mouseY = pointer.iC[1];
    if (slerp_finished) {
        if (I3dMouse_button == 1 && element_under_mouse != nullptr)
            Click(element_under_mouse);
        if (I3dMouse_button == 1 && element_under_mouse == nullptr && displayLoadSaveList != 0)
            GameLoadSave_ClickEvent();
        // The click may have stopped the menu, in which case the hover test is skipped.
        if (!is_started)
            return;
        last_element_under_mouse = element_under_mouse;
        ZoneUnderMouse = UzeZ3d_GetClickedZone(ZonesInterface3D, mouseX, mouseY);
        NumZoneUnderMouse = ZoneUnderMouse != nullptr ? ZoneUnderMouse->numero : 0;
        element_under_mouse = ElementOfZone(NumZoneUnderMouse);
        // After a page change the old element is no longer found, so it loses its hover picture
        // here too.
        if (element_under_mouse != last_element_under_mouse) {
            if (last_element_under_mouse != nullptr)
                ShowHover(last_element_under_mouse, 0);
            if (element_under_mouse != nullptr)
                Enter(element_under_mouse);
        }
    }
    // Outside the test of slerp_finished, so the right button also works during a turn.
    if (I3dMouse_button == 2) {
        Interface3D_Escape();
    } else if (I3dMouse_button == 1 && NumZoneUnderMouse == kClickCounterZone) {
        I3dMouse_button = 0;
        ++Flag4767;
        Log("Flag4767=%ld", Flag4767);
    }
    // A left press made during a turn is dropped here, not kept for the page being turned to.
    I3dMouse_button = 0;
    if (is_started)
        CameraCompletion();
}

// ---- Camera ----

void Interface3D_Track(std::string name)
{
    if (cam_select != nullptr)
        cam_select->SetFixe(0);
    slerp_finished = false;
    ITF3D_RetardTracking = 0.01f;
    // Time that passed before the request must not count in the first step.
    timecamera.Start();
    SetTracked(name);
}

// Jumps to the view. CameraCompletion returns early afterwards, so a jump by itself neither fixes
// the camera nor starts the credits.
void Interface3D_TrackDirect(std::string name)
{
    ITF3D_RetardTracking = 0.0f;
    if (cam_select != nullptr)
        cam_select->SetFixe(0);
    slerp_finished = true;
    SetTracked(name);
    CQuaternion target;
    if (pCamera_courante != nullptr && TargetRotation(target))
        pCamera_courante->Frame().Rotation(C3DFrame::World(), target.Unit());
}

// ---- Pages ----

void SetCurrentMenu(long page)
{
    // Cleared first, so an unknown page leaves nothing to track: the camera stays, and CurrentPage
    // becomes null.
    num_zone_to_track = 0;
    targetName.clear();
    PageMenu* found = nullptr;
    for (PageMenu* p = PageMenu::MenuList; p != nullptr; p = p->next) {
        if (p->IdTextePageName != page)
            continue;
        num_zone_to_track = p->TrackedZone;
        targetName = p->TrackedElement != nullptr ? p->TrackedElement->GetObj3D_name() : std::string();
        found = p;
    }
    // Here current_menu is still the page being left, so this must come before it is replaced.
    // Going to 201, or from 201 to 101, uses 0.02; from 401 to 101 uses 0.1.
    ITF3D_SpeedTracking = page == kSavePage || (current_menu == kSavePage && page == kMainPage) ? kSlowTurn : kTurn;
    if (!targetName.empty() || num_zone_to_track != 0) {
        if (current_menu == 0)
            Interface3D_TrackDirect(targetName);
        else
            Interface3D_Track(targetName);
    }
    GameLoadSave_LeaveMode();
    current_menu = page;
    PageMenu::CurrentPage = found;
}

long GetCurrentMenu() { return current_menu; }

// ---- Input ----

void Interface3D_Escape()
{
    if (stop_requested || !is_started || Interface3D_IsStartRequested())
        return;
    // An open box takes Escape as its "no"; the page behind it stays.
    if (ConfirmationBox.IsStarted()) {
        ConfirmationBox.autoClicNo = true;
        return;
    }
    switch (current_menu) {
    case kMainPage:
        if (game_in_progress)
            Interface3D_Stop();
        break;
    case kSavePage:
        // The first Escape leaves the mode, a second one leaves the page.
        if (LoadSave_Mode != kModeNone) {
            GameLoadSave_LeaveMode();
            break;
        }
        SetCurrentMenu(kMainPage);
        PlayMenuSound(SOUND_MOVE);
        break;
    case 401:
    case 601:
        SetCurrentMenu(kMainPage);
        PlayMenuSound(SOUND_MOVE);
        break;
    case kCreditsPage:
        // This is set when the camera reaches the page, so an Escape during the turn there does
        // not call StopCredits.
        if (Credits_en_cours)
            StopCredits();
        Credits_en_cours = false;
        SetCurrentMenu(kMainPage);
        PlayMenuSound(SOUND_MOVE);
        break;
    default:
        break;
    }
}

void Interface3D_KeyDown(const Vezaziz::CKeyboard&)
{
    const unsigned key = Vezaziz::CKeyboard::LastKey();
    if (key == kKeyEscape)
        Interface3D_Escape();
    if ((key == kKeyReturn || key == kKeyYes) && ConfirmationBox.IsStarted())
        ConfirmationBox.autoClicYes = true;
    // The list also gets keys already handled above, and is tested after Escape has had its
    // effect.
    if (displayLoadSaveList != 0)
        GameLoadSave_KeyDown();
}

void Interface3D_MouseButtonDownEvent(const Vezaziz::CMouse&)
{
    // With both buttons held the right one wins, being tested last.
    const unsigned state = Vezaziz::CMouse::ButtonState();
    if (state & Vezaziz::CMouse::left)
        I3dMouse_button = 1;
    if (state & Vezaziz::CMouse::right)
        I3dMouse_button = 2;
    mouse_down = 1;
}

void Interface3D_MouseButtonUpEvent(const Vezaziz::CMouse&) { mouse_down = 0; }

long I3dMouseButton() { return I3dMouse_button; }
void I3dMouseSetButton(long button) { I3dMouse_button = button; }

// Gives the position read by the last Interface3D_Continue; a null pointer skips that coordinate.
void I3dMouseGetPos(long* x, long* y)
{
    if (x != nullptr)
        *x = mouseX;
    if (y != nullptr)
        *y = mouseY;
}

// Calls do not nest: a second one would store DisabledMenu as the saved page and lose the real
// one.
void DisableMenus()
{
    if (saved_page_menu != nullptr) {
        Log("DisableMenus(): deja disabl\xe9!");
        return;
    }
    saved_page_menu = PageMenu::CurrentPage;
    PageMenu::CurrentPage = DisabledMenu;
}

void EnableMenus()
{
    if (saved_page_menu == nullptr) {
        Log("EnableMenus(): pas disabl\xe9!");
        return;
    }
    // Overwrites a CurrentPage set in the meantime by SetCurrentMenu.
    PageMenu::CurrentPage = saved_page_menu;
    saved_page_menu = nullptr;
}

void ForceDrawShootScreen(bool force) { bForceDrawShootScreen = force ? 1 : 0; }
