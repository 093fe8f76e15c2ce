/*
 * Fills the shared table that ScriptServices() returns with the library's functions, so that
 * callers holding only the table can reach them. Calls through these slots need this to have run
 * first.
 */
#include "game/scenario/script_library_binding.h"

#include <string>

#include "game/entities/script_services.h"
#include "game/scenario/callbacks.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_place.h"

void BindScriptLibrary()
{
    SScriptServices& services = ScriptServices();
    services.Attache = Attache;
    services.Dettache = Dettache;
    services.Place = Place;
    services.NouveauPerso = NouveauPerso;
    services.NouvelObjet = NouvelObjet;
    services.SupprimeObjet = SupprimeObjet;
    services.VaPretEntite = VaPretEntite;
    services.IsArrive = IsArrive;
    services.MetEnMain = MetEnMain;
    // JouerBruitage has three overloads; the cast selects the one that finds its position from an
    // entity name.
    services.JouerBruitage =
        static_cast<bool (*)(std::string, std::string, int, float, float, bool)>(JouerBruitage);
    services.ExecutCalback = ExecutCalback;
}
