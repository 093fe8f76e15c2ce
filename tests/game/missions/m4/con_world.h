// The shore of the Cimmerians "CON" for the tests of mission 4's last
// episode, on the scenario harness: the triggers the duel names, the scene
// database (the hero's origin, the second figure of Poseidon's kind, the
// cameras 1 and 5), the dialogue entries of Poseidon's speech, of the
// duel's weapons, of Zeus and of the chapter menu, the effects of the duel
// and the moves the episode waits for. The story comes from the Asphodel
// meadows "AS2", where episode 4 ends, so that the set-up's
// LoadDecor("CON") really loads the shore and its database.
// Rivage(44) is the story as episode 4 leaves it: the hero "p_hex" carrying
// the sword "x_epee" and the trident "x_tri", and Poseidon "p_pose", the
// second figure "p_pos" and his trident "x_trp", made in mission 2;
// Rivage(1) is the same story as a chapter menu of mission 1
// leaves it; Rivage(0) starts with nobody.
//
// What a test has: Rivage (the world; MiseEnPlace runs the set-up,
// FaceAPoseidon the set-up, the approach and the speech until the duel's
// first list of weapons; Pas runs frames of the episode's code alone,
// Frame and Jusqua frames of the game's loop; Mets puts a character
// somewhere; Arrive ends a walk at its goal; FinDuDialogue ends the
// dialogue playing; Arme takes a weapon from the list on screen; Code sets
// Poseidon's defence), and to look at the story: FileDuRivage (a queue),
// HistoireDuRivage (the position and the episode's variables), and
// port_world.h's ListeAffichee, Inventaire, Bloc, Charge.
//
// The shore laid out on the ground (x, z; the harness's y grows
// downward): the hero's origin (0, -1000) facing north; his place in the
// duel "t_her" (0, 100) and Poseidon's "t_pos" (0, 600), radius 60; where
// the hero's strikes land "t_attaque_her" (0, 520) and Poseidon's
// "t_attaque_pos" (0, 180), radius 40; Zeus's place "t_con_zeu"
// (1100, 400); the second figure "p_pos" at (-1200, 650). Cameras 1 and 5
// at (500, -1500).
//
// Moves: every command the episode queues plays one state of three frames
// from "pause" and comes back, but "Ecroule", which lays the hero in
// "alonge ecroule", and "Meurt fleche", which lays him in "mort fleche",
// both for good; "Se Releve" gets him up from there, and from "pause -
// ecroule", back to "pause". The shield's "Protege" plays from "pause
// bca" and comes back to it.
//
// Dialogues (one line each, "*" a subject, with its speaker): Poseidon's
// speech (4, 4, 1, 17, 1) "p_pose", the duel's words (4, 5, 1, 4, 1)
// "p_pose", the weapons (4, 5, 1, 4, 2 to 6) "p_hex", Zeus's speech
// (4, 5, 1, 14, 1) "p_zeu", the chapter menu (100, 100, 4, 5, 1 and 2).
#pragma once

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/entities/effects_script_library.h"
#include "game/missions/m4/episode5.h"
#include "game/missions/m4/mission4.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_movement.h"
#include "tests/game/missions/dialogue_text.h"
#include "tests/game/missions/m3/port_world.h"

namespace con_test {

using namespace mission3_test;
using Strings = std::vector<std::string>;

// What the story before leaves: the hero in the meadows with his sword
// and trident; Poseidon, the second figure of his kind and his trident,
// made in mission 2.
inline const std::string kDeLEpisode4 = R"(
perso p_hex hex AS2 0 0 0
perso p_pose pos AS2 0 0 9200
perso p_pos pos AS2 0 0 9300
objet x_epee x_epe AS2 0 0 9000
objet x_tri x_tri AS2 0 0 9400
objet x_trp o_trp AS2 0 0 9500
)";

// What a chapter menu of mission 1 leaves: the hero with his sword and
// trident, nobody else.
inline const std::string kDUnMenuDeChapitre = R"(
perso p_hex hex AS2 0 0 0
objet x_epee x_epe AS2 0 0 9000
objet x_tri x_tri AS2 0 0 9400
)";

inline std::string LieuxDuRivage()
{
    struct Z {
        const char* nom;
        float x, z, r;
    };
    static const Z kZones[] = {
        {"t_her", 0, 100, 60},          {"t_pos", 0, 600, 60},          {"t_attaque_her", 0, 520, 40},
        {"t_attaque_pos", 0, 180, 40},  {"t_con_zeu", 1100, 400, 60},
    };
    std::string d = "decor AS2 CON\n";
    for (const Z& z : kZones)
        d += Zone(z.nom, "CON", z.x, z.z, z.r);
    return d;
}

inline std::vector<Lieu> PlacesDuRivage() { return {{"p_hex", 0, -1000, 0}, {"p_pos", -1200, 650, 120}}; }

// Every dialogue and subject of the shore ("*" a subject), each a line of
// its speaker.
inline std::string TexteDuRivage()
{
    std::vector<std::string> lignes = {"4.4.1.17.1 p_pose", "4.5.1.4.1 p_pose", "4.5.1.14.1 p_zeu"};
    for (int d = 2; d <= 6; ++d)
        lignes.push_back("*4.5.1.4." + std::to_string(d) + " p_hex");
    for (int k = 1; k <= 2; ++k)
        lignes.push_back("*100.100.4.5." + std::to_string(k) + " p_hex");
    return missions_test::DialogueText(lignes);
}

// The commands the episode queues that play one state from "pause" and
// come back.
inline const char* const kCommandesDuRivage[] = {
    "Marcher", "Defaut", "Attaque1", "Attaque2", "Impact fort", "Impact faible", "Montre", "Lancer", "Montre tete",
};

class AutomatesDuRivage final : public CTypeSource {
public:
    AutomatesDuRivage() : iPrevious(SetTypeSource(this)) {}
    ~AutomatesDuRivage() override { SetTypeSource(iPrevious); }
    AutomatesDuRivage(const AutomatesDuRivage&) = delete;
    AutomatesDuRivage& operator=(const AutomatesDuRivage&) = delete;

    bool Build(CType& type) override
    {
        if (iPrevious == nullptr || !iPrevious->Build(type))
            return false;
        for (const char* commande : kCommandesDuRivage)
            Geste(type, "pause", commande, {"pause"});
        Geste(type, "pause", "Ecroule", {"alonge ecroule"});
        Geste(type, "pause", "Meurt fleche", {"mort fleche"});
        for (const char* couche : {"alonge ecroule", "mort fleche", "pause - ecroule"})
            Repos(type, couche);
        for (const char* couche : {"alonge ecroule", "pause - ecroule"})
            Geste(type, couche, "Se Releve", {"pause"});
        Repos(type, "pause bca");
        Geste(type, "pause bca", "Protege", {"pause bca"});
        return true;
    }

private:
    CTypeSource* iPrevious;
};

// The effects the story before has made (and the fades), and the
// duel's five bolts, whose scripts the set-up finds.
inline const char* const kEffetsDuRivage[] = {"mao",           "evapet",         "lum",           "fondu_in_blanc",
                                               "fondu_out_blanc", "fondu_in_noir", "fondu_out_noir"};
inline const char* const kEclairs[] = {"Thndr_blue", "Thndr_yellow", "Thndr_green", "Thndr_purple", "Thndr_red"};

class Rivage : public missions_test::ScenarioWorld {
public:
    explicit Rivage(std::int32_t missionComplete = 44, std::uint32_t seed = 1) : iMissionComplete(missionComplete)
    {
        Effets(kEffetsDuRivage);
        Effets(kEclairs);
        const std::string cast = missionComplete == 0   ? std::string()
                                 : missionComplete == 1 ? kDUnMenuDeChapitre
                                                        : kDeLEpisode4;
        Construit<AutomatesDuRivage>(LieuxDuRivage() + cast, seed);
        const std::vector<Lieu> places = PlacesDuRivage();
        EcritScene("CON", Scene("CON", places.data(), places.size(), {{"C01", 500, -1500}, {"C05", 500, -1500}}));
        EnJeu(TexteDuRivage());
        // Each test starts from a new game's story and clock.
        NouvelleHistoire();
        if (missionComplete != 0) {
            for (const char* effet : kEffetsDuRivage)
                NouvelEffet(effet, false);
            for (const char* objet : {"x_epee", "x_tri"})
                AddObjetInventaire("p_hex", objet, "");
        }
        EXPECT_EQ(tableEntryMission[3], &EntryMission4);
    }
    // The episode's code keeps the story of the last frame it ran, which a
    // test may have given it.
    ~Rivage() { m4e5::Interf = &InterfaceMoteur; }

    // The story at the episode's start, and the set-up's frame.
    void MiseEnPlace()
    {
        CIM& I = InterfaceMoteur;
        I.mission = 4;
        I.episode = 5;
        I.sequence = 0;
        I.evenement = 0;
        I.missionComplete = iMissionComplete;
        iScenario->Step(EntryMission4Episode5);
    }

    // The set-up, the hero come to his place, Poseidon's speech heard, his
    // opening blow taken: the first list of weapons is on screen.
    void FaceAPoseidon()
    {
        MiseEnPlace();
        Mets("p_hex", 0.0f, -150.0f);
        Pas();
        Arrive("p_hex", "t_her");
        ASSERT_TRUE(Jusqua([] { return InterfaceMoteur.sequence == 3; }));
        FinDuDialogue();
        ASSERT_TRUE(Jusqua([] { return InterfaceMoteur.evenement == 11; }));
        FinDuDialogue();
        ASSERT_TRUE(Jusqua([] { return InterfaceMoteur.evenement == 12; }));
    }

    // Frames of the episode's code alone.
    void Pas(int n = 1) { iScenario->Step(EntryMission4Episode5, n); }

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
    static void FinDesFondus() { Port::FinDesFondus(); }

    // The player takes weapon a (1 to 5) from the list on screen.
    static void Arme(int a)
    {
        if (IsModeSujet())
            QuitModeSujet();
        SetSujetOff(4, 5, 1, 4, static_cast<std::uint8_t>(a + 1));
    }
    // Poseidon's defence, in place of the one drawn.
    static void Code(int d1, int d2, int d3)
    {
        InterfaceMoteur.defense1_poseidon = d1;
        InterfaceMoteur.defense2_poseidon = d2;
        InterfaceMoteur.defense3_poseidon = d3;
    }

private:
    std::int32_t iMissionComplete;
};

// The queue of an entity (see FileNommee), with the shore's commands.
inline Strings FileDuRivage(const std::string& ent)
{
    static const Strings noms = {
        "Defaut", "Marcher", "Attaque1", "Attaque2", "Impact fort", "Impact faible", "Montre", "Lancer",
        "Montre tete", "Protege", "Ecroule", "Se Releve", "Meurt fleche", "Tourner \xe0 gauche", "Tourner \xe0 droite",
    };
    return FileNommee(ent, noms);
}

// The story position and every variable of the episode, one "name = value"
// line each.
inline std::string HistoireDuRivage()
{
    const CIM& I = InterfaceMoteur;
    std::ostringstream s;
    s << "position " << +I.mission << "." << +I.episode << "." << +I.sequence << "." << +I.evenement << " decor "
      << I.decors << " missionComplete " << I.missionComplete << " etat_hero " << I.etat_hero << " GameOver "
      << +I.GameOver << " time_razadori " << I.time_razadori << "\n";
#define CON_TEST_VARIABLE(genre, type, nom, initiale) s << #nom << " = " << +I.nom << "\n";
    SCENARIO_VARIABLES_M4E5(CON_TEST_VARIABLE)
#undef CON_TEST_VARIABLE
    return s.str();
}

} // namespace con_test
