#include "game/shell/input_handlers.h"

#include "game/shell/shell_globals.h"

namespace {

constexpr unsigned kKeyF4 = 62;

} // namespace

void KeyUp(const Vezaziz::CKeyboard&)
{
    if (Vezaziz::CKeyboard::LastKey() == kKeyF4)
        pauseJeu = !pauseJeu;
}

void KeyDown(const Vezaziz::CKeyboard&) {}

void MouseButtonDown(const Vezaziz::CMouse&) {}

void MouseButtonUp(const Vezaziz::CMouse&) {}
