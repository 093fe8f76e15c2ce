/*
 * Turns the callback name of a finished action into a function call. ExecutCalback searches the
 * fixed kCalbacks rows first, then the eight rows that missions fill through EnregistreCalback,
 * and calls the first match. The fixed rows wrap script functions of differing signatures in
 * lambdas, which supply the arguments a callback does not carry; mission functions share one
 * signature and receive the five strings as they are. A mission name must be registered before an
 * action that names it finishes.
 */
#include "game/scenario/callbacks.h"

#include <array>

#include "engine/core/console.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_texture_maps.h"
#include "game/entities/script_turning.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"

namespace {

// param4 and param5 reach none of the functions.
struct SParametres {
    // References to the strings of ExecutCalback, valid only while the called row runs; a row that
    // kept one for later would be left with a dangling reference.
    const std::string& p1;
    const std::string& p2;
    const std::string& p3;
};

// The lambdas capture nothing, so each converts to a plain function pointer and a row needs no
// allocation.
struct SCalback {
    const char* nom;
    void (*appel)(const SParametres&);
};

// Results of the functions are not used. Names from a saved game choose
// only among these rows.
const SCalback kCalbacks[] = {
    {"AddObjetInventaire", [](const SParametres& p) { AddObjetInventaire(p.p1, p.p2, p.p3); }},
    {"RemoveObjetInventaire", [](const SParametres& p) { RemoveObjetInventaire(p.p1, p.p2); }},
    {"MetEnMain", [](const SParametres& p) { MetEnMain(p.p1, p.p2, p.p3); }},
    {"EnleveEnMain", [](const SParametres& p) { EnleveEnMain(p.p1); }},
    {"Attache", [](const SParametres& p) { Attache(p.p1, p.p2, p.p3, true); }},
    {"Dettache", [](const SParametres& p) { Dettache(p.p1); }},
    {"SendPersoObjetCommande", [](const SParametres& p) { SendPersoObjetCommande(p.p1, p.p2, 1, true); }},
    {"VidePersoObjetCommande", [](const SParametres& p) { VidePersoObjetCommande(p.p1); }},
    {"GoPersoObjetEtat", [](const SParametres& p) { GoPersoObjetEtat(p.p1, p.p2, true); }},
    {"Place", [](const SParametres& p) { Place(p.p1, p.p2); }},
    {"VaPretEntite",
     [](const SParametres& p) { VaPretEntite(p.p1, p.p2, false, "Marcher", -1.0f, -1.0f, "", true, false, false); }},
    {"StopPoursuite", [](const SParametres& p) { StopPoursuite(p.p1, true); }},
    {"StopIa", [](const SParametres& p) { StopIa(p.p1); }},
    {"RunIa", [](const SParametres& p) { RunIa(p.p1); }},
    {"Active", [](const SParametres& p) { Active(p.p1); }},
    {"ActiveDesactive",
     [](const SParametres& p) {
         // p1 goes first, so when both parameters name the same entity the Desactive call has the
         // last word.
         Active(p.p1);
         Desactive(p.p2);
     }},
    {"Desactive", [](const SParametres& p) { Desactive(p.p1); }},
    {"ControlPerso", [](const SParametres& p) { ControlPerso(p.p1); }},
    {"Track", [](const SParametres& p) { Track(p.p1); }},
    {"ReplaceOrigine", [](const SParametres& p) { ReplaceOrigine(p.p1); }},
    {"StopCollision", [](const SParametres& p) { StopCollision(p.p1); }},
    {"RunCollision", [](const SParametres& p) { RunCollision(p.p1); }},
    {"OrienteComme", [](const SParametres& p) { OrienteComme(p.p1, p.p2); }},
    {"OrientePersoEntite", [](const SParametres& p) { OrientePersoEntite(p.p1, p.p2, 20, false); }},
    {"PoseObjetLieu", [](const SParametres& p) { PoseObjetLieu(p.p1, p.p2, p.p3); }},
    {"PauseAnim", [](const SParametres& p) { PauseAnim(p.p1); }},
    {"RestoreMap", [](const SParametres& p) { RestoreMap(p.p1); }},
    {"PlayCinematique", [](const SParametres& p) { PlayCinematique(p.p1); }},
};

// The names the missions add. Plain pointers, so the table is ready before
// any library's static initialisers run, whatever their order.
struct SCalbackMission {
    // Stored as given, without a copy, so the caller's text must live as long as the table is
    // used, as a string literal does.
    const char* nom;
    PCalbackMission appel;
};
// A null nom marks a free row. Rows are filled from the front and none is released again.
std::array<SCalbackMission, 8> calbacksMissions{};

bool Connu(const std::string& nom)
{
    for (const SCalback& row : kCalbacks)
        if (nom == row.nom)
            return true;
    for (const SCalbackMission& row : calbacksMissions)
        if (row.nom != nullptr && nom == row.nom)
            return true;
    return false;
}

} // namespace

bool EnregistreCalback(const char* nom, PCalbackMission fonction)
{
    // The null test has to come first, since Connu takes a std::string and building one from a
    // null pointer is undefined.
    if (nom == nullptr || fonction == nullptr || Connu(nom))
        return false;
    for (SCalbackMission& row : calbacksMissions)
        if (row.nom == nullptr) {
            row = {nom, fonction};
            return true;
        }
    return false;
}

bool ExecutCalback(std::string calback, std::string param1, std::string param2, std::string param3,
                   std::string param4, std::string param5)
{
    for (const SCalback& row : kCalbacks) {
        if (calback == row.nom) {
            row.appel({param1, param2, param3});
            return true;
        }
    }
    for (const SCalbackMission& row : calbacksMissions) {
        if (row.nom != nullptr && calback == row.nom) {
            row.appel(param1, param2, param3, param4, param5);
            return true;
        }
    }
    // The literal is split after \xe9 because a hex escape takes in each hex digit that follows,
    // and the next letter, e, is one.
    Vezaziz::console << "La fonction de callback : " << calback << " n'est pas enregistr\xe9" "e" << std::endl;
    return false;
}
