/*
 * Creates effect objects and effect definitions with a non-throwing new and reports only whether
 * the allocation succeeded. The new pointer is not handed back, so a caller that later wants a
 * definition gone names it again: SupprimeEffet looks it up through CEffets::GetEffectName and
 * deletes what it finds.
 */
#include "game/entities/effects_script_library.h"

#include <new>

#include "game/entities/effects.h"
#include "game/entities/objet_effets.h"

bool NouvelObjetEffets(const std::string& objet, const std::string& typeObjet, const CListeInfos* arb)
{
    return new (std::nothrow) CObjetEffets(&liste_objet, &liste_type, objet.c_str(), typeObjet.c_str(), arb) !=
           nullptr;
}

bool NouvelObjetEffets(const std::string& objet, const std::string& typeObjet, const std::string& script)
{
    return new (std::nothrow)
               CObjetEffets(&liste_objet, &liste_type, objet.c_str(), typeObjet.c_str(), script.c_str()) != nullptr;
}

bool NouvelEffet(const std::string& effet, bool effet_ecran)
{
    return new (std::nothrow) CEffets(effet, effet_ecran) != nullptr;
}

bool SupprimeEffet(const std::string& effet)
{
    CEffets* const definition = CEffets::GetEffectName(effet);
    if (definition == nullptr)
        return false;
    delete definition;
    return true;
}
