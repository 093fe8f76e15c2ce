/*
 * Loads the shadow picture named by prefixeDecor from the bfWarpZbuf archive into one global
 * surface, and raises mapOmbre once the pixels and any palette are in place.
 */
#include "game/world/map_ombre.h"

#include <string>

#include "engine/core/console.h"
#include "engine/render/blit.h"
#include "engine/render/tga.h"
#include "game/common/archives.h"
#include "game/world/decor.h"
#include "media/bigfile/bf_stream.h"

using namespace Vezaziz;

std::uint8_t mapOmbre = 0;
CSystemMemorySurface mapOmbreSurface;

void LoadMapOmbre()
{
    // Cleared before the file is tried, so that a return below leaves the flag down even though
    // mapOmbreSurface may still hold an earlier picture.
    mapOmbre = 0;
    const std::string path = std::string(Path_MapOmbre) + "lum_" + prefixeDecor + ".tga";
    basic_bfifstream file(&bfWarpZbuf, path.c_str(), std::ios::in | std::ios::binary);
    if (!file.is_open())
        return;
    console << "Loading " << path << std::endl;
    // Read whole and checked first, so that a bad picture leaves no half
    // map behind.
    CSystemMemorySurface image, palette;
    std::string error;
    if (!LoadTGAImage(file, image, palette, error)) {
        console << "Loading " << path << ": " << error << std::endl;
        return;
    }
    file.close();
    // A palette is laid out as a single row, its width being the number of entries.
    if (palette.IsValid())
        mapOmbreSurface.Initialize(image.Width(), image.Height(), image.PixelFormat(), palette.Width(), 1,
                                   palette.PixelFormat());
    else
        mapOmbreSurface.Initialize(image.Width(), image.Height(), image.PixelFormat());
    Blit(mapOmbreSurface, mapOmbreSurface.Viewport(), image, image.Viewport());
    if (palette.IsValid())
        Blit(mapOmbreSurface.Palette(), mapOmbreSurface.Palette().Viewport(), palette, palette.Viewport());
    mapOmbre = 1;
}
