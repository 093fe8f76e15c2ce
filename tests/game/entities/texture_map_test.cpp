/*
 * Checks how a material's texture file becomes a texture in system memory. The fixture writes
 * small pictures into a data folder of its own and captures the console, and the tests call the
 * LoadMap functions, each of which reads its own subfolder. A colour-mapped picture keeps its
 * indices and gets a palette with shading rows, while a true-colour one is converted to a 16-bit
 * format. When no picture can be read, a 32 × 32 checker is generated and announced on the
 * console. The last test loads a whole material database through one of these functions.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/db_records.h"
#include "engine/core/mesh_database.h"
#include "engine/render/surface_lock.h"
#include "engine/render/texture.h"
#include "game/entities/texture_map.h"
#include "game/entities/texture_palette.h"
#include "tests/game/entities/console_capture.h"
#include "tests/game/entities/loose_data.h"
#include "tests/support/fixtures.h"

using namespace Vezaziz;

namespace {

class TextureFolder : public ::testing::Test {
protected:
    // A colour-mapped 2 × 1 picture: entries (r, g, b) 0x302010 and
    // 0xF8FCF8, pixels 1 then 0.
    void WritePaletted(const std::string& relative)
    {
        test::WriteFile(iDir / relative, std::vector<std::uint8_t>{0, 1, 1, 0, 0, 2, 0, 24, 0, 0, 0, 0, 2, 0, 1, 0,
                                                                   8, 0x20, 0x10, 0x20, 0x30, 0xF8, 0xFC, 0xF8, 1, 0});
    }
    // A 1 × 1 true-colour picture of the given depth, top row first.
    void WriteTrueColour(const std::string& relative, std::uint8_t bits, std::vector<std::uint8_t> pixel)
    {
        std::vector<std::uint8_t> bytes{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, bits, 0x20};
        for (std::uint8_t byte : pixel)
            bytes.push_back(byte);
        test::WriteFile(iDir / relative, bytes);
    }

    LooseData iDir;
    ConsoleCapture iConsole;
};

// Reads one 16-bit pixel. The copy is made while the read lock is held, because the row address
// belongs to the locked surface; memcpy avoids any need for alignment.
std::uint16_t Pixel16(CSurface& surface, unsigned x, unsigned y)
{
    CSurfaceLockScope lock(surface, CSurface::read);
    std::uint16_t v;
    std::memcpy(&v, surface.Row(y) + 2 * x, 2);
    lock.Unlock();
    return v;
}

CDBMaterial Material(const std::string& texture, std::uint32_t flag = 0)
{
    CDBMaterial material;
    material.texture = texture;
    material.flag = flag;
    return material;
}

// Recognises the generated replacement by its size, its format and its two white corners. A failed
// ASSERT leaves only this helper, and the calling test goes on.
void ExpectChecker(CUnifiedTexture& texture)
{
    CSystemMemorySurface& surface = texture.SystemMemorySurface();
    ASSERT_TRUE(surface.IsValid());
    EXPECT_EQ(surface.Width(), 32u);
    EXPECT_EQ(surface.Height(), 32u);
    EXPECT_EQ(surface.PixelFormat(), CPixelFormat(CPixelFormat::r5g6b5));
    EXPECT_EQ(Pixel16(surface, 0, 0), 0xFFFF);
    EXPECT_EQ(Pixel16(surface, 31, 31), 0xFFFF);
}

} // namespace

TEST_F(TextureFolder, ColourMappedPicturesStayPalettedWithTheirShading)
{
    WritePaletted("Objets3D/wall.tga");
    CUnifiedTexture texture;
    LoadMap_Objet(Material("wall.tga", CDBMaterial::opacity), texture);
    EXPECT_EQ(texture.Name(), "wall.tga");
    EXPECT_TRUE(iConsole.Has("Loading wall.tga"));
    CSystemMemorySurface& surface = texture.SystemMemorySurface();
    ASSERT_TRUE(surface.IsValid());
    EXPECT_EQ(surface.Width(), 2u);
    EXPECT_TRUE(surface.PixelFormat().Flag() & CPixelFormat::paletted);
    // The indices are kept as they were in the file, 1 then 0; colours are found only through the
    // palette.
    const std::uint8_t* indices = static_cast<const std::uint8_t*>(surface.Pointer());
    EXPECT_EQ(indices[0], 1);
    EXPECT_EQ(indices[1], 0);
    CSystemMemoryPalette& palette = surface.Palette();
    ASSERT_EQ(palette.Height(), kShadedPaletteRows);
    // Row 0 holds the colours in r5g6b5: 0x30 >> 3 = 6, 0x20 >> 2 = 8 and 0x10 >> 3 = 2, which
    // makes 0x3102. The near-white entry fills all its bits, 31, 63 and 31, hence 0xFFFF.
    EXPECT_EQ(Pixel16(palette, 0, 0), (0x30 >> 3) << 11 | (0x20 >> 2) << 5 | (0x10 >> 3));
    EXPECT_EQ(Pixel16(palette, 1, 0), 0xFFFF);
    // Step 16 of the near-white entry: half of each 5-bit channel.
    EXPECT_EQ(Pixel16(palette, 1, 3 + 16), 15 << 11 | 30 << 5 | 15);
}

TEST_F(TextureFolder, EachKindReadsItsOwnFolder)
{
    // The same name is asked of three loaders but exists only in Anim_obj, so the other two must
    // each generate a checker.
    WritePaletted("Anim_obj/wall.tga");
    CUnifiedTexture animated, plain, character;
    LoadMap_Objet_anim(Material("wall.tga"), animated);
    EXPECT_EQ(animated.SystemMemorySurface().Width(), 2u);
    LoadMap_Objet(Material("wall.tga"), plain);
    LoadMap_Perso(Material("wall.tga"), character);
    EXPECT_EQ(iConsole.Count("Generating : wall.tga"), 2);
    ExpectChecker(plain);
    ExpectChecker(character);
}

TEST_F(TextureFolder, TrueColourPicturesTakeTheStandardOrTheAlphaFormat)
{
    // The pixel bytes run blue, green, red and, at 32 bits, alpha.
    WriteTrueColour("Objets3D/rgb.tga", 24, {0x00, 0x00, 0xFF});
    WriteTrueColour("Objets3D/argb.tga", 32, {0xFF, 0x00, 0x00, 0x80});
    CUnifiedTexture rgb, argb;
    LoadMap_Objet(Material("rgb.tga"), rgb);
    LoadMap_Objet(Material("argb.tga"), argb);
    ASSERT_EQ(rgb.SystemMemorySurface().PixelFormat(), CPixelFormat(CPixelFormat::r5g6b5));
    // Full red fills the top five bits.
    EXPECT_EQ(Pixel16(rgb.SystemMemorySurface(), 0, 0), 0xF800);
    ASSERT_EQ(argb.SystemMemorySurface().PixelFormat(), CPixelFormat(CPixelFormat::a4r4g4b4));
    // Four bits are kept per channel: alpha 0x80 gives 8 and blue 0xFF gives F, hence 0x800F.
    EXPECT_EQ(Pixel16(argb.SystemMemorySurface(), 0, 0), 0x800F);
}

TEST_F(TextureFolder, NamesStayInsideTheDataFolder)
{
    // This picture does exist, one level above Objets3D. A name that climbed out of the folder
    // would load it, 2 pixels wide, and the check for the checker would fail.
    WritePaletted("secret.tga");
    for (const std::string name : {"..\\secret.tga", "../secret.tga", "/etc/passwd", "C:\\secret.tga"}) {
        CUnifiedTexture texture;
        // Emptied in each pass, so that the message of one name cannot stand for the next.
        iConsole.Clear();
        LoadMap_Objet(Material(name), texture);
        EXPECT_TRUE(iConsole.Has("Generating : ")) << name;
        ExpectChecker(texture);
    }
    // Case and separators of the data do not matter.
    WritePaletted("Objets3D/ok.tga");
    CUnifiedTexture texture;
    LoadMap_Objet(Material("OK.TGA"), texture);
    EXPECT_EQ(texture.SystemMemorySurface().Width(), 2u);
}

TEST_F(TextureFolder, BrokenPicturesAreReportedAndReplaced)
{
    // The file stops inside its header. The console names the file by its data path, then
    // announces the replacement.
    test::WriteFile(iDir / "Objets3D" / "short.tga", std::vector<std::uint8_t>{0, 0, 2, 0, 0});
    CUnifiedTexture texture;
    LoadMap_Objet(Material("short.tga"), texture);
    EXPECT_TRUE(iConsole.Has("Objets3D\\short.tga : "));
    EXPECT_TRUE(iConsole.Has("Generating : short.tga"));
    ExpectChecker(texture);
}

TEST_F(TextureFolder, TextureDatabaseLoadsEachFileOnce)
{
    WritePaletted("Objets3D/wall.tga");
    CDBDatabase db;
    // Entries are keyed by texture name and not by material name, so "a" and "b" share one entry
    // and one load, and "c", which names no texture, adds none.
    db.materials["a"].texture = "wall.tga";
    db.materials["b"].texture = "wall.tga";
    db.materials["c"].texture = "";
    CTDatabase<std::string, CUnifiedTexture> textures;
    BuildTextureDatabase(db, textures, LoadMap_Objet);
    ASSERT_EQ(textures.Size(), 1);
    EXPECT_TRUE(textures["wall.tga"].SystemMemorySurface().IsValid());
    EXPECT_EQ(iConsole.Count("Loading"), 1);
}
