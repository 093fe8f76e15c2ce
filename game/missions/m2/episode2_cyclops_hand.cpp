// The first cyclops' hand in "SUB" ("x_mcy", ecrase_razadori): once the
// beach cyclops is done for and while the first cyclops lives, it strikes
// at random points of the decor, and straight at a hero who stands still
// in the safe zone for more than two seconds; struck, the hero is crushed,
// held and the game is lost. The strike's point comes from the game's one
// generator, seeded with the whole seconds of the game clock.
#include "engine/core/console.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/missions/m2/episode2.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_place.h"
#include "platform/host/random.h"

namespace mission2 {

namespace {

const std::string kMain = "x_mcy";

void Frappe()
{
    JouerBruitage("cyclopemain", "", 100, 300.0f, 4000.0f, false);
    File(kMain, "action", 1, true);
}

void FrappeLeHeros(CInterfaceMoteur* Interf)
{
    Place(razadori, kMain);
    Frappe();
    RunIa(razadori);
    GoPersoObjetEtat(razadori, Interf->gestion_poutre == kPoutrePortee ? "pause poutre" : "pause", true);
    StopCollision(razadori);
    Interf->ecrase_razadori = 1;
}

void Frappes(CInterfaceMoteur* Interf)
{
    if (!IsMusiquePlaying(47))
        JouerMusique(47, 1, 1, 100, false, false);
    const float maintenant = Maintenant(Interf);
    const std::string anim = GetPersoAnim(razadori);
    if (Interf->time_razadori == 0.0f && (anim == "pause" || anim == "pause poutre") &&
        DansTrigger("t_zone_securite", razadori)) {
        Interf->PositionHerSUB = Position(razadori).first;
        Interf->time_razadori = maintenant;
    }
    if (PossedePersoObjetCommande(kMain))
        return;
    if (Interf->time_razadori != 0.0f && maintenant - Interf->time_razadori > 2.0f) {
        if (Vezaziz::SquareDistance(Position(razadori).first, Interf->PositionHerSUB) < 100.0f)
            FrappeLeHeros(Interf);
        Interf->time_razadori = 0.0f;
        return;
    }
    Place(TriggerDeLaMain(Interf), kMain);
    if (Distance(kMain, razadori) < 150.0f)
        FrappeLeHeros(Interf);
    else
        Frappe();
}

} // namespace

std::string TriggerDeLaMain(CInterfaceMoteur* Interf)
{
    host::Srand(static_cast<std::uint32_t>(Interf->time_game.Time()));
    const int k = host::Rand() % 9 + 1;
    Vezaziz::console << "Rand : " << k << std::endl;
    return "t_main" + std::to_string(k);
}

void MainDuCyclope(CInterfaceMoteur* Interf)
{
    if (Interf->etat_cyclope == kCyclopeFini && Interf->ecrase_razadori == 0 && !Interf->bool_cyclope1_mort)
        Frappes(Interf);
    switch (Interf->ecrase_razadori) {
    case 1:
        if (GetFrameAnim(kMain) < 25)
            return;
        Desactive("x_poutre");
        GoPersoObjetEtat(razadori, "alonge ecroule", true);
        Avance(razadori, 100.0f);
        Interf->ecrase_razadori = 2;
        break;
    case 2:
        if (GetFrameAnim(kMain) < 45)
            return;
        Place(kMain, razadori, "Main", Vezaziz::CT3DVector<float>(0.0f, 90.0f, 100.0f));
        Attache(razadori, kMain, "Main", false);
        Interf->ecrase_razadori = 3;
        break;
    case 3:
        if (PossedePersoObjetCommande(kMain))
            return;
        Desactive(razadori);
        Desactive("x_poutre");
        PlayCinematique("Cyc_razadori_0");
        Interf->GameOver = 1;
        Interf->ecrase_razadori = 4;
        break;
    default:
        break;
    }
}

} // namespace mission2
