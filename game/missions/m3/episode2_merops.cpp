// Sequence 2 of episode 2, the hero as a pig (run in sequence 3 as well,
// before the rope puzzle): the pigs live, the hero-pig carries things in
// its mouth and slims down where the man's wall stood, Merops comes in,
// fights Circee, comes down to hunt the pigs and leaves, and the pig is
// brought to the fallen Circee.
#include <string>

#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/missions/m3/episode2.h"
#include "game/scenario/entity_names.h"

namespace m3e2 {

namespace {

const std::string kMur = "x_mur_lac";

} // namespace

void rayon_du_cochon()
{
    // The wall that stops the man is gone once he is a pig; by its place
    // the way is narrow.
    if (IsActive(kMur))
        return;
    CPerso* cochon = IsPerso(razadoriCochon);
    if (cochon == nullptr)
        return;
    const float rayon = Distance(razadoriCochon, kMur) < 150.0f ? 25.0f : 33.0f;
    if (cochon->GetRadius() != rayon)
        cochon->SetRadius(rayon);
}

void sequence2_LAC()
{
    CochonsContinueIA();
    if (Interf->M3E2_razadori_is_cochon != 0)
        poser_et_prendre();
    rayon_du_cochon();
    arrivee_de_merops();
    combat_merops_circee();
    descente_de_merops();
    chasse_de_merops();
    depart_de_merops();
    cochon_rejoint_circee();
}

} // namespace m3e2
