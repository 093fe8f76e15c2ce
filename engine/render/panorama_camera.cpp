/*
 * Turns one shared camera to the cube face asked for and finds which face pixel a game camera's
 * pixel falls on. Lookups go through Turn, which changes the camera even in const methods, so a
 * reference from operator[] shows another face after a later lookup.
 */
#include "engine/render/panorama_camera.h"

#include "engine/core/float_to_int.h"
#include "engine/core/frame.h"
#include "engine/render/panorama.h"

namespace Vezaziz {

namespace {

using V3 = CT3DVector<float>;

} // namespace

CPanoramaCamera::CPanoramaCamera(unsigned size)
{
    // Forward and up of each face; camera space has y pointing down.
    const V3 down(0.0f, -1.0f, 0.0f);
    iRotations[CPanorama::front] = CQuaternion(V3(0, 0, 1), down);
    iRotations[CPanorama::back] = CQuaternion(V3(0, 0, -1), down);
    iRotations[CPanorama::left] = CQuaternion(V3(-1, 0, 0), down);
    iRotations[CPanorama::right] = CQuaternion(V3(1, 0, 0), down);
    // Forward is parallel to the y axis here, so the up vector has to come from the z axis.
    iRotations[CPanorama::up] = CQuaternion(V3(0, -1, 0), V3(0, 0, -1));
    iRotations[CPanorama::down] = CQuaternion(V3(0, 1, 0), V3(0, 0, 1));

    const int s = int(size);
    iCamera.FieldOfView(3.14159265358979f * 0.5012459f, s, s, s, s);
    iCamera.Center(CT2DVector<float>(float(size) / 2.0f, float(size) / 2.0f));
    // Viewport bounds are inclusive: size 512 gives 0 to 511, with the centre at 256.
    iCamera.Viewport(CViewport(0, 0, s - 1, s - 1));
    iCamera.Front(1.0f);
}

void CPanoramaCamera::Turn(unsigned face) const
{
    // The cache knows only rotations made here; one set through Frame would survive a request for
    // the same face. It starts as kNoFace, so the first request does turn the camera.
    if (face == iLastVue)
        return;
    iCamera.Frame().Rotation(C3DFrame::World(), iRotations[face]);
    iLastVue = face;
}

const CCamera& CPanoramaCamera::operator[](unsigned face) const
{
    Turn(face);
    return iCamera;
}

std::pair<CT2DVector<int>, std::uint32_t> CPanoramaCamera::InverseProject(const CCamera& camera,
                                                                          const CT2DVector<int>& pixel) const
{
    // The point at distance 10000 on the pixel's ray, in the world.
    const V3 r = camera.InverseProject(V3(float(pixel.iC[0]), float(pixel.iC[1]), 0.0001f));
    const C3DFrame& frame = camera.Frame();
    frame.Validate();
    const V3 world = Transform(frame.GlobalRotation(), r * float(frame.GlobalScale())) + frame.GlobalTranslation();
    for (unsigned face = 0; face < 6; ++face) {
        Turn(face);
        const V3 p = Convert(iCamera.Frame(), C3DFrame::World(), world);
        // Points not beyond the front plane are dropped before the projection divides by depth;
        // the negated test also rejects NaN.
        if (!(p.iC[2] > iCamera.Front()))
            continue;
        const V3 s = iCamera.Project(p);
        // Truncation goes toward zero, so -0.4 becomes 0 and still counts as inside.
        const int sx = TruncateToInt32(s.iC[0]), sy = TruncateToInt32(s.iC[1]);
        const CViewport& v = iCamera.Viewport();
        if (sx >= v.iLeft && sx <= v.iRight && sy >= v.iTop && sy <= v.iBottom)
            return {CT2DVector<int>(sx, sy), face};
    }
    return {pixel, kNoFace};
}

} // namespace Vezaziz
