// The OpenGL 3.3 core context of the 3-D device: made once through EGL
// (Mesa's surfaceless platform where there is one, else the default display
// with a small pbuffer), never destroyed, and drawn into only through
// framebuffer objects. SDL may draw with a GL context of its own on the
// same thread, so the device takes the context when it needs it and gives
// it back before SDL draws.
#pragma once

namespace host {

// Whether the context exists (tried once).
bool GlContextAvailable();
// Makes it current; false when there is none.
bool MakeGlContextCurrent();
// Gives the thread back to SDL's own GL context, when ours is current.
void YieldGlContext();

} // namespace host
