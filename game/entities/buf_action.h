// A queued action of a character or object: the command to play, how many
// times, the script-library function to run and the flag to toggle at the
// end of each played cycle, and the orientation and slide that go with it.
#pragma once

#include <string>

#include "engine/core/quaternion.h"
#include "engine/core/vector.h"

struct SBufAction {
    // The event code of the command (0 for none).
    int next_event = 0;
    // Repetitions left; 0 or less never counts down.
    int nb_event = 0;
    // The callback run by ExecutCalback ("" for none).
    std::string calback;
    // Toggled at each end; its owner keeps it alive (null for none).
    bool* bascule = nullptr;
    std::string param1, param2, param3, param4, param5;
    // The entity to face, "Orientation_definit" to turn to
    // orientation_final, or "" for no turning.
    std::string orient;
    Vezaziz::CQuaternion orientation_final;
    // Slide to pos_final (world) during the action.
    bool deplacement = false;
    Vezaziz::CT3DVector<float> pos_final;
};
