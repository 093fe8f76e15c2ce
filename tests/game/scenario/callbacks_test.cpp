/*
 * Runs scenario callbacks by name through ExecutCalback and checks both its answer and the effect
 * on the game. The Callbacks fixture diverts console output into gLines, so a refused name can be
 * recognised by its message; its tests build no scenario and look only at which names are
 * accepted. The CallbackCalls tests build the small world of kWorld and read the inventory, active
 * states and command queue after each call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/console.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/scenario/callbacks.h"
#include "game/scenario/script_inventory.h"
#include "game/state/interface_moteur.h"
#include "tests/support/scenario_harness.h"

namespace {

std::vector<std::string> gLines;
void Collect(char const* line) { gLines.emplace_back(line); }

class Callbacks : public ::testing::Test {
protected:
    // Installing Collect returns the handler it replaces, which the destructor puts back. gLines
    // outlives each test, so it is emptied here.
    Callbacks() : iOldHandler(Vezaziz::ConsoleCallbackFunction(Collect)) { gLines.clear(); }
    ~Callbacks() override { Vezaziz::ConsoleCallbackFunction(iOldHandler); }

private:
    Vezaziz::ConsoleHandler iOldHandler;
};

TEST_F(Callbacks, TheClosedTableRunsItsNames)
{
    const char* kNames[] = {
        "AddObjetInventaire", "RemoveObjetInventaire", "MetEnMain",      "EnleveEnMain",
        "Attache",            "Dettache",              "SendPersoObjetCommande", "VidePersoObjetCommande",
        "GoPersoObjetEtat",   "Place",                 "VaPretEntite",   "StopPoursuite",
        "StopIa",             "RunIa",                 "Active",         "ActiveDesactive",
        "Desactive",          "ControlPerso",          "Track",          "ReplaceOrigine",
        "StopCollision",      "RunCollision",          "OrienteComme",   "OrientePersoEntite",
        "PoseObjetLieu",      "PauseAnim",             "RestoreMap",     "PlayCinematique",
    };
    // With no scenario built, only acceptance is checked, not any effect. The text searched for
    // below stops before the accented letter, so the match does not depend on its encoding.
    for (const char* name : kNames)
        EXPECT_TRUE(ExecutCalback(name, "p_hex", "x_epee", "", "", "")) << name;
    for (const std::string& line : gLines)
        EXPECT_EQ(line.find("n'est pas enregistr"), std::string::npos) << line;
}

// Names match exactly: another case, a trailing space or an empty name is refused. The zero-byte
// name is 11 characters long; compared as a C string it would pass for MetEnMain.
TEST_F(Callbacks, AnyOtherNameRunsNothing)
{
    for (const char* name : {"metenmain", "MetEnMain ", "Supprime", ""}) {
        gLines.clear();
        EXPECT_FALSE(ExecutCalback(name, "p_hex", "x_epee", "", "", "")) << name;
        // Comparing the whole vector also proves that a refusal prints exactly one line.
        EXPECT_EQ(gLines, std::vector<std::string>{"La fonction de callback : " + std::string(name) +
                                                   " n'est pas enregistrée\n"});
    }
    // A name from a file may hold a zero byte.
    EXPECT_FALSE(ExecutCalback(std::string("MetEnMain\0x", 11), "p_hex", "x_epee", "", "", ""));
}

// A mission's library adds its own names; the table's own and those added
// before keep theirs.
std::vector<std::string> gAjoute;
TEST_F(Callbacks, AnAddedNameRunsWithItsFiveParameters)
{
    const PCalbackMission ajoute = [](const std::string& p1, const std::string& p2, const std::string& p3,
                                      const std::string& p4, const std::string& p5) {
        gAjoute = {p1, p2, p3, p4, p5};
    };
    EXPECT_FALSE(EnregistreCalback("MetEnMain", ajoute));
    ASSERT_TRUE(EnregistreCalback("TestCalbackAjoute", ajoute));
    EXPECT_FALSE(EnregistreCalback("TestCalbackAjoute", ajoute));
    EXPECT_TRUE(ExecutCalback("TestCalbackAjoute", "a", "b", "c", "d", "e"));
    EXPECT_EQ(gAjoute, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    // Emptied so that the last check can tell a refused call from the values left by the accepted
    // one.
    gAjoute.clear();
    EXPECT_FALSE(ExecutCalback("testcalbackajoute", "a", "b", "c", "d", "e"));
    EXPECT_TRUE(gAjoute.empty());
}

constexpr const char* kWorld = R"(
decor PAG
perso p_hex hex PAG 0 0 0
perso p_garde garde PAG 100 0 0
objet x_epee epee PAG 0 0 -100
objet x_coffre coffre PAG 100 0 -200
)";

// The parameters reach the functions in their places; the fourth and
// fifth reach none.
TEST(CallbackCalls, TheParametersTheirRowsPass)
{
    test::Scenario world(kWorld);
    EXPECT_TRUE(ExecutCalback("AddObjetInventaire", "p_hex", "x_epee", "", "x_coffre", "p_garde"));
    EXPECT_TRUE(PossedeObjet("p_hex", "x_epee"));
    EXPECT_TRUE(ExecutCalback("MetEnMain", "p_hex", "x_epee", "", "", ""));
    EXPECT_EQ(AObjetMain("p_hex"), "x_epee");
    EXPECT_TRUE(ExecutCalback("EnleveEnMain", "p_hex", "x_epee", "", "", ""));
    EXPECT_EQ(AObjetMain("p_hex"), "");

    // Only the first parameter is switched off. This leaves p_garde inactive and x_coffre active,
    // so the next call has to change both.
    EXPECT_TRUE(ExecutCalback("Desactive", "p_garde", "x_coffre", "", "", ""));
    EXPECT_FALSE(world.Perso("p_garde").IsActif());
    EXPECT_TRUE(world.Objet("x_coffre").IsActif());
    EXPECT_TRUE(ExecutCalback("ActiveDesactive", "p_garde", "x_coffre", "", "", ""));
    EXPECT_TRUE(world.Perso("p_garde").IsActif());
    EXPECT_FALSE(world.Objet("x_coffre").IsActif());
    // The same entity on both sides ends inactive.
    EXPECT_TRUE(ExecutCalback("ActiveDesactive", "p_garde", "p_garde", "", "", ""));
    // p_garde was active before the call, so ending inactive shows that the first parameter is
    // activated before the second is deactivated.
    EXPECT_FALSE(world.Perso("p_garde").IsActif());
}

// Queued once, without a callback; the same command again adds to the
// last entry's repeat count.
TEST(CallbackCalls, ACommandQueuedByACallbackAddsUp)
{
    test::Scenario world(kWorld);
    // A reference to the live queue, so the later checks see each change.
    const auto& liste = world.Perso("p_hex").liste_action;
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(ExecutCalback("SendPersoObjetCommande", "p_hex", "Marcher", "Courir", "", ""));
    // An assertion, because liste[0] is read next. The first call adds the entry and the second
    // raises nb_event from 1 to 2.
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].next_event, CInterfaceMoteur::GetCodeCommande("Marcher"));
    EXPECT_EQ(liste[0].nb_event, 2);
    // The joined text is empty only if all three fields are, so "Courir" was stored in none of
    // them.
    EXPECT_EQ(liste[0].calback + liste[0].param1 + liste[0].orient, "");
    EXPECT_FALSE(liste[0].deplacement);
    // One call removes the whole entry, even with a repeat count of 2.
    EXPECT_TRUE(ExecutCalback("VidePersoObjetCommande", "p_hex", "Marcher", "", "", ""));
    EXPECT_TRUE(liste.empty());
}

} // namespace
