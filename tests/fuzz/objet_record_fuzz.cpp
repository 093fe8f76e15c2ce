// An object's state record over arbitrary bytes: a record that loads
// saves, and what it saves loads again and saves to the same bytes.
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/console.h"
#include "game/entities/objet.h"
#include "tests/fuzz/record_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = (Vezaziz::ConsoleCallbackFunction([](const char*) {}), true);
    (void)quiet;
    // Absent and inactive: never bound, as after the creation records.
    static CObjet* const objet = new CObjet(&liste_objet, &liste_type, "x_fuzz", "fuzz", true, true);
    recordfuzz::RoundTrip(*objet, data, size);
    return 0;
}
