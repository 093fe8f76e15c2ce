/*
 * Goes through the door triggers and tests which entities stand inside each one, pushed objects
 * before characters. Objects and other characters are moved by EntityInDoor, while the player
 * changes the decor and ends the pass.
 */
#include "game/scenario/portes.h"

#include <string>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/polytope.h"
#include "game/scenario/decor_change.h"
#include "game/common/ascii_case.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/scenario/script_place.h"
#include "game/scenario/tracking.h"
#include "game/world/camera_zone.h"
#include "game/world/decor.h"
#include "game/world/decor_scene.h"
#include "game/world/intrusive_list.h"
#include "game/world/trigger.h"

using namespace Vezaziz;
using intrusive::Snapshot;

namespace {

// The position is brought from world space into the door's own frame, where its polytope is
// defined. An entity without a pivot counts as outside.
bool Inside(CTrigger& door, const C3DFrame* pivot)
{
    if (pivot == nullptr)
        return false;
    const CT3DVector<float> p = Convert(door.frame, C3DFrame::World(), pivot->Translation(C3DFrame::World()));
    return VectorInPolytope(p, *door.polytope);
}

// A character other than the player, or a pushed object, in a door: onto
// the arrival door of a teleport, else into the destination decor.
template <class Entity>
void EntityInDoor(CTrigger& door, Entity& entity, const char* kind)
{
    const std::string n = door.NomTrigger;
    // Swaps the two decor codes in the name: "TPABCDEF01" becomes "TPDEFABC01", the door back. The
    // name needs ten characters, which GestionPortes checks.
    const std::string arrival = n.substr(0, 2) + n.substr(5, 3) + n.substr(2, 3) + n.substr(8, 2);
    if (door.IsPorte() == 2) {
        if (liste_trigger->GetTriggerName(arrival.c_str()) == nullptr)
            console << "GestionPortes(): " << kind << entity.GetName() << " est entr\xe9 dans la porte t\xe9l\xe9port "
                    << n << " dont la destination n'existe pas : parser le fichier de d\xe9" "cor de dest" << std::endl;
        else
            Place(arrival, entity.GetName(), "", CT3DVector<float>(0.0f, 0.0f, 0.0f));
        return;
    }
    const std::string destination = AsciiUpper(n.substr(5, 3));
    entity.SetNameDecor(destination);
    // The entity stays present only if its new decor is an active one.
    entity.SetPresent(DecorActif(destination));
}

} // namespace

void GestionPortes()
{
    if (liste_trigger == nullptr)
        return;
    // The global may stand anywhere in the list, so it is rewound first. The walk ends at the
    // first trigger that is not present.
    liste_trigger = liste_trigger->GetFirst();
    for (CTrigger* door = liste_trigger; door != nullptr && door->IsPresent(); door = door->next) {
        if (door->IsPorte() == 0 || !door->IsActif() || std::string(door->NomTrigger).size() < 10)
            continue;
        // Entities sent on change list segments: walk copies of the lists.
        for (CObjet* o : Snapshot(liste_objet))
            if (*o->GetPousseur() != nullptr && o->IsActif() && o->GetNameDecor() == door->name_decor &&
                Inside(*door, o->GetPivotAction()))
                EntityInDoor(*door, *o, "l'objet pouss\xe9 : ");
        const std::vector<CPerso*> characters = Snapshot(liste_perso);
        for (CPerso* p : characters) {
            // The first character is the player, who is tested even when standing still or
            // inactive.
            const bool player = p == characters.front();
            if (!((p->IsEnDeplacement() && p->IsActif()) || player) || p->GetNameDecor() != door->name_decor ||
                !Inside(*door, p->GetPivotAction()))
                continue;
            if (player) {
                ChangeDecor(door->NomTrigger);
                zone_current = -1;
                gere_tracking(1);
                p->passageDecor = true;
                // Once the player has changed decor, no other door or entity is handled in this
                // pass.
                return;
            }
            EntityInDoor(*door, *p, "le pnj ");
        }
    }
}
