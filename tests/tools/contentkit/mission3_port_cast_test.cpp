// The cast, things and media of the port of the Lestrygons (mission 3,
// episode 1, from its first sequence to the departure) in the demo data: every character type,
// model, state, command, frame, texture, effect, sound, music, cinematic,
// dialogue and subject the episode's code names (the list in
// tests/fixtures/contentkit/mission3_port_cast_names.txt) is in the built
// data; the people and things bind whole; the textures the set-up swaps
// are on the models and their replacements differ; the hero's disguise
// steers as the hero does; the command chains the code waits on reach
// their states; and the subjects whose choice the code watches go off
// once chosen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "engine/core/db_file.h"
#include "game/entities/automaton.h"
#include "game/entities/automaton_reader.h"
#include "game/state/interface_moteur.h"
#include "tests/tools/contentkit/automaton_play.h"
#include "tests/tools/contentkit/built_dialogues.h"
#include "tests/tools/contentkit/built_names.h"
#include "tests/tools/contentkit/built_types.h"

namespace {

using namespace Vezaziz;
using test::Name;
using test::TypeAutomaton;

std::vector<Name> Names()
{
    return test::ReadNames("contentkit/mission3_port_cast_names.txt", {"state", "command", "frame", "subject"});
}

std::string Missing(const Name& n)
{
    if (n.kind == "dialogue" || n.kind == "subject" || n.kind == "line")
        return test::MissingFromBuiltDialogues(n);
    if (n.kind == "frame") {
        // An animated object's model is its first state's.
        CDBDatabase db;
        if (test::ReadBuiltDatabase("Anim_obj\\" + n.scope + "_modele.db", db))
            return db.instances.count(n.name) ? "" : "no such frame";
    }
    return test::MissingFromBuiltData(n);
}

TEST(Mission3PortCast, TheDemoDataHoldsEveryNameThePortUses)
{
    const std::vector<Name> names = Names();
    ASSERT_GT(names.size(), 150u);
    test::ExpectNoneMissing(names, Missing);
}

// The test itself tells a missing name from a present one.
TEST(Mission3PortCast, ANameTheDataLacksIsFound)
{
    test::ExpectAllMissing({{"character", "", "le3"},
                            {"model", "", "o_al2"},
                            {"state", "bor", "mort debout3"},
                            {"state", "mc1", "milieu"},
                            {"command", "ma1", "Mort"},
                            {"command", "le2", "Lancer fleche"},
                            {"frame", "mc1", "x_esc4"},
                            {"frame", "le1_corps", "queue"},
                            {"texture", "", "m_pop4.tga"},
                            {"cinematic", "", "cine_poseidon"},
                            {"cinematic", "", "Mort_razadori__0"},
                            {"music", "", "53"},
                            {"dialogue", "", "3.1.1.30.3"},
                            {"line", "", "3.1.5.1.4.4"},
                            {"subject", "offered", "3.1.1.2.6"},
                            {"subject", "any", "3.1.1.16.6"}},
                           Missing);
}

using Mission3PortTypes = test::BuiltTypesTest;

// Each type the set-up makes binds as the game binds it, whole; the people
// have the hands the code hangs things on and the states of a fall.
TEST_F(Mission3PortTypes, ThePortsPeopleAndThingsBindWhole)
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
            EXPECT_TRUE(type->IsSquelette()) << n.name;
            std::set<std::string> frames;
            for (auto e = type->GetSkeleton().Begin(); e != type->GetSkeleton().End(); ++e)
                frames.insert(e->Name());
            for (const char* frame : {"mainD", "mainG"})
                EXPECT_TRUE(frames.count(frame)) << n.name << " has no frame " << frame;
            for (const char* state : {"pause", "tomber", "reception", "debut tomber"})
                EXPECT_TRUE(type->GetmapAnimSet().count(state)) << n.name << " has no state " << state;
        }
        type->Supprime(&liste_type);
    }
    EXPECT_GE(types, 40);
}

// The set-up swaps a texture of the roof guard, two merchants and the six
// slaves: the old one is the one the model's materials name, and each new
// one is a picture of the same size that differs from it.
TEST(Mission3PortCast, TheSwappedTexturesAreOnTheModelsAndTheirReplacementsDiffer)
{
    struct Swap {
        const char* type;
        const char* old;
        std::vector<const char*> replacements;
    };
    const Swap swaps[] = {{"sfc", "m_sfc.TGA", {"m_spl.tga"}},
                          {"ma2", "M_MPT.TGA", {"m_mpt2.tga"}},
                          {"ma3", "m_det.TGA", {"m_mlz.tga"}},
                          {"ppt", "m_ppt.TGA", {"m_pop1.tga", "m_pop2.tga", "m_pop3.tga"}}};
    for (const Swap& s : swaps) {
        const test::BuiltAutomaton& a = TypeAutomaton(s.type);
        ASSERT_TRUE(a.found) << s.type;
        std::string model;
        for (const SAutStatement& st : a.statements)
            if (st.kind == SAutStatement::header)
                model = st.database;
        CDBDatabase db;
        ASSERT_TRUE(test::ReadBuiltDatabase("Anim_per\\" + model + ".db", db)) << s.type << ": " << model;
        std::set<std::string> textures;
        for (const auto& [name, material] : db.materials)
            textures.insert(material.texture);
        EXPECT_EQ(textures, std::set<std::string>{s.old}) << s.type;
        std::string before;
        ASSERT_TRUE(test::ReadBuiltEntry("Objets3D", std::string("Anim_per\\") + s.old, before)) << s.old;
        std::set<std::string> seen{before};
        for (const char* replacement : s.replacements) {
            std::string after;
            ASSERT_TRUE(test::ReadBuiltEntry("Objets3D", std::string("Anim_per\\") + replacement, after)) << replacement;
            EXPECT_EQ(after.size(), before.size()) << replacement;
            EXPECT_TRUE(seen.insert(after).second) << replacement << " is a picture already seen";
        }
    }
}

// The player steers the disguised hero as he steers the hero: every state
// of the hero's automaton is the disguise's too, with the same animation
// and the same ways on, but the crouch among the slaves, which holds until
// the disguise stands up.
TEST(Mission3PortCast, TheDisguiseSteersAsTheHeroDoes)
{
    const test::BuiltAutomaton& hero = TypeAutomaton("hex");
    const test::BuiltAutomaton& disguise = TypeAutomaton("hee");
    ASSERT_TRUE(hero.found && disguise.found);
    std::map<std::string, const SAutStatement*> states;
    for (const SAutStatement& s : disguise.statements)
        if (s.kind != SAutStatement::header)
            states[s.name] = &s;
    const std::string crouch = "prendre sol - pause";
    int compared = 0;
    for (const SAutStatement& s : hero.statements) {
        if (s.kind == SAutStatement::header || s.name == crouch)
            continue;
        const auto it = states.find(s.name);
        ASSERT_NE(it, states.end()) << "the disguise has no state " << s.name;
        EXPECT_EQ(it->second->database, s.database) << s.name;
        std::map<std::string, std::string> ways;
        for (const SAutEdge& e : it->second->edges)
            ways[e.command] = e.destination;
        for (const SAutEdge& e : s.edges)
            EXPECT_EQ(ways[e.command], e.destination) << s.name << ": " << e.command;
        EXPECT_EQ(ways.size(), s.edges.size()) << s.name;
        ++compared;
    }
    EXPECT_GT(compared, 150);
    EXPECT_EQ(test::PlayAutomaton("hee", crouch, {}), std::vector<std::string>{}) << "the crouch holds";
}

// The chains the port's code waits on: each command is taken, the states
// it tests for come on the way, and the type rests where the story goes on.
TEST(Mission3PortCast, ThePortsCommandChainsReachTheStatesItWaitsFor)
{
    const std::vector<test::CommandChain> chains = {
        // The hero takes the sack (sheathing his sword first) and puts it
        // down; strikes the roof guard and falls; is shot; walks into the
        // alley and is crushed under the rock.
        {"hex", "pause", {"Rentrer epee", "Prendre sac"}, {"rentrer epee", "prendre sac"}, "pause"},
        {"hex", "pause", {"Ranger trousse", "Prendre sac", "Poser"}, {"ranger trousse", "prendre sac", "poser"}, "pause"},
        {"hex", "pause", {"Combattre", "Fin combattre at6"}, {"combattre"}, "pause alonge at6"},
        {"hex", "pause", {"Meurt fleche"}, {}, "mort fleche"},
        {"hex", "pause", {"Defaut", "Defaut", "Defaut", "Defaut"}, {}, "pause"},
        {"hex", "pause", {"Marcher", "Ecras\xe9"}, {"marcher", "ecrase"}, "ecrase stand"},
        // Disguised: he crouches among the slaves and stands up in the
        // town; shot there.
        {"hee", "pause", {"Prendre sol"}, {"prendre sol"}, "pause"},
        {"hee", "prendre sol - pause", {"Debout"}, {"se lever"}, "pause"},
        {"hee", "pause", {"Meurt fleche"}, {}, "mort fleche"},
        // The roof guard runs down and strikes.
        {"sfc", "pause", {"Courir", "Attaquer"}, {"courir", "attaque"}, "pause"},
        // The departure: the hero, in his disguise or himself again, picks
        // up his clothes standing, stamps on the horn; himself, he draws
        // his sword and strikes. The roof guard takes two steps, then
        // blows the horn: the code waits for his "pause" after it.
        {"hee", "pause", {"Prendre debout"}, {"prendre debout"}, "pause"},
        {"hee", "pause", {"Ecrase avec pied"}, {"ecrase avec pied"}, "pause"},
        {"hex", "pause", {"Ecrase avec pied"}, {"ecrase avec pied"}, "pause"},
        {"hex", "pause", {"Sortir epee", "Combattre"}, {"sortir epee", "combattre"}, "pause"},
        {"sfc", "pause", {"Marcher", "Marcher"}, {"marcher", "marcher pied droit"}, "pause"},
        {"sfc", "pause", {"Souffle corne"}, {"souffle corne"}, "pause"},
        // The merchants wait, walk, and die where they stand or walk.
        {"ma1", "pause", {"Defaut", "Marcher", "Marcher"}, {"marcher"}, "pause"},
        {"ma1", "marcher", {"Meurt"}, {"meurt"}, "pause meurt"},
        {"ma2", "pause", {"Defaut", "Defaut", "Defaut", "Defaut", "Defaut"}, {}, "pause"},
        {"ma2", "pause", {"Meurt"}, {"meurt"}, "pause meurt"},
        {"ma3", "pause", {"Defaut", "Meurt"}, {"meurt"}, "pause meurt"},
        // Boros starts off on either foot, walks on, dies standing, or
        // seated when threatened.
        {"bor", "pause", {"Marcher", "Marcher"}, {"pause - d\xe9" "but marche pied gauche", "marcher pied droit"}, "pause"},
        {"bor", "tourne gauche", {"Marcher"}, {"pause - d\xe9" "but marche pied droit"}, "pause"},
        {"bor", "pause", {"Mort"}, {"mort debout"}, "mort debout2"},
        {"bor", "pause - d\xe9" "but marche pied gauche", {"Mort"}, {"mort debout"}, "mort debout2"},
        {"bor", "pause", {"Assis", "Mort"}, {"assis"}, "mort debout2"},
        // The slaves of the hoist leave their poses to walk in file.
        {"ppt", "pause1", {"Marcher"}, {"marcher"}, "pause"},
        {"ppt", "pause2", {"Marcher"}, {"marcher"}, "pause"},
        {"ppt", "pause3", {"Marcher"}, {"se relever"}, "pause"},
        // The Lestrygon of the alley takes up his rock, lifts it, throws it;
        // the bridge guard shoots; the gaol's sleepers wake.
        {"le1", "pause", {"Lancer rocher"}, {"lancer rocher", "lancer rocher2", "lancer rocher3"}, "pause"},
        {"le1", "pause", {"Marcher", "Attaque"}, {"marcher", "attaque"}, "pause"},
        {"le2", "pause", {"Attaque"}, {"attaque"}, "pause"},
        {"le2", "dort", {"Marcher"}, {"se lever"}, "pause"},
        {"le1", "dort", {"Attaque", "Attaque"}, {"se lever", "attaque"}, "pause"},
        // The prisoners get up from their bench.
        {"pr1", "assis", {"Se leve"}, {"se leve"}, "pause"},
        {"pr2", "assis", {"Se leve"}, {"se leve"}, "pause"},
        // The hoist goes up and stays up; sent down again; the rock flies.
        {"mc1", "bas", {"Action"}, {"monte"}, "haut"},
        {"mc1", "haut", {"Action"}, {"descend"}, "bas"},
        {"o_rol", "start", {"Lancer"}, {"lancer"}, "start"},
        // Captive: the hero and Hippomion asleep wake; the hero takes up
        // the basket, walks, runs and turns with it and puts it down, ending
        // as he started; pushes the ham; dives off the cliff, on and on;
        // climbs out of the duct. The ham's watcher felled for good.
        {"hee", "dort", {"Reveille"}, {"se reveiller"}, "pause"},
        {"hee", "dort", {"Defaut"}, {}, "dort"},
        {"hip", "dort", {"Reveille"}, {"se reveiller"}, "pause"},
        {"hee", "pause", {"Prendre panier"}, {"prendre panier"}, "pause panier"},
        {"hee", "pause panier",
         {"Marcher", "Marcher", "Courir", "Tourner \xe0 gauche", "Tourner \xe0 droite", "Reculer", "Poser"},
         {"marcher panier", "courir panier", "tourne gauche panier", "tourne droite panier", "reculer panier", "poser panier"},
         "pause"},
        {"hee", "pause", {"Pousse jambon"}, {"pousse jambon"}, "pause"},
        {"hee", "pause", {"Defaut", "Plonge", "Defaut"}, {"plonge"}, "plonge"},
        {"hee", "pause", {"Grimpe"}, {"grimpe"}, "pause"},
        {"hee", "pause", {"Courir", "Defaut"}, {"courir"}, "pause"},
        {"le1", "pause", {"Assome jambon"}, {"assome jambon"}, "assome stand"},
        {"le2", "pause", {"Attaque"}, {"attaque", "attaque tir"}, "pause"},
        // The ham swings from its push until the next, and the mechanism
        // and the ladle of the levers answer theirs.
        {"o_ja1", "pend", {"Action", "Defaut", "Defaut"}, {"pousse"}, "pousse"},
        {"o_ja1", "pousse", {"Action"}, {"pend"}, "pend"},
        {"o_poe", "repos", {"Action"}, {"tourne"}, "repos"},
        {"o_lou", "repos", {"Action"}, {"bascule"}, "renversee"},
    };
    test::ExpectChainsReach(chains);
}

// The code waits on the dive to carry the hero past 700 from where he
// jumps, and knows the felled watcher and the swinging ham by their
// animations: each loop of the dive moves him forward and down, the state
// the watcher ends in is "assome stand", and the swinging ham's is
// "pousse", a state that holds.
TEST(Mission3PortCast, TheDiveCarriesTheHeroAwayAndTheStatesHold)
{
    // Hippomion moves like the hero and plays the hero's own animations.
    for (const char* db : {"Anim_per\\hex_plonge.db"}) {
        CDBDatabase dive;
        ASSERT_TRUE(test::ReadBuiltDatabase(db, dive)) << db;
        ASSERT_TRUE(dive.animations.count("_repere_")) << db;
        const auto& keys = dive.animations.at("_repere_").positionKeys;
        ASSERT_GE(keys.size(), 2u) << db;
        const auto& first = keys.front().absolutePosition;
        const auto& last = keys.back().absolutePosition;
        EXPECT_GT(last.iC[1] - first.iC[1], 150.0f) << db << ": down";
        EXPECT_GT(last.iC[2] - first.iC[2], 50.0f) << db << ": forward";
    }
    EXPECT_EQ(test::PlayAutomaton("le1", "assome stand", {}), std::vector<std::string>{}) << "the watcher stays down";
    EXPECT_EQ(test::PlayAutomaton("le1", "assome stand", {"Se leve", "Marcher"}), (std::vector<std::string>{"!Se leve", "!Marcher"}))
        << "nothing gets him up";
    EXPECT_EQ(test::PlayAutomaton("hee", "dort", {"Marcher"}), std::vector<std::string>{"!Marcher"}) << "only waking gets him up";
    EXPECT_EQ(test::PlayAutomaton("o_ja1", "pousse", {}), std::vector<std::string>{}) << "the swing holds";
    EXPECT_EQ(test::PlayAutomaton("hee", "plonge", {}), std::vector<std::string>{}) << "the dive holds";
}

// The AI starts every walk with a turn toward its first aim point, and the
// port's walks start from wherever the code left its people: from each
// state a walk can start from, the turns are taken on the way its default
// edges lead, before a state resting in itself (where the game would drop
// them). A seated, sleeping or crouched stance is left by its own command
// first, so that a dialogue's turn does not end it unasked.
TEST(Mission3PortCast, EveryStateAPortWalkStartsFromTakesTheTurns)
{
    const char* const kTypes[] = {"hee", "ma1", "ma2", "ma3", "bor", "le1", "le2", "ant", "pr1", "pr2", "hip"};
    const std::set<std::string> kStances = {"assis", "dort", "prendre sol - pause", "pause assis menottes"};
    const int walk = CInterfaceMoteur::GetCodeCommande("Marcher");
    for (const char* type : kTypes) {
        const test::BuiltAutomaton& a = TypeAutomaton(type);
        ASSERT_TRUE(a.found) << type;
        CStateAutomata automata;
        for (const SAutStatement& s : a.statements)
            if (s.kind != SAutStatement::header)
                InsertStatement(automata, s, s.state);
        int starts = 0;
        for (CStateIterator from = automata.Begin(); from != automata.End(); ++from) {
            const CStateIterator walked = Transition(automata, from, walk);
            if (walked == automata.End() || walked == from || kStances.count(from->first))
                continue;
            ++starts;
            for (const char* turn : {"Tourner \xe0 gauche", "Tourner \xe0 droite"}) {
                EXPECT_TRUE(test::TakesTurn(automata, from, CInterfaceMoteur::GetCodeCommande(turn))) << type << ": \"" << from->first << "\" drops " << turn;
            }
        }
        EXPECT_GT(starts, 3) << type;
    }
}

// The code waits for the hoist to be up and for the rock to have flown:
// the climb and the throw last, and the hoist ends its climb where its
// "haut" holds it.
TEST(Mission3PortCast, TheHoistClimbsToWhereItStaysAndTheRockFlies)
{
    struct Length {
        const char* database;
        int atLeast;
    };
    const Length lengths[] = {{"Anim_obj\\mc1_hisse.db", 60}, {"Anim_obj\\o_rol_vol.db", 15}, {"Anim_per\\le1_lancer.db", 10}};
    for (const Length& l : lengths) {
        CDBDatabase db;
        ASSERT_TRUE(test::ReadBuiltDatabase(l.database, db)) << l.database;
        int longest = 0;
        for (const auto& [name, a] : db.animations)
            longest = std::max(longest, int(a.length));
        EXPECT_GE(longest, l.atLeast) << l.database;
    }
    CDBDatabase climb, up;
    ASSERT_TRUE(test::ReadBuiltDatabase("Anim_obj\\mc1_hisse.db", climb));
    ASSERT_TRUE(test::ReadBuiltDatabase("Anim_obj\\mc1_haut.db", up));
    ASSERT_TRUE(climb.animations.count("mc1") && up.animations.count("mc1"));
    const auto& top = climb.animations.at("mc1").positionKeys;
    const auto& held = up.animations.at("mc1").positionKeys;
    ASSERT_FALSE(top.empty() || held.empty());
    EXPECT_LT(top.back().absolutePosition.iC[1], -500.0f) << "the hoist climbs";
    EXPECT_FLOAT_EQ(top.back().absolutePosition.iC[1], held.front().absolutePosition.iC[1]);
    EXPECT_FLOAT_EQ(top.front().absolutePosition.iC[1], 0.0f) << "it starts from the quay";
}

// The departure's code acts on who speaks: Boros greets the hero first;
// the hero draws his sword on the second line of his reproach, his
// threat, and Boros cowers through a line of his own before the subject
// ends and he dies; the roof guard answers each of his subjects.
TEST(Mission3PortCast, TheDeparturesLinesAreSpokenByWhomTheCodeActsOn)
{
    struct Spoken {
        std::array<int, 6> address;  // the dialogue's and the line's numbers
        const char* speaker;
    };
    const Spoken lines[] = {
        {{3, 1, 5, 1, 1, 1}, "p_bor"}, {{3, 1, 5, 1, 2, 2}, "p_bor"}, {{3, 1, 5, 1, 4, 2}, "p_hex"},
        {{3, 1, 5, 1, 4, 3}, "p_bor"}, {{3, 1, 5, 4, 1, 2}, "p_gtp"}, {{3, 1, 5, 4, 2, 2}, "p_gtp"},
        {{3, 1, 5, 4, 3, 2}, "p_gtp"},
    };
    for (const char* language : test::kBuiltLanguages) {
        CDialogue* story = test::Story(language);
        ASSERT_NE(story, nullptr) << language;
        for (const Spoken& l : lines) {
            const auto& a = l.address;
            const SReplique* r = story->Replique(a[0], a[1], a[2], a[3], a[4], a[5]);
            ASSERT_NE(r, nullptr) << language << " " << a[0] << "." << a[1] << "." << a[2] << "." << a[3] << "." << a[4] << "." << a[5];
            EXPECT_STREQ(r->pPrefixePerso.get(), l.speaker)
                << language << " " << a[0] << "." << a[1] << "." << a[2] << "." << a[3] << "." << a[4] << "." << a[5];
        }
    }
}

// The code knows a choice by its subject going off: those subjects are
// offered once by the file (or switched on by the code, which offers them
// once), never always; the first lists' informative subjects stay.
TEST(Mission3PortCast, TheSubjectsWhoseChoiceTheCodeWatchesGoOffOnceChosen)
{
    constexpr int kOnce = 1, kAlways = 2;
    struct Subject {
        std::array<int, 5> address;
        int state;
    };
    std::vector<Subject> subjects;
    for (const int k : {2, 8, 11, 13}) {
        for (const int d : {2, 3, 4})
            subjects.push_back({{3, 1, 1, k, d}, kAlways});
        subjects.push_back({{3, 1, 1, k, 5}, kOnce});
    }
    for (const int d : {2, 3})
        subjects.push_back({{3, 1, 1, 16, d}, kOnce});
    subjects.push_back({{3, 1, 1, 30, 2}, kOnce});
    // At the departure the clothes can be taken once Boros has said where
    // they are; the roof guard's talk of the ship and the horn stays.
    subjects.push_back({{3, 1, 5, 1, 2}, kOnce});
    for (const int d : {1, 2})
        subjects.push_back({{3, 1, 5, 4, d}, kAlways});
    subjects.push_back({{3, 1, 5, 4, 3}, kOnce});
    for (int d = 1; d <= 7; ++d)
        subjects.push_back({{100, 100, 3, 2, d}, kOnce});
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
