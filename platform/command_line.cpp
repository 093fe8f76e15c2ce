#include "platform/command_line.h"

#include <cstring>

namespace Vezaziz {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

char const* SkipBlanks(char const* p)
{
    while (IsBlank(*p))
        ++p;
    return p;
}

} // namespace

CCommandLine::CCommandLine(char const* line)
{
    if (line == nullptr)
        line = "";
    iBlock = std::make_unique<char[]>(std::strlen(line) + 1);
    char* out = iBlock.get();
    char const* p = SkipBlanks(line);
    while (*p != '\0') {
        char* start = out;
        if (*p == '"') {
            ++p;
            while (*p != '\0' && *p != '"')
                *out++ = *p++;
            if (*p == '"')
                p = SkipBlanks(p + 1);
        } else {
            while (*p != '\0' && !IsBlank(*p)) {
                if (*p != '"')
                    *out++ = *p;
                ++p;
            }
            p = SkipBlanks(p);
        }
        *out++ = '\0';
        iTable.push_back(start);
    }
    iTable.push_back(nullptr);
}

} // namespace Vezaziz
