/*
 * Level rules built on the other script functions: the sequence after the hero's death, the test
 * whether two characters can talk, and objects counted or created by the kind written in their
 * names. The death sequence is meant to be called repeatedly; it keeps its progress in etat_hero
 * and time_razadori between calls.
 */
#include "game/scenario/script_game.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_names.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_inventory.h"
#include "game/state/interface_moteur.h"

namespace {

// The steps of etat_hero this function keeps for itself.
constexpr int kMortVue = 100;
// Being neither below 100 nor equal to it, this value stops both steps, so the end of the game is
// triggered once.
constexpr int kMortTraitee = 101;

// The kind is the first five characters of an object's name, such as "x_ppr" in "x_ppr12".
constexpr std::size_t kLongueurType = 5;

} // namespace

bool fonctionPlages_M1E1S1_M4E5S10(CInterfaceMoteur* Interf)
{
    if (Interf->GameOver == 0)
        return true;
    if (Interf->GameOver == 1 && Interf->etat_hero < kMortVue) {
        // The death waits for the dialogue on screen to end.
        if (!IsModeDialogue()) {
            // Starts the wait: noted at 12.0, it lets the next step run once the clock is past
            // 15.0.
            Interf->time_razadori = static_cast<float>(Interf->time_game.Time());
            Interf->etat_hero = kMortVue;
        }
        return true;
    }
    if (Interf->etat_hero != kMortVue)
        return true;
    if (!(Interf->time_game.Time() - Interf->time_razadori > 3.0))
        return true;
    // The default cinematic plays only if no other name was set; the name is then cleared in both
    // cases.
    if (Interf->nomCinematiqueGameOver.empty())
        PlayCinematique("Mort_razadori__0");
    Interf->nomCinematiqueGameOver.clear();
    Interf->etat_hero = kMortTraitee;
    EndOfPartie(-1.0f);
    return true;
}

bool Parler(const std::string& ent1, const std::string& ent2)
{
    CPerso* perso1 = IsPerso(ent1);
    CPerso* perso2 = IsPerso(ent2);
    if (perso1 == nullptr || perso2 == nullptr || !IsPresentActif(ent1) || !IsPresentActif(ent2))
        return false;
    // Reach is the two sizes plus 200: sizes of 50 and 60 allow any distance below 310.
    if (!(Taille(ent2) + Taille(ent1) + 200.0f > Distance(ent1, ent2, "", "")))
        return false;
    // The second in the first one's own axes, height and all.
    Vezaziz::CT3DVector<float> v = Vezaziz::Convert(*perso1->GetPivotPrincipal(), Vezaziz::C3DFrame::World(),
                                                   WorldPosition(*perso2->GetPivotPrincipal()));
    // A zero vector has no direction to normalise. Left as it is, it gives 90 degrees, so two
    // characters on the same spot can talk.
    if (!(v == Vezaziz::CT3DVector<float>(0.0f, 0.0f, 0.0f)))
        v = v.Unit();
    // The angle is measured from the first one's negative third axis: 0 along it, 90 beside, 180
    // opposite. Only the first one's orientation counts, so swapping the names can change the
    // answer.
    return std::acos(-v[2]) * kDegres < 110.0;
}

std::string PossedeTypeObjet(const std::string& perso, const std::string& type)
{
    CPerso* p = IsPerso(perso);
    if (p == nullptr || type.size() != kLongueurType)
        return {};
    for (const CObjet* objet : p->GetInventaire()) {
        const std::string nom = objet->GetName();
        if (nom.compare(0, kLongueurType, type) == 0)
            return nom;
    }
    return {};
}

int NombrePossedeTypeObjet(const std::string& perso, const std::string& type)
{
    CPerso* p = IsPerso(perso);
    if (p == nullptr)
        return 0;
    int nb = 0;
    // The length of type is not checked: a shorter one, like "x_a", matches only an object with
    // exactly that name.
    for (const CObjet* objet : p->GetInventaire())
        if (std::string(objet->GetName()).substr(0, kLongueurType) == type)
            ++nb;
    return nb;
}

std::string GenerePierrePrecieuse()
{
    // The game's own counter, saved with it: names stay new after a load.
    ++InterfaceMoteur.noPierrePrecieuse;
    char nom[32];
    std::snprintf(nom, sizeof nom, "x_ppr%d", static_cast<int>(InterfaceMoteur.noPierrePrecieuse));
    // The prefix "x_ppr" is what the two functions above match on. The object starts absent and
    // inactive, so the caller has to place it.
    NouvelObjet(nom, "o_ppr", true, false, true, false, false, false);
    return nom;
}
