#include "tools/contentkit/units.h"

namespace contentkit {

void PlanDecors(const fs::path&, std::vector<Unit>&) {}

} // namespace contentkit
