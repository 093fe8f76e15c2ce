// Merops at his prey: once his walk toward it is over he closes in for the
// blow (a pig waits for it, frozen; the hero-pig is struck at once during
// the first twenty seconds), strikes, wounds, kills, and chooses again.
// While he walks he reconsiders once a second of game time: a nearer prey,
// or a walk that stopped short, sends him after the nearest again. The
// hero-pig's death loses the game.
#include <ostream>
#include <string>

#include "engine/core/console.h"
#include "game/common/log.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m3/episode2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_movement.h"

namespace m3e2 {

namespace {

constexpr std::int32_t kLeHeros = -2;

// The pig waits where it stands for the blow, long enough never to walk
// off before it.
void FigeLaProie(CInterfaceMoteur* I)
{
    const std::int32_t n = I->M3E2_TrackedCochonIndex;
    if (n < 0 || n > 9)
        return;
    const std::string& proie = I->M3E2_TrackedCochonName;
    StopPoursuite(proie, true);
    CInterfaceMoteur::ST_Cochon& cochon = I->M3E2_TblCochon[static_cast<std::size_t>(n)];
    cochon.enPause = 1;
    cochon.TimeFinPause = TempsDeJeu() + 1000.0f;
    VidePersoObjetCommande(proie);
    GoPersoObjetEtat(proie, "pause", true);
}

void ApprocheFinale(CInterfaceMoteur* I)
{
    const std::string proie = I->M3E2_TrackedCochonName;
    I->M3E2_merops_va_vers_cochon = 0;
    OrientePersoEntite(merops, proie, 10, true);
    Log("ASSIGNE %s = %s", "Interf->M3E2_final_approche_merops", "true");
    I->M3E2_final_approche_merops = 1;
    VaPretEntite(merops, proie, true, "Marcher", 120.0f, 150.0f, proie, true, true, true);
    if (I->M3E2_TrackedCochonIndex == kLeHeros) {
        RunIa(razadoriCochon);
        I->M3E2_time_auto_mort = TempsDeJeu() + 20.0f;
    } else {
        FigeLaProie(I);
    }
}

void Frappe(CInterfaceMoteur* I)
{
    I->M3E2_final_approche_merops = 0;
    OrientePersoEntite(merops, I->M3E2_TrackedCochonName, 0, false);
    Envoie(merops, "Attaquer cochon", &I->M3E2_cochonJustTouched);
    Vezaziz::console << "Send_flag(merops, string(Attaquer cochon)" << std::endl;
}

void ChangeDAvis(CInterfaceMoteur* I)
{
    if (!(TempsDeJeu() > I->M3E2_time_last_check + 1.0f))
        return;
    I->M3E2_time_last_check = TempsDeJeu();
    Log("test_change_d_avis");
    if (find_nearest_cochon() != I->M3E2_TrackedCochonIndex) {
        merops_choisit_cochon();
    } else if (GetPersoAnim(merops) == "pause") {
        Log("d\xe9sapoint\xe9 comme un naze");
        merops_choisit_cochon();
    }
}

} // namespace

void chasse_de_merops()
{
    CInterfaceMoteur* I = Interf;
    // How the frame found him: the reconsidering below looks at that, not
    // at what the approach has just changed.
    const bool enRoute = I->M3E2_merops_va_vers_cochon != 0;
    const bool approche = I->M3E2_final_approche_merops != 0;
    const bool arrive = IsArrive(merops);

    if (enRoute && !approche && arrive)
        ApprocheFinale(I);
    if (I->M3E2_final_approche_merops != 0) {
        if (IsArrive(merops)) {
            Frappe(I);
        } else if (I->M3E2_time_auto_mort > TempsDeJeu()) {
            Log("Interf->M3E2_time_auto_mort>Interf->time_game.Time()");
            Frappe(I);
        }
    }
    if (enRoute && (approche || !arrive))
        ChangeDAvis(I);

    if (I->M3E2_cochonJustTouched != 0) {
        I->M3E2_cochonJustTouched = 0;
        Envoie(I->M3E2_TrackedCochonName, "Blesser", &I->M3E2_cochonJustBlessed);
    }
    if (I->M3E2_cochonJustBlessed != 0) {
        I->M3E2_cochonJustBlessed = 0;
        Envoie(I->M3E2_TrackedCochonName, "Mourir", &I->M3E2_cochonJustDied);
    }
    if (I->M3E2_cochonJustDied != 0) {
        if (I->M3E2_TrackedCochonIndex == kLeHeros) {
            // The flag stays: nothing more happens until the game ends. Said
            // once, not in every frame until then.
            if (I->GameOver == 0)
                Vezaziz::console << "GAME OVER c'est nou k\xe9 mort!!" << std::endl;
            I->GameOver = 1;
        } else {
            I->M3E2_cochonJustDied = 0;
            const std::int32_t n = I->M3E2_TrackedCochonIndex;
            if (n >= 0 && n <= 9)
                I->M3E2_TblCochon[static_cast<std::size_t>(n)].isDead = 1;
            Vezaziz::console << I->M3E2_TrackedCochonName << " est mort!!" << std::endl;
            merops_choisit_cochon();
        }
    }
}

} // namespace m3e2
