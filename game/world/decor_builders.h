// The triggers and waypoints of one decor of a place, built from the
// instances of its scene database: "T_"/"t_" instances are plain triggers,
// "S_"/"s_" doors (teleport doors when an instance names them as parent);
// instances whose name holds "PP_"/"pp_" are waypoints, connected to the
// waypoints their info text names.
#pragma once

#include <string>

#include "engine/core/db_records.h"
#include "engine/core/mesh_database.h"

// The database's missing mesh records are added empty (the triggers of
// such instances get empty volumes).
void BuildTrigger(Vezaziz::CDBDatabase& db, const std::string& prefixeDecor);
void BuildGraphPointPassage(Vezaziz::CDBDatabase& db, Vezaziz::CMeshDatabase& meshes, const std::string& prefixeDecor);

// Entity names of instance keys: the key lower-cased, its first character
// replaced ('x' for objects, 't' for triggers; 0 keeps it).
std::string EntityName(const std::string& key, char first);
// A waypoint's node name: the first 8 characters of the instance name (or
// the whole word, for connections), the decor code appended when exactly 5
// remain, lower-cased.
std::string WaypointName(const std::string& name, const std::string& prefixeDecor, bool cut);
