// Free play in the other village: the machine, the wandering lotus-eater's
// errands, the seated groups by the camera that shows them and their
// greetings and subject lists, the paranoiac who greets the hero and walks
// home, the three pots he may drink from, and the start of the chase once
// he walks into "t_declanche_kr2" facing "t_declanche_kr1".
#include <string>

#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m2/episode1.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_movement.h"

namespace mission2 {

namespace {

struct Vision {
    const std::string& nom;
    const char* assis; // null: no seated state of its own
};

// `n` is how many entries of `visions` are used. A reference must be bound to something, so a
// group of two repeats its second name in the third slot, which the loops never reach.
struct Groupe {
    const std::string& lotophage;
    Vision visions[3];
    int n;
};

const Groupe kPretresse = {lotophage_pretresse,
                           {{imagination1_pretresse, "assis 2"},
                            {imagination2_pretresse, "assis 3"},
                            {imagination3_pretresse, nullptr}},
                           3};
const Groupe kSoldat = {lotophage_soldat,
                        {{imagination1_soldat, "assis"}, {imagination2_soldat, nullptr}, {imagination2_soldat, nullptr}},
                        2};
const Groupe kChef = {lotophage_chef,
                      {{imagination1_chef, "assis 1"}, {imagination2_chef, nullptr}, {imagination2_chef, nullptr}},
                      2};

// The lotus-eater's own activity stands for the whole group. While he is active nothing is done,
// so the seated states are set once on appearance and not forced again on every pass.
void ActiveGroupe(const Groupe& g)
{
    if (IsActive(g.lotophage))
        return;
    Active(g.lotophage);
    for (int i = 0; i < g.n; ++i) {
        Active(g.visions[i].nom);
        if (g.visions[i].assis != nullptr)
            GoPersoObjetEtat(g.visions[i].nom, g.visions[i].assis, true);
    }
}

void DesactiveGroupes()
{
    for (const Groupe* g : {&kPretresse, &kSoldat, &kChef})
        if (IsActive(g->lotophage)) {
            Desactive(g->lotophage);
            for (int i = 0; i < g->n; ++i)
                Desactive(g->visions[i].nom);
        }
}

// Cameras 5 and 13 only run the talk and count on 2, 4 or 12 having switched the group on. A group
// stays active until a camera outside these cases comes up: going straight from 4 to 10 keeps the
// priestess's group.
void GroupesParCamera()
{
    switch (GetNumCamera()) {
    case 2:
        ActiveGroupe(kPretresse);
        break;
    case 4:
        ActiveGroupe(kPretresse);
        Discution_Pretresse();
        break;
    case 5:
        Discution_Pretresse();
        break;
    case 10:
        ActiveGroupe(kSoldat);
        Discution_Soldat();
        break;
    case 12:
        ActiveGroupe(kChef);
        Discution_Chef();
        break;
    case 13:
        Discution_Chef();
        break;
    default:
        DesactiveGroupes();
        break;
    }
}

void LotophageErrant(CInterfaceMoteur* Interf)
{
    // Within 250 of the hero he is stopped on each pass. Further off he gets a new errand only
    // when the last one is wholly over: not moving, nothing queued and back at "pause".
    if (Distance(lotophage_neutre, razadori) < 250.0f)
        StopPerso(lotophage_neutre);
    else if (!IsEnDeplacement(lotophage_neutre) && FileVide(lotophage_neutre) &&
             GetPersoAnim(lotophage_neutre) == "pause")
        PuitMaisonOuCueillette(Interf);
}

bool UnSujetDuParanoiaqueEstOffert()
{
    for (uint8_t d = 2; d <= 4; ++d)
        if (IsSujetOn(2, 1, 2, 4, d))
            return true;
    return false;
}

void Paranoiaque(CInterfaceMoteur* Interf)
{
    const float distance = Distance(razadori, lotophage_paranoiac);
    // The greeting needs dialogue 1 to be next, so it is not repeated until the number is rewound
    // below. Step 4 hands him to ParanoiaqueRentre, and free play stands still until he has
    // started back.
    if (GetPersoAnim(lotophage_paranoiac) == "pause" && distance < 700.0f && UnSujetDuParanoiaqueEstOffert() &&
        !Interf->etat_paranoiac && GetNumNextDialogue(2, 1, 2, 4) == 1) {
        OrientePersoEntite(lotophage_paranoiac, razadori, 10, false);
        File(lotophage_paranoiac, "Dialoguer", 2);
        AfficheDialogueNB(2, 1, 2, 4, 1);
        Interf->evenement = 4;
    }
    // Far from the hero he gets ready for another greeting. The turn is ordered only beyond 2000,
    // and while the call returns false the rest waits for a later pass; then the final turn, the
    // walk and the rewind to dialogue 1 follow together.
    if (GetNumNextDialogue(2, 1, 2, 4) != 1 && distance > 2000.0f &&
        OrientePersoEntite(lotophage_paranoiac, "t_lfp02", 40, false)) {
        OrientePersoEntite(lotophage_paranoiac, "t_lfp02", 0, true);
        File(lotophage_paranoiac, "Marcher", 4);
        File(lotophage_paranoiac, "Tourner \xe0 droite");
        SetNumDialogue(2, 1, 2, 4, 1);
    }
}

struct Assis {
    const std::string& lotophage;
    const char* pot;
    uint8_t evenement;
    uint8_t camera;
};

const Assis kAssis[] = {
    {lotophage_pretresse, "x_pdp", 2, 5},
    {lotophage_soldat, "x_pds", 1, 10},
    {lotophage_chef, "x_pdm", 3, 13},
};

void Salutations()
{
    for (const Assis& a : kAssis) {
        if (Distance(razadori, a.pot) < 300.0f && GetNumNextDialogue(2, 1, 2, a.evenement) == 1) {
            OrientePersoEntite(a.lotophage, razadori, 10, false);
            File(a.lotophage, "Dialoguer", 2);
            File(razadori, "Defaut", 2, true);
            AfficheDialogueNB(2, 1, 2, a.evenement, 1);
        }
        // Once he has greeted, he keeps turning to the hero while nobody speaks. When the view
        // leaves his camera, 13 for the chief, his dialogue goes to 3, which matches neither test,
        // and he turns back to his pot.
        if (!IsModeDialogue() && !IsModeSujet() && GetNumNextDialogue(2, 1, 2, a.evenement) == 2) {
            OrientePersoEntite(a.lotophage, razadori, 10, false);
            if (GetNumCamera() != a.camera) {
                SetNumDialogue(2, 1, 2, a.evenement, 3);
                OrientePersoEntite(a.lotophage, a.pot, 10, false);
            }
        }
    }
}

bool Face(const std::string& entite) { return IsDevant(razadori, entite, 60.0f, 0.0f); }

// The subjects of a seated lotus-eater, his dialogue 2 played first once.
void ListeDuLotophage(uint8_t v, uint8_t dernier)
{
    // Subject 2 is not listed, since the loop starts at 3; its state only records whether dialogue
    // 2 is still to be played. The caller must have cleared the list and set the next dialogue to
    // 2.
    const bool premiere = IsSujetOn(2, 1, 2, v, 2);
    if (premiere)
        SetSujetOff(2, 1, 2, v, 2);
    for (uint8_t d = 3; d <= dernier; ++d)
        AddSujet(2, 1, 2, v, d);
    if (premiere)
        AfficheDialogueEtListeSujet(2, 1, 2, v, 2, true, false, false, true);
    else
        AfficheListeSujet(true, false, false, true);
}

// Starts a chain over several passes: RunIa puts the hero under the script here, BoitAuPot waits
// until he holds the pot, and ApresAvoirBu releases him with StopIa.
void BoitLePot(CInterfaceMoteur* Interf, const char* pot)
{
    RunIa(razadori);
    Interf->SetCommandeInventaireValide(false);
    PrendrePotSol(razadori, pot);
    StopCollision(pot);
    Interf->evenement = 100;
}

void CommandeActionLOI(CInterfaceMoteur* Interf)
{
    Razadori_Action_Lotophage(Interf);
    // The pots are tested before their owners, so a hero facing both drinks rather than talks.
    if (Face("x_pdp")) {
        BoitLePot(Interf, "x_pdp");
    } else if (Face("x_pdm")) {
        BoitLePot(Interf, "x_pdm");
    } else if (Face("x_pds")) {
        BoitLePot(Interf, "x_pds");
    } else if (Face(lotophage_paranoiac) && GetPersoAnim(lotophage_paranoiac) == "pause") {
        ClearSujet();
        for (uint8_t d = 2; d <= 4; ++d)
            AddSujet(2, 1, 2, 4, d);
        AfficheListeSujet(true, false, false, true);
        Interf->etat_paranoiac = true;
    } else if (Face(lotophage_soldat)) {
        // Emptying the queues cuts short what the group was doing. `mode_discution_lotophage` then
        // keeps GroupesParCamera from running its talk or switching it off while the list is open.
        VidePersoObjetCommande(lotophage_soldat);
        VidePersoObjetCommande(imagination1_soldat);
        VidePersoObjetCommande(imagination2_soldat);
        Interf->mode_discution_lotophage = true;
        SetNumDialogue(2, 1, 2, 1, 2);
        ClearSujet();
        ListeDuLotophage(1, 6);
    } else if (Face(lotophage_chef)) {
        VidePersoObjetCommande(lotophage_chef);
        VidePersoObjetCommande(imagination2_chef);
        Interf->mode_discution_lotophage = true;
        ClearSujet();
        SetNumDialogue(2, 1, 2, 3, 2);
        ListeDuLotophage(3, 6);
    } else if (Distance(razadori, lotophage_pretresse) < 250.0f) {
        // The priestess is met by distance alone: within 250 the hero need not face her.
        VidePersoObjetCommande(lotophage_pretresse);
        VidePersoObjetCommande(imagination3_pretresse);
        Interf->mode_discution_lotophage = true;
        ClearSujet();
        SetNumDialogue(2, 1, 2, 2, 2);
        ListeDuLotophage(2, 5);
    } else if (!Interf->l1s_mort && Face(lotophageH1_sale) && ISOriente2D(lotophageH1_sale, razadori, 80.0f)) {
        // These are the same subjects, 1 to 4 of 2-1-1-1, that he offers in the ordinary village.
        ClearSujet();
        for (uint8_t d = 1; d <= 4; ++d)
            AddSujet(2, 1, 1, 1, d);
        AfficheListeSujet(true, false, false, true);
    }
}

} // namespace

void JeuLibre(CInterfaceMoteur* Interf)
{
    Animation_Machine(Interf);
    if (!Interf->lfs_mort)
        LotophageErrant(Interf);
    // Cleared before the test below, so that the groups follow the camera again in the same pass.
    if (Interf->mode_discution_lotophage && !IsModeSujetOrDialogue())
        Interf->mode_discution_lotophage = false;
    if (!Interf->mode_discution_lotophage)
        GroupesParCamera();
    // Taking the priestess's subject 4 opens subject 6 with the soldier and the chief, and subject
    // 4 with the paranoiac. `parle_foret` makes this happen once; without it they would be
    // switched on again after being taken.
    if (!Interf->parle_foret && IsSujetOff(2, 1, 2, 2, 4)) {
        Interf->parle_foret = true;
        SetSujetOn(2, 1, 2, 1, 6);
        SetSujetOn(2, 1, 2, 3, 6);
        SetSujetOn(2, 1, 2, 4, 4);
    }
    Paranoiaque(Interf);
    Salutations();
    if (Interf->GetCommandeR(CInterfaceMoteur::action))
        CommandeActionLOI(Interf);
    else if (Interf->GetCommandeR(CInterfaceMoteur::utiliser))
        Razadori_Utilise_Lotophage(Interf);
    // Coming last, this overrides a step 4 or 100 set earlier in the pass. Step 11 belongs to
    // Poursuite, so free play does not run during the chase.
    if (DansTrigger("t_declanche_kr2", razadori) && ISOriente2D(razadori, "t_declanche_kr1", 60.0f)) {
        Active(krisis_propre);
        Interf->evenement = 11;
        VaPretEntite(krisis_propre, "t_kr1_attente", false, "Marcher en gesticulant", -1.0f, -1.0f, "", true, false,
                     false);
        RunIa(razadori);
        Interf->time_musique_game = 0.0f;
    }
}

// At step 4 this runs in place of free play, so commands, groups and the return to "LOR" all wait.
// He must have finished speaking, emptied his queue and turned before he walks.
void ParanoiaqueRentre(CInterfaceMoteur* Interf)
{
    if (IsModeDialogue() || !FileVide(lotophage_paranoiac) ||
        !OrientePersoEntite(lotophage_paranoiac, "t_oriente_lfp02", 40, false))
        return;
    OrientePersoEntite(lotophage_paranoiac, "t_oriente_lfp02", 0, true);
    File(lotophage_paranoiac, "Marcher", 4);
    File(lotophage_paranoiac, "Tourner \xe0 gauche");
    Interf->evenement = 0;
}

void BoitAuPot(CInterfaceMoteur* Interf)
{
    if (AnimHeros() != "pause pot")
        return;
    File(razadori, "Boire", 1, true);
    Interf->evenement = 101;
}

void ApresAvoirBu(CInterfaceMoteur* Interf)
{
    // Drinking starts and ends in the stance "pause pot"; having a step of its own tells this wait
    // from the one in BoitAuPot.
    if (AnimHeros() != "pause pot")
        return;
    Razadori_Pose_Les_Pots(Interf);
    StopIa(razadori);
    Interf->evenement = 0;
}

} // namespace mission2
