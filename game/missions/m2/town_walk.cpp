// The second lotus-eater's walk through the village: round one of three
// triangles of waypoints, either way, and after four legs a new triangle,
// a place to muse, or a talk with the first lotus-eater or the woman, given
// up when the hero comes near the one he heads for.
//
// The two numbers of each call come from the game's one generator, seeded
// at start-up; reseeding that generator by the calendar second in every
// frame would make every other draw of the game repeat within the second.
#include <array>

#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m2/episode1.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_movement.h"
#include "platform/host/random.h"

namespace {

using namespace mission2;

const std::string& l1s = lotophageH1_sale;
const std::string& l2s = lotophageH2_sale;
const std::string& lfs = lotophageF_sale;

// State s walks row s - 1 of the table below. States 1 and 2, 3 and 4, 5 and 6 pair up as the same
// three points in opposite directions.
struct Triangle {
    const char* pp1;
    const char* pp2;
    const char* pp3;
};

// States 1 to 6.
const std::array<Triangle, 6> kTriangles = {{
    {"pp_21lor", "pp_27lor", "pp_30lor"},
    {"pp_21lor", "pp_30lor", "pp_27lor"},
    {"pp_08lor", "pp_37lor", "pp_11lor"},
    {"pp_08lor", "pp_11lor", "pp_37lor"},
    {"pp_01lor", "pp_23lor", "pp_38lor"},
    {"pp_01lor", "pp_38lor", "pp_23lor"},
}};

float Dist(const std::string& a, const std::string& b) { return Distance(a, b); }

// The walk and its recorded destination are set together, because L2S_Tourne and VisiteDerangee
// judge by L2S_destination where he is heading.
void Envoie(CInterfaceMoteur* Interf, const std::string& destination)
{
    VaPretEntite(l2s, destination, false, "Marcher", -1.0f, -1.0f, "", true, false, false);
    Interf->L2S_destination = destination;
}

// AuRepos does not look at movement. Libre adds that test, and the steps use it for l2s, who may
// still be walking to his place.
bool AuRepos(const std::string& perso) { return GetPersoAnim(perso) == "pause" && FileVide(perso); }
bool Libre(const std::string& perso) { return AuRepos(perso) && !IsEnDeplacement(perso); }

void FileCumulee(const std::string& perso, const char* commande, int n, const char* callback = "",
                 const std::string& p1 = "", const std::string& p2 = "")
{
    SendPersoObjetCommande(perso, commande, n, true, callback, p1, p2);
}

// The hero near the one l2s heads for.
bool VisiteDerangee(const CInterfaceMoteur* Interf)
{
    // The distance is measured from the hero to the partner, not to l2s. The destination stays
    // recorded during the talk, so the hero can break it up as well as the walk towards it.
    return (Interf->L2S_destination == "t_l2s_l1s" && Dist(razadori, l1s) < 400.0f) ||
           (Interf->L2S_destination == "pp_19lor" && Dist(razadori, lfs) < 400.0f);
}

void ChoisitUnTriangle(CInterfaceMoteur* Interf, int sens, int choix)
{
    static const struct {
        const char* premier;
        int32_t etat;
    } kDeparts[3][2] = {
        {{"pp_37lor", 3}, {"pp_08lor", 4}},
        {{"pp_27lor", 1}, {"pp_21lor", 2}},
        {{"pp_01lor", 5}, {"pp_23lor", 6}},
    };
    // Draws 0 to 32, 33 to 65 and 66 to 99 pick the row, and sens picks the direction. With choix
    // 40 and sens 1 he heads for pp_21lor in state 2. Each starting point must belong to the
    // triangle of its state, or L2S_Tourne would not recognise his arrival.
    const int rang = choix <= 32 ? 0 : choix <= 65 ? 1 : 2;
    const auto& depart = kDeparts[rang][sens == 0 ? 0 : 1];
    Envoie(Interf, depart.premier);
    Interf->puit_maison_temple = depart.etat;
}

// One step of the machine per call: 0 picks a triangle, 1 to 6 walk it, 7 and 8 muse, 9 to 11 talk
// with l1s, 12 to 14 talk with lfs. The last step of each stop returns to 0.
void Etat(CInterfaceMoteur* Interf, int sens, int choix)
{
    int32_t& etat = Interf->puit_maison_temple;
    switch (etat) {
    case 0:
        ChoisitUnTriangle(Interf, sens, choix);
        break;
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6: {
        const Triangle& t = kTriangles[static_cast<std::size_t>(etat - 1)];
        // The order matters: the turn counts an arrival and sends him on, then L2S_Reflechi can
        // replace that new leg in the same frame when the count reaches four.
        L2S_Tourne(Interf, t.pp1, t.pp2, t.pp3);
        L2S_Reflechi(Interf, sens, choix);
        break;
    }
    case 7:
        if (!Libre(l2s))
            break;
        etat = 8;
        // This sens is the current frame's draw, not the one that brought him here.
        if (sens == 0) {
            FileCumulee(l2s, "Dialoguer", 1);
            FileCumulee(l2s, "Defaut", 1);
            FileCumulee(l2s, "Dialoguer", 1);
            FileCumulee(l2s, "Defaut", 2);
        } else {
            FileCumulee(l2s, "Defaut", 3);
        }
        break;
    case 8:
    case 11:
    case 14:
        // Musing ends when l2s himself is free; a talk ends when the partner is at rest, whatever
        // l2s is still doing. Clearing the destination also switches off VisiteDerangee.
        if (etat == 8 ? Libre(l2s) : AuRepos(etat == 11 ? l1s : lfs)) {
            Interf->L2S_destination.clear();
            etat = 0;
        }
        break;
    case 9:
        // He is turned only once free, and the step repeats each frame until the turn reports
        // success.
        if (Libre(l2s) && OrientePersoEntite("p_l2s", "p_l1s", 5, true)) {
            FileCumulee(l2s, "Dialoguer", 1, "SendPersoObjetCommande", "p_l1s", "Dialoguer");
            etat = 10;
        }
        break;
    case 10:
        if (AuRepos(l1s)) {
            FileCumulee(l2s, "Dialoguer", 2, "SendPersoObjetCommande", "p_l1s", "Dialoguer");
            etat = 11;
        }
        break;
    case 12:
        if (Libre(l2s) && OrientePersoEntite("p_l2s", "p_lfs", 5, true)) {
            // The woman may be busy with her own moves; stopping her and emptying her queue lets
            // step 13 find her at rest.
            StopPerso(lfs);
            VidePersoObjetCommande(lfs);
            etat = 13;
        }
        break;
    case 13:
        if (AuRepos(lfs)) {
            FileCumulee(l2s, "Dialoguer", 1);
            FileCumulee(l2s, "Defaut", 1);
            FileCumulee(lfs, "Dialoguer", 2);
            etat = 14;
        }
        break;
    default:
        break;
    }
}

} // namespace

void L2S_Marche_Ville(CInterfaceMoteur* Interf)
{
    // Both numbers are drawn before any test, so each call takes exactly two from the shared
    // generator, even when they go unused.
    const int choix = host::Rand() % 100;
    const int sens = host::Rand() % 2;
    if (VisiteDerangee(Interf)) {
        StopPerso(l2s);
        Interf->puit_maison_temple = 0;
        Interf->nb_tiers_tour_effectue = 0;
        Interf->L2S_destination.clear();
        return;
    }
    Etat(Interf, sens, choix);
}

void L2S_Tourne(CInterfaceMoteur* Interf, const std::string& pp1, const std::string& pp2, const std::string& pp3)
{
    const std::array<const std::string*, 3> points = {&pp1, &pp2, &pp3};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::string& point = *points[i];
        if (!(Dist(l2s, point) < 150.0f))
            continue;
        // He stays within 150 of a point for several frames, but it counts once: after reaching
        // pp_27lor in state 1 his destination becomes pp_30lor, so the next frame no longer
        // matches. An empty destination also counts, which gets him walking again.
        if (Interf->L2S_destination == point || Interf->L2S_destination.empty()) {
            ++Interf->nb_tiers_tour_effectue;
            Envoie(Interf, *points[(i + 1) % points.size()]);
        }
        return;
    }
}

void L2S_Reflechi(CInterfaceMoteur* Interf, int sens, int choix)
{
    // Reaching the starting point counts as one, so four means a full round. In state 1 the
    // arrivals are pp_27lor, pp_30lor, pp_21lor, then pp_27lor again.
    if (Interf->nb_tiers_tour_effectue != 4)
        return;
    Interf->nb_tiers_tour_effectue = 0;
    if (sens == 1) {
        Interf->puit_maison_temple = 0;
    } else if (sens == 0) {
        // Half the draws (sens 1) go straight to a new triangle. The other half split into five
        // bands of twenty: muse at pp_36lor, visit the woman, muse at pp_13lor, muse on the spot,
        // visit l1s. Each therefore has about one chance in ten.
        if (choix <= 19) {
            Envoie(Interf, "pp_36lor");
            Interf->puit_maison_temple = 7;
        } else if (choix <= 39) {
            Envoie(Interf, "pp_19lor");
            Interf->puit_maison_temple = 12;
        } else if (choix <= 59) {
            Envoie(Interf, "pp_13lor");
            Interf->puit_maison_temple = 7;
        } else if (choix <= 79) {
            StopPerso(l2s);
            Interf->puit_maison_temple = 7;
        } else {
            Envoie(Interf, "t_l2s_l1s");
            Interf->puit_maison_temple = 9;
        }
    }
    // The visit just chosen may lead to someone the hero already stands beside, so it is dropped
    // before its first step and the next call picks a triangle.
    if (VisiteDerangee(Interf)) {
        Interf->puit_maison_temple = 0;
        Interf->L2S_destination.clear();
    }
}
