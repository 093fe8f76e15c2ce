/*
 * Tests the boxes of entities against the depth pyramids of the six panorama faces and uses the
 * result to drive two kinds of drawing. PreRender3D looks only at what the current camera sees and
 * marks screen rectangles, into which the panorama's depth is then written. RenderInitWarp looks
 * at whole faces, marks the areas its objects will cover, saves them and has RenderObjet draw
 * there. Both leave their result in the tag of the entity's element set, and each handles the
 * objects the other skips. Marked areas are shared state, so clearing, marking, saving and drawing
 * must keep their order.
 */
#include "game/shell/panorama_prepare.h"

#include <algorithm>
#include <optional>

#include "engine/core/geometry_bounding_box.h"
#include "engine/render/geometry_screen.h"
#include "engine/render/surface_lock.h"
#include "game/common/log.h"
#include "game/shell/entity_draw.h"
#include "game/shell/shadow_map_test.h"
#include "game/world/decor.h"

using namespace Vezaziz;

namespace {

constexpr float kPi = 3.14159265358979f;

// The overlap of two inclusive rectangles; none when they are disjoint.
std::optional<CViewport> Intersection(const CViewport& a, const CViewport& b)
{
    // Edges belong to the rectangles, so a shared column counts as an overlap: 0..10 and 10..20
    // give 10..10.
    if (a.iTop > b.iBottom || a.iBottom < b.iTop || a.iRight < b.iLeft || a.iLeft > b.iRight)
        return std::nullopt;
    return CViewport(std::max(a.iLeft, b.iLeft), std::max(a.iTop, b.iTop), std::min(a.iRight, b.iRight),
                     std::min(a.iBottom, b.iBottom));
}

// The box of an entity in a reference frame: of its skinned meshes (the
// last one's), else round the stored boxes of its meshes, else zero.
template <class Entity>
COBBox EntityBox(Entity& entity, const C3DFrame& reference)
{
    CMeshElementSet& elements = entity.GetElements();
    if (Skinned(entity.GetType())) {
        COBBox box;
        for (auto e = elements.Begin(); e != elements.End(); ++e)
            if (e->Pointer() != nullptr)
                box = OrientedBoundingBox(reference, entity.GetSquelette(), *e->Pointer());
        return box;
    }
    return OrientedBoundingBox(reference, elements);
}

// A billboard ("x_spr" elements of an unskinned object) faces the camera.
void TurnSprites(CObjet& o, const C3DFrame& cameraFrame)
{
    if (Skinned(o.GetType()))
        return;
    const CT3DVector<float> up(0.0f, 1.0f, 0.0f);
    CMeshElementSet& elements = o.GetElements();
    for (auto e = elements.Begin(); e != elements.End(); ++e) {
        // Only the start of the name is compared, so "x_spr01" matches while a shorter or
        // different name does not.
        if (e->Name().compare(0, 5, "x_spr") != 0)
            continue;
        const CQuaternion local = e->Frame().Rotation(e->Frame().Parent());
        e->Frame().Rotation(cameraFrame, CQuaternion(up, kPi / 2.0f) * (CQuaternion(up, kPi) * local));
    }
}

// The first face through which the box shows over the panorama: its
// screen rectangle is marked for the depth restore. -1 when none does.
int FirstVisibleFace(const C3DFrame& reference, const COBBox& box)
{
    for (unsigned i = 0; i < 6; ++i) {
        // The shooting viewports must have been computed for the current camera first; a face
        // outside its view is passed over.
        if (!shootingViewport[i].second)
            continue;
        const auto [rectangleAndDepth, inView] = BoxViewportAndDepth(camera[i], reference, box);
        if (!inView)
            continue;
        // The box is clipped to the part of the face the camera sees, so being visible elsewhere
        // on that face does not count.
        const auto seen = Intersection(rectangleAndDepth.first, shootingViewport[i].first);
        const float depth = rectangleAndDepth.second;
        if (!seen || !hzBuffer[i].ViewportVisible(static_cast<float>(seen->iLeft), static_cast<float>(seen->iTop),
                                                  static_cast<float>(seen->iRight),
                                                  static_cast<float>(seen->iBottom), depth))
            continue;
        // The marked rectangle comes from the current camera, not the face's, because the depth is
        // restored in screen space. A box that misses the scene viewport marks nothing, yet its
        // face is still returned.
        if (const auto screen = Intersection(BoxViewport(*pCamera_courante, reference, box).first, sceneViewport))
            panoramaZViewport.DrawViewport(*screen);
        return static_cast<int>(i);
    }
    return -1;
}

// RenderInitWarp walks the objects twice through this one filter, so the objects it tags are the
// ones it draws.
template <class Visit>
void ForEachBakedObject(Visit&& visit)
{
    ForEachObjectShown([&](CObjet& o) {
        if (BakedIntoPanorama(o) && o.IsAffichable() && !o.IsObjetEcran())
            visit(o);
    });
}

// Pictures and depths are locked together, and UnlockFaces must follow once the last face has been
// drawn.
void LockFaces(std::uint32_t lock)
{
    for (unsigned i = 0; i < 6; ++i) {
        panorama[i]->Lock(lock, 0);
        panoramaZBuffer[i]->Lock(lock, 0);
    }
}

void UnlockFaces()
{
    for (unsigned i = 0; i < 6; ++i) {
        panorama[i]->Unlock();
        panoramaZBuffer[i]->Unlock();
    }
}

} // namespace

void PreRender3D()
{
    if (!SceneMode())
        return;
    // These viewports are the input of FirstVisibleFace, so they are refreshed before any entity
    // is tested.
    for (unsigned i = 0; i < 6; ++i)
        shootingViewport[i] = CameraViewport(camera[i], *pCamera_courante);
    // Last frame's rectangles are dropped here, before the walks below add the new ones.
    panoramaZViewport.Clear();
    const C3DFrame& view = pCamera_courante->Frame();

    // The walk visits the head of the list whatever its flags, hence the full test here. A
    // character that fails it keeps its previous tag.
    ForEachCharacterShown([&](CPerso& p) {
        if (!(p.IsPresent() && p.IsActif() && p.IsAffichable()))
            return;
        const COBBox box = EntityBox(p, view);
        p.GetElements().Tag(FirstVisibleFace(view, box) >= 0 ? 1 : 0);
    });
    ForEachObjectShown([&](CObjet& o) {
        // Baked objects are left out because their tag holds the face mask set by RenderInitWarp,
        // which must not be overwritten.
        if (BakedIntoPanorama(o) || !o.IsAffichable() || o.IsObjetEcran())
            return;
        TurnSprites(o, view);
        const COBBox box = EntityBox(o, view);
        const int face = FirstVisibleFace(view, box);
        // The search stops at the first face that shows the object, so at most one bit is set:
        // face 2 gives 4, no face gives 0.
        o.GetElements().Tag(face >= 0 ? 1u << face : 0u);
    });

    CSurface& depth = showType == 1 ? static_cast<CSurface&>(CDirectDrawWindow::ZBufferSurface())
                                    : static_cast<CSurface&>(zbufferSurface);
    // The rasterizer gets the marked rectangles as its viewport and no picture buffer, so this
    // pass writes depth alone.
    panoramaSoftwareRasterizer.Viewport(panoramaZViewport);
    panoramaSoftwareRasterizer.RenderBuffer(nullptr);
    panoramaSoftwareRasterizer.ZBuffer(&depth);
    // The depth surface stays locked until the scene has ended, since the rasterizer writes into
    // it in between.
    CSurfaceLockScope written(depth, CSurface::write | CSurface::debug);
    panoramaSoftwareRasterizer.BeginScene(0);
    panoramaSoftwarePipeline.DrawZ(*pCamera_courante, panoramaZBuffer, camera);
    panoramaSoftwareRasterizer.EndScene();
    written.Unlock();
}

void RenderInitWarp()
{
    Log("RenderInitWarp() Start");
    LockFaces(CSurface::read | CSurface::write);
    // The old overlap areas tell where the previous bake drew, so pictures and depths are restored
    // from them before they are cleared.
    panorama.Restore(overlapViewport);
    panoramaZBuffer.Restore(overlapViewport);
    overlapViewport.Clear();

    ForEachBakedObject([](CObjet& o) {
        TurnSprites(o, pCamera_courante->Frame());
        // The box is taken in the world frame and tested against whole faces, because the baked
        // picture must serve whichever way the camera turns.
        const COBBox box = EntityBox(o, C3DFrame::World());
        unsigned faces = 0;
        for (unsigned i = 0; i < 6; ++i) {
            const auto [rectangleAndDepth, inView] = BoxViewportAndDepth(camera[i], C3DFrame::World(), box);
            if (!inView)
                continue;
            const auto seen = Intersection(rectangleAndDepth.first, panoramaViewport);
            if (!seen || !hzBuffer[i].ViewportVisible(static_cast<float>(seen->iLeft), static_cast<float>(seen->iTop),
                                                      static_cast<float>(seen->iRight),
                                                      static_cast<float>(seen->iBottom), rectangleAndDepth.second))
                continue;
            overlapViewport[i].DrawViewport(*seen);
            // Unlike the per-frame test, all six faces are tried, since an object can straddle
            // several: faces 0 and 3 give 1 | 8 = 9.
            faces |= 1u << i;
        }
        o.GetElements().Tag(faces);
    });
    // All areas are saved before the first object is drawn. Drawing inside the loop above would
    // put baked pixels into the saved copy, and the next call could no longer undo them.
    panorama.Save(overlapViewport);
    panoramaZBuffer.Save(overlapViewport);
    ForEachBakedObject([](CObjet& o) { RenderObjet(&o); });

    UnlockFaces();
    Log("RenderInitWarp() DONE");
}

// Expects the mask from RenderInitWarp in the object's tag and the faces still locked.
void RenderObjet(CObjet* objet)
{
    CObjet& o = *objet;
    o.soleil = false;
    const CShadowMapTest map;
    const unsigned faces = o.GetElements().Tag();
    // Leaving before the texture swap means there is nothing to restore; soleil has already been
    // reset.
    if (faces == 0)
        return;
    ChangeTexturesObjet(&o);
    C3DFrame& repere = *o.GetPivotRepere();
    if (!o.IsDans_main() && !o.isSpecial() && o.GetNameDecor() == prefixeDecor) {
        sceneSoftwarePipeline.ClearLights();
        // Software is forced because the faces are drawn through sceneSoftwarePipeline whatever
        // showType says.
        AddLightAmbiante(repere, true);
        if (map.Active()) {
            // With a shadow map active, one point, the object's pivot, decides for the whole
            // object whether it gets the shadow lights at full level.
            if (map.Lit(repere.Translation(C3DFrame::World()))) {
                o.soleil = true;
                AddLightOmbre(100.0f, repere, true);
            }
        } else {
            AddShadowLights(sceneSoftwarePipeline);
            o.soleil = true;
        }
    }
    // The viewport's edges are inclusive, hence the minus one: a face 512 wide spans 0 to 511.
    const CViewport face(0, 0, static_cast<int>(xPanoramaSize) - 1, static_cast<int>(yPanoramaSize) - 1);
    for (unsigned i = 0; i < 6; ++i) {
        if ((faces & (1u << i)) == 0)
            continue;
        sceneSoftwareConfigurer.Zbuffer(true);
        sceneSoftwareRasterizer.Viewport(face);
        sceneSoftwareRasterizer.RenderBuffer(panorama[i]);
        sceneSoftwareRasterizer.ZBuffer(panoramaZBuffer[i]);
        sceneSoftwareRasterizer.BeginScene(0);
        sceneSoftwarePipeline.BeginScene();
        const CCamera& faceCamera = camera[i];
        // Tagging is redone for each face because it depends on that face's camera, and the draw
        // below asks for tagged elements.
        if (!Skinned(o.GetType()))
            TagElements(faceCamera, o.GetElements());
        DrawEntityElements(sceneSoftwarePipeline, faceCamera, o, Elements::tagged);
        sceneSoftwarePipeline.EndScene();
        sceneSoftwareRasterizer.EndScene();
    }
    RestoreTexturesObjet(&o);
}
