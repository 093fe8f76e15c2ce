// Binds the level-code library into the entities' table of script
// operations. The interface's binding runs it as the program starts.
#pragma once

void BindScriptLibrary();
