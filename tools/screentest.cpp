// screentest: opens the game's window through the DirectDraw window, draws a
// moving test pattern through a locked surface and a set of textured,
// blended triangles through the Direct3D device, shows the last key and the
// mouse, and quits on Escape or when the window is closed.
//
//   screentest [-w|-f] [-x W -y H] [--frames N] [--shot OUT.tga] [--headless]
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "engine/render/clear.h"
#include "engine/render/draw2d.h"
#include "engine/render/tga.h"
#include "platform/application.h"
#include "platform/direct3d.h"
#include "platform/direct3d_device.h"
#include "platform/directdraw.h"
#include "platform/directdraw_window.h"
#include "platform/host/backend.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"

using namespace Vezaziz;

namespace {

// Runs a small application whose callbacks share the globals below. main parses the options and
// hooks the events before Run; Initialize then opens the window, makes the texture and schedules
// Frame. Each Frame draws the pattern on the locked surface, lays the triangles over it through
// the device, counts the frame and flips. The run ends at the frame limit or on Escape, and
// Terminate writes the picture if Frame has not done so.
struct Options {
    unsigned flags = CMSWindowBase::fullScreen;
    unsigned width = 640;
    unsigned height = 480;
    long frames = -1;  // until Escape or close
    std::string shot;
    bool headless = false;
};

Options gOptions;
CDirectDrawWindow gWindow;
CDirectDrawSurface gTexture;
CTask gFrameTask;
long gFrame = 0;
bool gShotWritten = false;

// Accepts 1 to max and leaves value alone on failure. strtoul takes a minus sign and wraps the
// result, so -1 turns into the largest unsigned long and fails the upper limit.
bool Number(const char* text, unsigned long max, unsigned long& value)
{
    char* end = nullptr;
    const unsigned long v = std::strtoul(text, &end, 10);
    if (end == text || *end != '\0' || v == 0 || v > max)
        return false;
    value = v;
    return true;
}

bool Parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        unsigned long v = 0;
        if (a == "-w") {
            o.flags &= ~static_cast<unsigned>(CMSWindowBase::fullScreen);
        } else if (a == "-f") {
            o.flags |= CMSWindowBase::fullScreen;
        } else if ((a == "-x" || a == "-y") && i + 1 < argc && Number(argv[i + 1], 4096, v)) {
            (a == "-x" ? o.width : o.height) = static_cast<unsigned>(v);
            // The value is skipped only once Number has accepted it. A bad one, as in -x 0, makes
            // the whole condition false and ends in the refusal below.
            ++i;
        } else if (a == "--frames" && i + 1 < argc && Number(argv[i + 1], 100000000, v)) {
            o.frames = static_cast<long>(v);
            ++i;
        } else if (a == "--shot" && i + 1 < argc) {
            o.shot = argv[++i];
        } else if (a == "--headless") {
            o.headless = true;
        } else {
            return false;
        }
    }
    return true;
}

void WriteShot()
{
    // Called both for the last frame and at termination, so it must do nothing the second time,
    // and nothing when the window never got a surface.
    if (gOptions.shot.empty() || gShotWritten || !CDirectDrawWindow::Surface().IsValid())
        return;
    // Set before writing, so a path that cannot be written is reported once and not tried again.
    gShotWritten = true;
    CDirectDrawSurface& back = CDirectDrawWindow::Surface();
    back.Lock(CSurface::read, 0);
    std::ofstream out(gOptions.shot, std::ios::binary);
    SaveTGA(out, back);
    back.Unlock();
    if (!out)
        std::fprintf(stderr, "screentest: cannot write %s\n", gOptions.shot.c_str());
}

// Colour bars that scroll with the frame, a square that bounces, and the
// input state in text.
void DrawPattern(CDirectDrawSurface& s)
{
    static const CRGBAColor kBars[8] = {
        CRGBAColor(255, 255, 255, 255), CRGBAColor(255, 255, 0, 255), CRGBAColor(0, 255, 255, 255),
        CRGBAColor(0, 255, 0, 255),     CRGBAColor(255, 0, 255, 255), CRGBAColor(255, 0, 0, 255),
        CRGBAColor(0, 0, 255, 255),     CRGBAColor(32, 32, 32, 255)};
    const int w = static_cast<int>(s.Width());
    const int h = static_cast<int>(s.Height());
    s.Lock(CSurface::write, 0);
    // At least 1, because it is the divisor of the scroll offset below.
    const int bar = w / 8 > 0 ? w / 8 : 1;
    // Nine bars for eight colours: scrolling left uncovers a strip on the right. With a width of
    // 640 and frame 10 the shift is 20, so the first bar starts at -20 and the ninth covers it
    // from 620.
    for (int i = 0; i < 9; ++i) {
        const int left = i * bar - static_cast<int>(gFrame * 2 % bar);
        Clear(static_cast<CSurface&>(s), CViewport(left, 0, left + bar - 1, h - 1), kBars[i % 8]);
    }
    const int size = h / 8;
    const int span = w - size > 1 ? w - size : 1;
    // A triangle wave: x runs over twice the span and the second half is mirrored. At 640 by 480
    // the span is 580, so frame 200 gives x = 600 and the square stands at 1160 - 600 = 560, on
    // its way back.
    const int x = static_cast<int>(gFrame * 3 % (2 * span));
    const int left = x < span ? x : 2 * span - x;
    Clear(static_cast<CSurface&>(s), CViewport(left, h - size - 8, left + size - 1, h - 9), CRGBAColor(0, 0, 0, 255));
    char line[160];
    const unsigned key = CKeyboard::LastKey();
    std::snprintf(line, sizeof line, " screentest %ux%u %s frame %ld ", s.Width(), s.Height(),
                  (gWindow.Flag() & CMSWindowBase::fullScreen) != 0 ? "full screen" : "windowed", gFrame);
    Draw2DText(s, CT2DVector<int>(8, 8), line, CRGBAColor(0, 0, 0, 255));
    // Key 0 stands for no key yet, so it is shown as a dash and its name is not looked up.
    std::snprintf(line, sizeof line, " key %u %s ", key, key != 0 ? CKeyboard::KeyName(key).c_str() : "-");
    Draw2DText(s, CT2DVector<int>(8, 28), line, CRGBAColor(0, 0, 0, 255));
    std::snprintf(line, sizeof line, " mouse %d, %d buttons %u ", CMouse::Position().iC[0], CMouse::Position().iC[1],
                  CMouse::ButtonState());
    Draw2DText(s, CT2DVector<int>(8, 48), line, CRGBAColor(0, 0, 0, 255));
    const CT2DVector<int> m = CMouse::Position();
    Draw2DLine(s, CT2DVector<int>(m.iC[0] - 6, m.iC[1]), CT2DVector<int>(m.iC[0] + 6, m.iC[1]), CRGBAColor(255, 0, 0, 255));
    Draw2DLine(s, CT2DVector<int>(m.iC[0], m.iC[1] - 6), CT2DVector<int>(m.iC[0], m.iC[1] + 6), CRGBAColor(255, 0, 0, 255));
    // The lock has to end here, since DrawTriangles renders to the same surface through the device
    // next.
    s.Unlock();
}

// A checker texture whose alpha fades from left to right.
void MakeTexture()
{
    gTexture.Initialize(64, 64, CPixelFormat(CPixelFormat::a4r4g4b4), CDirectDrawSurface::texture);
    if (!gTexture.IsValid())
        return;
    gTexture.Lock(CSurface::write, 0);
    for (unsigned y = 0; y < 64; ++y) {
        auto* row = reinterpret_cast<std::uint16_t*>(gTexture.Row(y));
        for (unsigned x = 0; x < 64; ++x) {
            const bool light = ((x / 8) + (y / 8)) % 2 == 0;
            // Alpha has 4 bits: it falls from 15 at x = 0 to 3 at x = 63, so the right edge stays
            // faintly visible.
            const std::uint16_t alpha = static_cast<std::uint16_t>(15 - x / 5);
            // The top four bits are alpha, then red, green and blue: light squares are white, dark
            // ones a dull blue.
            row[x] = static_cast<std::uint16_t>((alpha << 12) | (light ? 0x0FFF : 0x0448));
        }
    }
    gTexture.Unlock();
}

void DrawTriangles()
{
    IDirect3DDevice3* d = CDirect3DDevice::cDevice;
    // Without a 3-D device only the pattern is shown.
    if (d == nullptr)
        return;
    d->BeginScene();
    d->SetRenderState(D3DRENDERSTATE_CULLMODE, D3DCULL_NONE);
    // With no depth test the drawing order decides: later triangles blend over earlier ones.
    d->SetRenderState(D3DRENDERSTATE_ZENABLE, D3DZB_FALSE);
    d->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, TRUE);
    d->SetRenderState(D3DRENDERSTATE_SRCBLEND, D3DBLEND_SRCALPHA);
    d->SetRenderState(D3DRENDERSTATE_DESTBLEND, D3DBLEND_INVSRCALPHA);
    d->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    d->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    d->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    d->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    d->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    // Texture and vertex alpha multiply. The third colour has 0x90, about 0.56, so it is
    // translucent even where the texture is opaque.
    d->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    d->SetTexture(0, gTexture);
    const float cx = static_cast<float>(gWindow.Surface().Width()) * 0.5f;
    const float cy = static_cast<float>(gWindow.Surface().Height()) * 0.55f;
    const float r = static_cast<float>(gWindow.Surface().Height()) * 0.3f;
    const D3DCOLOR colours[3] = {0xFFFF4040, 0xC040FF40, 0x904040FF};
    D3DTLVERTEX2 v[9];
    for (int t = 0; t < 3; ++t) {
        // 2.0944 is a third of a turn in radians. It spaces the three triangles here and the
        // corners of each one below; 0.02 per frame makes a full turn in about 314 frames.
        const float base = static_cast<float>(gFrame) * 0.02f + static_cast<float>(t) * 2.0944f;
        for (int k = 0; k < 3; ++k) {
            const float a = base + static_cast<float>(k) * 2.0944f;
            // The first corner reaches out to the full radius and the other two to 0.45 of it,
            // which gives narrow pointers that show the rotation.
            const float radius = k == 0 ? r : r * 0.45f;
            D3DTLVERTEX2& p = v[t * 3 + k];
            p.sx = cx + radius * std::cos(a);
            p.sy = cy + radius * std::sin(a);
            p.sz = 0.5f;
            // The positions are already in screen pixels, and a reciprocal w of 1 on every corner
            // turns perspective off.
            p.rhw = 1.0f;
            p.color = colours[t];
            p.specular = 0;
            // The corners get texture positions 0,0 then 1,0 then 0,1, so the alpha fades towards
            // the second corner.
            p.tu = k == 1 ? 1.0f : 0.0f;
            p.tv = k == 2 ? 1.0f : 0.0f;
            p.tu2 = 0.0f;
            p.tv2 = 0.0f;
        }
    }
    d->DrawPrimitive(D3DPT_TRIANGLELIST, D3DFVF_TLVERTEX2, v, 9, D3DDP_DONOTUPDATEEXTENTS | D3DDP_DONOTLIGHT);
    d->EndScene();
}

void Frame(CTask&)
{
    // An inactive window draws nothing and counts nothing, so --frames counts only pictures that
    // were drawn.
    if (!gWindow.Active())
        return;
    DrawPattern(CDirectDrawWindow::Surface());
    DrawTriangles();
    ++gFrame;
    // Tested after the increment: with --frames 1 the first picture is also the last. A limit of
    // -1 never matches.
    const bool last = gOptions.frames > 0 && gFrame >= gOptions.frames;
    if (last)
        WriteShot();  // the picture about to be shown
    gWindow.Flip();
    if (last)
        CApplication().Terminate(0);
    // The pause holds a visible run below about 67 frames a second; a headless run goes as fast as
    // it can.
    if (!gOptions.headless)
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
}

void KeyDown(CKeyboard const&)
{
    if (CKeyboard::LastKey() == 1)  // "escape"
        PostQuitMessage(0);
}

void Initialize(CApplication const&)
{
    CDirectDraw::Driver(*CDirectDraw::DriverBegin());
    unsigned flags = gOptions.flags;
    // With no 3-D driver the window opens without the d3d flag and the run goes on with the
    // pattern alone.
    if (CDirect3D::DeviceDriverBegin() != CDirect3D::DeviceDriverEnd()) {
        CDirect3D::DeviceDriver(*CDirect3D::DeviceDriverBegin());
        flags |= CMSWindowBase::d3d;
    }
    gWindow.Open(gOptions.width, gOptions.height, CPixelFormat(CPixelFormat::r5g6b5), flags,
                 CPixelFormat(CPixelFormat::z16), "screentest");
    // The mode is read back from the window, so the line reports what was opened and not what was
    // asked for.
    std::printf("screentest: %ux%u, %s, %s\n", gOptions.width, gOptions.height,
                (gWindow.Flag() & CMSWindowBase::fullScreen) != 0 ? "full screen" : "windowed",
                CDirect3DDevice::IsValid() ? CDirect3D::DeviceDriver()->description.c_str() : "no 3-D device");
    std::fflush(stdout);
    MakeTexture();
    CKeyboard::KeyDownEvent(CKeyboard::Event(CTFunctionEvent<CKeyboard const&>(KeyDown)));
    gFrameTask.NotifyEvent(CTask::Event(CTFunctionEvent<CTask&>(Frame)));
    // Scheduled last, so that the first Frame finds the window and the texture ready.
    gFrameTask.Schedule(0.0);
}

void Terminate(CApplication const&)
{
    // Covers a run ended by Escape or by closing the window before its last frame.
    WriteShot();
    std::printf("screentest: %ld frames\n", gFrame);
    std::fflush(stdout);
}

void Failure(std::exception& e) { std::fprintf(stderr, "screentest: %s\n", e.what()); }

} // namespace

int main(int argc, char** argv)
{
    if (!Parse(argc, argv, gOptions)) {
        std::fprintf(stderr, "usage: screentest [-w|-f] [-x W -y H] [--frames N] [--shot OUT.tga] [--headless]\n");
        return 2;
    }
    if (gOptions.headless) {
        host::SetHeadless(true);
        // A headless run has nobody to press Escape, so it gets a limit of 60 frames unless
        // --frames gave one.
        if (gOptions.frames < 0)
            gOptions.frames = 60;
    }
    // The handlers must be in place before Run, which calls them; Initialize in turn reads the
    // options parsed above.
    CApplication::InitializeEvent(CApplication::Event(CTFunctionEvent<CApplication const&>(Initialize)));
    CApplication::TerminateEvent(CApplication::Event(CTFunctionEvent<CApplication const&>(Terminate)));
    CApplication::ExceptionEvent(CApplication::ErrorEvent(CTFunctionEvent<std::exception&>(Failure)));
    CApplication().Run(argc, argv);
}
