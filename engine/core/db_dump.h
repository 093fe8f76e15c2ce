// A readable summary of a scene database, for inspection: the version and
// environments, then materials, meshes, the instance hierarchy, animations,
// cameras and lights, each section only when it has entries.
#pragma once

#include <ostream>

#include "engine/core/db_records.h"

namespace Vezaziz {

std::ostream& operator<<(std::ostream& out, const CDBDatabase& db);

} // namespace Vezaziz
