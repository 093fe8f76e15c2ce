/*
 * Checks how one scenario pass picks the code to run for a story position made of mission, episode
 * and sequence. ExecuteScenario first deals with the inventory and subject keys, then calls the
 * range functions whose bounds hold the position, in table order, and last the entry of the
 * mission. The fixture registers small functions that write their number into a shared trace, and
 * each test sets a position, runs a pass and compares the trace. The tables, the console handler
 * and the global game state are shared with the rest of the program, so the fixture saves what it
 * replaces and puts it back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "game/entities/effects.h"
#include "game/scenario/decor_events.h"
#include "game/scenario/dispatch.h"
#include "game/scenario/script_music.h"
#include "game/state/interface_moteur.h"
#include "game/ui/interface3d.h"
#include "game/ui/interface3d_state.h"

namespace {

using CIM = CInterfaceMoteur;

// The tables hold plain function pointers, which cannot capture a test's data, so the trace has to
// be global.
std::vector<std::string> gTrace;
std::vector<std::string> gLines;
void Collect(char const* line) { gLines.emplace_back(line); }

// Number of the range row that answers false. Rows are numbered from 1, so 0 stops none.
int gStopAt = 0;

// Each number makes a separate function with its own address, so the trace can tell which table
// row was called.
template <int row>
bool Range(CInterfaceMoteur*)
{
    gTrace.push_back("plage " + std::to_string(row));
    return row != gStopAt;
}

// Writes the position as it stands at the call, for instance "mission 1 1.3", so a position
// changed earlier in the same pass shows up in the trace.
template <int mission>
void Entry(CInterfaceMoteur* Interf)
{
    gTrace.push_back("mission " + std::to_string(mission) + " " + std::to_string(Interf->episode) + "." +
                     std::to_string(Interf->sequence));
}

// Test entries in the tables, a game-state object of its own.
class Dispatch : public ::testing::Test {
protected:
    // The tables are copied before anything is registered. Registration replaces the function of a
    // row that already has the given bounds, it adds no row, so each call here must name bounds
    // the table really has.
    Dispatch()
        : iPlages(tableFonctionPlages), iEntries(tableEntryMission),
          iOldHandler(Vezaziz::ConsoleCallbackFunction(Collect))
    {
        gTrace.clear();
        gLines.clear();
        gStopAt = 0;
        EXPECT_TRUE(EnregistreFonctionPlages(1, 1, 1, 4, 5, 10, Range<1>));
        EXPECT_TRUE(EnregistreFonctionPlages(1, 1, 1, 1, 1, 3, Range<2>));
        EXPECT_TRUE(EnregistreFonctionPlages(1, 1, 3, 1, 1, 5, Range<3>));
        EXPECT_TRUE(EnregistreFonctionPlages(1, 1, 1, 1, 1, 7, Range<4>));
        EXPECT_TRUE(EnregistreFonctionPlages(3, 1, 1, 3, 1, 5, Range<5>));
        EXPECT_TRUE(EnregistreFonctionPlages(4, 1, 1, 4, 5, 1, Range<6>));
        EXPECT_TRUE(EnregistreEntryMission(1, Entry<1>));
        EXPECT_TRUE(EnregistreEntryMission(3, Entry<3>));
        EXPECT_TRUE(EnregistreEntryMission(4, Entry<4>));
        im = std::make_unique<CInterfaceMoteur>();
    }
    ~Dispatch() override
    {
        // The story's start registers its screen fades.
        CEffets::DeleteAll();
        im.reset();
        // A game ended by a missing mission asked for the menu.
        start_requested = false;
        request_to_start_at = -1.0f;
        DISABLE_game_in_progress = false;
        mode_PRE_INTERFACE = false;
        // This is the mode of the global object. The passes run on im, but ending the game changes
        // the global one.
        InterfaceMoteur.Mode(iMode);
        FreeMusique();  // made by the story's start
        tableFonctionPlages = iPlages;
        tableEntryMission = iEntries;
        Vezaziz::ConsoleCallbackFunction(iOldHandler);
    }
    void At(uint8_t m, uint8_t e, uint8_t s)
    {
        im->mission = m;
        im->episode = e;
        im->sequence = s;
    }

    std::unique_ptr<CInterfaceMoteur> im;

private:
    std::array<FonctionPlages, 6> iPlages;
    std::array<PEntryMission, 4> iEntries;
    Vezaziz::ConsoleHandler iOldHandler;
    uint8_t iMode = InterfaceMoteur.Mode();
};

using Trace = std::vector<std::string>;

TEST_F(Dispatch, RangeRowsRunInTableOrder)
{
    struct Case {
        uint8_t m, e, s;
        Trace trace;
    };
    // Bounds are inclusive and compared as whole positions. 1.1.6 lies past row 2 (1.1.1 to 1.1.3)
    // and row 3 (1.1.3 to 1.1.5) but inside row 4, which ends at 1.1.7. 1.2.0 is inside row 1
    // although its sequence is below the 1 of that row's lower bound. Outside all the ranges, as
    // at 1.1.0, the mission entry still runs.
    const Case kCases[] = {
        {1, 1, 3, {"plage 1", "plage 2", "plage 3", "plage 4", "mission 1 1.3"}},
        {1, 1, 1, {"plage 1", "plage 2", "plage 4", "mission 1 1.1"}},
        {1, 1, 6, {"plage 1", "plage 4", "mission 1 1.6"}},
        {1, 2, 0, {"plage 1", "mission 1 2.0"}},
        // The event sub-step takes no part; 4.5.10 is the last position.
        {3, 1, 5, {"plage 1", "plage 5", "mission 3 1.5"}},
        {4, 5, 1, {"plage 1", "plage 6", "mission 4 5.1"}},
        {4, 5, 10, {"plage 1", "mission 4 5.10"}},
        {4, 5, 11, {"mission 4 5.11"}},
        {1, 1, 0, {"mission 1 1.0"}},
    };
    for (const Case& c : kCases) {
        gTrace.clear();
        At(c.m, c.e, c.s);
        im->evenement = 200;
        im->ExecuteScenario();
        EXPECT_EQ(gTrace, c.trace) << int(c.m) << "." << int(c.e) << "." << int(c.s);
    }
}

TEST_F(Dispatch, ARangeFunctionAnsweringFalseEndsThePass)
{
    At(1, 1, 3);
    // Row 4 also holds 1.1.3, so its absence from the trace shows that the pass stopped at row 3.
    // In the full pass below the mission entry is missing for the same reason.
    gStopAt = 3;
    im->configKey[CIM::action].active = 1;
    im->configKey[CIM::action].commandeLue = 1;
    EXPECT_FALSE(DispatchPlages(im.get()));
    EXPECT_EQ(gTrace, (Trace{"plage 1", "plage 2", "plage 3"}));

    gTrace.clear();
    im->ExecuteScenario();
    EXPECT_EQ(gTrace, (Trace{"plage 1", "plage 2", "plage 3"}));
    // The frame's bookkeeping still closes.
    EXPECT_EQ(im->configKey[CIM::action].activeR, 1);
}

TEST_F(Dispatch, RegistrationFindsRowsByTheirBounds)
{
    // Row 2 starts at 1.1.1 but ends at 1.1.3, so a differing upper bound alone makes the lookup
    // fail. Mission entries exist for 1 to 4 only.
    EXPECT_FALSE(EnregistreFonctionPlages(1, 1, 1, 1, 1, 4, Range<1>));
    EXPECT_FALSE(EnregistreEntryMission(0, Entry<1>));
    EXPECT_FALSE(EnregistreEntryMission(5, Entry<1>));
}

TEST_F(Dispatch, TheStoryStartsAtMissionZero)
{
    At(0, 0, 0);
    // One pass moves the story to 1.1.0 and already runs mission 1 there. No range function is
    // called, as the first range starts at 1.1.1.
    im->ExecuteScenario();
    EXPECT_EQ(im->mission, 1);
    EXPECT_EQ(im->episode, 1);
    EXPECT_EQ(im->sequence, 0);
    EXPECT_EQ(gTrace, (Trace{"mission 1 1.0"}));
}

TEST_F(Dispatch, AMissionNotBuiltEndsTheGame)
{
    // Past the four missions and the test mission there is nothing to run.
    At(6, 1, 1);
    EXPECT_TRUE(DispatchMission(im.get()));
    EXPECT_TRUE(gLines.empty());
    EXPECT_FALSE(Interface3D_IsStartRequested());

    // A null entry is accepted and is how a mission counts as not available.
    EXPECT_TRUE(EnregistreEntryMission(2, nullptr));
    At(2, 1, 4);
    EXPECT_TRUE(DispatchMission(im.get()));
    ASSERT_FALSE(gLines.empty());
    EXPECT_EQ(gLines.front(), "La mission 2 n'est pas disponible : fin de la partie\n");
    EXPECT_TRUE(gTrace.empty());
    // The menu is due and the play mode is left at once: the next frames
    // run no scenario pass to say it again, and the game cannot be resumed.
    EXPECT_TRUE(Interface3D_IsStartRequested());
    EXPECT_EQ(InterfaceMoteur.Mode(), CIM::kModeMenu);
    EXPECT_TRUE(DISABLE_game_in_progress);
}

TEST_F(Dispatch, NoLevelCodeRunsWhileTheInventoryIsOpen)
{
    At(1, 1, 3);
    im->mode = CIM::kModeInventaire;
    im->ExecuteScenario();
    EXPECT_TRUE(gTrace.empty());
    EXPECT_EQ(im->mode, CIM::kModeInventaire);

    // The inventory key closes it.
    im->configKey[CIM::inventaire].active = 1;
    // The pass that closes the inventory runs no level code either, so the trace stays empty until
    // the next one.
    im->ExecuteScenario();
    EXPECT_EQ(im->mode, CIM::kModeJeu);
    EXPECT_EQ(im->configKey[CIM::inventaire].commandeLue, 1);
    EXPECT_TRUE(gTrace.empty());
}

TEST_F(Dispatch, TheInventoryKeyIsConsumedWithoutAHeroToSteer)
{
    At(1, 2, 0);
    // The game object has no hero here, so the inventory stays shut, yet the key is marked as read
    // and the scenario runs as usual.
    im->configKey[CIM::inventaire].active = 1;
    im->ExecuteScenario();
    EXPECT_EQ(im->mode, CIM::kModeJeu);
    EXPECT_EQ(im->configKey[CIM::inventaire].commandeLue, 1);
    EXPECT_EQ(gTrace, (Trace{"plage 1", "mission 1 2.0"}));
}

TEST_F(Dispatch, SubjectKeysSkipOnlyABlockingLine)
{
    At(1, 2, 0);
    // With kModeDialogueNB beside the dialogue bit the line does not block, and the pass leaves
    // the subject keys alone.
    im->mode = CIM::kModeJeu | CIM::kModeDialogue | CIM::kModeDialogueNB;
    im->configKey[CIM::sujet_ok].active = 1;
    im->ExecuteScenario();
    EXPECT_EQ(im->configKey[CIM::sujet_ok].commandeLue, 0);
    EXPECT_EQ(im->configKey[CIM::sujet_up].active, 0);

    im->mode = CIM::kModeJeu | CIM::kModeDialogue;
    im->ExecuteScenario();
    // Only sujet_ok was set, but skipping a blocking line marks all four subject keys as pressed
    // and read.
    for (int row : {CIM::sujet_ok, CIM::sujet_up, CIM::sujet_down, CIM::sujet_exit}) {
        EXPECT_EQ(im->configKey[row].active, 1) << row;
        EXPECT_EQ(im->configKey[row].activeR, 1) << row;
        EXPECT_EQ(im->configKey[row].commandeLue, 1) << row;
    }
}

TEST_F(Dispatch, DecorCodesChooseTheirFirstRow)
{
    // A code may stand in several rows, so the search returns the first match, or null when there
    // is none.
    auto first = [](const char* code) -> PFonctionDecors {
        for (const FonctionDecors& row : tableFonctionDecors)
            if (std::string(row.nomDecors) == code)
                return row.fonctionDecors;
        return nullptr;
    };
    EXPECT_EQ(first("MAK"), &EvenementMAK);
    // Code and function name need not agree: EPR leads to EvenementEP2, while EP2 is no code in
    // the table.
    EXPECT_EQ(first("EPR"), &EvenementEP2);
    EXPECT_EQ(first("EP2"), nullptr);
    for (const char* forest : {"FO1", "FO5", "FO9", "FOC"})
        EXPECT_EQ(first(forest), &EvenementFOR) << forest;
}

// The inventory key opens the inventory only for a hero the player steers.
} // namespace
