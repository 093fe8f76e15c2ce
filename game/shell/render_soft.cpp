/*
 * Draws the frame's entities with the software rasterizer, holding the depth surface and the
 * target locked from before the first face until both scenes are closed. Characters get an empty
 * callback where the device path draws its blob shadow.
 */
#include "engine/render/surface_lock.h"
#include "game/shell/entity_draw.h"
#include "game/shell/render_entities.h"
#include "game/ui/interface_dispatcher.h"

using namespace Vezaziz;

void Render3DSoft(CSurface& target)
{
    CSurfaceLockScope depth(zbufferSurface, CSurface::locked);
    CSurfaceLockScope frame(target, CSurface::locked);
    sceneSoftwareRasterizer.Viewport(sceneViewport);
    sceneSoftwareRasterizer.RenderBuffer(&target);
    sceneSoftwareRasterizer.ZBuffer(&zbufferSurface);
    sceneSoftwareRasterizer.BeginScene(0);
    sceneSoftwarePipeline.BeginScene();
    DrawCharacters(sceneSoftwarePipeline, [](CPerso&) {});
    DrawWorldObjects(sceneSoftwarePipeline);
    DrawScreenObjects(sceneSoftwarePipeline);
    AffichePlaqueInterface();
    // The pipeline closes while the rasterizer's scene and both locks are still open, because the
    // sorted transparent faces are drawn here.
    sceneSoftwarePipeline.EndScene();
    sceneSoftwareRasterizer.EndScene();
    frame.Unlock();
    depth.Unlock();
}
