// Linked into every test and benchmark program. The game state is a global
// built by a static initialiser, and building it logs each story variable
// into the data folder, which for these programs is the build's game
// folder: each of the suite's thousands of processes would add its own copy
// of the same lines to the log there, the file opened for every line. The
// game state is built while the log goes nowhere; then the data root is the
// program's folder again, as if never set.
#include "tests/support/log_nowhere.h"

namespace {

struct Begin {
    Begin() { host::SetDataRoot(test::LogNowhere::kNowhere); }
};

struct End {
    End() { host::SetDataRoot({}); }
};

// Around the game state's initialiser (priority 1000).
[[gnu::init_priority(900)]] const Begin gBegin;
[[gnu::init_priority(1100)]] const End gEnd;

} // namespace
