// The blood poured at "t_offrandesang", two more lines of the hero, and the
// trident shown to the souls; then the vigil: after fifteen seconds the
// souls rush at the offerings, and the hero must hold them off with the
// trident until Tiresias comes (after thirty, if the hero stays within 400
// of the offering place). A soul within 150 of the offerings ends the
// game. Tiresias speaks, stands before the offerings, answers two more
// questions, lays three crystals on the offering places and goes.
#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "engine/core/console.h"
#include "game/common/shell_globals.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m4/episode4.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_pickup.h"
#include "game/scenario/script_place.h"

namespace m4e4 {

namespace {

// Drives the end of the libation as a state machine on I->etat_libation, from 22 to 45, with 100
// and 101 for the lost game. EtatsDeTiresias runs one case a call, and most cases only wait for a
// dialogue, a walk or a command queue to end before they give the next orders and move the number
// on. State 25 hands over to Veille, which leaves it either through TiresiasArrive (26) or through
// a soul too close to the offerings (100). The vigil is timed from I->time_tiresias, so state 24
// has to stamp it first. The souls' own moves come from the shared functions
// DeplacementAmesLibation, AmeProchePP and DeplacementAmesAleatoire.
const std::string kOffrandes = "t_offrande_akheron";

// Holds the addresses of the shared names rather than copies, so the loops below dereference each
// entry.
const std::array<const std::string*, 4>& Ames()
{
    static const std::array<const std::string*, 4> ames = {&amemorte40, &amemorte41, &amemorte42, &amemorte43};
    return ames;
}

bool ParleATiresias(CInterfaceMoteur* I)
{
    return IsDevant(razadori, tiresias, 60.0f, 0.0f) && I->GetCommandeR(CInterfaceMoteur::action);
}

// The list of Tiresias' subject d offered again.
void Question(std::uint8_t d, bool quitter)
{
    // Emptied first, so that the list holds subject d and nothing left from an earlier question.
    ClearSujet();
    AddSujet(4, 4, 1, 10, d);
    AfficheListeSujet(true, false, quitter, true);
}

// Called from Veille, possibly in the same call that has just sent the souls running to the
// offerings; their orders are therefore cancelled here before they get new ones.
void TiresiasArrive(CInterfaceMoteur* I)
{
    Active(tiresias);
    LanceEffet("lum", tiresias, "ventre");
    VaPretEntite(tiresias, razadori, false, "Marcher", 150.0f, 150.0f, razadori, true, false, false);
    for (const std::string* ame : Ames())
        VidePersoObjetCommande(*ame);
    // The halt must come before the scattering: AmeProchePP passes over a soul that is moving, and
    // with all four still running it would answer amemorte43 for every waypoint.
    for (const std::string* ame : Ames())
        StopPerso(*ame);
    // The souls scatter, each to a waypoint of its own.
    for (const char* pp : {"pp_01asp", "pp_10asp", "pp_16asp", "pp_14asp"}) {
        // Asked again for each waypoint after the previous soul has been sent off, so that a soul
        // already on its way drops out of the comparison and the next waypoint goes to another.
        const std::string ame = AmeProchePP(pp);
        VaPretEntite(ame, pp, false, "Courir", 10.0f, 10.0f, "", true, false, false);
    }
    I->etat_libation = 26;
    Vezaziz::console << "tiresias arrive" << std::endl;
}

// Runs on every call while the state is 25. The order matters: the rush, then the arrival, then
// the test for defeat, which therefore has the last word on the state.
void Veille(CInterfaceMoteur* I)
{
    const float maintenant = Temps(I);
    Vezaziz::console << " temps du jeu ames approchent de la bouffe : " << maintenant << std::endl;
    Vezaziz::console << " temps du tiresias: " << I->time_tiresias << std::endl;
    Vezaziz::console << "am41 poursuit: " << GetEntitePoursuivie(amemorte41) << std::endl;
    // Strictly more than 15: with time_tiresias at 100.0, a call at 115.0 leaves the souls alone
    // and one at 115.5 sends them. Repeating the order on later calls is harmless to a soul
    // already after its offering, which DeplacementAmesLibation skips; one stopped by the trident
    // is sent again.
    if (maintenant - I->time_tiresias > 15.0f)
        DeplacementAmesLibation();
    // Time alone is not enough. If the hero is 450 away when the thirty seconds are up, the vigil
    // goes on, and this is tried again on each call until he is back under 400.
    if (maintenant - I->time_tiresias > 30.0f && Distance(razadori, kOffrandes) < 400.0f)
        TiresiasArrive(I);
    // One soul is enough, so the loop returns at the first. State 100 written here replaces the 26
    // that TiresiasArrive may have set a moment earlier in the same call.
    for (const std::string* ame : Ames())
        if (Distance(*ame, kOffrandes) < 150.0f) {
            I->etat_libation = 100;
            VaPretEntite(razadori, "t_ameapproche_01", false, "Courir", 10.0f, 10.0f, kOffrandes, true, false, false);
            GoCamera(1);
            return;
        }
}

// The five offerings go, then the crystals take three places; each crystal is placed before it is
// activated and gets its effect after that.
void TiresiasDonneLesCristaux(CInterfaceMoteur* I)
{
    for (const std::string* offrande :
         {&I->offrande_miel, &I->offrande_vin, &I->offrande_eau, &I->offrande_farine, &I->offrande_sang})
        Desactive(*offrande);
    Place("t_offrandecristal01", cristal1);
    Place("t_offrandecristal02", cristal2);
    Place("t_offrandecristal03", cristal3);
    for (const std::string* c : {&cristal1, &cristal2, &cristal3})
        Active(*c);
    for (const std::string* c : {&cristal1, &cristal2, &cristal3})
        LanceEffet("mao", *c);
    JouerBruitage("cristal", cristal1, 100, 300.0f, 4000.0f, false);
    // State 44 waits for the end of this walk before it makes Tiresias disappear.
    VaPretEntite(tiresias, "pp_10asp", false, "Marcher", -1.0f, -1.0f, "", true, false, false);
}

} // namespace

void EtatsDeTiresias(CInterfaceMoteur* I)
{
    // A reference to the story variable itself, so what Veille and TiresiasArrive write to
    // I->etat_libation is the same state as etat.
    std::int32_t& etat = I->etat_libation;
    switch (etat) {
    case 22:
        if (!PossedePersoObjetCommande(razadori)) {
            RunIa(razadori);
            AfficheDialogue(4, 4, 1, 5, 1, true);
            VidePersoObjetCommande(razadori);
            Envoie(razadori, "Incantation", 1, true);
            etat = 23;
        }
        break;
    case 23:
        if (!IsModeDialogue()) {
            StopIa(razadori);
            AfficheDialogue(4, 4, 1, 6, 1, true);
            OrientePersoEntite(razadori, amemorte40, 20, false);
            etat = 24;
        }
        break;
    case 24:
        if (!IsModeDialogue()) {
            GoPersoObjetEtat(razadori, "pause", true);
            PrendreObjetInventaire(razadori, trident);
            Envoie(razadori, "Montre", 1, false, &I->effetTrident);
            // The vigil's clock starts here, once the hero's second line is over, and not when the
            // blood is poured.
            I->time_tiresias = Temps(I);
            Vezaziz::console << "les ames vont bientot sauter sur la bouffe" << std::endl;
            Vezaziz::console << " temps du jeu: " << I->time_tiresias << std::endl;
            etat = 25;
        }
        break;
    case 25:
        Veille(I);
        break;
    // One call passes with no order given, so the test of Tiresias' walk in 27 comes in a later
    // call than the one that started it.
    case 26:
        etat = 27;
        break;
    case 27:
        // Both conditions count: a hero who has walked away from the halted Tiresias gets no
        // dialogue until he comes back within 150.
        if (!IsEnDeplacement(tiresias) && Distance(razadori, tiresias) < 150.0f) {
            OrientePersoEntite(razadori, tiresias, 20, false);
            ClearSujet();
            AddSujet(4, 4, 1, 10, 2);
            AfficheDialogueEtListeSujet(4, 4, 1, 10, 1, true, false, true, true);
            etat = 28;
        }
        break;
    case 28:
        // The subject turned off means the question was asked. Until then the hero can face
        // Tiresias and press action to get the list again.
        if (IsSujetOff(4, 4, 1, 10, 2))
            etat = 29;
        else if (ParleATiresias(I))
            Question(2, true);
        break;
    case 29:
        Track(tiresias);
        VaPretEntite(tiresias, "t_devant_offrande_akheron", false, "Marcher", 1.0f, 1.0f, kOffrandes, true, false,
                     false);
        // Both walk at once, but state 30 waits for Tiresias alone.
        VaPretEntite(razadori, "t_ameapproche_04", false, "Marcher", 50.0f, 50.0f, tiresias, true, false, false);
        etat = 30;
        break;
    case 30:
        if (!IsEnDeplacement(tiresias))
            etat = 31;
        break;
    case 31:
        if (!PossedePersoObjetCommande(tiresias)) {
            Track(razadori);
            StopIa(razadori);
            etat = 40;
        }
        break;
    case 40:
        if (IsSujetOff(4, 4, 1, 10, 3)) {
            // Turned on before state 41 tests it: a subject 5 already off would send 41 straight
            // on to 42 without the question.
            SetSujetOn(4, 4, 1, 10, 5);
            etat = 41;
            OrientePersoEntite(tiresias, kOffrandes, 20, false);
        }
        if (ParleATiresias(I))
            Question(3, false);
        break;
    case 41:
        if (IsSujetOff(4, 4, 1, 10, 5))
            etat = 42;
        if (ParleATiresias(I))
            Question(5, false);
        break;
    case 42:
        OrientePersoEntite(tiresias, kOffrandes, 20, false);
        Envoie(tiresias, "Donner", 1, true);
        etat = 43;
        break;
    case 43:
        // The crystals appear only when the "Donner" queued in 42 has left Tiresias' queue.
        if (!PossedePersoObjetCommande(tiresias)) {
            TiresiasDonneLesCristaux(I);
            etat = 44;
        }
        break;
    case 44:
        if (!IsEnDeplacement(tiresias)) {
            LanceEffet("lum", tiresias, "ventre");
            Desactive(tiresias);
            etat = 45;
        }
        break;
    case 45:
        // The resting state: no case here leaves it, and souls that have finished their walk are
        // given a new waypoint on each call.
        DeplacementAmesAleatoire();
        break;
    case 100:
        // The hero first finishes the run Veille gave him; only then does the view turn to the
        // offerings and the game end.
        if (!IsEnDeplacement(razadori) && name_entite_tracker != kOffrandes) {
            Track(kOffrandes);
            etat = 101;
            RunIa(razadori);
            EndOfPartie(8.0f);
            Vezaziz::console << "C'est le game over les ames mangent et razadori est arriv\xe9 et regarde"
                             << std::endl;
        }
        break;
    case 101:
        // Souls still running are left to arrive; the gesture is ordered for those that have
        // stopped.
        for (const std::string* ame : Ames())
            if (!IsEnDeplacement(*ame))
                Envoie(*ame, "Donner");
        break;
    default:
        break;
    }
}

} // namespace m4e4
