#include "game/common/device_choice.h"

#include <gtest/gtest.h>
#include <list>

using Vezaziz::CDirectDrawDisplayMode;
using Vezaziz::CPixelFormat;

namespace {

const CPixelFormat k565(CPixelFormat::r5g6b5);
const CPixelFormat k888(CPixelFormat::x8r8g8b8);
const CPixelFormat k4444(CPixelFormat::a4r4g4b4);
const CPixelFormat k1555(CPixelFormat::a1r5g5b5);
const CPixelFormat k8888(CPixelFormat::a8r8g8b8);

// The sizes a driver's mode list gives, as start-up walks it.
std::vector<std::pair<unsigned, unsigned>> Listed(const std::vector<CDirectDrawDisplayMode>& modes)
{
    std::vector<std::pair<unsigned, unsigned>> sizes;
    unsigned lastWidth = 0;
    unsigned lastHeight = 0;
    for (const CDirectDrawDisplayMode& m : modes) {
        if (!UsableMode(m, lastWidth, lastHeight))
            continue;
        lastWidth = m.width;
        lastHeight = m.height;
        sizes.emplace_back(m.width, m.height);
    }
    return sizes;
}

TEST(DeviceChoice, ListsEachUsableScreenSizeOnce)
{
    const std::vector<CDirectDrawDisplayMode> modes = {
        {320, 240, k565},  {640, 480, k565},   {640, 480, k565}, {640, 480, k888},
        {800, 600, k565},  {1280, 1024, k565}, {1024, 768, k888}, {1024, 768, k565}, {1152, 768, k565}};
    const std::vector<std::pair<unsigned, unsigned>> expected = {{640, 480}, {800, 600}, {1024, 768}};
    EXPECT_EQ(Listed(modes), expected);
    EXPECT_FALSE(UsableMode({640, 0, k565}, 0, 0));
}

TEST(DeviceChoice, OpacityFormatPrefersOneBitOfAlpha)
{
    EXPECT_EQ(OpacityFormat({k565, k4444, k1555}), k1555);
    EXPECT_EQ(OpacityFormat({k1555, k4444}), k1555);
    EXPECT_EQ(OpacityFormat({k565, k4444}), k4444);
    EXPECT_EQ(OpacityFormat({k565, k8888}), CPixelFormat());
}

TEST(DeviceChoice, AlphaFormatTakesTheWidestAlphaNotWiderThanRed)
{
    EXPECT_EQ(AlphaFormat({k8888, k4444}), k8888);
    EXPECT_EQ(AlphaFormat({k4444, k8888}), k8888);
    EXPECT_EQ(AlphaFormat({k4444}), k4444);
    EXPECT_EQ(AlphaFormat({k1555, k565}), k1555);
    EXPECT_EQ(AlphaFormat({k565}), CPixelFormat());
}

} // namespace
