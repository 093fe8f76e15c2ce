// Display meshes made in code for the draw-stage tests, and a rasterizer and
// configurer that write down every call the draw template makes.
#pragma once

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/db_records.h"
#include "engine/draw/scene_pipelines.h"

namespace drawtest {

using namespace Vezaziz;
using V3 = CT3DVector<float>;

// Input for MakeMesh. The counts in classFaces have to add up to a third of corners.size(), and
// vertices needs at least one entry because the bounding box starts from the first. The material
// pointers are borrowed and have to outlive the mesh.
struct MeshSpec {
    std::vector<V3> vertices;
    std::vector<std::uint16_t> corners;         // three per face, grouped by class
    std::vector<std::uint16_t> classFaces;      // faces per class
    std::vector<const CSceneMaterial*> materials;  // one per class
    bool textured = true;
};

// Per-corner normals are the face's, so every corner of a face is a wedge
// of its own; texture coordinates (k / 2, k % 2) by corner.
inline CSceneMesh MakeMesh(const MeshSpec& spec)
{
    // A database record is filled first and handed to BuildMesh, so the tests draw a mesh that
    // went through the engine's own conversion.
    CDBMesh r;
    r.name = "mesh";
    r.vertices = spec.vertices;
    r.vertexNumber = static_cast<std::uint32_t>(spec.vertices.size());
    r.faceVertexIndexes = spec.corners;
    r.faceVertexIndexNumber = static_cast<std::uint32_t>(spec.corners.size());
    r.faceNumber = r.faceVertexIndexNumber / 3;
    r.materialFaceCounts = spec.classFaces;
    V3 lo = spec.vertices.front(), hi = lo;
    for (const V3& v : spec.vertices)
        for (int i = 0; i < 3; ++i) {
            lo.iC[i] = std::min(lo.iC[i], v.iC[i]);
            hi.iC[i] = std::max(hi.iC[i], v.iC[i]);
        }
    // The box is stored as a centre and half extents along the unit axes: x from 1 to 5 gives
    // centre 3 and half extent 2.
    const V3 half = (hi - lo) * 0.5f;
    r.box = COBBox((lo + hi) * 0.5f, V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1), half.iC[0], half.iC[1], half.iC[2]);
    for (std::size_t m = 0; m < spec.classFaces.size(); ++m)
        r.materials.push_back("m" + std::to_string(m));
    for (std::uint32_t f = 0; f < r.faceNumber; ++f) {
        const V3& a = spec.vertices[spec.corners[3 * f]];
        const V3& b = spec.vertices[spec.corners[3 * f + 1]];
        const V3& c = spec.vertices[spec.corners[3 * f + 2]];
        // Corner order decides which side the normal points to: (0,0,0), (1,0,0), (0,1,0) gives
        // +z. A face without area has no direction to normalise.
        const V3 n = CrossProduct(b - a, c - a).Unit();
        for (int k = 0; k < 3; ++k) {
            r.faceVertexNormals.push_back(n);
            // Integer k / 2 is 0, 0, 1, so the corners get (0, 0), (0, 1) and (0.5, 0). An
            // untextured mesh leaves the list empty.
            if (spec.textured)
                r.faceVertexTextureCoordinates.push_back(CT2DVector<float>(0.5f * float(k / 2), float(k % 2)));
        }
    }
    CSceneMesh mesh;
    BuildMesh(r, static_cast<CMesh&>(mesh), CMesh::display);
    // BuildMesh is given just the CMesh part and a record with material names, so the pointers are
    // set after it.
    mesh.iMaterials = spec.materials;
    return mesh;
}

// The default 76-degree camera over a width × height screen.
inline CCamera ScreenCamera(int width = 640, int height = 480)
{
    CCamera c;
    c.FieldOfView(3.14159265f * 0.4222222f, width, height, 4, 3);
    c.Center(CT2DVector<float>(width * 0.5f, height * 0.5f));
    // Viewport corners are inclusive, hence 639 for a width of 640, while the centre is half the
    // full width, 320.
    c.Viewport(CViewport(0, 0, width - 1, height - 1));
    return c;
}

// One colour per wedge, told apart by their low byte.
inline std::vector<CRGBAColor> WedgeColours(const CMesh& mesh)
{
    std::vector<CRGBAColor> colours;
    // The low byte steps by 16 and wraps, so wedge 16 has the colour of wedge 0 again.
    for (unsigned w = 0; w < mesh.WedgeNumber(); ++w)
        colours.push_back(CRGBAColor(0xFF204000u | ((w * 16) & 0xFFu)));
    return colours;
}

// Declared apart from its definition because GCC rejects a trailing attribute there; it lets the
// compiler check arguments against the format.
inline std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
inline std::string Format(const char* format, ...)
{
    char line[256];
    va_list args;
    va_start(args, format);
    // Longer lines are cut to 255 characters and stay terminated.
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    return line;
}

// Passed to the draw template in place of a real rasterizer. Calls between Begin and End are
// indented, and packed colours print as hex but vectors as decimals, so a log also shows which
// overload was chosen.
class LogRasterizer {
public:
    void Begin(unsigned flag) { log.push_back(Format("Begin %02X", flag)); }
    void Gouraud(CRGBAColor c) { log.push_back(Format("  Gouraud %08X", c.iColor)); }
    void Gouraud(const CT4DVector<float>& c) { log.push_back("  Gouraud " + Vector(c.iC, 4)); }
    void Specular(CRGBAColor c) { log.push_back(Format("  Specular %08X", c.iColor)); }
    void Specular(const CT4DVector<float>& c) { log.push_back("  Specular " + Vector(c.iC, 4)); }
    void Texture(const CT2DVector<float>& t) { log.push_back("  Texture " + Vector(t.iC, 2)); }
    void Texture2(const CT2DVector<float>& t) { log.push_back("  Texture2 " + Vector(t.iC, 2)); }
    void Vertex(const CT4DVector<float>& p) { log.push_back("  Vertex " + Vector(p.iC, 4)); }
    void End() { log.push_back("End"); }

    // Nine significant digits are enough to tell any two different floats apart.
    static std::string Vector(const float* v, int n)
    {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += Format(i ? " %.9g" : "%.9g", v[i]);
        return s;
    }

    std::vector<std::string> log;
};

class LogConfigurer {
public:
    using MaterialType = CSceneMaterial;

    unsigned BeginClass(LogRasterizer* r, const CSceneMaterial* m, const CSceneMaterial* m2, unsigned info)
    {
        r->log.push_back(Format("BeginClass %s %s %u", Name(m), Name(m2), info));
        // An entry in decisions overrides the default, even for a null material. The call is
        // already logged by then, so skipped classes show up too.
        const auto d = decisions.find(m);
        if (d != decisions.end())
            return d->second;
        // As both real configurers: variable materials that neither add nor
        // subtract are sorted.
        const bool sorted = m && (m->iFlag & CMaterial::variable) &&
                            !(m->iFlag & (CMaterial::additive | CMaterial::substractive));
        return sorted ? CPolygonPipeline::sort : CPolygonPipeline::draw;
    }
    void EndClass(LogRasterizer* r, const CSceneMaterial* m, const CSceneMaterial* m2)
    {
        r->log.push_back(Format("EndClass %s %s", Name(m), Name(m2)));
    }
    void BeginSortedClass(LogRasterizer* r, const CSceneMaterial* m, const CSceneMaterial* m2, unsigned info)
    {
        r->log.push_back(Format("BeginSortedClass %s %s %u", Name(m), Name(m2), info));
    }
    void EndSortedClass(LogRasterizer* r, const CSceneMaterial* m, const CSceneMaterial* m2)
    {
        r->log.push_back(Format("EndSortedClass %s %s", Name(m), Name(m2)));
    }

    const char* Name(const CSceneMaterial* m) const
    {
        if (m == nullptr)
            return "-";
        return m->iName.empty() ? "?" : m->iName.c_str();
    }

    std::map<const CSceneMaterial*, unsigned> decisions;
};

using LogPipeline = CTPolygonPipeline<CSceneMesh, LogRasterizer, LogConfigurer>;

} // namespace drawtest
