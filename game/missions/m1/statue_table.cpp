// The table of the winds: the statuette set on it turns what floats round
// the table toward its wind.
#include <array>
#include <string>

#include "game/entities/script_actions.h"
#include "game/missions/m1/episode2.h"
#include "game/missions/m1/mission1_common.h"
#include "game/scenario/entity_names.h"
#include "game/state/interface_moteur.h"

namespace {

constexpr std::array<const char*, 4> kFlottants = {"x_dr3", "x_dr3 02", "x_dr5", "x_dr5 02"};

// The number in the name from its fifth character, "x_sv3" giving 3; 0
// without digits there.
int NumeroStatue(const std::string& statue)
{
    int numero = 0;
    for (std::size_t i = 4; i < statue.size() && i < 9; ++i) {
        const char c = statue[i];
        if (c < '0' || c > '9')
            break;
        numero = numero * 10 + (c - '0');
    }
    return numero;
}

std::string CommandeFlottants(int numero)
{
    static constexpr std::array<const char*, 6> kCommandes = {"Flotte +z", "Flotte -y", "Flotte +x",
                                                              "Flotte -x", "Flotte -z", "Flotte +y"};
    return numero >= 1 && numero <= 6 ? kCommandes[numero - 1] : "";
}

} // namespace

void PoseStatueTableVents(std::string statue, CInterfaceMoteur* Interf)
{
    const std::string flotte = CommandeFlottants(NumeroStatue(statue));
    for (const char* objet : kFlottants)
        SendPersoObjetCommande(objet, "Repos", 1, true);
    for (const char* objet : kFlottants)
        SendPersoObjetCommande(objet, flotte, 1, true);
    mission1::File(razadori, "Prendre debout", 1, false, "Place", "t_placement_tablevent", statue,
                   mission1::Bascule(Interf->bool_fin_place_statue));
    Interf->statue_sur_table_vents = statue;
}
