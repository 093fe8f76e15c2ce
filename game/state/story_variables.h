// The story variables: plain public members through which the level code of
// every episode remembers what has happened. The game-state object inherits
// them; a new game resets them (InitVariables) and the saved game stores
// them group by group.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/vector.h"
#include "game/state/story_variable_lists.h"

class CVariablesScenario {
public:
    // One pig of the pig hunt of mission 3, episode 2.
    struct ST_Cochon {
        uint8_t isDead = 0;
        // Game time at which its pause ends.
        float TimeFinPause = 0.0f;
        uint8_t enPause = 0;
        int32_t vtemp1 = 0, vtemp2 = 0, vtemp3 = 0, vtemp4 = 0;
        // The waypoint it heads for.
        std::string Destination;
    };
    using CChaines6 = std::array<std::string, 6>;
    using CTableCochons = std::array<ST_Cochon, 10>;

#define SCENARIO_DECLARE(kind, type, name, initial) type name{};
    SCENARIO_VARIABLES_M1E1(SCENARIO_DECLARE)
    SCENARIO_VARIABLES_M1E2(SCENARIO_DECLARE)
    SCENARIO_VARIABLES_M2E1(SCENARIO_DECLARE)
    SCENARIO_VARIABLES_M2E2(SCENARIO_DECLARE)
    SCENARIO_VARIABLES_M2E3a(SCENARIO_DECLARE)
    SCENARIO_VARIABLES_M2E3b(SCENARIO_DECLARE)
    SCENARIO_VARIABLES_M2E3c(SCENARIO_DECLARE)
    SCENARIO_VARIABLES_M3E1(SCENARIO_DECLARE)
    SCENARIO_VARIABLES_M3E2(SCENARIO_DECLARE)
    SCENARIO_VARIABLES_M4E1(SCENARIO_DECLARE)
    SCENARIO_VARIABLES_M4E2(SCENARIO_DECLARE)
    SCENARIO_VARIABLES_M4E3(SCENARIO_DECLARE)
    SCENARIO_VARIABLES_M4E4(SCENARIO_DECLARE)
    SCENARIO_VARIABLES_M4E5(SCENARIO_DECLARE)
    SCENARIO_VARIABLES_Test(SCENARIO_DECLARE)
#undef SCENARIO_DECLARE

    // Every variable a new game sets, to its initial value, in declaration
    // order.
    void InitVariables();

    // The saved game's form of one group each, in declaration order; false
    // when the file refuses the bytes or ends short.
#define SCENARIO_DECLARE_IO(groupe)                    \
    bool WriteVariables##groupe(std::FILE* f) const; \
    bool ReadVariables##groupe(std::FILE* f);
    SCENARIO_GROUPES(SCENARIO_DECLARE_IO)
#undef SCENARIO_DECLARE_IO
};
