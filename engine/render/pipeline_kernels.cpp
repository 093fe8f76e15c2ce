// What the kernels of every path share: the state word, the object set-up
// and the box test.
#include <cmath>

#include "engine/core/rotation.h"
#include "engine/render/pipeline_kernels.h"

namespace Vezaziz {

// Carries an object's space into the camera's and sorts a camera-space box against the six view
// planes. A path computes the transform, takes the box centre and half-axes through it, then asks
// for the clip word, where 0 means no plane is crossed. The state word tells which of these
// results are current, so it has to be cleared before another object.
std::uint32_t flagPolygonPipelineAsm = 0;

void SetUpObjectTransform(CObjectTransform& transform, const C3DFrame& object, const CCamera& camera)
{
    const C3DFrame& k = camera.Frame();
    k.Validate();
    object.Validate();
    const float s = 1.0f / float(k.GlobalScale());
    const CT3DVector<float> t =
        InverseTransform(k.GlobalRotation(), object.GlobalTranslation() - k.GlobalTranslation()) * s;
    const C3DRotation r(k.GlobalRotation().Conjugate() * object.GlobalRotation());
    // The axes take both scales, the translation only the camera's: with camera scale 2 and object
    // scale 3 they are multiplied by 1.5 and 0.5.
    const float scale = s * float(object.GlobalScale());
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            transform.m[i][j] = scale * r.iM[i][j];
        transform.t[i] = t.iC[i];
    }
}

std::uint32_t ClipCameraSpaceBox(const CCamera& camera, const float c[3], const float (&a)[3][3])
{
    std::uint32_t code = 0;
    const float rz = std::fabs(a[0][2]) + std::fabs(a[1][2]) + std::fabs(a[2][2]);
    const float nearGap = camera.Front() - c[2];
    if (nearGap > rz)
        return CCamera::out;
    if (nearGap > -rz)
        code |= CCamera::front;
    const float farGap = c[2] - camera.Back();
    if (farGap > rz)
        return CCamera::out;
    if (farGap > -rz)
        code |= CCamera::back;
    // Left and right use the normals' x and z, top and bottom y and z.
    struct Side {
        const CT3DVector<float>& n;
        int axis;
        std::uint32_t bit;
    };
    const Side sides[4] = {{camera.LeftNormal(), 0, CCamera::left},
                           {camera.RightNormal(), 0, CCamera::right},
                           {camera.TopNormal(), 1, CCamera::top},
                           {camera.BottomNormal(), 1, CCamera::bottom}};
    for (const Side& side : sides) {
        const float nu = side.n.iC[side.axis], nz = side.n.iC[2];
        const float distance = nu * c[side.axis] + nz * c[2];
        // Half-extent of the box along the normal. The side planes pass through the camera, so
        // they need no offset. With r = 2, distance 3 is out, 1 sets the bit and −3 is inside
        // without it.
        const float r = std::fabs(nu * a[0][side.axis] + nz * a[0][2]) +
                        std::fabs(nu * a[1][side.axis] + nz * a[1][2]) + std::fabs(nu * a[2][side.axis] + nz * a[2][2]);
        if (distance > r)
            return CCamera::out;
        if (std::fabs(distance) < r)
            code |= side.bit;
    }
    return code;
}

} // namespace Vezaziz
