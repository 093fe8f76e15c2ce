// Sequence 123 of episode 1: the developers' chapter menu ("-menu"), two
// subject lists at the reserved address 100.100, one for the start of any
// episode of the game, one for fourteen points inside episode 1.
#include <array>
#include <ostream>

#include "engine/core/console.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/missions/m1/mission1.h"
#include "game/missions/m1/mission1_common.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_game.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_pickup.h"
#include "game/scenario/script_place.h"

using Vezaziz::console;

namespace mission1 {

namespace {

// ---- First list: the start of an episode ----

struct Episode {
    uint8_t sujet, mission, episode;
    // Pointers to the name strings, not copies. The elements belong to the table in ChoixEpisode
    // and live as long as it does, so an Episode must not be copied out to outlive it.
    std::initializer_list<const std::string*> objets;
    const char* ligne;
};

// Recognised by its address in ChoixEpisode, so a row must point at this very string and not at
// another with the same text.
const std::string kGo4 = "x_go4";
const std::string kPprCircee = "x_pprcircee";
const std::string kRecette = "x_recette_libation";

// Turns a choice in the first list into a new mission and episode, or opens the second list. If no
// subject tests as ended, nothing changes and evenement stays at 1, so the next call tests again.
void ChoixEpisode(CInterfaceMoteur* Interf)
{
    if (IsModeSujetOrDialogue())
        return;
    // Subject 1 has no row in the table below: it opens the chapter list, and evenement 2 passes
    // the next calls to ChoixChapitre.
    if (IsSujetOff(100, 100, 100, 1, 1)) {
        AfficheSujetEvenement(100, 100, 1, 1, true, true, true, true);
        Interf->evenement = 2;
        console << "ruines de troie" << std::endl;
        return;
    }
    // Rows follow the order of mission and episode, so the subject numbers are not sorted: subject
    // 11 starts mission 2 episode 1, and subject 3 mission 2 episode 2.
    const std::array<Episode, 11> episodes = {{
        {2, 1, 2, {&epee}, "eole"},
        {11, 2, 1, {&epee}, nullptr},
        {3, 2, 2, {&epee}, "cyclope"},
        {12, 2, 3, {&epee, &kGo4}, "palais des epreuves"},
        {4, 3, 1, {&epee}, "lamos"},
        {5, 3, 2, {&epee}, nullptr},
        {6, 4, 1, {&epee, &trident, &kPprCircee, &kRecette}, nullptr},
        {7, 4, 2, {&trident, &kRecette, &flute}, nullptr},
        {8, 4, 3, {&trident, &kRecette, &flute}, nullptr},
        {9, 4, 4, {&trident, &kRecette, &flute}, nullptr},
        {10, 4, 5, {}, nullptr},
    }};
    for (const Episode& e : episodes) {
        if (!IsSujetOff(100, 100, 100, 1, e.sujet))
            continue;
        // Emptied first, so that the hero ends with the row's objects and nothing from before;
        // subject 10, with its empty list, leaves him with none.
        VideInventaire(razadori);
        for (const std::string* objet : e.objets) {
            if (objet == &kGo4)
                NouvelObjet(kGo4, "go4", true, false, true, false, false, false);
            AddObjetInventaire(razadori, *objet, "");
        }
        // Subject 7, for example, gives mission 4, episode 2, with sequence and evenement back at
        // 0 so that the menu's own progress is not carried over.
        Interf->missionComplete = 1;
        Interf->mission = e.mission;
        Interf->episode = e.episode;
        Interf->sequence = 0;
        Interf->evenement = 0;
        // Streaming a null character pointer is undefined, hence the test.
        if (e.ligne != nullptr)
            console << e.ligne << std::endl;
        return;
    }
}

// ---- Second list: chapters of episode 1 ----

void PortesVersQG()
{
    Desactive("t_qgncm201");
    Desactive("t_qgncmi01");
    Active("t_qgncmi01");
}

void NathosASonPoste()
{
    Desactive(merops);
    ReplaceOrigine(aide_nathos);
    Place("t_nat_lpa", nathos);
    RunCollision(nathos);
    GoPersoObjetEtat(nathos, "pause", true);
}

void GardesCM3()
{
    // The same gate and guard calls as LaissezPasser makes when Nathos hands over the pass; change
    // both together, or the menu chapters will differ from normal play.
    Desactive("t_qgncm201");
    Desactive("t_qgncmi01");
    Active("t_qgncm301");
    Place("t_cm3_gne", garde_ne);
    Place("t_cm3_gpc", garde_pc);
}

void GardesCM2()
{
    // Unlike GardesCM3 this moves no guard: Prison and CampCM2 place them themselves.
    Desactive("t_qgncm301");
    Desactive("t_qgncmi01");
    Active("t_qgncm201");
}

void BouteilleCM3()
{
    // A bottle the hero already carries is not put in the set as well.
    if (!PossedeObjet(razadori, bouteille))
        Place("t_cm3_bou", bouteille);
}

// The start of the ruins chapters, up to the guards at "CM3".
void RuinesJusquAuxGardes(CInterfaceMoteur* Interf)
{
    LoadDecor("ALE", Interf);
    ReplaceOrigine(razadori);
    GoPersoObjetEtat(nathos, "pause", true);
    Interf->etat_garde_ne = 14;
    NathosASonPoste();
    GardesCM3();
}

void Ruines(CInterfaceMoteur* Interf)
{
    RuinesJusquAuxGardes(Interf);
    // Done before the bottle is added: BouteilleCM3 tests the inventory and would place nothing
    // afterwards.
    BouteilleCM3();
    AddObjetInventaire(razadori, bouteille, "");
}

// Sets up by hand the state that Arrestation leaves in play, without its cinematic and fade. The
// two share many calls and have to stay in step; sequence 6 comes from the row in kChapitres.
void Prison(CInterfaceMoteur* Interf)
{
    LoadDecor("PDC", Interf);
    ReplaceOrigine(razadori);
    ReplaceOrigine(aide_nathos);
    VideInventaire(razadori);
    GardesCM2();
    Place("t_spt_charge", soldat_plage);
    StopCollision(soldat_plage);
    Place("t_cm2_gne", garde_ne);
    Place("t_cm2_gpc", garde_pc);
    Place("t_cm2_bou", bouteille);
    Desactive(merops);
    Desactive(nathos);
    RemoveObjetInventaire(razadori, epee);
    GoPersoObjetEtat(aide_nathos, "pause", true);
    Interf->porte_sac = 1;
    GoPersoObjetEtat(razadori, "pause assis menottes", true);
    MetEnMain(razadori, "x_men", "");
    Interf->SetCommandeInventaireValide(false);
    GoPersoObjetEtat(koppeas, "pause assis menottes", true);
    MetEnMain(koppeas, "x_mek", "");
    Interf->etat_hero = 0;
    ReplaceOrigine(razadori);
    TrackDirect(razadori);
    Desactive(aide_nathos);
    Active("x_paq");
    Active("x_cas2");
}

void CampCM2(CInterfaceMoteur* Interf)
{
    LoadDecor("CM2", Interf);
    ReplaceOrigine(razadori);
    GardesCM2();
    Place("t_cm2_gne", garde_ne);
    Place("t_cm2_gpc", garde_pc);
    Place("t_spt_charge", soldat_plage);
    StopCollision(soldat_plage);
    // This chapter does not empty the inventory as Prison does, so the hero may still hold the
    // bottle.
    if (!PossedeObjet(razadori, bouteille))
        Place("t_cm2_bou", bouteille);
    GoPersoObjetEtat(aide_nathos, "pause", true);
    RemoveObjetInventaire(razadori, epee);
    for (const std::string* perso : {&garde_pc, &merops, &nathos, &aide_nathos})
        Desactive(*perso);
    Active("x_paq");
    Active("x_cas2");
    // Prison and this chapter both start sequence 6; etat_hero, 0 there and 35 here, sets them at
    // different points of it.
    Interf->etat_kopeas = 10;
    Interf->etat_hero = 35;
}

// One chapter: the subject that chooses it, its steps and its sequence.
struct Chapitre {
    uint8_t sujet;
    // A plain function pointer, so a lambda given here cannot capture anything.
    void (*etapes)(CInterfaceMoteur*);
    uint8_t sequence;
};

// The size must match the rows: a missing row would leave a zero entry whose etapes is null.
const std::array<Chapitre, 13> kChapitres = {{
    {1, [](CInterfaceMoteur* I) { LoadDecor("CMI", I); }, 1},
    {8,
     [](CInterfaceMoteur* I) {
         LoadDecor("CMI", I);
         Place("pp_16cmi", razadori);
     },
     1},
    {2,
     [](CInterfaceMoteur* I) {
         LoadDecor("QGN", I);
         ReplaceOrigine(razadori);
         PortesVersQG();
     },
     1},
    {9,
     [](CInterfaceMoteur* I) {
         LoadDecor("QGN", I);
         ReplaceOrigine(razadori);
         PortesVersQG();
         NathosASonPoste();
         // State 8 makes Accueil skip the welcome and place the aide at t_lit_acn for a later
         // dialogue; 10 makes QuartierGeneral run LaissezPasser at once.
         I->etat_aide_nathos = 8;
         I->etat_nathos = 10;
     },
     1},
    {4,
     [](CInterfaceMoteur* I) {
         LoadDecor("CM3", I);
         GoPersoObjetEtat(nathos, "pause", true);
         GardesCM3();
         BouteilleCM3();
         Place("t_cm3qgn01", razadori);
         AddObjetInventaire(razadori, "x_lpa", "");
         NathosASonPoste();
     },
     3},
    {3, Ruines, 3},
    {10,
     [](CInterfaceMoteur* I) {
         Ruines(I);
         Place("pp_11ale", razadori);
     },
     3},
    {11,
     [](CInterfaceMoteur* I) {
         RuinesJusquAuxGardes(I);
         Place("t_cm3_bou", bouteille);
         Place("t_vra_rigole", razadori);
     },
     3},
    {12,
     [](CInterfaceMoteur* I) {
         RuinesJusquAuxGardes(I);
         Place("t_cm3_bou", bouteille);
         AddObjetInventaire(razadori, bouteille, "");
         // The place given is a character's name, so the hero goes to where soldat_feu is.
         Place(soldat_feu, razadori);
     },
     3},
    {13,
     [](CInterfaceMoteur* I) {
         RuinesJusquAuxGardes(I);
         Place("t_cm3_bou", bouteille);
         AddObjetInventaire(razadori, bouteille, "");
         Place("pp_25ale", razadori);
     },
     3},
    {14,
     [](CInterfaceMoteur* I) {
         LoadDecor("QGN", I);
         ReplaceOrigine(razadori);
         NathosASonPoste();
         Place("t_spt_qgn", soldat_plage);
         GardesCM2();
     },
     5},
    {6, Prison, 6},
    {7, CampCM2, 6},
}};

void ChoixChapitre(CInterfaceMoteur* Interf)
{
    if (IsModeSujetOrDialogue())
        return;
    for (const Chapitre& chapitre : kChapitres) {
        if (IsSujetOff(100, 100, 1, 1, chapitre.sujet)) {
            chapitre.etapes(Interf);
            Interf->sequence = chapitre.sequence;
            return;
        }
    }
}

} // namespace

// A small state machine on evenement: 0 opens the first list, 1 waits for its answer, 2 waits for
// the answer to the second list.
void MenuChapitres(CInterfaceMoteur* Interf)
{
    switch (Interf->evenement) {
    case 0:
        Interf->evenement = 1;
        console << "choix de la sequence" << std::endl;
        AfficheSujetEvenement(100, 100, 100, 1, true, true, true, true);
        break;
    case 1:
        ChoixEpisode(Interf);
        break;
    case 2:
        ChoixChapitre(Interf);
        break;
    default:
        break;
    }
}

} // namespace mission1
