// The inventory screen.
#pragma once

class CInterfaceInventaire {
public:
    // True when the screen exists and has finished.
    static bool Ending();
};
