// Sequence 5 of episode 1: the gorgon's palace, decor "PAG". Every pass
// first runs its opening steps (no running by the scales, the stone
// footsteps, the shield stance after a landing, the hero's seeds), then the
// sub-step: the set-up, the palace itself, the scales moving, the gorgon
// shown, an object on a pan, or the drowning.
//
// Leaving for the forest ends the pass: the palace's later steps would
// otherwise run on the forest's cameras and entities in that same frame.
#include "engine/core/console.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/scenario/script_entity_queries.h"
#include "game/missions/m2/episode1.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_place.h"
#include "game/scenario/shared_episode_functions.h"

namespace {

using namespace mission2;

// Decided afresh on each pass from the distance alone, so nothing has to remember that running was
// cancelled. The limit itself allows it: at 199.9 from "x_bal" the hero cannot run, at 200.0 he
// can again.
void CourseParLaBalance(CInterfaceMoteur* Interf)
{
    if (Distance(razadori, "x_bal") < 200.0f)
        AnnuleCourseRazadori(Interf);
    else
        PermetCourseRazadori(Interf);
}

// The field bruitpasrazadori remembers which sound is in place, so the replacement is set or
// removed once per crossing and not on each pass. With the field at 0, camera 2 puts "paspierre"
// in place and sets it to 1; a later camera 3 removes the replacement and brings it back to 0.
void PasDeLaSalle(CInterfaceMoteur* Interf)
{
    const std::uint8_t camera = GetNumCamera();
    const bool dehors = camera == 1 || camera == 2;
    if (Interf->bruitpasrazadori == 0) {
        if (!dehors)
            return;
        Vezaziz::console << "sur la terre" << std::endl;
        SuprimeRemplacementBruitage("pas", razadori);
        RemplaceBruitage("pas", "paspierre", razadori);
        Interf->bruitpasrazadori = 1;
    } else if (!dehors) {
        Vezaziz::console << "dans le palais" << std::endl;
        SuprimeRemplacementBruitage("pas", razadori);
        Interf->bruitpasrazadori = 0;
    }
}

// Works across passes: the landing with "x_bca" in hand raises chute_objet, and the first "pause"
// animation after it sets the carrying pose and lowers the field. Animations in between leave it
// raised, so the pose is not forced before the landing has finished.
void BouclierApresReception(CInterfaceMoteur* Interf)
{
    const std::string anim = AnimHeros();
    if (AObjetMain(razadori) == "x_bca" && Interf->chute_objet == 0 && anim == "reception") {
        Interf->chute_objet = 1;
    } else if (Interf->chute_objet != 0 && anim == "pause") {
        GoPersoObjetEtat(razadori, "pause bca", true);
        Interf->chute_objet = 0;
    }
}

// A subject that is off stands for a choice made, so turning all four on again uses that choice
// up.
void SujetsDuHeros()
{
    for (std::uint8_t k = 1; k <= 4; ++k)
        SetSujetOn(2, 1, 1, 24, k);
}

// The choice makes a round trip. The use command with "x_glt" in hand shows the list at the bottom
// of this method, and the tests at the top find the chosen subject off in a later pass: 2 eats the
// seeds, 4 puts them down.
void GrainesDuHeros(CInterfaceMoteur* Interf)
{
    if (IsSujetOff(2, 1, 1, 24, 2)) {
        // Must come with the command: a subject left off would send the same gesture again on the
        // next pass.
        SujetsDuHeros();
        RunIa(razadori);
        SendPersoObjetCommande(razadori, "Manger graines", 1, false, "", "", "", "", "", "", BasculeGameOver(Interf),
                               razadori);
    } else if (IsSujetOff(2, 1, 1, 24, 4)) {
        SujetsDuHeros();
        SendPersoObjetCommande(razadori, "Prendre debout", 1, false, "EnleveEnMain", razadori, "x_glt");
    }
    if (Interf->GetCommandeR(CInterfaceMoteur::utiliser) && AObjetMain(razadori) == "x_glt") {
        ClearSujet();
        // Just the two subjects offered here are made available; 1 and 3 are not added to this
        // list.
        SetSujetOn(2, 1, 1, 24, 2);
        SetSujetOn(2, 1, 1, 24, 4);
        AddSujet(2, 1, 1, 24, 2);
        AddSujet(2, 1, 1, 24, 4);
        AfficheListeSujet(true, false, true, true);
    }
}

void MiseEnPlaceDuPalais(CInterfaceMoteur* Interf)
{
    // A sword the hero already carries is left alone, so it does not also appear in the palace.
    if (!PossedeObjet(razadori, epee))
        Active(epee);
    Active("x_cho2");
    Active("x_go3");
    Active("x_go2");
    // Each piece is positioned before it is attached. "x_go3" has to be on the gorgon first,
    // because its "cou" point then gives the position for "x_go2".
    Place(gorgone, "x_go3");
    Attache("x_go3", gorgone, "", true);
    Place("x_go3", "x_go2", "cou");
    Attache("x_go2", gorgone, "cou", true);
    // Both pieces are active just for the placing and attaching; they end the pass hidden but
    // already fixed to the gorgon.
    Desactive("x_go2");
    Desactive("x_go3");
    Interf->evenement = 1;
}

// True when the hero has left for the forest.
bool RetourALaForet(CInterfaceMoteur* Interf)
{
    if (!DansTrigger("t_pag_foret", razadori))
        return false;
    // Cleared along with the change of sequence, since the field still holds the palace's 1, which
    // sequence 4 would take for a sub-step of its own.
    Interf->evenement = 0;
    Interf->sequence = 4;
    // The forest's tune plays on channel 1, where the palace's left off.
    StopChannelMusique(1);
    LoadDecor("FO6", Interf);
    JouerMusique(35, 1, 1, 100, false, false);
    Interf->time_musique_game = 0.0f;
    ReplaceOrigine(razadori);
    return true;
}

// A time of 0.0 means the owl has not called yet, so the first call comes at once. After a call at
// 12.0 it stays silent up to and including 22.0. Time spent in the hall counts too, although this
// method runs just outside it.
void Chouette(CInterfaceMoteur* Interf)
{
    const float t = Maintenant(Interf);
    if (Interf->time_chouette != 0.0f && !(t - Interf->time_chouette > 10.0f))
        return;
    JouerBruitage("chouette_stand", "x_cho2", 100, 300.0f, 4000.0f, false);
    Interf->time_chouette = t;
}

// Tests before acting, so a gorgon already still with an empty command list is not stopped again
// on each pass the hero spends outside.
void GorgoneFigee()
{
    if (IsActive(gorgone) && (IsEnDeplacement(gorgone) || PossedePersoObjetCommande(gorgone))) {
        StopPerso(gorgone);
        VidePersoObjetCommande(gorgone);
    }
}

void Palais(CInterfaceMoteur* Interf)
{
    if (RetourALaForet(Interf))
        return;
    TeteSoulevee();
    ProtegeBouclier(Interf);
    PrendreBouclier(Interf);
    PoserBouclier(Interf);
    // A use command that was served ends the pass here, so the action command at the bottom cannot
    // also act in it.
    if (CommandeUtiliserPalais(Interf))
        return;
    BouclierTenuLeve(Interf);
    if (!DansLaSalle()) {
        if (Interf->track_gor != 0)
            Interf->track_gor = 0;
        CaillouHorsDeLaSalle(Interf);
        Chouette(Interf);
        GorgoneFigee();
    } else {
        // These steps need a living presence of the gorgon; the exit, the walk to the filling
        // place, her hearing and the stone's flight below run whether she is active or not. When
        // the hall's camera step returns true, they are skipped as well.
        if (IsActive(gorgone)) {
            if (CameraDeLaSalle(Interf))
                return;
            PiegeAFleches(Interf);
            FinDeLaPromenade(Interf);
            DecapitationAchevee(Interf);
            RegardDeLaGorgone(Interf);
            ArcDeLaGorgone(Interf);
            FlecheEnVol(Interf);
            DecisionDAttaque(Interf);
        }
        SortieDuPalais(Interf);
        MarcheVersLeRemplissage();
        LaGorgoneEntend(Interf);
        CaillouEnVol(Interf);
    }
    CaillouLache(Interf);
    CommandeActionPalais(Interf);
}

} // namespace

namespace mission2 {

// The camera number decides, not the hero's position. This is not the exact opposite of the
// outdoor test for footsteps, which takes cameras 1 and 2: a camera 6 would be neither hall nor
// outdoors.
bool DansLaSalle()
{
    const std::uint8_t camera = GetNumCamera();
    return camera >= 3 && camera <= 5;
}

// Both conditions count: a character can show "pause" while a command still waits in its list.
bool AuRepos(const std::string& perso) { return GetPersoAnim(perso) == "pause" && FileVide(perso); }

} // namespace mission2

void EntryMission2Episode1S5(CInterfaceMoteur* Interf)
{
    CourseParLaBalance(Interf);
    PasDeLaSalle(Interf);
    BouclierApresReception(Interf);
    GrainesDuHeros(Interf);
    switch (Interf->evenement) {
    case 0:
        MiseEnPlaceDuPalais(Interf);
        break;
    case 1:
        Palais(Interf);
        break;
    case 2:
        BalanceDescend(Interf);
        break;
    case 3:
        BalanceMonte(Interf);
        break;
    case 4:
        GorgoneMontree(Interf);
        break;
    case 5:
        ObjetSurUnPlateau(Interf);
        break;
    // Runs for a single pass to note the time, then hands over to 13, which would otherwise
    // restart the delay each time. Noted at 50.0, the game over comes on the first pass after
    // 54.0.
    case 10:
        Interf->time_mort_razadori = Maintenant(Interf);
        Interf->evenement = 13;
        break;
    case 13:
        if (Maintenant(Interf) - Interf->time_mort_razadori > 4.0f) {
            Interf->GameOver = 1;
            Interf->time_mort_razadori = 0.0f;
        }
        break;
    default:
        break;
    }
}
