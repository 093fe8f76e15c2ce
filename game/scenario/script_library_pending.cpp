// Bodies of the script-library functions that are declared but not built
// yet. Each says so on the console the first time it is reached and gives
// its failure result, so that the game links and runs without them. The
// library replaces them one by one; this file goes when it is empty.
#include <set>
#include <string>

#include "engine/core/console.h"
#include "game/scenario/decor_events.h"
#include "game/scenario/script_actions.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_existence.h"
#include "game/scenario/script_game.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_orientation.h"
#include "game/scenario/script_place.h"
#include "game/scenario/script_texture_maps.h"
#include "game/scenario/script_turning.h"
#include "game/scenario/test_mission.h"

namespace {

void Pending(const char* function)
{
    // Never destroyed: the game-state object's destructor reaches these
    // bodies during static destruction.
    static auto* reported = new std::set<std::string>;
    if (reported->insert(function).second)
        Vezaziz::console << function << " : fonction de script pas encore disponible" << std::endl;
}

} // namespace

#define PENDING_DECOR(code) \
    void Evenement##code(CInterfaceMoteur*) { Pending("Evenement" #code); }
PENDING_DECOR(QGN)
PENDING_DECOR(CM2)
PENDING_DECOR(CMI)
PENDING_DECOR(CM3)
PENDING_DECOR(PDC)
PENDING_DECOR(ALE)
PENDING_DECOR(MON)
PENDING_DECOR(MAH)
PENDING_DECOR(TME)
PENDING_DECOR(LOR)
PENDING_DECOR(LOI)
PENDING_DECOR(FOR)
PENDING_DECOR(PAG)
PENDING_DECOR(SUB)
PENDING_DECOR(MAK)
PENDING_DECOR(IC1)
PENDING_DECOR(IC2)
PENDING_DECOR(POR)
PENDING_DECOR(LES)
PENDING_DECOR(LAC)
PENDING_DECOR(GEO)
PENDING_DECOR(STY)
PENDING_DECOR(SAJ)
PENDING_DECOR(CEL)
PENDING_DECOR(TAR)
PENDING_DECOR(ENF)
PENDING_DECOR(ASP)
PENDING_DECOR(AS2)
PENDING_DECOR(CON)
PENDING_DECOR(EP1)
PENDING_DECOR(EP2)
PENDING_DECOR(SLU)
#undef PENDING_DECOR
