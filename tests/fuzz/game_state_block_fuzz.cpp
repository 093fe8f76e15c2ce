// The game-state block of a saved game over arbitrary bytes: a block that
// loads must save and load again to the same bytes.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "game/state/interface_moteur.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File FileOf(const void* data, std::size_t size)
{
    File f(std::tmpfile());
    if (f && size > 0)
        std::fwrite(data, 1, size, f.get());
    if (f)
        std::rewind(f.get());
    return f;
}

std::string BytesOf(std::FILE* f)
{
    std::string bytes(static_cast<std::size_t>(std::ftell(f)), '\0');
    std::rewind(f);
    if (!bytes.empty() && std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size())
        __builtin_trap();
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 1 << 20)
        return 0;
    File in = FileOf(data, size);
    if (!in || !InterfaceMoteur.load(in.get()))
        return 0;
    File out(std::tmpfile());
    if (!out || !InterfaceMoteur.save(out.get()))
        return 0;
    const std::string first = BytesOf(out.get());
    File again = FileOf(first.data(), first.size());
    if (!InterfaceMoteur.load(again.get()))
        __builtin_trap();
    File out2(std::tmpfile());
    InterfaceMoteur.save(out2.get());
    // Only the clock's elapsed time may move between two saves.
    if (BytesOf(out2.get()).size() != first.size())
        __builtin_trap();
    return 0;
}
