/*
 * Holds the steps that characters and objects share when they play queued actions: choosing the
 * next state, working out the rotation to turn to, closing an action and turning a frame about a
 * point. Nothing is kept here between calls; the current action, its queue and the frames belong
 * to the caller.
 */
#include "game/entities/entity_step.h"

#include "game/entities/script_positions.h"
#include "game/entities/script_services.h"
#include "game/entities/type_binding.h"

using namespace Vezaziz;

CStateIterator NextState(CStateAutomata& automata, CStateIterator node, int code, bool randAnim)
{
    return randAnim ? Transition(automata, node, code, Predicat) : Transition(automata, node, code);
}

bool ActionTarget(const SBufAction& action, const CType& type, const C3DFrame& repere, const C3DFrame& principal,
                  CQuaternion& target)
{
    if (action.orient.empty())
        return false;
    if (action.orient == "Orientation_definit") {
        target = action.orientation_final;
        return true;
    }
    const auto [point, found] = Position(action.orient, "");
    if (!found)
        return false;
    const CT3DVector<float> r = repere.Translation(C3DFrame::World());
    // The height difference is dropped so that only a heading remains: from (0, 1, 0) to a point
    // at (3, 5, 4) the direction is (3, 0, 4).
    const CT3DVector<float> towards(point[0] - r[0], 0.0f, point[2] - r[2]);
    // Straight above or below: no heading to take, the entity keeps its own.
    CQuaternion q = towards[0] == 0.0f && towards[2] == 0.0f
                        ? principal.Rotation(C3DFrame::World())
                        : CQuaternion(towards, CT3DVector<float>(0.0f, -1.0f, 0.0f));
    // The models face -z.
    q = q * CQuaternion(CT3DVector<float>(0.0f, 1.0f, 0.0f), kPi);
    if (type.IsSquelette()) {
        if (type.IsNichi())
            q = q * CQuaternion(CT3DVector<float>(1.0f, 0.0f, 0.0f), -kPi);
        else if (type.Is3ds())
            q = q * CQuaternion(CT3DVector<float>(1.0f, 0.0f, 0.0f), kPi / 2.0f);
    }
    target = Unit(q);
    return true;
}

SBufAction EndQueuedAction(SBufAction& current, std::vector<SBufAction>& queue)
{
    // The callback may change the queue and the action in progress: it
    // works on a copy, and no place in the queue is held across it.
    const SBufAction done = current;
    if (!done.calback.empty()) {
        ScriptServices().ExecutCalback(done.calback, done.param1, done.param2, done.param3, done.param4, done.param5);
        // Only current loses its callback and flag; the queue's entry is not cleared, so its next
        // repetition can run them again.
        current.calback.clear();
    }
    if (done.bascule != nullptr) {
        ToggleFlag(done.bascule);
        current.bascule = nullptr;
    }
    // The queue is tested after the callback, which may have emptied it. A count of 3 leaves 2 in
    // both the queue and current; a count of 1 leaves 0 and the entry is erased.
    if (done.nb_event > 0 && !queue.empty()) {
        // The action in progress carries the count left.
        current.nb_event = --queue.front().nb_event;
        if (current.nb_event < 1)
            queue.erase(queue.begin());
    }
    return done;
}

void TurnAbout(C3DFrame& frame, const CT3DVector<float>& pivot, float angle)
{
    const CQuaternion q(CT3DVector<float>(0.0f, 1.0f, 0.0f), angle);
    const CT3DVector<float> p = frame.Translation(C3DFrame::World());
    // The position swings round the pivot first, then the frame turns by the same angle, so it
    // keeps its attitude towards the pivot. With the pivot at x = 1 and the frame at x = 3, a half
    // turn puts it at x = -1.
    frame.Translation(C3DFrame::World(), pivot + Transform(q, p - pivot));
    frame.Rotate(C3DFrame::World(), q);
}

void ToggleFlag(bool* flag)
{
    // Any value other than 0 counts as set: 5 becomes 0, then 1.
    unsigned char* const byte = reinterpret_cast<unsigned char*>(flag);
    *byte = *byte == 0 ? 1 : 0;
}
