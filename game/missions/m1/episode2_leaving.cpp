// The door of Eole: the statuette on the table of the winds decides whether
// the hero walks out into mission 2 or the wind carries him off.
#include <string>

#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/missions/m1/episode2.h"
#include "game/missions/m1/mission1_common.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_place.h"
#include "game/state/interface_moteur.h"

namespace mission1 {

namespace {

// The way the wind carries the hero off, or null when it does not.
const char* Emporte(const std::string& statue)
{
    if (statue == "x_sv6")
        return "Emporter avant";
    if (statue == "x_sv3")
        return "Emporter droite";
    if (statue == "x_sv4" || statue.empty())
        return "Emporter gauche";
    return nullptr;
}

// With the diamond in hand, he walks out once; otherwise he walks on while
// changing hands.
void SortDiamantEnMain(CInterfaceMoteur* Interf)
{
    const std::string main = AObjetMain(razadori);
    if (main != "x_dia") {
        File(razadori, "Marcher", 3, true);
        if (main == epee) {
            File(razadori, "Rentrer epee", 1, false, "EnleveEnMain", razadori);
            File(razadori, "Prendre trousse", 1, false, "MetEnMain", razadori, "x_dia");
        } else if (!main.empty()) {
            SendPersoObjetCommande(razadori, "Ranger trousse", 1, false, "MetEnMain", razadori, "x_dia", "affiche");
        }
    }
    File(razadori, "Marcher", 1, true);
    Interf->bool_cinematique_envole_razadori = true;
}

} // namespace

void Episode2PassDoorOfEole(CInterfaceMoteur* Interf)
{
    if (!DansTrigger("t_passe_porte_eole", razadori))
        return;
    RunIa(razadori);
    Place("t_place_her_eole", razadori);
    if (Interf->GetCommandeR(CInterfaceMoteur::courire) || Interf->GetCommandeR(CInterfaceMoteur::courire_tourner_gauche) ||
        Interf->GetCommandeR(CInterfaceMoteur::courire_tourner_droite))
        GoPersoObjetEtat(razadori, "course pied droit - marche pied gauche", true);
    GoCamera(4);
    TrackDirect(razadori);
    const std::string& statue = Interf->statue_sur_table_vents;
    if (statue == "x_sv1") {
        SortDiamantEnMain(Interf);
    } else if (const char* emporte = Emporte(statue)) {
        File(razadori, "Marcher", 1, true, "", "", "", nullptr, "t_oriente_emporte_her");
        File(razadori, emporte, 1, true, "", "", "", Bascule(Interf->bool_vent_emporte_her));
    } else {
        // The door holds: nothing would end sequence 3, and the door has no
        // collision to keep him out. He stays on this side, in play.
        StopIa(razadori);
        return;
    }
    Interf->sequence = 3;
}

void Episode2Leaving(CInterfaceMoteur* Interf)
{
    if (Interf->bool_cinematique_envole_razadori && !PossedePersoObjetCommande(razadori) &&
        !PossedePersoObjetCommande("x_peo")) {
        Interf->bool_cinematique_envole_razadori = false;
        UnLock();
        Interf->sequence = 4;
    }
    if (Interf->bool_vent_emporte_her) {
        Desactive(razadori);
        Interf->GameOver = 1;
        Interf->bool_vent_emporte_her = false;
    }
}

void Episode2End(CInterfaceMoteur* Interf)
{
    Interf->mission = 2;
    Interf->episode = 1;
    Interf->sequence = 0;
    Interf->evenement = 0;
    Interf->missionComplete = 12;
    VideInventaire(razadori);
    AddObjetInventaire(razadori, epee, "");
}

} // namespace mission1
