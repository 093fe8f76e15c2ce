// Episode 2, sequence 0: a fade-in, then the cast of the episode in one
// frame. The hero and Koppeas come from episode 1 unless the episode was
// entered with missionComplete 0.
#include <array>
#include <ostream>
#include <string>

#include "engine/core/console.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_texture_maps.h"
#include "game/missions/m1/episode2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/state/interface_moteur.h"

using Vezaziz::console;

namespace {

// The two special values each change one flag that Objet passes to NouvelObjet: kInvisible turns
// the fifth argument off, kHorsFond turns the seventh on. One value is held per object, so an
// object cannot have both.
enum Creation { kNormal, kHorsFond, kInvisible };

struct ObjetModele {
    const char* nom;
    const char* type;
    // The default lets a row of kObjets give just a name and a type; a third value is needed only
    // for the exceptions.
    Creation creation = kNormal;
};

void Objet(const std::string& nom, const std::string& type, Creation creation = kNormal)
{
    // For example x_poh passes true, false, true, false, false, false after its names, x_mo1
    // passes true, false, true, false, true, false, and x_colpeo passes true and then five times
    // false.
    NouvelObjet(nom, type, true, false, creation != kInvisible, false, creation == kHorsFond, false);
}

// Creation order matters: the world lists objects in it.
const std::array<ObjetModele, 75> kObjets = {{
    {"x_poh", "o_poh"},
    {"x_poh2", "o_poh2"},
    {"x_coh", "o_coh"},
    {"x_fih", "o_fih"},
    {"x_can", "o_can"},
    {"x_pet", "petale_main"},
    {"x_pet1", "petale1"},
    {"x_pet2", "petale2"},
    {"x_pet3", "petale3"},
    {"x_groupepet01", "petale1"},
    {"x_groupepet02", "petale2"},
    {"x_groupepet03", "petale1"},
    {"x_groupepet04", "petale2"},
    {"x_groupepet05", "petale1"},
    {"x_groupepet06", "petale2"},
    {"x_dd1", "ddrapeau1"},
    {"x_dd2", "ddrapeau2"},
    {"x_dd3", "ddrapeau3"},
    {"x_dd4", "ddrapeau4"},
    {"x_dd5", "ddrapeau5"},
    {"x_dd6", "ddrapeau6"},
    {"x_dd7", "ddrapeau7"},
    {"x_dd8", "ddrapeau8"},
    {"x_dd9", "ddrapeau9"},
    {"x_dd4 02", "ddrapeau4"},
    {"x_dd5 02", "ddrapeau5"},
    {"x_dd6 02", "ddrapeau5"},
    {"x_dd7 02", "ddrapeau7"},
    {"x_dd8 02", "ddrapeau8"},
    {"x_ddc 02", "ddrapeauc"},
    {"x_dr3", "dr3_int"},
    {"x_dr3 02", "dr3_int"},
    {"x_dr4", "dr4_int"},
    {"x_dr4 02", "dr4_int"},
    {"x_dr5", "dr5_int"},
    {"x_dr5 02", "dr5_int"},
    {"x_of2", "o_of2"},
    {"x_of2 02", "o_of2"},
    {"x_of2 03", "o_of2"},
    {"x_of3", "o_of3"},
    {"x_of3 02", "o_of3"},
    {"x_of3 03", "o_of3"},
    {"x_of4", "o_of4"},
    {"x_of4 02", "o_of4"},
    {"x_of4 03", "o_of4"},
    {"x_dr1", "dr1_sol"},
    {"x_dr2", "dr2_sol"},
    {"x_dr201", "dr2_sol"},
    {"x_dr202", "dr2_sol"},
    {"x_dr203", "dr2_sol"},
    {"x_ile", "ile_eole"},
    {"x_mo1", "x_mo1", kHorsFond},
    {"x_mo2", "x_mo2", kHorsFond},
    {"x_mo3", "x_mo3", kHorsFond},
    {"x_mo4", "x_mo4", kHorsFond},
    {"x_mo5", "x_mo5", kHorsFond},
    {"x_mo6", "x_mo6", kHorsFond},
    {"x_mo7", "x_mo7", kHorsFond},
    {"x_mo8", "x_mo8", kHorsFond},
    {"x_mo9", "x_mo9", kHorsFond},
    {"x_mo10", "x_mo10", kHorsFond},
    {"x_mo11", "x_mo11", kHorsFond},
    {"x_mo12", "x_mo12", kHorsFond},
    {"x_mou", "o_mou"},
    {"x_mou 02", "o_mou"},
    {"x_sv1", "x_sv1"},
    {"x_sv2", "x_sv2"},
    {"x_sv3", "x_sv3"},
    {"x_sv4", "x_sv4"},
    {"x_sv5", "x_sv5"},
    {"x_sv6", "x_sv6"},
    {"x_peo", "porte_eole"},
    {"x_colpeo", "porte_eole_obj_factif", kInvisible},
    {"x_col_ile", "x_col_ile", kInvisible},
    {"x_col_porte_vents", "x_col_porte_vents", kInvisible},
}};

// These six names must also stand in kObjets, with x_groupepet06 as the last of them, because
// Objets stops their collisions as soon as that one has been created.
const char* const kPetalesTombants[] = {"x_groupepet01", "x_groupepet02", "x_groupepet03",
                                        "x_groupepet04", "x_groupepet05", "x_groupepet06"};

// Creates the whole of kObjets and then settles the collisions that differ from the default.
// Activations relies on these names, so it has to run afterwards.
void Objets()
{
    for (const ObjetModele& objet : kObjets) {
        Objet(objet.nom, objet.type, objet.creation);
        // The std::string makes this a comparison of text; two char pointers would compare
        // addresses. When it matches, the six petals exist and x_dd1 is not created yet.
        if (std::string(objet.nom) == "x_groupepet06")
            for (const char* groupe : kPetalesTombants)
                StopCollision(groupe);
    }
    // The door itself gives up its collisions while x_colpeo and x_col_porte_vents are separate
    // objects. These calls follow the loop because the door entries are near the end of the list.
    StopCollisionMesh("x_peo");
    StopCollision2D("x_peo");
    StopCollisionObjet("x_peo");
    StopCollision("x_colpeo");
    StopCollisionObjet("x_col_porte_vents");
}

// Works in two passes, so the whole group is active before the first collision is stopped. The
// names must already have been created by Objets.
void ActiveEtSansCollision(std::initializer_list<const char*> noms)
{
    for (const char* nom : noms)
        Active(nom);
    for (const char* nom : noms)
        StopCollision(nom);
}

// Needs both the objects from Objets and hakeus, whom Distribution creates earlier.
void Activations()
{
    for (const char* nom : {"x_poh", "x_poh2", "x_coh", "x_fih", "x_can"})
        Active(nom);
    // x_can is hung on the hand of hakeus, so this line fails its purpose if either of them is
    // created later.
    Attache("x_can", hakeus, "mainD", true);

    Active("x_pet");
    StopCollision("x_pet");
    // Of the three numbered petals only x_pet1 is activated here, yet all three lose their
    // collision.
    Active("x_pet1");
    for (const char* nom : {"x_pet1", "x_pet2", "x_pet3"})
        StopCollision(nom);

    ActiveEtSansCollision({"x_dd1", "x_dd2", "x_dd3", "x_dd4", "x_dd5", "x_dd6", "x_dd7", "x_dd8", "x_dd9",
                           "x_dd4 02", "x_dd5 02", "x_dd6 02", "x_dd7 02", "x_dd8 02", "x_ddc 02"});
    ActiveEtSansCollision({"x_dr3", "x_dr3 02", "x_dr5", "x_dr5 02", "x_of2", "x_of2 02", "x_of2 03", "x_of3",
                           "x_of3 02", "x_of3 03", "x_of4", "x_of4 02", "x_of4 03", "x_dr1", "x_dr2", "x_dr201",
                           "x_dr202", "x_dr203"});

    // The numbers have no leading zero: n = 1 gives "x_mo1" and n = 12 gives "x_mo12", as in
    // kObjets and in Mosaique of the temple sequence.
    for (int n = 1; n <= 12; ++n)
        Active("x_mo" + std::to_string(n));
    // x_col_porte_vents is created invisible but must be active: the temple sequence asks IsActive
    // on it to decide whether pieces can be taken back from the sockets.
    for (const char* nom : {"x_mou", "x_mou 02", "x_peo", "x_colpeo", "x_col_porte_vents"})
        Active(nom);

    StopCollision("x_ile");
    // The statuettes ride on the island without being moved onto it.
    for (int n = 1; n <= 6; ++n)
        Attache("x_sv" + std::to_string(n), "x_ile", "socle", false);
}

// The episode was entered without episode 1: the hero, Koppeas, the sword
// and its sheath do not exist yet.
void HerosEtKoppeas()
{
    // Both characters are created before anything is activated, given to them or attached to them.
    NouveauPerso(razadori, "hex", true);
    NouveauPerso(koppeas, "kop", true);
    Active(razadori);
    Active(koppeas);
    // The sword goes straight into the inventory and is not activated, whereas the sheath is
    // activated, freed of collision and fixed to the hero.
    NouvelObjet(epee, "x_epe", true, false, true, false, false, false);
    AddObjetInventaire(razadori, epee, "");
    NouvelObjet("x_epe_etui", "x_epe_etui", true, false, true, false, false, false);
    Active("x_epe_etui");
    StopCollision("x_epe_etui");
    Attache("x_epe_etui", razadori, "etui", true);
}

// Runs only for a hero carried over with the disguise still on. The flag is cleared along with the
// texture and x_cas2, so state and appearance stay in step.
void SansDeguisement(CInterfaceMoteur* Interf)
{
    Interf->razadori_deguise = 0;
    RestoreMap(razadori);
    Dettache("x_cas2");
    Desactive("x_cas2");
}

// Does all its work in one call. Characters come first, then objects, then activations and
// attachments, then the decor, and the change of sequence comes near the end.
void Distribution(CInterfaceMoteur* Interf)
{
    // With missionComplete 0 the hero is created new and the disguise is not looked at; with
    // another value he exists already and must not be created again.
    if (Interf->missionComplete == 0)
        HerosEtKoppeas();
    else if (Interf->razadori_deguise != 0)
        SansDeguisement(Interf);
    // The hero has to exist by now, whichever branch was taken above.
    StopIa(razadori);
    ControlPerso(razadori);

    // x_dia is created apart from kObjets. It is the object SortDiamantEnMain puts in the hero's
    // hand when he leaves by the door of Eole.
    NouvelObjet("x_dia", "x_dia", true, false, true, false, false, false);
    NouveauPerso(hakeus, "hak", true);
    Active(hakeus);
    StopCollision(hakeus);
    Objets();
    Activations();

    LoadDecor("MON", Interf);
    ReplaceOrigine(razadori);
    StopCollision(hakeus);
    NouvelEffet("porte_des_vents_fort", false);
    NouvelEffet("porte_des_vents_fin", false);

    // Leaving sequence 0 is what ends the setup. The event goes from 1 back to 0 so that the next
    // sequence does not start with the value used for the fade.
    Interf->sequence = 1;
    Interf->evenement = 0;
    // Takes the same argument as the FadeIn of event 0, so both halves of the fade match.
    FadeOut(1);
    // Episode2Temple reads 0 as "music not started yet" and sets it to 1 after starting it.
    Interf->etat_hero = 0;
}

} // namespace

namespace mission1 {

// Event 0 starts the fade and returns; event 1 is polled on later frames until Distribution runs
// and moves on to sequence 1.
void Episode2Setup(CInterfaceMoteur* Interf)
{
    switch (Interf->evenement) {
    case 0:
        FadeIn(1);
        // Set in the same call as FadeIn, so the fade is requested once and not again on the next
        // frame.
        Interf->evenement = 1;
        console << "fadein" << std::endl;
        break;
    case 1: {
        // Asked on every frame, so that the end of the fade is not kept
        // for later.
        const bool finFondu = EndFadeIn();
        // No fade-in runs when the game was saved while this step waited,
        // or when the fade could not start: waiting would never end.
        if (finFondu || Interf->missionComplete == 0 || !bfadein)
            Distribution(Interf);
        break;
    }
    default:
        break;
    }
}

} // namespace mission1
