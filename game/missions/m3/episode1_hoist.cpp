// The hoist "x_mc1" from the port up to the Lestrygons' town: the hero led
// to it by Boros, disguised among the slaves it carries, or stepping onto
// it alone while the slaves and their guard are aboard.
#include <string>

#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m3/episode1.h"
#include "game/missions/m3/port_shorthands.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_place.h"

namespace mission3 {

namespace {

using namespace port;

// Takes the hero up by two separate step machines that share the hoist, the trigger on it and the
// arrival in DescendDuPalan. MarcheAvecBoros counts its steps in etat_boros, MonteeSeul in
// razadori_monte. Both hide the change of decor behind a fade, and both clear the slaves' state
// when they take the hoist over. They leave different values in accueil, 9 with Boros and 10
// alone.
constexpr const char* kPalan = "x_mc1";
constexpr const char* kArriveeBoros = "t_bor_mc1_arrivee";
constexpr const char* kSurLePalan = "t_montecharge";

// The order matters: MonteAvecLesEsclaves pairs these by index with x_esc1 to x_esc3, so
// esclave4_port hangs at x_esc1.
const std::string* const kPorteurs[] = {&esclave4_port, &esclave5_port, &esclave6_port};

// In the town the hero and the hoist's slaves stand on their own feet
// again, where the town's decor puts the slaves.
void DescendDuPalan(CInterfaceMoteur* Interf)
{
    // Undoes what boarding did: both routes attach the hero to the hoist and switch his collisions
    // off, and MonteeSeul also puts him under his AI.
    Dettache(razadori);
    for (const std::string* p : kPorteurs)
        Dettache(*p);
    RunCollision(razadori);
    StopIa(razadori);
    UnLock();
    LoadDecor("LES", Interf);
}

// Called once the fade of step 1 is complete, so the change of model, the emptied inventory and
// the boarding slaves stay hidden until the FadeOut at the end.
void MonteAvecLesEsclaves(CInterfaceMoteur* Interf)
{
    ReincarnePerso(razadori, razadori, "hee");
    VideInventaire(razadori);
    GoPersoObjetEtat(kPalan, "bas", false);
    VaPretEntite(boros, kArriveeBoros, false, "Marcher", 1.0f, 1.0f, razadori, true, false, false);
    for (const std::string* p : kPorteurs)
        StopCollision(*p);
    const char* const places[] = {"x_esc1", "x_esc2", "x_esc3"};
    for (int i = 0; i < 3; ++i)
        Attache(*kPorteurs[i], kPalan, places[i], true);
    for (const std::string* p : kPorteurs)
        Active(*p);
    // The slaves' own timer stops: the hoist is Boros' now.
    Interf->deplacement_esclaves = 0;
    Interf->etat_esclaves = 0;
    Interf->time_esclaves = Temps(Interf);
    FadeOut(1);
}

bool BorosSeMetEnMarche()
{
    const std::string anim = GetPersoAnim(boros);
    // The literal is split after \xe9 because a hex escape takes in every hex digit that follows:
    // the b of "but" would be read as part of it.
    return anim == "pause - d\xe9" "but marche pied gauche" || anim == "pause - d\xe9" "but marche pied droit";
}

} // namespace

// Makes at most one step per call and does nothing while etat_boros is 0. The result is true while
// the port's frame may go on, and false in the one call that has loaded the town.
bool MarcheAvecBoros(CInterfaceMoteur* Interf)
{
    int32_t& etape = Interf->etat_boros;
    switch (etape) {
    case 1:
        FadeIn(1);
        etape = 2;
        GoCamera(3);
        break;
    case 2:
        if (FinFonduEntree()) {
            MonteAvecLesEsclaves(Interf);
            etape = 3;
        }
        break;
    case 3:
        if (BorosSeMetEnMarche()) {
            etape = 4;
            VaPretEntite(razadori, boros, true, "Marcher", 100.0f, 150.0f, "", true, false, false);
        }
        break;
    case 4:
        if (Distance(boros, kArriveeBoros) < 600.0f) {
            VaPretEntite(razadori, kPalan, false, "Marcher", 0.0f, -1.0f, "", true, true, false);
            // MonteeSeul reacts to 1 and 10, so 3 keeps it from starting a fade of its own when
            // the hoist reaches "haut".
            Interf->razadori_monte = 3;
            etape = 5;
        }
        break;
    case 5:
        if (DansTrigger(kSurLePalan, razadori)) {
            JouerMusique(41, 2, 1, 100, false, false);
            StopPerso(razadori);
            StopCollision(razadori);
            Attache(razadori, kPalan, "x_mc1-01", false);
            File(kPalan, "Action");
            // The hero's queued command serves as the timer of the ride: step 6 starts the fade
            // when his queue is empty.
            File(razadori, "Defaut");
            etape = 6;
        }
        break;
    case 6:
        if (FileVide(razadori)) {
            FadeIn(0);
            etape = 7;
        }
        break;
    case 7:
        if (FinFonduEntree()) {
            DescendDuPalan(Interf);
            for (const std::string* p : kPorteurs)
                ReplaceOrigine(*p);
            Place("t_acceuil_les1", lestrygon1_pont);
            Place("t_acceuil_les2", lestrygon2_pont);
            Place("t_cache_her", razadori);
            OrientePersoEntite(razadori, "t_acceuil_les1", 1, true);
            TrackDirect(razadori);
            FadeOut(0);
            Interf->accueil = 9;
            etape = 0;
            // The port is left behind: nothing more of it in this frame.
            return false;
        }
        break;
    default:
        break;
    }
    return true;
}

void MonteeSeul(CInterfaceMoteur* Interf)
{
    int32_t& monte = Interf->razadori_monte;
    // Clearing deplacement_esclaves below makes this happen once, though the hero stays inside the
    // trigger for the whole ride.
    if (DansTrigger(kSurLePalan, razadori) && Interf->deplacement_esclaves == 5) {
        StopCollision(razadori);
        RunIa(razadori);
        GoCamera(3);
        Attache(razadori, kPalan, "x_mc1-01", false);
        File(kPalan, "Action");
        Interf->time_esclaves = Temps(Interf);
        Interf->etat_esclaves = 0;
        Interf->deplacement_esclaves = 0;
        monte = 1;
    }
    if (monte == 1 && GetObjetAnim(kPalan) == "haut") {
        FadeIn(1);
        monte = 10;
    }
    if (monte == 10 && FinFonduEntree()) {
        DescendDuPalan(Interf);
        Place("t_hex_tomb", razadori);
        for (const std::string* p : kPorteurs)
            ReplaceOrigine(*p);
        Dettache(lestrygon1_pont);
        RunCollision(lestrygon1_pont);
        // The two guards stand the other way round from the arrival with Boros, where
        // lestrygon1_pont gets t_acceuil_les1.
        Place("t_acceuil_les2", lestrygon1_pont);
        Place("t_acceuil_les1", lestrygon2_pont);
        FadeOut(1);
        Interf->accueil = 10;
        monte = 1;
    }
}

} // namespace mission3
