/*
 * Derives the map from two validated frames' global placements, filling members only when the mask
 * equals exactly 2 or 7, and otherwise leaving them default-constructed.
 */
#include "engine/core/transformer.h"

namespace Vezaziz {

C3DTransformer::C3DTransformer(const C3DFrame& first, const C3DFrame& second, unsigned mask)
{
    first.Validate();
    second.Validate();
    if (mask == rotation) {
        iR = C3DRotation(first.GlobalRotation() / second.GlobalRotation());
    } else if (mask == (translation | rotation | scale)) {
        const float inverseScale = 1.0f / first.GlobalScale();
        iT = InverseTransform(first.GlobalRotation(),
                              (second.GlobalTranslation() - first.GlobalTranslation()) * inverseScale);
        iR = C3DRotation(first.GlobalRotation() / second.GlobalRotation());
        // With global scales 2 and 6, inverseScale is 0.5 and k is 3; iT was already divided by
        // the first scale, so k multiplies only iR.
        const float k = second.GlobalScale() * inverseScale;
        for (auto& row : iR.iM)
            for (float& x : row)
                x *= k;
        iS = InverseTransform(first.GlobalScale(), second.GlobalScale());
    }
}

} // namespace Vezaziz
