// The three trials of mission 2, episode 3 in the demo data: every decor,
// camera, trigger, placed entity, type, automaton state and command, frame,
// texture, effect, sound, music, dialogue and subject the trials' code
// names (the list in tests/fixtures/contentkit/mission2_trials_names.txt)
// is in the built data under the name the game looks it up by. And the
// three halls' ground, read from their sources and walked over as the kit
// walks it: in the trident room a way from the entry to the clock and out
// that never enters a trident's reach or the trench; on the tile floor
// every tile stood on alone, each statue spoken to from where no tile is
// near, the right tiles told apart from their neighbours and bearing the
// statues' answers; in Ulysse's hall the meeting crossed on any way to
// him, the place where the hero drinks, and Ulysse's ways of pursuit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <queue>
#include <set>

#include "engine/core/db_file.h"
#include "tests/tools/contentkit/automaton_play.h"
#include "tests/tools/contentkit/built_dialogues.h"
#include "tests/tools/contentkit/built_names.h"
#include "tests/tools/contentkit/decor_shapes.h"
#include "tools/contentkit/decor_ground.h"

namespace {

using namespace Vezaziz;
using contentkit::V3;
using test::BuiltDecor;
using test::Lower;
using test::Name;

std::string Numbered(const char* format, int n)
{
    char name[32];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

std::vector<Name> Names()
{
    return test::ReadNames("contentkit/mission2_trials_names.txt",
                           {"camera", "trigger", "waypoint", "entity", "state", "command", "frame", "subject"});
}

std::string Missing(const Name& n)
{
    if (n.kind == "decor")
        return BuiltDecor(n.name).found ? "" : "no scene database";
    if (n.kind == "camera")
        return BuiltDecor(n.scope).cameras.count(std::stoi(n.name)) ? "" : "no such camera";
    if (n.kind == "trigger" || n.kind == "waypoint" || n.kind == "entity")
        return BuiltDecor(n.scope).instances.count(n.name) ? "" : "not in the decor";
    if (n.kind == "dialogue" || n.kind == "line" || n.kind == "subject")
        return test::MissingFromBuiltDialogues(n);
    return test::MissingFromBuiltData(n);
}

TEST(Mission2TrialsWorld, TheDemoDataHoldsEveryNameTheTrialsUse)
{
    const std::vector<Name> names = Names();
    ASSERT_GT(names.size(), 200u);
    test::ExpectNoneMissing(names, Missing);
}

// The test itself tells a missing name from a present one.
TEST(Mission2TrialsWorld, ANameTheDataLacksIsFound)
{
    test::ExpectAllMissing({{"decor", "", "EP4"},
                            {"camera", "EP1", "4"},
                            {"camera", "SLU", "9"},
                            {"trigger", "EP1", "t_trid06"},
                            {"trigger", "EPR", "t_track_st4"},
                            {"trigger", "SLU", "t_boire_ep1"},
                            {"entity", "EPR", "x_d37"},
                            {"entity", "EPR", "x_st4"},
                            {"entity", "EP1", "x_trg06"},
                            {"model", "", "x_d37"},
                            {"state", "uly", "pause sol"},
                            {"state", "hex", "montre cycle epee"},
                            {"command", "tridentBig", "Rentre"},
                            {"command", "Horloge", "TourneGauche"},
                            {"sound", "", "invalidation"},
                            {"line", "", "2.3.3.13.1.37"},
                            {"dialogue", "", "2.3.3.8.2"},
                            {"subject", "offered", "2.3.4.1.7"}},
                           Missing);
}

// The chains the trials' code waits on: each command is taken, the states
// it tests for come on the way, and the type rests where the trial goes on.
TEST(Mission2TrialsWorld, TheTrialsCommandChainsReachTheStatesTheyWaitFor)
{
    std::vector<test::CommandChain> chains = {
        // A trident strikes and goes back into its slot; it strikes again.
        {"tridentBig", "start", {"Sort"}, {"sort"}, "start"},
        {"tridentBig", "start", {"Sort", "Sort"}, {"sort", "start", "sort"}, "start"},
        // The entry door shuts behind the hero; the exit door opens; the
        // clock turns once round and stands again, and again on a second pull.
        {"PorteEntreeTrident", "opened", {"Action"}, {"ferme"}, "closed"},
        {"PorteSortieTrident", "closed", {"Action"}, {"ouvre"}, "ouverte"},
        {"Horloge", "start", {"TourneDroite"}, {"tourne"}, "start"},
        {"Horloge", "start", {"TourneDroite", "TourneDroite"}, {"tourne", "start", "tourne"}, "start"},
        // A statue sinks and stays down; told again while down it takes the
        // command, so that its queue empties.
        {"x_sta1", "start", {"Descend"}, {"enfonce"}, "statue descend stop"},
        {"x_st2", "start", {"Descend"}, {"enfonce"}, "statue descend stop"},
        {"x_st3", "start", {"Descend", "Descend"}, {"enfonce", "statue descend stop"}, "statue descend stop"},
        // The hero: the lever pulled, the pierced death, the head raised and
        // held up before he stands again, the cup taken and drunk from, the
        // sword's blow and the fall after it.
        {"hex", "pause", {"Prendre debout"}, {"prendre debout"}, "pause"},
        {"hex", "pause", {"Meurt fleche"}, {"meurt fleche"}, "mort fleche"},
        {"hex", "pause", {"Montre tete"}, {"montre tete", "montre cycle tete"}, "pause"},
        {"hex", "pause", {"Prendre debout", "Boire"}, {"prendre debout", "boire coupe", "boire - pause"}, "pause"},
        {"hex", "pause", {"Combattre", "Fin combattre at6"}, {"combattre", "fin combattre at6"}, "pause alonge at6"},
        {"hex", "pause", {"Marcher"}, {"marcher"}, "pause"},
        // Ulysse gets up from the wall and walks, fights, and his default
        // edge from his rest is taken (the sword fight's flag).
        {"uly", "pause mur", {"Se lever"}, {"se lever"}, "pause"},
        {"uly", "pause mur", {"Marcher"}, {"se lever"}, "pause"},
        {"uly", "pause", {"Combattre"}, {"combattre"}, "pause"},
        {"uly", "pause", {"Defaut"}, {}, "pause"},
    };
    // Every tile sinks and stays down.
    for (int n = 1; n <= 36; ++n) {
        static std::array<std::string, 37> types;
        types[n] = Numbered("x_d%02d", n);
        chains.push_back({types[n].c_str(), "start", {"Descend"}, {"descend"}, "dalle descend stop"});
    }
    test::ExpectChainsReach(chains);
}

// ---- The halls' ground, from their sources.

constexpr float kPelvis = 95.0f;  // the hero's pivot above his feet, where the code's tests look
constexpr float kFall = 100.0f;   // a step down deeper than this is a fall
constexpr float kGrid = 25.0f;    // the walk's places lie this far apart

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

V3 Pelvis(const V3& feet) { return feet + V3(0.0f, -kPelvis, 0.0f); }

float Flat(const V3& a, const V3& b) { return std::hypot(a.iC[0] - b.iC[0], a.iC[2] - b.iC[2]); }

// The code's distance from the hero standing at `feet` to an entity on the
// ground at `at`: measured from his pivot at his pelvis, or at his feet.
float FromPelvis(const V3& feet, const V3& at) { return (Pelvis(feet) - at).Length(); }

const contentkit::GroundReach& Reach(const std::string& code)
{
    static std::map<std::string, contentkit::GroundReach> reaches;
    auto [it, fresh] = reaches.try_emplace(code);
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

// The places of the walk a body reaches from where it stands, stepping from
// place to neighbouring place and never onto one `barred` refuses.
template <class Barred>
std::vector<V3> WalkFrom(const std::string& code, const V3& start, Barred barred)
{
    const std::vector<V3>& places = Reach(code).places;
    const auto key = [](const V3& p) {
        return std::pair{int(std::lround(p.iC[0] / kGrid)), int(std::lround(p.iC[2] / kGrid))};
    };
    std::map<std::pair<int, int>, std::size_t> at;
    for (std::size_t i = 0; i < places.size(); ++i)
        at.emplace(key(places[i]), i);
    std::vector<V3> reached;
    std::set<std::pair<int, int>> seen;
    std::queue<std::pair<int, int>> next;
    const auto nearest = at.find(key(start));
    if (nearest == at.end() || barred(places[nearest->second]))
        return reached;
    next.push(nearest->first);
    seen.insert(nearest->first);
    while (!next.empty()) {
        const auto [x, z] = next.front();
        next.pop();
        reached.push_back(places[at.at({x, z})]);
        for (const auto& [dx, dz] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const std::pair<int, int> n{x + dx, z + dz};
            const auto found = at.find(n);
            if (found == at.end() || seen.count(n) || barred(places[found->second]))
                continue;
            seen.insert(n);
            next.push(n);
        }
    }
    return reached;
}

// Nobody falls anywhere in the three halls, people start on level ground,
// and every place walked lies in a camera's zone.
TEST(Mission2TrialsWorld, NoWalkEndsInAFallAndEveryPlaceIsSeen)
{
    for (const char* code : {"EP1", "EPR", "SLU"}) {
        const contentkit::GroundReach& reach = Reach(code);
        EXPECT_TRUE(reach.drops.empty()) << code << ": " << reach.drops.size() << " drops";
        EXPECT_GT(reach.places.size(), 1000u) << code;
        const contentkit::Decor& decor = test::SourceDecor(code);
        for (const V3& p : reach.places) {
            const bool zoned = std::any_of(decor.zones.begin(), decor.zones.end(),
                                           [&](const contentkit::DecorVolume& z) { return Inside(Pelvis(p), z); });
            ASSERT_TRUE(zoned) << code << ": no camera's zone at " << p.iC[0] << "," << p.iC[2];
        }
        for (const contentkit::DecorPlacement& p : decor.placements)
            if (p.name.rfind("p_", 0) == 0) {
                EXPECT_TRUE(test::StandsLevel(code, p.position)) << code << " " << p.name;
            }
    }
}

// ---- The trident room.

// A trident strikes 220 up out of its slot, and its trigger rides with it.
constexpr float kTridentRise = 220.0f;

contentkit::DecorVolume Struck(int n)
{
    contentkit::DecorVolume v = Volume("EP1", Numbered("t_trid%02d", n));
    v.lo.iC[1] -= kTridentRise;
    v.hi.iC[1] -= kTridentRise;
    return v;
}

bool Pierced(const V3& feet)
{
    if (Inside(Pelvis(feet), Volume("EP1", "t_transperced")))
        return true;
    for (int n = 1; n <= 5; ++n)
        if (Inside(Pelvis(feet), Struck(n)))
            return true;
    return false;
}

bool InExitArea(const V3& feet)
{
    return Inside(Pelvis(feet), Volume("EP1", "t_face_trid05")) && !Inside(Pelvis(feet), Volume("EP1", "t_face_trid04"));
}

// The hero comes in from the corridor and, never stepping where a trident
// strikes or into the trench, crosses the flagstone, comes before the
// clock's lever, into the exit area, and behind the clock; where he starts
// nothing happens yet.
TEST(Mission2TrialsWorld, TheTridentRoomIsCrossedOutOfEveryTridentsReach)
{
    const V3 start = Placed("EP1", "p_hex").position;
    EXPECT_FALSE(Pierced(start));
    EXPECT_FALSE(Inside(Pelvis(start), Volume("EP1", "t_dalle_doc"))) << "the door would shut before he is in";
    EXPECT_FALSE(InExitArea(start));
    EXPECT_FALSE(Inside(Pelvis(start), Volume("EP1", "t_derriere_horloge")));

    const std::vector<V3> safe = WalkFrom("EP1", start, Pierced);
    ASSERT_FALSE(safe.empty());
    const auto reaches = [&](auto where) { return std::any_of(safe.begin(), safe.end(), where); };
    EXPECT_TRUE(reaches([](const V3& p) { return Inside(Pelvis(p), Volume("EP1", "t_dalle_doc")); }));
    EXPECT_TRUE(reaches(InExitArea));
    EXPECT_TRUE(reaches([](const V3& p) { return Inside(Pelvis(p), Volume("EP1", "t_derriere_horloge")); }));
    // Before the clock: facing its south face, within the two bodies' sizes
    // and 100, as the lever's test has it; there the exit view is on.
    const contentkit::DecorPlacement& clock = Placed("EP1", "x_mop");
    const auto beforeClock = [&](const V3& p) {
        return p.iC[2] < clock.position.iC[2] - 25.0f - 25.0f && Flat(p, clock.position) < 25.0f + 45.0f + 100.0f &&
               std::abs(p.iC[0] - clock.position.iC[0]) < 40.0f;
    };
    EXPECT_TRUE(reaches(beforeClock));
    for (const V3& p : safe)
        if (beforeClock(p)) {
            EXPECT_TRUE(InExitArea(p)) << p.iC[0] << "," << p.iC[2];
        }
    // The clock is a thing the walk does not see: with its body (90 by 50)
    // and the hero's (25 round it, and a margin) kept out, the way behind
    // it is still open beside it.
    const auto besideClock = [&](const V3& p) {
        return Pierced(p) || (std::abs(p.iC[0] - clock.position.iC[0]) < 45.0f + 35.0f &&
                              std::abs(p.iC[2] - clock.position.iC[2]) < 25.0f + 35.0f);
    };
    const std::vector<V3> round = WalkFrom("EP1", start, besideClock);
    EXPECT_TRUE(std::any_of(round.begin(), round.end(),
                            [](const V3& p) { return Inside(Pelvis(p), Volume("EP1", "t_derriere_horloge")); }));
    // The walk does step into the reach of tridents when allowed to: the
    // test of a safe way is not empty-handed.
    const std::vector<V3> all = WalkFrom("EP1", start, [](const V3&) { return false; });
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), Pierced));
    // Only a strike pierces: over a trident at rest in its slot he is safe.
    for (const V3& p : all)
        for (int n = 1; n <= 5; ++n)
            EXPECT_FALSE(Inside(Pelvis(p), Volume("EP1", Numbered("t_trid%02d", n))))
                << "trident " << n << " at rest pierces at " << p.iC[0] << "," << p.iC[2];
}

// Each trident stands under the floor in its slot and strikes its own
// reach, out of the others'; the clock stands before the exit door, the place behind it between
// them; the entry door's flagstone lies inside the room by that door.
TEST(Mission2TrialsWorld, TheTridentsDoorsAndClockAreWhereTheCodeLooks)
{
    for (int n = 1; n <= 5; ++n) {
        const V3 at = Placed("EP1", Numbered("x_trg%02d", n)).position;
        EXPECT_GT(at.iC[1], 0.0f) << "trident " << n << " is not under the floor";
        EXPECT_TRUE(Inside(V3(at.iC[0], -kPelvis, at.iC[2]), Struck(n))) << n;
        for (int other = 1; other <= 5; ++other)
            if (other != n) {
                EXPECT_FALSE(Inside(V3(at.iC[0], -kPelvis, at.iC[2]), Struck(other)));
            }
    }
    const V3 clock = Placed("EP1", "x_mop").position, exit = Placed("EP1", "x_prt01").position,
             entry = Placed("EP1", "x_prt02").position;
    const contentkit::DecorVolume& behind = Volume("EP1", "t_derriere_horloge");
    EXPECT_LT(clock.iC[2], behind.lo.iC[2] + 60.0f);
    EXPECT_LE(behind.lo.iC[2], exit.iC[2]);
    EXPECT_GE(behind.hi.iC[2], exit.iC[2]);
    const contentkit::DecorVolume& flagstone = Volume("EP1", "t_dalle_doc");
    EXPECT_GT(flagstone.lo.iC[2], entry.iC[2]);
    EXPECT_LT(flagstone.lo.iC[2] - entry.iC[2], 100.0f);
}

// ---- The tile floor.

// Which line of the tiles' dialogue each tile plays, "x_d01" first.
constexpr std::array<int, 36> kTileLine = {21, 29, 25, 26, 18, 22, 30, 23, 27, 31, 20, 24, 32, 19, 33, 34, 36, 1,
                                           35, 13, 17, 9,  8,  6,  12, 11, 16, 14, 2,  15, 10, 7,  4,  28, 5,  3};

struct Statue {
    const char* name;
    float talk;       // the radius the hero speaks to it and the camera turns to it within
    int rightTile;    // the tile that answers it
    const char* answer;  // the word of that tile's line, in English and in French
    const char* reponse;
};
constexpr Statue kStatues[] = {{"x_st1", 300.0f, 34, "the sea", "la mer"},
                               {"x_st2", 200.0f, 29, "footsteps", "les pas"},
                               {"x_st3", 300.0f, 20, "the trident", "le trident"}};
constexpr float kNear = 110.0f, kAnswer = 150.0f;

V3 Tile(int n) { return Placed("EPR", Numbered("x_d%02d", n)).position; }

const std::vector<V3>& FloorWalk()
{
    static const std::vector<V3> walk =
        WalkFrom("EPR", Placed("EPR", "p_hex").position, [](const V3&) { return false; });
    return walk;
}

// Each tile is stood on, alone: on its middle its line plays and no other
// tile's; a right tile answers only from itself, not from a neighbour; and
// where he comes in no tile is near.
TEST(Mission2TrialsWorld, EveryTileIsStoodOnAloneAndTheRightOnesAnswerOnlyThere)
{
    const std::vector<V3>& walk = FloorWalk();
    for (int n = 1; n <= 36; ++n) {
        const V3 middle = Tile(n);
        EXPECT_TRUE(test::StandsLevel("EPR", middle, 60.0f)) << n;
        const bool reached = std::any_of(walk.begin(), walk.end(), [&](const V3& p) { return Flat(p, middle) < 20.0f; });
        EXPECT_TRUE(reached) << "tile " << n << " is out of reach";
        for (int other = 1; other <= 36; ++other) {
            // As near as the code tests, whether it measures from his pelvis or his feet.
            const bool near = other == n;
            EXPECT_EQ(FromPelvis(middle, Tile(other)) < kNear, near) << n << " and " << other;
            EXPECT_EQ(Flat(middle, Tile(other)) < kNear, near) << n << " and " << other;
        }
        for (const Statue& s : kStatues) {
            const bool right = s.rightTile == n;
            EXPECT_EQ(FromPelvis(middle, Tile(s.rightTile)) < kAnswer, right) << s.name << " on tile " << n;
            EXPECT_EQ(Flat(middle, Tile(s.rightTile)) < kAnswer, right) << s.name << " on tile " << n;
        }
    }
    const V3 start = Placed("EPR", "p_hex").position;
    for (int n = 1; n <= 36; ++n)
        EXPECT_GT(Flat(start, Tile(n)), kNear) << n;
}

// Each statue is spoken to on foot, and from nowhere within its radius is a
// tile near: a press that speaks to it is also tested as an answer, and
// would sink a tile there. The statues stand apart, the way out and the
// god's place are reached, and where he comes in no statue hears him.
TEST(Mission2TrialsWorld, EachStatueIsSpokenToWhereNoTileIsNear)
{
    const std::vector<V3>& walk = FloorWalk();
    for (const Statue& s : kStatues) {
        const V3 at = Placed("EPR", s.name).position;
        EXPECT_TRUE(test::StandsLevel("EPR", at, 40.0f)) << s.name;
        std::size_t within = 0;
        for (const V3& p : walk) {
            if (FromPelvis(p, at) >= s.talk && Flat(p, at) >= s.talk)
                continue;
            ++within;
            for (int n = 1; n <= 36; ++n)
                EXPECT_GE(Flat(p, Tile(n)), kNear) << s.name << " at " << p.iC[0] << "," << p.iC[2] << " by tile " << n;
        }
        EXPECT_GT(within, 20u) << s.name << " is spoken to from nowhere";
        // The point the camera turns to lies between the statue and the tiles, within its radius.
        const contentkit::DecorVolume& track = Volume("EPR", std::string("t_track_st") + s.name[4]);
        const V3 middle = (track.lo + track.hi) * 0.5f;
        EXPECT_LT(Flat(middle, at), s.talk) << s.name;
        EXPECT_FALSE(Inside(Pelvis(Placed("EPR", "p_hex").position), track));
        EXPECT_GE(FromPelvis(Placed("EPR", "p_hex").position, at), s.talk) << s.name;
        for (const Statue& other : kStatues)
            if (&other != &s) {
                EXPECT_GT(Flat(at, Placed("EPR", other.name).position), s.talk + other.talk) << s.name << " " << other.name;
            }
    }
    for (const char* place : {"t_sortie_epr", "t_palais_pos"}) {
        const contentkit::DecorVolume& v = Volume("EPR", place);
        EXPECT_TRUE(std::any_of(walk.begin(), walk.end(), [&](const V3& p) { return Inside(Pelvis(p), v); })) << place;
        EXPECT_FALSE(Inside(Pelvis(Placed("EPR", "p_hex").position), v)) << place;
    }
    // The god stands on level ground in his place.
    const contentkit::DecorVolume& god = Volume("EPR", "t_palais_pos");
    EXPECT_TRUE(test::StandsLevel("EPR", V3((god.lo.iC[0] + god.hi.iC[0]) / 2, 0, (god.lo.iC[2] + god.hi.iC[2]) / 2)));
}

// The right tiles bear the statues' answers: each answer is the line of its
// tile, and no other tile's, in both languages.
TEST(Mission2TrialsWorld, TheRightTilesBearTheStatuesAnswers)
{
    for (const char* language : test::kBuiltLanguages) {
        CDialogue* story = test::Story(language);
        ASSERT_NE(story, nullptr) << language;
        for (const Statue& s : kStatues) {
            const std::string word = std::string(language) == "English" ? s.answer : s.reponse;
            for (int n = 1; n <= 36; ++n) {
                const SReplique* line = story->Replique(2, 3, 3, 13, 1, std::uint8_t(kTileLine[n - 1]));
                ASSERT_NE(line, nullptr) << language << " tile " << n;
                const std::string text = line->pReplique.get();
                const bool bears = text.find(contentkit::ToCp1252(" " + word + ".", "test")) != std::string::npos;
                EXPECT_EQ(bears, n == s.rightTile) << language << " tile " << n << ": " << text;
            }
        }
    }
}

// ---- Ulysse's hall.

// The hero comes in far from Ulysse, and any way to him crosses the
// meeting's band; the place where he drinks is reached and faces the cup
// on the table; Ulysse's ways of pursuit are walks over the floor.
TEST(Mission2TrialsWorld, UlyssesHallIsCrossedToTheMeetingAndTheCup)
{
    const V3 start = Placed("SLU", "p_hex").position, ulysse = Placed("SLU", "p_uly").position;
    const contentkit::DecorVolume &meeting = Volume("SLU", "t_declanche_dialogue"), &drink = Volume("SLU", "t_boire_slu");
    EXPECT_FALSE(Inside(Pelvis(start), meeting));
    EXPECT_GT(Flat(start, ulysse), 300.0f) << "the head would reach him from the door";
    const auto inMeeting = [&](const V3& p) { return Inside(Pelvis(p), meeting); };
    const std::vector<V3> free = WalkFrom("SLU", start, [](const V3&) { return false; });
    const std::vector<V3> kept = WalkFrom("SLU", start, inMeeting);
    EXPECT_TRUE(std::any_of(free.begin(), free.end(), [&](const V3& p) { return Flat(p, ulysse) < 150.0f; }));
    EXPECT_FALSE(std::any_of(kept.begin(), kept.end(), [&](const V3& p) { return Flat(p, ulysse) < 300.0f; }));
    EXPECT_TRUE(std::any_of(free.begin(), free.end(), [&](const V3& p) { return Inside(Pelvis(p), drink); }));
    const V3 cup = Placed("SLU", "x_boire").position;
    const V3 stand((drink.lo.iC[0] + drink.hi.iC[0]) / 2, 0, (drink.lo.iC[2] + drink.hi.iC[2]) / 2);
    EXPECT_TRUE(test::StandsLevel("SLU", stand));
    EXPECT_LT(Flat(stand, cup), 150.0f);
    // The cup lies on the table, not in the air.
    EXPECT_TRUE(test::Solid("SLU").Blocked(cup + V3(0, -5.0f, 0), cup + V3(0, 10.0f, 0)));

    const contentkit::Decor& slu = test::SourceDecor("SLU");
    ASSERT_GT(slu.waypoints.size(), 4u);
    std::map<std::string, std::vector<std::string>> links;
    for (const contentkit::DecorWaypoint& w : slu.waypoints)
        for (const std::string& l : w.links) {
            links[w.name].push_back(l);
            links[l].push_back(w.name);
        }
    std::set<std::string> seen{slu.waypoints.front().name};
    std::queue<std::string> next;
    next.push(slu.waypoints.front().name);
    while (!next.empty()) {
        for (const std::string& l : links[next.front()])
            if (seen.insert(l).second)
                next.push(l);
        next.pop();
    }
    EXPECT_EQ(seen.size(), slu.waypoints.size());
    const contentkit::RayCaster& solid = test::Solid("SLU");
    for (const contentkit::DecorWaypoint& w : slu.waypoints) {
        EXPECT_TRUE(test::StandsLevel("SLU", w.position)) << w.name;
        for (const std::string& l : w.links) {
            const auto other = std::find_if(slu.waypoints.begin(), slu.waypoints.end(),
                                            [&](const contentkit::DecorWaypoint& o) { return o.name == l; });
            ASSERT_NE(other, slu.waypoints.end());
            // The game's paths follow links one way: each is given both ways,
            // so that Ulysse comes back along it after the hero.
            EXPECT_NE(std::find(other->links.begin(), other->links.end(), w.name), other->links.end())
                << l << " does not link back to " << w.name;
            const V3 a = w.position + V3(0, -100.0f, 0), b = other->position + V3(0, -100.0f, 0);
            for (const float side : {-30.0f, 0.0f, 30.0f}) {
                const V3 across = V3(b.iC[2] - a.iC[2], 0, a.iC[0] - b.iC[0]) * (side / Flat(a, b));
                EXPECT_FALSE(solid.Blocked(a + across, b + across)) << w.name << " - " << l;
            }
        }
    }
}

} // namespace
