/*
 * Formats printf-style messages into the shared tmpbuf; ScriptError passes the text on to
 * MessageError, while ScriptText leaves it there.
 */
#include "game/entities/script_report.h"

#include <cstdarg>
#include <cstdio>

#include "game/common/archives.h"
#include "game/common/log.h"

void ScriptError(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // Each call overwrites the previous text, so no argument may point into tmpbuf itself.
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
