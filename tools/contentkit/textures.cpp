/*
 * Paints square textures pixel by pixel from a pattern name, two colours and a seed. Statements
 * are checked and turned into a TextureSpec, alone or as a library keyed by name, and MakeTexture
 * then works out for each pixel how far to mix the two colours and how bright to make the result.
 * The irregularities come from hashed lattice noise that keeps no state, so the same spec gives
 * the same picture and pixels could be computed in any order.
 */
#include "tools/contentkit/textures.h"

#include <algorithm>
#include <cmath>

namespace contentkit {

namespace {

// Scrambles the bits so that neighbouring inputs give unrelated results. The arithmetic is
// unsigned, so overflow wraps by definition, and an input of 0 stays 0.
std::uint32_t Mix(std::uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

// Returns 0 to 1, both ends included. Just 24 bits are kept because a float holds integers of that
// size exactly.
float Random(int x, int y, int seed)
{
    return float(Mix(std::uint32_t(x) * 73856093u ^ std::uint32_t(y) * 19349663u ^ std::uint32_t(seed) * 83492791u) &
                 0xFFFFFF) /
           float(0xFFFFFF);
}

// Has zero slope at 0 and 1, so the noise shows no creases where lattice cells meet.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// t = 0 gives a, t = 1 gives b. Shade may exceed 1, hence the clamp: 200 and 100 at t 0.5 and
// shade 1.2 give 180, but 240 at the same shade would be 288 and becomes 255.
Rgb Blend(const Vec3& a, const Vec3& b, float t, float shade)
{
    auto c = [&](double x, double y) {
        const double v = (x + (y - x) * t) * shade;
        return std::uint8_t(std::clamp(int(std::lround(v)), 0, 255));
    };
    return {c(a.x, b.x), c(a.y, b.y), c(a.z, b.z)};
}

} // namespace

// Blends the random values at the four lattice points around (x, y). The lattice repeats every
// `period` cells, which must be above 0.
float Noise(float x, float y, int period, int seed)
{
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = Smooth(x - float(x0)), fy = Smooth(y - float(y0));
    auto at = [&](int i, int j) {
        // The second modulo handles negative indices: with period 4, -1 % 4 is -1, and adding 4
        // gives 3.
        return Random(((i % period) + period) % period, ((j % period) + period) % period, seed);
    };
    const float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

// Adds octaves of half the strength and twice the detail, then divides by the total weight to stay
// within 0 to 1; three octaves weigh 1 + 0.5 + 0.25 = 1.75. At least one octave is needed, or this
// divides zero by zero.
float Fractal(float x, float y, int period, int seed, int octaves)
{
    float sum = 0, weight = 0, amplitude = 1;
    for (int o = 0; o < octaves; ++o) {
        sum += amplitude * Noise(x, y, period, seed + o * 101);
        weight += amplitude;
        amplitude *= 0.5f;
        // The period doubles along with the coordinates, so each octave repeats at the same place
        // as the first.
        x *= 2, y *= 2, period *= 2;
    }
    return sum / weight;
}

TextureSpec ReadTextureSpec(const Statement& s)
{
    TextureSpec t;
    t.name = s.Arg(0, "a texture name");
    t.pattern = s.Text("pattern");
    t.size = s.Integer("size", 128);
    // A power of two shares no bit with the number below it: 128 & 127 is 0, while 96 & 95 is 64
    // and is refused.
    if (t.size < 8 || t.size > 512 || (t.size & (t.size - 1)) != 0)
        s.Fail("a texture's size is a power of two from 8 to 512");
    t.colour = s.Colour("colour", t.colour);
    t.colour2 = s.Colour("colour2", t.colour2);
    t.seed = s.Integer("seed", 1);
    t.tile = float(s.Number("tile", 200));
    if (t.tile <= 0)
        s.Fail("tile must be positive");
    // Keep in step with the branches in MakeTexture: a name listed here without a branch there is
    // painted as plain.
    static const char* const kPatterns[] = {"stone", "brick", "sand",  "wood",  "water", "plaster",
                                            "grass", "tiles", "metal", "cloth", "roof",  "marble", "plain"};
    if (std::find_if(std::begin(kPatterns), std::end(kPatterns), [&](const char* p) { return t.pattern == p; }) ==
        std::end(kPatterns))
        s.Fail("unknown pattern " + t.pattern);
    s.Done(1);
    return t;
}

std::map<std::string, TextureSpec> ReadTextureLibrary(const std::filesystem::path& file)
{
    std::map<std::string, TextureSpec> library;
    for (const Statement& s : ReadStatements(file)) {
        if (s.Keyword() != "texture")
            s.Fail("unknown statement " + s.Keyword());
        TextureSpec t = ReadTextureSpec(s);
        if (!library.emplace(t.name, t).second)
            s.Fail("texture " + t.name + " given twice");
    }
    return library;
}

Picture MakeTexture(const TextureSpec& t)
{
    Picture p;
    p.width = p.height = t.size;
    p.pixels.resize(std::size_t(t.size) * std::size_t(t.size));
    const int n = t.size;
    const int seed = t.seed;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float fx = float(x) / float(n), fy = float(y) / float(n);
            const float grain = Fractal(fx * 16, fy * 16, 16, seed, 3);
            float mixT = 0, shade = 1;
            if (t.pattern == "stone" || t.pattern == "brick" || t.pattern == "tiles" || t.pattern == "roof") {
                const int rows = t.pattern == "stone" ? 4 : t.pattern == "brick" ? 8 : t.pattern == "roof" ? 8 : 4;
                // Integer arithmetic splits the height into rows. For brick at size 128, y = 20
                // gives row 160 / 128 = 1 and ry = 32 / 128 = 0.25.
                const int row = y * rows / n;
                const float ry = float(y * rows % n) / float(n);
                int columns = t.pattern == "brick" ? 4 : t.pattern == "tiles" ? 4 : t.pattern == "roof" ? 6 : 3;
                // Odd rows shift by half a column so that vertical joints do not line up; tiles
                // stay in a grid, and stone takes a random shift per row instead.
                float offset = t.pattern == "tiles" ? 0.0f : (row % 2) * 0.5f;
                if (t.pattern == "stone")
                    offset = Random(row, 0, seed) * 0.8f;
                const float cx = fx * float(columns) + offset;
                const int column = int(std::floor(cx));
                const float rx = cx - float(column);
                const float joint = t.pattern == "tiles" ? 0.06f : 0.08f;
                // Distances to the nearest joint are converted to pixels, since blocks are wider
                // than high and fractions of each would give joints of unequal width.
                const float ex = std::min(rx, 1 - rx) * float(n) / float(columns), ey = std::min(ry, 1 - ry) * float(n) / float(rows);
                const float edge = std::min(ex, ey * (t.pattern == "roof" ? 3.0f : 1.0f));
                const float mortar = joint * float(n) / float(std::max(rows, columns));
                // A block cut by the right border goes on at the left with the same tint: in a
                // shifted brick row, fx = 0.95 gives cx = 4.3, and column 4 wraps to block 0.
                const int block = (column % columns + columns) % columns;
                const float tint = Random(block, row, seed + 7);
                if (t.pattern == "roof") {
                    // Rows of rounded tiles: darker under each tile's lip.
                    mixT = 0.25f * tint + 0.5f * (1 - ry);
                    shade = edge < mortar * 0.6f ? 0.55f : 0.85f + 0.3f * grain;
                } else if (edge < mortar) {
                    mixT = 1, shade = 0.75f + 0.2f * grain;
                } else {
                    mixT = 0.3f * tint;
                    // The last term brightens the block over the first three pixels from the
                    // joint, which gives it a soft edge.
                    shade = 0.82f + 0.32f * grain + 0.08f * std::min(1.0f, (edge - mortar) / 3.0f);
                }
            } else if (t.pattern == "sand") {
                // Six whole waves fit the height and the noise has a matching period, so the
                // ripples meet at top and bottom.
                const float ripple = 0.5f + 0.5f * std::sin(6.2831853f * (fy * 6 + 0.35f * Fractal(fx * 4, fy * 4, 4, seed, 2)));
                mixT = 0.3f * ripple + 0.3f * Random(x, y, seed);
                shade = 0.88f + 0.2f * grain;
            } else if (t.pattern == "wood") {
                const int planks = 4;
                const float px = fx * planks;
                const int plank = int(px);
                const float rx = px - float(plank);
                // Adding the plank number moves each plank to another part of the noise, so the
                // rings break at the plank edges.
                const float rings = 0.5f + 0.5f * std::sin(6.2831853f * (fx * 24 + 3 * Fractal(fx * 2, fy * 8 + float(plank), 8, seed, 3)));
                mixT = 0.45f * rings + 0.25f * Random(plank, 0, seed);
                shade = (rx < 0.04f || rx > 0.96f) ? 0.55f : 0.85f + 0.25f * grain;
            } else if (t.pattern == "water") {
                const float wave = 0.5f + 0.5f * std::sin(6.2831853f * (fy * 5 + fx * 2 + 0.6f * Fractal(fx * 4, fy * 4, 4, seed, 3)));
                mixT = wave;
                shade = 0.9f + 0.2f * Fractal(fx * 8, fy * 8, 8, seed + 3, 2);
            } else if (t.pattern == "plaster") {
                mixT = 0.6f * Fractal(fx * 4, fy * 4, 4, seed, 4);
                shade = 0.9f + 0.15f * grain;
            } else if (t.pattern == "grass") {
                mixT = 0.7f * Fractal(fx * 8, fy * 8, 8, seed, 3) + 0.3f * Random(x, y, seed);
                // Halving x makes the light and dark flecks two pixels wide.
                shade = 0.8f + 0.3f * Random(x / 2, y, seed + 1);
            } else if (t.pattern == "metal") {
                // The noise changes far faster down than across, which draws it out into
                // horizontal streaks.
                mixT = 0.3f * Fractal(fx * 2, fy * 64, 2, seed, 3);
                shade = 0.85f + 0.25f * Noise(fx * 4, fy * 128, 4, seed);
            } else if (t.pattern == "cloth") {
                // Alternates squares of two by two pixels; the four-pixel repeat divides every
                // allowed size.
                const bool warp = ((x / 2) + (y / 2)) % 2 == 0;
                mixT = warp ? 0.2f : 0.5f;
                shade = 0.85f + 0.2f * grain;
            } else if (t.pattern == "marble") {
                const float vein = std::fabs(std::sin(6.2831853f * (fx * 2 + fy + 1.5f * Fractal(fx * 4, fy * 4, 4, seed, 4))));
                // The sixth power keeps the veins thin: the mix is 1 where the sine is 0, but just
                // about 0.016 where it is 0.5.
                mixT = std::pow(1 - vein, 6.0f);
                shade = 0.95f + 0.08f * grain;
            } else {  // plain
                mixT = 0, shade = 0.95f + 0.1f * grain;
            }
            p.At(x, y) = Blend(t.colour, t.colour2, std::clamp(mixT, 0.0f, 1.0f), shade);
        }
    return p;
}

} // namespace contentkit
