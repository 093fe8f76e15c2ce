// sprtool: makes and draws sprite banks.
//   sprtool make IN.tga OUT.spr     one sprite from a picture: its alpha channel, when it has one,
//                                   else black as transparent
//   sprtool draw BANK.spr N OUT.tga sprite N of a bank on black, as a 16-bit picture
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <cstring>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/system_memory_surface.h"
#include "engine/render/tga.h"
#include "media/sprites/spr_create.h"
#include "media/sprites/spr_format.h"
#include "media/sprites/spr_library.h"
#include "media/sprites/spr_wrappers.h"

using namespace Vezaziz;

namespace {

// Turns a picture into a one-sprite bank, or one sprite of a bank into a picture. Make decodes the
// input to packed 16-bit pixels, with a separate alpha array when there is one, lets the sprite
// library encode them and writes an 8-byte tag before the result. Draw goes the other way: it
// starts the library, loads the bank through file callbacks that share gBank, asks for the
// sprite's size and offset, and draws it on a surface of just that size.
int Usage()
{
    std::fprintf(stderr, "usage: sprtool make IN.tga OUT.spr\n       sprtool draw BANK.spr N OUT.tga\n");
    return 2;
}

// Returns the exit status, so a caller can report and leave in one statement.
int Fail(const std::string& file, const std::string& message)
{
    std::fprintf(stderr, "sprtool: %s: %s\n", file.c_str(), message.c_str());
    return 1;
}

bool ReadAll(const std::string& path, std::vector<std::uint8_t>& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

int Make(const std::string& input, const std::string& output)
{
    std::vector<std::uint8_t> file;
    if (!ReadAll(input, file))
        return Fail(input, "cannot open");
    std::string error;
    CSystemMemorySurface image, palette;
    // The bytes are kept as a string because the picture is decoded up to three times, each time
    // from a fresh stream.
    std::string data(file.begin(), file.end());
    {
        std::istringstream in(data);
        if (!LoadTGAImage(in, image, palette, error))
            return Fail(input, error);
    }
    // Decided on the picture in its own format, since the 5-5-5 copy made next has no alpha left.
    // A picture with a palette counts as having none.
    const bool alpha = !palette.IsValid() && image.PixelFormat().AlphaMask() != 0;
    CSystemMemorySurface picture;
    {
        std::istringstream in(data);
        if (!LoadTGAImage(in, picture, CPixelFormat(CPixelFormat::r5g5b5), error))
            return Fail(input, error);
    }
    const int w = static_cast<int>(picture.Width());
    const int h = static_cast<int>(picture.Height());
    std::vector<std::uint16_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    std::vector<std::uint8_t> alphas(pixels.size(), 255);
    picture.Lock(CSurface::read, 0);
    // Copied row by row, as the surface's rows may be padded while the encoder gets rows of
    // exactly w pixels.
    for (int y = 0; y < h; ++y)
        std::memcpy(&pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w)], picture.Row(y), 2 * static_cast<std::size_t>(w));
    picture.Unlock();
    if (alpha) {
        CSystemMemorySurface argb;
        std::istringstream in(data);
        if (!LoadTGAImage(in, argb, CPixelFormat(CPixelFormat::a8r8g8b8), error))
            return Fail(input, error);
        argb.Lock(CSurface::read, 0);
        // In a 32-bit a8r8g8b8 pixel the bytes lie in memory as blue, green, red, alpha, hence the
        // offset of 3.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                alphas[static_cast<std::size_t>(y * w + x)] = argb.Row(y)[4 * x + 3];
        argb.Unlock();
    }
    // Room for four bytes a pixel and 64 more, so 10 by 10 gets 464 bytes; the encoder is told
    // this limit.
    std::vector<std::uint8_t> body(pixels.size() * 4 + 64);
    const int size = alpha ? Spr_CreatSpr(pixels.data(), alphas.data(), body.data(), w, h, 0, body.size())
                           : Spr_CreatBlock(pixels.data(), body.data(), w, h, 0, body.size());
    if (size <= 0)
        return Fail(input, spr::err ? "visible part smaller than 2 by 2" : "nothing visible");
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    // The tag is not part of body, so the size printed below adds 8 and Draw takes 8 off the file
    // size.
    out.write(spr::kSprTag, 8);
    out.write(reinterpret_cast<const char*>(body.data()), size);
    out.close();
    if (!out)
        return Fail(output, "write failed");
    std::printf("%s: %d x %d%s -> %s, %d bytes\n", input.c_str(), w, h, alpha ? " with alpha" : "", output.c_str(),
                size + 8);
    return 0;
}

// The callbacks ignore the handle they are passed and use this file, so only one bank can be open
// at a time.
std::FILE* gBank = nullptr;

// The file is already open by then; 1 serves as the handle and 0 reports that there is none.
std::intptr_t OpenBank(const char*, std::intptr_t) { return gBank ? 1 : 0; }
std::uint32_t ReadBank(std::intptr_t, void* buffer, std::uint32_t length, std::intptr_t)
{
    return static_cast<std::uint32_t>(std::fread(buffer, 1, length, gBank));
}
// Left empty because Draw closes the file itself after loading, whether or not the load succeeded.
void CloseBank(std::intptr_t, std::intptr_t) {}

int Draw(const std::string& bankPath, const std::string& number, const std::string& output)
{
    char* end = nullptr;
    const long n = std::strtol(number.c_str(), &end, 10);
    if (*end != '\0' || n < 0 || n > 65535)
        return Usage();
    const SPR_VIDEO video = {1, 10, 3, 5, 3, 0, 3};
    char text[256];
    if (int code = Spr_Init(SPR_VERSION, &video, nullptr)) {
        Spr_GetErrorString(code, text);
        return Fail("Spr_Init", text);
    }
    std::vector<std::uint8_t> file;
    // Below 9 bytes there is nothing after the tag, and the subtraction that sizes body would give
    // zero or wrap around.
    if (!ReadAll(bankPath, file) || file.size() < 9)
        return Fail(bankPath, "cannot open");
    gBank = std::fopen(bankPath.c_str(), "rb");
    // Set before Spr_Load, which reads the bank through these functions.
    Spr_FileFonction(OpenBank, ReadBank, CloseBank, 0);
    std::vector<std::uint8_t> body(file.size() - 8);
    const int loaded = Spr_Load(bankPath.c_str(), body.data(), body.size());
    std::fclose(gBank);
    if (loaded != 0) {
        Spr_GetErrorString(loaded, text);
        return Fail(bankPath, text);
    }
    int size[2] = {0, 0};
    POINT hot{0, 0};
    if (!Spr_Gett(body.data(), static_cast<int>(n), size) || !Spr_Getoff(body.data(), static_cast<int>(n), &hot))
        return Fail(bankPath, "no sprite " + number + " (the bank has " + std::to_string(Spr_GetNb(body.data())) + ")");
    CSystemMemorySurface picture(static_cast<unsigned>(size[0]), static_cast<unsigned>(size[1]),
                                 CPixelFormat(CPixelFormat::r5g5b5));
    picture.Lock(CSurface::read | CSurface::write, 0);
    // The pitch is in bytes. The limits are the whole picture, 0 to its height and 0 to its width.
    SPR_ECR ecr = {picture.Pointer(), static_cast<int>(picture.BytePitch()), 0, size[1], 0, size[0]};
    // The sprite's own offset is given as its position, so that it lands inside a picture no
    // larger than itself.
    const int drawn = Spr_Aff(body.data(), &ecr, hot.x, hot.y, static_cast<int>(n));
    picture.Unlock();
    if (drawn != 0) {
        Spr_GetErrorString(drawn, text);
        return Fail(bankPath, text);
    }
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    SaveTGA(out, picture);
    out.close();
    Spr_Release();
    if (!out)
        return Fail(output, "write failed");
    std::printf("%s sprite %ld: %d x %d -> %s\n", bankPath.c_str(), n, size[0], size[1], output.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Leaves out the program name, so the counts below are the command and its operands; any other
    // count shows the usage.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "make")
        return Make(args[1], args[2]);
    if (args.size() == 4 && args[0] == "draw")
        return Draw(args[1], args[2], args[3]);
    return Usage();
}
