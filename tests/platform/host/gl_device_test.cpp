// The OpenGL device against what Direct3D would draw: the software
// rasterizer's picture of the same triangles, and the render states one by
// one. Skipped where no OpenGL 3.3 core context can be made.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/render/software_rasterizer.h"
#include "engine/render/system_memory_surface.h"
#include "platform/host/d3d.h"
#include "platform/host/ddraw_host.h"
#include "platform/host/device_backend.h"
#include "platform/host/gl_context.h"
#include "platform/host/gl_device.h"
#include "platform/host/memory_surface.h"

namespace {

constexpr int kSize = 64;

D3DTLVERTEX2 V(float x, float y, float z, float rhw, D3DCOLOR c, float u = 0, float v = 0)
{
    return D3DTLVERTEX2{x, y, z, rhw, c, 0, u, v, 0, 0};
}

class GlDevice : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!host::GlContextAvailable())
            GTEST_SKIP() << "no OpenGL 3.3 core context through EGL";
        // With a context, a device that does not build is a fault of its
        // shaders, not of the machine.
        ASSERT_TRUE(host::GlDeviceAvailable()) << "the device's programs did not build (see \"[gl] shader\" above)";
        host::ResetDirectDrawHost();
        host::SelectDeviceKind(host::DeviceKind::gl);
        IDirectDraw* first = nullptr;
        ASSERT_EQ(DirectDrawCreate(nullptr, &first, nullptr), DD_OK);
        first->QueryInterface(IID_IDirectDraw4, reinterpret_cast<void**>(&iDd));
        first->Release();
        iTarget = Surface(kSize, kSize, DDSCAPS_OFFSCREENPLAIN | DDSCAPS_3DDEVICE | DDSCAPS_VIDEOMEMORY, nullptr);
        DDPIXELFORMAT z{};
        z.dwSize = sizeof z;
        z.dwFlags = DDPF_ZBUFFER;
        z.dwZBufferBitDepth = 16;
        z.dwZBitMask = 0xFFFF;
        iZ = Surface(kSize, kSize, DDSCAPS_ZBUFFER | DDSCAPS_VIDEOMEMORY, &z);
        ASSERT_EQ(iTarget->AddAttachedSurface(iZ), DD_OK);
        iDd->QueryInterface(IID_IDirect3D3, reinterpret_cast<void**>(&iD3d));
        ASSERT_EQ(iD3d->CreateDevice(IID_IDirect3DHALDevice, iTarget, &iDevice, nullptr), D3D_OK);
        ASSERT_EQ(iD3d->CreateViewport(&iViewport, nullptr), D3D_OK);
        iDevice->AddViewport(iViewport);
        iDevice->SetCurrentViewport(iViewport);
        Viewport(0, 0, kSize, kSize);
        iDevice->SetRenderState(D3DRENDERSTATE_CULLMODE, D3DCULL_NONE);
    }

    void TearDown() override
    {
        host::SafeRelease(iViewport);
        host::SafeRelease(iDevice);
        host::SafeRelease(iD3d);
        for (IDirectDrawSurface4* s : iTextures)
            s->Release();
        host::SafeRelease(iZ);
        host::SafeRelease(iTarget);
        host::SafeRelease(iDd);
        host::ResetDeviceKind();
    }

    IDirectDrawSurface4* Surface(DWORD w, DWORD h, DWORD caps, const DDPIXELFORMAT* format)
    {
        DDSURFACEDESC2 d{};
        d.dwSize = 124;
        d.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | (format != nullptr ? DDSD_PIXELFORMAT : 0);
        d.dwWidth = w;
        d.dwHeight = h;
        d.ddsCaps.dwCaps = caps;
        if (format != nullptr)
            d.ddpfPixelFormat = *format;
        IDirectDrawSurface4* s = nullptr;
        EXPECT_EQ(iDd->CreateSurface(&d, &s, nullptr), DD_OK);
        return s;
    }

    void Viewport(DWORD x, DWORD y, DWORD w, DWORD h)
    {
        D3DVIEWPORT2 v{sizeof(D3DVIEWPORT2), x, y, w, h, -1, 1, 2, 2, 0, 1};
        ASSERT_EQ(iViewport->SetViewport2(&v), D3D_OK);
    }

    // A 16-bit texture, four quadrants of the given colours (r5g6b5).
    IDirect3DTexture2* Texture(int side, std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d,
                               IDirectDrawSurface4** surface = nullptr, bool alpha4444 = false)
    {
        DDPIXELFORMAT f{};
        f.dwSize = sizeof f;
        f.dwFlags = DDPF_RGB | (alpha4444 ? DDPF_ALPHAPIXELS : 0);
        f.dwRGBBitCount = 16;
        f.dwRBitMask = alpha4444 ? 0x0F00 : 0xF800;
        f.dwGBitMask = alpha4444 ? 0x00F0 : 0x07E0;
        f.dwBBitMask = alpha4444 ? 0x000F : 0x001F;
        f.dwRGBAlphaBitMask = alpha4444 ? 0xF000 : 0;
        IDirectDrawSurface4* s = Surface(side, side, DDSCAPS_TEXTURE, &f);
        iTextures.push_back(s);
        Fill(s, side, a, b, c, d);
        IDirect3DTexture2* t = nullptr;
        s->QueryInterface(IID_IDirect3DTexture2, reinterpret_cast<void**>(&t));
        iTextureInterfaces.emplace_back(t);
        if (surface != nullptr)
            *surface = s;
        return t;
    }

    static void Fill(IDirectDrawSurface4* s, int side, std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d)
    {
        DDSURFACEDESC2 desc{};
        desc.dwSize = 124;
        ASSERT_EQ(s->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr), DD_OK);
        for (int y = 0; y < side; ++y) {
            auto* row = reinterpret_cast<std::uint16_t*>(static_cast<std::uint8_t*>(desc.lpSurface) + y * desc.lPitch);
            for (int x = 0; x < side; ++x)
                row[x] = y < side / 2 ? (x < side / 2 ? a : b) : (x < side / 2 ? c : d);
        }
        s->Unlock(nullptr);
    }

    void Clear(D3DCOLOR colour, float z = 1.0f)
    {
        D3DRECT r{0, 0, kSize, kSize};
        ASSERT_EQ(iViewport->Clear2(1, &r, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, colour, z, 0), D3D_OK);
    }

    void Draw(std::vector<D3DTLVERTEX2> v)
    {
        iDevice->BeginScene();
        ASSERT_EQ(iDevice->DrawPrimitive(D3DPT_TRIANGLELIST, D3DFVF_TLVERTEX2, v.data(), static_cast<DWORD>(v.size()),
                                         D3DDP_DONOTUPDATEEXTENTS | D3DDP_DONOTLIGHT),
                  D3D_OK);
        iDevice->EndScene();
    }

    // The target's pixels through a lock, as anyone reading them sees them.
    std::vector<std::uint16_t> Pixels()
    {
        DDSURFACEDESC2 d{};
        d.dwSize = 124;
        EXPECT_EQ(iTarget->Lock(nullptr, &d, DDLOCK_WAIT | DDLOCK_READONLY, nullptr), DD_OK);
        std::vector<std::uint16_t> out(kSize * kSize);
        for (int y = 0; y < kSize; ++y)
            std::memcpy(&out[y * kSize], static_cast<std::uint8_t*>(d.lpSurface) + y * d.lPitch, kSize * 2);
        iTarget->Unlock(nullptr);
        return out;
    }

    std::uint16_t At(int x, int y) { return Pixels()[y * kSize + x]; }

    void State(D3DRENDERSTATETYPE s, DWORD v) { iDevice->SetRenderState(s, v); }
    void Stage(D3DTEXTURESTAGESTATETYPE s, DWORD v) { iDevice->SetTextureStageState(0, s, v); }

    struct TextureRef {
        explicit TextureRef(IDirect3DTexture2* t) : texture(t) {}
        TextureRef(TextureRef&& o) noexcept : texture(o.texture) { o.texture = nullptr; }
        ~TextureRef()
        {
            if (texture != nullptr)
                texture->Release();
        }
        IDirect3DTexture2* texture;
    };

    IDirectDraw4* iDd = nullptr;
    IDirect3D3* iD3d = nullptr;
    IDirectDrawSurface4* iTarget = nullptr;
    IDirectDrawSurface4* iZ = nullptr;
    IDirect3DDevice3* iDevice = nullptr;
    IDirect3DViewport3* iViewport = nullptr;
    std::vector<IDirectDrawSurface4*> iTextures;
    std::vector<TextureRef> iTextureInterfaces;
};

constexpr std::uint16_t kRed = 0xF800, kGreen = 0x07E0, kBlue = 0x001F, kWhite = 0xFFFF, kBlack = 0;

int Channel(std::uint16_t p, int which)
{
    return which == 0 ? (p >> 11) << 1 : which == 1 ? (p >> 5) & 63 : (p & 31) << 1;  // in 6-bit steps
}

struct Corner {
    float x, y, w, u, v;
};

struct Comparison {
    int covered = 0;    // by the software rasterizer
    int glCovered = 0;
    int different = 0;  // pixels more than two 6-bit steps apart in a channel
};

// The GL picture of textured triangles is the software rasterizer's within
// a small tolerance: edge pixels and texel boundaries may fall the other way,
// and the software's perspective is exact only every 32 pixels. Direct3D
// puts pixel centres on whole coordinates and the software rasterizer half
// a pixel further, so the device is given the corners half a pixel up and
// left.
TEST_F(GlDevice, TexturedTrianglesMatchTheSoftwareRasterizer)
{
    using R = Vezaziz::CSoftwareDataRasterizer;
    IDirect3DTexture2* texture = Texture(16, kRed, kGreen, kBlue, kWhite);
    const Vezaziz::CPixelFormat k565(Vezaziz::CPixelFormat::r5g6b5);
    Vezaziz::CSystemMemorySurface soft(16, 16, k565);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            reinterpret_cast<std::uint16_t*>(soft.Row(y))[x] = y < 8 ? (x < 8 ? kRed : kGreen) : (x < 8 ? kBlue : kWhite);

    const auto compare = [&](const std::vector<std::vector<Corner>>& triangles, std::uint32_t flags) {
        Vezaziz::CSystemMemorySurface target(kSize, kSize, k565),
            depth(kSize, kSize, Vezaziz::CPixelFormat(Vezaziz::CPixelFormat::z32));
        Vezaziz::CSoftwareRasterizer r;
        r.RenderBuffer(&target);
        r.ZBuffer(&depth);
        r.TextureBuffer(&soft);
        r.Viewport(Vezaziz::CViewport(0, 0, kSize - 1, kSize - 1));
        r.BeginScene(0);
        r.RenderType(flags);
        for (const auto& t : triangles) {
            Vezaziz::rasterizerVerticesPointer = Vezaziz::rasterizerVertices;
            for (const Corner& c : t) {
                r.Texture(Vezaziz::CT2DVector<float>(c.u, c.v));
                r.Vertex(Vezaziz::CT4DVector<float>(c.x, c.y, 0, c.w));
            }
            r.End();
        }
        r.EndScene();

        Clear(0);
        iDevice->SetTexture(0, texture);
        Stage(D3DTSS_COLOROP, D3DTOP_SELECTARG1);
        Stage(D3DTSS_COLORARG1, D3DTA_TEXTURE);
        State(D3DRENDERSTATE_ZENABLE, D3DZB_FALSE);
        std::vector<D3DTLVERTEX2> v;
        for (const auto& t : triangles)
            for (const Corner& c : t)
                v.push_back(V(c.x - 0.5f, c.y - 0.5f, 0.5f, c.w, 0xFFFFFFFF, c.u, c.v));
        Draw(v);
        const std::vector<std::uint16_t> gl = Pixels();

        Comparison result;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const std::uint16_t s = reinterpret_cast<const std::uint16_t*>(target.Row(y))[x];
                const std::uint16_t g = gl[y * kSize + x];
                result.covered += s != 0;
                result.glCovered += g != 0;
                bool off = false;
                for (int c = 0; c < 3; ++c)
                    off = off || std::abs(Channel(s, c) - Channel(g, c)) > 2;
                result.different += off;
            }
        return result;
    };

    const Comparison linear = compare({{{4, 3, 1, 0, 0}, {60, 8, 1, 1, 0}, {10, 58, 1, 0, 1}},
                                       {{62, 20, 1, 1, 1}, {30, 61, 1, 0, 1}, {58, 60, 1, 1, 0}}},
                                      R::texture);
    ASSERT_GT(linear.covered, 1000);
    EXPECT_LE(std::abs(linear.covered - linear.glCovered), linear.covered / 25);
    EXPECT_LE(linear.different, linear.covered / 33) << linear.different << " of " << linear.covered;

    const Comparison perspective = compare({{{4, 3, 1.0f, 0, 0}, {60, 8, 0.25f, 1, 0}, {10, 58, 0.5f, 0, 1}},
                                            {{62, 20, 0.8f, 1, 1}, {30, 61, 0.3f, 0, 1}, {58, 60, 1.0f, 1, 0}}},
                                           R::texture | R::perspective);
    ASSERT_GT(perspective.covered, 1000);
    EXPECT_LE(std::abs(perspective.covered - perspective.glCovered), perspective.covered / 25);
    EXPECT_LE(perspective.different, perspective.covered / 8) << perspective.different << " of " << perspective.covered;
}

TEST_F(GlDevice, FlatTrianglesCoverThePixelsWhoseCentresTheyHold)
{
    Clear(0);
    Stage(D3DTSS_COLOROP, D3DTOP_SELECTARG2);
    Stage(D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    State(D3DRENDERSTATE_ZENABLE, D3DZB_FALSE);
    // Two triangles making the square from (8, 8) to (24, 24): pixels 8 to
    // 23, with centres on whole numbers.
    const D3DCOLOR c = 0xFF00FF00;
    Draw({V(8, 8, 0, 1, c), V(24, 8, 0, 1, c), V(8, 24, 0, 1, c), V(24, 8, 0, 1, c), V(24, 24, 0, 1, c), V(8, 24, 0, 1, c)});
    const auto p = Pixels();
    int inside = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            inside += p[y * kSize + x] == kGreen;
    EXPECT_EQ(inside, 16 * 16);
    EXPECT_EQ(p[8 * kSize + 8], kGreen);
    EXPECT_EQ(p[23 * kSize + 23], kGreen);
    EXPECT_EQ(p[24 * kSize + 24], kBlack);
}

TEST_F(GlDevice, StageOperationsAndBlendFactors)
{
    IDirect3DTexture2* grey = Texture(4, 0x8410, 0x8410, 0x8410, 0x8410);  // half grey
    iDevice->SetTexture(0, grey);
    State(D3DRENDERSTATE_ZENABLE, D3DZB_FALSE);
    Stage(D3DTSS_COLORARG1, D3DTA_TEXTURE);
    Stage(D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    const auto quad = [](D3DCOLOR c) {
        return std::vector<D3DTLVERTEX2>{V(0, 0, 0, 1, c, 0, 0),   V(64, 0, 0, 1, c, 1, 0), V(0, 64, 0, 1, c, 0, 1),
                                         V(64, 0, 0, 1, c, 1, 0), V(64, 64, 0, 1, c, 1, 1), V(0, 64, 0, 1, c, 0, 1)};
    };
    struct Case {
        DWORD op;
        D3DCOLOR diffuse;
        int red;  // expected red in 5 bits, within one step
    };
    const Case cases[] = {
        {D3DTOP_SELECTARG1, 0xFF000000, 16}, {D3DTOP_SELECTARG2, 0xFFFF0000, 31},
        {D3DTOP_MODULATE, 0xFF800000, 8},     {D3DTOP_MODULATE2X, 0xFF800000, 16},
    };
    for (const Case& c : cases) {
        Clear(0);
        Stage(D3DTSS_COLOROP, c.op);
        Draw(quad(c.diffuse));
        EXPECT_NEAR(At(32, 32) >> 11, c.red, 1) << "operation " << c.op;
    }
    // Blending: source alpha one half over red.
    Clear(0xFFFF0000);
    Stage(D3DTSS_COLOROP, D3DTOP_SELECTARG2);
    Stage(D3DTSS_ALPHAOP, D3DTOP_SELECTARG2);
    Stage(D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    State(D3DRENDERSTATE_ALPHABLENDENABLE, TRUE);
    State(D3DRENDERSTATE_SRCBLEND, D3DBLEND_BOTHSRCALPHA);  // also one minus source alpha for the destination
    Draw(quad(0x800000FF));
    EXPECT_NEAR(At(32, 32) >> 11, 15, 1);
    EXPECT_NEAR(At(32, 32) & 31, 15, 1);
    // Additive.
    Clear(0xFF800000);
    State(D3DRENDERSTATE_SRCBLEND, D3DBLEND_ONE);
    State(D3DRENDERSTATE_DESTBLEND, D3DBLEND_ONE);
    Draw(quad(0xFF400000));
    EXPECT_NEAR(At(32, 32) >> 11, 23, 1);
}

TEST_F(GlDevice, AlphaTestDiscardsAndZTestHides)
{
    // Texture alpha: 0 in the left half, 15 in the right half.
    IDirect3DTexture2* t = Texture(4, 0x0F00, 0xFF00, 0x0F00, 0xFF00, nullptr, true);
    iDevice->SetTexture(0, t);
    Stage(D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    Stage(D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    Stage(D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    State(D3DRENDERSTATE_ALPHATESTENABLE, TRUE);
    State(D3DRENDERSTATE_ALPHAREF, 1);
    State(D3DRENDERSTATE_ALPHAFUNC, D3DCMP_GREATEREQUAL);
    State(D3DRENDERSTATE_ZENABLE, D3DZB_TRUE);
    State(D3DRENDERSTATE_ZWRITEENABLE, TRUE);
    State(D3DRENDERSTATE_ZFUNC, D3DCMP_LESSEQUAL);
    Clear(0xFF0000FF);
    const auto quad = [](float z, D3DCOLOR c) {
        return std::vector<D3DTLVERTEX2>{V(0, 0, z, 1, c, 0, 0),   V(64, 0, z, 1, c, 1, 0), V(0, 64, z, 1, c, 0, 1),
                                         V(64, 0, z, 1, c, 1, 0), V(64, 64, z, 1, c, 1, 1), V(0, 64, z, 1, c, 0, 1)};
    };
    Draw(quad(0.3f, 0xFFFFFFFF));
    EXPECT_EQ(At(8, 32), kBlue);       // discarded: the clear shows
    EXPECT_EQ(At(56, 32) >> 11, 31);   // red texels
    // Farther, untextured green: hidden where red was drawn, shown where the
    // texels were discarded (nothing wrote depth there).
    iDevice->SetTexture(0, nullptr);
    State(D3DRENDERSTATE_ALPHATESTENABLE, FALSE);
    Stage(D3DTSS_COLOROP, D3DTOP_SELECTARG2);
    Draw(quad(0.6f, 0xFF00FF00));
    EXPECT_EQ(At(8, 32), kGreen);
    EXPECT_EQ(At(56, 32) >> 11, 31);
    // The depth that memory reads back is the one drawn.
    DDSURFACEDESC2 d{};
    d.dwSize = 124;
    ASSERT_EQ(iZ->Lock(nullptr, &d, DDLOCK_WAIT, nullptr), DD_OK);
    std::uint16_t nearZ, farZ;
    std::memcpy(&nearZ, static_cast<std::uint8_t*>(d.lpSurface) + 32 * d.lPitch + 56 * 2, 2);
    std::memcpy(&farZ, static_cast<std::uint8_t*>(d.lpSurface) + 32 * d.lPitch + 8 * 2, 2);
    iZ->Unlock(nullptr);
    EXPECT_NEAR(nearZ, 0.3 * 65535, 40);
    EXPECT_NEAR(farZ, 0.6 * 65535, 40);
}

TEST_F(GlDevice, TexturesAreSeenAgainAfterTheirPixelsChange)
{
    IDirectDrawSurface4* surface = nullptr;
    IDirect3DTexture2* t = Texture(4, kRed, kRed, kRed, kRed, &surface);
    iDevice->SetTexture(0, t);
    Stage(D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    State(D3DRENDERSTATE_ZENABLE, D3DZB_FALSE);
    const std::vector<D3DTLVERTEX2> quad = {V(0, 0, 0, 1, 0, 0, 0),   V(64, 0, 0, 1, 0, 1, 0), V(0, 64, 0, 1, 0, 0, 1),
                                            V(64, 0, 0, 1, 0, 1, 0), V(64, 64, 0, 1, 0, 1, 1), V(0, 64, 0, 1, 0, 0, 1)};
    Draw(quad);
    EXPECT_EQ(At(10, 10), kRed);
    Fill(surface, 4, kBlue, kBlue, kBlue, kBlue);
    Draw(quad);
    EXPECT_EQ(At(10, 10), kBlue);
}

TEST_F(GlDevice, MemoryWritesReachTheFramebufferAndTheViewportClips)
{
    Clear(0);
    // Software writes into the target between two draws.
    DDSURFACEDESC2 d{};
    d.dwSize = 124;
    ASSERT_EQ(iTarget->Lock(nullptr, &d, DDLOCK_WAIT, nullptr), DD_OK);
    reinterpret_cast<std::uint16_t*>(d.lpSurface)[0] = kWhite;
    iTarget->Unlock(nullptr);
    Viewport(16, 16, 16, 16);
    Stage(D3DTSS_COLOROP, D3DTOP_SELECTARG2);
    State(D3DRENDERSTATE_ZENABLE, D3DZB_FALSE);
    const D3DCOLOR c = 0xFFFF0000;
    Draw({V(0, 0, 0, 1, c), V(64, 0, 0, 1, c), V(0, 64, 0, 1, c), V(64, 0, 0, 1, c), V(64, 64, 0, 1, c), V(0, 64, 0, 1, c)});
    const auto p = Pixels();
    EXPECT_EQ(p[0], kWhite);
    EXPECT_EQ(p[16 * kSize + 16], kRed);
    EXPECT_EQ(p[31 * kSize + 31], kRed);
    EXPECT_EQ(p[32 * kSize + 32], kBlack);
    EXPECT_EQ(p[15 * kSize + 20], kBlack);
}


// A 2 x 2 texture (red, green / blue, white) over the whole target, its u
// from 0 to 1 (each texel 32 pixels wide: texel centres on pixels 16 and
// 48, pixel 32 halfway between two texels) or to 2 (texels 16 pixels wide,
// the centres of the third and fourth columns on pixels 40 and 56). Point
// sampling keeps texels whole; the linear filter mixes the four nearest,
// found by the addressing mode.
TEST_F(GlDevice, FiltersFollowTheStageStates)
{
    iDevice->SetTexture(0, Texture(2, kRed, kGreen, kBlue, kWhite));
    Stage(D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    Stage(D3DTSS_COLORARG1, D3DTA_TEXTURE);
    State(D3DRENDERSTATE_ZENABLE, D3DZB_FALSE);
    const auto quad = [](float uEnd) {
        const D3DCOLOR c = 0xFFFFFFFF;
        return std::vector<D3DTLVERTEX2>{V(0, 0, 0, 1, c, 0, 0),       V(64, 0, 0, 1, c, uEnd, 0),
                                         V(0, 64, 0, 1, c, 0, 1),      V(64, 0, 0, 1, c, uEnd, 0),
                                         V(64, 64, 0, 1, c, uEnd, 1), V(0, 64, 0, 1, c, 0, 1)};
    };
    // Red, green and blue in 6-bit steps.
    const auto rgb = [](std::uint16_t p) { return std::array<int, 3>{Channel(p, 0), Channel(p, 1), Channel(p, 2)}; };
    struct Case {
        DWORD filter, address;
        float uEnd;
        int x, y;
        std::array<int, 3> expected;
    };
    const std::array<int, 3> red{62, 0, 0}, green{0, 63, 0};
    const Case cases[] = {
        {D3DTFG_POINT, D3DTADDRESS_WRAP, 1, 32, 16, green},         // the second texel whole
        {D3DTFG_LINEAR, D3DTADDRESS_WRAP, 1, 16, 16, red},          // on the first texel's centre
        {D3DTFG_LINEAR, D3DTADDRESS_WRAP, 1, 32, 16, {31, 31, 0}},  // halfway from red to green
        {D3DTFG_LINEAR, D3DTADDRESS_WRAP, 1, 16, 32, {31, 0, 31}},  // halfway from red to blue
        {D3DTFG_LINEAR, D3DTADDRESS_WRAP, 1, 32, 32, {31, 31, 31}}, // the four
        {D3DTFG_LINEAR, D3DTADDRESS_WRAP, 1, 0, 16, {31, 31, 0}},   // the column before is the last
        {D3DTFG_LINEAR, D3DTADDRESS_CLAMP, 1, 0, 16, red},          // the column before is the first
        {D3DTFG_LINEAR, D3DTADDRESS_MIRROR, 1, 0, 16, red},         // the column before is the first
        {D3DTFG_LINEAR, D3DTADDRESS_WRAP, 2, 40, 16, red},          // the third column is the first
        {D3DTFG_LINEAR, D3DTADDRESS_WRAP, 2, 56, 16, green},        // the fourth the second
        {D3DTFG_LINEAR, D3DTADDRESS_CLAMP, 2, 56, 16, green},       // the fourth the last
        {D3DTFG_LINEAR, D3DTADDRESS_MIRROR, 2, 40, 16, green},      // the third the second
        {D3DTFG_LINEAR, D3DTADDRESS_MIRROR, 2, 56, 16, red},        // the fourth the first
    };
    for (const Case& c : cases) {
        Stage(D3DTSS_MAGFILTER, c.filter);
        Stage(D3DTSS_ADDRESS, c.address);
        Clear(0);
        Draw(quad(c.uEnd));
        const std::array<int, 3> got = rgb(At(c.x, c.y));
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(got[k], c.expected[k], 2)
                << "filter " << c.filter << ", address " << c.address << ", u to " << c.uEnd << ", pixel (" << c.x
                << ", " << c.y << "), channel " << k;
    }

    // Squeezed across (1.5 texels a pixel), the minification filter holds:
    // point keeps every pixel of the top texel row red or green, linear
    // mixes them.
    Stage(D3DTSS_MAGFILTER, D3DTFG_LINEAR);
    Stage(D3DTSS_ADDRESS, D3DTADDRESS_WRAP);
    const auto mixedOnRow16 = [&](DWORD minFilter) {
        Stage(D3DTSS_MINFILTER, minFilter);
        Clear(0);
        Draw(quad(48));
        const std::vector<std::uint16_t> p = Pixels();
        int mixed = 0;
        for (int x = 0; x < kSize; ++x)
            mixed += p[16 * kSize + x] != kRed && p[16 * kSize + x] != kGreen;
        return mixed;
    };
    EXPECT_EQ(mixedOnRow16(D3DTFN_POINT), 0);
    EXPECT_GT(mixedOnRow16(D3DTFN_LINEAR), kSize / 4);
}

} // namespace
