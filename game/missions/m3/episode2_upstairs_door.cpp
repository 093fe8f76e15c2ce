// The upstairs door "x_plc": Merops opens it before him and shuts it
// behind him, going up and coming down (his coming back through it starts
// the hunt's watch for the pig); the pig can push it too, but not while
// Merops stands near it.
#include <ostream>
#include <string>

#include "engine/core/console.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_positions.h"
#include "game/missions/m3/episode2.h"
#include "game/scenario/entity_names.h"

namespace m3e2 {

namespace {

const std::string kDevant = "t_devant_porte";
const std::string kDerriere = "t_derriere_porte";

struct Passage {
    std::uint8_t CInterfaceMoteur::*sens;  // Merops going up, or down
    std::uint8_t ouverte;                   // the door's state before
    const std::string* trigger;             // where Merops stands
    bool repasse;                           // back through it on his way down
};

const Passage kPassages[] = {
    {&CInterfaceMoteur::M3E2_merops_va_mezanine1, 0, &kDevant, false},
    {&CInterfaceMoteur::M3E2_merops_va_mezanine1, 1, &kDerriere, false},
    {&CInterfaceMoteur::M3E2_merops_va_bas_escalier, 0, &kDerriere, false},
    {&CInterfaceMoteur::M3E2_merops_va_bas_escalier, 1, &kDevant, true},
};

void Pousse(bool cumul) { SendPersoObjetCommande(porte_etage, "Action", 1, cumul); }

} // namespace

void porte_etage_merops()
{
    CInterfaceMoteur* I = Interf;
    for (const Passage& p : kPassages) {
        if (I->*p.sens == 0 || I->M3E2_porte_etage_opened != p.ouverte || !DansTrigger(*p.trigger, merops))
            continue;
        Pousse(false);
        I->M3E2_porte_etage_opened = p.ouverte != 0 ? 0 : 1;
        if (p.repasse)
            I->M3E2_merops_a_repasse_la_porte = 1;
    }
}

void porte_etage_cochon()
{
    CInterfaceMoteur* I = Interf;
    const bool meropsLoin = Distance(merops, porte_etage) > 300.0f;
    if (I->M3E2_porte_etage_opened == 0 && DansTrigger(kDerriere, razadoriCochon) && meropsLoin) {
        Pousse(true);
        I->M3E2_porte_etage_opened = 1;
        Vezaziz::console << "porte ouvre" << std::endl;
    }
    if (I->M3E2_porte_etage_opened == 1 && DansTrigger(kDevant, razadoriCochon) && meropsLoin) {
        Pousse(true);
        I->M3E2_porte_etage_opened = 0;
        Vezaziz::console << "porte ferme" << std::endl;
    }
}

} // namespace m3e2
