/*
 * Empties the record maps one by one, so a database object can be refilled.
 */
#include "engine/core/db_records.h"

namespace Vezaziz {

void CDBDatabase::Clear()
{
    environments.clear();
    meshes.clear();
    instances.clear();
    materials.clear();
    animations.clear();
    cameras.clear();
    lights.clear();
}

} // namespace Vezaziz
