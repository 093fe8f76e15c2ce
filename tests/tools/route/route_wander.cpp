/*
 * Plays in rounds: Choose draws a set of keys with a hold and a rest, and Frame counts both down
 * before it asks for another. The order and number of draws decide what a seed plays, so changing
 * either changes its run.
 */
#include "tests/tools/route/route_wander.h"

namespace route {

Wanderer::Wanderer(unsigned seed) : iRandom(seed) {}

long Wanderer::Draw(long least, long most) { return std::uniform_int_distribution<long>(least, most)(iRandom); }

void Wanderer::Choose(bool choosing)
{
    iHeld.clear();
    const long c = Draw(0, 99);
    if (choosing) {
        // Down the list, a pick, or the list left.
        iHeld.insert(c < 40 ? "key:down" : c < 80 ? "space" : "escape");
        iHold = 2;
        iRest = Draw(10, 30);
        return;
    }
    // Out of 100: 55 walk, 15 turn, 5 back, 17 space, 8 enter.
    if (c < 55) {
        iHeld.insert("key:up");
        if (Draw(0, 9) < 3)
            iHeld.insert(Draw(0, 1) ? "key:left" : "key:right");
        if (Draw(0, 9) < 3)
            iHeld.insert("key:shift");
        iHold = Draw(5, 150);
    } else if (c < 70) {
        iHeld.insert(Draw(0, 1) ? "key:left" : "key:right");
        iHold = Draw(5, 60);
    } else if (c < 75) {
        iHeld.insert("key:down");
        iHold = Draw(5, 60);
    } else {
        iHeld.insert(c < 92 ? "space" : "enter");
        iHold = 2;
    }
    iRest = Draw(1, 10);
}

std::set<std::string> Wanderer::Frame(bool choosing)
{
    // A round under way is finished even if choosing changes meanwhile.
    if (iHold == 0 && iRest == 0)
        Choose(choosing);
    if (iHold > 0) {
        --iHold;
        return iHeld;
    }
    --iRest;
    return {};
}

} // namespace route
