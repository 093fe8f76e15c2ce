// The sectioned reader over arbitrary bytes: indexing, then look-ups of the
// sections it found and of names it did not, in both spacing modes.
#include <cstdint>
#include <cstring>
#include <memory>

#include "game/common/parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 1 << 16)
        return 0;
    for (const bool returnSpaces : {false, true}) {
        CParser parser(returnSpaces);
        std::unique_ptr<char[]> text(new char[size]);
        if (size > 0)
            std::memcpy(text.get(), data, size);
        parser.SetBuffer(std::move(text), size);
        char out[CParser::kTokenSize];
        char small[8];
        for (const CParser::Section& section : parser.Sections()) {
            parser.ReadValue("Cine0", section.name.c_str(), out, "end");
            parser.ReadValue("SousTitre", section.name.c_str(), small, "non");
            parser.__ReadValue("xSize", section.name.c_str(), out);
        }
        parser.ReadValue("key", "CONFIG", out, "d");
    }
    return 0;
}
