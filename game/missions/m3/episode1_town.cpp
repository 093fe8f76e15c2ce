// Sequence 2: the hero sneaking through the Lestrygons' town "LES". Each
// frame the bridge's wooden footsteps, the hiding behind the palisade and
// the five guards run in this order, until the hero passes into the gaol
// "GEO" (sequence 3) or a capture has faded in.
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
#include "game/scenario/script_music.h"
#include "game/scenario/script_place.h"
#include "game/scenario/shared_episode_functions.h"

namespace mission3 {

namespace {

bool SurLePont()
{
    return DansTrigger("t_pont03", razadori) || DansTrigger("t_pont04", razadori);
}

// The bridge's planks sound under the hero's feet; the first step onto its
// near half, while all is quiet, brings the palace-door guard over.
void BruitDesPas(CInterfaceMoteur* Interf)
{
    int32_t& bruit = Interf->bruitpasrazadori;
    if (bruit == 0 && SurLePont()) {
        Vezaziz::console << "sur le pont" << std::endl;
        SuprimeRemplacementBruitage("pas", razadori);
        RemplaceBruitage("pas", "pasbois", razadori);
        bruit = 1;
        Vezaziz::console << "Interf->etat_lestrygon1_pont : " << Interf->etat_lestrygon1_pont << std::endl;
        Vezaziz::console << "Interf->etat_lestrygon2_pont : " << Interf->etat_lestrygon2_pont << std::endl;
        Vezaziz::console << "Interf->etat_lestrygon3_pont : " << Interf->etat_lestrygon3_pont << std::endl;
        if (Interf->etat_lestrygon3_pont == 0 && Interf->etat_lestrygon1_pont < 10 &&
            Interf->etat_lestrygon2_pont < 10 && DansTrigger("t_pont03", razadori)) {
            Vezaziz::console << "Le lestrygon de la porte du palais arrive __________________________" << std::endl;
            Interf->etat_lestrygon3_pont = 10;
        }
    } else if (bruit != 0 && !SurLePont()) {
        SuprimeRemplacementBruitage("pas", razadori);
        bruit = 0;
    }
}

// Behind the palisade the hero crouches while the guards walk by, the
// camera on the second of them, and rises when the first is nearly there.
void Palissade(CInterfaceMoteur* Interf)
{
    int32_t& etat = Interf->etat_hero;
    switch (etat) {
    case 0:
        if (DansTrigger("t_palissade", razadori) && GetEntitePoursuivie(lestrygon2_pont) == "pp_09les") {
            etat = 1;
            Lock();
            Track(lestrygon2_pont);
            RunIa(razadori);
            SendPersoObjetCommande(razadori, "Prendre sol", 1, false, "PauseAnim", razadori);
        }
        break;
    case 1:
        // Not before he is down: the crouch's end pauses him, and a hero
        // paused after he was let go would stand frozen for good.
        if ((Distance("pp_09les", lestrygon1_pont) < 800.0f || !DansTrigger("t_palissade", razadori)) &&
            !PossedePersoObjetCommande(razadori)) {
            EnlevePauseAnim(razadori);
            etat = 2;
            StopIa(razadori);
            Track(razadori);
            UnLock();
        }
        break;
    case 2:
        if (GetEntitePoursuivie(lestrygon2_pont) == "pp_28les")
            etat = 0;
        break;
    default:
        break;
    }
}

// A capture begun in the gaol, once its fade-in is over, brings the hero
// before the throne.
void Capture(CInterfaceMoteur* Interf)
{
    if (Interf->etat_anthipathes == 1 && EndFadeIn()) {
        FadeOut(0);
        Place("t_her_trone", razadori);
        Desactive(boros);
        Interf->Sequence(3);
    }
}

} // namespace

void TirMortel(CInterfaceMoteur* Interf, const std::string& garde)
{
    SendPersoObjetCommande(garde, "Attaque", 1, false, "SendPersoObjetCommande", razadori, "Meurt fleche", "", "", "",
                           BasculeGameOver(Interf), razadori);
}

} // namespace mission3

void Mission3Episode1Sequence2(CInterfaceMoteur* Interf)
{
    using namespace mission3;
    if (Interf->Decors() != "LES") {
        if (Interf->Decors() == "GEO") {
            JouerMusique(44, 1, 1, 100, false, false);
            Interf->Sequence(3);
        }
        return;
    }
    BruitDesPas(Interf);
    Palissade(Interf);
    GardeDeLaPorte(Interf);
    GardesDuPont(Interf);
    GardeDeLaTourDuPalais(Interf);
    GardeDeLaTour(Interf);
    Capture(Interf);
}
