// The two guards of the bridge in the Lestrygons' town: they stand two
// seconds at their post, walk one behind the other into the town and come
// back side by side. A hero they see in the open, or who comes too near
// them, brings both running; the nearer one shoots.
#include <ostream>

#include "engine/core/console.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m3/episode1.h"
#include "game/missions/m3/port_shorthands.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_movement.h"

namespace mission3 {

namespace {

using namespace port;

// Compared with a difference of two Temps readings by a strict test: a wait begun at 12.0 ends on
// the first pass later than 14.0.
constexpr float kPause = 2.0f;
constexpr float kEcartDeLaFile = 100.0f;
constexpr float kPorteeDeGuet = 3000.0f;
constexpr float kTropPres = 400.0f;

bool Immobiles()
{
    return !IsEnDeplacement(lestrygon1_pont) && !IsEnDeplacement(lestrygon2_pont);
}

// The first guard's state is 0 at the post and on the way back to it, 1 on the way into the town;
// the second's turns 1 once he has been sent after the first. When Guet raises the first guard's
// state to 10, no branch here matches any more and the round stays off.
void Ronde(CInterfaceMoteur* Interf)
{
    int32_t& premier = Interf->etat_lestrygon1_pont;
    int32_t& second = Interf->etat_lestrygon2_pont;
    float& depart = Interf->time_lestrygon1_pont;
    if (premier == 0 && Immobiles()) {
        // A time of 0.0 means that the wait has no start yet. It is stamped only once both guards
        // stand still, so the walk back does not count towards the pause.
        if (depart == 0.0f) {
            depart = Temps(Interf);
        } else if (Temps(Interf) - depart > kPause) {
            SendPersoObjetCommande(lestrygon2_pont, "Defaut", 2, true);
            SendPersoObjetCommande(lestrygon1_pont, "Defaut", 2, true);
            VaPretEntite(lestrygon1_pont, "pp_09les", false, "Marcher", -1.0f, -1.0f, "", true, false, false);
            premier = 1;
        }
    } else if (premier == 1 && Immobiles()) {
        SendPersoObjetCommande(lestrygon2_pont, "Defaut", 1, true);
        SendPersoObjetCommande(lestrygon1_pont, "Defaut", 1, true);
        VaPretEntite(lestrygon1_pont, "pp_28les", false, "Marcher", 50.0f, 50.0f, "", true, false, false);
        StopPerso(lestrygon2_pont);
        VaPretEntite(lestrygon2_pont, "pp_28les", false, "Marcher", 50.0f, 50.0f, "", true, false, false);
        // The state returns to 0 while both are still walking back: Immobiles holds up the next
        // wait until they have stopped, and the cleared time makes it start afresh.
        premier = 0;
        second = 0;
        depart = 0.0f;
    }
    // The gap puts them in file: at 90 apart the second guard still waits, at 110 he follows. His
    // state then becomes 1, so the walk is ordered once per round.
    if (second == 0 && premier == 1 && Distance(lestrygon1_pont, lestrygon2_pont) > kEcartDeLaFile) {
        VaPretEntite(lestrygon2_pont, "pp_09les", false, "Marcher", -1.0f, -1.0f, "", true, false, false);
        second = 1;
    }
}

bool Voit(const std::string& garde)
{
    return IsVisible(garde, razadori) && ISOriente2D(garde, razadori, 120.0f);
}

void Guet(CInterfaceMoteur* Interf)
{
    int32_t& premier = Interf->etat_lestrygon1_pont;
    int32_t& second = Interf->etat_lestrygon2_pont;
    // Both guards must be nearer than kPorteeDeGuet: with the hero at 2900 from one and 3100 from
    // the other, nothing is tested. A state of 10 or more means the alert has already been raised.
    if (premier >= 10 || second >= 10 || Distance(lestrygon1_pont, razadori) >= kPorteeDeGuet ||
        Distance(lestrygon2_pont, razadori) >= kPorteeDeGuet)
        return;
    const bool cache = DansTrigger("t_palissade", razadori);
    if ((Voit(lestrygon1_pont) || Voit(lestrygon2_pont)) && !DansTrigger("t_zone_plateforme", razadori) &&
        !DansTrigger("t_pont_tombes", razadori) && !cache && Interf->etat_lestrygon3_pont == 0) {
        Vezaziz::console << "razadori rep\xe9r\xe9 par les gardes du pont" << std::endl;
        Desactive("t_lesgeo01");
        premier = second = 10;
    }
    // Nearness needs no line of sight and ignores the platform, the tombs and the third
    // Lestrygon's state; only the palisade still hides the hero. One guard at 399 is enough, at
    // 400 he is not.
    if (!cache && (Distance(lestrygon1_pont, razadori) < kTropPres || Distance(lestrygon2_pont, razadori) < kTropPres)) {
        premier = second = 10;
        Vezaziz::console << "razadori rep\xe9r\xe9 par les gardes du pont trop pres d'eux" << std::endl;
    }
}

// The guard nearer to the hero; the second one when they are as near.
const std::string& LePlusProche()
{
    return Distance(lestrygon1_pont, razadori) < Distance(lestrygon2_pont, razadori) ? lestrygon1_pont
                                                                                     : lestrygon2_pont;
}

// Runs the alert one step per pass, 10 to 13, both states moving together. At 13 nothing matches
// here, and Guet and Ronde stay off too.
void Alerte(CInterfaceMoteur* Interf)
{
    int32_t& premier = Interf->etat_lestrygon1_pont;
    int32_t& second = Interf->etat_lestrygon2_pont;
    const auto enAlerte = [](int32_t e) { return e >= 10 && e <= 12; };
    const int32_t etat = enAlerte(premier) ? premier : enAlerte(second) ? second : 0;
    switch (etat) {
    case 10:
        Lock();
        Track(LePlusProche());
        Vezaziz::console << "dist avec les lestrygons du pont" << Distance(lestrygon1_pont, razadori) << std::endl;
        for (const std::string* garde : {&lestrygon1_pont, &lestrygon2_pont})
            VaPretEntite(*garde, razadori, true, "Courir", 10.0f, 10.0f, "", true, false, false);
        premier = second = 11;
        break;
    case 11:
        // The first arrival ends the chase for both, so the guard still running is stopped as
        // well.
        if (IsArrive(lestrygon1_pont) || IsArrive(lestrygon2_pont)) {
            RunIa(razadori);
            UnLock();
            StopPerso(lestrygon1_pont);
            StopPerso(lestrygon2_pont);
            OrientePersoEntite(lestrygon1_pont, razadori, 1, false);
            OrientePersoEntite(lestrygon2_pont, razadori, 1, false);
            premier = second = 12;
        }
        break;
    case 12: {
        // The nearer guard is chosen again here, after the run, and may not be the one tracked at
        // step 10.
        const std::string& tireur = LePlusProche();
        Track(tireur);
        TirMortel(Interf, tireur);
        premier = second = 13;
        break;
    }
    default:
        break;
    }
}

} // namespace

// Alerte comes last so that an alert raised by Guet starts the run in the same pass, after any
// walk Ronde has just ordered.
void GardesDuPont(CInterfaceMoteur* Interf)
{
    Ronde(Interf);
    Guet(Interf);
    Alerte(Interf);
}

} // namespace mission3
