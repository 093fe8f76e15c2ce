/*
 * Formats printf-style messages into the shared tmpbuf, cut to its size; ScriptError passes the
 * text to MessageError, while ScriptText leaves it there until the next call overwrites it.
 */
#include "game/scenario/script_report.h"

#include <cstdarg>
#include <cstdio>

#include "game/shell/log.h"
#include "game/world/archives.h"

void ScriptError(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(tmpbuf, sizeof tmpbuf, format, arguments);
    va_end(arguments);
    MessageError(tmpbuf);
}

void ScriptText(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(tmpbuf, sizeof tmpbuf, format, arguments);
    va_end(arguments);
}
