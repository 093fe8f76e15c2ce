// The round trip the record fuzz targets run on an entity.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace recordfuzz {

// Loads an entity from the given bytes, saves it, loads that save and saves again. A refused first
// load ends the run quietly; a refused second load or differing saves trap. Each stage has its own
// temporary file, closed by its owning pointer.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

inline File FileOf(const void* data, std::size_t size)
{
    File f(std::tmpfile());
    if (f && size > 0)
        std::fwrite(data, 1, size, f.get());
    if (f)
        std::rewind(f.get());
    return f;
}

template <class Entity>
std::string Saved(Entity& entity)
{
    File f(std::tmpfile());
    if (!f || !entity.save(f.get()))
        __builtin_trap();
    // The position after saving is taken as the length, so save must finish at the end of what it
    // wrote.
    std::string bytes(static_cast<std::size_t>(std::ftell(f.get())), '\0');
    std::rewind(f.get());
    if (!bytes.empty() && std::fread(bytes.data(), 1, bytes.size(), f.get()) != bytes.size())
        __builtin_trap();
    return bytes;
}

template <class Entity>
void RoundTrip(Entity& entity, const std::uint8_t* data, std::size_t size)
{
    if (size > 1 << 20)
        return;
    File in = FileOf(data, size);
    if (!in || !entity.load(in.get()))
        return;
    const std::string first = Saved(entity);
    File again = FileOf(first.data(), first.size());
    if (!entity.load(again.get()))
        __builtin_trap();
    // Compared with the first save, not the input, which may hold bytes that save would write
    // differently.
    if (Saved(entity) != first)
        __builtin_trap();
}

} // namespace recordfuzz
