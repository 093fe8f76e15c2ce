// A trigger that follows an object: the tridents' triggers ride with their
// blades. The object's rest position is taken once; every frame the trigger
// goes back to where the decor built it and moves by as much as its object
// has moved away from rest.
#include "engine/core/frame.h"
#include "game/common/log.h"
#include "game/entities/objet.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_names.h"
#include "game/missions/m2/episode3.h"
#include "game/world/trigger.h"

namespace {

using Vezaziz::C3DFrame;
using V3 = Vezaziz::CT3DVector<float>;

const char* Trouve(const void* entite) { return entite != nullptr ? "trouve" : "absent"; }

// Which of the two is missing, by name: an address says nothing to whoever
// reads the log.
void Manque(const char* fonction, const std::string& ent_trigger, const CTrigger* trigger,
            const std::string& ent_objet, const CObjet* objet)
{
    Log("%s : trigger %s %s, objet %s %s", fonction, ent_trigger.c_str(), Trouve(trigger), ent_objet.c_str(),
        Trouve(objet));
}

} // namespace

V3 GetDepl_TriggerObjet(const std::string& ent_trigger, const std::string& ent_objet)
{
    CTrigger* const trigger = IsTrigger(ent_trigger);
    CObjet* const objet = IsObjet(ent_objet);
    if (trigger == nullptr || objet == nullptr) {
        Manque("GetDepl_TriggerObjet()", ent_trigger, trigger, ent_objet, objet);
        return V3();
    }
    return WorldPosition(*objet->GetPivotAction());
}

void Place_TriggerObjet(const std::string& ent_trigger, const std::string& ent_objet, V3 depl)
{
    CTrigger* const trigger = IsTrigger(ent_trigger);
    CObjet* const objet = IsObjet(ent_objet);
    if (trigger == nullptr || objet == nullptr) {
        Manque("Place_TriggerObjet()", ent_trigger, trigger, ent_objet, objet);
        return;
    }
    const V3 deplacement = WorldPosition(*objet->GetPivotAction()) - depl;
    trigger->RePlaceOrigine();
    trigger->frame.Translate(C3DFrame::World(), deplacement);
}
