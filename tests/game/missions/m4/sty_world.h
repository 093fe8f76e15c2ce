// The bank of the Styx "STY" for the tests of mission 4's first episode, on
// the scenario harness: the triggers, waypoints and cameras the bank's
// code names, the scene databases (the cast's places on the bank; the
// judgement "SAJ" with the hero's origin), the dialogue entries of the
// souls, of Kopeas, of Charon's remark, of the recipe's pages and of the
// chapter menu, the cast's effects "lem1" (the trident's light) and "mao",
// and the moves the episode queues. The story comes from the shore "CON",
// where mission 3 ends, so that the set-up's LoadDecor("STY") really loads
// the bank and its database. Styx(32) is the story as mission 3 leaves it:
// the hero "p_hex" carrying the sword "x_epee", the trident "x_tri", the
// recipe "x_recette_libation" and the gem "x_pprcircee", and, out of his
// inventory, the flute "x_flu" and the petrifying object "x_petri" of
// mission 1, Merops "p_mer" and Mikis "p_mik"; Styx(1) is the same story
// as a chapter menu of mission 1 leaves it; Styx(0) starts with nobody.
//
// What a test has: Styx (the world; MiseEnPlace runs the set-up, SurLaRive
// the set-up and the frames until the hero has walked in; Pas runs frames
// of the episode's code alone, Frame and Jusqua frames of the game's loop;
// Appuie presses a command afresh for one frame of the episode's code;
// Mets puts a character somewhere, facing an entity at once; Arrive ends a
// walk at its goal; FinDuDialogue ends the dialogue playing, Affichage
// lets the overlay see one the level code stopped; Choisit takes a
// subject, Entendu marks a line heard), and to look at the story:
// FileDuStyx (a queue), Gestes (the queue without its turns), Vers (facing
// or turning to someone), HistoireDuStyx (the position and the episode's
// variables), and port_world.h's ListeAffichee, Inventaire, Bloc, Charge.
//
// The bank laid out on the ground (x, z; the harness's y grows downward):
//   the hero's origin (0, -2000) facing north; the souls' trigger
//   "t_dialogue_ames" (0, -1000, radius 150); the narrow passage
//   "t_noreorient_sty" (1500, -2000, radius 100). The nine watching souls
//   "p_am1".."p_am9" on their places "t_am1".."t_am9", 300 apart along
//   z 500 from x -1200 to 1200, facing south; souls 10 to 13 along z 1500
//   at x -900, -300, 300, 900. Kopeas "p_amk" at the top of the stairs
//   "t_haut_escalier_sty" (2000, 1000), their bottom
//   "t_bas_escalier_sty" (2000, 0), radius 50; where souls 7 and 8 step
//   aside "t_am7_se_pousse" (600, 800) and "t_am8_se_pousse" (900, 800);
//   where Kopeas leaves "t_depart_styx_amk" (3000, 3000). The boat "x_bch"
//   with Charon at (0, 2500), its mooring "t_bch_sty" (-500, 2500); the
//   far bank "t_her_cer" (0, 5000) and Cerberus "p_cer" (0, 6000); the
//   walls "x_mursty" (1500, 500) and "x_mursty01" (-1500, 500). Cameras 1
//   (0, -2500), 3 (0, 0) and 4 (2000, -500): a test makes one current with
//   GoCamera. The walks go over a grid of waypoints "pp_00sty" to
//   "pp_55sty", 750 apart from (-1500, -2250) to (3000, 3000), each linked
//   to its neighbours. "SAJ": the hero's origin (0, 0). Elsewhere: the
//   oven's "t_pain_dans_four" in "CEL", Merops' "t_mer_tar" and the
//   stones' "t_pierre" in "TAR".
//
// Moves: every command the episode queues plays one frame from "pause"
// and comes back, but "Jouer flute", which goes through "jouer flute"
// (three frames) back to "pause", and "Donner", through "donner" (three
// frames); "pause allonge" and "pause planche" rest on themselves. A
// frame of an animation lasts several frames of the game. The harness's
// figures walk on the spot: a test puts a walker where he goes. The turns
// the level code asks for ("Tourner à gauche", "Tourner à droite")
// are queued, and played by the game's loop.
//
// Dialogues (one line each, "*" a subject offered once, with its
// speaker): the souls' (4, 1, 1, 1): their words 1 "p_am1", subjects 2 to
// 5, Charon's remark 6 "p_cha", their list's words 7 "p_am1"; Kopeas'
// (4, 1, 1, 3): his call-out 1, subjects 2 to 6 (6 in two lines, the
// hero's and Kopeas'), his welcome 7; the guilty hero's (4, 1, 1, 7): his
// words 1, subjects 3 to 8; the judgement's subjects (4, 1, 3, 1, 2 to 4)
// and the subject (1, 1, 1, 1, 2); Merops' subjects (4, 3, 1, 10, 2 to
// 5); the recipe's pages (4, 2, 1, 17, 1 to 3); the chapter menu (100,
// 100, 4, 1, 1 to 6).
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/entities/script_orientation.h"
#include "game/missions/m4/episode1.h"
#include "game/missions/m4/mission4.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_movement.h"
#include "tests/game/missions/dialogue_text.h"
#include "tests/game/missions/m3/port_world.h"

namespace sty_test {

using namespace mission3_test;
using Strings = std::vector<std::string>;

// What missions 1 to 3 leave: the hero on the shore with his inventory,
// the flute and the petrifying object of mission 1 out of it, Merops and
// Mikis.
inline const std::string kDeLaMission3 = R"(
perso p_hex hex CON 0 0 0
perso p_mer mer CON 0 0 9200
perso p_mik mik CON 0 0 9300
objet x_epee x_epe CON 0 0 9000
objet x_tri x_tri CON 0 0 9400
objet x_recette_libation x_ret CON 0 0 9500
objet x_pprcircee o_ppr CON 0 0 9600
objet x_flu x_flu CON 0 0 9700
objet x_petri x_glt CON 0 0 9800
)";

struct Point {
    float x, z;
};

inline Point PlaceDeLAme(int n)
{
    if (n <= 9)
        return {-1200.0f + 300.0f * static_cast<float>(n - 1), 500.0f};
    return {-900.0f + 600.0f * static_cast<float>(n - 10), 1500.0f};
}

inline std::string NomDeLAme(int n) { return "p_am" + std::to_string(n); }

// The waypoint of the grid's column i (x -1500 + 750 i) and row j (z -2250
// + 750 j).
inline std::string NomDuPoint(int i, int j)
{
    char nom[16];
    std::snprintf(nom, sizeof nom, "pp_%02dsty", i * 8 + j);
    return nom;
}

inline std::string LieuxDuStyx()
{
    struct Z {
        const char* nom;
        const char* decor;
        float x, z, r;
    };
    static const Z kZones[] = {
        {"t_dialogue_ames", "STY", 0, -1000, 150},      {"t_noreorient_sty", "STY", 1500, -2000, 100},
        {"t_haut_escalier_sty", "STY", 2000, 1000, 50}, {"t_bas_escalier_sty", "STY", 2000, 0, 50},
        {"t_am7_se_pousse", "STY", 600, 800, 30},       {"t_am8_se_pousse", "STY", 900, 800, 30},
        {"t_depart_styx_amk", "STY", 3000, 3000, 50},   {"t_bch_sty", "STY", -500, 2500, 50},
        {"t_her_cer", "STY", 0, 5000, 50},              {"t_pain_dans_four", "CEL", 0, 0, 30},
        {"t_mer_tar", "TAR", 0, 0, 30},                 {"t_pierre", "TAR", 500, 0, 30},
    };
    std::string d = "decor CON STY SAJ CEL TAR\n";
    for (const Z& z : kZones)
        d += Zone(z.nom, z.decor, z.x, z.z, z.r);
    for (int n = 1; n <= 9; ++n)
        d += Zone("t_am" + std::to_string(n), "STY", PlaceDeLAme(n).x, PlaceDeLAme(n).z, 30);
    // The walks' grid, each waypoint linked to the next along x and z.
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 8; ++j) {
            char ligne[80];
            std::snprintf(ligne, sizeof ligne, "waypoint %s %g 0 %g\n", NomDuPoint(i, j).c_str(),
                          -1500.0f + 750.0f * static_cast<float>(i), -2250.0f + 750.0f * static_cast<float>(j));
            d += ligne;
        }
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 8; ++j) {
            if (i + 1 < 7)
                d += "link " + NomDuPoint(i, j) + " " + NomDuPoint(i + 1, j) + "\n";
            if (j + 1 < 8)
                d += "link " + NomDuPoint(i, j) + " " + NomDuPoint(i, j + 1) + "\n";
        }
    return d;
}

inline std::vector<Lieu> PlacesDuStyx()
{
    static std::vector<std::string> ames;
    if (ames.empty())
        for (int n = 1; n <= 13; ++n)
            ames.push_back(NomDeLAme(n));
    std::vector<Lieu> p = {
        {"p_hex", 0, -2000, 0},   {"p_amk", 2000, 1000, 180},   {"p_cha", 0, 2500, 180},
        {"p_cer", 0, 6000, 180},  {"x_bch", 0, 2500, 0},        {"x_mursty", 1500, 500, 0},
        {"x_mursty01", -1500, 500, 0},
    };
    for (int n = 1; n <= 13; ++n)
        p.push_back({ames[static_cast<std::size_t>(n - 1)].c_str(), PlaceDeLAme(n).x, PlaceDeLAme(n).z, 180});
    return p;
}

// Every dialogue and subject of the bank ("*" a subject offered once),
// each a line of its speakers.
inline std::string TexteDuStyx()
{
    std::vector<std::string> lignes = {"4.1.1.1.1 p_am1", "4.1.1.1.6 p_cha", "4.1.1.1.7 p_am1", "4.1.1.3.1 p_amk",
                                       "4.1.1.3.7 p_amk", "4.1.1.7.1 p_amk", "*1.1.1.1.2 p_hex"};
    for (int d = 2; d <= 5; ++d)
        lignes.push_back("*4.1.1.1." + std::to_string(d) + " p_hex");
    for (int d = 2; d <= 5; ++d)
        lignes.push_back("*4.1.1.3." + std::to_string(d) + " p_hex");
    lignes.emplace_back("*4.1.1.3.6 p_hex p_amk");
    for (int d = 3; d <= 8; ++d)
        lignes.push_back("*4.1.1.7." + std::to_string(d) + " p_hex");
    for (int d = 2; d <= 4; ++d)
        lignes.push_back("*4.1.3.1." + std::to_string(d) + " p_hex");
    for (int d = 2; d <= 5; ++d)
        lignes.push_back("*4.3.1.10." + std::to_string(d) + " p_hex");
    for (int d = 1; d <= 3; ++d)
        lignes.push_back("4.2.1.17." + std::to_string(d) + " p_hex");
    for (int k = 1; k <= 6; ++k)
        lignes.push_back("*100.100.4.1." + std::to_string(k) + " p_hex");
    return missions_test::DialogueText(lignes, missions_test::LineWords::numberedAfterFirst);
}

// The commands the episode queues, each played in one step from "pause".
inline const char* const kCommandesDuStyx[] = {
    "Marcher", "Defaut", "Bonjour", "Prendre debout", "Combattre", "Montre", "Lire", "Pousse perche",
    "Prendre trousse", "Ranger trousse", "Sortir epee", "Rentrer epee",
};

class AutomatesDuStyx final : public CTypeSource {
public:
    AutomatesDuStyx() : iPrevious(SetTypeSource(this)) {}
    ~AutomatesDuStyx() override { SetTypeSource(iPrevious); }
    AutomatesDuStyx(const AutomatesDuStyx&) = delete;
    AutomatesDuStyx& operator=(const AutomatesDuStyx&) = delete;

    bool Build(CType& type) override
    {
        if (iPrevious == nullptr || !iPrevious->Build(type))
            return false;
        for (const char* commande : kCommandesDuStyx)
            Geste(type, "pause", commande, {"pause"});
        Geste(type, "pause", "Jouer flute", {"jouer flute", "pause"});
        Geste(type, "pause", "Donner", {"donner", "pause"});
        // The Elysian Fields' souls lie and the bread girl holds her board.
        for (const char* repos : {"pause allonge", "pause planche"})
            Repos(type, repos);
        return true;
    }

private:
    CTypeSource* iPrevious;
};

// The cast's two effects, the trident's light "lem1" and "mao": each plays
// until the test ends.
inline const char* const kEffetsDuStyx[] = {"lem1", "mao"};

class Styx : public missions_test::ScenarioWorld {
public:
    explicit Styx(std::int32_t missionComplete = 32, std::uint32_t seed = 1, const std::string& plus = "")
        : iMissionComplete(missionComplete)
    {
        Effets(kEffetsDuStyx);
        Construit<AutomatesDuStyx>(LieuxDuStyx() + (missionComplete == 0 ? std::string() : kDeLaMission3) + plus, seed);
        const std::vector<Lieu> places = PlacesDuStyx();
        EcritScene("STY", Scene("STY", places.data(), places.size(), {{"C01", 0, -2500}, {"C03", 0, 0}, {"C04", 2000, -500}}));
        const Lieu jugement[] = {{"p_hex", 0, 0, 0}};
        EcritScene("SAJ", Scene("SAJ", jugement, 1, {{"C01", 0, -1000}}));
        EnJeu(TexteDuStyx());
        // Each test starts from a new game's story and clock.
        NouvelleHistoire();
        if (missionComplete != 0)
            for (const char* objet : {"x_epee", "x_tri", "x_recette_libation", "x_pprcircee"})
                AddObjetInventaire("p_hex", objet, "");
        // The game's scenario pass reaches the episode through the
        // mission's entry and the mission's range row, which the library
        // binds when it is linked in.
        EXPECT_EQ(tableEntryMission[3], &EntryMission4);
    }
    ~Styx() { m4e1::Interf = &InterfaceMoteur; }

    // The story at the episode's start, and the set-up's frame.
    void MiseEnPlace()
    {
        CIM& I = InterfaceMoteur;
        I.mission = 4;
        I.episode = 1;
        I.sequence = 0;
        I.evenement = 0;
        I.missionComplete = iMissionComplete;
        iScenario->Step(EntryMission4Episode1);
    }

    // The set-up, then frames of the game until the walk it queued on the
    // hero has been played.
    void SurLaRive()
    {
        MiseEnPlace();
        ASSERT_TRUE(Jusqua([] { return IsPerso("p_hex")->liste_action.empty(); }));
    }

    // Frames of the episode's code alone.
    void Pas(int n = 1) { iScenario->Step(EntryMission4Episode1, n); }

    // The command pressed afresh for one frame of the episode's code.
    void Appuie(int commande) { iScenario->Press(commande, EntryMission4Episode1); }

    // The character stands at (x, z) of the bank, facing the entity.
    static void Mets(const std::string& nom, float x, float z, const std::string& face = "")
    {
        Port::Mets(nom, x, z, face);
    }
    // The character stands at the entity, its walk over.
    static void Arrive(const std::string& nom, const std::string& ou)
    {
        Place(ou, nom);
        StopPerso(nom);
    }

    static void FinDuDialogue() { Port::FinDuDialogue(); }
    // The overlay's look at the dialogue in a frame: a dialogue stopped by
    // the level code leaves dialogue mode there.
    static void Affichage()
    {
        if (pClassDialogue != nullptr)
            pClassDialogue->GetCurrentRepliqueOfDialogue();
    }

    // The player takes subject d of the event (4, 1, 1, ev) from the list
    // on screen, and its dialogue is heard to its end.
    static void Choisit(std::uint8_t ev, std::uint8_t d)
    {
        if (IsModeSujet())
            QuitModeSujet();
        SetSujetOff(4, 1, 1, ev, d);
    }
    // Line r of the dialogue (4, 1, 1, ev, d) has been heard.
    static void Entendu(std::uint8_t ev, std::uint8_t d, std::uint8_t r = 1)
    {
        if (SReplique* replique = pClassDialogue->GetRepliqueOnly(4, 1, 1, ev, d, r))
            replique->consult = 1;
    }

private:
    std::int32_t iMissionComplete;
};

// The queue of an entity (see FileNommee), with the bank's commands.
inline Strings FileDuStyx(const std::string& ent)
{
    static const Strings noms = {
        "Defaut",  "Marcher", "Bonjour",    "Donner",        "Prendre debout",  "Combattre",
        "Montre",  "Lire",    "Jouer flute", "Pousse perche", "Prendre trousse", "Ranger trousse",
        "Sortir epee", "Rentrer epee", "Tourner \xe0 gauche", "Tourner \xe0 droite",
    };
    return FileNommee(ent, noms);
}

// The queue without its turns, which the level code queues to face
// someone (their side depends on where each stands).
inline Strings Gestes(const std::string& ent)
{
    Strings gestes;
    for (const std::string& a : FileDuStyx(ent))
        if (a.rfind("Tourner ", 0) != 0)
            gestes.push_back(a);
    return gestes;
}

// The character faces the target, or has a turn towards it queued.
inline bool Vers(const std::string& ent, const std::string& cible)
{
    if (ISOriente2D(ent, cible, 25.0f))
        return true;
    for (const std::string& a : FileDuStyx(ent))
        if (a.rfind("Tourner ", 0) == 0 && a.size() > cible.size() + 3 &&
            a.compare(a.size() - cible.size() - 3, std::string::npos, " > " + cible) == 0)
            return true;
    return false;
}

// The story position and every variable of the episode, one "name = value"
// line each.
inline std::string HistoireDuStyx()
{
    const CIM& I = InterfaceMoteur;
    std::ostringstream s;
    s << "position " << +I.mission << "." << +I.episode << "." << +I.sequence << "." << +I.evenement << " decor "
      << I.decors << " missionComplete " << I.missionComplete << " etat_hero " << I.etat_hero << " accueil "
      << I.accueil << " CommandeInventaireInvalidatedByFlute " << I.CommandeInventaireInvalidatedByFlute << "\n";
#define STY_TEST_VARIABLE(genre, type, nom, initiale) s << #nom << " = " << +I.nom << "\n";
    SCENARIO_VARIABLES_M4E1(STY_TEST_VARIABLE)
#undef STY_TEST_VARIABLE
    return s.str();
}

} // namespace sty_test
