// imgtool: checks and converts the engine's image files.
//   imgtool tga IN.tga OUT.tga   loads any readable TGA and writes it as a 16-bit TGA
//   imgtool zb2 FILE.zb2         prints a depth image's header and depth range
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/render/blit.h"
#include "engine/render/system_memory_surface.h"
#include "engine/render/tga.h"
#include "engine/render/zb2.h"

using namespace Vezaziz;

namespace {

// Converts a TGA to the engine's 16-bit form or summarises a depth image, one command per run.
// Both commands load the file through the engine's own loader into a system memory surface and
// report failures through Fail. The exit status is 0 on success, 1 when a file fails and 2 when
// the arguments do not fit.
int Usage()
{
    std::fprintf(stderr, "usage: imgtool tga IN.tga OUT.tga\n       imgtool zb2 FILE.zb2\n");
    return 2;
}

// Returns the exit status as well as printing, so a caller can leave with a single return.
int Fail(const std::string& file, const std::string& message)
{
    std::fprintf(stderr, "imgtool: %s: %s\n", file.c_str(), message.c_str());
    return 1;
}

int ConvertTga(const std::string& input, const std::string& output)
{
    std::ifstream in(input, std::ios::binary);
    if (!in)
        return Fail(input, "cannot open");
    CSystemMemorySurface image, palette;
    std::string error;
    if (!LoadTGAImage(in, image, palette, error))
        return Fail(input, error);
    CSystemMemorySurface expanded;
    const CSurface* picture = &image;
    // A valid palette means the image holds indices, which are expanded to colours before saving;
    // otherwise the image is saved directly.
    if (palette.IsValid()) {
        // The palette's own format keeps every entry as it is, index 0 included.
        ExpandColorMap(image, palette, expanded);
        picture = &expanded;
    }
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    if (!out)
        return Fail(output, "cannot create");
    SaveTGA(out, *picture);
    // Closing flushes what is still buffered, so the test after it also catches a write that fails
    // only at the end.
    out.close();
    if (!out)
        return Fail(output, "write failed");
    std::printf("%s: %u x %u, type %s -> %s\n", input.c_str(), image.Width(), image.Height(),
                image.PixelFormat().Name().c_str(), output.c_str());
    return 0;
}

int ShowZb2(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return Fail(file, "cannot open");
    CSystemMemorySurface depth;
    CZB2Header h;
    std::string error;
    if (!LoadZB2Image(in, depth, h, error))
        return Fail(file, error);
    // Starting from an inverted range lets the first finite value set both ends; if there is none,
    // lo stays above hi and "depth none" is printed.
    float lo = INFINITY, hi = -INFINITY;
    unsigned long long invalid = 0;
    for (unsigned y = 0; y < depth.Height(); ++y) {
        const std::uint8_t* row = depth.Row(y);
        for (unsigned x = 0; x < depth.Width(); ++x) {
            float f;
            // Copying the four bytes reads the float without casting the byte pointer.
            std::memcpy(&f, row + 4 * x, 4);
            // Infinities and NaNs are counted apart, as a single infinity would swallow the range.
            if (!std::isfinite(f)) {
                ++invalid;
                continue;
            }
            lo = std::fmin(lo, f);
            hi = std::fmax(hi, f);
        }
    }
    std::printf("camera %g %g %g\n", h.Position()[0], h.Position()[1], h.Position()[2]);
    std::printf("target %g %g %g\n", h.Target()[0], h.Target()[1], h.Target()[2]);
    std::printf("field of view %g\n", h.FieldOfView());
    std::printf("size %d x %d\n", h.Width(), h.Height());
    if (lo <= hi)
        std::printf("depth %g .. %g\n", lo, hi);
    else
        std::printf("depth none\n");
    if (invalid > 0)
        std::printf("not finite %llu\n", invalid);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "tga") == 0)
        return ConvertTga(argv[2], argv[3]);
    if (argc == 3 && std::strcmp(argv[1], "zb2") == 0)
        return ShowZb2(argv[2]);
    return Usage();
}
