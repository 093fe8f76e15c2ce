// The island of the cyclopes of mission 2, episode 2 in the demo data:
// every decor, camera, trigger, waypoint, placed entity, character, model,
// state, command, frame, texture, effect, sound, music, cinematic,
// dialogue and subject the episode's code names (the list in
// tests/fixtures/contentkit/mission2_island_names.txt) is in the built
// data; the chains the code waits on reach their states; and the island's
// ground, read from its sources: the hero walks from each door to the
// others and into every place he must stand in, nobody falls, every place
// is seen, and the story's walks end where the code waits for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <queue>
#include <set>

#include "engine/core/db_file.h"
#include "tests/tools/contentkit/automaton_play.h"
#include "tests/tools/contentkit/built_names.h"
#include "tests/tools/contentkit/built_types.h"
#include "tests/tools/contentkit/built_world.h"
#include "tests/tools/contentkit/decor_shapes.h"
#include "tools/contentkit/decor_ground.h"

namespace {

using namespace Vezaziz;
using contentkit::V3;
using test::Lower;
using test::Name;

constexpr float kPi = 3.14159265358979f;

std::vector<Name> Names()
{
    return test::ReadNames("contentkit/mission2_island_names.txt",
                           {"camera", "trigger", "waypoint", "entity", "state", "command", "frame", "subject"});
}

std::string Missing(const Name& n)
{
    if (n.kind == "map")
        return test::HasBuiltEntry("Objets3D", "Objets3D\\" + n.name) && test::HasBuiltEntry("Objets3D", "Anim_obj\\" + n.name)
                   ? ""
                   : "no object picture";
    if (n.kind == "frame") {
        // An animated object's model is its first state's.
        CDBDatabase db;
        if (test::ReadBuiltDatabase("Anim_obj\\" + n.scope + "_modele.db", db))
            return db.instances.count(n.name) ? "" : "no such frame";
    }
    return test::MissingFromBuiltWorld(n);
}

TEST(Mission2IslandWorld, TheDemoDataHoldsEveryNameTheIslandUses)
{
    const std::vector<Name> names = Names();
    ASSERT_GT(names.size(), 200u);
    test::ExpectNoneMissing(names, Missing);
}

// The test itself tells a missing name from a present one.
TEST(Mission2IslandWorld, ANameTheDataLacksIsFound)
{
    test::ExpectAllMissing({{"decor", "", "IC3"},
                            {"camera", "MAK", "4"},
                            {"trigger", "IC1", "t_main1"},
                            {"trigger", "SUB", "t_main10"},
                            {"waypoint", "IC2", "pp_01ic1"},
                            {"entity", "MAK", "x_epo2"},
                            {"state", "cyc", "manger 3"},
                            {"command", "kop", "Armer fl\xea" "che"},
                            {"frame", "main_cyclope", "mainD"},
                            {"texture", "", "m_cyp3.tga"},
                            {"map", "", "m_po3.TGA"},
                            {"sound", "", "cyclopecourt"},
                            {"cinematic", "", "nef cyc2"},
                            {"dialogue", "", "2.2.3.1.7"},
                            {"line", "", "2.2.3.1.2.2"},
                            {"subject", "offered", "2.2.1.1.5"}},
                           Missing);
}

// The chains the island's code waits on: each command is taken, the
// states it tests for come on the way, and the type rests where the story
// goes on.
TEST(Mission2IslandWorld, TheIslandsCommandChainsReachTheStatesItWaitsFor)
{
    const std::vector<test::CommandChain> chains = {
        // The hero drinks from Koppeas' wineskin; takes the beam, walks and
        // turns with it and lays it down; draws the bow and shoots; lands
        // from a fall; shows the head; swings the sword.
        {"hex", "pause", {"Prendre outre Koppeas"}, {"boit outre koppeas"}, "pause"},
        {"hex", "pause", {"Prendre poutre"}, {"prendre poutre 2"}, "pause poutre"},
        {"hex", "pause poutre", {"Marcher", "Marcher", "Tourner \xe0 gauche", "Reculer"}, {"marcher poutre"}, "pause poutre"},
        {"hex", "pause poutre", {"Poser poutre"}, {"pose poutre 2"}, "pause"},
        {"hex", "pause", {"Armer fl\xea" "che"}, {"armer fleche"}, "pause arc"},
        {"hex", "pause arc", {"Explose moi la tronche de ce p... de cyclope"}, {"lache fleche"}, "pause"},
        {"hex", "pause poutre", {"Reception"}, {"reception"}, "pause"},
        {"hex", "pause", {"Montre tete"}, {"montre tete"}, "pause"},
        {"hex", "pause", {"Combattre"}, {"combattre"}, "pause"},
        {"hex", "pause", {"Prendre pot sol", "Pose pot"}, {"pause pot", "pose pot"}, "pause"},
        {"hex", "pause", {"Manger graines"}, {"manger graines"}, "pause"},
        // Koppeas: seated, he takes his wineskin up, hands it over and
        // takes it back, drinks, puts it down, gets up, pushes, walks, dies.
        {"kop", "stand assis sans outre", {"Prendre outre"}, {"prendre outre au sol 2"}, "stand assis avec outre"},
        {"kop", "stand assis avec outre", {"Donner \xe0 boire"}, {"donne \xe0 boire 2"}, "stand assis sans outre"},
        {"kop", "stand assis sans outre", {"Reprendre \xe0 boire"}, {"reprendre \xe0 boire 2"}, "stand assis avec outre"},
        {"kop", "stand assis avec outre", {"Boire"}, {"boire outre"}, "stand assis avec outre"},
        {"kop", "stand assis avec outre", {"Reposer outre", "Se lever"}, {"stand assis sans outre"}, "pause"},
        {"kop", "pause", {"Pousser", "Courir", "Marcher"}, {"pousser", "courir"}, "pause"},
        {"kop", "pause", {"Defaut"}, {}, "pause"},
        {"kop", "pause assis menottes", {"Se lever", "Marcher", "Coupe menottes"}, {"pause menottes"}, "pause"},
        // The cyclopes: each step of a walk is a step animation; they eat,
        // reach up the cliff, are drugged and walk on drugged, and fall.
        {"cyc", "pause", {"Marcher", "Marcher", "Marcher"},
         {"marche pied gauche - marche pied droit", "marche pied droit - marche pied gauche"}, "pause"},
        {"cyc", "pause", {"Manger"}, {"manger", "manger 2"}, "pause"},
        {"cyc", "pause", {"Manger falaise"}, {"manger falaise", "manger falaise 2"}, "pause"},
        {"cyc", "pause", {"Etre drogu\xe9", "Marcher", "Marcher"},
         {"pause drogu\xe9", "marche pied gauche - marche pied droit drogu\xe9",
          "marche pied droit - marche pied gauche drogu\xe9"},
         "pause drogu\xe9"},
        {"cyc", "pause drogu\xe9", {"Mourir"}, {"mort stand"}, "mort"},
        {"cyc", "marche pied gauche - marche pied droit", {"Mourir"}, {"mort stand"}, "mort"},
        // The giant bow drawn and shot; the hand's blow.
        {"arc_geant", "start", {"Armer"}, {"armer"}, "arme"},
        {"arc_geant", "arme", {"Lancer"}, {"tir"}, "tir stop"},
        {"arc_geant", "tir stop", {"Armer", "Lancer"}, {"arme", "tir"}, "tir stop"},
        {"main_cyclope", "pause", {"action"}, {"frappe"}, "pause"},
    };
    test::ExpectChainsReach(chains);
}

// The frames the code waits for come: the hero's draught past its frame
// 69, the bow's shot past 15, the hand's blow to 45, and the frame tests
// of the cliff ("manger falaise 2" is seen on two frames running).
TEST(Mission2IslandWorld, TheAnimationsTheCodeCountsFramesOfAreLongEnough)
{
    struct Length {
        const char* database;
        int atLeast;
    };
    const Length lengths[] = {{"Anim_per\\hex_boire_outre.db", 70},
                              {"Anim_obj\\arc_geant_lache.db", 16},
                              {"Anim_obj\\main_cyclope_frappe.db", 46},
                              {"Anim_per\\cyc_boire.db", 2}};
    for (const Length& l : lengths) {
        CDBDatabase db;
        ASSERT_TRUE(test::ReadBuiltDatabase(l.database, db)) << l.database;
        int longest = 0;
        for (const auto& [name, a] : db.animations)
            longest = std::max(longest, int(a.length));
        EXPECT_GE(longest, l.atLeast) << l.database;
    }
}

using Mission2IslandTypes = test::BuiltTypesTest;

// The island's people bind as the game binds them, whole, with the frames
// the code hangs things on and starts the stone from; its animated things
// too.
TEST_F(Mission2IslandTypes, TheIslandsPeopleAndThingsBindWhole)
{
    struct Person {
        const char* type;
        std::vector<const char*> frames;
    };
    const Person people[] = {
        {"cyc", {"mainD", "tete", "epaules", "ventre", "bassin", "cou", "Cheuveux 01", "Cheuveux 02", "av brasD", "brasD",
                 "av brasG", "bras G"}},
        {"kop", {"mainD", "ventre"}},
        {"pos", {"mainD"}},
        {"hex", {"mainD"}},
    };
    for (const Person& p : people) {
        CType* type = test::BindWhole(p.type, 2);
        ASSERT_NE(type, nullptr) << p.type;
        EXPECT_TRUE(type->IsSquelette()) << p.type;
        std::set<std::string> frames;
        for (auto e = type->GetSkeleton().Begin(); e != type->GetSkeleton().End(); ++e)
            frames.insert(e->Name());
        for (const char* frame : p.frames)
            EXPECT_TRUE(frames.count(frame)) << p.type << " has no frame " << frame;
        for (const char* state : {"pause", "tomber", "reception", "debut tomber"})
            EXPECT_TRUE(type->GetmapAnimSet().count(state)) << p.type << " has no state " << state;
        type->Supprime(&liste_type);
    }
    for (const char* thing : {"arc_geant", "main_cyclope"}) {
        CType* type = test::BindWhole(thing, 1);
        ASSERT_NE(type, nullptr) << thing;
        type->Supprime(&liste_type);
    }
}

// ---- The island's ground, from its sources.

constexpr float kPelvis = 95.0f;  // the hero's pivot above his feet, where the code's tests look
constexpr float kFall = 100.0f;   // a step down deeper than this is a fall
constexpr float kBefore = 25.0f + 60.0f + 100.0f;  // IsDevant at 60: the two sizes and 100

const char* const kDecors[] = {"IC1", "IC2", "MAK", "SUB"};

const contentkit::DecorVolume& Volume(const std::string& code, const std::string& name)
{
    for (const contentkit::DecorVolume& t : test::SourceDecor(code).triggers)
        if (Lower(t.name) == Lower(name))
            return t;
    static const contentkit::DecorVolume none;
    ADD_FAILURE() << code << " has no volume " << name;
    return none;
}

bool InsideFlat(const V3& p, const contentkit::DecorVolume& v)
{
    return p.iC[0] >= v.lo.iC[0] && p.iC[0] <= v.hi.iC[0] && p.iC[2] >= v.lo.iC[2] && p.iC[2] <= v.hi.iC[2];
}

bool Within(const V3& feet, const contentkit::DecorVolume& v)
{
    const V3 p = feet + V3(0.0f, -kPelvis, 0.0f);
    return InsideFlat(p, v) && p.iC[1] >= v.lo.iC[1] && p.iC[1] <= v.hi.iC[1];
}

// A door's volume takes the hero away as he enters it: it counts as
// reached when he stands at its edge.
bool AtTheDoor(const V3& feet, const contentkit::DecorVolume& v)
{
    constexpr float kReach = 40.0f;
    return feet.iC[0] > v.lo.iC[0] - kReach && feet.iC[0] < v.hi.iC[0] + kReach && feet.iC[2] > v.lo.iC[2] - kReach &&
           feet.iC[2] < v.hi.iC[2] + kReach;
}

V3 Middle(const contentkit::DecorVolume& v)
{
    return V3((v.lo.iC[0] + v.hi.iC[0]) * 0.5f, v.hi.iC[1], (v.lo.iC[2] + v.hi.iC[2]) * 0.5f);
}

float Flat(const V3& a, const V3& b) { return std::hypot(a.iC[0] - b.iC[0], a.iC[2] - b.iC[2]); }

float FlatTo(const V3& p, const contentkit::DecorVolume& v)
{
    const float dx = std::max({v.lo.iC[0] - p.iC[0], 0.0f, p.iC[0] - v.hi.iC[0]});
    const float dz = std::max({v.lo.iC[2] - p.iC[2], 0.0f, p.iC[2] - v.hi.iC[2]});
    return std::hypot(dx, dz);
}

const contentkit::DecorPlacement& Placed(const std::string& code, const std::string& name)
{
    for (const contentkit::DecorPlacement& p : test::SourceDecor(code).placements)
        if (p.name == name)
            return p;
    static const contentkit::DecorPlacement none;
    ADD_FAILURE() << code << " places no " << name;
    return none;
}

// A plain door leaves the hero where he stands: one who comes into `code`
// through the door of `from` stands on the middle of that door's floor.
V3 ArrivalFrom(const std::string& code, const std::string& from)
{
    return Middle(Volume(from, "S_" + from + code + "01"));
}

// What the hero reaches on foot in the decor from that one start alone.
std::vector<V3> WalkFrom(const std::string& code, const V3& start)
{
    contentkit::Decor decor = test::SourceDecor(code);
    decor.placements.clear();
    decor.waypoints.clear();
    contentkit::DecorPlacement hero;
    hero.name = "p_hex";
    hero.position = start;
    decor.placements.push_back(hero);
    const contentkit::GroundReach reach = contentkit::ReachOnFoot(decor, test::Solid(code), kFall);
    EXPECT_TRUE(reach.drops.empty()) << code << ": a fall, the first off " << (reach.drops.empty() ? 0.0f : reach.drops[0].edge.iC[0])
                                     << "," << (reach.drops.empty() ? 0.0f : reach.drops[0].edge.iC[2]);
    return reach.places;
}

// From each way in, the hero walks to every door out and into every place
// the code waits for him in: the ship, the bow, the marsh, the field, each
// of the hand's nine places, Koppeas' seat, the way to the beach, the
// cliff's edge, the beach's catching places, the statue, the beam.
TEST(Mission2IslandWorld, TheHeroWalksFromEachDoorToTheOthersAndToEveryScene)
{
    struct Stretch {
        const char* decor;
        const char* from;  // the decor he comes from, or his origin "p_hex"
        std::vector<const char*> doors;
        std::vector<const char*> triggers;  // he stands in each
        std::vector<const char*> before;    // he stands before each (a trigger or a placed thing)
    };
    const Stretch stretches[] = {
        {"IC2", "p_hex", {"S_IC2SUB01"},
         {"t_fin_episode", "t_maire_cyclope", "t_her_depose_poutre", "t_mort_her_03", "t_disparait_koppeas"},
         {"t_place_arg", "x_co3", "p_kop", "t_nef_ic2"}},
        {"IC2", "SUB", {"S_IC2SUB01"}, {"t_fin_episode", "t_her_depose_poutre"}, {"t_place_arg", "t_nef_ic2"}},
        {"SUB", "IC2", {"S_SUBMAK01", "S_SUBIC101", "S_SUBIC201"},
         {"t_zone_securite", "t_main1", "t_main2", "t_main3", "t_main4", "t_main5", "t_main6", "t_main7", "t_main8", "t_main9"},
         {}},
        {"SUB", "MAK", {"S_SUBIC201", "S_SUBIC101"}, {"t_main4"}, {}},
        {"SUB", "IC1", {"S_SUBIC201", "S_SUBMAK01"}, {"t_main9"}, {}},
        {"MAK", "SUB", {"S_MAKIC101", "S_MAKSUB01"}, {"t_her_parle", "t_makic101"}, {"t_koppeas_mak", "x_epo", "x_sac"}},
        {"MAK", "IC1", {"S_MAKSUB01"}, {"t_makic101"}, {"x_epo"}},
        {"IC1", "MAK", {"S_IC1SUB01", "S_IC1MAK01"},
         {"t_falaise", "t_mort_her_01", "t_mort_her_02", "t_mort_her_02b", "t_statue_02", "t_revient_her",
          "t_her_prend_poutre", "t_place_her_pousse", "t_place_her_plage"},
         {"x_pou", "x_pou02", "t_statue_01"}},
        {"IC1", "SUB", {"S_IC1MAK01"}, {"t_falaise", "t_statue_02"}, {"x_pou"}},
    };
    for (const Stretch& s : stretches) {
        SCOPED_TRACE(std::string(s.decor) + " from " + s.from);
        const V3 start = std::string(s.from) == "p_hex" ? Placed(s.decor, "p_hex").position : ArrivalFrom(s.decor, s.from);
        const std::vector<V3> places = WalkFrom(s.decor, start);
        ASSERT_GT(places.size(), 100u);
        for (const char* door : s.doors) {
            const contentkit::DecorVolume& v = Volume(s.decor, door);
            EXPECT_TRUE(std::any_of(places.begin(), places.end(), [&](const V3& p) { return AtTheDoor(p, v); })) << door;
        }
        for (const char* trigger : s.triggers) {
            const contentkit::DecorVolume& v = Volume(s.decor, trigger);
            EXPECT_TRUE(std::any_of(places.begin(), places.end(), [&](const V3& p) { return Within(p, v); })) << trigger;
        }
        for (const char* thing : s.before) {
            const V3 at = thing[0] == 't' ? Middle(Volume(s.decor, thing)) : Placed(s.decor, thing).position;
            EXPECT_TRUE(std::any_of(places.begin(), places.end(), [&](const V3& p) { return Flat(p, at) < kBefore; })) << thing;
        }
    }
}

// One who comes in by a door stands on the decor's ground, out of its door
// back (else he would go straight back) and out of the places where a
// cyclops catches him or the hand watches.
TEST(Mission2IslandWorld, WhereOneComesInHeStandsSafeAndOutOfTheWayBack)
{
    const std::pair<const char*, const char*> ways[] = {{"IC2", "SUB"}, {"SUB", "IC2"}, {"SUB", "MAK"}, {"SUB", "IC1"},
                                                        {"MAK", "SUB"}, {"MAK", "IC1"}, {"IC1", "MAK"}, {"IC1", "SUB"}};
    for (const auto& [code, from] : ways) {
        SCOPED_TRACE(std::string(code) + " from " + from);
        const V3 at = ArrivalFrom(code, from);
        EXPECT_TRUE(test::Standable(code, at));
        for (const contentkit::DecorVolume& t : test::SourceDecor(code).triggers) {
            const std::string name = Lower(t.name);
            if (name == Lower("S_" + std::string(code) + from + "01") || name.rfind("t_mort_her", 0) == 0) {
                EXPECT_FALSE(Within(at, t)) << t.name;
            }
        }
    }
    // The hero comes onto the island out of the end trigger and Koppeas'
    // way out.
    const V3 hero = Placed("IC2", "p_hex").position;
    EXPECT_TRUE(test::StandsLevel("IC2", hero));
    EXPECT_FALSE(Within(hero, Volume("IC2", "t_fin_episode")));
}

// The game builds the triggers of every decor of a place into one list, a
// name met again only moving the first: the island's four decors are one
// place, and no trigger's name is used in two of them.
TEST(Mission2IslandWorld, TheIslandIsOnePlaceWhoseTriggersAreEachNamedOnce)
{
    std::map<std::string, std::string> seen;
    for (const char* code : kDecors) {
        EXPECT_EQ(test::SourceDecor(code).place, test::SourceDecor("IC2").place) << code;
        for (const contentkit::DecorVolume& t : test::SourceDecor(code).triggers) {
            const auto [it, fresh] = seen.emplace(Lower(t.name), code);
            EXPECT_TRUE(fresh) << t.name << " in " << it->second << " and " << code;
        }
    }
}

// No walk anywhere on the island ends in a fall, and every place walked
// lies in a camera's zone.
TEST(Mission2IslandWorld, NoWalkEndsInAFallAndEveryPlaceIsSeen)
{
    for (const char* code : kDecors) {
        SCOPED_TRACE(code);
        const contentkit::Decor& d = test::SourceDecor(code);
        const contentkit::GroundReach reach = contentkit::ReachOnFoot(d, test::Solid(code), kFall);
        for (const contentkit::GroundDrop& drop : reach.drops)
            ADD_FAILURE() << "a fall off " << drop.edge.iC[0] << "," << drop.edge.iC[1] << "," << drop.edge.iC[2] << " to "
                          << drop.landing.iC[1];
        ASSERT_GT(reach.places.size(), 1000u);
        for (const V3& p : reach.places) {
            const bool zoned = std::any_of(d.zones.begin(), d.zones.end(), [&](const contentkit::DecorVolume& z) { return Within(p, z); });
            ASSERT_TRUE(zoned) << "no camera's zone at " << p.iC[0] << "," << p.iC[1] << "," << p.iC[2];
        }
    }
}

// Each decor's waypoints form one graph, each on the ground and each link
// a walk with nothing across it at a body's height.
TEST(Mission2IslandWorld, TheWaypointsAreWalks)
{
    for (const char* code : kDecors)
        test::ExpectWaypointsAreWalks(code);
}

// The nearest waypoint of a decor to a point, as the path finder starts
// and ends a walk.
const contentkit::DecorWaypoint& Nearest(const std::string& code, const V3& p)
{
    const contentkit::Decor& d = test::SourceDecor(code);
    return *std::min_element(d.waypoints.begin(), d.waypoints.end(), [&](const auto& a, const auto& b) {
        return Flat(a.position, p) < Flat(b.position, p);
    });
}

// The degrees between the way from `from` to `to` and the way from `from`
// to `seen`.
float Degrees(const V3& from, const V3& to, const V3& seen)
{
    const float a = std::atan2(to.iC[0] - from.iC[0], to.iC[2] - from.iC[2]);
    const float b = std::atan2(seen.iC[0] - from.iC[0], seen.iC[2] - from.iC[2]);
    float d = std::fabs(a - b) * 180.0f / kPi;
    return d > 180.0f ? 360.0f - d : d;
}

// Where the story's walks end, the code waits for them: each of these
// would leave the episode stuck or make the shot or the lure impossible.
TEST(Mission2IslandWorld, TheStorysWalksEndWhereTheCodeWaitsForThem)
{
    // Koppeas walks off from beside the hero; the code goes on only once
    // he is 2000 away: his way's end is farther than that, with room for
    // the hero who stands at his side, and the hero stays where he is.
    const V3 kop = Placed("IC2", "p_kop").position;
    const V3 gone = Middle(Volume("IC2", "t_disparait_koppeas"));
    EXPECT_GT(Flat(kop, gone), 2000.0f + 300.0f);
    // (His flight from the beach through the door into the undergrowth is
    // walked in demo_walk_test.cpp.)
    // The two walk out of the scrub to the way to the beach, and the code
    // loads the beach once the hero is within 300 of it: he stops there
    // short of the door, which would take him there first.
    const contentkit::DecorVolume& out = Volume("MAK", "t_makic101");
    EXPECT_GT(FlatTo(Middle(out), Volume("MAK", "S_MAKIC101")), 100.0f);
    EXPECT_LT(FlatTo(Middle(out), Volume("MAK", "S_MAKIC101")), 300.0f);
    // The first cyclops, walking back to its place, faces the giant bow
    // within 20 degrees all the way: that is when the shot can hit.
    const V3 place = Middle(Volume("IC2", "t_place_cyclope")), far = Middle(Volume("IC2", "t_deplace_cyc"));
    const V3 bow = Middle(Volume("IC2", "t_place_arg"));
    for (const float t : {0.0f, 0.5f, 0.9f}) {
        const V3 on = far + (place - far) * t;
        EXPECT_LT(Degrees(on, place, bow), 20.0f) << t;
    }
    // Its walk's two ends are ends of its own stretch of waypoints, and the
    // waypoint it turns to at each end lies on that stretch.
    EXPECT_EQ(Nearest("IC2", place).name, "PP_14");
    EXPECT_EQ(Nearest("IC2", far).name, "PP_11");
    // The drugged cyclops walks to the cliff's foot and the code waits for
    // it to come within 800 of the beach's first waypoint.
    const V3 foot = Middle(Volume("IC1", "t_cyc2_mort_gorgone"));
    EXPECT_LT(Flat(foot, Nearest("IC1", foot).position), 800.0f);
    const auto pp01 = std::find_if(test::SourceDecor("IC1").waypoints.begin(), test::SourceDecor("IC1").waypoints.end(),
                                   [](const auto& w) { return w.name == "PP_01"; });
    ASSERT_NE(pp01, test::SourceDecor("IC1").waypoints.end());
    EXPECT_LT(Flat(foot, pp01->position), 800.0f);
    // The catching triggers at the two ends hold the cyclops' ends; the
    // middle of the sand, between them, is free.
    EXPECT_TRUE(InsideFlat(Middle(Volume("IC1", "t_cyc2_plage_01")), Volume("IC1", "t_mort_her_01")));
    EXPECT_TRUE(InsideFlat(foot, Volume("IC1", "t_mort_her_02")));
    for (const char* t : {"t_statue_02", "t_revient_her", "t_place_her_pousse", "t_place_koppeas", "t_her_prend_poutre"})
        for (const char* catching : {"t_mort_her_01", "t_mort_her_02"})
            EXPECT_GT(FlatTo(Middle(Volume("IC1", t)), Volume("IC1", catching)), 200.0f) << t << " " << catching;
    // Koppeas pushes the hero on along the way the place faces: a run and
    // five steps on open ground, out of the cyclops' reach.
    const contentkit::DecorVolume& pushed = Volume("IC1", "t_place_her_pousse");
    const float facing = pushed.facingDegrees * kPi / 180.0f;
    for (float d = 0; d <= 700.0f; d += 50.0f) {
        const V3 on = Middle(pushed) + V3(std::sin(facing), 0, std::cos(facing)) * d;
        EXPECT_TRUE(test::Standable("IC1", on)) << d;
        for (const char* catching : {"t_mort_her_01", "t_mort_her_02", "t_ic1sub02"})
            EXPECT_FALSE(InsideFlat(on, Volume("IC1", catching))) << d << " " << catching;
    }
    // Koppeas stands behind the hero he pushes.
    EXPECT_LT(Flat(Middle(Volume("IC1", "t_place_koppeas")), Middle(pushed)), 200.0f);
    // The cliff's edge lies over the foot the cyclops reaches up from.
    const contentkit::DecorVolume& edge = Volume("IC1", "t_falaise");
    EXPECT_LT(FlatTo(foot, edge), 500.0f);
    EXPECT_LT(edge.hi.iC[1], -200.0f) << "the cliff's edge is up on the cliff";
}

} // namespace
