// Tartarus "TAR" for the tests of mission 4's third episode, on the
// scenario harness: the triggers, waypoints and cameras the episode's code
// names, the scene databases (the cast's places in Tartarus; the Elysian
// Fields "CEL" and the Asphodel meadows "ASP" and "AS2", where the boat
// goes), the dialogue entries of Sisyphus, Prometheus, Tantalus, the
// Danaid, Merops, Charon and the chapter menu, the effects the episode
// starts, and the moves it queues. The story comes from the brink of
// Tartarus "ENF", where episode 1 hands it over: Tartare(41) is the story
// as the brink leaves it, the cast made by episode 1's set-up and the hero
// "p_hex" carrying the trident "x_tri", the recipe "x_recette_libation"
// and the flute "x_flu"; Tartare(1) is a chapter menu of mission 1's
// entry (the set-up makes the cast); Tartare(0) starts with nobody.
//
// What a test has: Tartare (the world; MiseEnPlace runs the set-up, Pas
// frames of the episode's code alone, Frame and Jusqua frames of the
// game's loop; Appuie and Utilise press the action or use command afresh
// for one frame of the episode's code, Presse a command for one frame of
// the game's loop; Mets puts a character somewhere,
// facing an entity at once; FinDuDialogue ends the dialogue playing;
// Choisit takes a subject of Tartarus; Entendu marks a line heard), and
// to look at the story: FileDuTartare (a queue), Gestes (the queue
// without its turns), HistoireDuTartare (the position and the episode's
// variables), and port_world.h's ListeAffichee, Inventaire, Bloc,
// Charge.
//
// Tartarus laid out on the ground (x, z; the harness's y grows downward),
// as the demo data lays it: the hero's origin (0, -2400); Sisyphus "p_sis"
// at his place "t_sis" (2200, 1000), his rock "x_rcs" at (2200, 1150), the
// rock's return "t_rcs_revient" (2200, 2600), where he goes down
// "pp_22tar" (2200, 650) and steps aside "pp_13tar" (1800, 1000);
// Prometheus "p_pro" (-1500, 2300), the eagle "p_aig" over him
// (-1500, 2000) in its zone "t_aigle" (-1500, 1900, radius 400), the pile
// "t_pierre" (-1500, 1200), where the hero takes the blood "pp_21tar"
// (-1500, 2030), the empty skin "x_osv" (-1150, 1500); Tantalus "p_tan"
// (0, 1780) and before him "t_apparitionobj" (0, 1660); the Danaid
// "p_dan" (1600, -1000) side on to her barrel "t_dan_tonneau" (1600,
// -700, radius 160), before her "t_devant_dan" (1500, -1400), the empty
// containers "x_ver" (1150, -800) and "x_ve2" (1250, -850); Merops
// "p_mer" at "t_mer_tar" (-1500, -1200) in "t_merops_disparait" (radius
// 700); on the shore the flute's trigger "t_tar_flute_charon" (-2400, 0,
// radius 200), the boat's landing "t_tar_barque_charon" (-2900, 0).
// Cameras 1 to 9 (none current until a test makes one so with GoCamera).
// The waypoints of the walks, linked in a chain, are the demo data's.
//
// Moves: every command the episode queues plays one frame from "pause"
// and comes back; but "Jouer flute", which goes through "jouer flute"
// (three frames) back to "pause"; Sisyphus' "Pousse", which ends in his
// "pause rocher", where his steps ("Marcher") and his talk rest too and
// from which "Echape" and "Lache" go back to "pause"; the rock's "Roule"
// and "Revient" (three frames, "Revient" resting in "start"); the stone's
// "Lancer" (ten frames, the throw). The boat and Charon rest in "pause -
// pousse perche" until they pole in. A frame of an animation lasts
// several frames of the game. The harness's figures walk on the spot: a
// test puts a walker where he goes.
#pragma once

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "game/entities/script_orientation.h"
#include "game/missions/m4/episode3.h"
#include "game/missions/m4/mission4.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_zup.h"
#include "tests/game/missions/m3/port_world.h"

namespace tar_test {

using namespace mission3_test;
using Strings = std::vector<std::string>;

// What the brink leaves: the hero with his trident, the recipe and the
// flute, Merops and Mikis.
inline const std::string kDuBord = R"(
perso p_hex hex ENF 0 0 0
perso p_mer mer ENF 0 0 9200
perso p_mik mik ENF 0 0 9300
objet x_tri x_tri ENF 0 0 9400
objet x_recette_libation x_ret ENF 0 0 9500
objet x_flu x_flu ENF 0 0 9700
objet x_epee x_epe ENF 0 0 9000
)";

inline std::string LieuxDuTartare()
{
    struct Z {
        const char* nom;
        const char* decor;
        float x, z, r;
    };
    static const Z kZones[] = {
        {"t_sis", "TAR", 2200, 1000, 60},
        {"t_rcs_revient", "TAR", 2200, 2600, 60},
        {"t_pierre", "TAR", -1500, 1200, 60},
        {"t_aigle", "TAR", -1500, 1900, 400},
        {"t_apparitionobj", "TAR", 0, 1660, 60},
        {"t_dan_tonneau", "TAR", 1600, -700, 160},
        {"t_devant_dan", "TAR", 1500, -1400, 60},
        {"t_mer_tar", "TAR", -1500, -1200, 60},
        {"t_merops_disparait", "TAR", -1500, -1200, 700},
        {"t_tar_flute_charon", "TAR", -2400, 0, 200},
        {"t_tar_barque_charon", "TAR", -2900, 0, 60},
        {"t_pain_dans_four", "CEL", 0, 0, 30},
    };
    std::string d = "decor ENF TAR CEL ASP AS2\n";
    for (const Z& z : kZones)
        d += Zone(z.nom, z.decor, z.x, z.z, z.r);
    d += R"(
waypoint pp_02tar -2300 0 0
waypoint pp_03tar -800 0 0
waypoint pp_05tar 0 0 500
waypoint pp_07tar 1500 0 300
waypoint pp_22tar 2200 0 650
waypoint pp_13tar 1800 0 1000
waypoint pp_09tar -1500 0 1000
waypoint pp_21tar -1500 0 2030
waypoint pp_10tar 0 0 1450
waypoint pp_04tar 0 0 -1500
link pp_02tar pp_03tar
link pp_03tar pp_05tar
link pp_03tar pp_09tar
link pp_09tar pp_21tar
link pp_05tar pp_10tar
link pp_05tar pp_07tar
link pp_07tar pp_22tar
link pp_22tar pp_13tar
link pp_03tar pp_04tar
)";
    return d;
}

inline std::vector<Lieu> PlacesDuTartare()
{
    return {
        {"p_hex", 0, -2400, 0},       {"p_sis", 2200, 1000, 0},    {"x_rcs", 2200, 1150, 0},
        {"p_pro", -1500, 2300, 180},  {"p_aig", -1500, 2000, 180}, {"x_pierre_fixe", -1500, 1200, 0},
        {"x_pierre", -1500, 1200, 0}, {"x_osv", -1150, 1500, 0},   {"p_tan", 0, 1780, 180},
        {"p_dan", 1600, -1000, -90},  {"x_ver", 1150, -800, 0},    {"x_ve2", 1250, -850, 0},
        {"p_mer", -1500, -1200, 45},  {"x_bch", -2900, 0, 90},     {"p_cha", -2900, 0, 90},
    };
}

// A dialogue of Tartarus: its tuple, whether it is a subject, its speakers
// line by line.
struct Entree {
    std::string adresse;
    bool sujet;
    Strings orateurs;
    // A subject that starts off, for the level code to switch on.
    bool eteint = false;
};

inline std::vector<Entree> EntreesDuTartare()
{
    std::vector<Entree> e;
    const auto ligne = [&](const std::string& a, Strings o) { e.push_back({a, false, std::move(o)}); };
    const auto sujet = [&](const std::string& a, Strings o, bool eteint = false) {
        e.push_back({a, true, std::move(o), eteint});
    };
    ligne("4.3.1.6.1", {"p_sis"});
    for (int d = 2; d <= 7; ++d)
        sujet("4.3.1.6." + std::to_string(d), {"p_hex", "p_sis"}, true);
    ligne("4.3.1.10.1", {"p_pro"});
    for (int d = 2; d <= 5; ++d)
        sujet("4.3.1.10." + std::to_string(d), {"p_hex", "p_pro"}, true);
    ligne("4.3.1.12.1", {"p_tan"});
    for (int d = 2; d <= 5; ++d)
        sujet("4.3.1.12." + std::to_string(d), {"p_hex", "p_tan"}, d == 5);
    for (int d = 7; d <= 11; ++d)
        sujet("4.3.1.12." + std::to_string(d), {"p_hex"}, true);
    for (int d = 12; d <= 15; ++d)
        ligne("4.3.1.12." + std::to_string(d), {"p_tan"});
    ligne("4.3.1.16.1", {"p_dan"});
    for (int d = 2; d <= 5; ++d)
        sujet("4.3.1.16." + std::to_string(d), {"p_hex", "p_dan"});
    ligne("4.3.1.18.1", {"p_mer"});
    for (int d = 2; d <= 5; ++d)
        sujet("4.3.1.18." + std::to_string(d), {"p_hex", "p_mer"}, d == 5);
    sujet("4.3.1.20.1", {"p_hex"}, true);
    sujet("4.3.1.20.2", {"p_hex"}, true);
    for (int k = 1; k <= 5; ++k)
        sujet("100.100.4.3." + std::to_string(k), {"p_hex"});
    return e;
}

// Every entry, each a line of its speakers; the subjects start on or off
// as the demo data's do.
inline std::string TexteDuTartare()
{
    std::string texte;
    for (const Entree& e : EntreesDuTartare()) {
        texte += "[" + e.adresse + "]\r\n";
        if (e.sujet)
            texte += std::string(e.eteint ? "[0.P_OFF] " : "[0.P_AON] ") + e.adresse + "\r\n";
        for (std::size_t n = 0; n < e.orateurs.size(); ++n)
            texte += "[" + std::to_string(n + 1) + "." + e.orateurs[n] + "] Ligne " + e.adresse + "-" +
                     std::to_string(n + 1) + ".\r\n";
    }
    return texte;
}

// The commands the episode queues, each played in one step from "pause".
inline const char* const kCommandesDuTartare[] = {
    "Marcher", "Defaut", "Courir", "Dialoguer", "Prendre sol", "Prendre debout", "Lancer", "Prend sang",
    "D\xe9poser qc bas", "Pousse", "Lache", "Echape", "Prendre", "Boire", "Stand", "Voler", "Pousse perche",
    "Sortir epee", "Rentrer epee", "Prendre trousse", "Ranger trousse",
};

class AutomatesDuTartare final : public CTypeSource {
public:
    AutomatesDuTartare() : iPrevious(SetTypeSource(this)) {}
    ~AutomatesDuTartare() override { SetTypeSource(iPrevious); }
    AutomatesDuTartare(const AutomatesDuTartare&) = delete;
    AutomatesDuTartare& operator=(const AutomatesDuTartare&) = delete;

    bool Build(CType& type) override
    {
        if (iPrevious == nullptr || !iPrevious->Build(type))
            return false;
        const std::string nom = type.GetName();
        if (type.GetKind() == CType::perso) {
            for (const char* commande : kCommandesDuTartare)
                Geste(type, "pause", commande, {"pause"});
            Geste(type, "pause", "Jouer flute", {"jouer flute", "pause"});
            for (const char* repos : {"pause allonge", "pause planche", "pause 3", "pause - pousse perche"})
                Repos(type, repos);
            Geste(type, "pause - pousse perche", "Pousse perche", {"pousse perche", "pause"});
            if (nom == "sis") {
                Geste(type, "pause", "Pousse", {"pousse", "pause rocher"});
                Repos(type, "pause rocher");
                for (const char* geste : {"Marcher", "Dialoguer", "Pousse"})
                    Geste(type, "pause rocher", geste, {"pause rocher"});
                Geste(type, "pause rocher", "Echape", {"echape", "pause"});
                Geste(type, "pause rocher", "Lache", {"pause"});
            }
        } else {
            Repos(type, "pause - pousse perche");
            Geste(type, "pause - pousse perche", "Pousse perche", {"pousse perche", "pause"});
            Geste(type, "pause", "Pousse perche", {"pousse perche", "pause"});
            Repos(type, "start");
            for (const char* depart : {"pause", "start"}) {
                Geste(type, depart, "Roule", {"roule", "pause"});
                Geste(type, depart, "Revient", {"revient", "start"});
            }
            Geste(type, "pause", "Lancer", {"lance", "pause"}, 10);
        }
        return true;
    }

private:
    CTypeSource* iPrevious;
};

// The effects the episode starts, and the fades: each plays until the test
// ends (a fade until FinDesFondus).
inline const char* const kEffetsDuTartare[] = {"lem1",          "mao",          "lum",
                                               "fondu_in_blanc", "fondu_out_blanc", "fondu_in_noir",
                                               "fondu_out_noir"};

class Tartare : public missions_test::ScenarioWorld {
public:
    explicit Tartare(std::int32_t missionComplete = 41, const std::string& plus = "")
        : iMissionComplete(missionComplete)
    {
        Effets(kEffetsDuTartare);
        const std::string cast = missionComplete == 0 ? std::string() : kDuBord;
        Construit<AutomatesDuTartare>(LieuxDuTartare() + cast + plus);
        const std::vector<Lieu> places = PlacesDuTartare();
        EcritScene("TAR", Scene("TAR", places.data(), places.size(),
                                {{"C01", 0, -3000},
                                 {"C02", 1000, 400},
                                 {"C03", -700, 500},
                                 {"C04", 500, -2300},
                                 {"C05", -600, -2500},
                                 {"C06", -1900, -900},
                                 {"C07", -1500, 900},
                                 {"C08", 0, 500},
                                 {"C09", -3900, -1200}}));
        for (const char* ailleurs : {"CEL", "ASP", "AS2"}) {
            const Lieu arrivee[] = {{"p_hex", 0, 0, 0}};
            EcritScene(ailleurs, Scene(ailleurs, arrivee, 1, {{"C01", 0, -1000}}));
        }
        gcouleur = 0;
        // Qualified: this world's own EnJeu runs the episode's set-up.
        ScenarioWorld::EnJeu(TexteDuTartare());
        // Each test starts from a new game's story and clock.
        NouvelleHistoire();
        CIM& I = InterfaceMoteur;
        if (missionComplete != 0)
            for (const char* objet : {"x_tri", "x_recette_libation", "x_flu"})
                AddObjetInventaire("p_hex", objet, "");
        if (missionComplete == 41) {
            // Episode 1's set-up made the cast on the way in from mission 3.
            I.missionComplete = 32;
            Mission4PersoObjet_Init(&I);
            I.missionComplete = 41;
        }
        EXPECT_EQ(tableEntryMission[3], &EntryMission4);
    }
    ~Tartare()
    {
        // A test may leave the action or use request set, and the episode's
        // code keeps the story of the last frame it ran, which a test may
        // have given it; the base takes down the rest.
        SetActionRequested(false);
        SetUseRequested(false);
        m4e3::Interf = &InterfaceMoteur;
    }

    // The story at the episode's start, and the set-up's frame.
    void MiseEnPlace()
    {
        CIM& I = InterfaceMoteur;
        I.mission = 4;
        I.episode = 3;
        I.sequence = 0;
        I.evenement = 0;
        I.missionComplete = iMissionComplete;
        iScenario->Step(EntryMission4Episode3);
    }
    // The set-up, and the play sequence with no fade pending.
    void EnJeu()
    {
        MiseEnPlace();
        ASSERT_EQ(InterfaceMoteur.sequence, 1);
        ASSERT_EQ(InterfaceMoteur.decors, "TAR");
    }

    // Frames of the episode's code alone.
    void Pas(int n = 1) { iScenario->Step(EntryMission4Episode3, n); }

    // The command pressed afresh for one frame of the episode's code.
    void Appuie(int commande = CIM::action) { iScenario->Press(commande, EntryMission4Episode3); }
    void Utilise() { Appuie(CIM::utiliser); }
    // The character stands at (x, z) of Tartarus, facing the entity.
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

    // The player takes subject d of the event (4, 3, 1, ev) from the list
    // on screen, and its dialogue is heard to its end.
    static void Choisit(std::uint8_t ev, std::uint8_t d)
    {
        if (IsModeSujet())
            QuitModeSujet();
        if (IsModeDialogue())
            QuitModeDialogue();
        SetSujetOff(4, 3, 1, ev, d);
    }
    // Line r of the dialogue (4, 3, 1, ev, d) has been heard.
    static void Entendu(std::uint8_t ev, std::uint8_t d, std::uint8_t r = 1)
    {
        if (SReplique* replique = pClassDialogue->GetRepliqueOnly(4, 3, 1, ev, d, r))
            replique->consult = 1;
    }

private:
    std::int32_t iMissionComplete;
};

// The queue of an entity (see FileNommee), with the commands of Tartarus.
inline Strings FileDuTartare(const std::string& ent)
{
    static const Strings noms = {
        "Defaut",  "Marcher", "Courir", "Dialoguer", "Prendre sol", "Prendre debout", "Lancer",  "Prend sang",
        "D\xe9poser qc bas", "Pousse", "Lache", "Echape", "Prendre", "Boire",  "Stand",  "Voler",
        "Pousse perche", "Jouer flute", "Roule", "Revient", "Tourner \xe0 gauche", "Tourner \xe0 droite",
        "Sortir epee", "Rentrer epee", "Prendre trousse", "Ranger trousse",
    };
    return FileNommee(ent, noms);
}

// The queue without its turns.
inline Strings Gestes(const std::string& ent)
{
    Strings gestes;
    for (const std::string& a : FileDuTartare(ent))
        if (a.rfind("Tourner ", 0) != 0)
            gestes.push_back(a);
    return gestes;
}

template <class T>
std::string Valeur(const T& v)
{
    if constexpr (std::is_same_v<T, std::string>)
        return "\"" + v + "\"";
    else
        return std::to_string(+v);
}

// The story position and every variable of the episode, one "name = value"
// line each.
inline std::string HistoireDuTartare()
{
    const CIM& I = InterfaceMoteur;
    std::ostringstream s;
    s << "position " << +I.mission << "." << +I.episode << "." << +I.sequence << "." << +I.evenement << " decor "
      << I.decors << " missionComplete " << I.missionComplete << " etat_hero " << I.etat_hero << " etat_charon "
      << I.etat_charon << " GameOver " << +I.GameOver << " CommandeInventaireInvalidatedByFlute "
      << I.CommandeInventaireInvalidatedByFlute << "\n";
#define TAR_TEST_VARIABLE(genre, type, nom, initiale) s << #nom << " = " << Valeur(I.nom) << "\n";
    SCENARIO_VARIABLES_M4E3(TAR_TEST_VARIABLE)
#undef TAR_TEST_VARIABLE
    return s.str();
}

} // namespace tar_test
