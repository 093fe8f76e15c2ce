// Plays a route frame by frame as a player would, with keys and the mouse
// only: it reads where the hero stands and what the game shows, decides
// what to press for the coming frame, and writes what it pressed as the
// lines of a keys file (the program's --keys), so that the real program
// replays the same run.
#pragma once

#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/common/input_script.h"
#include "tests/tools/route/route_plan.h"
#include "tests/tools/route/route_wander.h"
#include "tests/tools/route/route_watch.h"

namespace route {

class Pilot {
public:
    // keys takes the keys file; report a line for each step and any failure.
    Pilot(std::vector<Step> steps, std::ostream& keys, std::ostream& report);

    // The events of that frame (counted as the keys file counts them).
    std::vector<ScriptEvent> Frame(long frame);

    // Every step done, the end step reached, or a step gave up.
    bool Over() const { return iOver; }
    bool Failed() const { return iFailed; }

private:
    // What a step wants this frame: the keys held, one-off lines, done.
    struct Want {
        std::set<std::string> held;
        std::vector<std::string> lines;
        bool done = false;
    };
    Want Play(const Step& step, long age);
    Want Walk(const Step& step, long age);
    Want Meet(const Step& step, long age);
    Want Face(const Step& step);
    Want Choose(const Step& step, long age);
    Want Take(const Step& step, long age);
    Want Wander(const Step& step, long age);
    Sight Look() const;
    bool Holds(const Step& step) const;
    std::string State() const;
    void Emit(long frame, const std::string& line, std::vector<ScriptEvent>& events);

    std::vector<Step> iSteps;
    std::ostream& iKeys;
    std::ostream& iReport;
    std::size_t iNext = 0;
    long iStart = 0;  // the frame the step began
    std::string iStepDecor;  // the decor it began in
    int iStepSequence = -1;  // and the story's sequence
    std::set<std::string> iHeld;
    // A walk's progress, to tell a hero held up by a wall.
    float iBest = 0.0f;
    float iMeetX = 0.0f, iMeetZ = 0.0f;  // where a meet walks to, fixed as it starts
    long iBestAge = 0;
    long iPressedAt = -1000;  // the last tap of a choice or a leave
    unsigned iSelected = 0;
    std::optional<Wanderer> iWanderer;
    Watch iWatch;
    std::string iFault;  // what the wander step's watch saw
    double iTaskTime = -1.0;
    bool iRunning = false;  // the game ran a pass since the last frame
    bool iOver = false;
    bool iFailed = false;
};

} // namespace route
