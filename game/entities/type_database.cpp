/*
 * Reads an entity type's scene database from the archive and passes the sounds its states name to
 * the sound system.
 */
#include "game/entities/type_database.h"

#include <exception>

#include "engine/core/console.h"
#include "game/common/archives.h"
#include "game/sound/sound_game.h"
#include "game/world/decor.h"
#include "media/bigfile/bf_stream.h"

bool ReadTypeDatabase(const std::string& file, Vezaziz::CDBDatabase& db)
{
    basic_bfifstream in(&bfObjets3D, file.c_str(), std::ios::binary);
    if (!in.is_open())
        return false;
    // DBLoader's exceptions end here as false; db may then be partly filled and should not be
    // used.
    try {
        DBLoader(in, bfObjets3D, db, file);
    } catch (const std::exception& e) {
        Vezaziz::console << file << " : " << e.what() << std::endl;
        return false;
    }
    return true;
}

void RegisterStateSound(const std::string& name)
{
    // Without a sound system the name is dropped silently.
    if (SoundGame != nullptr)
        SoundGame->AddSoundToMap(name, 4000.0f, false);
}
