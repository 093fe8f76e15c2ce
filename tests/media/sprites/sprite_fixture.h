// Shared by the sprite tests: banks in memory served through the file
// callbacks, pictures, and a 16-bit target.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "media/sprites/spr_create.h"
#include "media/sprites/spr_library.h"
#include "media/sprites/spr_types.h"

namespace sprtest {

inline constexpr SPR_VIDEO kVideo555 = {1, 10, 3, 5, 3, 0, 3};
inline constexpr SPR_VIDEO kVideo565 = {0, 11, 3, 5, 2, 0, 3};

// Files by name, read through the callbacks.
struct MemoryFiles {
    // An open handle points at the vector stored here, and map nodes keep their address when other
    // names are added, so an entry must stay in the map until the handles on it are closed.
    std::map<std::string, std::vector<std::uint8_t>> files;
    struct Open {
        const std::vector<std::uint8_t>* data;
        std::size_t pos;
    };

    // The callbacks are static functions without an object, so they share this one instance; a
    // stored file stays for later tests until its name is assigned again.
    static MemoryFiles& Get()
    {
        static MemoryFiles instance;
        return instance;
    }
    // An unknown name gives 0, the failure value; otherwise the handle is a heap object that lives
    // until CloseFile deletes it.
    static std::intptr_t OpenFile(const char* name, std::intptr_t)
    {
        auto it = Get().files.find(name);
        if (it == Get().files.end())
            return 0;
        return reinterpret_cast<std::intptr_t>(new Open{&it->second, 0});
    }
    static std::uint32_t ReadFile(std::intptr_t handle, void* buffer, std::uint32_t length, std::intptr_t)
    {
        auto* f = reinterpret_cast<Open*>(handle);
        std::size_t left = f->data->size() - f->pos;
        // A length of 0 asks for all that is left. Other lengths are cut at the end of the file: 8
        // bytes asked at position 8 of a 10-byte file give 2.
        std::size_t n = length == 0 ? left : std::min<std::size_t>(length, left);
        if (n > 0)
            std::memcpy(buffer, f->data->data() + f->pos, n);
        f->pos += n;
        return static_cast<std::uint32_t>(n);
    }
    static void CloseFile(std::intptr_t handle, std::intptr_t) { delete reinterpret_cast<Open*>(handle); }
    static void Install() { Spr_FileFonction(OpenFile, ReadFile, CloseFile, 0); }
};

// A bank file: the tag, then the body.
inline std::vector<std::uint8_t> BankFile(const std::vector<std::uint8_t>& body, const char* tag = "SPRVORN ")
{
    // Exactly eight bytes are taken, so a tag needs at least eight characters; the blank ending
    // the default one is its eighth.
    std::vector<std::uint8_t> file(tag, tag + 8);
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

inline std::vector<std::uint8_t> Encode(const std::vector<std::uint16_t>& picture, int w, int h, int kind,
                                        const std::vector<std::uint8_t>* alpha = nullptr)
{
    // Four bytes a pixel plus 64, so 4 x 4 gets 128 bytes; the buffer is then cut to the size the
    // encoder returned. Kinds other than 0 and 1 read alpha, which must not be null for them.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w * h) * 4 + 64);
    int size = 0;
    if (kind == 0)
        size = Spr_CreatBlock(picture.data(), out.data(), w, h, 0, out.size());
    else if (kind == 1)
        size = Spr_CreatAlpha(picture.data(), out.data(), w, h, 0, out.size());
    else
        size = Spr_CreatSpr(picture.data(), alpha->data(), out.data(), w, h, 0, out.size());
    out.resize(static_cast<std::size_t>(size));
    return out;
}

// A 16-bit target with clip limits over the whole of it.
struct Target {
    int width, height;
    std::vector<std::uint16_t> pixels;
    SPR_ECR ecr;
    Target(int w, int h, std::uint16_t fill = 0) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), fill)
    {
        // The row length is in bytes, two for each pixel. The structure keeps a raw pointer into
        // pixels, so pixels must not be resized afterwards.
        ecr = {pixels.data(), w * 2, 0, h, 0, w};
    }
    std::uint16_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Starts the library with the module and memory files; loads a body.
inline int LoadBody(const std::string& name, const std::vector<std::uint8_t>& body, std::vector<std::uint8_t>& buffer,
                    const char* tag = "SPRVORN ")
{
    MemoryFiles::Get().files[name] = BankFile(body, tag);
    MemoryFiles::Install();
    // The buffer has room for the body alone, without the eight tag bytes: a file of 100 bytes is
    // loaded into 92.
    buffer.assign(body.size(), 0);
    return Spr_Load(name.c_str(), buffer.data(), buffer.size());
}

} // namespace sprtest
