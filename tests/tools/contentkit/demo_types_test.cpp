// The entity types of the demo data: each automaton reads and checks
// without an error line, and each type binds its model, skeleton, plates
// and textures without an error box.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "game/entities/automaton.h"
#include "game/entities/type.h"
#include "game/state/interface_moteur.h"
#include "tests/support/fixtures.h"
#include "tests/tools/contentkit/built_types.h"

namespace {

namespace fs = std::filesystem;

// The hero and the test mission's cast.
const char* const kCharacters[] = {"hex", "sfc", "ppt", "vra", "spt", "mik", "gne", "for", "gpc",
                                   "che", "dea", "det", "nat", "acn", "mer", "pra", "mot", "kop"};
// The screen fades' plate, the blob shadow, the objects the test mission
// puts in the hero's bag, its doors and its boat.
const char* const kObjects[] = {"fondu_ecran", "ombrecorps", "x_epe", "x_sce", "x_bou",  "x_tri",  "o_coh", "o_cai",
                                "x_des",       "x_bdm",      "o_mar", "petale1", "o_pne", "o_pne2", "o_pqg", "o_pqg2",
                                "bch"};

// The folder is looked up on the first call and kept for the whole run. The reference stays valid
// because the path is a static.
const fs::path& Bin()
{
    static const fs::path bin = test::ProgramPath("meridane").parent_path();
    return bin;
}

// Works through the programs themselves: bftool lists the archive, each automaton is copied out to
// a numbered file in a temporary folder, and auttool reads that file back and checks it.
TEST(DemoTypes, EveryAutomatonPassesItsCheck)
{
    const test::RunResult list = test::Run(test::ProgramPath("bftool").string() + " list '" +
                                           (Bin() / "BigFile" / "Automate.bf").string() + "' 2>&1");
    ASSERT_EQ(list.exitCode, 0) << list.out;
    std::istringstream names(list.out);
    std::string line;
    int automata = 0;
    test::TempDir dir;
    while (std::getline(names, line)) {
        // The name runs from "Auto_" to the next space or tab, or to the line's end if there is
        // none, so other columns on the line do not matter.
        const std::size_t at = line.find("Auto_");
        if (at == std::string::npos)
            continue;
        std::string name = line.substr(at);
        name = name.substr(0, name.find_first_of(" \t"));
        // The length is tested first: for a name under four characters, size() - 4 would wrap
        // round and compare would throw.
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".aut") != 0)
            continue;
        // Files are named 0.aut, 1.aut and so on, which keeps the entry's backslash out of the
        // path. The same counter gives the total checked at the end.
        const fs::path file = dir.path() / (std::to_string(automata++) + ".aut");
        // Standard error is not merged here, since it would end up inside the automaton's file.
        const test::RunResult cat = test::Run(test::ProgramPath("bftool").string() + " cat '" +
                                              (Bin() / "BigFile" / "Automate.bf").string() + "' '" + name + "' > '" +
                                              file.string() + "'");
        ASSERT_EQ(cat.exitCode, 0) << name;
        // A prefix test: rfind from position 0 can match at the start only. It picks the switch
        // auttool reads the file with.
        const bool objet = name.rfind("Auto_obj", 0) == 0;
        const test::RunResult dump = test::Run(test::ProgramPath("auttool").string() + " dump '" + file.string() +
                                               "'" + (objet ? " --objet" : " --perso") + " 2>/dev/null");
        EXPECT_EQ(dump.exitCode, 0) << name << "\n" << dump.out;
        EXPECT_NE(dump.out.find("verification: ok"), std::string::npos) << name << "\n" << dump.out;
        EXPECT_EQ(dump.out.find("erreur"), std::string::npos) << name << "\n" << dump.out;
    }
    // Without this an empty listing would pass, as the loop would check nothing. Object automata
    // count towards the total too.
    EXPECT_GE(automata, int(std::size(kCharacters))) << list.out;
}

using DemoTypeBinding = test::BuiltTypesTest;

TEST_F(DemoTypeBinding, EveryCharacterTypeBindsItsSkinnedFigure)
{
    for (const char* name : kCharacters) {
        CType* type = test::BindWhole(name, 2);
        ASSERT_NE(type, nullptr);
        EXPECT_TRUE(type->IsScript()) << name;
        EXPECT_TRUE(type->IsSquelette()) << name;
        EXPECT_TRUE(type->IsPlaqueRepere()) << name;
        std::set<std::string> frames;
        for (auto e = type->GetSkeleton().Begin(); e != type->GetSkeleton().End(); ++e)
            frames.insert(e->Name());
        // The walk tests look up "bassin" and "tete" by name and hang the porter's sack on
        // "mainG", so a renamed frame breaks them as well.
        for (const char* frame : {"_repere_", "bassin", "tete", "etui", "mainD", "mainG"})
            EXPECT_TRUE(frames.count(frame)) << name << " has no frame " << frame;
        for (const char* state : {"pause", "marcher", "courir", "dialoguer", "tomber", "reception", "debut tomber"})
            EXPECT_TRUE(type->GetmapAnimSet().count(state)) << name << " has no state " << state;
        type->Supprime(&liste_type);
    }
}

TEST_F(DemoTypeBinding, EveryObjectModelBindsWithItsTexture)
{
    for (const char* name : kObjects) {
        // The expected text follows the type's name: for "bch" it is "Loading bch.TGA".
        CType* type = test::BindWhole(name, 1, std::string("Loading ") + name + ".TGA");
        ASSERT_NE(type, nullptr);
        type->Supprime(&liste_type);
    }
}

// Doors open on "Action" and rest in "closed"; the boat has its pole push.
TEST_F(DemoTypeBinding, DoorsAndTheBoatHaveTheirStatesAndEdges)
{
    // Each row is a type with its pairs of state and command. An open "o_pne" must take "Action"
    // as well as a closed one.
    const std::pair<const char*, std::vector<std::pair<const char*, const char*>>> kinds[] = {
        {"o_pne", {{"closed", "Action"}, {"ouverte", "Action"}}},
        {"o_pqg2", {{"closed", "Action"}}},
        {"bch", {{"pause", "Pousse perche"}}},
    };
    for (const auto& [name, edges] : kinds) {
        CType* type = new CType(&liste_type, name, 1, false);
        ASSERT_TRUE(type->IsValide()) << name;
        EXPECT_TRUE(type->IsScript()) << name;
        CStateAutomata& automata = type->GetCStateAutomata();
        for (const auto& [state, command] : edges) {
            const auto from = automata.Find(state);
            // Fatal, because the end iterator must not go on to the transition check below.
            ASSERT_TRUE(from != automata.End()) << name << " has no state " << state;
            EXPECT_FALSE(TransitionIsBloquant(automata, from, CInterfaceMoteur::GetCodeCommande(command)))
                << name << ": " << state << " by " << command;
        }
        type->Supprime(&liste_type);
    }
}

// Every object type the inventory texts describe has a model to show in the bag.
TEST_F(DemoTypeBinding, EveryInventoryObjectHasAModel)
{
    // The single quotes keep the shell from eating the backslashes in the entry's name.
    const test::RunResult texts = test::Run(test::ProgramPath("bftool").string() + " cat '" +
                                            (Bin() / "BigFile" / "Dialogue.bf").string() +
                                            "' 'Dialogue\\Francais\\Objets.txt'");
    ASSERT_EQ(texts.exitCode, 0);
    std::istringstream lines(texts.out);
    std::string line;
    int types = 0;
    while (std::getline(lines, line)) {
        if (line.rfind("[1.obj] ", 0) != 0)
            continue;
        // The tag with its space is 8 characters, so "[1.obj] x_epe" gives "x_epe". With CRLF line
        // ends getline leaves the carriage return, which would otherwise become part of the type's
        // name.
        std::string name = line.substr(8);
        if (!name.empty() && name.back() == '\r')
            name.pop_back();
        ++types;
        if (CType* type = test::BindWhole(name, 1))
            type->Supprime(&liste_type);
    }
    // Fails if no line carried the tag, when the loop would have bound nothing.
    EXPECT_GT(types, 0) << texts.out;
}

} // namespace
