// The game task and one frame. The scheduler calls MSDispatch on every
// pass; it runs BoucleJeu while the window is active. By the mode bits of
// the game-state object a frame draws, moves objects and characters,
// advances the effects, runs the scenario, tests doors and follows the
// camera, or hands the frame to the 3-D menu.
#pragma once

#include "platform/directdraw_window.h"
#include "platform/task.h"

void MSDispatch(Vezaziz::CTask& task);
void ActivationEvent(const Vezaziz::CDirectDrawWindow& window);
void BoucleJeu();
// Every active character; the head of the list is the player.
void GerePerso();
// Every object from the head while present and active.
void GereObjet();
// The player's movement command of this frame.
void GereTouche();
