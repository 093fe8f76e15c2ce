// Logging wrappers around dialogue and AI functions, two request flags that
// level code passes between parts of an episode, the switch to hardware 3-D
// display and a trace of the hero's position.
#pragma once

#include <cstdint>
#include <string>

// Set by level code, never reset by a new game, not saved.
extern bool ActionRequested;
extern bool UseRequested;

bool AfficheDialogueZUP(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d);
bool AfficheDialogueZUP_NB(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d);
bool AfficheSujetEvenementZUP(uint8_t m, uint8_t e, uint8_t s, uint8_t ev);
void RunIaZUP(const std::string& perso);
void StopIaZUP(const std::string& perso);
void SetActionRequested(bool b);
bool IsActionRequested();
void SetUseRequested(bool b);
bool IsUseRequested();
// Switches the display to the 3-D device, textures and panorama faces
// with it, unless it already draws through it. Without a 3-D device it
// keeps the software display.
void set_render3D_HARD();
// Logs the hero's position as its frame last computed it.
void LogPositionRazadori();
