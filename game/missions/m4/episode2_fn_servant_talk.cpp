// A servant talks with the hero outside the vineyard (100 to 102): its
// four subjects, the last a glass of wine that the hero takes out, the
// servant pours and the hero drinks; then the servant walks on.
#include <array>
#include <string>

#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/missions/m4/episode2_fn_servants.h"
#include "game/missions/m4/episode2_functions.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_pickup.h"
#include "game/state/interface_moteur.h"

namespace m4e2 {

namespace {

const std::string kVerre = "x_vvv";

// The wine subjects of the four servants, (4, 2, 1, 12, w).
constexpr std::array<std::uint8_t, 4> kSujetsDuVin = {5, 10, 15, 20};

bool LigneDuVinJouee(std::uint8_t ligne)
{
    for (std::uint8_t w : kSujetsDuVin)
        if (IsRepliquePlay(4, 2, 1, 12, w, ligne))
            return true;
    return false;
}

// Cleared for all four at once, so that a later talk starts clean.
void OublieLigneDuVin(std::uint8_t ligne)
{
    for (std::uint8_t w : kSujetsDuVin)
        ResetRepliquePlay(4, 2, 1, 12, w, ligne);
}

bool EnConversation() { return IsModeSujet() || IsModeDialogue(); }

// The hero holds out his glass, and drinks once he has.
void TendEtBoit()
{
    SendPersoObjetCommande(razadori, "Tendre verre", 1, false, "SendPersoObjetCommande", razadori, "Boire");
}

} // namespace

bool MetEnMainVerre()
{
    if (GetPersoAnim(razadori) != "pause")
        return false;
    if (!PossedeObjet(razadori, kVerre))
        return SendPersoObjetCommande(razadori, "Prendre debout", 1, false, "MetEnMain", razadori, kVerre, "affiche");
    const std::string tenu = AObjetMain(razadori);
    if (tenu == kVerre)
        return false;
    if (!tenu.empty()) {
        SendPersoObjetCommande(razadori, "Ranger trousse", 1, false, "EnleveEnMain", razadori);
        return MetEnMain(razadori, kVerre, "");
    }
    return SendPersoObjetCommande(razadori, "Prendre trousse", 1, false, "MetEnMain", razadori, kVerre, "");
}

namespace servants {

namespace {

void Ouvre(Routine& r)
{
    const std::uint8_t premier = static_cast<std::uint8_t>(5 * Numero(r.perso()) + 1);
    StopIa(razadori);
    if (AObjetMain(razadori) == outre_vin)
        RangerObjetInventaire(razadori);
    ClearSujet();
    for (std::uint8_t s = 1; s <= 4; ++s)
        AddSujet(4, 2, 1, 12, static_cast<std::uint8_t>(premier + s));
    AfficheDialogueEtListeSujet(4, 2, 1, 12, premier, false, false, false, true);
    VaPretEntite(r.perso(), razadori, false, "Marcher", 80.0f, -1.0f, razadori, true, true, false);
    r.moi().etat = 101;
}

// The servant walks on to where it was going before the talk.
void Repart(Routine& r)
{
    VaPretEntite(r.perso(), r.moi().destination, false, "Marcher", -1.0f, -1.0f, "", true, false, true);
    r.moi().etat = EstUneMaison(r.moi().destination) ? 7 : 0;
}

void Converse(Routine& r)
{
    CInterfaceMoteur* I = r.Interf;
    if (I->tmp_verre == 0 && LigneDuVinJouee(1) && AObjetMain(razadori) != kVerre &&
        !PossedePersoObjetCommande(razadori, "Prendre trousse") &&
        !PossedePersoObjetCommande(razadori, "Prendre debout")) {
        OublieLigneDuVin(1);
        VidePersoObjetCommande(razadori);
        GoPersoObjetEtat(razadori, "pause", true);
        MetEnMainVerre();
        I->tmp_verre = 1;
        I->verre_plein = 0;
    } else if (GetPersoAnim(razadori) == "pause" && AObjetMain(razadori) == kVerre && LigneDuVinJouee(4) &&
               !I->verre_plein) {
        OublieLigneDuVin(4);
        VidePersoObjetCommande(r.perso());
        GoPersoObjetEtat(r.perso(), "pause", true);
        SendPersoObjetCommande(r.perso(), "Servir", 1, false);
        VidePersoObjetCommande(razadori);
        GoPersoObjetEtat(razadori, "pause", true);
        SendPersoObjetCommande(razadori, "Tendre verre", 1, false);
        I->verre_plein = 1;
        r.moi().etat = 102;
        I->tmp_verre = 0;
    }
    if (!EnConversation() && !I->verre_plein && I->tmp_verre == 0)
        Repart(r);
}

void Boit(Routine& r)
{
    CInterfaceMoteur* I = r.Interf;
    if (GetPersoAnim(r.perso()) == "servir - pause") {
        I->verre_plein = 0;
        TendEtBoit();
    }
    if (!EnConversation() && !I->verre_plein) {
        Repart(r);
        // A hero left holding out his glass still drinks.
        const CPerso* hero = IsPerso(razadori);
        if (GetPersoAnim(razadori) == "tendre verre cycle" && hero != nullptr && hero->liste_action.empty()) {
            I->verre_plein = 0;
            TendEtBoit();
        }
    }
}

} // namespace

void EtatsDeLaConversation(Routine& r)
{
    switch (r.moi().etat) {
    case 100:
        Ouvre(r);
        break;
    case 101:
        Converse(r);
        break;
    case 102:
        Boit(r);
        break;
    default:
        break;
    }
}

} // namespace servants

} // namespace m4e2
