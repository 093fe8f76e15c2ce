// The OpenGL 3.3 core device: it draws the transformed-and-lit triangles of
// Direct3D into an offscreen framebuffer, emulating in one shader the
// render and texture-stage states the engine uses, and moves the pixels
// between the framebuffer and the target's memory when either side needs
// them.
#pragma once

#include "platform/host/d3d_device_base.h"

namespace host {

// Whether a context can be made (tried once).
bool GlDeviceAvailable();
// A device on the target, or null when no context can be made.
CDeviceBase* CreateGlDevice(CMemorySurface& target);

} // namespace host
