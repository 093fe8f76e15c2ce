// The ZB2 readers over arbitrary bytes, then the depth conversions a
// panorama load makes.
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/render/blit.h"
#include "engine/render/hzbuffer.h"
#include "engine/render/system_memory_surface.h"
#include "engine/render/zb2.h"

using namespace Vezaziz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 1 << 20)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        std::istringstream in(bytes);
        CSystemMemorySurface depth;
        CZB2Header header;
        std::string error;
        if (LoadZB2Image(in, depth, header, error)) {
            CSystemMemorySurface packed(depth.Width(), depth.Height(), CPixelFormat(CPixelFormat::d16));
            CSystemMemorySurface integer(depth.Width(), depth.Height(), CPixelFormat(CPixelFormat::z32));
            Blit(packed, depth);
            Blit(integer, depth);
            CHZBuffer z(16);
            BlitHZB(z.Surface(), depth);
            z.Update();
            z.ViewportVisible(0, 0, 15, 15, 0.5f);
        }
    }
    {
        std::istringstream in(bytes);
        CSystemMemorySurface small(3, 2, CPixelFormat(CPixelFormat::d32));
        LoadZB2(in, small);
    }
    return 0;
}
