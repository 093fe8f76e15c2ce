// The door of the winds: six sockets that take the fresco's mosaic pieces.
// Fitting and taking back only queue the hero's animations; the sockets
// change at once (fitting) or when the taking has ended (RAZ_porte_vents).
#include <array>
#include <string>

#include "game/entities/effects.h"
#include "game/entities/script_actions.h"
#include "game/missions/m1/episode2.h"
#include "game/missions/m1/mission1_common.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_music.h"
#include "game/state/interface_moteur.h"

namespace {

struct Socle {
    const char* placement;
    const char* poser;
    const char* prendre;
};

constexpr std::array<Socle, 6> kSocles = {{
    {"t_portevents1", "D\xe9poser qc tr\xe8s haut", "D\xe9poser qc tr\xe8s haut"},
    {"t_portevents02", "D\xe9poser qc haut", "D\xe9poser qc haut"},
    {"t_portevents03", "D\xe9poser qc bas", "D\xe9poser qc bas"},
    {"t_portevents04", "Prendre sol", "Prendre debout"},
    {"t_portevents05", "D\xe9poser qc bas", "D\xe9poser qc bas"},
    {"t_portevents06", "D\xe9poser qc haut", "D\xe9poser qc haut"},
}};

constexpr int kAucun = -1;

// The socket a standing position reaches, when usable says it may be used.
// Position 14 reaches two sockets and tries the lower one first.
template <class Utilisable>
int SocleDe(int position, const Utilisable& utilisable)
{
    const auto si = [&](int socle) { return utilisable(socle) ? socle : kAucun; };
    switch (position) {
    case 2:
        return si(1);
    case 3:
        return si(2);
    case 5:
        return si(4);
    case 6:
        return si(5);
    case 14:
        return utilisable(3) ? 3 : si(0);
    default:
        return kAucun;
    }
}

void Bruit(const char* son) { JouerBruitage(son, razadori, 100, 300, 4000, false); }

// Which correct piece sits in which socket does not matter.
bool BonneMosaique(const std::string& piece)
{
    for (const char* bonne : {"x_mo1", "x_mo4", "x_mo5", "x_mo7", "x_mo9", "x_mo11"})
        if (piece == bonne)
            return true;
    return false;
}

} // namespace

void MetMosaique(std::string piece, int position, CInterfaceMoteur* Interf)
{
    auto& porte = Interf->porte_vents;
    std::string placement;
    const int socle = SocleDe(position, [&](int s) { return porte[s].empty(); });
    if (socle != kAucun) {
        const Socle& s = kSocles[socle];
        mission1::File(razadori, s.poser, 1, false, "Place", s.placement, piece,
                       mission1::Bascule(Interf->bool_fin_place_mosaique));
        porte[socle] = piece;
        placement = s.placement;
    }
    if (BonneMosaique(piece) && !placement.empty()) {
        if (CEffets* mao = CEffets::GetEffectName("mao"))
            mao->Start(placement, "", false);
        Bruit("jing1");
    }
    int bonnes = 0;
    for (const std::string& p : porte)
        bonnes += BonneMosaique(p) ? 1 : 0;
    if (bonnes == 6)
        Interf->ouverture_porte_vents = 1;
}

void PrendMosaique(int position, CInterfaceMoteur* Interf)
{
    auto& porte = Interf->porte_vents;
    // A correct piece, once fitted, stays.
    const int socle = SocleDe(position, [&](int s) { return !porte[s].empty() && !BonneMosaique(porte[s]); });
    if (socle == kAucun)
        return;
    RangeObjet();
    mission1::File(razadori, kSocles[socle].prendre, 1, false, "MetEnMain", razadori, porte[socle],
                   mission1::Bascule(Interf->bool_mosaique));
    Interf->trigger_porte_vents = socle + 1;
}

void RAZ_porte_vents(CInterfaceMoteur* Interf)
{
    Bruit("prendpierremetal");
    const int32_t socle = Interf->trigger_porte_vents;
    if (socle >= 1 && socle <= 6)
        Interf->porte_vents[socle - 1].clear();
    Interf->trigger_porte_vents = 0;
    Interf->bool_mosaique = false;
}

void RangeObjet()
{
    const std::string main = AObjetMain(razadori);
    if (main.empty())
        return;
    mission1::File(razadori, main == epee ? "Rentrer epee" : "Ranger trousse", 1, false, "EnleveEnMain", razadori);
}
