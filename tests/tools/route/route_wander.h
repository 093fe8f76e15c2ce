// The wander step's player: random keys, the way a careless player presses
// them, drawn from a seed so that a run can be recorded again the same.
#pragma once

#include <random>
#include <set>
#include <string>

namespace route {

class Wanderer {
public:
    explicit Wanderer(unsigned seed);

    // The keys held this frame ("key:" names as in a keys file); choosing
    // when the subject list waits for a choice.
    std::set<std::string> Frame(bool choosing);

private:
    long Draw(long least, long most);
    void Choose(bool choosing);

    std::mt19937 iRandom;
    std::set<std::string> iHeld;
    long iHold = 0;  // frames the keys stay held
    long iRest = 0;  // frames with nothing held after them
};

} // namespace route
