// Which backend the stand-in runs on. Headless (tests, CI) has no window,
// never blocks on a message box and uses memory surfaces; SDL opens real
// windows and audio. MERIDANE_HEADLESS=1 in the environment selects headless.
#pragma once

#include <thread>

namespace host {

bool IsHeadless();
void SetHeadless(bool headless);

// The thread that ran static initialisation: the only one that may block on
// user interaction.
bool IsMainThread();

} // namespace host
