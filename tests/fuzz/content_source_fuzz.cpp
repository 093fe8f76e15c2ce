// The content kit's source syntax over arbitrary bytes: statements, then
// every kind of option read from each, and a texture made from any that
// describes one. Mistakes must come out as SourceError, nothing else.
#include <cstdint>
#include <string>

#include "tools/contentkit/source.h"
#include "tools/contentkit/textures.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 1 << 14)
        return 0;
    using namespace contentkit;
    try {
        for (const Statement& s : ParseStatements(std::string(reinterpret_cast<const char*>(data), size), "fuzz")) {
            for (const char* key : {"at", "size", "from", "colour", "links", "texture", "y", "count"}) {
                try {
                    s.Text(key, "");
                    s.Number(key, 0);
                    s.Integer(key, 0);
                    s.Triple(key, Vec3{});
                    s.Colour(key, Vec3{});
                    s.Words(key);
                    s.Pair(key);
                } catch (const SourceError&) {
                }
            }
            try {
                s.NumberArg(0, "a number");
                s.Done(1);
            } catch (const SourceError&) {
            }
            if (s.Keyword() == "texture") {
                try {
                    const TextureSpec t = ReadTextureSpec(s);
                    if (t.size <= 64)
                        MakeTexture(t);
                } catch (const SourceError&) {
                }
            }
        }
    } catch (const SourceError&) {
    }
    return 0;
}
