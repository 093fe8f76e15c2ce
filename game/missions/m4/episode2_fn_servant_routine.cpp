// The vineyard servant's routine: one step a call of its state machine.
// This file holds the routine's frame, its walk and the states of
// ordinary work: five walks to random points of the vineyard (0 to 5),
// chore time with the walk home and back (6 and 7), and the flight to the
// other side of the vineyard after meeting the hero (8).
#include <cfloat>
#include <initializer_list>
#include <string>

#include "game/entities/script_positions.h"
#include "game/missions/m4/episode2_fn_servants.h"
#include "game/missions/m4/episode2_functions.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_movement.h"
#include "game/state/interface_moteur.h"

namespace m4e2 {

namespace servants {

void Marche(Routine& r, const std::string& vers)
{
    r.moi().destination = vers;
    // One waypoint at most, that of the first busy colleague.
    for (std::size_t k = 1; k < r.s.size(); ++k)
        if (r.s[k].etat >= 20 && r.s[k].etat <= 29) {
            r.pointdepassage = PlusProcheDeRazadoriEtDuServiteur(r.Interf, r.s[k].nom);
            SetCoutPointPassage(r.pointdepassage, FLT_MAX);
            break;
        }
    VaPretEntite(r.perso(), r.moi().destination, false, "Marcher", -1.0f, -1.0f, "", false, false, true);
    // The cost only bends the path just computed.
    if (!r.pointdepassage.empty()) {
        ResetCoutPointPassage(r.pointdepassage);
        r.pointdepassage.clear();
    }
}

void MarcheDirecte(Routine& r, const std::string& vers)
{
    r.moi().destination = vers;
    VaPretEntite(r.perso(), r.moi().destination, false, "Marcher", -1.0f, -1.0f, "", false, false, true);
}

void RetourAuTravail(Routine& r)
{
    const bool tous = r.s[1].etat >= 6 && r.s[2].etat >= 6 && r.s[3].etat >= 6;
    r.moi().etat = tous ? 6 : 0;
    r.moi().anti_psychotage = 0;
}

} // namespace servants

namespace {

using namespace servants;

// A servant back from its chore clears its slot and sets every other
// servant at work going again, but its partner still named on the chore.
void FinDeCorvee(Routine& r)
{
    CInterfaceMoteur* I = r.Interf;
    std::string* slot = nullptr;
    const std::string* partenaire = nullptr;
    if (I->serviteur1_de_corvee == r.perso()) {
        slot = &I->serviteur1_de_corvee;
        partenaire = &I->serviteur2_de_corvee;
    } else if (I->serviteur2_de_corvee == r.perso()) {
        slot = &I->serviteur2_de_corvee;
        partenaire = &I->serviteur1_de_corvee;
    } else {
        return;
    }
    for (std::size_t k : {2u, 1u, 3u})
        if (r.s[k].nom != *partenaire && r.s[k].etat < 19)
            r.s[k].etat = 0;
    slot->clear();
}

void RentreALaMaison(Routine& r)
{
    MarcheDirecte(r, Maison(Numero(r.perso())));
    r.moi().etat = 7;
}

void HeureDeLaCorvee(Routine& r, bool immobile)
{
    CInterfaceMoteur* I = r.Interf;
    if (I->serviteur1_de_corvee == r.perso()) {
        RentreALaMaison(r);
        return;
    }
    if (I->serviteur2_de_corvee == r.perso()) {
        const Copie* partenaire = nullptr;
        for (std::size_t k = 1; k < r.s.size() && partenaire == nullptr; ++k)
            if (r.s[k].nom == I->serviteur1_de_corvee)
                partenaire = &r.s[k];
        if (partenaire == nullptr)
            return;
        // The second sets out once the first nears any home place.
        for (int m = 0; m < 4; ++m)
            if (Distance(partenaire->nom, Maison(m), "", "") < 400.0f) {
                RentreALaMaison(r);
                return;
            }
    }
    if (immobile)
        Marche(r, QuelleDestinationDansLesVignes());
}

void Fuite(Routine& r, bool immobile)
{
    if (r.moi().anti_psychotage == 0) {
        if (immobile) {
            Marche(r, NouvelleDestinationDansLesVignes(r.Interf, r.perso()));
            r.moi().anti_psychotage = 1;
        }
        return;
    }
    if (IsVisible(r.perso(), razadori) || Distance(razadori, r.perso(), "", "") <= 500.0f)
        return;
    RetourAuTravail(r);
}

} // namespace

void Ia_Serviteurs(CInterfaceMoteur* Interf, const std::string& perso)
{
    const int numero = Numero(perso);
    if (numero < 0)
        return;
    Routine r;
    r.Interf = Interf;
    const std::array<int, 3> autres = Autres(numero);
    const int ordre[4] = {numero, autres[0], autres[1], autres[2]};
    for (std::size_t k = 0; k < r.s.size(); ++k) {
        const Fiche f = FicheDe(Interf, ordre[k]);
        r.s[k] = {Nom(ordre[k]), *f.etat, *f.destination, *f.raccompagne, *f.anti_psychotage};
    }

    const bool immobile = !IsEnDeplacement(perso);
    switch (r.moi().etat) {
    case 0:
        if (immobile) {
            FinDeCorvee(r);
            Marche(r, QuelleDestinationDansLesVignes());
            r.moi().etat = 1;
        }
        break;
    case 1:
    case 2:
    case 3:
    case 4:
        if (immobile) {
            Marche(r, QuelleDestinationDansLesVignes());
            ++r.moi().etat;
        }
        break;
    case 6:
        HeureDeLaCorvee(r, immobile);
        break;
    case 7:
        if (immobile) {
            MarcheDirecte(r, QuelleDestinationDansLesVignes());
            r.moi().etat = 0;
        }
        break;
    case 8:
        Fuite(r, immobile);
        break;
    case 19:
    case 20:
    case 21:
    case 22:
        EtatsDeLEscorte(r);
        break;
    case 100:
    case 101:
    case 102:
        EtatsDeLaConversation(r);
        break;
    default:
        break;
    }

    for (std::size_t k = 0; k < r.s.size(); ++k) {
        const Fiche f = FicheDe(Interf, ordre[k]);
        *f.etat = r.s[k].etat;
        *f.destination = r.s[k].destination;
        *f.raccompagne = r.s[k].raccompagne;
        *f.anti_psychotage = r.s[k].anti_psychotage;
    }
}

} // namespace m4e2
