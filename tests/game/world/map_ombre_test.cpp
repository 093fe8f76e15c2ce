#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/world/decor.h"
#include "game/world/map_ombre.h"
#include "tests/game/world/world_test_support.h"

using namespace Vezaziz;

namespace {

// A colour-mapped 8-bit picture of w x h, pixel value x + y, with a
// 24-bit colour map of 4 entries.
std::vector<char> PalettedTGA(int w, int h)
{
    std::vector<char> b(18, 0);
    b[1] = 1;  // colour map
    b[2] = 1;  // colour-mapped
    b[5] = 4;  // map length
    b[7] = 24;
    b[12] = static_cast<char>(w);
    b[14] = static_cast<char>(h);
    b[16] = 8;
    b[17] = 0x20;  // top row first
    for (int i = 0; i < 4; ++i) {
        b.push_back(static_cast<char>(10 * i));  // blue
        b.push_back(static_cast<char>(20 * i));  // green
        b.push_back(static_cast<char>(30 * i));  // red
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.push_back(static_cast<char>((x + y) % 4));
    return b;
}

void SetDecor(const char* code) { std::snprintf(prefixeDecor, sizeof prefixeDecor, "%s", code); }

} // namespace

TEST(ShadowMaps, LoadedPerDecor)
{
    worldtest::DataFolder data;
    const std::vector<char> tga = PalettedTGA(4, 3);
    data.Create("MapOmbre\\lum_ABC.tga").write(tga.data(), tga.size());
    SetDecor("ABC");
    worldtest::ConsoleCapture console;
    LoadMapOmbre();
    EXPECT_EQ(console.lines, std::vector<std::string>{"Loading MapOmbre\\lum_ABC.tga"});
    ASSERT_EQ(mapOmbre, 1);
    EXPECT_EQ(mapOmbreSurface.Width(), 4u);
    EXPECT_EQ(mapOmbreSurface.Height(), 3u);
    EXPECT_EQ(mapOmbreSurface.PixelFormat(), CPixelFormat(CPixelFormat::palette8));
    EXPECT_EQ(static_cast<const std::uint8_t*>(mapOmbreSurface.Row(2))[3], (3 + 2) % 4);
    ASSERT_GE(mapOmbreSurface.Palette().Width(), 4u);
    EXPECT_EQ(static_cast<const std::uint8_t*>(mapOmbreSurface.Palette().Pointer())[3 * 3 + 2], 90);

    // A decor without a map: nothing to light by.
    SetDecor("DEF");
    console.lines.clear();
    LoadMapOmbre();
    EXPECT_EQ(mapOmbre, 0);
    EXPECT_TRUE(console.lines.empty());

    // A short picture is refused.
    data.Create("MapOmbre\\lum_GHI.tga").write(tga.data(), tga.size() - 2);
    SetDecor("GHI");
    LoadMapOmbre();
    EXPECT_EQ(mapOmbre, 0);
    EXPECT_TRUE(console.Has("lum_GHI.tga: "));
    prefixeDecor[0] = '\0';
}
