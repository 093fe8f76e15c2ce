// The affine map from one frame's coordinates into another's, taken from
// their global placements once and then applied to many points: with the
// full mask a point p of the second frame is iR·p + iT in the first.
// It does not follow later changes of the frames.
#pragma once

#include "engine/core/frame.h"
#include "engine/core/rotation.h"
#include "engine/core/scale.h"
#include "engine/core/vector.h"

namespace Vezaziz {

class C3DTransformer {
public:
    enum TransformationMaskType : unsigned { translation = 1, rotation = 2, scale = 4 };

    C3DTransformer() = default;
    // mask 2: the relative rotation alone; mask 7: the whole transform, the
    // relative scale folded into iR; any other mask: the identity.
    C3DTransformer(const C3DFrame& first, const C3DFrame& second, unsigned mask);

    CT3DVector<float> Transform(const CT3DVector<float>& p) const { return iR * p + iT; }

    CT3DVector<float> iT;
    C3DRotation iR;
    C3DScale iS;
};

} // namespace Vezaziz
