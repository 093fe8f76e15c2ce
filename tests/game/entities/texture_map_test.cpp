#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/db_records.h"
#include "engine/core/mesh_database.h"
#include "engine/render/surface_lock.h"
#include "engine/render/texture.h"
#include "game/entities/texture_map.h"
#include "platform/host/data_path.h"
#include "tests/support/fixtures.h"

using namespace Vezaziz;

namespace {

std::vector<std::string> gLines;
void Collect(char const* line) { gLines.emplace_back(line); }

// A data folder of its own, with the console collected.
class TextureFolder : public ::testing::Test {
protected:
    TextureFolder() : iOldRoot(host::DataRoot()), iOldHandler(ConsoleCallbackFunction(Collect))
    {
        host::SetDataRoot(iDir.path());
        gLines.clear();
        std::filesystem::create_directories(iDir / "Objets3D");
        std::filesystem::create_directories(iDir / "Anim_per");
    }
    ~TextureFolder() override
    {
        ConsoleCallbackFunction(iOldHandler);
        host::SetDataRoot(iOldRoot);
    }

    // A colour-mapped 2 × 1 picture: entries (r, g, b) 0x302010 and
    // 0x605040, pixels 1 then 0.
    void WritePaletted(const std::string& relative)
    {
        const std::vector<std::uint8_t> bytes = {0,    1,    1,    0,    0,    2,    0,    24,   0,    0,    0,
                                                 0,    2,    0,    1,    0,    8,    0x20, 0x10, 0x20, 0x30, 0x40,
                                                 0x50, 0x60, 1,    0};
        test::WriteFile(iDir / relative, bytes);
    }

    test::TempDir iDir;
    std::filesystem::path iOldRoot;
    ConsoleHandler iOldHandler;
};

bool Logged(const std::string& text)
{
    for (const std::string& line : gLines)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

} // namespace

TEST_F(TextureFolder, ObjectAndCharacterMapsComeFromTheirFolders)
{
    WritePaletted("Objets3D/wall.tga");
    CDBMaterial material;
    material.texture = "wall.tga";
    material.flag = CDBMaterial::opacity;
    CUnifiedTexture object;
    LoadMap_Objet(material, object);
    EXPECT_EQ(object.Name(), "wall.tga");
    EXPECT_TRUE(Logged("Loading wall.tga"));
    CSystemMemorySurface& surface = object.SystemMemorySurface();
    ASSERT_TRUE(surface.IsValid());
    EXPECT_EQ(surface.Width(), 2u);
    {
        CSurfaceLockScope lock(surface, CSurface::read);
        // r8g8b8, the colour map's format: three bytes a pixel, blue first.
        std::uint8_t bytes[6];
        std::memcpy(bytes, surface.Pointer(), sizeof bytes);
        EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + 6),
                  (std::vector<std::uint8_t>{0x40, 0x50, 0x60, 0x10, 0x20, 0x30}));
        lock.Unlock();
    }

    // The same material for a character reads Anim_per, where there is none.
    CUnifiedTexture character;
    LoadMap_Perso(material, character);
    EXPECT_EQ(character.Name(), "wall.tga");
    EXPECT_TRUE(Logged("Generating : wall.tga"));
    EXPECT_FALSE(character.SystemMemorySurface().IsValid());
}

TEST_F(TextureFolder, NamesStayInsideTheDataFolder)
{
    WritePaletted("secret.tga");
    WritePaletted("Objets3D/ok.tga");
    for (const std::string name : {"..\\secret.tga", "../secret.tga", "/etc/passwd", "C:\\secret.tga"}) {
        CDBMaterial material;
        material.texture = name;
        CUnifiedTexture texture;
        gLines.clear();
        LoadMap_Objet(material, texture);
        EXPECT_FALSE(texture.SystemMemorySurface().IsValid()) << name;
        EXPECT_TRUE(Logged("Generating : ")) << name;
    }
    // Case and separators of the data do not matter.
    CDBMaterial material;
    material.texture = "OK.TGA";
    CUnifiedTexture texture;
    LoadMap_Objet(material, texture);
    EXPECT_TRUE(texture.SystemMemorySurface().IsValid());
}

TEST_F(TextureFolder, BrokenPicturesAreReported)
{
    test::WriteFile(iDir / "Objets3D" / "short.tga", std::vector<std::uint8_t>{0, 0, 2, 0, 0});
    CDBMaterial material;
    material.texture = "short.tga";
    CUnifiedTexture texture;
    LoadMap_Objet(material, texture);
    EXPECT_FALSE(texture.SystemMemorySurface().IsValid());
    EXPECT_TRUE(Logged("short.tga : "));
}

TEST_F(TextureFolder, TextureDatabaseLoadsEachFileOnce)
{
    WritePaletted("Objets3D/wall.tga");
    CDBDatabase db;
    db.materials["a"].texture = "wall.tga";
    db.materials["b"].texture = "wall.tga";
    db.materials["c"].texture = "";
    CTDatabase<std::string, CUnifiedTexture> textures;
    BuildTextureDatabase(db, textures, LoadMap_Objet);
    ASSERT_EQ(textures.Size(), 1);
    EXPECT_TRUE(textures["wall.tga"].SystemMemorySurface().IsValid());
    int loads = 0;
    for (const std::string& line : gLines)
        loads += line.find("Loading") != std::string::npos;
    EXPECT_EQ(loads, 1);
}
