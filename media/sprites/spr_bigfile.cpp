/*
 * Reads sprite banks out of an archive through a stream whose pointer, cast to an integer, serves
 * as the file handle. Opening hands ownership to the caller, and the handle stays usable until
 * BigFileSpriteClose deletes the stream.
 */
#include "media/sprites/spr_bigfile.h"

#include <memory>

#include "media/bigfile/bf_stream.h"

std::intptr_t BigFileSpriteOpen(const char* name, std::intptr_t manager)
{
    auto* bfm = reinterpret_cast<CBigFileManager*>(manager);
    if (!name || !bfm)
        return 0;
    auto stream = std::make_unique<bfifstream>(bfm);
    stream->rdbuf()->open(name, std::ios::in | std::ios::binary);
    if (!stream->is_open())
        return 0;
    return reinterpret_cast<std::intptr_t>(stream.release());
}

std::uint32_t BigFileSpriteRead(std::intptr_t handle, void* buffer, std::uint32_t length, std::intptr_t)
{
    auto* stream = reinterpret_cast<bfifstream*>(handle);
    if (!stream || !stream->is_open() || !buffer)
        return 0;
    const std::streampos before = stream->tellg();
    if (before < 0)
        return 0;
    std::streamoff count = length;
    // A length of 0 asks for the rest of the stream: at position 100 of 1000, count becomes 900.
    if (length == 0) {
        stream->seekg(0, std::ios::end);
        const std::streampos end = stream->tellg();
        stream->seekg(before);
        count = end - before;
    }
    if (count <= 0)
        return 0;
    stream->read(static_cast<char*>(buffer), count);
    const std::streamsize got = stream->gcount();
    // A short read sets the end and fail bits; left set, they would make the next tellg return -1
    // and the next read give 0.
    stream->clear();
    return static_cast<std::uint32_t>(got);
}

void BigFileSpriteClose(std::intptr_t handle, std::intptr_t)
{
    auto* stream = reinterpret_cast<bfifstream*>(handle);
    if (!stream)
        return;
    stream->close();
    delete stream;
}
