// Episode 2, sequence 2: the free play between "MON", "MAH" and "TME", in
// its frame order: Koppeas leaving, the journal key, the sword, the blocks
// of "MON", the two doors, the reactions to a newly loaded decor, then the
// scene of the decor the hero is in.
#include <array>
#include <string>

#include "game/entities/effects.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/missions/m1/episode2.h"
#include "game/missions/m1/mission1_common.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_pickup.h"
#include "game/scenario/script_place.h"
#include "game/state/interface_moteur.h"

namespace mission1 {

namespace {

// The order is the order of falling: Petales lets a group fall once the one before it in this
// table is active.
const std::array<const char*, 6> kGroupesPetales = {"x_groupepet01", "x_groupepet02", "x_groupepet03",
                                                    "x_groupepet04", "x_groupepet05", "x_groupepet06"};

// Finishes the exit begun at the end of sequence 1, where Koppeas was sent to "t_sortie" with his
// collision stopped. When the walk is over he is deactivated and his collision is restored. The
// IsActive test then keeps this from running again, and also skips it after a menu jump that has
// already removed him.
void KoppeasPart()
{
    if (IsActive(koppeas) && !IsEnDeplacement(koppeas)) {
        Desactive(koppeas);
        RunCollision(koppeas);
    }
}

// The empty-queue test keeps repeated presses from piling up "Combattre" commands.
void Epee(CInterfaceMoteur* Interf)
{
    if (UtiliserPresse(Interf) && !PossedePersoObjetCommande(razadori) && AObjetMain(razadori) == epee)
        File(razadori, "Combattre", 1, false);
}

// Stamps the moment of the fall in time_razadori, from which Petales counts the delay to the next
// group. The temple scene uses the same field for its camera timing.
void FaitTomber(CInterfaceMoteur* Interf, const char* groupe)
{
    Interf->time_razadori = static_cast<float>(Interf->time_game.Time());
    Active(groupe);
    GoPersoObjetEtat(groupe, "tombe stop", true);
}

void Petales(CInterfaceMoteur* Interf)
{
    if (ActionPressee(Interf) && DansTrigger("t_petales", razadori) && !PossedeObjet(razadori, "x_pet"))
        PrendreSol(razadori, "x_pet", "affiche");
    // The tests are separate and widen with distance: at 550 from "t_petales" just "x_pet3"
    // appears, at 450 "x_pet2" as well, and at 150 the first group also falls. Nothing here hides
    // them again when the hero walks away.
    if (Distance("t_petales", razadori) < 500 && !IsActive("x_pet2"))
        Active("x_pet2");
    if (Distance("t_petales", razadori) < 600 && !IsActive("x_pet3"))
        Active("x_pet3");
    if (Distance("t_petales", razadori) < 200 && !IsActive(kGroupesPetales[0]))
        FaitTomber(Interf, kGroupesPetales[0]);
    // The groups fall one after the other, at most one a frame.
    for (std::size_t n = 1; n < kGroupesPetales.size(); ++n) {
        // If the first group falls at 10.0 s, the second follows in the first frame after 10.5 s,
        // and its own stamp starts the next half second. Distance no longer counts once the first
        // group is down.
        if (Interf->time_game.Time() - Interf->time_razadori > 0.5 && IsActive(kGroupesPetales[n - 1]) &&
            !IsActive(kGroupesPetales[n])) {
            FaitTomber(Interf, kGroupesPetales[n]);
            break;
        }
    }
}

void Mon(CInterfaceMoteur* Interf)
{
    // The triggers are crossed: camera1 leads to arrivee2 and camera2 to arrivee1. The second test
    // is made after the first move, so arrivee2 has to lie outside "t_transport_camera2".
    if (DansTrigger("t_transport_camera1", razadori))
        Place("t_transport_arrivee2", razadori);
    if (DansTrigger("t_transport_camera2", razadori))
        Place("t_transport_arrivee1", razadori);
    Petales(Interf);
}

// One press works one door at most; "x_poh" is tried first.
void Portes(CInterfaceMoteur* Interf)
{
    if (!ActionPressee(Interf))
        return;
    if (IsDevant(razadori, "x_poh", 60, 0))
        File("x_poh", "Action", 1, true);
    else if (IsDevant(razadori, "x_poh2", 60, 0))
        File("x_poh2", "Action", 1, true);
}

// Keeps the six instance numbers in the game state because MontreDiamant needs them to stop these
// winds. The two tables run in parallel, and the trigger names are irregular: "t_fx1" has no zero.
// Without the effect, the stored numbers stay as they were.
void VentFort(CInterfaceMoteur* Interf)
{
    CEffets* effet = CEffets::GetEffectName("porte_des_vents_fort");
    if (effet == nullptr)
        return;
    const std::array<int32_t*, 6> instances = {&Interf->no_fx1, &Interf->no_fx2, &Interf->no_fx3,
                                               &Interf->no_fx4, &Interf->no_fx5, &Interf->no_fx6};
    const std::array<const char*, 6> triggers = {"t_fx1", "t_fx02", "t_fx03", "t_fx04", "t_fx05", "t_fx06"};
    for (std::size_t n = 0; n < triggers.size(); ++n)
        *instances[n] = effet->Start(triggers[n], "", false);
}

// A nonzero flagDecors means the decor's arrival has not been dealt with; the branch that handles
// it clears the flag, so its reaction is not repeated in later frames.
void NouveauDecor(CInterfaceMoteur* Interf)
{
    if (Interf->flagDecors == 0)
        return;
    if (Interf->decors == "MON") {
        GoPersoObjetEtat("x_poh2", "closed", false);
        Interf->flagDecors = 0;
    }
    if (Interf->decors == "MAH") {
        GoPersoObjetEtat("x_poh", "closed", false);
        Interf->flagDecors = 0;
    }
    // Both tests of "TME" run, whichever clears the flag.
    if (Interf->decors == "TME" && !IsActive("x_ile")) {
        DesactiveCamera(5);
        Interf->flagDecors = 0;
    }
    // The winds start again on arrival until MontreDiamant sets ouverture_porte_vents to 2.
    if (Interf->decors == "TME" && Interf->ouverture_porte_vents < 2) {
        VentFort(Interf);
        Interf->flagDecors = 0;
    }
}

} // namespace

// NouveauDecor runs before the scenes, so the strong winds and their instance numbers are in place
// before the temple's code can try to stop them.
void Episode2FreePlay(CInterfaceMoteur* Interf)
{
    KoppeasPart();
    // Read so that a press of the key is spent; it does nothing here.
    (void)Interf->GetCommandeR(CInterfaceMoteur::journal);
    Epee(Interf);
    if (Interf->decors == "MON")
        Mon(Interf);
    Portes(Interf);
    NouveauDecor(Interf);
    if (Interf->decors == "MAH")
        Episode2Hakeus(Interf);
    if (Interf->decors == "TME")
        Episode2Temple(Interf);
}

} // namespace mission1
