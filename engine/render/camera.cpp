/*
 * Keeps a camera's projection and tests points, balls and boxes against its view volume. Setters
 * store a value and refresh what depends on it: screen, angle, viewport and flag changes pass
 * through UpdateFocus, which ends in UpdateNormals, while the others call UpdateNormals directly.
 * Projection reads the focus and centre; the clip tests read the planes derived there. Box tests
 * first bring the box into camera space, then use either its bounding ball or ClipBox. The volume
 * tests return out when nothing can be visible, otherwise the bits of the planes involved.
 */
#include "engine/render/camera.h"

#include <cmath>

#include "engine/core/db_records.h"
#include "engine/core/quaternion.h"
#include "engine/core/scale.h"
#include "engine/core/transformer.h"

namespace Vezaziz {

namespace {

using V3 = CT3DVector<float>;

constexpr float kPi = 3.14159265358979f;

V3 UnitOf(const V3& v)
{
    const float n = v.Length();
    // A zero vector stays as it is, which avoids dividing by zero.
    return n > 0.0f ? v * (1.0f / n) : v;
}

} // namespace

// In the perspective kind, 76 degrees across 640 pixels gives a focus of about 409.6; 640x480 on a
// 4:3 screen has square pixels, so both axes share it.
CCamera::CCamera() { FieldOfView(kPi * 0.4222222f, 640, 480, 4, 3); }

void CCamera::Front(float front)
{
    iFront = front;
    UpdateNormals();
}

void CCamera::Back(float back)
{
    iBack = back;
    // The projective kind overwrites iBack in UpdateNormals, so the given value is kept apart.
    // With a projector z of 10 and a back of 3, iBack becomes 7; deriving it again from iBack
    // would give 3 on the next update.
    iProjectorBack = back;
    UpdateNormals();
}

// In the perspective and orthographic kinds this lasts until the next UpdateFocus, which computes
// the focus anew from the angle. The projective and mirror kinds keep it.
void CCamera::Focus(const CT2DVector<float>& focus)
{
    iFocus = focus;
    UpdateNormals();
}

void CCamera::Center(const CT2DVector<float>& center)
{
    iCenter = center;
    UpdateNormals();
}

void CCamera::Projector(const CT3DVector<float>& projector)
{
    iProjector = projector;
    UpdateNormals();
}

void CCamera::Viewport(const CViewport& viewport)
{
    iViewport = viewport;
    UpdateFocus();
}

void CCamera::Flag(std::uint32_t flag)
{
    iFlag = flag;
    UpdateFocus();
}

void CCamera::ScreenWidth(int width)
{
    iScreenWidth = width;
    UpdateFocus();
}

void CCamera::ScreenHeight(int height)
{
    iScreenHeight = height;
    UpdateFocus();
}

void CCamera::PhysicalScreenWidth(int width)
{
    iPhysicalWidth = width;
    UpdateFocus();
}

void CCamera::PhysicalScreenHeight(int height)
{
    iPhysicalHeight = height;
    UpdateFocus();
}

void CCamera::FieldOfView(float angle, int screenWidth, int screenHeight, int physicalWidth, int physicalHeight)
{
    iAngle = angle;
    // A width of -1 changes the angle alone: the other three sizes are then ignored and the stored
    // ones stay.
    if (screenWidth != -1) {
        iScreenWidth = screenWidth;
        iScreenHeight = screenHeight;
        iPhysicalWidth = physicalWidth;
        iPhysicalHeight = physicalHeight;
    }
    UpdateFocus();
}

void CCamera::UpdateFocus()
{
    const std::uint32_t kind = Kind();
    if (kind == perspective || kind == orthographic) {
        // The angle is in radians and spans the full width. At 90 degrees t is 2, so 640 pixels
        // give a perspective focus of 320.
        const float t = 2.0f * std::tan(iAngle / 2.0f);
        const float focusX = kind == perspective ? float(iScreenWidth) / t : 1.0f / t;
        // Corrects for pixels that are not square; the physical sizes matter only as a ratio.
        // 1280x720 shown on 4:3 gives 1.778 / 1.333 = 1.333, so the vertical focus is a third
        // larger.
        const float aspect = (float(iScreenWidth) / float(iScreenHeight)) /
                             (float(iPhysicalWidth) / float(iPhysicalHeight));
        iFocus = CT2DVector<float>(focusX, focusX * aspect);
    }
    UpdateNormals();
}

// Must run after any change to the focus, centre, viewport, projector or depth planes, since the
// clip tests use the results without checking them.
void CCamera::UpdateNormals()
{
    const float fx = iFocus.iC[0], fy = iFocus.iC[1];
    const float cx = iCenter.iC[0], cy = iCenter.iC[1];
    iInverseFocus = CT2DVector<float>(1.0f / fx, 1.0f / fy);
    switch (Kind()) {
    case perspective:
        // Each edge widened by one pixel outward.
        iDXLeftOverZ = (float(iViewport.iLeft) - cx - 1.0f) / fx;
        iDXRightOverZ = (float(iViewport.iRight) - cx + 1.0f) / fx;
        iDYTopOverZ = (float(iViewport.iTop) - cy - 1.0f) / fy;
        iDYBottomOverZ = (float(iViewport.iBottom) - cy + 1.0f) / fy;
        // The normals point out of the volume: -x + slope * z is positive exactly when x lies left
        // of the edge. Unit length makes that value a distance, which can be compared with a
        // radius.
        iLeftNormal = UnitOf(V3(-1.0f, 0.0f, iDXLeftOverZ));
        iRightNormal = UnitOf(V3(1.0f, 0.0f, -iDXRightOverZ));
        iTopNormal = UnitOf(V3(0.0f, -1.0f, iDYTopOverZ));
        iBottomNormal = UnitOf(V3(0.0f, 1.0f, -iDYBottomOverZ));
        break;
    case projective:
        iBack = iProjector.iC[2] - iProjectorBack;
        [[fallthrough]];
    case mirror: {
        // Planes through the projector point, without widening.
        const V3& p = iProjector;
        // ax is the projector's x minus the left edge's x on the plane z = 0. The plane through
        // that edge and the projector has the normal (-pz, 0, ax), which points outward when the
        // projector's z is positive.
        const float ax = p.iC[0] - (float(iViewport.iLeft) - cx) / fx;
        const float ay = p.iC[1] - (float(iViewport.iTop) - cy) / fy;
        const float bx = p.iC[0] - (float(iViewport.iRight) - cx) / fx;
        const float by = p.iC[1] - (float(iViewport.iBottom) - cy) / fy;
        iLeftNormal = UnitOf(V3(-p.iC[2], 0.0f, ax));
        iTopNormal = UnitOf(V3(0.0f, -p.iC[2], ay));
        iRightNormal = UnitOf(V3(p.iC[2], 0.0f, -bx));
        iBottomNormal = UnitOf(V3(0.0f, p.iC[2], -by));
        break;
    }
    // The orthographic kind gets no side planes here, which is why its boxes are tested as balls
    // and not by ClipBox.
    default:
        break;
    }
    // Comes after the switch because the projective case changes iBack. The factors map depth as
    // iFactor1 - iFactor2 / z, giving 0 at the front plane and 1 at the back: with 1 and 101 both
    // are 1.01, and 1.01 - 1.01 / 101 = 1. The two planes must differ.
    iFactor1 = iBack / (iBack - iFront);
    iFactor2 = iFactor1 * iFront;
}

CT3DVector<float> CCamera::Project(const CT3DVector<float>& v) const
{
    const float x = v.iC[0], y = v.iC[1], z = v.iC[2];
    // In the handled kinds the third component returned is 1 / z, from which InverseProject
    // recovers the depth; z must not be 0.
    const float w = 1.0f / z;
    const float fx = iFocus.iC[0], fy = iFocus.iC[1];
    switch (Kind()) {
    case perspective:
        return V3(x * fx * w + iCenter.iC[0], y * fy * w + iCenter.iC[1], w);
    case orthographic:
        return V3(x * fx + iCenter.iC[0], y * fy + iCenter.iC[1], w);
    case projective:
    case mirror: {
        const V3& p = iProjector;
        // t is where the line from the point to the projector crosses the plane z = 0. With z = 2
        // and a projector z of -2, t is 0.5, so the crossing lies halfway between them.
        const float t = z / (z - p.iC[2]);
        return V3(fx * (t * p.iC[0] + (1.0f - t) * x) + iCenter.iC[0],
                  fy * (t * p.iC[1] + (1.0f - t) * y) + iCenter.iC[1], w);
    }
    default:
        return V3();
    }
}

CT3DVector<float> CCamera::InverseProject(const CT3DVector<float>& s) const
{
    const float sx = s.iC[0], sy = s.iC[1], w = s.iC[2];
    switch (Kind()) {
    case perspective: {
        // With a focus and centre of 320, a screen x of 480 and w of 0.5 give z = 2 and x = 160 /
        // 320 * 2 = 1. The projective and mirror kinds have no inverse here.
        const float z = 1.0f / w;
        return V3((sx - iCenter.iC[0]) * (1.0f / iFocus.iC[0]) * z, (sy - iCenter.iC[1]) * (1.0f / iFocus.iC[1]) * z,
                  z);
    }
    case orthographic:
        return V3((sx - iCenter.iC[0]) / iFocus.iC[0], (sy - iCenter.iC[1]) / iFocus.iC[1], 1.0f / w);
    default:
        return V3();
    }
}

// Uses the perspective formula whatever the kind, and adds the scaled depth ahead of w.
CT4DVector<float> CCamera::PerspectiveHomogeneousProject(const CT3DVector<float>& v) const
{
    const float w = 1.0f / v.iC[2];
    return CT4DVector<float>(v.iC[0] * iFocus.iC[0] * w + iCenter.iC[0], v.iC[1] * iFocus.iC[1] * w + iCenter.iC[1],
                             iFactor1 - iFactor2 * w, w);
}

std::uint32_t CCamera::Clip(const CT3DVector<float>& v) const
{
    const std::uint32_t kind = Kind();
    if (kind != perspective && kind != orthographic && kind != projective && kind != mirror)
        return none;
    const float x = v.iC[0], y = v.iC[1], z = v.iC[2];
    std::uint32_t code = none;
    if (z < iFront)
        code |= front;
    else if (z > iBack)
        code |= back;
    if (kind == perspective) {
        // Multiplying the slopes by z spares a division; the slopes carry the one-pixel margin,
        // whereas the other kinds below compare with the bare viewport.
        if (x < z * iDXLeftOverZ)
            code |= left;
        else if (x > z * iDXRightOverZ)
            code |= right;
        if (y < z * iDYTopOverZ)
            return code | top;
        if (y > z * iDYBottomOverZ)
            code |= bottom;
        return code;
    }
    const V3 s = Project(v);
    if (s.iC[0] < float(iViewport.iLeft))
        code |= left;
    else if (s.iC[0] > float(iViewport.iRight))
        code |= right;
    if (s.iC[1] < float(iViewport.iTop))
        return code | top;
    if (s.iC[1] > float(iViewport.iBottom))
        code |= bottom;
    return code;
}

// Returns out for a ball wholly beyond one plane, otherwise the bits it collected. With the front
// at 1, the back at 100 and r = 2, z = -1 is out, z = 2 sets front, and z = 50 sets neither depth
// bit.
std::uint32_t CCamera::Clip(const CT3DVector<float>& c, float r) const
{
    const std::uint32_t kind = Kind();
    if (kind != perspective && kind != orthographic)
        return none;
    const float z = c.iC[2];
    if (z + r <= iFront || z - r > iBack)
        return out;
    std::uint32_t code = none;
    if (z - r <= iFront)
        code |= front;
    if (z + r > iBack)
        code |= back;
    if (kind == perspective) {
        const float x = c.iC[0], y = c.iC[1];
        // Signed distances of the centre from the side planes. They pass through the eye at the
        // origin, so there is no constant term, and the normal component known to be zero is left
        // out.
        const float d[4] = {
            iLeftNormal.iC[0] * x + iLeftNormal.iC[2] * z,
            iRightNormal.iC[0] * x + iRightNormal.iC[2] * z,
            iTopNormal.iC[1] * y + iTopNormal.iC[2] * z,
            iBottomNormal.iC[1] * y + iBottomNormal.iC[2] * z,
        };
        const std::uint32_t bits[4] = {left, right, top, bottom};
        for (int i = 0; i < 4; ++i) {
            if (d[i] > r)
                return out;
            // Between -r and r the ball straddles the plane; at -r or below it lies entirely
            // inside.
            if (d[i] > -r)
                code |= bits[i];
        }
        return code;
    }
    const V3 s = Project(c);
    // The two focus values may differ, so the radius is turned into pixels separately for each
    // axis.
    const float rx = r * iFocus.iC[0], ry = r * iFocus.iC[1];
    const float sx = s.iC[0], sy = s.iC[1];
    if (sx < float(iViewport.iLeft)) {
        if (sx + rx < float(iViewport.iLeft))
            return out;
        code |= left;
    } else if (sx > float(iViewport.iRight)) {
        if (sx - rx > float(iViewport.iRight))
            return out;
        code |= right;
    }
    if (sy < float(iViewport.iTop)) {
        if (sy + ry < float(iViewport.iTop))
            return out;
        return code | top;
    }
    if (sy > float(iViewport.iBottom)) {
        if (sy - ry > float(iViewport.iBottom))
            return out;
        code |= bottom;
    }
    return code;
}

// c is the box's centre and a its three half-axes, both in camera space. Their absolute z parts
// add up to the farthest the box reaches from its centre in depth.
std::uint32_t CCamera::ClipBox(const CT3DVector<float>& c, const CT3DVector<float> (&a)[3]) const
{
    const float e = std::fabs(a[0].iC[2]) + std::fabs(a[1].iC[2]) + std::fabs(a[2].iC[2]);
    const float z = c.iC[2];
    if (z + e <= iFront || z - e > iBack)
        return out;
    std::uint32_t code = none;
    if (z - e <= iFront)
        code |= front;
    if (z + e > iBack)
        code |= back;
    // The side planes meet at the eye, which is the origin in perspective and the projector
    // otherwise, so distances are measured from there.
    const V3 q = Kind() == perspective ? V3() : iProjector;
    const V3 d = c - q;
    const V3* normals[4] = {&iLeftNormal, &iRightNormal, &iTopNormal, &iBottomNormal};
    const std::uint32_t bits[4] = {left, right, top, bottom};
    for (int i = 0; i < 4; ++i) {
        const V3& n = *normals[i];
        const float distance = DotProduct(n, d);
        // The box's reach along the normal takes the place of a ball's radius. Half-axes of 1, 2
        // and 3 along x, y and z, with the normal (0.6, 0, 0.8), give 0.6 + 0 + 2.4 = 3.
        const float extent =
            std::fabs(DotProduct(n, a[0])) + std::fabs(DotProduct(n, a[1])) + std::fabs(DotProduct(n, a[2]));
        if (distance > extent)
            return out;
        if (distance > -extent)
            code |= bits[i];
    }
    return code;
}

namespace {

// A point of the object frame in the camera frame's space.
V3 ToCameraSpace(const C3DFrame& camera, const C3DFrame& object, const V3& p)
{
    const V3 world = Transform(object.GlobalRotation(), p * float(object.GlobalScale())) + object.GlobalTranslation();
    // Undoes the camera's placement in reverse order: translation, rotation, then scale. For an
    // unrotated camera at z = -10 with scale 2, a world z of 4 becomes 14 / 2 = 7.
    return InverseTransform(camera.GlobalRotation(), world - camera.GlobalTranslation()) *
           (1.0f / float(camera.GlobalScale()));
}

// Gives a box of zero size a radius of 1, so it is tested as a small ball and not as a point.
float NonZero(float v) { return v == 0.0f ? 1.0f : v; }

} // namespace

std::uint32_t CCamera::Clip(const C3DFrame& frame, const COBBox& box) const
{
    const std::uint32_t kind = Kind();
    if (kind != perspective && kind != orthographic && kind != projective && kind != mirror)
        return none;
    // Both frames are validated before their global values are read below; keep this order.
    frame.Validate();
    iFrame.Validate();
    const V3 c = ToCameraSpace(iFrame, frame, box.iCenter);
    if (kind == orthographic) {
        // Takes the radius from object units through world units into camera units: 2 at object
        // scale 3 and camera scale 2 becomes 3.
        const float radius = NonZero(NonZero(box.iRadius) * float(frame.GlobalScale())) / float(iFrame.GlobalScale());
        return Clip(c, radius);
    }
    const float s = float(InverseTransform(iFrame.GlobalScale(), frame.GlobalScale()));
    V3 a[3];
    // The half-axes are directions, so they are rotated and scaled but not translated.
    for (int i = 0; i < 3; ++i)
        a[i] = InverseTransform(iFrame.GlobalRotation(),
                                Transform(frame.GlobalRotation(), box.iAxis[i] * box.iScale[i] * s));
    return ClipBox(c, a);
}

std::uint32_t CCamera::Clip(const C3DTransformer& transformer, const COBBox& box) const
{
    const std::uint32_t kind = Kind();
    if (kind != perspective && kind != orthographic && kind != projective && kind != mirror)
        return none;
    // The camera's own frame is not consulted, so the transformer must lead straight into camera
    // space. The centre and axes use iR without iS, so iR has to carry the scale already; the
    // radius is a plain length and takes iS itself.
    const V3 c = transformer.iR * box.iCenter + transformer.iT;
    if (kind == orthographic)
        return Clip(c, NonZero(float(transformer.iS) * NonZero(box.iRadius)));
    V3 a[3];
    for (int i = 0; i < 3; ++i)
        a[i] = transformer.iR * (box.iAxis[i] * box.iScale[i]);
    return ClipBox(c, a);
}

std::uint32_t CCamera::Clip(const C3DFrame& frame, const CAABBox& box) const
{
    frame.Validate();
    iFrame.Validate();
    // Half the diagonal is the radius of a ball that holds the box however it is turned: sides of
    // 2, 4 and 4 have a diagonal of 6 and a radius of 3. In the projective and mirror kinds the
    // ball test returns none.
    const float half = NonZero((box.iMax - box.iMin).Length() * 0.5f);
    const float radius = NonZero(NonZero(half * float(frame.GlobalScale())) / float(iFrame.GlobalScale()));
    return Clip(ToCameraSpace(iFrame, frame, (box.iMin + box.iMax) * 0.5f), radius);
}

void BuildCamera(const CDBCamera& record, CCamera& camera)
{
    // The -1 keeps the camera's current screen and physical sizes, so the 4 and 3 have no effect.
    camera.FieldOfView(record.fieldOfView, -1, -1, 4, 3);
    // This refresh still uses the old back plane; the depth factors match the record once Back has
    // run too.
    camera.Front(record.front);
    camera.Back(record.back);
    camera.Frame().Rotation(C3DFrame::World(), record.rotation);
    camera.Frame().Translation(C3DFrame::World(), record.translation);
    camera.Name(record.name);
}

} // namespace Vezaziz
