// What the wander step watches for while it plays: the faults that lock a
// player out without an error, told from what the game shows frame by
// frame.
#pragma once

#include <string>

namespace route {

// What one frame shows of the hero.
struct Sight {
    bool playing = false;  // the game runs, no movie, dialogue or menu
    bool led = false;      // the player leads the hero, not the story
    bool shown = false;    // drawn, and inside the camera's view
    bool falling = false;  // in a fall
    float x = 0.0f, z = 0.0f;  // where he stands on the ground
};

class Watch {
public:
    // Played frames in a row a fault takes.
    static constexpr long kUnseen = 600;  // ten seconds led out of the picture
    static constexpr long kFall = 300;    // five seconds of a fall no floor ends
    static constexpr long kStuck = 3600;  // a minute of play within kReach
    static constexpr float kReach = 100.0f;

    // The fault the frames up to this one show, empty while there is none.
    std::string Frame(const Sight& sight);

private:
    long iUnseen = 0;
    long iFalling = 0;
    long iStill = 0;
    float iX = 0.0f, iZ = 0.0f;  // where the hero's stay began
};

} // namespace route
