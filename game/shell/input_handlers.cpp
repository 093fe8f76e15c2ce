#include "game/shell/input_handlers.h"

#include "game/common/shell_globals.h"
#include "game/state/interface_moteur.h"
#include "game/ui/interface3d.h"
#include "game/ui/interface_dispatcher.h"

namespace {

constexpr unsigned kKeyEscape = 1;
constexpr unsigned kKeyF4 = 62;
constexpr double kEscapeDelay = 0.1;

} // namespace

// A pause stops the menu's frames with the game's (the frame loop runs
// nothing else while it lasts), so F4 starts one only outside the menu;
// it always lifts one.
void KeyUp(const Vezaziz::CKeyboard&)
{
    if (Vezaziz::CKeyboard::LastKey() != kKeyF4)
        return;
    if (pauseJeu || (InterfaceMoteur.Mode() & CInterfaceMoteur::kModeMenu) == 0)
        pauseJeu = !pauseJeu;
}

bool EscapeOpensMenu()
{
    return (InterfaceMoteur.Mode() & CInterfaceMoteur::kModesSansMenu) == 0 && etat_medaillon == 0 &&
           delay_esc.Time() > kEscapeDelay;
}

void KeyDown(const Vezaziz::CKeyboard& keyboard)
{
    if (Vezaziz::CKeyboard::LastKey() == kKeyEscape && EscapeOpensMenu())
        Interface3D_StartRequest(-1.0f);
    // In plain play the keys reach no interface.
    if (InterfaceMoteur.Mode() != CInterfaceMoteur::kModeJeu)
        KeyBoardDownEvent(keyboard);
}

void MouseButtonDown(const Vezaziz::CMouse& mouse)
{
    if (Interface3D_IsStarted())
        Interface3D_MouseButtonDownEvent(mouse);
}

void MouseButtonUp(const Vezaziz::CMouse& mouse)
{
    if (Interface3D_IsStarted())
        Interface3D_MouseButtonUpEvent(mouse);
}
