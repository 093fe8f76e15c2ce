// Bodies of functions the interfaces call that are declared but not built
// yet: each says so on the console the first time it is reached, and goes
// when its owner builds it.
#include <cstdint>
#include <set>
#include <string>

#include "engine/core/console.h"
#include "game/scenario/script_dialogue.h"

namespace {

void Pending(const char* function)
{
    static auto* reported = new std::set<std::string>;
    if (reported->insert(function).second)
        Vezaziz::console << function << " : fonction de script pas encore disponible" << std::endl;
}

} // namespace

bool OrienteIntervenantsDialogue(uint8_t, uint8_t, uint8_t, uint8_t, uint8_t)
{
    Pending("OrienteIntervenantsDialogue");
    return false;
}
