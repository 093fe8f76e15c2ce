// The hoist's two arrivals in the Lestrygons' town: hidden among Boros'
// slaves, the hero watches the bridge guards lead the file away and the
// story goes on in the town (sequence 2); alone, he steps off in front of
// the guards, who shoot him.
#include <string>

#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m3/episode1.h"
#include "game/missions/m3/port_shorthands.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/shared_episode_functions.h"

namespace mission3 {

namespace {

using namespace port;

// The three slaves of the file, held by address so that no name is copied; steps 0 and 3 of
// ArriveeAvecBoros go through this list.
const std::string* const kPorteurs[] = {&esclave4_port, &esclave5_port, &esclave6_port};

// The file behind the first guard: each follows the one before him.
void FormeLaFile()
{
    // Head to tail, with the slaves between the two guards.
    const std::string* const file[] = {&lestrygon1_pont, &esclave6_port, &esclave4_port, &esclave5_port,
                                       &lestrygon2_pont};
    // The head is skipped: he has nobody to follow and gets his own walk from ArriveeAvecBoros. So
    // i = 1 sends esclave6_port after lestrygon1_pont, and i = 4 sends lestrygon2_pont after
    // esclave5_port.
    for (std::size_t i = 1; i < std::size(file); ++i)
        VaPretEntite(*file[i], *file[i - 1], true, "Marcher", 1.0f, 150.0f, *file[i - 1], true, true, false);
}

} // namespace

// Takes at most one step per call, with the step kept in etat_boros. Each step waits for what the
// one before it started: the crouch, the walk, the fade. Step 3 leaves etat_boros at 3 and ends
// the scene by changing the sequence.
void ArriveeAvecBoros(CInterfaceMoteur* Interf)
{
    int32_t& etape = Interf->etat_boros;
    switch (etape) {
    case 0:
        if (FinFonduSortie()) {
            RunCollision(razadori);
            for (const std::string* p : kPorteurs)
                RunCollision(*p);
            for (const std::string* p : kPorteurs)
                GoPersoObjetEtat(*p, "pause", true);
            etape = 1;
            File(razadori, "Prendre sol", true);
        }
        break;
    case 1:
        // The crouch queued in step 0 has to end before the hero is taken out of the scene.
        if (!PossedePersoObjetCommande(razadori)) {
            Desactive(razadori);
            Track(lestrygon1_pont);
            Marche(lestrygon1_pont, "t_pont04", true);
            FormeLaFile();
            etape = 2;
        }
        break;
    case 2:
        // He is the tail of the file, so his distance shows that those ahead of him are on their
        // way too.
        if (Distance(lestrygon2_pont, "t_acceuil_les2") > 700.0f) {
            FadeIn(1);
            etape = 3;
        }
        break;
    case 3:
        if (FinFonduEntree()) {
            for (const std::string* p : kPorteurs)
                Desactive(*p);
            for (const std::string* garde : {&lestrygon1_pont, &lestrygon2_pont}) {
                ReplaceOrigine(*garde);
                StopPerso(*garde);
            }
            FadeOut(1);
            Active(razadori);
            // He was last seen crouching, so he comes back in that pose and rises from it.
            GoPersoObjetEtat(razadori, "prendre sol - pause", true);
            File(razadori, "Debout", true);
            TrackDirect(razadori);
            Interf->sequence = 2;
            Interf->evenement = 1;
        }
        break;
    default:
        break;
    }
}

// Does nothing until razadori_monte is 1, then goes through 10 and 11 to 12, one step per call. No
// case handles 12, so the shot is sent once.
void ArriveeSeul(CInterfaceMoteur* Interf)
{
    int32_t& monte = Interf->razadori_monte;
    switch (monte) {
    case 1:
        OrientePersoEntite(lestrygon2_pont, razadori, 0, false);
        monte = 10;
        break;
    case 10:
        SendPersoObjetCommande(lestrygon2_pont, "Attaque", 1, false, "", "", "", "", "", "", nullptr, razadori);
        // The death is sent in the same call as the attack, not chained to its end as in
        // TirMortel.
        SendPersoObjetCommande(razadori, "Meurt fleche", 1, false, "", "", "", "", "", "", BasculeGameOver(Interf),
                               lestrygon2_pont);
        monte = 11;
        break;
    case 11:
        monte = 12;
        break;
    default:
        break;
    }
}

} // namespace mission3
