// The village of mission 2, episode 1 in the demo data: every decor,
// camera, trigger, waypoint, placed entity, character, object model, map,
// automaton state and command, frame, effect, sound, music, dialogue,
// subject and cinematic the episode names (the list in
// tests/fixtures/contentkit/mission2_episode1_names.txt) is in the built
// data under the name the game looks it up by; every type of the cast
// binds; the command chains the code waits on reach the states it waits
// for. And the village's ground, read from its sources and walked over as
// the kit walks it: where the hero must stand he can, the machine is
// worked from where one stands, the walks of the lotus-eaters are walks,
// the only fall is off the cliff, and the village in its other state has
// the same cameras and ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <queue>
#include <set>

#include "engine/core/db_file.h"
#include "game/entities/type.h"
#include "tests/tools/contentkit/automaton_play.h"
#include "tests/tools/contentkit/built_names.h"
#include "tests/tools/contentkit/built_types.h"
#include "tests/tools/contentkit/built_world.h"
#include "tests/tools/contentkit/decor_shapes.h"
#include "tools/contentkit/decor_ground.h"

namespace {

using namespace Vezaziz;
using contentkit::V3;
using test::HasBuiltEntry;
using test::Name;
using test::BuiltDecor;
using test::Lower;
using test::ReadBuiltEntry;

std::vector<Name> Names()
{
    return test::ReadNames("contentkit/mission2_episode1_names.txt",
                           {"camera", "trigger", "waypoint", "entity", "state", "command", "frame", "map", "subject",
                            "views"});
}

// A model's database, plain or animated, and the folder it reads its
// pictures from.
bool ModelDatabase(const std::string& model, CDBDatabase& db, std::string& folder)
{
    folder = "Objets3D\\";
    if (test::ReadBuiltDatabase("Objets3D\\" + model + ".db", db))
        return true;
    folder = "Anim_obj\\";
    return test::ReadBuiltDatabase("Anim_obj\\" + model + "_modele.db", db);
}

std::string Missing(const Name& n)
{
    if (n.kind == "decor")
        return BuiltDecor(n.name).found ? "" : "no scene database";
    if (n.kind == "views")
        return BuiltDecor(n.scope).cameras.empty() ? "no cameras" : test::MissingPanoramas(n.scope, n.name);
    if (n.kind == "map") {
        CDBDatabase db;
        std::string folder;
        if (!ModelDatabase(n.scope, db, folder))
            return "no model";
        const bool named = std::any_of(db.materials.begin(), db.materials.end(),
                                       [&](const auto& m) { return m.second.texture == n.name; });
        if (!named)
            return "no material of the model names it";
        return HasBuiltEntry("Objets3D", folder + n.name) ? "" : "no picture beside the model";
    }
    if (n.kind == "picture")
        return HasBuiltEntry("Objets3D", "Objets3D\\" + n.name) && HasBuiltEntry("Objets3D", "Anim_obj\\" + n.name)
                   ? ""
                   : "not in both folders";
    if (n.kind == "frame") {
        // An animated object's model is its first state's.
        CDBDatabase db;
        std::string folder;
        if (ModelDatabase(n.scope, db, folder) && folder == "Anim_obj\\")
            return db.instances.count(n.name) ? "" : "no such frame";
    }
    return test::MissingFromBuiltWorld(n);
}

TEST(Mission2Episode1World, TheDemoDataHoldsEveryNameTheEpisodeUses)
{
    const std::vector<Name> names = Names();
    ASSERT_GT(names.size(), 250u);
    test::ExpectNoneMissing(names, Missing);
}

// The test itself tells a missing name from a present one.
TEST(Mission2Episode1World, ANameTheDataLacksIsFound)
{
    test::ExpectAllMissing({{"decor", "", "LOZ"},
                            {"camera", "LOR", "9"},
                            {"trigger", "LOR", "t_eausale"},
                            {"trigger", "LOR", "t_depart_kr1"},
                            {"waypoint", "LOR", "pp_19loi"},
                            {"views", "LOR", "wlox"},
                            {"views", "LOZ", "wlor"},
                            {"entity", "LOI", "p_hex"},
                            {"map", "x_pot", "m_eau.TGA"},
                            {"map", "x_jus", "m_ea2.TGA"},
                            {"picture", "", "x_pot.TGA"},
                            {"state", "mtl", "monte pot"},
                            {"command", "x_jus", "Verser"},
                            {"frame", "mtl", "crochet"},
                            {"subject", "offered", "2.1.3.1.7"},
                            {"dialogue", "", "2.1.1.24.1"}},
                           Missing);
}

using Mission2Episode1Binding = test::BuiltTypesTest;

TEST_F(Mission2Episode1Binding, EveryTypeOfTheCastBindsWithoutAnError)
{
    int types = 0;
    for (const Name& n : Names()) {
        if (n.kind != "character" && n.kind != "model")
            continue;
        ++types;
        CType* type = test::BindWhole(n.name, n.kind == "character" ? 2 : 1);
        ASSERT_NE(type, nullptr) << n.name;
        type->Supprime(&liste_type);
    }
    EXPECT_GT(types, 50);
}

// The chains the episode's code waits on: each command is taken, the
// states it tests for come on the way, and the type rests where the story
// goes on.
TEST(Mission2Episode1World, TheCodesCommandChainsReachTheStatesItWaitsFor)
{
    const std::vector<test::CommandChain> chains = {
        // The pot holder worked, and the pour.
        {"hex", "pause", {"Decrocher"}, {"decrocher - pause"}, "pause"},
        {"hex", "pause", {"Accrocher"}, {"accrocher - pause"}, "pause"},
        {"hex", "pause", {"Verser"}, {"verser - pause"}, "pause"},
        // A recipient picked up from the ground or the machine, set down on
        // either, filled, drunk from, handed to the lotus-eater and taken back.
        {"hex", "pause", {"Prendre pot sol"}, {}, "pause pot"},
        {"hex", "pause", {"Prendre pot mtl"}, {}, "pause pot"},
        {"hex", "pause pot", {"Pose pot", "Defaut"}, {"pose pot - pause"}, "pause"},
        {"hex", "marcher pot", {"Pose pot"}, {"pose pot - pause"}, "pause"},
        {"hex", "pause pot", {"Pose pot mtl"}, {}, "pause"},
        {"hex", "pause pot", {"Remplit pot", "Boire", "Defaut"}, {}, "pause pot"},
        {"hex", "pause pot", {"Donner", "Prendre pot l1s"}, {"donner pot l1s", "prendre pot l1s - pause"}, "pause pot"},
        {"hex", "pause pot", {"Ranger trousse", "Prendre pot sol"}, {}, "pause pot"},
        // The seeds: gathered (the library's pick-up from the ground, whose
        // timing mission 1's recorded runs keep, goes straight back to
        // "pause"; "prendre sol - pause" is there for a pick-up that
        // passes through it), laid in the machine, eaten; a cloth laid in.
        {"hex", "pause", {"Prendre sol"}, {"prendre sol"}, "pause"},
        {"hex", "prendre sol - pause", {}, {}, "pause"},
        {"hex", "pause", {"Prendre debout", "Manger graines"}, {}, "pause"},
        {"hex", "pause", {"Se baisser", "Donner"}, {"accroupi"}, "pause"},
        {"hex", "pause", {"Combattre"}, {}, "pause"},
        // The first lotus-eater drinks and gives back; takes the seeds and
        // throws them.
        {"l1s", "pause", {"Prendre pot"}, {"boire2", "rendre pot"}, "pause"},
        {"l1s", "pause", {"Prendre", "Jetter"}, {"prendre1", "prendre2", "assis avec objet"}, "pause"},
        {"l1s", "pause", {"Dialoguer", "Meurt"}, {}, "mort"},
        {"l2s", "pause", {"Marcher", "Dialoguer", "Defaut", "Tourner \xe0 gauche", "Tourner \xe0 droite"}, {}, "pause"},
        {"l2s", "pause", {"Meurt"}, {}, "mort"},
        // The woman's chores, her singing and her death.
        {"lfs",
         "pause",
         {"Tourner \xe0 gauche", "Marcher", "Chante", "Tourner \xe0 droite", "Chante", "Cueillir", "Tourner \xe0 droite",
          "Marcher", "Tourner \xe0 gauche", "Chante", "Cueillir", "Chante"},
         {"chante"},
         "pause"},
        {"lfs", "pause", {"Chante", "Chante"}, {"pause - chante", "chante"}, "pause"},
        {"lfs", "pause - meurt", {}, {}, "mort"},
        {"lfs", "chante", {"Meurt"}, {}, "mort"},
        // The wandering woman's errands; the dead of the other village.
        {"lfp", "pause", {"Defaut", "Cueillir", "Marcher"}, {"cueillir"}, "pause"},
        {"lfp", "mort pose", {}, {}, "mort pose"},
        {"l1p", "mort pose 2", {}, {}, "mort pose 2"},
        {"l2p", "mort pose", {}, {}, "mort pose"},
        {"l2p", "pause escalier", {}, {}, "pause escalier"},
        // The machine's holder lowered and raised, the pour; the liquid rises.
        {"mtl", "remonte pot stop", {"Action"}, {"descend pot"}, "pose pot stop"},
        {"mtl", "pose pot stop", {"Action"}, {"remonte pot"}, "remonte pot stop"},
        {"mtl", "remonte pot stop", {"Verser"}, {"verse"}, "remonte pot stop"},
        {"x_jus", "start", {"Monte"}, {"monte"}, "plein"},
    };
    test::ExpectChainsReach(chains);
    // With the holder down the machine does not pour: the command is dropped.
    const std::vector<std::string> dropped = test::PlayAutomaton("mtl", "pose pot stop", {"Verser"});
    EXPECT_NE(std::find(dropped.begin(), dropped.end(), "!Verser"), dropped.end());
}

// ---- The village's ground, from its sources.

constexpr float kPelvis = 95.0f;  // the hero's pivot above his feet, where the code's tests look
constexpr float kFall = 100.0f;   // a step down deeper than this is a fall

const contentkit::DecorVolume& Volume(const std::string& code, const std::string& name)
{
    for (const contentkit::DecorVolume& t : test::SourceDecor(code).triggers)
        if (Lower(t.name) == name)
            return t;
    static const contentkit::DecorVolume none;
    ADD_FAILURE() << code << " has no volume " << name;
    return none;
}

bool Inside(const V3& p, const contentkit::DecorVolume& v)
{
    for (int k = 0; k < 3; ++k)
        if (p.iC[k] < v.lo.iC[k] || p.iC[k] > v.hi.iC[k])
            return false;
    return true;
}

// Where the game places a trigger's frame: the middle of its floor.
V3 Frame(const contentkit::DecorVolume& v)
{
    return V3((v.lo.iC[0] + v.hi.iC[0]) * 0.5f, v.hi.iC[1], (v.lo.iC[2] + v.hi.iC[2]) * 0.5f);
}

V3 Pelvis(const V3& feet) { return feet + V3(0.0f, -kPelvis, 0.0f); }

float Flat(const V3& a, const V3& b) { return std::hypot(a.iC[0] - b.iC[0], a.iC[2] - b.iC[2]); }

// The angle in degrees between the directions from p to a and from p to b, across the ground.
float Between(const V3& p, const V3& a, const V3& b)
{
    const float a0 = std::atan2(a.iC[0] - p.iC[0], a.iC[2] - p.iC[2]), b0 = std::atan2(b.iC[0] - p.iC[0], b.iC[2] - p.iC[2]);
    float d = std::fabs(a0 - b0) * 180.0f / 3.14159265f;
    return d > 180.0f ? 360.0f - d : d;
}

const contentkit::GroundReach& Reach(const std::string& code)
{
    static std::map<std::string, contentkit::GroundReach> reach;
    auto [it, fresh] = reach.try_emplace(code);
    if (fresh)
        it->second = contentkit::ReachOnFoot(test::SourceDecor(code), test::Solid(code), kFall);
    return it->second;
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

const contentkit::DecorWaypoint& Waypoint(const std::string& code, const std::string& name)
{
    for (const contentkit::DecorWaypoint& w : test::SourceDecor(code).waypoints)
        if (Lower(w.name) + Lower(code) == name)
            return w;
    static const contentkit::DecorWaypoint none;
    ADD_FAILURE() << code << " has no waypoint " << name;
    return none;
}

// The places the hero reaches on foot whose pivot lies in the volume.
std::vector<V3> StandingIn(const std::string& code, const contentkit::DecorVolume& v)
{
    std::vector<V3> in;
    for (const V3& p : Reach(code).places)
        if (Inside(Pelvis(p), v))
            in.push_back(p);
    return in;
}

TEST(Mission2Episode1World, EveryPlaceTheHeroMustStandInIsReachedOnFoot)
{
    const std::pair<const char*, std::vector<std::string>> wanted[] = {
        {"LOR",
         {"t_eausal\xe9", "t_dans_fontaine", "t_plage_lor", "t_escalier1_lor", "t_escalier2_lor", "t_noreorient_lor01",
          "t_marche_mtl", "t_histoire_lotus", "t_histoire_lotus1", "t_salle_temple_lor", "t_haut_temple_lor",
          "t_bas_temple_lor", "t_mort_bas_temple", "t_l2s_l1s", "t_kr2_fin", "t_pas_chute"}},
        {"LOI", {"t_depart_kr1", "t_puit_ppf05", "t_maison_ppf05", "t_declanche_kr2", "t_zone_course",
                 "t_zone_course2"}},
    };
    for (const auto& [code, triggers] : wanted)
        for (const std::string& t : triggers)
            EXPECT_FALSE(StandingIn(code, Volume(code, t)).empty()) << t << " in " << code;
    // Those people are put in or sent to stand level at their middle.
    for (const auto& [code, t] : {std::pair{"LOR", "t_histoire_lotus"}, {"LOR", "t_haut_temple_lor"},
                                  {"LOR", "t_bas_temple_lor"}, {"LOR", "t_l2s_l1s"}, {"LOR", "t_kr2_fin"},
                                  {"LOI", "t_depart_kr1"}, {"LOI", "t_puit_ppf05"}, {"LOI", "t_maison_ppf05"},
                                  {"LOI", "t_placement_kr1"}, {"LOI", "t_kr1_attente"}, {"LOI", "t_kr1_attente2"}})
        EXPECT_TRUE(test::StandsLevel(code, Frame(Volume(code, t)))) << t;
    // In the salt water and in the fountain he wades, on their beds.
    for (const V3& p : StandingIn("LOR", Volume("LOR", "t_eausal\xe9")))
        EXPECT_GT(p.iC[1], 250.0f);
    for (const V3& p : StandingIn("LOR", Volume("LOR", "t_dans_fontaine")))
        EXPECT_GT(p.iC[1], 0.0f);
    // The salt water is part of the beach, the stairways reach onto it.
    for (const char* t : {"t_eausal\xe9", "t_escalier1_lor", "t_escalier2_lor"})
        for (const V3& p : StandingIn("LOR", Volume("LOR", t)))
            if (p.iC[1] > 200.0f && std::string(t) == "t_eausal\xe9") {
                EXPECT_TRUE(Inside(Pelvis(p), Volume("LOR", "t_plage_lor"))) << t;
            }
    bool stairsOnBeach = false;
    for (const V3& p : StandingIn("LOR", Volume("LOR", "t_escalier1_lor")))
        stairsOnBeach = stairsOnBeach || (p.iC[1] > 240.0f && Inside(Pelvis(p), Volume("LOR", "t_plage_lor")));
    EXPECT_TRUE(stairsOnBeach) << "the footsteps turn back from sand at the stairs' foot";
}

// The chase after Krisis fits the village's other state: the hero sets
// him off inside the chase zone, walking up to the trigger and facing
// Krisis's start; Krisis walks out of the camera's reach towards his goal,
// and his goal and his waiting place after the first flash lie in the inner
// zone where he is caught, itself inside the chase zone.
TEST(Mission2Episode1World, TheChaseAfterKrisisFitsTheOtherVillage)
{
    const contentkit::DecorVolume &zone = Volume("LOI", "t_zone_course"), &coeur = Volume("LOI", "t_zone_course2");
    for (const char* t : {"t_declanche_kr2", "t_depart_kr1", "t_placement_kr1", "t_kr1_attente", "t_kr1_attente2"})
        EXPECT_TRUE(Inside(Pelvis(Frame(Volume("LOI", t))), zone)) << t;
    for (const char* t : {"t_kr1_attente", "t_kr1_attente2"})
        EXPECT_TRUE(Inside(Pelvis(Frame(Volume("LOI", t))), coeur)) << t;
    for (const char* t : {"t_declanche_kr2", "t_depart_kr1", "t_placement_kr1"})
        EXPECT_FALSE(Inside(Pelvis(Frame(Volume("LOI", t))), coeur)) << t << ": a chase to run";
    const V3 but = Frame(Volume("LOI", "t_kr1_attente")), camera = Frame(Volume("LOI", "t_test_camera"));
    EXPECT_GT(Flat(but, camera), 1000.0f) << "Krisis walks out of the camera's reach";
    // From anywhere in the trigger, walking up the square, he faces
    // Krisis's start within 60 degrees.
    const contentkit::DecorVolume& declenche = Volume("LOI", "t_declanche_kr2");
    const V3 kr1 = Frame(Volume("LOI", "t_declanche_kr1"));
    for (const float x : {declenche.lo.iC[0], declenche.hi.iC[0]})
        for (const float z : {declenche.lo.iC[2], declenche.hi.iC[2]}) {
            const V3 p(x, 0.0f, z), nord(x, 0.0f, z + 100.0f);
            EXPECT_LT(Between(p, nord, kr1), 60.0f) << x << "," << z;
        }
    // The inner zone is reached on foot.
    EXPECT_FALSE(StandingIn("LOI", coeur).empty());
}

// Each seated group is seen by the cameras the free play wakes it and has
// it talk by: the camera has a zone in the other village, so that walking
// there shows it, and looks at the group from within the village, near
// enough to tell them, over ground the hero walks. The village as it is
// has the same cameras but no zone for them: its views stay as they were.
TEST(Mission2Episode1World, TheSeatedGroupsAreSeenByTheirCameras)
{
    struct Case {
        int camera;
        const char* seated;
    };
    const Case cases[] = {{2, "p_lfp"}, {10, "p_l1p"}, {12, "p_l2p"}, {13, "p_l2p"}};
    const auto zoneOf = [](const std::string& code, int camera) {
        std::vector<const contentkit::DecorVolume*> zones;
        for (const contentkit::DecorVolume& z : test::SourceDecor(code).zones)
            if (std::stoi(z.name.substr(1, 2)) == camera)
                zones.push_back(&z);
        return zones;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.camera);
        const contentkit::DecorCamera* camera = nullptr;
        for (const contentkit::DecorCamera& k : test::SourceDecor("LOI").cameras)
            if (k.number == c.camera)
                camera = &k;
        ASSERT_NE(camera, nullptr);
        const V3 group = Placed("LOI", c.seated).position;
        EXPECT_LT(Between(camera->position, camera->look, group), 20.0f) << "the view turns away from " << c.seated;
        EXPECT_LT(Flat(camera->position, group), 1500.0f) << c.seated << " too far to tell";
        EXPECT_LT(camera->position.iC[1], group.iC[1] - 200.0f) << "the camera stands above the ground";
        const std::vector<const contentkit::DecorVolume*> zones = zoneOf("LOI", c.camera);
        ASSERT_FALSE(zones.empty()) << "no zone shows it";
        bool walked = false;
        for (const V3& p : Reach("LOI").places)
            for (const contentkit::DecorVolume* z : zones)
                walked = walked || Inside(Pelvis(p), *z);
        EXPECT_TRUE(walked) << "its zone is never walked in";
        EXPECT_TRUE(zoneOf("LOR", c.camera).empty()) << "the village as it is would change its views";
    }
    // No two of the other village's zones overlap: the tracking keeps the
    // camera whose zone still holds the hero, and one zone inside another
    // would never be shown.
    const std::vector<contentkit::DecorVolume>& zones = test::SourceDecor("LOI").zones;
    for (size_t i = 0; i < zones.size(); ++i)
        for (size_t j = i + 1; j < zones.size(); ++j) {
            bool apart = false;
            for (int k = 0; k < 3; ++k)
                apart = apart || zones[i].hi.iC[k] <= zones[j].lo.iC[k] || zones[j].hi.iC[k] <= zones[i].lo.iC[k];
            EXPECT_TRUE(apart) << zones[i].name << " overlaps " << zones[j].name;
        }
}

// The only fall is off the headland's open stretch: every drop a walk
// meets lands in t_chute; falling, the hero is in t_chute and out of
// t_pas_chute; standing at the top of the stretch he is in both, and
// nowhere else he walks is he in t_chute. The village in its other state
// has the same cliff, the same triggers carried into it.
TEST(Mission2Episode1World, TheFallIsOffTheCliffAndNowhereElse)
{
    const contentkit::DecorVolume &chute = Volume("LOR", "t_chute"), &pas = Volume("LOR", "t_pas_chute");
    for (const char* code : {"LOR", "LOI"}) {
        SCOPED_TRACE(code);
        const contentkit::GroundReach& reach = Reach(code);
        ASSERT_FALSE(reach.drops.empty()) << "no fall at all";
        for (const contentkit::GroundDrop& d : reach.drops) {
            const V3 off(d.landing.iC[0], d.edge.iC[1], d.landing.iC[2]);
            for (const float below : {50.0f, 200.0f, 400.0f}) {
                const V3 falling = Pelvis(off) + V3(0.0f, below, 0.0f);
                EXPECT_TRUE(Inside(falling, chute) && !Inside(falling, pas))
                    << "falling off " << d.edge.iC[0] << "," << d.edge.iC[2] << ", " << below << " down";
            }
            EXPECT_TRUE(Inside(Pelvis(d.landing), chute)) << d.landing.iC[0] << "," << d.landing.iC[2];
            EXPECT_GT(d.landing.iC[1] - d.edge.iC[1], 400.0f) << "a fall that does not kill";
        }
        int atTheTop = 0;
        for (const V3& p : reach.places)
            if (Inside(Pelvis(p), chute)) {
                EXPECT_TRUE(Inside(Pelvis(p), pas)) << "dies walking at " << p.iC[0] << "," << p.iC[2];
                ++atTheTop;
            }
        EXPECT_GT(atTheTop, 0) << "the top of the open stretch is not walked";
    }
}

// At the machine the hero stands in front of the pot place or of the
// basin, never of both; in front of the pot place he faces the pot place
// and the basin's lip together, reaches a recipient on the holder, and is
// at the machine; the treadle and the lever are worked from the treadle.
TEST(Mission2Episode1World, TheMachineIsWorkedFromWhereOneStands)
{
    // IsDevant with no distance: the hero's size, a trigger's, and 100.
    constexpr float kReach = 25.0f + 20.0f + 100.0f;
    const contentkit::DecorVolume &coupe = Volume("LOR", "t_coupe_mtl"), &tissus = Volume("LOR", "t_tissus_mtl"),
                                  &verse = Volume("LOR", "t_oriente_verse"), &machine = Volume("LOR", "t_noreorient_lor01"),
                                  &marche = Volume("LOR", "t_marche_mtl"), &oriente = Volume("LOR", "t_oriente_mtl"),
                                  &eau = Volume("LOR", "t_place_eau");
    // The holder's frame in the world: the machine's place and its part.
    CDBDatabase mtl;
    std::string folder;
    ASSERT_TRUE(ModelDatabase("mtl", mtl, folder));
    ASSERT_TRUE(mtl.instances.count("coupe") && mtl.instances.count("tissu"));
    const V3 at = Placed("LOR", "x_mtl").position;
    const V3 holder = at + mtl.instances.at("coupe").translation, cloth = at + mtl.instances.at("tissu").translation;
    EXPECT_TRUE(Inside(cloth, eau) || Flat(cloth, Frame(eau)) < 60.0f) << "the cloth lies over the basin";

    int beforeThePot = 0, pours = 0, beforeTheBasin = 0;
    for (const V3& p : Reach("LOR").places) {
        const V3 pivot = Pelvis(p);
        const bool pot = (pivot - Frame(coupe)).Length() < kReach, basin = (pivot - Frame(tissus)).Length() < kReach;
        EXPECT_FALSE(pot && basin) << p.iC[0] << "," << p.iC[2];
        if (pot) {
            ++beforeThePot;
            EXPECT_TRUE(Inside(pivot, machine)) << "not at the machine at " << p.iC[0] << "," << p.iC[2];
            // A recipient on the holder, some 12 across, within reach too,
            // and the basin's lip in line with the pot place: he pours.
            pours += (pivot - holder).Length() < 25.0f + 12.0f + 100.0f && Between(pivot, Frame(coupe), Frame(verse)) < 25.0f;
        }
        if (basin) {
            ++beforeTheBasin;
            EXPECT_TRUE(Inside(pivot, machine));
        }
    }
    EXPECT_GT(beforeThePot, 0);
    EXPECT_GT(pours, 0) << "nowhere to pour from";
    EXPECT_GT(beforeTheBasin, 0);
    // On the treadle, the lever ahead; off it the holder is not worked.
    const std::vector<V3> treadle = StandingIn("LOR", marche);
    ASSERT_FALSE(treadle.empty());
    for (const V3& p : treadle)
        EXPECT_LT(p.iC[1], -5.0f) << "on the treadle";
    EXPECT_LT(Flat(Frame(marche), Frame(oriente)), 300.0f);
}

// The second lotus-eater's triangles are walks of several steps between
// points he reaches; he is sent to a waypoint's own stop distance, within
// 150 of it, where a leg counts. The places he goes to talk are by the
// ones he talks to; the woman at the fountain faces the lotus she fishes.
TEST(Mission2Episode1World, TheLotusEatersWalksAreWalks)
{
    const std::vector<std::vector<std::string>> triangles = {
        {"pp_21lor", "pp_27lor", "pp_30lor"}, {"pp_08lor", "pp_37lor", "pp_11lor"}, {"pp_01lor", "pp_23lor", "pp_38lor"}};
    for (const auto& t : triangles)
        for (std::size_t i = 0; i < 3; ++i) {
            const contentkit::DecorWaypoint &a = Waypoint("LOR", t[i]), &b = Waypoint("LOR", t[(i + 1) % 3]);
            EXPECT_GT(Flat(a.position, b.position), 300.0f) << t[i];
            EXPECT_LT(a.radius, 150.0f) << t[i];
        }
    // The waypoints form one graph, each link a walk along the ground.
    const contentkit::Decor& lor = test::SourceDecor("LOR");
    std::map<std::string, std::vector<std::string>> links;
    for (const contentkit::DecorWaypoint& w : lor.waypoints)
        for (const std::string& l : w.links) {
            links[w.name].push_back(l);
            links[l].push_back(w.name);
        }
    std::set<std::string> seen{lor.waypoints.front().name};
    std::queue<std::string> next;
    next.push(lor.waypoints.front().name);
    while (!next.empty()) {
        for (const std::string& l : links[next.front()])
            if (seen.insert(l).second)
                next.push(l);
        next.pop();
    }
    EXPECT_EQ(seen.size(), lor.waypoints.size());
    const contentkit::RayCaster& solid = test::Solid("LOR");
    for (const contentkit::DecorWaypoint& w : lor.waypoints)
        for (const std::string& l : w.links) {
            const auto other = std::find_if(lor.waypoints.begin(), lor.waypoints.end(),
                                            [&](const contentkit::DecorWaypoint& o) { return o.name == l; });
            ASSERT_NE(other, lor.waypoints.end());
            const V3 a = w.position, b = other->position;
            const int steps = int(Flat(a, b) / 25.0f) + 1;
            for (int s = 0; s <= steps; ++s) {
                V3 p = a + (b - a) * (float(s) / float(steps));
                // Near a standing place of a walk, at about the height of the way.
                const bool near = std::any_of(Reach("LOR").places.begin(), Reach("LOR").places.end(), [&](const V3& q) {
                    return Flat(p, q) < 20.0f && std::fabs(q.iC[1] - p.iC[1]) < 80.0f;
                });
                ASSERT_TRUE(near) << w.name << " - " << l << " leaves the ground at " << p.iC[0] << "," << p.iC[2];
                // Nothing across the way at a body's height.
                p.iC[1] -= 100.0f;
                if (s > 0) {
                    ASSERT_FALSE(solid.Blocked(a + (b - a) * (float(s - 1) / float(steps)) + V3(0, -100, 0), p))
                        << w.name << " - " << l << " is barred at " << p.iC[0] << "," << p.iC[2];
                }
            }
        }
    // Where he talks with the first lotus-eater and with the woman.
    const contentkit::DecorPlacement &l1s = Placed("LOR", "p_l1s"), &lfs = Placed("LOR", "p_lfs");
    EXPECT_LT(Flat(Frame(Volume("LOR", "t_l2s_l1s")), l1s.position), 250.0f);
    EXPECT_LT(Flat(Waypoint("LOR", "pp_19lor").position, lfs.position), 450.0f);
    // The walks keep away from the two he visits, so that the hero's
    // coming near one of them (400) is not always the walker's too.
    for (const auto& t : triangles)
        for (const std::string& w : t)
            EXPECT_GT(Flat(Waypoint("LOR", w).position, l1s.position), 400.0f) << w;
    // The woman faces the lotus she fishes, and her chores keep her on the
    // fountain's kerb: a quarter turn, a walk along it, back.
    const V3 lotus = Placed("LOR", "x_lotobj").position;
    const float facing = lfs.facing * 3.14159265f / 180.0f;
    const V3 ahead = lfs.position + V3(std::sin(facing), 0.0f, std::cos(facing)) * 100.0f;
    EXPECT_LT(Between(lfs.position, ahead, lotus), 15.0f);
    EXPECT_LT(Flat(lfs.position, lotus), 400.0f);
    for (const float side : {-150.0f, 150.0f}) {
        const V3 along = lfs.position + V3(std::cos(facing), 0.0f, -std::sin(facing)) * side;
        EXPECT_TRUE(test::Standable("LOR", along)) << side;
    }
}

// The woman of the temple walks between the foot of its stairs and the
// top in its hall, facing the carving; the hero lands on the beach where
// Krisis waits for him at the end, both seen by camera 17.
TEST(Mission2Episode1World, TheTempleAndTheBeachHoldTheirPeople)
{
    const contentkit::DecorVolume &hall = Volume("LOR", "t_salle_temple_lor"), &top = Volume("LOR", "t_haut_temple_lor"),
                                  &foot = Volume("LOR", "t_bas_temple_lor"), &story = Volume("LOR", "t_histoire_lotus"),
                                  &stop = Volume("LOR", "t_mort_bas_temple");
    EXPECT_TRUE(Inside(Pelvis(Frame(top)), hall));
    EXPECT_TRUE(Inside(Pelvis(Frame(story)), hall));
    EXPECT_FALSE(Inside(Pelvis(Frame(foot)), hall));
    EXPECT_TRUE(Inside(Pelvis(Frame(foot)), stop));
    EXPECT_GT(Flat(Frame(top), Frame(foot)), 600.0f) << "a walk up the temple";
    EXPECT_LT(Flat(Frame(top), Frame(story)), 300.0f);

    const contentkit::DecorPlacement& hero = Placed("LOR", "p_hex");
    EXPECT_TRUE(Inside(Pelvis(hero.position), Volume("LOR", "t_plage_lor")));
    const V3 krisis = Frame(Volume("LOR", "t_kr2_fin"));
    EXPECT_LT(Flat(hero.position, krisis), 400.0f);
    const auto zone17 = std::find_if(test::SourceDecor("LOR").zones.begin(), test::SourceDecor("LOR").zones.end(),
                                     [](const contentkit::DecorVolume& z) { return z.name == "Z17"; });
    ASSERT_NE(zone17, test::SourceDecor("LOR").zones.end());
    EXPECT_TRUE(Inside(Pelvis(hero.position), *zone17));
    EXPECT_TRUE(Inside(Pelvis(krisis), *zone17));
}

// Every place the hero walks to lies in a camera's zone; the two states of
// the village have the same cameras at the same places, and the village
// in its other state has ground wherever the hero walks in the first.
TEST(Mission2Episode1World, TheTwoVillagesShareCamerasAndGround)
{
    const contentkit::Decor &lor = test::SourceDecor("LOR"), &loi = test::SourceDecor("LOI");
    ASSERT_EQ(lor.cameras.size(), loi.cameras.size());
    for (std::size_t i = 0; i < lor.cameras.size(); ++i) {
        EXPECT_EQ(lor.cameras[i].number, loi.cameras[i].number);
        EXPECT_LT((lor.cameras[i].position - loi.cameras[i].position).Length(), 0.01f);
    }
    const contentkit::DecorVolume& chute = Volume("LOR", "t_chute");
    int checked = 0;
    for (const V3& p : Reach("LOR").places) {
        if (++checked % 7 != 0 || Inside(Pelvis(p), chute))
            continue;
        ASSERT_TRUE(test::Standable("LOI", p)) << p.iC[0] << "," << p.iC[1] << "," << p.iC[2];
        const bool zoned = std::any_of(lor.zones.begin(), lor.zones.end(),
                                       [&](const contentkit::DecorVolume& z) { return Inside(Pelvis(p), z); });
        ASSERT_TRUE(zoned) << "no camera's zone at " << p.iC[0] << "," << p.iC[2];
    }
    EXPECT_GT(checked, 10000);
}

} // namespace
