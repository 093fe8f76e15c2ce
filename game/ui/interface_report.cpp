/*
 * Formats a printf-style message into 1024 bytes, cutting longer text, and hands it to
 * MessageError.
 */
#include "game/ui/interface_report.h"

#include <cstdarg>
#include <cstdio>

#include "game/common/log.h"

void InterfaceError(const char* format, ...)
{
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    MessageError(text);
}
