// The filters that split an entity type's instances into its skeleton set
// and its display set (BuildElementSet, BuildAnimationSet).
#pragma once

#include "engine/core/db_records.h"

// The instance's flag is exactly skeleton, or its info text is "skeleton".
bool AcceptSkeleton(const Vezaziz::CDBInstance& instance);
bool RejectSkeleton(const Vezaziz::CDBInstance& instance);
