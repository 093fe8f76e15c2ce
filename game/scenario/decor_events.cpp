/*
 * Runs the per-frame behaviour of the decors: their functions keep an ambience sound going or stop
 * it, restart torches and fires that have gone out, and answer the action command at doors and
 * objects. Because they are called again each frame, they test what is already playing, burning or
 * set before starting it. Helpers in the unnamed namespace hold most of those tests; effect
 * instances and progress values live in CInterfaceMoteur, apart from the CM3 torch. Some steps are
 * handed over as callback names that run once a queued action has been played.
 */
#include "game/scenario/decor_events.h"

#include <initializer_list>

#include "engine/core/console.h"
#include "game/entities/effects.h"
#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_pickup.h"
#include "game/scenario/script_place.h"
#include "game/state/interface_moteur.h"

namespace {

using CIM = CInterfaceMoteur;

constexpr short kCanalMusique = 1;
constexpr short kCanalAmbiance = 2;

// The torch of CM3 lives for the program run only.
int idEffTorcheCM3 = -1;

// The test keeps a sound that is already playing from being started again each frame. Nothing on
// the channel is stopped here, unlike in SeuleAmbiance.
void Ambiance(short index, short volume)
{
    if (!IsMusiquePlaying(index))
        JouerAmbianceBruitage(index, 1, kCanalAmbiance, volume, false, false);
}

// The same, but whatever else plays on the ambience channel stops first.
void SeuleAmbiance(short index)
{
    if (!IsMusiquePlaying(index)) {
        StopChannelMusique(kCanalAmbiance);
        JouerAmbianceBruitage(index, 1, kCanalAmbiance, 100, false, false);
    }
}

// Stops whatever the ambience channel still plays, such as the sound of the decor just left.
void Silence()
{
    if (IsChannelPlaying(kCanalAmbiance))
        StopChannelMusique(kCanalAmbiance);
}

// Whether instance of the named effect still runs; a missing effect runs
// nothing.
bool EffetActif(const char* nom, int instance)
{
    // -1 is what Demarre returns without the effect, so its result can be stored and tested again
    // on the next frame.
    const CEffets* effet = CEffets::GetEffectName(nom);
    return effet != nullptr && instance != -1 && effet->IsActif(instance);
}

// Starts the named effect on the trigger; its instance, or -1 without the
// effect.
int Demarre(const char* nom, const char* trigger)
{
    CEffets* effet = CEffets::GetEffectName(nom);
    return effet != nullptr ? effet->Start(trigger, "", false) : -1;
}

// Torches on each trigger, the first one's instance kept, while the last
// started no longer burns.
void Torches(int& instance, std::initializer_list<const char*> triggers)
{
    // The first trigger's instance stands for the whole group: once it has ended, the effect is
    // started on each trigger again. Without the fir effect the instance becomes -1 and the start
    // is tried again on the next frame.
    if (EffetActif("fir", instance))
        return;
    bool premiere = true;
    for (const char* trigger : triggers) {
        const int n = Demarre("fir", trigger);
        if (premiere)
            instance = n;
        premiere = false;
    }
}

bool DevantHeros(const std::string& ent) { return IsDevant(razadori, ent, 60.0f, 0.0f, ""); }

void Joue(const std::string& ent, const char* commande) { SendPersoObjetCommande(ent, commande, 1, false); }

// A door opens on this side; its other side is shown closed.
void OuvrePorte(const std::string& ici, const std::string& autreCote)
{
    Joue(ici, "Action");
    GoPersoObjetEtat(autreCote, "closed", true);
}

bool DansCameras(std::initializer_list<int> cameras)
{
    for (const int camera : cameras)
        if (DansCamera(camera))
            return true;
    return false;
}

bool SurLePont() { return DansTrigger("t_por_pont01", razadori, "") || DansTrigger("t_por_pont02", razadori, ""); }

} // namespace

void EvenementMON(CInterfaceMoteur*) { Ambiance(16, 100); }
void EvenementMAH(CInterfaceMoteur*) { Ambiance(4, 100); }
void EvenementFOR(CInterfaceMoteur*) { Ambiance(11, 100); }
void EvenementSUB(CInterfaceMoteur*) { Ambiance(20, 100); }
void EvenementMAK(CInterfaceMoteur*) { Ambiance(15, 10); }
void EvenementIC1(CInterfaceMoteur*) { Ambiance(3, 50); }
void EvenementIC2(CInterfaceMoteur*) { Ambiance(3, 50); }
void EvenementLES(CInterfaceMoteur*) { Ambiance(13, 100); }
void EvenementSTY(CInterfaceMoteur*) { Ambiance(19, 50); }
void EvenementCEL(CInterfaceMoteur*) { Ambiance(5, 100); }
void EvenementTAR(CInterfaceMoteur*) { Ambiance(30, 100); }
void EvenementENF(CInterfaceMoteur*) { Ambiance(6, 100); }
void EvenementASP(CInterfaceMoteur*) { Ambiance(7, 100); }
void EvenementAS2(CInterfaceMoteur*) { Ambiance(7, 100); }
void EvenementCON(CInterfaceMoteur*) { Ambiance(10, 50); }
void EvenementEP2(CInterfaceMoteur*) { Ambiance(29, 50); }
void EvenementTME(CInterfaceMoteur*) { Silence(); }
void EvenementSAJ(CInterfaceMoteur*) { Silence(); }
void EvenementEP1(CInterfaceMoteur*) { Silence(); }
void EvenementSLU(CInterfaceMoteur*) { Silence(); }

void EvenementLAC(CInterfaceMoteur*)
{
    // Two sounds share the channel here, chosen by DansCameras: cameras 1, 2, 3, 4, 6 and 7 give
    // sound 1 at volume 100, otherwise sound 2 plays at 30.
    if (DansCameras({1, 2, 3, 4, 6, 7}))
        Ambiance(1, 100);
    else
        Ambiance(2, 30);
}

void EvenementLOR(CInterfaceMoteur* Interf)
{
    if (!EffetActif("feu", Interf->idEffFeuMtl))
        Interf->idEffFeuMtl = Demarre("feu", "t_feu");
    Silence();
}

// Shares idEffFeuMtl with EvenementLOR, so a fire still running from one decor is not started
// again in the other.
void EvenementLOI(CInterfaceMoteur* Interf) { EvenementLOR(Interf); }

void EvenementGEO(CInterfaceMoteur* Interf)
{
    Torches(Interf->idEffTorcheQGN, {"t_torche01", "t_torche02", "t_torche03", "t_torche04", "t_torche05", "t_torche07",
                                     "t_torche08", "t_torche09", "t_torche12", "t_torche13", "t_torche14", "t_torche15"});
    Silence();
}

void EvenementPAG(CInterfaceMoteur*)
{
    Silence();
    // Starts the music only when its channel is idle, so an active gorgone does not restart it
    // each frame; once gorgone is inactive the channel is stopped.
    if (!IsChannelPlaying(kCanalMusique) && IsActive(gorgone)) {
        StopMusique(36);
        JouerMusique(36, 1, kCanalMusique, 100, false, false);
    } else if (!IsActive(gorgone)) {
        StopChannelMusique(kCanalMusique);
    }
}

void EvenementPOR(CInterfaceMoteur* Interf)
{
    if (Interf->GetCommandeR(CIM::action)) {
        // The else keeps one press from undoing itself: after the move to t_haut_echelle a
        // separate second test would find the hero at the top and send him back down.
        if (DansTrigger("t_bas_echelle", razadori, ""))
            Place("t_haut_echelle", razadori, "");
        else if (DansTrigger("t_haut_echelle", razadori, ""))
            Place("t_bas_echelle", razadori, "");
    }
    // bruitpasrazadori remembers whether the footstep sound is replaced, so both branches act only
    // on stepping on or off the bridge and not each frame.
    if (Interf->bruitpasrazadori == 0 && SurLePont()) {
        Vezaziz::console << "sur le pont" << std::endl;
        SuprimeRemplacementBruitage("pas", razadori);
        RemplaceBruitage("pas", "pasbois", razadori);
        Interf->bruitpasrazadori = 1;
        // "t_pont03" is the town's bridge: until the town has been loaded
        // the trigger does not exist, and asking for it would stop the
        // game with an error box. The hero in the port cannot be in it.
        if (Interf->etat_lestrygon3_pont == 0 && IsTrigger("t_pont03") != nullptr &&
            DansTrigger("t_pont03", razadori, ""))
            Interf->etat_lestrygon3_pont = 10;
    } else if (Interf->bruitpasrazadori != 0 && !SurLePont()) {
        SuprimeRemplacementBruitage("pas", razadori);
        Interf->bruitpasrazadori = 0;
    }
    Ambiance(18, 100);
}

void EvenementQGN(CInterfaceMoteur* Interf)
{
    Torches(Interf->idEffTorcheQGN,
            {"t_qgn_torche01", "t_qgn_torche02", "t_qgn_torche03", "t_qgn_torche04", "t_qgn_torche05"});
    if (Interf->GetCommandeR(CIM::action)) {
        if (DevantHeros("x_pqgqgn")) {
            // One door object serves three ways out; the first active trigger, in this order,
            // decides which far side is shown closed. With none of them active the door stays as
            // it is.
            if (IsActive("t_qgncm201"))
                OuvrePorte("x_pqgqgn", "x_pqgcm2");
            else if (IsActive("t_qgncm301"))
                OuvrePorte("x_pqgqgn", "x_pqgcm3");
            else if (IsActive("t_qgncmi01"))
                OuvrePorte("x_pqgqgn", "x_pqgcmi");
        } else if (DevantHeros("x_cas")) {
            PrendreSol(razadori, "x_cas", "affiche");
        }
    }
    Silence();
}

void EvenementCM2(CInterfaceMoteur* Interf)
{
    if (Interf->GetCommandeR(CIM::action)) {
        if (IsDevantPivot(razadori, "x_pqgcm2")) {
            OuvrePorte("x_pqgcm2", "x_pqgqgn");
        } else if (DevantHeros("x_popcm2")) {
            // Without Koppeas there is nobody to let in.
            if (CPerso* kop = IsPerso(koppeas); kop != nullptr && kop->GetNameDecor() != "CM2") {
                // Koppeas is being brought in: his collision is stopped here, and the RunCollision
                // callback queued with his first walk turns it on again.
                StopCollision(koppeas);
                // When the door's action has been played, Place runs with t_cm2_kop and koppeas,
                // putting him at that trigger. The steps below follow only if this call returns
                // true.
                if (SendPersoObjetCommande("x_popcm2", "Action", 1, false, "Place", "t_cm2_kop", koppeas)) {
                    SendPersoObjetCommande(koppeas, "Marcher", 1, false, "RunCollision", koppeas);
                    SendPersoObjetCommande(koppeas, "Marcher", 1, false, "Active", "t_cm2pdc01");
                    GoPersoObjetEtat("x_poppdc", "closed", true);
                    Joue(razadori, "Reculer");
                    Interf->etat_kopeas = 11;
                }
            } else if (kop != nullptr) {
                OuvrePorte("x_popcm2", "x_poppdc");
            }
        } else if (ISOriente2D(razadori, bouteille, 60.0f, "") && Distance(razadori, bouteille, "", "") < 200.0f) {
            PrendreSol(razadori, bouteille, "affiche");
        }
    }
    Ambiance(8, 100);
}

void EvenementCMI(CInterfaceMoteur* Interf)
{
    if (Interf->GetCommandeR(CIM::action)) {
        if (IsDevantPivot(razadori, "x_pqgcmi"))
            OuvrePorte("x_pqgcmi", "x_pqgqgn");
        else if (DevantHeros(bouteille))
            PrendreSol(razadori, bouteille, "affiche");
    }
    if (DansCameras({1, 2, 4, 10}))
        Ambiance(3, 50);
    else
        Ambiance(8, 30);
}

void EvenementCM3(CInterfaceMoteur* Interf)
{
    if (!EffetActif("fir", idEffTorcheCM3)) {
        Vezaziz::console << "on demarre la torche dans cm3" << std::endl;
        idEffTorcheCM3 = Demarre("fir", "t_cm3_torche");
    }
    if (Interf->GetCommandeR(CIM::action)) {
        if (IsDevantPivot(razadori, "x_pqgcm3"))
            OuvrePorte("x_pqgcm3", "x_pqgqgn");
        else if (IsDevantPivot(razadori, "x_pnecm3"))
            Vezaziz::console << "devant pivot porte ne " << std::endl;
        else if (DevantHeros(bouteille))
            PrendreSol(razadori, bouteille, "affiche");
    }
    SeuleAmbiance(9);
}

void EvenementPDC(CInterfaceMoteur* Interf)
{
    // The door answers only once etat_hero is past 30: at 30 it stays as it is, at 31 it opens.
    if (Interf->GetCommandeR(CIM::action) && DevantHeros("x_poppdc") && Interf->etat_hero > 30)
        OuvrePorte("x_poppdc", "x_popcm2");
    Ambiance(17, 100);
}

void EvenementALE(CInterfaceMoteur* Interf)
{
    Torches(Interf->idEffTorcheALE, {"t_torche_ale01", "t_torche_ale02"});
    // First half of a two-part scene: the closed test keeps a press on an opened door from
    // starting the dialogue again.
    if (Interf->GetCommandeR(CIM::action) && DevantHeros("x_pneale") && GetObjetAnim("x_pneale") == "closed") {
        RunIa(razadori);
        AfficheDialogueNB(1, 1, 1, 18, 7);
        PrendreObjetInventaire(razadori, "x_lpa");
        OrientePersoEntite(razadori, "x_pneale", 20, false);
        Joue(razadori, "Montre");
    }
    // Second half, reached once the reply has been played and dialogue mode has ended: the door
    // opens, with StopIa for the hero as its callback. The first five numbers must match those
    // given to AfficheDialogueNB above.
    if (IsRepliquePlay(1, 1, 1, 18, 7, 1) && !IsModeDialogue()) {
        SendPersoObjetCommande("x_pneale", "Action", 1, false, "StopIa", razadori);
        GoPersoObjetEtat("x_pnecm3", "closed", true);
        // Clears the played mark, without which this block would send the door command again each
        // frame.
        ResetRepliquePlay(1, 1, 1, 18, 7, 1);
    }
    SeuleAmbiance(6);
}
