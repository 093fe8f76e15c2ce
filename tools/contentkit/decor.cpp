/*
 * Turns a decor described in text statements into the things the engine loads and the tools draw
 * from: a database of cameras, lights, meshes and instances, a scene to bake and a shadow map.
 * ReadDecor runs the statements in order into one Decor, which holds the geometry, the textures in
 * use and the named volumes and points, and checks the links between them once all are read. The
 * later functions only read that Decor, and the collision frame is worked out by one function so
 * that the database and the shadow map agree on it. Height runs along -y throughout: a larger y is
 * lower, and a normal of (0, -1, 0) faces up.
 */
#include "tools/contentkit/decor.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/core/db_postprocess.h"
#include "tools/contentkit/text_files.h"

namespace contentkit {

using namespace Vezaziz;

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDefaultCell = 100.0f;

V3 ToV3(const Vec3& v) { return V3(float(v.x), float(v.y), float(v.z)); }

// A turn round the vertical by `degrees`, 0 facing +z and 90 facing +x.
CQuaternion Facing(float degrees) { return CQuaternion(V3(0, 1, 0), degrees * kPi / 180.0f); }

// Tests only the characters asked for, after making sure the string reaches that far, so whatever
// follows them is ignored: with from 1 and count 2 both "L07" and "L07x" pass, while "L7" is too
// short. Callers that need an exact length test it themselves.
bool Digits(const std::string& s, std::size_t from, std::size_t count)
{
    if (s.size() < from + count)
        return false;
    for (std::size_t i = from; i < from + count; ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i])))
            return false;
    return true;
}

std::string Upper(std::string s)
{
    // toupper is undefined for negative values other than EOF, so each char goes through unsigned
    // char first; names in code page 1252 can hold bytes above 127.
    for (char& c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

CRGBAColor Grey(float level)
{
    // The clamp keeps a level outside 0 to 1 from spilling into the neighbouring channels when
    // shifted. A level of 0.5 gives 127.5, rounded to 128, and so 0xFF808080 with full alpha.
    const int v = std::clamp(int(std::lround(level * 255.0f)), 0, 255);
    return CRGBAColor(std::uint32_t(0xFF000000u | v << 16 | v << 8 | v));
}

// A mesh record from triangles: shared corners, planes, one material.
CDBMesh MeshRecord(const std::string& name, const std::vector<std::array<V3, 3>>& faces, const std::string& info = "")
{
    CDBMesh m;
    m.name = name;
    m.info = info;
    // Corners are shared only when their three floats compare equal, so nearly equal corners stay
    // apart. Normals are kept per face corner rather than per vertex, which lets a shared corner
    // keep the hard edges between its faces.
    std::map<std::array<float, 3>, std::uint16_t> index;
    V3 lo(1e30f, 1e30f, 1e30f), hi(-1e30f, -1e30f, -1e30f);
    for (const auto& f : faces) {
        const V3 n = CrossProduct(f[1] - f[0], f[2] - f[0]);
        const float length = n.Length();
        // A face without area has no normal to scale, and dividing by its zero length would spread
        // NaN into the record, so it is given one facing up.
        const V3 normal = length > 0 ? n * (1.0f / length) : V3(0, -1, 0);
        for (const V3& p : f) {
            const std::array<float, 3> key{p.iC[0], p.iC[1], p.iC[2]};
            auto it = index.find(key);
            if (it == index.end()) {
                // Indexes are 16 bits wide. Checking before the insertion keeps the highest index
                // at 65533, so the cast below never wraps round to another corner.
                if (m.vertices.size() >= 65534)
                    throw std::runtime_error("mesh " + name + " has too many vertices");
                it = index.emplace(key, std::uint16_t(m.vertices.size())).first;
                m.vertices.push_back(p);
            }
            m.faceVertexIndexes.push_back(it->second);
            m.faceVertexNormals.push_back(normal);
            for (int i = 0; i < 3; ++i) {
                lo.iC[i] = std::min(lo.iC[i], p.iC[i]);
                hi.iC[i] = std::max(hi.iC[i], p.iC[i]);
            }
        }
        m.facePlanes.emplace_back(normal, 0.0f);
        m.faceMaterialIndexes.push_back(0);
    }
    m.vertexNumber = std::uint32_t(m.vertices.size());
    m.faceNumber = std::uint32_t(faces.size());
    m.faceVertexIndexNumber = 3 * m.faceNumber;
    m.materials = {"contentkit"};
    // Without faces the bounds are still inside out (1e30 down to -1e30) and would give a box of
    // negative size; a point at the origin is used instead.
    if (faces.empty())
        lo = hi = V3(0, 0, 0);
    const V3 half = (hi - lo) * 0.5f;
    m.box = COBBox((lo + hi) * 0.5f, V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1), half.iC[0], half.iC[1], half.iC[2]);
    // Comes last, when the corners, faces, counts and box are all filled in.
    UpdateMesh(m);
    return m;
}

// The twelve triangles of a box, seen from outside, relative to `origin`.
std::vector<std::array<V3, 3>> BoxFaces(const V3& lo, const V3& hi, const V3& origin)
{
    Geometry g;
    // Taking the origin off both corners makes the mesh local, so the caller must place its
    // instance at that same origin to bring the box back. Material 0 and the tile do not matter
    // here as only the corners are kept, and the huge cell leaves nothing to divide.
    g.Box(lo - origin, hi - origin, 0, 100.0f, 1e9f);
    std::vector<std::array<V3, 3>> faces;
    for (const Triangle& t : g.Solid())
        faces.push_back({t.p[0], t.p[1], t.p[2]});
    return faces;
}

// An empty mesh makes an instance that is only a place and a turn, as for arrivals and placed
// characters. When a parent is named, `at` is counted from the parent and not from the world's
// origin.
CDBInstance Instance(const std::string& name, const std::string& mesh, const V3& at,
                     const CQuaternion& rotation = CQuaternion(), const std::string& parent = "",
                     const std::string& info = "")
{
    CDBInstance i;
    i.name = name;
    i.mesh = mesh;
    i.parent = parent;
    i.info = info;
    i.rotation = rotation;
    i.translation = at;
    i.scale = C3DScale(1.0f);
    return i;
}

// Ground corners of "from=x0,z0 to=x1,z1" with heights from y= and height=.
void Area(const Statement& s, float defaultHeight, V3& lo, V3& hi)
{
    const Vec2 a = s.Pair("from"), b = s.Pair("to");
    const float y = float(s.Number("y", 0)), height = float(s.Number("height", defaultHeight));
    if (height <= 0)
        s.Fail("height must be positive");
    lo = V3(float(std::min(a.x, b.x)), y - height, float(std::min(a.y, b.y)));
    hi = V3(float(std::max(a.x, b.x)), y, float(std::max(a.y, b.y)));
    if (lo.iC[0] == hi.iC[0] || lo.iC[2] == hi.iC[2])
        s.Fail("an area needs some width and depth");
}

} // namespace

namespace {

// A decor file's statements with those of the shared parts it includes in
// their place: "include NAME" reads NAME.inc beside it, which describes
// what several decors share (the shapes, cameras, zones and waypoints of
// two states of one place) in the textures each decor names before it.
std::vector<Statement> DecorStatements(const std::filesystem::path& file)
{
    // Included statements go in at the place of the include, so order matters across the files
    // too: textures and the cell size set before the include hold for the shapes inside it.
    std::vector<Statement> all;
    for (Statement& s : ReadStatements(file)) {
        if (s.Keyword() != "include") {
            all.push_back(std::move(s));
            continue;
        }
        const std::filesystem::path part =
            file.parent_path() / (FileWord(s, s.Arg(0, "a shared part's name"), "a shared part's name") + ".inc");
        s.Done(1);
        // With an error code the test does not throw when the path cannot be examined; that counts
        // as not found and is reported against the include statement.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(part, ec))
            s.Fail("no shared part " + part.filename().string() + " beside this decor");
        for (Statement& t : ReadStatements(part)) {
            // Refusing a nested include keeps the expansion one level deep, so two parts cannot
            // include each other endlessly. The decor statement belongs to the including file,
            // whose name has to match its code.
            if (t.Keyword() == "include" || t.Keyword() == "decor")
                t.Fail("a shared part holds no \"" + t.Keyword() + "\" statement");
            all.push_back(std::move(t));
        }
    }
    return all;
}

} // namespace

// Walks the statements of `file` as written, without putting included ones in their place. For a
// scenery it adds the other decor and that decor's own includes, but does not follow the other's
// scenery, just as ReadDecorFile skips a scenery inside a scenery. Paths come in statement order
// and a file named twice is listed twice.
std::vector<std::filesystem::path> DecorInputs(const std::filesystem::path& file)
{
    std::vector<std::filesystem::path> files;
    const auto included = [](const Statement& s, const std::filesystem::path& decor) {
        return decor.parent_path() / (FileWord(s, s.Arg(0, "a shared part's name"), "a shared part's name") + ".inc");
    };
    for (const Statement& s : ReadStatements(file)) {
        if (s.Keyword() == "include") {
            files.push_back(included(s, file));
        } else if (s.Keyword() == "scenery") {
            const std::filesystem::path other =
                file.parent_path() / (FileWord(s, s.Arg(0, "a decor code"), "a scenery's decor code") + ".txt");
            files.push_back(other);
            for (const Statement& t : ReadStatements(other))
                if (t.Keyword() == "include")
                    files.push_back(included(t, other));
        }
    }
    return files;
}

namespace {

Decor ReadDecorFile(const std::filesystem::path& file, const std::map<std::string, TextureSpec>& library, bool asScenery);

} // namespace

Decor ReadDecor(const std::filesystem::path& file, const std::map<std::string, TextureSpec>& library)
{
    return ReadDecorFile(file, library, false);
}

namespace {

// Reads one decor, or, with asScenery, the decor another one names as its scenery. In that mode
// its own scenery statements are skipped, which ends the recursion after one level even when two
// decors name each other. The other checks apply in both modes, so a decor used as scenery must
// itself be complete, with shapes, a camera and an ambient light.
Decor ReadDecorFile(const std::filesystem::path& file, const std::map<std::string, TextureSpec>& library, bool asScenery)
{
    Decor d;
    std::map<std::string, TextureSpec> local;
    std::map<std::string, int> materials;
    float cell = kDefaultCell;
    std::set<std::string> names;
    // Gives the index in d.textures of the texture a statement names, adding it at its first use,
    // so textures that are defined but not used take no slot. Grass, then brick, then grass again
    // gives 0, 1, 0. A texture of the decor wins over one of the same name in the library. The
    // code relies on Fail not returning, as spec would still be null after it.
    auto material = [&](const Statement& s) {
        const std::string name = s.Text("texture");
        auto known = materials.find(name);
        if (known != materials.end())
            return known->second;
        const TextureSpec* spec = nullptr;
        if (auto it = local.find(name); it != local.end())
            spec = &it->second;
        else if (auto shared = library.find(name); shared != library.end())
            spec = &shared->second;
        else
            s.Fail("no texture " + name + " in this decor or in the texture library");
        const int index = int(d.textures.size());
        d.textures.push_back(*spec);
        materials.emplace(name, index);
        return index;
    };
    auto tileOf = [&](int m) { return d.textures[std::size_t(m)].tile; };
    // One set serves cameras, numbered lights, zones, triggers, doors, waypoints and placements.
    // Several of these become keys of the same instance map in DecorDatabase, where a second entry
    // under one name would silently replace the first.
    auto unique = [&](const Statement& s, const std::string& name) {
        if (!names.insert(name).second)
            s.Fail(name + " is given twice");
    };
    // drawn=no: a shape that is walked on or bumped into where nothing
    // shows, such as the edge of the ground where the picture goes on.
    auto shown = [](const Statement& s, bool solid) {
        const bool drawn = s.Text("drawn", "yes") == "yes";
        if (!drawn && !solid)
            s.Fail("a shape neither drawn nor solid is nothing");
        return drawn;
    };
    // solid=no: a shape only drawn, never walked on or bumped into (the
    // hills far beyond the ground): built aside, its picture kept.
    auto build = [&](const Statement& s, const std::function<void(Geometry&)>& shape) {
        if (s.Text("solid", "yes") == "yes") {
            shape(d.geometry);
            return;
        }
        Geometry aside;
        shape(aside);
        for (Triangle t : aside.Picture()) {
            t.solid = false;
            d.geometry.Add(t);
        }
    };
    bool hasAmbient = false;

    // Statements act in order: a cell size or a texture holds for the shapes after it, not for
    // those before. Links by name, such as a zone's camera or a waypoint's links, wait until the
    // loop has ended, so these may be written in any order.
    for (const Statement& s : DecorStatements(file)) {
        const std::string& k = s.Keyword();
        if (k == "decor") {
            d.code = s.Arg(0, "a decor code");
            if (d.code.size() != 3 || Upper(d.code) != d.code || !std::isupper(static_cast<unsigned char>(d.code[0])))
                s.Fail("a decor code is three upper-case letters or digits, starting with a letter");
            // A scenery statement finds a decor by its file name alone, so the name and the code
            // must be the same.
            if (file.stem().string() != d.code)
                s.Fail("decor " + d.code + " must be described in " + d.code + ".txt");
            d.place = s.Text("place");
            d.name = s.Text("name");
            d.ground = s.Text("ground");
            s.Done(1);
            continue;
        }
        // The code must be known before anything else, because the checks on door names compare
        // with it.
        if (d.code.empty())
            s.Fail("a decor file starts with \"decor CODE\"");
        if (k == "texture") {
            TextureSpec t = ReadTextureSpec(s);
            // A second definition of a name replaces the first only for a shape that has not used
            // it yet: once material() has resolved the name, its index and copied settings stay.
            local[t.name] = t;
        } else if (k == "scenery") {
            const std::string code = FileWord(s, s.Arg(0, "a decor code"), "a scenery's decor code");
            s.Done(1);
            if (asScenery)
                continue;
            const Decor other = ReadDecorFile(file.parent_path() / (code + ".txt"), library, true);
            if (other.code == d.code)
                s.Fail("a decor is not its own scenery");
            // The other decor numbers its materials from 0, so they are shifted by the count of
            // textures already here: with 3 in use, its material 1 becomes 4. Its names are not
            // entered in `materials`, so a later shape naming the same texture gets a slot of its
            // own after these.
            const int base = int(d.textures.size());
            d.textures.insert(d.textures.end(), other.textures.begin(), other.textures.end());
            for (Triangle t : other.geometry.Picture())
                if (t.solid) {
                    t.material += base;
                    t.solid = false;
                    d.geometry.Add(t);
                }
        } else if (k == "cell") {
            cell = float(s.NumberArg(0, "a cell size"));
            if (cell < 10)
                s.Fail("a cell is at least 10 units");
            s.Done(1);
        } else if (k == "sky") {
            // Left out, indoor goes back to no, while the colours and clouds left out keep the
            // values they had.
            d.sky.indoor = s.Has("indoor") ? s.Text("indoor") == "yes" : false;
            d.sky.zenith = s.Colour("zenith", d.sky.zenith);
            d.sky.horizon = s.Colour("horizon", d.sky.horizon);
            d.sky.ground = s.Colour("ground", d.sky.ground);
            d.sky.clouds = float(s.Number("clouds", d.sky.clouds));
            s.Done(0);
        } else if (k == "shadowmap") {
            d.shadowMapSize = int(s.NumberArg(0, "a size"));
            if (d.shadowMapSize < 16 || d.shadowMapSize > 512)
                s.Fail("a shadow map is 16 to 512 texels across");
            s.Done(1);
        } else if (k == "ambient") {
            CDBLight l;
            l.name = s.Arg(0, "a light name");
            // Later steps know a sun or lamp by an L and two digits at the front of its name. An
            // ambient light called L01 or L01x would be taken for one and be given a light volume
            // and a part in the shadow map.
            if (l.name.size() >= 3 && (l.name[0] == 'L' || l.name[0] == 'l') && Digits(l.name, 1, 2))
                s.Fail("an ambient light's name must not read as a numbered light (L and two digits)");
            l.flag = CDBLight::ambient;
            l.ambientColor = Grey(float(s.Number("level")));
            l.diffuseColor = Grey(1.0f);
            l.specularColor = Grey(1.0f);
            l.power = 1.0f;
            l.constantAttenuationValue = 1.0f;
            d.lights.push_back(l);
            hasAmbient = true;
            s.Done(1);
        } else if (k == "sun" || k == "lamp") {
            CDBLight l;
            l.name = s.Arg(0, "a light name");
            if (l.name.size() != 3 || (l.name[0] != 'L') || !Digits(l.name, 1, 2))
                s.Fail("a sun or a lamp is a numbered light: L and two digits");
            unique(s, l.name);
            // A colour cannot go above 1, so the rest of a strong light goes into its power: 0.8
            // gives grey 204 with power 1, and 1.5 gives grey 255 with power 1.5.
            const float intensity = float(s.Number("intensity", 0.8));
            l.diffuseColor = Grey(std::min(1.0f, intensity));
            l.specularColor = Grey(0.0f);
            l.ambientColor = Grey(0.0f);
            l.power = intensity > 1 ? intensity : 1.0f;
            l.cutoffAngle = 0.785f;
            if (k == "sun") {
                // The direction is the way the light travels, and the sun stands back along it:
                // 0,1,0 shines straight down and puts the light at y -5000, overhead. For such a
                // nearly vertical direction the usual up vector would lie along it and leave the
                // turn undefined, so +z takes its place.
                const V3 dir = ToV3(s.Triple("direction")).Unit();
                l.flag = CDBLight::directional;
                // The pipeline lights a face by how far it turns toward the
                // light's axis (0, 0, -1): the axis points at the sun.
                l.rotation = CQuaternion(dir, std::fabs(dir.iC[1]) > 0.99f ? V3(0, 0, 1) : V3(0, -1, 0));
                l.translation = dir * -5000.0f;
                l.constantAttenuationValue = 1.0f;
            } else {
                l.flag = CDBLight::point | CDBLight::linearAttenuation | CDBLight::quadraticAttenuation;
                l.translation = ToV3(s.Triple("at"));
                // The three terms 1 + d/reach + (d/reach)² add up to 1 at the lamp and to 3 at a
                // distance of `reach`. The reach therefore sets how quickly the light fades, and
                // is not a distance where it stops.
                const float reach = float(s.Number("reach", 600));
                l.constantAttenuationValue = 1.0f;
                l.linearAttenuationValue = 1.0f / reach;
                l.quadraticAttenuationValue = 1.0f / (reach * reach);
            }
            d.lights.push_back(l);
            s.Done(1);
        } else if (k == "ceiling") {
            const Vec2 a = s.Pair("from"), b = s.Pair("to");
            const float y = float(s.Number("y"));
            const int m = material(s);
            const float x0 = float(std::min(a.x, b.x)), x1 = float(std::max(a.x, b.x));
            const float z0 = float(std::min(a.y, b.y)), z1 = float(std::max(a.y, b.y));
            // The same rectangle as a floor's, but with its normal along +y, so that it faces down
            // into the room. ShadowMap relies on this to pass through ceilings when it looks for
            // the ground.
            d.geometry.Quad(V3(x0, y, z0), V3(x1, y, z0), V3(x1, y, z1), V3(x0, y, z1), V3(0, 1, 0), m,
                            {V3(1, 0, 0), V3(0, 0, 1), tileOf(m)}, cell, s.Text("solid", "yes") == "yes");
            s.Done(0);
        } else if (k == "floor" || k == "water") {
            const Vec2 a = s.Pair("from"), b = s.Pair("to");
            const float y = float(s.Number("y", 0));
            // Water is not solid unless the statement says so, which lets what lies under it be
            // walked on.
            const bool solid = s.Text("solid", k == "water" ? "no" : "yes") == "yes";
            const bool drawn = shown(s, solid);
            // A floor that is not drawn needs no texture: material 0 is passed without adding one,
            // and the cell size serves as the tile.
            const int m = drawn ? material(s) : 0;
            const float x0 = float(std::min(a.x, b.x)), x1 = float(std::max(a.x, b.x));
            const float z0 = float(std::min(a.y, b.y)), z1 = float(std::max(a.y, b.y));
            d.geometry.Quad(V3(x0, y, z0), V3(x1, y, z0), V3(x1, y, z1), V3(x0, y, z1), V3(0, -1, 0), m,
                            {V3(1, 0, 0), V3(0, 0, 1), drawn ? tileOf(m) : cell}, cell, solid, drawn);
            s.Done(0);
        } else if (k == "wall") {
            const Vec2 a = s.Pair("from"), b = s.Pair("to");
            const float y = float(s.Number("y", 0)), height = float(s.Number("height", 300));
            const float thickness = float(s.Number("thickness", 30));
            const bool drawn = shown(s, s.Text("solid", "yes") == "yes");
            const int m = drawn ? material(s) : 0;
            const float tile = drawn ? tileOf(m) : cell;
            const V3 p(float(a.x), y, float(a.y)), q(float(b.x), y, float(b.y));
            const V3 run = q - p;
            const float length = run.Length();
            if (length <= 0 || height <= 0 || thickness <= 0)
                s.Fail("a wall needs a length, a height and a thickness");
            // u runs along the wall and `side` is u turned a quarter on the ground. From 0,0 to
            // 100,0 with thickness 30, u is (1, 0, 0), side is (0, 0, 1) and h is (0, 0, 15), so
            // the wall covers z -15 to 15 round the line given.
            const V3 u = run * (1.0f / length), side(-u.iC[2], 0, u.iC[0]);
            const V3 h = side * (thickness * 0.5f), up(0, -height, 0);
            // Corners 0 to 3 go round the base and 4 to 7 stand above them in the same order. The
            // five faces below count on this numbering, and no face is made for the underside.
            const V3 c[8] = {p - h, q - h, q + h, p + h, p - h + up, q - h + up, q + h + up, p + h + up};
            const Mapping along{u, V3(0, 1, 0), tile}, across{side, V3(0, 1, 0), tile}, top{u, side, tile};
            build(s, [&](Geometry& g) {
                g.Quad(c[4], c[5], c[1], c[0], side * -1.0f, m, along, cell, true, drawn);
                // Seen from this side the wall runs the other way, so its picture is mapped along
                // -u.
                g.Quad(c[6], c[7], c[3], c[2], side, m, {u * -1.0f, V3(0, 1, 0), tile}, cell, true, drawn);
                g.Quad(c[7], c[4], c[0], c[3], u * -1.0f, m, across, cell, true, drawn);
                g.Quad(c[5], c[6], c[2], c[1], u, m, across, cell, true, drawn);
                g.Quad(c[4], c[5], c[6], c[7], V3(0, -1, 0), m, top, cell, true, drawn);
            });
            s.Done(0);
        } else if (k == "box") {
            const V3 at = ToV3(s.Triple("at")), size = ToV3(s.Triple("size"));
            if (size.iC[0] <= 0 || size.iC[1] <= 0 || size.iC[2] <= 0)
                s.Fail("a box needs a positive size");
            const int m = material(s);
            // `at` is the middle of the base and the box rises from it: at 0,0,0 with size
            // 100,50,100 it covers x and z from -50 to 50 and y from -50 to 0. Its underside is
            // left out.
            const V3 lo(at.iC[0] - size.iC[0] / 2, at.iC[1] - size.iC[1], at.iC[2] - size.iC[2] / 2);
            const V3 hi(at.iC[0] + size.iC[0] / 2, at.iC[1], at.iC[2] + size.iC[2] / 2);
            build(s, [&](Geometry& g) { g.Box(lo, hi, m, tileOf(m), cell, Geometry::skipBottom); });
            s.Done(0);
        } else if (k == "steps") {
            const Vec2 a = s.Pair("from"), b = s.Pair("to");
            const float y = float(s.Number("y", 0)), rise = float(s.Number("rise"));
            const int count = s.Integer("count", 4);
            const std::string toward = s.Text("toward", "+z");
            if (count < 1 || count > 64 || rise <= 0)
                s.Fail("steps need a rise and a count of 1 to 64");
            const int m = material(s);
            const float x0 = float(std::min(a.x, b.x)), x1 = float(std::max(a.x, b.x));
            const float z0 = float(std::min(a.y, b.y)), z1 = float(std::max(a.y, b.y));
            for (int i = 0; i < count; ++i) {
                // Step i covers the i-th slice from the low end and rises to (i + 1) x rise / count.
                const float f0 = float(i) / float(count);
                // Each box reaches on to the high end under the steps above it, which leaves no
                // gap between them. With y=0, rise=100, count=4 and z from 0 to 200 toward +z,
                // step 0 covers z 0 to 200 with its top at -25, step 1 covers 50 to 200 at -50,
                // and step 3 covers 150 to 200 at -100. Toward -z the start stays at 0 and the end
                // moves in instead.
                const float top = y - rise * float(i + 1) / float(count);
                V3 lo, hi;
                if (toward == "+z" || toward == "-z") {
                    const float s0 = toward == "+z" ? z0 + (z1 - z0) * f0 : z0, s1 = toward == "+z" ? z1 : z1 - (z1 - z0) * f0;
                    lo = V3(x0, top, s0), hi = V3(x1, y, s1);
                } else if (toward == "+x" || toward == "-x") {
                    const float s0 = toward == "+x" ? x0 + (x1 - x0) * f0 : x0, s1 = toward == "+x" ? x1 : x1 - (x1 - x0) * f0;
                    lo = V3(s0, top, z0), hi = V3(s1, y, z1);
                } else {
                    s.Fail("toward is +x, -x, +z or -z");
                }
                d.geometry.Box(lo, hi, m, tileOf(m), cell, Geometry::skipBottom);
            }
            s.Done(0);
        } else if (k == "pillar") {
            const Vec2 at = s.Pair("at");
            const float y = float(s.Number("y", 0)), height = float(s.Number("height", 300));
            const float radius = float(s.Number("radius", 30));
            const int sides = s.Integer("sides", 12);
            if (sides < 3 || sides > 64 || radius <= 0 || height <= 0)
                s.Fail("a pillar needs 3 to 64 sides, a radius and a height");
            const int m = material(s);
            build(s, [&](Geometry& g) { g.Prism(float(at.x), float(at.y), radius, y, y - height, sides, m, tileOf(m), cell); });
            s.Done(0);
        } else if (k == "camera") {
            DecorCamera c;
            c.name = s.Arg(0, "a camera name");
            if (c.name.size() != 3 || c.name[0] != 'C' || !Digits(c.name, 1, 2))
                s.Fail("a camera name is C and two digits");
            unique(s, c.name);
            // C07 gives 7, the number by which the zones find their camera. The two digits tested
            // above are what keeps stoi from throwing.
            c.number = std::stoi(c.name.substr(1));
            c.position = ToV3(s.Triple("at"));
            c.look = ToV3(s.Triple("look"));
            // With the two points together there would be no direction to build the camera's turn
            // from in DecorDatabase.
            if ((c.look - c.position).Length() < 1)
                s.Fail("a camera looks away from itself");
            d.cameras.push_back(c);
            s.Done(1);
        } else if (k == "zone") {
            DecorVolume z;
            z.name = s.Arg(0, "a zone name");
            // The characters after the two digits let several zones share a camera: Z01 and Z01B
            // both belong to C01.
            if (z.name.size() < 3 || z.name.size() > 8 || z.name[0] != 'Z' || !Digits(z.name, 1, 2))
                s.Fail("a zone name is Z, two digits (the camera's number) and at most 5 more characters");
            unique(s, z.name);
            Area(s, 600, z.lo, z.hi);
            d.zones.push_back(z);
            s.Done(1);
        } else if (k == "trigger" || k == "door") {
            DecorVolume t;
            // The game names its triggers in code page 1252, as every game string.
            t.name = ToCp1252(s.Arg(0, "a name"), s.Where());
            const char first = k == "trigger" ? 'T' : 'S';
            if (t.name.size() < 3 || t.name[0] != first || t.name[1] != '_' || t.name.size() > 49)
                s.Fail(std::string("a ") + k + "'s name starts with " + first + "_ and holds at most 49 characters");
            // In decor ABC a door to XYZ is S_ABCXYZ01: this decor's code at 2 to 4, the
            // destination's at 5 to 7, the digits at 8 and 9. Only the first code can be compared
            // here; the destination is not looked up.
            if (k == "door" && (t.name.size() != 10 || t.name.substr(2, 3) != d.code || !Digits(t.name, 8, 2) ||
                                Upper(t.name) != t.name))
                s.Fail("a door is named S_ + this decor's code + the destination's code + two digits");
            unique(s, t.name);
            Area(s, 250, t.lo, t.hi);
            if (k == "door" && s.Has("arrival")) {
                const Vec2 a = s.Pair("arrival");
                t.arrival = true;
                // On the door's floor unless given (a door in a roof lets down onto the ground).
                t.arrivalAt = V3(float(a.x), float(s.Number("arrival_y", t.hi.iC[1])), float(a.y));
                // On a door, facing is the way the one who arrives looks, and it is read only
                // together with an arrival. On a trigger it turns the trigger's own frame.
                t.arrivalFacing = float(s.Number("facing", 0));
            } else if (k == "trigger") {
                t.facingDegrees = float(s.Number("facing", 0));
            }
            d.triggers.push_back(t);
            s.Done(1);
        } else if (k == "waypoint") {
            DecorWaypoint w;
            w.name = s.Arg(0, "a waypoint name");
            if (w.name.size() != 5 || w.name.compare(0, 3, "PP_") != 0)
                s.Fail("a waypoint is named PP_ and two characters (the decor's code is added to it)");
            unique(s, w.name);
            const Vec2 at = s.Pair("at");
            w.position = V3(float(at.x), float(s.Number("y", 0)), float(at.y));
            w.radius = float(s.Number("radius", 50));
            if (s.Has("links"))
                w.links = s.Words("links");
            d.waypoints.push_back(w);
            s.Done(1);
        } else if (k == "place") {
            DecorPlacement p;
            p.name = s.Arg(0, "a character or object name");
            // A name holding "pp_" would read as a waypoint.
            if (p.name.size() < 3 || p.name.size() > 49 || (p.name.compare(0, 2, "p_") != 0 && p.name.compare(0, 2, "x_") != 0) ||
                p.name.find("pp_") != std::string::npos)
                s.Fail("a placed entity is a character (p_) or an object (x_) of at most 49 characters, without \"pp_\"");
            unique(s, p.name);
            const Vec2 at = s.Pair("at");
            p.position = V3(float(at.x), float(s.Number("y", 0)), float(at.y));
            p.facing = float(s.Number("facing", 0));
            d.placements.push_back(p);
            s.Done(1);
        } else {
            s.Fail("unknown statement " + k);
        }
        // Tested after each statement rather than at the end, so that the error points at the
        // shape that went over the limit.
        if (d.geometry.Overflowed())
            s.Fail("the picture would hold more than " + std::to_string(kMostPictureTriangles) +
                   " triangles: a shape too large for its cells");
    }
    if (d.code.empty())
        throw std::runtime_error(file.string() + ": no \"decor\" statement");
    // DecorCollisionFrame needs at least one solid triangle, or its bounds would stay inside out.
    if (d.geometry.Solid().empty())
        throw std::runtime_error(file.string() + ": the decor has no shapes");
    if (d.cameras.empty())
        throw std::runtime_error(file.string() + ": the decor has no camera");
    if (!hasAmbient)
        throw std::runtime_error(file.string() + ": the decor has no ambient light");
    // The digits of each zone's name are matched with the camera numbers as numbers. Several zones
    // may use one camera, and a camera may have no zone.
    std::set<int> numbers;
    for (const DecorCamera& c : d.cameras)
        numbers.insert(c.number);
    for (const DecorVolume& z : d.zones)
        if (!numbers.count(std::stoi(z.name.substr(1, 2))))
            throw std::runtime_error(file.string() + ": zone " + z.name + " has no camera of its number");
    for (const DecorWaypoint& w : d.waypoints)
        for (const std::string& link : w.links)
            if (std::none_of(d.waypoints.begin(), d.waypoints.end(), [&](const DecorWaypoint& o) { return o.name == link; }))
                throw std::runtime_error(file.string() + ": waypoint " + w.name + " links to no waypoint " + link);
    return d;
}

} // namespace

// Gives the place, turn and local bounds of the collision mesh, from the solid triangles alone.
// The meshes in DecorDatabase and the texels in ShadowMap are both laid out by this frame, so a
// change here moves both.
CollisionFrame DecorCollisionFrame(const Decor& decor)
{
    V3 lo(1e30f, 1e30f, 1e30f), hi(-1e30f, -1e30f, -1e30f);
    for (const Triangle& t : decor.geometry.Solid())
        for (const V3& p : t.p)
            for (int i = 0; i < 3; ++i) {
                lo.iC[i] = std::min(lo.iC[i], p.iC[i]);
                hi.iC[i] = std::max(hi.iC[i], p.iC[i]);
            }
    CollisionFrame f;
    // Local (x, y, z) is world (x, -z, y) turned: x and y across the ground, z up.
    f.rotation = CQuaternion(V3(1, 0, 0), kPi * 0.5f);
    // Centred across the ground only. Height keeps its zero, so a floor at y 0 lies at local z 0.
    f.translation = V3((lo.iC[0] + hi.iC[0]) * 0.5f, 0, (lo.iC[2] + hi.iC[2]) * 0.5f);
    const V3 a = InverseTransform(f.rotation, lo - f.translation), b = InverseTransform(f.rotation, hi - f.translation);
    for (int i = 0; i < 3; ++i) {
        // The turn back swaps axes and flips a sign, so the corners must be sorted again. World
        // bounds (-100, -300, -200) to (100, 0, 200) become local (-100, -200, 300) and (100, 200,
        // 0), sorted to (-100, -200, 0) and (100, 200, 300).
        f.lo.iC[i] = std::min(a.iC[i], b.iC[i]);
        f.hi.iC[i] = std::max(a.iC[i], b.iC[i]);
    }
    return f;
}

// Builds the records by name in maps, so a repeated key replaces the earlier record. Each mesh is
// stored relative to the instance that places it, and whatever shift or turn the instance holds
// has first been taken out of the corners.
CDBDatabase DecorDatabase(const Decor& decor)
{
    CDBDatabase db;
    db.version = 11;
    db.environments["3DSMAX_VORN"] = "contentkit";
    CDBMaterial material;
    material.name = "contentkit";
    material.ambient = material.diffuse = Grey(1.0f);
    db.materials[material.name] = material;

    for (const DecorCamera& c : decor.cameras) {
        CDBCamera r;
        r.name = c.name;
        // The second vector is the camera's up, which is -y here.
        r.rotation = CQuaternion(c.look - c.position, V3(0, -1, 0));
        r.translation = c.position;
        r.fieldOfView = 76.0f * kPi / 180.0f;
        r.front = 20.0f;
        r.back = 64000.0f;
        db.cameras[r.name] = r;
    }
    for (const CDBLight& l : decor.lights)
        db.lights[l.name] = l;

    // The collision mesh, named for the decor so that its box is the decor's.
    const CollisionFrame frame = DecorCollisionFrame(decor);
    std::vector<std::array<V3, 3>> solid;
    for (const Triangle& t : decor.geometry.Solid()) {
        std::array<V3, 3> f;
        for (int i = 0; i < 3; ++i)
            f[std::size_t(i)] = InverseTransform(frame.rotation, t.p[i] - frame.translation);
        solid.push_back(f);
    }
    const std::string collision = "COL_" + decor.code;
    db.meshes[collision] = MeshRecord(collision, solid);
    db.instances["Col_" + decor.code] = Instance("Col_" + decor.code, collision, frame.translation, frame.rotation);

    // A light volume over the whole decor for each numbered light.
    for (const CDBLight& l : decor.lights)
        if (l.name[0] == 'L' && Digits(l.name, 1, 2)) {
            const std::string mesh = "LUM_" + l.name;
            const V3 lo = Transform(frame.rotation, frame.lo) + frame.translation,
                     hi = Transform(frame.rotation, frame.hi) + frame.translation;
            // From the ground (or below it) to well above the decor.
            const V3 a(std::min(lo.iC[0], hi.iC[0]), std::min({lo.iC[1], hi.iC[1], -600.0f}), std::min(lo.iC[2], hi.iC[2]));
            const V3 b(std::max(lo.iC[0], hi.iC[0]), std::max({lo.iC[1], hi.iC[1], 10.0f}), std::max(lo.iC[2], hi.iC[2]));
            db.meshes[mesh] = MeshRecord(mesh, BoxFaces(a, b, frame.translation));
            db.instances["Lum_" + l.name] = Instance("Lum_" + l.name, mesh, frame.translation);
        }

    for (const DecorVolume& z : decor.zones) {
        const V3 centre = (z.lo + z.hi) * 0.5f;
        const std::string mesh = "zone_" + z.name;
        db.meshes[mesh] = MeshRecord(mesh, BoxFaces(z.lo, z.hi, centre));
        db.instances[z.name] = Instance(z.name, mesh, centre);
    }
    for (const DecorVolume& t : decor.triggers) {
        // A trigger's frame stands on its floor, where a character placed
        // on it stands.
        V3 centre = (t.lo + t.hi) * 0.5f;
        // hi.y is the floor, so the mesh reaches up from its own zero height instead of lying
        // evenly round it as a zone's does.
        centre.iC[1] = t.hi.iC[1];
        const std::string mesh = "volume_" + t.name;
        if (t.name[0] == 'T') {
            // Placing on a trigger turns its frame by -90 degrees about its
            // own x axis, as the loader does an entity's: the frame holds
            // that turn undone (a character placed on it stands), and the
            // volume stays where it is drawn.
            const CQuaternion turn = Facing(t.facingDegrees) * CQuaternion(V3(1, 0, 0), kPi * 0.5f);
            std::vector<std::array<V3, 3>> faces = BoxFaces(t.lo, t.hi, centre);
            for (std::array<V3, 3>& f : faces)
                for (V3& p : f)
                    p = InverseTransform(turn, p);
            db.meshes[mesh] = MeshRecord(mesh, faces);
            db.instances[t.name] = Instance(t.name, mesh, centre, turn);
        } else {
            db.meshes[mesh] = MeshRecord(mesh, BoxFaces(t.lo, t.hi, centre));
            db.instances[t.name] = Instance(t.name, mesh, centre);
        }
        if (t.arrival) {
            // The arrival point, placed in the door's own coordinates, with
            // the turn a placing undoes, so the one who comes through stands.
            const std::string child = "A_" + t.name.substr(2);
            // Subtracting the door's centre is enough because a door's instance has no turn of its
            // own; with one, this offset would have to be turned back as well. S_ABCXYZ01 gives
            // the child A_ABCXYZ01.
            db.instances[child] = Instance(child, "", t.arrivalAt - centre,
                                           Facing(t.arrivalFacing) * CQuaternion(V3(1, 0, 0), kPi * 0.5f), t.name);
        }
    }
    // The loader turns an entity's instance by -90 degrees about its own x
    // axis: the instance holds that turn undone. Instances are taken in key
    // order and an entity keeps the first place it is given: a character's
    // upper-case key comes before the doors (S_), whose neighbours would
    // otherwise place it first.
    for (const DecorPlacement& p : decor.placements)
        db.instances[Upper(p.name)] =
            Instance(Upper(p.name), "", p.position, Facing(p.facing) * CQuaternion(V3(1, 0, 0), kPi * 0.5f));
    for (const DecorWaypoint& w : decor.waypoints) {
        const std::string mesh = "mark_" + w.name;
        // Half the side of a square whose corners lie at the radius: 50 gives about 35.4, and the
        // corners are then 50 away from the waypoint.
        const float h = w.radius / std::sqrt(2.0f);
        db.meshes[mesh] = MeshRecord(mesh, {{V3(-h, 0, -h), V3(h, 0, h), V3(h, 0, -h)}, {V3(-h, 0, -h), V3(-h, 0, h), V3(h, 0, h)}});
        std::string info;
        for (const std::string& link : w.links)
            info += (info.empty() ? "" : " ") + link;
        db.instances[w.name] = Instance(w.name, mesh, w.position, CQuaternion(), "", info);
    }
    return db;
}

// The scene keeps only a pointer to the ray caster, which must outlive it. The textures are made
// in the order of decor.textures, because the triangles' material numbers are indexes into that
// list.
BakeScene DecorBakeScene(const Decor& decor, const RayCaster& solid)
{
    BakeScene scene;
    scene.triangles = decor.geometry.Picture();
    for (const TextureSpec& t : decor.textures)
        scene.textures.push_back(MakeTexture(t));
    scene.lights = decor.lights;
    scene.solid = &solid;
    scene.sky = decor.sky;
    return scene;
}

// Paints each texel white or black by whether a point above the ground there is reached by at
// least one numbered light. The ray caster is expected to hold this decor's solid shapes, since
// the texels are laid over their bounds.
Picture ShadowMap(const Decor& decor, const RayCaster& solid)
{
    const CollisionFrame frame = DecorCollisionFrame(decor);
    const int n = decor.shadowMapSize;
    // Texels per unit along local x and y, which are x and z in the world.
    const float sx = float(n) / (frame.hi.iC[0] - frame.lo.iC[0]), sy = float(n) / (frame.hi.iC[1] - frame.lo.iC[1]);
    std::vector<std::pair<V3, bool>> lights;  // toward the light or its place, point
    // Ambient lights are left out, having no place or direction to test. For a sun the axis (0, 0,
    // -1) is turned by its rotation, giving the way toward it.
    for (const CDBLight& l : decor.lights)
        if (l.name[0] == 'L' && Digits(l.name, 1, 2))
            lights.emplace_back((l.flag & CDBLight::point) ? l.translation : Transform(l.rotation, V3(0, 0, -1)),
                                (l.flag & CDBLight::point) != 0);
    Picture map;
    map.width = map.height = n;
    map.pixels.resize(std::size_t(n) * std::size_t(n));
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column) {
            // The renderer's test read backwards: u = x sx + n/2, v = n - (y sy + n/2).
            const float lx = (float(column) + 0.5f - float(n / 2)) / sx;
            const float ly = (float(n) - (float(row) + 0.5f) - float(n / 2)) / sy;
            const V3 world = Transform(frame.rotation, V3(lx, ly, 0)) + frame.translation;
            float t = 0;
            int triangle = 0;
            bool lit = true;
            // The ground: the first face looking up met on the way down
            // (ceilings and roofs seen from above are passed).
            float from = -20000.0f;
            bool ground = false;
            while (solid.Cast(V3(world.iC[0], from, world.iC[2]), V3(0, 1, 0), 0.0f, 40000.0f, t, triangle)) {
                from += t;
                if (solid.At(triangle).normal.iC[1] < 0) {
                    ground = true;
                    break;
                }
                // A face looking down or sideways is stepped past by half a unit, as a cast from
                // the very point of the hit could meet it again and never end. The loop also stops
                // when nothing more lies below, with `ground` still false.
                from += 0.5f;
            }
            if (ground) {
                // Tested 90 units above the ground, clear of the floor itself, which could
                // otherwise block the ray.
                const V3 chest(world.iC[0], from - 90.0f, world.iC[2]);
                // Where there are no numbered lights nothing casts a shadow, so the texel stays
                // white; otherwise it is dark until one light is found unblocked. Texels with no
                // ground under them do not come here and stay white too.
                lit = lights.empty();
                for (const auto& [where, point] : lights)
                    if (!solid.Blocked(chest, point ? where : chest + where * 30000.0f))
                        lit = true;
            }
            map.At(column, row) = lit ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
        }
    return map;
}

} // namespace contentkit
