/*
 * Writes non-null debug text to standard error, flushing each time.
 */
#include "platform/host/debug_output.h"

#include <cstdio>

void OutputDebugStringA(LPCSTR text)
{
    if (text == nullptr)
        return;
    std::fputs(text, stderr);
    std::fflush(stderr);
}
