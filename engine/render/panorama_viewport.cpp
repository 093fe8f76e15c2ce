#include "engine/render/panorama_viewport.h"

#include <algorithm>
#include <cmath>

#include "engine/core/float_to_int.h"

namespace Vezaziz {

void CPanoramaViewport::Empty()
{
    iTop = iLeft = INT_MAX;
    iBottom = iRight = INT_MIN;
}

void CPanoramaViewport::Initialize(unsigned width, unsigned height)
{
    iTab.assign(height, 0);
    Empty();
    iDirty = 0;
    iBitUnit = 64;
    // Rounding the width up keeps every column inside the 64 units.
    const unsigned q = (width + 63) / 64;
    iXUnit = 1;
    while (iXUnit < q)
        iXUnit *= 2;
    iRightLimit = width == 0 ? 0 : width - 1;
}

void CPanoramaViewport::Clear()
{
    if (!iDirty)
        return;
    if (!iTab.empty() && iTop <= iBottom) {
        const int first = std::max(iTop, 0);
        const int last = std::min<int>(iBottom, int(iTab.size()) - 1);
        for (int y = first; y <= last; ++y)
            iTab[y] = 0;
    }
    Empty();
    iDirty = 0;
}

void CPanoramaViewport::Widen(int left, int top, int right, int bottom)
{
    iTop = std::min(iTop, top);
    iBottom = std::max(iBottom, bottom);
    iLeft = std::min(iLeft, left);
    iRight = std::max(iRight, right);
    iDirty = 1;
}

void CPanoramaViewport::MarkRow(int row, unsigned firstUnit, unsigned lastUnit)
{
    iTab[row] |= UnitMask(std::min(firstUnit, 63u), std::min(lastUnit, 63u));
}

void CPanoramaViewport::DrawViewport(const CViewport& v)
{
    if (iTab.empty())
        return;
    const int left = std::max(v.iLeft, 0);
    const int right = std::min(v.iRight, int(iRightLimit));
    const int top = std::max(v.iTop, 0);
    const int bottom = std::min(v.iBottom, int(iTab.size()) - 1);
    if (left > right || top > bottom)
        return;
    Widen(left, top, right, bottom);
    const std::uint64_t mask = UnitMask(std::min(unsigned(left) / iXUnit, 63u), std::min(unsigned(right) / iXUnit, 63u));
    for (int y = top; y <= bottom; ++y)
        iTab[y] |= mask;
}

void CPanoramaViewport::MarkSpan(int row, float lo, float hi)
{
    if (lo > hi)
        std::swap(lo, hi);
    if (!(lo <= float(iRightLimit)) || !(hi >= 0.0f))
        return;
    const float from = std::max(lo, 0.0f) / float(iXUnit);
    const float to = std::min(hi, float(iRightLimit)) / float(iXUnit);
    MarkRow(row, unsigned(TruncateToInt32(from)), unsigned(TruncateToInt32(to)));
}

void CPanoramaViewport::DrawNGons(const CT2DVector<int>* p, unsigned n)
{
    if (p == nullptr || n < 3 || iTab.empty())
        return;
    unsigned t = 0;
    int minX = p[0].iC[0], maxX = p[0].iC[0];
    for (unsigned i = 1; i < n; ++i) {
        minX = std::min(minX, p[i].iC[0]);
        maxX = std::max(maxX, p[i].iC[0]);
        if (p[i].iC[1] < p[t].iC[1])
            t = i;
    }
    // A polygon whose outline turns back right after its top is also marked
    // as the fan of triangles around its first vertex.
    if (n > 3) {
        const unsigned next = (t + 1) % n, after = (next + 1) % n;
        const bool falling = p[t].iC[1] - p[next].iC[1] < 0;
        const bool fallingOn = p[next].iC[1] - p[after].iC[1] < 0;
        if (falling != fallingOn)
            for (unsigned i = 1; i + 1 < n; ++i) {
                const CT2DVector<int> triangle[3] = {p[0], p[i], p[i + 1]};
                DrawNGons(triangle, 3);
            }
    }
    if (p[t].iC[1] >= int(iTab.size()))
        return;
    // The bounds grow to take this polygon in, so that several marks in one
    // frame are all cleared and saved.
    Widen(std::max(minX, 0), std::max(p[t].iC[1], 0), std::min(maxX, int(iRightLimit)), iBottom);
    Trace(p, n, t);
}

void CPanoramaViewport::Trace(const CT2DVector<int>* p, unsigned n, unsigned t)
{
    const int rows = int(iTab.size());
    auto x = [p](unsigned i) { return float(p[i].iC[0]); };
    auto y = [p](unsigned i) { return p[i].iC[1]; };
    auto previous = [n](unsigned i) { return (i + n - 1) % n; };
    auto following = [n](unsigned i) { return (i + 1) % n; };
    // Chain a walks backward through the vertices, chain b forward; each has
    // the vertex it heads for, its x on the current row and its slope.
    unsigned va = previous(t), vb = following(t);
    float xa = x(t), xb = x(t), sa = 0.0f, sb = 0.0f;
    auto slope = [&](unsigned from, unsigned to) {
        const int dy = y(to) - y(from);
        return dy != 0 ? (x(to) - x(from)) / float(dy) : 0.0f;
    };
    sa = slope(t, va);
    sb = slope(t, vb);
    const bool flatA = y(va) == y(t), flatB = y(vb) == y(t);
    if (flatA && flatB) {
        xa = std::min({x(t), x(va), x(vb)});
        xb = std::max({x(t), x(va), x(vb)});
    } else if (flatA) {
        xa = x(va);
    } else if (flatB) {
        xb = x(vb);
    }

    int row = y(t);
    int end = std::min({y(va), y(vb), rows - 1});
    unsigned moves = 0;
    for (;;) {
        if (row < 0 && end >= row) {
            // Rows above the mask: step the chains past them at once.
            const int skip = std::min(end + 1, 0) - row;
            xa += sa * float(skip);
            xb += sb * float(skip);
            row += skip;
        }
        for (; row <= end; ++row) {
            MarkSpan(row, xa, xb);
            xa += sa;
            xb += sb;
        }
        if (row >= rows || va == vb || moves >= 2 * n)
            break;
        // A chain whose vertex lies on the end row moves on to the next one.
        if (y(va) == end) {
            const unsigned from = va;
            va = previous(va);
            xa = x(from);
            sa = slope(from, va);
            ++moves;
        }
        if (y(vb) == end) {
            const unsigned from = vb;
            vb = following(vb);
            xb = x(from);
            sb = slope(from, vb);
            ++moves;
        }
        end = std::min({y(va), y(vb), rows - 1});
    }
    iBottom = std::max(iBottom, std::min(row, rows - 1));
}

} // namespace Vezaziz
