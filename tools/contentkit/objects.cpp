// Object models without automaton, from content/objects/*.txt: each
// "object" statement becomes "Objets3D\NAME.db" (what a type of that name
// binds when "Auto_obj\NAME.aut" does not exist) with its texture
// "Objets3D\NAME.TGA", a flat colour or a texture of the library:
//   object NAME shape=box size=40,20,60 colour=#a08060
//   object NAME shape=plate size=1000,800 colour=#ffffff   # upright, seen from -z
//   object NAME shape=disc radius=40 colour=#000000        # on the ground, seen from above
//   object NAME shape=prism radius=10 height=80 sides=8 texture=wood
//   object NAME shape=door size=120,240 texture=wood automaton=porte
//   (a door swings open toward the way it faces; opens=back swings it the
//   other way)
//   object NAME shape=prism radius=160 height=60 frame=socle frame-at=0,-60,0
//   (an animated one's frame moves with it: a door's "_pivot" by its
//   handle is where one stands before it)
// With automaton=TEMPLATE the type is animated: "Auto_obj\NAME.aut" is
// TEMPLATE.aut of this folder, its databases "TEMPLATE_MOTION" becoming
// "Anim_obj\NAME_MOTION.db", the model with the motion of that name; the
// motion moves the root, or the part animate=PART names.
// Parts follow their object, each an element of the model with its own
// shape and picture, under the root or under the part of=PART names, at=
// its place there (a part named as a frame the game hangs things on is
// that frame; holds=figure for a frame a character is hung on):
//   part coupe shape=box size=40,6,40 at=0,-120,0 texture=bronze
// A map is a picture several materials name by its file name, written in
// both folders models read their pictures from; a model or a part wears
// it with map=FILE instead of a colour (a texture the game swaps):
//   map m_eau.TGA colour=#3a7ab0
//   part eau shape=disc radius=9 at=0,-22,0 map=m_eau.TGA
// Sizes are centimetres; shapes stand on y = 0 with y pointing down.
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/core/db_file.h"
#include "game/entities/automaton_reader.h"
#include "tools/contentkit/art.h"
#include "tools/contentkit/models.h"
#include "tools/contentkit/pictures.h"
#include "tools/contentkit/text_files.h"
#include "tools/contentkit/units.h"

namespace contentkit {

using namespace Vezaziz;

namespace {

constexpr float kPi = 3.14159265358979f;

struct Shape3 {
    std::vector<std::array<V3, 3>> faces;
    std::vector<V2> uv;

    // A quad a b c d round its edge, seen from the side its winding gives.
    void Quad(const V3& a, const V3& b, const V3& c, const V3& d)
    {
        faces.push_back({a, b, c});
        faces.push_back({a, c, d});
        uv.insert(uv.end(), {V2(0, 1), V2(1, 1), V2(1, 0), V2(0, 1), V2(1, 0), V2(0, 0)});
    }
    void Triangle(const V3& a, const V3& b, const V3& c, const V2& ta, const V2& tb, const V2& tc)
    {
        faces.push_back({a, b, c});
        uv.insert(uv.end(), {ta, tb, tc});
    }
};

// Every face is kept seen from outside: its normal points away from `centre`.
void Outward(Shape3& s, const V3& centre)
{
    for (std::size_t f = 0; f < s.faces.size(); ++f) {
        auto& t = s.faces[f];
        const V3 n = CrossProduct(t[1] - t[0], t[2] - t[0]);
        if (DotProduct(n, (t[0] + t[1] + t[2]) * (1.0f / 3) - centre) < 0) {
            std::swap(t[1], t[2]);
            std::swap(s.uv[3 * f + 1], s.uv[3 * f + 2]);
        }
    }
}

Shape3 BoxShape(float x, float y, float z)
{
    const float hx = x / 2, hz = z / 2;
    Shape3 s;
    auto p = [&](int i, int j, int k) { return V3(i ? hx : -hx, j ? -y : 0.0f, k ? hz : -hz); };
    s.Quad(p(0, 0, 0), p(1, 0, 0), p(1, 1, 0), p(0, 1, 0));  // -z
    s.Quad(p(1, 0, 1), p(0, 0, 1), p(0, 1, 1), p(1, 1, 1));  // +z
    s.Quad(p(0, 0, 1), p(0, 0, 0), p(0, 1, 0), p(0, 1, 1));  // -x
    s.Quad(p(1, 0, 0), p(1, 0, 1), p(1, 1, 1), p(1, 1, 0));  // +x
    s.Quad(p(0, 1, 0), p(1, 1, 0), p(1, 1, 1), p(0, 1, 1));  // top
    s.Quad(p(0, 0, 1), p(1, 0, 1), p(1, 0, 0), p(0, 0, 0));  // bottom
    Outward(s, V3(0, -y / 2, 0));
    return s;
}

Shape3 PrismShape(float radius, float height, int sides)
{
    Shape3 s;
    for (int i = 0; i < sides; ++i) {
        const float a0 = 2 * kPi * float(i) / float(sides), a1 = 2 * kPi * float(i + 1) / float(sides);
        const V3 b0(radius * std::cos(a0), 0, radius * std::sin(a0)), b1(radius * std::cos(a1), 0, radius * std::sin(a1));
        const V3 up(0, -height, 0);
        s.Quad(b0, b1, b1 + up, b0 + up);
        const V2 c(0.5f, 0.5f), t0(0.5f + 0.5f * std::cos(a0), 0.5f + 0.5f * std::sin(a0)),
            t1(0.5f + 0.5f * std::cos(a1), 0.5f + 0.5f * std::sin(a1));
        s.Triangle(V3(0, -height, 0), b0 + up, b1 + up, c, t0, t1);
        s.Triangle(V3(0, 0, 0), b1, b0, c, t1, t0);
    }
    Outward(s, V3(0, -height / 2, 0));
    return s;
}

Shape3 DiscShape(float radius, int sides)
{
    Shape3 s;
    for (int i = 0; i < sides; ++i) {
        const float a0 = 2 * kPi * float(i) / float(sides), a1 = 2 * kPi * float(i + 1) / float(sides);
        const V3 p0(radius * std::cos(a0), -0.5f, radius * std::sin(a0)), p1(radius * std::cos(a1), -0.5f, radius * std::sin(a1));
        // Seen from above: the normal points up, toward -y.
        s.Triangle(V3(0, -0.5f, 0), p1, p0, V2(0.5f, 0.5f), V2(0.5f + 0.5f * std::cos(a1), 0.5f + 0.5f * std::sin(a1)),
                   V2(0.5f + 0.5f * std::cos(a0), 0.5f + 0.5f * std::sin(a0)));
    }
    return s;
}

Shape3 PlateShape(float w, float h)
{
    Shape3 s;
    // Upright round the origin, seen from -z (where the screen camera stands).
    s.Quad(V3(-w / 2, h / 2, 0), V3(w / 2, h / 2, 0), V3(w / 2, -h / 2, 0), V3(-w / 2, -h / 2, 0));
    Outward(s, V3(0, 0, 1));
    return s;
}

// How far a door swings open about its hinge, toward the way it faces.
constexpr float kDoorOpen = -1.75f;

// The turn of a door standing open: kDoorOpen, or its opposite for a door
// that opens=back.
float DoorOpenAngle(const Statement& s)
{
    const std::string opens = s.Text("opens", "front");
    if (opens != "front" && opens != "back")
        s.Fail("a door opens=front or opens=back");
    return opens == "back" ? -kDoorOpen : kDoorOpen;
}

// Motions of the temple's things: "referme" (and the slower
// "referme_lent") swings a door shut, "envol" carries a petal up and away,
// "pluie" brings it down from above to the ground, "flotte" bobs and turns.
bool TempleMotion(CDBAnimation& a, const std::string& motion, float doorOpen)
{
    auto keys = [&a](int length, int step, const std::function<void(int, float)>& key) {
        a.length = length;
        for (int k = 0; k <= length; k += step)
            key(k, float(k) / float(length));
    };
    if (motion == "referme" || motion == "referme_lent")
        keys(motion == "referme" ? 30 : 60, 5, [&a, doorOpen](int k, float t) {
            a.rotationKeys.emplace_back(k, CQuaternion(V3(0, 1, 0), doorOpen * (1 - t)));
        });
    else if (motion == "envol")
        keys(60, 5, [&a](int k, float t) {
            a.rotationKeys.emplace_back(k, CQuaternion(V3(0, 0, 1), 3 * kPi * t));
            a.positionKeys.emplace_back(k, V3(120 * t, -400 * t, 80 * std::sin(kPi * t)));
        });
    else if (motion == "pluie")
        keys(50, 5, [&a](int k, float t) {
            a.rotationKeys.emplace_back(k, CQuaternion(V3(1, 0, 0), 0.6f * std::sin(3 * kPi * t)));
            a.positionKeys.emplace_back(k, V3(30 * std::sin(2 * kPi * t), -250 * (1 - t), 0));
        });
    else if (motion == "flotte")
        keys(60, 5, [&a](int k, float t) {
            a.rotationKeys.emplace_back(k, CQuaternion(V3(0, 1, 0), 2 * kPi * t));
            a.positionKeys.emplace_back(k, V3(0, 20 * std::sin(2 * kPi * t), 0));
        });
    else
        return false;
    return true;
}

// Motions of the lotus machine and its liquid: "descend" lowers the pot
// holder 70 into the hearth, "bas" keeps it there, "remonte" raises it
// again, "verse" tips it toward the basin and back; "vide" keeps the
// liquid 40 below the basin's rim, "monte" brings it up to the rim.
bool MachineMotion(CDBAnimation& a, const std::string& motion)
{
    auto keys = [&a](int length, int step, const std::function<void(int, float)>& key) {
        a.length = length;
        for (int k = 0; k <= length; k += step)
            key(k, float(k) / float(length));
    };
    constexpr float kLowered = 70, kEmpty = 40;
    if (motion == "descend")
        keys(40, 5, [&a](int k, float t) { a.positionKeys.emplace_back(k, V3(0, kLowered * t, 0)); });
    else if (motion == "bas")
        keys(20, 20, [&a](int k, float) { a.positionKeys.emplace_back(k, V3(0, kLowered, 0)); });
    else if (motion == "remonte")
        keys(40, 5, [&a](int k, float t) { a.positionKeys.emplace_back(k, V3(0, kLowered * (1 - t), 0)); });
    else if (motion == "verse")
        keys(40, 5, [&a](int k, float t) {
            a.rotationKeys.emplace_back(k, CQuaternion(V3(0, 0, 1), -1.1f * std::sin(kPi * t)));
        });
    else if (motion == "vide")
        keys(20, 20, [&a](int k, float) { a.positionKeys.emplace_back(k, V3(0, kEmpty, 0)); });
    else if (motion == "monte")
        keys(60, 5, [&a](int k, float t) { a.positionKeys.emplace_back(k, V3(0, kEmpty * (1 - t), 0)); });
    else
        return false;
    return true;
}

// Motions of the island of the cyclopes: the giant bow's string "tend"
// drawn back 120 and "tendu" held there, "lache" let go over 30 frames
// (the level code waits for its 16th); the cyclops' hand held "haut" over
// the trees, and its "frappe": down onto the ground by frame 20, held
// there past frame 45, up again by frame 60.
bool IslandMotion(CDBAnimation& a, const std::string& motion)
{
    auto keys = [&a](int length, int step, const std::function<void(int, float)>& key) {
        a.length = length;
        for (int k = 0; k <= length; k += step)
            key(k, float(k) / float(length));
    };
    constexpr float kDrawn = -120, kHigh = -900;
    if (motion == "tend")
        keys(30, 5, [&a](int k, float t) { a.positionKeys.emplace_back(k, V3(0, 0, kDrawn * t)); });
    else if (motion == "tendu")
        keys(20, 20, [&a](int k, float) { a.positionKeys.emplace_back(k, V3(0, 0, kDrawn)); });
    else if (motion == "lache")
        keys(30, 2, [&a](int k, float t) {
            a.positionKeys.emplace_back(k, V3(0, 0, t < 0.2f ? kDrawn * (1 - t / 0.2f) : 15 * std::sin(8 * kPi * t) * (1 - t)));
        });
    else if (motion == "haut")
        keys(20, 20, [&a](int k, float) { a.positionKeys.emplace_back(k, V3(0, kHigh, 0)); });
    else if (motion == "frappe")
        keys(60, 1, [&a](int k, float) {
            const float y = k <= 20 ? kHigh * (1 - float(k) / 20) * (1 - float(k) / 20) : k <= 45 ? 0.0f : kHigh * float(k - 45) / 15;
            a.positionKeys.emplace_back(k, V3(0, y, 0));
        });
    else
        return false;
    return true;
}

// Motions of the trials' things: "sort" thrusts a trident up out of its
// slot in the floor and draws it back, "tourne" turns the clock once
// round, "enfonce" sinks a statue into its pit and "enfoui" keeps it
// there.
bool TrialMotion(CDBAnimation& a, const std::string& motion)
{
    auto keys = [&a](int length, int step, const std::function<void(int, float)>& key) {
        a.length = length;
        for (int k = 0; k <= length; k += step)
            key(k, float(k) / float(length));
    };
    constexpr float kThrust = 220, kSunk = 260;
    if (motion == "sort")
        keys(30, 2, [&a](int k, float) {
            // Out in a fifth of the stroke, held, then drawn back slowly.
            const float out = k <= 6 ? float(k) / 6.0f : k <= 14 ? 1.0f : 1.0f - float(k - 14) / 16.0f;
            a.positionKeys.emplace_back(k, V3(0, -kThrust * out, 0));
        });
    else if (motion == "tourne")
        keys(60, 5, [&a](int k, float t) { a.rotationKeys.emplace_back(k, CQuaternion(V3(0, 1, 0), -2 * kPi * t)); });
    else if (motion == "enfonce")
        keys(80, 5, [&a](int k, float t) { a.positionKeys.emplace_back(k, V3(0, kSunk * t, 0)); });
    else if (motion == "enfoui")
        keys(20, 20, [&a](int k, float) { a.positionKeys.emplace_back(k, V3(0, kSunk, 0)); });
    else
        return false;
    return true;
}

// Motions of the Lestrygons' port: the hoist "hisse" up 900 from the quay
// over four seconds, to where "haut" holds it, and "affale" back down;
// the gaol's drop and the kitchen's ham.
bool PortMotion(CDBAnimation& a, const std::string& motion)
{
    constexpr float kHigh = -900;
    // The gaol's drop: from the vault to the floor, over and over; or
    // caught where a head stands under it.
    if (motion == "goutte" || motion == "tete") {
        const float bottom = motion == "goutte" ? 0.0f : -180.0f;
        a.length = 40;
        for (int k = 0; k <= 40; k += 4) {
            const float t = float(k) / 40.0f;
            a.positionKeys.emplace_back(k, V3(0, -560.0f + (560.0f + bottom) * t * t, 0));
        }
        return true;
    }
    // The kitchen's ham, swinging on its rope from the beam: a full swing
    // north and back south a cycle, wide enough to fell whoever stands
    // under it, the cycle starting and ending at rest in the middle so
    // that it loops for as long as the ham swings.
    if (motion == "balance") {
        a.length = 60;
        for (int k = 0; k <= 60; k += 5)
            a.rotationKeys.emplace_back(k, CQuaternion(V3(1, 0, 0), 0.55f * std::sin(2 * kPi * float(k) / 60.0f)));
        return true;
    }
    if (motion != "hisse" && motion != "affale")
        return false;
    const bool up = motion == "hisse";
    a.length = 120;
    for (int k = 0; k <= 120; k += 10) {
        const float t = float(k) / 120.0f;
        a.positionKeys.emplace_back(k, V3(0, kHigh * (up ? t : 1 - t), 0));
    }
    return true;
}

// The motion of an animated object's state, by the end of its database's
// name: "modele", "fixe" and "ferme" hold still, "ouvre" swings the door
// open about its hinge and "ouverte" holds it open (a state plays its own
// pose, when a saved game puts the door back in it too), "pousse" rocks the boat as the pole pushes it,
// "vol" carries a thrown thing off in an arc, "chute" lets it fall over
// and "couche" leaves it on its side. The motion moves `element` from its
// place `rest` in its parent; a door stands open turned by `doorOpen`.
void AddMotion(CDBDatabase& db, const std::string& element, const V3& rest, const std::string& motion,
               float doorOpen, const fs::path& source)
{
    if (motion == "modele" || motion == "fixe" || motion == "ferme")
        return;
    CDBAnimation a;
    a.name = element;
    if (motion == "ouvre") {
        a.length = 30;
        for (int key = 0; key <= 30; key += 5)
            a.rotationKeys.emplace_back(key, CQuaternion(V3(0, 1, 0), doorOpen * float(key) / 30.0f));
    } else if (motion == "ouverte") {
        a.length = 20;
        for (int key : {0, 20})
            a.rotationKeys.emplace_back(key, CQuaternion(V3(0, 1, 0), doorOpen));
    } else if (motion == "pousse") {
        a.length = 40;
        for (int key = 0; key <= 40; key += 5)
            a.rotationKeys.emplace_back(key, CQuaternion(V3(0, 0, 1), 0.05f * std::sin(2 * kPi * float(key) / 40.0f)));
    } else if (motion == "vol") {
        // Thrown: up and forward in an arc, turning over.
        a.length = 30;
        for (int key = 0; key <= 30; key += 3) {
            const float t = float(key) / 30.0f;
            a.rotationKeys.emplace_back(key, CQuaternion(V3(1, 0, 0), 4 * kPi * t));
            a.positionKeys.emplace_back(key, V3(0, -180 * std::sin(kPi * t), 600 * t));
        }
    } else if (motion == "chute") {
        // Dropped: it falls and tips over onto its side.
        a.length = 20;
        for (int key = 0; key <= 20; key += 2) {
            const float t = float(key) / 20.0f;
            a.rotationKeys.emplace_back(key, CQuaternion(V3(1, 0, 0), kPi / 2 * t * t));
            a.positionKeys.emplace_back(key, V3(0, -60 * (1 - t * t), 0));
        }
    } else if (motion == "couche") {
        a.length = 20;
        for (int key : {0, 20})
            a.rotationKeys.emplace_back(key, CQuaternion(V3(1, 0, 0), kPi / 2));
    } else if (!TempleMotion(a, motion, doorOpen) && !MachineMotion(a, motion) && !IslandMotion(a, motion) &&
               !TrialMotion(a, motion) && !PortMotion(a, motion)) {
        throw std::runtime_error(source.string() + ": no object motion " + motion);
    }
    // A part moves from where it hangs in its parent, and stays there when
    // the motion only turns it.
    if (rest.SquareLength() > 0) {
        if (a.positionKeys.empty())
            for (int key : {0, int(a.length)})
                a.positionKeys.emplace_back(key, V3(0, 0, 0));
        for (auto& key : a.positionKeys)
            key.absolutePosition = key.absolutePosition + rest;
    }
    db.animations[element] = a;
    db.Update(CDBDatabase::none);
}

// One object of a file: its statement and the parts that follow it.
struct ObjectSource {
    const Statement* object = nullptr;
    std::vector<const Statement*> parts;
};

// Round shapes have 3 to 64 sides, as a decor's pillars.
int Sides(const Statement& s, int fallback)
{
    const int sides = s.Integer("sides", fallback);
    if (sides < 3 || sides > 64)
        s.Fail("a round shape has 3 to 64 sides");
    return sides;
}

// The shape a statement describes, in its own frame.
Shape3 ReadShape(const Statement& s)
{
    const std::string shape = s.Text("shape");
    Shape3 model;
    if (shape == "box") {
        const Vec3 size = s.Triple("size");
        model = BoxShape(float(size.x), float(size.y), float(size.z));
    } else if (shape == "plate") {
        const Vec2 size = s.Pair("size");
        model = PlateShape(float(size.x), float(size.y));
    } else if (shape == "door") {
        // Hinged at x = 0, seen from both sides.
        const Vec2 size = s.Pair("size");
        const float w = float(size.x), h = float(size.y);
        model.Quad(V3(0, 0, 0), V3(w, 0, 0), V3(w, -h, 0), V3(0, -h, 0));
        model.Quad(V3(w, 0, 0), V3(0, 0, 0), V3(0, -h, 0), V3(w, -h, 0));
    } else if (shape == "disc") {
        model = DiscShape(float(s.Number("radius")), Sides(s, 16));
    } else if (shape == "prism") {
        model = PrismShape(float(s.Number("radius")), float(s.Number("height")), Sides(s, 8));
    } else {
        s.Fail("an object's shape is box, plate, door, disc or prism");
    }
    return model;
}

// The picture of a statement's colour or library texture.
Picture ReadPicture(const Statement& s, const std::map<std::string, TextureSpec>& textures)
{
    if (s.Has("texture")) {
        const auto t = textures.find(s.Text("texture"));
        if (t == textures.end())
            s.Fail("no texture " + s.Text("texture") + " in textures.txt");
        return MakeTexture(t->second);
    }
    return Blank(32, 32, s.Colour("colour", Vec3{200, 200, 200}));
}

// A picture file name of the models' folders, as a material names it.
std::string MapName(const Statement& s, const std::string& name)
{
    const std::string lower = [&] {
        std::string l = name;
        for (char& c : l)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return l;
    }();
    if (name.size() < 5 || name.size() > 45 || lower.substr(lower.size() - 4) != ".tga" ||
        name.find_first_of("\\/ ") != std::string::npos)
        s.Fail("a map is a .tga file name of at most 45 characters");
    return name;
}

void BuildObjects(const fs::path& file, const fs::path& library, Output& out)
{
    const std::map<std::string, TextureSpec> textures = ReadTextureLibrary(library);
    const std::vector<Statement> statements = ReadStatements(file);
    // Pictures that several materials name, written in both folders a
    // model's maps are read from (ChangeMap reads the new one there too).
    std::map<std::string, Picture> maps;
    std::vector<ObjectSource> objects;
    std::set<std::string> names;
    for (const Statement& s : statements) {
        if (s.Keyword() == "map") {
            const std::string name = MapName(s, ToCp1252(s.Arg(0, "a map file name"), s.Where()));
            if (maps.count(name))
                s.Fail("map " + name + " is given twice");
            maps[name] = ReadPicture(s, textures);
            s.Done(1);
            out.Archive("Objets3D", "Objets3D/" + name, PictureTga(maps[name]));
            out.Archive("Objets3D", "Anim_obj/" + name, PictureTga(maps[name]));
        } else if (s.Keyword() == "object") {
            const std::string name = ToCp1252(FileWord(s, s.Arg(0, "an object model name"), "an object model"), s.Where());
            if (name.size() > 45 || !names.insert(name).second)
                s.Fail("object model names are unique and at most 45 characters");
            objects.push_back({&s, {}});
        } else if (s.Keyword() == "part") {
            if (objects.empty())
                s.Fail("a part follows its object");
            objects.back().parts.push_back(&s);
        } else {
            s.Fail("unknown statement " + s.Keyword());
        }
    }

    for (const ObjectSource& o : objects) {
        const Statement& s = *o.object;
        const std::string name = ToCp1252(FileWord(s, s.Arg(0, "an object model name"), "an object model"), s.Where());
        const Shape3 model = ReadShape(s);
        const std::string automaton = s.Has("automaton") ? FileWord(s, s.Text("automaton"), "an automaton") : "";
        const std::string folder = automaton.empty() ? "Objets3D/" : "Anim_obj/";
        // The model's own picture, or a map several models share.
        const auto materialMap = [&](const Statement& t, const std::string& own, std::optional<Picture>& picture) {
            if (!t.Has("map")) {
                picture = ReadPicture(t, textures);
                return own;
            }
            const std::string map = ToCp1252(t.Text("map"), t.Where());
            if (!maps.count(map))
                t.Fail("no map " + map + " given before it in this file");
            return map;
        };
        std::optional<Picture> picture;
        const std::string texture = materialMap(s, name + ".TGA", picture);
        // A named frame others hang on ("frame=socle frame-at=0,-60,0"): an
        // element of its own, a speck under the model's root.
        const std::string frame = s.Text("frame", "");
        const Vec3 frameAt = s.Triple("frame-at", Vec3{});
        // The element the automaton's motions move: the root, or a part.
        const std::string animate = ToCp1252(s.Text("animate", name), s.Where());
        const float doorOpen = DoorOpenAngle(s);
        s.Done(1);

        CDBDatabase records = ModelRecords(name, model.faces, model.uv, texture);
        std::map<std::string, V3> rest{{name, V3(0, 0, 0)}};
        if (!frame.empty()) {
            CDBDatabase speck = ModelRecords(frame, {{V3(0, 0, 0), V3(0.1f, 0, 0), V3(0, 0, 0.1f)}},
                                             {V2(0, 0), V2(1, 0), V2(0, 1)}, texture);
            speck.instances[frame].parent = name;
            speck.instances[frame].translation = V3(float(frameAt.x), float(frameAt.y), float(frameAt.z));
            rest[frame] = speck.instances[frame].translation;
            records.meshes.merge(speck.meshes);
            records.materials.merge(speck.materials);
            records.instances.merge(speck.instances);
        }
        // Parts: elements under the root or another part, each with its
        // shape and its own picture (a frame the game hangs things on
        // when it is named so).
        std::map<std::string, Picture> partPictures;
        for (const Statement* part : o.parts) {
            const Statement& p = *part;
            const std::string element = ToCp1252(p.Arg(0, "a part name"), p.Where());
            const std::string parent = ToCp1252(p.Text("of", name), p.Where());
            if (element.size() > 45 || records.instances.count(element) || element == name)
                p.Fail("a part's name is unique in its model and at most 45 characters");
            if (!records.instances.count(parent))
                p.Fail("no element " + parent + " before this part");
            const Shape3 shape = ReadShape(p);
            std::optional<Picture> own;
            const std::string map = materialMap(p, name + "_" + element + ".TGA", own);
            if (own)
                partPictures[map] = *own;
            const Vec3 at = p.Triple("at", Vec3{});
            const bool holdsFigure = p.Text("holds", "") == "figure";
            if (p.Has("holds") && !holdsFigure)
                p.Fail("a part holds=figure or nothing");
            p.Done(1);
            CDBDatabase piece = ModelRecords(element, shape.faces, shape.uv, map);
            piece.instances[element].parent = parent;
            piece.instances[element].translation = V3(float(at.x), float(at.y), float(at.z));
            // The game stands what it hangs on a frame by turning it -pi/2
            // about the frame's own x, as it does a figure on its plate:
            // a frame a character is hung on lies as the figures' plates
            // lie (half a turn about y, a quarter about x), so that he
            // stands on it rather than lying across it.
            if (holdsFigure)
                piece.instances[element].rotation =
                    CQuaternion(V3(0, 1, 0), kPi) * CQuaternion(V3(1, 0, 0), kPi / 2);
            rest[element] = piece.instances[element].translation;
            records.meshes.merge(piece.meshes);
            records.materials.merge(piece.materials);
            records.instances.merge(piece.instances);
        }
        if (!rest.count(animate))
            s.Fail("no element " + animate + " to animate in " + name);
        const auto pictures = [&] {
            if (picture)
                out.Archive("Objets3D", folder + name + ".TGA", PictureTga(*picture));
            for (const auto& [map, p] : partPictures)
                out.Archive("Objets3D", folder + map, PictureTga(p));
        };

        if (automaton.empty()) {
            std::ostringstream bytes;
            records.Save(bytes);
            out.Archive("Objets3D", "Objets3D/" + name + ".db", bytes.str());
            pictures();
            continue;
        }
        // An animated object: the automaton of content/objects/TEMPLATE.aut,
        // its databases "TEMPLATE_MOTION" becoming "NAME_MOTION".
        const fs::path source = file.parent_path() / (automaton + ".aut");
        std::string text = WithCrLf(ToCp1252(ReadFile(source), source.string()));
        std::set<std::string> databases;
        for (const SAutStatement& a : ReadAutomate(text.c_str(), 1))
            databases.insert(a.database);
        const std::string from = automaton + "_";
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + name.size() + 1))
            text.replace(at, from.size(), name + "_");
        out.Archive("Automate", "Auto_obj/" + name + ".aut", text);
        pictures();
        for (const std::string& db : databases) {
            if (db.rfind(from, 0) != 0 || !IsFileWord(db))
                throw std::runtime_error(source.string() + ": database " + db + " is not named " + from + "MOTION");
            CDBDatabase animated = records;
            AddMotion(animated, animate, rest.at(animate), db.substr(from.size()), doorOpen, source);
            std::ostringstream bytes;
            animated.Save(bytes);
            out.Archive("Objets3D", "Anim_obj/" + name + "_" + db.substr(from.size()) + ".db", bytes.str());
        }
    }
}

} // namespace

void PlanObjects(const fs::path& source, std::vector<Unit>& units)
{
    for (const fs::path& file : FilesUnder(source / "objects")) {
        if (file.extension() != ".txt")
            continue;
        Unit unit;
        unit.name = "objects " + file.stem().string();
        unit.inputs = FilesUnder(source / "objects");
        unit.inputs.push_back(source / "textures.txt");
        unit.build = [file, library = source / "textures.txt"](Output& out) { BuildObjects(file, library, out); };
        units.push_back(std::move(unit));
    }
}

} // namespace contentkit
