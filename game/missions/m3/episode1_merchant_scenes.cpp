// The scenes of the three merchants, each a step machine on its scene
// variable, one step a frame: merchant 1 leads the hero into the alley
// where the Lestrygon on the roof crushes them both under his rock (and
// gives up, back to his stall, if the hero leaves camera 7 on the way);
// merchant 2 betrays him; merchant 3 sells him as a slave. Every one but
// merchant 1's given-up walk ends the game.
#include <ostream>

#include "engine/core/console.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/missions/m3/episode1.h"
#include "game/missions/m3/port_shorthands.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"

namespace mission3 {

namespace {

const std::string kLestrygonAuRocher = "p_ler";
const std::string kRocher = "x_rol";
// The alley's camera, under which the trap springs.
constexpr std::uint8_t kCameraDeLaRuelle = 7;

// The walk is given up when the hero has left the alley's camera: the
// merchant goes back to his stall, and subject 8 can start it again.
void Abandon(CInterfaceMoteur* Interf)
{
    StopPerso(marchand1);
    Place("t_attente_ma1", marchand1);
    VaPretEntite(marchand1, "t_ma1", false, "Marcher", 1.0f, 1.0f, "t_rencontre_ma02", true, false, false);
    Interf->etat_marchand1 = 0;
    StopCollisionMesh(marchand1);
    Interf->conversation_marchand1 = 4;
    SetSujetOn(3, 1, 1, 2, 8);
}

// The merchant walks ahead of the hero towards the alley; merchant 2 waves
// them off.
void VersLaRuelle(CInterfaceMoteur* Interf)
{
    RunIa(razadori);
    StopCollisionMesh(marchand1);
    StopCollisionMesh(razadori);
    // Each walk logs its own line: its result is written after it.
    const bool marchandVa = port::Marche(marchand1, "t_attente_ma1");
    Vezaziz::console << "va ma1 :" << marchandVa << std::endl;
    const bool herosVa = port::Marche(razadori, "t_attente_ma1");
    Vezaziz::console << "va her :" << herosVa << std::endl;
    SendPersoObjetCommande(marchand2, "Defaut", 5, true);
    Interf->etat_marchand1 = 2;
}

void Piege(CInterfaceMoteur* Interf)
{
    RunIa(razadori);
    Active(kLestrygonAuRocher);
    Track(kLestrygonAuRocher);
    SendPersoObjetCommande(razadori, "Marcher", 1, true);
    SendPersoObjetCommande(kLestrygonAuRocher, "Lancer rocher", 1, false, "MetEnMain", kLestrygonAuRocher, kRocher);
    Interf->etat_marchand1 = 6;
}

} // namespace

void ScenePremierMarchand(CInterfaceMoteur* Interf)
{
    int32_t& etape = Interf->etat_marchand1;
    switch (etape) {
    case 1:
        if (!IsModeSujetOrDialogue())
            VersLaRuelle(Interf);
        break;
    case 2: {
        // The fade comes once merchant 2 has waved them off while both are
        // on their way. Should both stand before he is done (arrived, or
        // held up), it comes all the same: the hero is under his AI, and
        // waiting for a walk that is over would hold him there for good.
        const bool herosVa = IsEnDeplacement(razadori), marchandVa = IsEnDeplacement(marchand1);
        if (herosVa != marchandVa || !port::FileVide(marchand2))
            return;
        FadeIn(1);
        RunCollisionMesh(marchand1);
        RunCollisionMesh(razadori);
        etape = 3;
        break;
    }
    case 3:
        if (!port::FinFonduEntree())
            return;
        Active(kLestrygonAuRocher);
        Place("t_attente_ma1", marchand1);
        Place("t_attente_hex", razadori);
        etape = 4;
        FadeOut(1);
        break;
    case 4:
        if (!port::FinFonduSortie())
            return;
        StopIa(razadori);
        port::Marche(marchand1, "t_mort_ma1", true);
        etape = 5;
        break;
    case 5:
        if (GetNumCamera() != kCameraDeLaRuelle)
            Abandon(Interf);
        else if (DansTrigger("t_mort_ma1", marchand1) && Distance("t_mort_ma1", razadori) < 150.0f)
            Piege(Interf);
        break;
    case 6:
        if (GetPersoAnim(kLestrygonAuRocher) != "lancer rocher3")
            return;
        Track(kRocher);
        RemoveObjetInventaire(kLestrygonAuRocher, kRocher);
        Active(kRocher);
        SendPersoObjetCommande(kRocher, "Lancer", 1, true);
        etape = 7;
        break;
    case 7:
        if (PossedePersoObjetCommande(kRocher))
            return;
        SendPersoObjetCommande(razadori, "Ecras\xe9", 1, true);
        SendPersoObjetCommande(marchand1, "Meurt", 1, true);
        Interf->GameOver = 1;
        etape = 8;
        break;
    default:
        break;
    }
}

void SceneDeuxiemeMarchand(CInterfaceMoteur* Interf)
{
    int32_t& etape = Interf->etat_marchand2;
    switch (etape) {
    case 1:
        FadeIn(1);
        RunIa(razadori);
        etape = 2;
        break;
    case 2:
        if (!port::FinFonduEntree())
            return;
        PlayCinematique("marchand");
        PlayCinematique("Mort_razadori__0");
        EndOfPartie(-1.0f);
        FadeOut(1);
        etape = 3;
        break;
    case 3:
        if (port::FinFonduSortie())
            etape = 4;
        break;
    default:
        break;
    }
}

void SceneTroisiemeMarchand(CInterfaceMoteur* Interf)
{
    int32_t& etape = Interf->etat_marchand3;
    switch (etape) {
    case 1:
        FadeIn(1);
        RunIa(razadori);
        etape = 2;
        break;
    case 2:
        if (!port::FinFonduEntree())
            return;
        Desactive(razadori);
        PlayCinematique("esc_0");
        EndOfPartie(-1.0f);
        FadeOut(1);
        etape = 3;
        break;
    case 3:
        if (!port::FinFonduSortie())
            return;
        etape = 4;
        Interf->GameOver = 1;
        break;
    default:
        break;
    }
}

} // namespace mission3
