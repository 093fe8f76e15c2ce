// Integer screen rectangle with inclusive edges: the width is
// right − left + 1 and the height bottom − top + 1.
#pragma once

#include "engine/core/vector.h"

namespace Vezaziz {

// Holds four edges and works out size and validity on demand, so nothing else needs updating when
// one edge is set. Moving goes through operator+, which shifts opposite edges by the same amount
// and so keeps the size; the other offset operators are built on it. Edges are stored as given,
// with no reordering by constructors or setters, so crossed edges show up only through IsValid().
class CViewport {
public:
    // Four zeros are one pixel, not an empty rectangle: Width() and Height() both give 1.
    CViewport() : iTop(0), iBottom(0), iRight(0), iLeft(0) {}
    CViewport(int left, int top, int right, int bottom) : iTop(top), iBottom(bottom), iRight(right), iLeft(left) {}
    // From the top-left and the bottom-right corners.
    CViewport(const CT2DVector<int>& topLeft, const CT2DVector<int>& bottomRight)
        : iTop(topLeft.iC[1]), iBottom(bottomRight.iC[1]), iRight(bottomRight.iC[0]), iLeft(topLeft.iC[0])
    {
    }

    friend bool operator==(const CViewport& a, const CViewport& b)
    {
        return a.iTop == b.iTop && a.iBottom == b.iBottom && a.iRight == b.iRight && a.iLeft == b.iLeft;
    }

    // Moved by an offset.
    CViewport operator+(const CT2DVector<int>& d) const
    {
        return CViewport(iLeft + d.iC[0], iTop + d.iC[1], iRight + d.iC[0], iBottom + d.iC[1]);
    }
    CViewport operator-(const CT2DVector<int>& d) const { return *this + -d; }
    CViewport& operator+=(const CT2DVector<int>& d) { return *this = *this + d; }
    CViewport& operator-=(const CT2DVector<int>& d) { return *this = *this - d; }

    // Edges 10 and 19 give 10; a right edge one less than the left gives 0.
    int Width() const { return iRight - iLeft + 1; }
    int Height() const { return iBottom - iTop + 1; }
    int Top() const { return iTop; }
    int Bottom() const { return iBottom; }
    int Left() const { return iLeft; }
    int Right() const { return iRight; }
    void Top(int v) { iTop = v; }
    void Bottom(int v) { iBottom = v; }
    void Left(int v) { iLeft = v; }
    void Right(int v) { iRight = v; }
    // At least one pixel.
    bool IsValid() const { return iLeft <= iRight && iTop <= iBottom; }

    int iTop;
    int iBottom;
    int iRight;
    int iLeft;
};

static_assert(sizeof(CViewport) == 16);

} // namespace Vezaziz
