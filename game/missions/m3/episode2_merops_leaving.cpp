// Merops leaves the house once no pig is left: the camera watches him go
// for a moment, then comes back to the pig. On his way to the door he
// looks about once a second of game time: the hero-pig in sight, and not
// too far to walk, becomes his prey. Past the door he walks out of the
// house and is gone.
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/missions/m3/episode2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"

namespace m3e2 {

namespace {

void TourneSurLeHeros(CInterfaceMoteur* I)
{
    I->M3E2_merops_s_en_va = 0;
    I->M3E2_merops_va_vers_cochon = MeropsVaPretCochon(razadoriCochon) ? 1 : 0;
    I->M3E2_TrackedCochonName = razadoriCochon;
    I->M3E2_TrackedCochonIndex = -2;
    I->M3E2_merops_will_kill_razadori = 1;
    JouerBruitage("M32_danger_player", merops, 100, 300.0f, 4000.0f, false);
}

} // namespace

void depart_de_merops()
{
    CInterfaceMoteur* I = Interf;
    if (I->M3E2_merops_s_en_va == 0)
        return;
    // Leaving, he has given up the prey he was walking to: its approach,
    // left pending, would have him strike it from the door, and his
    // reconsidering would call him back from his way out every second.
    I->M3E2_merops_va_vers_cochon = 0;
    I->M3E2_final_approche_merops = 0;

    if (I->M3E2_cmptr_track_merops_s_en_va > 0 && --I->M3E2_cmptr_track_merops_s_en_va == 0) {
        Track(razadoriCochon);
        StopIa(razadoriCochon);
    }
    if (I->M3E2_merops_s_en_va == 1) {
        if (IsArrive(merops)) {
            StopCollision(merops);
            VaPretEntite(merops, "pp_97lac", false, "Marcher", -1.0f, -1.0f, "", true, false, false);
            I->M3E2_merops_s_en_va = 2;
            I->M3E2_merops_partit = 1;
        } else if (TempsDeJeu() > I->M3E2_time_last_check + 1.0f) {
            I->M3E2_time_last_check = TempsDeJeu();
            if (IsVisible(merops, razadoriCochon) && DistanceDeplacement(merops, razadoriCochon, true, true) < 5000.0f)
                TourneSurLeHeros(I);
        }
    } else if (I->M3E2_merops_s_en_va == 2 && IsArrive(merops)) {
        I->M3E2_merops_s_en_va = 0;
        Desactive(merops);
        Track(razadoriCochon);
        StopIa(razadoriCochon);
        I->M3E2_merops_is_present = 0;
    }
}

} // namespace m3e2
