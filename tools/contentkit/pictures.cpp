/*
 * Converts a picture either to the bytes of a TGA file, by way of a 32-bit surface in memory, or
 * to a flat run of RGB triples; the preview reuses the TGA path and puts the result on disk.
 */
#include "tools/contentkit/pictures.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/render/system_memory_surface.h"
#include "engine/render/tga.h"
#include "tools/contentkit/kit.h"

namespace contentkit {

std::string PictureTga(const Picture& picture)
{
    using namespace Vezaziz;
    CSystemMemorySurface surface(unsigned(picture.width), unsigned(picture.height), CPixelFormat(CPixelFormat::x8r8g8b8));
    for (int y = 0; y < picture.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(surface.Row(y));
        for (int x = 0; x < picture.width; ++x) {
            const Rgb& c = picture.At(x, y);
            // The top byte is always 255 and red sits above green and blue: 160, 128, 96 packs to
            // 0xFFA08060.
            row[x] = 0xFF000000u | std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b;
        }
    }
    std::ostringstream out;
    surface.Lock(CSurface::read, 0);
    SaveTGA(out, surface);
    surface.Unlock();
    // A failed write only marks the stream, so it is tested before the bytes are returned.
    if (!out)
        throw std::runtime_error("the TGA writer failed");
    return out.str();
}

std::vector<kvf6::Rgb8> PictureRgb8(const Picture& picture)
{
    std::vector<kvf6::Rgb8> rgb(picture.pixels.size());
    for (std::size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = {picture.pixels[i].r, picture.pixels[i].g, picture.pixels[i].b};
    return rgb;
}

void Preview(const std::string& name, const Picture& picture)
{
    const char* folder = std::getenv("CONTENTKIT_PREVIEW");
    // Unset and empty both mean no preview, and the picture is then not encoded.
    if (!folder || !*folder)
        return;
    const std::string tga = PictureTga(picture);
    WriteIfChanged(std::filesystem::path(folder) / (name + ".tga"), tga.data(), tga.size());
}

} // namespace contentkit
