// One row of the player's command table: a French label, the code the
// automata know it by, and up to four lists of engine keys that must each
// have one key held for the command to be recognised.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SActionKey {
    std::string action;
    int32_t codeAction = 0;
    uint8_t valide = 0;
    // Validity saved by SaveAllCommandeState or KeyboardInterfaceInit.
    uint8_t laststate = 0;
    // An empty list takes no part in recognition.
    std::vector<int32_t> k, kAdd1, kAdd2, kAdd3;
    // Recognised: set for the scoring's winner, cleared when a list is no
    // longer met.
    uint8_t active = 0;
    // The current press has been read by a poll.
    uint8_t commandeLue = 0;
    // active AND commandeLue at the end of the previous scenario pass.
    uint8_t activeR = 0;
    // Bits: 1 hero movement, 2 turns left, 4 turns right, 16 polled by level
    // code or the interface.
    int32_t type = 0;
};
