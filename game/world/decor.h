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

// The decor's cameras, lights, zones, collision and light meshes and shadow
// map go; the decor stays current by name.
void free_decor();
// Builds the triggers and waypoints of the current decor's place once per
// change of place.
void ParseLieu();
// Reads the open entry whole and parses it into db (emptied first); an
// entry that cannot be read leaves db empty after a console line. A
// malformed database throws the engine's exception.
void DBLoader(basic_bfifstream& file, CBigFileManager& bfmgr, Vezaziz::CDBDatabase& db, const std::string& name);
