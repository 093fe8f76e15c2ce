// The footsteps in Circee's house: on its wooden floor the hero and Merops
// step on wood and the pig trots with its indoor sound; elsewhere they
// walk on grass. The floors are tested twice a second of game time at
// most (a trigger test per character), and a sound is changed only when
// its character changed floors.
#include <string>

#include "game/entities/script_positions.h"
#include "game/missions/m3/episode2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_music.h"

namespace m3e2 {

namespace {

const std::string kPas = "pas";
const std::string kPasCochon = "M32_step_coc_int";

void PasHumain(const std::string& perso, bool surBois)
{
    SuprimeRemplacementBruitage(kPas, perso);
    RemplaceBruitage(kPas, surBois ? "paspierreg" : "pasherbe", perso);
}

// The flag takes the answer; true when it changed.
bool Change(std::uint8_t& flag, bool surBois)
{
    if (surBois == (flag != 0))
        return false;
    flag = surBois ? 1 : 0;
    return true;
}

} // namespace

bool is_sur_sol_en_bois(const std::string& perso)
{
    return DansTrigger("t_sol_en_bois1", perso) || DansTrigger("t_sol_en_bois2", perso);
}

void update_current_bruitages_pas(bool meropsChanged, bool razadoriChanged, bool cochonChanged)
{
    if (meropsChanged)
        PasHumain(merops, Interf->M3E2_Merops_is_sur_sol_en_bois != 0);
    if (razadoriChanged)
        PasHumain(razadori, Interf->M3E2_razadori_is_sur_sol_en_bois != 0);
    if (cochonChanged) {
        SuprimeRemplacementBruitage(kPasCochon, razadoriCochon);
        if (Interf->M3E2_razadori_is_sur_sol_en_bois == 0)
            RemplaceBruitage(kPasCochon, "M32_step_coc_ext", razadoriCochon);
    }
}

void bruitages_pas_initiaux()
{
    Interf->M3E2_Merops_is_sur_sol_en_bois = 0;
    Interf->M3E2_razadori_is_sur_sol_en_bois = 0;
    if (Interf->M3E2_merops_is_present != 0)
        Interf->M3E2_Merops_is_sur_sol_en_bois = is_sur_sol_en_bois(merops) ? 1 : 0;
    const bool cochon = Interf->M3E2_razadori_is_cochon != 0;
    Interf->M3E2_razadori_is_sur_sol_en_bois = is_sur_sol_en_bois(cochon ? razadoriCochon : razadori) ? 1 : 0;
    update_current_bruitages_pas(true, !cochon, cochon);
}

void controle_bruitages_pas()
{
    const float maintenant = static_cast<float>(Interf->time_game.Time());
    if (!(maintenant > Interf->M3E2_time_last_check_bruitages_pas + 0.5f))
        return;
    Interf->M3E2_time_last_check_bruitages_pas = maintenant;
    bool meropsChanged = false, razadoriChanged = false, cochonChanged = false;
    if (Interf->M3E2_merops_is_present != 0)
        meropsChanged = Change(Interf->M3E2_Merops_is_sur_sol_en_bois, is_sur_sol_en_bois(merops));
    const bool cochon = Interf->M3E2_razadori_is_cochon != 0;
    const bool heros = Change(Interf->M3E2_razadori_is_sur_sol_en_bois,
                              is_sur_sol_en_bois(cochon ? razadoriCochon : razadori));
    (cochon ? cochonChanged : razadoriChanged) = heros;
    update_current_bruitages_pas(meropsChanged, razadoriChanged, cochonChanged);
}

} // namespace m3e2
