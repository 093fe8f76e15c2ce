// Linked into every fuzz target: the targets read their inputs from
// memory, and what the game's code logs meanwhile (a line for each zone
// read, each error) goes to a scratch folder of the run, removed at its
// end, never into the clone beside the program. A target that lays out
// files of its own makes its own folder the root over this one.
#include "tests/fuzz/scratch_folder.h"

namespace {

// Before the game state is built, which logs its story variables.
[[gnu::init_priority(900)]] const fuzz::ScratchFolder gDataRoot("data");

} // namespace
