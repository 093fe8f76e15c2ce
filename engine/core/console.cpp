#include "engine/core/console.h"

#include <cstdarg>
#include <cstdio>
#include <new>
#include <string>

#include "platform/host/debug_output.h"

namespace Vezaziz {

ConsoleHandler gConsoleHandler = __Console;

void __Console(char const* text) { OutputDebugStringA(text); }

namespace {

void Deliver(char const* text)
{
    ConsoleHandler handler = gConsoleHandler != nullptr ? gConsoleHandler : __Console;
    handler(text);
}

} // namespace

void Console(char const* format, ...)
{
    // Formats into a buffer of the text's own size: nothing is cut or
    // written past an end, however long the text.
    char local[512];
    va_list arguments;
    va_start(arguments, format);
    va_list again;
    va_copy(again, arguments);
    const int length = std::vsnprintf(local, sizeof local, format, arguments);
    va_end(arguments);
    if (length < 0) {
        va_end(again);
        return;
    }
    if (static_cast<std::size_t>(length) < sizeof local) {
        va_end(again);
        Deliver(local);
        return;
    }
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, again);
    va_end(again);
    Deliver(text.c_str());
}

ConsoleHandler ConsoleCallbackFunction() { return gConsoleHandler; }

ConsoleHandler ConsoleCallbackFunction(ConsoleHandler handler)
{
    ConsoleHandler previous = gConsoleHandler;
    gConsoleHandler = handler;
    return previous;
}

// One byte beyond the store: a line feed that arrives in the last place
// (after 1023 characters) is delivered with its line, and its terminator
// still fits.
CConsoleBuffer::CConsoleBuffer() : iBlock(new char[kSize + 1]), iPosition(iBlock) { iBlock[0] = '\0'; }

CConsoleBuffer::~CConsoleBuffer() { delete[] iBlock; }

void CConsoleBuffer::print()
{
    *iPosition = '\0';
    iPosition = iBlock;
    Deliver(iBlock);
    iBlock[0] = '\0';
}

int CConsoleBuffer::overflow(int character)
{
    if (character == traits_type::eof()) {
        print();
        return 0;
    }
    *iPosition = static_cast<char>(character);
    if (character == '\n') {
        ++iPosition;
        print();
    } else if (iPosition == iBlock + kSize - 1) {
        print();
        iBlock[0] = static_cast<char>(character);
        iPosition = iBlock + 1;
    } else {
        ++iPosition;
    }
    return 0;
}

int CConsoleBuffer::sync() { return 0; }

int CConsoleBuffer::underflow() { return 0; }

std::ostream& CConsoleStream::Stream()
{
    // Never destroyed: static destructors of other modules may still log.
    struct Holder {
        CConsoleBuffer buffer;
        std::ostream stream{&buffer};
    };
    static Holder* holder = new Holder;
    return holder->stream;
}

} // namespace Vezaziz
