// The files an entity type is built from, in the archives.
#pragma once

#include <string>

#include "engine/core/db_records.h"

// The scene database of that name in the 3-D objects archive; false when
// it does not open or does not parse (the engine's reason on the console).
bool ReadTypeDatabase(const std::string& file, Vezaziz::CDBDatabase& db);

// The database comes from the main exporter (it carries its tag).
bool IsDbMax(const Vezaziz::CDBDatabase& db);

// Loads a sound effect that a state names (distance 4000, not looped).
void RegisterStateSound(const std::string& name);
