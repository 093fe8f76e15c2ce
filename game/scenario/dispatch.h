// The scenario pass's dispatch: the range functions bound to intervals of
// the story position, the function of the loaded decor, and the entry of the
// current mission. Every function reached takes the game-state object.
#pragma once

#include <array>
#include <cstdint>

class CInterfaceMoteur;

using PFonctionPlages = bool (*)(CInterfaceMoteur*);
using PFonctionDecors = void (*)(CInterfaceMoteur*);
using PEntryMission = void (*)(CInterfaceMoteur*);

// A range of story positions (mission, episode, sequence), bounds included,
// and its function; false from the function ends the frame's pass.
struct FonctionPlages {
    uint8_t missionDep, episodeDep, sequenceDep;
    uint8_t missionFin, episodeFin, sequenceFin;
    PFonctionPlages fonctionPlages;
};

// A three-letter decor code and its function.
struct FonctionDecors {
    const char* nomDecors;
    PFonctionDecors fonctionDecors;
};

// The rows run in this order. The mission code is reached only through
// these tables: a row whose function is not bound is passed over.
extern std::array<FonctionPlages, 6> tableFonctionPlages;
extern const std::array<FonctionDecors, 42> tableFonctionDecors;
// The entries of missions 1 to 4.
extern std::array<PEntryMission, 4> tableEntryMission;

// Missions bind their code with these, from a static initialiser of their
// own (their libraries are linked whole). EnregistreFonctionPlages finds the
// row by its bounds and answers false when no row has them;
// EnregistreEntryMission answers false for a mission outside 1 to 4.
bool EnregistreFonctionPlages(uint8_t missionDep, uint8_t episodeDep, uint8_t sequenceDep, uint8_t missionFin,
                              uint8_t episodeFin, uint8_t sequenceFin, PFonctionPlages fonction);
bool EnregistreEntryMission(uint8_t mission, PEntryMission entry);

// False when a range function answered false.
bool DispatchPlages(CInterfaceMoteur* Interf);
// Runs the function of the decor whose code equals decors exactly.
bool DispatchDecors(CInterfaceMoteur* Interf);
// The menu when it is due; else the story's start, the mission's entry, and
// the every-frame hook while a decor is loaded. A mission whose entry is not
// bound ends the game back to the menu.
bool DispatchMission(CInterfaceMoteur* Interf);
