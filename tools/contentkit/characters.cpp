// Characters, from content/characters/: TYPE.aut is the type's automaton
// (written in UTF-8, read here with the game's own reader) and TYPE.txt the
// figure, with the other colourings its texture can be swapped for:
//   figure hex height=175 skin=#c89070 cloth=#3a5a8a hair=#402a18 leather=#6a4a2a texture=M_her.TGA
//   variant m_hes.tga cloth=#9a3028
//   frame epaules of=torse at=0,-24,0   (a frame of its own, following a bone)
// The figure is an articulated skeleton ("_repere_" on the ground, the
// pelvis "bassin", spine, head "tete", arms with the hands "mainG" and
// "mainD", legs, the sheath frame "etui" and the belly's "ventre") with a body of boxes, each
// box following one bone. The automaton's header names the model database
// ("Anim_per\MODEL.db"), and each state's database ("Anim_per\TYPE_MOTION.db")
// gets the motion its name ends with (marche, course, pause ...), computed
// here: the skeleton's instances with one animation per bone. A figure
// with moves=TYPE (a type of the same height) and no automaton of its own
// gets TYPE's, naming its own model "Anim_per\NAME_corps.db", and plays
// TYPE's animations; with an automaton of its own it plays those of TYPE's
// animations its states name ("TYPE_MOTION", which TYPE's automaton must
// name too) and its own ("NAME_MOTION").
#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/core/db_file.h"
#include "engine/core/db_postprocess.h"
#include "game/entities/automaton_reader.h"
#include "tools/contentkit/art.h"
#include "tools/contentkit/geometry.h"
#include "tools/contentkit/models.h"
#include "tools/contentkit/pictures.h"
#include "tools/contentkit/text_files.h"
#include "tools/contentkit/units.h"

namespace contentkit {

using namespace Vezaziz;

namespace {

constexpr float kPi = 3.14159265358979f;

// The body's colours, as rows of the type's texture.
enum Band { skin, cloth, hair, leather, kBands };

struct Bone {
    const char* name;
    const char* parent;  // "" at the root
    V3 at;               // rest translation in the parent's frame (y down, facing +z)
    V3 size;             // the box that follows the bone (none when 0)
    V3 centre;           // the box's centre in the bone's frame
    Band band;
};

// A figure 175 units tall; the kit scales it to the figure's height.
const std::vector<Bone>& Skeleton()
{
    static const std::vector<Bone> bones = {
        {"_repere_", "", V3(0, 0, 0), V3(0, 0, 0), V3(0, 0, 0), cloth},
        {"bassin", "_repere_", V3(0, -95, 0), V3(32, 18, 20), V3(0, -4, 0), cloth},
        {"colonne", "bassin", V3(0, -12, 0), V3(28, 24, 17), V3(0, -12, 0), cloth},
        {"torse", "colonne", V3(0, -24, 0), V3(38, 26, 22), V3(0, -13, 0), cloth},
        {"cou", "torse", V3(0, -27, 0), V3(10, 9, 10), V3(0, -4, 0), skin},
        {"tete", "cou", V3(0, -8, 0), V3(20, 23, 22), V3(0, -11, 1), skin},
        {"cheveux", "tete", V3(0, -20, -2), V3(22, 7, 22), V3(0, -2, 0), hair},
        {"nez", "tete", V3(0, -10, 11), V3(4, 5, 4), V3(0, 0, 1), skin},
        {"epauleG", "torse", V3(-23, -23, 0), V3(0, 0, 0), V3(0, 0, 0), cloth},
        {"brasG", "epauleG", V3(0, 0, 0), V3(10, 30, 10), V3(0, 14, 0), cloth},
        {"avbrasG", "brasG", V3(0, 29, 0), V3(9, 26, 9), V3(0, 12, 0), skin},
        {"mainG", "avbrasG", V3(0, 25, 0), V3(7, 11, 6), V3(0, 5, 0), skin},
        {"epauleD", "torse", V3(23, -23, 0), V3(0, 0, 0), V3(0, 0, 0), cloth},
        {"brasD", "epauleD", V3(0, 0, 0), V3(10, 30, 10), V3(0, 14, 0), cloth},
        {"avbrasD", "brasD", V3(0, 29, 0), V3(9, 26, 9), V3(0, 12, 0), skin},
        {"mainD", "avbrasD", V3(0, 25, 0), V3(7, 11, 6), V3(0, 5, 0), skin},
        {"cuisseG", "bassin", V3(-9, 5, 0), V3(14, 42, 14), V3(0, 20, 0), cloth},
        {"jambeG", "cuisseG", V3(0, 41, 0), V3(11, 38, 11), V3(0, 19, 0), leather},
        {"piedG", "jambeG", V3(0, 38, 0), V3(10, 8, 24), V3(0, 4, 5), leather},
        {"cuisseD", "bassin", V3(9, 5, 0), V3(14, 42, 14), V3(0, 20, 0), cloth},
        {"jambeD", "cuisseD", V3(0, 41, 0), V3(11, 38, 11), V3(0, 19, 0), leather},
        {"piedD", "jambeD", V3(0, 38, 0), V3(10, 8, 24), V3(0, 4, 5), leather},
        {"etui", "bassin", V3(-17, -2, 2), V3(5, 30, 7), V3(0, 14, 0), leather},
        // The front of the belly, where a shot arrow hangs.
        {"ventre", "colonne", V3(0, -4, 10), V3(0, 0, 0), V3(0, 0, 0), cloth},
    };
    return bones;
}

// Where each bone stands at rest, in the figure's frame.
std::map<std::string, V3> RestPositions(float k)
{
    std::map<std::string, V3> world;
    for (const Bone& b : Skeleton())
        world[b.name] = (*b.parent ? world.at(b.parent) : V3(0, 0, 0)) + b.at * k;
    return world;
}

struct Colouring {
    std::string texture;  // the file name in "Anim_per\"
    Vec3 colours[kBands];
};

// A frame of a figure's own, where the game hangs or starts things
// ("frame epaules of=torse at=0,-24,0"): a bone without a box that follows
// its parent bone.
struct FigureFrame {
    std::string name, parent;
    V3 at;
};

struct Figure {
    std::string type;
    std::string moves;  // the type whose animations it shares, or empty
    float height = 175;
    float scale = 1;  // height / 175
    Colouring body;
    std::vector<Colouring> variants;
    std::vector<FigureFrame> frames;
};

// The skeleton's bones and the figure's own frames after them; the names
// point into the figure.
std::vector<Bone> Bones(const Figure& f)
{
    std::vector<Bone> bones = Skeleton();
    for (const FigureFrame& frame : f.frames)
        bones.push_back({frame.name.c_str(), frame.parent.c_str(), frame.at, V3(0, 0, 0), V3(0, 0, 0), cloth});
    return bones;
}

// The colours a statement gives, each band defaulting to `base`'s.
void ReadColours(const Statement& s, const Vec3 (&base)[kBands], Vec3 (&colours)[kBands])
{
    static const char* const kNames[kBands] = {"skin", "cloth", "hair", "leather"};
    for (int band = 0; band < kBands; ++band)
        colours[band] = s.Colour(kNames[band], base[band]);
}

// A texture file name the game opens from "Anim_per\".
std::string TextureName(const Statement& s, const std::string& name)
{
    const std::string lower = [&] {
        std::string l = name;
        for (char& c : l)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return l;
    }();
    if (name.size() < 5 || name.size() > 45 || lower.substr(lower.size() - 4) != ".tga" ||
        name.find_first_of("\\/ ") != std::string::npos)
        s.Fail("a texture is a .tga file name of at most 45 characters");
    return name;
}

Figure ReadFigure(const fs::path& file)
{
    Figure f;
    int count = 0;
    std::set<std::string> textures;
    for (const Statement& s : ReadStatements(file)) {
        if (s.Keyword() == "variant") {
            if (count != 1)
                s.Fail("a variant follows the figure");
            Colouring v;
            v.texture = TextureName(s, s.Arg(0, "a texture file name"));
            ReadColours(s, f.body.colours, v.colours);
            s.Done(1);
            if (!textures.insert(v.texture).second)
                s.Fail("two textures named " + v.texture);
            f.variants.push_back(v);
            continue;
        }
        if (s.Keyword() == "frame") {
            if (count != 1)
                s.Fail("a frame follows the figure");
            if (!f.moves.empty())
                s.Fail("a figure that plays another type's animations has no frames of its own");
            FigureFrame frame;
            frame.name = ToCp1252(s.Arg(0, "a frame name"), s.Where());
            frame.parent = s.Text("of");
            const Vec3 at = s.Triple("at", Vec3{});
            frame.at = V3(float(at.x), float(at.y), float(at.z));
            s.Done(1);
            const std::vector<Bone> known = Bones(f);
            if (frame.name.empty() || frame.name.size() > 45 ||
                std::any_of(known.begin(), known.end(), [&](const Bone& b) { return frame.name == b.name; }))
                s.Fail("a frame's name is new to the figure and at most 45 characters");
            if (std::none_of(known.begin(), known.end(), [&](const Bone& b) { return frame.parent == b.name; }))
                s.Fail("no bone or frame " + frame.parent + " for the frame to follow");
            f.frames.push_back(frame);
            continue;
        }
        if (s.Keyword() != "figure")
            s.Fail("unknown statement " + s.Keyword());
        f.type = s.Arg(0, "a character type");
        const double height = s.Number("height", 175);
        if (height < 20 || height > 1000)
            s.Fail("a figure is 20 to 1000 units tall");
        f.height = float(height);
        f.scale = float(height / 175);
        f.moves = s.Has("moves") ? FileWord(s, s.Text("moves"), "the type it moves like") : "";
        const Vec3 defaults[kBands] = {Vec3{200, 150, 110}, Vec3{60, 90, 140}, Vec3{60, 40, 25}, Vec3{110, 75, 45}};
        ReadColours(s, defaults, f.body.colours);
        f.body.texture = s.Has("texture") ? TextureName(s, s.Text("texture")) : f.type + ".TGA";
        textures.insert(f.body.texture);
        s.Done(1);
        ++count;
    }
    if (count != 1)
        throw std::runtime_error(file.string() + ": a character file holds one \"figure\"");
    return f;
}

// The figures are marked as the main exporter's, whose reference plate
// lies turned from the body: the game turns it by -pi/2 about its own x to
// stand it up, facing -z. So the plate is the figure's frame turned half
// a turn about y, then a quarter turn about x. The pelvis and the hands
// lie the same way, since the game hangs the character's pivot and held
// objects on them with the same turn: a held object stands as it stands
// on the ground. The other bones stand as the figure.
const CQuaternion& PlateTurn()
{
    static const CQuaternion turn = CQuaternion(V3(0, 1, 0), kPi) * CQuaternion(V3(1, 0, 0), kPi / 2);
    return turn;
}

// The right hand turns a quarter more, so that what it holds points ahead
// of the figure (the sword), not up its arm.
CQuaternion OwnTurn(const std::string& bone)
{
    if (bone == "mainD")
        return PlateTurn() * CQuaternion(V3(1, 0, 0), kPi / 2);
    return bone == "_repere_" || bone == "bassin" || bone == "mainG" ? PlateTurn() : CQuaternion();
}

struct Placement {
    CQuaternion rotation;
    V3 translation;
};

// A bone's placement in its parent, from its turn and translation in the
// frame of the bone above it as the figure stands: the parent's own turn
// undone, the bone's own turn done.
Placement InParent(const Bone& b, const CQuaternion& turn, const V3& at)
{
    const CQuaternion above = OwnTurn(b.parent);
    return {above.Conjugate() * turn * OwnTurn(b.name), InverseTransform(above, at)};
}

CDBInstance SkeletonInstance(const Bone& b, float k)
{
    CDBInstance i;
    i.name = b.name;
    i.parent = b.parent;
    i.info = "skeleton";
    i.flag = CDBInstance::skeleton;
    const Placement rest = InParent(b, CQuaternion(), b.at * k);
    i.rotation = rest.rotation;
    i.translation = rest.translation;
    i.scale = C3DScale(1.0f);
    return i;
}

// The figure's database: the skeleton, and one mesh of boxes bound to it.
std::string ModelFile(const Figure& f, const std::string& model, const std::string& texture)
{
    CDBDatabase db = ModelHeader(model, texture);
    CDBMesh mesh;
    mesh.name = model;
    mesh.materials = {model};
    const std::map<std::string, V3> rest = RestPositions(f.scale);
    V3 lo(1e30f, 1e30f, 1e30f), hi(-1e30f, -1e30f, -1e30f);
    for (const Bone& b : Bones(f)) {
        db.instances[b.name] = SkeletonInstance(b, f.scale);
        if (b.size.SquareLength() == 0)
            continue;
        const std::uint8_t frame = std::uint8_t(mesh.frames.size());
        mesh.frames.push_back(b.name);
        const V3 c = rest.at(b.name) + b.centre * f.scale, h = b.size * (0.5f * f.scale);
        const float v = (float(b.band) + 0.5f) / float(kBands);
        // Six faces seen from outside, corners round each face.
        static const int kFaces[6][4][3] = {
            {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}}, {{1, -1, 1}, {-1, -1, 1}, {-1, 1, 1}, {1, 1, 1}},
            {{-1, -1, 1}, {-1, -1, -1}, {-1, 1, -1}, {-1, 1, 1}}, {{1, -1, -1}, {1, -1, 1}, {1, 1, 1}, {1, 1, -1}},
            {{-1, -1, 1}, {1, -1, 1}, {1, -1, -1}, {-1, -1, -1}}, {{-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}}};
        for (const auto& face : kFaces) {
            V3 p[4];
            for (int i = 0; i < 4; ++i)
                p[i] = c + V3(h.iC[0] * float(face[i][0]), h.iC[1] * float(face[i][1]), h.iC[2] * float(face[i][2]));
            V3 n = CrossProduct(p[1] - p[0], p[2] - p[0]).Unit();
            int order[6] = {0, 1, 2, 0, 2, 3};
            if (DotProduct(n, (p[0] + p[2]) * 0.5f - c) < 0) {
                order[1] = 2, order[2] = 1, order[4] = 3, order[5] = 2;
                n = n * -1.0f;
            }
            for (int t = 0; t < 2; ++t) {
                for (int corner = 0; corner < 3; ++corner) {
                    const V3& q = p[order[3 * t + corner]];
                    mesh.faceVertexIndexes.push_back(std::uint16_t(mesh.vertices.size()));
                    mesh.vertices.push_back(q);
                    mesh.vertexFrameIndexes.push_back(frame);
                    mesh.faceVertexNormals.push_back(n);
                    mesh.faceVertexTextureCoordinates.push_back(V2(0.5f, v));
                    for (int a = 0; a < 3; ++a) {
                        lo.iC[a] = std::min(lo.iC[a], q.iC[a]);
                        hi.iC[a] = std::max(hi.iC[a], q.iC[a]);
                    }
                }
                mesh.facePlanes.emplace_back(n, 0.0f);
                mesh.faceMaterialIndexes.push_back(0);
            }
        }
    }
    mesh.vertexNumber = std::uint32_t(mesh.vertices.size());
    mesh.faceNumber = std::uint32_t(mesh.faceMaterialIndexes.size());
    mesh.faceVertexIndexNumber = 3 * mesh.faceNumber;
    const V3 half = (hi - lo) * 0.5f;
    mesh.box = COBBox((lo + hi) * 0.5f, V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1), half.iC[0], half.iC[1], half.iC[2]);
    UpdateMesh(mesh);
    db.meshes[model] = mesh;
    CDBInstance body;
    body.name = model;
    body.mesh = model;
    body.scale = C3DScale(1.0f);
    db.instances[model] = body;
    std::ostringstream out;
    db.Save(out);
    return out.str();
}

// A pose: each bone's turn about the x axis (forward swings are negative:
// the figure faces +z with y down), about y and z, and the root's move.
struct Pose {
    std::map<std::string, V3> angles;  // radians about x, y, z
    V3 root;                           // "_repere_" translation
    float lift = 0;                    // pelvis height change (negative up)
};

// A figure lies down by its pelvis, lowered to lie on the ground: the
// reference plate stays on the ground, upright, since the game folds the
// plate's pose into the body at the end of every cycle.
constexpr float kLyingLift = 83;

using Motion = std::function<Pose(float phase)>;  // phase 0..1 over the cycle

float Wave(float phase, float shift = 0) { return std::sin(2 * kPi * (phase + shift)); }

// Motions by the end of a state database's name, with their length in frames.
const std::map<std::string, std::pair<int, Motion>>& Motions()
{
    // A stretch of a stride, from phase `from` to `to` (0 and 0.5 are the
    // moments the legs pass each other), covering `distance`.
    auto gait = [](float distance, float swing, float bob, float lean, int dir, float from, float to) {
        return [=](float t) {
            Pose p;
            const float phase = from + (to - from) * t;
            const float s = Wave(phase) * swing;
            p.angles["cuisseG"].iC[0] = -s;
            p.angles["cuisseD"].iC[0] = s;
            p.angles["jambeG"].iC[0] = 0.5f * swing * (1 + Wave(phase, 0.25f));
            p.angles["jambeD"].iC[0] = 0.5f * swing * (1 + Wave(phase, 0.75f));
            p.angles["brasG"].iC[0] = s * 0.8f;
            p.angles["brasD"].iC[0] = -s * 0.8f;
            p.angles["avbrasG"].iC[0] = p.angles["avbrasD"].iC[0] = -0.3f - 0.3f * swing;
            p.angles["colonne"].iC[0] = lean;
            p.lift = -bob * std::abs(Wave(phase));
            p.root = V3(0, 0, float(dir) * distance * t);
            return p;
        };
    };
    // Walking, running and backing up go a step a cycle, the left foot's
    // then the right foot's (the "_d" motions), from the moment the legs
    // pass each other to the next: a step is played out before the
    // character stops, so that he stops where his feet are, half a second
    // at most after he was told to.
    auto step = [gait](float distance, float swing, float bob, float lean, int dir, bool right) {
        return gait(distance, swing, bob, lean, dir, right ? 0.5f : 0.0f, right ? 1.0f : 0.5f);
    };
    auto still = [](std::function<void(Pose&, float)> shape) {
        return [shape](float t) {
            Pose p;
            shape(p, t);
            return p;
        };
    };
    // A movement that goes and comes back: 0 at both ends, 1 in the middle.
    auto arc = [](float t) { return std::sin(kPi * t); };
    auto stroke = [](Pose& p, float t) {
        const float up = t < 0.4f ? t / 0.4f : 1 - (t - 0.4f) / 0.6f;
        p.angles["brasD"].iC[0] = -2.6f * up - 0.4f * (1 - up) * (t > 0.4f ? 1.0f : 0.0f);
        p.angles["colonne"].iC[1] = 0.4f * up - 0.3f * (1 - up);
        p.angles["cuisseD"].iC[0] = -0.3f;
        p.angles["cuisseG"].iC[0] = 0.2f;
    };
    auto reach = [arc](float down, float arm) {
        return [=](float t) {
            Pose p;
            const float a = arc(t);
            p.angles["colonne"].iC[0] = down * a;
            p.angles["cuisseG"].iC[0] = p.angles["cuisseD"].iC[0] = -down * 0.8f * a;
            p.angles["jambeG"].iC[0] = p.angles["jambeD"].iC[0] = down * 1.4f * a;
            p.angles["brasD"].iC[0] = arm * a;
            p.lift = 30 * down * a;
            return p;
        };
    };
    auto crouch = [](float k) {
        return [=](Pose& p, float t) {
            const float a = k < 0 ? 1 + k * t : k * t + (k == 0 ? 1 : 0);
            p.angles["cuisseG"].iC[0] = p.angles["cuisseD"].iC[0] = -1.3f * a;
            p.angles["jambeG"].iC[0] = p.angles["jambeD"].iC[0] = 2.0f * a;
            p.angles["piedG"].iC[0] = p.angles["piedD"].iC[0] = -0.7f * a;
            p.angles["colonne"].iC[0] = -0.3f * a;
            p.lift = 45 * a;
        };
    };
    auto seat = [](Pose& p) {
        p.angles["cuisseG"].iC[0] = p.angles["cuisseD"].iC[0] = -1.5f;
        p.angles["jambeG"].iC[0] = p.angles["jambeD"].iC[0] = 1.5f;
        p.lift = 48;
    };
    // The wrists bound together in front of the belly.
    auto bound = [](Pose& p) {
        p.angles["brasG"].iC[0] = p.angles["brasD"].iC[0] = -0.4f;
        p.angles["brasG"].iC[2] = 0.35f;
        p.angles["brasD"].iC[2] = -0.35f;
        p.angles["avbrasG"].iC[0] = p.angles["avbrasD"].iC[0] = -1.1f;
    };
    static const std::map<std::string, std::pair<int, Motion>> motions = {
        {"pause", {40, still([](Pose& p, float t) {
                       p.angles["torse"].iC[0] = 0.02f * Wave(t);
                       p.angles["brasG"].iC[2] = -0.08f;
                       p.angles["brasD"].iC[2] = 0.08f;
                   })}},
        {"marche", {15, step(68, 0.45f, 2, -0.05f, 1, false)}},
        {"marche_d", {15, step(68, 0.45f, 2, -0.05f, 1, true)}},
        {"course", {10, step(142, 0.8f, 5, -0.2f, 1, false)}},
        {"course_d", {10, step(142, 0.8f, 5, -0.2f, 1, true)}},
        {"recul", {15, step(44, 0.35f, 1.5f, 0.05f, -1, false)}},
        {"recul_d", {15, step(44, 0.35f, 1.5f, 0.05f, -1, true)}},
        // A watchman's look over his shoulder: the head and the chest turn
        // aside, hold, and come back.
        {"regard_d", {60, still([](Pose& p, float t) {
                          const float a = std::min(1.0f, 3.0f * std::sin(kPi * t));
                          p.angles["tete"].iC[1] = 0.9f * a;
                          p.angles["torse"].iC[1] = 0.3f * a;
                      })}},
        {"regard_g", {60, still([](Pose& p, float t) {
                          const float a = std::min(1.0f, 3.0f * std::sin(kPi * t));
                          p.angles["tete"].iC[1] = -0.9f * a;
                          p.angles["torse"].iC[1] = -0.3f * a;
                      })}},
        {"tourne_g", {20, still([](Pose& p, float t) { p.angles["_repere_"].iC[1] = -kPi / 4 * t; })}},
        {"tourne_d", {20, still([](Pose& p, float t) { p.angles["_repere_"].iC[1] = kPi / 4 * t; })}},
        {"cote_g", {20, still([](Pose& p, float t) {
                        p.angles["cuisseG"].iC[2] = 0.3f * std::sin(kPi * t);
                        p.root = V3(-50 * t, 0, 0);
                    })}},
        {"cote_d", {20, still([](Pose& p, float t) {
                        p.angles["cuisseD"].iC[2] = -0.3f * std::sin(kPi * t);
                        p.root = V3(50 * t, 0, 0);
                    })}},
        {"baisse", {15, still(crouch(1))}},
        {"accroupi", {30, still(crouch(0))}},
        {"leve", {15, still(crouch(-1))}},
        {"action", {20, reach(0.1f, -1.2f)}},
        {"pousse", {30, gait(60, 0.3f, 1, -0.35f, 1, 0, 1)}},
        {"tire", {30, gait(60, 0.3f, 1, 0.25f, -1, 0, 1)}},
        {"prendre_sol", {30, reach(0.9f, -0.8f)}},
        // The same pick-up in two halves, down to the ground and back up,
        // for a state that holds the moment in between.
        {"prendre_sol_bas", {15, [reach](float t) { return reach(0.9f, -0.8f)(t / 2); }}},
        {"prendre_sol_haut", {15, [reach](float t) { return reach(0.9f, -0.8f)(0.5f + t / 2); }}},
        {"prendre_debout", {25, reach(0.05f, -1.3f)}},
        {"prendre_haut", {30, reach(-0.15f, -2.6f)}},
        {"prendre_bas", {30, reach(0.6f, -0.9f)}},
        {"sortir_epee", {20, still([arc](Pose& p, float t) {
                             p.angles["brasD"].iC[0] = -1.2f * arc(t);
                             p.angles["brasD"].iC[2] = 0.6f * arc(t);
                         })}},
        {"rentrer_epee", {20, still([arc](Pose& p, float t) {
                              p.angles["brasD"].iC[0] = -0.9f * arc(t);
                              p.angles["brasD"].iC[2] = 0.8f * arc(t);
                          })}},
        {"ranger", {20, still([arc](Pose& p, float t) { p.angles["brasD"].iC[0] = 0.6f * arc(t); })}},
        {"prendre_trousse", {20, still([arc](Pose& p, float t) { p.angles["brasD"].iC[0] = 0.7f * arc(t); })}},
        {"dialogue", {40, still([arc](Pose& p, float t) {
                          p.angles["brasD"].iC[0] = -0.7f * arc(t);
                          p.angles["avbrasD"].iC[0] = -0.6f * arc(t);
                          p.angles["tete"].iC[1] = 0.15f * Wave(t);
                      })}},
        {"donner", {20, still([arc](Pose& p, float t) { p.angles["brasD"].iC[0] = -1.3f * arc(t); })}},
        // The fall's states carry the reference plate down, for nothing
        // else moves a falling character: gathering speed off the edge,
        // then dropping a steady 15 an animation frame until the ground stops it
        // (y grows downward).
        {"debut_chute", {10, still([](Pose& p, float t) {
                             p.angles["brasG"].iC[2] = -1.2f * t;
                             p.angles["brasD"].iC[2] = 1.2f * t;
                             p.root = V3(0, 75 * t * t, 0);
                         })}},
        {"debut_chute_arriere", {10, still([](Pose& p, float t) {
                                     p.angles["colonne"].iC[0] = 0.4f * t;
                                     p.angles["brasG"].iC[0] = p.angles["brasD"].iC[0] = -1.5f * t;
                                     p.root = V3(0, 75 * t * t, 0);
                                 })}},
        {"chute", {20, still([](Pose& p, float t) {
                       p.angles["brasG"].iC[2] = -1.2f - 0.2f * Wave(t);
                       p.angles["brasD"].iC[2] = 1.2f + 0.2f * Wave(t);
                       p.angles["cuisseG"].iC[0] = -0.4f * Wave(t);
                       p.angles["cuisseD"].iC[0] = 0.4f * Wave(t);
                       p.root = V3(0, 300 * t, 0);
                   })}},
        {"reception", {15, still(crouch(-1))}},
        {"mourir", {40, still([](Pose& p, float t) {
                        p.angles["bassin"].iC[0] = -kPi / 2 * t * t;
                        p.lift = kLyingLift * t * t;
                        p.angles["brasG"].iC[2] = -0.5f * t;
                        p.angles["brasD"].iC[2] = 0.5f * t;
                    })}},
        {"mort", {30, still([](Pose& p, float) {
                      p.angles["bassin"].iC[0] = -kPi / 2;
                      p.lift = kLyingLift;
                  })}},
        // Asleep on the floor, breathing; getting up again, the lying pose
        // undone as he rises.
        {"dort", {60, still([](Pose& p, float t) {
                      p.angles["bassin"].iC[0] = -kPi / 2;
                      p.lift = kLyingLift;
                      p.angles["torse"].iC[0] = 0.03f * Wave(t);
                  })}},
        {"reveil", {40, still([](Pose& p, float t) {
                        const float a = (1 - t) * (1 - t);
                        p.angles["bassin"].iC[0] = -kPi / 2 * a;
                        p.lift = kLyingLift * a;
                    })}},
        // Knocked down by a blow to the head: he sways back and falls.
        {"assome", {30, still([](Pose& p, float t) {
                        p.angles["tete"].iC[0] = -0.5f * std::sin(kPi * std::min(1.0f, 2 * t));
                        p.angles["bassin"].iC[0] = -kPi / 2 * t * t;
                        p.lift = kLyingLift * t * t;
                        p.angles["brasG"].iC[2] = -0.7f * t;
                        p.angles["brasD"].iC[2] = 0.7f * t;
                    })}},
        // A shove with both hands at head height, the body behind it.
        {"bouscule", {30, still([arc](Pose& p, float t) {
                          p.angles["brasG"].iC[0] = p.angles["brasD"].iC[0] = -1.7f * arc(t);
                          p.angles["avbrasG"].iC[0] = p.angles["avbrasD"].iC[0] = -0.6f * (1 - arc(t));
                          p.angles["colonne"].iC[0] = 0.25f * arc(t);
                          p.angles["cuisseD"].iC[0] = -0.4f * arc(t);
                      })}},
        // Climbing up out of a hole: the hands reach up one after the other
        // and the knees come up under him.
        {"grimpe", {40, still([](Pose& p, float t) {
                        p.angles["brasG"].iC[0] = -2.4f - 0.4f * Wave(t);
                        p.angles["brasD"].iC[0] = -2.4f + 0.4f * Wave(t);
                        p.angles["cuisseG"].iC[0] = -0.8f * std::max(0.0f, Wave(t));
                        p.angles["cuisseD"].iC[0] = -0.8f * std::max(0.0f, -Wave(t));
                        p.angles["jambeG"].iC[0] = 1.2f * std::max(0.0f, Wave(t));
                        p.angles["jambeD"].iC[0] = 1.2f * std::max(0.0f, -Wave(t));
                    })}},
        // A stamp on something underfoot: the right knee comes up, the
        // foot is driven down hard in front of him and he stands again.
        {"ecrase_pied", {25, still([](Pose& p, float t) {
                             const float up = t < 0.5f ? t / 0.5f : std::max(0.0f, 1 - (t - 0.5f) / 0.15f);
                             p.angles["cuisseD"].iC[0] = -1.1f * up;
                             p.angles["jambeD"].iC[0] = 1.3f * up;
                             p.angles["colonne"].iC[0] = 0.2f * up;
                             p.angles["brasG"].iC[2] = -0.4f * up;
                         })}},
        // A horn blown: both hands bring it up to the mouth, the head goes
        // back with the long call, and the arms come down again.
        {"souffle_corne", {60, still([](Pose& p, float t) {
                               const float a = std::min(1.0f, 4.0f * std::sin(kPi * t));
                               p.angles["brasD"].iC[0] = p.angles["brasG"].iC[0] = -1.3f * a;
                               p.angles["avbrasD"].iC[0] = p.angles["avbrasG"].iC[0] = -1.8f * a;
                               p.angles["tete"].iC[0] = 0.3f * a;
                               p.angles["colonne"].iC[0] = -0.1f * a;
                           })}},
        // A dive off a cliff: head first, the arms over it, the body
        // carried on and down a cycle at a time, the reference plate with
        // it as in a fall, till the sea.
        {"plonge", {20, still([](Pose& p, float t) {
                        p.angles["brasG"].iC[0] = p.angles["brasD"].iC[0] = -2.9f;
                        p.angles["colonne"].iC[0] = 0.5f;
                        p.angles["cuisseG"].iC[0] = 0.1f * Wave(t);
                        p.angles["cuisseD"].iC[0] = -0.1f * Wave(t);
                        p.root = V3(0, 260 * t, 110 * t);
                    })}},
        // Seated on a bench, thighs level and shins hanging.
        {"assis", {40, still([seat](Pose& p, float t) {
                       seat(p);
                       p.angles["torse"].iC[0] = 0.02f * Wave(t);
                   })}},
        {"menottes", {40, still([bound](Pose& p, float t) {
                          bound(p);
                          p.angles["torse"].iC[0] = 0.02f * Wave(t);
                      })}},
        {"assis_menottes", {40, still([seat, bound](Pose& p, float) {
                                seat(p);
                                bound(p);
                            })}},
        // A sword stroke: the right arm high, then down across.
        {"combat", {24, still(stroke)}},
        // The same stroke in two parts, the blow and the recovery, for a
        // state that marks the blow's end.
        {"combat_frappe", {20, still([stroke](Pose& p, float t) { stroke(p, t * 5 / 6); })}},
        {"combat_fin", {4, still([stroke](Pose& p, float t) { stroke(p, 5.0f / 6 + t / 6); })}},
        // Throwing: the right arm swings back, then over and forward.
        {"lancer", {20, still([](Pose& p, float t) {
                        p.angles["brasD"].iC[0] = t < 0.5f ? 1.2f * t / 0.5f : 1.2f - 4.0f * (t - 0.5f);
                        p.angles["colonne"].iC[0] = t < 0.5f ? 0.15f * t : 0.075f - 0.5f * (t - 0.5f);
                    })}},
        {"crier", {30, still([arc](Pose& p, float t) {
                       p.angles["brasG"].iC[2] = -2.2f * arc(t);
                       p.angles["brasD"].iC[2] = 2.2f * arc(t);
                       p.angles["tete"].iC[0] = 0.3f * arc(t);
                   })}},
        // On guard: feet apart, the weapon arm forward.
        {"garde", {30, still([](Pose& p, float t) {
                       p.angles["cuisseG"].iC[2] = -0.2f;
                       p.angles["cuisseD"].iC[2] = 0.2f;
                       p.angles["brasD"].iC[0] = -1.1f;
                       p.angles["avbrasD"].iC[0] = -0.4f;
                       p.angles["torse"].iC[0] = 0.02f * Wave(t);
                   })}},
        // Singing: the arms open wide, the head up, a sway.
        {"chante", {40, still([arc](Pose& p, float t) {
                        p.angles["brasG"].iC[2] = -1.0f - 0.3f * arc(t);
                        p.angles["brasD"].iC[2] = 1.0f + 0.3f * arc(t);
                        p.angles["avbrasG"].iC[0] = p.angles["avbrasD"].iC[0] = -0.5f;
                        p.angles["tete"].iC[0] = -0.25f;
                        p.angles["colonne"].iC[2] = 0.08f * Wave(t);
                    })}},
        // Pouring: both arms forward and down, the body leaning over.
        {"verse", {40, still([arc](Pose& p, float t) {
                       p.angles["brasG"].iC[0] = p.angles["brasD"].iC[0] = -1.3f * arc(t);
                       p.angles["avbrasG"].iC[0] = p.angles["avbrasD"].iC[0] = -0.4f * arc(t);
                       p.angles["colonne"].iC[0] = 0.35f * arc(t);
                   })}},
        // Working a lever: the arm up to it, then pulling it down.
        {"levier", {30, still([](Pose& p, float t) {
                        const float up = t < 0.4f ? t / 0.4f : 1 - (t - 0.4f) / 0.6f;
                        p.angles["brasD"].iC[0] = -2.4f * up - 0.6f * (1 - up) * (t > 0.4f ? 1.0f : 0.0f);
                        p.angles["avbrasD"].iC[0] = -0.3f * up;
                        p.angles["colonne"].iC[0] = 0.15f * (1 - up) * (t > 0.4f ? 1.0f : 0.0f);
                    })}},
        // A quarter turn on the spot, left or right.
        {"quart_g", {24, still([](Pose& p, float t) { p.angles["_repere_"].iC[1] = -kPi / 2 * t; })}},
        {"quart_d", {24, still([](Pose& p, float t) { p.angles["_repere_"].iC[1] = kPi / 2 * t; })}},
        {"boire", {30, still([arc](Pose& p, float t) {
                       p.angles["brasD"].iC[0] = -1.2f * arc(t);
                       p.angles["avbrasD"].iC[0] = -1.8f * arc(t);
                       p.angles["tete"].iC[0] = 0.4f * arc(t);
                   })}},
        // A long draught from a wineskin held up in both hands, the head
        // thrown back: the level code waits for its later frames.
        {"boire_outre", {90, still([arc](Pose& p, float t) {
                             p.angles["brasD"].iC[0] = p.angles["brasG"].iC[0] = -1.4f * arc(t);
                             p.angles["avbrasD"].iC[0] = p.angles["avbrasG"].iC[0] = -1.5f * arc(t);
                             p.angles["tete"].iC[0] = 0.5f * arc(t);
                             p.angles["colonne"].iC[0] = 0.1f * arc(t);
                         })}},
    };
    return motions;
}

CQuaternion Turn(const V3& a)
{
    CQuaternion q;
    if (a.iC[1] != 0)
        q = CQuaternion(V3(0, 1, 0), a.iC[1]) * q;
    if (a.iC[0] != 0)
        q = CQuaternion(V3(1, 0, 0), a.iC[0]) * q;
    if (a.iC[2] != 0)
        q = CQuaternion(V3(0, 0, 1), a.iC[2]) * q;
    return q;
}

// A state's database: the skeleton's instances and one animation per bone
// over `frames` frames. The game plays a figure's state from frame 1 to its
// last, so the motion runs over those, frame 0 holding its start: a cycle
// that moves the figure on takes up where the one before ended. A key at
// frames 0 and 1, then every second frame and at the end.
std::string AnimationFile(const Figure& f, int frames, const Motion& motion)
{
    CDBDatabase db = ModelHeader("", "");
    const std::vector<Bone> bones = Bones(f);
    for (const Bone& b : bones) {
        db.instances[b.name] = SkeletonInstance(b, f.scale);
        CDBAnimation a;
        a.name = b.name;
        a.length = frames;
        db.animations[b.name] = a;
    }
    for (int key = 0; key <= frames; key += key == 0 ? 1 : std::min(2, frames - key)) {
        const Pose p = motion(frames > 1 ? std::max(0.0f, float(key - 1) / float(frames - 1)) : 0.0f);
        for (const Bone& b : bones) {
            CDBAnimation& a = db.animations[b.name];
            const auto angles = p.angles.find(b.name);
            V3 at = b.at * f.scale;
            if (std::string(b.name) == "_repere_")
                at = at + p.root * f.scale;
            else if (std::string(b.name) == "bassin")
                at = at + V3(0, p.lift * f.scale, 0);
            const Placement placed =
                InParent(b, angles == p.angles.end() ? CQuaternion() : Turn(angles->second), at);
            a.rotationKeys.emplace_back(key, placed.rotation);
            a.positionKeys.emplace_back(key, placed.translation);
        }
        if (key == frames)
            break;
    }
    db.Update(CDBDatabase::none);
    std::ostringstream out;
    db.Save(out);
    return out.str();
}

Picture BodyTexture(const Colouring& f)
{
    Picture p = Blank(16, 16 * kBands, Vec3{0, 0, 0});
    for (int band = 0; band < kBands; ++band)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const Vec3& c = f.colours[band];
                const double k = 0.9 + 0.1 * Noise(float(x) / 16, float(y) / 16, 4, band + 1);
                p.At(x, band * 16 + y) = Rgb{std::uint8_t(std::min(255.0, c.x * k)), std::uint8_t(std::min(255.0, c.y * k)),
                                             std::uint8_t(std::min(255.0, c.z * k))};
            }
    return p;
}

// The databases an automaton text's states name, and its model header.
struct AutomatonText {
    std::string text;  // as the game reads it: CP1252, CR LF
    std::string model;
    std::set<std::string> databases;
};

AutomatonText ReadCharacterAutomaton(const fs::path& automaton)
{
    AutomatonText a;
    a.text = WithCrLf(ToCp1252(ReadFile(automaton), automaton.string()));
    const std::vector<SAutStatement> statements = ReadAutomate(a.text.c_str(), 2);
    std::set<std::string> states;
    for (const SAutStatement& s : statements) {
        if (s.kind == SAutStatement::header) {
            if (!a.model.empty())
                throw std::runtime_error(automaton.string() + ": two model headers");
            if (!IsFileWord(s.database))
                throw std::runtime_error(automaton.string() + ": the model " + s.database + " is no file name");
            a.model = s.database;
            continue;
        }
        if (!states.insert(s.name).second)
            throw std::runtime_error(automaton.string() + ": two states named " + s.name);
        a.databases.insert(s.database);
    }
    if (a.model.empty())
        throw std::runtime_error(automaton.string() + ": no \"perso\" header naming the model");
    for (const SAutStatement& s : statements) {
        bool byDefault = false;
        for (const SAutEdge& e : s.edges) {
            byDefault = byDefault || e.command == "Defaut";
            if (!states.count(e.destination))
                throw std::runtime_error(automaton.string() + ": state " + s.name + " leads to " + e.destination +
                                         ", which is no state");
        }
        // The game checks this when it binds the type: a state with no
        // default way on is a fault of the data.
        if (s.kind == SAutStatement::animation && !byDefault)
            throw std::runtime_error(automaton.string() + ": state " + s.name + " has no \"Defaut\" edge");
    }
    return a;
}

// The automaton text of a type: its own, or that of the type it moves
// like with the header naming this type's model.
void BuildCharacter(const fs::path& figureFile, Output& out)
{
    const Figure figure = ReadFigure(figureFile);
    if (figure.type != figureFile.stem().string())
        throw std::runtime_error(figureFile.string() + ": the file is not named after its type " + figure.type);
    const fs::path own = figureFile.parent_path() / (figure.type + ".aut");
    const bool ownAutomaton = fs::exists(own);
    std::set<std::string> shared;  // the animations of the type it moves like
    if (!figure.moves.empty()) {
        const Figure like = ReadFigure(figureFile.parent_path() / (figure.moves + ".txt"));
        if (!like.moves.empty() || like.height != figure.height)
            throw std::runtime_error(figureFile.string() + ": a figure moves like a type of its height with its own automaton");
        shared = ReadCharacterAutomaton(figureFile.parent_path() / (figure.moves + ".aut")).databases;
    } else if (!ownAutomaton) {
        throw std::runtime_error(figureFile.string() + ": a figure has an automaton or moves like a type that has one");
    }
    const fs::path automaton = ownAutomaton ? own : figureFile.parent_path() / (figure.moves + ".aut");
    AutomatonText a = ReadCharacterAutomaton(automaton);
    std::string model = a.model;
    if (!ownAutomaton) {
        const std::size_t at = a.text.find(" " + model);
        if (at == std::string::npos)
            throw std::runtime_error(automaton.string() + ": the header's model " + model + " does not follow a blank");
        model = figure.type + "_corps";
        a.text.replace(at + 1, a.text.find_first_of(" \r\n", at + 1) - at - 1, model);
    }
    out.Archive("Automate", "Auto_per/" + figure.type + ".aut", a.text);
    out.Archive("Objets3D", "Anim_per/" + model + ".db", ModelFile(figure, model, figure.body.texture));
    out.Archive("Objets3D", "Anim_per/" + figure.body.texture, PictureTga(BodyTexture(figure.body)));
    for (const Colouring& v : figure.variants)
        out.Archive("Objets3D", "Anim_per/" + v.texture, PictureTga(BodyTexture(v)));
    if (!ownAutomaton)
        return;
    const std::string prefix = figure.type + "_";
    for (const std::string& db : a.databases) {
        if (!figure.moves.empty() && db.rfind(figure.moves + "_", 0) == 0) {
            if (!shared.count(db))
                throw std::runtime_error(automaton.string() + ": " + db + " is no animation of " + figure.moves);
            continue;
        }
        if (db.rfind(prefix, 0) != 0)
            throw std::runtime_error(automaton.string() + ": state database " + db + " is not named " + prefix + "MOTION");
        const auto motion = Motions().find(db.substr(prefix.size()));
        if (motion == Motions().end())
            throw std::runtime_error(automaton.string() + ": no motion " + db.substr(prefix.size()) + " for " + db);
        out.Archive("Objets3D", "Anim_per/" + db + ".db", AnimationFile(figure, motion->second.first, motion->second.second));
    }
}

} // namespace

void PlanCharacters(const fs::path& source, std::vector<Unit>& units)
{
    const std::vector<fs::path> files = FilesUnder(source / "characters");
    for (const fs::path& figure : files) {
        if (figure.extension() != ".txt")
            continue;
        Unit unit;
        unit.name = "character " + figure.stem().string();
        // A figure reads its own automaton or that of the type it moves like.
        unit.inputs = files;
        unit.build = [figure](Output& out) { BuildCharacter(figure, out); };
        units.push_back(std::move(unit));
    }
}

} // namespace contentkit
