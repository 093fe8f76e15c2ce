// A new game's reset of the story variables.
#include "game/state/story_variables.h"

#include "game/common/log.h"

namespace {

// The initial values of dPos1 ... dPos5 are written this way in the lists.
using C3DVector = Vezaziz::CT3DVector<float>;

} // namespace

#define SCENARIO_INIT_LOGGED(name, initial) \
    name = initial;                         \
    Log("VAR Init : %s = %s", #name, #initial);
#define SCENARIO_INIT_QUIET(name, initial) name = initial;
#define SCENARIO_INIT_TEST(name, initial) name = initial;
#define SCENARIO_INIT_KEPT(name, initial)
#define SCENARIO_INIT_UNSAVED(name, initial)
#define SCENARIO_INIT(kind, type, name, initial) SCENARIO_INIT_##kind(name, initial)

void CVariablesScenario::InitVariables()
{
#define SCENARIO_INIT_GROUPE(groupe) SCENARIO_VARIABLES_##groupe(SCENARIO_INIT)
    SCENARIO_GROUPES(SCENARIO_INIT_GROUPE)
    SCENARIO_VARIABLES_Test(SCENARIO_INIT)
#undef SCENARIO_INIT_GROUPE
}
