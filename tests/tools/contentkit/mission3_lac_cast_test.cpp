// The cast, things and media of Circee's house (mission 3, episode 2) in
// the demo data: every character type, model, state, command, frame,
// texture, effect, sound, music, cinematic, dialogue and subject the
// episode's code names (the list in
// tests/fixtures/contentkit/mission3_lac_cast_names.txt) is in the built
// data; the people and things bind whole; the pigs' coats are pictures of
// their own on the model's texture; the command chains the code waits on
// reach their states and end; the falls end on the shelf and on the floor;
// the broken phials can take every state the whole ones end in; the lines
// the code acts on are spoken by whom it expects and the subjects it
// watches go off once chosen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/core/db_file.h"
#include "game/entities/automaton_reader.h"
#include "tests/tools/contentkit/automaton_play.h"
#include "tests/tools/contentkit/built_dialogues.h"
#include "tests/tools/contentkit/built_names.h"
#include "tests/tools/contentkit/built_types.h"
#include "tests/tools/contentkit/decor_shapes.h"

namespace {

using namespace Vezaziz;
using test::Name;
using test::TypeAutomaton;

std::vector<Name> Names()
{
    return test::ReadNames("contentkit/mission3_lac_cast_names.txt", {"state", "command", "frame", "subject"});
}

std::string Missing(const Name& n)
{
    if (n.kind == "dialogue" || n.kind == "subject" || n.kind == "line" || n.kind == "follows")
        return test::MissingFromBuiltDialogues(n);
    return test::MissingFromBuiltData(n);
}

TEST(Mission3LacCast, TheDemoDataHoldsEveryNameTheHouseUses)
{
    const std::vector<Name> names = Names();
    ASSERT_GT(names.size(), 130u);
    test::ExpectNoneMissing(names, Missing);
}

// The test itself tells a missing name from a present one.
TEST(Mission3LacCast, ANameTheDataLacksIsFound)
{
    test::ExpectAllMissing({{"character", "", "cochon"},
                            {"model", "", "o_corde5"},
                            {"state", "por", "vol"},
                            {"command", "cir", "Voler"},
                            {"command", "o_sas", "Rebondir2"},
                            {"frame", "por_corps", "queue"},
                            {"texture", "", "m_po3.tga"},
                            {"sound", "", "M32_step_coc"},
                            {"cinematic", "", "departLamos"},
                            {"dialogue", "", "3.2.4.2.8"},
                            {"line", "", "3.2.4.2.7.4"},
                            {"follows", "", "3.2.4.2.9"},
                            {"subject", "offered", "3.2.1.1.5"}},
                           Missing);
}

using Mission3LacTypes = test::BuiltTypesTest;

// Each type the episode makes binds as the game binds it, whole; the
// people have the hands the code puts things in and the states of a fall.
TEST_F(Mission3LacTypes, TheHousesPeopleAndThingsBindWhole)
{
    int types = 0;
    for (const Name& n : Names()) {
        if (n.kind != "character" && n.kind != "model")
            continue;
        ++types;
        const bool person = n.kind == "character";
        CType* type = test::BindWhole(n.name, person ? 2 : 1);
        ASSERT_NE(type, nullptr) << n.name;
        const test::BuiltAutomaton& a = TypeAutomaton(n.name);
        EXPECT_EQ(type->IsScript(), a.found) << n.name;
        for (const std::string& state : a.states)
            EXPECT_TRUE(type->GetmapAnimSet().count(state)) << n.name << ": state " << state;
        if (person) {
            std::set<std::string> frames;
            for (auto e = type->GetSkeleton().Begin(); e != type->GetSkeleton().End(); ++e)
                frames.insert(e->Name());
            for (const char* frame : {"mainD", "mainG", "ventre", "bassin"})
                EXPECT_TRUE(frames.count(frame)) << n.name << " has no frame " << frame;
            for (const char* state : {"pause", "tomber", "reception", "debut tomber"})
                EXPECT_TRUE(type->GetmapAnimSet().count(state)) << n.name << " has no state " << state;
        }
        type->Supprime(&liste_type);
    }
    EXPECT_EQ(types, 24);
}

// The pigs' model names "m_por.tga", and the two coats the set-up swaps it
// for are pictures of the same size, each different from it and from the
// other.
TEST(Mission3LacCast, ThePigsCoatsAreOnTheModelAndDiffer)
{
    CDBDatabase db;
    ASSERT_TRUE(test::ReadBuiltDatabase("Anim_per\\por_corps.db", db));
    std::set<std::string> textures;
    for (const auto& [name, material] : db.materials)
        textures.insert(material.texture);
    EXPECT_EQ(textures, std::set<std::string>{"m_por.tga"});
    std::set<std::string> seen;
    std::size_t size = 0;
    for (const char* coat : {"m_por.tga", "m_po1.tga", "m_po2.tga"}) {
        std::string picture;
        ASSERT_TRUE(test::ReadBuiltEntry("Objets3D", std::string("Anim_per\\") + coat, picture)) << coat;
        if (size == 0)
            size = picture.size();
        EXPECT_EQ(picture.size(), size) << coat;
        EXPECT_TRUE(seen.insert(picture).second) << coat << " is a picture already seen";
    }
}

// The chains the episode's code waits on: each command is taken, the
// states it tests for come on the way, and the type rests where the story
// goes on (a command that ends, ends its flag).
TEST(Mission3LacCast, TheHousesCommandChainsReachTheStatesItWaitsFor)
{
    const std::vector<test::CommandChain> chains = {
        // The pigs wander, walking and pausing; the hero-pig takes a thing
        // in its mouth and puts it down, bites a rope through, runs to
        // Circee; a pig struck by the sword or the trident is wounded, then
        // dies, and stays dead.
        {"por", "pause", {"Marcher", "Marcher", "Defaut"}, {"marcher", "marcher pied droit"}, "pause"},
        {"por", "pause", {"Prendre", "Prendre"}, {"prendre"}, "pause"},
        {"por", "marcher", {"Prendre"}, {"prendre"}, "pause"},
        {"por", "pause", {"Couper Corde"}, {"couper corde"}, "pause"},
        {"por", "pause", {"Courir", "Courir"}, {"courir", "courir pied droit"}, "pause"},
        {"por", "pause", {"Blesser", "Mourir"}, {"blesser", "mourir"}, "mort"},
        {"por", "mort", {"Defaut"}, {}, "mort"},
        // Circee fetches the potion and gives it in two movements; strikes
        // Merops; is struck down and lies; drinks lying and stands up; or
        // dies lying. Standing, a "Defaut" leaves her standing.
        {"cir", "pause", {"Marcher", "Prendre objet"}, {"marcher", "prendre objet"}, "pause"},
        {"cir", "pause", {"Donner objet", "Donner objet2"}, {"donner objet", "donner objet2"}, "pause"},
        {"cir", "pause", {"Attaquer"}, {"attaquer"}, "pause"},
        {"cir", "pause", {"Blesser par Merops"}, {"blesser par merops"}, "a terre"},
        {"cir", "a terre", {"Prendre potion", "Releve"}, {"prendre potion", "se relever"}, "pause"},
        {"cir", "a terre", {"Mourir", "Defaut"}, {"mourir a terre"}, "morte"},
        {"cir", "pause", {"Defaut"}, {}, "pause"},
        {"cir", "pause", {"Mourir", "Defaut"}, {"mourir"}, "morte"},
        // Merops is struck, draws his trident and strikes Circee; walks to a
        // pig and strikes it.
        {"mer", "pause", {"Recevoir coup", "Attaquer circee"}, {"recevoir coup", "attaquer circee"}, "pause"},
        {"mer", "pause", {"Marcher", "Attaquer cochon"}, {"marcher", "attaquer cochon"}, "pause"},
        // The hero takes the potion and drinks; strikes; shows the trident.
        {"hex", "pause", {"Prendre debout", "Boire"}, {"prendre debout", "boire coupe"}, "pause"},
        {"hex", "pause", {"Combattre"}, {"combattre"}, "pause"},
        {"hex", "pause", {"Montre"}, {"montre"}, "pause"},
        // What hangs over the shelf: onto the standing shelf and off it
        // when it falls, or straight to the floor; the sack onto the shelf
        // and down with it; the shelf knocked over; a rope swings and
        // hangs again; the door opens and shuts.
        {"o_pts", "start", {"Tomber_etagere", "Rebondir"}, {"tomber_etagere", "sur etagere", "rebondir"}, "au sol"},
        {"o_pts", "start", {"Tomber_sol"}, {"tomber_sol"}, "au sol"},
        {"o_ptm", "start", {"Tomber_etagere", "Rebondir"}, {"tomber_etagere", "rebondir"}, "au sol"},
        {"o_ptm", "start", {"Tomber_sol"}, {"tomber_sol"}, "au sol"},
        {"o_rac", "start", {"Tomber_etagere", "Rebondir"}, {"tomber_etagere", "rebondir"}, "au sol"},
        {"o_rac", "start", {"Tomber_sol"}, {"tomber_sol"}, "au sol"},
        {"o_sas", "start", {"Tomber", "Tomber2"}, {"tomber", "sur etagere", "tomber2"}, "au sol"},
        {"o_etagere", "start", {"Tomber"}, {"tomber"}, "a terre"},
        {"o_corde1", "start", {"Bouger"}, {"bouger"}, "start"},
        {"o_corde4", "start", {"Bouger"}, {"bouger"}, "start"},
        {"o_plc", "closed", {"Action"}, {"ouvre"}, "ouverte"},
        {"o_plc", "ouverte", {"Action"}, {"closed"}, "closed"},
    };
    test::ExpectChainsReach(chains);
    // What has not fallen keeps its "start", the state the code tells a
    // hanging thing by; what lies, lies.
    for (const char* type : {"o_pts", "o_ptm", "o_rac", "o_sas", "o_etagere", "o_corde1"})
        EXPECT_EQ(test::PlayAutomaton(type, "start", {}), std::vector<std::string>{}) << type;
    EXPECT_EQ(test::PlayAutomaton("o_pts", "au sol", {"Tomber_sol"}), std::vector<std::string>{"!Tomber_sol"});
    EXPECT_EQ(test::PlayAutomaton("cir", "a terre", {"Marcher"}), std::vector<std::string>{"!Marcher"}) << "she lies";
}

// A broken phial is put where the whole one lies and set to the state the
// whole one is in: it has every state of the phials, and none of them
// moves it.
TEST(Mission3LacCast, TheBrokenPhialsTakeEveryStateOfTheWholeOnes)
{
    for (const auto& [whole, broken] : {std::pair{"o_pts", "o_pts_cas"}, std::pair{"o_ptm", "o_ptm_cas"}}) {
        const test::BuiltAutomaton& a = TypeAutomaton(whole);
        const test::BuiltAutomaton& b = TypeAutomaton(broken);
        ASSERT_TRUE(a.found && b.found) << broken;
        EXPECT_EQ(a.states, b.states) << broken;
        for (const std::string& state : b.states)
            EXPECT_EQ(test::PlayAutomaton(broken, state, {}), std::vector<std::string>{}) << broken << ": " << state;
    }
}

// The falls end where the house's floor and the shelf's top are: each
// thing hangs 260 over the floor (its place in the decor), the drop to the
// floor carries it down those 260 and the drop onto the shelf 70, to the
// top of the shelf, 190 high.
TEST(Mission3LacCast, TheFallsEndOnTheShelfAndOnTheFloor)
{
    constexpr float kFloor = -200.0f, kShelf = 190.0f;
    const auto drop = [](const std::string& model, const std::string& motion) {
        CDBDatabase db;
        EXPECT_TRUE(test::ReadBuiltDatabase("Anim_obj\\" + model + "_" + motion + ".db", db)) << model << " " << motion;
        const auto a = db.animations.find(model);
        if (a == db.animations.end() || a->second.positionKeys.empty())
            return 0.0f;
        return a->second.positionKeys.back().absolutePosition.iC[1] - a->second.positionKeys.front().absolutePosition.iC[1];
    };
    const std::pair<const char*, const char*> hanging[] = {
        {"x_fio", "o_pts"}, {"x_fi2", "o_ptm"}, {"x_rac", "o_rac"}, {"x_sas", "o_sas"}};
    for (const auto& [entity, model] : hanging) {
        SCOPED_TRACE(entity);
        float y = 0;
        for (const auto& p : test::SourceDecor("LAC").placements)
            if (p.name == entity)
                y = p.position.iC[1];
        EXPECT_FLOAT_EQ(y + drop(model, "enfonce"), kFloor);
        EXPECT_FLOAT_EQ(y + drop(model, "descend"), kFloor - kShelf);
    }
    CDBDatabase shelf;
    ASSERT_TRUE(test::ReadBuiltDatabase("Anim_obj\\o_etagere_fixe.db", shelf));
    ASSERT_TRUE(shelf.meshes.count("o_etagere"));
    float top = 0;
    for (const auto& v : shelf.meshes.at("o_etagere").vertices)
        top = std::min(top, v.iC[1]);
    EXPECT_FLOAT_EQ(-top, kShelf);
}

// The code acts on who speaks: Circee greets the hero and tells him of
// her phial; Merops comes in first; the gifts come with the second line
// of her last explanation, which is hers.
TEST(Mission3LacCast, TheLinesAreSpokenByWhomTheCodeActsOn)
{
    struct Spoken {
        std::array<int, 6> address;
        const char* speaker;
    };
    const Spoken lines[] = {
        {{3, 2, 1, 1, 1, 1}, "p_cir"}, {{3, 2, 1, 2, 1, 1}, "p_cir"}, {{3, 2, 2, 4, 1, 1}, "p_mer"},
        {{3, 2, 2, 5, 1, 1}, "p_cir"}, {{3, 2, 4, 2, 1, 1}, "p_cir"}, {{3, 2, 4, 2, 7, 2}, "p_cir"},
    };
    for (const char* language : test::kBuiltLanguages) {
        CDialogue* story = test::Story(language);
        ASSERT_NE(story, nullptr) << language;
        for (const Spoken& l : lines) {
            const auto& a = l.address;
            const SReplique* r = story->Replique(a[0], a[1], a[2], a[3], a[4], a[5]);
            ASSERT_NE(r, nullptr) << language << " " << a[3] << "." << a[4] << "." << a[5];
            EXPECT_STREQ(r->pPrefixePerso.get(), l.speaker) << language << " " << a[3] << "." << a[4] << "." << a[5];
        }
    }
}

// The code knows a choice by its subject going off: the drink is offered
// once, its answers are offered by the code alone (which offers them
// once), the talk of the island and the pigs stays; the chapters are
// offered once.
TEST(Mission3LacCast, TheSubjectsWhoseChoiceTheCodeWatchesGoOffOnceChosen)
{
    constexpr int kOff = 0, kOnce = 1, kAlways = 2;
    struct Subject {
        std::array<int, 5> address;
        int state;
    };
    std::vector<Subject> subjects = {{{3, 2, 1, 1, 2}, kAlways},
                                     {{3, 2, 1, 1, 3}, kAlways},
                                     {{3, 2, 1, 1, 4}, kOnce},
                                     {{3, 2, 1, 1, 5}, kOff},
                                     {{3, 2, 1, 1, 6}, kOff}};
    for (int d = 1; d <= 4; ++d)
        subjects.push_back({{100, 100, 3, 1, d}, kOnce});
    for (const char* language : test::kBuiltLanguages) {
        CDialogue* story = test::Story(language);
        ASSERT_NE(story, nullptr) << language;
        for (const Subject& s : subjects) {
            const auto& a = s.address;
            EXPECT_EQ(story->GetSujetType(a[0], a[1], a[2], a[3], a[4]), s.state)
                << language << " " << a[0] << "." << a[1] << "." << a[2] << "." << a[3] << "." << a[4];
        }
    }
}

} // namespace
