// Sequence 0 of episode 2, in one frame: Circee's house "LAC" with Circee,
// the ten pigs, the potions, the kitchen's shelf, roots, sack and cushion,
// the four ropes they hang from, the upstairs door and the wall that keeps
// the man (not the pig) out of the kitchen. The hero, Merops and the
// hero's objects are made only in a story that played no earlier episode
// (missionComplete 0); a story from a chapter menu (1) opens this
// episode's own.
#include <array>
#include <ostream>
#include <string>

#include "engine/core/console.h"
#include "game/entities/script_existence.h"
#include "game/missions/m3/episode2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_place.h"

namespace m3e2 {

namespace {

const std::string kDoubleDuHeros = "p_razadorifictif";
const std::string kMur = "x_mur_lac";

void Objet(const std::string& nom, const std::string& modele)
{
    NouvelObjet(nom, modele, true, false, true, false, false, false);
}

// Laid on shelves and hung from ropes: only characters bump into them.
void HeurteLesPersos(const std::string& nom)
{
    StopCollision(nom);
    RunCollisionPerso(nom);
}

void HerosEtMerops(CInterfaceMoteur* I)
{
    I->time_game.Start();
    NouveauPerso(razadori, "hex", true);
    Active(razadori);
    NouveauPerso(merops, "mer", true);
    Active(merops);
    Objet(epee, "x_epe");
    Objet(trident, "x_tri");
    Active(trident);
    Objet("x_recette_libation", "x_ret");
    Objet("x_pprcircee", "o_ppr");
}

void Cuisine()
{
    Objet(potion_susp_circee, "o_pts");
    Objet(potion_susp_circee_mauvaise, "o_ptm");
    Objet(potion_susp_circee_cassee, "o_pts_cas");
    Objet(potion_susp_circee_mauvaise_cassee, "o_ptm_cas");
    Objet(potion_transform_cochon, "x_pts_cir");
    for (const std::string* p : {&potion_susp_circee, &potion_susp_circee_mauvaise, &potion_transform_cochon})
        HeurteLesPersos(*p);

    Objet(racines_susp_circee, "o_rac");
    Objet(sac_susp_circee, "o_sas");
    Objet(etagere_cuisine_circee, "o_etagere");
    Objet(coussin_circee, "o_csc");
    for (const std::string* p : {&racines_susp_circee, &sac_susp_circee, &etagere_cuisine_circee})
        HeurteLesPersos(*p);
    StopCollision(coussin_circee);
}

const std::array<const std::string*, 4>& Cordes()
{
    static const std::array<const std::string*, 4> cordes = {&corde_sac, &corde_fiole1, &corde_fiole2, &corde_racine};
    return cordes;
}

} // namespace

void sequence0_LAC()
{
    CInterfaceMoteur* I = Interf;
    if (I->missionComplete == 0)
        HerosEtMerops(I);
    NouveauPerso(kDoubleDuHeros, "hex", false);
    Active(kDoubleDuHeros);
    NouveauPerso(circee, "cir", true);
    Active(circee);
    RemplaceBruitage("pas", "paspierreg", circee);

    for (int n : {1, 5, 4, 9, 3, 7, 0, 8, 2, 6})
        InitCochon(n);

    Cuisine();
    Objet(corde_sac, "o_corde1");
    Objet(corde_fiole1, "o_corde2");
    Objet(corde_fiole2, "o_corde3");
    Objet(corde_racine, "o_corde4");
    for (const std::string* corde : Cordes())
        StopCollision(*corde);
    Objet(porte_etage, "o_plc");
    Active(porte_etage);
    // Not drawn: it only stops the man.
    NouvelObjet(kMur, kMur, true, false, false, false, false, false);
    Active(kMur);
    for (const std::string* corde : Cordes())
        Active(*corde);
    for (const std::string* p : {&potion_transform_cochon, &potion_susp_circee, &potion_susp_circee_mauvaise,
                                 &racines_susp_circee, &sac_susp_circee, &etagere_cuisine_circee, &coussin_circee})
        Active(*p);

    ControlPerso(razadori);
    Track(razadori);
    AddObjetInventaire(razadori, epee, "");
    LoadDecor("LAC", I);
    ReplaceOrigine(razadori);
    Place(razadori, kDoubleDuHeros);

    DesactiveCamera(9);
    Vezaziz::console << "->passage en sequence 1" << std::endl;
    I->evenement = 0;
    if (I->missionComplete == 1) {
        I->missionComplete = 31;
        I->sequence = 123;
    } else {
        I->sequence = 1;
    }

    Place("pp_15lac", circee);
    Place("t_potion_cochon", potion_transform_cochon);
    RunCollisionPerso(porte_etage);
    StopOptimCollision(merops);

    bruitages_pas_initiaux();

    SetSujetOff(3, 2, 1, 1, 6);
    I->etat_hero = 0;
    PlayCinematique("departLamos");
}

} // namespace m3e2
