// The mouse's position (kept inside the viewport), last motion, wheel and
// buttons, and the mouse events. Static only; the window task feeds it once
// per poll.
#pragma once

#include "engine/core/vector.h"
#include "engine/core/viewport.h"
#include "platform/event.h"
#include "platform/host/dinput_data.h"

namespace Vezaziz {

class CMouse {
public:
    enum { left = 1, right = 2, middle = 4, xxx = 8 };
    using Event = CTEvent<CMouse const&>;

    static const CT2DVector<int>& Position() { return cPosition; }
    static void Position(const CT2DVector<int>& p) { cPosition = p; }
    static const CT2DVector<int>& Velocity() { return cVelocity; }
    static void Velocity(const CT2DVector<int>& v) { cVelocity = v; }
    static const CT2DVector<int>& Translation() { return cVelocity; }
    static int WheelPosition() { return cWheelPosition; }
    static void WheelPosition(int p) { cWheelPosition = p; }
    static int WheelVelocity() { return cWheelVelocity; }
    static void WheelVelocity(int v) { cWheelVelocity = v; }
    static unsigned ButtonState() { return cButtonState; }
    static void ButtonState(unsigned s) { cButtonState = s; }
    static unsigned PreviousButtonState() { return cPreviousButtonState; }
    static void PreviousButtonState(unsigned s) { cPreviousButtonState = s; }
    static unsigned LastButton() { return cLastButton; }
    static void LastButton(unsigned b) { cLastButton = b; }
    static const CViewport& Viewport() { return cViewport; }
    static void Viewport(const CViewport& v) { cViewport = v; }
    static bool Button(unsigned mask) { return (cButtonState & mask) != 0; }

    static const Event& MoveEvent() { return cMoveEvent; }
    static void MoveEvent(const Event& e) { cMoveEvent = e; }
    static const Event& ButtonDownEvent() { return cButtonDownEvent; }
    static void ButtonDownEvent(const Event& e) { cButtonDownEvent = e; }
    static const Event& ButtonUpEvent() { return cButtonUpEvent; }
    static void ButtonUpEvent(const Event& e) { cButtonUpEvent = e; }

    // One poll of the immediate state. The move event fires before the
    // position moves: its handlers see the new velocity and the old position.
    static void Update(const DIMOUSESTATE& state);

    static CT2DVector<int> cPosition;
    static CT2DVector<int> cVelocity;
    static int cWheelPosition;
    static int cWheelVelocity;
    static CViewport cViewport;
    static unsigned cButtonState;
    static unsigned cPreviousButtonState;
    static unsigned cLastButton;
    static Event cMoveEvent;
    static Event cButtonDownEvent;
    static Event cButtonUpEvent;
};

} // namespace Vezaziz
