/*
 * Switches the game from one decor to another, either by code or through a door. Load_decor
 * records the new code in the global state, frees the old scene and builds the new one, going back
 * to the previous decor when that fails. ChangeDecor reads the destination out of the door's name,
 * then either moves the player to the matching arrival trigger or calls Load_decor and updates the
 * player's decor name around it.
 */
#include "game/scenario/decor_change.h"

#include <cstdio>
#include <string>

#include "engine/core/console.h"
#include "game/common/ascii_case.h"
#include "game/common/log.h"
#include "game/entities/perso.h"
#include "game/scenario/script_place.h"
#include "game/state/interface_moteur.h"
#include "game/world/camera_zone.h"
#include "game/world/decor.h"
#include "game/world/decor_scene.h"
#include "game/world/map_ombre.h"
#include "game/world/trigger.h"

using namespace Vezaziz;

bool Load_decor(const std::string& newPrefixeDecor)
{
    if (!DecorCodeFits(newPrefixeDecor, "Load_decor"))
        return false;
    // Taken before prefixeDecor is overwritten; it stays empty when no decor is loaded, and then a
    // failure has nothing to go back to.
    const std::string previous = decorLoaded ? prefixeDecor : "";
    const std::string code = AsciiUpper(newPrefixeDecor);
    std::snprintf(prefixeDecor, sizeof prefixeDecor, "%s", code.c_str());
    if (InterfaceMoteur.Decors() == code)
        return true;
    InterfaceMoteur.Decors(code);
    InterfaceMoteur.flagDecors = 1;

    console << "parse lieux " << std::endl;
    ParseLieu();
    console << "parse lieux ok" << std::endl;
    if (decorLoaded)
        free_decor();
    // The current code goes in first; Load_Mesh_Decor appends the neighbours it reaches through
    // doors behind it.
    liste_decor.clear();
    liste_decor.push_back(code);

    console << "load mesh d\xe9" "cor " << std::endl;
    if (!Load_Mesh_Decor()) {
        if (!previous.empty()) {
            liste_decor.clear();
            Load_decor(previous);
        }
        return false;
    }
    console << "load mesh d\xe9" "cor ok " << std::endl;
    LoadMapOmbre();
    console << "load map ombre ok " << std::endl;
    zone_current = -1;
    decorLoaded = true;
    return true;
}

bool ChangeDecor(const std::string& NamePorte)
{
    if (NamePorte.size() < 10) {
        console << "ChangeDecor(" << NamePorte << "): nom de porte trop court" << std::endl;
        return false;
    }
    // For t_porles01 the destination is les and the arrival trigger is t_lespor01: the two codes
    // change places and the last two characters stay.
    const std::string destination = NamePorte.substr(5, 3);
    const std::string arrival =
        NamePorte.substr(0, 2) + NamePorte.substr(5, 3) + NamePorte.substr(2, 3) + NamePorte.substr(8, 2);
    CTrigger* door = liste_trigger != nullptr ? liste_trigger->GetTriggerName(NamePorte.c_str()) : nullptr;
    CPerso* player = liste_perso != nullptr ? liste_perso->GetFirst() : nullptr;

    // This kind of door loads no decor here. The result is true even when the placement fails, in
    // which case the door is also made inactive.
    if (door != nullptr && door->IsPorte() == 2) {
        if (player == nullptr || !Place(arrival, player->GetName(), "", CT3DVector<float>(0.0f, 0.0f, 0.0f))) {
            char text[512];
            std::snprintf(text, sizeof text,
                          "ChangeDecor(%s): il n'existe pas de porte d'arriv\xe9" "e dans le d\xe9" "cor d'arriv\xe9 donc le perso "
                          "se trouve au world... ",
                          NamePorte.c_str());
            MessageError(text);
            door->SetActif(false);
        }
        return true;
    }

    // A plain door: the decors of a place share their coordinates, so the
    // character stays where it is.
    const std::string remembered = player != nullptr ? player->GetNameDecor() : std::string();
    // prefixeDecor is still the decor being left at this point. Load_decor overwrites it, which is
    // why the same call after success stores the new code.
    if (player != nullptr)
        player->SetNameDecor(prefixeDecor);
    if (Load_decor(destination)) {
        // The player is in the decor it walked into: doors, triggers, the
        // shadow map and path starts all key on this name.
        if (player != nullptr)
            player->SetNameDecor(prefixeDecor);
        return true;
    }
    console << "ChangeDecor(" << NamePorte << "): la destination de cette porte n'existe pas... " << std::endl;
    if (player != nullptr)
        player->SetNameDecor(remembered);
    if (door != nullptr)
        door->SetActif(false);
    return false;
}
