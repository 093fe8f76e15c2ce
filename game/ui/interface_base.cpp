/*
 * Prepares the 3-D drawing of an interface screen: a depth buffer, a copy of the current screen as
 * background and a camera, all sized to the window. The constructor sets them up and the
 * destructor gives the background back. Drawing belongs between OnAir with begin true and OnAir
 * with begin false. The two calls must be paired, because the first locks the depth buffer and
 * changes scene settings shared with other drawing.
 */
#include "game/ui/interface_base.h"

#include <cmath>

#include "engine/draw/scene_pipelines.h"
#include "engine/render/blit.h"
#include "engine/render/clear.h"
#include "platform/directdraw_window.h"

using namespace Vezaziz;

double CInterface::backup_time_game = 0.0;
std::vector<double> CInterface::backup_time_effet_sorts;

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kFront = 1.5f;
constexpr float kBack = 100000.0f;

} // namespace

CInterface::CInterface()
    : resolution(static_cast<EResolution>(CDirectDrawWindow::Surface().Width())), resolutionProche(0, 0)
{
    Init3DStuff();
}

CInterface::~CInterface() { Free3DStuff(); }

void CInterface::Init3DStuff()
{
    CSurface& screen = CDirectDrawWindow::Surface();
    const unsigned width = screen.Width();
    const unsigned height = screen.Height();
    // The scene's own depth format, the one the rasterizer's depth rows read.
    surfaceBuffer.Initialize(width, height, CPixelFormat(CPixelFormat::z32));
    surfaceFond.Initialize(width, height, screen.PixelFormat());
    // Stays locked after the copy; Free3DStuff unlocks it before the release.
    surfaceFond.Lock(CSurface::locked, 0);
    Blit(surfaceFond, screen);

    camera.Center(CT2DVector<float>(width * 0.5f, height * 0.5f));
    camera.Viewport(CViewport(0, 0, static_cast<int>(width) - 1, static_cast<int>(height) - 1));
    camera.FieldOfView(static_cast<float>(fovLarge) * kPi / 180.0f, static_cast<int>(width), static_cast<int>(height),
                       static_cast<int>(width), static_cast<int>(height));
    camera.Front(kFront);
    camera.Back(kBack);
}

void CInterface::Free3DStuff()
{
    if (surfaceFond.Flag() & CSurface::locked)
        surfaceFond.Unlock();
    surfaceFond.Release();
}

CT2DVector<int> CInterface::ResolutionProche(int width)
{
    const float w = static_cast<float>(width);
    // Nearness is measured as a ratio. A width of 720 is 0.125 away from 640 but 0.1 from 800, so
    // it gives 800 by 600, although both are 80 pixels off.
    const float a = std::fabs(1.0f - w / 640.0f);
    const float b = std::fabs(1.0f - w / 800.0f);
    const float c = std::fabs(1.0f - w / 1024.0f);
    if (a < b && a < c)
        return {640, 480};
    if (b >= c)
        return {1024, 768};
    return {800, 600};
}

void CInterface::OnAir(CSurface& target, bool begin)
{
    if (begin) {
        Clear(surfaceBuffer, CRGBAColor(0u));
        surfaceBuffer.Lock(CSurface::locked, 0);
        const CViewport whole(0, 0, static_cast<int>(target.Width()) - 1, static_cast<int>(target.Height()) - 1);
        sceneSoftwareRasterizer.Viewport(whole);
        sceneSoftwareRasterizer.RenderBuffer(&target);
        sceneSoftwareRasterizer.ZBuffer(&surfaceBuffer);
        sceneSoftwareConfigurer.Gouraud(false);
        sceneSoftwareConfigurer.Zbuffer(true);
        sceneSoftwareRasterizer.BeginScene(0);
        sceneSoftwarePipeline.BeginScene();
        return;
    }
    // Closes in the reverse order of the opening, the pipeline before the rasterizer, and unlocks
    // the depth buffer only when both are done with it.
    sceneSoftwarePipeline.EndScene();
    sceneSoftwareRasterizer.EndScene();
    sceneSoftwareConfigurer.Gouraud(true);
    surfaceBuffer.Unlock();
}
