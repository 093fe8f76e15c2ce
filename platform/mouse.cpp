/*
 * Turns each polled DirectInput state into motion, position, wheel and buttons, firing events on
 * the way. Update fires the move event first, then moves the position and compares the buttons
 * with the last poll's, firing one event per changed button. All state is static, so the object
 * handed to handlers carries none.
 */
#include "platform/mouse.h"

namespace Vezaziz {

CT2DVector<int> CMouse::cPosition;
CT2DVector<int> CMouse::cVelocity;
int CMouse::cWheelPosition = 0;
int CMouse::cWheelVelocity = 0;
CViewport CMouse::cViewport;
unsigned CMouse::cButtonState = 0;
unsigned CMouse::cPreviousButtonState = 0;
unsigned CMouse::cLastButton = 0;
CMouse::Event CMouse::cMoveEvent;
CMouse::Event CMouse::cButtonDownEvent;
CMouse::Event CMouse::cButtonUpEvent;

namespace {

// Summed wide: a wild motion cannot wrap the position around.
int Clamp(long long value, int low, int high)
{
    if (value < low)
        return low;
    if (value > high)
        return high;
    return static_cast<int>(value);
}

} // namespace

void CMouse::Update(const DIMOUSESTATE& state)
{
    const CMouse mouse;
    cVelocity = CT2DVector<int>(state.lX, state.lY);
    cWheelVelocity = state.lZ;
    if (state.lX != 0 || state.lY != 0 || state.lZ != 0)
        cMoveEvent(mouse);

    // At position 5 with left edge 0, a motion of -20 gives 0; the velocity keeps the full -20.
    cPosition = CT2DVector<int>(Clamp(static_cast<long long>(cPosition[0]) + state.lX, cViewport.iLeft, cViewport.iRight),
                                Clamp(static_cast<long long>(cPosition[1]) + state.lY, cViewport.iTop, cViewport.iBottom));
    cWheelPosition += state.lZ;

    cButtonState = 0;
    for (unsigned i = 0; i < 4; ++i)
        if (state.rgbButtons[i] & 0x80)
            cButtonState |= 1u << i;

    // The previous state is replaced only after this loop, so handlers can still compare both.
    for (unsigned bit = 1; bit <= 8; bit <<= 1) {
        const bool now = (cButtonState & bit) != 0;
        const bool before = (cPreviousButtonState & bit) != 0;
        if (now == before)
            continue;
        cLastButton = bit;
        if (now)
            cButtonDownEvent(mouse);
        else
            cButtonUpEvent(mouse);
    }
    cPreviousButtonState = cButtonState;
}

} // namespace Vezaziz
