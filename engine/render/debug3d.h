// 3-D diagnostics drawn through a camera into a locked surface, on top of
// the 2-D primitives: points, lines, text, frame axes, boxes, spheres,
// planes, polytopes, box trees, meshes, faces and other cameras' view
// volumes. Coordinates are given in a frame; a point is drawn when it lies
// beyond the camera's front plane, at its projection truncated toward zero.
// Each function has a form clipped to a viewport and one over the whole
// surface. Meshes go through the wireframe pipeline (wireframe_pipeline.h).
#pragma once

#include <vector>

#include "engine/core/aabb_tree.h"
#include "engine/core/box.h"
#include "engine/core/color.h"
#include "engine/core/element_set.h"
#include "engine/core/frame.h"
#include "engine/core/mesh.h"
#include "engine/core/plane.h"
#include "engine/core/polytope.h"
#include "engine/core/vector.h"
#include "engine/core/viewport.h"
#include "engine/render/camera.h"
#include "engine/render/obb_tree.h"
#include "engine/render/surface.h"

namespace Vezaziz {

// Where a point of the frame falls on the screen; false before the
// camera's front plane.
bool Draw3DPlace(const CCamera& camera, const C3DFrame& frame, const CT3DVector<float>& point,
                 CT2DVector<int>& screen);

void Draw3DPoint(const CSurface& surface, const CCamera& camera, const C3DFrame& frame,
                 const CT3DVector<float>& point, const CViewport& viewport, const CRGBAColor& color);
void Draw3DPoint(const CSurface& surface, const CCamera& camera, const C3DFrame& frame,
                 const CT3DVector<float>& point, const CRGBAColor& color);

// Nothing when either end lies before the front plane.
void Draw3DLine(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const CT3DVector<float>& a,
                const CT3DVector<float>& b, const CViewport& viewport, const CRGBAColor& color);
void Draw3DLine(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const CT3DVector<float>& a,
                const CT3DVector<float>& b, const CRGBAColor& color);
void Draw3DLine(const CSurface& surface, const CCamera& camera, const C3DFrame& frameA, const CT3DVector<float>& a,
                const C3DFrame& frameB, const CT3DVector<float>& b, const CViewport& viewport,
                const CRGBAColor& color);
void Draw3DLine(const CSurface& surface, const CCamera& camera, const C3DFrame& frameA, const CT3DVector<float>& a,
                const C3DFrame& frameB, const CT3DVector<float>& b, const CRGBAColor& color);

void Draw3DText(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const CT3DVector<float>& point,
                const char* text, const CViewport& viewport, const CRGBAColor& color);
void Draw3DText(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const CT3DVector<float>& point,
                const char* text, const CRGBAColor& color);

// The axes, 10 units long, in red, green and blue, and the name in white;
// nothing unless all four points are visible.
void Draw3DFrame(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const char* name,
                 const CViewport& viewport);
void Draw3DFrame(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const char* name);

void Draw3DBox(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const COBBox& box,
               const CViewport& viewport, const CRGBAColor& color);
void Draw3DBox(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const COBBox& box,
               const CRGBAColor& color);
void Draw3DBox(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const CAABBox& box,
               const CViewport& viewport, const CRGBAColor& color);
void Draw3DBox(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const CAABBox& box,
               const CRGBAColor& color);

// The centre in white and 162 points on the sphere.
void Draw3DSphere(const CSurface& surface, const CCamera& camera, const C3DFrame& frame,
                  const CT3DVector<float>& center, float radius, const CRGBAColor& color);

// A marker: the normal, 15 long, from the point, and a cross in the plane.
void Draw3DPlane(const CSurface& surface, const CCamera& camera, const C3DFrame& frame,
                 const CT3DVector<float>& normal, const CT3DVector<float>& point, const CViewport& viewport,
                 const CRGBAColor& color);
void Draw3DPlane(const CSurface& surface, const CCamera& camera, const C3DFrame& frame,
                 const CT3DVector<float>& normal, const CT3DVector<float>& point, const CRGBAColor& color);
void Draw3DPlane(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const C3DPlane& plane,
                 const CViewport& viewport, const CRGBAColor& color);
void Draw3DPlane(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const C3DPlane& plane,
                 const CRGBAColor& color);
void Draw3DPolytope(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const CPolytope& polytope,
                    const CViewport& viewport, const CRGBAColor& color);
void Draw3DPolytope(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const CPolytope& polytope,
                    const CRGBAColor& color);

// The leaves: each box in red and its face count in white, whatever the
// colour given.
void Draw3DAABBTree(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const CAABBTree& tree,
                    const CViewport& viewport, const CRGBAColor& color);
void Draw3DAABBTree(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const CAABBTree& tree,
                    const CRGBAColor& color);
void DrawAABBTreeNode(const CSurface& surface, const CCamera& camera, const C3DFrame& frame,
                      const CAABBTree::NodeType* node, const CViewport& viewport, const CRGBAColor& color);
void Draw3DOBBTree(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const COBBTree& tree,
                   const CViewport& viewport, const CRGBAColor& color);
void Draw3DOBBTree(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const COBBTree& tree,
                   const CRGBAColor& color);
void DrawOBBTreeNode(const CSurface& surface, const CCamera& camera, const C3DFrame& frame,
                     const COBBTree::NodeType* node, const CViewport& viewport, const CRGBAColor& color);

// A runtime mesh in wireframe through the wireframe pipeline.
void Draw3DMesh(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const CMesh& mesh,
                const CViewport& viewport, const CRGBAColor& color);
void Draw3DMesh(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const CMesh& mesh,
                const CRGBAColor& color);
void Draw3DMesh(const CSurface& surface, const CCamera& camera, const CTElementSet<CTElement<CMesh>>& skeleton,
                const CMesh& mesh, const CViewport& viewport, const CRGBAColor& color);
void Draw3DMesh(const CSurface& surface, const CCamera& camera, const CTElementSet<CTElement<CMesh>>& skeleton,
                const CMesh& mesh, const CRGBAColor& color);
// Polygons as lists of vertex indexes; an index outside the vertices
// leaves out the edges that use it.
void Draw3DMesh(const CSurface& surface, const CCamera& camera, const C3DFrame& frame,
                const std::vector<CT3DVector<float>>& vertices, const std::vector<std::vector<int>>& polygons,
                const CViewport& viewport, const CRGBAColor& color);
void Draw3DMesh(const CSurface& surface, const CCamera& camera, const C3DFrame& frame,
                const std::vector<CT3DVector<float>>& vertices, const std::vector<std::vector<int>>& polygons,
                const CRGBAColor& color);

// One triangle facing the camera, with its corners' normals (50 long, in
// grey) when the mesh has wedges. A face number outside the mesh draws
// nothing.
void Draw3DFace(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const CMesh& mesh, int face,
                const CViewport& viewport, const CRGBAColor& color);
void Draw3DFace(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const CMesh& mesh, int face,
                const CRGBAColor& color);

// Another camera's frame with its name, and its view volume.
void Draw3DCamera(const CSurface& surface, const CCamera& camera, const CCamera& other, const CViewport& viewport,
                  const CRGBAColor& color);
void Draw3DCamera(const CSurface& surface, const CCamera& camera, const CCamera& other, const CRGBAColor& color);

} // namespace Vezaziz
