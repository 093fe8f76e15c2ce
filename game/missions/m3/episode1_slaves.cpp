// The port's slaves on their timer: the three walking slaves change places
// every five seconds, then, out of the player's sight, the three others and
// a Lestrygon guard are put on the hoist, which goes up forty seconds later.
// The talk's states follow in the same frame (episode1_slaves_talk.cpp).
#include <ostream>

#include "engine/core/console.h"
#include "engine/core/vector.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/missions/m3/episode1.h"
#include "game/missions/m3/mission3.h"
#include "game/missions/m3/port_shorthands.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_place.h"

namespace mission3 {

namespace {

using namespace port;

constexpr const char* kPalan = "x_mc1";

struct Porteur {
    const std::string& nom;
    const char* place;
};

const Porteur kPorteurs[] = {
    {esclave4_port, "x_esc1"},
    {esclave5_port, "x_esc2"},
    {esclave6_port, "x_esc3"},
};

// The hoist is loaded only while the player cannot see it.
bool PalanEnVue()
{
    const int camera = GetNumCamera();
    return camera == 1 || camera == 3 || camera == 4 || camera == 5;
}

void ChargeLePalan()
{
    GoPersoObjetEtat(kPalan, "bas", false);
    for (const Porteur& p : kPorteurs)
        Attache(p.nom, kPalan, p.place, true);
    for (const Porteur& p : kPorteurs)
        Active(p.nom);
    // The guard rides beside the third slave.
    StopCollision(lestrygon1_pont);
    Active(lestrygon1_pont);
    Attache(lestrygon1_pont, kPalan, "", true);
    Place(esclave6_port, lestrygon1_pont, "", Vezaziz::CT3DVector<float>(90.0f, 0.0f, 0.0f));
    Attache(lestrygon1_pont, kPalan, "x_esc3", false);
}

void Deplacements(CInterfaceMoteur* Interf)
{
    int32_t& phase = Interf->deplacement_esclaves;
    const float ecoule = Temps(Interf) - Interf->time_esclaves;
    switch (phase) {
    case 0:
    case 1:
    case 2:
    case 3:
        if (ecoule > 5.0f) {
            Interf->time_esclaves = Temps(Interf);
            DeplacementDesEsclaves();
            ++phase;
            // The hoist came down empty.
            if (phase == 1)
                for (const Porteur& p : kPorteurs)
                    Desactive(p.nom);
            Vezaziz::console << "esclave deplacement = " << phase << std::endl;
        }
        break;
    case 4:
        if (!PalanEnVue()) {
            Vezaziz::console << "esclave montent sur le palan" << std::endl;
            DeplacementDesEsclaves();
            ChargeLePalan();
            phase = 5;
            Interf->time_esclaves = Temps(Interf);
        }
        break;
    case 5:
        if (ecoule > 40.0f) {
            Vezaziz::console << "le palan monte sur le palan" << std::endl;
            File(kPalan, "Action");
            Interf->time_esclaves = Temps(Interf);
            Interf->etat_esclaves = 3;
            phase = 0;
        }
        break;
    default:
        break;
    }
}

} // namespace

void Esclaves(CInterfaceMoteur* Interf)
{
    if (Interf->etat_esclaves == 3 || Interf->etat_esclaves == 6)
        Deplacements(Interf);
    SuiteDeLaParoleDesEsclaves(Interf);
}

} // namespace mission3
