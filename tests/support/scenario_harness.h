// The headless scenario harness: level code and script functions run on a
// synthetic world described in a few lines, with the virtual clock, the
// game's 15-bit generator seeded, scripted commands per frame and a
// recording MessageError (a message the test did not expect fails it).
//
// The description has one element a line; "#" starts a comment; a name
// with spaces is written between double quotes. Positions
// are world coordinates (y grows downward); "yaw" turns about the vertical
// by degrees as the content kit's facings do: a character faces +z at 0
// and +x at 90 (a camera looks the same way).
//
//   decor PAG FOR                       loaded decors, the first current
//   states ouvert "tombe stop"          automaton states beyond the
//                                       commands (every type has them all)
//   trigger t_cour PAG -50 0 -50 50 100 50 [inactive] [absent] [porte N]
//                                       a box from its two corners
//   waypoint pp_00pag 0 0 0 [radius 30] [cost 1]
//   link pp_00pag pp_01pag              both ways, at their distance
//   camera c_01 1 0 -200 400 [yaw 180]  name, number, position
//   perso p_hex hex PAG 0 0 0 [yaw 90] [radius 20] [inactive] [absent]
//         [origine]
//   objet x_epee epee PAG 10 0 0 [yaw 0] [radius 20] [inactive] [absent]
//         [origine] [ecran]
//
// Entity types come from the in-memory type factory (tests/support/
// type_factory.h), whose characters face along the +z of their principal
// frame, as the content kit's figures do. Characters are created in order,
// so the first is the player. A trigger or entity of a decor that is not
// loaded is absent.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/vector.h"
#include "game/scenario/dispatch.h"
#include "game/state/interface_moteur.h"
#include "platform/host/time_source.h"
#include "tests/support/message_recorder.h"
#include "tests/support/type_factory.h"

class CInterfaceMoteur;
class CPerso;
class CObjet;
class CTrigger;

namespace test {

// For the guard's life the story stands at mission.episode.sequence with
// entry as that mission's level code (none by default): the frame's
// scenario pass runs without starting the story, and without ending the
// game for a mission whose level code is not built. The old entry and
// position come back at the end.
class StoryAt {
public:
    using Entry = void (*)(CInterfaceMoteur*);
    StoryAt(std::uint8_t mission, std::uint8_t episode, std::uint8_t sequence, Entry entry = nullptr)
        : iMission(mission), iOldEntry(tableEntryMission.at(mission - 1u)),
          iOldPosition{InterfaceMoteur.mission, InterfaceMoteur.episode, InterfaceMoteur.sequence}
    {
        EnregistreEntryMission(mission, entry != nullptr ? entry : NoLevelCode);
        InterfaceMoteur.mission = mission;
        InterfaceMoteur.episode = episode;
        InterfaceMoteur.sequence = sequence;
    }
    ~StoryAt()
    {
        EnregistreEntryMission(iMission, iOldEntry);
        InterfaceMoteur.mission = iOldPosition[0];
        InterfaceMoteur.episode = iOldPosition[1];
        InterfaceMoteur.sequence = iOldPosition[2];
    }
    StoryAt(const StoryAt&) = delete;
    StoryAt& operator=(const StoryAt&) = delete;

private:
    static void NoLevelCode(CInterfaceMoteur*) {}

    std::uint8_t iMission;
    Entry iOldEntry;
    std::uint8_t iOldPosition[3];
};

class Scenario {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit Scenario(const std::string& description, std::uint32_t seed = 1);
    // Tears the world down and gives the globals back their start values;
    // unexpected messages fail the test.
    ~Scenario();
    Scenario(const Scenario&) = delete;
    Scenario& operator=(const Scenario&) = delete;

    MessageRecorder& Messages() { return iMessages; }

    CPerso& Perso(const std::string& name) const;
    CObjet& Objet(const std::string& name) const;
    CTrigger& Trigger(const std::string& name) const;

    // Commands: keys held during frames [first, first + count). A command
    // row holds the first key of each of its key lists.
    void HoldKeys(std::initializer_list<int> keys, int first, int count = 1);
    void HoldCommande(int row, int first, int count = 1);

    // One frame: the clock moves on by a 60th of a second, the frame's keys
    // are held, the player's commands are scored, the level code runs in
    // place of the scenario dispatch, and the frame's command bookkeeping
    // ends it.
    using LevelCode = std::function<void(CInterfaceMoteur*)>;
    void Step(const LevelCode& level = {}, int frames = 1);
    // The same with the game's own scenario pass (range, decor and mission
    // functions) in place of the level code.
    void StepScenario(int frames = 1);
    // Frames of the game's loop in play: objects, characters and effects
    // move, then the game's scenario pass.
    void StepGame(int frames = 1);
    // Frames of the game's loop until the condition holds; false after the
    // limit.
    bool StepGameUntil(const std::function<bool()>& condition, int limit = 600);
    // The command pressed afresh for one frame of the level code alone (a
    // frame without it, and without level code, comes first).
    void Press(int row, const LevelCode& level);
    int Frame() const { return iFrame; }
    double Seconds() const { return iFrame * kFrameSeconds; }

private:
    void Build(const std::string& description);
    void BeginFrame();
    void TearDown();

    MessageRecorder iMessages;
    host::VirtualTimeSource iClock;
    host::ScopedTimeSource iClockInstalled{iClock};
    std::unique_ptr<TypeFactory> iTypes;
    std::map<int, std::set<int>> iKeys;
    int iFrame = 0;
};

} // namespace test
