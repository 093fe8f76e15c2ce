/*
 * Draws by storing ready pixel values straight into a surface's rows. Lines and text convert their
 * colour once, choose a pixel type from the surface's bit count and hand over to LineT or TextT,
 * which clip to the part of the viewport that lies on the surface. A rectangle is four lines and a
 * checkerboard is a run of single points, so every pixel ends in Put, which relies on the clipping
 * done before it. Viewport edges are inclusive throughout.
 */
#include "engine/render/draw2d.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/core/float_to_int.h"
#include "engine/core/pixel_format.h"
#include "engine/render/bitmap_font.h"
#include "engine/render/pixel_access.h"

namespace Vezaziz {

namespace {

// The pixel type for drawing on this surface, or false.
template <class F>
bool WithDrawablePixelType(const CSurface& surface, F&& f)
{
    const CPixelFormat& format = surface.PixelFormat();
    const std::uint32_t bits = format.BitCount();
    if (surface.Pointer() == nullptr)
        return false;
    if ((format.Flag() & CPixelFormat::paletted) && bits != 8 && bits != 16)
        return false;
    // The argument f receives serves only to carry the pixel type; the callers read it with
    // decltype and ignore its value.
    return WithPixelType(bits, f);
}

// Has no bounds check: the caller must already have shown that (x, y) lies on the surface.
template <class T>
void Put(const CSurface& surface, int x, int y, std::uint32_t value)
{
    CPixelAccess<T>::Store(surface.Row(y) + std::size_t(x) * CPixelAccess<T>::kBytes, value);
}

bool Inside(const CViewport& v, int x, int y) { return x >= v.iLeft && x <= v.iRight && y >= v.iTop && y <= v.iBottom; }

// Zero means inside; otherwise each bit names one edge that the point is beyond. With a viewport
// of 0 to 9 both ways, (12, -1) gives 1 | 4 = 5.
int Outcode(const CViewport& v, int x, int y)
{
    return (x > v.iRight ? 1 : 0) | (x < v.iLeft ? 2 : 0) | (y < v.iTop ? 4 : 0) | (y > v.iBottom ? 8 : 0);
}

// Moves the end (x, y) of the segment from (bx, by) onto the viewport's
// edge it crosses; false when neither crossing lands on the edge.
bool MoveEnd(const CViewport& v, int bx, int by, int& x, int& y)
{
    // Widened to 64 bits first, since the difference of two far-apart ints can overflow.
    const float dx = float(std::int64_t(x) - bx);
    const float dy = float(std::int64_t(y) - by);
    bool vertical = false, horizontal = false;
    int X = 0, yX = 0, Y = 0, xY = 0;
    if (x > v.iRight || x < v.iLeft) {
        X = x > v.iRight ? v.iRight : v.iLeft;
        vertical = true;
        // dx is not zero here: Clip_Line has rejected segments with both ends past the same edge.
        // With a right edge of 9, the segment from (5, 5) to (13, 7) gives 4 * 0.25 + 5 + 0.5 =
        // 6.5, so the end moves to (9, 6).
        yX = TruncateToInt32(float(std::int64_t(X) - bx) * (dy / dx) + float(by) + 0.5f);
    }
    if (y > v.iBottom || y < v.iTop) {
        Y = y > v.iBottom ? v.iBottom : v.iTop;
        horizontal = true;
        xY = TruncateToInt32(float(std::int64_t(Y) - by) * (dx / dy) + float(bx) + 0.5f);
    }
    bool moved = false;
    // A crossing counts only if it falls within the viewport's other axis. When both count, the
    // horizontal edge is applied last and decides.
    if (vertical && yX >= v.iTop && yX <= v.iBottom) {
        x = X;
        y = yX;
        moved = true;
    }
    if (horizontal && xY >= v.iLeft && xY <= v.iRight) {
        x = xY;
        y = Y;
        moved = true;
    }
    return moved;
}

} // namespace

int Clip_Line(const CViewport& viewport, int* x0, int* y0, int* x1, int* y1)
{
    const int c0 = Outcode(viewport, *x0, *y0);
    const int c1 = Outcode(viewport, *x1, *y1);
    if (c0 == 0 && c1 == 0)
        return 1;
    // A shared bit puts both ends beyond the same edge, so no part of the segment can be inside.
    if (c0 & c1)
        return 0;
    int result = 0;
    // The second end is moved first, along the original segment; the first end is then moved along
    // the line from that new position.
    if (c1 != 0) {
        if (!MoveEnd(viewport, *x0, *y0, *x1, *y1))
            return 0;
        result = 1;
    }
    if (c0 == 0)
        return 1;
    // If the first end finds no crossing, the line still counts as visible when the second end was
    // moved. The first end then stays outside, and the caller has to cope with that.
    return MoveEnd(viewport, *x1, *y1, *x0, *y0) ? 1 : result;
}

template <class T>
void LineT(const CSurface& surface, int x0, int y0, int x1, int y1, const CViewport& viewport, T value)
{
    const CViewport v = ClipToSurface(surface, viewport);
    if (!v.IsValid() || !Clip_Line(v, &x0, &y0, &x1, &y1))
        return;
    // The clip can leave an end outside (a crossing that rounds past a
    // corner): it is pulled onto the viewport, so that every pixel of the
    // line lies inside it.
    x0 = std::clamp(x0, v.iLeft, v.iRight);
    x1 = std::clamp(x1, v.iLeft, v.iRight);
    y0 = std::clamp(y0, v.iTop, v.iBottom);
    y1 = std::clamp(y1, v.iTop, v.iBottom);
    const std::uint32_t pixel = static_cast<std::uint32_t>(value);
    auto plot = [&](int x, int y) { Put<T>(surface, x, y, pixel); };
    // The longer axis drives the loop, one pixel per step, so the line has no gaps. Exact
    // diagonals and single points take the other branch.
    if (std::abs(x1 - x0) < std::abs(y1 - y0)) {
        // Sorting the ends makes the loop run upwards and gives the same pixels for either order
        // of the clipped ends.
        if (y0 > y1) {
            std::swap(x0, x1);
            std::swap(y0, y1);
        }
        const int step = x1 > x0 ? 1 : -1;
        const int dx = std::abs(x1 - x0), dy = y1 - y0;
        // Twice the error against the midpoint between two columns, kept in integers; at zero or
        // above the line moves to the next column.
        int e = 2 * dx - dy;
        int x = x0;
        plot(x, y0);
        for (int y = y0 + 1; y <= y1; ++y) {
            if (e >= 0) {
                x += step;
                e += 2 * (dx - dy);
            } else {
                e += 2 * dx;
            }
            plot(x, y);
        }
    } else {
        if (x0 > x1) {
            std::swap(x0, x1);
            std::swap(y0, y1);
        }
        const int step = y1 > y0 ? 1 : -1;
        const int dy = std::abs(y1 - y0), dx = x1 - x0;
        // For (0, 0) to (4, 2), e starts at 0 and then runs -4, 0, -4, 0, which puts columns 0 to
        // 4 on rows 0, 1, 1, 2, 2.
        int e = 2 * dy - dx;
        int y = y0;
        plot(x0, y);
        for (int x = x0 + 1; x <= x1; ++x) {
            if (e >= 0) {
                y += step;
                e += 2 * (dy - dx);
            } else {
                e += 2 * dy;
            }
            plot(x, y);
        }
    }
}

// The template bodies are visible only here, so a further pixel type needs its own instantiation
// in this list and in TextT's.
template void LineT<std::uint8_t>(const CSurface&, int, int, int, int, const CViewport&, std::uint8_t);
template void LineT<std::uint16_t>(const CSurface&, int, int, int, int, const CViewport&, std::uint16_t);
template void LineT<C888Color>(const CSurface&, int, int, int, int, const CViewport&, C888Color);
template void LineT<std::uint32_t>(const CSurface&, int, int, int, int, const CViewport&, std::uint32_t);

void Draw2DPoint(const CSurface& surface, const CT2DVector<int>& point, const CViewport& viewport,
                 const CRGBAColor& color)
{
    const CViewport v = ClipToSurface(surface, viewport);
    const int x = point.iC[0], y = point.iC[1];
    if (!v.IsValid() || !Inside(v, x, y))
        return;
    const std::uint32_t value = Convert(surface.PixelFormat(), color);
    WithDrawablePixelType(surface, [&](auto t) { Put<decltype(t)>(surface, x, y, value); });
}

void Draw2DPoint(const CSurface& surface, const CT2DVector<int>& point, const CRGBAColor& color)
{
    Draw2DPoint(surface, point, surface.Viewport(), color);
}

void Draw2DLine(const CSurface& surface, const CT2DVector<int>& from, const CT2DVector<int>& to,
                const CViewport& viewport, const CRGBAColor& color)
{
    const std::uint32_t value = Convert(surface.PixelFormat(), color);
    WithDrawablePixelType(surface, [&](auto t) {
        using T = decltype(t);
        LineT<T>(surface, from.iC[0], from.iC[1], to.iC[0], to.iC[1], viewport, T(value));
    });
}

void Draw2DLine(const CSurface& surface, const CT2DVector<int>& from, const CT2DVector<int>& to,
                const CRGBAColor& color)
{
    Draw2DLine(surface, from, to, surface.Viewport(), color);
}

void Draw2DViewport(const CSurface& surface, const CViewport& r, const CViewport& clip, const CRGBAColor& color)
{
    const CT2DVector<int> topLeft(r.iLeft, r.iTop), topRight(r.iRight, r.iTop);
    const CT2DVector<int> bottomLeft(r.iLeft, r.iBottom), bottomRight(r.iRight, r.iBottom);
    // Each edge is clipped by itself, so a partly hidden rectangle keeps its visible sides. Corner
    // pixels are stored twice with the same value.
    Draw2DLine(surface, topLeft, topRight, clip, color);
    Draw2DLine(surface, topRight, bottomRight, clip, color);
    Draw2DLine(surface, bottomRight, bottomLeft, clip, color);
    Draw2DLine(surface, bottomLeft, topLeft, clip, color);
}

void Draw2DViewport(const CSurface& surface, const CViewport& rectangle, const CRGBAColor& color)
{
    Draw2DViewport(surface, rectangle, surface.Viewport(), color);
}

namespace {

void Checker(const CSurface& surface, unsigned cellSize, int width, int height)
{
    // The cell numbers below divide by the cell size.
    if (cellSize == 0)
        return;
    // Nothing past the surface would be drawn.
    width = std::min(width, int(surface.Width()));
    height = std::min(height, int(surface.Height()));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // With cells of 8, pixel (9, 3) lies in cell (1, 0) and is black, while (9, 8) lies in
            // cell (1, 1) and is white.
            const bool odd = ((unsigned(x) / cellSize + unsigned(y) / cellSize) & 1u) != 0;
            Draw2DPoint(surface, CT2DVector<int>(x, y), CRGBAColor(odd ? 0xFF000000u : 0xFFFFFFFFu));
        }
}

} // namespace

void Draw2DChecker(const CSurface& surface, unsigned cellSize)
{
    Checker(surface, cellSize, int(surface.Width()), int(surface.Height()));
}

void Draw2DChecker(const CSurface& surface, unsigned cellSize, const CViewport& viewport)
{
    // Both edges belong to the viewport, hence the + 1: 0 to 9 is ten pixels.
    Checker(surface, cellSize, viewport.iRight - viewport.iLeft + 1, viewport.iBottom - viewport.iTop + 1);
}

template <class T>
void TextT(const CSurface& surface, int x, int y, const char* text, const CViewport& viewport, T color, T,
           unsigned char bold, int sizeX, int sizeY)
{
    const CViewport v = ClipToSurface(surface, viewport);
    if (!v.IsValid() || text == nullptr)
        return;
    const std::uint32_t pixel = static_cast<std::uint32_t>(color);
    // The font table has 16 rows per character; a taller size would run on into the next glyph.
    if (sizeY > 16)
        sizeY = 16;
    // A row is held in 32 bits, and shifting it by 32 or more is undefined.
    const int bits = sizeX < 32 ? sizeX : 32;
    for (int i = 0; text[i] != 0; ++i) {
        // Through unsigned char, so that codes above 127 do not become negative indices where char
        // is signed.
        const unsigned c = static_cast<unsigned char>(text[i]);
        // The column of the glyph's lowest bit; higher bits go to the left. With x = 10 and sizeX
        // = 8, the first character covers columns 18 down to 11.
        const std::int64_t right = std::int64_t(x) + std::int64_t(i + 1) * sizeX;
        for (int r = 0; r < sizeY; ++r) {
            std::uint32_t g = fontTable[16 * c + unsigned(r)];
            // A row of 0x18 becomes 0x38. A bit pushed beyond sizeX is not visited below, so it
            // cannot spill into the character on the left.
            if (bold == 1)
                g |= g << 1;
            for (int k = 0; k < bits; ++k) {
                const std::int64_t px = right - k;
                if ((g >> k & 1u) && px >= v.iLeft && px <= v.iRight && y + r >= v.iTop && y + r <= v.iBottom)
                    Put<T>(surface, int(px), y + r, pixel);
            }
        }
    }
}

template void TextT<std::uint8_t>(const CSurface&, int, int, const char*, const CViewport&, std::uint8_t,
                                  std::uint8_t, unsigned char, int, int);
template void TextT<std::uint16_t>(const CSurface&, int, int, const char*, const CViewport&, std::uint16_t,
                                   std::uint16_t, unsigned char, int, int);
template void TextT<C888Color>(const CSurface&, int, int, const char*, const CViewport&, C888Color, C888Color,
                               unsigned char, int, int);
template void TextT<std::uint32_t>(const CSurface&, int, int, const char*, const CViewport&, std::uint32_t,
                                   std::uint32_t, unsigned char, int, int);

void Draw2DText(const CSurface& surface, const CT2DVector<int>& point, const char* text, const CViewport& viewport,
                const CRGBAColor& color)
{
    const std::uint32_t value = Convert(surface.PixelFormat(), color);
    WithDrawablePixelType(surface, [&](auto t) {
        using T = decltype(t);
        TextT<T>(surface, point.iC[0], point.iC[1], text, viewport, T(value), T(value), 0, sizeFontX, sizeFontY);
    });
}

void Draw2DText(const CSurface& surface, const CT2DVector<int>& point, const char* text, const CRGBAColor& color)
{
    Draw2DText(surface, point, text, surface.Viewport(), color);
}

} // namespace Vezaziz
