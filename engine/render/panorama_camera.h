// The six face orientations of a cube map with one square 90-degree camera
// shared by all faces: it hands out the camera turned to a face, and maps a
// pixel of the game camera's screen to a face and a pixel of that face.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/quaternion.h"
#include "engine/core/vector.h"
#include "engine/render/camera.h"

namespace Vezaziz {

class CPanoramaCamera {
public:
    static constexpr std::uint32_t kNoFace = 0xFFFFFFFF;

    // Faces of size × size pixels.
    explicit CPanoramaCamera(unsigned size);

    // The shared camera turned to a face (the rotation is applied only when
    // the face changes). Callers place it at the panorama's shooting point
    // through Frame.
    const CCamera& operator[](unsigned face) const;

    C3DFrame& Frame() { return iCamera.Frame(); }
    const C3DFrame& Frame() const { return iCamera.Frame(); }
    const CViewport& Viewport() const { return iCamera.Viewport(); }
    const CQuaternion& Rotation(unsigned face) const { return iRotations[face]; }

    // The face and face pixel that the ray through a pixel of the camera
    // meets first in face order; (the pixel, kNoFace) when none.
    std::pair<CT2DVector<int>, std::uint32_t> InverseProject(const CCamera& camera,
                                                             const CT2DVector<int>& pixel) const;

private:
    void Turn(unsigned face) const;

    CQuaternion iRotations[6];
    mutable CCamera iCamera;
    mutable std::uint32_t iLastVue = kNoFace;
};

} // namespace Vezaziz
