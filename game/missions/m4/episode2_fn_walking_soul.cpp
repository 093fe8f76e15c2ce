// The soul strolling through the Elysian Fields: from one spot to another
// of a ring (the vineyard, the entrance, the cliff, the oven, two dead
// ends, Charon's landing, the pond), drawn at random each time it sets off.
#include <array>
#include <string>

#include "game/entities/script_positions.h"
#include "game/missions/m4/episode2_functions.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_movement.h"
#include "game/state/interface_moteur.h"
#include "platform/host/random.h"

namespace m4e2 {

namespace {

struct Choix {
    const char* teste;
    const char* dehors;  // where a soul outside the tested spot goes
    const char* dedans;  // and one inside it
};

// The second row tests the vineyard and sends a soul outside it to the
// entrance, wherever it stands.
const std::array<Choix, 8> kChoix = {{
    {"t_vigne_ame39", "t_vigne_ame39", "t_entre_ame39"},
    {"t_vigne_ame39", "t_entre_ame39", "t_falaise_ame39"},
    {"t_falaise_ame39", "t_falaise_ame39", "t_pain_ame39"},
    {"t_pain_ame39", "t_pain_ame39", "t_cul_sac1_ame39"},
    {"t_cul_sac1_ame39", "t_cul_sac1_ame39", "t_cul_sac2_ame39"},
    {"t_cul_sac2_ame39", "t_cul_sac2_ame39", "t_charon_ame39"},
    {"t_charon_ame39", "t_charon_ame39", "t_etang_ame39"},
    {"t_etang_ame39", "t_etang_ame39", "t_vigne_ame39"},
}};

} // namespace

void AmeSePrommeneDansLesChamps(CInterfaceMoteur* Interf)
{
    const Choix& choix = kChoix[static_cast<std::size_t>(host::Rand() % 8)];
    const std::string cible = DansTrigger(choix.teste, amemorte39, "") ? choix.dedans : choix.dehors;
    VaPretEntite(amemorte39, cible, false, "Marcher", -1.0f, -1.0f, "", true, false, false);
    Interf->destination_amemorte39 = cible;
}

} // namespace m4e2
