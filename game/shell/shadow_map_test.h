// Whether a world point stands in the light of the current decor's shadow
// map. The map covers the x and y extent of the decor's collision box and
// is laid in the frame of the decor's first collision element; a texel
// other than 0 is light. The map stays locked for reading while the test
// lives.
#pragma once

#include <optional>

#include "engine/core/frame.h"
#include "engine/core/vector.h"
#include "engine/render/surface_lock.h"

class CShadowMapTest {
public:
    // Without a map (mapOmbre 0) nothing is locked and nothing is lit.
    CShadowMapTest();
    CShadowMapTest(const CShadowMapTest&) = delete;
    CShadowMapTest& operator=(const CShadowMapTest&) = delete;

    // The decor has a shadow map.
    bool Active() const { return iActive; }
    // A decor whose collision decor holds no element has no frame to lay
    // the map in: nothing is lit there.
    bool Lit(const Vezaziz::CT3DVector<float>& point) const;

private:
    bool iActive = false;
    std::optional<Vezaziz::CSurfaceLockScope> iLock;
    const Vezaziz::C3DFrame* iFrame = nullptr;
    float iSx = 0.0f;
    float iSy = 0.0f;
};
