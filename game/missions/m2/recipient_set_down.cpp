// Setting the recipient in the hero's hand down: onto the machine's raised
// holder in front of the pot place, otherwise on the ground, but never on
// the ground around the machine. The recipient keeps its content.
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/missions/m2/episode1.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entity_queries.h"

using namespace mission2;

void Razadori_Pose_Les_Pots(CInterfaceMoteur* Interf)
{
    if (IsDevant(razadori, "t_coupe_mtl", 60.0f, 0.0f) && AnimHeros() == "pause pot") {
        if (Interf->coupe_dans_mtl != 0)
            return;
        const Recipient* r = RecipientVideEnMain();
        const bool plein = r == nullptr;
        if (plein)
            r = RecipientPleinEnMain();
        if (r == nullptr || GetObjetAnim("x_mtl") != "remonte pot stop")
            return;
        const char* objet = plein ? r->plein : r->vide;
        Interf->SetCommandeInventaireValide(true);
        SendPersoObjetCommande(razadori, "Pose pot mtl", 1, false, "Attache", objet, "x_mtl", "coupe", "", "", nullptr,
                               "t_coupe_mtl");
        RunCollision(objet);
        Interf->coupe_dans_mtl = r->slot;
        return;
    }
    if (!DansTrigger("t_noreorient_lor01", razadori)) {
        Interf->SetCommandeInventaireValide(true);
        File(razadori, "Pose pot");
    }
}
