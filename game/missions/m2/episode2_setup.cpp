// Sequence 0 of episode 2, in one frame: the island's cast and objects,
// the decor "IC2", where each stands at the start, and the arrival's
// cinematic. The hero and Koppeas are made here only in a story that
// played no earlier chapter (missionComplete 0); the gorgon's head and the
// lotus seeds whenever the hero does not come straight from episode 1
// (missionComplete 21), which leaves them in his inventory.
#include <cfloat>
#include <initializer_list>

#include "engine/core/clock.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_turning.h"
#include "game/missions/m2/episode2.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"

namespace {

// Wraps NouvelObjet for this episode: only the display and noFixe flags vary, the four other flags
// being the same for every object made here.
void Objet(const std::string& nom, const std::string& type, bool affichable = true, bool noFixe = false)
{
    NouvelObjet(nom, type, true, false, affichable, false, noFixe, false);
}

void Persos(CInterfaceMoteur* Interf)
{
    if (Interf->missionComplete == 0) {
        NouveauPerso(razadori, "hex", true);
        Active(razadori);
        NouveauPerso(koppeas, "kop", true);
    }
    // In a new story (0) both blocks run, so the hero already exists when the two objects go into
    // his inventory. A value of 1 also passes here, because Episode2Setup turns it into 21 only
    // after this call.
    if (Interf->missionComplete != 21) {
        Objet("x_go4", "go4");
        StopCollision("x_go4");
        Objet("x_glt", "x_glt");
        AddObjetInventaire(razadori, "x_go4", "");
        AddObjetInventaire(razadori, "x_glt", "");
    }
    NouveauPerso(cyclope, "cyc", true);
    NouveauPerso(mission2::kCyclopeForet, "cyc", true);
    Objet("x_mcy", "main_cyclope");
    NouveauPerso(mission2::kCyclopePlage, "cyc", true);
    // A second body with Koppeas' model, active but without collision; Places stands it at
    // "t_statue_01".
    NouveauPerso("p_kopfictif", "kop", false);
    Active("p_kopfictif");
    StopCollision("p_kopfictif");
    // Outside the first block on purpose of order: it applies to the Koppeas just made as well as
    // to one kept from an earlier chapter.
    Active(koppeas);
    GoPersoObjetEtat(koppeas, "pause", true);
}

// Creates the objects from a table, in table order. Persos must have run first, since the loop
// also activates "x_mcy", which is made there.
void Objets()
{
    // The first four fields feed Objet. The last chooses what follows creation: true activates the
    // object, false leaves it unactivated and stops its collision, as for the wineskins "x_out"
    // and "x_ouk", which the drinking scenes put in a hand later.
    struct Creation {
        const char* nom;
        const char* type;
        bool affichable;
        bool noFixe;
        bool actif;
    };
    static const Creation kObjets[] = {
        {"x_epo", "o_epo", true, false, true},
        {"x_epo2", "o_epo2", true, false, true},
        {"x_sac", "o_sac", true, false, true},
        {"x_pou", "o_pou", true, false, true},
        {"x_poutre", "o_pou2", true, false, true},
        {"x_pou01", "o_pou", true, true, true},
        {"x_pou02", "o_pou", true, true, true},
        {"x_pou03", "o_pou", true, true, true},
        {"x_pou04", "o_pou", true, true, true},
        {"x_out", "o_out", true, false, false},
        {"x_ouk", "o_ouk", true, false, false},
        {"x_co3", "o_co3", true, false, true},
        {"x_arg", "o_arg", true, false, true},
        {"x_ar2", "o_ar2", true, false, true},
        {"x_ar3", "arc_geant", true, false, true},
        {"x_ar4", "o_ar4", true, false, true},
        {"x_ar5", "o_ar5", true, false, true},
        {"x_col_arc_g", "x_col_arc_g", false, false, true},
        {"x_col_arc_d", "x_col_arc_d", false, false, true},
    };
    for (const Creation& c : kObjets) {
        Objet(c.nom, c.type, c.affichable, c.noFixe);
        if (c.actif)
            Active(c.nom);
        else
            StopCollision(c.nom);
        // The hand is switched on in the same order the objects were.
        if (std::string(c.nom) == "x_co3")
            Active("x_mcy");
    }
    // Borrows the lotus seeds' model but is created undisplayed and without collision, so it is
    // active without being seen or bumped into.
    Objet(mission2::kTrackPas, "x_glt", false);
    StopCollision(mission2::kTrackPas);
    Active(mission2::kTrackPas);
}

// Needs everything Persos and Objets created. It sets the final collision and activity of each
// entity, so it partly undoes what Objets switched on: "x_poutre", for example, is activated there
// and deactivated here.
void Places()
{
    for (const char* o : {"x_col_arc_d", "x_col_arc_g"})
        StopCollisionObjet(o);
    StopCollision("x_mcy");
    StopCollisionPerso("x_co3");
    for (const char* o : {"x_sac", "x_pou", "x_poutre", "x_pou01", "x_pou02", "x_pou03", "x_pou04"})
        StopCollision(o);
    Desactive("x_poutre");
    StopCollision(cyclope);
    StopCollisionMesh(koppeas);
    StopCollisionObjet(koppeas);
    // All five bows go to the same spot, "t_place_arg", and lose their collision. They overlap
    // exactly, so only one of them should be active at a time.
    static const char* const kArcs[] = {"x_arg", "x_ar2", "x_ar3", "x_ar4", "x_ar5"};
    for (const char* arc : kArcs)
        Place("t_place_arg", arc);
    for (const char* arc : kArcs)
        StopCollision(arc);
    // Only the bare bow shows.
    for (const char* arc : kArcs)
        if (std::string(arc) != "x_arg")
            Desactive(arc);
    Place("t_place_cyclope", cyclope);
    Place("t_statue_01", "p_kopfictif");
    // The cyclops ends up placed but inactive, and the one on the beach is treated the same way
    // below. kCyclopeForet is created in Persos but neither placed nor activated here.
    Active(cyclope);
    Desactive(cyclope);
    Place("t_cyc2_mak_01", mission2::kCyclopePlage);
    Active(mission2::kCyclopePlage);
    Desactive(mission2::kCyclopePlage);
}

} // namespace

namespace mission2 {

// The cast and objects are created first, then the decor is loaded, then Places sets positions and
// collisions. Sequence leaves 0 before the end, so the set-up does not repeat on the next frame.
void Episode2Setup(CInterfaceMoteur* Interf)
{
    Persos(Interf);
    Objets();
    LoadDecor("IC2", Interf);
    Places();

    Interf->bool_porteur = 0;
    Interf->time_game.Start();
    Interf->time_razadori = 0.0f;
    ReplaceOrigine(razadori);
    ReplaceOrigine(koppeas);
    // Koppeas turns towards the hero only after both are back at their origins; turned earlier, he
    // would face the spot the hero has just left.
    OrientePersoEntite(koppeas, razadori, 20, false);
    TrackDirectM2E2(razadori);

    // Three outcomes: 1 becomes 21 with sequence 123; 0 first gets sequence 1 here, then 123 from
    // the test below; other values, such as 21, keep sequence 1. The test for 0 must stay after
    // this block, or the else branch would overwrite its result.
    if (Interf->missionComplete == 1) {
        Interf->missionComplete = 21;
        Interf->sequence = 123;
    } else {
        Interf->sequence = 1;
    }
    if (Interf->missionComplete == 0)
        Interf->sequence = 123;
    Interf->evenement = 0;
    StopIa(razadori);
    ControlPerso(razadori);
    // Koppeas' story restarts at 0; the end of each drinking scene adds one to it.
    Interf->etat_kopeas = 0;
    Interf->etat_hero = 0;
    PlayCinematique("Depart_loto_0");
    FadeOut(1);
}

} // namespace mission2
