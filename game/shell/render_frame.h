// One frame's picture: RenderWarp draws the current camera's panorama,
// Render3D the entities over it, lit by the decor's shadow map, and the
// interface, then presents the frame; PreRender3D (panorama_prepare.h)
// prepares the next one after the world has moved. The hardware path
// (showType 1) draws the entities through the 3-D device over the panorama
// in the window's back surface; the software path composes the whole frame
// in frameSurface and copies it into the back surface once. Only the play,
// menu and pick-up modes (bits 0x89) draw the scene.
//
// When refreshWarp is set, RenderWarp rebakes the fixed objects into the
// panorama instead and Render3D clears the flag and presents nothing.
#pragma once

#include "engine/render/surface.h"

void RenderWarp();
// The software warp of the panorama into a surface, and the device's
// panorama, on their own.
void RenderWarpSoft(Vezaziz::CSurface& surface);
void RenderWarpHard();
void Render3D();
