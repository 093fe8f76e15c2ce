// The route the pilot plays: one step a line of a text file,
//   wait N                  N frames with nothing pressed
//   tap KEY [N]             a key held N frames (2), "key:" names as in a keys file
//   click X Y               the pointer to (X, Y), then a click ten frames later
//   walk X Z [R]            the hero walks to within R (40) of (X, Z) on the ground,
//                           or through a door into another decor, or until
//                           the story's sequence changes
//   run X Z [R]             the same walk, running (the run key held too)
//   meet NAME [D]           a walk to D (90) before the character NAME, along
//                           the way he faces
//   face NAME               the hero turns to the character or object NAME
//                           and stands (a step he was taking played out)
//   turn X Z                the hero turns to the point (X, Z) on the ground
//                           (a place of the decor, such as a lever he must face)
//   until WHAT              frames until it holds: "decor NAME", "sequence N",
//                           "episode N", "mission N", "var NAME N" (a story
//                           variable of a built episode), "has OBJECT" and
//                           "lacks OBJECT" (the hero carries it or not),
//                           "play" (the game runs, no movie, the hero free),
//                           "free" (no dialogue, no subjects), "still" (the
//                           hero stands in a pause with nothing queued), "subjects"
//                           (the subject list waits for a choice)
//   choose S EV D           the subject (sequence, event, dialogue) picked
//                           from the list with the arrow keys and the space bar
//   leave                   the subject list left with escape
//   take OBJECT             the object taken from the inventory into the
//                           hero's hand (the inventory opened, the selection
//                           moved to it, taken out, the inventory left)
//   mark NAME               noted in the keys file as "# mark NAME F", F the
//                           frame just run (the one a --shot F pictures)
//   end                     the recording ends, noted as "# end F", F the
//                           last frame run
//   wander SEED N           N frames of random keys drawn from SEED, as a
//                           careless player presses them; it gives up when
//                           the hero is out of the picture, falls or stays
//                           in one place for long in play (route_watch.h)
// with "#" comments. A step gives up after `within N` frames when its line
// ends so (4000 by default).
#pragma once

#include <istream>
#include <string>
#include <vector>

namespace route {

struct Step {
    enum Kind { wait, tap, click, walk, run, meet, face, turn, until, choose, leave, take, mark, end, wander };
    Kind kind = wait;
    std::string name;          // key, entity, condition, decor, variable or mark
    std::vector<float> values;  // the numbers, in the order of the line
    long within = 4000;
    int line = 0;
    std::string text;  // the line, for messages
};

// The steps of the plan; false with a message naming the first bad line.
bool ReadPlan(std::istream& in, std::vector<Step>& steps, std::string& error);

} // namespace route
