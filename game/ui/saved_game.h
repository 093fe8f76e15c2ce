// The saved-game file: a f32 version 0.2, then fourteen blocks in a fixed
// order (game state, triggers, object and character creation, object and
// character states, list segments, bound types, links, cameras, dialogue,
// permanent effects, musics, sound effects), each followed by the section
// marker. Saved games live in the save folder, thirty slots and the
// temporary file of a language change.
#pragma once

#include <string>

inline constexpr int kNombreSauvegardes = 30;

// "Save\SaveGame%02d.sav" for slot 0 to 29 (the save folder's name in
// front); "Save\SaveGameTemp.sav".
std::string SaveGameFileName(int slot);
std::string SaveGameTempFileName();

// Writes the running game to a new file beside fileName, flushed to disk,
// then renamed over it, so that an interrupted or failed save leaves the
// previous file whole. False (with an error box) when the file could not be
// written; the running game is never changed, except that the trigger,
// object and character list handles move to their first elements. (A
// language change reloads its temporary save only when this answered true.)
bool savegame(const char* fileName);

// Tears the running world down and rebuilds it from the file. False when
// the file does not open, has the wrong version or fails a block's check;
// the running game is then the one that was there before the call (it is
// kept in memory and rebuilt), so the player may go on with it.
bool loadgame(const char* fileName);
// The same; when it answers false, runningGameKept (if given) tells whether
// the running game is still whole: it is unless it could be neither kept
// in memory nor rebuilt.
bool loadgame(const char* fileName, bool* runningGameKept);
