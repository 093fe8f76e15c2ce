// The game's start: OnInitialize (declared with the application) brings the
// game up in its fixed order; Inits_unique is its one-time display and media
// part: window, surfaces, cameras, pipelines, sprite, text and sound
// libraries, audio managers and the in-game interface.
#pragma once

void Inits_unique();
// The display part of Inits_unique: the window for showType and
// display_driver, the depth pyramids, the screen cameras, the panorama and
// scene pipelines, the panorama faces, the depth surfaces and the software
// frame surface.
void InitsDisplay();
