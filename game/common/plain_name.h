// Names that become one component of a data path (a language folder, a
// movie or voice file): they must stay one component.
#pragma once

#include <string_view>

// Not empty, not "." or "..", and without '/', '\\' or ':'.
inline bool IsPlainName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string_view::npos;
}
