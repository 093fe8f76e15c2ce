// Sequences 3 to 5 of episode 1: the camp's gate "CM3" opened on the pass,
// and in the market place "ALE" the footsteps, the sword and its fights,
// drowning, the stray dogs, then the scenes of the market's characters.
#include <ostream>

#include "engine/core/console.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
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
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_pickup.h"

using Vezaziz::console;
using namespace mission1;

namespace {

// ---- The gate of "CM3" ----

void Porte(CInterfaceMoteur* Interf)
{
    // GardeNe works on this same field and returns at once when it is not 0, so the value 11 set
    // below also ends the guard's challenges. From there the scene goes 11, 12, 13, 14, at most
    // one step a frame because the steps form one else-if chain.
    int32_t& etat = Interf->etat_garde_ne;
    // Reply 2 shows the pass the first time; reply 7 is the one offered later when the gate is
    // closed again. Both start the same opening scene.
    if (IsRepliquePlay(1, 1, 1, 18, 2, 1) || IsRepliquePlay(1, 1, 1, 18, 7, 1)) {
        etat = 11;
        RunIa(razadori);
        PrendreObjetInventaire(razadori, "x_lpa");
        OrientePersoEntite(razadori, garde_ne, 20, false);
        File(razadori, "Montre", 1, true);
        // Both marks are cleared so that one reply starts the scene once; a mark left standing
        // would put the state back to 11 in the next frame.
        ResetRepliquePlay(1, 1, 1, 18, 2, 1);
        ResetRepliquePlay(1, 1, 1, 18, 7, 1);
    }
    // The guard leaves his stance and turns to the gate only when the words have ended.
    if (etat == 11 && !IsModeDialogue()) {
        QuitModeSujet();
        File(garde_ne, "Garde fin", 1, true);
        OrientePersoEntite(garde_ne, "x_pnecm3", 20, false);
        etat = 12;
    } else if (etat == 12 && !PossedePersoObjetCommande(garde_ne)) {
        etat = 13;
    } else if (etat == 13 && !PossedePersoObjetCommande(garde_ne)) {
        OrientePersoEntite(garde_ne, "x_pqgcm3", 20, false);
        // The hero has been under script control since the pass was shown; StopIa, the callback of
        // the gate's own action, gives him back to the player.
        File("x_pnecm3", "Action", 1, false, "StopIa", razadori);
        for (const char* porte : {"x_pnecmi", "x_pnecm2", "x_pneale"})
            GoPersoObjetEtat(porte, "closed", true);
        etat = 14;
    }
    // Above 10 the pass has been shown, so the guard now offers subjects instead of a challenge.
    // GetIa keeps the list from opening while the script leads the hero.
    if (ActionPressee(Interf) && FaceAFace(razadori, garde_ne) && !GetIa(razadori) && etat > 10) {
        ClearSujet();
        for (uint8_t d : {4, 5, 6})
            AddSujet(1, 1, 1, 18, d);
        // With the gate closed, subject 7 is added as well; playing it brings the state back to
        // 11, and the gate opens again.
        if (GetObjetAnim("x_pnecm3") == "closed") {
            SetSujetOn(1, 1, 1, 18, 7);
            AddSujet(1, 1, 1, 18, 7);
        }
        AfficheListeSujet(true, false, false, true);
    }
}

// ---- The market place ----

bool DansUn(std::initializer_list<const char*> triggers)
{
    for (const char* trigger : triggers)
        if (DansTrigger(trigger, razadori))
            return true;
    return false;
}

// Swaps the footstep sound by ground. The state is 0 for the plain sound, 1 for stone and 10 for
// water, and the sound is changed only when the state changes, not in each frame. Going straight
// from stone to water passes through 0: one frame removes the stone sound, the next sets the water
// sound.
void Pas(CInterfaceMoteur* Interf)
{
    int32_t& pas = Interf->bruitpasrazadori;
    const auto pierre = [] { return DansUn({"t_sanctuaire01", "t_sanctuaire02", "t_ruines01"}); };
    const auto eau = [] { return DansUn({"t_son01", "t_son02", "t_son03", "t_son04", "t_son05", "t_son06"}); };
    if (pas == 0) {
        // Stone is tested first, so it wins where a stone trigger and a water trigger overlap.
        if (pierre()) {
            console << "sur le sanctuaire" << std::endl;
            SuprimeRemplacementBruitage("pas", razadori);
            RemplaceBruitage("pas", "paspierre", razadori);
            pas = 1;
        } else if (eau()) {
            console << "dans eau" << std::endl;
            RemplaceBruitage("pas", "paseau", razadori);
            pas = 10;
        }
    } else if (pas == 1 && !pierre()) {
        console << "pas sur le sanctuaire" << std::endl;
        SuprimeRemplacementBruitage("pas", razadori);
        pas = 0;
    } else if (pas == 10 && !eau()) {
        console << "pas dans eau" << std::endl;
        SuprimeRemplacementBruitage("pas", razadori);
        pas = 0;
    }
}

// Queues a swing at a target that ends badly for the hero: the callback sends him the fall named
// by chute, and the completion flag riposte tells Ripostes to finish the fight.
void Frappe(const std::string& cible, const char* chute, uint8_t& riposte)
{
    SendPersoObjetCommande(razadori, "Combattre", 1, false, "SendPersoObjetCommande", razadori, chute, "", "", "",
                           Bascule(riposte), cible);
}

// A swing without a target has no fall as callback, and it reports its end through bool_hero_tape
// instead of a riposte flag.
void DansLeVide(CInterfaceMoteur* Interf)
{
    SendPersoObjetCommande(razadori, "Combattre", 1, false, "", "", "", "", "", "", Bascule(Interf->bool_hero_tape));
}

// The targets are tried in a fixed order and the first match takes the blow, so moving a branch
// changes who is struck. bool_hero_tape is cleared before each swing, and only a swing at nobody
// hands it on as completion flag.
void Epee(CInterfaceMoteur* Interf)
{
    if (Distance(razadori, soldat_feu) < 200.0f && !PossedePersoObjetCommande(soldat_feu) &&
        !IsModeSujetOrDialogue() && AObjetMain(razadori) == epee)
        OrientePersoEntite(soldat_feu, razadori, 20, false);

    if (!UtiliserPresse(Interf) || !IsObjetMain(razadori, epee))
        return;
    if (IsDevant(razadori, soldat_feu, 60, 0)) {
        Interf->bool_hero_tape = 0;
        Frappe(soldat_feu, "Fin combattre at6", Interf->bool_riposte_soldat_feu);
        // The soldier strikes back at once, beside the hero's swing, which is why Ripostes queues
        // no attack for him.
        SendPersoObjetCommande(soldat_feu, "Attaquer", 1, false, "MetEnMain", soldat_feu, "x_epeesfc", "", "", "",
                               nullptr, razadori);
    } else if (Distance(razadori, prostituee) < 400.0f) {
        // Distance alone decides here, whatever the hero faces. Facing the smith with her 390
        // away, he swings at nobody, her state becomes 5 and the smith never answers.
        Interf->bool_hero_tape = 0;
        DansLeVide(Interf);
        Interf->etat_prostituee = 5;
    } else if (IsDevant(razadori, forgeron, 60, 0)) {
        Interf->bool_hero_tape = 0;
        Frappe(forgeron, "Fin combattre at5", Interf->bool_riposte_forgeron);
    } else if (IsDevant(razadori, voleur_ruines, 60, 0)) {
        Interf->bool_hero_tape = 0;
        StopCollision(voleur_ruines);
        Frappe(voleur_ruines, "Fin combattre at6", Interf->bool_riposte_voleur);
        File(voleur_ruines, "Attaque", 1, false, "", "", "", nullptr, razadori);
    } else if (IsDevant(razadori, mikis, 60, 0) && GetPersoAnim(mikis) != "mort2") {
        // No blow is queued against him, only a dialogue. Once his animation is "mort2" this
        // branch is passed over and the sword swings at nobody.
        AfficheDialogue(1, 1, 3, 11, 1, true);
    } else {
        Interf->bool_hero_tape = 0;
        DansLeVide(Interf);
    }
}

void Ripostes(CInterfaceMoteur* Interf)
{
    if (Interf->bool_riposte_forgeron) {
        // Cleared before the attack is queued, or the smith would be given a new attack in every
        // frame. The game is over only when his attack ends.
        Interf->bool_riposte_forgeron = 0;
        File(forgeron, "Attaquer", 1, false, "", "", "", BasculeGameOver(Interf), razadori);
        console << kLigneGameOver << std::endl;
    } else if (Interf->bool_riposte_voleur || Interf->bool_riposte_soldat_feu) {
        (Interf->bool_riposte_voleur ? Interf->bool_riposte_voleur : Interf->bool_riposte_soldat_feu) = 0;
        console << kLigneGameOver << std::endl;
        // The thief and the soldier had their attacks queued in Epee, so the end of the hero's
        // swing ends the game directly.
        Interf->GameOver = 1;
    }
}

void Noyade(CInterfaceMoteur* Interf)
{
    if (DansTrigger("t_noyade", razadori) && Interf->etat_hero != 666 && !Interf->GameOver &&
        !PossedePersoObjetCommande(razadori)) {
        console << "noyade" << std::endl;
        // The mark 666 keeps the drowning from being queued again in the frames before its
        // completion flag sets GameOver.
        Interf->etat_hero = 666;
        RunIa(razadori);
        File(razadori, "Noyer", 1, false, "Desactive", razadori, "", BasculeGameOver(Interf));
    }
}

void Chien(const std::string& chien, const std::string& vers, const std::string& face = "")
{
    VaPretEntite(chien, vers, false, "Courir", 50, 50, face, true, false, false);
}

// In the chase an order is given only to a dog not already on its way.
void ChienVers(const std::string& chien, const std::string& vers, const std::string& face = "")
{
    // The distance tests in Chiens stay true for several frames while a dog is near its point;
    // without this check the same order would be given in each of them.
    if (GetEntitePoursuivie(chien) != vers)
        Chien(chien, vers, face);
}

// Holds addresses, so filling the table reads no string and does not depend on the order in which
// globals are built.
const std::string* const kChiens[] = {&chienerrant1, &chienerrant2, &chienerrant3, &chienerrant4, &chienerrant5};

// Runs the chase in three states: 0 waits for the hero to enter the zone, 1 sends the dogs out one
// after another, 2 waits until they stand still and then frees the hero. The hero is under script
// control from the first state change until the return to 0.
void Chiens(CInterfaceMoteur* Interf)
{
    int32_t& poursuite = Interf->poursuite_chiens;
    // Time since the chase began; it is read only in state 1, after time_razadori has been set.
    const float t = static_cast<float>(Interf->time_game.Time()) - Interf->time_razadori;
    if (poursuite == 0) {
        if (DansTrigger("t_zone_chiens", razadori)) {
            RunIa(razadori);
            poursuite = 1;
            for (const std::string* chien : kChiens)
                StopCollision(*chien);
            JouerBruitage("chien", razadori, 100, 300, 4000, false);
            Chien(chienerrant1, "pp_08ale");
            VaPretEntite(razadori, "t_retour_razadori", false, "Courir", 50, 50, "pp_03ale", true, false, false);
            Interf->time_razadori = static_cast<float>(Interf->time_game.Time());
        }
    } else if (poursuite == 1) {
        // The first dog left with the hero, the others follow at 1, 2 and 3 in the order 2, 4, 3.
        // At t = 2.5, for example, dogs 2 and 4 may start and dog 3 still waits.
        if (t > 1.0f && !IsEnDeplacement(chienerrant2))
            ChienVers(chienerrant2, "pp_06ale");
        if (t > 2.0f && !IsEnDeplacement(chienerrant4))
            ChienVers(chienerrant4, "pp_28ale");
        if (t > 3.0f && !IsEnDeplacement(chienerrant3))
            ChienVers(chienerrant3, "pp_04ale");
        // Near its first point each dog is sent on to a second one, where it faces the hero.
        if (Distance(chienerrant1, "pp_08ale") < 250.0f)
            ChienVers(chienerrant1, "pp_07ale", razadori);
        if (Distance(chienerrant2, "pp_06ale") < 250.0f)
            ChienVers(chienerrant2, "pp_05ale", razadori);
        if (Distance(chienerrant4, "pp_28ale") < 200.0f)
            ChienVers(chienerrant4, "pp_27ale", razadori);
        if (Distance(chienerrant3, "pp_04ale") < 250.0f) {
            ChienVers(chienerrant3, "pp_03ale", razadori);
            // Dog 3 starts last, so its second leg closes this state; the other dogs may still be
            // running, which state 2 allows for.
            poursuite = 2;
        }
    } else if (poursuite == 2) {
        if (!IsEnDeplacement(razadori) && GetIa(razadori)) {
            OrientePersoEntite(razadori, "t_zone_chiens", 20, false);
            File(razadori, "Reculer", 1, false);
        }
        bool arretes = true;
        // Only the first four dogs run in the chase; the fifth merely has its collision switched
        // off and on with theirs.
        for (int i = 0; i < 4; ++i)
            arretes = arretes && !IsEnDeplacement(*kChiens[i]);
        if (arretes) {
            console << " On rend la main a razadori" << std::endl;
            for (const std::string* chien : kChiens)
                RunCollision(*chien);
            // Back at 0, the zone can start a new chase when the hero enters it again;
            // tentative_chiens grows by one for each chase that ends.
            poursuite = 0;
            StopIa(razadori);
            ++Interf->tentative_chiens;
        }
    }
}

} // namespace

// Ripostes follows Epee because it acts on the flags handed to the swings queued there. In a decor
// other than these two nothing happens, and the answer is still true.
bool fonctionPlages_M1E1S3_M1E1S5(CInterfaceMoteur* Interf)
{
    if (Interf->decors == "CM3") {
        Porte(Interf);
    } else if (Interf->decors == "ALE") {
        Pas(Interf);
        Epee(Interf);
        Ripostes(Interf);
        Noyade(Interf);
        Chiens(Interf);
        PersonnagesDuMarche(Interf);
    }
    return true;
}
