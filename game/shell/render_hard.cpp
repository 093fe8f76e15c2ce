#include <cmath>
#include <string>

#include "game/scenario/script_entities.h"
#include "game/shell/entity_draw.h"
#include "game/shell/render_entities.h"
#include "game/ui/interface_dispatcher.h"

using namespace Vezaziz;
using V3 = CT3DVector<float>;

namespace {

constexpr float kPi = 3.14159265358979f;
const char* const kBlobName = "x_ombreperso";
const char* const kBlobType = "ombrecorps";

// The characters that never cast a blob.
bool WithoutBlob(const std::string& name) { return name == "p_cha" || name == "p_l1s" || name == "p_gpc"; }

// What every device scene starts from; the materials' own settings go on
// top as each class is drawn.
void BeginDeviceScene(bool first)
{
    if (first)
        universalDirect3DRasterizer.Viewport(sceneViewport);
    sceneDirect3DConfigurer.BeginScene();
    universalDirect3DRasterizer.BeginScene(0);
    sceneDirect3DPipeline.BeginScene();
}

// The sorted faces of the scene, the batch left, the device's end of scene.
void EndDeviceScene()
{
    sceneDirect3DPipeline.EndScene();
    universalDirect3DRasterizer.EndScene();
}

// Made on the first frame that needs it: without mesh collision, shown,
// neither present nor active, so that the object walks leave it alone.
CObjet* BlobObject()
{
    if (CObjet* blob = IsObjet(kBlobName))
        return blob;
    NouvelObjet(kBlobName, kBlobType, true, false, true, false, false, false);
    return IsObjet(kBlobName);
}

// The blob lies on the ground under the character, turned with it, and
// shrinks as the character rises above the ground: full size (0.04 ×
// radius) while its pivot is within one mesh height of the ground, none
// at three mesh heights and beyond.
void DrawBlobShadow(CPerso& p)
{
    CObjet* const blob = BlobObject();
    if (blob == nullptr || !show_ombre || WithoutBlob(p.GetName()))
        return;
    sceneDirect3DConfigurer.Zbuffer(true);
    sceneDirect3DConfigurer.Gouraud(false);
    // Bound before its main frame is taken: unbound, that frame is not the
    // one its elements hang from.
    blob->Load_Automate();
    C3DFrame ground;
    ground.Translation(C3DFrame::World(), p.GetPointSol());
    C3DFrame& b = *blob->GetPivotPrincipal();
    b.Scale(C3DFrame::World(), C3DScale(1.0f));
    const float height = 2.0f * p.GetTailleMesh();
    const float width = 2.0f * p.GetRadius();
    CMeshElementSet& elements = blob->GetElements();
    const CTypeMesh* mesh = elements.IsEmpty() ? nullptr : elements.Front().Pointer();
    if (mesh != nullptr && !mesh->iMaterials.empty() && mesh->iMaterials.front() != nullptr)
        // The type's own material, which the mesh shows read-only.
        const_cast<CTypeMaterial*>(mesh->iMaterials.front())->iFlag = CMaterial::variable;

    V3 offset = p.GetPivotAction()->Translation(ground);
    const float h = offset[1];
    offset[1] = 0.0f;
    b.Translation(C3DFrame::World(), p.GetPointSol());
    b.Rotation(C3DFrame::World(), p.GetPivotRepere()->Rotation(C3DFrame::World()));
    const bool nichi = p.GetType() != nullptr && p.GetType()->IsNichi();
    b.Rotate(b, CQuaternion(V3(1.0f, 0.0f, 0.0f), nichi ? kPi : -kPi / 2.0f));
    b.Translate(b, offset);
    b.Translate(b, V3(0.0f, -5.0f, 0.0f));
    const float d = std::fmax(0.0f, std::fabs(h) - height / 2.0f);
    const float k = 0.02f * width * (1.0f - d / height);
    // A blob of no size or turned inside out is not drawn.
    if (k > 0.0f) {
        b.Scale(C3DFrame::World(), C3DScale(k));
        DrawEntityElements(sceneDirect3DPipeline, *pCamera_courante, *blob, Elements::all);
    }
    sceneDirect3DConfigurer.Gouraud(true);
}

} // namespace

void Render3DHard()
{
    BeginDeviceScene(true);
    DrawCharacters(sceneDirect3DPipeline, DrawBlobShadow);
    DrawWorldObjects(sceneDirect3DPipeline);
    EndDeviceScene();

    BeginDeviceScene(false);
    DrawScreenObjects(sceneDirect3DPipeline);
    AffichePlaqueInterface();
    EndDeviceScene();
}
