// rendershot: draws the built-in scene headless, through the software draw
// stage or through the Direct3D one (the OpenGL device), and writes the
// 16-bit picture.
//   rendershot --renderer software|hardware --scene meshes|panorama|both [-x W -y H] OUT.tga
// Exit codes: 0 written, 1 the picture could not be written, 2 usage,
// 3 no 3-D device here.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "engine/render/tga.h"
#include "platform/direct3d.h"
#include "platform/direct3d_device.h"
#include "platform/directdraw.h"
#include "platform/directdraw_window.h"
#include "platform/host/backend.h"
#include "platform/host/device_backend.h"
#include "tools/draw_scene.h"

using namespace Vezaziz;

namespace {

// Checks the whole command line first, then selects a device when hardware is asked for, builds
// one scene and hands it to Software or Hardware. Both paths draw a frame into a surface and end
// in the same Write, whose result becomes the exit code. The order in main matters: headless mode
// comes before the device and window, and the drivers come before the scene, whose hardware
// textures depend on them.
int Usage()
{
    std::fprintf(stderr,
                 "usage: rendershot --renderer software|hardware --scene meshes|panorama|both [-x W -y H] OUT.tga\n");
    return 2;
}

// Accepts 16 to 2048 and leaves value alone on failure. The end pointer rejects an empty text and
// leftovers such as 640x; a number too big for long is clamped by strtol and then fails the upper
// limit.
bool Size(const char* text, int& value)
{
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < 16 || v > 2048)
        return false;
    value = static_cast<int>(v);
    return true;
}

bool Write(const std::string& path, const CSurface& picture)
{
    std::ofstream out(path, std::ios::binary);
    SaveTGA(out, picture);
    // Closed before the test, because a write error may surface only when the buffer is flushed.
    out.close();
    if (!out) {
        std::fprintf(stderr, "rendershot: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

int Software(drawscene::Scene& scene, int width, int height, const std::string& path)
{
    CSystemMemorySurface target(width, height, CPixelFormat(CPixelFormat::r5g6b5));
    // The depth buffer has to match the target's size, as both are addressed by the same pixel
    // positions.
    CSystemMemorySurface zbuffer(width, height, CPixelFormat(CPixelFormat::z32));
    drawscene::SoftwareFrame frame;
    frame.Draw(scene, target, zbuffer);
    return Write(path, target) ? 0 : 1;
}

int Hardware(drawscene::Scene& scene, int width, int height, const std::string& path)
{
    CDirectDrawWindow& window = *new CDirectDrawWindow();  // lives to the end, as the game's window does
    window.Open(width, height, CPixelFormat(CPixelFormat::r5g6b5), CMSWindowBase::d3d, CPixelFormat(CPixelFormat::z16),
                "rendershot");
    drawscene::Direct3DFrame frame;
    frame.Draw(scene, window);
    // The frame is read from the back surface without a flip, so what is saved is what was just
    // drawn.
    CDirectDrawSurface& back = CDirectDrawWindow::Surface();
    back.Lock(CSurface::read, 0);
    // The result is kept until after Unlock, so the surface is released whether or not the file
    // could be written.
    const bool written = Write(path, back);
    back.Unlock();
    return written ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    std::string renderer, contents, path;
    int width = 640, height = 480;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--renderer" && i + 1 < argc)
            renderer = argv[++i];
        else if (a == "--scene" && i + 1 < argc)
            contents = argv[++i];
        else if ((a == "-x" || a == "-y") && i + 1 < argc) {
            // The conditional picks the variable itself, which Size then fills by reference.
            if (!Size(argv[++i], a == "-x" ? width : height))
                return Usage();
        } else if (path.empty() && !a.empty() && a[0] != '-')
            path = a;
        else
            return Usage();
    }
    // The scene name is not tested here; the chain below sends an empty or unknown one to the
    // usage text.
    if ((renderer != "software" && renderer != "hardware") || path.empty())
        return Usage();
    drawscene::Scene scene;
    if (contents == "meshes")
        scene.contents = drawscene::Contents::meshes;
    else if (contents == "panorama")
        scene.contents = drawscene::Contents::panorama;
    else if (contents == "both")
        scene.contents = drawscene::Contents::both;
    else
        return Usage();

    host::SetHeadless(true);
    const bool hardware = renderer == "hardware";
    if (hardware) {
        host::SelectDeviceKind(host::DeviceKind::gl);
        // The selection returns nothing to test, so the kind is read back to learn whether OpenGL
        // was really taken.
        if (host::SelectedDeviceKind() != host::DeviceKind::gl) {
            std::fprintf(stderr, "rendershot: no OpenGL 3.3 device here\n");
            return 3;
        }
        CDirectDraw::Driver(*CDirectDraw::DriverBegin());
        // An empty list has equal begin and end, and must be caught before the first entry is
        // dereferenced below.
        if (CDirect3D::DeviceDriverBegin() == CDirect3D::DeviceDriverEnd()) {
            std::fprintf(stderr, "rendershot: no Direct3D device here\n");
            return 3;
        }
        CDirect3D::DeviceDriver(*CDirect3D::DeviceDriverBegin());
    }
    // Errors thrown while building or drawing also end with status 1, after their message is
    // printed.
    try {
        // Textures of the device half need DirectDraw, chosen above.
        scene.BuildShowcase(width, height, hardware);
        return hardware ? Hardware(scene, width, height, path) : Software(scene, width, height, path);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rendershot: %s\n", e.what());
        return 1;
    }
}
