// Sequence 0 of episode 1, in one frame: the cast of the whole episode and
// its objects, the drug's texture on seven recipients, what shows at the
// start, the village "LOR", the opening cinematic and the village music.
// The hero and the sword are made here only in a story that completed no
// episode (missionComplete 0).
#include <array>
#include <string>

#include "game/common/shell_globals.h"
#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_texture_maps.h"
#include "game/missions/m2/episode1.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_place.h"

namespace {

using mission2::kMapDrogue;
using mission2::kMapEau;

// The shared creation flags for the episode's objects, the sword included: changing one here
// changes it for all of them. Several names may share one type, as "x_ucp" and "x_ucp2" do.
void Objet(const std::string& nom, const std::string& type) { NouvelObjet(nom, type, true, false, true, false, false, false); }

void Persos()
{
    // The name is held by reference, so the table copies no string, and each entry must refer to
    // one that lives until the loop below has finished, as the static kLfs2 does.
    struct Creation {
        const std::string& nom;
        const char* type;
    };
    // Krisis is there twice, each with the other's model.
    static const std::string kLfs2 = "p_lfs2";
    const Creation creations[] = {
        {krisis_sale, "kr1"},          {lotophageH1_sale, "l1s"},       {lotophageH2_sale, "l2s"},
        {lotophageF_sale, "lfs"},      {kLfs2, "lfs"},                  {krisis_propre, "kr2"},
        {lotophage_soldat, "l1p"},     {imagination1_soldat, "l1p"},    {imagination2_soldat, "lfp"},
        {lotophage_pretresse, "lfp"},  {imagination1_pretresse, "l1p"}, {imagination2_pretresse, "l1p"},
        {imagination3_pretresse, "lfp"}, {lotophage_chef, "l1p"},       {imagination1_chef, "l1p"},
        {imagination2_chef, "lfp"},    {lotophage_paranoiac, "lfp"},    {lotophage_neutre, "lfp"},
        {athena, "ath"},               {gorgone, "gor"},
    };
    // Creation alone does not put a character on show: Activations picks the ones that start
    // active, and the soldier, the chief and the imagination characters are not among them.
    for (const Creation& c : creations)
        NouveauPerso(c.nom, c.type, true);
}

// Swaps the water texture for the drug's on objects that exist already, so each call follows the
// creation of its objects. In the village, RestoreMap undoes the same kind of change.
void DrogueSur(std::initializer_list<const char*> objets)
{
    for (const char* objet : objets)
        ChangeMap(objet, kMapEau, kMapDrogue);
}

// Types repeat across names and names do not, because the other steps address each object by its
// name.
void Objets()
{
    Objet("x_lot", "fleur lotus3");
    Objet("x_lot01", "fleur lotus3");
    Objet("x_lot02", "fleur lotus1");
    Objet("x_lot03", "fleur lotus2");
    Objet("x_lot04", "fleur lotus1");
    Objet("x_lotobj", "x_lot");
    Objet("x_mtl", "mtl");
    Objet("x_glt", "x_glt");
    Objet("x_glt_mtl", "x_glt");
    Objet("x_fbe", "x_fbe");
    for (const char* tissu : {"x_tis", "x_tis2", "x_tis03"})
        Objet(tissu, "x_tis");
    Objet("x_pot", "x_pot");
    Objet("x_stc", "x_stc");
    Objet("x_ucp", "x_ucp");
    Objet("x_ucp2", "x_ucp");
    // A full recipient is a separate object with an "_eau" type, not a state of the empty one.
    // Filling and drinking are therefore shown by exchanging one object for the other in the
    // hero's hand.
    Objet("x_potp", "x_pot_eau");
    Objet("x_stcp", "x_stc_eau");
    Objet("x_ucpp", "x_ucp_eau");
    Objet("x_ucp2p", "x_ucp_eau");
    Objet("x_potl1s", "x_po1");
    Objet("x_stcl1s", "x_st1");
    Objet("x_ucpl1s", "x_uc1");
    Objet("x_ucp2l1s", "x_uc1");
    Objet("x_potpl1s", "x_po1_eau");
    Objet("x_stcpl1s", "x_st1_eau");
    Objet("x_ucppl1s", "x_uc1_eau");
    Objet("x_ucp2pl1s", "x_uc1_eau");
    // Touches just the water types of the "l1s" set. The objects "x_potp", "x_stcp", "x_ucpp" and
    // "x_ucp2p" keep the water texture at this stage.
    DrogueSur({"x_potpl1s", "x_stcpl1s", "x_ucppl1s", "x_ucp2pl1s"});
    for (const char* pot : {"x_pdp", "x_pdm", "x_pds"})
        Objet(pot, "x_pot_eau");
    DrogueSur({"x_pdp", "x_pdm", "x_pds"});
    for (const char* nom : {"x_boa", "x_bc1", "x_bgp", "x_bca", "x_bgd", "x_bcr", "x_bgr", "x_jus"})
        Objet(nom, nom);
    Objet("x_mik", "o_mik");
    Objet("x_ali", "o_ali");
    Objet("x_cho", "cho");
    Objet("x_gai", "o_gai");
    Objet("x_cho2", "cho2");
    Objet("x_fle", "fle");
    // Gives "x_fle1" to "x_fle10" beside the plain "x_fle", eleven in all. Collisions runs over
    // the same range, so the two loops must change together.
    for (int i = 1; i <= 10; ++i)
        Objet("x_fle" + std::to_string(i), "fle");
    Objet("x_flt", "x_flt");
    for (int i = 1; i <= 10; ++i)
        Objet("x_flt" + std::to_string(i), "x_flt");
    Objet("x_fog", "fog");
    Objet("x_ara", "ara");
    Objet("x_bal", "bal");
    Objet("x_go2", "go2");
    Objet("x_go4", "go4");
    Objet("x_go3", "go3");
    // The "0" is part of the text, so the numbering fits one digit: i = 6 gives "x_cai06pag", but
    // a tenth stone would be named "x_cai010pag".
    for (int i = 1; i <= 6; ++i)
        Objet("x_cai0" + std::to_string(i) + "pag", "o_cai");
}

// Needs Persos and Objets to have run, since it addresses their creations by name. What is created
// but not activated here, such as the shields, the arrows and the full recipients in "_eau" types
// other than the three "x_pd" pots, waits for a later step.
void Activations()
{
    StopCollisionMesh(lotophageH1_sale);
    StopCollision2D(lotophageH1_sale);
    for (const std::string* perso :
         {&lotophageH1_sale, &lotophageH2_sale, &lotophageF_sale})
        Active(*perso);
    Active("p_lfs2");
    for (const std::string* perso : {&lotophage_paranoiac, &lotophage_neutre, &krisis_propre})
        Active(*perso);
    Active("x_cho2");
    Active(gorgone);
    for (const char* lotus : {"x_lot", "x_lot01", "x_lot02", "x_lot03", "x_lot04", "x_lotobj"})
        Active(lotus);
    // The state is set before the machine is activated, so that it first shows in that state.
    GoPersoObjetEtat("x_mtl", "remonte pot stop", true);
    Active("x_mtl");
    for (const char* objet : {"x_fbe", "x_pot", "x_stc", "x_tis", "x_tis2", "x_tis03", "x_ucp", "x_ucp2", "x_pdp",
                              "x_pdm", "x_pds", "x_fog", "x_bal", "x_ara"})
        Active(objet);
    // Comes after both the gorgon and "x_ara" have been activated above.
    MetEnMain(gorgone, "x_ara", "");
    for (int i = 1; i <= 6; ++i)
        Active("x_cai0" + std::to_string(i) + "pag");
    Active("x_petri");
}

// The empty recipients are not listed: the village steps stop a recipient's collisions at the
// moment the hero takes it or has it swapped in his hand.
void Collisions()
{
    for (const char* lotus : {"x_lot", "x_lot01", "x_lot02", "x_lot03", "x_lot04", "x_lotobj"})
        StopCollision(lotus);
    // The scales lose mesh and 2D collisions through two separate calls, as lotophageH1_sale does
    // in Activations, where the other objects here get the single StopCollision.
    StopCollisionMesh("x_bal");
    StopCollision2D("x_bal");
    for (const char* objet : {"x_fog", "x_cho", "x_cho2"})
        StopCollision(objet);
    for (int i = 1; i <= 6; ++i)
        StopCollision("x_cai0" + std::to_string(i) + "pag");
    for (const char* objet : {"x_mtl", "x_boa", "x_bc1", "x_bgp", "x_bca", "x_bgd", "x_bcr", "x_bgr", "x_fle"})
        StopCollision(objet);
    for (int i = 1; i <= 10; ++i)
        StopCollision("x_fle" + std::to_string(i));
    StopCollision("x_flt");
    for (int i = 1; i <= 10; ++i)
        StopCollision("x_flt" + std::to_string(i));
    for (const char* objet : {"x_ali", "x_gai", "x_mik", "x_glt_mtl"})
        StopCollision(objet);
}

} // namespace

namespace mission2 {

void Episode1Setup(CInterfaceMoteur* Interf)
{
    if (Interf->missionComplete == 0) {
        NouveauPerso(razadori, "hex", true);
        Active(razadori);
        Objet(epee, "x_epe");
    }
    // Has to be read before the inventory is emptied. A hero arriving with the sword and other
    // objects leaves this step with the sword alone.
    const bool epeeGardee = PossedeObjet(razadori, epee);
    VideInventaire(razadori);
    if (epeeGardee)
        AddObjetInventaire(razadori, epee, "");
    Persos();
    Objets();
    Activations();

    ControlPerso(razadori);
    Track(razadori);
    LoadDecor("LOR", Interf);
    // He does not stay in the ordinary village: Village deactivates him as soon as it finds him
    // active.
    Place("t_histoire_lotus", krisis_propre);
    ReplaceOrigine(razadori);
    Collisions();
    PlayCinematique("loto__0");
    FadeOut(1);
    Interf->time_game.Start();

    // The developers' chapter menu is the "-menu" option's: a saved game
    // that says the menu started the episode does not open it.
    if (Interf->missionComplete == 1) {
        // Moving 1 on to 12 makes this branch pass just once per story. With missionComplete 1, a
        // menuMission of 0 leads to sequence 1 and any other value to 20; with missionComplete 0
        // or 12 the sequence is 1 whatever the menu says.
        Interf->missionComplete = 12;
        Interf->sequence = menuMission != 0 ? 20 : 1;
    } else {
        Interf->sequence = 1;
    }
    // PassageVersLOI asks for sub-step 1, so the passage to "LOI" starts out closed.
    Interf->evenement = 0;
    // Zero tells the palace's footstep step that no replacement sound is in place.
    Interf->bruitpasrazadori = 0;
    Interf->lancer_cailloux = false;
    if (liste_perso != nullptr)
        liste_perso->GetFirst()->passageDecor = false;
    // Tune 44 is also the number Village hands to EntretientMusique, so the two must stay the
    // same; the timer restarts with the tune.
    JouerMusique(44, 1, 1, 100, false, false);
    Interf->time_musique_game = 0.0f;
}

} // namespace mission2
