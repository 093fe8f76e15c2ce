// Sprite banks from outside: Spr_Load must refuse anything it cannot
// check, and what it accepts must draw and convert inside the bank. The
// library binds the module of this processor's class; the other module's
// conversion runs too, on a copy of every body the bank check accepts.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "media/sprites/spr_format.h"
#include "media/sprites/spr_library.h"
#include "media/sprites/spr_wrappers.h"
#include "platform/host/module.h"

namespace {

const std::uint8_t* gData = nullptr;
std::size_t gSize = 0;
std::size_t gPos = 0;

std::intptr_t Open(const char*, std::intptr_t) { return (gPos = 0, 1); }
std::uint32_t Read(std::intptr_t, void* buffer, std::uint32_t length, std::intptr_t)
{
    const std::size_t left = gSize - gPos;
    const std::size_t n = length == 0 ? left : (length < left ? length : left);
    std::memcpy(buffer, gData + gPos, n);
    gPos += n;
    return static_cast<std::uint32_t>(n);
}
void Close(std::intptr_t, std::intptr_t) {}

const SPR_VIDEO kVideo565 = {0, 11, 3, 5, 2, 0, 3};

bool Start()
{
    const bool bound = Spr_Init(SPR_VERSION, &kVideo565, nullptr) == 0;
    Spr_FileFonction(Open, Read, Close, 0);
    return bound;
}

// The module the library did not bind, started for the same display.
struct OtherModule {
    host::Module module{spr::TypeCpu >= 4 ? "spr_p5.dll" : "spr_p6.dll"};
    spr::InitProc init = module.Symbol<spr::InitProc>("SprDll_Init");
    spr::ConvProc convert = module.Symbol<spr::ConvProc>("CONV_SPR32_64");
};

const OtherModule& Other()
{
    static const OtherModule other;
    if (!other.init || !other.convert || other.init("Pentium", &kVideo565, nullptr) != SPR_OK)
        std::abort();  // both modules are built beside the fuzz programs
    return other;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool bound = Start();
    static const OtherModule& other = Other();
    gData = data;
    gSize = size;
    if (size > 8) {
        std::vector<std::uint8_t> body(data + 8, data + size);
        if (spr::Validate(body.data(), body.size()) == SPR_OK && (spr::ReadU32(body.data()) & spr::kColour555))
            other.convert(body.data());
    }
    // Exactly the body's size, so that any read past it is seen.
    std::vector<std::uint8_t> buffer(size > 8 ? size - 8 : 1);
    if (Spr_Load("fuzz.spr", buffer.data(), buffer.size()) != 0 || !bound)
        return 0;
    const int count = Spr_GetNb(buffer.data());
    std::vector<std::uint16_t> screen(64 * 48);
    SPR_ECR ecr = {screen.data(), 64 * 2, 0, 48, 0, 64};
    for (int n = 0; n < count && n < 8; ++n) {
        Spr_Aff(buffer.data(), &ecr, 3, 2, n);
        Spr_AffZoom(buffer.data(), &ecr, -5, 1, 70, 30, n);
        Spr_AffTrs50(buffer.data(), &ecr, 10, 10, n);
        const POINT p = {4, 4};
        Spr_Collision(buffer.data(), n, 0, 0, &p);
    }
    return 0;
}
