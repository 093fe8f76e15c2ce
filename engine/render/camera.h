// The engine's one projection model: where the camera stands (its frame),
// how camera space maps to screen pixels (focus, centre, viewport), the near
// and far distances, and a frustum kept up to date by every setter so that
// points, spheres and boxes are classified without recomputing it. Camera
// space has x to the right, y downward on screen and z forward.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/box.h"
#include "engine/core/frame.h"
#include "engine/core/vector.h"
#include "engine/core/viewport.h"

namespace Vezaziz {

class C3DTransformer;
struct CDBCamera;

class CCamera {
public:
    // Clip codes.
    enum : std::uint32_t {
        none = 0,
        left = 1,
        top = 2,
        right = 4,
        bottom = 8,
        front = 16,  // nearer than the front plane
        back = 32,   // beyond the back plane
        out = 64,    // wholly outside one plane
        projected = 128,
        all = 63,
    };
    // Kinds, the value of Flag() & typeMask; any other kind neither clips
    // nor projects.
    enum : std::uint32_t {
        perspective = 1,
        orthographic = 2,
        projective = 4,
        mirror = 8,
        typeMask = 15,
    };

    // Perspective, 76 degrees over 640 × 480 on a 4:3 display.
    CCamera();

    void Front(float front);
    // Also the projector's far distance.
    void Back(float back);
    void Focus(const CT2DVector<float>& focus);
    void Center(const CT2DVector<float>& center);
    void Projector(const CT3DVector<float>& projector);
    void Viewport(const CViewport& viewport);
    void Flag(std::uint32_t flag);
    void ScreenWidth(int width);
    void ScreenHeight(int height);
    void PhysicalScreenWidth(int width);
    void PhysicalScreenHeight(int height);
    // The four sizes change only when screenWidth is not -1.
    void FieldOfView(float angle, int screenWidth = -1, int screenHeight = -1, int physicalWidth = 4,
                     int physicalHeight = 3);
    void Name(const std::string& name) { iName = name; }
    void Tag(std::uint32_t tag) { iTag = tag; }

    float Front() const { return iFront; }
    float Back() const { return iBack; }
    const CT2DVector<float>& Focus() const { return iFocus; }
    const CT2DVector<float>& Center() const { return iCenter; }
    const CT2DVector<float>& InverseFocus() const { return iInverseFocus; }
    const CT3DVector<float>& Projector() const { return iProjector; }
    float ProjectorBack() const { return iProjectorBack; }
    const CViewport& Viewport() const { return iViewport; }
    std::uint32_t Flag() const { return iFlag; }
    std::uint32_t Kind() const { return iFlag & typeMask; }
    int ScreenWidth() const { return iScreenWidth; }
    int ScreenHeight() const { return iScreenHeight; }
    int PhysicalScreenWidth() const { return iPhysicalWidth; }
    int PhysicalScreenHeight() const { return iPhysicalHeight; }
    float FieldOfView() const { return iAngle; }
    const std::string& Name() const { return iName; }
    std::uint32_t Tag() const { return iTag; }
    C3DFrame& Frame() { return iFrame; }
    const C3DFrame& Frame() const { return iFrame; }

    float DXLeftOverZ() const { return iDXLeftOverZ; }
    float DYTopOverZ() const { return iDYTopOverZ; }
    float DXRightOverZ() const { return iDXRightOverZ; }
    float DYBottomOverZ() const { return iDYBottomOverZ; }
    const CT3DVector<float>& LeftNormal() const { return iLeftNormal; }
    const CT3DVector<float>& RightNormal() const { return iRightNormal; }
    const CT3DVector<float>& TopNormal() const { return iTopNormal; }
    const CT3DVector<float>& BottomNormal() const { return iBottomNormal; }
    // depth = Factor1 − Factor2 / z: 0 on the front plane, 1 on the back one.
    float Factor1() const { return iFactor1; }
    float Factor2() const { return iFactor2; }

    // Clip codes of camera-space geometry, and of boxes given in a frame or
    // taken into camera space by a transformer.
    std::uint32_t Clip(const CT3DVector<float>& point) const;
    std::uint32_t Clip(const CT3DVector<float>& center, float radius) const;
    std::uint32_t Clip(const C3DFrame& frame, const COBBox& box) const;
    std::uint32_t Clip(const C3DTransformer& transformer, const COBBox& box) const;
    std::uint32_t Clip(const C3DFrame& frame, const CAABBox& box) const;

    // (screen x, screen y, 1/z).
    CT3DVector<float> Project(const CT3DVector<float>& point) const;
    // The camera-space point of (screen x, screen y, 1/z).
    CT3DVector<float> InverseProject(const CT3DVector<float>& screen) const;
    // (screen x, screen y, depth, 1/z), perspective whatever the kind.
    CT4DVector<float> PerspectiveHomogeneousProject(const CT3DVector<float>& point) const;

private:
    void UpdateFocus();
    void UpdateNormals();
    std::uint32_t ClipBox(const CT3DVector<float>& center, const CT3DVector<float> (&axes)[3]) const;

    CT2DVector<float> iFocus;
    CT2DVector<float> iCenter;
    CT2DVector<float> iInverseFocus;
    float iFront = 1.0f;
    float iBack = 32000.0f;
    float iDXLeftOverZ = 0.0f;
    float iDYTopOverZ = 0.0f;
    float iDXRightOverZ = 0.0f;
    float iDYBottomOverZ = 0.0f;
    CT3DVector<float> iLeftNormal;
    CT3DVector<float> iRightNormal;
    CT3DVector<float> iTopNormal;
    CT3DVector<float> iBottomNormal;
    float iFactor1 = 0.0f;
    float iFactor2 = 0.0f;
    C3DFrame iFrame;
    float iAngle = 0.0f;
    int iScreenWidth = 0;
    int iScreenHeight = 0;
    int iPhysicalWidth = 0;
    int iPhysicalHeight = 0;
    CViewport iViewport;
    std::uint32_t iFlag = perspective;
    std::string iName;
    CT3DVector<float> iProjector;
    float iProjectorBack = 0.0f;
    std::uint32_t iTag = 0;
};

// A camera from a scene-database camera record: field of view (the screen
// sizes stay), front, back, placement under the world frame and name. The
// camera keeps its kind.
void BuildCamera(const CDBCamera& record, CCamera& camera);

} // namespace Vezaziz
