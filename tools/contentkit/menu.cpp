// The 3-D menu's data, from content/menu/menu.txt: the panorama "wint01"
// shot in the menu's room, one model per menu element ("Objets3D\NAME.db",
// placed round the menu camera at the world origin) with its textures
// (the normal "NAME00.TGA", the hover map and the indicator steps), and
// the click zones "DivHD\in0001.zon": one zone round each element, the
// extra zones that place second texts, and the zone each page turns to.
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/core/db_file.h"
#include "tools/contentkit/art.h"
#include "tools/contentkit/bake.h"
#include "tools/contentkit/decor.h"
#include "tools/contentkit/models.h"
#include "tools/contentkit/pictures.h"
#include "tools/contentkit/text_files.h"
#include "tools/contentkit/units.h"
#include "tools/contentkit/zone_file.h"

namespace contentkit {

using namespace Vezaziz;

namespace {

constexpr float kPi = 3.14159265358979f;

// One direction the menu camera can face, yaw in degrees, with the number of the click zone that
// turns the camera there. Elements and extra zones are placed relative to a page.
struct Page {
    float yaw = 0;
    int zone = 0;
};

// Where a page's point (u right, v up) lies, seen from the origin.
struct Frame {
    // Three unit axes at right angles, so distance, u and v are plain world lengths. With a
    // distance of 500, At(500, 0, 0) is the point straight ahead of the camera.
    V3 forward, right, up;
    V3 At(float distance, float u, float v) const { return forward * distance + right * u + up * v; }
};

// Yaw 0 looks along +z with +x to the right; yaw 90 looks along +x with -z to the right. Up is -y,
// because the world's y axis points down, so a positive v in the script gives a smaller y.
Frame PageFrame(float yawDegrees)
{
    const float a = yawDegrees * kPi / 180.0f;
    return {V3(std::sin(a), 0, std::cos(a)), V3(std::cos(a), 0, -std::sin(a)), V3(0, -1, 0)};
}

// A texture family: NAME%02d.TGA pictures of one look.
struct Family {
    // The style picks the branch of FamilyPicture and also decides whether two statements may
    // share the family.
    std::string style;   // plate, sphere, level, switch, steps, choice
    std::string symbol;  // plates and spheres
    Vec3 colour{160, 120, 60};
    // Numbers of the pictures to write. Each number goes into the file name and selects the state
    // drawn, and the size of the set tells an indicator how many states it has.
    std::set<int> maps;
};

// Draws one state of a family. For plates and spheres map 0 is the normal look and any other
// number the lit one, and count is not used; for indicators map is the value shown.
Picture FamilyPicture(const Family& f, int map, int count)
{
    const int size = 64;
    Picture p = Blank(size, size, Vec3{0, 0, 0});
    const bool lit = map != 0;
    if (f.style == "plate" || f.style == "sphere") {
        Gradient(p, Scale(f.colour, lit ? 1.45 : 1.05), Scale(f.colour, lit ? 0.95 : 0.6));
        Paint(p, Rect(0.04f, 0.04f, 0.96f, 0.96f, 0.1f), Scale(f.colour, lit ? 1.6 : 0.8), 0.35f);
        Paint(p, Symbol(f.symbol), lit ? Vec3{255, 244, 200} : Vec3{40, 30, 20}, 0.9f);
        if (lit)
            Paint(p, Ring(0.5f, 0.5f, 0.44f, 0.05f), Vec3{255, 220, 120}, 0.8f);
        return p;
    }
    // Indicators: a bar of count - 1 steps with `map` of them lit, a
    // switch off (0) or on, or a row of count choices with the one
    // numbered `map` lit.
    Gradient(p, Scale(f.colour, 0.7), Scale(f.colour, 0.4));
    const bool choice = f.style == "choice";
    // A bar needs one more map than it has steps, since map 0 shows none lit: 5 maps give 4 steps,
    // with all 4 lit in map 4. A choice has no empty state, so 5 maps give 5 boxes. The minimum of
    // 1 keeps the divisions below from dividing by zero when there is a single map.
    const int steps = choice ? count : std::max(1, count - 1);
    if (f.style == "switch") {
        Paint(p, Rect(0.15f, 0.3f, 0.85f, 0.7f, 0.2f), Vec3{30, 25, 20});
        Paint(p, Disc(map ? 0.68f : 0.32f, 0.5f, 0.16f), map ? Vec3{120, 220, 110} : Vec3{170, 80, 60});
        return p;
    }
    for (int i = 0; i < steps; ++i) {
        const float x0 = 0.08f + 0.84f * float(i) / float(steps), x1 = 0.08f + 0.84f * float(i + 1) / float(steps) - 0.02f;
        // Level bars grow from left to right while their foot stays at 0.8: with 4 steps the tops
        // lie at 0.625, 0.5, 0.375 and 0.25. The other styles have bars of equal height.
        const float top = f.style == "level" ? 0.75f - 0.5f * float(i + 1) / float(steps) : 0.25f;
        // For map 2, a choice lights only box 2, while a level or steps bar lights boxes 0 and 1.
        const bool on = choice ? i == map : i < map;
        Paint(p, Rect(x0, top, x1, 0.8f, 0.01f), on ? Vec3{250, 210, 110} : Vec3{60, 50, 40});
    }
    return p;
}

// Two triangles for a flat plate centred on c and facing the camera. w and h are half the width
// and height. uv is replaced, not added to, with three coordinates for each triangle in the order
// of its corners, as ModelRecords expects.
std::vector<std::array<V3, 3>> PlateFaces(const Frame& f, const V3& c, float w, float h, std::vector<V2>& uv)
{
    // a is bottom left, b bottom right, d top left and e top right, as the camera sees them. Both
    // triangles share the diagonal from a to e, and their winding makes the normals point back to
    // the origin; reversing it would turn the plate away from the player.
    const V3 a = c - f.right * w - f.up * h, b = c + f.right * w - f.up * h, d = c - f.right * w + f.up * h,
             e = c + f.right * w + f.up * h;
    // Seen from the camera at the origin; v runs down the picture.
    uv = {V2(0, 1), V2(1, 1), V2(1, 0), V2(0, 1), V2(1, 0), V2(0, 0)};
    return {{a, b, e}, {a, e, d}};
}

// The picture is laid on the sphere as the camera sees it, straight from
// the front as on a plate, so that its symbol faces the player in the
// middle of the ball whatever the page's direction, turned clockwise by
// `quarters` quarter turns: the balls share one picture, and an arrow
// drawn pointing up points where each ball's turn says.
std::vector<std::array<V3, 3>> SphereFaces(const Frame& f, const V3& c, float r, int quarters, std::vector<V2>& uv)
{
    // 8 by 12 cells of two triangles make 192, of which the 24 that collapse at the poles are
    // dropped below, so a ball of radius 18 has 168.
    const int rings = 8, segments = 12;
    std::vector<std::array<V3, 3>> faces;
    uv.clear();
    // Gives the point of grid corner (i, j) and puts its texture coordinate in t. The grid stands
    // in world axes and does not turn with the page; only the coordinates follow the page's frame.
    // As they depend on the direction alone, the last column matches the first and there is no
    // seam.
    auto at = [&](int i, int j, V2& t) {
        const float lat = kPi * float(i) / float(rings) - kPi / 2, lon = 2 * kPi * float(j) / float(segments);
        const V3 d(std::cos(lat) * std::sin(lon), std::sin(lat), -std::cos(lat) * std::cos(lon));
        // (a, b): where the point stands across the ball, right and down.
        float a = 0.5f * DotProduct(d, f.right), b = -0.5f * DotProduct(d, f.up);
        // One pass sends (a, b) to (b, -a). The right edge of the ball, (0.5, 0), then reads (0,
        // -0.5), the top of the picture: what was drawn at the top now shows at the right, a
        // clockwise quarter turn.
        for (int q = 0; q < quarters; ++q) {
            const float k = a;
            a = b, b = -k;
        }
        // a and b run from -0.5 to 0.5, so the picture just spans the ball and its middle falls on
        // the point nearest the camera. The far half repeats the same coordinates.
        t = V2(0.5f + a, 0.5f + b);
        return c + d * r;
    };
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            V2 t00, t10, t11, t01;
            const V3 p00 = at(i, j, t00), p10 = at(i, j + 1, t10), p11 = at(i + 1, j + 1, t11), p01 = at(i + 1, j, t01);
            for (auto [tri, tex] : {std::pair{std::array<V3, 3>{p00, p10, p11}, std::array<V2, 3>{t00, t10, t11}},
                                    std::pair{std::array<V3, 3>{p00, p11, p01}, std::array<V2, 3>{t00, t11, t01}}}) {
                // Seen from outside.
                const V3 n = CrossProduct(tri[1] - tri[0], tri[2] - tri[0]);
                // A normal pointing towards the centre means the winding is inside out. Corners
                // and coordinates are swapped together, or the picture would be sheared across
                // that triangle.
                if (DotProduct(n, (tri[0] + tri[1] + tri[2]) * (1.0f / 3) - c) < 0) {
                    std::swap(tri[1], tri[2]);
                    std::swap(tex[1], tex[2]);
                }
                // At the poles two corners of a triangle coincide, which leaves no usable normal
                // for ModelRecords. Skipping before both insertions keeps uv at three entries a
                // face.
                if (n.SquareLength() < 1e-6f)
                    continue;
                faces.push_back(tri);
                uv.insert(uv.end(), tex.begin(), tex.end());
            }
        }
    return faces;
}

// The outline of a plate or a sphere as directions from the camera.
std::vector<V3> Outline(const Frame& f, const V3& c, float w, float h, bool round)
{
    // Both shapes list their corners in the same sense, from right towards up. w and h are half
    // sizes for a plate and the radii across and up for a round outline.
    std::vector<V3> corners;
    if (round)
        for (int i = 0; i < 8; ++i) {
            const float a = 2 * kPi * float(i) / 8;
            corners.push_back(c + f.right * (w * std::cos(a)) + f.up * (h * std::sin(a)));
        }
    else
        corners = {c - f.right * w - f.up * h, c + f.right * w - f.up * h, c + f.right * w + f.up * h,
                   c - f.right * w + f.up * h};
    return corners;
}

} // namespace

// Reads the script in one pass, writing the models as their statements come. The textures wait
// until the end, because a later statement can still add maps to a family, and so do the zones,
// because their order in the file matters.
MenuRoom ReadMenu(const fs::path& file, const fs::path& library, Output& out)
{
    std::map<int, Page> pages;
    std::map<std::string, Family> families;
    // Kept apart while reading so that they can be joined by priority at the end, whatever their
    // order in the script.
    std::vector<ClickZone> elementZones, extraZones, trackZones;
    // Shared by the three lists: a number may be used once among elements, extra zones and page
    // zones together.
    std::set<int> zoneNumbers;
    std::set<std::string> models;
    float distance = 500;
    fs::path room;
    std::string panorama;
    auto addZone = [&](const Statement& s, std::vector<ClickZone>& list, int number, std::vector<V3> corners) {
        if (!zoneNumbers.insert(number).second)
            s.Fail("click zone " + std::to_string(number) + " given twice");
        list.push_back({0, number, std::move(corners)});
    };
    // A page must be stated above whatever refers to it; without page= the element belongs to page
    // 0. Fail must not return here, since the iterator would then be the end of the map.
    auto pageOf = [&](const Statement& s) -> const Page& {
        const int n = s.Integer("page", 0);
        auto it = pages.find(n);
        if (it == pages.end())
            s.Fail("no page " + std::to_string(n));
        return it->second;
    };
    // Finds or creates the family named by maps=. The reference stays good while other families
    // are added, because std::map does not move its entries.
    auto family = [&](const Statement& s, const std::string& style) -> Family& {
        const std::string name = ToCp1252(FileWord(s, s.Text("maps"), "a texture family"), s.Where());
        Family f;
        f.style = style;
        f.symbol = s.Text("symbol", "");
        if (!f.symbol.empty()) {
            try {
                // Called only for its check: an unknown symbol throws here, and the error is
                // reported against this statement instead of surfacing later while the pictures
                // are drawn.
                Symbol(f.symbol);
            } catch (const std::runtime_error& e) {
                s.Fail(e.what());
            }
        }
        f.colour = s.Colour("colour", f.colour);
        // emplace leaves an existing family as it is, so the first statement's colour holds for
        // all who share the name. Only style and symbol have to agree.
        auto [it, added] = families.emplace(name, f);
        if (!added && (it->second.style != f.style || it->second.symbol != f.symbol))
            s.Fail("maps " + name + " are already made in another look");
        // Map 0 is needed in every family, because the models name the 00 picture as their
        // texture.
        it->second.maps.insert(0);
        return it->second;
    };

    for (const Statement& s : ReadStatements(file)) {
        const std::string& k = s.Keyword();
        if (k == "room") {
            room = file.parent_path() / FileWord(s, s.Arg(0, "a room file"), "the room");
            panorama = FileWord(s, s.Text("panorama"), "the room's panorama");
            s.Done(1);
        } else if (k == "distance") {
            // Applies from here on: elements and zones stated earlier were already placed with the
            // former distance, 500 at the start.
            distance = float(s.NumberArg(0, "a distance"));
            s.Done(1);
        } else if (k == "page" || k == "track") {
            // A page has its own number and names its zone with zone=, while a track gives just
            // the zone number and creates no page to place elements on. Leaving out zone= on a
            // page yields 0, which the check below refuses.
            const int zone = k == "page" ? s.Integer("zone", 0) : int(s.NumberArg(0, "a zone number"));
            const float yaw = float(s.Number("yaw"));
            if (zone < 899)
                s.Fail("a page's zone is numbered 899 or more");
            if (k == "page")
                pages[int(s.NumberArg(0, "a page number"))] = {yaw, zone};
            // The zone the camera turns to: wide round the page's view.
            const Frame f = PageFrame(yaw);
            // At the default distance of 500, half sizes of 380 and 270 reach about 37 degrees to
            // either side and 28 degrees up and down.
            addZone(s, trackZones, zone, Outline(f, f.At(distance, 0, 0), 380, 270, false));
            s.Done(1);
        } else if (k == "button" || k == "sphere" || k == "label") {
            const std::string name = ToCp1252(FileWord(s, s.Arg(0, "a model name"), "a model"), s.Where());
            if (!models.insert(name).second)
                s.Fail("model " + s.Arg(0, "") + " given twice");
            const Page& page = pageOf(s);
            const Frame f = PageFrame(page.yaw);
            const Vec2 at = s.Pair("at");
            const V3 centre = f.At(distance, float(at.x), float(at.y));
            const int number = s.Integer("number", 0);
            // Keeps element numbers below the page zones, which begin at 899. The default of 0
            // fails too, so number= has to be given.
            if (number < 100 || number >= 899)
                s.Fail("an element's number is from 100 to 898");
            std::vector<std::array<V3, 3>> faces;
            std::vector<V2> uv;
            std::vector<V3> outline;
            std::string texture;
            if (k == "sphere") {
                const float r = float(s.Number("radius", 18));
                const int turn = s.Integer("turn", 0);
                // The sign is tested separately because -90 % 90 is 0 as well. The accepted angles
                // become 0 to 3 quarter turns for SphereFaces.
                if (turn % 90 != 0 || turn < 0 || turn >= 360)
                    s.Fail("a ball turns by 0, 90, 180 or 270 degrees");
                Family& fam = family(s, "sphere");
                fam.maps.insert(s.Integer("hover", 1));
                faces = SphereFaces(f, centre, r, turn / 90, uv);
                // The outline is an octagon, whose sides lie nearer the centre than its corners.
                // For a radius of 18 the corners stand at 22.5 and the sides about 20.8 away, so
                // the whole ball stays inside its click zone.
                outline = Outline(f, centre, r * 1.25f, r * 1.25f, true);
                texture = s.Text("maps");
            } else {
                const Vec2 size = s.Pair("size");
                // The script gives full sizes; PlateFaces and Outline take halves.
                const float w = float(size.x) / 2, h = float(size.y) / 2;
                const std::string kind = k == "label" ? s.Text("kind", "level") : "plate";
                if (k == "label" && kind != "level" && kind != "switch" && kind != "steps" && kind != "choice")
                    s.Fail("an indicator is of kind level, switch, steps or choice");
                Family& fam = family(s, kind);
                if (k == "label") {
                    const int count = s.Integer("count", 1);
                    // At most 100 maps, so the highest number is 99 and fits the two digits of the
                    // file name.
                    if (count < 1 || count > 100)
                        s.Fail("an indicator has 1 to 100 maps");
                    for (int m = 0; m < count; ++m)
                        fam.maps.insert(m);
                } else {
                    fam.maps.insert(s.Integer("hover", 1));
                }
                faces = PlateFaces(f, centre, w, h, uv);
                outline = Outline(f, centre, w, h, false);
                texture = s.Text("maps");
            }
            char map[128];
            // Must be spelled like the file names in the texture loop below, which use the same
            // format and the same converted family name; otherwise the model would name a picture
            // that is not written.
            std::snprintf(map, sizeof map, "%s%02d.TGA", ToCp1252(texture, s.Where()).c_str(), 0);
            out.Archive("Objets3D", "Objets3D/" + name + ".db", ModelDatabase(name, faces, uv, map));
            addZone(s, elementZones, number, outline);
            s.Done(1);
        } else if (k == "zone") {
            const Page& page = pageOf(s);
            const Frame f = PageFrame(page.yaw);
            const Vec2 at = s.Pair("at"), size = s.Pair("size");
            const int number = int(s.NumberArg(0, "a zone number"));
            // These numbers have no range of their own, but they may not repeat any other zone's
            // number.
            addZone(s, extraZones, number,
                    Outline(f, f.At(distance, float(at.x), float(at.y)), float(size.x) / 2, float(size.y) / 2, false));
            s.Done(1);
        } else {
            s.Fail("unknown statement " + k);
        }
    }
    if (room.empty())
        throw std::runtime_error(file.string() + ": no \"room\"");

    for (const auto& [name, f] : families) {
        // Taken from the finished set, so labels sharing a family are drawn to one scale: counts
        // of 3 and 5 give 5 maps, and both labels use bars of 4 steps.
        const int count = int(f.maps.size());
        for (int m : f.maps) {
            char file[128];
            std::snprintf(file, sizeof file, "%s%02d.TGA", name.c_str(), m);
            const Picture p = FamilyPicture(f, m, f.style == "plate" || f.style == "sphere" ? 2 : count);
            out.Archive("Objets3D", std::string("Objets3D/") + file, PictureTga(p));
        }
    }

    // Elements first: the first zone holding the pointer wins, so the wide
    // page zones come last.
    std::vector<ClickZone> zones = elementZones;
    zones.insert(zones.end(), extraZones.begin(), extraZones.end());
    zones.insert(zones.end(), trackZones.begin(), trackZones.end());
    out.Loose("DivHD/in0001.zon", WriteZoneFile(zones));
    return {ReadDecor(room, ReadTextureLibrary(library)), panorama};
}

namespace {

// Runs the script, then shoots the six faces of the room's panorama. ReadMenu comes first because
// it supplies both the decor and the panorama's name.
void BuildMenu(const fs::path& file, const fs::path& library, Output& out)
{
    const MenuRoom room = ReadMenu(file, library, out);
    const Decor& decor = room.decor;
    const std::string& panorama = room.panorama;
    const RayCaster shadowing(decor.geometry.Shadowing());
    const BakeScene scene = DecorBakeScene(decor, shadowing);
    Baker baker(scene);
    // Only the room's first camera counts, and the room must have one. Its position is also stored
    // in the panorama file, so the two calls must use the same point.
    const auto faces = baker.Panorama(decor.cameras.front().position);
    out.Archive("WarpZbuf", "WarpZbuf/" + panorama + ".kvf", PanoramaFile(faces, decor.cameras.front().position));
    static const char* const kFace[6] = {"ft", "bk", "up", "dn", "lf", "rt"};
    for (int f = 0; f < 6; ++f)
        Preview(panorama + kFace[f], faces[std::size_t(f)].picture);
}

} // namespace

// Adds a single unit, or none when the source has no menu.txt. The error_code form of the test
// makes a missing folder a plain "no" rather than an exception.
void PlanMenu(const fs::path& source, std::vector<Unit>& units)
{
    std::error_code ec;
    if (!fs::is_regular_file(source / "menu" / "menu.txt", ec))
        return;
    Unit unit;
    unit.name = "menu";
    // The room file is looked up beside menu.txt, so listing the whole folder makes a change to
    // the room rebuild the menu too.
    unit.inputs = FilesUnder(source / "menu");
    unit.inputs.push_back(source / "textures.txt");
    // The paths are captured by value because the function runs later, from RunKit, after this
    // call has returned.
    unit.build = [file = source / "menu" / "menu.txt", library = source / "textures.txt"](Output& out) {
        BuildMenu(file, library, out);
    };
    units.push_back(std::move(unit));
}

} // namespace contentkit
