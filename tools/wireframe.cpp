// wireframe: draws a built-in scene through the debug drawing and its
// wireframe pipeline, and writes the picture.
//   wireframe OUT.tga [--path portable|p6|sse-soa|sse-aos]
// The scene: a turned cube mesh with its frame, a second one whose nearest
// corner lies before the camera's front plane (its faces cut there), a box
// tree over seven blocks, and a second camera's view volume. Without --path
// the processor chooses the kernels.
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/core/aabb_tree.h"
#include "engine/core/db_records.h"
#include "engine/core/mesh.h"
#include "engine/render/camera.h"
#include "engine/render/clear.h"
#include "engine/render/debug3d.h"
#include "engine/render/system_memory_surface.h"
#include "engine/render/tga.h"
#include "engine/render/wireframe_pipeline.h"

using namespace Vezaziz;

namespace {

using V3 = CT3DVector<float>;

constexpr int kWidth = 192, kHeight = 144;

int Usage()
{
    std::fprintf(stderr, "usage: wireframe OUT.tga [--path portable|p6|sse-soa|sse-aos]\n");
    return 2;
}

// A cube of half side h: eight corners, twelve faces wound outwards.
CDBMesh CubeRecord(float h)
{
    CDBMesh r;
    r.name = "cube";
    for (int i = 0; i < 8; ++i)
        r.vertices.emplace_back(i & 1 ? h : -h, i & 2 ? h : -h, i & 4 ? h : -h);
    r.faceVertexIndexes = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                           2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    r.vertexNumber = 8;
    r.faceNumber = 12;
    r.faceVertexIndexNumber = 36;
    r.box = COBBox(V3(), V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1), h, h, h);
    return r;
}

bool PathNamed(const char* name, CPolygonPipeline::PathType& path)
{
    const struct {
        const char* name;
        CPolygonPipeline::PathType path;
    } paths[] = {{"portable", CPolygonPipeline::portablePath},
                 {"p6", CPolygonPipeline::p6Path},
                 {"sse-soa", CPolygonPipeline::sseSoaPath},
                 {"sse-aos", CPolygonPipeline::sseAosPath}};
    for (const auto& p : paths)
        if (std::strcmp(name, p.name) == 0) {
            path = p.path;
            return true;
        }
    return false;
}

void DrawScene(CSurface& surface)
{
    CCamera camera;
    camera.FieldOfView(1.1f, kWidth, kHeight, 4, 3);
    camera.Viewport(CViewport(0, 0, kWidth - 1, kHeight - 1));
    camera.Center(CT2DVector<float>(kWidth * 0.5f, kHeight * 0.5f));
    camera.Front(60.0f);

    const CDBMesh record = CubeRecord(10);
    CMesh cube;
    BuildMesh(record, cube, CMesh::collision);

    C3DFrame whole;
    whole.Rotation(C3DFrame::World(), CQuaternion(0.5f, 0.7f, 0.2f));
    whole.Translation(C3DFrame::World(), V3(-34, 6, 100));
    Draw3DMesh(surface, camera, whole, cube, CRGBAColor(0xFFFFFF00u));
    Draw3DFrame(surface, camera, whole, "cube");

    // One corner towards the eye, before the front plane.
    C3DFrame cut;
    cut.Rotation(C3DFrame::World(), CQuaternion(V3(-0.6f, 0.8f, 0.0f), 2.0f));
    cut.Translation(C3DFrame::World(), V3(12, 8, 71));
    Draw3DMesh(surface, camera, cut, cube, CRGBAColor(0xFF00FFFFu));

    // Seven blocks on an arc: leaves of two and three blocks.
    CAABBox blocks[7];
    for (int i = 0; i < 7; ++i) {
        const V3 c(float(i * 6 - 18), float((i - 3) * (i - 3)) * -1.5f, float(i * 2));
        blocks[i] = CAABBox(c - V3(2, 2, 2), c + V3(2, 2, 2));
    }
    CAABBTree tree;
    BuildAABBTree(blocks, 7, tree, 3);
    C3DFrame forest;
    forest.Rotation(C3DFrame::World(), CQuaternion(0.0f, 0.6f, 0.0f));
    forest.Translation(C3DFrame::World(), V3(30, -18, 110));
    Draw3DAABBTree(surface, camera, forest, tree, CRGBAColor(0xFFFFFFFFu));

    CCamera other;
    other.FieldOfView(0.6f, 64, 48, 4, 3);
    other.Viewport(CViewport(0, 0, 63, 47));
    other.Center(CT2DVector<float>(32, 24));
    other.Back(40.0f);
    other.Name("eye");
    other.Frame().Rotation(C3DFrame::World(), CQuaternion(0.0f, 1.2f, 0.0f));
    other.Frame().Translation(C3DFrame::World(), V3(-50, -36, 110));
    Draw3DCamera(surface, camera, other, CRGBAColor(0xFF00FF00u));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 4)
        return Usage();
    CPolygonPipeline::PathType path = CPolygonPipeline::automaticPath;
    if (argc == 4 && (std::strcmp(argv[2], "--path") != 0 || !PathNamed(argv[3], path)))
        return Usage();
    WireframePipeline().Path(path);

    CSystemMemorySurface picture(kWidth, kHeight, CPixelFormat(CPixelFormat::r5g5b5));
    Clear(picture, CRGBAColor(0xFF000000u));
    DrawScene(picture);

    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    if (!out) {
        std::fprintf(stderr, "wireframe: %s: cannot create\n", argv[1]);
        return 1;
    }
    SaveTGA(out, picture);
    out.close();
    if (!out) {
        std::fprintf(stderr, "wireframe: %s: write failed\n", argv[1]);
        return 1;
    }
    return 0;
}
