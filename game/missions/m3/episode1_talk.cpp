// The talk triggers of the port, in a frame with the action command after
// the sack: the slaves, the roof guard and Boros (none of them while the
// hero faces the hoist's rope), then the merchants, merchant 3 first.
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/missions/m3/episode1.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_place.h"

namespace mission3 {

namespace {

bool Devant(const std::string& ent) { return IsDevant(razadori, ent, 60.0f, 0.0f); }

// A speaker's first line, or once it was heard his recall list.
void Aborde(int32_t& conversation, std::uint8_t k)
{
    if (conversation == 0) {
        AfficheDialogue(3, 1, 1, k, 1, true);
        conversation = 1;
    } else {
        ListeDeRappel(k);
    }
}

void GardeDuToit()
{
    SetSujetOn(3, 1, 1, 30, 2);
    AfficheDialogueEtSujetEvenement(3, 1, 1, 30, 1, true, false, false, true);
}

void Boros(CInterfaceMoteur* Interf)
{
    if (!IsActive(boros) && Distance(razadori, "t_bor_tente") < 300.0f &&
        ISOriente2D(razadori, "t_bor_tente", 60.0f, "")) {
        // He comes out of his tent; his collisions return once he has
        // stepped out.
        Active(boros);
        Place("t_bor_tente", boros);
        StopCollision(boros);
        SendPersoObjetCommande(boros, "Marcher", 1, false, "RunCollision", boros);
        AfficheDialogue(3, 1, 1, 13, 1, true);
        Interf->conversation_boros = 1;
    } else if (Interf->etat_boros == 0 && Devant(boros) && Interf->porte_sac == 0) {
        Aborde(Interf->conversation_boros, 13);
    }
}

} // namespace

void ParlerDansLePort(CInterfaceMoteur* Interf)
{
    if (!Devant("t_corde_charge") && !ParlerAuxEsclaves(Interf)) {
        if (Devant(garde_toit_port))
            GardeDuToit();
        else
            Boros(Interf);
    }

    if (Interf->etat_marchand3 == 0 && Devant(marchand3) && Interf->porte_sac == 0)
        Aborde(Interf->conversation_marchand3, 11);
    if (Interf->etat_marchand2 == 0 && Devant(marchand2) && Interf->porte_sac == 0) {
        Aborde(Interf->conversation_marchand2, 8);
        // Merchant 1 stands by him: he is not asked in the same frame.
        return;
    }
    if (Interf->etat_marchand1 == 0 && Devant(marchand1) && Interf->porte_sac == 0 &&
        Distance("t_ma1", marchand1) < 200.0f && GetPersoAnim(marchand1) == "pause")
        Aborde(Interf->conversation_marchand1, 2);
}

} // namespace mission3
