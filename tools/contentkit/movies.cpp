#include "tools/contentkit/units.h"

namespace contentkit {

void PlanMovies(const fs::path&, std::vector<Unit>&) {}

} // namespace contentkit
