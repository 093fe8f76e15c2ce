// Sequence 1, steps 8 to 10: the fall from the cliff, the three flashes of
// the village's other state after the hero comes back from it, and the
// passage into that state ("LOI") once he has drunk the drug.
#include <array>
#include <string>

#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/missions/m2/episode1.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_place.h"

namespace mission2 {

namespace {

// A white fade-in, and at its end the view of "LOI" from the same camera.
void FlashEntre(CInterfaceMoteur* Interf)
{
    // Called on pass after pass, with fade_or_not separating the two stages: the first call starts
    // the fade, later ones wait for its end. Raising compteur_flash there, from 0 to 1 for
    // instance, is what moves FlashsDeLOI on to the step that holds the view.
    if (!Interf->fade_or_not) {
        Interf->fade_or_not = true;
        Interf->cam_courante = GetNumCamera();
        FadeIn(0);
    } else if (FinFonduEntree()) {
        ++Interf->compteur_flash;
        Interf->fade_or_not = false;
        // Uses the camera noted when the fade began, not the one in force when it ends.
        LoadWarpNumero("wloi", CameraDeVue(Interf->cam_courante));
        Lock();
    }
}

void RetourALOR(CInterfaceMoteur* Interf)
{
    Interf->cam_courante = GetNumCamera();
    // Pairs with the Lock made when the view of "LOI" was put up, and comes after the camera has
    // been noted for the return view.
    UnLock();
    RefreshCamera();
    LoadWarpNumero("wlor", CameraDeVue(Interf->cam_courante));
    FadeOut(0);
}

// The size is written out: an entry too many does not compile, but a name removed without lowering
// 24 leaves a null pointer at the end, which the loop in Passe would hand to ChangeDecor.
const std::array<const char*, 24> kPassentAvecLui = {
    "t_noreorient_lor01", "t_chute",       "t_pas_chute",     "t_dans_fontaine", "x_lot",
    "x_lot01",            "x_lot02",       "x_lot03",         "x_lot04",         "x_lotobj",
    "p_hex",              "x_mtl",         "t_coupe_mtl",     "t_tissus_mtl",    "t_oriente_mtl",
    "t_oriente_verse",    "t_marche_mtl",  "t_histoire_lotus", "t_histoire_lotus1", "t_plage_lor",
    "t_escalier1_lor",    "t_escalier2_lor", "t_feu",         "x_jus",
};

// The village's cloths and recipients that are neither his nor in the
// machine go too, a recipient as the object its content shows.
void ObjetsQuiPassent(CInterfaceMoteur* Interf)
{
    const auto libre = [&](const char* objet) { return !PossedeObjet(razadori, objet); };
    const auto tissu = [&](const char* objet) {
        if (libre(objet) && Interf->tissus_dans_mtl != objet)
            ChangeDecor(objet, "LOI");
    };
    // The slot's content field picks which of its two objects passes: kVide sends the empty one,
    // anything else the full one. If coupe_dans_mtl is 2, slot 2 sends neither, as that recipient
    // is in the machine.
    const auto recipient = [&](int32_t slot) {
        const Recipient& r = *RecipientDuSlot(slot);
        if (libre(r.vide) && Interf->coupe_dans_mtl != slot)
            ChangeDecor(Interf->*r.contenu == kVide ? r.vide : r.plein, "LOI");
    };
    tissu("x_fbe");
    recipient(1);
    recipient(2);
    tissu("x_tis");
    tissu("x_tis2");
    tissu("x_tis03");
    recipient(3);
    recipient(4);
}

void Passe(CInterfaceMoteur* Interf)
{
    VidePersoObjetCommande(razadori);
    Interf->viens_de_LOR = true;
    Interf->sequence = 2;
    Interf->evenement = 0;
    LoadDecor("LOI", Interf);
    // This is the camera PassageVersLOI noted when it started the fade, so the new decor opens
    // from the same view number.
    GoCamera(Interf->cam_courante);
    UnLock();
    JouerMusique(48, 1, 1, 100, false, false);
    Interf->time_musique_game = 0.0f;
    Place("t_depart_kr1", krisis_propre);
    for (const char* entite : kPassentAvecLui)
        ChangeDecor(entite, "LOI");
    ObjetsQuiPassent(Interf);
    StopIa(razadori);
    // The sword is taken away for the stay in "LOI", and razadori_epee records that he had it.
    if (PossedeObjet(razadori, epee)) {
        RemoveObjetInventaire(razadori, epee);
        Interf->razadori_epee = true;
    }
    LesMortsSuivent(Interf);
}

} // namespace

void LesMortsSuivent(CInterfaceMoteur* Interf)
{
    // This character is given his new model alive or dead, and l1s_mort changes just his pose. The
    // three below are moved and changed only if they died. Models cross over here: created as
    // "l1s", he becomes "l2p", while the one created as "l2s" becomes "l1p".
    ReincarnePerso(lotophageH1_sale, lotophageH1_sale, "l2p");
    ReplaceOrigine(lotophageH1_sale);
    GoPersoObjetEtat(lotophageH1_sale, Interf->l1s_mort ? "mort pose" : "pause escalier", true);
    if (Interf->l2s_mort) {
        ChangeDecor(lotophageH2_sale, "LOI");
        ReincarnePerso(lotophageH2_sale, lotophageH2_sale, "l1p");
        GoPersoObjetEtat(lotophageH2_sale, "mort pose 2", true);
    }
    if (Interf->lfs_mort) {
        ChangeDecor(lotophageF_sale, "LOI");
        ReincarnePerso(lotophageF_sale, lotophageF_sale, "lfp");
        GoPersoObjetEtat(lotophageF_sale, "mort pose", true);
        Desactive(lotophage_neutre);
    }
    if (Interf->lfs2_mort) {
        ChangeDecor("p_lfs2", "LOI");
        ReincarnePerso("p_lfs2", "p_lfs2", "lfp");
        GoPersoObjetEtat("p_lfs2", "mort pose", true);
    }
}

bool ChuteDeLaFalaise(CInterfaceMoteur* Interf)
{
    // The second trigger cancels the first where they overlap, so the hero falls only in the part
    // of "t_chute" outside "t_pas_chute".
    if (!DansTrigger("t_chute", razadori) || DansTrigger("t_pas_chute", razadori))
        return false;
    Fixe();
    RunIa(razadori);
    // An even count means the village is on view, an odd one "LOI". Sequence 11 is entered with a
    // fade-in begun: at 2 with fade_or_not raised it is already running, at 1 it is started here.
    // At 2 with no flash under way, the fall goes to sequence 10.
    if (Interf->compteur_flash % 2 == 0) {
        if (Interf->fade_or_not) {
            Interf->sequence = 11;
        } else {
            EndFadeOut();
            Interf->sequence = 10;
        }
    } else {
        Interf->sequence = 11;
        FadeIn(0);
    }
    return true;
}

void FlashsDeLOI(CInterfaceMoteur* Interf)
{
    if (!Interf->viens_de_LOI)
        return;
    // Zero means the flashes have not been started, so the resets below are done once per return
    // from "LOI", on the first pass that gets here.
    if (Interf->time_flash == 0.0f) {
        for (uint8_t d = 2; d <= 6; ++d)
            SetSujetOn(2, 1, 3, 1, d);
        SetSujetOff(2, 1, 3, 1, 7);
        SetSujetOff(2, 1, 3, 1, 8);
        Interf->identite_krisis = false;
        Interf->lotus_krisis = false;
        Interf->parle_foret = false;
        Interf->time_flash = Maintenant(Interf);
    }
    const float t = Maintenant(Interf) - Interf->time_flash;
    // All delays count from the same start, not from the previous step: flashes begin after 3, 10
    // and 19 and end after 5, 13 and 22. The fade is part of that span, so the first view lasts
    // less than 2. Even counts wait for a flash, odd ones hold it.
    switch (Interf->compteur_flash) {
    case 0:
        if (t > 3.0f)
            FlashEntre(Interf);
        break;
    case 1:
        if (t > 5.0f) {
            Interf->compteur_flash = 2;
            RetourALOR(Interf);
        }
        break;
    case 2:
        if (t > 10.0f)
            FlashEntre(Interf);
        break;
    case 3:
        if (t > 13.0f) {
            Interf->compteur_flash = 4;
            RetourALOR(Interf);
        }
        break;
    case 4:
        if (t > 19.0f)
            FlashEntre(Interf);
        break;
    case 5:
        if (t > 22.0f) {
            Interf->compteur_flash = 0;
            // Lowering this stops the series, and the zeroed time lets a later return start it
            // from the beginning.
            Interf->viens_de_LOI = false;
            Interf->time_flash = 0.0f;
            RetourALOR(Interf);
            // Must follow RetourALOR, which writes the current camera into this field.
            Interf->cam_courante = 0;
        }
        break;
    default:
        break;
    }
}

bool PassageVersLOI(CInterfaceMoteur* Interf)
{
    if (Interf->evenement != 1 || AnimHeros() != "pause pot")
        return false;
    // An empty list means the drinking is over. The five "Defaut" queued here fill it again, so
    // the following passes go on to wait for the fade instead of starting another.
    if (FileVide(razadori)) {
        Interf->cam_courante = GetNumCamera();
        FadeIn(0);
        File(razadori, "Defaut", 5);
        StopChannelMusique(1);
        return true;
    }
    // Only the fade started above: a list not yet empty may be the drink
    // itself, before any fade.
    if (EndFadeIn())
        Passe(Interf);
    return false;
}

} // namespace mission2
