// The third trial, the meeting with Ulysse in "SLU", a state machine on
// evenement: the meeting and its two answer lists (one line of answers
// makes the hero drink from the cup and lose), Ulysse turned hostile, his
// pursuit and the sword fight that end the game, and the gorgon's head that
// petrifies him and ends mission 2.
//
// evenement: 0 set-up; 1 free play; 2, 3, 4, 9 the meeting and the answer
// lists; 5 to 8, 10, 11 the drink; 19 to 23 the petrification and the end;
// 30 pursued, 31 and 32 caught; 33 the sword fight; 34 the head raised.
#include "game/entities/effects.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_texture_maps.h"
#include "game/entities/script_turning.h"
#include "game/missions/m2/episode1.h"
#include "game/missions/m2/episode3.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_pickup.h"
#include "game/scenario/script_place.h"
#include "game/scenario/shared_episode_functions.h"
#include "game/state/interface_moteur.h"

namespace {

using mission2::AnimHeros;
using mission2::HerosTient;

const std::string kTete = "x_go4";
const std::string kTeteVisible = "x_petri";
const std::string kEpeeUlysse = "x_epe_uly";
const std::string kCoupe = "x_boire";

void Perso(const std::string& nom, const std::string& modele)
{
    if (IsPerso(nom) == nullptr)
        NouveauPerso(nom, modele, true);
}

// Sent once: an identical action last in the queue is not queued again.
void File(const std::string& ent, const std::string& commande, const std::string& face = "", bool* bascule = nullptr)
{
    SendPersoObjetCommande(ent, commande, 1, false, "", "", "", "", "", "", bascule, face);
}

// An identical action last in the queue is played once more.
void Encore(const std::string& ent, const std::string& commande)
{
    SendPersoObjetCommande(ent, commande, 1, true);
}

void Effet(const std::string& effet, const std::string& sur, const std::string& frame)
{
    if (CEffets* e = CEffets::GetEffectName(effet))
        e->Start(sur, frame, false);
}

bool Sujet(uint8_t n) { return IsSujetOn(2, 3, 4, 1, n); }
bool SujetPris(uint8_t n) { return IsSujetOff(2, 3, 4, 1, n); }
bool PremiersSujets() { return Sujet(2) && Sujet(3) && Sujet(4); }

void OuvrePremiereListe()
{
    ClearSujet();
    for (uint8_t n : {2, 3, 4})
        AddSujet(2, 3, 4, 1, n);
    AfficheListeSujet(true, false, false, true);
}

// Seconds since time_ulysse was taken. The game clock is not kept in a
// saved game: after a load it may stand behind the time taken, and the wait
// would last as long again as the play before the save. It is then timed
// again from the load.
float DepuisTimeUlysse(CInterfaceMoteur* Interf)
{
    const float maintenant = mission2::Maintenant(Interf);
    if (maintenant < Interf->time_ulysse)
        Interf->time_ulysse = maintenant;
    return maintenant - Interf->time_ulysse;
}

bool Hostile(const CInterfaceMoteur* Interf) { return Interf->ulysse_a_parle == 2; }

void DevientHostile(CInterfaceMoteur* Interf)
{
    Effet("lum", ulysse, "ventre");
    ReincarnePerso(ulysse, ulysse, "hex");
    MetEnMain(ulysse, kEpeeUlysse, "");
    Interf->time_ulysse = mission2::Maintenant(Interf);
    Interf->ulysse_a_parle = 2;
}

// Ulysse and the hero see each other, nearer than 300.
bool APorteDeTete()
{
    return IsVisible(razadori, ulysse) && IsVisible(ulysse, razadori) && Distance(razadori, ulysse) < 300.0f;
}

bool UlysseDevant() { return IsDevant(razadori, ulysse, 60.0f, 0.0f); }

void TeteMontree(CInterfaceMoteur* Interf)
{
    PauseAnim(ulysse);
    Place(razadori, kTeteVisible, "mainD", Vezaziz::CT3DVector<float>());
    MetAPlat(kTeteVisible);
    OrienteObjetEntite(kTeteVisible, ulysse);
    MetAPlat(kTeteVisible);
    Interf->evenement = 19;
}

// The head raised at a hostile Ulysse in reach: his pursuit, if any, ends
// there, or he would go on walking while he turns to stone.
void LeveLaTete(CInterfaceMoteur* Interf)
{
    StopPoursuite(ulysse, true);
    File(razadori, "Montre tete", ulysse);
    Interf->evenement = 34;
}

void Combat(CInterfaceMoteur* Interf)
{
    SendPersoObjetCommande(razadori, "Combattre", 1, false, "SendPersoObjetCommande", razadori, "Fin combattre at6", "",
                           "", "", nullptr, ulysse);
    File(ulysse, "Combattre", razadori);
    Interf->evenement = 33;
}

// The sword in hand: a blow at a hostile Ulysse in front starts the fight;
// at a peaceful one it turns him hostile.
void CoupDEpee(CInterfaceMoteur* Interf)
{
    if (!HerosTient(epee))
        return;
    if (Hostile(Interf) && UlysseDevant()) {
        Combat(Interf);
        return;
    }
    if (!Hostile(Interf) && UlysseDevant())
        DevientHostile(Interf);
    Encore(razadori, "Combattre");
}

void Utilise(CInterfaceMoteur* Interf)
{
    if (HerosTient(kTete)) {
        if (Hostile(Interf) && APorteDeTete()) {
            LeveLaTete(Interf);
        } else {
            if (!Hostile(Interf) && APorteDeTete())
                DevientHostile(Interf);
            Encore(razadori, "Montre tete");
        }
    }
    CoupDEpee(Interf);
}

void MiseEnPlace(CInterfaceMoteur* Interf)
{
    if (Interf->missionComplete == 0) {
        Perso(razadori, "hex");
        Active(razadori);
        mission2::ObjetDeLEpisode(epee, "x_epe");
        AddObjetInventaire(razadori, epee, "");
    }
    if (Interf->missionComplete != 22) {
        Interf->missionComplete = 22;
        mission2::ObjetDeLEpisode(kTete, "go4");
        StopCollision(kTete);
        AddObjetInventaire(razadori, kTete, "");
        AddObjetInventaire(razadori, epee, "");
    }
    Perso(ulysse, "uly");
    GoPersoObjetEtat(ulysse, "pause mur", true);
    mission2::ObjetDeLEpisode(kEpeeUlysse, "x_epe");
    mission2::ObjetDeLEpisode(kCoupe, "o_vvv");
    StopCollision(kCoupe);
    LoadDecor("SLU", Interf);
    Active(ulysse);
    Active(kCoupe);
    Active(kTeteVisible);
    ReplaceOrigine(razadori);
    TrackDirect(razadori);
    for (uint8_t n : {2, 3, 4})
        SetSujetOn(2, 3, 4, 1, n);
    for (uint8_t n : {5, 6})
        SetSujetOff(2, 3, 4, 1, n);
    Interf->evenement = 1;
}

void JeuLibre(CInterfaceMoteur* Interf)
{
    if (Interf->time_ulysse != 0.0f && DepuisTimeUlysse(Interf) > 4.0f) {
        VaPretEntite(ulysse, razadori, true, "Marcher", 100.0f, -1.0f, razadori, true, false, false);
        Interf->evenement = 30;
    }
    if (Interf->ulysse_a_parle == 0 && DansTrigger("t_declanche_dialogue", razadori, "") && PremiersSujets()) {
        File(ulysse, "Se lever");
        File(razadori, "Marcher");
        AfficheDialogue(2, 3, 4, 1, 1, true);
        Interf->evenement = 9;
    }
    if (AnimHeros() == "montre cycle tete" && Hostile(Interf)) {
        TeteMontree(Interf);
        return;
    }
    if (Interf->GetCommandeR(CInterfaceMoteur::action) && PremiersSujets() && UlysseDevant()) {
        OuvrePremiereListe();
        Interf->evenement = 2;
        return;
    }
    if (Interf->GetCommandeR(CInterfaceMoteur::utiliser))
        Utilise(Interf);
}

void PremiereReponse(CInterfaceMoteur* Interf)
{
    if (SujetPris(2) || SujetPris(3)) {
        QuitModeSujet();
        Interf->evenement = 1;
        DevientHostile(Interf);
    } else if (SujetPris(4)) {
        QuitModeSujet();
        Interf->evenement = 3;
    } else if (!IsModeSujet()) {
        Interf->evenement = 1;
    }
}

void Petrification(CInterfaceMoteur* Interf)
{
    OrienteObjetEntite(kTeteVisible, ulysse);
    Effet(EffetDuRegard(Distance(razadori, ulysse)), kTeteVisible, "");
    ChangeMap(ulysse, "M_her.TGA", "m_hep.tga");
    JouerBruitage("impact_tetegorgone", ulysse, 100, 300.0f, 4000.0f, false);
    Effet("evapet", ulysse, "ventre");
    Effet("evapet", ulysse, "ventre");
    Interf->evenement = 20;
}

void VersLaStatue(CInterfaceMoteur* Interf)
{
    if (AnimHeros() != "pause")
        return;
    if (VaPretEntite(razadori, ulysse, false, "Marcher", 100.0f, -1.0f, ulysse, true, false, true)) {
        Interf->evenement = 21;
        return;
    }
    // No way to walk up to the statue (or no need to): the end goes on from
    // where the hero stands instead of waiting for an arrival that cannot
    // come.
    Interf->time_ulysse = mission2::Maintenant(Interf);
    Interf->evenement = 22;
}

void FinDeLaMission(CInterfaceMoteur* Interf)
{
    StopIa(razadori);
    VideInventaire(razadori);
    AddObjetInventaire(razadori, epee, "");
    Interf->mission = 3;
    Interf->episode = 1;
    Interf->sequence = 0;
    Interf->evenement = 0;
    Interf->missionComplete = 24;
}

void Poursuivi(CInterfaceMoteur* Interf)
{
    // Shown the head, the pursuer stops for good, as in free play: going
    // back to free play would send him off again in the same breath.
    if (Interf->GetCommandeR(CInterfaceMoteur::utiliser)) {
        if (Hostile(Interf) && HerosTient(kTete)) {
            if (APorteDeTete())
                LeveLaTete(Interf);
            else
                Encore(razadori, "Montre tete");
        }
        if (HerosTient(epee)) {
            if (UlysseDevant())
                Combat(Interf);
            else
                Encore(razadori, "Combattre");
        }
    }
    if (Interf->evenement == 30 && Distance(razadori, ulysse) < 100.0f) {
        StopPoursuite(ulysse, true);
        RunIa(razadori);
        OrientePersoEntite(razadori, ulysse, 20, false);
        Interf->evenement = 31;
    }
}

} // namespace

void EntryMission2Episode3c(CInterfaceMoteur* Interf)
{
    switch (Interf->evenement) {
    case 0:
        MiseEnPlace(Interf);
        break;
    case 1:
        JeuLibre(Interf);
        break;
    case 2:
        PremiereReponse(Interf);
        break;
    case 3:
        if (!IsModeSujet()) {
            SetSujetOn(2, 3, 4, 1, 5);
            SetSujetOn(2, 3, 4, 1, 6);
            ClearSujet();
            AddSujet(2, 3, 4, 1, 5);
            AddSujet(2, 3, 4, 1, 6);
            AfficheListeSujet(true, true, true, true);
            Interf->evenement = 4;
        }
        break;
    case 4:
        if (SujetPris(5)) {
            Interf->evenement = 1;
            DevientHostile(Interf);
        } else if (SujetPris(6)) {
            Interf->evenement = 5;
        }
        break;
    case 5:
        if (!IsModeSujet()) {
            RunIa(razadori);
            VaPretEntite(razadori, "t_boire_slu", false, "Marcher", 50.0f, -1.0f, kCoupe, true, false, false);
            Interf->evenement = 6;
        }
        break;
    case 6:
        if (!IsEnDeplacement(razadori) && AnimHeros() == "pause") {
            PrendreDebout(razadori, kCoupe, "");
            Interf->evenement = 7;
        }
        break;
    case 7:
        if (HerosTient(kCoupe)) {
            File(razadori, "Boire", ulysse);
            Interf->evenement = 8;
        }
        break;
    case 8:
        if (AnimHeros() == "boire - pause") {
            FadeIn(1);
            Interf->evenement = 10;
        }
        break;
    case 9:
        if (!IsModeDialogue()) {
            OuvrePremiereListe();
            Interf->evenement = 2;
        }
        break;
    case 10:
        if (mission2::FinFonduEntree()) {
            Interf->GameOver = true;
            Interf->evenement = 11;
        }
        break;
    case 19:
        Petrification(Interf);
        break;
    case 20:
        VersLaStatue(Interf);
        break;
    case 21:
        if (IsArrive(razadori)) {
            Interf->time_ulysse = mission2::Maintenant(Interf);
            Interf->evenement = 22;
        }
        break;
    case 22:
        if (DepuisTimeUlysse(Interf) > 3.0f) {
            Interf->evenement = 23;
            FadeIn(1);
        }
        break;
    case 23:
        if (mission2::FinFonduEntree())
            FinDeLaMission(Interf);
        break;
    case 30:
        Poursuivi(Interf);
        break;
    case 31:
        File(ulysse, "Combattre", razadori);
        File(razadori, "Meurt fleche", ulysse, BasculeGameOver(Interf));
        Interf->evenement = 32;
        break;
    case 33:
        // The fight is lost once: a flag toggled at the end of every
        // "Defaut" would clear the game over again at the next.
        if (bool* gameOver = BasculeGameOver(Interf))
            File(ulysse, "Defaut", "", gameOver);
        break;
    case 34:
        if (AnimHeros() == "montre cycle tete" && Hostile(Interf))
            TeteMontree(Interf);
        break;
    default:
        break;
    }
}
