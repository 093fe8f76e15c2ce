// Sequence 0 of episode 5, in one frame: Poseidon with his trident and
// Zeus, the shore "CON" with the hero at his origin, Poseidon at his
// place, Zeus at his and hidden; the duel's hit points and steps, its
// three weapons, the hero's inventory emptied and the five lights of the
// strikes. The story from episode 4 goes on to the approach; a direct
// entry (missionComplete 1) opens the episode's chapter menu.
#include <ostream>

#include "engine/core/console.h"
#include "game/entities/effects_script_library.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m4/episode5.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"

namespace m4e5 {

namespace {

// The second figure of Poseidon's model, and his trident.
const std::string kSecondPoseidon = "p_pos";
const std::string kTridentDePoseidon = "x_trp";

// Poseidon's blows and the hero's strikes, one colour a weapon.
const char* const kEclairs[] = {"Thndr_blue", "Thndr_yellow", "Thndr_green", "Thndr_purple", "Thndr_red"};

void NouvelleArme(const std::string& nom, const std::string& modele)
{
    NouvelObjet(nom, modele, true, false, true, false, false, false);
}

} // namespace

void sequence0_CON()
{
    CInterfaceMoteur* I = Interf;
    Vezaziz::console << "episode5" << std::endl;
    I->time_game.Start();
    if (I->missionComplete == 0) {
        NouveauPerso(razadori, "hex", true);
        Active(razadori);
    }
    // The story met Poseidon long before; only a direct entry, or a story
    // that somehow lost him, makes him again.
    if (I->missionComplete != 44 || IsPerso(poseidon) == nullptr) {
        NouveauPerso(poseidon, "pos", true);
        NouveauPerso(kSecondPoseidon, "pos", true);
        NouvelObjet(kTridentDePoseidon, "o_trp", true, false, true, false, false, false);
    }
    NouveauPerso(zeus, "zeu", true);

    Active(poseidon);
    StopCollision(poseidon);
    Active(zeus);
    MetEnMain(poseidon, kTridentDePoseidon, "");
    StopCollision(kTridentDePoseidon);
    ControlPerso(razadori);
    Track(razadori);
    LoadDecor("CON", I);
    ReplaceOrigine(kSecondPoseidon);
    ReplaceOrigine(razadori);
    Place("t_pos", poseidon);
    Place("t_con_zeu", zeus);
    Desactive(zeus);
    DesactiveCamera(2);
    // A decor passage the hero had pending from the meadows is not his any
    // more.
    if (liste_perso != nullptr)
        if (CPerso* premier = liste_perso->GetFirst())
            premier->passageDecor = false;

    if (I->missionComplete == 1) {
        I->missionComplete = 44;
        I->sequence = 123;
    } else {
        I->sequence = 1;
    }
    I->evenement = 0;

    I->points_vie_razadori = 7.0f;
    I->points_vie_poseidon = 3.0f;
    I->etat_hero = 0;
    I->etat_poseidon = 0;
    I->etat_zeus = 0;

    NouvelleArme("x_arc", "x_arc_her");
    NouvelleArme("x_bouclier", "x_bca");
    NouvelleArme("x_tete_gor", "go4");
    VideInventaire(razadori);
    for (const char* eclair : kEclairs)
        NouvelEffet(eclair, false);
}

} // namespace m4e5
