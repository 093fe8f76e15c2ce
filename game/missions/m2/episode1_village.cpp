// Sequence 1, the village "LOR" in its ordinary state: the order of the
// pass, and the steps that keep the hero's own state (music, his subject
// list, pick-ups, stance, sounds, the swaps of empty and full recipients).
#include <ostream>

#include "engine/core/console.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_texture_maps.h"
#include "game/missions/m2/episode1.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_pickup.h"
#include "game/entities/script_positions.h"

namespace mission2 {

namespace {

// The engine turns a chosen subject off, so "off" reads as "picked". It stays so until
// ListeOffertePlusTard turns it on again.
bool Choisi(uint8_t k) { return IsSujetOff(2, 1, 1, 24, k); }

void ListeOffertePlusTard()
{
    for (uint8_t k = 1; k <= 4; ++k)
        SetSujetOn(2, 1, 1, 24, k);
}

// Seeds go into the machine when the hero stands before "t_tissus_mtl" and is also turned to it;
// otherwise they are put down where he is. In the machine, "x_glt_mtl" takes the place of the
// "x_glt" in his hand. It returns true in both cases, which ends the village's pass.
bool PoseLesGraines(CInterfaceMoteur* Interf)
{
    if (IsDevant(razadori, "t_tissus_mtl", 60.0f, 0.0f) && ISOriente2D(razadori, "t_tissus_mtl", 30.0f, "")) {
        File(razadori, "Prendre debout");
        EnleveEnMain(razadori);
        Active("x_glt_mtl");
        // Seeds count as being in the machine just when a cloth is there to hold them; without one
        // they are attached to "x_jus" and graines_dans_mtl is not raised.
        if (!Interf->tissus_dans_mtl.empty()) {
            Interf->graines_dans_mtl = true;
            Attache("x_glt_mtl", "x_mtl", "tissu", true);
        } else {
            Attache("x_glt_mtl", "x_jus", "", true);
        }
    } else {
        SendPersoObjetCommande(razadori, "Prendre debout", 1, false, "EnleveEnMain", razadori, "x_glt");
    }
    return true;
}

bool EstRecipient(const std::string& objet)
{
    for (const Recipient& r : kRecipients)
        if (objet == r.vide || objet == r.plein)
            return true;
    return false;
}

} // namespace

bool ListeDuHeros(CInterfaceMoteur* Interf, bool repasFinitLePassage)
{
    // While a list or a conversation is open, the subjects are not read, so a choice is acted on
    // after it closes.
    if (IsModeSujet() || IsModeDialogue())
        return false;
    if (Choisi(1)) {
        ListeOffertePlusTard();
        Razadori_Boit_Les_Pots(Interf);
    } else if (Choisi(2)) {
        if (!HerosTient("x_glt"))
            return false;
        ListeOffertePlusTard();
        RunIa(razadori);
        SendPersoObjetCommande(razadori, "Manger graines", 1, false, "", "", "", "", "", "", BasculeGameOver(Interf),
                               razadori);
        // The caller decides whether a meal ends its pass. ActionsDesPots passes false, so the
        // seeds' sound and the recipient swap still run after it.
        return repasFinitLePassage;
    } else if (Choisi(3)) {
        ListeOffertePlusTard();
        Razadori_Remplit_Les_Pots(Interf);
    } else if (Choisi(4)) {
        ListeOffertePlusTard();
        if (HerosTient("x_glt"))
            return PoseLesGraines(Interf);
        Razadori_Pose_Les_Pots(Interf);
    }
    return false;
}

// A pick-up asked for earlier waits in type_tissus, where 0 means none, until the hero is back in
// "pause". Codes up to 4 are taken with PrendreSol; a 5 goes through PrendrePotSol and also loses
// its collisions. A code with no object is left as it is.
void RamassageEnAttente(CInterfaceMoteur* Interf)
{
    if (Interf->type_tissus == 0 || AnimHeros() != "pause")
        return;
    Vezaziz::console << "           CHOIX DU TISSUS        " << Interf->type_tissus << std::endl;
    const char* objet = ObjetDuCode(Interf->type_tissus);
    if (objet == nullptr)
        return;
    // Copied before the field is cleared, because the test below still needs it; the clearing
    // keeps the object from being taken twice.
    const int32_t code = Interf->type_tissus;
    Interf->type_tissus = 0;
    if (code <= 4) {
        PrendreSol(razadori, objet, "affiche");
    } else {
        PrendrePotSol(razadori, objet);
        StopCollision(objet);
    }
    StopIa(razadori);
}

// Same two-stage use of chute_objet as the palace makes for the shield, here for any recipient,
// empty or full, and ending in the "pause pot" pose.
void PoseApresReception(CInterfaceMoteur* Interf)
{
    const std::string anim = AnimHeros();
    if (EstRecipient(AObjetMain(razadori)) && Interf->chute_objet == 0 && anim == "reception")
        Interf->chute_objet = 1;
    else if (Interf->chute_objet != 0 && anim == "pause") {
        GoPersoObjetEtat(razadori, "pause pot", true);
        Interf->chute_objet = 0;
    }
}

// The gesture lasts several passes, so prend_graines limits the sound to one per gesture. It is
// lowered once the gesture is over with the seeds still in hand, ready for the next one.
void SonDesGraines(CInterfaceMoteur* Interf)
{
    const bool geste = AnimHeros() == "prendre sol - pause";
    const bool graines = AObjetMain(razadori) == "x_glt";
    if (geste && !Interf->prend_graines && graines) {
        Interf->prend_graines = true;
        JouerBruitage("eau_bouge", "x_glt", 100, 300.0f, 4000.0f, false);
    } else if (Interf->prend_graines && !geste && graines) {
        Interf->prend_graines = false;
    }
}

// Each request is cleared before the hand is examined, so one raised with no matching recipient in
// hand is dropped instead of waiting for a later object.
void EchangeDesRecipients(CInterfaceMoteur* Interf, bool teinteLEau)
{
    if (Interf->razadori_remplit) {
        Interf->razadori_remplit = false;
        if (const Recipient* r = RecipientVideEnMain()) {
            if (teinteLEau) {
                // Restoring first makes the result independent of the previous filling: a
                // recipient that held the drug and now holds water gets its water texture back,
                // and the drug's is applied just when the content field says so.
                RestoreMap(r->plein);
                if (Interf->*r->contenu == kDrogue)
                    ChangeMap(r->plein, kMapEau, kMapDrogue);
            }
            RemoveObjetInventaire(razadori, r->vide);
            StopCollision(r->plein);
            MetEnMain(razadori, r->plein, "");
        }
    }
    if (Interf->razadori_boit) {
        Interf->razadori_boit = false;
        if (const Recipient* r = RecipientPleinEnMain()) {
            RestoreMap(r->plein);
            RemoveObjetInventaire(razadori, r->plein);
            StopCollision(r->vide);
            MetEnMain(razadori, r->vide, "");
        }
    }
}

void Village(CInterfaceMoteur* Interf)
{
    EntretientMusique(Interf, 44);
    if (ListeDuHeros(Interf))
        return;
    if (IsActive(krisis_propre))
        Desactive(krisis_propre);
    RamassageEnAttente(Interf);
    PoseApresReception(Interf);
    SonDesGraines(Interf);
    BruitsDePas(Interf);
    if (ChuteDeLaFalaise(Interf))
        return;
    // Flashes are held back anywhere inside "t_chute", even where "t_pas_chute" also applies and
    // the fall above did not start.
    if (!DansTrigger("t_chute", razadori))
        FlashsDeLOI(Interf);
    if (PassageVersLOI(Interf))
        return;
    PosePotParterre(Interf);
    Animation_Machine(Interf);
    EchangeDesRecipients(Interf);
    // True means she has just begun to lead the hero, so the same press of action must not also
    // reach the steps below.
    if (FemmeDuTemple(Interf))
        return;
    RencontresDesLotophages(Interf);
    EchangeAvecL1S(Interf);
    if (CommandeAction(Interf))
        return;
    CommandeUtiliser(Interf);
}

} // namespace mission2
