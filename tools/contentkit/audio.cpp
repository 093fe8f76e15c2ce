#include "tools/contentkit/units.h"

namespace contentkit {

void PlanAudio(const fs::path&, std::vector<Unit>&) {}

} // namespace contentkit
