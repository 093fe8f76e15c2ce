// rendershot as a child process: the software picture against its reviewed
// golden, bit for bit, and the OpenGL picture against the software one.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/host/gl_device.h"
#include "tests/support/fixtures.h"

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;  // 8-bit channels

    const std::uint8_t* At(int x, int y) const { return &rgb[3 * (std::size_t(y) * width + x)]; }
};

// The 16-bit, uncompressed TGA files rendershot writes.
Picture Read(const std::filesystem::path& path)
{
    const std::vector<std::uint8_t> bytes = test::ReadFile(path);
    Picture p;
    if (bytes.size() < 18 || bytes[2] != 2 || bytes[16] != 16)
        return p;
    p.width = bytes[12] | bytes[13] << 8;
    p.height = bytes[14] | bytes[15] << 8;
    const std::size_t start = 18 + bytes[0];
    if (bytes.size() < start + 2 * std::size_t(p.width) * p.height)
        return Picture{};
    const bool topFirst = (bytes[17] & 0x20) != 0;
    p.rgb.resize(3 * std::size_t(p.width) * p.height);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const std::size_t i = start + 2 * (std::size_t(topFirst ? y : p.height - 1 - y) * p.width + x);
            const unsigned v = bytes[i] | bytes[i + 1] << 8;
            std::uint8_t* c = &p.rgb[3 * (std::size_t(y) * p.width + x)];
            const unsigned r = v >> 10 & 31, g = v >> 5 & 31, b = v & 31;
            c[0] = static_cast<std::uint8_t>(r << 3 | r >> 2);
            c[1] = static_cast<std::uint8_t>(g << 3 | g >> 2);
            c[2] = static_cast<std::uint8_t>(b << 3 | b >> 2);
        }
    return p;
}

int Difference(const std::uint8_t* a, const std::uint8_t* b)
{
    int d = 0;
    for (int i = 0; i < 3; ++i)
        d = std::max(d, std::abs(int(a[i]) - int(b[i])));
    return d;
}

test::RunResult Shot(const std::string& arguments, const std::filesystem::path& out)
{
    return test::Run(test::ProgramPath("rendershot").string() + " " + arguments + " " + out.string());
}

TEST(Rendershot, SoftwareMatchesTheGoldenBitForBit)
{
    test::TempDir dir;
    const auto out = dir / "software.tga";
    const test::RunResult r = Shot("--renderer software --scene both -x 160 -y 120", out);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const auto golden = test::FixturePath("draw/rendershot_both_160x120.tga");
    if (std::getenv("MERIDANE_UPDATE_GOLDEN")) {
        test::WriteFile(golden, test::ReadFile(out));
        GTEST_SKIP() << "wrote " << golden;
    }
    EXPECT_EQ(test::ReadFile(out), test::ReadFile(golden));
}

TEST(Rendershot, ScenesAndUsage)
{
    test::TempDir dir;
    const Picture both = Read(test::FixturePath("draw/rendershot_both_160x120.tga"));
    ASSERT_EQ(both.width, 160);
    for (const char* contents : {"meshes", "panorama"}) {
        const auto out = dir / (std::string(contents) + ".tga");
        const test::RunResult r = Shot(std::string("--renderer software -x 160 -y 120 --scene ") + contents, out);
        ASSERT_EQ(r.exitCode, 0) << r.out;
        const Picture p = Read(out);
        ASSERT_EQ(p.width, 160);
        ASSERT_EQ(p.height, 120);
        // Each part alone differs from the whole somewhere.
        EXPECT_NE(p.rgb, both.rgb) << contents;
    }
    for (const char* bad : {"--renderer software", "--renderer paint --scene both", "--renderer software --scene both -x 0",
                            "--renderer software --scene nothing"})
        EXPECT_EQ(Shot(bad, dir / "bad.tga").exitCode, 2) << bad;
    EXPECT_EQ(Shot("--renderer software --scene both -x 64 -y 64", dir / "missing" / "x.tga").exitCode, 1);
}

// Rasterization differs at edges by a pixel and in shading by a few levels:
// every pixel of the software picture must have one within 24 levels per
// channel in the 3 × 3 neighbourhood of the same place in the OpenGL
// picture, but for at most 2 % of them, and the mean difference in place
// must stay under 20 levels.
TEST(Rendershot, HardwareMatchesSoftwareWithinTolerance)
{
    if (!host::GlDeviceAvailable())
        GTEST_SKIP() << "no OpenGL 3.3 core context through EGL";
    test::TempDir dir;
    const auto out = dir / "hardware.tga";
    const test::RunResult r = Shot("--renderer hardware --scene both -x 160 -y 120", out);
    if (r.exitCode == 3)
        GTEST_SKIP() << r.out;
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const Picture hw = Read(out);
    const Picture sw = Read(test::FixturePath("draw/rendershot_both_160x120.tga"));
    ASSERT_EQ(hw.width, sw.width);
    ASSERT_EQ(hw.height, sw.height);
    int unmatched = 0;
    double total = 0;
    for (int y = 0; y < sw.height; ++y)
        for (int x = 0; x < sw.width; ++x) {
            total += Difference(sw.At(x, y), hw.At(x, y));
            bool match = false;
            for (int dy = -1; dy <= 1 && !match; ++dy)
                for (int dx = -1; dx <= 1 && !match; ++dx) {
                    const int u = x + dx, v = y + dy;
                    match = u >= 0 && v >= 0 && u < sw.width && v < sw.height && Difference(sw.At(x, y), hw.At(u, v)) <= 24;
                }
            unmatched += !match;
        }
    const int pixels = sw.width * sw.height;
    EXPECT_LE(unmatched, pixels / 50);
    EXPECT_LT(total / pixels, 20.0);
}

} // namespace
