// The world that the tests of mission 3's first episode run on: the
// scenario harness with the decors "POR" (the port), "LES" (the
// Lestrygons' town) and "GEO" (their gaol), the triggers and waypoints the
// episode names, the scene databases (cameras 3, 7, 10 and 17 of the port,
// where the cast stands at its origin), the fades, the dialogue entries of
// the port's speakers, the slaves, the gaol's prisoners, the captivity and
// the chapter menu, and the moves the episode waits for. The cast itself is made by
// the episode's set-up (Port::MiseEnPlace); a story that comes from
// mission 2 (missionComplete 24) or from a chapter menu (1) starts with
// the hero "p_hex", Merops "p_mer", the hero's sword "x_epee", its sheath
// "x_epe_etui" and the roof guard's sword "x_epeesfc", a new game (0) with
// nobody. The story starts in Ulysse's
// room "SLU", so that the set-up's LoadDecor("POR") really loads the port
// and its database.
//
// What a test has: Port (the world; MiseEnPlace runs the set-up,
// EnExploration the set-up and then the free exploration with the
// merchants at their stalls and Boros in his tent; Pas runs frames of the
// episode's code alone, Frame and Jusqua frames of the game's loop; Appuie
// presses a command afresh for one frame of the episode's code; Mets puts
// a character somewhere, facing an entity; FinDesFondus and FinDuDialogue
// end the running fades and dialogue; Choisit takes a subject of a port
// speaker), and to look at the story: ListeAffichee (the subject list on
// screen), Inventaire, FileDe (a queue as "command count callback
// parameters"), Histoire (the position and every variable of the
// episode), Bloc and Charge (the game-state block of a saved game). The
// harness's figures walk on the spot: a test puts a walker where he goes.
// Place onto one of these triggers gives a character the trigger's bare
// frame, in which he faces nothing: a test that needs him facing
// something puts him there with Mets.
//
// The port laid out on the ground (x, z; the harness's y grows downward):
//   the hero's origin (0, -2000) facing north; the meeting trigger
//   "t_declanche_rencontre" at (0, -1000); the meeting place
//   "t_rencontre_hex" at (0, 0) with the merchants' and Boros' spots
//   around it; the stalls "t_ma1" (-1000, 1000), "t_ma02" (-600, 1000),
//   "t_ma3" (1000, 1000), where the merchants stand at their origins;
//   Boros' place "t_bor" (1500, 0) and his tent "t_bor_tente" (1800, 0);
//   the slaves' work places "t_esc1".."t_esc3" at x -2000 and their second
//   places "t_esc12".."t_esc32" at x -1400, z -500, -800, -1100; the sack
//   "x_marp" at (500, -500); the roof guard at (-500, -1500); the alley:
//   "t_attente_ma1" (-1500, 2000), "t_attente_hex" (-1300, 2000),
//   "t_mort_ma1" (-1500, 3000), the Lestrygon "p_ler" and his rock at
//   (-1500, 3300); the hoist "x_mc1" on "t_montecharge" (3000, -1000),
//   its rope "t_corde_charge" (2500, -1000) and Boros' arrival
//   "t_bor_mc1_arrivee" (2800, -1000); the roof's ladder, "t_bas_echelle"
//   (-300, -1200) and "t_haut_echelle" (-500, -1200) above the roof guard;
//   the bridge "t_por_pont01", "t_por_pont02" out of the way at x 6000.
//   The departure's: the ship's gangway "t_nef" (-1500, -2000), the
//   hero's clothes "x_hab" (800, -2000) by the duct's way out
//   "t_retour_vide_ordure" (500, -2000), the horn "x_coa" and its crushed
//   pieces "x_coc" (-800, -1500) by the roof guard, and Boros' way off
//   "pp_09por" (-2000, -800).
//   "LES": "t_hex_tomb" (0, 0), "t_cache_her" (200, 0), "t_acceuil_les1"
//   (0, 500), "t_acceuil_les2" (200, 500); the hoist slaves' and bridge
//   guards' origins near (0, 200), the palace-door guard's (400, 500).
//   The town's sneaking ground north of them: the bridge guards' post
//   "pp_28les" (0, 1000) and the far end of their round "pp_09les"
//   (-2000, 1000), with the palisade "t_palissade" (-1000, 1400, radius
//   100) beside it and the gaol's door "t_lesgeo01" (-3000, 1000) beyond;
//   the safe spots "t_pont_tombes" (-500, 0) and "t_zone_plateforme"
//   (1000, 0), radius 100; the bridge "t_pont03" (0, 2900) and
//   "t_pont04" (0, 3000), and "pp_36les" (600, 2400) where the palace-door
//   guard is sent; the palace tower "t_tour_palais" (2000, 2000, radius
//   150) with its guard "p_lepa" at (2000, 2400) facing it and its exit
//   "t_sortie_tour_palais" (2000, 1600); the tower walk's guard "p_let" at
//   (0, 4000) on "pp_17les", his round's ends "pp_15les" (-600, 4000) and
//   "pp_14les" (600, 4000), the ground he looks over "t_zone1_tour"
//   (-600, 3600) and "t_zone2_tour" (600, 3600), radius 150, and his exit
//   "t_sortie_tour" (0, 3700). The captivity's grapnel: the balcony
//   "t_balcon" (-3000, -1000, radius 100) it is thrown from, the hero's
//   arrival "t_arrive_grapin" (3000, -1000) and the cliff's edge
//   "t_saute_falaise" (3000, -2000) he dives from. The town's waypoints
//   form one chain: pp_09les, pp_28les, pp_36les, pp_17les, then pp_15les
//   and pp_14les. Its scene database has cameras 1 and 8 (the tower
//   walk's).
//   "GEO": "t_geoles01" (0, 0), the door from the town, where the hero
//   stands facing north; the capture's: the hero's place before the throne
//   "t_her_trone" (0, 1000), Boros' origin (500, 500), the Lestrygon
//   "p_le103" at (600, 1000) facing west, the kitchen's places
//   "t_her_cuisine" (1000, 0) and "t_hip_cuisine" (1100, 0), and Hippomion
//   at (1800, 0) facing west. The world has one trigger a name: the
//   "t_bor" where the capture sends Boros is the port's, which a test of
//   the capture carries into the gaol. Its west end: the prisoners
//   "p_pr1" (-1000, 0) and "p_pr201" (-1000, 150) in their cells facing
//   east, their guard "p_le201" asleep at (-1000, -600) facing north with
//   his waking zone "t_reveille_les" (-1000, -200, radius 100) between
//   them, and "pp_10geo" (-2000, 0) where freed prisoners run; the plank
//   "x_pgl" at (-500, 600), "t_pose_pgl" (-300, 600, radius 30) beside
//   it, "t_pose_planche" (-500, 1200, radius 100) where it is laid across
//   towards "pp_08geo" (-500, 1600), the laid plank's place "t_planche"
//   (-500, 1400). The far guards "p_le06" (-2000, 3500) and "p_le07"
//   (-1000, 3500) face south over "pp_23geo" (-2000, 3000) and "pp_22geo"
//   (-1000, 3000); the entrance guard "p_le08" (400, -1000) faces west
//   over "pp_04geo" (0, -1000). The east end is the sleeper's: "p_le101"
//   asleep at (2000, 1500) facing south, the clattering weapons
//   "t_bruit_armes" (2000, 1000, radius 100), the drop "x_goutte" over
//   "t_stoppe_goutte" (1200, 2500, radius 50), his watch from "pp_43geo"
//   (2000, 2000) and "pp_11geo" (2500, 2000) to "pp_07geo" (2500, 2500)
//   facing "pp_09geo" (2000, 2500), his way to his new place, "pp_51geo"
//   (3000, 2000) and "pp_62geo" (3000, 1500) facing "pp_47geo"
//   (3000, 1000), and the hiding place "t_cachette" (3000, 2400, radius
//   100). The captivity's, south of the gaol: the sleeping places
//   "t_her_dort" (1000, -1500) and "t_hip_dort" (1200, -1500), and before
//   the throne "t_her_dort_trone" (200, 1300) and "t_hip_dort_trone"
//   (300, 1300); the way to the throne "pp_06geo" (1000, 400), "pp_02geo"
//   (400, 1300) and "pp_03geo" (-400, 1300) beyond it; the levers
//   "t_buche_levier" (1000, -2000) and "t_louche_levier" (1300, -2000),
//   the log "x_buc" (700, -2300), the ladle "x_lou" (1600, -2300), the
//   mechanism "x_poe" (1150, -2400) and the basket "x_pab" (300, -2300);
//   the skulls "x_crb", "x_crh", "x_crl" (1500, 1800, 2100; -3000), the
//   rope "x_cor" (1500, -3300) and the grapnel "x_gra" (1800, -3300, off
//   until it is made). The ham "x_ja1" on "t_ja1tap" (3000, -2500), the
//   hero's pushing place "t_heepoj" (2800, -2500) and the watcher's place
//   by it "t_le1agj" (3200, -2500); the watcher "p_le102" at (2200,
//   -2000) facing east, the approach "t_les_versjambon" (2500, -1500,
//   radius 100) that brings him up, his watch point "pp_26geo" (2500,
//   -1900), the hero's place at the ham "pp_31geo" (3000, -2200) and his
//   way back "pp_32geo" (2200, -1500). The waste duct: the basket's place
//   in it "t_conduit_dechet" (0, -2800) and its mouth "t_tombe_conduit"
//   (0, -3000, radius 50); the basket's drop places "t_pose_pab01",
//   "t_pose_pab02" (-1000; -1500, -2100), "t_pose_pab03", "t_pose_pab04"
//   (-2000; -1500, -2100), "t_pose_pab05", "t_pose_pab06" (-3000; -1500,
//   -2100). The gaol's waypoints form one chain: pp_04geo, pp_10geo,
//   pp_23geo, pp_22geo, pp_08geo, pp_09geo, pp_07geo, pp_11geo, then
//   pp_43geo on one side and pp_51geo, pp_62geo, pp_47geo on the other;
//   off pp_04geo a branch to pp_06geo, which goes on to pp_02geo and
//   pp_03geo, and to pp_32geo, pp_26geo and pp_31geo. Its scene database
//   has camera 1, where it starts, and the captivity's 8 (the throne
//   room), 9 to 11 (the rooms of the basket's drop places) and 12 (the
//   duct's): a test makes one current with GoCamera, nothing else
//   switches them.
//   The set-up hangs the drop in the port: a test of the gaol puts it back
//   at its gaol origin (ReplaceOrigine).
//
// Moves: "Lancer rocher" takes "p_ler" (model "le1") through "lancer
// rocher" and "lancer rocher3" back to "pause"; the rock "x_rol" plays
// "Lancer"; the hoist "x_mc1" has the states "bas" and "haut", and
// "Action" takes it from "bas" up to "haut"; the hero (and "hee") has
// "prendre sol - pause"; the slaves rest in "pause1".."pause3", the
// prisoners in "assis", the gaol guards in "dort", and "Se leve" takes
// either through "se leve" to "pause"; the tower walk's guard (model
// "le2") looks with "Regard droite" and "Regard gauche" through "regard
// droite" and "regard gauche" (three frames each) back to "pause". The
// hero (and "hee") picks the plank up with "Prendre pot sol" through
// "prendre pot sol" into "pause pot", where he rests, and puts it down
// with "Pose pot" through "pose pot" back to "pause"; his landing
// "reception" goes back to "pause". The drop "x_goutte" starts in "tombe
// sol" and rests there or in "tombe sur tete"; "Tombe sur tete" and "Tombe
// sol" take it from one to the other. The captivity's: the hero (and
// "hee") picks the basket up with "Prendre panier" through "prendre
// panier" into "pause panier", where he rests, and puts it down with
// "Poser" through "pose panier" back to "pause"; "Pousse jambon",
// "Reculer", "Plonge" and "Grimpe" play one frame from "pause", and
// "Ecrase avec pied" goes through "ecrase pied" back to it; the hero
// and Hippomion ("hip") wake from "dort" with "Reveille" through
// "reveille" to "pause"; "Assome jambon" takes "le1" through "assome
// jambon" into "assome stand", where he rests; the ham "x_ja1" (model
// "o_ja1") goes with "Action" from "pause" into "pousse", where it
// swings, and with "Action" again back to "pause". The departure's: the
// roof guard (model "sfc") blows the horn with "Souffle corne" through
// "souffle corne" back to "pause"; Boros (model "bor") dies with "Mort"
// through "mort" into "mort debout2", where he rests.
// Every other command the episode queues plays one frame from "pause" and
// comes back.
//
// The dialogue entries: each line of LignesDuPort is a dialogue, its
// subject mark and its speakers, one line each (the gaol's prisoners'
// "3.1.3.1.3" has two lines, the second the one their talk forgets, the
// capture's "3.1.4.1.3" two, and the captivity's "La nuit" "3.1.4.2.5"
// two). The captivity's talk with Hippomion is "3.1.4.2.1" (his
// greeting), the subjects 2 to 4 offered for good and 5 to 7 once, and
// "3.1.4.2.8" (the sleep); the prisoners' talk of the captivity is
// "3.1.4.9.1" and its subjects 2 and 3. The departure's: Boros' greeting
// "3.1.5.1.1", his subjects 2 to 4 (the fourth, the threat, in two lines,
// the hero's and Boros'), and the roof guard's subjects "3.1.5.4.1" and
// "3.1.5.4.2". The capture's light "lum" is an effect like the fades.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/db_file.h"
#include "engine/core/frame.h"
#include "engine/core/quaternion.h"
#include "game/common/dialogue.h"
#include "game/common/shell_globals.h"
#include "game/entities/effects.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m3/mission3.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_place.h"
#include "game/shell/frame_loop.h"
#include "game/state/interface_moteur.h"
#include "game/state/story_variable_lists.h"
#include "game/world/trigger.h"
#include "tests/game/entities/motion_support.h"
#include "tests/game/missions/game_state_block.h"
#include "tests/game/missions/scenario_world.h"
#include "tests/game/world/world_test_support.h"
#include "tests/support/fixtures.h"
#include "tests/support/scenario_harness.h"

namespace mission3_test {

using CIM = CInterfaceMoteur;
using V3 = Vezaziz::CT3DVector<float>;
using Vezaziz::C3DFrame;
using Vezaziz::CQuaternion;

// The hero, Merops and the two swords as missions 1 and 2 leave them, in
// Ulysse's room.
inline const std::string kHerosDeMission2 = R"(
perso p_hex hex SLU 0 0 0
perso p_mer mer SLU 0 0 9200
objet x_epee x_epe SLU 0 0 9000
objet x_epeesfc x_epe SLU 0 0 9100
objet x_epe_etui x_epe_etui SLU 0 0 9300
)";

// How many of the console's lines are that line.
inline std::size_t Lignes(const test::MessageRecorder& messages, const std::string& ligne)
{
    const std::vector<std::string>& l = messages.Lines();
    return static_cast<std::size_t>(std::count(l.begin(), l.end(), ligne));
}

// Where the entity stands on the ground (x, z).
inline std::pair<float, float> Sol(const std::string& ent)
{
    const V3 at = Position(ent).first;
    return {at[0], at[2]};
}

inline ::testing::AssertionResult AuSol(const std::string& ent, float x, float z)
{
    const auto [ex, ez] = Sol(ent);
    if (std::abs(ex - x) < 10.0f && std::abs(ez - z) < 10.0f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ent << " stands at (" << ex << ", " << ez << "), not (" << x << ", " << z
                                         << ")";
}

inline std::string Zone(const std::string& nom, const char* decor, float x, float z, float r = 50.0f)
{
    char ligne[160];
    std::snprintf(ligne, sizeof ligne, "trigger %s %s %g -100 %g %g 100 %g\n", nom.c_str(), decor, x - r, z - r, x + r,
                  z + r);
    return ligne;
}

inline std::string LieuxDuPort()
{
    struct Z {
        const char* nom;
        const char* decor;
        float x, z, r;
    };
    static const Z kZones[] = {
        {"t_declanche_rencontre", "POR", 0, -1000, 100}, {"t_rencontre_hex", "POR", 0, 0, 50},
        {"t_rencontre_ma1", "POR", -200, 200, 30},       {"t_rencontre_ma02", "POR", 0, 250, 30},
        {"t_rencontre_ma3", "POR", 200, 200, 30},        {"t_rencontre_bor", "POR", 400, 100, 30},
        {"t_ma1", "POR", -1000, 1000, 30},               {"t_ma02", "POR", -600, 1000, 30},
        {"t_ma3", "POR", 1000, 1000, 30},                {"t_bor", "POR", 1500, 0, 30},
        {"t_bor_tente", "POR", 1800, 0, 50},             {"t_esc1", "POR", -2000, -500, 30},
        {"t_esc2", "POR", -2000, -800, 30},              {"t_esc3", "POR", -2000, -1100, 30},
        {"t_esc12", "POR", -1400, -500, 30},             {"t_esc22", "POR", -1400, -800, 30},
        {"t_esc32", "POR", -1400, -1100, 30},            {"t_attente_ma1", "POR", -1500, 2000, 30},
        {"t_attente_hex", "POR", -1300, 2000, 30},       {"t_mort_ma1", "POR", -1500, 3000, 100},
        {"t_corde_charge", "POR", 2500, -1000, 30},      {"t_montecharge", "POR", 3000, -1000, 100},
        {"t_bor_mc1_arrivee", "POR", 2800, -1000, 30},   {"t_position_goutte", "POR", 0, 3500, 20},
        {"t_retour_vide_ordure", "POR", 500, -2000, 30}, {"t_hex_tomb", "LES", 0, 0, 30},
        {"t_cache_her", "LES", 200, 0, 30},              {"t_acceuil_les1", "LES", 0, 500, 30},
        {"t_acceuil_les2", "LES", 200, 500, 30},         {"t_pont04", "LES", 0, 3000, 50},
        {"t_pont03", "LES", 0, 2900, 50},                {"t_palissade", "LES", -1000, 1400, 100},
        {"t_zone_plateforme", "LES", 1000, 0, 100},      {"t_pont_tombes", "LES", -500, 0, 100},
        {"t_lesgeo01", "LES", -3000, 1000, 50},          {"t_tour_palais", "LES", 2000, 2000, 150},
        {"t_sortie_tour_palais", "LES", 2000, 1600, 30}, {"t_zone1_tour", "LES", -600, 3600, 150},
        {"t_zone2_tour", "LES", 600, 3600, 150},         {"t_sortie_tour", "LES", 0, 3700, 30},
        {"t_por_pont01", "POR", 6000, 6000, 30},         {"t_por_pont02", "POR", 6000, 6500, 30},
        {"t_bas_echelle", "POR", -300, -1200, 50},       {"t_haut_echelle", "POR", -500, -1200, 50},
        {"t_geoles01", "GEO", 0, 0, 30},                 {"t_her_trone", "GEO", 0, 1000, 30},
        {"t_her_cuisine", "GEO", 1000, 0, 30},           {"t_hip_cuisine", "GEO", 1100, 0, 30},
        {"t_reveille_les", "GEO", -1000, -200, 100},     {"t_bruit_armes", "GEO", 2000, 1000, 100},
        {"t_cachette", "GEO", 3000, 2400, 100},          {"t_stoppe_goutte", "GEO", 1200, 2500, 50},
        {"t_pose_planche", "GEO", -500, 1200, 100},      {"t_planche", "GEO", -500, 1400, 50},
        {"t_pose_pgl", "GEO", -300, 600, 30},
        // The captivity's, south of the gaol.
        {"t_her_dort", "GEO", 1000, -1500, 30},          {"t_hip_dort", "GEO", 1200, -1500, 30},
        {"t_her_dort_trone", "GEO", 200, 1300, 30},      {"t_hip_dort_trone", "GEO", 300, 1300, 30},
        {"t_buche_levier", "GEO", 1000, -2000, 30},      {"t_louche_levier", "GEO", 1300, -2000, 30},
        {"t_les_versjambon", "GEO", 2500, -1500, 100},   {"t_le1agj", "GEO", 3200, -2500, 30},
        {"t_heepoj", "GEO", 2800, -2500, 30},            {"t_ja1tap", "GEO", 3000, -2500, 30},
        {"t_tombe_conduit", "GEO", 0, -3000, 50},        {"t_conduit_dechet", "GEO", 0, -2800, 30},
        {"t_pose_pab01", "GEO", -1000, -1500, 30},       {"t_pose_pab02", "GEO", -1000, -2100, 30},
        {"t_pose_pab03", "GEO", -2000, -1500, 30},       {"t_pose_pab04", "GEO", -2000, -2100, 30},
        {"t_pose_pab05", "GEO", -3000, -1500, 30},       {"t_pose_pab06", "GEO", -3000, -2100, 30},
        {"t_balcon", "LES", -3000, -1000, 100},          {"t_arrive_grapin", "LES", 3000, -1000, 30},
        {"t_saute_falaise", "LES", 3000, -2000, 30},
        // The departure's gangway.
        {"t_nef", "POR", -1500, -2000, 50},
    };
    // The story comes from Ulysse's room "SLU", where mission 2 ends.
    std::string d = "decor SLU POR LES GEO\ncamera c_03 3 3000 -300 -2000\ncamera c_07 7 -1500 -300 1500\n"
                    "camera c_17 17 0 -300 -3000\n";
    for (const Z& z : kZones)
        d += Zone(z.nom, z.decor, z.x, z.z, z.r);
    d += R"(waypoint pp_01por 0 0 -2000
waypoint pp_02por 0 0 0
waypoint pp_03por -1000 0 1000
waypoint pp_04por 1000 0 1000
waypoint pp_05por 1500 0 0
waypoint pp_06por -1500 0 2000
waypoint pp_07por -1500 0 3000
waypoint pp_08por -1400 0 -800
waypoint pp_09por -2000 0 -800
waypoint pp_10por 3000 0 -1000
waypoint pp_11por -600 0 1000
link pp_01por pp_02por
link pp_02por pp_03por
link pp_02por pp_04por
link pp_02por pp_05por
link pp_02por pp_11por
link pp_03por pp_11por
link pp_03por pp_06por
link pp_06por pp_07por
link pp_01por pp_08por
link pp_08por pp_09por
link pp_05por pp_10por
waypoint pp_28les 0 0 1000
waypoint pp_09les -2000 0 1000
waypoint pp_36les 600 0 2400
waypoint pp_17les 0 0 4000
waypoint pp_15les -600 0 4000
waypoint pp_14les 600 0 4000
link pp_09les pp_28les
link pp_28les pp_36les
link pp_36les pp_17les
link pp_17les pp_15les
link pp_17les pp_14les
waypoint pp_04geo 0 0 -1000
waypoint pp_10geo -2000 0 0
waypoint pp_23geo -2000 0 3000
waypoint pp_22geo -1000 0 3000
waypoint pp_08geo -500 0 1600
waypoint pp_09geo 2000 0 2500
waypoint pp_07geo 2500 0 2500
waypoint pp_11geo 2500 0 2000
waypoint pp_43geo 2000 0 2000
waypoint pp_51geo 3000 0 2000
waypoint pp_62geo 3000 0 1500
waypoint pp_47geo 3000 0 1000
link pp_04geo pp_10geo
link pp_10geo pp_23geo
link pp_23geo pp_22geo
link pp_22geo pp_08geo
link pp_08geo pp_09geo
link pp_09geo pp_07geo
link pp_07geo pp_11geo
link pp_11geo pp_43geo
link pp_11geo pp_51geo
link pp_51geo pp_62geo
link pp_62geo pp_47geo
waypoint pp_06geo 1000 0 400
waypoint pp_02geo 400 0 1300
waypoint pp_03geo -400 0 1300
waypoint pp_32geo 2200 0 -1500
waypoint pp_26geo 2500 0 -1900
waypoint pp_31geo 3000 0 -2200
link pp_04geo pp_06geo
link pp_06geo pp_02geo
link pp_02geo pp_03geo
link pp_06geo pp_32geo
link pp_32geo pp_26geo
link pp_26geo pp_31geo
)";
    return d;
}

// Where the scene databases put the cast (x, z, heading in degrees).
struct Lieu {
    const char* nom;
    float x, z, cap;
};

inline const Lieu kPlacesPOR[] = {
    {"p_hex", 0, -2000, 0},     {"p_ma1", -1000, 1000, 180}, {"p_ma02", -600, 1000, 180}, {"p_ma3", 1000, 1000, 180},
    {"p_bor", 1500, 0, -90},    {"p_gtp", -500, -1500, 90},  {"p_esc", -2000, -500, 0},   {"p_esc2", -2000, -800, 0},
    {"p_esc3", -2000, -1100, 0}, {"p_esc4", 3000, -900, 0},  {"p_esc5", 3000, -1000, 0},  {"p_esc6", 3000, -1100, 0},
    {"p_ler", -1500, 3300, 180}, {"p_lep01", 2900, -1000, 0}, {"x_rol", -1500, 3300, 0},  {"x_marp", 500, -500, 0},
    {"x_mc1", 3000, -1000, 0},  {"x_goutte", 0, 3500, 0},
    // The departure's: the hero's clothes by the duct's way out, the horn
    // on the roof and its crushed pieces in its place.
    {"x_hab", 800, -2000, 0},   {"x_coa", -800, -1500, 0},  {"x_coc", -800, -1500, 0},
};
inline const Lieu kPlacesLES[] = {
    {"p_hex", 0, 0, 0},        {"p_esc4", -100, 200, 0},  {"p_esc5", 0, 200, 0},     {"p_esc6", 100, 200, 0},
    {"p_lep01", 0, 500, 180},  {"p_lep02", 200, 500, 180}, {"p_lep03", 400, 500, 180}, {"p_let", 0, 4000, 0},
    {"p_lepa", 2000, 2400, 180},
};
inline const Lieu kPlacesGEO[] = {
    {"p_hex", 0, 0, 0},          {"p_bor", 500, 500, 0},        {"p_hip", 1800, 0, -90},
    {"p_pr1", -1000, 0, 90},     {"p_pr201", -1000, 150, 90},   {"p_le201", -1000, -600, 0},
    {"p_le101", 2000, 1500, 180}, {"p_le06", -2000, 3500, 180}, {"p_le07", -1000, 3500, 180},
    {"p_le08", 400, -1000, -90}, {"x_pgl", -500, 600, 0},       {"x_goutte", 1200, 2500, 0},
    {"p_le103", 600, 1000, -90},
    // The captivity's kitchen and its objects.
    {"p_le102", 2200, -2000, 90}, {"x_buc", 700, -2300, 0},      {"x_lou", 1600, -2300, 0},
    {"x_crb", 1500, -3000, 0},    {"x_crh", 1800, -3000, 0},     {"x_crl", 2100, -3000, 0},
    {"x_cor", 1500, -3300, 0},    {"x_gra", 1800, -3300, 0},     {"x_pab", 300, -2300, 0},
    {"x_ja1", 3000, -2500, 0},    {"x_poe", 1150, -2400, 0},
};

inline CQuaternion Cap(float degres)
{
    // The decor's builder turns every placement a quarter turn about its
    // own x axis (the models stand with z up): this one takes it off.
    return CQuaternion(V3(0.0f, -1.0f, 0.0f), degres * 3.14159265f / 180.0f) *
           CQuaternion(V3(1.0f, 0.0f, 0.0f), 3.14159265f / 2.0f);
}

inline Vezaziz::CDBDatabase Scene(const std::string& decor, const Lieu* places, std::size_t n,
                                  std::initializer_list<std::tuple<const char*, float, float>> cameras)
{
    Vezaziz::CDBDatabase db = motiontest::FloorDatabase(0.0f, 9000.0f);
    for (const auto& [num, x, z] : cameras) {
        Vezaziz::CDBCamera c;
        c.name = num;
        c.translation = V3(x, -300.0f, z);
        db.cameras[num] = c;
    }
    for (std::size_t i = 0; i < n; ++i) {
        Vezaziz::CDBInstance inst = worldtest::Instance(places[i].nom, "", V3(places[i].x, 0.0f, places[i].z));
        inst.rotation = Cap(places[i].cap);
        db.instances[places[i].nom] = inst;
    }
    // The decor shows its own triggers.
    for (CTrigger* t = liste_trigger != nullptr ? liste_trigger->GetFirst() : nullptr; t != nullptr; t = t->next)
        if (t->name_decor == decor)
            db.instances[t->NomTrigger] = worldtest::Instance(t->NomTrigger, "", V3());
    return db;
}

// Every line and subject the episode plays or offers ("*" marks a subject
// offered once, "+" one offered for good, whose header is reply 0), with
// its speakers, one line each. An event's
// dialogues follow each other in the order they come here.
inline std::vector<std::string> LignesDuPort()
{
    std::vector<std::string> l = {"3.1.1.1.1 p_ma1", "3.1.1.30.1 p_gtp", "*3.1.1.30.2 p_hex", "3.1.1.16.1 p_esc"};
    for (const auto& [k, orateur] : {std::pair<int, const char*>{2, "p_ma1"}, {8, "p_ma02"}, {11, "p_ma3"},
                                     {13, "p_bor"}}) {
        l.push_back("3.1.1." + std::to_string(k) + ".1 " + orateur);
        for (int d = 2; d <= 8; ++d)
            l.push_back("*3.1.1." + std::to_string(k) + "." + std::to_string(d) + " p_hex");
    }
    for (int d = 2; d <= 5; ++d)
        l.push_back("*3.1.1.16." + std::to_string(d) + " p_hex");
    // The gaol's: the prisoners' greeting comes before their subjects, so
    // that once it has played the event's next dialogue is no longer it.
    // The capture's, the third in two lines: the first the one that plays
    // alone, the second the one that follows Boros' light.
    for (const char* s : {"3.1.4.1.1 p_bor", "3.1.4.1.2 p_hex", "3.1.4.1.3 p_bor p_mer", "3.1.4.1.4 p_mer",
                          "3.1.4.1.5 p_hex"})
        l.emplace_back(s);
    for (const char* s : {"*3.1.3.1.3 p_hex p_pr201", "3.1.3.2.1 p_pr1", "*3.1.3.2.2 p_hex", "*3.1.3.2.3 p_hex",
                          "*3.1.3.2.4 p_hex", "3.1.4.9.1 p_pr1", "*3.1.4.9.2 p_hex", "*3.1.4.9.3 p_hex",
                          "3.1.5.1.1 p_bor", "*3.1.5.1.2 p_hex", "*3.1.5.1.3 p_hex", "*3.1.5.1.4 p_hex p_bor",
                          "*3.1.5.4.1 p_hex", "*3.1.5.4.2 p_hex"})
        l.emplace_back(s);
    // The captivity's talk with Hippomion: his greeting, the day's lasting
    // subjects, the night's three offered once ("La nuit" in two lines, the
    // second the one said on the walk over to him), then the sleep.
    for (const char* s : {"3.1.4.2.1 p_hip", "+3.1.4.2.2 p_hex", "+3.1.4.2.3 p_hex", "+3.1.4.2.4 p_hex",
                          "*3.1.4.2.5 p_hex p_hip", "*3.1.4.2.6 p_hex", "*3.1.4.2.7 p_hex", "3.1.4.2.8 p_hip"})
        l.emplace_back(s);
    for (int k = 1; k <= 7; ++k)
        l.push_back("*100.100.3.2." + std::to_string(k) + " p_hex");
    return l;
}

inline std::string TexteDesDialogues()
{
    std::string texte;
    for (const std::string& ligne : LignesDuPort()) {
        std::istringstream in(ligne);
        std::string adresse, orateur;
        in >> adresse;
        const bool sujet = adresse[0] == '*' || adresse[0] == '+';
        const bool permanent = adresse[0] == '+';
        if (sujet)
            adresse.erase(0, 1);
        texte += "[" + adresse + "]\r\n";
        if (sujet)
            texte += std::string(permanent ? "[0.P_PER] " : "[0.P_AON] ") + adresse + "\r\n";
        for (int n = 1; in >> orateur; ++n)
            texte += "[" + std::to_string(n) + "." + orateur + "] Ligne " + adresse +
                     (n > 1 ? "-" + std::to_string(n) : std::string()) + ".\r\n";
    }
    return texte;
}

// The fades and the light the capture starts on Boros: each plays until
// the test ends it.
inline const char* const kEffets[] = {"fondu_in_blanc", "fondu_out_blanc", "fondu_in_noir", "fondu_out_noir", "lum"};

// ---- Moves of the harness's types ----

using motiontest::Geste;
using motiontest::Lien;
using motiontest::Repos;

// The commands the episode queues that play from "pause" and come back.
inline const char* const kCommandes[] = {
    "Defaut", "Marcher", "Meurt", "Ecras\xe9", "Meurt fleche", "Attaque", "Prendre sac", "Poser", "Rentrer epee",
    "Ranger trousse", "Prendre sol", "Debout", "Se leve", "Regard droite", "Regard gauche", "Prendre debout",
    "Sortir epee", "Combattre", "Assis",
};

// Builds the harness's types, then gives them the episode's moves.
class Automates final : public CTypeSource {
public:
    Automates() : iPrevious(SetTypeSource(this)) {}
    ~Automates() override { SetTypeSource(iPrevious); }
    Automates(const Automates&) = delete;
    Automates& operator=(const Automates&) = delete;

    bool Build(CType& type) override
    {
        if (iPrevious == nullptr || !iPrevious->Build(type))
            return false;
        const std::string nom = type.GetName();
        if (type.GetKind() == CType::perso) {
            for (const char* commande : kCommandes)
                Geste(type, "pause", commande, {"pause"});
            for (const char* pose : {"pause1", "pause2", "pause3", "assis", "dort", "prendre sol - pause"})
                Repos(type, pose);
            // The gaol's sleepers and prisoners get up.
            for (const char* pose : {"dort", "assis"})
                Geste(type, pose, "Se leve", {"se leve", "pause"});
            if (nom == "hex" || nom == "hee") {
                // The plank: picked up into the carrying pose and put down
                // from it; a fall ends in a landing.
                Geste(type, "pause", "Prendre pot sol", {"prendre pot sol", "pause pot"});
                Repos(type, "pause pot");
                Geste(type, "pause pot", "Pose pot", {"pose pot", "pause"});
                motiontest::State(type, "reception", 3);
                Lien(type, "reception", "", "pause");
                // The captivity: the basket carried in its own pose and
                // put down from it, the ham pushed, the back step, the
                // dive, the climb.
                Geste(type, "pause", "Prendre panier", {"prendre panier", "pause panier"});
                Repos(type, "pause panier");
                Geste(type, "pause panier", "Poser", {"pose panier", "pause"});
                for (const char* geste : {"Pousse jambon", "Reculer", "Plonge", "Grimpe"})
                    Geste(type, "pause", geste, {"pause"});
                // The departure: the horn crushed underfoot.
                Geste(type, "pause", "Ecrase avec pied", {"ecrase pied", "pause"});
            }
            // The captives wake from their sleep.
            if (nom == "hex" || nom == "hee" || nom == "hip")
                Geste(type, "dort", "Reveille", {"reveille", "pause"});
            if (nom == "le1") {
                Geste(type, "pause", "Lancer rocher", {"lancer rocher", "lancer rocher3", "pause"});
                // The ham's watcher knocked out by the swinging ham.
                Geste(type, "pause", "Assome jambon", {"assome jambon", "assome stand"});
                Repos(type, "assome stand");
            }
            // The roof guard blows the horn and stands again; Boros falls
            // dead and stays down.
            if (nom == "sfc")
                Geste(type, "pause", "Souffle corne", {"souffle corne", "pause"});
            if (nom == "bor") {
                Geste(type, "pause", "Mort", {"mort", "mort debout2"});
                Repos(type, "mort debout2");
            }
            if (nom == "le2") {
                Geste(type, "pause", "Regard droite", {"regard droite", "pause"});
                Geste(type, "pause", "Regard gauche", {"regard gauche", "pause"});
            }
        } else if (nom == "o_gtt") {
            // The gaol's drop falls to the ground until it is sent onto a
            // head, and back.
            Repos(type, "tombe sol");
            Repos(type, "tombe sur tete");
            Lien(type, "tombe sol", "Tombe sur tete", "tombe sur tete");
            Lien(type, "tombe sur tete", "Tombe sol", "tombe sol");
            type.SetInitialState("tombe sol");
        } else if (nom == "o_ja1") {
            // The kitchen's ham swings once pushed, until the next push
            // stops it.
            Geste(type, "pause", "Action", {"pousse"});
            Repos(type, "pousse");
            Lien(type, "pousse", "Action", "pause");
        } else if (nom == "o_rol") {
            Geste(type, "pause", "Lancer", {"lance", "stop"}, 10);
        } else if (nom == "mc1") {
            Repos(type, "bas");
            Repos(type, "haut");
            for (const char* depart : {"pause", "stop", "bas"})
                Geste(type, depart, "Action", {"monte", "haut"}, 10);
        }
        return true;
    }

private:
    CTypeSource* iPrevious;
};

class Port : public missions_test::ScenarioWorld {
public:
    // The story the episode starts from: missionComplete 24 (from the end
    // of mission 2), 1 (a chapter menu of an earlier mission) or 0 (a new
    // game: nobody exists yet).
    explicit Port(std::int32_t missionComplete = 24, std::uint32_t seed = 1) : iMissionComplete(missionComplete)
    {
        Effets(kEffets);
        Construit<Automates>(LieuxDuPort() + (missionComplete == 0 ? std::string() : kHerosDeMission2), seed);
        EcritScene("POR", Scene("POR", kPlacesPOR, std::size(kPlacesPOR),
                                {{"C03", 3000, -2000}, {"C07", -1500, 1500}, {"C10", -1500, -3000}, {"C17", 0, -3000}}));
        EcritScene("LES", Scene("LES", kPlacesLES, std::size(kPlacesLES), {{"C01", 0, -1000}, {"C08", 0, 5000}}));
        EcritScene("GEO", Scene("GEO", kPlacesGEO, std::size(kPlacesGEO),
                                {{"C01", 0, -1000}, {"C08", 0, 2000}, {"C09", -2000, -2500}, {"C10", -1000, -2500},
                                 {"C11", -3000, -2500}, {"C12", 0, -3500}}));
        gcouleur = 0;
        EnJeu(TexteDesDialogues());
        if (missionComplete != 0)
            AddObjetInventaire(razadori, epee, "");
        // The game's scenario pass reaches the episode through the
        // mission's entry, which the library binds when it is linked in.
        EXPECT_EQ(tableEntryMission[2], &EntryMission3);
    }

    // The story at the episode's start, and the set-up's frame.
    void MiseEnPlace()
    {
        CIM& I = InterfaceMoteur;
        I.mission = 3;
        I.episode = 1;
        I.sequence = 0;
        I.evenement = 0;
        I.missionComplete = iMissionComplete;
        iScenario->Step(EntryMission3Episode1);
    }

    // The set-up, then the story in the free exploration of the port as
    // the welcome leaves it.
    void EnExploration()
    {
        MiseEnPlace();
        CIM& I = InterfaceMoteur;
        I.sequence = 1;
        I.accueil = 8;
        Place("t_ma1", marchand1);
        Place("t_ma02", marchand2);
        Place("t_ma3", marchand3);
        Desactive(boros);
    }

    // Frames of the episode's code alone.
    void Pas(int n = 1) { iScenario->Step(EntryMission3Episode1, n); }

    // The command pressed afresh for one frame of the episode's code
    // alone (a frame without it, and without level code, comes first).
    void Appuie(int commande) { iScenario->Press(commande, EntryMission3Episode1); }

    // The character stands at (x, z) of the current decor, facing the
    // entity.
    static void Mets(const std::string& nom, float x, float z, const std::string& face = "")
    {
        CPerso* p = IsPerso(nom);
        ASSERT_NE(p, nullptr) << nom;
        C3DFrame at;
        at.Translation(C3DFrame::World(), V3(x, 0.0f, z));
        p->Place(at);
        p->SetNameDecor(InterfaceMoteur.decors);
        p->SetPresent(true);
        if (!face.empty())
            OrientePersoEntite(nom, face, 0, true);
    }

    // The running fades end.
    static void FinDesFondus()
    {
        for (const char* fondu : {"fondu_in_blanc", "fondu_in_noir"})
            if (CEffets* e = CEffets::GetEffectName(fondu); e != nullptr && e->IsActif(Idfadein))
                e->Stop(Idfadein);
        for (const char* fondu : {"fondu_out_blanc", "fondu_out_noir"})
            if (CEffets* e = CEffets::GetEffectName(fondu); e != nullptr && e->IsActif(Idfadeout))
                e->Stop(Idfadeout);
    }

    // The dialogue playing ends, as the frame's overlay would end it.
    static void FinDuDialogue()
    {
        if (IsModeDialogue())
            QuitModeDialogue();
        pClassDialogue->GetCurrentRepliqueOfDialogue();
    }

    // The player takes subject d of speaker k (3, 1, 1, k, d) from the
    // list on screen.
    static void Choisit(std::uint8_t k, std::uint8_t d)
    {
        if (IsModeSujet())
            QuitModeSujet();
        SetSujetOff(3, 1, 1, k, d);
    }

private:
    std::int32_t iMissionComplete;
};

// ---- Looking at the story ----

// The dialogue numbers of the subject list on screen (or last shown).
inline std::vector<int> ListeAffichee()
{
    std::vector<int> d;
    if (pClassDialogue != nullptr)
        for (const SNumDialogue& n : pClassDialogue->liste_sujet)
            d.push_back(n.dialogue);
    return d;
}

inline std::vector<std::string> Inventaire(const std::string& perso)
{
    std::vector<std::string> noms;
    if (std::vector<CObjet*>* sac = GetInventairePerso(perso))
        for (CObjet* objet : *sac)
            noms.emplace_back(objet->GetName());
    return noms;
}

// The queue of an entity as "command count" entries, the commands named
// from `noms` (others by their code), with the callback and its first
// parameters, the entity to face (after ">") and a completion flag (in
// brackets) when there are.
inline std::vector<std::string> FileNommee(const std::string& ent, const std::vector<std::string>& noms)
{
    std::vector<std::string> file;
    const std::vector<SBufAction>* liste = nullptr;
    if (CPerso* p = IsPerso(ent))
        liste = &p->liste_action;
    else if (CObjet* o = IsObjet(ent))
        liste = &o->liste_action;
    if (liste == nullptr)
        return file;
    for (const SBufAction& a : *liste) {
        std::string nom = "?" + std::to_string(a.next_event);
        for (const std::string& c : noms)
            if (CIM::GetCodeCommande(c) == a.next_event)
                nom = c;
        std::string t = nom + " " + std::to_string(a.nb_event);
        for (const std::string* p : {&a.calback, &a.param1, &a.param2, &a.param3})
            if (!p->empty())
                t += " " + *p;
        if (!a.orient.empty())
            t += " > " + a.orient;
        if (a.bascule != nullptr)
            t += " [flag]";
        file.push_back(t);
    }
    return file;
}

// The queue, with the port's commands.
inline std::vector<std::string> FileDe(const std::string& ent)
{
    static const std::vector<std::string> noms = {
        "Defaut",      "Marcher", "Meurt",  "Ecras\xe9",      "Meurt fleche", "Attaque",       "Prendre sac",
        "Poser",       "Rentrer epee", "Ranger trousse", "Prendre sol", "Debout", "Lancer rocher", "Lancer",
        "Action",      "Tourner \xe0 gauche", "Tourner \xe0 droite", "Se leve", "Reculer", "Prendre pot sol",
        "Pose pot",    "Tombe sol", "Tombe sur tete", "Reveille", "Prendre panier", "Pousse jambon", "Plonge",
        "Grimpe",      "Assome jambon", "Courir", "Regard droite", "Regard gauche", "Utiliser",
        "Prendre debout", "Sortir epee", "Assis", "Mort", "Combattre", "Ecrase avec pied", "Souffle corne",
    };
    return FileNommee(ent, noms);
}

// The story position and every variable of the episode, one "name = value"
// line each.
inline std::string Histoire()
{
    const CIM& I = InterfaceMoteur;
    std::ostringstream s;
    s << "position " << +I.mission << "." << +I.episode << "." << +I.sequence << "." << +I.evenement << " decor "
      << I.decors << " missionComplete " << I.missionComplete << " porte_sac " << +I.porte_sac << " GameOver "
      << +I.GameOver << "\n";
#define MISSION3_TEST_VARIABLE(genre, type, nom, initiale) s << #nom << " = " << +I.nom << "\n";
    SCENARIO_VARIABLES_M3E1(MISSION3_TEST_VARIABLE)
#undef MISSION3_TEST_VARIABLE
    return s.str();
}

using missions_test::Bloc;
using missions_test::Charge;

} // namespace mission3_test
