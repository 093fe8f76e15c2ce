// The built-in scene of rendershot and the draw benchmark: textured, lit,
// partly translucent meshes, one crossing the camera's front plane and one
// its back plane, over a synthetic panorama whose faces are the walls of a
// room with their depth. Drawn headless through the software draw stage
// into memory surfaces, or through the Direct3D draw stage into the
// window's back buffer.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <list>
#include <memory>
#include <vector>

#include "engine/core/db_records.h"
#include "engine/core/light.h"
#include "engine/draw/scene_pipelines.h"
#include "engine/render/direct3d_panorama_pipeline.h"
#include "engine/render/panorama.h"
#include "engine/render/panorama_camera.h"
#include "engine/render/software_panorama_pipeline.h"
#include "engine/render/system_memory_surface.h"
#include "platform/directdraw_surface.h"
#include "platform/directdraw_window.h"

namespace drawscene {

using namespace Vezaziz;
using V2 = CT2DVector<float>;
using V3 = CT3DVector<float>;
using V4 = CT4DVector<float>;

inline constexpr float kPi = 3.14159265358979f;
// Edge in pixels of the colour, depth and device faces alike, and the size faceCameras is built
// with, so they have to change together.
inline constexpr unsigned kFaceSize = 256;
// The room the panorama shows: every wall this far from the camera.
inline constexpr float kWallDistance = 150.0f;
// DrawObjects passes these same flags for every object, whichever pipeline it is given.
inline constexpr unsigned kDrawFlags = CPolygonPipeline::clip | CPolygonPipeline::light |
                                       CPolygonPipeline::hzCullObject | CPolygonPipeline::hzCullFaces;

// The frames test for "not meshes" and "not panorama" rather than for a match, so `both` passes
// both tests and draws the walls first.
enum class Contents { meshes, panorama, both };

// Clamps each channel to 0..255 before dropping its low bits; without that, a value above 255
// would spill into the neighbouring channel. Rgb565(230, 230, 230) gives 28, 57 and 28, packed as
// 0xE73C.
inline std::uint16_t Rgb565(int r, int g, int b)
{
    auto c = [](int v) { return v < 0 ? 0 : v > 255 ? 255 : v; };
    return static_cast<std::uint16_t>((c(r) >> 3) << 11 | (c(g) >> 2) << 5 | (c(b) >> 3));
}

// ---- Meshes ----

// Triangles, each turned so that its front faces away from `inside`
// (closed shapes) or along `up` (open ones), with flat or given normals.
class MeshBuilder {
public:
    void Triangle(const V3& a, const V3& b, const V3& c, const V2& ta, const V2& tb, const V2& tc, const V3& na,
                  const V3& nb, const V3& nc)
    {
        // Every triangle brings three vertices of its own, even where neighbours share a corner.
        // Indexes are 16 bits wide, so one builder holds at most 21,845 triangles (65,535
        // vertices) before they wrap; the crowd's torus uses 4,500.
        const auto base = static_cast<std::uint16_t>(iRecord.vertices.size());
        iRecord.vertices.insert(iRecord.vertices.end(), {a, b, c});
        for (std::uint16_t k = 0; k < 3; ++k)
            iRecord.faceVertexIndexes.push_back(static_cast<std::uint16_t>(base + k));
        // Texture coordinates and normals are stored per face corner, in the same order as the
        // indexes pushed above. The three arrays have to grow in step.
        iRecord.faceVertexTextureCoordinates.insert(iRecord.faceVertexTextureCoordinates.end(), {ta, tb, tc});
        iRecord.faceVertexNormals.insert(iRecord.faceVertexNormals.end(), {na, nb, nc});
    }
    // Oriented so that its plane's normal points along `outward`.
    void Oriented(const V3& outward, V3 a, V3 b, V3 c, V2 ta, V2 tb, V2 tc, V3 na, V3 nb, V3 nc)
    {
        // A negative dot product means the winding faces against `outward`. Swapping two corners
        // reverses it, and their texture coordinates and normals move along so that each corner
        // keeps its own data. The arguments are copies, so the caller's values stay as they were.
        if (DotProduct(CrossProduct(b - a, c - a), outward) < 0.0f) {
            std::swap(b, c);
            std::swap(tb, tc);
            std::swap(nb, nc);
        }
        Triangle(a, b, c, ta, tb, tc, na, nb, nc);
    }
    void Flat(const V3& outward, const V3& a, const V3& b, const V3& c, V2 ta, V2 tb, V2 tc)
    {
        // `outward` may have any non-zero length: Oriented uses only the sign of its dot product,
        // while the stored normals need unit length.
        const V3 n = outward.Unit();
        Oriented(outward, a, b, c, ta, tb, tc, n, n, n);
    }
    // A quad a b c d (in order round its edge) as two triangles.
    void Quad(const V3& outward, const V3& a, const V3& b, const V3& c, const V3& d, float repeat = 1.0f)
    {
        // Both triangles share the diagonal a-c and give its ends the same texture coordinates, so
        // the pattern runs on across the cut. With `repeat` 3 the texture is laid three times
        // along each edge.
        Flat(outward, a, b, c, V2(0, 0), V2(repeat, 0), V2(repeat, repeat));
        Flat(outward, a, c, d, V2(0, 0), V2(repeat, repeat), V2(0, repeat));
    }

    // Derives the counts and the bounding box from the triangles gathered so far, then converts
    // the record. At least one triangle must have been added, since the box starts from the first
    // vertex. The mesh keeps the bare `material` pointer, so the material must outlive it.
    CSceneMesh Build(const CSceneMaterial* material)
    {
        CDBMesh& r = iRecord;
        r.name = "mesh";
        r.vertexNumber = static_cast<std::uint32_t>(r.vertices.size());
        r.faceVertexIndexNumber = static_cast<std::uint32_t>(r.faceVertexIndexes.size());
        r.faceNumber = r.faceVertexIndexNumber / 3;
        r.materials = {"material"};
        // A single material covers the whole mesh, so its one entry is the full face count, again
        // held in 16 bits.
        r.materialFaceCounts = {static_cast<std::uint16_t>(r.faceNumber)};
        V3 lo = r.vertices.front(), hi = lo;
        for (const V3& v : r.vertices)
            for (int i = 0; i < 3; ++i) {
                lo.iC[i] = std::min(lo.iC[i], v.iC[i]);
                hi.iC[i] = std::max(hi.iC[i], v.iC[i]);
            }
        // The box is aligned to the mesh's own axes, given as centre and half extents. The
        // showcase floor spans z from -2 to 60, which makes centre 29 and half extent 31; its y
        // half extent is 0.
        const V3 half = (hi - lo) * 0.5f;
        r.box = COBBox((lo + hi) * 0.5f, V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1), half.iC[0], half.iC[1], half.iC[2]);
        CSceneMesh mesh;
        // The conversion sees only the CMesh part, so the material pointer is set afterwards, one
        // entry to match the one name in the record.
        BuildMesh(r, static_cast<CMesh&>(mesh), CMesh::display);
        mesh.iMaterials = {material};
        return mesh;
    }

private:
    // Build does not empty this, so a second Build would contain the earlier triangles too; each
    // shape below uses a fresh builder.
    CDBMesh iRecord;
};

// Builds a cube centred on the origin with `size` as its edge, two opposite sides per axis, each
// showing the texture once.
inline CSceneMesh Box(const CSceneMaterial* material, float size)
{
    MeshBuilder b;
    const float s = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            // Only one component of each vector is set, so this relies on V3 starting at zero. For
            // axis 0, side 1 and size 2 the centre is (1, 0, 0) and the corners are (1, ±1, ±1).
            // The corner order winds towards the positive axis for both sides; Oriented reverses
            // it for side -1.
            V3 n, u, v;
            n.iC[axis] = side;
            u.iC[(axis + 1) % 3] = s;
            v.iC[(axis + 2) % 3] = s;
            const V3 c = n * s;
            b.Quad(n, c - u - v, c + u - v, c + u + v, c - u + v);
        }
    return b.Build(material);
}

// A torus about the y axis: rings × sides × 2 triangles, smooth normals.
inline CSceneMesh Torus(const CSceneMaterial* material, float radius, float thickness, int rings, int sides)
{
    MeshBuilder b;
    // `a` turns round the ring and `c` round the tube. The normal has unit length by construction,
    // so scaling it by `thickness` gives the offset from the tube's centre line. The texture runs
    // twice round the ring and once round the tube.
    auto at = [&](int i, int j, V3& p, V3& n, V2& t) {
        const float a = 2.0f * kPi * float(i) / float(rings), c = 2.0f * kPi * float(j) / float(sides);
        const V3 centre(radius * std::cos(a), 0.0f, radius * std::sin(a));
        n = V3(std::cos(c) * std::cos(a), std::sin(c), std::cos(c) * std::sin(a));
        p = centre + n * thickness;
        t = V2(2.0f * float(i) / float(rings), float(j) / float(sides));
    };
    // The far corners use i + 1 and j + 1 without wrapping. At the seam the position comes back to
    // the start, but the texture coordinate reaches 2 (or 1) instead of falling to 0, which would
    // squeeze the whole pattern backwards into the last strip.
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < sides; ++j) {
            V3 p[4], n[4];
            V2 t[4];
            at(i, j, p[0], n[0], t[0]);
            at(i + 1, j, p[1], n[1], t[1]);
            at(i + 1, j + 1, p[2], n[2], t[2]);
            at(i, j + 1, p[3], n[3], t[3]);
            // The sum of the three corner normals serves as the outward direction. Pointing away
            // from the origin would not do, because the inner side of the ring faces towards it.
            b.Oriented(n[0] + n[1] + n[2], p[0], p[1], p[2], t[0], t[1], t[2], n[0], n[1], n[2]);
            b.Oriented(n[0] + n[2] + n[3], p[0], p[2], p[3], t[0], t[2], t[3], n[0], n[2], n[3]);
        }
    return b.Build(material);
}

// A flat grid facing up (-y), cells × cells squares of the texture.
inline CSceneMesh Floor(const CSceneMaterial* material, float x0, float z0, float x1, float z1, int cells)
{
    MeshBuilder b;
    const V3 up(0, -1, 0);
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j) {
            // The far edge of one cell and the near edge of the next come from the same formula
            // with the same index, so cells meet without gaps. Cells need not be square: the
            // showcase floor's are 2 wide and about 5.2 deep, with the texture stretched to fit.
            const float xa = x0 + (x1 - x0) * float(i) / float(cells), xb = x0 + (x1 - x0) * float(i + 1) / float(cells);
            const float za = z0 + (z1 - z0) * float(j) / float(cells), zb = z0 + (z1 - z0) * float(j + 1) / float(cells);
            b.Quad(up, V3(xa, 0, za), V3(xb, 0, za), V3(xb, 0, zb), V3(xa, 0, zb));
        }
    return b.Build(material);
}

// A single upright panel, two-sided: its two faces look along ±z.
inline CSceneMesh Panel(const CSceneMaterial* material, float width, float height)
{
    MeshBuilder b;
    const float w = width * 0.5f, h = height * 0.5f;
    const V3 a(-w, -h, 0), c(w, -h, 0), d(w, h, 0), e(-w, h, 0);
    // The same four corners go in twice with opposite directions; Oriented reverses the winding of
    // the first pair, and each side gets its own normals for lighting.
    b.Quad(V3(0, 0, -1), a, c, d, e);
    b.Quad(V3(0, 0, 1), a, c, d, e);
    return b.Build(material);
}

// ---- Textures ----

enum class Pattern { checker, tiles, fence, glass, glow };

// The texel of a pattern as red, green, blue and a key flag (the fence's
// holes).
inline void Texel(Pattern p, int x, int y, int size, int& r, int& g, int& b, bool& hole)
{
    // Only the fence sets this to true, so it is cleared first for the other patterns.
    hole = false;
    switch (p) {
    case Pattern::checker: {
        const bool light = ((x / 8) + (y / 8)) % 2 == 0;
        r = light ? 235 : 200, g = light ? 190 : 60, b = light ? 90 : 40;
        break;
    }
    case Pattern::tiles: {
        // Joints are 3 texels wide every 32, so a 64-texel texture shows two tiles by two. Red
        // rises slowly with x + y, from 150 up to 181 at that size.
        const bool joint = x % 32 < 3 || y % 32 < 3;
        r = joint ? 70 : 150 + (x + y) / 4, g = joint ? 70 : 140, b = joint ? 80 : 120;
        break;
    }
    case Pattern::fence: {
        // Bars are 4 texels wide every 16, leaving holes of 12 by 12. The colour is set for holes
        // as well, but MakeTexture replaces it with the key.
        hole = (x % 16) > 3 && (y % 16) > 3;
        r = 60, g = 160, b = 70;
        break;
    }
    case Pattern::glass:
        r = 90 + x * 2, g = 160 + y, b = 230;
        break;
    case Pattern::glow: {
        const float dx = float(x - size / 2), dy = float(y - size / 2);
        // Brightness falls by 16 per texel from the centre: at distance 8 it is 127, and from
        // distance 16 it is 0. At size 32 the fade thus ends at the border, so an added glow shows
        // no square outline.
        const int i = std::max(0, 255 - static_cast<int>(std::sqrt(dx * dx + dy * dy) * 16.0f));
        r = i, g = i * 3 / 4, b = i / 3;
        break;
    }
    }
}

// Both halves of a texture: the system-memory one in the target's format
// (keyed by white), the device one with one bit of alpha (0 at the keys).
inline void MakeTexture(CUnifiedTexture& texture, Pattern pattern, int size, bool device)
{
    CSystemMemorySurface& s = texture.SystemMemorySurface();
    s.Initialize(size, size, CPixelFormat(CPixelFormat::r5g6b5));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int r = 0, g = 0, b = 0;
            bool hole;
            Texel(pattern, x, y, size, r, g, b, hole);
            // White is reserved for holes. No pattern yields it for a solid texel: the closest,
            // the centre of the glow, has red 255 but green only 191.
            reinterpret_cast<std::uint16_t*>(s.Row(y))[x] = hole ? 0xFFFF : Rgb565(r, g, b);
        }
    if (!device)
        return;
    CDirectDrawSurface& d = texture.DirectDrawSurface();
    d.Initialize(size, size, CPixelFormat(CPixelFormat::a1r5g5b5), CDirectDrawSurface::texture);
    // Without a device surface the texture keeps just its system-memory half, which is already
    // complete here.
    if (d.iSurface == nullptr)
        return;
    d.Lock(CSurface::write, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int r = 0, g = 0, b = 0;
            bool hole;
            Texel(pattern, x, y, size, r, g, b, hole);
            // The top bit is alpha: set for solid texels, clear for holes, whose colour stays
            // white. The fence's green (60, 160, 70) becomes 0x9E88. Nothing clamps here, so
            // patterns must keep their channels within 0..255.
            reinterpret_cast<std::uint16_t*>(d.Row(y))[x] =
                hole ? 0x7FFF : static_cast<std::uint16_t>(0x8000 | (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
        }
    d.Unlock();
}

// ---- Panorama ----

// The wall seen through face f at face pixel (x, y): a hue per face, a
// horizon band, a grid, and a disc in the middle.
inline std::uint16_t WallPixel(unsigned f, int x, int y)
{
    static const int hues[6][3] = {{70, 110, 170}, {150, 90, 60}, {120, 150, 200}, {90, 80, 60}, {80, 140, 90}, {160, 130, 80}};
    const int* h = hues[f];
    // Rises from 40 in the top row to 99 in the bottom one, making red and green stronger and blue
    // weaker down the wall.
    const int shade = 40 + y * 60 / int(kFaceSize);
    const bool grid = x % 64 < 4 || y % 64 < 4;
    const int dx = x - int(kFaceSize) / 2, dy = y - int(kFaceSize) / 2;
    const bool disc = dx * dx + dy * dy < 40 * 40;
    // The grid is tested before the disc, so its lines also cross the disc. The disc has radius 40
    // and reuses the face's hue with the channels rotated, which keeps it distinct on every wall.
    if (grid)
        return Rgb565(230, 230, 230);
    if (disc)
        return Rgb565(h[2], h[0], h[1]);
    return Rgb565(h[0] + shade / 2, h[1] + shade / 3, h[2] - shade / 4);
}

// 1/z as the z-buffer holds it (2^31 / z), for a wall plane at the
// distance along the face's axis.
inline std::uint32_t WallDepth() { return static_cast<std::uint32_t>(2147483648.0 / kWallDistance); }

// Owns the surfaces of the six faces; the CPanorama members are filled with pointers to them. Once
// built, it must stay where it is, as a copy's faces would still point into the original.
struct Panorama {
    CSystemMemorySurface colour[6];
    CSystemMemorySurface depth[6];
    CDirectDrawSurface device[6];
    CPanorama colourFaces, depthFaces, deviceFaces;
    CPanoramaCamera faceCameras{kFaceSize};

    void Build(bool withDevice)
    {
        for (unsigned f = 0; f < 6; ++f) {
            colour[f].Initialize(kFaceSize, kFaceSize, CPixelFormat(CPixelFormat::r5g6b5));
            depth[f].Initialize(kFaceSize, kFaceSize, CPixelFormat(CPixelFormat::z32));
            for (unsigned y = 0; y < kFaceSize; ++y)
                for (unsigned x = 0; x < kFaceSize; ++x) {
                    reinterpret_cast<std::uint16_t*>(colour[f].Row(y))[x] = WallPixel(f, int(x), int(y));
                    // One value fills the face because depth is measured along the face's axis,
                    // not along the ray to each pixel. For a wall at 150 it is 14,316,557; nearer
                    // surfaces have larger values.
                    reinterpret_cast<std::uint32_t*>(depth[f].Row(y))[x] = WallDepth();
                }
            colourFaces[f] = &colour[f];
            depthFaces[f] = &depth[f];
            if (withDevice) {
                device[f].Initialize(kFaceSize, kFaceSize, CPixelFormat(CPixelFormat::r5g6b5), CDirectDrawSurface::texture);
                device[f].Lock(CSurface::write, 0);
                // Copied row by row through Row, since the two surfaces may space their rows
                // differently. The pixels need no conversion, both being r5g6b5.
                for (unsigned y = 0; y < kFaceSize; ++y)
                    std::copy_n(reinterpret_cast<const std::uint16_t*>(colour[f].Row(y)), kFaceSize,
                                reinterpret_cast<std::uint16_t*>(device[f].Row(y)));
                device[f].Unlock();
                deviceFaces[f] = &device[f];
            }
        }
    }
};

// ---- The scene ----

struct Object {
    CSceneMesh mesh;
    C3DFrame frame;
};

// Materials point at textures and meshes at materials, so these live in lists, whose elements stay
// put as more are added; a vector would leave the pointers dangling when it grew. Copying a scene
// would keep pointers into the old one. The two Build functions append, so each scene should be
// built once.
struct Scene {
    CCamera camera;
    std::list<CUnifiedTexture> textures;
    std::list<CSceneMaterial> materials;
    std::list<Object> objects;
    CLight ambient, sun;
    Panorama panorama;
    Contents contents = Contents::both;

    CSceneMaterial& Material(Pattern pattern, std::uint32_t flag, bool device, float alpha = 1.0f)
    {
        textures.emplace_back();
        // The glow needs 32 texels for its fade to end at the border; the fence, tiles and checker
        // use 64, a whole multiple of their periods.
        MakeTexture(textures.back(), pattern, pattern == Pattern::glow || pattern == Pattern::glass ? 32 : 64, device);
        materials.emplace_back();
        CSceneMaterial& m = materials.back();
        m.iFlag = flag;
        m.iTexture = &textures.back();
        m.iDiffuse = V4(1.0f, 1.0f, 1.0f, 1.0f);
        m.iAmbient = V4(1.0f, 1.0f, 1.0f, 1.0f);
        // `alpha` goes into the fourth component of the specular colour alone; those of diffuse
        // and ambient stay 1.
        m.iSpecular = V4(1.0f, 1.0f, 1.0f, alpha);
        return m;
    }
    Object& Add(CSceneMesh mesh, const V3& at, const CQuaternion& turn = CQuaternion())
    {
        objects.emplace_back();
        Object& o = objects.back();
        o.mesh = std::move(mesh);
        // Rotation and position are both given relative to the world, so `turn` does not follow
        // the camera even where `at` was worked out from its view.
        o.frame.Rotation(C3DFrame::World(), turn);
        o.frame.Translation(C3DFrame::World(), at);
        return o;
    }

    void Camera(int width, int height)
    {
        // The angle is 76 degrees in radians.
        camera.FieldOfView(kPi * 0.4222222f, width, height, 4, 3);
        camera.Center(V2(width * 0.5f, height * 0.5f));
        // The viewport takes the last column and row, not the size: 639 for a width of 640.
        camera.Viewport(CViewport(0, 0, width - 1, height - 1));
        camera.Front(1.0f);
        camera.Back(40.0f);
        // A little to the right and down: three walls of the room show.
        camera.Frame().Rotation(C3DFrame::World(), CQuaternion(V3(0, 1, 0), 0.45f) * CQuaternion(V3(1, 0, 0), -0.18f));
    }
    void Lights()
    {
        ambient.iFlag = CLight::ambient;
        ambient.iAmbient = V4(0.35f, 0.35f, 0.35f, 1.0f);
        sun.iFlag = CLight::directional;
        sun.iDiffuse = V4(0.8f, 0.8f, 0.8f, 1.0f);
        // The sun is directional, so only its rotation is set and its frame gets no position.
        sun.Frame().Rotation(C3DFrame::World(), CQuaternion(V3(1, 0, 0), -0.9f) * CQuaternion(V3(0, 1, 0), -0.6f));
    }

    // The reviewed picture: a lit cube and a floor, a keyed fence, a glass
    // torus and panel (sorted), a glow (added), the floor and the panel
    // cut at the front plane, the floor also at the back one.
    void BuildShowcase(int width, int height, bool device)
    {
        Camera(width, height);
        Lights();
        panorama.Build(device);
        // Read after Camera has set the rotation; earlier it would give the unturned view.
        const CQuaternion look = camera.Frame().Rotation(C3DFrame::World());
        // Turns a position in camera space into a world position: ahead(0, 0, 7) lies seven units
        // along the view. Only the rotation is applied, which holds as long as the camera stays at
        // the world's origin; Camera does not move it.
        auto ahead = [&](float x, float y, float z) { return Transform(look, V3(x, y, z)); };
        CSceneMaterial& checker = Material(Pattern::checker, 0, device);
        CSceneMaterial& tiles = Material(Pattern::tiles, 0, device);
        CSceneMaterial& fence = Material(Pattern::fence, CMaterial::opacity, device);
        CSceneMaterial& glass = Material(Pattern::glass, CMaterial::variable, device, 0.5f);
        CSceneMaterial& glow = Material(Pattern::glow, CMaterial::additive, device);
        // With -y up, y = 2.2 puts the floor below the camera. It starts 2 units behind and runs
        // to z = 60, past the back plane at 40, which is how it gets cut at both ends.
        Add(Floor(&tiles, -12.0f, -2.0f, 12.0f, 60.0f, 12), V3(0.0f, 2.2f, 0.0f));
        Add(Box(&checker, 2.0f), ahead(-0.6f, 0.6f, 7.0f), CQuaternion(V3(1, 1, 0), 0.6f));
        Add(Panel(&fence, 3.0f, 2.0f), ahead(-3.2f, 0.2f, 9.0f), CQuaternion(V3(0, 1, 0), 0.5f));
        Add(Torus(&glass, 1.1f, 0.4f, 24, 12), ahead(2.2f, 0.3f, 6.0f), CQuaternion(V3(1, 0, 0), 1.1f));
        // The centre is 1.2 along the view, just 0.2 beyond the front plane, and the panel is 1.6
        // wide and turned, so one side reaches through that plane.
        Add(Panel(&glass, 1.6f, 1.4f), ahead(1.4f, 0.9f, 1.2f), CQuaternion(V3(0, 1, 0), 1.1f));
        Add(Panel(&glow, 1.5f, 1.5f), ahead(0.5f, -1.4f, 11.0f));
    }

    // The benchmark's frame: 20 lit tori of 1,500 faces over the panorama.
    void BuildCrowd(int width, int height, bool device)
    {
        Camera(width, height);
        Lights();
        panorama.Build(device);
        const CQuaternion look = camera.Frame().Rotation(C3DFrame::World());
        CSceneMaterial& checker = Material(Pattern::checker, 0, device);
        for (int i = 0; i < 20; ++i) {
            // Five columns and four rows; i / 5 has to stay an integer division to give the row.
            // Object 7 is in column 2, row 1, at x = 0 and y = -0.8.
            const float x = float(i % 5) * 2.4f - 4.8f, y = float(i / 5) * 1.7f - 2.5f;
            Add(Torus(&checker, 0.8f, 0.3f, 30, 25), Transform(look, V3(x, y, 12.0f)),
                CQuaternion(V3(1, 0.3f, 0), 0.4f + 0.2f * float(i)));
        }
    }

    // Where each object is drawn: the pipeline's per-object calls.
    template <class Pipeline>
    void DrawObjects(Pipeline& pipeline)
    {
        // The scene pipelines are shared and outlive a frame, so lights of an earlier call are
        // dropped before these two are added. Both frames call this between the pipeline's
        // BeginScene and EndScene.
        pipeline.ClearLights();
        pipeline.AddLight(&ambient);
        pipeline.AddLight(&sun);
        for (Object& o : objects)
            pipeline.Draw(camera, o.frame, o.mesh, kDrawFlags, 0);
    }
};

// The software frame: the panorama's depth then its colour, then the
// meshes with the z-buffer, into a 16-bit target and a 32-bit z-buffer.
struct SoftwareFrame {
    // The panorama parts belong to this object, while the meshes go through the shared
    // sceneSoftware objects, which the constructor sets up. The panorama pipeline is given
    // pointers to members here, so the object must not be copied or moved.
    CSoftwarePanoramaRasterizer panoramaRasterizer;
    CSoftwarePanoramaConfigurer panoramaConfigurer;
    CTPanoramaPipeline<CSoftwarePanoramaRasterizer, CSoftwarePanoramaConfigurer> panoramaPipeline;

    SoftwareFrame()
    {
        panoramaPipeline.Rasterizer(&panoramaRasterizer);
        panoramaPipeline.RasterizerConfigurer(&panoramaConfigurer);
        sceneSoftwarePipeline.Rasterizer(&sceneSoftwareRasterizer);
        sceneSoftwarePipeline.RasterizerConfigurer(&sceneSoftwareConfigurer);
        sceneSoftwarePipeline.HZBuffer(nullptr);
        sceneSoftwareConfigurer.Gouraud(true);
        sceneSoftwareConfigurer.Zbuffer(true);
    }

    void Draw(Scene& scene, CSystemMemorySurface& target, CSystemMemorySurface& zbuffer)
    {
        const CViewport viewport = scene.camera.Viewport();
        // The first row filled, then copied down.
        auto* pixels = static_cast<std::uint16_t*>(target.Pointer());
        // Counted in pixels, not bytes: it steps a 16-bit pointer and is multiplied by the pixel
        // size for memcpy. Whole rows are filled, including any part beyond the visible width.
        const std::size_t pitch = std::size_t(target.Pitch());
        std::fill_n(pixels, pitch, Rgb565(24, 24, 32));
        for (unsigned y = 1; y < target.Height(); ++y)
            std::memcpy(pixels + y * pitch, pixels, pitch * sizeof *pixels);
        // The buffer holds 1/z, so 0 is infinitely far and any mesh lies in front of it.
        std::fill_n(static_cast<std::uint32_t*>(zbuffer.Pointer()), std::size_t(zbuffer.Pitch()) * zbuffer.Height(),
                    0u);
        if (scene.contents != Contents::meshes) {
            panoramaRasterizer.Viewport(viewport);
            // Depth and colour are separate passes, each with the other buffer detached. The first
            // leaves the walls' depth for the meshes to be tested against; the second paints the
            // colour without a depth buffer.
            panoramaRasterizer.RenderBuffer(nullptr);
            panoramaRasterizer.ZBuffer(&zbuffer);
            panoramaRasterizer.BeginScene(0);
            panoramaPipeline.DrawZ(scene.camera, scene.panorama.depthFaces, scene.panorama.faceCameras);
            panoramaRasterizer.EndScene();
            panoramaRasterizer.RenderBuffer(&target);
            panoramaRasterizer.ZBuffer(nullptr);
            panoramaRasterizer.BeginScene(0);
            panoramaPipeline.Draw(scene.camera, scene.panorama.colourFaces);
            panoramaRasterizer.EndScene();
        }
        if (scene.contents != Contents::panorama) {
            sceneSoftwareRasterizer.Viewport(viewport);
            sceneSoftwareRasterizer.RenderBuffer(&target);
            sceneSoftwareRasterizer.ZBuffer(&zbuffer);
            // The pipeline's scene is nested inside the rasterizer's and closed first, so anything
            // it draws on closing still reaches an open rasterizer scene.
            sceneSoftwareRasterizer.BeginScene(0);
            sceneSoftwarePipeline.BeginScene();
            scene.DrawObjects(sceneSoftwarePipeline);
            sceneSoftwarePipeline.EndScene();
            sceneSoftwareRasterizer.EndScene();
        }
    }
};

// The Direct3D frame into the window's back buffer: the panorama (which
// neither tests nor writes depth), then the meshes' scene.
struct Direct3DFrame {
    CDirect3DPanoramaConfigurer panoramaConfigurer;
    CTPanoramaPipeline<CDirect3DRasterizer, CDirect3DPanoramaConfigurer> panoramaPipeline;

    Direct3DFrame()
    {
        // Both pipelines share the one Direct3D rasterizer, so the panorama and the meshes are
        // drawn in turn, each in a scene of its own.
        panoramaPipeline.Rasterizer(&universalDirect3DRasterizer);
        panoramaPipeline.RasterizerConfigurer(&panoramaConfigurer);
        sceneDirect3DPipeline.Rasterizer(&universalDirect3DRasterizer);
        sceneDirect3DPipeline.RasterizerConfigurer(&sceneDirect3DConfigurer);
        sceneDirect3DPipeline.HZBuffer(nullptr);
        sceneDirect3DConfigurer.Initialize(0);
        sceneDirect3DConfigurer.Gouraud(true);
        sceneDirect3DConfigurer.Zbuffer(true);
    }

    // The scene must have been built with `device` true, because deviceFaces and the textures'
    // device halves are filled only then.
    void Draw(Scene& scene, CDirectDrawWindow& window)
    {
        // The same background colour as in the software frame, so the two pictures can be compared
        // where nothing is drawn.
        window.Clear(CRGBAColor(24, 24, 32, 255));
        universalDirect3DRasterizer.Viewport(scene.camera.Viewport());
        if (scene.contents != Contents::meshes) {
            sceneDirect3DConfigurer.BeginScene();
            universalDirect3DRasterizer.BeginScene(0);
            panoramaPipeline.Draw(scene.camera, scene.panorama.deviceFaces);
            universalDirect3DRasterizer.EndScene();
        }
        // Here the walls leave no depth behind, unlike in the software frame. The meshes still
        // come out in front: they are drawn later, and the walls at 150 lie well beyond the back
        // plane at 40.
        if (scene.contents != Contents::panorama) {
            sceneDirect3DConfigurer.BeginScene();
            universalDirect3DRasterizer.BeginScene(0);
            sceneDirect3DPipeline.BeginScene();
            scene.DrawObjects(sceneDirect3DPipeline);
            sceneDirect3DPipeline.EndScene();
            universalDirect3DRasterizer.EndScene();
        }
    }
};

} // namespace drawscene
