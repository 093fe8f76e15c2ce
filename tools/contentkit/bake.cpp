#include "tools/contentkit/bake.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <optional>

#include "engine/core/light.h"
#include "engine/draw/scene_pipelines.h"
#include "engine/render/camera.h"
#include "engine/render/panorama_camera.h"
#include "engine/render/software_data_rasterizer.h"
#include "engine/render/system_memory_surface.h"
#include "game/world/panorama_container.h"
#include "tools/contentkit/pictures.h"

namespace contentkit {

using namespace Vezaziz;

namespace {

// Faces a pipeline draw takes at most; each face has its own three corners.
constexpr std::size_t kChunk = 680;
constexpr float kMaxFloat = 3.4028235e38f;
// A panorama face is drawn this many times finer each way and averaged
// down: one sample a pixel turns far-away tiled texture (sea, sand) into
// moiré. Odd, so that a pixel's middle sample lies on its own centre and
// gives the depth one sample a pixel would.
constexpr int kSupersample = 3;

std::uint16_t Rgb565(const Rgb& c) { return std::uint16_t((c.r >> 3) << 11 | (c.g >> 2) << 5 | (c.b >> 3)); }

Rgb FromRgb565(std::uint16_t v)
{
    const int r = (v >> 11) & 31, g = (v >> 5) & 63, b = v & 31;
    return {std::uint8_t(r << 3 | r >> 2), std::uint8_t(g << 2 | g >> 4), std::uint8_t(b << 3 | b >> 2)};
}

Rgb Mix(const Vec3& a, const Vec3& b, float t)
{
    auto c = [&](double x, double y) { return std::uint8_t(std::clamp(int(std::lround(x + (y - x) * t)), 0, 255)); };
    return {c(a.x, b.x), c(a.y, b.y), c(a.z, b.z)};
}

// Each k x k block of a view drawn k times finer becomes one pixel: the
// mean of its colours, and the depth of its middle sample (a mean would put
// a shape's edge between the shape and what lies behind it).
View Downsample(const View& fine, int k)
{
    View view;
    view.picture.width = fine.picture.width / k;
    view.picture.height = fine.picture.height / k;
    view.picture.pixels.resize(std::size_t(view.picture.width) * std::size_t(view.picture.height));
    view.depth.resize(view.picture.pixels.size());
    const int samples = k * k;
    for (int y = 0; y < view.picture.height; ++y)
        for (int x = 0; x < view.picture.width; ++x) {
            int r = 0, g = 0, b = 0;
            for (int j = 0; j < k; ++j)
                for (int i = 0; i < k; ++i) {
                    const Rgb& c = fine.picture.At(x * k + i, y * k + j);
                    r += c.r;
                    g += c.g;
                    b += c.b;
                }
            view.picture.At(x, y) = {std::uint8_t((r + samples / 2) / samples), std::uint8_t((g + samples / 2) / samples),
                                     std::uint8_t((b + samples / 2) / samples)};
            const std::size_t middle = std::size_t(y * k + k / 2) * std::size_t(fine.picture.width) + std::size_t(x * k + k / 2);
            view.depth[std::size_t(y) * std::size_t(view.picture.width) + std::size_t(x)] = fine.depth[middle];
        }
    return view;
}

} // namespace

struct Baker::State {
    const BakeScene& scene;
    std::list<CUnifiedTexture> textures;
    std::vector<CSceneMaterial> materials;
    std::list<CSceneMesh> meshes;
    std::list<CLight> lights;
    C3DFrame frame;
    CSoftwareRasterizer rasterizer;
    CTSoftwareConfigurer<CSceneMaterial> configurer;
    CSoftwareScenePipeline pipeline{2048, 2048, 16};
    // Numbered lights cast shadows; every light is weighed as the pipeline
    // lights a face, so that a shadow takes away that light's share only.
    struct Source {
        V3 where;  // toward a sun, or a lamp's place
        bool point = false;
        float diffuse = 0;
        float constant = 1, linear = 0, quadratic = 0;
        bool shadows = false;
        mutable int blocker = -1;  // what last shadowed a point from it
    };
    std::vector<Source> sources;
    float ambient = 0;
    // Each pixel's ray, the point it meets and its shadow factor, kept from
    // face to face: filling fresh buffers of a finely drawn face costs more
    // than shading it. Only pixels a shape covers read points and factors,
    // after writing them.
    std::vector<V3> rays, points;
    std::vector<float> factors;

    explicit State(const BakeScene& s) : scene(s)
    {
        for (const Picture& p : scene.textures) {
            textures.emplace_back();
            CSystemMemorySurface& surface = textures.back().SystemMemorySurface();
            surface.Initialize(unsigned(p.width), unsigned(p.height), CPixelFormat(CPixelFormat::r5g6b5));
            for (int y = 0; y < p.height; ++y)
                for (int x = 0; x < p.width; ++x)
                    reinterpret_cast<std::uint16_t*>(surface.Row(y))[x] = Rgb565(p.At(x, y));
        }
        materials.resize(textures.size());
        auto texture = textures.begin();
        for (CSceneMaterial& m : materials) {
            m.iTexture = &*texture++;
            m.iDiffuse = m.iAmbient = m.iSpecular = CT4DVector<float>(1, 1, 1, 1);
        }
        for (std::size_t material = 0; material < materials.size(); ++material) {
            std::vector<const Triangle*> faces;
            for (const Triangle& t : scene.triangles)
                if (t.material == int(material))
                    faces.push_back(&t);
            for (std::size_t first = 0; first < faces.size(); first += kChunk)
                AddMesh(std::vector<const Triangle*>(faces.begin() + long(first),
                                                     faces.begin() + long(std::min(faces.size(), first + kChunk))),
                        materials[material]);
        }
        for (const CDBLight& record : scene.lights) {
            lights.emplace_back();
            BuildLight(record, lights.back());
            const CLight& l = lights.back();
            const bool numbered = record.name.size() >= 3 && (record.name[0] == 'L' || record.name[0] == 'l') &&
                                  std::isdigit(static_cast<unsigned char>(record.name[1])) &&
                                  std::isdigit(static_cast<unsigned char>(record.name[2]));
            if (record.flag & CDBLight::ambient) {
                ambient += l.iAmbient.iC[1];
                continue;
            }
            Source source;
            source.point = (record.flag & CDBLight::point) != 0;
            source.where = source.point ? record.translation : Transform(record.rotation, V3(0, 0, -1));
            source.diffuse = l.iDiffuse.iC[1];
            if (l.iFlag & CLight::attenuationMask) {
                source.constant = l.iConstantAttenuation;
                source.linear = l.iLinearAttenuation;
                source.quadratic = l.iQuadraticAttenuation;
            }
            source.shadows = numbered && scene.solid != nullptr;
            sources.push_back(source);
        }
        rasterizer.ProcessorClass(CSoftwareDataRasterizer::c);
        pipeline.Path(CPolygonPipeline::portablePath);
        pipeline.Rasterizer(&rasterizer);
        pipeline.RasterizerConfigurer(&configurer);
        pipeline.HZBuffer(nullptr);
        configurer.Gouraud(true);
        configurer.Zbuffer(true);
    }

    void AddMesh(const std::vector<const Triangle*>& faces, const CSceneMaterial& material)
    {
        CDBMesh r;
        r.name = "bake";
        V3 lo(kMaxFloat, kMaxFloat, kMaxFloat), hi = lo * -1.0f;
        for (const Triangle* t : faces)
            for (int c = 0; c < 3; ++c) {
                r.faceVertexIndexes.push_back(std::uint16_t(r.vertices.size()));
                r.vertices.push_back(t->p[c]);
                r.faceVertexNormals.push_back(t->normal);
                r.faceVertexTextureCoordinates.push_back(t->uv[c]);
                for (int i = 0; i < 3; ++i) {
                    lo.iC[i] = std::min(lo.iC[i], t->p[c].iC[i]);
                    hi.iC[i] = std::max(hi.iC[i], t->p[c].iC[i]);
                }
            }
        r.vertexNumber = std::uint32_t(r.vertices.size());
        r.faceVertexIndexNumber = std::uint32_t(r.faceVertexIndexes.size());
        r.faceNumber = r.faceVertexIndexNumber / 3;
        r.materials = {"material"};
        r.materialFaceCounts = {std::uint16_t(r.faceNumber)};
        const V3 half = (hi - lo) * 0.5f;
        r.box = COBBox((lo + hi) * 0.5f, V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1), half.iC[0], half.iC[1], half.iC[2]);
        meshes.emplace_back();
        BuildMesh(r, static_cast<CMesh&>(meshes.back()), CMesh::display);
        meshes.back().iMaterials = {&material};
    }

    Rgb SkyColour(const V3& direction) const
    {
        const Sky& s = scene.sky;
        if (s.indoor)
            return Mix(s.horizon, s.horizon, 0);
        const float up = -direction.iC[1];
        if (up < 0)
            return Mix(s.horizon, s.ground, std::min(1.0f, -up * 3.0f));
        Rgb c = Mix(s.horizon, s.zenith, std::pow(up, 0.6f));
        if (s.clouds > 0 && up > 0.02f) {
            // Clouds on a plane high above: noise by where the ray meets it.
            const float k = 1.0f / up;
            const float x = direction.iC[0] * k * 1.5f, z = direction.iC[2] * k * 1.5f;
            float cover = Fractal(x + 64, z + 64, 1 << 20, 11, 4);
            cover = std::clamp((cover - (1.0f - s.clouds)) * 3.0f, 0.0f, 1.0f) * std::min(1.0f, up * 8.0f);
            const Vec3 base{double(c.r), double(c.g), double(c.b)}, white{245, 245, 240};
            c = Mix(base, white, cover * 0.85f);
        }
        return c;
    }

    // The neighbour of pixel i along one axis whose depth is nearer its own,
    // for the face's slope.
    static std::size_t Neighbour(const std::vector<float>& depth, std::size_t i, int at, int size, std::size_t step)
    {
        const bool before = at > 0 && depth[i - step] > 0, after = at + 1 < size && depth[i + step] > 0;
        if (before && after)
            return std::fabs(depth[i - step] - depth[i]) < std::fabs(depth[i + step] - depth[i]) ? i - step : i + step;
        return before ? i - step : after ? i + step : i;
    }

    // How much of the pipeline's light reaches the point of pixel i once the
    // numbered lights' shadows are cast: lit over lit-if-nothing-blocked.
    float ShadowFactor(const std::vector<float>& depth, const std::vector<V3>& points, const V3& ray, std::size_t i,
                       int x, int y, int width, int height) const
    {
        const std::size_t a = Neighbour(depth, i, x, width, 1), b = Neighbour(depth, i, y, height, std::size_t(width));
        if (a == i || b == i)
            return 1.0f;
        V3 normal = CrossProduct(points[a] - points[i], points[b] - points[i]);
        if (normal.SquareLength() <= 0)
            return 1.0f;
        normal = normal.Unit();
        if (DotProduct(normal, ray) > 0)
            normal = normal * -1.0f;
        // Off the face a little, toward the eye, so that it does not shadow itself.
        const V3 point = points[i] + normal * 1.0f - ray.Unit() * 1.0f;
        float all = ambient, lit = ambient;
        for (const Source& s : sources) {
            float share = 0;
            if (s.point) {
                const V3 l = s.where - point;
                const float d = l.Length();
                const float k = d > 0 ? DotProduct(normal, l) / d : 0;
                if (k > 0)
                    share = s.diffuse * k / (s.constant + s.linear * d + s.quadratic * d * d);
            } else {
                share = s.diffuse * std::max(0.0f, DotProduct(normal, s.where));
            }
            if (share <= 0)
                continue;
            all += share;
            if (!s.shadows || !scene.solid->Blocked(point, s.point ? s.where : point + s.where * 30000.0f, s.blocker))
                lit += share;
        }
        // The pipeline's light saturates at full: a shadow darkens from there.
        return all > 0 ? std::min(1.0f, lit) / std::min(1.0f, all) : 1.0f;
    }

    // Draws the shapes into a view of the camera, then shades, shadows and
    // sky. Each square of block pixels becomes one pixel of the caller's
    // picture: the sky and the shadows, which change little from pixel to
    // pixel, are worked out once for each (shadows for 2 x 2 at least).
    View Draw(const CCamera& camera, int width, int height, int block)
    {
        CSystemMemorySurface colour{unsigned(width), unsigned(height), CPixelFormat(CPixelFormat::r5g6b5)};
        CSystemMemorySurface zbuffer{unsigned(width), unsigned(height), CPixelFormat(CPixelFormat::z32)};
        for (int y = 0; y < height; ++y) {
            std::fill_n(reinterpret_cast<std::uint16_t*>(colour.Row(y)), width, std::uint16_t(0));
            std::fill_n(reinterpret_cast<std::uint32_t*>(zbuffer.Row(y)), width, 0u);
        }
        rasterizer.Viewport(camera.Viewport());
        rasterizer.RenderBuffer(&colour);
        rasterizer.ZBuffer(&zbuffer);
        rasterizer.BeginScene(0);
        pipeline.BeginScene();
        pipeline.ClearLights();
        for (CLight& l : lights)
            pipeline.AddLight(&l);
        for (const CSceneMesh& mesh : meshes)
            pipeline.Draw(camera, frame, mesh, CPolygonPipeline::clip | CPolygonPipeline::light, 0);
        pipeline.EndScene();
        rasterizer.EndScene();

        View view;
        view.picture.width = width;
        view.picture.height = height;
        view.picture.pixels.resize(std::size_t(width) * std::size_t(height));
        view.depth.assign(view.picture.pixels.size(), 0.0f);
        const C3DFrame& f = camera.Frame();
        f.Validate();
        const CQuaternion rotation = f.GlobalRotation();
        const V3 eye = f.GlobalTranslation();
        rays.resize(view.depth.size());
        points.resize(view.depth.size());
        factors.resize(view.depth.size());
        for (int y = 0; y < height; ++y) {
            const auto* z = reinterpret_cast<const std::uint32_t*>(zbuffer.Row(y));
            for (int x = 0; x < width; ++x) {
                const std::size_t i = std::size_t(y) * std::size_t(width) + std::size_t(x);
                rays[i] = Transform(rotation, camera.InverseProject(V3(float(x) + 0.5f, float(y) + 0.5f, 1.0f)));
                if (z[x] != 0) {
                    view.depth[i] = float(z[x]) * (1.0f / 2147483648.0f);
                    points[i] = eye + rays[i] * (1.0f / view.depth[i]);
                }
            }
        }
        const bool anyShadow = std::any_of(sources.begin(), sources.end(), [](const Source& s) { return s.shadows; });
        const int shadowBlock = std::max(2, block);
        for (int y = 0; y < height; ++y) {
            const auto* c = reinterpret_cast<const std::uint16_t*>(colour.Row(y));
            for (int x = 0; x < width; ++x) {
                const std::size_t i = std::size_t(y) * std::size_t(width) + std::size_t(x);
                if (view.depth[i] == 0)
                    continue;
                Rgb pixel = FromRgb565(c[x]);
                if (anyShadow) {
                    // One shadow test for each square of shadowBlock pixels,
                    // when its pixels lie on the same surface as its first.
                    const std::size_t first = std::size_t(y - y % shadowBlock) * std::size_t(width) +
                                              std::size_t(x - x % shadowBlock);
                    const bool shared = first != i && view.depth[first] > 0 &&
                                        std::fabs(view.depth[first] - view.depth[i]) < view.depth[i] * 0.01f;
                    const float light = shared ? factors[first] : ShadowFactor(view.depth, points, rays[i], i, x, y, width, height);
                    factors[i] = light;
                    pixel = {std::uint8_t(pixel.r * light), std::uint8_t(pixel.g * light), std::uint8_t(pixel.b * light)};
                }
                view.picture.pixels[i] = pixel;
            }
        }
        // The sky of a square along the ray through its middle.
        for (int by = 0; by < height; by += block)
            for (int bx = 0; bx < width; bx += block) {
                const std::size_t middle = std::size_t(std::min(by + block / 2, height - 1)) * std::size_t(width) +
                                           std::size_t(std::min(bx + block / 2, width - 1));
                std::optional<Rgb> sky;
                for (int y = by; y < std::min(by + block, height); ++y)
                    for (int x = bx; x < std::min(bx + block, width); ++x) {
                        const std::size_t i = std::size_t(y) * std::size_t(width) + std::size_t(x);
                        if (view.depth[i] != 0)
                            continue;
                        if (!sky)
                            sky = SkyColour(rays[middle].Unit());
                        view.picture.pixels[i] = *sky;
                    }
            }
        return view;
    }
};

Baker::Baker(const BakeScene& scene) : iState(std::make_unique<State>(scene)) {}
Baker::~Baker() = default;

std::array<View, 6> Baker::Panorama(const V3& position)
{
    constexpr int fine = kFaceSize * kSupersample;
    CPanoramaCamera cameras(fine);
    cameras.Frame().Translation(C3DFrame::World(), position);
    std::array<View, 6> faces;
    for (unsigned f = 0; f < 6; ++f)
        faces[f] = Downsample(iState->Draw(cameras[f], fine, fine, kSupersample), kSupersample);
    return faces;
}

View Baker::Shot(const V3& position, const V3& forward, float fieldOfView, int width, int height)
{
    CCamera camera;
    camera.FieldOfView(fieldOfView, width, height, width, height);
    camera.Center(CT2DVector<float>(float(width) * 0.5f, float(height) * 0.5f));
    camera.Viewport(CViewport(0, 0, width - 1, height - 1));
    camera.Front(10.0f);
    camera.Back(64000.0f);
    camera.Frame().Rotation(C3DFrame::World(), CQuaternion(forward, V3(0, -1, 0)));
    camera.Frame().Translation(C3DFrame::World(), position);
    return iState->Draw(camera, width, height, 1);
}

std::vector<std::uint8_t> PanoramaFile(const std::array<View, 6>& faces, const V3& position)
{
    std::array<SPanoramaFaceSource, 6> sources;
    for (std::size_t f = 0; f < 6; ++f) {
        sources[f].width = faces[f].picture.width;
        sources[f].height = faces[f].picture.height;
        sources[f].picture = PictureRgb8(faces[f].picture);
        sources[f].depth = faces[f].depth;
    }
    SPanoramaWriteOptions options;
    options.shootingCamera = position;
    options.quality = 85;
    // Cells within 0.6 % of the interpolation need no codes;
    // no row records, whose one value a row would lose a sloping face's depth.
    options.depthTolerance = 0.006f;
    options.linearTolerance = 0.0f;
    std::string error;
    std::vector<std::uint8_t> file = WritePanoramaContainer(sources, options, error);
    if (file.empty())
        throw std::runtime_error("the panorama writer refused the faces: " + error);
    return file;
}

} // namespace contentkit
