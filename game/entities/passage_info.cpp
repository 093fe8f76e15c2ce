#include "game/entities/passage_info.h"

std::ostream& operator<<(std::ostream& out, const SPassageInfo& info)
{
    // Each vector ends in its own blank.
    return out << info.translation << info.tangentIn << info.tangentOut;
}
