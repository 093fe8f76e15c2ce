// Sequences 1 to 3 of episode 1: the two guards of the camp gates in "CMI"
// and "CM3" challenge the hero, kill him when he comes too close or draws
// on them, and let him through once the pass has been shown.
#include "engine/core/console.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m1/mission1.h"
#include "game/missions/m1/mission1_common.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_game.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_pickup.h"

using namespace mission1;

namespace {

constexpr float kInterpelle = 450.0f;
constexpr float kTropPresPc = 150.0f;
constexpr float kSujetsPc = 180.0f;
constexpr float kTropPresNe = 170.0f;
constexpr float kRetourGarde = 600.0f;
constexpr float kAttaqueNe = 250.0f;

// The guard's arrow: the hero falls, and the game is over when he is down.
void TirDuGarde(CInterfaceMoteur* Interf, const std::string& garde, const char* ligne)
{
    RunIa(razadori);
    StopCollision(razadori);
    SendPersoObjetCommande(garde, "Attaquer", 1, false, "", "", "", "", "", "", nullptr, razadori);
    SendPersoObjetCommande(razadori, "Meurt fleche", 1, false, "", "", "", "", "", "", BasculeGameOver(Interf), garde);
    Vezaziz::console << ligne << std::endl;
}

void SujetsGardePc(CInterfaceMoteur* Interf)
{
    if (Interf->etat_nathos != 0)
        SetSujetOff(1, 1, 1, 29, 5);
    AfficheSujetEvenement(1, 1, 1, 29, true, false, false, true);
}

void GardePc(CInterfaceMoteur* Interf)
{
    const float d = Distance(razadori, garde_pc);
    int32_t& etat = Interf->etat_garde_pc;
    if (d < kInterpelle && etat != 1 && (etat == 0 || AObjetMain(razadori) == epee)) {
        Vezaziz::console << "le garde interpelle razadori" << std::endl;
        SendPersoObjetCommande(garde_pc, "Garde", 1, true);
        SendPersoObjetCommande(razadori, "Defaut", 2, true);
        OrientePersoEntite(garde_pc, razadori, 20, false);
        AfficheDialogueNB(1, 1, 1, 29, 1);
        etat = 1;
    } else if (d < kInterpelle && etat == 1 && d < kTropPresPc && !GetIa(razadori)) {
        TirDuGarde(Interf, garde_pc, "game over trop pres du garde_pc ");
    } else if (d < kInterpelle && etat == 1 && d > kSujetsPc) {
        OrientePersoEntite(garde_pc, razadori, 30, false);
        if (ActionPressee(Interf) && !GetIa(razadori))
            SujetsGardePc(Interf);
    }
    if (ActionPressee(Interf) && IsDevant(razadori, garde_pc, 60, 0) && IsDevant(garde_pc, razadori, 60, 0) &&
        !GetIa(razadori))
        SujetsGardePc(Interf);
    if (etat == 1 && Distance(razadori, garde_pc) > kRetourGarde) {
        SendPersoObjetCommande(garde_pc, "Garde fin", 1, true);
        etat = IsSujetOff(1, 1, 1, 29, 2) ? 2 : 0;
    }
}

void GardeNe(CInterfaceMoteur* Interf)
{
    if (Interf->etat_garde_ne != 0)
        return;
    const float d = Distance(razadori, garde_ne);
    if (d < kInterpelle && GetNumNextDialogue(1, 1, 1, 18) == 1) {
        // His call waits for the words on screen to end: begun under them,
        // it would be begun again every frame, each time queueing the hero's
        // stance, and a hero the beach soldier is sending back, who goes
        // only once his queue is empty, would stand there for good.
        if (IsModeDialogue())
            return;
        OrientePersoEntite(garde_ne, razadori, 20, false);
        SendPersoObjetCommande(garde_ne, "Garde", 1, true);
        SendPersoObjetCommande(razadori, "Defaut", 2, true);
        AfficheDialogueNB(1, 1, 1, 18, 1);
    } else if (d < kInterpelle && d < kTropPresNe && !GetIa(razadori)) {
        TirDuGarde(Interf, garde_ne, "game over trop pres du garde ne ");
    } else if (d < kInterpelle && d >= kTropPresNe) {
        OrientePersoEntite(garde_ne, razadori, 30, false);
        if (Interf->decors == "CM3" && ActionPressee(Interf) && !GetIa(razadori)) {
            StopChannelMusique(1);
            ClearSujet();
            AddSujet(1, 1, 1, 18, 2);
            AfficheListeSujet(true, false, false, true);
        }
    }
    if (GetNumNextDialogue(1, 1, 1, 18) != 1 && Distance(razadori, garde_ne) > kRetourGarde) {
        SetNumDialogue(1, 1, 1, 18, 1);
        SendPersoObjetCommande(garde_ne, "Garde fin", 1, true);
    }
}

// The fight the hero cannot win: his fall is queued at the end of his swing.
void CombatPerdu(const std::string& garde, const char* attaque)
{
    RunIa(razadori);
    SendPersoObjetCommande(garde, attaque, 1, false, "", "", "", "", "", "", nullptr, razadori);
    SendPersoObjetCommande(razadori, "Combattre", 1, false, "SendPersoObjetCommande", razadori, "Fin combattre at6");
    Vezaziz::console << kLigneGameOver << std::endl;
}

void Epee(CInterfaceMoteur* Interf)
{
    if (!UtiliserPresse(Interf) || PossedePersoObjetCommande(razadori) || !IsObjetMain(razadori, epee))
        return;
    if (IsDevant(razadori, garde_pc, 60, 0))
        CombatPerdu(garde_pc, "Attaque");
    else if (Distance(razadori, garde_ne) < kAttaqueNe && ISOriente2D(razadori, garde_ne, 60))
        CombatPerdu(garde_ne, "Attaquer");
    else
        SendPersoObjetCommande(razadori, "Combattre", 1, false, "", "", "", "", "", "",
                               Bascule(Interf->bool_hero_tape));
}

// The hero lies at the end of a lost fight.
bool HerosAuSol()
{
    const std::string anim = GetPersoAnim(razadori);
    return anim == "pause alonge at4" || anim == "pause alonge at5" || anim == "pause alonge at6";
}

} // namespace

bool fonctionPlages_M1E1S1_M1E1S3(CInterfaceMoteur* Interf)
{
    if (Interf->decors != "CMI" && Interf->decors != "CM3")
        return true;
    GardePc(Interf);
    GardeNe(Interf);
    Epee(Interf);
    if (HerosAuSol())
        Interf->GameOver = 1;
    return true;
}
