// Saved trigger records of any bytes: one trigger record, then the record
// of the segment tails, read as the saved-game reader reads them.
#include <cstdint>
#include <cstdio>

#include "engine/core/console.h"
#include "game/world/trigger.h"

using Vezaziz::C3DFrame;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = (Vezaziz::ConsoleCallbackFunction([](const char*) {}), true);
    (void)quiet;
    std::FILE* file = std::tmpfile();
    if (file == nullptr)
        return 0;
    std::fwrite(data, 1, size, file);
    std::rewind(file);
    new CTrigger(liste_trigger, "t_tmptrigger", {}, C3DFrame::World(), 0, C3DFrame::World());
    if (liste_trigger->load(file)) {
        liste_trigger->Trie();
        loadtriggerpointeurtri(file);
    }
    std::fclose(file);
    while (liste_trigger != nullptr)
        liste_trigger->Supprime(liste_trigger);
    liste_trigger_present_actif = liste_trigger_present_inactif = nullptr;
    liste_trigger_paspresent_actif = liste_trigger_paspresent_inactif = nullptr;
    return 0;
}
