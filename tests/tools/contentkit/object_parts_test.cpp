// Object models of several parts: each part an element of the model under
// its root or another part, with its own picture or a map several models
// share (written where both kinds of models read their pictures, so that
// the game can swap it for another); an animated model's motion moving
// the part it names from where that part hangs; a door swinging open
// toward its front or its back; and the faults the kit refuses, with their
// line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/db_file.h"
#include "tests/support/fixtures.h"

namespace {

namespace fs = std::filesystem;
using namespace Vezaziz;

void Write(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    test::WriteFile(file, text);
}

const std::string kObjects = "map m_eau.TGA colour=#3060a0\n"
                             "map m_ea2.TGA colour=#c04090\n"
                             "object pot shape=prism radius=12 height=26 colour=#a05030\n"
                             "part bord shape=prism radius=13 height=3 at=0,-26,0 colour=#804020\n"
                             "part eau shape=disc radius=11 of=bord at=0,2,0 map=m_eau.TGA\n"
                             "object grue shape=box size=10,10,10 colour=#303030 automaton=grue animate=crochet\n"
                             "part crochet shape=box size=20,4,20 at=0,-130,0 colour=#606060\n";
const std::string kAutomaton = "objet grue_modele\n"
                               "haut grue_fixe pause {\n  Defaut haut\n  Action descend\n}\n"
                               "descend grue_descend {\n  Defaut bas\n}\n"
                               "bas grue_bas pause {\n  Defaut bas\n}\n";

// A door that stands open, swings shut, and opens again.
const std::string kDoorAutomaton = "objet porte_modele\n"
                                   "ouverte porte_ouverte pause {\n  Defaut ouverte\n  Action ferme\n}\n"
                                   "ferme porte_referme {\n  Defaut closed\n}\n"
                                   "closed porte_ferme pause {\n  Defaut closed\n  Action ouvre\n}\n"
                                   "ouvre porte_ouvre {\n  Defaut ouverte\n}\n";

struct Kit {
    test::RunResult run;
    fs::path stage;
};

Kit Build(const test::TempDir& dir, const std::string& objects)
{
    Write(dir / "content" / "textures.txt", "texture stone pattern=stone size=32 tile=100\n");
    Write(dir / "content" / "objects" / "things.txt", objects);
    Write(dir / "content" / "objects" / "grue.aut", kAutomaton);
    Write(dir / "content" / "objects" / "porte.aut", kDoorAutomaton);
    return {test::Run(test::ProgramPath("contentkit").string() + " " + (dir / "content").string() + " " +
                      (dir / "out").string() + " -j1 2>&1"),
            dir / "out" / ".contentkit" / "stage" / "Objets3D"};
}

CDBDatabase Database(const fs::path& file)
{
    CDBDatabase db;
    const std::vector<std::uint8_t> bytes = test::ReadFile(file);
    Load(bytes.data(), bytes.size(), db);
    return db;
}

TEST(ObjectParts, APartIsAnElementWithItsOwnPictureOrASharedMap)
{
    test::TempDir dir;
    const Kit kit = Build(dir, kObjects);
    ASSERT_EQ(kit.run.exitCode, 0) << kit.run.out;
    const CDBDatabase pot = Database(kit.stage / "Objets3D" / "pot.db");
    ASSERT_TRUE(pot.instances.count("bord") && pot.instances.count("eau"));
    EXPECT_EQ(pot.instances.at("bord").parent, "pot");
    EXPECT_EQ(pot.instances.at("eau").parent, "bord");
    EXPECT_FLOAT_EQ(pot.instances.at("bord").translation.iC[1], -26.0f);
    EXPECT_EQ(pot.materials.at("pot").texture, "pot.TGA");
    EXPECT_EQ(pot.materials.at("bord").texture, "pot_bord.TGA");
    EXPECT_EQ(pot.materials.at("eau").texture, "m_eau.TGA");
    for (const char* picture : {"Objets3D/pot.TGA", "Objets3D/pot_bord.TGA", "Objets3D/m_eau.TGA", "Objets3D/m_ea2.TGA",
                                "Anim_obj/m_eau.TGA", "Anim_obj/m_ea2.TGA", "Anim_obj/grue_crochet.TGA"})
        EXPECT_TRUE(fs::exists(kit.stage / picture)) << picture;
    EXPECT_NE(test::ReadFile(kit.stage / "Objets3D" / "m_eau.TGA"), test::ReadFile(kit.stage / "Objets3D" / "m_ea2.TGA"));
}

TEST(ObjectParts, AnAnimatedModelMovesThePartItNames)
{
    test::TempDir dir;
    const Kit kit = Build(dir, kObjects);
    ASSERT_EQ(kit.run.exitCode, 0) << kit.run.out;
    // Still where it hangs.
    EXPECT_TRUE(Database(kit.stage / "Anim_obj" / "grue_fixe.db").animations.empty());
    // Lowered from -130 by 70, its root left alone.
    const CDBDatabase descend = Database(kit.stage / "Anim_obj" / "grue_descend.db");
    ASSERT_EQ(descend.animations.size(), 1u);
    const CDBAnimation& a = descend.animations.at("crochet");
    ASSERT_FALSE(a.positionKeys.empty());
    EXPECT_NEAR(a.positionKeys.front().absolutePosition.iC[1], -130.0f, 0.01f);
    EXPECT_NEAR(a.positionKeys.back().absolutePosition.iC[1], -60.0f, 0.01f);
    // Held down for the whole state.
    const CDBDatabase held = Database(kit.stage / "Anim_obj" / "grue_bas.db");
    const CDBAnimation& bas = held.animations.at("crochet");
    ASSERT_FALSE(bas.positionKeys.empty());
    for (const auto& key : bas.positionKeys)
        EXPECT_NEAR(key.absolutePosition.iC[1], -60.0f, 0.01f);
}

// The y of a door motion's turn about the vertical, at its last key or at
// its first.
float DoorTurn(const fs::path& db, const std::string& door, bool last)
{
    const CDBDatabase motion = Database(db);
    const CDBAnimation& a = motion.animations.at(door);
    return (last ? a.rotationKeys.back() : a.rotationKeys.front()).absoluteRotation.iC[1];
}

// A door swings open toward the way it faces, or the other way when it
// opens=back: the same turns with the other sign, shut at the same place.
TEST(ObjectParts, ADoorOpensTowardItsFrontOrWithOpensBackTheOtherWay)
{
    test::TempDir dir;
    const Kit kit = Build(dir, "object avant shape=door size=100,200 colour=#804020 automaton=porte\n"
                               "object arriere shape=door size=100,200 colour=#804020 automaton=porte opens=back\n");
    ASSERT_EQ(kit.run.exitCode, 0) << kit.run.out;
    const fs::path anim = kit.stage / "Anim_obj";
    struct Case {
        const char* motion;
        bool last;
        bool open;
    } cases[] = {{"ouvre", false, false}, {"ouvre", true, true}, {"ouverte", false, true},
                 {"referme", false, true}, {"referme", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.motion) + (c.last ? " last key" : " first key"));
        const float front = DoorTurn(anim / ("avant_" + std::string(c.motion) + ".db"), "avant", c.last);
        const float back = DoorTurn(anim / ("arriere_" + std::string(c.motion) + ".db"), "arriere", c.last);
        if (c.open) {
            EXPECT_LT(front, -0.5f);
            EXPECT_NEAR(back, -front, 1e-6f);
        } else {
            EXPECT_NEAR(front, 0.0f, 1e-6f);
            EXPECT_NEAR(back, 0.0f, 1e-6f);
        }
    }
}

TEST(ObjectParts, TheKitRefusesPartsItCannotPlace)
{
    struct Case {
        const char* what;
        std::string objects;
        const char* message;
    } cases[] = {
        {"a part before any object", "part bord shape=disc radius=3 colour=#ffffff\n", "things.txt:1: a part follows its object"},
        {"a part under no element", kObjects + "part anse shape=disc radius=3 of=poignee colour=#ffffff\n",
         "things.txt:8: no element poignee before this part"},
        {"two parts of one name", kObjects + "part crochet shape=disc radius=3 colour=#ffffff\n",
         "things.txt:8: a part's name is unique"},
        {"a map not given", "object pot shape=disc radius=3 map=m_eau.TGA\n", "things.txt:1: no map m_eau.TGA"},
        {"a map given twice", "map m.TGA colour=#ffffff\nmap m.TGA colour=#000000\n", "things.txt:2: map m.TGA is given twice"},
        {"a map that is no picture", "map m_eau.bmp colour=#ffffff\n", "things.txt:1: a map is a .tga file name"},
        {"an element to animate that is not there",
         "object grue shape=box size=10,10,10 colour=#303030 automaton=grue animate=bras\n",
         "things.txt:1: no element bras to animate in grue"},
        {"a door that opens neither way",
         "object porte shape=door size=100,200 colour=#804020 automaton=porte opens=side\n",
         "things.txt:1: a door opens=front or opens=back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const Kit kit = Build(dir, c.objects);
        EXPECT_NE(kit.run.exitCode, 0);
        EXPECT_NE(kit.run.out.find(c.message), std::string::npos) << kit.run.out;
    }
}

} // namespace
