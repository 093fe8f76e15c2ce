// The stones the hero throws in the palace: the release from his hand at
// the end of his throw, the flight (a landing on a stand or column, out of
// the hall's volume, onto the gorgon, or down at its end), what the gorgon
// hears of it, and the refill that always puts one spent stone back at
// rest.
#include <cstdio>

#include "engine/core/console.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m2/episode1.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_place.h"

namespace {

using namespace mission2;

// Clearing both flags closes the throw: until the next release CaillouEnVol stops at its first
// test, and CaillouHorsDeLaSalle finds nothing to handle. The sound is given the stone's name, and
// callers run this before they deactivate the stone.
void Tombe(CInterfaceMoteur* Interf)
{
    Interf->cailloux_vol = false;
    Interf->bool_cailloux_touche = false;
    JouerBruitage("cailloux_sol", Interf->cailloux_lancer, 100, 300.0f, 4000.0f, false);
    Vezaziz::console << "le cailloux tombe sur le sol" << std::endl;
}

// Sends the gorgon walking to the fallen stone and records it as her destination. An inactive or
// busy gorgon keeps what she was doing, and destination_gor stays as it was.
void Leurre(CInterfaceMoteur* Interf)
{
    if (!IsActive(gorgone) || !GorgoneLibre())
        return;
    const std::string& caillou = Interf->cailloux_lancer;
    VaPretEntite(gorgone, caillou, false, "Marcher", 200.0f, 200.0f, caillou, false, false, false);
    Interf->destination_gor = caillou;
}

bool Atterrit(CInterfaceMoteur* Interf)
{
    // The stands are tried before the columns and the first success ends the search. CaillouEnVol
    // does nothing more in a frame where this returns true.
    for (int i = 1; i <= 6; ++i)
        if (Caillou_Atterri(Interf, NomSupport(i)))
            return true;
    for (int i = 1; i <= 22; ++i)
        if (Caillou_Atterri(Interf, NomColonne(i)))
            return true;
    return false;
}

} // namespace

void RemetUnCaillou()
{
    // A stone counts as spent when it is neither active nor in the hero's inventory. The lowest
    // such number wins, not necessarily the stone just thrown: with 1 carried, 2 active, 3 and 5
    // spent, stone 3 goes back to t_cai03pag. Callers must deactivate the thrown stone first, or
    // it would be passed over here. With no spent stone nothing happens.
    for (int i = 1; i <= 6; ++i) {
        char caillou[32], repos[32];
        std::snprintf(caillou, sizeof caillou, "x_cai%02dpag", i);
        std::snprintf(repos, sizeof repos, "t_cai%02dpag", i);
        if (IsActive(caillou) || PossedeObjet(razadori, caillou))
            continue;
        Place(repos, caillou);
        Active(caillou);
        return;
    }
}

namespace mission2 {

void CaillouLache(CInterfaceMoteur* Interf)
{
    if (!Interf->lancer_cailloux)
        return;
    const std::string& caillou = Interf->cailloux_lancer;
    // Consumed at once, so one request releases one stone.
    Interf->lancer_cailloux = false;
    // RemetUnCaillou skips whatever the hero owns, so a thrown stone left in the inventory could
    // not be put back at rest later.
    RemoveObjetInventaire(razadori, caillou);
    Active(caillou);
    OrienteComme(caillou, razadori);
    MetAPlat(caillou);
    // The hero's place at the release, not the stone's, decides which volume CaillouEnVol holds
    // the flight to: t_sol_palais here, otherwise t_palais.
    if (DansTrigger("t_sol_palais", razadori))
        Interf->caillou_sol_palais = true;
    Interf->cailloux_vol = true;
    SendPersoObjetCommande(caillou, "Lancer", 1, false, "", "", "", "", "", "", Bascule(Interf->bool_cailloux_touche));
}

void CaillouHorsDeLaSalle(CInterfaceMoteur* Interf)
{
    // This flag was handed to the "Lancer" command at the release. Unlike the falls in
    // CaillouEnVol, this one does not lure the gorgon.
    if (!Interf->bool_cailloux_touche)
        return;
    Tombe(Interf);
    GoPersoObjetEtat(Interf->cailloux_lancer, "start", true);
    Desactive(Interf->cailloux_lancer);
    RemetUnCaillou();
}

void CaillouEnVol(CInterfaceMoteur* Interf)
{
    if (!Interf->cailloux_vol)
        return;
    const std::string caillou = Interf->cailloux_lancer;
    if (Interf->bool_cailloux_touche) {
        Tombe(Interf);
        Leurre(Interf);
        Desactive(caillou);
        RemetUnCaillou();
        return;
    }
    const bool sol = Interf->caillou_sol_palais;
    // Leaving the volume cuts the flight short, so the animation is paused and the stone's state
    // is set back to "start" before it can be reused.
    if (!DansTrigger(sol ? "t_sol_palais" : "t_palais", caillou)) {
        PauseAnim(caillou);
        Tombe(Interf);
        if (sol)
            Interf->caillou_sol_palais = false;
        Leurre(Interf);
        Desactive(caillou);
        GoPersoObjetEtat(caillou, "start", true);
        RemetUnCaillou();
        return;
    }
    if (Atterrit(Interf))
        return;
    // The gorgon is tested last, so leaving the volume or landing takes precedence over a hit in
    // the same frame.
    if (!IsActive(gorgone) || !(Distance(gorgone, caillou) < 100.0f) || !IsActive(caillou))
        return;
    PauseAnim(caillou);
    Interf->cailloux_vol = false;
    Vezaziz::console << "le cailloux " << caillou << " touche la gorgonne" << std::endl;
    Interf->bool_cailloux_touche = false;
    Interf->caillou_sol_palais = false;
    JouerBruitage("cailloux_rempart", caillou, 100, 300.0f, 4000.0f, false);
    Desactive(caillou);
    GoPersoObjetEtat(caillou, "start", true);
    // A hit turns a free gorgon towards the hero, whereas a fall sends her to the stone.
    if (GorgoneLibre())
        OrientePersoEntite(gorgone, razadori, 30, false);
    RemetUnCaillou();
}

} // namespace mission2
