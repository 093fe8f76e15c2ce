// Drawing for the generated interface pictures: shapes by their distance
// fields with soft edges, painted over a picture in coordinates 0..1.
#pragma once

#include <functional>
#include <string>

#include "tools/contentkit/source.h"
#include "tools/contentkit/textures.h"

namespace contentkit {

// Distance from a point (0..1 across the picture) to a shape, negative inside.
using Shape = std::function<float(float x, float y)>;

Shape Disc(float cx, float cy, float r);
Shape Ring(float cx, float cy, float r, float width);
Shape Rect(float x0, float y0, float x1, float y1, float round = 0);
Shape Segment(float ax, float ay, float bx, float by, float width);
Shape Triangle3(float ax, float ay, float bx, float by, float cx, float cy);
Shape Union(Shape a, Shape b);
Shape Intersection(Shape a, Shape b);
// The glyph of a symbol name (star, plus, minus, up, down, left, right,
// cross, ring, square, diamond, bars, waves, eye, book, door, back, quill,
// globe, screen, gear); throws for an unknown name.
Shape Symbol(const std::string& name);

// Paints colour over the picture where the shape is, `alpha` at most.
void Paint(Picture& p, const Shape& shape, const Vec3& colour, float alpha = 1.0f);
// A vertical gradient fill.
void Gradient(Picture& p, const Vec3& top, const Vec3& bottom);
Picture Blank(int width, int height, const Vec3& colour);
Vec3 Scale(const Vec3& c, double k);

} // namespace contentkit
