// The scripted-input reader (--keys) over arbitrary bytes: it accepts
// events in frame order, or refuses with a message naming a line.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "game/common/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 1 << 16)
        return 0;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<ScriptEvent> events;
    std::string error;
    if (!ParseInputScript(in, events, error)) {
        if (error.find("line") == std::string::npos)
            std::abort();
        return 0;
    }
    const auto byFrame = [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; };
    if (!std::is_sorted(events.begin(), events.end(), byFrame))
        std::abort();
    for (const ScriptEvent& e : events)
        if (e.frame < 0 || (e.kind == ScriptEvent::button && e.code > 2))
            std::abort();
    return 0;
}
