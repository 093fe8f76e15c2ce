/*
 * Builds small pictures out of distance functions. The shape makers return closures that give a
 * signed distance, Union and Intersection combine them, and Symbol puts them together into named
 * glyphs. Paint samples such a function at the pixel centres and turns the distance into coverage,
 * which gives the soft edges. Gradient, Blank and Scale supply backgrounds and colours.
 */
#include "tools/contentkit/art.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace contentkit {

Shape Disc(float cx, float cy, float r)
{
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

// The width lies half on each side of the radius: r 0.25 and width 0.09 cover 0.205 to 0.295 from
// the centre.
Shape Ring(float cx, float cy, float r, float width)
{
    return [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - width * 0.5f; };
}

// The box is shrunk by the rounding and the distance then reduced by it, so round corners do not
// change the outer size. A side from 0.32 to 0.68 with round 0.12 has a half width of 0.18 and a
// core of 0.06. The rounding must not exceed half the shorter side.
Shape Rect(float x0, float y0, float x1, float y1, float round)
{
    return [=](float x, float y) {
        const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
        const float hx = (x1 - x0) * 0.5f - round, hy = (y1 - y0) * 0.5f - round;
        const float dx = std::fabs(x - cx) - hx, dy = std::fabs(y - cy) - hy;
        return std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f) - round;
    };
}

Shape Segment(float ax, float ay, float bx, float by, float width)
{
    return [=](float x, float y) {
        const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
        // The place of the nearest point along the line, 0 at a and 1 at b. The clamp gives round
        // ends that reach half the width past both points. The two points must differ, or this
        // divides by zero.
        const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
        return std::hypot(px - dx * t, py - dy * t) - width * 0.5f;
    };
}

Shape Triangle3(float ax, float ay, float bx, float by, float cx, float cy)
{
    return [=](float x, float y) {
        auto edge = [&](float x0, float y0, float x1, float y1) {
            const float ex = x1 - x0, ey = y1 - y0, l = std::hypot(ex, ey);
            return ((x - x0) * ey - (y - y0) * ex) / l;
        };
        // The edge distances change sign with the order of the corners; this factor makes the
        // inside negative for either order. Past a corner the largest edge distance is less than
        // the true one, but the outline itself is exact. No two corners may coincide.
        const float orient = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax) > 0 ? 1.0f : -1.0f;
        return std::max({edge(ax, ay, bx, by) * orient, edge(bx, by, cx, cy) * orient, edge(cx, cy, ax, ay) * orient});
    };
}

// The nearer shape wins, so a point is inside if it is inside either one.
Shape Union(Shape a, Shape b)
{
    return [a, b](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

// The larger distance wins, so a point has to be inside both.
Shape Intersection(Shape a, Shape b)
{
    return [a, b](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

Shape Symbol(const std::string& n)
{
    // The base line width, which the glyphs scale. Coordinates run 0..1 with y downwards, so "up"
    // has its tip at the smaller y.
    const float w = 0.09f;
    if (n == "star") {
        Shape s = Triangle3(0.5f, 0.2f, 0.78f, 0.7f, 0.22f, 0.7f);
        return Union(s, Triangle3(0.5f, 0.8f, 0.22f, 0.32f, 0.78f, 0.32f));
    }
    if (n == "plus")
        return Union(Segment(0.25f, 0.5f, 0.75f, 0.5f, w * 1.4f), Segment(0.5f, 0.25f, 0.5f, 0.75f, w * 1.4f));
    if (n == "minus")
        return Segment(0.25f, 0.5f, 0.75f, 0.5f, w * 1.4f);
    if (n == "up")
        return Triangle3(0.5f, 0.25f, 0.78f, 0.72f, 0.22f, 0.72f);
    if (n == "down")
        return Triangle3(0.5f, 0.75f, 0.22f, 0.28f, 0.78f, 0.28f);
    if (n == "left")
        return Triangle3(0.25f, 0.5f, 0.72f, 0.22f, 0.72f, 0.78f);
    if (n == "right")
        return Triangle3(0.75f, 0.5f, 0.28f, 0.78f, 0.28f, 0.22f);
    if (n == "cross")
        return Union(Segment(0.28f, 0.28f, 0.72f, 0.72f, w * 1.3f), Segment(0.72f, 0.28f, 0.28f, 0.72f, w * 1.3f));
    if (n == "ring")
        return Ring(0.5f, 0.5f, 0.25f, w);
    if (n == "square")
        return Rect(0.28f, 0.28f, 0.72f, 0.72f, 0.04f);
    if (n == "diamond")
        return Union(Triangle3(0.5f, 0.2f, 0.8f, 0.5f, 0.2f, 0.5f), Triangle3(0.5f, 0.8f, 0.2f, 0.5f, 0.8f, 0.5f));
    if (n == "bars")
        return Union(Union(Rect(0.24f, 0.55f, 0.36f, 0.75f), Rect(0.44f, 0.4f, 0.56f, 0.75f)), Rect(0.64f, 0.25f, 0.76f, 0.75f));
    if (n == "waves") {
        // A loudspeaker and the arcs of its sound, each arc the part of a
        // ring within 45 degrees of the speaker's axis.
        const float cx = 0.42f, cy = 0.5f;
        // Negative where the point is further right of the centre than it is above or below it.
        // The factor is 1/sqrt(2), which makes this a true distance to the slanted edges, so they
        // are as soft as the others.
        const Shape wedge = [=](float x, float y) { return (std::fabs(y - cy) - (x - cx)) * 0.7071f; };
        auto arc = [&](float r) { return Intersection(Ring(cx, cy, r, w * 0.7f), wedge); };
        const Shape speaker = Union(Rect(0.2f, 0.42f, 0.3f, 0.58f), Triangle3(0.24f, 0.5f, 0.4f, 0.28f, 0.4f, 0.72f));
        return Union(speaker, Union(Union(arc(0.12f), arc(0.23f)), arc(0.34f)));
    }
    if (n == "eye")
        return Union(Ring(0.5f, 0.5f, 0.22f, w * 0.7f), Disc(0.5f, 0.5f, 0.09f));
    if (n == "book")
        return Union(Rect(0.22f, 0.3f, 0.48f, 0.72f, 0.02f), Rect(0.52f, 0.3f, 0.78f, 0.72f, 0.02f));
    if (n == "door")
        return Union(Rect(0.32f, 0.22f, 0.68f, 0.8f, 0.12f), Disc(0.6f, 0.52f, 0.035f));
    // The shaft starts at 0.42, inside the head that ends at 0.45, so no gap shows between them.
    if (n == "back")
        return Union(Triangle3(0.2f, 0.5f, 0.45f, 0.28f, 0.45f, 0.72f), Segment(0.42f, 0.5f, 0.78f, 0.5f, w * 1.3f));
    if (n == "quill")
        return Union(Segment(0.28f, 0.78f, 0.72f, 0.22f, w * 0.6f), Triangle3(0.72f, 0.22f, 0.55f, 0.3f, 0.64f, 0.42f));
    if (n == "globe")
        return Union(Union(Ring(0.5f, 0.5f, 0.26f, w * 0.6f), Segment(0.24f, 0.5f, 0.76f, 0.5f, w * 0.5f)),
                     Segment(0.5f, 0.24f, 0.5f, 0.76f, w * 0.5f));
    if (n == "screen")
        return Union(Rect(0.22f, 0.28f, 0.78f, 0.64f, 0.03f), Rect(0.42f, 0.66f, 0.58f, 0.76f));
    if (n == "gear")
        return Union(Ring(0.5f, 0.5f, 0.18f, w * 1.2f), Union(Segment(0.5f, 0.2f, 0.5f, 0.8f, w), Segment(0.2f, 0.5f, 0.8f, 0.5f, w)));
    throw std::runtime_error("unknown symbol " + n);
}

void Paint(Picture& p, const Shape& shape, const Vec3& colour, float alpha)
{
    // The size of one pixel along the longer side. Both axes run 0..1, so a shape is stretched in
    // a picture that is not square.
    const float pixel = 1.0f / float(std::max(p.width, p.height));
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const float d = shape((float(x) + 0.5f) / float(p.width), (float(y) + 0.5f) / float(p.height));
            // The edge fades over one pixel: full cover half a pixel inside, half on the outline,
            // none half a pixel outside. In a picture 100 wide, a distance of 0.0025 is a quarter
            // pixel and gives 0.25.
            const float cover = std::clamp(0.5f - d / pixel, 0.0f, 1.0f) * alpha;
            if (cover <= 0)
                continue;
            Rgb& c = p.At(x, y);
            auto mix = [&](std::uint8_t a, double b) {
                // Going from 100 to 200 at cover 0.25 gives 125. The clamp keeps a colour outside
                // 0..255 from wrapping round.
                return std::uint8_t(std::clamp(int(std::lround(a + (b - a) * cover)), 0, 255));
            };
            c = {mix(c.r, colour.x), mix(c.g, colour.y), mix(c.b, colour.z)};
        }
}

void Gradient(Picture& p, const Vec3& top, const Vec3& bottom)
{
    for (int y = 0; y < p.height; ++y) {
        // 0 in the top row and 1 in the bottom one; a single row takes the top colour instead of
        // dividing by zero. The colours are not clamped here, so they must lie within 0..255.
        const double t = p.height > 1 ? double(y) / double(p.height - 1) : 0;
        const Rgb c{std::uint8_t(std::lround(top.x + (bottom.x - top.x) * t)),
                    std::uint8_t(std::lround(top.y + (bottom.y - top.y) * t)),
                    std::uint8_t(std::lround(top.z + (bottom.z - top.z) * t))};
        for (int x = 0; x < p.width; ++x)
            p.At(x, y) = c;
    }
}

Picture Blank(int width, int height, const Vec3& colour)
{
    Picture p;
    p.width = width, p.height = height;
    // Fractions are cut off, not rounded as in Gradient, and the components must already lie
    // within 0..255.
    p.pixels.assign(std::size_t(width) * std::size_t(height),
                    Rgb{std::uint8_t(colour.x), std::uint8_t(colour.y), std::uint8_t(colour.z)});
    return p;
}

Vec3 Scale(const Vec3& c, double k)
{
    // Each component is clamped by itself, so strong brightening can shift the hue: (200, 100, 0)
    // times 2 gives (255, 200, 0).
    return {std::clamp(c.x * k, 0.0, 255.0), std::clamp(c.y * k, 0.0, 255.0), std::clamp(c.z * k, 0.0, 255.0)};
}

} // namespace contentkit
