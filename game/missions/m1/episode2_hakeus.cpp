// Episode 2 in "MAH": the Hakeus scene, a state machine on
// comportement_hakeus moved on by the player's action, the end of the
// dialogues and the names of the animations Hakeus and the hero play.
#include <string>

#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_turning.h"
#include "game/missions/m1/episode2.h"
#include "game/missions/m1/mission1_common.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_place.h"
#include "game/state/interface_moteur.h"

namespace mission1 {

namespace {

// These values are stored in comportement_hakeus, which is saved with the game, so renumbering
// them would change the meaning of existing saves. The gap after 11 matters: Scene runs for 1 to
// 14, so kAgonie and the steps after it are outside its range.
enum Etape : int32_t {
    kAttente = 0,
    kSeLeve = 1,
    kCanneSurTable = 2,
    kCoupeEnMain = 3,
    kCoupePosee = 4,
    kRassis = 5,
    kPrendPotion = 6,
    kBoit = 7,
    kCoupeRendue = 8,
    kVision = 9,
    kMourant = 10,
    kDernieresParoles = 11,
    kAgonie = 15,
    kPrendDiamant = 16,
    kDiamantEnMain = 17,
};

void Bruit(const std::string& son, const std::string& ent) { JouerBruitage(son, ent, 100, 300, 4000, false); }

// The taking command queued after this plays once the hand is empty.
void VideMain()
{
    const std::string enMain = AObjetMain(razadori);
    if (enMain.empty())
        return;
    // Any item other than "x_epee" gets "Ranger trousse". Both commands carry "EnleveEnMain" with
    // the hero as its argument.
    File(razadori, enMain == "x_epee" ? "Rentrer epee" : "Ranger trousse", 1, false, "EnleveEnMain", razadori);
}

// Handles a press of the action key. Position and step together decide what it does: talk to
// Hakeus, take the cup once he is seated again, or take the diamond once he is in agony.
void Action(CInterfaceMoteur* Interf)
{
    int32_t& etape = Interf->comportement_hakeus;
    // The next-dialogue number doubles as a progress mark: 1 is not yet spoken, 2 is started here,
    // and 3 is set by Episode2Hakeus when the talk is over. Setting 2 at once keeps a second press
    // from restarting it.
    if (IsDevant(razadori, hakeus, 30, 260) && GetNumNextDialogue(1, 2, 2, 1) == 1) {
        AfficheDialogue(1, 2, 2, 1, 1, true);
        SetNumDialogue(1, 2, 2, 1, 2);
    }
    if (IsDevant(razadori, "x_coh", 20, 125) && etape == kRassis) {
        VideMain();
        File(razadori, "Prendre potion Hakeus", 1, true);
        etape = kPrendPotion;
    }
    if (etape == kAgonie && IsDevant(razadori, "x_dia", 60, 150)) {
        VideMain();
        OrientePersoEntite(razadori, "x_dia", 1, false);
        File(razadori, "Prendre diamant Hakeus", 1, true);
        etape = kPrendDiamant;
    }
}

// Each row that holds fires; a row made true by an earlier one fires in
// the same frame.
void Scene(CInterfaceMoteur* Interf)
{
    // A reference, so a step written by one row is seen by the tests below it. The first rows move
    // on when Hakeus's current animation reaches the named one, which ties the cane and the cup to
    // his gestures.
    int32_t& etape = Interf->comportement_hakeus;
    if (etape == kSeLeve && GetPersoAnim(hakeus) == "prepare potion") {
        Place("t_can table", "x_can");
        etape = kCanneSurTable;
    }
    if (etape == kCanneSurTable && GetPersoAnim(hakeus) == "boire potion") {
        Attache("x_coh", hakeus, "mainG", true);
        etape = kCoupeEnMain;
    }
    if (etape == kCoupeEnMain && GetPersoAnim(hakeus) == "reprend canne") {
        Place("t_coh_poz-her", "x_coh");
        etape = kCoupePosee;
    }
    if (etape == kCoupePosee && GetPersoAnim(hakeus) == "s'assoire") {
        Attache("x_can", hakeus, "mainD", true);
        etape = kRassis;
    }
    if (etape == kPrendPotion && GetPersoAnim(razadori) == "boire potion hakeus") {
        MetEnMain(razadori, "x_coh", "");
        File(razadori, "Boire potion hakeus fin", 1, true);
        etape = kBoit;
    }
    // The same animation name also serves for taking the diamond, in Episode2Hakeus. The step
    // tells them apart: at kBoit it means that the cup goes back to its place.
    if (etape == kBoit && GetPersoAnim(razadori) == "prendre diamant hakeus 2") {
        Bruit("jing1", razadori);
        Place("t_coh_poz-her", "x_coh");
        etape = kCoupeRendue;
    }
    if (etape == kCoupeRendue && GetPersoAnim(razadori) == "pause") {
        // Written before the movie, which returns when it is over.
        etape = kVision;
        PlayCinematique("vision_h");
    }
    // Can follow in the same frame as the movie, since kVision is already set. The diamond becomes
    // active here, well before kAgonie allows it to be taken.
    if (etape == kVision && !IsModeDialogue()) {
        GoPersoObjetEtat(hakeus, "parle en agonisant", true);
        AfficheDialogue(1, 2, 2, 4, 1, true);
        Place("t_coh_poz-her", "x_coh");
        Active("x_dia");
        etape = kMourant;
    }
    if (etape == kMourant && SansDialogue(Interf)) {
        AfficheDialogue(1, 2, 2, 5, 1, true);
        etape = kDernieresParoles;
    }
    if (etape == kDernieresParoles && SansDialogue(Interf)) {
        File(hakeus, "Agoniser", 1, true);
        Bruit("hak_agonise", hakeus);
        // 15 is beyond the range Scene is called for; from here on the player's action moves the
        // scene.
        etape = kAgonie;
    }
}

} // namespace

// Runs each frame in "MAH": first the player's action, then the moves that depend on animations
// and dialogues. The end of the first dialogue is tested before Scene, so kSeLeve is already acted
// on in the frame that sets it.
void Episode2Hakeus(CInterfaceMoteur* Interf)
{
    int32_t& etape = Interf->comportement_hakeus;
    if (ActionPressee(Interf))
        Action(Interf);
    // Kept out of Scene because kPrendDiamant, 16, lies above its range. The diamond enters the
    // hand when the taking animation reaches its second part, not at the key press.
    if (etape == kPrendDiamant && GetPersoAnim(razadori) == "prendre diamant hakeus 2") {
        MetEnMain(razadori, "x_dia", "");
        etape = kDiamantEnMain;
    }
    // The first dialogue has ended.
    if (GetNumNextDialogue(1, 2, 2, 1) == 2 && SansDialogue(Interf)) {
        // Moving the number to 3 makes the condition false, so Hakeus is told to rise once.
        SetNumDialogue(1, 2, 2, 1, 3);
        File(hakeus, "Se lever", 1, true);
        etape = kSeLeve;
    }
    if (etape >= kSeLeve && etape <= 14)
        Scene(Interf);
}

} // namespace mission1
