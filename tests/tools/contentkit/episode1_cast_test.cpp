// The cast of mission 1, episode 1 in the demo data: every character type,
// object model, frame, texture, automaton state and command that the
// episode's set-up and level code name (the list in
// tests/fixtures/contentkit/episode1_names.txt) is in the built data; each
// type of the cast binds without an error; the hero's disguise is a
// texture his model can swap; and the kit refuses a cast whose automata
// the game could not play.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/core/db_file.h"
#include "game/entities/automaton.h"
#include "game/entities/automaton_reader.h"
#include "game/entities/type.h"
#include "game/state/interface_moteur.h"
#include "tests/support/fixtures.h"
#include "tests/tools/contentkit/automaton_play.h"
#include "tests/tools/contentkit/built_names.h"
#include "tests/tools/contentkit/built_types.h"

namespace {

namespace fs = std::filesystem;
using namespace Vezaziz;

using test::Name;
using test::ReadBuiltEntry;
using test::TypeAutomaton;

std::vector<Name> Names()
{
    return test::ReadNames("contentkit/episode1_names.txt", {"state", "command", "frame"});
}

TEST(Episode1Cast, TheDemoDataHoldsEveryNameTheEpisodeUses)
{
    const std::vector<Name> names = Names();
    ASSERT_GT(names.size(), 150u);
    test::ExpectNoneMissing(names, test::MissingFromBuiltData);
}

// The test itself tells a missing name from a present one.
TEST(Episode1Cast, ANameTheDataLacksIsFound)
{
    test::ExpectAllMissing({{"character", "", "o_pne"},
                            {"character", "", "zzz"},
                            {"model", "", "x_nothing"},
                            {"state", "hex", "voler"},
                            {"state", "ppt", "pause menottes"},
                            {"command", "gpc", "Voler"},
                            {"command", "o_cai", "Tombe"},
                            {"command", "zzz", "Defaut"},
                            {"frame", "hex_corps", "queue"},
                            {"texture", "", "m_hex.tga"}},
                           test::MissingFromBuiltData);
}

// The game binds each type of the cast as the set-up creates it: no error
// box (a missing model, animation or texture shows one), no line of the
// automaton check, and every state with its animation.
using Episode1CastBinding = test::BuiltTypesTest;

TEST_F(Episode1CastBinding, EveryTypeOfTheCastBindsWithoutAnError)
{
    int types = 0;
    for (const Name& n : Names()) {
        if (n.kind != "character" && n.kind != "model")
            continue;
        ++types;
        CType* type = test::BindWhole(n.name, n.kind == "character" ? 2 : 1);
        ASSERT_NE(type, nullptr);
        const test::BuiltAutomaton& a = TypeAutomaton(n.name);
        EXPECT_EQ(type->IsScript(), a.found) << n.name;
        for (const std::string& state : a.states)
            EXPECT_TRUE(state == "stop" || type->GetmapAnimSet().count(state)) << n.name << ": state " << state;
        type->Supprime(&liste_type);
    }
    EXPECT_GT(types, 50);
}

// The chains the level code waits on: each command is taken, the states it
// tests for come on the way, and the character ends where the story goes on.
TEST(Episode1Cast, TheLevelCodesCommandChainsReachTheStatesItWaitsFor)
{
    struct Chain {
        const char* type;
        const char* from;
        std::vector<std::string> commands;
        std::vector<std::string> passes;  // in this order, among the path's states
        const char* rest;
    };
    const std::vector<Chain> chains = {
        // The prison: up from the bench, the bucket, the handcuffs.
        {"hex", "pause assis menottes", {"Se lever"}, {}, "pause menottes"},
        {"hex", "pause assis menottes", {"Marcher"}, {}, "pause menottes"},
        {"hex", "pause menottes", {"Marcher", "Tourner à gauche"}, {"marcher menottes"}, "pause menottes"},
        {"hex", "pause menottes", {"Prend Seau"}, {"prend seau", "jette seau"}, "pause menottes"},
        {"hex", "pause menottes", {"Coupe menottes"}, {"coupe menottes"}, "pause"},
        {"kop", "pause assis menottes", {"Se lever", "Marcher", "Coupe menottes"}, {"pause menottes"}, "pause"},
        // The roof's stone carried to the edge and thrown.
        {"hex", "pause", {"Prendre pierre sol", "Marcher", "Jette pierre"}, {"pause pot", "marcher pot"}, "pause"},
        // The dice game: seated, paying, then up or beaten.
        {"hex", "pause", {"Assis", "Donner", "Donner", "Debout"}, {"assis", "donner assis"}, "pause"},
        {"hex", "pause", {"Assis", "Ecroule"}, {"assis"}, "ecroule assis stand"},
        {"hex", "assis", {"Ecroule"}, {}, "ecroule assis stand"},
        {"hex", "pause", {"Ecroule"}, {}, "alonge ecroule"},
        {"hex", "alonge ecroule", {"Se Releve"}, {"se releve"}, "pause"},
        {"hex", "pause", {"Tombe voleur"}, {}, "tombe voleur stand"},
        // Fights, arrows and the sea.
        {"hex", "pause", {"Combattre", "Fin combattre at4"}, {"combattre"}, "pause alonge at4"},
        {"hex", "marcher", {"Combattre", "Fin combattre at5"}, {"combattre"}, "pause alonge at5"},
        {"hex", "pause", {"Combattre", "Fin combattre at6"}, {"combattre"}, "pause alonge at6"},
        {"hex", "pause", {"Meurt fleche"}, {}, "mort fleche"},
        {"hex", "pause", {"Noyer"}, {}, "noye"},
        {"hex", "pause", {"Prendre sac", "Poser", "Montre", "Objet main", "Lancer"}, {}, "pause"},
        // The porter's circuit and his fright.
        {"ppt", "pause", {"Prendre", "Marcher", "Crier"}, {"pause sac", "marcher sac", "crier sac"}, "pause sac"},
        {"ppt", "pause sac", {"Poser"}, {"poser sac"}, "pause"},
        {"ppt", "marcher sac", {"Mourir"}, {}, "mort"},
        {"mpt", "pause", {"Crier", "Mourir"}, {"crier"}, "mort"},
        // Guards: on guard, back, knocked down by the stone.
        {"gpc", "pause", {"Garde", "Attaque", "Garde fin"}, {"en garde", "attaque"}, "pause"},
        {"gpc", "en garde", {"Tombe pierre"}, {"tombe pierre"}, "assome"},
        {"gne", "pause", {"Garde", "Courir"}, {"en garde", "courir"}, "pause"},
        {"spt", "pause", {"Garde", "Crier", "Garde fin", "Attaquer"}, {"en garde", "crier"}, "pause"},
        // The headquarters: the seated officers stand up.
        {"nat", "assis", {"Se lever", "Prendre", "Donner", "Fouille"}, {"se lever"}, "pause"},
        {"acn", "assis", {"Se lever", "Riposte"}, {"se lever", "attaque"}, "pause"},
        // The fire's soldier drinks; the thief strikes; the smith trades.
        {"sfc", "pause", {"Prend bouteille", "Boit"}, {"boit", "boit pose"}, "pause"},
        {"vra", "vol pied gauche", {"Coupe gorge"}, {"coupe gorge"}, "pause"},
        {"for", "pause", {"Prend", "Rend", "Attaquer"}, {}, "pause"},
        {"dea", "pause", {"Lance", "Attaque2", "Attaque2"}, {"lance"}, "pause"},
        {"mik", "pause", {"Marcher", "Montre"}, {"montre"}, "pause"},
        // Things: a stone flies, the bucket and the roof's stone fall, doors open.
        {"o_cai", "start", {"Lancer"}, {"lancer"}, "start"},
        {"o_cai01", "start", {"Lancer"}, {"lancer"}, "start"},
        {"o_sea", "pause", {"Tombe"}, {"tombe"}, "au sol"},
        {"o_prr", "pause", {"Tombe"}, {"tombe"}, "au sol"},
        {"o_pop", "closed", {"Action"}, {"ouvre"}, "ouverte"},
        {"o_pop2", "closed", {"Action"}, {"ouvre"}, "ouverte"},
        {"o_pne2", "closed", {"Action"}, {"ouvre"}, "ouverte"},
    };
    for (const Chain& c : chains) {
        const std::vector<std::string> path = test::PlayAutomaton(c.type, c.from, c.commands);
        std::string shown;
        for (const std::string& state : path)
            shown += " > " + state;
        const std::string where = std::string(c.type) + " from " + c.from + ":" + shown;
        for (const std::string& state : path)
            EXPECT_NE(state[0], '!') << where;
        auto at = path.begin();
        for (const std::string& state : c.passes) {
            at = std::find(at, path.end(), state);
            EXPECT_NE(at, path.end()) << state << " in " << where;
        }
        ASSERT_FALSE(path.empty()) << where;
        EXPECT_EQ(path.back(), c.rest) << where;
    }
    // A command nobody takes on the way is seen as dropped.
    const std::vector<std::string> dropped = test::PlayAutomaton("ppt", "pause sac", {"Voler"});
    EXPECT_NE(std::find(dropped.begin(), dropped.end(), "!Voler"), dropped.end());
}

// The disguise swaps the texture the hero's model names for the other one:
// the model's material names "M_her.TGA", and the two pictures differ.
TEST(Episode1Cast, TheHerosDisguiseIsASecondTextureOfHisModel)
{
    const test::BuiltAutomaton& hero = TypeAutomaton("hex");
    ASSERT_TRUE(hero.found);
    std::string model;
    for (const SAutStatement& s : hero.statements)
        if (s.kind == SAutStatement::header)
            model = s.database;
    CDBDatabase db;
    ASSERT_TRUE(test::ReadBuiltDatabase("Anim_per\\" + model + ".db", db)) << model;
    std::set<std::string> textures;
    for (const auto& [name, material] : db.materials)
        textures.insert(material.texture);
    EXPECT_EQ(textures, std::set<std::string>{"M_her.TGA"});
    std::string plain, disguised;
    ASSERT_TRUE(ReadBuiltEntry("Objets3D", "Anim_per\\M_her.TGA", plain));
    ASSERT_TRUE(ReadBuiltEntry("Objets3D", "Anim_per\\m_hes.tga", disguised));
    EXPECT_EQ(plain.size(), disguised.size());
    EXPECT_NE(plain, disguised);
}

void Write(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    test::WriteFile(file, text);
}

// A cast the game could not play stops the kit with a message naming it.
TEST(Episode1Cast, TheKitRefusesACastTheGameCouldNotPlay)
{
    const std::string hero = "perso hex_corps\n"
                             "pause hex_pause true pause {\n  Defaut pause\n  Marcher marcher\n}\n"
                             "marcher hex_marche true break {\n  Defaut pause\n}\n";
    struct Case {
        const char* what;
        std::string automaton;  // of the type "gde", which moves like the hero
        std::string variant;    // a line after its figure
        const char* message;
    };
    const std::vector<Case> cases = {
        {"a state with no default way on", "perso gde_corps\npause hex_pause true pause {\n  Marcher pause\n}\n", "",
         "state pause has no \"Defaut\" edge"},
        {"a shared animation the hero's automaton does not name",
         "perso gde_corps\npause hex_assis true pause {\n  Defaut pause\n}\n", "", "hex_assis is no animation of hex"},
        {"an animation of its own the kit cannot compute",
         "perso gde_corps\npause gde_voler true pause {\n  Defaut pause\n}\n", "", "no motion voler for gde_voler"},
        {"a state named twice",
         "perso gde_corps\npause hex_pause true pause {\n  Defaut pause\n}\npause hex_marche true {\n  Defaut pause\n}\n",
         "", "two states named pause"},
        {"a colouring that is no picture file", "", "variant gde.bmp cloth=#ff0000\n", "a texture is a .tga file name"},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        Write(dir / "content" / "characters" / "hex.txt", "figure hex height=175\n");
        Write(dir / "content" / "characters" / "hex.aut", hero);
        Write(dir / "content" / "characters" / "gde.txt", "figure gde height=175 moves=hex\n" + c.variant);
        if (!c.automaton.empty())
            Write(dir / "content" / "characters" / "gde.aut", c.automaton);
        const test::RunResult r = test::Run(test::ProgramPath("contentkit").string() + " " +
                                            (dir / "content").string() + " " + (dir / "out").string() + " -j1 2>&1");
        EXPECT_NE(r.exitCode, 0) << c.what;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << c.what << ":\n" << r.out;
    }
}

// The same small cast, sound: it builds, and the type that moves like the
// hero plays the hero's animations and its own.
TEST(Episode1Cast, ATypeWithItsOwnStatesSharesTheHerosAnimations)
{
    test::TempDir dir;
    Write(dir / "content" / "characters" / "hex.txt", "figure hex height=175 texture=M_her.TGA\n"
                                                      "variant m_hes.tga cloth=#9a3028\n");
    Write(dir / "content" / "characters" / "hex.aut",
          "perso hex_corps\npause hex_pause true pause {\n  Defaut pause\n  Marcher marcher\n}\n"
          "marcher hex_marche true break {\n  Defaut pause\n}\n");
    Write(dir / "content" / "characters" / "gde.txt", "figure gde height=175 moves=hex\n");
    Write(dir / "content" / "characters" / "gde.aut",
          "perso gde_corps\npause hex_pause true pause {\n  Defaut pause\n  Garde \"en garde\"\n}\n"
          "\"en garde\" gde_garde true pause {\n  Defaut \"en garde\"\n}\n");
    const test::RunResult r = test::Run(test::ProgramPath("contentkit").string() + " " + (dir / "content").string() +
                                        " " + (dir / "out").string() + " -j1 2>&1");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const test::RunResult listing = test::Run(test::ProgramPath("bftool").string() + " list " +
                                              (dir / "out" / "BigFile" / "Objets3D.bf").string() + " 2>&1");
    ASSERT_EQ(listing.exitCode, 0) << listing.out;
    for (const char* entry : {"hex_pause.db", "hex_marche.db", "gde_garde.db", "gde_corps.db", "gde.TGA", "M_her.TGA",
                              "m_hes.tga"})
        EXPECT_NE(listing.out.find(entry), std::string::npos) << entry << "\n" << listing.out;
    for (const char* entry : {"gde_pause.db", "hex.TGA"})
        EXPECT_EQ(listing.out.find(entry), std::string::npos) << entry << "\n" << listing.out;
}

} // namespace
