// What a textured span filler stores for one pixel, written in channel
// units (min, max and floor on 5- and 6-bit channel values) as the rules
// of the portable and of the Pentium II fillers say, quirks included.
#pragma once

#include <algorithm>
#include <cstdint>

namespace colourmodel {

enum class Variant {
    plain,
    opacity,
    gouraudmono,
    opacityGouraudmono,
    add,
    srcSubDest,
    destSubSrc,
    addMono,
    varAdd,
    varSrcSubDest,
    varDestSubSrc,
    varBlend,
    varBlendOpacity,
};

struct Rgb {
    int r, g, b;
};

struct Format {
    bool r565;
    int gmax() const { return r565 ? 63 : 31; }
    Rgb Split(std::uint32_t p) const
    {
        return r565 ? Rgb{int(p >> 11) & 31, int(p >> 5) & 63, int(p) & 31}
                    : Rgb{int(p >> 10) & 31, int(p >> 5) & 31, int(p) & 31};
    }
    std::uint16_t Join(Rgb c) const
    {
        return static_cast<std::uint16_t>(r565 ? c.r << 11 | c.g << 5 | c.b : c.r << 10 | c.g << 5 | c.b);
    }
};

struct Factors {
    int r, g, b;
};

// The texel as the filler sees it: a 16-bit colour, or an 8-bit texel's
// palette colour and its colours at the 32 mono levels.
struct Texel {
    std::uint16_t colour;
    bool paletted = false;
    const std::uint16_t* shaded = nullptr;  // 32 entries when paletted
};

inline int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
inline int CeilDiv(int a, int b) { return -FloorDiv(-a, b); }

// Texel red as the processor lanes see it: its lowest bit lost on 5-5-5.
inline int LaneRed(const Format& f, int r) { return f.r565 ? r : r & 30; }

inline Rgb Shade(Rgb t, int level) { return {t.r * level / 32, t.g * level / 32, t.b * level / 32}; }

// Shading of the processor lanes: 5-bit level, 5-5-5 red from r >> 1.
inline Rgb LaneShade(const Format& f, Rgb t, int level)
{
    return {f.r565 ? t.r * level / 32 : (t.r >> 1) * level / 16, t.g * level / 32, t.b * level / 32};
}

inline int Mix(int x, int y, int k) { return (x * k + y * (32 - k)) / 32; }

inline std::uint16_t Add(const Format& f, Rgb a, Rgb c)
{
    return f.Join({std::min(31, a.r + c.r), std::min(f.gmax(), a.g + c.g), std::min(31, a.b + c.b)});
}

inline std::uint16_t Portable(Variant v, const Format& f, const Texel& t, std::uint16_t dest, int b, Factors w)
{
    const Rgb a = f.Split(t.colour), c = f.Split(dest);
    const int level = b >> 10;
    switch (v) {
    case Variant::plain:
    case Variant::opacity: return t.colour;
    case Variant::gouraudmono:
        return t.paletted ? t.shaded[level] : f.Join({a.r * b / 32768, a.g * b / 32768, a.b * b / 32768});
    case Variant::opacityGouraudmono: return t.paletted ? t.shaded[level] : f.Join(Shade(a, level));
    case Variant::add: return Add(f, a, c);
    case Variant::srcSubDest: return f.Join({std::max(0, a.r - c.r), std::max(0, a.g - c.g), std::max(0, a.b - c.b)});
    case Variant::destSubSrc: return f.Join({std::max(0, c.r - a.r), std::max(0, c.g - a.g), std::max(0, c.b - a.b)});
    case Variant::addMono: return 0;  // no portable member
    case Variant::varAdd:
        return f.Join({std::min(31, c.r + a.r * w.r / 16), std::min(f.gmax(), c.g + a.g * w.g / 16),
                       std::min(31, c.b + a.b * w.b / 16)});
    case Variant::varSrcSubDest:
        return f.Join({std::max(0, std::min(31, a.r * w.r / 16) - c.r), std::max(0, std::min(f.gmax(), a.g * w.g / 16) - c.g),
                       std::max(0, std::min(31, a.b * w.b / 16) - c.b)});
    case Variant::varDestSubSrc:
        return f.Join({std::max(0, c.r - CeilDiv(a.r * w.r, 16)), std::max(0, c.g - CeilDiv(a.g * w.g, 16)),
                       std::max(0, c.b - a.b * w.b / 16)});
    case Variant::varBlend:
    case Variant::varBlendOpacity: {
        const Rgb s = t.paletted ? f.Split(t.shaded[level]) : Shade(a, level);
        return f.Join({Mix(s.r, c.r, w.r), Mix(s.g, c.g, w.g), Mix(s.b, c.b, w.b)});
    }
    }
    return 0;
}

inline std::uint16_t Processor(Variant v, const Format& f, const Texel& t, std::uint16_t dest, int b, Factors w)
{
    const Rgb a = f.Split(t.colour), c = f.Split(dest);
    const int level = b >> 10;
    auto W = [](int x, int k) { return std::min(31, 2 * (x * k / 32)); };
    switch (v) {
    case Variant::gouraudmono:
    case Variant::opacityGouraudmono: return t.paletted ? t.shaded[level] : f.Join(LaneShade(f, a, level));
    case Variant::addMono: {
        if (t.paletted)
            return Add(f, f.Split(t.shaded[level]), c);
        return Add(f, {LaneRed(f, a.r) * level / 32, a.g * level / 32, a.b * level / 32}, c);
    }
    case Variant::varAdd:
        return f.Join({std::min(31, c.r + W(LaneRed(f, a.r), w.r)), std::min(f.gmax(), c.g + (c.b + 2 * a.g * w.g) / 32),
                       std::min(31, c.b + W(a.b, w.b))});
    case Variant::varSrcSubDest:
        return f.Join({std::max(0, W(LaneRed(f, a.r), w.r) - c.r), std::max(0, std::min(f.gmax(), a.g * w.g / 16) - c.g),
                       std::max(0, W(a.b, w.b) - c.b)});
    case Variant::varDestSubSrc:
        return f.Join({std::max(0, c.r - W(LaneRed(f, a.r), w.r)), std::max(0, c.g - std::min(f.gmax(), a.g * w.g / 16)),
                       std::max(0, c.b - W(a.b, w.b))});
    case Variant::varBlend:
    case Variant::varBlendOpacity: {
        const Rgb s = t.paletted ? f.Split(t.shaded[level]) : Shade(a, level);
        Rgb out{Mix(s.r, c.r, w.r), Mix(s.g, c.g, w.g), Mix(s.b, c.b, w.b)};
        if (!f.r565) {
            // The red field straddles the lanes: the upper four bits mix
            // alone, the lowest bit is the destination's, turned over in
            // one case.
            const int shaded = t.paletted ? s.r : (a.r - (a.r & 1)) * level / 32;
            const int h = ((shaded >> 1) * w.r + (c.r >> 1) * (32 - w.r)) / 32;
            int low = c.r & 1;
            if ((w.b & 1) && (shaded & 1) != (c.r & 1) && s.b >= c.b)
                low ^= 1;
            out.r = 2 * h + low;
        }
        return f.Join(out);
    }
    default: return Portable(v, f, t, dest, b, w);
    }
}

} // namespace colourmodel
