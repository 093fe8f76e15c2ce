/*
 * Follows scripted and live input from text to effect: script lines become events, the events of
 * one frame go into the host's keyboard queue, and the key handlers turn the last key into a pause
 * or a request for the menu. The switches of a run are read here too. The handler tests work on
 * globals (the last key, the mode, the pause flag, the medallion's state), so each sets what it
 * depends on or puts back what later tests could trip over. Time comes from a virtual clock where
 * a delay matters.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "game/common/input_script.h"
#include "game/common/run_control.h"
#include "game/common/shell_globals.h"
#include "game/shell/input_handlers.h"
#include "game/state/interface_moteur.h"
#include "game/ui/interface3d.h"
#include "game/ui/interface3d_state.h"
#include "game/ui/interface_dispatcher.h"
#include "platform/host/input_queue.h"
#include "platform/host/time_source.h"
#include "platform/keyboard.h"

namespace {

TEST(InputScript, ReadsKeysButtonsAndMovesInFrameOrder)
{
    // The frames stand in the file as 3, 3, 1, 2, 2 and must come out as 1, 2, 2, 3, 3, with lines
    // of one frame kept in file order. The comment and the empty line give no event, and neither
    // capitals nor a carriage return spoil a line.
    std::istringstream in("# a script\n"
                          "\n"
                          "3 escape down\n"
                          "3 ESCAPE up\r\n"
                          "1 left down 100 50\n"
                          "2 move 7 8\n"
                          "2 right up\n");
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(ParseInputScript(in, events, error)) << error;
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].frame, 1);
    EXPECT_EQ(events[0].kind, ScriptEvent::button);
    EXPECT_EQ(events[0].code, 0u);
    EXPECT_TRUE(events[0].down);
    // The pointer flag tells whether the line gave a position; "right up" below gives none, so its
    // x and y mean nothing.
    EXPECT_TRUE(events[0].pointer);
    EXPECT_EQ(events[0].x, 100);
    EXPECT_EQ(events[0].y, 50);
    EXPECT_EQ(events[1].kind, ScriptEvent::move);
    EXPECT_EQ(events[2].kind, ScriptEvent::button);
    EXPECT_EQ(events[2].code, 1u);
    EXPECT_FALSE(events[2].pointer);
    EXPECT_EQ(events[3].kind, ScriptEvent::key);
    EXPECT_EQ(events[3].code, 0x01u);
    EXPECT_TRUE(events[3].down);
    EXPECT_FALSE(events[4].down);
}

// "left" and "right" are the buttons; the arrow keys of those names are
// written with "key:".
TEST(InputScript, NamesTheArrowKeysThatShareTheButtonsNames)
{
    std::istringstream in("1 key:left down\n1 KEY:Right up\n2 key:escape down\n");
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(ParseInputScript(in, events, error)) << error;
    ASSERT_EQ(events.size(), 3u);
    for (const ScriptEvent& e : events) {
        EXPECT_EQ(e.kind, ScriptEvent::key);
        EXPECT_FALSE(e.pointer);
    }
    EXPECT_EQ(events[0].code, 0xCBu);
    EXPECT_TRUE(events[0].down);
    EXPECT_EQ(events[1].code, 0xCDu);
    EXPECT_FALSE(events[1].down);
    EXPECT_EQ(events[2].code, 0x01u);
}

TEST(InputScript, RefusesLinesItCannotRead)
{
    for (const char* line : {"x escape down", "-1 escape down", "3 nokey down", "3 escape sideways", "3 escape",
                             "3 move 1", "3 left down 5", "3 escape down extra", "3 move 1 2 3", "3 key:left down 5 6",
                             "3 key: down", "3 key:nokey up"}) {
        // A good line comes first, so the error has to count lines: it must say 2 and repeat the
        // refused text unchanged.
        std::istringstream in(std::string("1 f4 down\n") + line + "\n");
        std::vector<ScriptEvent> events;
        std::string error;
        EXPECT_FALSE(ParseInputScript(in, events, error)) << line;
        EXPECT_EQ(error, std::string("line 2: ") + line);
    }
}

// A keys file cut at any byte: the whole lines before the cut are read,
// and the cut line is read or named.
TEST(InputScript, AScriptCutAnywhereKeepsItsWholeLinesOrNamesTheCutOne)
{
    const std::string text = "1 f4 down\n2 left down 100 50\n3 move 7 8\n4 key:right up\n";
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        const std::string prefix = text.substr(0, cut);
        std::istringstream in(prefix);
        std::vector<ScriptEvent> events;
        std::string error;
        const long whole = static_cast<long>(std::count(prefix.begin(), prefix.end(), '\n'));
        if (ParseInputScript(in, events, error)) {
            EXPECT_GE(static_cast<long>(events.size()), whole) << cut;
            // The cut line may still read as a shorter valid one: "2 left down" without its
            // position is an event, which makes one more than the whole lines.
            EXPECT_LE(static_cast<long>(events.size()), whole + 1) << cut;
        } else {
            // Searching backwards from position 0 can only match at the start, so this tests the
            // prefix of the message.
            EXPECT_EQ(error.rfind("line " + std::to_string(whole + 1) + ": ", 0), 0u) << cut << ": " << error;
        }
    }
}

TEST(InputScript, InjectsOnlyTheFramesEvents)
{
    // The queue is shared by the process: it is emptied before and after, and the keyboard is
    // acquired with room for 16 records before anything is injected.
    host::ResetInput();
    host::AcquireKeyboard(true);
    host::KeyboardBufferSize(16);
    std::istringstream in("1 f4 down\n2 f4 up\n2 escape down\n");
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(ParseInputScript(in, events, error));
    // Frame 2 holds the release of F4 and the press of escape; the F4 press of frame 1 must stay
    // out.
    InjectFrameEvents(events, 2);
    const auto& records = host::KeyboardRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].scanCode, 0x3E);
    EXPECT_FALSE(records[0].down);
    EXPECT_EQ(records[1].scanCode, 0x01);
    EXPECT_TRUE(records[1].down);
    host::AcquireKeyboard(false);
    host::ResetInput();
}

TEST(RunOptions, ReadsTheRunSwitchesAndLeavesTheGamesAlone)
{
    RunOptions options;
    std::string error;
    // "-w" and "-x 800" belong to the game and are passed over without an error. A shot is split
    // at its first colon, so "60:b:c.tga" is frame 60 and the path "b:c.tga".
    ASSERT_TRUE(ReadRunOptions({"-w", "--frames", "60", "-x", "800", "--shot", "10:a.tga", "--shot", "60:b:c.tga"},
                               options, error))
        << error;
    EXPECT_EQ(options.frames, 60);
    ASSERT_EQ(options.shots.size(), 2u);
    EXPECT_EQ(options.shots[0].frame, 10);
    EXPECT_EQ(options.shots[0].path, "a.tga");
    EXPECT_EQ(options.shots[1].path, "b:c.tga");
    EXPECT_FALSE(options.help);

    // Refused are missing values, a negative or half-numeric count, shot frame 0, an empty path
    // and an unknown double-dash switch.
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{"--frames"}, {"--frames", "-3"}, {"--frames", "6x"},
                                               {"--shot", "0:a.tga"}, {"--shot", "5:"}, {"--keys"}, {"--fast"}})
        EXPECT_FALSE(ReadRunOptions(bad, options, error)) << bad[0];
}

TEST(KeyHandlers, F4PausesOnReleaseNotOnPress)
{
    pauseJeu = false;
    const unsigned f4 = Vezaziz::CKeyboard::cScancode[62];
    // LastKey is set with an entry of cScancode and read back as the index of that entry, here 62.
    Vezaziz::CKeyboard::LastKey(f4);
    ASSERT_EQ(Vezaziz::CKeyboard::LastKey(), 62u);
    KeyDown(Vezaziz::CKeyboard());
    EXPECT_FALSE(pauseJeu);
    // The mode is used as it stands; in the menu mode this release would not pause, as the next
    // test shows.
    KeyUp(Vezaziz::CKeyboard());
    EXPECT_TRUE(pauseJeu);
    KeyDown(Vezaziz::CKeyboard());
    KeyUp(Vezaziz::CKeyboard());
    EXPECT_FALSE(pauseJeu);
    // Any other key leaves the pause alone.
    Vezaziz::CKeyboard::LastKey(Vezaziz::CKeyboard::cScancode[1]);
    KeyUp(Vezaziz::CKeyboard());
    EXPECT_FALSE(pauseJeu);
}

// The pause holds a game being played. The menu's frames do not run in a
// pause, so F4 there pauses nothing; a pause the menu finds is still lifted.
TEST(KeyHandlers, F4PausesAGameButNotTheMenu)
{
    // The two flags are pauseJeu before and after a single release of F4 in the given mode.
    struct Case {
        const char* what;
        std::uint8_t mode;
        bool before, after;
    };
    const Case cases[] = {
        {"play", CInterfaceMoteur::kModeJeu, false, true},
        {"the inventory", CInterfaceMoteur::kModeInventaire, false, true},
        {"the menu", CInterfaceMoteur::kModeMenu, false, false},
        {"the menu over a pause", CInterfaceMoteur::kModeMenu, true, false},
    };
    const std::uint8_t mode = InterfaceMoteur.Mode();
    Vezaziz::CKeyboard::LastKey(Vezaziz::CKeyboard::cScancode[62]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InterfaceMoteur.Mode(c.mode);
        pauseJeu = c.before;
        KeyUp(Vezaziz::CKeyboard());
        EXPECT_EQ(pauseJeu, c.after);
    }
    pauseJeu = false;
    InterfaceMoteur.Mode(mode);
}

} // namespace

namespace {

TEST(KeyHandlers, EscapeWaitsATenthOfASecondAndSkipsTheScreensThatKeepIt)
{
    host::VirtualTimeSource clock;
    // Installed before delay_esc starts, so that the delay is measured on the virtual clock. Being
    // declared after the clock, it is also destroyed before it.
    host::ScopedTimeSource installed(clock);
    clock.SetSeconds(10.0);
    InterfaceMoteur.Mode(CInterfaceMoteur::kModeJeu);
    delay_esc.Start();
    clock.Advance(0.05);
    EXPECT_FALSE(EscapeOpensMenu());
    clock.Advance(0.05);
    EXPECT_FALSE(EscapeOpensMenu());  // 0.1 s is not more than 0.1 s
    clock.Advance(0.05);
    EXPECT_TRUE(EscapeOpensMenu());
    // The delay has run out by now, so the mode alone decides. 0x11 is refused although 0x01 by
    // itself is accepted below: one barring bit is enough.
    for (const unsigned mode : {0x02u, 0x08u, 0x10u, 0x40u, 0x11u}) {
        InterfaceMoteur.Mode(static_cast<std::uint8_t>(mode));
        EXPECT_FALSE(EscapeOpensMenu()) << mode;
    }
    for (const unsigned mode : {0x80u, 0x20u, 0x01u}) {
        InterfaceMoteur.Mode(static_cast<std::uint8_t>(mode));
        EXPECT_TRUE(EscapeOpensMenu()) << mode;
    }
    // Not while the subject medallion slides in or out.
    for (const int state : {1, -1}) {
        // The mode is still 0x01, which lets the menu open, so a refusal here can only come from
        // the medallion.
        etat_medaillon = state;
        EXPECT_FALSE(EscapeOpensMenu()) << state;
    }
    etat_medaillon = 0;

    // The key itself asks for the menu at once.
    start_requested = false;
    Vezaziz::CKeyboard::LastKey(Vezaziz::CKeyboard::cScancode[1]);
    // The same key press is tried with the medallion moving, then at rest; only the second may set
    // the request.
    etat_medaillon = 1;
    KeyDown(Vezaziz::CKeyboard());
    EXPECT_FALSE(Interface3D_IsStartRequested());
    etat_medaillon = 0;
    KeyDown(Vezaziz::CKeyboard());
    EXPECT_TRUE(Interface3D_IsStartRequested());
    start_requested = false;
    InterfaceMoteur.Mode(0);
}

} // namespace
