#include "game/entities/texture_map.h"

#include <fstream>
#include <optional>

#include "engine/core/console.h"
#include "engine/render/blit.h"
#include "engine/render/system_memory_surface.h"
#include "engine/render/tga.h"
#include "platform/host/data_path.h"

using namespace Vezaziz;

void LoadMap(CUnifiedTexture& texture, const std::string& file, bool)
{
    const std::optional<std::filesystem::path> path = host::ResolveDataPath(file);
    std::ifstream in;
    if (path)
        in.open(*path, std::ios::binary);
    if (!in.is_open()) {
        console << "Generating : " << texture.Name() << std::endl;
        return;
    }
    console << "Loading " << texture.Name() << std::endl;
    CSystemMemorySurface image, palette;
    std::string error;
    if (!LoadTGAImage(in, image, palette, error)) {
        console << file << " : " << error << std::endl;
        return;
    }
    CSystemMemorySurface& surface = texture.SystemMemorySurface();
    if (palette.IsValid()) {
        // In the colour map's own format the blit copies entries bit for bit
        // (and index 0 keeps its colour).
        surface.Initialize(image.Width(), image.Height(), palette.PixelFormat());
        Blit(surface, image, palette);
    } else {
        surface = std::move(image);
    }
}

namespace {

void LoadMaterialMap(const CDBMaterial& material, CUnifiedTexture& texture, const char* folder)
{
    texture.Name(material.texture);
    LoadMap(texture, folder + material.texture, (material.flag & CDBMaterial::opacity) != 0);
}

} // namespace

void LoadMap_Perso(const CDBMaterial& material, CUnifiedTexture& texture)
{
    LoadMaterialMap(material, texture, "Anim_per\\");
}

void LoadMap_Objet(const CDBMaterial& material, CUnifiedTexture& texture)
{
    LoadMaterialMap(material, texture, "Objets3D\\");
}
