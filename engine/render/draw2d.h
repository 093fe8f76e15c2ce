// Diagnostic drawing straight into a surface's pixels: points, clipped
// lines, rectangle outlines, a checkerboard and bitmap-font text. The
// caller locks the surface. Each function has a form that clips to a
// viewport (itself kept on the surface) and one that uses the whole
// surface; the colour is converted to the surface's format once per call.
// Paletted formats are drawn at 8 and 16 bits, others at 8, 16, 24 and 32;
// other sizes draw nothing.
#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "engine/core/viewport.h"
#include "engine/render/surface.h"

namespace Vezaziz {

void Draw2DPoint(const CSurface& surface, const CT2DVector<int>& point, const CViewport& viewport,
                 const CRGBAColor& color);
void Draw2DPoint(const CSurface& surface, const CT2DVector<int>& point, const CRGBAColor& color);

// Clips the segment to the viewport in place: 1 when something is left.
int Clip_Line(const CViewport& viewport, int* x0, int* y0, int* x1, int* y1);

// Both ends are drawn; the pixels do not depend on the order of the ends.
void Draw2DLine(const CSurface& surface, const CT2DVector<int>& from, const CT2DVector<int>& to,
                const CViewport& viewport, const CRGBAColor& color);
void Draw2DLine(const CSurface& surface, const CT2DVector<int>& from, const CT2DVector<int>& to,
                const CRGBAColor& color);

// The clipped line with a ready pixel value of type T (unsigned char,
// unsigned short, C888Color, uint32_t).
template <class T>
void LineT(const CSurface& surface, int x0, int y0, int x1, int y1, const CViewport& viewport, T value);

// The four edges of a rectangle, clipped to the second viewport.
void Draw2DViewport(const CSurface& surface, const CViewport& rectangle, const CViewport& clip,
                    const CRGBAColor& color);
void Draw2DViewport(const CSurface& surface, const CViewport& rectangle, const CRGBAColor& color);

// Opaque white where (x / cellSize + y / cellSize) is even, opaque black
// where odd; the viewport form covers a rectangle of the viewport's size at
// the surface's top-left corner. A cell size of 0 draws nothing.
void Draw2DChecker(const CSurface& surface, unsigned cellSize);
void Draw2DChecker(const CSurface& surface, unsigned cellSize, const CViewport& viewport);

// Text in the installed bitmap font: character i owns columns
// x + i × sizeFontX + 1 to x + (i + 1) × sizeFontX and rows y to
// y + sizeFontY − 1. Control codes draw their glyphs.
void Draw2DText(const CSurface& surface, const CT2DVector<int>& point, const char* text, const CViewport& viewport,
                const CRGBAColor& color);
void Draw2DText(const CSurface& surface, const CT2DVector<int>& point, const char* text, const CRGBAColor& color);

// The text loop with a ready pixel value; bold thickens each row by one
// pixel to the left; second is not used.
template <class T>
void TextT(const CSurface& surface, int x, int y, const char* text, const CViewport& viewport, T color, T second,
           unsigned char bold, int sizeX, int sizeY);

} // namespace Vezaziz
