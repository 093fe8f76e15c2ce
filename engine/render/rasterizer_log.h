// Messages of the software rasterizers' front ends, given once per
// condition so that a frame loop asking for the same thing again and again
// does not flood the console.
#pragma once

#include <cstdint>

namespace Vezaziz {

// True the first time `key` is seen. Past a few hundred distinct keys one
// last line says so and nothing more is reported.
bool RasterizerFirstReport(std::uint64_t key);

} // namespace Vezaziz
