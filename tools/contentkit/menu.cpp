#include "tools/contentkit/units.h"

namespace contentkit {

void PlanMenu(const fs::path&, std::vector<Unit>&) {}

} // namespace contentkit
