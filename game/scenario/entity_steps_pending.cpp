// Bodies of the entity steps the script library calls that are not built
// yet: the update steps of characters and objects, path following and
// setting an object on the ground. Each says so on the console the first
// time it is reached and does nothing, so that the library links and runs
// without them. They go, all at once, when the entities' own bodies come:
// a second definition of any of them stops the link.
#include <set>
#include <string>

#include "engine/core/console.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"

namespace {

void Pending(const char* function)
{
    static auto* reported = new std::set<std::string>;
    if (reported->insert(function).second)
        Vezaziz::console << function << " : pas encore disponible" << std::endl;
}

} // namespace

void CObjet::Bouge(int) { Pending("CObjet::Bouge"); }

void CObjet::UpdatePosition() { Pending("CObjet::UpdatePosition"); }

void CObjet::MetAuSol() { Pending("CObjet::MetAuSol"); }

void CPerso::UpdatePosition() { Pending("CPerso::UpdatePosition"); }

void CPerso::ArretPoursuite(bool) { Pending("CPerso::ArretPoursuite"); }

bool CPerso::VaLaBas(Vezaziz::CT3DVector<float>&, float, std::string&, bool, std::string, float, std::string, bool,
                     bool, bool)
{
    Pending("CPerso::VaLaBas");
    return false;
}
