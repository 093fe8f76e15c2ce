// Sequence 6: Poseidon's answer to the attack of the current position,
// then its outcome. An exact hit costs him a hit point and he reels; a
// weapon of his code in the wrong place only grazes him and he strikes
// back with it, at half the cost to the hero; any other weapon misses and
// his trident's bolt costs the hero a whole point. The Gorgon's head in
// the wrong place turns him to stone for a while, then the hero.
#include <ostream>

#include "engine/core/console.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_texture_maps.h"
#include "game/missions/m4/episode5.h"
#include "game/missions/m4/episode5_weapons.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_place.h"

namespace m4e5 {

namespace {

// An outcome from 1 to 4 is a graze and is also the number of the weapon that caused it, so it can
// go straight to ArmeNumero. Outcome 4 is thus both the graze by the head and the entry
// "x_tete_gor".
constexpr int kCoupJuste = 0, kManque = 5, kTeteDeGorgone = 4;
// How long one turned to stone stays so, in seconds of the game clock.
constexpr float kPetrification = 3.0f;

// Every part of Poseidon that the stone takes.
const char* const kMembresDePoseidon[] = {
    "bassin",  "cuisseD",  "molletD",       "tallonD", "orteillesD", "cuisseG",    "molletG",
    "tallonG", "orteillesG", "pagne",       "ventre",  "epaules",    "av brasD",   "brasD",
    "mainD",   "av brasG", "bras G",        "mainG",   "tete",       "cou",        "Nageoire tete",
    "barbe 1", "barbe 2",  "barbe 3",       "nageoire 1", "nageoire 2", "nageoire Dr", "nageoire Ga",
};

// The start of a petrification and the test of its end both read the clock here, so their
// difference is in the unit of kPetrification.
float Maintenant(const CInterfaceMoteur& I) { return static_cast<float>(I.time_game.Time()); }

} // namespace

// Runs at most one state a call and returns true while the answer goes on. The single false comes
// from state 9, which has just put etat_poseidon back to 0 for the next answer.
bool GereAttaquePoseidon(int no_attaque_courante)
{
    CInterfaceMoteur& I = InterfaceMoteur;
    // The outcome is worked out again on every call, not stored, so the position must not change
    // until the answer has ended; sequence6_CON moves it only after the false.
    const int issue = TypeAttaquePoseidon(I, no_attaque_courante);
    const bool juste = issue == kCoupJuste, manque = issue == kManque, effleure = !juste && !manque;
    switch (I.etat_poseidon) {
    case 0:
        Vezaziz::console << "no attaque courante =  " << no_attaque_courante << std::endl;
        // The points go in the first state, which is left at once, so one answer costs them only
        // once. The hero may already be at zero while the blow still plays; state 8 acts on it.
        if (manque)
            I.points_vie_razadori -= 1.0f;
        else if (juste)
            I.points_vie_poseidon -= 1.0f;
        else
            I.points_vie_razadori -= 0.5f;
        Track(poseidon);
        I.etat_poseidon = 1;
        return true;
    case 1:
        // A miss gives Poseidon no command here, so state 2 has no reeling to wait for.
        if (manque) {
            Vezaziz::console << " poseidon attaque avec " << 5 << std::endl;
        } else if (juste) {
            Bruit("pos_attaque_forte");
            Ordonne(poseidon, "Impact fort");
        } else {
            Ordonne(poseidon, "Impact faible");
            Bruit("pos_attaque_faible");
        }
        I.etat_poseidon = 2;
        return true;
    case 2:
        if (PossedePersoObjetCommande(poseidon))
            return true;
        if (issue == kTeteDeGorgone) {
            for (const char* membre : kMembresDePoseidon)
                Effet("evapet", poseidon, membre);
            PauseAnim(poseidon);
            ChangeMap(poseidon, "m_pos.TGA", "m_cyp.tga");
            // The same start time serves both petrifications, which works because his ends in
            // state 3 before the hero's begins in state 5.
            I.time_razadori = Maintenant(I);
            I.etat_poseidon = 3;
        } else {
            I.etat_poseidon = 4;
        }
        return true;
    case 3:
        // Begun at 10.0, the stone lasts until the first call that reads more than 13.0.
        if (Maintenant(I) - I.time_razadori > kPetrification) {
            EnlevePauseAnim(poseidon);
            RestoreMap(poseidon);
            I.etat_poseidon = 4;
        }
        return true;
    case 4:
        // After an exact hit neither branch gives a command: Poseidon does not strike back.
        if (manque) {
            Ordonne(poseidon, "Attaque1");
            Vezaziz::console << " poseidon attaque avec " << 5 << std::endl;
        } else if (effleure) {
            Ordonne(poseidon, "Attaque2");
        }
        I.etat_poseidon = 5;
        return true;
    case 5:
        if (PossedePersoObjetCommande(poseidon))
            return true;
        // An exact hit skips states 7 and 8, so the hero neither falls nor is put back at "t_her".
        if (juste) {
            Track(razadori);
            I.etat_poseidon = 9;
            return true;
        }
        // A miss is taken before the table is asked, since 5 is a valid weapon number there too.
        if (manque) {
            Effet("Thndr_green", "t_attaque_pos");
            Bruit("impact_trident");
        } else if (const Arme* arme = ArmeNumero(issue)) {
            Effet(arme->eclair, "t_attaque_pos");
            Bruit(arme->impact);
        }
        if (issue == kTeteDeGorgone) {
            ChangeMap(razadori, "M_her.TGA", "m_hep.tga");
            Effet("evapet", razadori, "ventre");
            Effet("evapet", razadori, "ventre");
            I.time_razadori = Maintenant(I);
        }
        Track(razadori);
        // Only the head passes through the timed state 7; the other blows go straight to the fall.
        I.etat_poseidon = issue == kTeteDeGorgone ? 7 : 8;
        return true;
    case 7:
        if (Maintenant(I) - I.time_razadori > kPetrification) {
            EnlevePauseAnim(razadori);
            RestoreMap(razadori);
            Effet("evapet", razadori, "ventre");
            Effet("evapet", razadori, "ventre");
            I.etat_poseidon = 8;
        }
        return true;
    case 8:
        if (!HerosAuRepos())
            return true;
        // Zero can be overshot: 0.5 left and a miss give -0.5.
        if (I.points_vie_razadori <= 0.0f) {
            Ordonne(razadori, "Meurt fleche");
        } else {
            GoPersoObjetEtat(razadori, "pause - ecroule", true);
            Effet("mao", razadori, "mainD");
            EnleveEnMain(razadori);
        }
        Place("t_her", razadori);
        I.etat_poseidon = 9;
        return true;
    // Waits for the command of state 8, the death included, before the caller may judge the duel.
    case 9:
        if (PossedePersoObjetCommande(razadori))
            return true;
        Vezaziz::console << "points de vie razadori apres combat= " << I.points_vie_razadori << std::endl;
        Vezaziz::console << "points de vie poseidon apres combat= " << I.points_vie_poseidon << std::endl;
        I.etat_poseidon = 0;
        return false;
    default:
        return true;
    }
}

// Once the answer is over, exactly one way out is taken: the hero's death, the victory, the next
// position or a new round.
void sequence6_CON()
{
    CInterfaceMoteur* I = Interf;
    if (GereAttaquePoseidon(I->no_attaque_courante))
        return;
    if (I->points_vie_razadori <= 0.0f) {
        // The death handling plays the rest and ends the game.
        I->GameOver = 1;
        return;
    }
    // Equality is enough because his points start at 3.0 and fall by whole ones. Only three exact
    // hits in one round reach zero; two hits and a miss leave 1.0.
    if (I->points_vie_poseidon == 0.0f) {
        I->sequence = 14;
        // Sequence 14 steps through evenement from 0, so it has to be reset along with the
        // sequence.
        I->evenement = 0;
        Vezaziz::console << "c'est gagn\xe9" << std::endl;
        Effet("mao", razadori, "mainD");
        EnleveEnMain(razadori);
        return;
    }
    if (I->no_attaque_courante != 3) {
        I->no_attaque_courante += 1;
        I->sequence = 5;
        Ordonne(razadori, "Se Releve");
        return;
    }
    // After the third position without a victory, the choice of weapons starts over. Poseidon gets
    // his 3 points back but the hero's losses stay: from 7, three misses a round leave 4, then 1,
    // and the next miss kills him.
    I->sequence = 4;
    I->evenement = 10;
    I->no_attaque_courante = 1;
    I->points_vie_poseidon = 3.0f;
    Ordonne(razadori, "Se Releve");
    I->attaque1_razadori = 0;
    I->attaque2_razadori = 0;
    I->attaque3_razadori = 0;
    Effet("mao", razadori, "mainD");
    EnleveEnMain(razadori);
}

} // namespace m4e5
