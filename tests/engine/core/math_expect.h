// Comparisons of math values within a tolerance, for the tests.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/quaternion.h"
#include "engine/core/vector.h"

namespace mathtest {

inline void ExpectNear(const Vezaziz::CT3DVector<float>& a, const Vezaziz::CT3DVector<float>& b,
                       float tolerance = 1e-5f)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(a[i], b[i], tolerance) << "component " << i;
}

// q and -q are the same rotation.
inline void ExpectSameRotation(const Vezaziz::CQuaternion& a, const Vezaziz::CQuaternion& b, float tolerance = 1e-5f)
{
    const float sign = DotProduct(a, b) < 0.0f ? -1.0f : 1.0f;
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(a[i], sign * b[i], tolerance) << "component " << i;
}

} // namespace mathtest
