// One waypoint of a character's path: the path is a cubic Hermite curve
// through the waypoints with Catmull-Rom tangents.
#pragma once

#include <ostream>

#include "engine/core/vector.h"

struct SPassageInfo {
    SPassageInfo() = default;
    SPassageInfo(const Vezaziz::CT3DVector<float>& translation_, float radius_)
        : translation(translation_), radius(radius_)
    {
    }
    SPassageInfo(const Vezaziz::CT3DVector<float>& translation_, float radius_,
                 const Vezaziz::CT3DVector<float>& tangentIn_, const Vezaziz::CT3DVector<float>& tangentOut_)
        : translation(translation_), tangentIn(tangentIn_), tangentOut(tangentOut_), radius(radius_)
    {
    }

    Vezaziz::CT3DVector<float> translation;
    Vezaziz::CT3DVector<float> tangentIn;
    Vezaziz::CT3DVector<float> tangentOut;
    // The waypoint's tolerance; for the last one, the goal radius.
    float radius = 0.0f;
};

// The three vectors, separated by single spaces.
std::ostream& operator<<(std::ostream& out, const SPassageInfo& info);
