// Sequence 3: the hero in the Lestrygons' gaol "GEO". Each frame its
// guards run in a fixed order (the two at the far end, the capture's move
// to sequence 4, the prisoners' guard, the sleeper by the drop, the drop,
// the guard near the entrance), then the prisoners and the plank.
// Every guard that gets to the hero shoots him dead.
#include <ostream>

#include "engine/core/console.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/missions/m3/episode1.h"
#include "game/missions/m3/mission3.h"
#include "game/missions/m3/port_shorthands.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_movement.h"

namespace mission3 {

namespace {

const std::string kGoutte = "x_goutte";

bool ToutPres(const std::string& garde)
{
    return IsArrive(garde) && GetPersoAnim(garde) == "pause";
}

// The two guards at the far end come for a hero who nears one of their
// two waypoints; both shoot, the first one's shot the fatal one.
void GardesDuFond(CInterfaceMoteur* Interf, int32_t& etat, const char* point, float portee)
{
    switch (etat) {
    case 0:
        if (Distance(razadori, point) < portee) {
            RunIa(razadori);
            for (const std::string* garde : {&lestrygon6_geole, &lestrygon7_geole})
                VaPretEntite(*garde, razadori, true, "Marcher", 150.0f, 150.0f, razadori, true, false, false);
            etat = 1;
        }
        break;
    case 1:
        if (ToutPres(lestrygon6_geole) && ToutPres(lestrygon7_geole)) {
            TirMortel(Interf, lestrygon6_geole);
            SendPersoObjetCommande(lestrygon7_geole, "Attaque", 1, false);
            etat = 2;
        }
        break;
    default:
        break;
    }
}

void VersLaCapture(CInterfaceMoteur* Interf)
{
    if (Interf->etat_anthipathes != 1)
        return;
    Interf->etat_anthipathes = 0;
    Interf->Sequence(4);
    Interf->evenement = 1;
    Interf->jour = 0;
}

// The prisoners' guard sleeps until the hero walks into his waking zone
// or a freed prisoner gets away; he shoots the hero, or catches him once
// a prisoner is out.
void GardeDesPrisonniers(CInterfaceMoteur* Interf)
{
    const std::string& garde = lestrygon4_geole;
    int32_t& etat = Interf->etat_lestrygon4_geole;
    switch (etat) {
    case 0:
        if (DansTrigger("t_reveille_les", razadori))
            etat = 1;
        break;
    case 1:
        RunIa(razadori);
        SendPersoObjetCommande(garde, "Se leve", 1, true);
        if (Distance(razadori, garde) > 300.0f) {
            Track(garde);
            VaPretEntite(garde, razadori, false, "Courir", 100.0f, 100.0f, razadori, true, false, false);
        }
        etat = 2;
        break;
    case 2:
        if (!PossedePersoObjetCommande(garde) && !IsEnDeplacement(garde)) {
            if (Interf->etat_prisonnier1 == 0 && Interf->etat_prisonnier2 == 0) {
                TirMortel(Interf, garde);
                etat = 10;
            } else {
                FadeIn(0);
                etat = 3;
            }
        }
        break;
    case 3:
        if (port::FinFonduEntree()) {
            etat = 0;
            FadeOut(0);
            Interf->etat_anthipathes = 1;
            ReplaceOrigine(garde);
            GoPersoObjetEtat(garde, "dort", true);
        }
        break;
    default:
        break;
    }
}

// The drop from the vault falls on the head of whoever stands under it,
// and brings over the sleeper if he keeps watch.
void Goutte(CInterfaceMoteur* Interf)
{
    if (DansTrigger("t_stoppe_goutte", razadori)) {
        if (Interf->etat_lestrygon1_geole == 23) {
            RunIa(razadori);
            SendPersoObjetCommande(razadori, "Defaut", 3, false);
            Interf->etat_lestrygon1_geole = 30;
        }
        if (GetObjetAnim(kGoutte) == "tombe sol") {
            Vezaziz::console << "_____Sous la goutte" << std::endl;
            SendPersoObjetCommande(kGoutte, "Tombe sur tete", 1, false);
        }
    } else if (GetObjetAnim(kGoutte) == "tombe sur tete") {
        Vezaziz::console << "_____Pas sous la goutte" << std::endl;
        SendPersoObjetCommande(kGoutte, "Tombe sol", 1, false);
    }
}

// The guard near the entrance: the hero coming by his waypoint is taken.
void GardeDeLEntree(CInterfaceMoteur* Interf)
{
    const std::string& garde = lestrygon8_geole;
    int32_t& etat = Interf->etat_lestrygon8_geole;
    if (etat == 0 && Distance(razadori, "pp_04geo") < 200.0f) {
        Lock();
        RunIa(razadori);
        Track(garde);
        VaPretEntite(garde, razadori, false, "Marcher", 200.0f, 200.0f, razadori, true, false, false);
        etat = 1;
    } else if (etat == 1 && !IsEnDeplacement(garde) && !PossedePersoObjetCommande(garde)) {
        Track(razadori);
        TirMortel(Interf, garde);
        etat = 2;
    }
}

} // namespace

} // namespace mission3

void Mission3Episode1Sequence3(CInterfaceMoteur* Interf)
{
    using namespace mission3;
    if (Interf->Decors() != "GEO") {
        if (Interf->Decors() == "LES" && IsActive(lestrygon4_geole))
            Interf->Sequence(2);
        return;
    }
    GardesDuFond(Interf, Interf->etat_lestrygon6_geole, "pp_23geo", 100.0f);
    GardesDuFond(Interf, Interf->etat_lestrygon7_geole, "pp_22geo", 150.0f);
    VersLaCapture(Interf);
    GardeDesPrisonniers(Interf);
    DormeurDeLaGoutte(Interf);
    Goutte(Interf);
    GardeDeLEntree(Interf);
    PrisonniersEtPlanche(Interf);
}
