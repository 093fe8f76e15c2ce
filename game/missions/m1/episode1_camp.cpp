// Sequence 1 in the camp "CMI": the merchant's load, footsteps, the
// player's commands, strikes and thrown stones, the beach soldier, the
// porter's circuit, the dice game and the way back to the headquarters.
#include <ostream>

#include "engine/core/console.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m1/mission1.h"
#include "game/missions/m1/mission1_common.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_game.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_pickup.h"
#include "game/scenario/script_place.h"
#include "platform/host/random.h"

using Vezaziz::console;

namespace mission1 {

namespace {

// Stops at the first trigger that holds the entity; an empty list gives false.
bool DansUn(std::initializer_list<const char*> triggers, const std::string& ent)
{
    for (const char* trigger : triggers)
        if (DansTrigger(trigger, ent))
            return true;
    return false;
}

// Four x_ppr are enough, three are not, and a single x_bdm is enough by itself. The dice game uses
// this to choose which subjects it offers.
bool HerosRiche()
{
    return NombrePossedeTypeObjet(razadori, "x_ppr") > 3 || !PossedeTypeObjet(razadori, "x_bdm").empty();
}

// The beach soldier shoots the hero; the game is over when the arrow lands.
void TirDuSoldat(CInterfaceMoteur* Interf)
{
    SendPersoObjetCommande(soldat_plage, "Attaquer", 1, false, "SendPersoObjetCommande", razadori, "Meurt fleche", "",
                           "", "", BasculeGameOver(Interf), razadori);
}

// Undoes PrendLaCharge: the inventory command comes back and the load is detached through the
// "Poser" command. porte_sac falls to 0 as the command is given, so tests for empty hands pass
// from here on.
void PoseLaCharge(CInterfaceMoteur* Interf)
{
    Interf->SetCommandeInventaireValide(true);
    Interf->porte_sac = 0;
    File(razadori, "Poser", 1, false, "Dettache", marchandise);
}

// ---- Entry, footsteps, "utiliser", the merchant's subjects ----

void Entree(CInterfaceMoteur* Interf)
{
    // dans_camp goes from 0 to 1 when camera 3 shows the camp, to 2 when the hero brings the load
    // to the drop zone, and to 3 when he has put it down. HerosRenvoye also reads it: 0 means he
    // has not entered yet.
    int32_t& dans = Interf->dans_camp;
    if (dans == 0 && DansCamera(3)) {
        dans = 1;
    } else if (dans == 1 && DansTrigger("t_pose_marchandise", razadori)) {
        // Without the load the state stays at 1 and the test is repeated in later calls. Clearing
        // ramasse_marchandise keeps Action from picking the load up again once it is delivered.
        if (Interf->porte_sac) {
            Interf->ramasse_marchandise = 0;
            VaVers(razadori, "pp_30cmi");
            dans = 2;
        }
    } else if (dans == 2 && Distance(razadori, "pp_30cmi") < 150.0f) {
        dans = 3;
        PoseLaCharge(Interf);
        StopIa(razadori);
    }
}

void Pas(CInterfaceMoteur* Interf)
{
    // 0 is the ordinary footstep, 1 wood and 10 water; wood wins where both apply. A change of
    // surface passes through 0: going from the bridge into the sea, one call removes "pasbois" and
    // the next sets "paseau".
    int32_t& pas = Interf->bruitpasrazadori;
    const bool bois = DansUn({"t_pont01", "t_pont02", "t_zone_de_risque"}, razadori);
    const bool eau = DansUn({"t_mer01", "t_mer02"}, razadori);
    if (pas == 0) {
        if (bois) {
            RemplaceBruitage("pas", "pasbois", razadori);
            pas = 1;
        } else if (eau) {
            RemplaceBruitage("pas", "paseau", razadori);
            pas = 10;
        }
    } else if ((pas == 1 && !bois) || (pas == 10 && !eau)) {
        SuprimeRemplacementBruitage("pas", razadori);
        pas = 0;
    }

    // The porter has the wooden sound only, and water is ignored for him. The state makes each
    // change happen once instead of in every call on the bridge.
    int32_t& porteurPas = Interf->bruitpasporteur;
    const bool porteurBois = DansUn({"t_pont01", "t_pont02", "t_zone_de_risque"}, porteur);
    if (porteurPas == 0 && porteurBois) {
        SuprimeRemplacementBruitage("pas", porteur);
        RemplaceBruitage("pas", "pasbois", porteur);
        porteurPas = 1;
    } else if (porteurPas != 0 && !porteurBois) {
        SuprimeRemplacementBruitage("pas", porteur);
        porteurPas = 0;
    }
}

void Utiliser(CInterfaceMoteur* Interf)
{
    if (!UtiliserPresse(Interf))
        return;
    // The name is stored because the throw goes on in Cailloux, which starts the flight when it
    // finds lancer_cailloux set. The test of that flag refuses a new throw while one is waiting to
    // be taken up.
    for (const std::string* caillou : {&cailloux1, &cailloux2, &cailloux3}) {
        if (IsObjetMain(razadori, *caillou) && !Interf->lancer_cailloux) {
            File(razadori, "Lancer", 1, false, "", "", "", Bascule(Interf->lancer_cailloux));
            Interf->cailloux_lancer = *caillou;
        }
    }
    if (Interf->porte_sac) {
        PoseLaCharge(Interf);
        if (DansTrigger("t_zone_de_risque", razadori)) {
            // Dropping the load under the soldier's eyes.
            OrientePersoEntite(razadori, marchand, 20, false);
            OrientePersoEntite(marchand, razadori, 20, false);
            AfficheDialogue(1, 1, 1, 52, 1, true);
            RunIa(razadori);
            VaVers(soldat_plage, razadori);
            // State 0 keeps Patrouille from sending the soldier elsewhere while he walks to the
            // hero. The flag set next makes Morts order the shot once he has stopped.
            Interf->etat_soldat_plage = 0;
            Interf->attaque_garde_plage = 1;
        }
    }
}

// Rebuilds the subject list when a subject has been used up. etat_marchand and dial_soldat_plage
// record that a list was shown; without them the same list would be opened again in each call.
void SujetsApresDialogues(CInterfaceMoteur* Interf)
{
    if (Interf->etat_marchand == 0 && IsSujetOff(1, 1, 1, 1, 1)) {
        Interf->etat_marchand = 1;
        QuitModeSujet();
        ClearSujet();
        // While the soldier's subjects 2 and 3 are both unused, the merchant offers both. Once one
        // is used, he offers the same number: if the soldier's 3 is off he offers 3, otherwise 2.
        // ParleAuSoldat applies the same rule the other way round.
        if (IsSujetOn(1, 1, 1, 5, 2) && IsSujetOn(1, 1, 1, 5, 3)) {
            AddSujet(1, 1, 1, 1, 2);
            AddSujet(1, 1, 1, 1, 3);
        } else {
            AddSujet(1, 1, 1, 1, IsSujetOff(1, 1, 1, 5, 3) ? 3 : 2);
        }
        AfficheListeSujet(true, true, true, true);
    }
    // This can follow the block above in the same call; its list then replaces the one just shown.
    // State 5 is final here.
    if (Interf->etat_marchand != 5 && IsSujetOff(1, 1, 1, 1, 1) && IsSujetOff(1, 1, 1, 1, 5)) {
        Interf->etat_marchand = 5;
        QuitModeSujet();
        ClearSujet();
        AddSujet(1, 1, 1, 1, 6);
        AddSujet(1, 1, 1, 1, 7);
        AfficheListeSujet(false, true, true, true);
    }
    // Subjects 7 and 8 are still on after the list is shown, so dial_soldat_plage is what makes
    // this step happen once.
    if (IsSujetOff(1, 1, 1, 5, 6) && IsSujetOn(1, 1, 1, 5, 7) && IsSujetOn(1, 1, 1, 5, 8) &&
        Interf->dial_soldat_plage == 0) {
        QuitModeSujet();
        Interf->dial_soldat_plage = 1;
        ClearSujet();
        AddSujet(1, 1, 1, 5, 7);
        AddSujet(1, 1, 1, 5, 8);
        AfficheListeSujet(true, true, true, true);
    }
}

// ---- "action" ----

void Liste(std::initializer_list<uint8_t> dialogues, uint8_t evenement, bool camera)
{
    // The old list is cleared first so that only the given dialogues are offered. Camera 10 is the
    // view for which Action repeats Fixe and UnLock.
    ClearSujet();
    for (uint8_t d : dialogues)
        AddSujet(1, 1, 1, evenement, d);
    AfficheListeSujet(true, false, false, true);
    if (camera)
        GoCamera(10);
}

void PrendLaCharge(CInterfaceMoteur* Interf)
{
    // Whatever the hero holds is put away before he takes the load. The sword has its own command,
    // any other object uses "Ranger trousse", and an empty hand needs none.
    const std::string main = AObjetMain(razadori);
    if (!main.empty())
        File(razadori, main == epee ? "Rentrer epee" : "Ranger trousse", 1, false, "EnleveEnMain", razadori);
    // The inventory command stays off for as long as the load is carried; PoseLaCharge turns it on
    // again.
    Interf->SetCommandeInventaireValide(false);
    Interf->porte_sac = 1;
    OrientePersoEntite(soldat_plage, marchand, 20, false);
    SendPersoObjetCommande(razadori, "Prendre sac", 1, false, "Attache", marchandise, razadori, "mainG");
}

void CaillouxAuSol()
{
    for (const std::string* caillou : {&cailloux1, &cailloux2, &cailloux3}) {
        console << "Distance(razadori, " << *caillou << "):" << Distance(razadori, *caillou) << std::endl;
        console << "ISOriente2D(razadori, " << *caillou << ", 60)" << (ISOriente2D(razadori, *caillou, 60) ? 1 : 0)
                << std::endl;
    }
    // The tests stop at the first stone that can be taken, so one press picks up one stone at
    // most, with cailloux1 tried first.
    if (!PriseObjetSol(razadori, cailloux1, "affiche") && !PriseObjetSol(razadori, cailloux2, "affiche"))
        PriseObjetSol(razadori, cailloux3, "affiche");
}

void ParleAuSoldat()
{
    // The first talk depends on what was already said to the merchant: both subjects if his 2 and
    // 3 are unused, otherwise the number he was asked about.
    if (GetNumNextDialogue(1, 1, 1, 5) == 1) {
        ClearSujet();
        if (IsSujetOn(1, 1, 1, 1, 2) && IsSujetOn(1, 1, 1, 1, 3)) {
            AddSujet(1, 1, 1, 5, 2);
            AddSujet(1, 1, 1, 5, 3);
        } else {
            AddSujet(1, 1, 1, 5, IsSujetOff(1, 1, 1, 1, 3) ? 3 : 2);
        }
        AfficheDialogueEtListeSujet(1, 1, 1, 5, 1, true, true, true, true);
        // Later talks go down in order: the list 4, 6, 9 as long as one of them is on, then 10,
        // and 12 when all of those are used.
        GoCamera(10);
    } else if (IsSujetOn(1, 1, 1, 5, 4) || IsSujetOn(1, 1, 1, 5, 6) || IsSujetOn(1, 1, 1, 5, 9)) {
        Liste({4, 6, 9}, 5, true);
    } else if (IsSujetOn(1, 1, 1, 5, 10)) {
        Liste({10}, 5, true);
    } else {
        Liste({12}, 5, true);
    }
}

void Action(CInterfaceMoteur* Interf)
{
    if (ActionPressee(Interf)) {
        // The load must be under 200 away and in front of the hero, and ramasse_marchandise must
        // still allow it. Taking it sets porte_sac, so the merchant and soldier branches below are
        // skipped for the same press.
        if (Distance(razadori, marchandise) < 200.0f && ISOriente2D(razadori, marchandise, 60) && !Interf->porte_sac &&
            Interf->ramasse_marchandise != 0)
            PrendLaCharge(Interf);
        CaillouxAuSol();
        // One reply at most is given per press, and the order of the tests is the priority:
        // merchant, soldier, porter, door.
        if (IsDevant(razadori, marchand, 60, 0) && !Interf->porte_sac) {
            // In the theft zone the press takes x_bdm instead of opening a talk. Once the hero
            // owns it, the same place leads to the merchant's subjects.
            if (DansTrigger("t_vol_bourse", razadori) && !PossedeObjet(razadori, "x_bdm")) {
                PrendreDebout(razadori, "x_bdm", "affiche");
                Interf->bon_choix_marchand = 0;
            } else {
                if (Interf->etat_marchand == 0 && IsSujetOn(1, 1, 1, 1, 1))
                    Liste({1}, 1, true);
                else
                    Liste({4, 5, 8}, 1, true);
                Fixe();
            }
        } else if (FaceAFace(razadori, soldat_plage) && !Interf->porte_sac) {
            ParleAuSoldat();
        } else if (IsDevant(razadori, porteur, 60, 0) && Interf->etat_porteur != 667) {
            AfficheDialogueNB(1, 1, 1, 11, 1);
        } else if (DansTrigger("t_cmi_porte", razadori) && ISOriente2D(razadori, "t_cmi_porte", 60)) {
            AfficheDialogueNB(1, 1, 1, 54, 1);
        }
    }
    // This stands outside the test of the key, so it is repeated in each call for as long as
    // camera 10 is active.
    if (DansCamera(10)) {
        Fixe();
        UnLock();
    }
}

// ---- Strikes, deaths, the soldier's attack, thrown stones ----

void LesJoueursBattentLeHeros(CInterfaceMoteur* Interf)
{
    // The players strike without the dialogue that Raclee waits for in state 10. jeu_des goes
    // straight to 11, where Raclee waits for ellipse and for the hero to be down.
    RunIa(razadori);
    // Cleared before the strike is ordered, because the command's Bascule on this flag is what
    // later tells Raclee that the blows are over.
    Interf->ellipse = 0;
    Interf->jeu_des = 11;
    StopCollision(joueur_a);
    StopCollision(joueur_t);
    FadeIn(0);
    GoCamera(7);
    Place("t_her_joueurs", razadori);
    GoPersoObjetEtat(razadori, "assis", true);
    File(joueur_a, "Attaque2", 2, false, "", "", "", Bascule(Interf->ellipse), razadori);
    File(joueur_t, "Attaque2", 2, false, "", "", "", nullptr, razadori);
    File(razadori, "Ecroule", 1, true);
}

void LeSoldatRiposte(CInterfaceMoteur* Interf)
{
    // The soldier's turn towards the hero is ordered before the shot.
    RunIa(razadori);
    OrientePersoEntite(soldat_plage, razadori, 30, false);
    TirDuSoldat(Interf);
}

void Coup(CInterfaceMoteur* Interf)
{
    // Each strike is judged once: the flag is cleared at once, whatever stands in front of the
    // hero.
    if (!Interf->bool_hero_tape)
        return;
    Interf->bool_hero_tape = 0;
    const bool marchandDevant = IsDevant(razadori, marchand, 60, 0);
    const bool soldatDevant = IsDevant(razadori, soldat_plage, 60, 0);
    // The porter comes before the merchant and the soldier. 666 marks him as dying and 667 as
    // dead, and a dead porter no longer takes the blow.
    if (IsDevant(razadori, porteur, 60, 0) && Interf->etat_porteur != 667) {
        Interf->etat_porteur = 666;
        StopPerso(porteur);
        // A death counts as noticed if the soldier sees the hero or the porter, or is less than
        // 700 from the hero. Only then does the command carry bool_porteur_mort, which brings the
        // soldier in Morts.
        if (IsVisible(soldat_plage, razadori) || IsVisible(soldat_plage, porteur) ||
            Distance(soldat_plage, razadori) < 700.0f)
            File(porteur, "Mourir", 1, false, "", "", "", Bascule(Interf->bool_porteur_mort));
        else
            File(porteur, "Mourir", 1, true);
    } else if (marchandDevant && soldatDevant) {
        // With both in front, the smaller angle takes the blow: merchant at 10 and soldier at 25
        // means the merchant falls. At equal angles the soldier answers.
        if (AnglePersoEntite(razadori, marchand) < AnglePersoEntite(razadori, soldat_plage))
            File(marchand, "Mourir", 1, false, "", "", "", Bascule(Interf->bool_marchand_mort));
        else
            LeSoldatRiposte(Interf);
    } else if (marchandDevant) {
        File(marchand, "Mourir", 1, false, "", "", "", Bascule(Interf->bool_marchand_mort));
    } else if (soldatDevant) {
        LeSoldatRiposte(Interf);
    }
    // Tested apart from the chain above, so a strike that reached someone else can also rouse the
    // players. joueur_t counts only under camera 11, joueur_a under any camera.
    if (IsDevant(razadori, joueur_a, 60, 0) || (IsDevant(razadori, joueur_t, 60, 0) && DansCamera(11)))
        LesJoueursBattentLeHeros(Interf);
}

void LeSoldatAccourt(CInterfaceMoteur* Interf)
{
    // Shared by the two noticed deaths. It clears the patrol state, so that Patrouille does not
    // redirect the running soldier, and leaves the shot to Morts through attaque_garde_plage.
    RunIa(razadori);
    VaVers(soldat_plage, razadori, "Courir");
    AfficheDialogueNB(1, 1, 1, 23, 1);
    Interf->etat_soldat_plage = 0;
    Interf->attaque_garde_plage = 1;
}

void Morts(CInterfaceMoteur* Interf)
{
    // The load is detached only when the "mort" animation is reached, so it stays attached to the
    // porter while he falls.
    if (Interf->etat_porteur == 666 && GetPersoAnim(porteur) == "mort") {
        Dettache(Interf->marchandise_courante_porteur);
        Interf->etat_porteur = 667;
    }
    if (Interf->bool_marchand_mort) {
        Track(soldat_plage);
        LeSoldatAccourt(Interf);
        Interf->bool_marchand_mort = 0;
    }
    if (Interf->bool_porteur_mort) {
        LeSoldatAccourt(Interf);
        Interf->bool_porteur_mort = 0;
    }
    // The shot waits for the end of the soldier's run. Clearing the flag first keeps it from being
    // ordered again in the next call.
    if (Interf->attaque_garde_plage && !IsEnDeplacement(soldat_plage)) {
        Interf->attaque_garde_plage = 0;
        TirDuSoldat(Interf);
        console << kLigneGameOver << std::endl;
    }
}

void CaillouArrete(const std::string& caillou)
{
    // Deactivating the stone also makes the IsActive tests in Cailloux fail, which ends the search
    // for further targets.
    Desactive(caillou);
    GoPersoObjetEtat(caillou, "start", true);
}

void Cailloux(CInterfaceMoteur* Interf)
{
    // Handles one throw from release to impact. lancer_cailloux starts it, cailloux_vol keeps the
    // target tests running, and bool_cailloux_touche ends a flight that met nothing.
    const std::string caillou = Interf->cailloux_lancer;
    if (Interf->lancer_cailloux) {
        Interf->lancer_cailloux = 0;
        RemoveObjetInventaire(razadori, caillou);
        Active(caillou);
        OrienteComme(caillou, razadori);
        MetAPlat(caillou);
        // The landing flag is cleared before the launch, whose command carries its Bascule; a
        // value left from an earlier throw would end this flight at once.
        Interf->bool_cailloux_touche = 0;
        Interf->cailloux_vol = 1;
        File(caillou, "Lancer", 1, false, "", "", "", Bascule(Interf->bool_cailloux_touche));
    }
    if (Interf->cailloux_vol) {
        // A stone hits one target at most: the first hit deactivates it.
        const auto touche = [&](const char* texte) {
            Interf->cailloux_vol = 0;
            console << "le cailloux " << caillou << texte << std::endl;
            Interf->bool_cailloux_touche = 0;
            JouerBruitage("cailloux_rempart", caillou, 100, 300, 4000, false);
            CaillouArrete(caillou);
        };
        if (IsActive(caillou) && DansUn({"t_remparts01", "t_remparts02"}, caillou)) {
            touche(" touche le rempart");
            // Only a soldier more than 1500 from the first rampart trigger goes to look: at 1600
            // he runs to pp_11cmi, at 1500 he stays. State 1 hands his return to Patrouille.
            if (Distance(soldat_plage, "t_remparts01") > 1500.0f) {
                console << "le garde va pr\xe9s du rempart" << std::endl;
                VaVers(soldat_plage, "pp_11cmi", "Courir");
                Interf->etat_soldat_plage = 1;
            }
        }
        // Targets are tried in the order soldier, porter, merchant, each within 100. Where two
        // stand close together, the earlier one is hit.
        if (IsActive(caillou) && Distance(soldat_plage, caillou) < 100.0f) {
            touche(" touche le garde");
            File(soldat_plage, "Crier", 1, true);
            AfficheDialogueNB(1, 1, 1, 9, 1);
        }
        if (IsActive(caillou) && Distance(porteur, caillou) < 100.0f) {
            touche(" touche le porteur");
            File(porteur, "Crier", 1, true);
        }
        if (IsActive(caillou) && Distance(marchand, caillou) < 100.0f) {
            touche(" touche le marchand");
            File(marchand, "Crier", 1, true);
            AfficheDialogueNB(1, 1, 1, 9, 2);
        }
    }
    // A hit found in this call has already cleared the flag, so this is the stone reaching the
    // ground or the sea. The water triggers choose the sound and the text.
    if (Interf->bool_cailloux_touche) {
        Interf->cailloux_vol = 0;
        Interf->bool_cailloux_touche = 0;
        const bool eau = DansUn({"t_mer01", "t_mer02"}, caillou);
        JouerBruitage(eau ? "cailloux_eau" : "cailloux_sol", caillou, 100, 300, 4000, false);
        console << "le cailloux " << caillou << (eau ? " tombe dans l'eau" : " tombe sur le sol") << std::endl;
        CaillouArrete(caillou);
    }
}

// ---- The soldier's patrol, the hero turned back, the porter ----

void Patrouille(CInterfaceMoteur* Interf)
{
    // State 1 is the way to the rampart, 2 the way back and 0 the post. Each step waits until the
    // soldier has stopped; code that needs him elsewhere sets 0 to cancel the round.
    int32_t& etat = Interf->etat_soldat_plage;
    if (etat == 1 && !IsEnDeplacement(soldat_plage)) {
        console << "le garde est arriv\xe9 pr\xe9s du rempart et il revient" << std::endl;
        File(soldat_plage, "Garde", 1, true);
        File(soldat_plage, "Garde fin", 1, true);
        VaVers(soldat_plage, "t_retour_soldat", "Courir", 1.0f, "", true);
        etat = 2;
    } else if (etat == 2 && !IsEnDeplacement(soldat_plage)) {
        console << "le garde est revenu a sa position de d\xe9part et il se r\xe9oriente vers le marchand"
                << std::endl;
        // He is turned back to the merchant at his post, which closes the round and allows a new
        // stone to draw him away.
        OrientePersoEntite(soldat_plage, marchand, 20, false);
        etat = 0;
    }
}

void LeSoldatSeRetourne()
{
    // Ends what HerosRenvoye began: the soldier leaves his guard pose and turns to the merchant,
    // and the hero's scripted walk and control are stopped.
    File(soldat_plage, "Garde fin", 1, false, "OrientePersoEntite", soldat_plage, marchand);
    StopPerso(razadori);
    StopIa(razadori);
}

void HerosRenvoye(CInterfaceMoteur* Interf)
{
    // States 1 and 2 lead a hero who has not entered the camp back to the exit; 20 and 21 lead one
    // who has entered to pp_04cmi. AlerteDuPorteur uses 10 and 11 of the same variable, and since
    // both start from 0 only one of the two scenes runs at a time.
    int32_t& etat = Interf->etat_hero;
    // The GetIa test keeps the scene from starting over while the hero is already moved by the
    // script.
    if (etat == 0 && DansTrigger("t_pass\xe9_a_cot\xe9", razadori) && !Interf->porte_sac && !GetIa(razadori)) {
        console << "on vient de passer la zone critique sans le sac" << std::endl;
        if (Interf->dans_camp == 0) {
            RunIa(razadori);
            OrientePersoEntite(soldat_plage, razadori, 10, false);
            OrientePersoEntite(razadori, "t_senfuit", 10, false);
            File(soldat_plage, "Garde", 1, true);
            AfficheDialogueNB(1, 1, 1, 7, 1);
            etat = 1;
        } else {
            OrientePersoEntite(soldat_plage, razadori, 10, false);
            OrientePersoEntite(razadori, soldat_plage, 10, false);
            File(soldat_plage, "Garde", 1, true);
            AfficheDialogue(1, 1, 1, 7, 2, true);
            etat = 20;
        }
    }
    // Evaluated after the orders above, so commands and dialogue started in this very call already
    // count as pending.
    const bool libre = !PossedePersoObjetCommande(razadori) && !IsModeSujetOrDialogue();
    switch (etat) {
    case 1:
        if (libre) {
            console << "on a \xe9t\xe9 orient\xe9 vers la sortie et on avance" << std::endl;
            VaVers(razadori, "pp_06cmi", "Marcher", 10.0f);
            etat = 2;
        }
        break;
    case 20:
        if (libre) {
            // In state 20 script control starts after the dialogue, whereas the branch that leads
            // to state 1 started it beforehand.
            RunIa(razadori);
            VaVers(razadori, "pp_04cmi", "Marcher", 10.0f);
            etat = 21;
        }
        break;
    case 2:
    case 21:
        // The soldier keeps turning to face the hero while he walks; when the hero stops, control
        // is given back and state 0 allows the scene again.
        if (IsEnDeplacement(razadori)) {
            OrientePersoEntite(soldat_plage, razadori, 20, false);
        } else {
            if (etat == 2)
                console << "on a fini de repartir vers la sortie et l'on peut de nouveau prendre control du perso"
                        << std::endl;
            LeSoldatSeRetourne();
            etat = 0;
        }
        break;
    default:
        break;
    }
}

void AlerteDuPorteur(CInterfaceMoteur* Interf)
{
    // The disguise fails only if the hero carries the load in the risk zone and the porter sees
    // him from less than 1000.
    if (Interf->etat_hero == 0 && Interf->porte_sac && DansTrigger("t_zone_de_risque", razadori) &&
        IsVisible(porteur, razadori) && Distance(porteur, razadori) < 1000.0f) {
        console << "le porteur vient de nous voir nous faire passer pour un esclave et il d\xe9" "clenche l'alerte"
                << std::endl;
        RunIa(razadori);
        Track(porteur);
        StopPerso(porteur);
        Interf->etat_hero = 10;
        // The porter's state records how to resume. Carrying, in state 4, he puts his load down
        // and becomes 10; otherwise he becomes 11. CircuitDuPorteur has no case for either value,
        // so his round is suspended.
        if (Interf->etat_porteur == 4) {
            File(porteur, "Poser", 1, false, "Dettache", Interf->marchandise_courante_porteur, "",
                 Bascule(Interf->bool_porteur));
            Interf->etat_porteur = 10;
        } else {
            Interf->etat_porteur = 11;
        }
        OrientePersoEntite(soldat_plage, razadori, 20, false);
        AfficheDialogueNB(1, 1, 1, 15, 1);
    }
    // Once the dialogue is over the hero walks to pp_07cmi. Within 200 of it he is stopped,
    // released and made to put the load down, and etat_hero returns to 0.
    if (Interf->etat_hero == 10 && SansDialogue(Interf)) {
        File(razadori, "Defaut", 2, false, "Track", razadori);
        VaVers(razadori, "pp_07cmi");
        Interf->etat_hero = 11;
    } else if (Interf->etat_hero == 11 && Distance(razadori, "pp_07cmi") < 200.0f) {
        StopPerso(razadori);
        StopIa(razadori);
        PoseLaCharge(Interf);
        Interf->etat_hero = 0;
        // 10 goes back to state 3 with a new "Prendre" command for the load he had dropped; 11
        // starts the trip again from state 1.
        if (Interf->etat_porteur == 10) {
            Interf->etat_porteur = 3;
            OrientePersoEntite(porteur, "pp_12cmi", 20, false);
            File(porteur, "Prendre", 1, false, "", "", "", Bascule(Interf->bool_porteur));
            console << "le porteur reprend le sac" << std::endl;
        } else if (Interf->etat_porteur == 11) {
            Interf->etat_porteur = 1;
        }
    }
}

void CircuitDuPorteur(CInterfaceMoteur* Interf)
{
    // One trip runs from 1 to 5: set out, arrive, take the load, carry it, put it down. State 6
    // ends the work; values without a case, such as 11 or 667, leave the porter alone.
    int32_t& etat = Interf->etat_porteur;
    // A reference, so after UpdateMarchandiseCourantePorteur has changed the field, the next trip
    // handles the new load.
    const std::string& charge = Interf->marchandise_courante_porteur;
    switch (etat) {
    case 1:
        VaVers(porteur, "pp_08cmi", "Marcher", 10.0f);
        console << "le porteur part prendre le sac" << std::endl;
        etat = 2;
        break;
    case 2:
        if (!IsEnDeplacement(porteur)) {
            File(porteur, "Prendre", 1, false, "", "", "", Bascule(Interf->bool_porteur));
            console << "le porteur est arriv\xe9 et il prend le sac" << std::endl;
            etat = 3;
        }
        break;
    case 3:
        if (Interf->bool_porteur) {
            // The same flag marks the end of taking and of putting down, so it is cleared before
            // the next command that uses it.
            Interf->bool_porteur = 0;
            Attache(charge, porteur, "mainG", true);
            VaVers(porteur, "pp_01cmi");
            console << "le porteur a pris le sac et il repart vers la cantine" << std::endl;
            etat = 4;
        }
        break;
    case 4:
        // Both tests are needed: "pause sac" shows that he stands still with the load, and the
        // distance shows that he does so near the canteen and not on the way.
        if (GetPersoAnim(porteur) == "pause sac" && Distance(porteur, "pp_01cmi") < 500.0f) {
            File(porteur, "Poser", 1, false, "", "", "", Bascule(Interf->bool_porteur));
            console << "le porteur est arriv\xe9 a la cantine et il pose son sac" << std::endl;
            etat = 5;
        }
        break;
    case 5:
        if (Interf->bool_porteur) {
            Interf->bool_porteur = 0;
            Dettache(charge);
            console << "le porteur a fini de poser son sac" << std::endl;
            // With another load to carry the round starts again at 1; with none the porter is
            // finished.
            etat = UpdateMarchandiseCourantePorteur() ? 1 : 6;
        }
        break;
    case 6:
        // He is removed only while camera 3 is not active, so that he does not vanish in view.
        if (!DansCamera(3))
            Desactive(porteur);
        break;
    default:
        break;
    }
}

// ---- The dice game and the way back to the headquarters ----

void LigneSujet(const char* texte, uint8_t d)
{
    console << texte << (IsSujetOff(1, 1, 1, 32, d) ? 1 : 0) << std::endl;
}

void UnePartie(CInterfaceMoteur* Interf)
{
    // State 1 brings the hero to his seat, 2 plays the round and 3 settles it; 0 means no game. It
    // is called only inside the trigger t_jeu_des, so elsewhere the state waits.
    int32_t& jeu = Interf->jeu_des;
    switch (jeu) {
    case 1:
        if (SansDialogue(Interf)) {
            // On a replay the hero is already "assis" and no walk is ordered; state 2 then finds
            // him at rest and goes straight on.
            if (!PossedePersoObjetCommande(razadori) && GetPersoAnim(razadori) != "assis")
                VaVers(razadori, "t_her_joueurs", "Marcher", 1.0f, "", true);
            jeu = 2;
        }
        break;
    case 2:
        if (!IsEnDeplacement(razadori)) {
            StopIa(razadori);
            OrientePersoEntite(razadori, "t_oriente_jeu_des", 1, false);
            RangerObjetInventaire(razadori);
            File(razadori, "Assis", 1, true);
            File(razadori, "Donner", 2, true);
            File(joueur_a, "Lance", 2, true);
            // Written once, when the game starts, rather than in every frame
            // the game lasts.
            console << "fin du jeu" << std::endl;
            jeu = 3;
        }
        break;
    case 3:
        // The result waits until both the hero and joueur_a have used up their commands.
        if (!PossedePersoObjetCommande(razadori) && !PossedePersoObjetCommande(joueur_a)) {
            console << "fin du jeu2" << std::endl;
            // victoire_des counts the games won. From 0, the first and second games each give
            // three objects and raise it to 2; the third leads to dialogue 27 and state 10, the
            // beating.
            if (Interf->victoire_des == 2) {
                RunIa(razadori);
                AfficheDialogue(1, 1, 1, 27, 1, true);
                jeu = 10;
            } else {
                ClearSujet();
                // Wealth is measured before the winnings are added below, so the subjects offered
                // depend on what the hero had before this win.
                if (HerosRiche()) {
                    AddSujet(1, 1, 1, 32, 5);
                    AddSujet(1, 1, 1, 32, 4);
                } else {
                    SetSujetOn(1, 1, 1, 21, 5);
                    AddSujet(1, 1, 1, 21, 5);
                }
                AfficheDialogueEtListeSujet(1, 1, 1, 32, 1, true, true, true, true);
                console << "sujet reponse dea 32: 4, 5 " << std::endl;
                for (int i = 0; i < 3; ++i)
                    AddObjetInventaire(razadori, GenerePierrePrecieuse(), "");
                ++Interf->victoire_des;
                jeu = 0;
            }
        }
        break;
    default:
        break;
    }
}

void JeuDeDes(CInterfaceMoteur* Interf)
{
    // An answer is read from the subject that went off. The subjects are turned on again at once,
    // otherwise the same answer would be taken anew in each call.
    if (!IsModeSujetOrDialogue()) {
        if (IsSujetOff(1, 1, 1, 32, 5) || IsSujetOff(1, 1, 1, 32, 6)) {
            LigneSujet("1, 1, 1, 32, 5 off = ", 5);
            LigneSujet("1, 1, 1, 32, 6 off = ", 6);
            SetSujetOn(1, 1, 1, 32, 5);
            SetSujetOn(1, 1, 1, 32, 6);
            Interf->jeu_des = 1;
            console << "on accepte de rejouer" << std::endl;
        } else if (IsSujetOff(1, 1, 1, 32, 4) || IsSujetOff(1, 1, 1, 32, 7) || IsSujetOff(1, 1, 1, 21, 5)) {
            LigneSujet("1, 1, 1, 32, 4 off = ", 4);
            LigneSujet("1, 1, 1, 32, 7 off = ", 7);
            SetSujetOn(1, 1, 1, 32, 4);
            SetSujetOn(1, 1, 1, 32, 7);
            SetSujetOn(1, 1, 1, 21, 5);
            AfficheDialogue(1, 1, 1, 32, 3, true);
            LigneSujet("1, 1, 1, 32, 5 off = ", 5);
            LigneSujet("1, 1, 1, 32, 6 off = ", 6);
            File(razadori, "Debout", 1, true);
            console << "on refuse de rejouer" << std::endl;
        }
    }
    // The hero accepts when 2 is used and 3 is not. Turning 2 on again consumes the answer.
    if (IsSujetOff(1, 1, 1, 21, 2) && IsSujetOn(1, 1, 1, 21, 3)) {
        SetSujetOn(1, 1, 1, 21, 2);
        QuitModeSujet();
        Interf->jeu_des = 1;
        console << "on accepte de jouer" << std::endl;
    }
    if (IsSujetOff(1, 1, 1, 21, 3) && IsSujetOn(1, 1, 1, 21, 2)) {
        QuitModeSujet();
        ClearSujet();
        // Turning 2 off as well makes both tests false from the next call on, so the refusal is
        // handled once.
        SetSujetOff(1, 1, 1, 21, 2);
        AddSujet(1, 1, 1, 21, 4);
        AfficheListeSujet(true, false, false, true);
    }
    if (Interf->jeu_des == 0 && ActionPressee(Interf)) {
        if (IsDevant(razadori, joueur_a, 60, 0)) {
            ClearSujet();
            AddSujet(1, 1, 1, 21, 4);
            const bool riche = HerosRiche();
            for (uint8_t d : {2, 3, 5}) {
                // A rich hero gets 2 and 3, a poor one gets 5. For d = 2 the left side is false,
                // so it is skipped when riche is false; for d = 5 it is true, so it is skipped
                // when riche is true.
                if ((d == 5) == riche)
                    continue;
                SetSujetOn(1, 1, 1, 21, d);
                AddSujet(1, 1, 1, 21, d);
            }
            AfficheDialogueEtListeSujet(1, 1, 1, 21, 1, true, false, false, true);
            console << "dialogue joueur cool" << std::endl;
        } else if (IsDevant(razadori, joueur_t, 60, 0)) {
            AfficheSujetEvenement(1, 1, 1, 20, true, false, false, true);
        }
    }
    if (!DansTrigger("t_jeu_des", razadori)) {
        if (!PossedePersoObjetCommande(joueur_a) && !PossedePersoObjetCommande(joueur_t)) {
            // While the hero is away and both players are idle, 0 makes joueur_a throw, 1 makes
            // joueur_t throw, and 2 or 3 leaves them still for this call.
            const int r = host::Rand() % 4;
            if (r == 0)
                File(joueur_a, "Lance", 1, false);
            else if (r == 1)
                File(joueur_t, "Lance", 1, false);
        }
        // The invitation is given on coming within 420, as long as dialogue 1 of event 21 is still
        // the next one.
        if (Distance(razadori, joueur_a) < 420.0f && GetNumNextDialogue(1, 1, 1, 21) == 1) {
            ClearSujet();
            for (uint8_t d : {4, 2, 3})
                AddSujet(1, 1, 1, 21, d);
            AfficheDialogueEtListeSujet(1, 1, 1, 21, 1, true, false, false, true);
        }
    } else {
        UnePartie(Interf);
    }
}

void Raclee(CInterfaceMoteur* Interf)
{
    // Runs from 10 to 13: wait for the line, strike, fade, wake up. No case handles 13, and with
    // jeu_des at 10 or more Camp no longer calls JeuDeDes.
    int32_t& jeu = Interf->jeu_des;
    switch (jeu) {
    case 10:
        if (IsRepliquePlay(1, 1, 1, 27, 1, 3)) {
            StopCollision(joueur_a);
            StopCollision(joueur_t);
            File(joueur_a, "Attaque2", 2, false, "", "", "", Bascule(Interf->ellipse), razadori);
            File(joueur_t, "Attaque2", 2, false, "", "", "", nullptr, razadori);
            File(razadori, "Ecroule", 1, true);
            jeu = 11;
        }
        break;
    case 11: {
        const std::string anim = GetPersoAnim(razadori);
        // Both conditions are needed: the blows must be over and the hero down in one of the two
        // collapsed animations. The players' remaining commands are emptied before the fade.
        if (Interf->ellipse && (anim == "ecroule assis stand" || anim == "alonge ecroule")) {
            SuprimmeArgentRazadori();
            VidePersoObjetCommande(joueur_a);
            VidePersoObjetCommande(joueur_t);
            FadeIn(0);
            Interf->ellipse = 0;
            jeu = 12;
        }
        break;
    }
    case 12:
        // The camera change, the removal of the players and the hero's new pose wait until the
        // fade-in has ended, and FadeOut follows the removal.
        if (EndFadeIn()) {
            GoCamera(11);
            UnLock();
            StopIa(razadori);
            Desactive(joueur_t);
            Desactive(joueur_a);
            FadeOut(0);
            GoPersoObjetEtat(razadori, "se releve", true);
            RunCollision(cailloux);
            jeu = 13;
        }
        break;
    default:
        break;
    }
}

void RetourVersLeQG(CInterfaceMoteur* Interf)
{
    // Leaving state 2 for 10 makes this change happen once, when camera 6 is reached.
    if (Interf->etat_nathos == 2 && DansCamera(6)) {
        console << "on est assez loin du QG" << std::endl;
        Desactive(merops);
        ReplaceOrigine(aide_nathos);
        Place("t_nat_lpa", nathos);
        RunCollision(nathos);
        GoPersoObjetEtat(nathos, "pause", true);
        Interf->etat_aide_nathos = 8;
        Interf->etat_nathos = 10;
    }
}

} // namespace

// Runs one step of the sequence. The order lets a step use flags set before it in the same call:
// Coup precedes Morts, and Utiliser precedes Cailloux.
void Camp(CInterfaceMoteur* Interf)
{
    Entree(Interf);
    Pas(Interf);
    Utiliser(Interf);
    SujetsApresDialogues(Interf);
    Action(Interf);
    Coup(Interf);
    Morts(Interf);
    Cailloux(Interf);
    Patrouille(Interf);
    HerosRenvoye(Interf);
    AlerteDuPorteur(Interf);
    CircuitDuPorteur(Interf);
    // With the load on his back the hero can neither play dice nor trigger the return to the
    // headquarters. A load taken in Action during this call already counts.
    if (Interf->porte_sac)
        return;
    // Coup may have set 11 earlier in this call, and Raclee then takes over at once. A 10 set
    // inside JeuDeDes waits for the next call.
    if (Interf->jeu_des < 10)
        JeuDeDes(Interf);
    else
        Raclee(Interf);
    RetourVersLeQG(Interf);
}

} // namespace mission1
