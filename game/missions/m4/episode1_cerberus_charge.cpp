// Cerberus' charge (etat_cerbere 1 to 7). He runs at the hero; reaching the
// judges' door or the landing's refuge before he is within 200 still saves
// the hero. Within 200 the hero recoils in fear, out of the player's hands,
// and the charge can only end with Cerberus devouring him: the game is
// lost.
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m4/episode1.h"
#include "game/missions/m4/episode1_passage.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"

namespace m4e1 {

namespace {

using namespace passage;

// Within this distance of the hero Cerberus frightens him, and strikes.
constexpr float kPortee = 200.0f;

// The hero dies under Cerberus' attack.
void Attaque()
{
    Ordonne(razadori, "Meurt fleche", 1, true);
    Interf->etat_cerbere = 6;
    Ordonne(cerbere, "Attaque", 1, false, "", "", "", nullptr, razadori);
}

} // namespace

void ChargeDeCerbere()
{
    CInterfaceMoteur* I = Interf;
    const float distance = Distance(cerbere, razadori);
    switch (I->etat_cerbere) {
    case 1:
        if (distance > kPortee)
            VaPretEntite(cerbere, razadori, true, "Courir", 100.0f, 100.0f, razadori, true, false, false);
        I->etat_cerbere = 2;
        break;
    case 2:
        if (distance < kPortee) {
            RunIa(razadori);
            StopPoursuite(cerbere, true);
            OrientePersoEntite(cerbere, razadori, 20, false);
            JouerBruitage("grogne_cerbere", cerbere, 100, 300.0f, 4000.0f, false);
            OrientePersoEntite(razadori, cerbere, 20, false);
            Ordonne(razadori, "Reculer peur", 2, false, "", "", "", nullptr, cerbere);
            I->etat_cerbere = 3;
        } else if (DansTrigger("t_stysaj01", razadori)) {
            VersLeJugement();
        } else if (DansTrigger("t_bouffe_pas_her02", razadori)) {
            StopPerso(cerbere);
            StopPoursuite(cerbere, true);
            I->her_ressort = 1;
            I->etat_cerbere = 0;
        }
        break;
    case 3:
        if (!IsEnDeplacement(cerbere))
            OrientePersoEntite(cerbere, razadori, 20, false);
        if (FileVide(razadori) && FileVide(cerbere) && GetPersoAnim(razadori) == "pause" &&
            GetPersoAnim(cerbere) == "pause") {
            if (distance > kPortee) {
                Ordonne(cerbere, "Courir", 1, false, "", "", "", nullptr, razadori);
                I->etat_cerbere = 4;
            } else {
                VidePersoObjetCommande(razadori);
                Attaque();
            }
        }
        break;
    case 4:
        if (GetPersoAnim(cerbere) == "fin courir") {
            if (distance < kPortee) {
                Attaque();
            } else {
                VaPretEntite(cerbere, razadori, false, "Courir", 150.0f, 200.0f, razadori, true, false, false);
                I->etat_cerbere = 3;
            }
        }
        break;
    case 6:
        if (GetPersoAnim(cerbere) == "devore cycle") {
            I->GameOver = 1;
            Ordonne(cerbere, "Defaut", 1, false);
            I->etat_cerbere = 7;
        }
        break;
    default:
        break;
    }
}

} // namespace m4e1
