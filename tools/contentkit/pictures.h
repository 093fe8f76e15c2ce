// Pictures to the game's formats through the project's writers.
#pragma once

#include <string>
#include <vector>

#include "media/kvf6/kvf6_encoder.h"
#include "tools/contentkit/textures.h"

namespace contentkit {

// An uncompressed 16-bit TGA (the render core's writer).
std::string PictureTga(const Picture& picture);
std::vector<kvf6::Rgb8> PictureRgb8(const Picture& picture);
// Where CONTENTKIT_PREVIEW names a folder, a TGA of the picture goes there
// too, for looking at what the kit made.
void Preview(const std::string& name, const Picture& picture);

} // namespace contentkit
