// The entity pass of a frame, drawn over the panorama that RenderWarp left:
// the characters, the world objects, the screen objects and the interface's
// dialogue plate, then the transparent faces of them all sorted by depth. Which entities show was
// decided by the previous frame's PreRender3D, which also put the
// panorama's depth under them.
#pragma once

#include "engine/render/surface.h"

// Through the software rasterizer into target (the frame surface), with
// the scene depth surface.
void Render3DSoft(Vezaziz::CSurface& target);
// Through the 3-D device into the window's back surface, in two device
// scenes (the world, then the screen, whose transparent faces are sorted
// among themselves), with a blob shadow under each character.
void Render3DHard();
