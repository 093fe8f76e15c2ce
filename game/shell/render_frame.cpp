#include "game/shell/render_frame.h"

#include <algorithm>

#include "engine/render/surface_lock.h"
#include "game/shell/entity_draw.h"
#include "game/shell/panorama_prepare.h"
#include "game/shell/render_entities.h"
#include "game/shell/shadow_map_test.h"
#include "game/shell/warp_picture_cache.h"
#include "game/ui/interface_dispatcher.h"
#include "game/world/decor.h"

using namespace Vezaziz;

namespace {

// The copy of the frame into the locked back surface is the pixel copy
// with format conversion, not a DirectDraw blit.
constexpr unsigned kFrameCopyFlags = 0x1000000;
constexpr float kLightStep = 8.0f;

CWarpPictureCache warpPicture;

// The faces baked again: the kept picture no longer shows them.
void PrepareWarpAgain()
{
    RenderInitWarp();
    warpPicture.Forget();
}

// Characters in the map's light brighten by 8 a frame up to 100, the
// others darken to 0; without a map every character is lit. Objects take
// the light of the character that holds them or that they hang from, else
// their own.
void LightByShadowMap()
{
    const CShadowMapTest map;
    ForEachCharacterShown([&](CPerso& p) {
        if (!(p.IsPresent() && p.IsActif() && p.IsAffichable() && p.GetElements().Tag() != 0))
            return;
        p.soleil = !map.Active();
        if (map.Active() && p.GetNameDecor() == prefixeDecor)
            p.soleil = map.Lit(p.GetPivotRepere()->Translation(C3DFrame::World()));
        p.indice_light = p.soleil ? std::min(100.0f, p.indice_light + kLightStep)
                                  : std::max(0.0f, p.indice_light - kLightStep);
    });
    ForEachObjectShown([&](CObjet& o) {
        if ((o.IsFlagFixe() && !o.no_fixe && !o.IsDans_inventaire()) || !o.IsAffichable() || o.IsObjetEcran() ||
            o.GetElements().Tag() == 0)
            return;
        CPerso* const porteur = *o.GetPorteur();
        if (o.IsDans_inventaire()) {
            if (porteur != nullptr)
                o.soleil = porteur->soleil;
        } else if (const CPerso* father = FatherCharacter(o)) {
            o.soleil = father->soleil;
        } else {
            o.soleil = map.Active() && o.GetNameDecor() == prefixeDecor &&
                       map.Lit(o.GetPivotAction()->Translation(C3DFrame::World()));
        }
    });
}

void DrawPanoramaOnDevice()
{
    if (refreshWarp) {
        PrepareWarpAgain();
        return;
    }
    universalDirect3DRasterizer.Viewport(sceneViewport);
    universalDirect3DRasterizer.BeginScene(0);
    panoramaDirect3DPipeline.Draw(*pCamera_courante, panorama);
    // The vertices left, as one triangle list, and the device's end.
    universalDirect3DRasterizer.EndScene();
}

} // namespace

void RenderWarpSoft(CSurface& surface)
{
    CSurfaceLockScope lock(surface, CSurface::locked);
    if (SceneMode()) {
        if (refreshWarp) {
            PrepareWarpAgain();
        } else {
            panoramaSoftwareRasterizer.RenderBuffer(&surface);
            panoramaSoftwareRasterizer.ZBuffer(nullptr);
            panoramaSoftwareRasterizer.Viewport(sceneViewport);
            panoramaSoftwareRasterizer.BeginScene(0);
            const CWarpPictureCache::Key key =
                CWarpPictureCache::MakeKey(*pCamera_courante, panorama, surface, sceneViewport,
                                           panoramaSoftwareRasterizer.ProcessorClass());
            if (!warpPicture.Restore(key, surface)) {
                panoramaSoftwarePipeline.Draw(*pCamera_courante, panorama);
                warpPicture.Drawn(key, surface);
            }
            panoramaSoftwareRasterizer.EndScene();
        }
    }
    lock.Unlock();
}

void RenderWarpHard()
{
    if (SceneMode())
        DrawPanoramaOnDevice();
}

void RenderWarp()
{
    if (showType == 0)
        RenderWarpSoft(frameSurface);
    else if (hardPanoramaEnabled)
        RenderWarpHard();
    else
        RenderWarpSoft(CDirectDrawWindow::Surface());
}

void Render3D()
{
    if (refreshWarp) {
        refreshWarp = false;
        return;
    }
    if (SceneMode()) {
        LightByShadowMap();
        if (showType == 1)
            Render3DHard();
        else
            Render3DSoft(frameSurface);
    }
    GereSujetInterface();
    CDirectDrawSurface& back = CDirectDrawWindow::Surface();
    CSurfaceLockScope lock(back, CSurface::locked);
    if (showType != 1)
        Blit(back, frameSurface, kFrameCopyFlags);
    DrawInterface(back);
    lock.Unlock();
    window.Flip();
}
