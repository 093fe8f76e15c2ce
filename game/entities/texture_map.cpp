/*
 * Turns a TGA picture of the 3-D objects archive into a texture's system surface and, when
 * showType is 1, copies that surface to a device surface. The three material callbacks differ only
 * in their folder and reach LoadMap through LoadMaterialMap. A picture that does not open or
 * decode goes to Generate instead, which draws a checker. The system surface has to be filled
 * first, because MakeDeviceSurface takes its size, pixels and palette from it.
 */
#include "game/entities/texture_map.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/core/console.h"
#include "engine/render/blit.h"
#include "engine/render/draw2d.h"
#include "engine/render/system_memory_surface.h"
#include "engine/render/tga.h"
#include "game/common/archives.h"
#include "game/common/shell_globals.h"
#include "game/entities/texture_palette.h"
#include "media/bigfile/bf_stream.h"

using namespace Vezaziz;

namespace {

constexpr unsigned kDeviceFlags = 17;
constexpr unsigned kCheckerSize = 32;
constexpr std::uint32_t kKeyIndex = 255;

// Copies one entry of the palette's first row into a zeroed 32-bit value, so that the bytes a 2-
// or 3-byte format lacks read as 0. The format's pixel size must not exceed 4, and i must be below
// the palette's width.
std::uint32_t Entry(const CSurface& palette, unsigned i)
{
    std::uint32_t v = 0;
    std::memcpy(&v, static_cast<const std::uint8_t*>(palette.Pointer()) + i * palette.PixelFormat().PixelSize(),
                palette.PixelFormat().PixelSize());
    return v;
}

// The picture's 8-bit indices, with its colour map in the standard format
// and shaded.
void KeepPaletted(CSystemMemorySurface& surface, CSystemMemorySurface& image, const CSystemMemorySurface& colours)
{
    const CPixelFormat& standard = standardTexturePixelFormat;
    surface.Initialize(image.Width(), image.Height(), image.PixelFormat(), 256, kShadedPaletteRows, standard);
    CSystemMemoryPalette& palette = surface.Palette();
    // A longer colour map is cut at 256 entries; a shorter one leaves the remaining entries
    // unwritten by this loop.
    const unsigned entries = std::min(256u, colours.Width());
    for (unsigned i = 0; i < entries; ++i) {
        const auto v = static_cast<std::uint16_t>(Convert(standard, colours.PixelFormat(), Entry(colours, i)));
        // The step of 2 bytes relies on the standard format being a 16-bit one.
        std::memcpy(static_cast<std::uint8_t*>(palette.Pointer()) + 2 * i, &v, 2);
    }
    // Has to follow the loop: the 32-bit and shaded rows are worked out from the first row just
    // written.
    UpdatePalette(palette, standard);
    // Row by row, since the two surfaces may differ in pitch; Width() bytes make a full row only
    // because the indices are 8 bits wide.
    for (unsigned y = 0; y < image.Height(); ++y)
        std::memcpy(surface.Row(y), image.Row(y), image.Width());
}

// The device copy of the checker is made unkeyed, whatever the caller asked of LoadMap.
void Generate(CUnifiedTexture& texture)
{
    console << "Generating : " << texture.Name() << std::endl;
    CSystemMemorySurface& surface = texture.SystemMemorySurface();
    surface.Initialize(kCheckerSize, kCheckerSize, standardTexturePixelFormat);
    Draw2DChecker(surface, kCheckerSize);
    if (showType == 1)
        MakeDeviceSurface(texture, standardTexturePixelFormat, false);
}

void LoadMaterialMap(const CDBMaterial& material, CUnifiedTexture& texture, const char* folder)
{
    // Set before loading, because LoadMap and Generate print the texture's name, not the path.
    texture.Name(material.texture);
    LoadMap(texture, folder + material.texture, (material.flag & CDBMaterial::opacity) != 0);
}

} // namespace

void LoadMap(CUnifiedTexture& texture, const std::string& file, bool keyed)
{
    basic_bfifstream in(&bfObjets3D, file.c_str(), std::ios::binary);
    if (!in.is_open()) {
        Generate(texture);
        return;
    }
    console << "Loading " << texture.Name() << std::endl;
    CSystemMemorySurface image, colours;
    std::string error;
    if (!LoadTGAImage(in, image, colours, error)) {
        console << file << " : " << error << std::endl;
        Generate(texture);
        return;
    }
    CSystemMemorySurface& surface = texture.SystemMemorySurface();
    const bool paletted = colours.IsValid();
    // A colour-mapped picture never counts as having alpha here, so it ends in the standard or the
    // keyed format.
    const bool alpha = !paletted && image.PixelFormat().AlphaMask() != 0;
    if (paletted && image.PixelFormat().BitCount() == 8) {
        KeepPaletted(surface, image, colours);
    } else {
        surface.Initialize(image.Width(), image.Height(), alpha ? alphaTexturePixelFormat : standardTexturePixelFormat);
        // Indices that are not 8 bits wide cannot stay paletted: they are expanded to colours
        // first, then converted.
        if (paletted) {
            CSystemMemorySurface expanded;
            ExpandColorMap(image, colours, expanded);
            Blit(surface, expanded);
        } else {
            Blit(surface, image);
        }
    }
    if (showType != 1)
        return;
    // Alpha wins over keyed: a true-colour picture with an alpha channel gets an unkeyed copy even
    // when its material has the opacity bit.
    if (alpha)
        MakeDeviceSurface(texture, alphaTexturePixelFormat, false);
    else
        MakeDeviceSurface(texture, keyed ? opacityTexturePixelFormat : standardTexturePixelFormat, keyed);
}

void MakeDeviceSurface(CUnifiedTexture& texture, const CPixelFormat& format, bool keyed)
{
    CSystemMemorySurface& system = texture.SystemMemorySurface();
    CDirectDrawSurface& device = texture.DirectDrawSurface();
    if (!system.IsValid())
        return;
    device.Initialize(system.Width(), system.Height(), format, kDeviceFlags);
    // Initialize may leave no surface behind; the test keeps Lock and Blit off a null one.
    if (device.iSurface == nullptr)
        return;
    device.Lock(CSurface::write, 0);
    system.Lock(CSurface::read, 0);
    const bool paletted = (system.PixelFormat().Flag() & CPixelFormat::paletted) != 0;
    // The key is a palette index, so only a paletted source can be keyed; another source is copied
    // whole.
    if (paletted && keyed)
        Blit(device, system, system.Palette(), kKeyIndex);
    else if (paletted)
        Blit(device, system, system.Palette());
    else
        Blit(device, system);
    system.Unlock();
    device.Unlock();
}

void LoadMap_Perso(const CDBMaterial& material, CUnifiedTexture& texture)
{
    LoadMaterialMap(material, texture, "Anim_per\\");
}

void LoadMap_Objet_anim(const CDBMaterial& material, CUnifiedTexture& texture)
{
    LoadMaterialMap(material, texture, "Anim_obj\\");
}

void LoadMap_Objet(const CDBMaterial& material, CUnifiedTexture& texture)
{
    LoadMaterialMap(material, texture, "Objets3D\\");
}
