#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/console.h"
#include "game/scenario/callbacks.h"

namespace {

std::vector<std::string> gLines;
void Collect(char const* line) { gLines.emplace_back(line); }

class Callbacks : public ::testing::Test {
protected:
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
    for (const char* name : kNames)
        EXPECT_TRUE(ExecutCalback(name, "p_hex", "x_epee", "", "", "")) << name;
    for (const std::string& line : gLines)
        EXPECT_EQ(line.find("n'est pas enregistr"), std::string::npos) << line;
}

TEST_F(Callbacks, AnyOtherNameRunsNothing)
{
    for (const char* name : {"metenmain", "MetEnMain ", "Supprime", ""}) {
        gLines.clear();
        EXPECT_FALSE(ExecutCalback(name, "p_hex", "x_epee", "", "", "")) << name;
        EXPECT_EQ(gLines, std::vector<std::string>{"La fonction de callback : " + std::string(name) +
                                                   " n'est pas enregistrée\n"});
    }
    // A name from a file may hold a zero byte.
    EXPECT_FALSE(ExecutCalback(std::string("MetEnMain\0x", 11), "p_hex", "x_epee", "", "", ""));
}

} // namespace
