/*
 * Runs a modal box with a text or a yes/no question as a single instance reached through static
 * entry points. The constructor pauses the game clock and dialogues, loads the sprites, mask and
 * texts and works out the layout for the screen size; the destructor undoes the pauses and frees
 * the resources. Each DoFrame reads the keys, tests for the end, reads the mouse, then redraws the
 * background, box, text and pointer. Keys and mouse both end in Answer, which records the result
 * and asks for the exit that DoFrame reports.
 */
#include "game/ui/dialog_box.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ostream>

#include "engine/core/console.h"
#include "engine/render/blit.h"
#include "engine/render/surface_lock.h"
#include "game/common/archives.h"
#include "game/common/dialogue.h"
#include "game/common/fonts.h"
#include "game/common/shell_globals.h"
#include "game/state/interface_moteur.h"
#include "game/ui/interface_instance.h"
#include "game/ui/interface_report.h"
#include "media/sprites/spr_wrappers.h"
#include "media/text/surface_dc.h"
#include "platform/directdraw_window.h"
#include "platform/host/data_path.h"
#include "platform/mouse.h"

using namespace Vezaziz;

const char* const TxtErrorDialogBox = "No Texte";

// Set by the constructor and cleared by the destructor; the static entry points test it before
// they use the box.
CDialogBox* CDialogBox::pInterface = nullptr;
// Static, so the answer can still be read after the box is destroyed. Opening a box does not reset
// it: until Answer runs it holds the previous box's result.
std::uint8_t CDialogBox::bResult = 0;
// Text areas measured from the box's top left corner; WriteDescription adds Position to bring them
// to the screen.
const RECT CDialogBox::rectDescription_640_480 = {58, 34, 480, 164};
const RECT CDialogBox::rectDescription_800_600 = {71, 42, 598, 204};
const RECT CDialogBox::rectDescription_1024_768 = {83, 56, 755, 261};
// The sizes agree with the offsets in InitResolution: at 640 by 480, 257 + 258 = 515 wide and 100
// + 101 = 201 high. Change both together.
const RECT CDialogBox::rectBox_640_480 = {0, 0, 515, 201};
const RECT CDialogBox::rectBox_800_600 = {0, 0, 643, 251};
const RECT CDialogBox::rectBox_1024_768 = {0, 0, 824, 321};

namespace {

const char* const kOwner = "CDialogBox";
constexpr int kLineHeightPercent = 90;
constexpr std::size_t kTexteMax = 2047;
constexpr int kSpriteBoite = 0;
constexpr int kSpritePointeur = 5;

CSurface& Screen() { return CDirectDrawWindow::Surface(); }

// Describes a surface to the sprite routines, with the whole surface as the clip area. The
// surface's pitch is multiplied by the pixel size: 800 pixels of 2 bytes give 1600.
void FillSprEcr(SPR_ECR& ecr, CSurface& surface)
{
    ecr.Buf_Ecr = surface.Pointer();
    ecr.Pitch = surface.Pitch() * static_cast<int>(surface.PixelFormat().PixelSize());
    ecr.ClipH = 0;
    ecr.ClipB = static_cast<int>(surface.Height());
    ecr.ClipG = 0;
    ecr.ClipD = static_cast<int>(surface.Width());
}

} // namespace

// ---- Entry points ----

void CDialogBox::Create(unsigned char type, int num_txt, CT2DVector<float> pos) { CreateInterfaceOnce(pInterface, "CDialogBox", type, num_txt, pos); }

void CDialogBox::Release() { ReleaseInterfaceOnce(pInterface, "CDialogBox"); }

// Without a box the error is reported and false returned, the same value as for a box still open.
bool CDialogBox::DrawDialogBox(CSurface& surface)
{
    if (pInterface == nullptr) {
        InterfaceError("CDialogBox::DrawInventaire: Aucune interface cr\xe9\xe9" "e !");
        return false;
    }
    return pInterface->DoFrame(surface);
}

// The keyboard passed in is not used: the commands are read through InterfaceMoteur, as in
// DoFrame.
void CDialogBox::KeyDown(const CKeyboard&)
{
    if (pInterface == nullptr) {
        InterfaceError("CDialogBox::KeyDown: Aucune interface cr\xe9\xe9" "e !");
        return;
    }
    pInterface->ReadKeys();
}

// Stays true from the ending frame until the box is destroyed, and is false when there is no box.
bool CDialogBox::Ending() { return pInterface != nullptr && pInterface->bExitStatus; }

// ---- Life ----

CDialogBox::CDialogBox(unsigned char type, int num_txt, CT2DVector<float> pos)
    : BoxType(type),
      NumTxt(num_txt),
      Position(static_cast<int>(static_cast<float>(Screen().Width()) * pos.iC[0]),
               static_cast<int>(static_cast<float>(Screen().Height()) * pos.iC[1]))
{
    // The order below matters: resolutionProche names the sprite bank to load and gives the
    // stretch factor in InitResolution, and Spr_Getoff needs the bank in memory.
    pInterface = this;
    CDialogue::PauseDialogues();
    resolutionProche = ResolutionProche(static_cast<int>(Screen().Width()));
    LoadBankSpr();
    // The two low bits, but_l_on and but_r_on, are clear, so both buttons start unlit.
    uiSprites = 0xFFFFFFFC;
    ShowCursor(FALSE);
    Spr_Getoff(bufferSprDialogBox.Data(), kSpriteBoite, &pt_chaud);
    // Until this call Position is the box's centre, such as (400, 300) for fractions of 0.5 at 800
    // by 600; afterwards it is the box's top left corner. A second call would shift the box.
    InitResolution();
    InitMask();
    ptxtparams = TXT_PARAMS{};
    ptxtparams.hFont = hFont[0];
    ptxtparams.crForeColor = 0xFFFFFF;
    ptxtparams.bBackModeTransparent = 1;
    ptxtparams.uiLineHeightPercent = kLineHeightPercent;
    InitialiseDialogue("DialogBoxes.txt", &pTxtDialogBox);
    if (pTxtDialogBox == nullptr)
        InterfaceError("Impossible d'ouvrir le fichier : %sDialogBoxes.txt", "Dialogue\\");
    InterfaceMoteur.KeyboardInterfaceInit();
    // The shell's game clock is kept paused while the box is open; the
    // story's clock (the game-state object's) runs on.
    backup_time_effet_sorts.clear();
    // Read before the pause, so it holds the game time at which the box opened.
    backup_time_game = time_game.Time();
    time_game.Pause();
}

CDialogBox::~CDialogBox()
{
    UnloadBankSpr();
    FreeDialogue(&pTxtDialogBox);
    InterfaceMoteur.KeyboardInterfaceRelease();
    time_game.Continu();
    // Balances the ShowCursor(FALSE) of the constructor: Windows keeps a display count, so each
    // hide needs its own show.
    ShowCursor(TRUE);
    CDialogue::ContinueDialogues();
    pInterface = nullptr;
}

// Sets the box and text rectangles around Position. The three standard sizes use fixed offsets;
// any other size scales the 640 by 480 layout and turns stretching on.
void CDialogBox::InitResolution()
{
    const int x = Position.iC[0], y = Position.iC[1];
    const int width = static_cast<int>(Screen().Width());
    const int height = static_cast<int>(Screen().Height());
    switch (resolution) {
    case res_640_480:
        rectDescription = rectDescription_640_480;
        rectBox = {x - 257, y - 100, x + 258, y + 101};
        break;
    case res_800_600:
        rectDescription = rectDescription_800_600;
        rectBox = {x - 321, y - 125, x + 322, y + 126};
        break;
    case res_1024_768:
        rectDescription = rectDescription_1024_768;
        rectBox = {x - 412, y - 160, x + 412, y + 161};
        break;
    default: {
        const RECT& d = rectDescription_640_480;
        rectDescription = {d.left * width / 640, d.top * height / 480, d.right * width / 640, d.bottom * height / 480};
        const LONG left = x - width * 257 / 640;
        // The box's height is scaled by the screen's width as well, so it keeps its proportions.
        // At 1280 wide it starts 514 left of and 200 above the centre and measures 1030 by 402.
        const LONG top = y - width * 100 / 640;
        rectBox = {left, top, left + width * 515 / 640, top + width * 201 / 640};
        bStretch = true;
        // How much larger the screen is than the nearest standard size: 1280 against 1024 gives
        // 1.25. AfficheSprite divides and multiplies by it.
        coefStretch = static_cast<float>(width) / static_cast<float>(resolutionProche.iC[0]);
        console << "Coef Stretch = " << coefStretch << std::endl;
        console << "Resolution la plus proche = " << resolutionProche.iC[0] << " * " << resolutionProche.iC[1]
                << std::endl;
        break;
    }
    }
    Position = CT2DVector<int>(rectBox.left, rectBox.top);
}

void CDialogBox::InitMask()
{
    // Filled with zeros first, so a missing or short file leaves those places as "nothing": the
    // mouse finds no button there, while the keys still answer. One byte for each point, 515 * 201
    // = 103515.
    pmaskScreen.assign(static_cast<std::size_t>(kMaskWidth) * kMaskHeight, 0);
    const auto path = host::ResolveDataPath(std::string(Path_BanquesSpr) + "maskdialbox_640.raw");
    if (!path)
        return;
    if (std::FILE* f = std::fopen(path->c_str(), "rb")) {
        const std::size_t read = std::fread(pmaskScreen.data(), 1, pmaskScreen.size(), f);
        (void)read;
        std::fclose(f);
    }
}

// Scales the point to the 640 by 480 layout without taking off the box's corner, so (600, 300) at
// 1280 by 960 reads the mask at (300, 150). Points outside the mask read its nearest edge.
CDialogBox::EMask CDialogBox::MaskInfo(int x, int y) const
{
    const int w = std::max(1, static_cast<int>(Screen().Width()));
    const int h = std::max(1, static_cast<int>(Screen().Height()));
    const int lx = x * 640 / w, ly = y * 480 / h;
    console << "x = " << lx << " y = " << ly << std::endl;
    const int mx = std::clamp(lx, 0, kMaskWidth - 1), my = std::clamp(ly, 0, kMaskHeight - 1);
    return static_cast<EMask>(pmaskScreen[static_cast<std::size_t>(my) * kMaskWidth + static_cast<std::size_t>(mx)]);
}

// ---- Sprite banks ----

void CDialogBox::LoadBankSpr() { LoadBankSpr(bank_interface); }

void CDialogBox::LoadBankSpr(EBank bank)
{
    if (bank != bank_interface)
        return;
    char name[32];
    // The banks are made for the standard widths, so the name uses the nearest one: 800 gives
    // dialogbox_800.spr. The buffer has room for any int.
    std::snprintf(name, sizeof name, "dialogbox_%d.spr", resolutionProche.iC[0]);
    bufferSprDialogBox.Load(kOwner, name);
}

void CDialogBox::UnloadBankSpr() { UnloadBankSpr(bank_interface); }

void CDialogBox::UnloadBankSpr(EBank bank)
{
    if (bank == bank_interface)
        bufferSprDialogBox.Unload(kOwner);
}

// ---- The frame ----

void CDialogBox::Answer(unsigned sprites, std::uint8_t result)
{
    uiSprites = sprites;
    bResult = result;
    bExit = true;
}

// These commands also close a plain text box, where the mouse is ignored. menu_principal is tested
// first, so "no" wins when both are given.
void CDialogBox::ReadKeys()
{
    if (InterfaceMoteur.GetCommandeL(CInterfaceMoteur::menu_principal))
        Answer(but_r_on, 0);
    else if (InterfaceMoteur.GetCommandeL(CInterfaceMoteur::mode_chronomancie))
        Answer(but_l_on, 1);
}

// After the first frame, a key answer ends the box in the frame that reads it, because ReadKeys
// comes before the test. A mouse answer comes after the test and ends the box one frame later. The
// first frame never ends it.
bool CDialogBox::DoFrame(CSurface& surface)
{
    CSurface& window = Screen();
    CSurfaceLockScope lock(window, CSurface::locked);
    bool result = false;
    ReadKeys();
    if (!sprEcrCree) {
        FillSprEcr(pSpr_Ecr, surfaceFond);
        sprEcrCree = true;
    } else if (bExit && !bClick) {
        result = bExitStatus = true;
    }
    // Filled again each frame, since the sprites go to the surface passed in and its pointer is
    // taken afresh.
    FillSprEcr(pSpr_Ecr, surface);
    DealWithMouse();
    // The background wipes out the last frame's box and pointer. The order then sets what lies on
    // top: box and buttons, text, and the pointer above them all.
    Blit(surface, surfaceFond);
    DrawForeground();
    WriteDescription();
    const CT2DVector<int>& mouse = CMouse::Position();
    AfficheSprite(mouse.iC[0], mouse.iC[1], kSpritePointeur);
    bKey = false;
    lock.Unlock();
    return result;
}

// Turns a press of the button in bit 0 into an answer through the mask. Type 0 has no buttons, so
// it leaves at once.
void CDialogBox::DealWithMouse()
{
    if (BoxType == 0 || !(CMouse::ButtonState() & 1)) {
        bClick = false;
        return;
    }
    const CT2DVector<int>& m = CMouse::Position();
    const int x = m.iC[0], y = m.iC[1];
    // Traced while the button is held, once for each place.
    const bool trace = m.iC[0] != lastMouse.iC[0] || m.iC[1] != lastMouse.iC[1];
    lastMouse = m;
    if (trace)
        console << "mx = " << x << " my = " << y << std::endl;
    if (x < rectBox.left || x > rectBox.right || y < rectBox.top || y > rectBox.bottom)
        return;
    const int w = std::max(1, static_cast<int>(Screen().Width()));
    const int h = std::max(1, static_cast<int>(Screen().Height()));
    // Distance from the box's corner, taken into the mask's 640 by 480 scale: 412 at a width of
    // 1024 becomes 257. The bounds test above lets the right edge in, which at 640 gives 515, so
    // the clamp brings it to the last column, 514.
    const int lx = std::clamp((x - rectBox.left) * 640 / w, 0, kMaskWidth - 1);
    const int ly = std::clamp((y - rectBox.top) * 480 / h, 0, kMaskHeight - 1);
    const std::uint8_t value = pmaskScreen[static_cast<std::size_t>(ly) * kMaskWidth + static_cast<std::size_t>(lx)];
    if (trace) {
        console << "x = " << lx << " y = " << ly << std::endl;
        console << "Valeur masque :" << int(value) << std::endl;
    }
    if (value == b_yes)
        Answer(but_l_on, 1);
    else if (value == b_no)
        Answer(but_r_on, 0);
}

void CDialogBox::DrawForeground()
{
    const int x = Position.iC[0], y = Position.iC[1];
    AfficheSprite(x, y, kSpriteBoite);
    if (BoxType == 0)
        return;
    // Each button has an unlit and a lit sprite: 3 and 4 for "no", 1 and 2 for "yes". All are
    // drawn at the box's corner, so their own offsets put them in place.
    AfficheSprite(x, y, (uiSprites & but_r_on) ? 4 : 3);
    AfficheSprite(x, y, (uiSprites & but_l_on) ? 2 : 1);
}

// Draws one sprite of the bank, moved by the offset the constructor read from sprite 0. In a
// stretched layout it asks for the sprite's rectangle at the nearest standard size and scales that
// up.
void CDialogBox::AfficheSprite(int x, int y, int iIndex)
{
    const void* bank = bufferSprDialogBox.Data();
    if (!bStretch) {
        Spr_Aff(bank, &pSpr_Ecr, x + pt_chaud.x, y + pt_chaud.y, iIndex);
        return;
    }
    // Placed as at the nearest standard size, then drawn enlarged.
    SPR_ECR proche = pSpr_Ecr;
    // Clips the copy at the standard size, because the rectangle is worked out in those
    // coordinates; pSpr_Ecr keeps the real screen's limits for the drawing.
    proche.ClipB = resolutionProche.iC[1];
    proche.ClipD = resolutionProche.iC[0];
    RECT r{};
    const int px = static_cast<int>(static_cast<float>(x + pt_chaud.x) / coefStretch);
    const int py = static_cast<int>(static_cast<float>(y + pt_chaud.y) / coefStretch);
    if (Spr_Getz(bank, &proche, px, py, iIndex, &r) != 0)
        return;
    const float c = coefStretch;
    // With a factor of 1.25 a rectangle starting at 400 and 100 wide is drawn from 500 and 125
    // wide.
    Spr_AffZoom(bank, &pSpr_Ecr, static_cast<int>(r.left * c), static_cast<int>(r.top * c),
                static_cast<int>((r.right - r.left) * c), static_cast<int>((r.bottom - r.top) * c), iIndex);
}

std::string CDialogBox::GetTexte(int numTxt)
{
    if (pTxtDialogBox == nullptr)
        return TxtErrorDialogBox;
    const char* t = GetReplique(1, 1, 1, 1, 1, static_cast<unsigned char>(numTxt), pTxtDialogBox);
    if (t == nullptr) {
        // WriteDescription asks for the text each frame, so the flag keeps a missing line from
        // being reported every time.
        if (!texteSignale) {
            texteSignale = true;
            InterfaceError("CDialogBox::GetTexte() : Impossible de trouver la r\xe9plique");
        }
        return TxtErrorDialogBox;
    }
    return t;
}

void CDialogBox::WriteDescription()
{
    CSurfaceDC dc(Screen());
    if (dc.Get() == nullptr)
        return;
    // The local string must last until DrawTextA below, as the text manager is given a pointer to
    // its characters.
    std::string text = GetTexte(NumTxt);
    if (text.size() > kTexteMax)
        text.resize(kTexteMax);
    const RECT& d = rectDescription;
    tmgr.Page().area = {d.left + Position.iC[0], d.top + Position.iC[1], d.right + Position.iC[0],
                        d.bottom + Position.iC[1]};
    tmgr.Text().text = text.c_str();
    tmgr.Text().textlen = static_cast<int>(text.size());
    tmgr.Text().fcolor = ptxtparams.crForeColor;
    tmgr.Text().bxpar = true;
    tmgr.Format().hformat = VTD_hcenter;
    tmgr.Format().vformat = VTD_vcenter;
    tmgr.Format().lhpercent = static_cast<int>(ptxtparams.uiLineHeightPercent);
    tmgr.Font().Use(dc.Get(), ptxtparams.hFont);
    tmgr.DrawTextA(dc.Get(), nullptr);
}
