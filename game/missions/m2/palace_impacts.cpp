// What an impact does at one stand or column of the palace: a stone that
// lands there lures the gorgon toward the noise (or toward the shield
// standing by it), a sword blow marks where she will walk when she hears
// it, and an arrow that sticks there has missed the hero.
#include <array>
#include <utility>

#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/missions/m2/episode1.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"

namespace {

// The columns that stand by a shield stand.
constexpr std::array<std::pair<const char*, const char*>, 6> kGardes = {{
    {"t_colonne16", "t_bouclier06"},
    {"t_colonne07", "t_bouclier06"},
    {"t_colonne11", "t_bouclier05"},
    {"t_colonne18", "t_bouclier02"},
    {"t_colonne17", "t_bouclier04"},
    {"t_colonne22", "t_bouclier03"},
}};

} // namespace

std::string SupportDuBouclier(const std::string& trigger)
{
    for (const auto& [colonne, support] : kGardes)
        if (trigger == colonne)
            return support;
    return trigger;
}

bool Caillou_Atterri(CInterfaceMoteur* Interf, const std::string& trigger)
{
    const std::string caillou = Interf->cailloux_lancer;
    if (!DansTrigger(trigger, caillou) || !IsActive(caillou))
        return false;
    PauseAnim(caillou);
    Interf->cailloux_vol = false;
    Interf->bool_cailloux_touche = false;
    Interf->caillou_sol_palais = false;
    JouerBruitage("cailloux_rempart", caillou, 100, 300.0f, 4000.0f, false);
    if (IsActive(gorgone) && !IsVisible(gorgone, razadori) && mission2::GorgoneLibre()) {
        const std::string support = SupportDuBouclier(trigger);
        StopPerso(gorgone);
        VidePersoObjetCommande(gorgone);
        if (IsDevant("x_bca", support, 60.0f, 0.0f) || DansTrigger(support, "x_bca")) {
            VaPretEntite(gorgone, "x_bca", false, "Marcher", 100.0f, 100.0f, "x_bca", false, false, false);
            Interf->destination_gor = "x_bca";
        } else {
            VaPretEntite(gorgone, support, false, "Marcher", 150.0f, 150.0f, support, false, false, false);
            Interf->destination_gor = support;
        }
    }
    Desactive(caillou);
    GoPersoObjetEtat(caillou, "start", true);
    RemetUnCaillou();
    return true;
}

void Impact_Epee(CInterfaceMoteur* Interf, const std::string& trigger)
{
    SendPersoObjetCommande(razadori, "Combattre", 1, false, "", "", "", "", "", "", Bascule(Interf->a_fait_bruit));
    const std::string support = SupportDuBouclier(trigger);
    if (Distance("x_bca", support) < 300.0f || DansTrigger(support, "x_bca"))
        Interf->destination_gor = "x_bca";
    else
        Interf->destination_gor = support;
}

bool Fleche_Rate(CInterfaceMoteur* Interf, const std::string& trigger)
{
    const std::string& fleche = Interf->nom_fleche;
    if (!DansTrigger(trigger, fleche) || !IsActive(fleche))
        return false;
    PauseAnim(fleche);
    Interf->gorgonne_attaque = 0;
    JouerBruitage("fleche_decor", fleche, 100, 300.0f, 4000.0f, false);
    return true;
}
