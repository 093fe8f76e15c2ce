// Back from the other village to the ordinary one once the hero has spent
// his tries (`nombre_essais` 3 to 9): a white fade, then in one pass the
// decor, camera and music of "LOR", the triggers and objects the two states
// share, his sword, and the lotus-eaters in their ordinary forms.
#include <array>

#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/missions/m2/episode1.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_place.h"

namespace mission2 {

namespace {

// Marks the return's fade as running.
constexpr int32_t kFonduDuRetour = 13;

const std::array<const char*, 24> kRevientAvecLui = {
    "t_noreorient_lor01", "x_lot",           "t_chute",         "t_pas_chute",     "t_dans_fontaine",
    "x_lot01",            "x_lot02",         "x_lot03",         "x_lot04",         "x_lotobj",
    "p_hex",              "x_mtl",           "t_coupe_mtl",     "t_tissus_mtl",    "t_marche_mtl",
    "t_oriente_mtl",      "t_oriente_verse", "t_histoire_lotus1", "t_histoire_lotus", "t_plage_lor",
    "t_escalier1_lor",    "t_escalier2_lor", "t_feu",           "x_jus",
};

// The cloths and recipients neither his nor in the machine; ownership is
// asked of the empty recipient's name.
void ObjetsQuiReviennent(CInterfaceMoteur* Interf)
{
    const auto libre = [](const char* objet) { return !PossedeObjet(razadori, objet); };
    const auto tissu = [&](const char* objet) {
        if (libre(objet) && Interf->tissus_dans_mtl != objet)
            ChangeDecor(objet, "LOR");
    };
    const auto recipient = [&](int32_t slot) {
        const Recipient& r = *RecipientDuSlot(slot);
        if (libre(r.vide) && Interf->coupe_dans_mtl != slot)
            ChangeDecor(Interf->*r.contenu == kVide ? r.vide : r.plein, "LOR");
    };
    tissu("x_fbe");
    for (int32_t slot = 1; slot <= 4; ++slot)
        recipient(slot);
    tissu("x_tis");
    tissu("x_tis2");
    tissu("x_tis03");
}

void LesLotophagesRedeviennent(CInterfaceMoteur* Interf)
{
    ReincarnePerso(lotophageH1_sale, lotophageH1_sale, "l1s");
    ReplaceOrigine(lotophageH1_sale);
    GoPersoObjetEtat(lotophageH1_sale, Interf->l1s_mort ? "mort pose" : "pause", true);
    static const std::string kLfs2 = "p_lfs2";
    const struct {
        std::uint8_t CInterfaceMoteur::*mort;
        const std::string& nom;
        const char* modele;
    } morts[] = {
        {&CInterfaceMoteur::l2s_mort, lotophageH2_sale, "l2s"},
        {&CInterfaceMoteur::lfs_mort, lotophageF_sale, "lfs"},
        {&CInterfaceMoteur::lfs2_mort, kLfs2, "lfs"},
    };
    for (const auto& m : morts)
        if (Interf->*m.mort) {
            ChangeDecor(m.nom, "LOR");
            ReincarnePerso(m.nom, m.nom, m.modele);
            GoPersoObjetEtat(m.nom, "mort pose", true);
        }
}

void Revient(CInterfaceMoteur* Interf)
{
    GoPersoObjetEtat(razadori, "pause", true);
    GoPersoObjetEtat(krisis_propre, "pause", true);
    Desactive(krisis_propre);
    Place("t_depart_kr1", krisis_propre);
    Interf->cam_courante = GetNumCamera();
    LoadDecor("LOR", Interf);
    GoCamera(Interf->cam_courante);
    UnLock();
    JouerMusique(44, 1, 1, 100, false, false);
    Interf->time_musique_game = 0.0f;
    for (const char* entite : kRevientAvecLui)
        ChangeDecor(entite, "LOR");
    ObjetsQuiReviennent(Interf);
    Interf->Evenement(0);
    Interf->Sequence(1);
    Interf->nombre_essais = 0;
    Interf->viens_de_LOI = true;
    if (Interf->razadori_epee)
        AddObjetInventaire(razadori, epee, "");
    LesLotophagesRedeviennent(Interf);
}

} // namespace

bool RetourVersLOR(CInterfaceMoteur* Interf)
{
    if (Interf->nombre_essais >= 3 && Interf->nombre_essais < 10) {
        StopChannelMusique(1);
        FadeIn(0);
        Interf->nombre_essais = kFonduDuRetour;
        return true;
    }
    // The end of any fade-in is taken here. A game saved during the return's
    // fade has no fade running once loaded: the return goes on at once
    // rather than waiting for good.
    if (FinFonduEntree() && Interf->nombre_essais == kFonduDuRetour) {
        Revient(Interf);
        return true;
    }
    return false;
}

} // namespace mission2
