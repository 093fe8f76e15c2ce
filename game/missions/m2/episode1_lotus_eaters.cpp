// Sequence 1, steps 14 to 17: the three other dirty lotus-eaters break off
// their walks and chores near the hero; the first drinks from the drug he
// is given and hands the recipient back, or throws his seeds away; the
// action command opens their talk, the use command kills the one in front
// of the hero with the sword, offers the first one a recipient or the seeds,
// or else uses the hero's own things.
#include <array>
#include <cstdint>
#include <string>

#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_texture_maps.h"
#include "game/entities/script_turning.h"
#include "game/missions/m2/episode1.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_pickup.h"

namespace mission2 {

namespace {

const std::string& l1s = lotophageH1_sale;
const std::string& l2s = lotophageH2_sale;
const std::string& lfs = lotophageF_sale;
// The same entity name is spelled out in episode1_loi_return.cpp, and the two must agree.
const std::string kLfs2 = "p_lfs2";

// The recipients of the exchange: the hero's and the first lotus-eater's
// own objects of each slot.
struct Echange {
    // The four names follow one recipient through the exchange: the hero gives "x_potp", l1s holds
    // "x_potpl1s", drinks and holds "x_potl1s", and the hero gets "x_pot" back. `contenu` points
    // at the field that says what the recipient holds.
    const char* plein;
    const char* pleinL1s;
    const char* videL1s;
    const char* vide;
    int32_t CInterfaceMoteur::*contenu;
};

const std::array<Echange, 4> kEchanges = {{
    {"x_potp", "x_potpl1s", "x_potl1s", "x_pot", &CInterfaceMoteur::pot_plein},
    {"x_stcp", "x_stcpl1s", "x_stcl1s", "x_stc", &CInterfaceMoteur::coupe_sainte_pleine},
    {"x_ucpp", "x_ucppl1s", "x_ucpl1s", "x_ucp", &CInterfaceMoteur::coupe_pleine},
    {"x_ucp2p", "x_ucp2pl1s", "x_ucp2l1s", "x_ucp2", &CInterfaceMoteur::coupe2_pleine},
}};

// Gives the first row, in table order, that passes the test. The pointer leads into the constant
// table, so it stays valid; null means that no row matched, and callers must check for it.
template <class Test>
const Echange* Premier(Test tient)
{
    for (const Echange& e : kEchanges)
        if (tient(e))
            return &e;
    return nullptr;
}

bool Devant(const std::string& a, const std::string& b) { return IsDevant(a, b, 60.0f, 0.0f); }
float Dist(const std::string& a, const std::string& b) { return Distance(a, b); }

void Liste(uint8_t evenement, uint8_t dernier, bool orient)
{
    ClearSujet();
    for (uint8_t d = 1; d <= dernier; ++d)
        AddSujet(2, 1, 1, evenement, d);
    AfficheListeSujet(true, false, false, orient);
}

// The flag is set at once, while the dying animation is only queued. Callers test the flag first,
// so nobody is counted twice in `meurtres_gratuits`.
void Meurt(const std::string& perso, uint8_t& mort, CInterfaceMoteur* Interf)
{
    File(perso, "Meurt");
    mort = true;
    ++Interf->meurtres_gratuits;
}

// The exchange with the first lotus-eater is under way: from the offer, the
// hero's AI holds him until it ends.
bool EchangeEnCours(const CInterfaceMoteur* Interf) { return Interf->razadori_donne != 0 || GetIa(razadori); }

} // namespace

void RencontresDesLotophages(CInterfaceMoteur* Interf)
{
    if (!Interf->l2s_mort) {
        // Their queues are left alone while the hero is giving: the
        // exchange waits for what is queued on the first lotus-eater, and
        // clearing it would hold the hero for good.
        if (!Interf->l1s_mort && Dist(razadori, l1s) < 400.0f && Dist(l2s, l1s) < 400.0f &&
            !EchangeEnCours(Interf)) {
            VidePersoObjetCommande(l2s);
            VidePersoObjetCommande(l1s);
            // These resets come before the call to L2S_Marche_Ville, which therefore sees them in
            // the same pass.
            Interf->puit_maison_temple = 0;
            Interf->nb_tiers_tour_effectue = 0;
        }
        if (!Interf->lfs_mort && Dist(razadori, lfs) < 400.0f && Dist(l2s, lfs) < 400.0f) {
            VidePersoObjetCommande(l2s);
            VidePersoObjetCommande(lfs);
            OrientePersoEntite(lfs, "x_lotobj", 5, false);
            File(lfs, "Chante", 5);
            Interf->puit_maison_temple = 0;
            Interf->nb_tiers_tour_effectue = 0;
        }
        // With the other two further off, l2s halts near the hero, and 20 marks that halt. At 250
        // he stops; at 310 the next test puts 0 back and forgets his destination. At exactly 300
        // neither applies.
        if (Dist(l2s, razadori) < 300.0f && IsEnDeplacement(l2s) && Dist(l1s, razadori) > 300.0f &&
            Dist(lfs, razadori) > 300.0f) {
            StopPerso(l2s);
            Interf->puit_maison_temple = 20;
            Interf->nb_tiers_tour_effectue = 0;
        }
        if (Interf->puit_maison_temple == 20 && Dist(l2s, razadori) > 300.0f) {
            Interf->puit_maison_temple = 0;
            Interf->L2S_destination.clear();
        }
        L2S_Marche_Ville(Interf);
    }
    // Read after the steps of l2s, so that a reset to 0 in this pass already counts for lfs.
    const int32_t visite = Interf->puit_maison_temple;
    if (!Interf->lfs_mort && visite != 12 && visite != 13 && visite != 14)
        LotophageFS_A_La_Peche_Au_Lotus(Interf);
}

// Two exchanges share the counter in `razadori_donne`: the drug runs 0, 1, 2, 3, 4, 0 and the
// seeds 0, 1, 2, 0. Only the animation names tell them apart, so renaming a state without its test
// here would leave the hero held.
void EchangeAvecL1S(CInterfaceMoteur* Interf)
{
    if (Interf->l1s_mort)
        return;
    int32_t& etape = Interf->razadori_donne;
    const std::string heros = AnimHeros();
    const std::string lui = GetPersoAnim(l1s);
    if (etape == 0 && heros == "donner pot l1s") {
        etape = 1;
        // The recipient changes hands by a swap of objects: the hero's full one goes and l1s's own
        // version appears. The row is found by what is in the hand, so the lookup must come before
        // the removal.
        if (const Echange* e = Premier([](const Echange& e) { return IsObjetMain(razadori, e.plein); })) {
            RestoreMap(e->plein);
            RemoveObjetInventaire(razadori, e->plein);
            MetEnMain(l1s, e->pleinL1s, "");
        }
    } else if (etape == 1 && lui == "boire2") {
        etape = 2;
        if (const Echange* e = Premier([](const Echange& e) { return IsObjetMain(l1s, e.pleinL1s); })) {
            RemoveObjetInventaire(l1s, e->pleinL1s);
            MetEnMain(l1s, e->videL1s, "");
        }
    } else if (etape == 2 && lui == "rendre pot") {
        File(razadori, "Prendre pot l1s");
        etape = 3;
    } else if (etape == 3 && heros == "prendre pot l1s - pause") {
        etape = 4;
        if (const Echange* e = Premier([](const Echange& e) { return IsObjetMain(l1s, e.videL1s); })) {
            // The content is emptied only as the hero takes the recipient back; through the
            // earlier steps the field still says drug.
            Interf->*e->contenu = kVide;
            RemoveObjetInventaire(l1s, e->videL1s);
            MetEnMain(razadori, e->vide, "");
        }
    } else if (etape == 4 && lui == "pause" && heros == "pause pot") {
        // Both must be at rest before the hero is released. StopIa and the return to 0 together
        // end what EchangeEnCours reports.
        StopIa(razadori);
        ClearSujet();
        for (uint8_t d = 2; d <= 5; ++d)
            AddSujet(2, 1, 1, 14, d);
        AfficheListeSujet(true, false, false, true);
        etape = 0;
    } else if (etape == 0 && lui == "prendre1") {
        File(razadori, "Prendre debout");
        etape = 1;
    } else if (etape == 1 && lui == "prendre2") {
        // The seeds leave the hero's hand only when l1s reaches "prendre2", the second part of his
        // gesture.
        EnleveEnMain(razadori);
        etape = 2;
    } else if (etape == 2 && lui == "assis avec objet") {
        File(l1s, "Jetter");
        StopIa(razadori);
        etape = 0;
    }
}

// The result says only that the command was given; it is true even when nobody was there to talk
// to.
bool CommandeAction(CInterfaceMoteur* Interf)
{
    if (!Interf->GetCommandeR(CInterfaceMoteur::action))
        return false;
    // l1s must also be turned towards the hero, which is not asked of l2s or lfs.
    if (!Interf->l1s_mort && Devant(razadori, l1s) && ISOriente2D(l1s, razadori, 80.0f, "")) {
        Liste(1, 4, true);
    } else if (!Interf->l2s_mort && Devant(razadori, l2s)) {
        Liste(18, 4, true);
    } else if (Devant(razadori, lfs) && !Interf->lfs_mort) {
        Liste(16, 5, false);
    } else if (Devant(razadori, lfs) && Interf->lfs_mort) {
        // A copy already carried is removed first, so that the pick-up does not add a second.
        if (PossedeObjet(razadori, "x_glt"))
            RemoveObjetInventaire(razadori, "x_glt");
        PrendreSol(razadori, "x_glt", "affiche");
    }
    Razadori_Action_Lotophage(Interf);
    return true;
}

// Returns true on every path, so the result does not tell whether the command was given.
bool CommandeUtiliser(CInterfaceMoteur* Interf)
{
    if (!Interf->GetCommandeR(CInterfaceMoteur::utiliser))
        return true;
    if (AObjetMain(razadori) == epee) {
        File(razadori, "Combattre");
        // One blow kills at most one: the tests stop at the first match, in the order l1s, l2s,
        // lfs, "p_lfs2". The swing is queued even when nobody is hit.
        if (Devant(razadori, l1s) && !Interf->l1s_mort) {
            Meurt(l1s, Interf->l1s_mort, Interf);
        } else if (Devant(razadori, l2s) && !Interf->l2s_mort) {
            Meurt(l2s, Interf->l2s_mort, Interf);
        } else if (Devant(razadori, lfs) && !Interf->lfs_mort) {
            // lfs is put straight into the dying state, where Meurt would queue it behind other
            // animations.
            GoPersoObjetEtat(lfs, "pause - meurt", true);
            Interf->lfs_mort = true;
            ++Interf->meurtres_gratuits;
        } else if (Devant(razadori, kLfs2) && !Interf->lfs2_mort && !IsEnDeplacement(kLfs2)) {
            Meurt(kLfs2, Interf->lfs2_mort, Interf);
        }
        return true;
    }
    // l1s comes first in this test, unlike those above. His hand must be empty, which bars a
    // second offer while he holds something. A full recipient without the drug has no effect, and
    // the hero's ordinary use is not reached either.
    if (Devant(l1s, razadori) && AObjetMain(l1s).empty() && !Interf->l1s_mort) {
        if (const Echange* e = Premier([](const Echange& e) { return IsObjetMain(razadori, e.plein); })) {
            if (Interf->*e->contenu == kDrogue) {
                // Rewound so that the line can be played again at a later offer.
                if (GetNumNextDialogue(2, 1, 1, 14) != 1)
                    SetNumDialogue(2, 1, 1, 14, 1);
                AfficheDialogueNB(2, 1, 1, 14, 1);
                File(razadori, "Donner");
                File(l1s, "Prendre pot");
                // Until step 1 is reached `razadori_donne` is still 0, and the hero's AI alone
                // marks the exchange as under way.
                RunIa(razadori);
            }
        } else if (IsObjetMain(razadori, "x_glt")) {
            File(l1s, "Prendre");
            RunIa(razadori);
        }
        return true;
    }
    Razadori_Utilise_Lotophage(Interf);
    return true;
}

} // namespace mission2
