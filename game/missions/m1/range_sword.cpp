// Sequences 1 to 7 of episode 1: the sword drawn in the camp "CM2" and in
// the headquarters "QGN", where the officers strike back.
#include <ostream>

#include "engine/core/console.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_orientation.h"
#include "game/missions/m1/mission1.h"
#include "game/missions/m1/mission1_common.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_game.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_pickup.h"

using namespace mission1;

namespace {

// Turns a press of the use key into a sword stroke and, later, into the struck officer's reply.
// fonctionPlages_M1E1S1_M1E1S7 branches on the decor: in "CM2" the stroke is either withheld
// before Koppeas or swung at nothing, in "QGN" AttaqueQG opens the fight and RipostesQG carries it
// on. The two share the bool_riposte_* flags, handed to commands through Bascule and consumed once
// they are non-zero. The exchange therefore spreads over several calls, and the function has to be
// called repeatedly for it to finish.
void Epee(CInterfaceMoteur* Interf)
{
    SendPersoObjetCommande(razadori, "Combattre", 1, false, "", "", "", "", "", "", Bascule(Interf->bool_hero_tape));
}

// The hero's swing at the officer, whose counter-attack follows its end.
void Combat(const std::string& officier, uint8_t& riposte)
{
    SendPersoObjetCommande(razadori, "Combattre", 1, false, "SendPersoObjetCommande", razadori, "Fin combattre at4",
                           "", "", "", Bascule(riposte), officier);
}

void Koppeas()
{
    AfficheDialogueNB(3, 1, 4, 2, 7);
    RangerObjetInventaire(razadori);
}

// The empty command queue keeps a second press from stacking another swing on one still playing.
bool PretAFrapper(CInterfaceMoteur* Interf)
{
    return UtiliserPresse(Interf) && !PossedePersoObjetCommande(razadori) && IsObjetMain(razadori, epee);
}

// A standing officer is struck at once. A seated one is only told to get up, with the assis flag
// attached to that command, and the stroke itself comes later from RipostesQG.
void AttaqueOfficier(const std::string& officier, uint8_t& assis, uint8_t& riposte, bool recule)
{
    RunIa(razadori);
    StopCollisionPerso(razadori);
    StopCollisionPerso(officier);
    if (GetPersoAnim(officier) == "assis") {
        // Only the call for nathos passes recule as true, so the hero steps back before that
        // officer rises.
        if (recule)
            SendPersoObjetCommande(razadori, "Reculer", 1, true);
        SendPersoObjetCommande(officier, "Se lever", 1, false, "", "", "", "", "", "", Bascule(assis), razadori);
    } else {
        Combat(officier, riposte);
    }
}

void AttaqueQG(CInterfaceMoteur* Interf)
{
    if (!PretAFrapper(Interf))
        return;
    // The first officer found in front wins, in the order of these tests. If he is still busy with
    // a command, the press is spent without effect: the last else, the swing at nothing, is
    // reached only when none of the four stands in front.
    if (IsDevant(razadori, aide_nathos, 60, 0)) {
        if (!PossedePersoObjetCommande(aide_nathos))
            AttaqueOfficier(aide_nathos, Interf->bool_riposte_aide_nathos_assis, Interf->bool_riposte_aide_nathos,
                            false);
    } else if (IsDevant(razadori, nathos, 60, 0)) {
        if (!PossedePersoObjetCommande(nathos))
            AttaqueOfficier(nathos, Interf->bool_riposte_nathos_assis, Interf->bool_riposte_nathos, true);
    } else if (IsDevant(razadori, merops, 60, 0)) {
        // merops has no seated stage, so the stroke is sent directly with his single flag.
        if (!PossedePersoObjetCommande(merops)) {
            RunIa(razadori);
            StopCollisionPerso(razadori);
            StopCollisionPerso(merops);
            Combat(merops, Interf->bool_riposte_merops);
        }
    } else if (IsDevant(razadori, koppeas, 60, 0)) {
        RangerObjetInventaire(razadori);
        AfficheDialogueNB(3, 1, 4, 2, 7);
    } else {
        Epee(Interf);
    }
}

// Sends the blow and logs the line, but does not end the game: GameOver is set in
// fonctionPlages_M1E1S1_M1E1S7, from the hero's animation.
void Contre(const std::string& officier, const char* commande)
{
    SendPersoObjetCommande(officier, commande, 1, false, "", "", "", "", "", "", nullptr, razadori);
    Vezaziz::console << kLigneGameOver << std::endl;
}

void RipostesQG(CInterfaceMoteur* Interf)
{
    // A raised flag waits until the officer's queue is empty, so his reply never cuts into a
    // command he is still playing.
    const auto pret = [](uint8_t flag, const std::string& officier) {
        return flag != 0 && !PossedePersoObjetCommande(officier);
    };
    // Seated aide_nathos, traced: the press queues "Se lever", the assis flag is cleared here and
    // Combat sent, then the second flag is cleared and "Riposte" sent. Each flag is cleared before
    // its command, so one stroke gets one reply, and the else chain handles one flag per call.
    if (pret(Interf->bool_riposte_aide_nathos_assis, aide_nathos)) {
        Interf->bool_riposte_aide_nathos_assis = 0;
        Combat(aide_nathos, Interf->bool_riposte_aide_nathos);
    } else if (pret(Interf->bool_riposte_aide_nathos, aide_nathos)) {
        Interf->bool_riposte_aide_nathos = 0;
        Contre(aide_nathos, "Riposte");
    } else if (pret(Interf->bool_riposte_nathos_assis, nathos)) {
        Interf->bool_riposte_nathos_assis = 0;
        Combat(nathos, Interf->bool_riposte_nathos);
    } else if (pret(Interf->bool_riposte_nathos, nathos)) {
        Interf->bool_riposte_nathos = 0;
        Contre(nathos, "Attaque");
    } else if (pret(Interf->bool_riposte_merops, merops)) {
        Interf->bool_riposte_merops = 0;
        Contre(merops, "Attaque");
    }
}

} // namespace

bool fonctionPlages_M1E1S1_M1E1S7(CInterfaceMoteur* Interf)
{
    if (Interf->decors == "CM2") {
        if (PretAFrapper(Interf)) {
            if (IsDevant(razadori, koppeas, 60, 0))
                Koppeas();
            else
                Epee(Interf);
        }
    } else if (Interf->decors == "QGN") {
        AttaqueQG(Interf);
        RipostesQG(Interf);
        const std::string anim = GetPersoAnim(razadori);
        // Lying in "at5" or "at6" ends the game in any case, lying in "at4" does not while
        // etat_soldat_plage is 9.
        if (anim == "pause alonge at5" || anim == "pause alonge at6" ||
            (anim == "pause alonge at4" && Interf->etat_soldat_plage != 9))
            Interf->GameOver = 1;
    }
    return true;
}
