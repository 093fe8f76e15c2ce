// The engine console: the stream `console` and the printf-style `Console`
// hand each finished line to one replaceable handler, by default the
// debugger output. Main thread only.
#pragma once

#include <ostream>
#include <streambuf>

namespace Vezaziz {

using ConsoleHandler = void (*)(char const* line);

extern ConsoleHandler gConsoleHandler;

// The default handler: the debugger output.
void __Console(char const* text);

void Console(char const* format, ...) __attribute__((format(printf, 1, 2)));

ConsoleHandler ConsoleCallbackFunction();
ConsoleHandler ConsoleCallbackFunction(ConsoleHandler handler);

// Collects characters into lines of at most 1023 characters; a line feed,
// end of file or a full store delivers them. Flushing delivers nothing.
class CConsoleBuffer : public virtual std::streambuf {
public:
    CConsoleBuffer();
    ~CConsoleBuffer() override;
    CConsoleBuffer(const CConsoleBuffer&) = delete;
    CConsoleBuffer& operator=(const CConsoleBuffer&) = delete;

protected:
    void print();
    int overflow(int character) override;
    int sync() override;
    int underflow() override;

private:
    static constexpr int kSize = 1024;
    char* iBlock;
    char* iPosition;
};

// `console` behaves as the engine's std::ostream. The stream itself is built
// on first use, so static initialisers of any module may write to it.
class CConsoleStream {
public:
    static std::ostream& Stream();

    operator std::ostream&() const { return Stream(); }

    template <class T>
    std::ostream& operator<<(const T& value) const
    {
        return Stream() << value;
    }
    std::ostream& operator<<(std::ostream& (*manipulator)(std::ostream&)) const { return Stream() << manipulator; }
};

inline constexpr CConsoleStream console{};

} // namespace Vezaziz
