// The days of the captivity. Days 1 and 3 are spent in the kitchen, day 2
// before the throne. Each night the captives sleep under a black fade,
// the Lestrygon of the guards' room comes for them and they get up; the
// first morning he leads them to the throne, the second back to the
// kitchen, and the third he kills the hero, and the giants feast.
//
// On days 1 and 3 the throne room is forbidden: once its camera (8) shows
// the hero, the guard of the west room comes for him.
#include <ostream>

#include "engine/core/console.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m3/episode1.h"
#include "game/missions/m3/port_shorthands.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"

namespace mission3 {

namespace {

using port::FinFonduEntree;
using port::Temps;

bool SansDialogue() { return !IsModeSujet() && !IsModeDialogue(); }

bool NeBougePas(const std::string& perso) { return !IsEnDeplacement(perso); }

bool FilesVides(const std::string& a, const std::string& b)
{
    return !PossedePersoObjetCommande(a) && !PossedePersoObjetCommande(b);
}

// The walk with its stop distance, the one it stops at and faces.
void MarcheVers(const std::string& qui, const std::string& vers, float tolerence, const std::string& face = "")
{
    VaPretEntite(qui, vers, false, "Marcher", tolerence, tolerence, face, true, false, false);
}

void Console(const char* ligne) { Vezaziz::console << ligne << std::endl; }

void NouveauJour(CInterfaceMoteur* Interf, int32_t jour)
{
    Interf->jour = jour;
    Interf->time_jour = Temps(Interf);
}

void Reveil()
{
    port::File(razadori, "Reveille", true);
    port::File(hippomion, "Reveille", true);
}

void Endormis(const char* lieuHeros, const char* lieuHippomion)
{
    GoPersoObjetEtat(razadori, "dort", true);
    Place(lieuHeros, razadori);
    GoPersoObjetEtat(hippomion, "dort", true);
    Place(lieuHippomion, hippomion);
    AfficheDialogue(3, 1, 4, 2, 8, true);
}

void MiseEnPlace(CInterfaceMoteur* Interf)
{
    Place("pp_11geo", lestrygon4_geole);
    Place("pp_23geo", lestrygon6_geole);
    NouveauJour(Interf, 1);
    if (GetNumNextDialogue(3, 1, 4, 2) == 1) {
        SetSujetOff(3, 1, 4, 2, 6);
        SetSujetOff(3, 1, 4, 2, 7);
        AfficheDialogueEtSujetEvenement(3, 1, 4, 2, 1, true, false, false, true);
    }
}

// Sub-step 1: the sleep chosen (subject 6) starts the night, the other
// choice leaves the day running. True when the night starts.
bool NuitChoisie(CInterfaceMoteur* Interf)
{
    if (!SansDialogue())
        return false;
    Interf->passage_jour = 0;
    if (!IsSujetOff(3, 1, 4, 2, 6))
        return false;
    QuitModeSujet();
    return true;
}

// Days 1 and 3: the hero goes over to Hippomion, the fade, the sleep in
// the kitchen and the Lestrygon who comes to wake them.
void AllerDormirALaCuisine(CInterfaceMoteur* Interf, bool fonduSortie)
{
    int32_t& pas = Interf->passage_jour;
    switch (pas) {
    case 2:
        if (Distance(razadori, hippomion) > 250.0f) {
            MarcheVers(razadori, hippomion, -1.0f);
            AfficheReplique(3, 1, 4, 2, 5, 2, true);
        }
        pas = 4;
        break;
    case 4:
        if (NeBougePas(razadori) && !IsModeDialogue()) {
            FadeIn(1);
            StopPerso(razadori);
            pas = 5;
        }
        break;
    case 5:
        if (FinFonduEntree()) {
            RemoveObjetInventaire(razadori, panier);
            RunIa(razadori);
            TrackDirect(razadori);
            Endormis("t_her_dort", "t_hip_dort");
            Place("t_buche_levier", lestrygon8_geole);
            port::File("x_poe", "Action", true);
            MarcheVers(lestrygon8_geole, "t_her_cuisine", 100.0f, razadori);
            TrackDirect(lestrygon8_geole);
            if (fonduSortie)
                FadeOut(1);
            pas = 6;
        }
        break;
    case 6:
        if (NeBougePas(lestrygon8_geole)) {
            Reveil();
            pas = 7;
        }
        break;
    default:
        break;
    }
}

void PremierMatin(CInterfaceMoteur* Interf)
{
    if (AObjetMain(razadori) == panier) {
        Interf->porte_sac = 0;
        GoPersoObjetEtat(razadori, "pause", true);
        RemoveObjetInventaire(razadori, panier);
        ReplaceOrigine(panier);
        Active(panier);
        Interf->SetCommandeInventaireValide(true);
    }
    Place("pp_06geo", razadori);
    Place("pp_06geo", lestrygon8_geole, "", Vezaziz::CT3DVector<float>(120.0f, 0.0f, 0.0f));
    Place(razadori, hippomion);
    for (const std::string* p : {&razadori, &lestrygon8_geole, &hippomion})
        OrientePersoEntite(*p, "pp_02geo", 1, true);
    MarcheVers(razadori, "t_her_trone", -1.0f);
    MarcheVers(hippomion, "t_her_trone", -1.0f);
    MarcheVers(lestrygon8_geole, "pp_02geo", -1.0f);
    Track(razadori);
    Desactive(anthipathes);
    Desactive(lestrygon3_geole);
    port::File("x_poe", "Action", true);
}

void Jour1(CInterfaceMoteur* Interf)
{
    int32_t& pas = Interf->passage_jour;
    switch (pas) {
    case 1:
        if (NuitChoisie(Interf)) {
            RunIa(razadori);
            Console("runia");
            pas = 2;
        }
        break;
    case 2:
    case 4:
    case 5:
    case 6:
        AllerDormirALaCuisine(Interf, true);
        break;
    case 7:
        if (FilesVides(razadori, hippomion)) {
            PremierMatin(Interf);
            pas = 8;
        }
        break;
    case 8:
        if (NeBougePas(razadori) && NeBougePas(lestrygon8_geole)) {
            StopIa(razadori);
            StopPerso(hippomion);
            Console("stopia");
            NouveauJour(Interf, 2);
            pas = 0;
        }
        break;
    default:
        break;
    }
}

void Jour2(CInterfaceMoteur* Interf)
{
    Interf->GetCommandeR(CInterfaceMoteur::journal);
    int32_t& pas = Interf->passage_jour;
    switch (pas) {
    case 0:
        // The hero keeps his distance from the Lestrygon.
        if (Distance(lestrygon8_geole, razadori) < 300.0f && !PossedePersoObjetCommande(razadori)) {
            OrientePersoEntite(razadori, "pp_03geo", 20, false);
            SendPersoObjetCommande(razadori, "Reculer", 2, false);
        }
        break;
    case 1:
        if (NuitChoisie(Interf)) {
            RunIa(razadori);
            Console("runia");
            FadeIn(1);
            pas = 2;
        }
        break;
    case 2:
        if (FinFonduEntree()) {
            Endormis("t_her_dort_trone", "t_hip_dort_trone");
            MarcheVers(lestrygon8_geole, "t_her_trone", 100.0f, razadori);
            TrackDirect(lestrygon8_geole);
            FadeOut(1);
            pas = 3;
        }
        break;
    case 3:
        if (NeBougePas(lestrygon8_geole)) {
            Track(razadori);
            Reveil();
            pas = 4;
        }
        break;
    case 4:
        if (FilesVides(razadori, hippomion)) {
            Track(lestrygon8_geole);
            MarcheVers(razadori, "pp_02geo", -1.0f);
            MarcheVers(hippomion, "pp_02geo", -1.0f);
            pas = 5;
        }
        break;
    case 5:
        if (Distance(razadori, "pp_02geo") < 300.0f) {
            for (const std::string* p : {&lestrygon8_geole, &razadori, &hippomion})
                MarcheVers(*p, "pp_06geo", -1.0f);
            pas = 6;
        }
        break;
    case 6:
        if (Distance(lestrygon8_geole, "pp_06geo") < 500.0f) {
            ReplaceOrigine(lestrygon8_geole);
            ReplaceOrigine(lestrygon6_geole);
            Track(razadori);
            StopIa(razadori);
            Place("t_her_cuisine", razadori);
            Place("t_hip_cuisine", hippomion);
            NouveauJour(Interf, 3);
            pas = 0;
        }
        break;
    default:
        break;
    }
}

void Jour3(CInterfaceMoteur* Interf)
{
    int32_t& pas = Interf->passage_jour;
    switch (pas) {
    case 1:
        if (NuitChoisie(Interf))
            pas = 2;
        break;
    case 2:
    case 4:
    case 5:
    case 6:
        // No fade-out: the third morning is not seen.
        AllerDormirALaCuisine(Interf, false);
        break;
    case 7:
        if (FilesVides(razadori, hippomion)) {
            StopPerso(lestrygon8_geole);
            TirMortel(Interf, lestrygon8_geole);
            pas = 8;
        }
        break;
    case 8:
        if (FilesVides(razadori, lestrygon8_geole)) {
            PlayCinematique("manger_0");
            EndOfPartie(-1.0f);
            Interf->jour = 4;
        }
        break;
    default:
        break;
    }
}

// The guard of the west room, once the throne room's camera shows the
// hero: he comes for him and strikes.
void GardeDeLaSalleDuTrone(CInterfaceMoteur* Interf)
{
    if (!DansCamera(8))
        return;
    int32_t& etat = Interf->etat_lestrygon6_geole;
    if (etat == 0) {
        RunIa(razadori);
        OrientePersoEntite(razadori, lestrygon6_geole, 20, false);
        VaPretEntite(lestrygon6_geole, razadori, true, "Marcher", 200.0f, 200.0f, razadori, true, false, false);
        etat = 1;
    } else if (etat == 1 && IsArrive(lestrygon6_geole)) {
        StopPerso(lestrygon6_geole);
        TirMortel(Interf, lestrygon6_geole);
        etat = 2;
    }
}

} // namespace

void JourDeCaptivite(CInterfaceMoteur* Interf)
{
    switch (Interf->jour) {
    case 0:
        MiseEnPlace(Interf);
        break;
    case 1:
        Jour1(Interf);
        GardeDeLaSalleDuTrone(Interf);
        break;
    case 2:
        Jour2(Interf);
        break;
    case 3:
        Jour3(Interf);
        GardeDeLaSalleDuTrone(Interf);
        break;
    default:
        break;
    }
}

} // namespace mission3
