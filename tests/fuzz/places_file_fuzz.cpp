// Places files of any bytes, read and looked up.
#include <cstdint>
#include <list>

#include "game/world/lieux.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CLieux table;
    ParseLieux(reinterpret_cast<const char*>(data), size, table.lieuxDecor);
    for (const SDecor& d : table.lieuxDecor) {
        table.GetLieu(d.prefixeDecor);
        table.GetDecor(d.prefixeDecor);
    }
    return 0;
}
