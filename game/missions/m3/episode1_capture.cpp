// Sequence 4, the hero in the Lestrygons' hands. Its first event is the
// capture: before the throne Boros and Merops speak, two Lestrygons walk
// up to the hero, and under a white fade he wakes in the kitchen beside
// Hippomion, in his slave's rags. Its second is the days of captivity
// (Captivite).
#include "game/entities/effects.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/missions/m3/episode1.h"
#include "game/missions/m3/mission3.h"
#include "game/missions/m3/port_shorthands.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"

namespace mission3 {

namespace {

const std::string kGoutte = "x_goutte";

bool Parle() { return IsModeDialogue(); }

// Both stop distances are 150, and the hero is also the one to face on arrival.
void VaVersLeHeros(const std::string& qui)
{
    VaPretEntite(qui, razadori, false, "Marcher", 150.0f, 150.0f, razadori, true, false, false);
}

// A step machine kept in etat_anthipathes, at most one step per call. Each line of dialogue is
// started in one step and the next step waits for it to close. The numbers jump from 7 to 11; 8 to
// 10 would fall to the default and hold the scene still.
void Capture(CInterfaceMoteur* Interf)
{
    int32_t& etape = Interf->etat_anthipathes;
    switch (etape) {
    case 0:
        Desactive(kGoutte);
        RunIa(razadori);
        ReplaceOrigine(boros);
        Active(boros);
        Place("t_her_trone", razadori);
        // Place takes the spot first, then who goes there: Merops is put where Boros stands, so
        // Boros has to be back at his origin before this.
        Place(boros, merops);
        Active(merops);
        TrackDirect(razadori);
        etape = 1;
        break;
    case 1:
        Desactive(merops);
        AfficheDialogue(3, 1, 4, 1, 1, true);
        etape = 2;
        break;
    case 2:
        if (!Parle()) {
            AfficheDialogue(3, 1, 4, 1, 2, true);
            etape = 3;
        }
        break;
    case 3:
        if (!Parle()) {
            AfficheReplique(3, 1, 4, 1, 3, 1, true);
            etape = 4;
        }
        break;
    case 4:
        if (!Parle())
            etape = 5;
        break;
    case 5:
        // The scene goes on without the light if no effect of that name is found.
        if (CEffets* lumiere = CEffets::GetEffectName("lum"))
            lumiere->Start(boros, "ventre", false);
        Active(merops);
        // Merops takes Boros's spot before Boros is moved to "t_bor"; in the other order both
        // would end up there.
        Place(boros, merops);
        Place("t_bor", boros);
        // Any state but 0 keeps ConversationDeBoros from running his talk.
        Interf->etat_boros = 20;
        AfficheReplique(3, 1, 4, 1, 3, 2, true);
        etape = 6;
        break;
    case 6:
        if (!Parle()) {
            AfficheDialogue(3, 1, 4, 1, 4, true);
            etape = 7;
        }
        break;
    case 7:
        if (!Parle()) {
            AfficheDialogue(3, 1, 4, 1, 5, true);
            etape = 11;
        }
        break;
    case 11:
        if (!Parle()) {
            VaVersLeHeros(lestrygon8_geole);
            VaVersLeHeros(lestrygon3_geole);
            etape = 12;
        }
        break;
    case 12:
        // Both Lestrygons must have stopped before the fade starts, not just the first to reach
        // the hero.
        if (!IsEnDeplacement(lestrygon8_geole) && !IsEnDeplacement(lestrygon3_geole)) {
            FadeIn(0);
            etape = 13;
        }
        break;
    case 13:
        // A fade that a saved game did not keep running counts as over.
        if (port::FinFonduEntree()) {
            // The change of body and the moves to the kitchen wait for the end of the fade-in, so
            // that they are not seen.
            ReincarnePerso(razadori, razadori, "hee");
            Interf->SetCommandeInventaireValide(true);
            Place("t_her_cuisine", razadori);
            Place("t_hip_cuisine", hippomion);
            Desactive(merops);
            etape = 14;
        }
        break;
    case 14:
        StopIa(razadori);
        etape = 15;
        // The second event takes over on the next call. Day 0 makes JourDeCaptivite set up the
        // gaol first, which then starts day 1.
        Interf->evenement = 2;
        Interf->jour = 0;
        break;
    default:
        break;
    }
}

} // namespace

} // namespace mission3

void Mission3Episode1Sequence4(CInterfaceMoteur* Interf)
{
    using namespace mission3;
    if (Interf->evenement == 1)
        Capture(Interf);
    else if (Interf->evenement == 2)
        Captivite(Interf);
}
