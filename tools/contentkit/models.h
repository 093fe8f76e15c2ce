// Scene databases of simple models: one root instance of one mesh with one
// material, faces seen from the side their winding gives.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/contentkit/geometry.h"

namespace contentkit {

// `uv` holds three coordinates a face, in the faces' order.
std::string ModelDatabase(const std::string& name, const std::vector<std::array<V3, 3>>& faces,
                          const std::vector<V2>& uv, const std::string& texture);

} // namespace contentkit
