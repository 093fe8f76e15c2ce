#include "tools/contentkit/units.h"

namespace contentkit {

void PlanInterface(const fs::path&, std::vector<Unit>&) {}

} // namespace contentkit
