// The TGA readers over arbitrary bytes, through to the blits a texture load
// makes: the checked whole load, then the header-driven readers into
// surfaces smaller than the header claims.
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/render/blit.h"
#include "engine/render/system_memory_surface.h"
#include "engine/render/tga.h"

using namespace Vezaziz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 1 << 20)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        std::istringstream in(bytes);
        CSystemMemorySurface image, palette;
        std::string error;
        if (LoadTGAImage(in, image, palette, error)) {
            CSystemMemorySurface texture(image.Width(), image.Height(), CPixelFormat(CPixelFormat::r5g6b5));
            CSystemMemorySurface keyed(image.Width() / 2 + 1, image.Height(), CPixelFormat(CPixelFormat::a1r5g5b5));
            if (palette.IsValid()) {
                Blit(texture, image, palette);
                Blit(keyed, image, palette, 3u);
                CSystemMemorySurface colours;
                ExpandColorMap(image, palette, colours);
            } else {
                Blit(texture, image);
                Blit(keyed, image, 0u);
            }
            std::ostringstream out;
            SaveTGA(out, texture);
        }
    }
    {
        std::istringstream in(bytes);
        CTGAHeader h;
        LoadTGAHeader(in, h);
        const CPixelFormat imageFormat = h.PixelFormat().BitCount() ? h.PixelFormat() : CPixelFormat(CPixelFormat::a8r8g8b8);
        const CPixelFormat paletteFormat =
            h.PalettePixelFormat().BitCount() ? h.PalettePixelFormat() : CPixelFormat(CPixelFormat::r5g5b5);
        CSystemMemorySurface image(7, 5, imageFormat);
        CSystemMemorySurface palette(3, 1, paletteFormat);
        LoadTGAPalette(in, h, palette);
        LoadTGAData(in, h, image);
        if (h.ColorMapped()) {
            CSystemMemorySurface colours;
            ExpandColorMap(image, palette, colours);
        }
    }
    return 0;
}
