/*
 * Holds the single table of function pointers through which entities call the level-code
 * operations. It is built on the first call with an unboundService entry in each slot and handed
 * out by reference, so an entry replaced later is seen by all callers.
 */
#include "game/entities/script_services.h"

#include <string>

#include "game/common/unbound_service.h"

namespace {

// Named arrays are needed because a string literal cannot be a template argument.
constexpr char kAttache[] = "Attache";
constexpr char kDettache[] = "Dettache";
constexpr char kPlace[] = "Place";
constexpr char kNouveauPerso[] = "NouveauPerso";
constexpr char kNouvelObjet[] = "NouvelObjet";
constexpr char kSupprimeObjet[] = "SupprimeObjet";
constexpr char kVaPretEntite[] = "VaPretEntite";
constexpr char kIsArrive[] = "IsArrive";
constexpr char kMetEnMain[] = "MetEnMain";
constexpr char kJouerBruitage[] = "JouerBruitage";
constexpr char kExecutCalback[] = "ExecutCalback";

} // namespace

SScriptServices& ScriptServices()
{
    // Entries are matched to fields by position and must keep the order of SScriptServices.
    // SupprimeObjet and IsArrive have the same type, so swapping those two would still compile.
    static SScriptServices services{
        unboundService<decltype(SScriptServices::Attache), kAttache>,
        unboundService<decltype(SScriptServices::Dettache), kDettache>,
        unboundService<decltype(SScriptServices::Place), kPlace>,
        unboundService<decltype(SScriptServices::NouveauPerso), kNouveauPerso>,
        unboundService<decltype(SScriptServices::NouvelObjet), kNouvelObjet>,
        unboundService<decltype(SScriptServices::SupprimeObjet), kSupprimeObjet>,
        unboundService<decltype(SScriptServices::VaPretEntite), kVaPretEntite>,
        unboundService<decltype(SScriptServices::IsArrive), kIsArrive>,
        unboundService<decltype(SScriptServices::MetEnMain), kMetEnMain>,
        unboundService<decltype(SScriptServices::JouerBruitage), kJouerBruitage>,
        unboundService<decltype(SScriptServices::ExecutCalback), kExecutCalback>,
    };
    return services;
}
