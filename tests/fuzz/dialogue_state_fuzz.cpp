// Dialogue blocks of any bytes loaded into a small tree: a block that loads
// saves to a block that loads to the same state.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/console.h"
#include "game/common/dialogue.h"

namespace {

// The input is loaded as saved state into a tree parsed from this fixed text. An accepted block is
// saved, loaded into a second tree parsed from the same text and saved again, and the two saves
// must be equal byte for byte.
const char* const kFile = "[1.1.1.1.1]\r\n[0.P_AON] Sujet\r\n[1.p_hero] Bonjour\r\n[2.p_mikis] Salut\r\n"
                          "[1.1.1.1.2]>\r\n[1.p_hero] Encore\r\n[1.2.1.1.1]\r\n[1.p_hero] Loin\r\n";

std::string Saved(CDialogue& d)
{
    char* data = nullptr;
    std::size_t size = 0;
    std::FILE* file = open_memstream(&data, &size);
    if (!file || !d.SaveDialogue(file))
        __builtin_trap();
    // open_memstream brings data and size up to date on a flush or close, so the close comes
    // before they are read.
    std::fclose(file);
    std::string bytes(data, size);
    std::free(data);
    return bytes;
}

bool Loaded(CDialogue& d, std::string bytes)
{
    std::FILE* file = bytes.empty() ? nullptr : fmemopen(bytes.data(), bytes.size(), "rb");
    if (!file)
        return false;
    const bool ok = d.LoadDialogue(file);
    std::fclose(file);
    return ok;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = (Vezaziz::ConsoleCallbackFunction([](const char*) {}), true);
    (void)quiet;
    auto d = CDialogue::FromText(kFile, "dialogue.txt");
    if (!Loaded(*d, std::string(reinterpret_cast<const char*>(data), size)))
        return 0;
    d->GetCurrentRepliqueOfDialogue();
    const std::string first = Saved(*d);
    auto again = CDialogue::FromText(kFile, "dialogue.txt");
    // An empty first save traps as well, since Loaded returns false when there are no bytes.
    if (!Loaded(*again, first) || Saved(*again) != first)
        __builtin_trap();
    return 0;
}
