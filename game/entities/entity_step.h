// What the update steps of characters and objects share: the next state of
// an automaton, the rotation a queued action turns to, the flag an action
// toggles, and the guard that keeps a step from running inside itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/frame.h"
#include "engine/core/quaternion.h"
#include "game/entities/automaton.h"
#include "game/entities/buf_action.h"
#include "game/entities/type.h"

// The state reached from node by the code: the first edge with it, or a
// random one of them with randAnim; the automaton's end when none.
CStateIterator NextState(CStateAutomata& automata, CStateIterator node, int code, bool randAnim);

// The world rotation of the reference frame that the action's orient
// names: orientation_final for "Orientation_definit", else the rotation
// that faces the named entity about the vertical through the reference
// frame (turned as the model's kind wants); false when the entity is not
// found or the action names none.
bool ActionTarget(const SBufAction& action, const CType& type, const Vezaziz::C3DFrame& repere,
                  const Vezaziz::C3DFrame& principal, Vezaziz::CQuaternion& target);

// Ends the action in progress: runs its callback, toggles its flag and
// counts it down in the queue, erasing it there after its last repetition.
// Returns the action as it was; current keeps no callback or flag, and the
// count left in the queue (0 once the action has left it).
SBufAction EndQueuedAction(SBufAction& current, std::vector<SBufAction>& queue);

// Inverts the byte the action's flag designates. The flag is a bool or
// one of the story's 8-bit flags, so it is read and written as a byte.
void ToggleFlag(bool* flag);

// Marks an entity's step as running; a step asked for again from inside
// it (a callback queueing on the same entity) is refused, and noted.
class CStepGuard {
public:
    explicit CStepGuard(std::uint8_t& state) : iState(state), iEntered(state == 0) { iState = iEntered ? 1 : 2; }
    ~CStepGuard()
    {
        if (iEntered)
            iState = 0;
    }
    CStepGuard(const CStepGuard&) = delete;
    CStepGuard& operator=(const CStepGuard&) = delete;
    bool Entered() const { return iEntered; }
    // A step was refused while this one ran.
    bool AskedAgain() const { return iState == 2; }

private:
    std::uint8_t& iState;
    bool iEntered;
};

// Turns the frame by angle about the world's vertical through pivot.
void TurnAbout(Vezaziz::C3DFrame& frame, const Vezaziz::CT3DVector<float>& pivot, float angle);

// The pose time of a state's animation at t: skinned models of the first
// kind count from 0, every other model from 1.
inline float PoseTime(const CType& type, double t)
{
    return static_cast<float>(type.IsSquelette() && type.IsNichi() ? t : t + 1.0);
}
