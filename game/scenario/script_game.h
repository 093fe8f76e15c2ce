// Game-wide script functions.
#pragma once

class CInterfaceMoteur;

// The range function of the whole story: the hero's death and game over.
// Always true.
bool fonctionPlages_M1E1S1_M4E5S10(CInterfaceMoteur* Interf);
