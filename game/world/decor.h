// The current decor and its change: the decor's scene database is loaded
// from "Mesh_col\col_" + code + ".db" in the 3-D objects archive and built
// into cameras, lights, zones, placements and collision meshes; the
// triggers and waypoints of every decor of its place are built once, when
// the place is entered; the shadow map follows.
#pragma once

#include <string>
#include <vector>

#include "engine/core/db_records.h"

class CBigFileManager;
class basic_bfifstream;

inline constexpr std::size_t kDecorCodeSize = 16;

// The current decor's code, upper case, at most 15 characters.
extern char prefixeDecor[kDecorCodeSize];
extern bool decorLoaded;
// The current decor first, then every plain-door neighbour met while it
// was built (duplicates kept).
extern std::vector<std::string> liste_decor;

// Makes the decor current (true at once when the game state already holds
// that code). False when its scene database cannot be opened, after the
// previous decor was loaded again. A code of more than 15 characters is
// refused with a console line.
bool Load_decor(const std::string& newPrefixeDecor);
// The decor's cameras, lights, zones, collision and light meshes and shadow
// map go; the decor stays current by name.
void free_decor();
// The player character through a door trigger of that name ("t_" + this
// decor's code + the destination's + two characters). Names of fewer than
// 10 characters are refused with a console line.
bool ChangeDecor(const std::string& NamePorte);
// Builds the triggers and waypoints of the current decor's place once per
// change of place.
void ParseLieu();
bool Load_decor_voisin(const std::string& newPrefixeDecor);
// Reads the open entry whole and parses it into db (emptied first); an
// entry that cannot be read leaves db empty after a console line. A
// malformed database throws the engine's exception.
void DBLoader(basic_bfifstream& file, CBigFileManager& bfmgr, Vezaziz::CDBDatabase& db, const std::string& name);
// Builds the current decor's scene; false only when its database cannot be
// opened.
bool Load_Mesh_Decor();
