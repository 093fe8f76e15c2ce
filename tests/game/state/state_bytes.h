// A game-state object's block as bytes: saved into a scratch file and read
// back, or written to one and loaded, as a saved game holds it.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/state/interface_moteur.h"

namespace state_test {

namespace detail {
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using ScratchFile = std::unique_ptr<std::FILE, FileCloser>;
} // namespace detail

inline std::string SavedBytes(const CInterfaceMoteur& im)
{
    const detail::ScratchFile f(std::tmpfile());
    EXPECT_TRUE(im.save(f.get()));
    const long size = std::ftell(f.get());
    std::rewind(f.get());
    std::string bytes(static_cast<std::size_t>(size), '\0');
    EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), f.get()), bytes.size());
    return bytes;
}

inline bool LoadBytes(CInterfaceMoteur& im, const std::string& bytes)
{
    const detail::ScratchFile f(std::tmpfile());
    std::fwrite(bytes.data(), 1, bytes.size(), f.get());
    std::rewind(f.get());
    return im.load(f.get());
}

} // namespace state_test
