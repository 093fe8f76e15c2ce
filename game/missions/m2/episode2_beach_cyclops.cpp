// The cyclops of the beach, "p_cyc2", one state machine on etat_cyclope:
// it walks between two points of "MAK" and two of the beach "IC1"; a hero
// in one of its catching triggers is grabbed and eaten; at the cliff it
// reaches for him (where the gorgon's head can stop it); a pot set down by
// the statue lures it, and with the lotus seeds in the pot it is drugged,
// walks away and dies. 50: done for; 60: turned to stone.
#include "engine/core/console.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m2/episode2.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_place.h"

namespace mission2 {

namespace {

const std::string& K = kCyclopePlage;

// States 10, 20 and 31 wait on this test before going on, so the eating starts only once the
// cyclops has turned to within 11 of the hero. State 44 uses the same tolerance for the pot's
// place.
bool FaceAuHeros() { return ISOriente2D(K, razadori, 11.0f); }

void MarcheVers(const char* point, float tolerence = 1.0f) { Marche(K, point, "Marcher", tolerence); }

// It stops, turns to the point, and toggles bool_deplacement_cyc2 when it
// faces it.
void SeTourneVers(CInterfaceMoteur* Interf, const char* point)
{
    // The turn is the callback of a "Defaut" command. BasculeNeuve clears the flag first, so it
    // stays clear until this turn ends; the caller moves to a waiting state, tests the flag there
    // and clears it after use.
    File(K, "Defaut", 1, false, "OrientePersoEntite", K, point, BasculeNeuve(Interf->bool_deplacement_cyc2));
}

// The catch: the cyclops before the hero, its eating, the hero in its hand,
// gone and the game lost.
void Mange(CInterfaceMoteur* Interf, int32_t& etat, int32_t base)
{
    // The two catches share these steps through base. With base 10 the state goes 11, 12, 13; with
    // base 20 it goes 21, 22, 23. The last value matches no case, and being above 9 it also keeps
    // the patrol and the catch triggers from starting again.
    if (etat == base + 1 && Anim(K, "manger")) {
        Attache(razadori, K, "mainD", true);
        StopCollision(razadori);
        etat = base + 2;
    } else if (etat == base + 2 && Anim(K, "manger 2")) {
        Desactive(razadori);
        Interf->GameOver = 1;
        etat = base + 3;
    }
}

} // namespace

void CyclopeMarcheMAK(CInterfaceMoteur* Interf)
{
    // The beach cyclops stays idle until etat_kopeas reaches 41; the other functions driving it
    // here have the same guard.
    if (Interf->etat_kopeas < 41)
        return;
    int32_t& etat = Interf->etat_cyclope;
    // In "MAK", 1 means walking to "t_cyc2_mak_01" and 0 walking to "t_cyc2_mak_02". The beach
    // patrol gives the same numbers other meanings, which is why CyclopeReplace resets the state
    // when the decor changes.
    if (IsArrive(K) && etat == 1) {
        MarcheVers("t_cyc2_mak_02");
        etat = 0;
    }
    if (IsArrive(K) && etat == 0) {
        MarcheVers("t_cyc2_mak_01");
        etat = 1;
    }
}

void CyclopeReplace(CInterfaceMoteur* Interf)
{
    int32_t& etat = Interf->etat_cyclope;
    // Only the patrol (below 10) and the wait at the cliff (30) may be reset. A catch, the pot
    // scene from 40, and the end states 50 and 60 keep their value, and flagDecors then stays set.
    if (!Interf->flagDecors || Interf->etat_kopeas < 41 || !(etat < 10 || etat == 30))
        return;
    if (Interf->decors == "IC1") {
        Place("t_cyc2_plage_01", K);
        OrientePersoEntite(K, "t_cyc2_mort_gorgone", 20, true);
        MarcheVers("t_cyc2_mort_gorgone");
        // The hero arrives with a pot in hand, so the lure starts at 40. The name is stored
        // because states 41 to 46 handle whichever of the two pots it was. The cyclops keeps the
        // walk just ordered until state 43 stops it.
        if (IsObjetMain(razadori, "x_epo2")) {
            Interf->str_statue_en_main = "x_epo2";
            etat = 40;
        } else if (IsObjetMain(razadori, "x_epo")) {
            Interf->str_statue_en_main = "x_epo";
            etat = 40;
        } else {
            // Matches the walk ordered above: state 0 of the beach patrol is the way to
            // "t_cyc2_mort_gorgone".
            etat = 0;
        }
    } else if (Interf->decors == "MAK") {
        Place("t_cyc2_mak_01", K);
        MarcheVers("t_cyc2_mak_02");
        etat = 0;
    }
    // Reached in other decors too, where the flag is cleared without moving the cyclops.
    Interf->flagDecors = 0;
}

void CyclopeMarchePlage(CInterfaceMoteur* Interf)
{
    if (Interf->etat_kopeas < 41)
        return;
    int32_t& etat = Interf->etat_cyclope;
    // The beach patrol is a loop of four: 0 walks to "t_cyc2_mort_gorgone", 1 turns to
    // "t_cyc2_plage_01", 2 walks there, 3 turns back. The walks end on IsArrive, the turns on
    // bool_deplacement_cyc2.
    if (etat == 2 && IsArrive(K)) {
        SeTourneVers(Interf, "t_cyc2_mort_gorgone");
        etat = 3;
    }
    if (etat == 3 && Interf->bool_deplacement_cyc2) {
        MarcheVers("t_cyc2_mort_gorgone", 0.0f);
        Interf->bool_deplacement_cyc2 = 0;
        etat = 0;
    }
    if (etat == 0 && IsArrive(K)) {
        SeTourneVers(Interf, "t_cyc2_plage_01");
        etat = 1;
    }
    if (etat == 1 && Interf->bool_deplacement_cyc2) {
        MarcheVers("t_cyc2_plage_01", 0.0f);
        Interf->bool_deplacement_cyc2 = 0;
        etat = 2;
    }
}

void CyclopeAttrape(CInterfaceMoteur* Interf)
{
    if (Interf->etat_kopeas < 41)
        return;
    int32_t& etat = Interf->etat_cyclope;
    const std::string& statue = Interf->str_statue_en_main;
    // Both catches need a state below 10, so the first one to set 10 or 20 shuts out the other,
    // and the patrol blocks no longer match.
    if (etat < 10 && DansTrigger("t_mort_her_01", razadori)) {
        GoCamera(2);
        Place("t_cyc2_plage_01", K);
        GoPersoObjetEtat(K, "pause", true);
        OrientePersoEntite(K, "t_cyc2_mort_gorgone", 20, true);
        TrackDirectM2E2(K);
        RunIa(razadori);
        OrientePersoEntite(K, razadori, 10, false);
        etat = 10;
    }
    if (etat < 10 && DansTrigger("t_mort_her_02", razadori)) {
        Lock();
        TrackDirectM2E2(K);
        StopPerso(K);
        OrientePersoEntite(K, razadori, 10, false);
        RunIa(razadori);
        etat = 20;
    }
    // Only the walk towards "t_cyc2_mort_gorgone" (state 0) can lead to the cliff attack; state 30
    // then lets that walk finish before the cyclops turns.
    if (etat == 0 && DansCamera(3) && DansTrigger("t_falaise", razadori))
        etat = 30;

    // Runs in the same frame as the tests above, and as CyclopeReplace, which Ile calls earlier: a
    // 40 set there is handled here at once.
    switch (etat) {
    case 10:
        if (!FaceAuHeros())
            return;
        GoCamera(1);
        GoPersoObjetEtat(K, "pause", true);
        Place(razadori, K, "", Vezaziz::CT3DVector<float>(0.0f, 0.0f, 200.0f));
        File(K, "Manger", 1, true);
        TrackDirectM2E2(razadori);
        etat = 11;
        break;
    case 11:
    case 12:
        Mange(Interf, etat, 10);
        break;
    case 20:
        if (!FaceAuHeros())
            return;
        GoCamera(4);
        GoPersoObjetEtat(K, "pause", true);
        if (DansTrigger("t_mort_her_02b", razadori))
            Place("t_place_her_plage", razadori);
        // The offset is -200 where state 10 uses 200, and the half turn that follows reverses the
        // cyclops to go with it.
        Place(razadori, K, "", Vezaziz::CT3DVector<float>(0.0f, 0.0f, -200.0f));
        DemiTour(K);
        File(K, "Manger", 1, true);
        TrackDirectM2E2(razadori);
        etat = 21;
        break;
    case 21:
    case 22:
        Mange(Interf, etat, 20);
        break;
    case 30:
        if (!IsArrive(K))
            return;
        OrientePersoEntite(K, razadori, 10, false);
        etat = 31;
        break;
    case 31:
        if (!FaceAuHeros())
            return;
        OrientePersoEntite(K, razadori, 1, false);
        File(K, "Manger falaise", 1, true);
        etat = 32;
        break;
    case 32:
        if (!Anim(K, "manger falaise 2"))
            return;
        StopIa(razadori);
        Fixe();
        Lock();
        Attache(razadori, K, "mainD", true);
        StopCollision(razadori);
        etat = 33;
        break;
    case 33:
        if (!Anim(K, "manger falaise 2"))
            return;
        Desactive(razadori);
        Interf->GameOver = 1;
        etat = 34;
        break;
    case 40:
        // The script now walks the hero; StopIa in state 47 is the counterpart that ends this.
        RunIa(razadori);
        Marche(razadori, "t_statue_02");
        etat = 41;
        break;
    case 41:
        if (!IsArrive(razadori))
            return;
        Interf->SetCommandeInventaireValide(true);
        // The pot leaves the inventory through the callback, and bool_porteur reports the end of
        // the action. State 42 shows the pot in the scene only then. CordeEtArc uses the same flag
        // for the death of the first cyclops, so it must be cleared after use.
        File(razadori, "Pose pot", 1, false, "RemoveObjetInventaire", razadori, statue,
             BasculeNeuve(Interf->bool_porteur));
        etat = 42;
        break;
    case 42:
        if (!Interf->bool_porteur)
            return;
        Active(statue);
        Interf->bool_porteur = 0;
        VaPretEntite(razadori, "t_revient_her", false, "Courir", 1.0f, 1.0f, "", true, true, false);
        etat = 43;
        break;
    case 43:
        if (!IsArrive(razadori))
            return;
        OrientePersoEntite(razadori, "t_statue_02", 20, false);
        // This Lock holds through the whole eating of the pot, until UnLock in state 47.
        Lock();
        StopPerso(K);
        OrientePersoEntite(K, "t_statue_02", 10, false);
        etat = 44;
        break;
    case 44:
        if (!ISOriente2D(K, "t_statue_02", 11.0f))
            return;
        GoPersoObjetEtat(K, "pause", true);
        Place(statue, K, "", Vezaziz::CT3DVector<float>(0.0f, 0.0f, 200.0f));
        GoCamera(4);
        File(K, "Manger", 1, true);
        etat = 45;
        break;
    case 45:
        if (!Anim(K, "manger"))
            return;
        // Same two animation steps as Mange, with the pot taking the hero's place and no lost game
        // at the end.
        Attache(statue, K, "mainD", true);
        StopCollision(statue);
        etat = 46;
        break;
    case 46:
        if (!Anim(K, "manger 2"))
            return;
        Desactive(statue);
        // With the seeds, the walk is the callback of the drugged action; without them it is
        // ordered directly. Both go to "t_cyc2_mort_gorgone", which state 47 relies on.
        if (Interf->bool_graines_lotus) {
            TrackM2E2(K);
            File(K, "Etre drogu\xe9", 1, false, "VaPretEntite", K, "t_cyc2_mort_gorgone");
        } else {
            MarcheVers("t_cyc2_mort_gorgone");
            Interf->bool_deplacement_cyc2 = 0;
        }
        etat = 47;
        break;
    case 47:
        if (Distance(K, "pp_01ic1") >= 800.0f)
            return;
        GoCamera(1);
        UnLock();
        StopIa(razadori);
        if (Interf->bool_graines_lotus) {
            // A dead Koppeas must not be brought back, hence the test. The 60 below is a value of
            // etat_kopeas and has nothing to do with kCyclopePetrifie, the 60 of etat_cyclope.
            if (Interf->etat_kopeas != kKoppeasMort) {
                GoPersoObjetEtat(koppeas, "pause", true);
                Place("t_place_koppeas", koppeas);
                RemoveObjetInventaire(koppeas, "x_ouk");
                Interf->etat_kopeas = 60;
            }
            etat = 48;
        } else {
            // The cyclops is still walking to "t_cyc2_mort_gorgone", just what state 0 stands for,
            // so the patrol resumes without a new order.
            etat = 0;
        }
        break;
    case 48:
        if (!IsArrive(K))
            return;
        // The forest cyclops appears as this one dies; CordeEtArc removes it when the first
        // cyclops is killed.
        Active(kCyclopeForet);
        TrackDirectM2E2(razadori);
        OrientePersoEntite(K, "t_cyc2_oriente_mort", 20, false);
        File(K, "Mourir", 1, true);
        JouerBruitage("cyclopetombe", razadori, 100, 300.0f, 4000.0f, false);
        etat = kCyclopeFini;
        break;
    default:
        break;
    }
}

} // namespace mission2
