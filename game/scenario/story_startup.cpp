/*
 * Loads the story's shared resources, releases them, and turns two hand commands into queued hero
 * actions. InitScript installs ExitGame as the exit callback before it loads anything, so the
 * release is in place from the start. The dialogue object travels through the global pCDialogue,
 * which InitDialogues fills and ExitGame frees. EntryAllFrameCall stands apart from that cycle: it
 * asks what the hero holds afresh on each call and keeps no state of its own.
 */
#include "game/scenario/story_startup.h"

#include <cfloat>
#include <string>

#include "engine/core/console.h"
#include "game/common/dialogue.h"
#include "game/entities/script_actions.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_music.h"
#include "game/state/interface_moteur.h"

// The closing null takes one of the 54 slots, so a further name means raising the size here and in
// the header's declaration.
const char* const ListeMusiques[54] = {
    "teaser",   "lac_ext",  "lac_int",  "cmi_zic",  "mah",      "cel",      "ale",      "asp",      "cm2",
    "cm3",      "conf",     "for",      "ic1",      "les",      "lor",      "mak",      "mon",      "pdc",
    "por",      "sty",      "sub",      "tme_ext",  "tme_arc",  "tme_arc1", "tme_arc2", "tme_arc3", "tme_arc4",
    "tme_arc5", "tme_arc6", "ep2",      "tar",      "nef_zic",  "pag_zic1", "conf_zic", "cm3_zic",  "for_zic",
    "pag_zic2", "rythme1",  "rythme2",  "rythme3",  "rythme4",  "rythme5",  "tar_zic",  "asp_zic",  "amb_gen1",
    "amb_gen2", "cyclope1", "cyclope2", "loi_zic",  "cel_zic",  "eol_zic1", "eol_zic2", "sty_zic",  nullptr,
};

namespace {

// Once on the hero, not cumulative, with no flag, orientation or target.
void QueueOnHero(const char* commande, const char* calback, const std::string& param2 = {})
{
    SendPersoObjetCommande(razadori, commande, 1, false, calback, razadori, param2);
}

} // namespace

void InitMusiques() { InitialiseMusiques(ListeMusiques); }

void InitDialogues()
{
    InitialiseDialogue("dialogue.txt", &pCDialogue);
    // Comes after the load, which receives the pointer's address and can change it.
    SetDialogueClass(pCDialogue);
}

void InitScript(CInterfaceMoteur*)
{
    // What is made here goes when the game state does, at the latest.
    CInterfaceMoteur::onExitGame = ExitGame;
    InitMusiques();
    InitDialogues();
    InitNameLieuxDecors("lieux.txt");
}

void InitEffetGenerique(CInterfaceMoteur*)
{
    for (const char* fondu : {"fondu_in_blanc", "fondu_out_blanc", "fondu_in_noir", "fondu_out_noir"})
        NouvelEffet(fondu, true);
}

void ExitGame(CInterfaceMoteur*)
{
    Vezaziz::console << "Terminate: delete dialogue " << std::endl;
    FreeDialogue(&pCDialogue);
    Vezaziz::console << "Terlinate: delete nom lieux / decors" << std::endl;
    FreeNameLieuxDecors();
}

void InitSorts() {}

void EntryAllFrameCall(CInterfaceMoteur* Interf)
{
    // A nonzero result here leaves both commands unread for this call.
    if (GetIa(GetPJ()))
        return;
    // The second command is tested only when this one is absent, so one call queues at most one
    // action.
    if (Interf->GetCommandeR(CInterfaceMoteur::epee)) {
        if (Interf->porte_sac)
            return;
        // An empty hand draws the sword if the hero owns it, the sword in hand is put back, and
        // another object in hand makes the command do nothing.
        const std::string enMain = AObjetMain(razadori);
        if (enMain.empty() && PossedeObjet(razadori, epee))
            QueueOnHero("Sortir epee", "MetEnMain", epee);
        else if (enMain == epee)
            QueueOnHero("Rentrer epee", "EnleveEnMain");
    } else if (Interf->GetCommandeR(CInterfaceMoteur::enleve_en_main)) {
        if (Interf->porte_sac)
            return;
        const std::string enMain = AObjetMain(razadori);
        if (enMain.empty())
            return;
        // The callback is the same for whatever is held; only the command name depends on the
        // object.
        QueueOnHero(enMain == "x_epee" ? "Rentrer epee" : "Ranger trousse", "EnleveEnMain");
    }
}
