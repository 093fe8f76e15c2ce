// Every test program runs headless, with SDL's off-screen drivers, whether
// ctest or a developer starts it.
#include <cstdlib>

#include "platform/host/backend.h"

namespace {

struct TestEnvironment {
    TestEnvironment()
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("LP_NUM_THREADS", "2", 0);
        setenv("MERIDANE_HEADLESS", "1", 0);
        host::SetHeadless(true);
    }
};

const TestEnvironment gTestEnvironment;

} // namespace
