// Scene databases of simple models: one root instance of one mesh with one
// material, faces seen from the side their winding gives.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/db_records.h"
#include "tools/contentkit/geometry.h"

namespace contentkit {

// A database of the main exporter's kind, with one white material of that
// texture (none when `material` is empty).
Vezaziz::CDBDatabase ModelHeader(const std::string& material, const std::string& texture);
// `uv` holds three coordinates a face, in the faces' order; the instance is
// named `name`, as its mesh and material.
Vezaziz::CDBDatabase ModelRecords(const std::string& name, const std::vector<std::array<V3, 3>>& faces,
                                  const std::vector<V2>& uv, const std::string& texture);
std::string ModelDatabase(const std::string& name, const std::vector<std::array<V3, 3>>& faces,
                          const std::vector<V2>& uv, const std::string& texture);

} // namespace contentkit
