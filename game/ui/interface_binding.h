// Binds the interface into the level code's table (the 3-D menu, the
// inventory screen and the pick-up), over the script library bound below.
#pragma once

void BindInterfaces();
