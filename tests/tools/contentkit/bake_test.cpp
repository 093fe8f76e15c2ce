// The baker's panorama faces against far-away tiled texture: a floor of
// fine checks running to the horizon must come out as the checks' mean
// there, not as the moiré a one-sample-a-pixel bake leaves.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/contentkit/bake.h"

namespace {

using namespace contentkit;

// Black and white checks one texel wide, eight texels a repeat.
Picture Checks()
{
    Picture p;
    p.width = p.height = 8;
    p.pixels.resize(64);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            p.At(x, y) = (x + y) % 2 ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
    return p;
}

Vezaziz::CDBLight FullAmbient()
{
    Vezaziz::CDBLight l;
    l.name = "Ambient";
    l.flag = Vezaziz::CDBLight::ambient;
    l.ambientColor = l.diffuseColor = l.specularColor = Vezaziz::CRGBAColor(255, 255, 255, 255);
    l.power = 1.0f;
    l.constantAttenuationValue = 1.0f;
    return l;
}

float Grey(const Rgb& c) { return (float(c.r) + float(c.g) + float(c.b)) / 3.0f; }

TEST(Bake, FarTiledFloorIsFilteredNotAliased)
{
    // The ground plane (y = 0) far round the eye, 100 units below it; a
    // texel covers 5 units, so a few thousand units away a face pixel
    // spans several texels one way and dozens the other.
    Geometry geometry;
    geometry.Quad(V3(-30000, 0, -30000), V3(30000, 0, -30000), V3(30000, 0, 30000), V3(-30000, 0, 30000), V3(0, -1, 0), 0,
                  {V3(1, 0, 0), V3(0, 0, 1), 40.0f}, 1000.0f, false);
    BakeScene scene;
    scene.triangles = geometry.Picture();
    scene.textures = {Checks()};
    scene.lights = {FullAmbient()};
    scene.sky.indoor = true;
    Baker baker(scene);
    const std::array<View, 6> faces = baker.Panorama(V3(0, -100, 0));

    // Each face looking sideways, over the rows from 2000 to 10000 units
    // away (the horizon is the middle row): the mean of the squared steps
    // between neighbouring pixels. A point-sampled bake picks one texel a
    // pixel, black or white at random, whose steps are as large as the
    // checks themselves; filtered pixels lie near the checks' mean.
    const int half = kFaceSize / 2;
    const auto row = [&](float distance) { return half + int(std::lround(100.0f * float(half) / distance)); };
    for (unsigned f : {0u, 1u, 4u, 5u}) {
        const View& v = faces[f];
        ASSERT_EQ(v.picture.width, kFaceSize);
        ASSERT_EQ(v.picture.height, kFaceSize);
        double steps = 0, sum = 0;
        int n = 0;
        for (int y = row(10000); y <= row(2000); ++y)
            for (int x = 0; x + 1 < kFaceSize; ++x) {
                const std::size_t i = std::size_t(y) * std::size_t(kFaceSize) + std::size_t(x);
                ASSERT_GT(v.depth[i], 0.0f) << "face " << f << " row " << y << ": the floor reaches the horizon";
                const float a = Grey(v.picture.pixels[i]), b = Grey(v.picture.pixels[i + 1]),
                            c = Grey(v.picture.pixels[i + std::size_t(kFaceSize)]);
                steps += double((b - a) * (b - a) + (c - a) * (c - a)) / 2.0;
                sum += a;
                ++n;
            }
        const double rms = std::sqrt(steps / n), mean = sum / n;
        // Point-sampled, the steps come to about 165; three by three, to about 40.
        EXPECT_LT(rms, 90.0) << "face " << f << ": the distance shimmers";
        EXPECT_NEAR(mean, 127.5, 20.0) << "face " << f;
    }
}

} // namespace
