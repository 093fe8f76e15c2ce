// The drawing routines of the sprite-routine module over checked banks.
#pragma once

#include <cstdint>

#include "media/sprites/spr_types.h"
#include "plugins/sprites/spr_pixels.h"

namespace sprmod {

// The display the module was set up for.
extern Format16 gFormat;

enum class Mode {
    normal,  // opaque, premultiplied semi-transparent and shadow pixels
    alpha,   // the same; only for banks that carry alpha
    half,    // the normal result mixed half and half with the background
    level,   // the normal result mixed with the background by level / 31
    tint,    // colours scaled by (r, g, b) / 31 per channel
    flat,    // every visible pixel in the colour (r, g, b)
};

struct Options {
    Mode mode = Mode::normal;
    int level = 31;
    int rgb[3] = {31, 31, 31};
};

// 1 when the sprite was drawn (clipped as the target says, possibly to
// nothing), 0 when the bank or sprite cannot be drawn.
int Draw(const void* bank, const SPR_ECR* ecr, int x, int y, int n, const Options& options);
// Scaled into the rectangle of that top-left corner and size.
int DrawZoom(const void* bank, const SPR_ECR* ecr, int x, int y, int width, int height, int n, const Options& options);
// 1 when the point lies on a visible pixel of sprite n drawn at (x, y), 0
// when not, -1 for a sprite that does not exist.
int HitTest(const void* bank, int n, int x, int y, const POINT* point);

} // namespace sprmod
