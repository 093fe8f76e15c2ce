/*
 * Routes drawing and key presses to one in-game interface by testing the mode bits of
 * InterfaceMoteur, and forwards the opening and closing calls to the static functions of each
 * screen. DrawInterface draws the chosen interface first, then lays the banner over it while the
 * game is paused or over. The banner takes its plate from bufferSprGameOver, so InitBankSpr has to
 * run before the first such frame.
 */
#include "game/ui/interface_dispatcher.h"

#include <string>

#include "game/common/shell_globals.h"
#include "game/state/interface_moteur.h"
#include "game/ui/dialog_box.h"
#include "game/ui/interface3d.h"
#include "game/ui/interface_jeu.h"
#include "game/ui/interface_report.h"
#include "game/ui/inventory_screen.h"
#include "game/ui/menu_text.h"
#include "media/sprites/spr_wrappers.h"

CBanqueSprite bufferSprGameOver;
SPR_ECR pSpr_Ecr{};
int etat_medaillon = 0;
int hauteur_medaillon = 0;
Vezaziz::CClock time_medaillon;
std::uint8_t old_mode_sujet = 0;

namespace {

constexpr long kTextePause = 902;
constexpr long kTexteGameOver = 903;
constexpr long kFonteBandeau = 10;
constexpr long kXTexteBandeau = 290;

// Width 640 has no case of its own: it shares the default row, 40, with every width other than 800
// and 1024.
long YTexteBandeau()
{
    switch (xSize) {
    case 800:
        return 33;
    case 1024:
        return 25;
    default:
        return 40;
    }
}

void DrawBandeau(Vezaziz::CSurface& surface)
{
    pSpr_Ecr.Buf_Ecr = surface.Pointer();
    // The sprite library's pitch is the surface's pitch times the pixel size: 640 with a pixel
    // size of 2 gives 1280.
    pSpr_Ecr.Pitch = surface.Pitch() * static_cast<int>(surface.PixelFormat().PixelSize());
    pSpr_Ecr.ClipH = 0;
    pSpr_Ecr.ClipB = static_cast<int>(surface.Height());
    pSpr_Ecr.ClipG = 0;
    pSpr_Ecr.ClipD = static_cast<int>(surface.Width());
    int size[2] = {0, 0};
    // Spr_Gett fills size for sprite 0, and its second value becomes the y of the plate, so the
    // placing follows the artwork.
    Spr_Gett(bufferSprGameOver.Data(), 0, size);
    Spr_Aff(bufferSprGameOver.Data(), &pSpr_Ecr, static_cast<int>(xSize / 2), size[1], 0);
    // The plate is drawn through the frame's lock; a locked surface gives
    // no device context for the words, so the lock is let go around them
    // and taken again for the rest of the frame.
    const bool wasLocked = (surface.Flag() & Vezaziz::CSurface::locked) != 0;
    if (wasLocked)
        surface.Unlock();
    if (I3dText_BeginDraw()) {
        I3dText_SetFont(kFonteBandeau);
        // Pause wins when both states hold: the game-over words appear only while pauseJeu is
        // false.
        I3dText_Draw(*Interface3D_GetText(pauseJeu ? kTextePause : kTexteGameOver), kXTexteBandeau, YTexteBandeau(),
                     true);
        I3dText_EndDraw();
    }
    // Outside the text test on purpose: the caller gets its lock back even when I3dText_BeginDraw
    // fails and no words are drawn.
    if (wasLocked)
        surface.Lock(Vezaziz::CSurface::locked, 0);
}

} // namespace

void DrawInterface(Vezaziz::CSurface& surface)
{
    const std::uint8_t mode = InterfaceMoteur.Mode();
    // At most one interface draws. If several bits are set, the menu comes before the inventory,
    // and the inventory before the overlay.
    if (mode & CInterfaceMoteur::kModeMenu)
        Interface3D_DrawInterface(surface);
    else if (mode & CInterfaceMoteur::kModeInventaire)
        CInterfaceInventaire::DrawInventaire(surface);
    else if (mode & (CInterfaceMoteur::kModeJeu | CInterfaceMoteur::kModeRamassage))
        CInterfaceJeu::DrawInterfaceJeu(surface);
    if (InterfaceMoteur.GameOver || pauseJeu)
        DrawBandeau(surface);
}

void StartModeInventaire() { CInterfaceInventaire::Create(); }
void EndModeInventaire() { CInterfaceInventaire::Release(); }
void StartInterfaceJeu() { CInterfaceJeu::Create(); }
void EndInterfaceJeu() { CInterfaceJeu::Release(); }
void InitRamasseObjet(CObjet* objet) { CInterfaceJeu::RamasseObjet(objet); }

void InitBankSpr() { bufferSprGameOver.Load("", "GameOver.spr"); }
void FreeBankSpr() { bufferSprGameOver.Free(); }

void KeyBoardDownEvent(const Vezaziz::CKeyboard& keyboard)
{
    const std::uint8_t mode = InterfaceMoteur.Mode();
    if (mode & CInterfaceMoteur::kModeInventaire)
        CInterfaceInventaire::KeyDown(keyboard);
    else if (mode & CInterfaceMoteur::kModeMenu)
        Interface3D_KeyDown(keyboard);
}

void AfficheDialogBox(int type, int numTxt, int x, int y)
{
    // Hundredths become fractions of the screen: x = 50 gives 0.5, the middle.
    CDialogBox::Create(static_cast<unsigned char>(type), numTxt,
                       Vezaziz::CT2DVector<float>(static_cast<float>(x) / 100.0f, static_cast<float>(y) / 100.0f));
}

void EndDialogBox() { CDialogBox::Release(); }
std::uint8_t GetResultDialogBox() { return CDialogBox::GetResult() ? 1 : 0; }

void StartInterfaceCombat() {}
void EndInterfaceCombat() {}
void MouseButtonDownEvent() {}
void StopAllGameClock() {}
void RestartAllGameClock() {}
