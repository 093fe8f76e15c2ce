// The stop handler on a running world: it deletes the effects, the decor,
// the objects, characters, lights and triggers in its order, each once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/entities/effects.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/sound/musique.h"
#include "game/sound/sound_game.h"
#include "game/world/game_light.h"
#include "game/world/trigger.h"
#include "platform/application.h"
#include "tests/support/scenario_harness.h"

namespace {

const std::vector<std::string> kSteps = {
    "Terminate: delete effets",     "Terminate: free_decors ",     "Terminate: delete musiques ",
    "Terminate: delete SoundGame ", "Terminate: delete dialogue ", "Terminate: delete objets ",
    "Terminate: delete persos ",    "Terminate: delete lumi\xe9res ", "Terminate: delete trigger ",
    "Terminate: delete noms lieux", "Terminate: delete fontes",    "Terminate : Close sound manager"};

// The child's exit code says what went wrong: 1 a list kept an element, 2
// a step is missing or out of order.
TEST(Shutdown, DeletesTheWorldInOrderEachElementOnce)
{
    EXPECT_EXIT(
        {
            test::Scenario world("decor PAG\nperso p_hex hex PAG 0 0 0\nperso p_cer hex PAG 100 0 0 absent\n"
                                 "objet x_a coffre PAG 0 0 0\nobjet x_b coffre PAG 50 0 0 inactive\n"
                                 "trigger t_cour PAG -50 0 -50 50 100 50\n");
            world.Messages().ClearLines();
            new CGLight(listLight);
            new CGLight(listLight);
            // Effects without a script still register.
            new CEffets("fondu_a", false);
            new CEffets("fondu_b", false);
            world.Messages().Take();
            world.Objet("x_a").SetActif(false);  // moves it between segments first
            OnTerminate(Vezaziz::CApplication());
            if (liste_objet != nullptr || liste_perso != nullptr || listLight != nullptr || liste_trigger != nullptr ||
                pCMusique != nullptr || SoundGame != nullptr || CEffets::GetVectorSize() != 0)
                std::exit(1);
            std::size_t at = 0;
            for (const std::string& line : world.Messages().Lines())
                if (at < kSteps.size() && line == kSteps[at])
                    ++at;
            std::exit(at == kSteps.size() ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
