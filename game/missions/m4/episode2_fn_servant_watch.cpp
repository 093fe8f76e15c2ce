// Who sees whom in the vineyard: a servant at work backs off when a
// colleague already deals with the hero, takes him up itself or lets a
// colleague standing in the way do it, or, meeting a colleague at work,
// hands its task over to it.
#include <array>
#include <cfloat>
#include <cmath>
#include <string>

#include "engine/core/frame.h"
#include "engine/core/quaternion.h"
#include "engine/core/vector.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m4/episode2_fn_servants.h"
#include "game/missions/m4/episode2_functions.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_movement.h"
#include "game/state/interface_moteur.h"

namespace m4e2 {

namespace {

using Vezaziz::C3DFrame;
using V3 = Vezaziz::CT3DVector<float>;
using namespace servants;

// Leaves out 19, where the servant only follows the hero, and the talk outside the vineyard (100
// to 102).
bool AvecLeHeros(std::int32_t etat) { return etat >= 20 && etat <= 29; }

void VaVers(const std::string& perso, const std::string& destination, bool optim)
{
    VaPretEntite(perso, destination, false, "Marcher", -1.0f, -1.0f, "", optim, false, true);
}

// The slot of the chore pair that names one servant names the other.
void EchangeLaCorvee(CInterfaceMoteur* I, const std::string& a, const std::string& b)
{
    // The else keeps a slot just changed from a to b from being changed back. A pair (a, b)
    // becomes (b, a), and (a, c) becomes (b, c).
    for (std::string* slot : {&I->serviteur1_de_corvee, &I->serviteur2_de_corvee}) {
        if (*slot == a)
            *slot = b;
        else if (*slot == b)
            *slot = a;
    }
}

} // namespace

// Tests whether the entity lies in an ellipse with A and B as its foci. h is the distance from
// either end to a point on the perpendicular bisector, distanceSurBissectrice away from the
// middle. With 150 and ends 400 apart, h is 250, so the two distances may add up to 500; the zone
// then also reaches 50 beyond each end.
bool EstEntre2Entite(const std::string& entite, const std::string& entiteA, const std::string& entiteB,
                     float distanceSurBissectrice)
{
    const float b = Distance(entiteA, entiteB, "", "");
    const float h = std::sqrt(distanceSurBissectrice * distanceSurBissectrice + b * b / 4.0f);
    const float d1 = Distance(entite, entiteA, "", "");
    const float d2 = Distance(entite, entiteB, "", "");
    return d1 + d2 <= 2.0f * h;
}

bool LeServiteurTourneLeDos(const std::string& serviteur1, const std::string& serviteur2)
{
    const CPerso* s1 = IsPerso(serviteur1);
    if (s1 == nullptr || s1->GetPivotAction() == nullptr || s1->GetPivotPrincipal() == nullptr)
        return false;
    C3DFrame travail;
    V3 position = s1->GetPivotAction()->Translation(C3DFrame::World());
    travail.Translation(C3DFrame::World(), position);
    travail.Rotation(C3DFrame::World(), s1->GetPivotAction()->Rotation(C3DFrame::World()));
    V3 d(0.0f, 0.0f, 0.0f);
    if (const CPerso* s2 = IsPerso(serviteur2); s2 != nullptr && s2->GetPivotAction() != nullptr) {
        // Takes the other servant's height, so that a difference in level does not enter the
        // direction.
        position[1] = s2->GetPivotAction()->Translation(C3DFrame::World())[1];
        travail.Translation(C3DFrame::World(), position);
        d = s2->GetPivotAction()->Translation(travail);
        // Two servants at the same point give a zero vector, which has no direction to normalise.
        if (d.SquareLength() != 0.0f)
            d = d.Unit();
    }
    // acos only gives 0 to pi, so the sign of d[0] chooses the side of the turn. With the other
    // servant straight along negative z, a is 0 and the turn is 3.14, a half turn; along positive
    // z it is about 6.28, which leaves the heading as it was.
    const double a = std::acos(-static_cast<double>(d[2]));
    const double angle = d[0] >= 0.0f ? 3.14 + a : 3.14 - a;
    s1->GetPivotPrincipal()->Rotate(*s1->GetPivotPrincipal(),
                                    Vezaziz::CQuaternion(V3(0.0f, -1.0f, 0.0f), static_cast<float>(angle)));
    return false;
}

// Gives up the chore as well as the walk. When the first of the pair drops out, the second moves
// into the first slot, because HeureDeLaCorvee sends the first home at once but makes the second
// wait for a partner.
void ServiteurStopDevantRazadori(CInterfaceMoteur* Interf, const std::string& perso)
{
    StopPerso(perso);
    OrientePersoEntite(perso, razadori, 20, false);
    if (Interf->serviteur1_de_corvee == perso) {
        Interf->serviteur1_de_corvee = Interf->serviteur2_de_corvee;
        Interf->serviteur2_de_corvee.clear();
    } else if (Interf->serviteur2_de_corvee == perso) {
        Interf->serviteur2_de_corvee.clear();
    }
}

// The cases are tried in order of priority and at most one acts in a call: back off from a busy
// colleague, deal with the hero, then exchange tasks. Everything goes through live records, so
// changes made by the functions called here show up in moi and eux immediately.
void QuiVoitQui(CInterfaceMoteur* Interf, const std::string& perso)
{
    const int numero = Numero(perso);
    if (numero < 0)
        return;
    const Fiche moi = FicheDe(Interf, numero);
    const std::array<int, 3> autres = Autres(numero);
    std::array<Fiche, 3> eux{};
    std::array<bool, 3> pres{};
    const bool pres_du_heros = Distance(perso, razadori, "", "") < 400.0f;
    for (std::size_t k = 0; k < autres.size(); ++k) {
        eux[k] = FicheDe(Interf, autres[k]);
        pres[k] = Distance(perso, Nom(autres[k]), "", "") < 100.0f;
    }
    const bool voit_le_heros = IsVisible(perso, razadori);

    // Servants dealing with the hero, talking, in flight (8) or outside the vineyard take no part.
    if (!(*moi.etat < 20 && DansTrigger("t_vigne", perso, "") && *moi.etat != 8))
        return;

    // A colleague busy with the hero: this one backs off.
    for (std::size_t k = 0; k < autres.size(); ++k)
        if (AvecLeHeros(*eux[k].etat) &&
            ((voit_le_heros && pres_du_heros) || (IsVisible(perso, Nom(autres[k])) && pres[k]))) {
            ServiteurStopDevantRazadori(Interf, perso);
            *moi.etat = 8;
            return;
        }

    // A colleague at 19 still counts as at work here, since following has its own case below; one
    // at 20 or beyond rules out taking up the hero.
    bool tous_au_travail = true;
    for (const Fiche& f : eux)
        tous_au_travail = tous_au_travail && *f.etat < 20;
    if (DansTrigger("t_vigne", razadori, "") && voit_le_heros && tous_au_travail) {
        for (std::size_t k = 0; k < autres.size(); ++k) {
            const std::string& x = Nom(autres[k]);
            if (!EstEntre2Entite(x, perso, razadori, 150.0f))
                continue;
            if (*eux[k].etat == 19) {
                // The colleague already follows the hero.
                StopPerso(perso);
                *moi.destination = NouvelleDestinationDansLesVignes(Interf, perso);
                VaVers(perso, *moi.destination, true);
                return;
            }
            // Hands the hero to the colleague in the way, whose state becomes 20 if he is within
            // 400 of it, otherwise 19. The test on eux[k] below reads that new state.
            ServiteurVoitRazadoriDansVigne(Interf, x);
            StopPerso(perso);
            *moi.destination = NouvelleDestinationDansLesVignes(Interf, perso);
            std::string w;
            if (AvecLeHeros(*eux[k].etat)) {
                w = PlusProcheDeRazadoriEtDuServiteur(Interf, x);
                // Bars the waypoint while this servant's path is computed; the cost is reset right
                // after the walk is ordered, so other paths are not affected.
                SetCoutPointPassage(w, FLT_MAX);
            }
            VaVers(perso, *moi.destination, false);
            if (!w.empty())
                ResetCoutPointPassage(w);
            if (k > 0)
                VaVers(perso, *moi.destination, true);
            return;
        }
        // A servant already following is left alone, as taking the hero up again would restart its
        // walk and pass on its chore.
        if (*moi.etat != 19)
            ServiteurVoitRazadoriDansVigne(Interf, perso);
        return;
    }

    // Two servants at work meet: each takes over the other's task.
    for (std::size_t k = 0; k < autres.size(); ++k) {
        // This servant may itself be at 19; the colleague then inherits the following, with the
        // hero as its destination.
        if (!(*eux[k].etat < 19 && pres[k]))
            continue;
        const std::string& x = Nom(autres[k]);
        std::swap(*moi.destination, *eux[k].destination);
        std::swap(*moi.etat, *eux[k].etat);
        // The chore slots hold names, so they must be exchanged along with the states; otherwise a
        // servant given state 6 would not find itself in the pair.
        EchangeLaCorvee(Interf, perso, x);
        LeServiteurTourneLeDos(perso, x);
        LeServiteurTourneLeDos(x, perso);
        // Each walks to its destination after the swap, so both new walks are ordered here rather
        // than left to the routine, which mostly waits for a servant to stand still.
        VaVers(perso, *moi.destination, true);
        VaVers(x, *eux[k].destination, true);
        return;
    }
}

} // namespace m4e2
