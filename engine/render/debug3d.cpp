/*
 * Draws 3-D debug shapes as 2-D lines, points and text. Shapes break down into Draw3DLine,
 * Draw3DPoint and Draw3DText calls, whose points go through Draw3DPlace: from their frame to
 * camera space, then to integer pixels for a Draw2D call. Draw3DFrame places its own points and
 * calls the 2-D functions directly. Nothing here locks the surface or keeps state between calls,
 * and no depth is passed on, so the order of drawing decides what ends up on top.
 */
#include "engine/render/debug3d.h"

#include <cmath>
#include <cstdio>

#include "engine/core/float_to_int.h"
#include "engine/render/draw2d.h"

namespace Vezaziz {

namespace {

using V3 = CT3DVector<float>;
using Point = CT2DVector<int>;

const CRGBAColor kRed(0xFFFF0000u), kGreen(0xFF00FF00u), kBlue(0xFF0000FFu), kWhite(0xFFFFFFFFu),
    kGrey(0xFF808080u);

// The twelve edges of a box by its corners: the top ring 0–3, the bottom
// ring 4–7, and the four uprights.
void DrawBoxEdges(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const V3 (&c)[8],
                  const CViewport& viewport, const CRGBAColor& color)
{
    // Each pass draws one edge of either ring and one upright, so c[i + 4] must be the counterpart
    // of c[i]. The modulo closes the rings: i = 3 joins 3 to 0, 7 to 4, and 3 to 7.
    for (int i = 0; i < 4; ++i) {
        Draw3DLine(surface, camera, frame, c[i], c[(i + 1) % 4], viewport, color);
        Draw3DLine(surface, camera, frame, c[4 + i], c[4 + (i + 1) % 4], viewport, color);
        Draw3DLine(surface, camera, frame, c[i], c[i + 4], viewport, color);
    }
}

void DrawCount(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const V3& at,
               std::size_t count)
{
    // A 32-bit int needs at most 11 characters and the terminator, so 24 bytes hold any count.
    char text[24];
    std::snprintf(text, sizeof text, "%d", int(count));
    Draw3DText(surface, camera, frame, at, text, kWhite);
}

} // namespace

// Only the front code rejects a point. One that is off to the side or beyond the back plane is
// still placed, and the 2-D call's viewport deals with it. On false, screen keeps its old value,
// so callers must test the result before using it.
bool Draw3DPlace(const CCamera& camera, const C3DFrame& frame, const V3& point, Point& screen)
{
    const V3 p = Convert(camera.Frame(), frame, point);
    // The test comes before Project because that yields 1/z; with a positive front distance, no
    // point at or behind the eye gets as far as the division.
    if (camera.Clip(p) & CCamera::front)
        return false;
    const V3 s = camera.Project(p);
    screen = Point(TruncateToInt32(s.iC[0]), TruncateToInt32(s.iC[1]));
    return true;
}

void Draw3DPoint(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const V3& point,
                 const CViewport& viewport, const CRGBAColor& color)
{
    Point p;
    if (Draw3DPlace(camera, frame, point, p))
        Draw2DPoint(surface, p, viewport, color);
}

void Draw3DPoint(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const V3& point,
                 const CRGBAColor& color)
{
    Draw3DPoint(surface, camera, frame, point, surface.Viewport(), color);
}

void Draw3DLine(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const V3& a, const V3& b,
                const CViewport& viewport, const CRGBAColor& color)
{
    Draw3DLine(surface, camera, frame, a, frame, b, viewport, color);
}

void Draw3DLine(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const V3& a, const V3& b,
                const CRGBAColor& color)
{
    Draw3DLine(surface, camera, frame, a, frame, b, surface.Viewport(), color);
}

// The form the other line overloads end in. Each end is converted from its own frame, so a line
// can join points of two different objects. Lines are not cut at the front plane; both ends have
// to be placed before anything is drawn.
void Draw3DLine(const CSurface& surface, const CCamera& camera, const C3DFrame& frameA, const V3& a,
                const C3DFrame& frameB, const V3& b, const CViewport& viewport, const CRGBAColor& color)
{
    Point p, q;
    if (Draw3DPlace(camera, frameA, a, p) && Draw3DPlace(camera, frameB, b, q))
        Draw2DLine(surface, p, q, viewport, color);
}

void Draw3DLine(const CSurface& surface, const CCamera& camera, const C3DFrame& frameA, const V3& a,
                const C3DFrame& frameB, const V3& b, const CRGBAColor& color)
{
    Draw3DLine(surface, camera, frameA, a, frameB, b, surface.Viewport(), color);
}

void Draw3DText(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const V3& point,
                const char* text, const CViewport& viewport, const CRGBAColor& color)
{
    Point p;
    // The null test comes first, so a missing text costs no projection and draws nothing.
    if (text != nullptr && Draw3DPlace(camera, frame, point, p))
        Draw2DText(surface, p, text, viewport, color);
}

void Draw3DText(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const V3& point,
                const char* text, const CRGBAColor& color)
{
    Draw3DText(surface, camera, frame, point, text, surface.Viewport(), color);
}

void Draw3DFrame(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const char* name,
                 const CViewport& viewport)
{
    // All four points are placed before the first line is drawn, so a frame that is partly too
    // near leaves no stray axis behind.
    Point o, x, y, z;
    if (!Draw3DPlace(camera, frame, V3(0, 0, 0), o) || !Draw3DPlace(camera, frame, V3(10, 0, 0), x) ||
        !Draw3DPlace(camera, frame, V3(0, 10, 0), y) || !Draw3DPlace(camera, frame, V3(0, 0, 10), z))
        return;
    Draw2DLine(surface, o, x, viewport, kRed);
    Draw2DLine(surface, o, y, viewport, kGreen);
    Draw2DLine(surface, o, z, viewport, kBlue);
    if (name != nullptr)
        Draw2DText(surface, o, name, viewport, kWhite);
}

void Draw3DFrame(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const char* name)
{
    Draw3DFrame(surface, camera, frame, name, surface.Viewport());
}

void Draw3DBox(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const COBBox& box,
               const CViewport& viewport, const CRGBAColor& color)
{
    // The scales act as half lengths: each corner is the centre plus or minus every scaled axis.
    const V3 e0 = box.iAxis[0] * box.iScale[0], e1 = box.iAxis[1] * box.iScale[1], e2 = box.iAxis[2] * box.iScale[2];
    // Neighbours in the ring differ in one sign only, which makes consecutive corners true edges
    // rather than diagonals. With unit axes, centre 0 and scales 1, 2, 3, c[0] is (-1, -2, 3),
    // c[1] is (1, -2, 3) and c[4], below c[0], is (-1, -2, -3).
    const V3 ring[4] = {-e0 - e1, e0 - e1, e0 + e1, -e0 + e1};
    V3 c[8];
    for (int i = 0; i < 4; ++i) {
        c[i] = box.iCenter + e2 + ring[i];
        c[i + 4] = box.iCenter - e2 + ring[i];
    }
    DrawBoxEdges(surface, camera, frame, c, viewport, color);
}

void Draw3DBox(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const COBBox& box,
               const CRGBAColor& color)
{
    Draw3DBox(surface, camera, frame, box, surface.Viewport(), color);
}

void Draw3DBox(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const CAABBox& box,
               const CViewport& viewport, const CRGBAColor& color)
{
    const V3 &lo = box.iMin, &hi = box.iMax;
    // The first four corners go round the face at the largest y, the last four round the smallest
    // y in the same order, as DrawBoxEdges requires. For a box from (0, 0, 0) to (1, 2, 3), c[0]
    // is (0, 2, 0), c[1] is (0, 2, 3) and c[4] is (0, 0, 0).
    const V3 c[8] = {V3(lo.iC[0], hi.iC[1], lo.iC[2]), V3(lo.iC[0], hi.iC[1], hi.iC[2]),
                     V3(hi.iC[0], hi.iC[1], hi.iC[2]), V3(hi.iC[0], hi.iC[1], lo.iC[2]),
                     V3(lo.iC[0], lo.iC[1], lo.iC[2]), V3(lo.iC[0], lo.iC[1], hi.iC[2]),
                     V3(hi.iC[0], lo.iC[1], hi.iC[2]), V3(hi.iC[0], lo.iC[1], lo.iC[2])};
    DrawBoxEdges(surface, camera, frame, c, viewport, color);
}

void Draw3DBox(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const CAABBox& box,
               const CRGBAColor& color)
{
    Draw3DBox(surface, camera, frame, box, surface.Viewport(), color);
}

// The angles step by 20 radians, not degrees: the points scatter over the
// sphere rather than forming rings.
void Draw3DSphere(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const V3& center,
                  float radius, const CRGBAColor& color)
{
    Draw3DPoint(surface, camera, frame, center, kWhite);
    for (int e = 0; e <= 160; e += 20)
        for (int a = 0; a <= 340; a += 20) {
            const float fe = float(e), fa = float(a);
            // The direction has length 1 for any pair of angles, so each point lies exactly one
            // radius from the centre. For e = 20 and a = 0 it is about (0.41, 0, 0.91).
            const V3 d(std::cos(fe) * std::cos(fa), std::cos(fe) * std::sin(fa), std::sin(fe));
            Draw3DPoint(surface, camera, frame, center + d * radius, color);
        }
}

void Draw3DPlane(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const V3& n, const V3& p,
                 const CViewport& viewport, const CRGBAColor& color)
{
    Draw3DLine(surface, camera, frame, p, p + n * 15.0f, viewport, color);
    // Swapping x and z and negating one gives a vector at right angles to n. It vanishes when n
    // runs along y, hence the second choice built from y and z: n = (0, 1, 0) gives u = (0, 0, 1).
    // Without it both arms of the cross would shrink to a point.
    V3 u(n.iC[2], 0.0f, -n.iC[0]);
    if (u.Length() < 0.00001f)
        u = V3(0.0f, -n.iC[2], n.iC[1]);
    // At right angles to both u and n, so it also lies in the plane. For n = (0, 0, 1), u is (1,
    // 0, 0) and v is (0, -1, 0), and each arm of the cross reaches 5 units to either side of p.
    const V3 v = CrossProduct(u, n);
    Draw3DLine(surface, camera, frame, p - u * 5.0f, p + u * 5.0f, viewport, color);
    Draw3DLine(surface, camera, frame, p - v * 5.0f, p + v * 5.0f, viewport, color);
}

void Draw3DPlane(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const V3& n, const V3& p,
                 const CRGBAColor& color)
{
    Draw3DPlane(surface, camera, frame, n, p, surface.Viewport(), color);
}

void Draw3DPlane(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const C3DPlane& plane,
                 const CViewport& viewport, const CRGBAColor& color)
{
    // For a unit normal, iN * iD is the point nearest the origin among those whose dot product
    // with iN is iD; that is where the marker sits.
    Draw3DPlane(surface, camera, frame, plane.iN, plane.iN * plane.iD, viewport, color);
}

void Draw3DPlane(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const C3DPlane& plane,
                 const CRGBAColor& color)
{
    Draw3DPlane(surface, camera, frame, plane, surface.Viewport(), color);
}

void Draw3DPolytope(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const CPolytope& polytope,
                    const CViewport& viewport, const CRGBAColor& color)
{
    // Every plane gets its own marker; the planes are not intersected, so the edges of the solid
    // do not appear.
    for (auto plane = polytope.Begin(); plane != polytope.End(); ++plane)
        Draw3DPlane(surface, camera, frame, *plane, viewport, color);
}

void Draw3DPolytope(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const CPolytope& polytope,
                    const CRGBAColor& color)
{
    Draw3DPolytope(surface, camera, frame, polytope, surface.Viewport(), color);
}

// A null node, such as the root of an empty tree, draws nothing. Recursion goes only as deep as
// the nesting of left children, since right children reuse the same call.
void DrawAABBTreeNode(const CSurface& surface, const CCamera& camera, const C3DFrame& frame,
                      const CAABBTree::NodeType* node, const CViewport& viewport, const CRGBAColor& color)
{
    // Left children by recursion, right ones by the loop.
    for (; node != nullptr; node = node->right) {
        // A node with a left child counts as an inner node: its own box is not drawn, and continue
        // moves on to its right child. A node without one is taken as a leaf and ends the walk, so
        // its right pointer is never followed.
        if (node->left != nullptr) {
            DrawAABBTreeNode(surface, camera, frame, node->left, viewport, color);
            continue;
        }
        Draw3DBox(surface, camera, frame, node->box, viewport, kRed);
        // The cast gives null for a node that is not a LeafType, and the count shown is then 0.
        const auto* leaf = dynamic_cast<const CAABBTree::LeafType*>(node);
        DrawCount(surface, camera, frame, (node->box.iMin + node->box.iMax) * 0.5f, leaf ? leaf->faces.size() : 0);
        return;
    }
}

void Draw3DAABBTree(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const CAABBTree& tree,
                    const CViewport& viewport, const CRGBAColor& color)
{
    DrawAABBTreeNode(surface, camera, frame, tree.node, viewport, color);
}

void Draw3DAABBTree(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const CAABBTree& tree,
                    const CRGBAColor& color)
{
    Draw3DAABBTree(surface, camera, frame, tree, surface.Viewport(), color);
}

// The same walk as DrawAABBTreeNode, with the count placed at the oriented box's own centre.
void DrawOBBTreeNode(const CSurface& surface, const CCamera& camera, const C3DFrame& frame,
                     const COBBTree::NodeType* node, const CViewport& viewport, const CRGBAColor& color)
{
    for (; node != nullptr; node = node->right) {
        if (node->left != nullptr) {
            DrawOBBTreeNode(surface, camera, frame, node->left, viewport, color);
            continue;
        }
        Draw3DBox(surface, camera, frame, node->box, viewport, kRed);
        const auto* leaf = dynamic_cast<const COBBTree::LeafType*>(node);
        DrawCount(surface, camera, frame, node->box.iCenter, leaf ? leaf->faces.size() : 0);
        return;
    }
}

void Draw3DOBBTree(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const COBBTree& tree,
                   const CViewport& viewport, const CRGBAColor& color)
{
    DrawOBBTreeNode(surface, camera, frame, tree.node, viewport, color);
}

void Draw3DOBBTree(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const COBBTree& tree,
                   const CRGBAColor& color)
{
    Draw3DOBBTree(surface, camera, frame, tree, surface.Viewport(), color);
}

void Draw3DMesh(const CSurface& surface, const CCamera& camera, const C3DFrame& frame,
                const std::vector<V3>& vertices, const std::vector<std::vector<int>>& polygons,
                const CViewport& viewport, const CRGBAColor& color)
{
    const int count = int(vertices.size());
    // Both indexes are checked before the lookup, so a bad one costs only its own edges and the
    // rest of the polygon is still drawn.
    auto edge = [&](int a, int b) {
        if (a >= 0 && a < count && b >= 0 && b < count)
            Draw3DLine(surface, camera, frame, vertices[std::size_t(a)], vertices[std::size_t(b)], viewport, color);
    };
    for (const std::vector<int>& polygon : polygons) {
        // front() and back() below need at least one element.
        if (polygon.empty())
            continue;
        for (std::size_t k = 0; k + 1 < polygon.size(); ++k)
            edge(polygon[k], polygon[k + 1]);
        // Closes the outline: {0, 1, 2} gives 0-1, 1-2 and 0-2. A polygon of two indexes draws its
        // edge twice, and a single index gives a line from a vertex to itself.
        edge(polygon.front(), polygon.back());
    }
}

void Draw3DMesh(const CSurface& surface, const CCamera& camera, const C3DFrame& frame,
                const std::vector<V3>& vertices, const std::vector<std::vector<int>>& polygons,
                const CRGBAColor& color)
{
    Draw3DMesh(surface, camera, frame, vertices, polygons, surface.Viewport(), color);
}

void Draw3DFace(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const CMesh& mesh, int face,
                const CViewport& viewport, const CRGBAColor& color)
{
    // The sign is tested before the cast, as a negative number would turn into a large unsigned
    // one.
    if (face < 0 || unsigned(face) >= mesh.FaceNumber())
        return;
    const unsigned f = unsigned(face);
    // The viewing direction in the mesh's frame, where the plane normals are. Under perspective it
    // runs from the eye to a corner, and any corner would do, because the dot product with the
    // normal is the same across the whole plane. Other kinds use the camera's forward axis for
    // every face.
    const V3 d = camera.Kind() & CCamera::perspective
                     ? mesh.Vertex(f, 0) - Convert(frame, camera.Frame(), V3(0, 0, 0))
                     : ConvertDirection(frame, camera.Frame(), V3(0, 0, 1));
    // A normal pointing along the view, or at right angles to it, means the face is turned away or
    // edge-on. With the eye at the origin and a corner at (0, 0, 10), the normal (0, 0, -1) gives
    // -10 and is drawn, while (0, 0, 1) gives 10 and is skipped.
    if (DotProduct(mesh.FacePlane(f).iN, d) >= 0.0f)
        return;
    const V3 &a = mesh.Vertex(f, 0), &b = mesh.Vertex(f, 1), &c = mesh.Vertex(f, 2);
    Draw3DLine(surface, camera, frame, a, c, viewport, color);
    Draw3DLine(surface, camera, frame, a, b, viewport, color);
    Draw3DLine(surface, camera, frame, b, c, viewport, color);
    if (mesh.WedgeNumber() == 0)
        return;
    // After the build the wedge normals are one per wedge.
    for (unsigned corner = 0; corner < 3; ++corner) {
        // Normals belong to wedges, not vertices, so the corner is first mapped to its wedge;
        // faces meeting at one position can thus show different normals there.
        const V3& p = mesh.Vertex(f, corner);
        const V3& n = mesh.WedgeNormal(mesh.FaceVertexWedgeIndex(f, corner)).n;
        Draw3DLine(surface, camera, frame, p, p + n * 50.0f, viewport, kGrey);
    }
}

void Draw3DFace(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const CMesh& mesh, int face,
                const CRGBAColor& color)
{
    Draw3DFace(surface, camera, frame, mesh, face, surface.Viewport(), color);
}

// The volume is built in the other camera's own space and drawn through its frame. If both are the
// same perspective camera with a positive front distance, the eye lies before the front plane, so
// the axes and side lines drop out and only the far rectangle can show.
void Draw3DCamera(const CSurface& surface, const CCamera& camera, const CCamera& other, const CViewport& viewport,
                  const CRGBAColor& color)
{
    Draw3DFrame(surface, camera, other.Frame(), other.Name().c_str());
    const C3DFrame& frame = other.Frame();
    const CViewport& v = other.Viewport();
    // The corners run left-top, right-top, right-bottom, left-bottom, so that ring joins
    // neighbours and never crosses the rectangle.
    const float xs[4] = {float(v.iLeft), float(v.iRight), float(v.iRight), float(v.iLeft)};
    const float ys[4] = {float(v.iTop), float(v.iTop), float(v.iBottom), float(v.iBottom)};
    auto line = [&](const V3& a, const V3& b) { Draw3DLine(surface, camera, frame, a, frame, b, viewport, color); };
    auto ring = [&](const V3 (&c)[4]) {
        for (int i = 0; i < 4; ++i)
            line(c[i], c[(i + 1) % 4]);
    };
    V3 far[4], near[4];
    switch (other.Kind()) {
    case CCamera::perspective:
        for (int i = 0; i < 4; ++i) {
            // InverseProject takes 1/z as its third component, so 1 / Back() puts the corner on
            // the back plane.
            far[i] = other.InverseProject(V3(xs[i], ys[i], 1.0f / other.Back()));
            line(V3(0, 0, 0), far[i]);
        }
        ring(far);
        break;
    case CCamera::orthographic:
        for (int i = 0; i < 4; ++i) {
            far[i] = other.InverseProject(V3(xs[i], ys[i], 1.0f / other.Back()));
            // Orthographic edges are parallel to z, so the near corner keeps x and y. It sits at z
            // = 0, the camera's own position, not at the front distance.
            near[i] = V3(far[i].iC[0], far[i].iC[1], 0.0f);
            line(near[i], far[i]);
        }
        ring(far);
        ring(near);
        break;
    case CCamera::projective:
    case CCamera::mirror:
        for (int i = 0; i < 4; ++i) {
            // Turns a viewport corner into a position on the plane z = 0 by undoing centre and
            // focus: with both at 320, x = 640 becomes 1 and x = 0 becomes -1. The edges then run
            // from these corners to the projector point, forming a pyramid.
            near[i] = V3((xs[i] - other.Center().iC[0]) / other.Focus().iC[0],
                         (ys[i] - other.Center().iC[1]) / other.Focus().iC[1], 0.0f);
            line(near[i], other.Projector());
        }
        ring(near);
        break;
    // A camera of another kind shows just its axes and name.
    default:
        break;
    }
}

void Draw3DCamera(const CSurface& surface, const CCamera& camera, const CCamera& other, const CRGBAColor& color)
{
    Draw3DCamera(surface, camera, other, surface.Viewport(), color);
}

} // namespace Vezaziz
