// Conversion between the engine's pixel formats and DirectDraw's.
#pragma once

#include "engine/core/pixel_format.h"
#include "platform/host/ddraw.h"

namespace Vezaziz {

// Carries the fourcc, rgb, luminance, alpha, depth and paletted parts; the
// other flags are not carried over.
DDPIXELFORMAT DDPIXELFORMATFromPixelFormat(const CPixelFormat& format);
// A paletted format comes back without masks.
CPixelFormat PixelFormatFromDDPIXELFORMAT(const DDPIXELFORMAT& format);

} // namespace Vezaziz
