// Sequence 20 of episode 1: the developers' chapter menu ("-menu"). The
// subject list 100.100.2.1 offers seven starting points: the village at its
// beginning or with the full pot in hand, the village's other state "LOI",
// the forest, and the gorgon's palace with the sword, without it, or with
// the gorgon left passive. Each choice readies the hero, the decor and the
// story for its point; the village runs under the menu (EntryMission2Episode1).
#include <array>
#include <ostream>
#include <string>

#include "engine/core/console.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/missions/m2/episode1.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"

namespace mission2 {

namespace {

// What "LOR" and "LOI" share, carried into "LOI" where it stands.
constexpr std::array<const char*, 24> kPartagesAvecLOI = {
    "t_noreorient_lor01", "t_chute",          "t_pas_chute",       "t_dans_fontaine", "x_lot",
    "x_lot01",            "x_lot02",          "x_lot03",           "x_lot04",         "x_lotobj",
    "p_hex",              "x_mtl",            "t_coupe_mtl",       "t_tissus_mtl",    "t_oriente_mtl",
    "t_oriente_verse",    "t_marche_mtl",     "t_histoire_lotus",  "t_histoire_lotus1", "t_plage_lor",
    "t_escalier1_lor",    "t_escalier2_lor",  "t_feu",             "x_jus",
};

// A loose cloth follows unless it lies in the machine or he has it.
void SuitSiLibre(const std::string& objet, bool dansLaMachine, const std::string& deplace)
{
    if (!PossedeObjet(razadori, objet) && !dansLaMachine)
        ChangeDecor(deplace, "LOI");
}

void PassageVersLOIDuMenu(CInterfaceMoteur* Interf)
{
    LoadDecor("LOI", Interf);
    Place("t_depart_kr1", krisis_propre);
    Place("t_kr1_attente", razadori);
    for (const char* ent : kPartagesAvecLOI)
        ChangeDecor(ent, "LOI");
    SuitSiLibre("x_fbe", Interf->tissus_dans_mtl == "x_fbe", "x_fbe");
    const Recipient& pot = kRecipients[0];
    const Recipient& stc = kRecipients[1];
    const Recipient& ucp = kRecipients[2];
    const Recipient& ucp2 = kRecipients[3];
    auto recipient = [Interf](const Recipient& r) {
        SuitSiLibre(r.vide, Interf->coupe_dans_mtl == r.slot, Interf->*r.contenu == 0 ? r.vide : r.plein);
    };
    recipient(pot);
    recipient(stc);
    for (const char* tissu : {"x_tis", "x_tis2", "x_tis03"})
        SuitSiLibre(tissu, Interf->tissus_dans_mtl == tissu, tissu);
    recipient(ucp);
    recipient(ucp2);
    if (PossedeObjet(razadori, epee)) {
        RemoveObjetInventaire(razadori, epee);
        Interf->razadori_epee = true;
    }
    LesMortsSuivent(Interf);
}

constexpr std::array<std::pair<const char*, const char*>, 6> kCaillouxDuPalais = {{
    {"t_cai01pag", "x_cai01pag"},
    {"t_cai02pag", "x_cai02pag"},
    {"t_cai03pag", "x_cai03pag"},
    {"t_cai04pag", "x_cai04pag"},
    {"t_cai05pag", "x_cai05pag"},
    {"t_cai06pag", "x_cai06pag"},
}};

void DepartAuPalais(CInterfaceMoteur* Interf, bool avecEpee, bool gorgonePassive)
{
    AddObjetInventaire(razadori, "x_glt", "");
    Interf->sequence = 5;
    Interf->evenement = 0;
    LoadDecor("PAG", Interf);
    Place("t_hex_pag", razadori);
    GoPersoObjetEtat(razadori, "pause bca", true);
    MetEnMain(razadori, "x_bca", "");
    // Without the sword means without it, also when the story brought it
    // along.
    if (avecEpee)
        AddObjetInventaire(razadori, epee, "");
    else if (PossedeObjet(razadori, epee))
        RemoveObjetInventaire(razadori, epee);
    Interf->SetCommandeInventaireValide(false);
    if (gorgonePassive)
        Interf->gai_est_mort = 10;
    for (const auto& [place, caillou] : kCaillouxDuPalais)
        Place(place, caillou);
}

bool Choix(uint8_t n) { return IsSujetOff(100, 100, 2, 1, n); }

} // namespace

void Episode1ChapterMenu(CInterfaceMoteur* Interf)
{
    if (Interf->evenement == 0) {
        Vezaziz::console << "choix M2" << std::endl;
        Interf->evenement = 1;
        AfficheSujetEvenement(100, 100, 2, 1, true, true, true, true);
        return;
    }
    if (Interf->evenement != 1 || IsModeSujetOrDialogue())
        return;
    if (Choix(1)) {
        AddObjetInventaire(razadori, epee, "");
        Interf->sequence = 1;
    } else if (Choix(2)) {
        AddObjetInventaire(razadori, "x_glt", "");
        AddObjetInventaire(razadori, epee, "");
        GoPersoObjetEtat(razadori, "pause pot", true);
        MetEnMain(razadori, "x_potp", "");
        Interf->pot_plein = 3;
        Interf->SetCommandeInventaireValide(false);
        Interf->sequence = 1;
    } else if (Choix(3)) {
        AddObjetInventaire(razadori, "x_glt", "");
        if (IsActive(krisis_propre))
            Desactive(krisis_propre);
        Interf->viens_de_LOR = true;
        Interf->sequence = 2;
        Interf->evenement = 0;
        PassageVersLOIDuMenu(Interf);
    } else if (Choix(4)) {
        AddObjetInventaire(razadori, "x_glt", "");
        Interf->sequence = 4;
        LoadDecor("FO4", Interf);
        ReplaceOrigine(razadori);
        TrackDirect(razadori);
    } else if (Choix(5)) {
        DepartAuPalais(Interf, true, false);
    } else if (Choix(6)) {
        DepartAuPalais(Interf, false, false);
    } else if (Choix(7)) {
        DepartAuPalais(Interf, true, true);
    } else {
        return;
    }
    Interf->evenement = 0;
}

} // namespace mission2
