// Circee's house "LAC" for the tests of mission 3's second episode, on the
// scenario harness: the triggers and waypoints the episode names, the
// scene databases (the cast's origins, cameras 8, 9, 14 and 16; the
// shore "CON" with the hero's origin), the dialogue entries of the
// welcome, the fight, the healing and the chapter menu, the fades and the
// transformation's light, and the moves the episode waits for. The story comes from the port "POR", where the first
// episode ends, so that the set-up's LoadDecor("LAC") really loads the
// house and its database. Lac(23) is the story as episode 1 leaves it: the
// hero "p_hex", Merops "p_mer", the sword "x_epee", the sheath and the
// trident "x_tri" exist; Lac(0) starts with nobody, Lac(1) as a chapter
// menu leaves it.
//
// The house laid out on the ground (x, z; the harness's y grows downward):
//   the hero's origin (0, -2000) facing north; the stairs' trigger
//   "t_escalier_circee" (0, -1000, radius 100); the hero's place before
//   Circee "pp_14lac" (0, 100) and Circee's "pp_15lac" (0, 200), where she
//   stands at her origin facing south; the chapter's place "pp_74lac"
//   (0, -150); the wooden floor "t_sol_en_bois1" x -300..300 and
//   "t_sol_en_bois2" x 200..800, both z -800..-200 (overlapping at x 200
//   to 300); the potion's shelf "pp_50lac" (1000, 500) with the pig
//   potion's trigger "t_potion_cochon" (1000, 600, radius 30); the kitchen
//   shelf's zone "t_zone_etagere" (2000, 1000, radius 200) with the spot
//   the phial falls on "t_target_chute" (2100, 1000, radius 30) inside it;
//   the phials "x_fio" and "x_fi2", the roots "x_rac", the sack "x_sas",
//   their ropes and the shelf "x_etc" in and about that zone, the cushion "x_csc" at
//   (2500, 2500), the upstairs door "x_plc" (-500, 1000) and the wall
//   "x_mur_lac" (1500, 1000); Merops' origin (0, 3000) facing south, his
//   places "pp_94lac" (500, 1500), "pp_98lac" (500, 1900), "pp_63lac"
//   (-1000, 2000), and the way out "pp_95lac" (-3000, -3000).
//   The pig's climb, west of the hero's origin: "t_etage1etdemib"
//   (-1000, -1500), "t_etage1etdemia" (-1000, -1800), "t_debut_etage3"
//   (-1000, -2200), radius 100; the upstairs door's sides "t_devant_porte"
//   (-500, 800) and "t_derriere_porte" (-500, 1200), the stairs' foot
//   "t_bas_escalier" (-1000, 500), beside the fallen Circee
//   "t_near_circee2" (800, 1500), all radius 100; under the kitchen shelf
//   "t_sous_etagere" (2100, 1000, radius 80), around the phial's landing
//   spot; the ship "t_pres_nef" (0, -3000, radius 100).
//   The shore "CON": the hero's origin (0, 0) and the entrance of the
//   underworld "t_entree_enfer" (0, 1000, radius 100).
//   The pigs' corner: "pp_40lac" (-2000, 0) with its neighbours "pp_38lac"
//   (-2400, 0), "pp_17lac" (-2000, 400), "pp_18lac" (-1600, 0) and
//   "pp_41lac" (-2000, -400). Every other number of the neighbour table
//   has its waypoint on a grid, pp_NNlac at (4000 + 400 * (NN % 10),
//   4000 + 400 * (NN / 10)); the waypoints are linked as the neighbour
//   table pairs them, and 66 to 93, so every one has a route to every
//   other. The pigs'
//   origins: pig n at (-3000 - 300 * n, -3000), away from everything; a
//   test puts the pig it watches where it needs it.
//
// Moves: every command the episode queues plays one frame from "pause"
// and comes back to it, for every character (the pigs and the hero-pig
// included); the door "x_plc" takes "Action" the same way. The phials,
// the roots and the sack hang in "start": "Tomber_etagere" lays one on
// the shelf ("sur etagere"), "Tomber_sol" and the sack's "Tomber" on the
// floor ("au sol"), "Rebondir" bounces one off the shelf ("rebondi"),
// the sack's "Tomber2" ends in "sac au sol"; the broken phials have the
// same states.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/entities/script_orientation.h"
#include "game/missions/m3/episode2.h"
#include "game/missions/m3/mission3.h"
#include "game/scenario/dispatch.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_zup.h"
#include "game/ui/interface3d.h"
#include "tests/game/missions/dialogue_text.h"
#include "tests/game/missions/m3/port_world.h"

namespace lac_test {

using namespace mission3_test;
using Strings = std::vector<std::string>;

// Mission 4's entry held out of the dispatch table for a test's length:
// without it the story ends at the underworld's entrance, whether or not
// the test program carries mission 4's level code.
class SansMission4 {
public:
    SansMission4() : iEntry(tableEntryMission[3]) { tableEntryMission[3] = nullptr; }
    ~SansMission4() { tableEntryMission[3] = iEntry; }
    SansMission4(const SansMission4&) = delete;
    SansMission4& operator=(const SansMission4&) = delete;

private:
    PEntryMission iEntry;
};

// The cast as the first episode leaves it, in the port.
inline const std::string kDeLEpisode1 = R"(
perso p_hex hex POR 0 0 0
perso p_mer mer POR 0 0 9200
objet x_epee x_epe POR 0 0 9000
objet x_epe_etui x_epe_etui POR 0 0 9300
objet x_tri x_tri POR 0 0 9400
)";

struct Point {
    float x, z;
};

// Where waypoint k of the house lies.
inline Point PlaceDuPoint(int k)
{
    switch (k) {
    case 14: return {0, 100};
    case 15: return {0, 200};
    case 50: return {1000, 500};
    case 74: return {0, -150};
    case 94: return {500, 1500};
    case 98: return {500, 1900};
    case 63: return {-1000, 2000};
    case 95: return {-3000, -3000};
    case 40: return {-2000, 0};
    case 38: return {-2400, 0};
    case 17: return {-2000, 400};
    case 18: return {-1600, 0};
    case 41: return {-2000, -400};
    default: return {4000.0f + 400.0f * static_cast<float>(k % 10), 4000.0f + 400.0f * static_cast<float>(k / 10)};
    }
}

inline std::string NomDuPoint(int k)
{
    char nom[16];
    std::snprintf(nom, sizeof nom, "pp_%02dlac", k);
    return nom;
}

// The pigs' far origins.
inline Point OrigineDuCochon(int n) { return {-3000.0f - 300.0f * static_cast<float>(n), -3000.0f}; }

inline std::string LieuxDuLac()
{
    struct Z {
        const char* nom;
        float x, z, r;
    };
    static const Z kZones[] = {
        {"t_escalier_circee", 0, -1000, 100}, {"t_potion_cochon", 1000, 600, 30},
        {"t_zone_etagere", 2000, 1000, 200},  {"t_target_chute", 2100, 1000, 30},
        {"t_etage1etdemib", -1000, -1500, 100}, {"t_etage1etdemia", -1000, -1800, 100},
        {"t_debut_etage3", -1000, -2200, 100}, {"t_devant_porte", -500, 800, 100},
        {"t_derriere_porte", -500, 1200, 100}, {"t_bas_escalier", -1000, 500, 100},
        {"t_near_circee2", 800, 1500, 100},   {"t_sous_etagere", 2100, 1000, 80},
        {"t_pres_nef", 0, -3000, 100},
    };
    std::string d = "decor POR LAC CON\ncamera c_lac 1 0 -300 -2500\n";
    for (const Z& z : kZones)
        d += Zone(z.nom, "LAC", z.x, z.z, z.r);
    // The port's doors, which the game's pass tests while the story is
    // still there.
    d += Zone("t_entree_enfer", "CON", 0, 1000, 100);
    d += Zone("t_por_pont01", "POR", 6000, 6000, 30) + Zone("t_por_pont02", "POR", 6000, 6500, 30);
    d += "trigger t_sol_en_bois1 LAC -300 -100 -800 300 100 -200\n"
         "trigger t_sol_en_bois2 LAC 200 -100 -800 800 100 -200\n";
    for (int k = 1; k <= 98; ++k) {
        const Point p = PlaceDuPoint(k);
        char ligne[96];
        std::snprintf(ligne, sizeof ligne, "waypoint %s %g 0 %g\n", NomDuPoint(k).c_str(), p.x, p.z);
        d += ligne;
    }
    std::set<std::pair<int, int>> liens;
    for (int k = 1; k <= 98; ++k)
        for (int j = 0; j < 4; ++j) {
            const int voisin = m3e2::TblNearPP[k][j];
            if (voisin > 0 && voisin < 99 && voisin != k)
                liens.insert({std::min(k, voisin), std::max(k, voisin)});
        }
    for (const auto& [a, b] : liens)
        d += "link " + NomDuPoint(a) + " " + NomDuPoint(b) + "\n";
    // The table's waypoints 88 to 98 (Circee's rooms, Merops' places and
    // the way out) name only each other: the stairs between them and the
    // upper floors join 93 to 66.
    d += "link pp_66lac pp_93lac\n";
    return d;
}

inline std::vector<Lieu> PlacesDuLac()
{
    static std::vector<std::string> cochons;
    if (cochons.empty())
        for (int n = 0; n < 10; ++n)
            cochons.push_back("p_cochon" + std::to_string(n));
    std::vector<Lieu> p = {
        {"p_hex", 0, -2000, 0},   {"p_cir", 0, 200, 180},    {"p_mer", 0, 3000, 180},
        {"p_razadorifictif", 0, -2000, 0},
        {"x_fio", 2000, 900, 0},  {"x_fi2", 2000, 1100, 0},  {"x_rac", 1900, 1000, 0}, {"x_sas", 1900, 900, 0},
        {"x_etc", 2000, 1000, 0}, {"x_csc", 2500, 2500, 0},  {"x_pts2", 1000, 600, 0}, {"x_plc", -500, 1000, 0},
        {"x_mur_lac", 1500, 1000, 0},
        // The ropes over the shelf.
        {"x_cos", 1900, 950, 0},  {"x_cop2", 1950, 1000, 0}, {"x_cop3", 2000, 950, 0},  {"x_cop1", 2000, 1050, 0},
    };
    for (int n = 0; n < 10; ++n)
        p.push_back({cochons[static_cast<std::size_t>(n)].c_str(), OrigineDuCochon(n).x, OrigineDuCochon(n).z, 0});
    return p;
}

// Every line and subject the episode plays or offers ("*" marks a
// subject offered once), with its speaker.
inline std::string TexteDuLac()
{
    std::vector<std::string> lignes = {"3.2.1.1.1 p_cir", "3.2.1.2.1 p_cir", "3.2.2.4.1 p_cir", "3.2.2.5.1 p_cir"};
    // Her healing line and her explanations, the last in two lines, and
    // her words when he draws his sword before her.
    for (int d = 1; d <= 6; ++d)
        lignes.push_back("3.2.4.2." + std::to_string(d) + " p_cir");
    lignes.emplace_back("3.2.4.2.7 p_cir p_cir");
    lignes.emplace_back("3.1.4.2.7 p_cir");
    for (int d = 2; d <= 6; ++d)
        lignes.push_back("*3.2.1.1." + std::to_string(d) + " p_hex");
    for (int k = 1; k <= 4; ++k)
        lignes.push_back("*100.100.3.1." + std::to_string(k) + " p_hex");
    return missions_test::DialogueText(lignes, missions_test::LineWords::numberedAfterFirst);
}

// The commands the episode queues, each played in one step from "pause".
inline const char* const kCommandesDuLac[] = {
    "Marcher", "Prendre", "Prendre objet", "Donner objet", "Donner objet2", "Prendre debout", "Boire", "Combattre",
    "Blesser", "Mourir", "Blesser par Merops", "Attaquer", "Action", "Recevoir coup", "Attaquer circee",
    "Couper Corde", "Courir", "Prendre potion", "Releve", "Montre", "Bouger", "Defaut",
};

// The things hanging over the kitchen shelf, and their broken pieces.
inline bool Suspendu(const std::string& modele)
{
    return modele == "o_pts" || modele == "o_ptm" || modele == "o_rac" || modele == "o_sas";
}

class AutomatesDuLac final : public CTypeSource {
public:
    AutomatesDuLac() : iPrevious(SetTypeSource(this)) {}
    ~AutomatesDuLac() override { SetTypeSource(iPrevious); }
    AutomatesDuLac(const AutomatesDuLac&) = delete;
    AutomatesDuLac& operator=(const AutomatesDuLac&) = delete;

    bool Build(CType& type) override
    {
        if (iPrevious == nullptr || !iPrevious->Build(type))
            return false;
        for (const char* commande : kCommandesDuLac)
            Geste(type, "pause", commande, {"pause"});
        // A scripted object taken in the mouth starts its animation.
        if (type.GetKind() == CType::objet)
            Repos(type, "start");
        // Merops' blow at a pig, which he plays out of "pause".
        Geste(type, "pause", "Attaquer cochon", {"attaque cochon", "pause"});
        const std::string modele = type.GetName();
        if (Suspendu(modele) || modele == "o_pts_cas" || modele == "o_ptm_cas") {
            // Hanging from its rope in "start"; cut, it falls onto the shelf
            // or to the floor and lies there; on the shelf knocked over, it
            // bounces off. The broken pieces take any of these as they lie.
            for (const char* repos : {"sur etagere", "au sol", "rebondi", "sac au sol"})
                Repos(type, repos);
            Geste(type, "start", "Tomber_etagere", {"tomber etagere", "sur etagere"});
            Geste(type, "start", "Tomber_sol", {"tomber sol", "au sol"});
            Geste(type, "start", "Tomber", {"tomber", "au sol"});
            Geste(type, "au sol", "Tomber2", {"tomber2", "sac au sol"});
            Geste(type, "sur etagere", "Rebondir", {"rebondir", "rebondi"});
            if (Suspendu(modele))
                type.SetInitialState("start");
        }
        return true;
    }

private:
    CTypeSource* iPrevious;
};

class Lac : public missions_test::ScenarioWorld {
public:
    // plus: more of the description (the entities an earlier mission left).
    explicit Lac(std::int32_t missionComplete = 23, std::uint32_t seed = 1, const std::string& plus = "")
        : iMissionComplete(missionComplete)
    {
        // The transformation's light and the shore's fade, effects that
        // play until the test ends.
        Effets(kEffets);
        Construit<AutomatesDuLac>(LieuxDuLac() + (missionComplete == 0 ? std::string() : kDeLEpisode1) + plus, seed);
        const std::vector<Lieu> places = PlacesDuLac();
        EcritScene("LAC", Scene("LAC", places.data(), places.size(),
                                {{"C01", 0, -2500}, {"C08", 2000, 0}, {"C09", -2000, 0}, {"C14", 0, 2500}, {"C16", 500, 1000}}));
        const Lieu rivage[] = {{"p_hex", 0, 0, 0}};
        EcritScene("CON", Scene("CON", rivage, 1, {{"C01", 0, -1000}}));
        EnJeu(TexteDuLac());
        SetActionRequested(false);
        SetUseRequested(false);
        // Each test starts from a new game's story and clock (a story from
        // the port keeps the clock running), and from a clean pigs' table,
        // which a new game leaves as it is.
        NouvelleHistoire();
        InterfaceMoteur.M3E2_TblCochon = {};
        EXPECT_EQ(tableEntryMission[2], &EntryMission3);
    }
    ~Lac()
    {
        SetActionRequested(false);
        SetUseRequested(false);
        m3e2::Interf = &InterfaceMoteur;
    }

    // The story at the episode's start (as the port's ship leaves it), and
    // the set-up's frame.
    void MiseEnPlace()
    {
        CIM& I = InterfaceMoteur;
        I.mission = 3;
        I.episode = 2;
        I.sequence = 0;
        I.evenement = 0;
        I.missionComplete = iMissionComplete;
        iScenario->Step(EntryMission3Episode2);
    }

    // Frames of the episode's code alone.
    void Pas(int n = 1) { iScenario->Step(EntryMission3Episode2, n); }

    // The command pressed afresh for one frame of the episode's code.
    void Appuie(int commande) { iScenario->Press(commande, EntryMission3Episode2); }

    // The character stands at (x, z) of the house, facing the entity.
    static void Mets(const std::string& nom, float x, float z, const std::string& face = "")
    {
        Port::Mets(nom, x, z, face);
    }
    // The character stands at the waypoint, its walk over.
    static void Arrive(const std::string& nom, const std::string& ou)
    {
        Place(ou, nom);
        StopPerso(nom);
    }

    static void FinDuDialogue() { Port::FinDuDialogue(); }

    // The player takes subject d of Circee's list (3, 2, 1, 1, d).
    static void Choisit(std::uint8_t d)
    {
        if (IsModeSujet())
            QuitModeSujet();
        SetSujetOff(3, 2, 1, 1, d);
    }

private:
    std::int32_t iMissionComplete;
};

// What mission 1 left the hero, which Circee gives him at the end.
inline const std::string kCadeauxDeMission1 = R"(
objet x_pprcircee o_ppr POR 0 0 9500
objet x_recette_libation x_ret POR 0 0 9600
)";

// The pig's record in the story.
inline CIM::ST_Cochon& Cochon(int n) { return InterfaceMoteur.M3E2_TblCochon[static_cast<std::size_t>(n)]; }

inline std::string NomCochon(int n) { return "p_cochon" + std::to_string(n); }

// The sound the character plays in place of that one ("-" for none).
inline std::string Remplace(const std::string& perso, const std::string& son)
{
    CPerso* p = IsPerso(perso);
    if (p == nullptr)
        return "?";
    const auto it = p->GetMapPasBruitages().find(son);
    return it == p->GetMapPasBruitages().end() ? "-" : it->second;
}

inline std::string Texte(const std::string& v) { return v; }
inline std::string Texte(const CIM::CTableCochons& table)
{
    std::ostringstream s;
    for (const CIM::ST_Cochon& c : table)
        s << "[" << +c.isDead << " " << c.TimeFinPause << " " << +c.enPause << " " << c.Destination << "]";
    return s.str();
}
template <class T>
std::string Texte(const T& v)
{
    std::ostringstream s;
    s << +v;
    return s.str();
}

// The story variables of the episode, one "name = value" line each.
inline std::string HistoireDuLac()
{
    const CIM& I = InterfaceMoteur;
    std::ostringstream s;
    s << "position " << +I.mission << "." << +I.episode << "." << +I.sequence << "." << +I.evenement << " decor "
      << I.decors << " missionComplete " << I.missionComplete << " etat_hero " << I.etat_hero << "\n";
#define LAC_TEST_VARIABLE(genre, type, nom, initiale) s << #nom << " = " << Texte(I.nom) << "\n";
    SCENARIO_VARIABLES_M3E2(LAC_TEST_VARIABLE)
#undef LAC_TEST_VARIABLE
    return s.str();
}

} // namespace lac_test
