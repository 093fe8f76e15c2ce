// Merops' hunt in Circee's house: his prey is always the live pig nearest
// to him by walking distance, or the hero-pig when it is nearer still;
// with no pig left he walks out.
#include <ostream>
#include <string>

#include "engine/core/console.h"
#include "game/missions/m3/episode2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_place.h"

namespace m3e2 {

std::int8_t find_nearest_cochon()
{
    float meilleur = 999999.0f;
    std::int8_t resultat = -1;
    for (int n = 0; n < 10; ++n) {
        if (Interf->M3E2_TblCochon[static_cast<std::size_t>(n)].isDead != 0)
            continue;
        std::string nom;
        const float d = DistanceDeplacement(merops, BuildCochonName(n, nom), true, true);
        if (d < meilleur) {
            meilleur = d;
            resultat = static_cast<std::int8_t>(n);
        }
    }
    // The hero-pig counts only while a pig is left to compare it with.
    if (meilleur < 999998.0f && DistanceDeplacement(merops, razadoriCochon, true, true) < meilleur)
        return -2;
    return resultat;
}

bool MeropsVaPretCochon(const std::string& cochon_name)
{
    return VaPretEntite(merops, cochon_name, true, "Marcher", 120.0f, 100.0f, cochon_name, false, true, true);
}

void merops_choisit_cochon()
{
    // Going for the hero, he finishes what he is doing first.
    if (Interf->M3E2_merops_will_kill_razadori == 1 && GetPersoAnim(merops) != "pause")
        return;
    const std::int8_t k = find_nearest_cochon();
    if (k == -1) {
        Vezaziz::console << "plus de cochons a tuer : merops s'en va" << std::endl;
        Interf->M3E2_merops_s_en_va = 1;
        Track(merops);
        VaPretEntite(merops, "pp_95lac", false, "Marcher", -1.0f, -1.0f, "", true, false, false);
        Interf->M3E2_cmptr_track_merops_s_en_va = 50;
        RunIa(razadoriCochon);
        return;
    }
    std::string proie;
    if (k == -2)
        proie = razadoriCochon;
    else
        BuildCochonName(k, proie);
    JouerBruitage(k == -2 ? "M32_danger_player" : "M32_danger_cochon", merops, 100, 300.0f, 4000.0f, false);
    Interf->M3E2_TrackedCochonIndex = k;
    Interf->M3E2_TrackedCochonName = proie;
    Interf->M3E2_merops_va_vers_cochon = MeropsVaPretCochon(proie) ? 1 : 0;
}

void InitChasse()
{
    for (int n = 0; n < 10; ++n)
        InitCochon(n);
    Place("pp_10lac", razadoriCochon);
    Place("pp_49lac", merops);
    Interf->M3E2_merops_va_mezanine1 =
        VaPretEntite(merops, "pp_63lac", true, "Marcher", 70.0f, -1.0f, "", false, false, false) ? 1 : 0;
    StopIa(razadoriCochon);
    Track(razadoriCochon);
    Interf->M3E2_merops_doit_apparaittre = 0;
}

} // namespace m3e2
