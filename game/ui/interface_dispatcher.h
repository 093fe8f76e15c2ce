// The one door through which the shell and the scenario reach the in-game
// interfaces: the overlay over the game picture (dialogue plate, subject
// list, pick-up flight), the inventory screen and the 2-D dialog box. The
// mode bits of the game-state object say which one draws and which one
// takes the keys. Main thread only, inside the game frame.
#pragma once

#include <cstdint>

#include "engine/core/clock.h"
#include "engine/render/surface.h"
#include "game/ui/sprite_bank.h"
#include "media/sprites/spr_types.h"
#include "platform/keyboard.h"

class CObjet;

// The pause and game-over banner's sprite bank, loaded once at start-up.
extern CBanqueSprite bufferSprGameOver;
// The sprite library's description of the surface being drawn on.
extern SPR_ECR pSpr_Ecr;
// The subject medallion: 1 sliding in, -1 sliding out, 0 at rest; its
// vertical offset in pixels (0 at rest, -H out of sight); the clock of the
// running slide; whether the subject list was open (and not waiting for an
// opening dialogue) in the previous frame. Escape is refused while the
// medallion moves.
extern int etat_medaillon;
extern int hauteur_medaillon;
extern Vezaziz::CClock time_medaillon;
extern std::uint8_t old_mode_sujet;

// The frame's drawing of the interface the mode names (3-D menu, inventory,
// or the overlay in play and pick-up modes), then the pause or game-over
// banner. Called after the 3-D picture, on the locked back surface.
void DrawInterface(Vezaziz::CSurface& surface);
// The frame's dialogue step: advances the current line and draws its plate
// under where the overlay writes it. Called inside the 3-D scene of either
// renderer, before its sorted faces.
void AffichePlaqueInterface();
// The frame's subject step: the medallion's slide and the subject keys.
// Called after the 3-D picture, in every mode.
void GereSujetInterface();

// The overlay: made at start-up once the window and the sprite library are
// ready, unmade at shutdown and around a change of resolution or renderer.
void StartInterfaceJeu();
void EndInterfaceJeu();
// The inventory screen, opened and closed by the scenario's inventory
// command.
void StartModeInventaire();
void EndModeInventaire();
// The flight of an object entering the player's inventory into the bag.
void InitRamasseObjet(CObjet* objet);
// The banner's bank.
void InitBankSpr();
void FreeBankSpr();
// A key pressed outside plain play: to the inventory screen or the 3-D
// menu, by mode.
void KeyBoardDownEvent(const Vezaziz::CKeyboard& keyboard);

// The 2-D dialog box: type 0 is a text, any other a question with "yes"
// and "no"; numTxt the line of its texts; the centre (x, y) in hundredths
// of the screen's width and height.
void AfficheDialogBox(int type, int numTxt, int x, int y);
void EndDialogBox();
// 1 for "yes", 0 for "no".
std::uint8_t GetResultDialogBox();

// Entry points kept for their callers; they do nothing.
void StartInterfaceCombat();
void EndInterfaceCombat();
void MouseButtonDownEvent();
void StopAllGameClock();
void RestartAllGameClock();
