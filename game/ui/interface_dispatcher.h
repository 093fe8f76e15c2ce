// The in-game interfaces as the scenario opens and closes them.
#pragma once

// Creates / destroys the inventory screen.
void StartModeInventaire();
void EndModeInventaire();
