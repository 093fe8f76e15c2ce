// Script functions of episode 1's scenes: Koppeas following the hero, the
// blacksmith's subjects, the porter's loads and the hero's money.
#include <ostream>

#include "engine/core/console.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/missions/m1/mission1.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_game.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_pickup.h"
#include "game/state/interface_moteur.h"

namespace {

// Moves Koppeas along with the hero and keeps small pieces of episode state: the blacksmith's
// subjects, the porter's load and the hero's money. Ia_Koppeas works by correction: each call
// compares the target he already pursues with the one he should have, and gives a new order only
// where they differ. It needs repeated calls, while the other functions do their work in one. This
// distance serves three tests there: closeness to the zone's mark, the choice of pace and the
// final stop.
constexpr float kPresDeKoppeas = 300.0f;

void Envoie(const std::string& destination)
{
    VaPretEntite(koppeas, destination, false, "Courir", -1.0f, -1.0f, "", true, false, false);
}

bool VersUnPointDeLaZone(const std::string& vers) { return vers == "pp_07cm2" || vers == "pp_27cm2"; }

} // namespace

void Ia_Koppeas()
{
    CInterfaceMoteur* const Interf = &InterfaceMoteur;
    CPerso* const kop = IsPerso(koppeas);
    // He follows only in state 11, and not inside the prison or the headquarters. The null test
    // has to stand before the two calls on kop.
    if (Interf->etat_kopeas != 11 || kop == nullptr || kop->GetNameDecor() == "PDC" || kop->GetNameDecor() == "QGN")
        return;

    // Read once, before any order below can change it.
    const std::string vers = kop->GetEntitePoursuivie();
    if (DansTrigger("t_zone_sans_pp", razadori)) {
        if (Distance("t_zone_sans_pp", razadori) < kPresDeKoppeas) {
            // Without this test the same order would be sent again on every call while the hero
            // stays near the mark.
            if (vers != "t_zone_sans_pp")
                Envoie("t_zone_sans_pp");
        } else if (!VersUnPointDeLaZone(vers)) {
            Envoie(Distance(koppeas, "pp_07cm2") < Distance(razadori, "pp_27cm2") ? "pp_07cm2" : "pp_27cm2");
        }
    } else if (!IsEnDeplacement(koppeas) || VersUnPointDeLaZone(vers)) {
        // Outside the zone he is sent after the hero when he stands still or is still bound for
        // one of the two zone points. If he is moving toward "t_zone_sans_pp", he finishes that
        // walk first.
        VaPretEntite(koppeas, razadori, true, "Courir", 20.0f, 20.0f, "", true, false, false);
    }

    const bool court = Interf->GetCommandeR(CInterfaceMoteur::courire) ||
                       Interf->GetCommandeR(CInterfaceMoteur::courire_tourner_gauche) ||
                       Interf->GetCommandeR(CInterfaceMoteur::courire_tourner_droite);
    // He runs when the hero runs or has got ahead. With the hero walking, a distance of 250 gives
    // "Marcher" and exactly 300 gives "Courir".
    kop->SetCommandeDeplacement(court || Distance(razadori, koppeas) >= kPresDeKoppeas ? "Courir" : "Marcher");

    // Comes last so that it also cancels an order given earlier in the same call. The distance is
    // the hero's, not that of Koppeas.
    if (Distance(razadori, "t_cm2pdc01") < kPresDeKoppeas)
        StopPerso(koppeas);
}

void SujetForgeron()
{
    const int32_t mikis = InterfaceMoteur.etat_mikis;
    // The list is rebuilt from nothing on each call, otherwise the subjects would pile up.
    ClearSujet();
    AddSujet(1, 1, 3, 8, 2);
    AddSujet(1, 1, 3, 8, 3);
    // Two subjects are fixed and the third depends on the state: 5 gives (3, 8, 4), 6 to 10 give
    // (3, 16, 3), and 11 or more give (3, 16, 2).
    if (mikis < 6) {
        AddSujet(1, 1, 3, 8, 4);
    } else if (mikis <= 10) {
        AddSujet(1, 1, 3, 16, 3);
        Vezaziz::console << "razadori n'a pas vu mikis mort" << std::endl;
    } else {
        AddSujet(1, 1, 3, 16, 2);
        Vezaziz::console << "razadori a vu mikis mort" << std::endl;
    }
}

bool UpdateMarchandiseCourantePorteur()
{
    // A reference, so the assignment at the end changes the game state itself.
    std::string& charge = InterfaceMoteur.marchandise_courante_porteur;
    // Each load names its successor: empty gives the first, the first gives the second, and so on.
    // The fourth, or a name outside the chain, gives nullptr; the function then returns false and
    // leaves the load as it was.
    const std::string* suivante = charge.empty()                   ? &marchandise1_porteur
                                  : charge == marchandise1_porteur ? &marchandise2_porteur
                                  : charge == marchandise2_porteur ? &marchandise3_porteur
                                  : charge == marchandise3_porteur ? &marchandise4_porteur
                                                                   : nullptr;
    if (suivante == nullptr)
        return false;
    charge = *suivante;
    return true;
}

bool SuprimmeArgentRazadori()
{
    // False means that the hero had neither type on him and nothing was touched.
    if (NombrePossedeTypeObjet(razadori, "x_ppr") == 0 && NombrePossedeTypeObjet(razadori, "x_bdm") == 0)
        return false;
    // The break leaves only the inner loop: a removal that fails cannot spin forever, and the
    // second type still gets its turn.
    for (const char* type : {"x_ppr", "x_bdm"})
        while (NombrePossedeTypeObjet(razadori, type) > 0)
            if (!RemoveObjetInventaire(razadori, PossedeTypeObjet(razadori, type)))
                break;
    return true;
}

void Ia_Passant1(CInterfaceMoteur*) {}
