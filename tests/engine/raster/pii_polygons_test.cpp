// The Pentium II polygon routines that run their filler inline, each over
// the same random fans, against the pictures they drew when they were
// last checked against the game's recorded runs: a hash of the colour and
// depth buffers for each routine. Speed work on the walker and the span
// set-up must leave every pixel and every depth cell as it was.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/raster/pii_spans.h"
#include "raster_harness.h"

namespace {

using namespace rastertest;

// One row of the table the test walks: the routine to call, the label for its failure message and
// the picture hash it must reproduce.
struct Routine {
    const char* name;
    void (*polygon)();
    // Chooses in Draw between the paletted and the 16-bit texture, and with it the matching key
    // value.
    bool eightBit;
    // What Draw returned for this routine when recorded. It depends on the seed, the fills, the
    // texture contents and the order of hashing, so a change to any of these in Draw invalidates
    // the whole table.
    std::uint64_t hash;
};

// V is both pasted into the function name and turned into text for the label: Opacity gives
// BclNGons_Texture8LinearOpacity1516AsmPII. It may be empty, which names the plain routines. The
// eight hashes follow the order of the rows below: 8-bit before 16-bit, within each the plain pair
// before the Zi32 pair, and linear before perspective.
#define MERIDANE_PII_ROUTINES(V, H8L, H8P, H8ZL, H8ZP, H16L, H16P, H16ZL, H16ZP)           \
    Routine{"Texture8Linear" #V, BclNGons_Texture8Linear##V##1516AsmPII, true, H8L},          \
        Routine{"Texture8FastPerspective" #V, BclNGons_Texture8FastPerspective##V##1516AsmPII, true, H8P}, \
        Routine{"Zi32Texture8Linear" #V, BclNGons_Zi32Texture8Linear##V##1516AsmPII, true, H8ZL},          \
        Routine{"Zi32Texture8FastPerspective" #V, BclNGons_Zi32Texture8FastPerspective##V##1516AsmPII, true, H8ZP}, \
        Routine{"Texture16Linear" #V, BclNGons_Texture16Linear##V##1516AsmPII, false, H16L},               \
        Routine{"Texture16FastPerspective" #V, BclNGons_Texture16FastPerspective##V##1516AsmPII, false, H16P}, \
        Routine{"Zi32Texture16Linear" #V, BclNGons_Zi32Texture16Linear##V##1516AsmPII, false, H16ZL},      \
        Routine{"Zi32Texture16FastPerspective" #V, BclNGons_Zi32Texture16FastPerspective##V##1516AsmPII, false, H16ZP}

// FNV-1a over bytes.
std::uint64_t Hash(std::uint64_t h, const void* data, std::size_t size)
{
    const auto* p = static_cast<const std::uint8_t*>(data);
    // The running value comes in as h, so calls can be chained over separate rows. The product
    // wraps modulo 2^64, which is well defined for an unsigned type.
    for (std::size_t i = 0; i < size; ++i)
        h = (h ^ p[i]) * 0x100000001b3ull;
    return h;
}

// A small generator of its own, so that the fans are the same everywhere.
class Random {
public:
    float Uniform(float lo, float hi)
    {
        iState = iState * 6364136223846793005ull + 1442695040888963407ull;
        // The shift keeps the top 24 bits, which a float holds exactly, so the fraction is at
        // least 0 and below 1. With top bits 0x800000 it is 0.5, and Uniform(-10, 170) gives 80.
        return lo + (hi - lo) * static_cast<float>(iState >> 40) / static_cast<float>(1 << 24);
    }

private:
    // The fixed start value makes each new Random repeat the same sequence.
    std::uint64_t iState = 0x2545F4914F6CDD1Dull;
};

// Draws the fans with one routine into a 160 x 120 view of guarded
// buffers, and hashes both buffers, guards included.
std::uint64_t Draw(const Routine& r)
{
    constexpr int kWidth = 160, kHeight = 120;
    GuardedBuffer<std::uint16_t> colour(kWidth, kHeight, kGuard16);
    GuardedBuffer<std::uint32_t> depth(kWidth, kHeight, kGuard32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // The background varies from pixel to pixel, so a blend that reads the wrong
            // destination pixel shows up in the hash. Multiplication binds before the exclusive
            // or: (1, 1) gives 0x0841 ^ 0x1003 = 0x1842.
            colour.At(x, y) = static_cast<std::uint16_t>(x * 0x0841 ^ y * 0x1003);
            // Depth is constant along each diagonal and rises by 0x00F00F01 to the next. The
            // product wraps near the bottom right corner: x + y = 273 gives 17.
            depth.At(x, y) = static_cast<std::uint32_t>(x + y) * 0x00F00F01u;
        }
    // The limits are inclusive, so columns 4 to 155 and rows 3 to 116 may be drawn. The strip left
    // around them is hashed as well, and catches a span that overruns the clip without reaching
    // the guards.
    SetViewport(4, 3, kWidth - 5, kHeight - 4);
    SetTargetFormat(true);
    SetGlobalAlpha(9, 20, 13);
    std::vector<std::uint16_t> texels16(64 * 32);
    PalettedTexture texels8(64, 32);
    // Every seventh texel holds 0x1234, the key set below for 16-bit textures, so keyed texels are
    // scattered through the picture.
    for (std::size_t i = 0; i < texels16.size(); ++i)
        texels16[i] = i % 7 == 0 ? 0x1234 : static_cast<std::uint16_t>(i * 0x9E37u + (i >> 3) * 0x79B9u);
    // The multiplier is odd and the 35 * 256 = 8960 entries number fewer than 65536, so all the
    // colours differ even after the cut to 16 bits. A lookup in the wrong row or at the wrong
    // index therefore yields another colour.
    for (int row = 0; row < 35; ++row)
        for (int i = 0; i < 256; ++i)
            texels8.SetColour(row, i, static_cast<std::uint16_t>((row * 256 + i) * 0x2F1Bu));
    // i >> 6 is the texture row, as the width is 64. Each row is the one above shifted by 75:
    // texel 0 is 0, and texel 64 is 2368 + 11 = 2379, which is 75 in a byte.
    for (int i = 0; i < 64 * 32; ++i)
        texels8.Texels()[i] = static_cast<std::uint8_t>(i * 37 + (i >> 6) * 11);
    if (r.eightBit)
        SetTexture(texels8.Texels(), 64, 32);
    else
        SetTexture(texels16.data(), 64, 32);
    // For the paletted texture the key is a texel value, not a colour; texel 1 has it, as 1 * 37 =
    // 0x25.
    rasterizerChromaKeyColor = r.eightBit ? 0x25 : 0x1234;
    rasterizerRenderPointerOrig = colour.Origin();
    rasterizerRenderBufferPitch = colour.PitchBytes();
    // The depth buffer is set up for every routine, and hashed for every routine, so an unwanted
    // depth write fails the test too.
    rasterizerZBufferPointerOrig = depth.Origin();
    rasterizerZBufferPitch = depth.PitchBytes();

    // Created afresh in each call, so that all routines get the same fans.
    Random random;
    for (int fan = 0; fan < 60; ++fan) {
        ResetQueue();
        // Small fans and large ones, some reaching past the view.
        const float size = fan % 3 == 0 ? 90.0f : fan % 3 == 1 ? 25.0f : 6.0f;
        const float cx = random.Uniform(-10.0f, kWidth + 10.0f), cy = random.Uniform(-10.0f, kHeight + 10.0f);
        // The same remainder picks size and vertex count: triangles spread by 90, quadrilaterals
        // by 25 and pentagons by 6.
        const int vertices = 3 + fan % 3;
        // The vertices are scattered independently about the centre, so a fan can have either
        // winding or fold over itself.
        for (int v = 0; v < vertices; ++v)
            Queue(cx + random.Uniform(-size, size), cy + random.Uniform(-size, size), random.Uniform(0.05f, 0.9f),
                  random.Uniform(-1.5f, 2.5f), random.Uniform(-1.5f, 2.5f), random.Uniform(-0.2f, 1.2f));
        r.polygon();
    }
    std::uint64_t h = 0xcbf29ce484222325ull;
    // Colour goes first and depth continues from its result; swapping the two loops would change
    // every hash.
    for (int y = -kGuard; y < kHeight + kGuard; ++y)
        h = Hash(h, &colour.At(-kGuard, y), sizeof(std::uint16_t) * (kWidth + 2 * kGuard));
    for (int y = -kGuard; y < kHeight + kGuard; ++y)
        h = Hash(h, &depth.At(-kGuard, y), sizeof(std::uint32_t) * (kWidth + 2 * kGuard));
    return h;
}

TEST(PiiPolygons, EveryInlineRoutineDrawsTheFansAsRecorded)
{
    const Routine routines[] = {
        MERIDANE_PII_ROUTINES(,
                              0x06ac68e17285200eull, 0xc073824247af94ceull, 0x94b84981bc549138ull, 0x1c49c8e5f18373fdull,
                              0xdfcf9f8d53710b00ull, 0x7c403490aa6e7837ull, 0x21032c42063200b0ull, 0x0170c5528262ec84ull),
        MERIDANE_PII_ROUTINES(Opacity,
                              0x10ccf924b7eb00feull, 0x9abb339bb632658full, 0x46fb85afe76d9103ull, 0xfc0b75456fcf0424ull,
                              0xf801c3c743e5dce7ull, 0xa7b778f181150b10ull, 0x856767694438b47eull, 0x30adbf339552c901ull),
        MERIDANE_PII_ROUTINES(Gouraudmono,
                              0xc9dedbd01aa02eb8ull, 0x5e028d880ac0103cull, 0x0da879cb7ebb2ac0ull, 0x1bd3e1f36701fac7ull,
                              0x830d651322110573ull, 0xda3d615fe723504dull, 0x715a03b237a325ccull, 0x9cd9604efd08c96cull),
        MERIDANE_PII_ROUTINES(OpacityGouraudmono,
                              0x35d6ce9a1e709397ull, 0xd6200de84248c398ull, 0x338e58b533c6c44eull, 0xdd0cb2a8bfcc5486ull,
                              0x6edd06f266b5cf1full, 0xee575de1523c3f24ull, 0xc7bfe31e556470d0ull, 0xb278a364bc50cf83ull),
        MERIDANE_PII_ROUTINES(AddTransparency,
                              0xe3344f4118b9cb20ull, 0x2fe8aeba168bc8b9ull, 0xa706acd7b8345692ull, 0x1ab90f1b9757a412ull,
                              0xae663eeb8bc0d0d8ull, 0x9e7d3207fdb206e4ull, 0x179bc3d4dbebc568ull, 0x120cc34424627845ull),
        MERIDANE_PII_ROUTINES(SrcSubDestTransparency,
                              0x8c65785c231c52ccull, 0x99fada695f86319dull, 0x1e890049c66ffb92ull, 0xd8133030512b3a62ull,
                              0xcfd78ff49aa4e0ccull, 0xf41952175ec646aaull, 0x636068871a507822ull, 0xe4b2e1f700ad008cull),
        MERIDANE_PII_ROUTINES(DestSubSrcTransparency,
                              0xd8d1cec416b3e5bfull, 0x321020e971593893ull, 0x3817914f94a20349ull, 0x4746be82e134e79full,
                              0xa3441ba52f90cfefull, 0x2091333fc585f101ull, 0xe17616eca53e4746ull, 0x131e46e6ec76c87dull),
        MERIDANE_PII_ROUTINES(AddVarTransparency,
                              0xe22dfe3a6a43ce88ull, 0x87fd0192e9c76a82ull, 0xb9236179200c4956ull, 0x23e8fe58e6e021adull,
                              0xbe2e6d5ee891d512ull, 0x657f684bd983c568ull, 0xfeed37d1d6f388e7ull, 0x73e4cdb5a676e46cull),
        MERIDANE_PII_ROUTINES(SrcSubDestVarTransparency,
                              0xb28224d013f57a11ull, 0xfb99d0413ae6f963ull, 0xc0ccafa72c9f61a7ull, 0xe213b07d8acfb407ull,
                              0xe7c73244766a3ed1ull, 0x59272e7d75a26cbfull, 0x54f6882e6ae897d8ull, 0x05c20282ad6585d1ull),
        MERIDANE_PII_ROUTINES(DestSubSrcVarTransparency,
                              0xc217362f41438f22ull, 0xe262a3fe9868a57full, 0x4cc792644d6be365ull, 0x93666e6237b3e0cbull,
                              0x2487854d5854a30bull, 0x82973255082b3411ull, 0x87ba3320c4a701a8ull, 0xf887efee8be72c2aull),
        MERIDANE_PII_ROUTINES(VarTransparencyGouraudmono,
                              0x715cb80fc9bf3ff4ull, 0x65b1b776f9cde40aull, 0x4a11cccf47e61b95ull, 0xa8eb83279bc0cdcbull,
                              0xcf3f40c51e71deb2ull, 0xa75eaa7eebbea6caull, 0x0d70a5f7ce307dd6ull, 0x36fec55deac96e25ull),
        MERIDANE_PII_ROUTINES(VarTransparencyOpacityGouraudmono,
                              0x47b2ed72538e6243ull, 0x33e95be2370451bcull, 0x8217047a92dc1d08ull, 0x2d27bbedba820b56ull,
                              0x1cbaaf965fc8f515ull, 0xe2dd64e1e4472ebbull, 0x893272cc6dfa8ebeull, 0xf8b273bb6f1cb6cbull),
        MERIDANE_PII_ROUTINES(AddTransparencyGouraudmono,
                              0x08d003d529532b31ull, 0x8e9e9643bdbb1b55ull, 0xabdc14f900e345faull, 0x9d7c9a1983c910a5ull,
                              0xee85829a96e6a99cull, 0xcec0dc208b75fc92ull, 0xdb60742793e4f903ull, 0xb292ef44b912f426ull),
    };
    for (const Routine& r : routines) {
        const std::uint64_t h = Draw(r);
        // A mismatch does not stop the loop, so one run reports every routine that changed, with
        // its new hash in hexadecimal as the table writes it.
        EXPECT_EQ(h, r.hash) << r.name << std::hex << ": 0x" << h;
    }
}

} // namespace
