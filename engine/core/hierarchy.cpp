/*
 * Inserts an empty animation first and builds it in place, so a key already stored skips the
 * build.
 */
#include "engine/core/hierarchy.h"

namespace Vezaziz {

void BuildAnimationDatabase(const CDBDatabase& database, CAnimationDatabase& animations)
{
    for (const auto& [key, record] : database.animations) {
        const auto inserted = animations.Insert(key, CAnimation());
        if (inserted.second)
            BuildAnimation(record, inserted.first->second);
    }
}

} // namespace Vezaziz
