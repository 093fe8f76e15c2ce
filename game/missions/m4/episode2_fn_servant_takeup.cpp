// A servant takes up the hero: in the vineyard it hands its chore to a
// colleague and goes for him; outside, the hero speaks to it.
#include <array>
#include <string>

#include "game/entities/script_turning.h"
#include "game/missions/m4/episode2_fn_servants.h"
#include "game/missions/m4/episode2_functions.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_movement.h"
#include "game/state/interface_moteur.h"

namespace m4e2 {

namespace {

using namespace servants;

// The other servant that a slot of the chore pair names, or -1.
int Partenaire(const std::array<int, 3>& autres, const std::string& slot)
{
    for (int n : autres)
        if (Nom(n) == slot)
            return n;
    return -1;
}

// The first of the others but the partner that is not following the hero.
int Remplacant(CInterfaceMoteur* Interf, const std::array<int, 3>& autres, int partenaire)
{
    for (int n : autres)
        if (n != partenaire && *FicheDe(Interf, n).etat != 19)
            return n;
    return -1;
}

void PasseLaCorvee(CInterfaceMoteur* I, const std::string& perso, const std::array<int, 3>& autres)
{
    if (I->serviteur1_de_corvee == perso) {
        const int partenaire = Partenaire(autres, I->serviteur2_de_corvee);
        if (partenaire < 0) {
            I->serviteur1_de_corvee.clear();
            I->serviteur2_de_corvee.clear();
            return;
        }
        if (const int r = Remplacant(I, autres, partenaire); r >= 0) {
            I->serviteur1_de_corvee = Nom(r);
            *FicheDe(I, r).etat = 6;
        } else {
            // The partner goes on with the chore alone, from its start.
            I->serviteur1_de_corvee = Nom(partenaire);
            *FicheDe(I, partenaire).etat = 6;
            I->serviteur2_de_corvee.clear();
        }
    } else if (I->serviteur2_de_corvee == perso) {
        const int partenaire = Partenaire(autres, I->serviteur1_de_corvee);
        if (partenaire < 0)
            return;
        if (const int r = Remplacant(I, autres, partenaire); r >= 0) {
            I->serviteur2_de_corvee = Nom(r);
            *FicheDe(I, r).etat = 6;
        } else {
            I->serviteur2_de_corvee.clear();
        }
    }
}

} // namespace

void ServiteurVoitRazadoriDansVigne(CInterfaceMoteur* Interf, const std::string& perso)
{
    const int numero = Numero(perso);
    if (numero < 0)
        return;
    PasseLaCorvee(Interf, perso, Autres(numero));
    const Fiche moi = FicheDe(Interf, numero);
    const float d = DistanceDeplacement(perso, razadori, true, true);
    if (d >= 400.0f) {
        // Too far to stop him: the servant only follows.
        VaPretEntite(perso, razadori, true, "Marcher", -1.0f, -1.0f, "", true, false, true);
        *moi.etat = 19;
        *moi.destination = razadori;
        return;
    }
    if (d < 200.0f)
        StopPerso(perso);
    RunIa(razadori);
    OrientePersoEntite(razadori, perso, 20, false);
    AfficheDialogueNB(4, 2, 1, 2, Replique(numero));
    if (d >= 200.0f)
        VaPretEntite(perso, razadori, false, "Marcher", 100.0f, -1.0f, razadori, true, true, true);
    *moi.etat = 20;
    *moi.destination = razadori;
    *moi.raccompagne = 1;
    Interf->her_se_protege = 0;
}

void ServiteurParleHorsVigne(CInterfaceMoteur* Interf, const std::string& perso)
{
    RunIa(razadori);
    StopPerso(perso);
    if (const int numero = Numero(perso); numero >= 0)
        *FicheDe(Interf, numero).etat = 100;
}

} // namespace m4e2
