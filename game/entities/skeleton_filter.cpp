/*
 * Tells skeleton instances from the rest; the second filter negates the first, so no instance
 * passes both.
 */
#include "game/entities/skeleton_filter.h"

bool AcceptSkeleton(const Vezaziz::CDBInstance& instance)
{
    return instance.flag == Vezaziz::CDBInstance::skeleton || instance.info == "skeleton";
}

bool RejectSkeleton(const Vezaziz::CDBInstance& instance) { return !AcceptSkeleton(instance); }
