/*
 * Checks the recording Direct3D device, which keeps the calls made on it for a test to read back,
 * and the mapping from SDL scan codes to one-byte key codes. The fixture selects the recording
 * kind and prepares a 32 by 32 render target and the Direct3D interface. Each device test then
 * creates its own device and reaches the recording through host::CurrentRecordingDevice().
 */
#include <gtest/gtest.h>

#include "platform/host/ddraw.h"
#include "platform/host/ddraw_host.h"
#include "platform/host/device_backend.h"
#include "platform/host/headless_window_backend.h"
#include "platform/host/recording_device.h"
#include "platform/host/sdl_scancodes.h"

#include <SDL2/SDL_keyboard.h>
#include <SDL2/SDL_scancode.h>

#include <cstring>

namespace {

class RecordingDeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::ResetDirectDrawHost();
        host::SetBackend(std::make_unique<host::HeadlessWindowBackend>());
        // The device kind is process-wide, so it is chosen before any device is created and reset
        // in TearDown; otherwise it would carry over into later tests.
        host::SelectDeviceKind(host::DeviceKind::recording);
        IDirectDraw* first = nullptr;
        ASSERT_EQ(DirectDrawCreate(nullptr, &first, nullptr), DD_OK);
        first->QueryInterface(IID_IDirectDraw4, reinterpret_cast<void**>(&iDd));
        first->Release();
        DDSURFACEDESC2 d{};
        d.dwSize = 124;
        d.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
        d.dwWidth = 32;
        d.dwHeight = 32;
        d.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_3DDEVICE;
        ASSERT_EQ(iDd->CreateSurface(&d, &iTarget, nullptr), DD_OK);
        iDd->QueryInterface(IID_IDirect3D3, reinterpret_cast<void**>(&iD3d));
    }
    void TearDown() override
    {
        // Releases run in the reverse order of creation: the device before the interface that made
        // it and the target it draws to, and the DirectDraw object last.
        host::SafeRelease(iDevice);
        host::SafeRelease(iD3d);
        host::SafeRelease(iTarget);
        host::SafeRelease(iDd);
        host::ResetDeviceKind();
        host::SetBackend(nullptr);
    }

    IDirectDraw4* iDd = nullptr;
    IDirect3D3* iD3d = nullptr;
    IDirectDrawSurface4* iTarget = nullptr;
    IDirect3DDevice3* iDevice = nullptr;
};

TEST_F(RecordingDeviceTest, EveryStateAndBatchIsKeptInOrder)
{
    // With the recording kind selected, asking for the HAL device must fail; only the recording
    // device's own id is accepted.
    EXPECT_EQ(iD3d->CreateDevice(IID_IDirect3DHALDevice, iTarget, &iDevice, nullptr), DDERR_INVALIDPARAMS);
    ASSERT_EQ(iD3d->CreateDevice(IID_IDirect3DRecordingDevice, iTarget, &iDevice, nullptr), D3D_OK);
    host::CRecordingDevice& r = *host::CurrentRecordingDevice();
    D3DTLVERTEX2 v[3] = {{1, 2, 0.5f, 1, 0xFF102030, 0, 0, 0, 0, 0}, {}, {}};
    // This draw comes before BeginScene, so it is refused and must leave no trace in the
    // recording.
    EXPECT_EQ(iDevice->DrawPrimitive(D3DPT_TRIANGLELIST, D3DFVF_TLVERTEX2, v, 3, 0x18), D3DERR_SCENE_NOT_IN_SCENE);
    iDevice->BeginScene();
    iDevice->SetRenderState(D3DRENDERSTATE_ZWRITEENABLE, FALSE);
    iDevice->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE2X);
    EXPECT_EQ(iDevice->DrawPrimitive(D3DPT_TRIANGLELIST, D3DFVF_TLVERTEX2, v, 3, 0x18), D3D_OK);
    EXPECT_EQ(iDevice->DrawPrimitive(D3DPT_TRIANGLELIST, 0x112, v, 3, 0), D3DERR_INVALIDVERTEXTYPE);
    // The array holds three vertices, so the count of 70000 has to be rejected before any vertex
    // is read.
    EXPECT_EQ(iDevice->DrawPrimitive(D3DPT_TRIANGLELIST, D3DFVF_TLVERTEX2, v, 70000, 0), D3DERR_TOOMANYVERTICES);
    iDevice->EndScene();
    const auto& calls = r.Calls();
    // Five calls remain: the scene's begin and end, one render state, one texture stage state and
    // one draw. The three refused draws are absent, which fixes the indexes used below.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].kind, host::DeviceCall::beginScene);
    EXPECT_EQ(calls[1].kind, host::DeviceCall::renderState);
    EXPECT_EQ(calls[1].state, static_cast<DWORD>(D3DRENDERSTATE_ZWRITEENABLE));
    EXPECT_EQ(calls[2].value, D3DTOP_MODULATE2X);
    ASSERT_EQ(calls[3].kind, host::DeviceCall::draw);
    EXPECT_EQ(calls[3].flags, 0x18u);
    ASSERT_EQ(calls[3].vertices.size(), 3u);
    EXPECT_EQ(calls[3].vertices[0].color, 0xFF102030u);
    EXPECT_EQ(calls[4].kind, host::DeviceCall::endScene);
    // Starting from 7 shows that the 0 was written by GetRenderState and was not there already.
    DWORD z = 7;
    iDevice->GetRenderState(D3DRENDERSTATE_ZWRITEENABLE, &z);
    EXPECT_EQ(z, 0u);
}

TEST_F(RecordingDeviceTest, OtherVertexFormatsAreReadIntoTheFullVertex)
{
    ASSERT_EQ(iD3d->CreateDevice(IID_IDirect3DRecordingDevice, iTarget, &iDevice, nullptr), D3D_OK);
    // Seven 4-byte slots make one vertex: 0 to 3 hold the position, 4 the colour, and 5 and 6 the
    // texture pair. The device must work out this stride from the format flags.
    const float tl[3][7] = {{1, 2, 3, 4, 0, 0.25f, 0.5f}, {}, {}};  // xyzrhw, a colour word, one texture pair
    float raw[3][7];
    std::memcpy(raw, tl, sizeof raw);
    const DWORD colour = 0x80FF0000;
    // The colour's bits are copied into the float slot, since an assignment would convert the
    // number and change them.
    std::memcpy(&raw[0][4], &colour, 4);
    iDevice->BeginScene();
    ASSERT_EQ(iDevice->DrawPrimitive(D3DPT_TRIANGLEFAN, D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1, raw, 3, 0), D3D_OK);
    // The draw is the latest call, hence back(). This format has no specular colour, so that field
    // must read as 0 in the full vertex.
    const D3DTLVERTEX2& v = host::CurrentRecordingDevice()->Calls().back().vertices[0];
    EXPECT_EQ(v.sx, 1.0f);
    EXPECT_EQ(v.rhw, 4.0f);
    EXPECT_EQ(v.color, colour);
    EXPECT_EQ(v.tu, 0.25f);
    EXPECT_EQ(v.tv, 0.5f);
    EXPECT_EQ(v.specular, 0u);
}

TEST(SdlScanCodes, KeysBecomeSetOneCodesWithExtendedKeysAbove0x80)
{
    struct Case {
        SDL_Scancode sdl;
        BYTE code;
    };
    // Extended keys have 0x80 added to the base code: left control is 0x1D, and right control is
    // 0x1D + 0x80 = 0x9D.
    for (const Case c : {Case{SDL_SCANCODE_ESCAPE, 0x01}, Case{SDL_SCANCODE_LCTRL, 0x1D}, Case{SDL_SCANCODE_RCTRL, 0x9D},
                         Case{SDL_SCANCODE_A, 0x1E}, Case{SDL_SCANCODE_F4, 0x3E}, Case{SDL_SCANCODE_F12, 0x58},
                         Case{SDL_SCANCODE_KP_ENTER, 0x9C}, Case{SDL_SCANCODE_UP, 0xC8}, Case{SDL_SCANCODE_DELETE, 0xD3},
                         Case{SDL_SCANCODE_RALT, 0xB8}, Case{SDL_SCANCODE_APPLICATION, 0xDD}})
        EXPECT_EQ(host::ScanCodeFromSdl(c.sdl), c.code) << SDL_GetScancodeName(c.sdl);
    // 0 means that there is no code. Values outside SDL's range, negative or too large, must give
    // it too instead of reaching past a table.
    EXPECT_EQ(host::ScanCodeFromSdl(SDL_SCANCODE_AUDIOPLAY), 0);
    EXPECT_EQ(host::ScanCodeFromSdl(-1), 0);
    EXPECT_EQ(host::ScanCodeFromSdl(100000), 0);
}

} // namespace
