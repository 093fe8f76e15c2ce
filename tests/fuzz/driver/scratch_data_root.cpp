// Linked into every fuzz target: the targets read their inputs from
// memory, and the data folder of the game's code is a scratch folder of the
// run, removed at its end, never the clone beside the program; what the
// game logs meanwhile (a line for each zone read, each error) is written
// nowhere (scratch_folder.h). A target that lays out files of its own makes
// its own folder the root over this one.
#include "tests/fuzz/scratch_folder.h"

namespace {

// Before the game state is built, which logs its story variables.
[[gnu::init_priority(900)]] const fuzz::ScratchFolder gDataRoot("data");

} // namespace
