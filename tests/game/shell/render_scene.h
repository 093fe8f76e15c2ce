// The frame-rendering tests' world (render_world.h) at 160 x 120, and the
// pictures of its window: read back, compared bit for bit or within the
// tolerance of the draw stages' tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/tga.h"
#include "platform/direct3d_device.h"
#include "tests/game/shell/render_world.h"
#include "tests/support/fixtures.h"

namespace rendertest {

inline constexpr unsigned kWidth = 160;
inline constexpr unsigned kHeight = 120;

// A picture as 16-bit 5-5-5 pixels.
struct Screen {
    unsigned width = 0, height = 0;
    std::vector<std::uint16_t> pixels;

    std::uint16_t At(unsigned x, unsigned y) const { return pixels[std::size_t(y) * width + x]; }
    friend bool operator==(const Screen& a, const Screen& b) = default;
};

// How many pixels differ; all of them for pictures of different sizes.
inline std::size_t DifferingPixels(const Screen& a, const Screen& b)
{
    if (a.width != b.width || a.height != b.height)
        return std::max(a.pixels.size(), b.pixels.size());
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        n += a.pixels[i] != b.pixels[i];
    return n;
}

// A 16-bit uncompressed TGA as SaveTGA writes it; empty when it is not one.
inline Screen ReadTga(const std::vector<std::uint8_t>& bytes)
{
    Screen s;
    if (bytes.size() < 18 || bytes[2] != 2 || bytes[16] != 16)
        return s;
    const unsigned width = bytes[12] | bytes[13] << 8, height = bytes[14] | bytes[15] << 8;
    const std::size_t start = 18 + bytes[0];
    if (bytes.size() < start + 2 * std::size_t(width) * height)
        return s;
    const bool topFirst = (bytes[17] & 0x20) != 0;
    s.width = width;
    s.height = height;
    s.pixels.resize(std::size_t(width) * height);
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x) {
            const std::size_t i = start + 2 * (std::size_t(topFirst ? y : height - 1 - y) * width + x);
            s.pixels[std::size_t(y) * width + x] = static_cast<std::uint16_t>(bytes[i] | bytes[i + 1] << 8);
        }
    return s;
}

inline std::string ScreenTga()
{
    CDirectDrawSurface& back = CDirectDrawWindow::Surface();
    std::ostringstream out;
    back.Lock(CSurface::read, 0);
    SaveTGA(out, back);
    back.Unlock();
    return out.str();
}

// The window's surface as a picture, in the form of the TGA files.
inline Screen ReadScreen()
{
    const std::string tga = ScreenTga();
    return ReadTga(std::vector<std::uint8_t>(tga.begin(), tga.end()));
}

// 8-bit channels of a 5-5-5 pixel.
inline void Channels(std::uint16_t p, int c[3])
{
    const unsigned r = (p >> 10) & 31, g = (p >> 5) & 31, b = p & 31;
    c[0] = int(r << 3 | r >> 2);
    c[1] = int(g << 3 | g >> 2);
    c[2] = int(b << 3 | b >> 2);
}

// The game asks the card to filter its textures linearly, where the
// software rasterizer samples point-wise: a test that compares the two
// pictures has the device sample as the software does, so that the
// comparison is of what both draw. Fails when the game asked for other
// filters.
inline ::testing::AssertionResult SamplePointwise()
{
    IDirect3DDevice3* device = Vezaziz::CDirect3DDevice::cDevice;
    if (device == nullptr)
        return ::testing::AssertionFailure() << "no device";
    DWORD magnification = 0, minification = 0;
    device->GetTextureStageState(0, D3DTSS_MAGFILTER, &magnification);
    device->GetTextureStageState(0, D3DTSS_MINFILTER, &minification);
    if (magnification != D3DTFG_LINEAR || minification != D3DTFN_LINEAR)
        return ::testing::AssertionFailure() << "filters " << magnification << " and " << minification;
    device->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTFG_POINT);
    device->SetTextureStageState(0, D3DTSS_MINFILTER, D3DTFN_POINT);
    return ::testing::AssertionSuccess();
}

// The tolerance of the draw stages' tests: every pixel of one picture has
// one within 24 levels per channel in the 3 x 3 neighbourhood of the same
// place in the other, but for at most 2 % of them, and the mean difference
// in place stays under 20 levels.
inline ::testing::AssertionResult WithinTolerance(const Screen& a, const Screen& b)
{
    if (a.width != b.width || a.height != b.height)
        return ::testing::AssertionFailure() << "sizes differ";
    auto difference = [&](std::uint16_t p, std::uint16_t q) {
        int x[3], y[3];
        Channels(p, x);
        Channels(q, y);
        int d = 0;
        for (int i = 0; i < 3; ++i)
            d = std::max(d, std::abs(x[i] - y[i]));
        return d;
    };
    int unmatched = 0;
    double total = 0;
    for (unsigned y = 0; y < a.height; ++y)
        for (unsigned x = 0; x < a.width; ++x) {
            total += difference(a.At(x, y), b.At(x, y));
            bool match = false;
            for (int dy = -1; dy <= 1 && !match; ++dy)
                for (int dx = -1; dx <= 1 && !match; ++dx) {
                    const int u = int(x) + dx, v = int(y) + dy;
                    match = u >= 0 && v >= 0 && u < int(a.width) && v < int(a.height) &&
                            difference(a.At(x, y), b.At(unsigned(u), unsigned(v))) <= 24;
                }
            unmatched += !match;
        }
    const int pixels = int(a.width * a.height);
    if (unmatched > pixels / 50 || total / pixels >= 20.0)
        return ::testing::AssertionFailure() << unmatched << " unmatched pixels, mean difference " << total / pixels;
    return ::testing::AssertionSuccess();
}

class FrameTest : public ::testing::Test, protected FrameWorld {
protected:
    bool Start(host::DeviceKind kind, int display) { return FrameWorld::Start(kind, display, kWidth, kHeight); }
    void TearDown() override { Stop(); }
};

} // namespace rendertest
