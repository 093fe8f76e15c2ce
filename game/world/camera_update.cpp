#include "game/world/camera_update.h"

#include <algorithm>
#include <cmath>

#include "engine/core/quaternion.h"
#include "game/common/shell_globals.h"
#include "game/world/game_camera.h"

using namespace Vezaziz;
using V3 = CT3DVector<float>;

namespace {

constexpr double kPi = 3.14159265358979323846;
// The original's degrees: 360 / 3.14, not 360 / (2π).
constexpr float kDegreesPerHalfTurn = 0.3184713375796178f;

void FitToScreen(CCamera& c)
{
    const auto width = static_cast<int>(xSize);
    const auto height = static_cast<int>(ySize);
    c.Center(CT2DVector<float>(static_cast<float>(xSize) * 0.5f, static_cast<float>(ySize) * 0.5f));
    c.Viewport(CViewport(0, 0, width - 1, height - 1));
    c.FieldOfView(static_cast<float>(kPi * 0.4222222222222222), width, height, width, height);
    c.Front(20.0f);
    c.Back(64000.0f);
}

bool IsZero(const V3& v) { return v[0] == 0.0f && v[1] == 0.0f && v[2] == 0.0f; }

} // namespace

void UpdateCamera()
{
    if (cam_select != nullptr)
        for (CGCamera* c = cam_select->GetFirst(); c != nullptr; c = c->GetNext())
            FitToScreen(c->GetCam());
    if (pCamera_courante != nullptr)
        FitToScreen(*pCamera_courante);
    FitToScreen(Camera_Ecran);
    // The sine of 52 radians, as the screen objects were placed for it.
    Camera_Ecran.Frame().Translation(C3DFrame::World(), V3(0.0f, 0.0f, -(240.0f / std::sin(52.0f))));
}

void UpdateViewport()
{
    sceneViewport.Right(static_cast<int>(xSize) - 1);
    sceneViewport.Bottom(static_cast<int>(ySize) - 1);
}

void UpdatePanoramaViewport() { panoramaZViewport.Initialize(xSize, ySize); }

void affiche_warp_debug() {}

bool SensAngleC3DVector(V3 from, V3 to)
{
    from[1] = 0.0f;
    if (from[0] == 0.0f && from[2] == 0.0f)
        return false;
    from = from.Unit();
    if (IsZero(to))
        return false;
    to = to.Unit();
    to[1] = 0.0f;
    // The x of `to` in the frame that looks along `from` with the world's
    // up (0, -1, 0): its x axis is (from.z, 0, -from.x).
    return from[2] * to[0] - from[0] * to[2] <= 0.0f;
}

float AngleC3DVector(V3 from, V3 to)
{
    if (IsZero(from) || IsZero(to))
        return 0.0f;
    from = from.Unit();
    to = to.Unit();
    // The look-at frame's axis (0, 0, -1), and the chord between the two
    // directions (the zero vector, with a console line, when they are
    // equal).
    const V3 u = from * -1.0f;
    const V3 d = (to - from).Unit();
    // Rounding may take the cosine a hair past 1 for opposite directions.
    const float a = std::acos(std::clamp(DotProduct(u, d), -1.0f, 1.0f));
    const float sign = SensAngleC3DVector(from, to) ? 1.0f : -1.0f;
    return a * 360.0f * (sign * kDegreesPerHalfTurn);
}

float AngleC3DFrame(const C3DFrame& frame, V3 point, V3 direction)
{
    const V3 r = Transform(frame.Rotation(C3DFrame::World()), direction);
    return AngleC3DVector(r, point - frame.Translation(C3DFrame::World()));
}

float AngleC3DFrame(const C3DFrame&, const C3DFrame&) { return 0.0f; }
