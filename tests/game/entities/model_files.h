// Scene databases and automaton files written for the type tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "engine/core/db_file.h"
#include "engine/core/db_records.h"
#include "tests/support/fixtures.h"

namespace model {

inline void Write(const std::filesystem::path& path, const Vezaziz::CDBDatabase& db)
{
    std::ofstream out(path, std::ios::binary);
    Vezaziz::Save(out, db);
}

inline void AddInstance(Vezaziz::CDBDatabase& db, const std::string& name, std::uint32_t flag = 0,
                        const std::string& parent = "")
{
    Vezaziz::CDBInstance& instance = db.instances[name];
    instance.name = name;
    instance.parent = parent;
    instance.flag = flag;
}

// Instances of those names under the root, with the exporter's tag when
// max is set.
inline Vezaziz::CDBDatabase Model(std::initializer_list<const char*> names, std::uint32_t flag, bool max)
{
    Vezaziz::CDBDatabase db;
    if (max)
        db.environments["3DSMAX_VORN"] = "1";
    for (const char* name : names)
        AddInstance(db, name, flag);
    return db;
}

// A database holding one animation of that many frames.
inline Vezaziz::CDBDatabase Animation(std::int32_t frames)
{
    Vezaziz::CDBDatabase db;
    db.animations["anim"].name = "anim";
    db.animations["anim"].length = frames;
    return db;
}

} // namespace model
