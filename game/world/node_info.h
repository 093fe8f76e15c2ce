// Node data of a place's waypoint graph (CTGraph of string, float and
// NodeInfo), with the path search's working values.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/vector.h"

struct NodeInfo {
    NodeInfo() = default;
    NodeInfo(const std::string& nodeName, const Vezaziz::CT3DVector<float>& position, float nodeRadius, float cost)
        : translation(position), radius(nodeRadius), name(nodeName), coeff(cost)
    {
    }

    Vezaziz::CT3DVector<float> translation;
    float radius = 0.0f;
    std::string parent;
    std::string name;
    float g = 0.0f;
    float h = 0.0f;
    float f = 0.0f;
    float coeff = 0.0f;
    std::int32_t close = 0;
    std::int32_t open = 0;
};
