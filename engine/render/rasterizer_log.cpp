/*
 * Remembers up to 256 distinct keys for the whole run and answers whether a key is new.
 */
#include "engine/render/rasterizer_log.h"

#include <algorithm>
#include <vector>

#include "engine/core/console.h"

namespace Vezaziz {

bool RasterizerFirstReport(std::uint64_t key)
{
    constexpr std::size_t kKeys = 256;
    static std::vector<std::uint64_t> seen;
    static bool full = false;
    if (full || std::find(seen.begin(), seen.end(), key) != seen.end())
        return false;
    // Reached only by a new key: the 257th prints the closing line, and `full` then silences every
    // later call.
    if (seen.size() == kKeys) {
        full = true;
        Console("Software rasterizer: further messages not shown\n");
        return false;
    }
    seen.push_back(key);
    return true;
}

} // namespace Vezaziz
