// The sound a character's or an object's current state plays at the start
// or the end of its animation.
#include "game/common/shell_globals.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/state_sound.h"
#include "platform/host/random.h"

void CPerso::JoueBruitageSynchroAnimation()
{
    if (!globalSound || type == nullptr || currentState == type->GetCStateAutomata().End())
        return;
    const std::string name =
        StateSoundFor(currentState->second.data.name_bruitage, pasBruitages, true, host::Rand());
    if (!name.empty())
        PlayStateSound(name, NomPerso, 3000.0f);
}

void CObjet::JoueBruitageSynchroAnimation()
{
    if (!globalSound || type == nullptr || currentState == type->GetCStateAutomata().End())
        return;
    const std::string name =
        StateSoundFor(currentState->second.data.name_bruitage, remplacementBruitages, false, host::Rand());
    if (!name.empty())
        PlayStateSound(name, NomObjet, 4000.0f);
}
