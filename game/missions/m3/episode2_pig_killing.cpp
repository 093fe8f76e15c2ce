// The hero kills a pig of the house with his sword: the pig in front of
// him is frozen where it stands, struck, wounded, then dies, and stays
// dead for the rest of the episode. One pig at a time.
#include <ostream>
#include <string>

#include "engine/core/console.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_turning.h"
#include "game/missions/m3/episode2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_zup.h"
#include "game/scenario/shared_episode_functions.h"

namespace m3e2 {

namespace {

void File(const std::string& ent, const std::string& commande, std::uint8_t& fin)
{
    SendPersoObjetCommande(ent, commande, 1, false, "", "", "", "", "", "", Bascule(fin));
}

} // namespace

void test_razadori_attaque_cochon()
{
    CInterfaceMoteur* I = Interf;
    if (IsUseRequested()) {
        for (int n = 0; n < 10; ++n) {
            CInterfaceMoteur::ST_Cochon& cochon = I->M3E2_TblCochon[static_cast<std::size_t>(n)];
            if (cochon.isDead != 0)
                continue;
            std::string nom;
            BuildCochonName(n, nom);
            if (!I->M3E2_cochonName_HKiller.empty() || !IsDevant(razadori, nom, 60.0f, 0.0f) ||
                AObjetMain(razadori) != epee)
                continue;
            I->M3E2_cochonName_HKiller = nom;
            I->M3E2_TrackedCochonIndex_HKiller = n;
            OrientePersoEntite(razadori, nom, 20, true);
            File(razadori, "Combattre", I->M3E2_cochonJustTouched_HKiller);
            // The pig waits for the blow: it stops, and pauses long enough
            // never to walk off before it dies.
            StopPoursuite(nom, true);
            cochon.enPause = 1;
            cochon.TimeFinPause = static_cast<float>(I->time_game.Time()) + 1000.0f;
            VidePersoObjetCommande(nom);
            GoPersoObjetEtat(nom, "pause", true);
            ++I->meurtres_gratuits;
        }
    }

    if (I->M3E2_cochonJustTouched_HKiller != 0) {
        I->M3E2_cochonJustTouched_HKiller = 0;
        File(I->M3E2_cochonName_HKiller, "Blesser", I->M3E2_cochonJustBlessed_HKiller);
    }
    if (I->M3E2_cochonJustBlessed_HKiller != 0) {
        I->M3E2_cochonJustBlessed_HKiller = 0;
        File(I->M3E2_cochonName_HKiller, "Mourir", I->M3E2_cochonJustDied_HKiller);
    }
    if (I->M3E2_cochonJustDied_HKiller != 0) {
        I->M3E2_cochonJustDied_HKiller = 0;
        const int n = I->M3E2_TrackedCochonIndex_HKiller;
        if (n >= 0 && n < 10)
            I->M3E2_TblCochon[static_cast<std::size_t>(n)].isDead = 1;
        Vezaziz::console << I->M3E2_cochonName_HKiller << " est mort!!" << std::endl;
        I->M3E2_cochonName_HKiller.clear();
    }
}

} // namespace m3e2
