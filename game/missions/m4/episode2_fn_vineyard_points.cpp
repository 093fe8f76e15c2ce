// Where the vineyard servants walk: the twenty points of the vineyard,
// five columns of vines with four points each ("t_c_r"), and the
// waypoints of the vineyard that tell where a servant and the hero stand.
#include <array>
#include <cfloat>
#include <string>

#include "game/entities/script_positions.h"
#include "game/missions/m4/episode2_fn_servants.h"
#include "game/missions/m4/episode2_functions.h"
#include "game/scenario/entity_names.h"
#include "game/state/interface_moteur.h"
#include "platform/host/random.h"

namespace m4e2 {

namespace {

// The order decides between two waypoints at the same distance.
const std::array<const char*, 24> kPointsDePassage = {
    "pp_56cel", "pp_87cel", "pp_89cel", "pp_90cel", "pp_92cel", "pp_28cel", "pp_30cel", "pp_29cel",
    "pp_31cel", "pp_26cel", "pp_36cel", "pp_37cel", "pp_82cel", "pp_38cel", "pp_27cel", "pp_21cel",
    "pp_20cel", "pp_85cel", "pp_39cel", "pp_24cel", "pp_19cel", "pp_17cel", "pp_16cel", "pp_40cel",
};

std::string Point(int colonne, int rang)
{
    return "t_" + std::to_string(colonne) + "_" + std::to_string(rang);
}

// The point at the other end of the mirrored column: "t_2_3" gives
// "t_4_1". Empty for what is no point of the vineyard (a home place,
// "t_vigne_ser01").
std::string PointOppose(const std::string& point)
{
    if (point.size() != 5 || point[0] != 't' || point[1] != '_' || point[3] != '_')
        return {};
    const char c = point[2];
    const char r = point[4];
    if (c < '1' || c > '5' || r < '1' || r > '4')
        return {};
    return Point(6 - (c - '0'), r <= '2' ? 4 : 1);
}

} // namespace

std::string QuelleColonneDeVigne(const std::string& point1, const std::string& point2, const std::string& point3,
                                 const std::string& point4)
{
    switch (host::Rand() % 4) {
    case 0:
        return point1;
    case 1:
        return point2;
    case 2:
        return point3;
    default:
        return point4;
    }
}

std::string QuelleDestinationDansLesVignes()
{
    const int colonne = host::Rand() % 20 / 4 + 1;
    return QuelleColonneDeVigne(Point(colonne, 1), Point(colonne, 2), Point(colonne, 3), Point(colonne, 4));
}

std::string NouvelleDestinationDansLesVignes(CInterfaceMoteur* Interf, const std::string& perso)
{
    const servants::Fiche fiche = servants::FicheDe(Interf, servants::Numero(perso));
    const std::string destination_vigne = fiche.destination != nullptr ? *fiche.destination : std::string();
    if (destination_vigne == razadori)
        return QuelleDestinationDansLesVignes();
    if (destination_vigne.empty() || destination_vigne[0] != 't')
        return destination_vigne;
    const std::string nouvelle_destination = PointOppose(destination_vigne);
    // A servant on the chore that has to change its way leaves the chore,
    // its partner becoming the first on it.
    if (Interf->serviteur1_de_corvee == perso) {
        Interf->serviteur1_de_corvee = Interf->serviteur2_de_corvee;
        Interf->serviteur2_de_corvee.clear();
        return QuelleDestinationDansLesVignes();
    }
    if (Interf->serviteur2_de_corvee == perso) {
        Interf->serviteur2_de_corvee.clear();
        return QuelleDestinationDansLesVignes();
    }
    // A home place or the edge of the vineyard has no opposite point: the
    // servant takes any point of the vineyard rather than nowhere.
    if (nouvelle_destination.empty())
        return QuelleDestinationDansLesVignes();
    return nouvelle_destination;
}

std::string PlusProcheDuPerso(CInterfaceMoteur*, const std::string& perso)
{
    std::string plus_proche = kPointsDePassage[0];
    float distance = Distance(perso, plus_proche, "", "");
    for (std::size_t k = 1; k < kPointsDePassage.size(); ++k) {
        const float d = Distance(perso, kPointsDePassage[k], "", "");
        if (d < distance) {
            distance = d;
            plus_proche = kPointsDePassage[k];
        }
    }
    return plus_proche;
}

std::string PlusProcheDeRazadoriEtDuServiteur(CInterfaceMoteur* Interf, const std::string& perso)
{
    const std::string plus_proche_de_razadori = PlusProcheDuPerso(Interf, razadori);
    const std::string plus_proche_du_serviteur = PlusProcheDuPerso(Interf, perso);
    const float d1 = Distance(perso, plus_proche_de_razadori, "", "");
    const float d2 = Distance(razadori, plus_proche_du_serviteur, "", "");
    return d1 < d2 ? plus_proche_de_razadori : plus_proche_du_serviteur;
}

} // namespace m4e2
